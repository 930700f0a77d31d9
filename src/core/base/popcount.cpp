#include "core/base/popcount.h"

namespace klb {

bool processorHasPopcount() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    __builtin_cpu_init();  // may run before the library's own constructors
    return __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

namespace popcount_detail {
std::atomic<bool> useInstruction{processorHasPopcount()};
}  // namespace popcount_detail

void setPopcountInstruction(bool on) {
    popcount_detail::useInstruction.store(on && processorHasPopcount(), std::memory_order_relaxed);
}

}  // namespace klb
