/*
 * Holds the logic behind the condition windows, working on tables of states, levels and row
 * switches. A description object supplies the row codes, value ranges and accessors, so the same
 * routines serve conditions stored in different tables. Editing works on one table and compares it
 * with a copy at confirmation; the grid routines turn cells, headers and mass commands into
 * states. The statistics read the selected draws through a cache, turn them into one value per
 * draw and then into figures per value and per year. The last part lays these figures out for
 * text, workbook and print.
 */
#include "core/condition_windows/condition_dialog.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/develop/engine.h"
#include "core/preview/easy_print.h"
#include "core/stats/table_export.h"

namespace klb {

const std::array<const char*, 41>& vociLivello() {
    static const std::array<const char*, 41> v = {
        "----", " A",  " B",  " C", " D",  " E", " F", " G", " H", " I", " L",  " M", " N", " O",
        " P",   " Q",  " R",  " S", " T ", " U", " V", "AA", "BB", "CC", "DD",  "EE", "FF", "GG",
        "HH",   " II", " LL", "MM", "NN",  "OO", "PP", "QQ", "RR", "SS", "TT ", "UU", "VV"};
    return v;
}

// The rows of `d` must be filled before this call: their codes are copied into a list that the
// three accessors share and keep alive, so rows added afterwards are unknown to them. Row 2 with
// code 17, for example, reads and writes entry 17 of the structure tables.
void impostaTabellaStruttura(DescrizioneCondizione& d) {
    d.livelli = LivelloDi::Valore;
    auto codici = std::make_shared<std::vector<int>>();
    for (const auto& r : d.righe) codici->push_back(r.codice);
    d.stato = [codici](TabelleCondizioni& t, int riga, int v) {
        return &t.StatoCondStruttura[static_cast<std::size_t>((*codici)[riga])]
                                    [static_cast<std::size_t>(v)];
    };
    d.livello = [codici](const TabelleCondizioni& t, int riga, int v) {
        return t.LivelliCondStruttura[static_cast<std::size_t>((*codici)[riga])]
                                     [static_cast<std::size_t>(v)];
    };
    d.impostaLivello = [codici](TabelleCondizioni& t, int riga, int v, std::int32_t l) {
        t.LivelliCondStruttura[static_cast<std::size_t>((*codici)[riga])]
                              [static_cast<std::size_t>(v)] = l;
    };
}

namespace {
// A state of 1 or 2 counts as a mark, and 2 alone is a recovery. The range is inclusive and its
// end depends on the row.
bool inStato(const DescrizioneCondizione& d, const TabelleCondizioni& t, int riga, bool soloRec) {
    for (int v = d.minValore; v <= d.ultimoValore(riga); ++v) {
        const auto s = d.leggiStato(t, riga, v);
        if (soloRec ? s == 2 : (s == 1 || s == 2)) return true;
    }
    return false;
}
// The switches are indexed by the row's code, not by its position in the window.
std::uint8_t& attiva(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga) {
    return t.CondAttiva[static_cast<std::size_t>(d.righe[static_cast<std::size_t>(riga)].codice)];
}
std::uint8_t attiva(const DescrizioneCondizione& d, const TabelleCondizioni& t, int riga) {
    return t.CondAttiva[static_cast<std::size_t>(d.righe[static_cast<std::size_t>(riga)].codice)];
}
}  // namespace

bool haValori(const DescrizioneCondizione& d, const TabelleCondizioni& t, int riga) {
    return inStato(d, t, riga, false);
}
bool haRecuperi(const DescrizioneCondizione& d, const TabelleCondizioni& t, int riga) {
    return inStato(d, t, riga, true);
}

// Levels are copied per value or once per row, the latter kept under value 0. Anything a condition
// stores outside states, levels and switches has to go through its optional `copiaAltro`.
void copiaCondizione(const DescrizioneCondizione& d, TabelleCondizioni& dst,
                     const TabelleCondizioni& src) {
    for (int r = 0; r < d.numeroRighe(); ++r) {
        for (int v = d.minValore; v <= d.ultimoValore(r); ++v) {
            *d.stato(dst, r, v) = d.leggiStato(src, r, v);
            if (d.livelli == LivelloDi::Valore) d.impostaLivello(dst, r, v, d.livello(src, r, v));
        }
        if (d.livelli == LivelloDi::Riga) d.impostaLivello(dst, r, 0, d.livello(src, r, 0));
        attiva(d, dst, r) = attiva(d, src, r);
    }
    if (d.copiaAltro) d.copiaAltro(dst, src);
}

// Switches on only rows without marks; a row that has marks keeps the switch it had, even when
// off.
void attivaRigheVuote(const DescrizioneCondizione& d, TabelleCondizioni& t) {
    for (int r = d.numeroRighe() - 1; r >= 0; --r)
        if (attiva(d, t, r) != 1 && !haValori(d, t, r)) attiva(d, t, r) = 1;
}

// The search starts just after the given position, so passing back the last result finds the next
// one. From row 2, value 5 it goes on at row 2, value 6, and then takes each later row from its
// lowest value. A negative row starts from the beginning.
std::optional<PosizioneValore> cercaRecuperoSenzaLivello(const DescrizioneCondizione& d,
                                                         const TabelleCondizioni& t, int daRiga,
                                                         int daValore) {
    for (int r = std::max(daRiga, 0); r < d.numeroRighe(); ++r) {
        const int primo = r == daRiga ? std::max(daValore + 1, d.minValore) : d.minValore;
        for (int v = primo; v <= d.ultimoValore(r); ++v) {
            if (d.leggiStato(t, r, v) != 2) continue;
            // With one level per row, a missing level is met at the row's first recovery, and
            // again at each further recovery of that row.
            const int l = d.livelli == LivelloDi::Riga ? d.livello(t, r, 0) : d.livello(t, r, v);
            if (l == 0) return PosizioneValore{r, v};
        }
    }
    return std::nullopt;
}

bool cambiata(const DescrizioneCondizione& d, const TabelleCondizioni& t,
              const TabelleCondizioni& copia) {
    for (int r = 0; r < d.numeroRighe(); ++r) {
        for (int v = d.minValore; v <= d.ultimoValore(r); ++v) {
            if (d.leggiStato(t, r, v) != d.leggiStato(copia, r, v)) return true;
            if (d.livelli == LivelloDi::Valore && d.livello(t, r, v) != d.livello(copia, r, v))
                return true;
        }
        if (d.livelli == LivelloDi::Riga && d.livello(t, r, 0) != d.livello(copia, r, 0))
            return true;
        // The switch of a row without marks is ignored, because opening and confirming the window
        // may change it by themselves. A row that has just lost its marks is still noticed through
        // its states.
        if (haValori(d, t, r) && attiva(d, t, r) != attiva(d, copia, r)) return true;
    }
    if (d.altroUguale && !d.altroUguale(t, copia)) return true;
    return false;
}

// Tidies the table before comparing it: rows without marks are switched off and levels that belong
// to no recovery are set to 0. The comparison must come last, so that a leftover level the user
// can no longer use does not count as a change.
bool confermaCondizione(const DescrizioneCondizione& d, TabelleCondizioni& t,
                        const TabelleCondizioni& copia) {
    for (int r = 0; r < d.numeroRighe(); ++r)
        if (!haValori(d, t, r)) attiva(d, t, r) = 0;
    for (int r = 0; r < d.numeroRighe(); ++r) {
        if (d.livelli == LivelloDi::Riga) {
            if (!haRecuperi(d, t, r)) d.impostaLivello(t, r, 0, 0);
        } else {
            for (int v = d.minValore; v <= d.ultimoValore(r); ++v)
                if (d.leggiStato(t, r, v) != 2) d.impostaLivello(t, r, v, 0);
        }
    }
    return cambiata(d, t, copia);
}

// Returns the switches as they were, one per row in row order and including the rows left alone,
// for ripristinaAttive to put back.
std::vector<std::uint8_t> spegniRigheVuote(const DescrizioneCondizione& d, TabelleCondizioni& t) {
    std::vector<std::uint8_t> prima;
    for (int r = 0; r < d.numeroRighe(); ++r) {
        prima.push_back(attiva(d, t, r));
        if (attiva(d, t, r) == 1 && !haValori(d, t, r)) attiva(d, t, r) = 0;
    }
    return prima;
}

void ripristinaAttive(const DescrizioneCondizione& d, TabelleCondizioni& t,
                      const std::vector<std::uint8_t>& attive) {
    // The shorter of the two lengths rules, so a short or empty list leaves the remaining rows as
    // they are.
    for (int r = 0; r < d.numeroRighe() && r < static_cast<int>(attive.size()); ++r)
        attiva(d, t, r) = attive[static_cast<std::size_t>(r)];
}

// A cleared row ends up switched on, like the empty rows treated by attivaRigheVuote, and not off
// as after a confirmation.
void azzeraRiga(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga) {
    for (int v = d.minValore; v <= d.ultimoValore(riga); ++v) {
        *d.stato(t, riga, v) = 0;
        if (d.livelli == LivelloDi::Valore) d.impostaLivello(t, riga, v, 0);
    }
    if (d.livelli == LivelloDi::Riga) d.impostaLivello(t, riga, 0, 0);
    attiva(d, t, riga) = 1;
}

// --- value grid ---------------------------------------------------------

std::vector<int> ContestoBianco::inGioco() const {
    std::vector<int> v;
    // Without a forecast table no number is in play. Entry 0 of the table is not read, as the
    // numbers run from 1 to 90.
    if (!StatoNumeriPronostico) return v;
    for (int n = 1; n <= 90; ++n)
        if ((*StatoNumeriPronostico)[static_cast<std::size_t>(n)] > 0) v.push_back(n);
    return v;
}

// Rows and columns count from 1, with 0 left to the headers, and cells run left to right. With 10
// columns and a first value of 0, row 2, column 3 gives 0 + 10 + 2 = 12. The result may lie past
// the row's last value, which segnaValore then ignores.
int GrigliaValori::valoreCella(int riga, int r, int c) const {
    if (r < 1 || r > righe || c < 1 || c > colonne) return -1;
    return primoValore(riga) + (r - 1) * colonne + (c - 1);
}

// Values outside the row's range are ignored, so callers may pass any cell. An action other than
// marking or removing changes nothing.
void segnaValore(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga, int v, int azione,
                 int modo) {
    if (v < d.minValore || v > d.ultimoValore(riga)) return;
    if (azione == kSegna)
        *d.stato(t, riga, v) = modo == kModoRecupero ? 2 : 1;
    else if (azione == kTogli)
        *d.stato(t, riga, v) = 0;
}

void segnaIntestazione(const DescrizioneCondizione& d, const GrigliaValori& g, TabelleCondizioni& t,
                       int riga, int r, int c, int azione, int modo, const IntervalloBianco& b,
                       bool soloBianche) {
    auto uno = [&](int rr, int cc) {
        const int v = g.valoreCella(riga, rr, cc);
        if (v >= 0 && modificabile(b, soloBianche, v)) segnaValore(d, t, riga, v, azione, modo);
    };
    // Row 0 is the column headers and column 0 the row headers; the corner, with both at 0,
    // matches neither branch.
    if (r == 0 && c >= 1)
        for (int rr = 1; rr <= g.righe; ++rr) uno(rr, c);
    else if (c == 0 && r >= 1)
        for (int cc = 1; cc <= g.colonne; ++cc) uno(r, cc);
    // A value shown outside the rectangle belongs to no row or column of cells, so it follows the
    // header of the last column and that of the last row.
    const int extra = g.valoreExtra ? g.valoreExtra(riga) : -1;
    const bool ultima = (r == 0 && c == g.colonne) || (c == 0 && r == g.righe);
    if (extra >= 0 && ultima && modificabile(b, soloBianche, extra))
        segnaValore(d, t, riga, extra, azione, modo);
}

// The cells cover `righe * colonne` values in sequence: a 3 by 10 grid starting at 0 shows 0 to
// 29, and 30 is shown only if it is the extra value.
bool valoreMostrato(const GrigliaValori& g, int riga, int v) {
    const int i = v - g.primoValore(riga);
    if (i >= 0 && i < g.righe * g.colonne) return true;
    return g.valoreExtra && g.valoreExtra(riga) == v;
}

void comandoMassa(const DescrizioneCondizione& d, const GrigliaValori& g, TabelleCondizioni& t,
                  int riga, int indice, int modo, const IntervalloBianco& b, bool soloBianche) {
    const std::uint8_t segno = modo == kModoRecupero ? 2 : 1;
    for (int v = d.minValore; v <= d.maxValore; ++v) {
        // Hidden values and those the blank interval locks are passed over, so even the clear
        // command leaves their state alone.
        if (!valoreMostrato(g, riga, v) || !modificabile(b, soloBianche, v)) continue;
        CellaStato s = d.stato(t, riga, v);
        switch (indice) {
            case kComandoPari:
                // Even and odd go by the value itself, not by its place in the grid, so 0 is even.
                // They overwrite an existing mark with the current mode, whereas the command for
                // the remaining values fills only states that are 0.
                if (v % 2 == 0) s = segno;
                break;
            case kComandoDispari:
                if (v % 2 != 0) s = segno;
                break;
            case kComandoCancella:
                s = 0;
                break;
            case kComandoResti:
                if (s == 0) s = segno;
                break;
            case kComandoTutte:
                s = segno;
                break;
            default:
                break;
        }
    }
}

// --- statistics ---------------------------------------------------------

StatisticheCondizione statisticheDaValori(std::span<const int> valori, int primo, int ultimo) {
    StatisticheCondizione out;
    // N counts the whole input, including values outside the range, and is the base of the
    // percentages.
    out.N = static_cast<std::int32_t>(valori.size());
    const int n = ultimo - primo + 1;
    std::vector<int> spostati(valori.begin(), valori.end());
    // Shifting makes the first value 0, so that figure `i` belongs to value `primo + i`: with
    // `primo` 3, a 5 becomes 2. A range that ends before it starts gives no rows.
    for (int& v : spostati) v -= primo;  // a value outside the range is skipped
    const auto fig = calcolaStatisticaUscite(spostati, 1, std::max(n, 0));
    for (int i = 0; i < n; ++i) {
        const StatisticaUscite& f = fig[static_cast<std::size_t>(i)];
        RigaStatistica r;
        r.valore = primo + i;
        r.usciti = f.Usciti;
        r.ritardo = f.Ritardo;
        r.ritMax = f.RitMax;
        r.frequenza = testoDueDecimali(f.Frequenza);
        r.ciclo = testoCiclo(f.Ciclo, 4);
        r.livelloCiclo = livelloCiclo(f.Ciclo);
        // A value that never came out takes zero without a division, which matters when there are
        // no draws at all. Otherwise 5 hits in 20 draws give 25.
        const Currency perc =
            f.Usciti == 0
                ? Currency{}
                : Currency::fromDoubleChecked(100.0 * f.Usciti / static_cast<double>(out.N))
                      .value_or(Currency::pastRange());
        r.percentuale = testoCiclo(perc, 4);
        out.righe.push_back(std::move(r));
    }
    return out;
}

// `valori` and `anni` run in parallel, one entry per draw. Years are grouped by comparison with
// the last group only, so the draws must come in year order; a year met again after another would
// open a second group.
void contaPerAnno(StatisticheCondizione& st, std::span<const int> valori, std::span<const int> anni,
                  int primo, int larghezza) {
    const std::size_t n = st.righe.size();
    bool annoVuoto = false;
    for (std::size_t i = 0; i < valori.size() && i < anni.size(); ++i) {
        if (anni[i] == kSenzaAnno) continue;  // an empty draw: in no year, ends nothing
        if (anni[i] <= 0) {
            // A blank year ends the table: the years before it stay, without
            // a mean that would leave draws out.
            annoVuoto = true;
            break;
        }
        const std::string anno = std::to_string(anni[i]);
        if (st.anni.empty() || st.anni.back().anno != anno)
            st.anni.push_back({anno, std::vector<std::int32_t>(n, 0)});
        // A value outside the range still opens its year, which therefore counts in the divisor of
        // the mean.
        const int k = valori[i] - primo;
        if (k >= 0 && static_cast<std::size_t>(k) < n)
            ++st.anni.back().conteggi[static_cast<std::size_t>(k)];
    }
    if (st.anni.empty() || annoVuoto) return;
    // The mean is of the figures' own "Usciti", so that it agrees with them
    // even where empty draws (counted there, in no year) are in the selection.
    for (std::size_t k = 0; k < n; ++k) {
        // 30 hits over 4 years give 7.5. The text is then cut, not rounded, to the width of the
        // column, while the mark for a figure out of range is left whole.
        const std::optional<Currency> media = Currency::fromDoubleChecked(
            static_cast<double>(st.righe[k].usciti) / static_cast<double>(st.anni.size()));
        std::string t = media ? testoDueDecimali(*media) : kFuoriMisura;
        if (media && larghezza > 0 && t.size() > static_cast<std::size_t>(larghezza))
            t.resize(larghezza);
        st.media.push_back(t);
    }
}

StatisticheCondizione statisticheCondizione(const std::filesystem::path& selezione,
                                            std::int32_t massimo, int riga, int primo, int ultimo,
                                            const ValoriEstrazioni& valori, int larghezzaMedia) {
    // The archive object lives for this call alone, so the draws are read each time; callers that
    // ask repeatedly should keep an ArchivioStatistiche.
    ArchivioStatistiche a;
    return a.statistiche(selezione, massimo, riga, primo, ultimo, valori, larghezzaMedia);
}

// The draws are kept as long as path, size and modification time stay the same. Size and time are
// taken before the file is read, so a change made during the reading shows up as a difference at
// the next call.
bool ArchivioStatistiche::aggiorna(const std::filesystem::path& selezione) {
    std::error_code ec;
    const auto dim = std::filesystem::file_size(selezione, ec);
    const auto ora =
        ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(selezione, ec);
    if (!ec && lettura_ && selezione == file_ && dim == dimensione_ && ora == ora_) return true;
    auto l = std::make_shared<LetturaEstrazioni>(leggiEstrazioni(selezione, "vrel\\archivio2.cna"));
    ++letture_;
    // The cached values were computed from the previous draws and must go with them.
    valori_.clear();
    lettura_ = std::move(l);
    file_ = selezione;
    dimensione_ = ec ? 0 : dim;
    ora_ = ora;
    if (ec) file_.clear();  // a missing file is looked for again next time
    return lettura_->aperto;
}

StatisticheCondizione statisticheCondizione(const DataRoot& root, std::int32_t massimo, int riga,
                                            int primo, int ultimo, const ValoriEstrazioni& valori,
                                            int larghezzaMedia) {
    return statisticheCondizione(root.resolve(kFileSelezione), massimo, riga, primo, ultimo, valori,
                                 larghezzaMedia);
}

StatisticheCondizione ArchivioStatistiche::statistiche(const DataRoot& root, std::int32_t massimo,
                                                       int riga, int primo, int ultimo,
                                                       const ValoriEstrazioni& valori,
                                                       int larghezzaMedia) {
    return statistiche(root.resolve(kFileSelezione), massimo, riga, primo, ultimo, valori,
                       larghezzaMedia);
}

StatisticheCondizione ArchivioStatistiche::statistiche(const std::filesystem::path& selezione,
                                                       std::int32_t massimo, int riga, int primo,
                                                       int ultimo, const ValoriEstrazioni& valori,
                                                       int larghezzaMedia) {
    if (!aggiorna(selezione)) {
        StatisticheCondizione out = statisticheDaValori({}, primo, ultimo);
        // The rows are kept with their value and every other field is blanked, so the table has
        // its usual length but shows no zeros that could pass for real figures.
        for (auto& r : out.righe) {
            const int v = r.valore;
            r = RigaStatistica{};
            r.valore = v;
        }
        out.errore = "Archivio non leggibile: " + selezione.filename().string();
        return out;
    }
    const LetturaEstrazioni& l = *lettura_;
    std::span<const Estrazione> draws(l.estrazioni);
    // A negative `massimo` takes all the draws.
    if (massimo >= 0 && draws.size() > static_cast<std::size_t>(massimo))
        draws = draws.first(static_cast<std::size_t>(massimo));
    // Values are cached by row and limit, not by the function that computes them, so one object
    // must get the same evaluation for a given row as long as the file is unchanged.
    const std::pair<int, std::int32_t> chiave{riga, massimo};
    auto it = std::find_if(valori_.begin(), valori_.end(),
                           [&](const auto& x) { return x.first == chiave; });
    if (it == valori_.end()) {
        valori_.emplace_back(chiave, valori(riga, draws));
        // The insertion may move the storage, so the iterator is taken again from the end.
        it = std::prev(valori_.end());
    }
    const bool perAnno = larghezzaMedia > 0;
    std::vector<int> v, anni;
    v.reserve(draws.size());
    anni.reserve(draws.size());
    for (std::size_t i = 0; i < draws.size() && i < it->second.size(); ++i) {
        // A draw that was not evaluated enters neither list, which keeps values and years aligned
        // and leaves it out of N.
        if (it->second[i] == kNonValutata) continue;
        // An empty draw is counted and is in no year, ending nothing; a dated
        // draw whose year is blank is counted, then the reading of a per-year
        // window ends.
        const bool vuota = draws[i].vuota();
        v.push_back(it->second[i]);
        anni.push_back(vuota ? kSenzaAnno : draws[i].anno);
        if (perAnno && !vuota && draws[i].anno <= 0) break;
    }
    StatisticheCondizione out = statisticheDaValori(v, primo, ultimo);
    if (perAnno) contaPerAnno(out, v, anni, primo, larghezzaMedia);
    // Damage is reported only if it lies within the draws asked for: with a limit of 100, row 80
    // is reported and row 150 is not. A negative limit becomes a huge number in the conversion, so
    // damage is then reported wherever it is.
    if (l.rigaDanneggiata != 0 && l.rigaDanneggiata <= static_cast<std::size_t>(massimo))
        out.errore = l.errore;
    return out;
}

std::string testoConteggioSegno(std::int64_t n, bool conSegno) {
    return conSegno ? testoConteggio(n) : std::to_string(n);
}

// --- exports ------------------------------------------------------------

std::string rigaVersione() {
    // The text before the major number is 25 characters long, and stampaStatistiche cuts exactly
    // that many to put its own heading before the number; the two must change together.
    return "KLB-Marvesoft  Versione: " + std::to_string(KLB_VERSION_MAJOR) + "." +
           std::to_string(KLB_VERSION_MINOR) + "." + std::to_string(KLB_VERSION_PATCH);
}

std::vector<std::string> righeTestoStatistiche(const TabellaTesti& t,
                                               std::span<const int> larghezze) {
    LayoutTestoTabella l;
    l.versione = rigaVersione();
    l.testa = {"", ""};
    // The widths decide how many columns are written: they are taken from the left, one per width.
    for (std::size_t c = 0; c < larghezze.size(); ++c)
        l.riga.colonne.push_back(static_cast<int>(c));
    l.riga.larghezze.assign(larghezze.begin(), larghezze.end());
    return righeTestoTabella(t, l);
}

bool salvaStatisticheTesto(const std::filesystem::path& file, const TabellaTesti& t,
                           std::span<const int> larghezze, std::string* errore, bool* sostituito) {
    return writeTextLines(file, righeTestoStatistiche(t, larghezze), errore, sostituito);
}

bool salvaStatisticheXlsx(const std::filesystem::path& file, const TabellaTesti& t, int righeLette,
                          int ultimaRiga, std::string* errore) {
    return salvaTabellaXlsx(file, t, layoutXlsx({}, 12, righeLette, ultimaRiga), errore);
}

namespace {
// Eight columns take seven separators between them. Both the single printed line and the whole
// print use this format, so the two agree.
FormatoRiga formatoStampaStatistiche() {
    return formatoRiga({0, 1, 2, 3, 4, 5, 6, 7}, {10},
                       {"   ", "", "   ", "    ", "     ", "   ", "   "}, "   |     ", " |", true);
}
}  // namespace

std::string rigaStampaStatistiche(const std::vector<std::string>& riga) {
    return formattaRiga(riga, formatoStampaStatistiche());
}

void stampaStatistiche(preview::EasyPrint& ep, const TabellaTesti& t, int perPagina) {
    // Three blanks and 102 dashes make 105 characters, as do the 4 blanks and 101 dashes of the
    // later pages, so both rules end at the same column. This one also closes the table.
    const std::string regola1 = "   " + std::string(102, '-');
    LayoutStampaTabella l;
    l.versione = {30, 6, "KLB-Marvesoft   Versione: " + rigaVersione().substr(25)};
    l.testa = {{5, 11, regola1},
               {10, 14,
                "  Distr.Sistema   Val     Usciti       Frequenza       Ritardo        Rit.Max"
                "       Ciclo      %Uscita "}};
    l.testaSeguenti = {{5, 8, "    " + std::string(101, '-')},
                       {5, 11,
                        "     Distr.Sistema   Val     Usciti       Frequenza       Ritardo        "
                        "Rit.Max       Ciclo      %Uscita"}};
    l.riga = formatoStampaStatistiche();
    // Later pages have a shorter heading, so their rows start higher, at 13 instead of 15, though
    // every page takes the same number of rows.
    l.primaY = 15;
    l.yNuovaPagina = 13;
    l.righePrimaPagina = l.righeAltrePagine = perPagina;
    l.chiusura = regola1;
    l.dyChiusura = 4;
    stampaTabella(ep, t, l);
}

}  // namespace klb
