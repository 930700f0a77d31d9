#pragma once
// The first columns of 1..40 in ascending order, as the column file of a
// saved system holds them, shared by the benches that read such a file.
#include <cstdint>
#include <ostream>

#include "core/base/column_store.h"

namespace klb::bench {

// The first `n` columns of 1..40 as lines of a column file.
inline void scriviColonneInOrdine(std::ostream& out, std::int64_t n) {
    std::int64_t k = 0;
    for (int a = 1; a <= 35 && k < n; ++a)
        for (int b = a + 1; b <= 36 && k < n; ++b)
            for (int c = b + 1; c <= 37 && k < n; ++c)
                for (int d = c + 1; d <= 38 && k < n; ++d)
                    for (int e = d + 1; e <= 39 && k < n; ++e)
                        for (int g = e + 1; g <= 40 && k < n; ++g, ++k) {
                            const std::uint8_t col[6] = {std::uint8_t(a), std::uint8_t(b),
                                                         std::uint8_t(c), std::uint8_t(d),
                                                         std::uint8_t(e), std::uint8_t(g)};
                            out << rigaColonna(col) << "\r\n";
                        }
}

}  // namespace klb::bench
