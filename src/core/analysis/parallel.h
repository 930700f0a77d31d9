#pragma once
// Work split over every core: `lavori` jobs taken in turn by the threads,
// while the calling thread reports progress until all are done. Each job's
// results go to its own slot, so the sum is the same as on one thread.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <thread>
#include <vector>

namespace klb::analisi {

inline unsigned threadDisponibili(unsigned richiesti = 0) {
    return richiesti ? richiesti : std::max(1u, std::thread::hardware_concurrency());
}

// Runs `lavoro(indice, thread)` for indice 0..lavori-1 on `nt` threads; the
// caller's thread calls `sorveglia()` about every 50 ms meanwhile. Jobs not
// begun when `stop` is requested are skipped.
inline void perOgniLavoro(std::int64_t lavori, unsigned nt,
                          const std::function<void(std::int64_t, unsigned)>& lavoro,
                          const std::function<void()>& sorveglia, const std::stop_token& stop) {
    std::atomic<std::int64_t> prossimo{0};
    std::atomic<unsigned> finiti{0};
    nt = static_cast<unsigned>(std::max<std::int64_t>(1, std::min<std::int64_t>(nt, lavori)));
    {
        std::vector<std::jthread> lavoratori;
        for (unsigned w = 0; w < nt; ++w)
            lavoratori.emplace_back([&, w] {
                for (std::int64_t i; !stop.stop_requested() && (i = prossimo++) < lavori;)
                    lavoro(i, w);
                ++finiti;
            });
        while (sorveglia && finiti.load() < nt) {
            sorveglia();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

}  // namespace klb::analisi
