#pragma once
// The popcount instruction where the processor has it, on any amd64 one.
//
// The x86-64 baseline has no popcount instruction, and code built for it
// stops with an illegal instruction on a processor without one; without it,
// std::popcount is a call into the compiler's library of about twenty
// instructions. So nothing is built for the instruction as a whole: the few
// loops whose time goes on counting bits run through withPopcount(), which
// builds the loop twice, once for the instruction and once portable, and
// chooses at run time by what the processor says it has.
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>

namespace klb {

// The bits of a mask of up to six places (0..63), from a table made at
// compile time: the loops over the places of a column need no instruction.
inline constexpr std::array<std::uint8_t, 64> kBitsMaschera6 = [] {
    std::array<std::uint8_t, 64> d{};
    for (unsigned m = 0; m < 64; ++m) d[m] = static_cast<std::uint8_t>(std::popcount(m));
    return d;
}();
constexpr int bits6(unsigned mask) { return kBitsMaschera6[mask & 63u]; }
// The same for a mask of up to twelve (the ten digits, the nine decades).
constexpr int bits12(unsigned mask) { return bits6(mask) + bits6(mask >> 6); }

namespace popcount_detail {
// Set once before main() from the processor's own answer (cpuid).
extern std::atomic<bool> useInstruction;
}  // namespace popcount_detail

// Whether the kernels take the popcount instruction.
inline bool popcountInstruction() {
    return popcount_detail::useInstruction.load(std::memory_order_relaxed);
}
// True when this processor has the instruction (and the build can use it).
bool processorHasPopcount();
// `false` makes every kernel take its portable build (tests run that path
// on any machine); `true` goes back to the instruction where the processor
// has it. Not for a run in progress: set it before.
void setPopcountInstruction(bool on);

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
namespace popcount_detail {
// `f` and everything it calls inlined into one function, built for the
// instruction or for the baseline.
template <class F>
[[gnu::target("popcnt"), gnu::flatten, gnu::noinline]] decltype(auto) withInstruction(F& f) {
    return f();
}
template <class F>
[[gnu::flatten, gnu::noinline]] decltype(auto) portable(F& f) {
    return f();
}
}  // namespace popcount_detail

// Runs `f` (a lambda: the loop of a kernel) in its build for this processor.
// `f` is a function of its own: what it counts belongs in its own locals,
// returned, and the sets it reads are best taken by value; a count kept
// outside it, written through a reference, may alias the 64-bit sets and
// have them read again at every step.
template <class F>
inline decltype(auto) withPopcount(F&& f) {
    return popcountInstruction() ? popcount_detail::withInstruction(f)
                                 : popcount_detail::portable(f);
}
#else
// Other processors: the compiler's baseline already holds the instruction
// where there is one.
template <class F>
inline decltype(auto) withPopcount(F&& f) {
    return f();
}
#endif

}  // namespace klb
