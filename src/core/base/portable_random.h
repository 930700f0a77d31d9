#pragma once
// One random generator with a fixed algorithm (xoshiro256**, seeded through
// splitmix64) and its own uniform mapping, so every "fixed starting state"
// gives the same sequence on every machine and compiler.
#include <cstdint>

namespace klb {

class PortableRandom {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x4B4C42457374ULL;  // the program's fixed state

    explicit PortableRandom(std::uint64_t seed = kDefaultSeed) { reset(seed); }
    void reset(std::uint64_t seed = kDefaultSeed);

    std::uint64_t nextU64();
    // Uniform in [0, 1) with 53 bits.
    double nextDouble();
    // floor(u * n) for n > 0: 0 .. n-1.
    std::uint64_t below(std::uint64_t n) {
        return static_cast<std::uint64_t>(nextDouble() * static_cast<double>(n));
    }

private:
    std::uint64_t s_[4];
};

}  // namespace klb
