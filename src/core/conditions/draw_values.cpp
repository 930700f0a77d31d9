/*
 * Computes the statistics of one draw for the archive grid, with the column titles in the same
 * index order. The values come from the evaluators of the conditions, plus a few counts made here
 * from parity runs and gaps of two. Everything depends on the draw alone except the delay sum,
 * which reads and then updates counters owned by the caller. A scan must therefore pass the draws
 * in sequence, each one once, with the same counters.
 */
#include "core/conditions/draw_values.h"

#include <algorithm>
#include <cstdlib>

#include "core/conditions/values_digits.h"
#include "core/conditions/values_distances.h"
#include "core/conditions/values_parity.h"
#include "core/conditions/values_positions.h"
#include "core/conditions/values_runs.h"
#include "core/conditions/values_structure.h"
#include "core/conditions/values_sums.h"

namespace klb {

// The position here is the index into the value array, so a title and its value must move
// together. Titles cannot serve as keys: "Somma decine" appears at both 57 and 60.
const std::array<const char*, kColonneGrigliaArchivio> kIntestazioniGrigliaArchivio = {
    "Data",
    "Numeri usciti",
    "Jolly",
    "Super Star",
    "Montepremi      Jackpot  ",
    "Baricentro Tot.",
    "Baricentro Pari",
    "Baricentro Dispari",
    "Consecutivita Tot.",
    "Consecutivita Max.",
    "Consecutivi 4",
    "Consecutivi 3",
    "Consecutivi 2",
    "Consecutivi 2 P.n",
    "Diff. Somma Minima",
    "Diff. Somma Massima",
    "Dispari",
    "Dispari consecutivi",
    "Distanza estrema",
    "Distanza minima",
    "Distanza massima",
    "Distanza media",
    "Distanza pari",
    "Distanza dispari",
    "Gemelli",
    "Gruppi pari",
    "Gruppi dispari",
    "Interruzioni",
    "Interruzioni pari",
    "Interruzioni dispari",
    "Interruzioni consecutivi",
    "Numero di cifre",
    "Pari",
    "Pari consecutivi",
    "Ponte",
    "Ponte P.n",
    "Presenza Cifra Segno 0",
    "Presenza Cifra Segno 1",
    "Presenza Cifra Segno 2",
    "Presenza Cifra Segno 3",
    "Presenza Cifra Segno 4",
    "Presenza Cifra Segno 5",
    "Presenza Cifra Segno 6",
    "Presenza Cifra Segno 7",
    "Presenza Cifra Segno 8",
    "Presenza Cifra Segno 9",
    "Simmetria totale",
    "Simmetria diretta",
    "Simmetria inversa",
    "Sequenze uno",
    "Sequenze due",
    "Sequenze tre",
    "Sequenze quattro",
    "Somma totale",
    "Somma pari",
    "Somma dispari",
    "Somma ritardi",
    "Somma decine",
    "Somma unità",
    "Somma tot. dec+uni",
    "Somma decine",
    "Somma unita",
    "Somma tot. uni.dec.",
    "Vortice diretto",
    "Vortice bracci diretto",
    "Vortice inverso",
    "Vortice bracci inverso",
};

namespace {

inline bool isEven(int v) { return std::abs(v) % 2 == 0; }
inline int gap(const Colonna& n, int k) { return int(n[k + 1]) - int(n[k]); }  // k = 0..4

// Runs of equal parity: count those of even (`evenLength`) or odd length.
int parityGroups(const Colonna& n, bool evenLength) {
    int result = 0, cur = 1;
    // The step at k = 6 lies past the last number and only closes the final run; k < 6 is tested
    // first so that n[6] is not read.
    for (int k = 1; k <= 6; ++k) {
        if (k < 6 && isEven(n[k]) == isEven(n[k - 1])) {
            ++cur;
            continue;
        }
        // The length of the run decides, not the parity of its numbers: 2 4 7 9 11 12 has runs of
        // 2, 3 and 1, so one group of even length and two of odd length.
        if ((cur % 2 == 0) == evenLength) ++result;
        cur = 1;
    }
    return result;
}

template <std::size_t N>
int sumFlags(const std::array<std::uint8_t, N>& a) {
    int s = 0;
    for (auto v : a) s += v;
    return s;
}

}  // namespace

namespace estrazione {

int gruppiPari(const Colonna& n) { return parityGroups(n, true); }
int gruppiDispari(const Colonna& n) { return parityGroups(n, false); }
int ponteConcatenato(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 5; ++k) {
        int before = k == 0 ? 0 : n[k - 1];  // N0 is taken as 0
        // In an ascending column, a gap of 2 with the number before last 4 away continues an
        // earlier gap of 2, so a chain counts once: 10 12 14 gives 1. Since the place before the
        // first counts as 0, a column opening with 2 4 does not count that gap.
        c += gap(n, k) == 2 && int(n[k + 1]) - before != 4;
    }
    return c;
}
}  // namespace estrazione

std::int64_t avanzaRitardiGriglia(const Colonna& n, RitardiGriglia& ritardi) {
    // Summed before the counters move, otherwise every drawn number would already be back at 0. A
    // number drawn in draws 1 and 4 has its counter at 2 when draw 4 is summed.
    const std::int64_t somma = sommaRitardi(n, ritardi, true);
    std::array<bool, 91> drawn{};
    for (auto v : n)
        if (v >= 1 && v <= 90) drawn[v] = true;
    for (int k = 1; k <= 90; ++k) ritardi[k] = drawn[k] ? 0 : ritardi[k] + 1;
    return somma;
}

bool calcolaValoriEstrazione(const Colonna& n, RitardiGriglia& ritardi,
                             std::array<int, kColonneGrigliaArchivio>& v) {
    // A number above 90 rejects the draw before anything is written, so both the values and the
    // delay counters stay as they were. A blank 0 passes.
    for (auto x : n)
        if (x > 90) return false;
    // Indexes 0 to 4, the date, numbers and prize columns, are not numeric statistics of the
    // column and stay 0.
    v.fill(0);
    v[5] = baricentroTotale(n);
    v[6] = baricentroPari(n);
    v[7] = baricentroDispari(n);
    const Consecutivi cons = contaConsecutivi(n);
    v[8] = cons.ConsecutiviTotali;
    v[9] = cons.ConsecutiviMax;
    const FlagConsecutivi f = flagConsecutivi(n);
    v[10] = sumFlags(f.Consecutivi4);
    v[11] = sumFlags(f.Consecutivi3);
    v[12] = sumFlags(f.Consecutivo);
    v[13] = sumFlags(f.CoppiaConsecutiva);
    const SommeCoppie sc = differenzeSomme(n);
    v[14] = sc.SommaCoppiaA;  // smallest difference
    v[15] = sc.SommaCoppiaB;  // largest difference
    const int even = numeriPari(n);
    const GruppiParita g = contaGruppiParita(n);
    // Taken as the complement, so the odd and even counts always add up to six.
    v[16] = 6 - even;
    v[17] = g.DispariConsecutivi;
    v[18] = distanzaEstrema(n);
    v[19] = distanzaMinima(n);
    v[20] = distanzaMassima(n);
    v[21] = distanzaMedia(n);
    const DistanzeGap dg = contaDistanze(n);
    v[22] = dg.DistanzePari;
    v[23] = dg.DistanzeDispari;
    v[24] = dg.DistanzeDiverse;
    v[25] = estrazione::gruppiPari(n);
    v[26] = estrazione::gruppiDispari(n);
    v[27] = g.Interruzioni;
    v[28] = g.InterruzioniPari;
    v[29] = g.InterruzioniDispari;
    v[30] = g.InterruzioniConsecutive;
    v[32] = even;
    v[33] = g.PariConsecutivi;
    v[34] = sumFlags(f.Ponte);
    v[35] = estrazione::ponteConcatenato(n);
    // A blank field (0) counts as the digit 0 here.
    const Cifre c = scomponiCifre(n, true);
    // Codes 131 to 140 stand for the digits 0 to 9 and fill indexes 36 to 45; a count above 6 is
    // entered as 6.
    for (int k = 0; k < 10; ++k) v[36 + k] = std::min(6, valoreCifre(131 + k, c));
    v[31] = valoreCifre(110, c);
    const Simmetrie sim = contaSimmetrie(n);
    v[47] = sim.SimmetrieDirette;
    v[48] = sim.SimmetrieInverse;
    // The total sits before its two parts in the grid but is computed after them, since it reads
    // both.
    v[46] = v[47] + v[48];
    const std::array<std::int32_t, 5> seq = contaSequenze(n);
    // Lengths 1 to 4 land at indexes 49 to 52; seq[0] is left out.
    for (int len = 1; len <= 4; ++len) v[48 + len] = seq[len];
    v[53] = sommaColonna(n);
    v[54] = sommaPari(n);
    v[55] = sommaDispari(n);
    // The only step that changes the counters; a second call for the same draw would age every
    // undrawn number twice.
    v[56] = static_cast<int>(avanzaRitardiGriglia(n, ritardi));  // six delays, far below 2^31
    v[57] = valoreCifre(128, c);
    v[58] = valoreCifre(129, c);
    v[59] = valoreCifre(130, c);
    v[60] = valoreCifre(45, c);
    v[61] = valoreCifre(62, c);
    v[62] = valoreCifre(79, c);
    const Vortice dir = calcolaVortice(n, false), inv = calcolaVortice(n, true);
    v[63] = dir.posizione;
    v[64] = dir.bracci;
    v[65] = inv.posizione;
    v[66] = inv.bracci;
    return true;
}

}  // namespace klb
