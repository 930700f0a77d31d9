#pragma once
// The rank of a t-subset of 1..90 among all t-subsets: the index of the
// bitmaps and counts that the developments keep per subset.
//
// Defined here, table and all, because the indexes' loops rank every subset
// of every candidate column from several files: an out-of-line call costs
// about as much as the sum it makes, and whether a call from another file is
// inlined must not hang on which files the build happens to compile together.
#include <array>
#include <cstdint>

#include "core/base/binomial.h"

namespace klb {

// C(n, k) for n = 0..90 and k = 0..6.
inline constexpr auto kBinomi90 = [] {
    std::array<std::array<std::uint32_t, 7>, 91> b{};
    for (int n = 0; n <= 90; ++n)
        for (int k = 0; k <= 6; ++k) b[n][k] = static_cast<std::uint32_t>(binomiale(n, k));
    return b;
}();

// Rank of the ascending t-subset a[0..t-1] of 1..90 (t <= 6) among all
// t-subsets, from 0.
inline std::uint32_t rangoSottoinsieme(const std::uint8_t* a, int t) {
    std::uint32_t r = 0;
    for (int i = 0; i < t; ++i) r += kBinomi90[a[i] - 1][i + 1];
    return r;
}

// Rank of the subset of ascending numbers at the places of `posti` (bit p =
// place p, p < 6; no other place is read), as `rangoSottoinsieme` ranks it.
inline std::uint32_t rangoMaschera(const std::uint8_t* numeri, std::uint8_t posti) {
    std::uint32_t r = 0;
    int i = 1;
    for (int p = 0; p < 6; ++p)
        if (posti >> p & 1) r += kBinomi90[numeri[p] - 1][i++];
    return r;
}

// Number of t-subsets of 90 numbers (0 for t outside 0..6).
constexpr std::uint32_t sottoinsiemi90(int t) { return (t >= 0 && t <= 6) ? kBinomi90[90][t] : 0; }

}  // namespace klb
