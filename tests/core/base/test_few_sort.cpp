#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/base/few_sort.h"

using namespace klb;

// Every sequence of up to eight values drawn from four (repeats, runs,
// reversed runs among them) ends as std::sort leaves it, and nothing past
// the range is touched.
TEST(OrdinaPochi, ComeStdSortFinoAOttoValori) {
    for (int n = 0; n <= 8; ++n) {
        int casi = 1;
        for (int i = 0; i < n; ++i) casi *= 4;
        for (int k = 0; k < casi; ++k) {
            std::array<std::uint8_t, 9> a{};
            a.fill(99);
            for (int i = 0, x = k; i < n; ++i, x /= 4) a[static_cast<std::size_t>(i)] = x % 4;
            auto atteso = a;
            std::sort(atteso.begin(), atteso.begin() + n);
            ordinaPochi(a.begin(), a.begin() + n);
            ASSERT_EQ(a, atteso) << "n " << n << " case " << k;
        }
    }
}
