#pragma once
// A six-position column as a bit mask over positions 1..32, read from and
// written to the two-character fields of the data files, and the ascending
// order the tables keep. Shared by the mask-based catalogue searches; the
// 64-bit forms serve tables on more than 32 positions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace klb::cols {

using Mask = std::uint32_t;  // bit p - 1 = position p

inline Mask parse(const std::string& s) {
    Mask x = 0;
    for (std::size_t i = 0; i < s.size(); i += 2) x |= Mask{1} << (std::atoi(s.substr(i, 2).c_str()) - 1);
    return x;
}

// Two characters a position; `blank` keeps a trailing blank of a one-digit last position.
inline std::string write(Mask x, bool blank) {
    std::string s;
    for (int p = 1; p <= 32; ++p)
        if (x >> (p - 1) & 1) {
            char b[4];
            std::snprintf(b, sizeof b, p < 10 ? "%d " : "%d", p);
            s += b;
        }
    if (!blank && !s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Ascending order of equal-sized sets: the lowest position held by one only decides.
inline bool less(Mask a, Mask b) {
    const Mask d = a ^ b;
    return d != 0 && (a & d & (~d + 1)) != 0;
}

using Mask64 = std::uint64_t;  // bit p - 1 = position p, up to 64

inline Mask64 parse64(const std::string& s) {
    Mask64 x = 0;
    for (std::size_t i = 0; i < s.size(); i += 2) x |= Mask64{1} << (std::atoi(s.substr(i, 2).c_str()) - 1);
    return x;
}

inline std::string write64(Mask64 x, bool blank) {
    std::string s;
    for (int p = 1; p <= 64; ++p)
        if (x >> (p - 1) & 1) {
            char b[4];
            std::snprintf(b, sizeof b, p < 10 ? "%d " : "%d", p);
            s += b;
        }
    if (!blank && !s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

inline bool less64(Mask64 a, Mask64 b) {
    const Mask64 d = a ^ b;
    return d != 0 && (a & d & (~d + 1)) != 0;
}

}  // namespace klb::cols
