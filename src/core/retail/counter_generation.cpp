/*
 * Turns one forecast into counter play: generaBanco draws numbers with a seeded generator, fills
 * the slips and hands them to the print side. Reduced systems take their own route, where each
 * system is drawn, fitted onto a catalogue system and printed before the next one starts. Single
 * slips and integral systems are all drawn into the shared GenerazioneBanco first and printed in
 * one call at the end. Sizes and costs cycle through prossimoValore, and componiSchedina turns a
 * cost into panels. The checks on how many numbers are marked must come before the draws, since a
 * draw with nothing left in play would not end.
 */
#include "core/retail/counter_generation.h"

#include <algorithm>
#include <map>

#include "core/base/cost_text.h"
#include "core/base/portable_random.h"
#include "core/develop/reduced_fit.h"
#include "core/reduced/lookup.h"
#include "core/retail/forecast_panel.h"

namespace klb::retail {

// Place 0 is a filler. A panel of 6, 7 or 8 numbers plays 1, 7 or 28 columns, and each cost is a
// sum of at most five panels: 23 is 7+7+7+1+1. The table decides, not the arithmetic: 28+1+1 would
// also fit on a slip, yet 30 is not listed, and neither is a single column.
const std::array<int, 38>& costiSchedina() {
    static const std::array<int, 38> c = {0,  2,  3,  4,  5,  7,  8,  9,  10, 11, 14, 15, 16,
                                          17, 21, 22, 23, 28, 29, 35, 36, 37, 38, 42, 43, 44,
                                          49, 50, 56, 57, 58, 59, 63, 64, 65, 70, 71, 77};
    return c;
}

bool costoValido(int colonne) {
    const auto& c = costiSchedina();
    // The search starts past the filler, otherwise a cost of 0 would count as valid.
    return std::find(c.begin() + 1, c.end(), colonne) != c.end();
}

std::array<int, 6> pannelliCosto(int colonne) {
    std::array<int, 6> p{};
    if (!costoValido(colonne)) return p;
    // Tries the fewest 8-number panels first, then as many 7s as fit, then 6s, and keeps the first
    // split of at most five panels. So 28 becomes four panels of 7, not one of 8. For 36, no 8s
    // would need 5+1 panels, so it becomes 8, 7, 6; 77 ends as 8, 8, 7, 7, 7.
    for (int otto = 0; 28 * otto <= colonne; ++otto) {
        const int resto = colonne - 28 * otto;
        const int sette = resto / 7, sei = resto % 7;
        if (otto + sette + sei > 5) continue;
        // Panels fill from place 1 without gaps, larger ones first; the places left at 0 are the
        // empty panels.
        int k = 1;
        for (int i = 0; i < otto; ++i) p[static_cast<std::size_t>(k++)] = 8;
        for (int i = 0; i < sette; ++i) p[static_cast<std::size_t>(k++)] = 7;
        for (int i = 0; i < sei; ++i) p[static_cast<std::size_t>(k++)] = 6;
        return p;
    }
    return p;
}

int componiSchedina(int valore, int minimo, int massimo, std::array<int, 6>& pannelli) {
    // At most one full turn of the range: a range holding no valid cost ends
    // on its minimum moved up to the next valid cost.
    for (int passi = 0; !costoValido(valore) && passi < 200; ++passi) {
        // Steps up and wraps: with a range of 5..8, a value of 6 becomes 7. The limit on steps
        // ends the search when the range holds no valid cost.
        ++valore;
        if (valore > massimo) valore = minimo;
    }
    while (!costoValido(valore) && valore < 77) ++valore;
    // The cost can end above massimo: a range of 12..13 gives 14, and a fixed cost of 6, passed as
    // the range 6..6, gives 7.
    pannelli = pannelliCosto(valore);
    return valore;
}

int prossimoValore(int& corrente, bool fisso, int valoreFisso, int minimo, int massimo) {
    if (fisso) return corrente = valoreFisso;
    ++corrente;
    if (corrente > massimo || corrente < minimo) corrente = minimo;
    return corrente;
}

std::string codiceBanco(bool ortogonale, int nonFisse, int fisse, int garanzia) {
    std::string c = ortogonale ? "O6" : "R6";
    // Only the count of numbers that are not fixed is padded to two digits; the catalogue is
    // searched by this exact text.
    c += nonFisse < 10 ? "N0" + std::to_string(nonFisse) : "N" + std::to_string(nonFisse);
    c += "F" + std::to_string(fisse) + "G" + std::to_string(garanzia);
    // The last digit repeats the guarantee for an orthogonal system and is 6 for a reduced one.
    c += ortogonale ? std::to_string(garanzia) : "6";
    return c;
}

std::string descrizioneBanco(bool ortogonale, int garanzia) {
    // The degree sign is spelled as its two UTF-8 bytes, so the text does not depend on the
    // encoding of the source.
    return "Ridotto Gar. di 1 '" + std::to_string(garanzia) + "' con " +
           (ortogonale ? std::to_string(garanzia) : "6") + " N\xC2\xB0";
}

namespace {

// One generator serves a whole run, so the same seed, forecast and settings draw the same numbers
// in the same order.
struct Estrazione {
    PortableRandom rng;
    explicit Estrazione(std::uint64_t s) : rng(s) {}
    // One number in play of the working copy, taken out of it.
    int numero(StatiNumeri& copia) {
        // Draws from 1..90 until it hits a state of 1, so fixed numbers (2) and numbers already
        // taken (0) are passed over. The copy must still hold a 1, or the loop does not end.
        for (;;) {
            const int n = static_cast<int>(rng.nextDouble() * 90.0) + 1;
            if (copia[static_cast<std::size_t>(n)] == 1) {
                copia[static_cast<std::size_t>(n)] = 0;
                return n;
            }
        }
    }
};

void insufficienti(EsitoGenerazione& e) {
    e.titolo = "Numeri Insufficienti:";
    e.righe = {"Evidenziare sul quadrante Pronostico",
               "Numeri ha sufficienza per generare i Sistemi.",
               "Tasto destro del mouse per fare in modo che il o i",
               "numeri selezionati siano sempre presente in ogni colonna."};
    // Both generators return right after this call, before anything is printed.
    e.tornaImpostazioni = true;
}

// The list is ascending, and its size is the number of places the fixed numbers take in each
// system.
std::vector<int> fisseDi(const StatiNumeri& p) {
    std::vector<int> f;
    for (int n = 1; n <= 90; ++n)
        if (p[static_cast<std::size_t>(n)] == 2) f.push_back(n);
    return f;
}

// The catalogue system of one key fitted onto one system's states; the
// lookups of a run are kept by key.
struct Catalogo {
    const DataRoot& dati;
    bool cache;
    std::map<std::string, std::vector<MappaPosizioni>> visti;
    // Empty when the key has no system at hand.
    const std::vector<MappaPosizioni>* mappa(const std::string& codice, int fisse,
                                             std::vector<MappaPosizioni>& tmp) {
        // The key text already contains the number of fixed numbers, so it is enough to identify a
        // lookup within one run.
        if (cache) {
            auto it = visti.find(codice);
            if (it != visti.end()) return &it->second;
        }
        std::vector<MappaPosizioni> m;
        RisultatoRidotto r = apriRidProgramma(codice, fisse, dati);
        if (r.trovato() && !r.nonCompatibile && r.conteggio > 0) {
            std::vector<int> pos;
            for (const std::string& col : r.TabellaRidotto) {
                // Each catalogue column becomes a table of flags by position, not by played
                // number; adattaRidotto later puts the system's numbers in those positions.
                MappaPosizioni mp{};
                posizioniColonna(col, pos);  // a damaged column is refused by the fitting
                for (int q : pos)
                    if (q >= 1 && q <= 90) mp[static_cast<std::size_t>(q)] = 1;
                m.push_back(mp);
            }
        }
        if (!cache) {
            // Without the cache the result lives in the caller's vector and lasts only until the
            // next call.
            tmp = std::move(m);
            return &tmp;
        }
        // An empty result is kept too, so a key with no system is not looked up again. The pointer
        // stays good as more keys are added, because a std::map does not move its elements.
        return &(visti[codice] = std::move(m));
    }
};

EsitoGenerazione generaRidotti(const StatiNumeri& pr, const ParametriBanco& p,
                               print::GenerazioneBanco& g, print::OpzioniBanco& o,
                               preview::cPrinterPreview& doc, const print::DatiRicevuta& ricevuta,
                               const DataRoot& dati, const ProgressSink& progresso,
                               std::stop_token stop) {
    EsitoGenerazione e;
    const auto fisse = fisseDi(pr);
    const int numeri = contaPronostico(pr).giocati();
    // Compares with the largest size the run can reach, so that each later system finds enough
    // numbers in play to draw.
    if (numeri < (p.numeriMinMax ? p.numeriMax : p.numeri)) {
        insufficienti(e);
        return e;
    }
    Estrazione est(p.seme);
    Catalogo cat{dati, p.unaRicercaPerChiave, {}};
    std::vector<MappaPosizioni> tmp;
    int dimensione = p.numeriMin - 1;
    g.TipoSistemaBanco = descrizioneBanco(p.ortogonale, p.garanzia);
    g.FisseBanco = static_cast<std::uint8_t>(fisse.size());
    o.garanzia = p.garanzia;
    o.quote = p.quote;
    for (int s = 1; s <= p.sistemi; ++s) {
        // With a fixed size prossimoValore ignores the range and returns p.numeri each time.
        const int v =
            prossimoValore(dimensione, !p.numeriMinMax, p.numeri, p.numeriMin, p.numeriMax);
        StatiNumeri sistema{};
        for (int f : fisse) sistema[static_cast<std::size_t>(f)] = 2;
        // A fresh copy for each system: numbers do not repeat within a system but may return in
        // the next one.
        StatiNumeri copia = pr;
        // The fixed numbers already fill the first places, so with 2 fixed and a size of 9 seven
        // numbers are drawn.
        for (int k = static_cast<int>(fisse.size()) + 1; k <= v; ++k)
            sistema[static_cast<std::size_t>(est.numero(copia))] = 1;
        const std::string codice = codiceBanco(p.ortogonale, v - static_cast<int>(fisse.size()),
                                               static_cast<int>(fisse.size()), p.garanzia);
        const auto* mappa = cat.mappa(codice, static_cast<int>(fisse.size()), tmp);
        if (mappa->size() < 2) continue;  // not in the catalogue, or a single column
        auto colonne = adattaRidotto(*mappa, sistema);
        // A failed fit skips this system but the run goes on. If several fail, the notice names
        // the last one.
        if (!colonne) {
            e.titolo = "Ridotto manomesso:";
            e.manomesso = true;
            e.righe = {"Ridotto manomesso, o valore cambiato con un numero non valido,",
                       "Comunicare alla KLB-Marvesoft il nome del ridotto,",
                       "Ho provare a reinstallare il programma.", "Nome ridotto = " + codice};
            continue;
        }
        // Counted before printing, so a system interrupted halfway is still counted and still gets
        // its forecast line.
        ++e.generati;
        g.NumeriSistemaBanco = v;
        g.ColonneBanco = static_cast<std::int32_t>(colonne->size());
        print::DatiRicevuta d = ricevuta;
        d.StatoNumeri = sistema;
        d.NumColonne = g.ColonneBanco;
        d.TipoSistema = g.TipoSistemaBanco;
        d.Quote = p.quote;
        // The system's own page comes first and its slips start on a new one.
        print::stampaFoglioSistema(doc, d, v, static_cast<int>(fisse.size()),
                                   g.NumeroProgressivoStampa);
        doc.newPage();
        bool fermo = false;
        // The callback both answers the print side and keeps the answer in fermo, so the loop
        // below knows that printing was interrupted.
        print::stampaSistemaBanco(doc, g, o, *colonne, sistema,
                                  [&] { return fermo = stop.stop_requested(); });
        e.prono.push_back(rigaStati(sistema));
        report(progresso, {s, p.sistemi, e.generati, 0, 0,
                           "N\xC2\xB0 Schedine " + std::to_string(g.ContatoreSchedine - 1)});
        if (fermo || stop.stop_requested()) {
            e.fermato = true;
            break;
        }
    }
    // A stopped run is expected to be short, and a damaged-system notice must not be overwritten,
    // so this notice appears only when neither applies.
    if (e.generati != p.sistemi && !e.fermato && e.titolo.empty()) {
        e.titolo = "Presenze non Sufficienti:";
        e.righe = {"Sistemi generati" + conSegno(e.generati) + " Su" + conSegno(p.sistemi),
                   "Alcuni sistemi non sono stai generati,",
                   "per il semplice motivo che generavano solo una colonna",
                   "o per il semplice motivo che non ci sono i ridotti selezionati"};
    }
    return e;
}

// Sorts panel j of slip s (places holding 0 stay last); true when it equals
// an earlier panel of the slip in its first ten places.
bool ordinaPannello(print::GenerazioneBanco& g, int s, int j) {
    auto& sch = g.SchedineBanco[static_cast<std::size_t>(s)];
    auto& pan = sch[static_cast<std::size_t>(j)];
    // Plain ascending order would bring the empty places to the front: 9, 3, 0, 5 must become 3,
    // 5, 9, 0. The filler at place 0 is left out of the sort.
    std::sort(pan.begin() + 1, pan.end(), [](std::uint8_t a, std::uint8_t b) {
        if (a == 0 || b == 0) return a != 0 && b == 0;
        return a < b;
    });
    // Comparing place by place works only because the earlier panels were sorted the same way when
    // they were drawn.
    for (int a = 1; a < j; ++a)
        if (std::equal(sch[static_cast<std::size_t>(a)].begin() + 1,
                       sch[static_cast<std::size_t>(a)].begin() + 11, pan.begin() + 1))
            return true;
    return false;
}

}  // namespace

EsitoGenerazione generaBanco(const StatiNumeri& pr, const ParametriBanco& p,
                             print::GenerazioneBanco& g, print::OpzioniBanco& o,
                             preview::cPrinterPreview& doc, const print::DatiRicevuta& ricevuta,
                             const DataRoot& dati, const ProgressSink& progresso,
                             std::stop_token stop) {
    g.PronosticoBanco = pr;
    o.quote = p.quote;
    if (p.tipo == TipoBanco::Ridotti)
        return generaRidotti(pr, p, g, o, doc, ricevuta, dati, progresso, stop);

    EsitoGenerazione e;
    const auto fisse = fisseDi(pr);
    g.FisseBanco = static_cast<std::uint8_t>(fisse.size());
    const int numeri = contaPronostico(pr).giocati();
    const int quanti = std::clamp(p.sistemi, 1, print::kMassimoSistemiBanco);
    Estrazione est(p.seme);
    // Slips and column counts are cleared here because the branches below write only the places
    // they use.
    for (auto& sch : g.SchedineBanco) sch = {};
    g.ColonneSchedineBanco = {};
    if (p.tipo == TipoBanco::Integrali) {
        if (numeri < (p.numeriMinMax ? p.numeriMax : p.numeri)) {
            insufficienti(e);
            return e;
        }
        g.TipoSistemaBanco = "Integrale";
        int dimensione = p.numeriMin - 1;
        for (int s = 1; s <= quanti; ++s) {
            const int v =
                prossimoValore(dimensione, !p.numeriMinMax, p.numeri, p.numeriMin, p.numeriMax);
            // For an integral system this holds how many numbers are played, whereas for single
            // slips the same field holds the cost in columns.
            g.ColonneSchedineBanco[static_cast<std::size_t>(s)] = v;
            auto& pan = g.SchedineBanco[static_cast<std::size_t>(s)][1];
            StatiNumeri sistema{};
            int k = 1;
            for (int f : fisse) {
                pan[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(f);
                sistema[static_cast<std::size_t>(f)] = 2;
            }
            StatiNumeri copia = pr;
            for (; k <= v; ++k) {
                const int n = est.numero(copia);
                pan[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(n);
                sistema[static_cast<std::size_t>(n)] = 1;
            }
            // Called only for the sorting: panel 1 has no earlier panel to equal, so the result is
            // not needed.
            ordinaPannello(g, s, 1);
            e.prono.push_back(rigaStati(sistema));
        }
    } else {
        if (numeri < 6) {
            insufficienti(e);
            return e;
        }
        // The integral system of every number must cost at least one slip:
        // amounts compared, not the digits of their texts.
        const int richiesto = p.costoMinMax ? p.costoMax : p.costoFisso;
        const std::int64_t integrale =
            o.TabellaCombinazioni_[static_cast<std::size_t>(std::clamp(numeri, 0, 90))];
        // An amount past the money type is above every other.
        const auto costoIntegrale =
            importoColonne(integrale, o.CostoColonna, o.GiocaSuperStar, o.SuperStarPerSchedina);
        const auto costoRichiesto =
            importoColonne(richiesto, o.CostoColonna, o.GiocaSuperStar, o.SuperStarPerSchedina);
        // A missing amount is one too large for the money type. If the integral cost is missing,
        // there are enough numbers; if only the requested cost is missing, there are not.
        if (costoIntegrale && (!costoRichiesto || *costoIntegrale < *costoRichiesto)) {
            insufficienti(e);
            return e;
        }
        g.TipoSistemaBanco = "Singole Schedine";
        int valore = p.costoMin - 1;
        int scontri = 0;
        for (int i = 1; i <= quanti; ++i) {
            prossimoValore(valore, !p.costoMinMax, p.costoFisso, p.costoMin, p.costoMax);
            std::array<int, 6> pannelli{};
            // The cost really used goes back into valore, so the next slip continues from it. For
            // 5..8 the slips cost 5, 7, 8, 5; without this, 7 would come twice.
            valore = componiSchedina(valore, p.costoMinMax ? p.costoMin : p.costoFisso,
                                     p.costoMinMax ? p.costoMax : p.costoFisso, pannelli);
            g.ColonneSchedineBanco[static_cast<std::size_t>(i)] = valore;
            for (int j = 1; j <= 5; ++j) {
                auto& pan =
                    g.SchedineBanco[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                pan = {};
                const int quantiNumeri = pannelli[static_cast<std::size_t>(j)];
                if (quantiNumeri == 0) continue;
                int k = 1;
                // Fixed numbers go in from the lowest and stop when the panel is full.
                for (int f : fisse)
                    if (k <= quantiNumeri)
                        pan[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(f);
                StatiNumeri copia = pr;
                for (; k <= quantiNumeri; ++k)
                    pan[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(est.numero(copia));
                // Fixed numbers can leave too few different panels: with six of them, all 6-number
                // panels are equal. The count of repeats covers the whole run, not one slip, and
                // ends it at 2000.
                if (ordinaPannello(g, i, j)) {
                    if (++scontri >= 2000) {
                        insufficienti(e);
                        return e;
                    }
                    --j;  // the same panel again
                }
            }
        }
    }
    // Set before printing starts, once all slips are drawn.
    g.SchedineDaGenerare = quanti;
    bool fermo = false;
    int fatte = 0;
    print::stampaSchedineBanco(doc, g, o, [&] {
        ++fatte;
        report(progresso,
               {fatte, quanti, fatte, 0, 0, "N\xC2\xB0 Schedine " + std::to_string(fatte)});
        return fermo = stop.stop_requested();
    });
    e.fermato = fermo;
    // Taken from the lines present in g after printing, not from the number requested, since a
    // stop can end the printing early.
    e.generati = static_cast<int>(g.righe.size());
    return e;
}

}  // namespace klb::retail
