#pragma once
// Column counts of integral systems (`TabellaCombinazioni`): entry n is the
// number of columns of class k that n numbers give, with the exact values
// the program uses for small n.
#include <array>
#include <cstdint>

namespace klb {

using TabellaCombinazioni = std::array<std::int32_t, 91>;

constexpr std::int64_t binomiale(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// Columns of the integral system of `k` numbers of which `f` are fixed:
// C(k - f, 6 - f); 0 when `f` is above 6 or `k` too small.
std::int64_t colonneIntegrali(int k, int f);

// Class 6: C(n, 6), so 0 for fewer than six numbers.
void combinazioniSei(TabellaCombinazioni& t);
// Classes 1 to 5; any other k leaves the table unchanged.
void combinazioniClasse(TabellaCombinazioni& t, int k);
// Columns of n numbers containing 4, 3, 2 or 1 given numbers.
void tabelleColonneContenenti(TabellaCombinazioni& t4, TabellaCombinazioni& t3,
                              TabellaCombinazioni& t2, TabellaCombinazioni& t1);

}  // namespace klb
