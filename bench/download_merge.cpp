// The merge of a downloaded tail into a long archive ("righe/s": local lines
// handled per second):
//  - BM_UnisciCoda/<lines>: an archive in date order whose last 30 draws are
//    the first of a published file of 45, so 15 come new;
//  - BM_UnisciCodaNessunaNovita/<lines>: the same file downloaded again once
//    merged (nothing new).
// The older lines are dated over the years before the published file, as a
// real archive's are; at 1,000,000 lines the dates repeat.
#include "core/archive/download_merge.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Line `i` of the archive: the draws before the last `recenti` are dated
// from 1900 to 2025, the recent ones in 2026; the Jolly is none of the six.
std::string linea(std::size_t i, std::size_t n, std::size_t recenti) {
    const int b = static_cast<int>(i % 40) + 1;
    int g, m, a;
    if (i + recenti >= n) {
        const int k = static_cast<int>(i + recenti - n);  // 0..recenti-1
        g = k % 28 + 1, m = k / 28 + 1, a = 2026;
    } else {
        g = static_cast<int>(i % 28) + 1, m = static_cast<int>(i / 28 % 12) + 1;
        a = 1900 + static_cast<int>(i / 336 % 126);
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d-%02d%02d%02d-%02d-%04d%02d      %s", b,
                  b + 10, b + 20, b + 30, b + 40, b + 50, b + 5, g, m, a, b, "12.345.678");
    return buf;
}

struct Caso {
    std::vector<std::string> archivio;
    std::string coda;
    std::string codaStessa;  // the tail whose draws the merged archive all holds
};

Caso caso(std::size_t n) {
    constexpr std::size_t kSovrapposte = 30, kNuove = 15;
    Caso c;
    c.archivio.reserve(n);
    for (std::size_t i = 0; i < n; ++i) c.archivio.push_back(linea(i, n, kSovrapposte));
    // The published archive is the local one and 15 more draws.
    const std::size_t tot = n + kNuove;
    for (std::size_t i = n - kSovrapposte; i < tot; ++i)
        c.coda += linea(i, tot, kSovrapposte + kNuove) + "\r\n";
    for (std::size_t i = n - kSovrapposte; i < n; ++i) c.codaStessa += c.archivio[i] + "\r\n";
    return c;
}

// Merges `coda` into the archive at every iteration; a result other than
// `stato` with `nuove` new draws stops the bench with an error.
void misura(benchmark::State& st, const Caso& c, const std::string& coda,
            klb::EsitoUnione::Stato stato, std::size_t nuove) {
    for (auto _ : st) {
        const klb::EsitoUnione r = klb::unisciCoda(c.archivio, coda);
        if (r.stato != stato || r.nuoveEstrazioni != nuove) {
            st.SkipWithError("the merge did not give what it must");
            break;
        }
        benchmark::DoNotOptimize(r.righe.data());
    }
    st.counters["righe/s"] = benchmark::Counter(static_cast<double>(c.archivio.size()),
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void BM_UnisciCoda(benchmark::State& st) {
    const Caso c = caso(static_cast<std::size_t>(st.range(0)));
    misura(st, c, c.coda, klb::EsitoUnione::Stato::Unito, 15);
}
BENCHMARK(BM_UnisciCoda)->Arg(11000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_UnisciCodaNessunaNovita(benchmark::State& st) {
    const Caso c = caso(static_cast<std::size_t>(st.range(0)));
    misura(st, c, c.codaStessa, klb::EsitoUnione::Stato::NessunaNovita, 0);
}
BENCHMARK(BM_UnisciCodaNessunaNovita)->Arg(11000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
