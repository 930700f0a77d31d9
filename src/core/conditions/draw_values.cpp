#include "core/conditions/draw_values.h"

#include <algorithm>
#include <cstdlib>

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

// Longest run of adjacent numbers with the given parity; 0 when none has it.
int longestParityRun(const Colonna& n, bool even) {
    int best = 0, cur = 0;
    for (int k = 0; k < 6; ++k) {
        if (isEven(n[k]) == even) {
            best = std::max(best, ++cur);
        } else {
            cur = 0;
        }
    }
    return best;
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

std::array<int, 3> pairSumDiffs(const Colonna& n) {
    int s1 = n[0] + n[5], s2 = n[1] + n[4], s3 = n[2] + n[3];
    return {std::abs(s1 - s2), std::abs(s1 - s3), std::abs(s2 - s3)};
}

int equalParityPairs(const Colonna& n, const int (&a)[3], const int (&b)[3]) {
    int c = 0;
    for (int i = 0; i < 3; ++i) c += isEven(n[a[i]]) == isEven(n[b[i]]);
    return c;
}

// Rule C on the parities p[1..6]. The walk always ends within a few dozen
// steps; the guard only protects against a fault in the rule itself.
Vortice walk(const std::array<bool, 7>& p) {
    int I = 1, J = 7, K = 7, C = 0, B = 0, S = 0;
    int step = 1;
    for (int guard = 0; guard < 1000; ++guard) {
        switch (step) {
            case 1:
                ++C;
                --J;
                step = 2;
                break;
            case 2:
                if (J == I) {
                    if (C == 1) return {J, B};
                    ++I;
                    J = K;
                    ++B;
                    C = 0;
                    step = 1;
                } else {
                    step = 3;
                }
                break;
            case 3:
                step = (p[I] != p[J]) ? 1 : 4;
                break;
            case 4:
                S = I;
                step = 5;
                break;
            case 5:
                ++B;
                C = 0;
                step = 6;
                break;
            case 6:
                ++C;
                ++I;
                step = 7;
                break;
            case 7:
                if (I == J) {
                    int meet = J;
                    I = S;
                    if (C == 1) return {meet, B};
                    --J;
                    step = 5;
                } else {
                    step = 8;
                }
                break;
            case 8:
                if (p[I] == p[J]) {
                    K = J;
                    ++B;
                    C = 0;
                    step = 1;
                } else {
                    step = 6;
                }
                break;
        }
    }
    return {J, B};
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

int sommaTotale(const Colonna& n) {
    int s = 0;
    for (auto v : n) s += v;
    return s;
}
int sommaPari(const Colonna& n) {
    int s = 0;
    for (auto v : n) s += isEven(v) ? v : 0;
    return s;
}
int sommaDispari(const Colonna& n) { return sommaTotale(n) - sommaPari(n); }
int baricentroTotale(const Colonna& n) { return sommaTotale(n) / 6; }
int baricentroPari(const Colonna& n) {
    int c = pari(n);
    return c == 0 ? 0 : sommaPari(n) / c;
}
int baricentroDispari(const Colonna& n) {
    int c = dispari(n);
    return c == 0 ? 0 : sommaDispari(n) / c;
}

int consecutivitaTotale(const Colonna& n) {
    int total = 1, carry = 0;
    for (int k = 0; k < 5; ++k) {
        if (gap(n, k) == 1) {
            total += carry + 1;
            carry = 0;
        } else if (total > 1) {
            carry = 1;
        }
    }
    return total;
}
int consecutivitaMassima(const Colonna& n) {
    std::array<int, 6> len{};
    int c = runs(n, len);
    return *std::max_element(len.begin(), len.begin() + c);
}
int consecutivi4(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 3; ++k) c += gap(n, k) == 1 && gap(n, k + 1) == 1 && gap(n, k + 2) == 1;
    return c;
}
int consecutivi3(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 4; ++k) c += gap(n, k) == 1 && gap(n, k + 1) == 1;
    return c;
}
int consecutivi2(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 5; ++k) c += gap(n, k) == 1;
    return c;
}
int consecutivi2Pn(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 5;) {
        if (gap(n, k) == 1) {
            ++c;
            k += 2;
        } else {
            ++k;
        }
    }
    return c;
}
int sequenze(const Colonna& n, int lunghezza) {
    std::array<int, 6> len{};
    int c = runs(n, len);
    return static_cast<int>(std::count(len.begin(), len.begin() + c, lunghezza));
}

int diffSommaMinima(const Colonna& n) {
    auto d = pairSumDiffs(n);
    return *std::min_element(d.begin(), d.end());
}
int diffSommaMassima(const Colonna& n) {
    auto d = pairSumDiffs(n);
    return *std::max_element(d.begin(), d.end());
}

int pari(const Colonna& n) {
    int c = 0;
    for (auto v : n) c += isEven(v);
    return c;
}
int dispari(const Colonna& n) { return 6 - pari(n); }
int pariConsecutivi(const Colonna& n) { return longestParityRun(n, true); }
int dispariConsecutivi(const Colonna& n) { return longestParityRun(n, false); }
int gruppiPari(const Colonna& n) { return parityGroups(n, true); }
int gruppiDispari(const Colonna& n) { return parityGroups(n, false); }
int interruzioni(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 5; ++k) c += isEven(n[k]) != isEven(n[k + 1]);
    return c;
}
int interruzioniPari(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 5; ++k) c += !isEven(n[k]) && isEven(n[k + 1]);
    return c;
}
int interruzioniDispari(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 5; ++k) c += isEven(n[k]) && !isEven(n[k + 1]);
    return c;
}
int interruzioniConsecutive(const Colonna& n) {
    int best = 0, cur = 0;
    for (int k = 0; k < 5; ++k) {
        if (isEven(n[k]) != isEven(n[k + 1])) {
            best = std::max(best, ++cur);
        } else {
            cur = 0;
        }
    }
    return best;
}
int simmetriaDiretta(const Colonna& n) {
    static const int a[3] = {0, 1, 2}, b[3] = {5, 4, 3};
    return equalParityPairs(n, a, b);
}
int simmetriaInversa(const Colonna& n) {
    static const int a[3] = {0, 1, 2}, b[3] = {3, 4, 5};
    return equalParityPairs(n, a, b);
}
int simmetriaTotale(const Colonna& n) { return simmetriaDiretta(n) + simmetriaInversa(n); }

int distanzaEstrema(const Colonna& n) { return int(n[5]) - int(n[0]); }
int distanzaMinima(const Colonna& n) {
    int m = gap(n, 0);
    for (int k = 1; k < 5; ++k) m = std::min(m, gap(n, k));
    return m;
}
int distanzaMassima(const Colonna& n) {
    int m = gap(n, 0);
    for (int k = 1; k < 5; ++k) m = std::max(m, gap(n, k));
    return m;
}
int distanzaMedia(const Colonna& n) {
    // The quotient of a whole number by 5 never ends in .5.
    int d = distanzaEstrema(n);
    return d >= 0 ? (d + 2) / 5 : -((-d + 2) / 5);
}
int distanzaPari(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 5; ++k) c += isEven(gap(n, k));
    return c;
}
int distanzaDispari(const Colonna& n) { return 5 - distanzaPari(n); }
int gemelli(const Colonna& n) {
    int c = 5;
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            if (gap(n, i) == gap(n, j)) {
                --c;
                break;
            }
        }
    }
    return c;
}
int ponte(const Colonna& n) {
    int c = 0;
    for (int k = 0; k < 5; ++k) c += gap(n, k) == 2;
    return c;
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

Vortice vorticeDiretto(const Colonna& n) {
    std::array<bool, 7> p{};
    for (int k = 1; k <= 6; ++k) p[k] = isEven(n[k - 1]);
    return walk(p);
}
Vortice vorticeInverso(const Colonna& n) {
    std::array<bool, 7> p{};
    for (int k = 1; k <= 6; ++k) p[k] = isEven(n[6 - k]);
    Vortice v = walk(p);
    v.posizione = 7 - v.posizione;
    return v;
}

int sommaRitardi(const Colonna& n, RitardiGriglia& ritardi) {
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
    v[8] = consecutivitaTotale(n);
    v[9] = consecutivitaMassima(n);
    v[10] = consecutivi4(n);
    v[11] = consecutivi3(n);
    v[12] = consecutivi2(n);
    v[13] = consecutivi2Pn(n);
    v[14] = diffSommaMinima(n);
    v[15] = diffSommaMassima(n);
    v[16] = dispari(n);
    v[17] = dispariConsecutivi(n);
    v[18] = distanzaEstrema(n);
    v[19] = distanzaMinima(n);
    v[20] = distanzaMassima(n);
    v[21] = distanzaMedia(n);
    v[22] = distanzaPari(n);
    v[23] = distanzaDispari(n);
    v[24] = gemelli(n);
    v[25] = gruppiPari(n);
    v[26] = gruppiDispari(n);
    v[27] = interruzioni(n);
    v[28] = interruzioniPari(n);
    v[29] = interruzioniDispari(n);
    v[30] = interruzioniConsecutive(n);
    v[32] = pari(n);
    v[33] = pariConsecutivi(n);
    v[34] = ponte(n);
    v[35] = ponteConcatenato(n);
    const CifreEstrazione c = calcolaCifreEstrazione(n);
    int distinct = 0;
    for (int d = 0; d < 10; ++d) {
        v[36 + d] = std::min(6, c.occorrenze[d]);
        distinct += c.occorrenze[d] > 0;
    }
    v[31] = distinct;
    v[47] = simmetriaDiretta(n);
    v[48] = simmetriaInversa(n);
    v[46] = v[47] + v[48];
    for (int len = 1; len <= 4; ++len) v[48 + len] = sequenze(n, len);
    v[53] = sommaTotale(n);
    v[54] = sommaPari(n);
    v[55] = sommaDispari(n);
    v[56] = sommaRitardi(n, ritardi);
    v[57] = c.sommaDecine;
    v[58] = c.sommaUnita;
    v[59] = c.sommaDecine + c.sommaUnita;
    v[60] = c.decineDiverse;
    v[61] = c.unitaDiverse;
    v[62] = c.decineDiverse + c.unitaDiverse;
    const Vortice d = vorticeDiretto(n), r = vorticeInverso(n);
    v[63] = d.posizione;
    v[64] = d.bracci;
    v[65] = r.posizione;
    v[66] = r.bracci;
    return true;
}

}  // namespace klb
