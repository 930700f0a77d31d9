/*
 * Reads one number of a column by its position, or divides a sum by the count of the numbers in it
 * through the shared `baricentroDa`.
 */
#include "core/conditions/values_positions.h"

#include "core/conditions/values_features.h"
#include "core/conditions/values_structure.h"
#include "core/conditions/values_sums.h"

namespace klb {

std::int32_t baricentroTotale(const Colonna& c) { return baricentroDa(sommaColonna(c), 6); }

std::int32_t baricentroPari(const Colonna& c) { return baricentroDa(sommaPari(c), numeriPari(c)); }

std::int32_t baricentroDispari(const Colonna& c) {
    // Every number is either even or odd, so the odd ones are what the even count leaves of 6.
    return baricentroDa(sommaDispari(c), 6 - numeriPari(c));
}

std::int32_t valorePosizioni(int codice, const Colonna& c) {
    if (codice >= 119 && codice <= 124) return c[codice - 119];
    switch (codice) {
        case 125:
            return baricentroTotale(c);
        case 126:
            return baricentroPari(c);
        case 127:
            return baricentroDispari(c);
        default:
            return -1;
    }
}

}  // namespace klb
