#pragma once
// A six-position column as a bit mask over positions 1..32 (1..64 with a
// 64-bit mask, for the larger tables), read from and written to the
// two-character fields of the data files, and the ascending order the tables
// keep. Shared by the mask-based catalogue searches.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace klb::cols {

using Mask = std::uint32_t;    // bit p - 1 = position p
using Mask64 = std::uint64_t;  // tables on more than 32 positions

// A field that is no position of the mask ("xx", "  ", 0) sets nothing: a
// line of words is no column (0), never a shift out of range.
template <class M = Mask>
inline M parse(const std::string& s) {
    M x = 0;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const int p = std::atoi(s.substr(i, 2).c_str());
        if (p >= 1 && p <= static_cast<int>(8 * sizeof(M))) x |= M{1} << (p - 1);
    }
    return x;
}

// Two characters a position; `blank` keeps a trailing blank of a one-digit last position.
template <class M>
inline std::string write(M x, bool blank) {
    std::string s;
    for (int p = 1; p <= static_cast<int>(8 * sizeof(M)); ++p)
        if (x >> (p - 1) & 1) {
            char b[4];
            std::snprintf(b, sizeof b, p < 10 ? "%d " : "%d", p);
            s += b;
        }
    if (!blank && !s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Ascending order of equal-sized sets: the lowest position held by one only decides.
// A function object, so that it sorts masks of either width.
inline constexpr auto less = [](auto a, auto b) {
    const auto d = a ^ b;
    return d != 0 && (a & d & (~d + 1)) != 0;
};

}  // namespace klb::cols
