/*
 * Fills tables of column counts, indexed by how many numbers are played, with binomial
 * coefficients. Narrowing them to 32 bits loses nothing, because the largest value, C(90, 6) =
 * 622614630, is below 2^31.
 */
#include "core/base/binomial.h"

namespace klb {

std::int64_t colonneIntegrali(int k, int f) {
    if (f < 0 || f > 6 || k < 6) return 0;
    // After the checks neither argument is negative: k = 10 with f = 2 gives C(8, 4) = 70.
    return binomiale(k - f, 6 - f);
}

void combinazioniSei(TabellaCombinazioni& t) {
    // Fewer than six numbers make no column (and cost nothing).
    for (int n = 0; n <= 90; ++n) t[n] = static_cast<std::int32_t>(binomiale(n, 6));
}

void combinazioniClasse(TabellaCombinazioni& t, int k) {
    switch (k) {
        case 1:
            for (int n = 1; n <= 90; ++n) t[n] = n;
            break;
        case 2:
        case 3:
            for (int n = 1; n <= 90; ++n) t[n] = static_cast<std::int32_t>(binomiale(n, k));
            break;
        case 4:
            // Entries 1 to 3 hold 1 where C(n, 4) would be 0; entry 0 keeps the caller's value.
            for (int n = 1; n <= 90; ++n)
                t[n] = n < 4 ? 1 : static_cast<std::int32_t>(binomiale(n, 4));
            break;
        case 5:
            for (int n = 0; n <= 90; ++n)
                t[n] = n < 5 ? 1 : static_cast<std::int32_t>(binomiale(n, 5));
            break;
        default:
            break;
    }
}

void tabelleColonneContenenti(TabellaCombinazioni& t4, TabellaCombinazioni& t3,
                              TabellaCombinazioni& t2, TabellaCombinazioni& t1) {
    for (int n = 0; n <= 90; ++n) {
        if (n <= 5) {
            t4[n] = t3[n] = t2[n] = t1[n] = 1;
            continue;
        }
        // The given numbers leave the rest of the six to choose: for n = 10, C(6, 2) = 15.
        t4[n] = static_cast<std::int32_t>(binomiale(n - 4, 2));
        t3[n] = static_cast<std::int32_t>(binomiale(n - 3, 3));
        t2[n] = static_cast<std::int32_t>(binomiale(n - 2, 4));
        t1[n] = static_cast<std::int32_t>(binomiale(n - 1, 5));
    }
}

}  // namespace klb
