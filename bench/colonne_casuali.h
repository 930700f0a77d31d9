#pragma once
// Random columns in a store, shared by the analysis benches.
#include <algorithm>
#include <random>
#include <vector>

#include "core/base/column_store.h"

namespace klb::bench {

// `n` random columns on the numbers 1..k, ascending.
inline void colonneCasuali(MatriceColonne& m, int n, int k, unsigned seme) {
    m.alloca(n);
    std::mt19937 g(seme);
    std::vector<int> v(static_cast<std::size_t>(k));
    for (int j = 1; j <= n; ++j) {
        for (int i = 0; i < k; ++i) v[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(v.begin(), v.end(), g);
        std::sort(v.begin(), v.begin() + 6);
        Colonna c;
        for (int i = 0; i < 6; ++i)
            c[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(v[static_cast<std::size_t>(i)]);
        m.scrivi(j, c);
    }
}

}  // namespace klb::bench
