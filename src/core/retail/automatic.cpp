/*
 * Turns one forecast over the numbers 1 to 90 and a list of requested catalogue entries into many
 * small systems, resolves them into columns, and saves and reloads the related files.
 * generaSistemini draws the numbers and elaboraSistemini must then get the same request list,
 * because a Sistemino names its entry only by index. The slip counts found in that run are the
 * input of the page functions. leggiVoce cuts an entry by character position for the drawing, the
 * totals, the lookup and the receipt alike. The state file and the snapshots share one body
 * writer, righeCorpo, and one reader, Lettore, so the order and number of values must change in
 * both together.
 */
#include "core/retail/automatic.h"

#include <algorithm>

#include "core/base/datapaths.h"
#include "core/base/popcount.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/develop/reduced_fit.h"
#include "core/print/slip_run.h"

namespace klb::retail {

namespace {

// Stops at the first character that is not a digit, at the end of the text or after n characters,
// so a short or blank field gives 0 instead of failing. "12a" gives 12.
std::int64_t cifre(std::string_view s, std::size_t da, std::size_t n) {
    std::int64_t v = 0;
    for (std::size_t i = da; i < s.size() && i < da + n; ++i) {
        if (s[i] < '0' || s[i] > '9') break;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// The value of a field after leading blanks (the column count stands
// right-aligned in its field).
std::int64_t numeroCampo(std::string_view s, std::size_t da, std::size_t n) {
    while (da < s.size() && n > 0 && s[da] == ' ') ++da, --n;
    // Each blank skipped also shortens n, so the end of the field stays where it was: eight blanks
    // and "14" in a field of ten leave two characters to read, never the text after the field.
    return cifre(s, da, n);
}

const std::vector<std::string> kManomesso = {
    "Ridotto manomesso, o valore cambiato con un numero non valido,",
    "Comunicare alla KLB-Marvesoft il nome del ridotto,",
    "Ho provare a reinstallare il programma."};

// The shared lines are copied into the notice before the name is added, so the constant keeps its
// three lines for the next one.
Avviso manomesso(const std::string& codice) {
    Avviso a{"Ridotto manomesso:", kManomesso};
    a.righe.push_back("Nome ridotto = " + codice);
    return a;
}

}  // namespace

// Offsets here count from 0, one less than the character positions given in the header. An entry
// that is too short does not throw: the code is cut to what exists and the missing figures read as
// 0.
VoceCatalogo leggiVoce(std::string_view voce) {
    VoceCatalogo v;
    v.codice = std::string(voce.substr(0, std::min<std::size_t>(13, voce.size())));
    v.nonFisse = static_cast<int>(cifre(voce, 3, 2));
    v.fisse = static_cast<int>(cifre(voce, 6, 1));
    v.punti = static_cast<int>(cifre(voce, 8, 1));
    v.estratti = static_cast<int>(cifre(voce, 9, 1));
    v.colonne = numeroCampo(voce, 14, 10);
    return v;
}

// The receipt uses this same text as its description, through recordSistemino.
std::string tipoSistemaVoce(const VoceCatalogo& v) {
    return "Garanzia " + std::to_string(v.punti) + " Punti su " + std::to_string(v.estratti);
}

// An entry whose column count reads as 0 still adds its copies to the systems, but no columns and
// no slips. The products are formed in 64 bits because the column count is already 64-bit.
Totali totaliRichieste(const std::vector<Richiesta>& r, int perSchedina) {
    Totali t;
    for (const Richiesta& q : r) {
        if (q.copie <= 0) continue;
        const std::int64_t colonne = leggiVoce(q.voce).colonne;
        t.sistemi += q.copie;
        t.colonne += q.copie * colonne;
        if (colonne > 0)
            t.schede += q.copie * std::int64_t{print::numeroSchedine(colonne, perSchedina)};
    }
    return t;
}

// A negative number of copies counts as 0, so it cannot offset the copies of another entry and
// slip the total under the limit.
std::int64_t copieTotali(const std::vector<Richiesta>& r) {
    std::int64_t n = 0;
    for (const Richiesta& q : r) n += std::max(q.copie, 0);
    return n;
}

// Yields 2 for a fixed number, 1 for a played one and 0 for the rest; fixed is tested first and
// wins if a number were in both sets. Index 0 is unused and stays 0.
StatiNumeri Sistemino::stati() const {
    StatiNumeri s{};
    for (int n = 1; n <= 90; ++n) {
        if (fisse.contiene(n))
            s[static_cast<std::size_t>(n)] = 2;
        else if (giocati.contiene(n))
            s[static_cast<std::size_t>(n)] = 1;
    }
    return s;
}

// The count is one-sided: numbers that only `b` holds add nothing. If `a` plays 1 2 3 4 5 6 and
// `b` plays 1 2 3 4 7 8, the result is 2. A number played in `a` but fixed in `b` counts once.
int differenza(const Sistemino& a, const Sistemino& b) {
    // A number of `a` differs unless `b` holds it in the same state.
    const Insieme90 g{a.giocati.lo & ~b.giocati.lo, a.giocati.hi & ~b.giocati.hi};
    const Insieme90 f{a.fisse.lo & ~b.fisse.lo, a.fisse.hi & ~b.fisse.hi};
    return g.conta() + f.conta();
}

// The checks on the whole request run first, so those failures return no sistemini. A failure
// found later, while drawing, returns with the ones accepted so far still in the result.
EsitoSistemini generaSistemini(const StatiNumeri& pronostico,
                               const std::vector<Richiesta>& richieste, int d) {
    EsitoSistemini e;
    PortableRandom caso;  // the fixed starting state: every run draws alike
    // State 1 and state 2 are counted apart because an entry needs enough of each kind; one cannot
    // stand in for the other.
    int inGioco = 0, numFisse = 0;
    for (int n = 1; n <= 90; ++n) {
        const auto s = pronostico[static_cast<std::size_t>(n)];
        if (s == 1) ++inGioco;
        if (s == 2) ++numFisse;
    }
    const std::vector<std::string> insufficiente = {
        "Evidenziare sul quadrante Pronostico", "Numeri ha sufficienza per generare i Sistemi."};
    // Numbers in play (fixed ones apart) must cover the entry's free numbers,
    // so no sistemino is ever left short.
    for (const Richiesta& r : richieste) {
        if (r.copie <= 0) continue;
        // Each entry is compared alone, not summed with the others, because different sistemini
        // may reuse the same numbers.
        if (inGioco < leggiVoce(r.voce).nonFisse) {
            e.fermato = e.primaCella = true;
            e.avviso = {"Pronostico Insufficiente:", insufficiente};
            return e;
        }
    }
    // Exactly 1000 copies pass; 1001 stop the run before anything is drawn.
    if (copieTotali(richieste) > kMassimoSistemini) {
        e.fermato = true;
        e.avviso = {"Max 1000:",
                    {"Non si possono stampare pi\xC3\xB9 di 1000 Sistemini", "Per volta"}};
        return e;
    }
    // The cursor lives across copies and entries, so the fixed numbers are used in rotation. With
    // 5, 20 and 40 fixed and an entry that needs two, the first candidate takes 5 and 20, the
    // second 40 and 5. A rejected candidate moves it on as well.
    int cursore = 0;
    // Counts rejections in a row, since an accepted candidate sets it back to 0.
    long rifiuti = 0;
    for (std::size_t ri = 0; ri < richieste.size(); ++ri) {
        const Richiesta& r = richieste[ri];
        const VoceCatalogo v = leggiVoce(r.voce);
        for (int copia = 0; copia < r.copie; ++copia) {
            // The loop that collects fixed numbers below ends only when it has found enough
            // distinct ones, so this test must come before it. Standing inside the copy loop, it
            // is not applied to entries with no copies.
            if (numFisse < v.fisse) {
                e.fermato = true;
                e.avviso = {"Mancano le Fisse:",
                            {"Selezionare Fisse a sufficienza Per i ridotti selezionati.",
                             "Per selezionare le fisse, posizionarsi Sul quadrante",
                             "Pronostico, premendo il tasto destro del Mouse o la lettera 'F'"}};
                return e;
            }
            // Each pass builds a fresh candidate and ends in acceptance, in another try or in
            // giving up the run.
            for (;;) {
                Sistemino c;
                c.richiesta = static_cast<int>(ri);
                if (v.fisse >= 1 && v.fisse <= 3) {
                    // Fixed numbers taken in turn from the cursor, wrapping.
                    for (int k = 0; k < v.fisse;) {
                        // Steps before it tests: 0 leads to 1, 89 to 90, and 90 back to 1.
                        cursore = cursore % 90 + 1;
                        if (pronostico[static_cast<std::size_t>(cursore)] == 2 &&
                            !c.fisse.contiene(cursore)) {
                            c.fisse.aggiungi(cursore);
                            ++k;
                        }
                    }
                }
                // The fixed numbers already count towards the size, so the random draw adds only
                // what is still needed to reach v.numeri().
                int n = c.fisse.conta(), mancati = 0;
                while (n < v.numeri() && mancati <= kMassimoMancati) {
                    // A value from 0 up to but not including 1 becomes 1 to 90: 0.5 gives 46.
                    // Numbers outside the state 1 set and repeats are misses, and the cap on
                    // misses keeps this loop finite when few numbers qualify.
                    const int x = static_cast<int>(caso.nextDouble() * 90.0) + 1;
                    if (pronostico[static_cast<std::size_t>(x)] == 1 && !c.giocati.contiene(x)) {
                        c.giocati.aggiungi(x);
                        ++n;
                    } else {
                        ++mancati;
                    }
                }
                // Bounds the search when the wanted difference cannot be reached with this
                // forecast. The extra line is added to this notice only, because here a smaller
                // difference may help as well as more numbers.
                if (rifiuti > kMassimoRifiuti) {
                    e.fermato = true;
                    e.avviso = {"Pronostico Insufficiente:", insufficiente};
                    e.avviso.righe.push_back("O dininuire la differenza tra sistemini.");
                    return e;
                }
                // Against every sistemino so far: the loop of the run.
                const bool accetta = withPopcount([&] {
                    // The new candidate is the first argument, so its own numbers are the ones
                    // counted. With d = 3, a candidate that shares all but two of its numbers with
                    // an earlier sistemino is refused. The first candidate has nothing to be
                    // compared with and passes.
                    return std::none_of(e.sistemini.begin(), e.sistemini.end(),
                                        [&](const Sistemino& s) { return differenza(c, s) < d; });
                });
                if (!accetta) {
                    ++rifiuti;
                    continue;
                }
                e.sistemini.push_back(c);
                rifiuti = 0;
                break;
            }
        }
    }
    return e;
}

// The returned function holds a reference to `dati`, not a copy, so the DataRoot must outlive it.
Catalogo catalogoAutomatici(const DataRoot& dati) {
    return [&dati](std::string_view codice, int fisse) {
        return apriRidProgramma(codice, fisse, dati);
    };
}

// An empty base counts as blank too, because all_of is true on an empty range: base "" with s = 3
// gives "KLB3", base "rex" gives "rex3".
std::string nomeSistemino(const std::string& base, int s) {
    const bool vuoto = std::all_of(base.begin(), base.end(), [](char c) { return c == ' '; });
    return (vuoto ? std::string("KLB") : base) + std::to_string(s);
}

std::optional<std::vector<Colonna>> colonneSistemino(const Sistemino& s, const std::string& voce,
                                                     const Catalogo& cerca, Avviso* avviso) {
    const VoceCatalogo v = leggiVoce(voce);
    // Every failure below leaves through here, so the caller gets the same notice whatever the
    // cause; a null `avviso` just drops it.
    auto rifiuta = [&]() -> std::optional<std::vector<Colonna>> {
        if (avviso) *avviso = manomesso(v.codice);
        return std::nullopt;
    };
    const RisultatoRidotto r = cerca(v.codice, v.fisse);
    // A table that was not found, does not fit or is empty is refused before its strings are
    // touched.
    if (!r.trovato() || r.nonCompatibile || r.conteggio < 1) return rifiuta();
    const StatiNumeri stati = s.stati();
    if (r.conteggio == 1) {
        // One column: the fixed numbers, then the smallest played ones.
        Colonna c{};
        std::size_t i = 0;
        // Going through state 2 before state 1 makes sure the fixed numbers get their places
        // before the six are full. The column is then out of order, hence the sort below.
        for (int st : {2, 1})
            for (int n = 1; n <= 90 && i < 6; ++n)
                if (stati[static_cast<std::size_t>(n)] == st) c[i++] = static_cast<std::uint8_t>(n);
        // Fewer than six numbers cannot make a column, so no partly filled one is returned.
        if (i < 6) return rifiuta();
        std::sort(c.begin(), c.end());
        return std::vector<Colonna>{c};
    }
    std::vector<MappaPosizioni> mappa;
    mappa.reserve(r.TabellaRidotto.size());
    std::vector<int> pos;
    for (const std::string& col : r.TabellaRidotto) {
        // One bad string refuses the whole table: leaving out a column would silently break the
        // guarantee that the table stands for.
        if (!posizioniColonna(col, pos) || pos.size() != 6) return rifiuta();
        MappaPosizioni mp{};
        // The column becomes a set of flags indexed by position, the form that adattaRidotto takes
        // together with the states of the numbers.
        for (int p : pos) mp[static_cast<std::size_t>(p)] = 1;
        mappa.push_back(mp);
    }
    StatiPronostico sp{};
    for (int n = 1; n <= 90; ++n)
        sp[static_cast<std::size_t>(n)] = stati[static_cast<std::size_t>(n)];
    auto colonne = adattaRidotto(mappa, sp);
    if (!colonne) return rifiuta();
    return colonne;
}

// Works through the sistemini in order and stops at the first one that cannot be resolved or when
// `disegna` returns false. The results gathered up to then are still returned, with `fermato` set.
EsitoElaborazione elaboraSistemini(const std::vector<Sistemino>& sistemini,
                                   const std::vector<Richiesta>& richieste, const std::string& base,
                                   int perSchedina, std::int64_t capienza, const Catalogo& cerca,
                                   const std::function<bool(const SisteminoElaborato&)>& disegna) {
    EsitoElaborazione e;
    for (std::size_t i = 0; i < sistemini.size(); ++i) {
        const Sistemino& s = sistemini[i];
        SisteminoElaborato el;
        // Names count from 1 while the index counts from 0, so the first sistemino with base "rex"
        // is "rex1".
        el.nome = nomeSistemino(base, static_cast<int>(i) + 1);
        // An index outside the request list leaves the entry text empty instead of reading beyond
        // the vector.
        if (s.richiesta >= 0 && static_cast<std::size_t>(s.richiesta) < richieste.size())
            el.voce = richieste[static_cast<std::size_t>(s.richiesta)].voce;
        el.stati = s.stati();
        auto colonne = colonneSistemino(s, el.voce, cerca, &e.avviso);
        // The failing sistemino is not added to `elaborati`; its notice is already in the result,
        // since colonneSistemino wrote to e.avviso.
        if (!colonne) {
            e.fermato = true;
            break;
        }
        el.colonne = std::move(*colonne);
        el.schedine =
            print::numeroSchedine(static_cast<std::int64_t>(el.colonne.size()), perSchedina);
        // The store takes a sistemino whole or not at all, never beyond its size.
        if (static_cast<std::int64_t>(e.colonne.size() + el.colonne.size()) <= capienza)
            e.colonne.insert(e.colonne.end(), el.colonne.begin(), el.colonne.end());
        else
            e.pieno = true;
        // Recorded before the drawing, so a sistemino on which the user stops is still part of the
        // result. One whose columns did not fit in the store is listed and drawn too, with its
        // columns in its own entry. `el` has been moved from, so the callback gets the stored
        // element.
        e.elaborati.push_back(std::move(el));
        if (disegna && !disegna(e.elaborati.back())) {
            e.fermato = true;
            break;
        }
    }
    return e;
}

// With slip counts 3 and 2, the front pages are 1 for s = 1 and 5 for s = 2; s = 3 gives 8, the
// first page after the run.
int paginaFrontespizio(const std::vector<int>& schedine, int s) {
    int p = 1;
    for (int t = 1; t < s && static_cast<std::size_t>(t) <= schedine.size(); ++t)
        p += schedine[static_cast<std::size_t>(t - 1)] + 1;
    return p;
}

std::vector<int> pagineSchedine(const std::vector<int>& schedine) {
    std::vector<int> out;
    int p = 0;
    for (int n : schedine) {
        // Steps over the front page without listing it. Slip counts 3 and 2 give pages 2, 3, 4, 6
        // and 7.
        ++p;
        for (int j = 0; j < n; ++j) out.push_back(++p);
    }
    return out;
}

// Slip counts 3 and 2 give pages 1 and 5, exactly the pages that pagineSchedine leaves out.
std::vector<int> pagineFrontespizi(const std::vector<int>& schedine) {
    std::vector<int> out;
    for (std::size_t s = 1; s <= schedine.size(); ++s)
        out.push_back(paginaFrontespizio(schedine, static_cast<int>(s)));
    return out;
}

std::vector<int> pagineRistampa(const std::vector<int>& schedine, int s, int dal, int al) {
    const int base = s >= 1 ? paginaFrontespizio(schedine, s) : 0;
    std::vector<int> out;
    // For a named sistemino, slip 0 would be its own front page and lower values would belong to
    // earlier ones, so the list stays empty. With slip counts 3 and 2, slips 1 to 2 of the second
    // give pages 6 and 7.
    if (dal < 1 && s >= 1) return out;
    for (int j = dal; j <= al; ++j) out.push_back(base + j);
    return out;
}

RecordCedolina recordSistemino(const StatiNumeri& stati, const std::string& voce,
                               const std::string& costo, const std::string& data,
                               const std::string& ora) {
    const VoceCatalogo v = leggiVoce(voce);
    RecordCedolina r;
    r.stati = stati;
    r.descrizione = tipoSistemaVoce(v);
    r.costo = costo;
    r.data = data;
    r.ora = ora;
    // Only the second, third and fourth values depend on the entry. The column count is the one
    // announced in the entry text, not a count of resolved columns.
    r.conteggi = {0, v.nonFisse, static_cast<std::int32_t>(v.colonne), v.fisse, 90, 0, 0, 1, 0, 0};
    return r;
}

// The states saved are those of the whole forecast, not of a single sistemino, because the columns
// of all of them go into one system.
EsitoSistema salvaSistemini(const DataRoot& dati, const StatiNumeri& pronostico,
                            const std::vector<Colonna>& colonne, const std::string& nome) {
    const auto n = static_cast<std::int32_t>(colonne.size());
    DefinizioneBreve d;
    // The column count in `ColonneTrovate`, `NumColonne` and `ColonneCaricate`
    // alone; after the tenth value the line goes on at the next print zone.
    d.intestazione[6] = d.intestazione[8] = d.intestazione[9] = n;
    d.zonaDopo = 10;
    for (int k = 1; k <= 90; ++k) {
        const auto v = pronostico[static_cast<std::size_t>(k)];
        // States other than 0, 1 and 2 are written as 0, so the file holds no other value.
        d.stati[static_cast<std::size_t>(k)] = v >= 0 && v <= 2 ? v : 0;
    }
    d.tipo = kTipoAutomatici;
    // Each column as six numbers in the printed form (" 3  15  27 ...").
    std::vector<std::string> righe;
    righe.reserve(colonne.size());
    for (const Colonna& c : colonne) {
        std::string r;
        for (std::uint8_t x : c) r += RecordWriter::printed(x);
        righe.push_back(std::move(r));
    }
    return salvaSistemaBreve(dati, nome, d, righe);
}

namespace {

// Lines 3 and after of the state file and of a snapshot.
void righeCorpo(std::vector<std::string>& out, const StatiNumeri& pronostico,
                const std::vector<std::array<std::int32_t, 2>>& perVoce,
                const std::vector<std::int32_t>& perRiga) {
    // The body is one line of 90 states, one line of 11000 values and then one line for each grid
    // row.
    std::string r;
    for (int n = 1; n <= 90; ++n)
        r += RecordWriter::printed(pronostico[static_cast<std::size_t>(n)]);
    out.push_back(r);
    r.clear();
    r.reserve(11000 * 4);
    // Always writes 5500 pairs, with zeros where the vector is shorter. The reader finds the start
    // of the row values only by counting, so a missing pair would shift everything after it.
    // Element 0 is unused and not written.
    for (std::size_t i = 1; i <= 5500; ++i) {
        const auto p = i < perVoce.size() ? perVoce[i] : std::array<std::int32_t, 2>{0, 0};
        r += RecordWriter::printed(p[0]);
        r += RecordWriter::printed(p[1]);
    }
    out.push_back(r);
    for (std::int32_t v : perRiga) out.push_back(RecordWriter::printed(v));
}

}  // namespace

// The filter is written four times because the reader expects four values before the forecast.
std::vector<std::string> righeStatoAutomatici(const StatoAutomatici& s) {
    std::vector<std::string> out;
    out.push_back(s.differenza);
    std::string r;
    for (int i = 0; i < 4; ++i) r += RecordWriter::printed(s.filtro);
    out.push_back(r);
    righeCorpo(out, s.pronostico, s.perVoce, s.perRiga);
    return out;
}

std::string fileVista(int filtro) { return "piramide\\" + std::to_string(filtro) + ".rid"; }

// The two texts are whole lines of their own, so commas and blanks inside them never reach the
// field splitter; leggiVista skips both lines for that reason.
std::vector<std::string> righeVista(const VistaAutomatici& v) {
    std::vector<std::string> out = {v.differenza, v.nome};
    righeCorpo(out, v.pronostico, v.perVoce, v.perRiga);
    return out;
}

namespace {

// Delimited fields of the lines after the first: blanks, commas and line
// ends separate them.
class Campi {
public:
    // Keeps a reference to the lines, so they must outlive this object.
    explicit Campi(const std::vector<std::string>& righe) : righe_(righe) {}
    // The next field, or nullopt at the end of the data; `riga` is its line (1-based).
    std::optional<std::string> prossimo(std::size_t& riga) {
        // Line ends count as separators, so values may be spread over lines in any way and empty
        // lines are passed over. Separators in a row give no empty field: "1, 2,,3" reads as 1, 2
        // and 3.
        while (r_ < righe_.size()) {
            const std::string& l = righe_[r_];
            while (c_ < l.size() &&
                   (l[c_] == ' ' || l[c_] == ',' || l[c_] == '\t' || l[c_] == '\r'))
                ++c_;
            if (c_ >= l.size()) {
                ++r_;
                c_ = 0;
                continue;
            }
            const std::size_t da = c_;
            while (c_ < l.size() && l[c_] != ' ' && l[c_] != ',' && l[c_] != '\t' && l[c_] != '\r')
                ++c_;
            // Set only when a field is found; at the end of the data the caller's value is left as
            // it was.
            riga = r_ + 1;
            return l.substr(da, c_ - da);
        }
        return std::nullopt;
    }
    // Goes to an absolute line, given as the number of lines before it, and not forward from the
    // current place. Beyond the last line, the next read just reports the end.
    void salta(std::size_t righe) { r_ = righe, c_ = 0; }

private:
    const std::vector<std::string>& righe_;
    std::size_t r_ = 0, c_ = 0;
};

}  // namespace

namespace {

// Reads values of lo..hi from `c`: 1 read, 0 the end of the data, -1 a
// damaged value (named in `errore` with its file and line).
struct Lettore {
    Campi c;
    std::string file;
    std::string* errore;
    // `out` changes only on success. The end of the data is not an error and leaves `errore` as it
    // is, so a file that is merely short gives no message.
    int leggi(std::int32_t lo, std::int32_t hi, std::int32_t& out) {
        std::size_t riga = 0;
        auto f = c.prossimo(riga);
        if (!f) return 0;
        auto v = parseInt(*f);
        // The range is checked on the parsed value before it is narrowed to 32 bits, so a huge
        // number is refused and not wrapped into range.
        if (!v || *v < lo || *v > hi) {
            if (errore)
                *errore =
                    file + ", riga " + std::to_string(riga) + ": valore non valido \"" + *f + "\"";
            return -1;
        }
        out = static_cast<std::int32_t>(*v);
        return 1;
    }
    // The forecast, the pairs and the rows; stops at the end or a damage.
    void corpo(StatiNumeri& pronostico, std::vector<std::array<std::int32_t, 2>>& perVoce,
               std::vector<std::int32_t>& perRiga) {
        // `perVoce` must already have 5501 elements, since it is filled by index up to 5500, while
        // `perRiga` is appended to and should start empty. A stop in one section also skips the
        // later ones, as their place in the data would no longer be known.
        std::int32_t v = 0;
        for (int n = 1; n <= 90; ++n) {
            if (leggi(0, 2, v) <= 0) return;
            pronostico[static_cast<std::size_t>(n)] = v;
        }
        for (std::size_t i = 1; i <= 5500; ++i)
            for (std::size_t k = 0; k < 2; ++k) {
                if (leggi(0, kMassimoSistemini, v) <= 0) return;
                perVoce[i][k] = v;
            }
        while (leggi(0, kMassimoSistemini, v) > 0) perRiga.push_back(v);
    }
};

}  // namespace

StatoAutomatici leggiStatoAutomatici(const std::vector<std::string>& righe, std::string* errore) {
    StatoAutomatici s;
    // Cleared first so that a message left from an earlier call cannot be taken for one about this
    // file.
    if (errore) errore->clear();
    Lettore l{Campi(righe), kFileStatoAutomatici, errore};
    l.c.salta(1);  // the difference keeps its design value
    std::int32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        if (l.leggi(0, 5, v) <= 0) return s;
        // All four copies must be read to reach the forecast, and the last one read wins. The
        // value 1 is taken as 0, the setting that shows all entries.
        s.filtro = v == 1 ? 0 : v;
    }
    l.corpo(s.pronostico, s.perVoce, s.perRiga);
    return s;
}

VistaAutomatici leggiVista(const std::vector<std::string>& righe, int filtro, std::string* errore) {
    VistaAutomatici v;
    if (errore) errore->clear();
    // Missing lines keep the defaults of the structure, so an empty snapshot still has a
    // difference and a name.
    if (righe.size() >= 1) v.differenza = righe[0];
    if (righe.size() >= 2) v.nome = righe[1];
    Lettore l{Campi(righe), fileVista(filtro), errore};
    l.c.salta(2);
    l.corpo(v.pronostico, v.perVoce, v.perRiga);
    return v;
}

std::optional<StatoAutomatici> leggiFileStatoAutomatici(const DataRoot& dati, std::string* errore) {
    const auto righe = readTextLines(dati.resolve(kFileStatoAutomatici));
    // Nullopt means that the file could not be read, and `errore` is then not touched. A damaged
    // file does return a state, filled up to the damage, with `errore` set.
    if (!righe) return std::nullopt;
    return leggiStatoAutomatici(*righe, errore);
}

// The difference is written along with the rest, but loading the file does not bring it back.
bool salvaFileStatoAutomatici(const DataRoot& dati, const StatoAutomatici& s, std::string* errore) {
    return writeTextLines(dati.resolve(kFileStatoAutomatici), righeStatoAutomatici(s), errore);
}

std::optional<VistaAutomatici> leggiFileVista(const DataRoot& dati, int filtro,
                                              std::string* errore) {
    const auto righe = readTextLines(dati.resolve(fileVista(filtro)));
    // As with the state file, an unreadable snapshot leaves `errore` untouched, so the caller must
    // look at the result and not only at the message.
    if (!righe) return std::nullopt;
    return leggiVista(*righe, filtro, errore);
}

bool salvaFileVista(const DataRoot& dati, int filtro, const VistaAutomatici& v,
                    std::string* errore) {
    // The filter only chooses the file name, so saving one view leaves the snapshots of the other
    // filters alone.
    return writeTextLines(dati.resolve(fileVista(filtro)), righeVista(v), errore);
}

// Unlike leggiVoce, this throws std::out_of_range on an entry shorter than 11 characters, because
// substr refuses a start beyond the end. At exactly 11 the winning columns text is simply empty.
TestiVoce testiVoce(std::string_view voce) {
    TestiVoce t;
    t.nonFisse = std::string(voce.substr(3, 2));
    t.fisse = std::string(voce.substr(6, 1));
    t.garanzia = std::string(voce.substr(8, 1)) + "  punti su  " + std::string(voce.substr(9, 1)) +
                 "  estratti";
    t.vincite = std::string(voce.substr(11, 2));
    t.nome = std::string(voce.substr(0, 22));
    return t;
}

}  // namespace klb::retail
