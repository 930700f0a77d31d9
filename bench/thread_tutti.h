#pragma once
// The thread count of the benches' "every core" runs: KLB_BENCH_THREADS when
// set (to measure the scaling), else 0, which lets the engines take the
// program's own count of the usable cores, as the program does.
#include <algorithm>
#include <cstdlib>

#include "core/base/worker_pool.h"

namespace klb::bench {

inline unsigned threadTutti() {
    if (const char* nt = std::getenv("KLB_BENCH_THREADS"))
        return static_cast<unsigned>(std::max(1, std::atoi(nt)));
    return 0;
}

// The threads a run asking for `richiesti` may use, for the reports.
inline unsigned threadUsati(unsigned richiesti) {
    return richiesti ? richiesti : WorkerPool::shared().size();
}

}  // namespace klb::bench
