#include "core/conditions/draw_values.h"

#include <algorithm>
#include <cstdlib>

#include "core/conditions/values_distances.h"
#include "core/conditions/values_parity.h"
#include "core/conditions/values_positions.h"
#include "core/conditions/values_runs.h"
#include "core/conditions/values_structure.h"
#include "core/conditions/values_sums.h"

namespace klb {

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

// Lengths of the runs of consecutive numbers, in order.
int runs(const Colonna& n, std::array<int, 6>& len) {
    int count = 0;
    int cur = 1;
    for (int k = 0; k < 5; ++k) {
        if (gap(n, k) == 1) {
            ++cur;
        } else {
            len[count++] = cur;
            cur = 1;
        }
    }
    len[count++] = cur;
    return count;
}

// Runs of equal parity: count those of even (`evenLength`) or odd length.
int parityGroups(const Colonna& n, bool evenLength) {
    int result = 0, cur = 1;
    for (int k = 1; k <= 6; ++k) {
        if (k < 6 && isEven(n[k]) == isEven(n[k - 1])) {
            ++cur;
            continue;
        }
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

CifreEstrazione calcolaCifreEstrazione(const Colonna& n) {
    CifreEstrazione c;
    std::array<bool, 10> units{}, decades{};
    for (int k = 0; k < 6; ++k) {
        int v = n[k];
        if (v < 10) {
            c.occorrenze[v] += 1;
        } else {
            c.occorrenze[v / 10] += 1;
            c.occorrenze[v % 10] += 1;
        }
        c.decine[k] = v / 10;
        c.unita[k] = v % 10;
        c.sommaDecine += c.decine[k];
        c.sommaUnita += c.unita[k];
        units[v % 10] = true;
        decades[v == 90 ? 0 : v / 10] = true;
    }
    c.unitaDiverse = static_cast<int>(std::count(units.begin(), units.end(), true));
    c.decineDiverse = static_cast<int>(std::count(decades.begin(), decades.end(), true));
    return c;
}

namespace estrazione {

int gruppiPari(const Colonna& n) { return parityGroups(n, true); }
int gruppiDispari(const Colonna& n) { return parityGroups(n, false); }
int sequenze(const Colonna& n, int lunghezza) {
    std::array<int, 6> len{};
    int c = runs(n, len);
    return static_cast<int>(std::count(len.begin(), len.begin() + c, lunghezza));
}
int ponteConcatenato(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 5; ++k) {
        int before = k == 0 ? 0 : n[k - 1];  // N0 is taken as 0
        c += gap(n, k) == 2 && int(n[k + 1]) - before != 4;
    }
    return c;
}
int numeroCifre(const Colonna& n) {
    auto c = calcolaCifreEstrazione(n);
    return static_cast<int>(
        std::count_if(c.occorrenze.begin(), c.occorrenze.end(), [](int v) { return v > 0; }));
}
int presenzaCifra(const Colonna& n, int cifra) {
    return std::min(6, calcolaCifreEstrazione(n).occorrenze[cifra]);
}

}  // namespace estrazione

int sommaRitardiGriglia(const Colonna& n, RitardiGriglia& ritardi) {
    std::array<bool, 91> drawn{};
    for (auto v : n)
        if (v >= 1 && v <= 90) drawn[v] = true;
    int sum = 0;
    for (int k = 1; k <= 90; ++k) {
        if (drawn[k]) {
            sum += ritardi[k];
            ritardi[k] = 0;
        } else {
            ritardi[k] += 1;
        }
    }
    return sum;
}

bool calcolaValoriEstrazione(const Colonna& n, RitardiGriglia& ritardi,
                             std::array<int, kColonneGrigliaArchivio>& v) {
    for (auto x : n)
        if (x > 90) return false;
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
    const CifreEstrazione c = calcolaCifreEstrazione(n);
    int distinct = 0;
    for (int k = 0; k < 10; ++k) {
        v[36 + k] = std::min(6, c.occorrenze[k]);
        distinct += c.occorrenze[k] > 0;
    }
    v[31] = distinct;
    const Simmetrie sim = contaSimmetrie(n);
    v[47] = sim.SimmetrieDirette;
    v[48] = sim.SimmetrieInverse;
    v[46] = v[47] + v[48];
    for (int len = 1; len <= 4; ++len) v[48 + len] = estrazione::sequenze(n, len);
    v[53] = sommaColonna(n);
    v[54] = sommaPari(n);
    v[55] = sommaDispari(n);
    v[56] = sommaRitardiGriglia(n, ritardi);
    v[57] = c.sommaDecine;
    v[58] = c.sommaUnita;
    v[59] = c.sommaDecine + c.sommaUnita;
    v[60] = c.decineDiverse;
    v[61] = c.unitaDiverse;
    v[62] = c.decineDiverse + c.unitaDiverse;
    const Vortice dir = calcolaVortice(n, false), inv = calcolaVortice(n, true);
    v[63] = dir.posizione;
    v[64] = dir.bracci;
    v[65] = inv.posizione;
    v[66] = inv.bracci;
    return true;
}

}  // namespace klb
