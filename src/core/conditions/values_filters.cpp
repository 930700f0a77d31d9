#include "core/conditions/values_filters.h"

#include "core/conditions/values_context.h"

namespace klb {

PunteggioFiltro punteggioFiltro(const Colonna& c, std::span<const std::uint8_t> membri) {
    PunteggioFiltro r;
    int chain = 0, last = 0;
    for (auto n : c) {
        if (n < 1 || n > 90 || leggiTabella(membri, n) != 1) continue;
        ++r.punti;
        ++chain;
        // A number of the filter column skipped since the last hit breaks
        // the chain.
        for (int m = last + 1; m < n; ++m) {
            if (leggiTabella(membri, m) == 1) {
                chain = 1;
                break;
            }
        }
        if (chain > r.consecutivi) r.consecutivi = chain;
        last = n;
    }
    return r;
}

}  // namespace klb
