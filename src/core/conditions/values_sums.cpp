/*
 * Adds up a column in several ways and hands out one result per condition code through
 * valoreSomme. The results are worked out afresh on each call, and only the delay sum needs
 * outside data, the table taken from ctx.
 */
#include "core/conditions/values_sums.h"

#include <algorithm>
#include <cstdlib>

namespace klb {

std::int32_t sommaColonna(const Colonna& c) {
    std::int32_t s = 0;
    for (auto x : c) s += x;
    return s;
}

std::int32_t sommaPari(const Colonna& c) {
    std::int32_t s = 0;
    for (auto x : c) s += numeroPari(x) ? x : 0;
    return s;
}

std::int32_t sommaDispari(const Colonna& c) {
    std::int32_t s = 0;
    for (auto x : c) s += numeroPari(x) ? 0 : x;
    return s;
}

std::int64_t sommaRitardi(const Colonna& c, std::span<const std::int32_t> r,
                          bool ripetutoUnaVolta) {
    std::int64_t s = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto prima = c.begin() + static_cast<std::ptrdiff_t>(i);
        // The search covers only the numbers before position i, so the first occurrence is added
        // and later repeats are skipped.
        if (ripetutoUnaVolta && std::find(c.begin(), prima, c[i]) != prima) continue;
        s += leggiTabella(r, c[i]);
    }
    return s;
}

std::int32_t restoSomma(const Colonna& c, int divisore) {
    return divisore > 0 ? sommaColonna(c) % divisore : 0;
}

SommeCoppie differenzeSomme(const Colonna& c) {
    const int s1 = c[0] + c[5], s2 = c[1] + c[4], s3 = c[2] + c[3];
    const int d12 = std::abs(s1 - s2), d13 = std::abs(s1 - s3), d23 = std::abs(s2 - s3);
    // For 3, 10, 20, 31, 40, 80 the pair sums are 83, 50 and 51, their differences 33, 32 and 1,
    // and the result is 1, 33, 51.
    return {std::min({d12, d13, d23}), std::max({d12, d13, d23}), s3};
}

std::int64_t valoreSomme(int codice, const Colonna& c, const ContestoValori& ctx) {
    if (codice >= 100 && codice <= 107) return restoSomma(c, codice - 98);
    switch (codice) {
        case 108:
            return differenzeSomme(c).SommaCoppiaA;
        case 109:
            return differenzeSomme(c).SommaCoppiaB;
        case 111:
            return sommaColonna(c);
        case 112:
            return sommaPari(c);
        case 113:
            return sommaDispari(c);
        case 114:
            // ripetutoUnaVolta stays false here, so a repeated number adds its delay each time.
            return sommaRitardi(c, ctx.RitardoNumeri);
        default:
            return -1;
    }
}

}  // namespace klb
