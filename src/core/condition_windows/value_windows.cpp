/*
 * Builds the data of four condition windows: the rows with their codes, the value grid, and the
 * callbacks for white range, draw values and distribution. The white-range functions bound what
 * each row can give for six of the numbers in play; they take the first entries as the smallest
 * and the last as the greatest, so the list must be ascending. One zero-based row index runs
 * through titles, codes, ranges, draw values and distribution columns, so a row that moves must
 * move in all of them. Three windows start from finestra90, and their builders then add or
 * override fields.
 */
#include "core/condition_windows/value_windows.h"

#include <algorithm>
#include <numeric>

#include "core/archive/archive_file.h"
#include "core/condition_windows/digit_windows.h"
#include "core/conditions/draw_values.h"
#include "core/conditions/values.h"
#include "core/conditions/values_state.h"
#include "core/conditions/values_sums.h"
#include "core/develop/distribution.h"

namespace klb {

namespace {
// Adds up to n values from da, which must lie within the vector; n is cut to what is left there,
// so a short list gives the sum of what it has and an empty one 0.
int somma(std::span<const int> v, std::size_t da, std::size_t n) {
    n = std::min(n, v.size() - std::min(da, v.size()));
    return std::accumulate(v.begin() + static_cast<std::ptrdiff_t>(da),
                           v.begin() + static_cast<std::ptrdiff_t>(da + n), 0);
}
int minimi(const std::vector<int>& v, std::size_t n) { return somma(v, 0, n); }
int massimi(const std::vector<int>& v, std::size_t n) {
    // Cut before the subtraction below, which is unsigned: with three values and n = 6 the start
    // index would wrap round to a huge number.
    n = std::min(n, v.size());
    return somma(v, v.size() - n, n);
}
}  // namespace

IntervalloBianco biancoSomme(int riga, const std::vector<int>& f,
                             const std::array<std::int32_t, 91>& ritardi) {
    std::vector<int> pari, dispari;
    // The split keeps the ascending order, which minimi and massimi rely on to find the extremes
    // of each parity.
    for (int n : f) (numeroPari(n) ? pari : dispari).push_back(n);
    switch (riga) {
        case 0:
            return {minimi(f, 6), massimi(f, 6)};
        case 1:
        case 2: {
            const auto& e = riga == 1 ? pari : dispari;
            const auto& o = riga == 1 ? dispari : pari;
            if (e.empty()) return {};
            // With six or more numbers of the other parity a column can do without this one, so
            // the sum can be 0. Otherwise the other parity leaves places to fill: for 1..8 the
            // even row has four odd numbers against it, so at least two even ones enter, giving 2
            // + 4 = 6 up to 2 + 4 + 6 + 8 = 20.
            const int min = o.size() >= 6 ? 0 : minimi(e, 6 - o.size());
            return {min, massimi(e, 6)};
        }
        default: {
            std::vector<int> r;
            for (int n : f) r.push_back(ritardi[static_cast<std::size_t>(n)]);
            // Only the lower end uses delays cut to 1000: a number 1500 draws late adds at most
            // 1000 to the minimum but its full 1500 to the maximum. Delays do not follow the order
            // of the numbers, hence the sorts before the extremes are taken.
            std::vector<int> capped = r;
            for (int& x : capped) x = std::min(x, 1000);
            std::sort(r.begin(), r.end());
            std::sort(capped.begin(), capped.end());
            return {minimi(capped, 6), massimi(r, 6)};
        }
    }
}

FinestraValori finestraSomme() {
    FinestraValori f;
    DescrizioneCondizione& d = f.d;
    d.finestra = "CondizioneDue";
    d.titolo = "Somma";
    d.righe = {
        {"Somma totale", 111}, {"Somma pari", 112}, {"Somma dispari", 113}, {"Somma Ritardi", 114}};
    d.minValore = 0;
    d.maxValore = kSommaRitardiMassima;
    impostaTabellaValori(d, &TabelleCondizioni::StatoCondSomme, 1);
    d.codiceAvvio = 6;
    d.slotPosizione = 49;
    d.aiuto = 2058;

    f.g.righe = 25;
    f.g.colonne = 21;
    f.g.larghezza = 7620;
    f.g.altezza = 5500;
    f.g.divLarghezza = 22;
    f.g.divAltezza = 27;
    // The 25 x 21 cells hold 525 values. The total starts at 1 and so reaches 525, the sum of
    // 85..90; the parity rows need 0 for a column without that parity, and their greatest sums,
    // 510 even and 504 odd, still fit below 525.
    f.g.primoValore = [](int riga) { return riga == 0 ? 1 : 0; };
    f.g.bianco = [](int riga, const ContestoBianco& c) {
        return biancoSomme(riga, c.inGioco(), *c.RitardoNumeri);
    };

    f.st.primo = 0;
    f.st.ultimo = kSommaRitardiMassima;
    f.st.valori = [](int riga, std::span<const Estrazione> e) {
        std::vector<int> v;
        v.reserve(e.size());
        RitardiGriglia ritardi{};  // every counter starts at 0 with the scan
        // The delay row carries its counters from draw to draw, so the draws must be in sequence,
        // and a span starting later gives other values for the same draw. The other three rows
        // depend on the single draw alone.
        for (const Estrazione& x : e) {
            switch (riga) {
                case 0:
                    v.push_back(sommaColonna(x.numeri));
                    break;
                case 1:
                    v.push_back(sommaPari(x.numeri));
                    break;
                case 2:
                    v.push_back(sommaDispari(x.numeri));
                    break;
                default:
                    v.push_back(classeSommaRitardi(avanzaRitardiGriglia(x.numeri, ritardi)));
            }
        }
        return v;
    };
    f.st.distribuzione = [](const TabelleSviluppo& t, int riga, int v) {
        return t.DistrSistemaSomme[static_cast<std::size_t>(riga)][static_cast<std::size_t>(v)];
    };
    f.st.righeXlsx = 526;
    f.st.ultimaRigaXlsx = 527;
    f.st.righePerPagina = 90;
    return f;
}

namespace {
// The grid of the windows on the values 1..90: six rows of fifteen.
GrigliaValori griglia90(int larghezza, int altezza, int divL, int divA) {
    GrigliaValori g;
    g.righe = 6;
    g.colonne = 15;
    g.larghezza = larghezza;
    g.altezza = altezza;
    g.divLarghezza = divL;
    g.divAltezza = divA;
    g.primoValore = [](int) { return 1; };
    return g;
}
// The distance mean: a difference / 5 to the nearest (never a half).
int quintoArrotondato(int e) { return (e + 2) / 5; }
}  // namespace

// In an ascending column, place k has k smaller numbers before it and 5 - k greater ones after it,
// which fixes both ends. With 1..10 in play the third place (riga 2) runs from f[2] = 3 to f[6] =
// 7.
IntervalloBianco biancoCaselle(int riga, const std::vector<int>& f) {
    if (f.size() < 6) return {};
    const std::size_t k = static_cast<std::size_t>(riga);
    return {f[k], f[f.size() - 6 + k]};
}

IntervalloBianco biancoDistanze(int riga, const std::vector<int>& f) {
    if (f.size() < 6) return {};
    const int n = static_cast<int>(f.size());
    const int estrema = f.back() - f.front();
    switch (riga) {
        case 0:
            return {1, estrema};
        // The five gaps of a column add up to at most the full spread, so the smallest cannot
        // exceed a fifth of it; the + 1 widens the upper end beyond the rounded fifth. The lower
        // end is the closest pair of neighbours in play.
        case 1: {
            int minimo = 90;
            for (int i = 1; i < n; ++i) minimo = std::min(minimo, f[i] - f[i - 1]);
            return {minimo, quintoArrotondato(estrema) + 1};
        }
        case 2: {
            int massimo = 0;
            // Gap k is widest when the k numbers before it are the lowest in play and the 6 - k
            // after it the highest. With 1..8 and k = 1 that is f[3] - f[0] = 3.
            for (int k = 1; k <= 5; ++k) massimo = std::max(massimo, f[n - 6 + k] - f[k - 1]);
            return {1, massimo};
        }
        default:
            // The rounding turns a spread of 12 into 2 and one of 13 into 3.
            return {1, quintoArrotondato(estrema)};
    }
}

IntervalloBianco biancoBaricentri(int riga, const std::vector<int>& f) {
    if (f.size() < 6) return {};
    // Both divisions drop the remainder: a lowest sum of 21 gives 3.
    if (riga == 0) return {minimi(f, 6) / 6, massimi(f, 6) / 6};
    // An average within one parity cannot pass the greatest number of that parity, so the first
    // match from the top is the upper end; 0 stands for a column without any. If no number in play
    // has the parity, the range stays empty.
    for (auto it = f.rbegin(); it != f.rend(); ++it)
        if (numeroPari(*it) == (riga == 1)) return {0, *it};
    return {};
}

namespace {
// What the three windows on the values 0..90 share: their value of a draw
// is the one evaluator's value of the row's code, their counts come from
// column `colonna(riga)` of `DistrSistemaCondizioni`.
FinestraValori finestra90(const char* nome, const char* titolo, std::vector<RigaCondizione> righe,
                          std::uint8_t codiceAvvio, int primoStatistiche, int (*colonna)(int),
                          bool conSegno) {
    FinestraValori f;
    f.d.finestra = nome;
    f.d.titolo = titolo;
    f.d.righe = std::move(righe);
    f.d.minValore = 0;
    f.d.maxValore = 90;
    f.d.codiceAvvio = codiceAvvio;
    f.d.slotPosizione = 99;
    std::vector<int> codici;
    // Read from f.d.righe because the parameter was moved from above; the codes keep the row
    // order, which valoriDeiCodici receives.
    for (const auto& r : f.d.righe) codici.push_back(r.codice);
    f.st.primo = primoStatistiche;
    f.st.ultimo = 90;
    f.st.valori = valoriDeiCodici(std::move(codici));
    f.st.distribuzione = [colonna](const TabelleSviluppo& t, int riga, int v) {
        return t.DistrSistemaCondizioni[static_cast<std::size_t>(colonna(riga))]
                                       [static_cast<std::size_t>(v)];
    };
    f.st.distribuzioneConSegno = conSegno;
    // One row per value up to 90: 90 rows when the statistics start at 1, 91 when they start at 0.
    f.st.righeXlsx = 91 - primoStatistiche;
    f.st.ultimaRigaXlsx = 92;
    return f;
}
}  // namespace

FinestraValori finestraCaselle() {
    std::vector<RigaCondizione> righe;
    // The codes run from 119 to 124 and the two bytes are the UTF-8 degree sign; the space after
    // them ends the hex escape, which would otherwise swallow a following hex digit.
    for (int k = 1; k <= 6; ++k) righe.push_back({std::to_string(k) + "\xC2\xB0 Casella", 118 + k});
    FinestraValori f = finestra90(
        "Condizioni3", "Casella", std::move(righe), 8, 1, [](int riga) { return riga + 4; }, false);
    impostaTabellaValori(f.d, &TabelleCondizioni::StatoCondCasella, 1);
    f.g = griglia90(7230, 3170, 16, 7);
    f.g.bianco = [](int riga, const ContestoBianco& c) { return biancoCaselle(riga, c.inGioco()); };
    return f;
}

FinestraValori finestraDistanze() {
    FinestraValori f = finestra90(
        "CondizioniTre", "Distanza",
        {{"Distanza estrema", 115},
         {"Distanza minima", 116},
         {"Distanza massima", 117},
         {"Distanza Media", 118}},
        7, 1,
        [](int riga) {
            // The distribution columns are not in row order, so the row is mapped through this
            // table: the minimum distance, row 1, is counted in column 3.
            static constexpr int kColonna[] = {2, 3, 1, 10};
            return kColonna[riga];
        },
        false);
    // Value 0 never occurs and has no cell: the window works on 1..90.
    f.d.minValore = 1;
    f.d.aiuto = 2053;
    impostaTabellaValori(f.d, &TabelleCondizioni::StatoCondDistanze, 0);
    f.g = griglia90(450 * 16, 450 * 7, 16, 7);
    f.g.bianco = [](int riga, const ContestoBianco& c) {
        return biancoDistanze(riga, c.inGioco());
    };
    return f;
}

FinestraValori finestraBaricentri() {
    FinestraValori f = finestra90(
        "CondBaricentro", "Baricentro",
        {{"Baricentro Totale", 125}, {"Baricentro Pari", 126}, {"Baricentro Dispari", 127}}, 3, 0,
        [](int riga) { return 12 + riga; }, true);
    impostaTabellaValori(f.d, &TabelleCondizioni::StatoCondBaricentro, 1);
    f.g = griglia90(7230, 3175, 16, 7);
    f.g.primoValore = [](int riga) { return riga == 0 ? 1 : 0; };
    // Rows 1 and 2 start at 0, so their ninety cells end at 89. Even numbers can average 90, when
    // 90 is the only one in the column, so that row gets an extra cell; odd ones stop at 89 and -1
    // means no extra.
    f.g.valoreExtra = [](int riga) { return riga == 1 ? 90 : -1; };
    f.g.bianco = [](int riga, const ContestoBianco& c) {
        return biancoBaricentri(riga, c.inGioco());
    };
    return f;
}

}  // namespace klb
