#pragma once
// Long computations are plain functions that report progress through a sink
// and stop when their std::stop_token asks (the "Interrompi Elaborazione"
// button sets it). The GUI runs them off the UI thread.
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

namespace klb {

struct ProgressReport {
    std::int64_t done = 0;      // candidates or items examined
    std::int64_t total = 0;     // 0 when unknown
    std::int64_t accepted = 0;  // results kept so far ("Colonne finali")
    // A development also tells the two counts apart: columns that passed the
    // conditions, and those kept after a reduction (0 when none reduces).
    std::int64_t found = 0;
    std::int64_t kept = 0;
    std::string text;  // optional status line

    double fraction() const {
        if (total <= 0) return 0.0;
        double f = static_cast<double>(done) / static_cast<double>(total);
        return f < 0 ? 0 : (f > 1 ? 1 : f);  // never above 100 %
    }
};

using ProgressSink = std::function<void(const ProgressReport&)>;

inline void report(const ProgressSink& sink, const ProgressReport& r) {
    if (sink) sink(r);
}

}  // namespace klb
