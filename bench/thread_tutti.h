#pragma once
// The thread count of the benches' "every core" runs: KLB_BENCH_THREADS when
// set (to measure the scaling), else the processors this process may run on
// (a run under taskset sees its own cores, where hardware_concurrency would
// count every processor of the machine).
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace klb::bench {

inline unsigned threadTutti() {
    if (const char* nt = std::getenv("KLB_BENCH_THREADS"))
        return static_cast<unsigned>(std::max(1, std::atoi(nt)));
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace klb::bench
