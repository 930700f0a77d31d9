/*
 * Replays past draws through the column check and turns the outcome into two grids: rows of wrong
 * and right draws per condition or group, and seven rows on how many forecast numbers each draw
 * hit. A selection file is first read into columns, then the run walks them oldest first, tallying
 * failed items and hit counts into one `RendimentoArchivio`. The condition rows are built at the
 * end of the run, because they need the final number of draws examined. The hit rows are formatted
 * separately from a finished result, and a clicked row's code is translated into the check's own
 * row codes.
 */
#include "core/backtest/backtest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/archive/archive_file.h"
#include "core/base/datapaths.h"
#include "core/check/column_check.h"
#include "core/check/debug_rows.h"
#include "core/conditions/levels.h"
#include "core/develop/engine.h"

namespace klb {

namespace {

// Builds the name table by position: the index is the condition code, so a name added to or
// dropped from a list shifts the names after it in that list. Codes that no step fills, such as 42
// to 44 or 144, keep an empty name.
std::array<std::string, 201> costruisciNomi() {
    std::array<std::string, 201> n;
    // Writes consecutive names starting at code `primo`: `da(34, ...)` with eight names fills 34
    // to 41. The index has no range check, so a list must end at or before 200.
    auto da = [&](int primo, std::initializer_list<const char*> nomi) {
        int c = primo;
        for (const char* s : nomi) n[static_cast<std::size_t>(c++)] = s;
    };
    da(0, {"Colonne Filtro"});
    da(1, {"Segni Pari",
           "Pari Consecutivi",
           "Segni Dispari",
           "Dispari Consecutivi",
           "Consecutivi 4",
           "Consecutivi 3",
           "Consecutivi 2",
           "Consecutivi 2  P.n ",
           "Simmetrie Totali",
           "Simmetrie Diretta",
           "Simmetrie Inversa",
           "Gemelli",
           "Ponte",
           "Ponte Passo n",
           "Interruzioni",
           "Interruzioni Pari",
           "Interruz. Dispari",
           "Interr. Consecutivi",
           "Distanze Pari",
           "Distanze Dispari",
           "Gruppi Pari",
           "Gruppi Dispari"});
    // One pass fills two separate blocks, 23 to 33 and 51 to 61. Numbers below 10 get no extra
    // padding: i = 3 gives " 3 )" and i = 10 gives " 10)".
    for (int i = 1; i <= 11; ++i) {
        const std::string num =
            i < 10 ? " " + std::to_string(i) + " )" : " " + std::to_string(i) + ")";
        n[static_cast<std::size_t>(22 + i)] = num + " Sequele Pari Dispari";
        n[static_cast<std::size_t>(50 + i)] = num + " Pari Dispari";
    }
    da(34, {"Vortice diretto", "Vortice Bracci diretto", "Vortice inverso",
            "Vortice Bracci inverso", "Sequenze 1", "Sequenze 2", "Sequenze 3", "Sequenze 4"});
    da(45, {"Decine Differenti", "Confr. col. Vin", "Confr. Con. Vin. -1 +1",
            "Consec. pronostico 4", "Consec. pronostico 3", "Consec. pronostico 2"});
    da(62, {"unità Differenti", "Consecutivi Tot", "Consecutivi Max"});
    da(78, {"Ritardi Vari", "Somma Unità+Decine Diff."});
    // Tens and units alternate from 88: number 1 takes 88 and 89, number 6 takes 98 and 99. The
    // six "Casella" names lie apart, at 119 to 124.
    for (int i = 1; i <= 6; ++i) {
        const std::string p = std::to_string(i) + "° Numero ";
        n[static_cast<std::size_t>(86 + 2 * i)] = p + "Decina";
        n[static_cast<std::size_t>(87 + 2 * i)] = p + "Unita";
        n[static_cast<std::size_t>(118 + i)] = " " + std::to_string(i) + "° Casella";
    }
    for (int d = 2; d <= 9; ++d)
        n[static_cast<std::size_t>(98 + d)] = "Resto Diviso " + std::to_string(d);
    da(108, {"Diff.Tra Somma Min", "Diff.Tra Somma Max", "Numero di Cifre", "Somma Totale",
             "Somma Pari", "Somma Dispari", "Somma Ritardi", "Distanza Estrema", "Distanza Minima",
             "Distanza Massima", "Distanza Media"});
    da(125, {"Baricentro Totale", "Baricentro Pari", "Baricentro Dispari", "Somma Decina",
             "Somma Unita", "Somma Tot. Dec.Uni."});
    for (int d = 0; d <= 9; ++d)
        n[static_cast<std::size_t>(131 + d)] = "Presenza Cifra N° " + std::to_string(d);
    da(141, {"Ritardo Somma Ambata", "Ritardo Ambi", "Somma+Somma Picchetto"});
    // The 15 pairs i < j of six positions take codes 145 to 159 in loop order: 1 2 is 145, 1 6 is
    // 149, 2 3 is 150 and 5 6 is 159. Swapping the loops would attach the names to other codes.
    int c = 145;
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 6; ++j)
            n[static_cast<std::size_t>(c++)] =
                "Dist. Tra Numeri " + std::to_string(i) + " " + std::to_string(j);
    return n;
}

// Item types tallied under their own condition code (`v.codice`) instead of a group slot or a
// level index.
bool perCodice(TipoVoce t) {
    return t == TipoVoce::Condizione || t == TipoVoce::RitardiVari || t == TipoVoce::RitardoAmbo ||
           t == TipoVoce::SommaPicchetto;
}

// Which group rows a system shows: the walk lists the same items for every
// column, so one walk tells them.
struct Struttura {
    bool fisse = false, filtri = false, quadri = false, link = false, punti = false;
    std::vector<int> livelli, gruppi;
};

// Reads which items the walk lists and ignores whether they failed, so any valid column can serve
// as the sample. Levels and groups keep the order of the walk, which becomes the order of their
// rows.
Struttura struttura(const EsitoVerificaColonna& e, const TabelleCondizioni& t) {
    Struttura s;
    s.filtri = e.filtriInGioco;
    for (const VoceVerifica& v : e.voci) switch (v.tipo) {
            case TipoVoce::NumeriFissi:
                s.fisse = true;
                break;
            case TipoVoce::QuadriAndOr:
                s.quadri = true;
                break;
            case TipoVoce::Livello:
                s.livelli.push_back(v.indice);
                break;
            case TipoVoce::LivelliMescolati: {
                // A group with no level of its own still judges, but shows no row.
                bool haLivelli = false;
                // Looks for at least one level assigned to this group: the first index is the
                // level, the second the group.
                for (int l = 1; l <= kMaxLivello; ++l)
                    haLivelli |= t.LivelliIncrocio[static_cast<std::size_t>(l)]
                                                  [static_cast<std::size_t>(v.indice)] == 1;
                if (haLivelli) s.gruppi.push_back(v.indice);
                break;
            }
            case TipoVoce::ErroriTraLink:
                s.link = true;
                break;
            case TipoVoce::QuadriPuntiSbagliati:
                s.punti = true;
                break;
            default:
                break;
        }
    return s;
}

// Call it once the tallies are final: the right count is the draws examined minus the wrong ones,
// so 200 examined and 35 wrong gives 165. Condition rows come first in code order, then the group
// rows.
void riempiRighe(RendimentoArchivio& r, const Struttura& s, const TabelleCondizioni& t) {
    auto riga = [&](std::string nome, std::int32_t sbagliata, int codice) {
        r.righe.push_back({std::move(nome), sbagliata, r.EstrazioniEsaminate - sbagliata, codice});
    };
    // An active condition gets its row even with no errors; an inactive one gets none.
    for (int c = 1; c <= 199; ++c)
        if (t.CondAttiva[static_cast<std::size_t>(c)] == 1)
            riga(nomeCondizioneRendimento(c), r.ErroriCondizione[static_cast<std::size_t>(c)], c);
    const auto& g = r.ErroriGruppo;
    if (s.fisse) riga("Fisse", g[kGrFisse], kRigaFiltriRend);
    if (s.filtri) {
        riga("Colonne Filtro", g[kGrFiltri], kRigaFiltriRend);
        riga("Colonne Filtro Consec.", g[kGrFiltriConsecutivi], kRigaFiltriRend);
    }
    if (s.quadri) riga("Quardi And Or", g[kGrQuadri], kRigaQuadriRend);
    for (int l : s.livelli)
        riga("Livelli " + lettereLiv()[static_cast<std::size_t>(l)],
             r.ErroriLivello[static_cast<std::size_t>(l)], kRigaLivelliRend);
    for (int k : s.gruppi)
        riga("Livelli Mescolati N° " + std::to_string(k),
             r.ErroriLivelliMescolati[static_cast<std::size_t>(k)], kRigaMescolatiRend);
    // One item type, `ErroriTraLink`, decides all three link rows, so they appear or disappear
    // together.
    if (s.link) {
        riga("Link", g[kGrLink], kRigaLinkRend);
        riga("Errori ammessi tra tutte le Link", g[kGrErroriTraLink], kRigaLinkRend);
        riga("Link sbagliati", g[kGrLinkSbagliati], kRigaLinkRend);
    }
    if (s.punti) {
        riga("Link Punti", g[kGrLinkPunti], kRigaPuntiRend);
        riga("Link sbagliati", g[kGrQuadriSbagliati], kRigaPuntiRend);
    }
}

// Each row counts a draw at most once, however many of its items failed.
void tallia(RendimentoArchivio& r, const EsitoVerificaColonna& e) {
    // Several items can feed one row, for example two links failing in the same draw. The flags
    // collapse them, and the sums after the loop then add 0 or 1 per row.
    std::array<bool, 201> codice{};
    std::array<bool, 16> gruppo{};
    for (const VoceVerifica& v : e.voci) {
        if (!v.fallita) continue;
        const auto i = static_cast<std::size_t>(v.indice);
        switch (v.tipo) {
            case TipoVoce::NumeriFissi:
                gruppo[kGrFisse] = true;
                break;
            case TipoVoce::FiltroPunti:
            case TipoVoce::FiltroUgualiPunti:
                gruppo[kGrFiltri] = true;
                break;
            case TipoVoce::FiltroConsecutivi:
            case TipoVoce::FiltroUgualiConsecutivi:
                gruppo[kGrFiltriConsecutivi] = true;
                break;
            case TipoVoce::QuadriAndOr:
                gruppo[kGrQuadri] = true;
                break;
            case TipoVoce::Livello:
                // Levels and mixed groups are counted directly, without a flag, so one count per
                // draw relies on the walk listing each of them once.
                ++r.ErroriLivello[i];
                break;
            case TipoVoce::LivelliMescolati:
                ++r.ErroriLivelliMescolati[i];
                break;
            case TipoVoce::Link:
                gruppo[kGrLink] = true;
                break;
            case TipoVoce::ErroriTraLink:
                gruppo[kGrErroriTraLink] = true;
                break;
            case TipoVoce::LinkSbagliati:
                gruppo[kGrLinkSbagliati] = true;
                break;
            case TipoVoce::QuadroPunti:
                gruppo[kGrLinkPunti] = true;
                break;
            case TipoVoce::QuadriPuntiSbagliati:
                gruppo[kGrQuadriSbagliati] = true;
                break;
            default:
                // The range test keeps the code inside the 201 slots. A failed item of a type not
                // handled here is left out of the rows, though the draw's acceptance is still
                // judged by `e.accettata`.
                if (perCodice(v.tipo) && v.codice >= 0 && v.codice <= 200)
                    codice[static_cast<std::size_t>(v.codice)] = true;
                break;
        }
    }
    for (std::size_t c = 0; c < codice.size(); ++c) r.ErroriCondizione[c] += codice[c];
    for (std::size_t k = 0; k < gruppo.size(); ++k) r.ErroriGruppo[k] += gruppo[k];
}

// "###0.00": at least one integer digit, two decimals, the decimal comma.
std::string dueDecimali(double v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string t = b;
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A code outside 0 to 200 gives the shared empty string.
const std::string& nomeCondizioneRendimento(int codice) {
    static const std::array<std::string, 201> nomi = costruisciNomi();
    static const std::string vuoto;
    return codice >= 0 && codice <= 200 ? nomi[static_cast<std::size_t>(codice)] : vuoto;
}

RendimentoArchivio rendimentoSuArchivio(const DatiSviluppo& dati,
                                        const std::vector<Colonna>& estrazioni, std::int32_t N,
                                        const ProgressSink& sink, std::stop_token stop) {
    RendimentoArchivio r;
    r.N = N;
    const OpzioniPiano opz = opzioniPiano(dati);
    const VerificaColonna check(dati.condizioni, dati.filtri, opz);
    // The sample column 1 to 6 is walked only to learn the rows and enters no tally.
    const Struttura s = struttura(check.verifica(Colonna{1, 2, 3, 4, 5, 6}), dati.condizioni);

    // A negative N counts as 0. With no draws to read the loop is skipped and the run still
    // succeeds, with zero counts.
    const auto quante = static_cast<std::int32_t>(
        std::min<std::size_t>(estrazioni.size(), static_cast<std::size_t>(std::max(N, 0))));
    std::array<std::int32_t, 7> corrente{};
    std::int32_t contoAllaRovescia = N;
    ProgressReport rep;
    rep.total = quante;
    for (std::int32_t i = 0; i < quante; ++i) {
        if (stop.stop_requested()) {
            // A fresh result is returned so that the partial tallies in `r` don't reach the
            // caller; the same holds for an invalid draw below.
            RendimentoArchivio fermato;
            fermato.N = N;
            fermato.interrotto = true;
            fermato.errore = "Calcolo interrotto.";
            return fermato;
        }
        // Sorts a copy, leaving the caller's draws as they are.
        Colonna col = estrazioni[static_cast<std::size_t>(i)];
        std::sort(col.begin(), col.end());
        const EsitoVerificaColonna e = check.verifica(col);
        if (!e.completa) {
            RendimentoArchivio guasto;
            guasto.N = N;
            guasto.errore = "Estrazione " + std::to_string(i + 1) +
                            " non valida: servono sei numeri diversi da 1 a 90.";
            return guasto;
        }
        const auto h = static_cast<std::size_t>(std::clamp(e.numeriNelPronostico, 0, 6));
        ++r.UsciteK[h];
        // The countdown drops once per draw, so the last write for a hit count leaves the draws
        // that follow it up to N. With N = 10 and the last hit at the 8th draw, the value is 2.
        r.RitardoK[h] = --contoAllaRovescia;
        for (std::size_t k = 0; k < 7; ++k)
            if (k != h) ++corrente[k];
        // The gap is compared when it closes and before it is reset. A count seen at draws 1 and 5
        // has missed three draws, so its maximum becomes at least 3; a gap still open at the end
        // shows in `RitardoK` instead.
        r.RitardoMaxK[h] = std::max(r.RitardoMaxK[h], corrente[h]);
        corrente[h] = 0;

        tallia(r, e);
        ++r.EstrazioniEsaminate;
        if (e.accettata) {
            ++r.EstrazioniAccettate;
            r.accettate.push_back(i + 1);
        }
        // Reports after each 256 draws and after the last: 600 draws report at 256, 512 and 600.
        if ((i & 255) == 255 || i + 1 == quante) {
            rep.done = i + 1;
            rep.accepted = r.EstrazioniAccettate;
            report(sink, rep);
        }
    }
    // A hit count that did not come up was not written by the countdown, so its delay is set to
    // the full N.
    for (std::size_t k = 0; k < 7; ++k)
        if (r.UsciteK[k] == 0) r.RitardoK[k] = N;
    riempiRighe(r, s, dati.condizioni);
    r.riuscito = true;
    return r;
}

std::optional<std::vector<Colonna>> colonneDellaSelezione(const std::filesystem::path& selezione,
                                                          std::int32_t N, std::string* errore) {
    const LetturaEstrazioni l = leggiEstrazioni(selezione, "vrel\\archivio2.cna");
    // A damaged line past the N draws read does not matter.
    if (!l.completa() &&
        !(l.aperto && l.rigaDanneggiata > static_cast<std::size_t>(std::max(N, 0)))) {
        if (errore)
            *errore = !l.errore.empty() ? l.errore
                                        : "Impossibile leggere l'archivio vrel\\archivio2.cna.";
        return std::nullopt;
    }
    std::vector<Colonna> colonne;
    colonne.reserve(l.estrazioni.size());
    for (const Estrazione& e : l.estrazioni) colonne.push_back(e.numeri);
    return colonne;
}

RendimentoArchivio rendimentoSuSelezione(const DatiSviluppo& dati, const DataRoot& root,
                                         std::int32_t N, const ProgressSink& sink,
                                         std::stop_token stop) {
    return rendimentoSuSelezione(dati, root.resolve(kFileSelezione), N, sink, stop);
}

RendimentoArchivio rendimentoSuSelezione(const DatiSviluppo& dati,
                                         const std::filesystem::path& selezione, std::int32_t N,
                                         const ProgressSink& sink, std::stop_token stop) {
    std::string errore;
    const auto colonne = colonneDellaSelezione(selezione, N, &errore);
    if (!colonne) {
        // `interrotto` stays false here, which tells an unreadable selection from a run that was
        // stopped.
        RendimentoArchivio r;
        r.N = N;
        r.errore = errore;
        return r;
    }
    return rendimentoSuArchivio(dati, *colonne, N, sink, stop);
}

std::string testoRiepilogo(const RendimentoArchivio& r) {
    return "Quante vincite avremmo realizzate con tutti i 90 numeri, e con tutte le condizioni "
           "che abbiamo inserito: " +
           std::to_string(r.EstrazioniAccettate);
}

std::array<RigaUscite, 7> righeUscite(const RendimentoArchivio& r) {
    std::array<RigaUscite, 7> out;
    for (std::size_t k = 0; k < 7; ++k) {
        RigaUscite& x = out[k];
        const std::int32_t u = r.UsciteK[k];
        // F and C are amounts of four decimals; C is taken in single precision.
        double f = 0, c = 0;
        if (u != 0) {
            // N / u is the average spacing of the hits, and `c` is the current delay measured in
            // such spacings. With N = 100, 8 hits and a delay of 30, f is 12.5 and c is 2.4, shown
            // in red. With no hits both stay 0, which also avoids dividing by zero.
            f = std::round(static_cast<double>(r.N) * 10000.0 / u) / 10000.0;
            if (f != 0)
                c = std::round(static_cast<double>(static_cast<float>(r.RitardoK[k] / f)) *
                               10000.0) /
                    10000.0;
        }
        x.valore = std::to_string(k) + " =";
        x.usciti = " " + std::to_string(u);
        x.frequenza = dueDecimali(f);
        x.ritardo = " " + std::to_string(r.RitardoK[k]);
        x.ritardoMax = " " + std::to_string(r.RitardoMaxK[k]);
        // Four characters keep "2,40" whole but turn "12,34" into "12,3".
        x.ciclo = dueDecimali(c).substr(0, 4);
        // The colour follows the value as shown (cut to four characters).
        std::string shown = x.ciclo;
        // The comma goes back to a point for `strtod`. Judging the shown text matters at the
        // limits: 1.996 is displayed as "2,00" and so is red, not orange.
        std::replace(shown.begin(), shown.end(), ',', '.');
        const double v = std::strtod(shown.c_str(), nullptr);
        x.colore = v >= 2   ? RigaUscite::Colore::Rosso
                   : v >= 1 ? RigaUscite::Colore::Arancio
                            : RigaUscite::Colore::Normale;
    }
    return out;
}

// Group codes and 141 to 143 must be matched before the final range test, which would turn the
// first into 0 and pass the second through unchanged. Other condition codes map to themselves, so
// 45 gives 45.
int codiceRigaDellaRiga(int c) {
    switch (c) {
        case kRigaFiltriRend:
            return kRigaFiltri;
        case kRigaLivelliRend:
        case kRigaMescolatiRend:
            return kRigaLivelli;
        case kRigaLinkRend:
            return kRigaLink;
        case kRigaPuntiRend:
            return kRigaPunti;
        case kRigaQuadriRend:
            return kRigaQuadri;
        // The debug table's own codes for the conditions that share a row code there.
        case 141:
            return kRigaAmbata;
        case 142:
            return kRigaAmbo;
        case 143:
            return kRigaPicchetto;
        default:
            break;
    }
    // The digit at each position has no window of its own.
    if (c >= 88 && c <= 99) return 0;
    // Codes whose window is not yet registered open nothing there.
    return c >= 1 && c <= 199 ? c : 0;
}

}  // namespace klb
