/*
 * Numbers a filter column's members in ascending order: members 4, 9 and 30 get places 1, 2 and 3.
 */
#include "core/conditions/values_filters.h"

#include "core/conditions/values_context.h"

namespace klb {

RanghiFiltro ranghiFiltro(std::span<const std::uint8_t> membri) {
    RanghiFiltro r{};
    int posto = 0;
    for (int n = 1; n <= 90; ++n)
        if (leggiTabella(membri, n) == 1)
            r[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(++posto);
    return r;
}

}  // namespace klb
