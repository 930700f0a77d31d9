#pragma once
// Draws made up for the tests and the benchmarks: six different numbers of
// 1..`pool` a draw, ascending, from a fixed seed.
#include <algorithm>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/base/portable_random.h"

namespace klb::test {

inline std::vector<Estrazione> estrazioniCasuali(int n, std::uint64_t seme, int pool = 90) {
    PortableRandom rnd(seme);
    std::vector<Estrazione> out(static_cast<std::size_t>(n));
    for (auto& e : out) {
        std::vector<int> v;
        while (v.size() < 6) {
            const int x = 1 + static_cast<int>(rnd.below(static_cast<std::uint64_t>(pool)));
            if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
        }
        std::sort(v.begin(), v.end());
        for (std::size_t i = 0; i < 6; ++i) e.numeri[i] = static_cast<std::uint8_t>(v[i]);
    }
    return out;
}

}  // namespace klb::test
