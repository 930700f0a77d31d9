#pragma once
// Work split over every core: `lavori` jobs taken in turn by the pool's
// threads, while the calling thread reports progress until all are done.
// Each job's results go to its own slot, so the sum is the same as on one
// thread.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>

#include "core/base/worker_pool.h"

namespace klb::analysis {

inline unsigned threadDisponibili(unsigned richiesti = 0) { return runThreads(richiesti); }

// Runs `lavoro(indice, thread)` for indice 0..lavori-1 on `nt` threads; the
// caller's thread calls `sorveglia()` about every 20 ms meanwhile (with no
// `sorveglia` it works as one of the threads). On a pool thread the jobs run
// there, `sorveglia` between them. Jobs not begun when `stop` is requested
// are skipped.
inline void perOgniLavoro(std::int64_t lavori, unsigned nt,
                          const std::function<void(std::int64_t, unsigned)>& lavoro,
                          const std::function<void()>& sorveglia, const std::stop_token& stop) {
    std::atomic<std::int64_t> prossimo{0};
    nt = static_cast<unsigned>(std::max<std::int64_t>(1, std::min<std::int64_t>(nt, lavori)));
    auto esegui = [&](unsigned w) {
        for (std::int64_t i; !stop.stop_requested() && (i = prossimo++) < lavori;) lavoro(i, w);
    };
    if (WorkerPool::onWorker() || (nt <= 1 && !sorveglia)) {
        // Nested work runs here, still reporting between jobs.
        auto ultimo = std::chrono::steady_clock::now();
        for (std::int64_t i; !stop.stop_requested() && (i = prossimo++) < lavori;) {
            lavoro(i, 0);
            if (sorveglia &&
                std::chrono::steady_clock::now() - ultimo > std::chrono::milliseconds(20)) {
                sorveglia();
                ultimo = std::chrono::steady_clock::now();
            }
        }
        return;
    }
    if (!sorveglia) {
        runOnWorkers(nt, esegui);
        return;
    }
    WorkerGroup gruppo(nt, esegui);
    do sorveglia();
    while (!gruppo.waitFor(std::chrono::milliseconds(20)));
    gruppo.wait();
}

}  // namespace klb::analysis
