#pragma once
// A set of lottery numbers 1..90 as two 64-bit words, so that "how many
// numbers of this column are in that filter column" is two ANDs and two
// popcounts instead of a loop over numbers.
#include <bit>
#include <cstdint>

namespace klb {

struct Insieme90 {
    std::uint64_t lo = 0;  // numbers 1..64 at bits 0..63
    std::uint64_t hi = 0;  // numbers 65..90 at bits 0..25

    // Numbers outside 1..90 are ignored: a set never holds them.
    constexpr void aggiungi(int n) {
        if (n >= 1 && n <= 64)
            lo |= std::uint64_t{1} << (n - 1);
        else if (n >= 65 && n <= 90)
            hi |= std::uint64_t{1} << (n - 65);
    }
    constexpr bool contiene(int n) const {
        if (n >= 1 && n <= 64) return (lo >> (n - 1)) & 1u;
        if (n >= 65 && n <= 90) return (hi >> (n - 65)) & 1u;
        return false;
    }
    constexpr int conta() const { return std::popcount(lo) + std::popcount(hi); }
    constexpr bool vuoto() const { return (lo | hi) == 0; }

    friend constexpr Insieme90 operator&(Insieme90 a, Insieme90 b) {
        return {a.lo & b.lo, a.hi & b.hi};
    }
    friend constexpr Insieme90 operator|(Insieme90 a, Insieme90 b) {
        return {a.lo | b.lo, a.hi | b.hi};
    }
    friend constexpr bool operator==(Insieme90 a, Insieme90 b) = default;

    // Numbers shared by two sets.
    static constexpr int comuni(Insieme90 a, Insieme90 b) { return (a & b).conta(); }

    template <class It>
    static constexpr Insieme90 da(It first, It last) {
        Insieme90 s;
        for (; first != last; ++first) s.aggiungi(static_cast<int>(*first));
        return s;
    }
    // The six numbers of a column (any container of six values).
    template <class C>
    static constexpr Insieme90 daColonna(const C& c) {
        return da(std::begin(c), std::end(c));
    }
};

}  // namespace klb
