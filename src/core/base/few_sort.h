#pragma once
// Sorting the few values of one column (its six numbers, the places of a
// group): an insertion sort, in place, ascending.
//
// std::sort on such ranges carries the machinery for long ones, and GCC 12 at
// -O3 warns about that path (array bounds, string overflow) as if it ran on
// an array of six; this sort has no such path, and on a handful of values it
// is no slower.
#include <utility>

namespace klb {

template <class It>
constexpr void ordinaPochi(It primo, It fine) {
    if (primo == fine) return;
    for (It i = primo + 1; i != fine; ++i) {
        auto x = std::move(*i);
        It j = i;
        for (; j != primo && x < *(j - 1); --j) *j = std::move(*(j - 1));
        *j = std::move(x);
    }
}

}  // namespace klb
