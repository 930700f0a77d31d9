#pragma once
// `DifferenzeSomme`: the smallest and the largest difference between the
// three pair sums x1+x6, x2+x5, x3+x4 of a column (codes 108 and 109).
#include <cstdint>

namespace klb {

struct DifferenzeCoppie {
    std::int32_t SommaCoppiaA = 0;  // smallest of the three differences, 0..84
    std::int32_t SommaCoppiaB = 0;  // largest, 0..84
    std::int32_t SommaCoppiaC = 0;  // the third pair sum, x3 + x4
};

// `x` holds the six numbers in ascending order.
template <class C>
constexpr DifferenzeCoppie DifferenzeSomme(const C& x) {
    const int s1 = int(x[0]) + int(x[5]);
    const int s2 = int(x[1]) + int(x[4]);
    const int s3 = int(x[2]) + int(x[3]);
    auto absd = [](int a, int b) { return a > b ? a - b : b - a; };
    const int d1 = absd(s1, s2), d2 = absd(s1, s3), d3 = absd(s2, s3);
    int mn = d1 < d2 ? d1 : d2;
    mn = mn < d3 ? mn : d3;
    int mx = d1 > d2 ? d1 : d2;
    mx = mx > d3 ? mx : d3;
    return {mn, mx, s3};
}

}  // namespace klb
