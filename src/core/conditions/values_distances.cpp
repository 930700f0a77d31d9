/*
 * Computes gaps as differences between neighbouring or paired positions, relying on ascending
 * numbers to keep them non-negative, and maps condition codes to these functions.
 */
#include "core/conditions/values_distances.h"

#include "core/conditions/values_features.h"

namespace klb {

std::int32_t distanzaEstrema(const Colonna& c) { return c[5] - c[0]; }

std::int32_t distanzaMinima(const Colonna& c) {
    // Above the widest gap possible within 1..90, which is 89, so the first gap replaces it.
    std::int32_t m = 90;
    for (int k = 1; k < 6; ++k) {
        const int d = c[k] - c[k - 1];
        if (d < m) m = d;
    }
    return m;
}

std::int32_t distanzaMassima(const Colonna& c) {
    std::int32_t m = c[1] - c[0];
    for (int k = 2; k < 6; ++k) {
        const int d = c[k] - c[k - 1];
        if (d > m) m = d;
    }
    return m;
}

std::int32_t distanzaMedia(const Colonna& c) { return distanzaMediaDa(distanzaEstrema(c)); }

std::int32_t distanzaTraNumeri(const Colonna& c, int d) {
    if (d < 1 || d > 15) return 0;
    // Distance 6, from code 150, is the pair (2, 3) and gives c[2] - c[1]; positions are 1-based,
    // hence the - 1.
    const auto p = kCoppiePosizioni[d - 1];
    return c[p.j - 1] - c[p.i - 1];
}

std::int32_t valoreDistanze(int codice, const Colonna& c) {
    if (codice >= 145 && codice <= 159) return distanzaTraNumeri(c, codice - 144);
    switch (codice) {
        case 115:
            return distanzaEstrema(c);
        case 116:
            return distanzaMinima(c);
        case 117:
            return distanzaMassima(c);
        case 118:
            return distanzaMedia(c);
        default:
            return -1;
    }
}

}  // namespace klb
