// The archive statistics of the delay windows over a full window: the ambata
// sums over 10,000 draws and one pair over 5,000, each in one pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/base/portable_random.h"
#include "core/conditions/delay_windows.h"

namespace {
std::vector<klb::Estrazione> estrazioni(int n) {
    klb::PortableRandom rnd(99);
    std::vector<klb::Estrazione> out(static_cast<std::size_t>(n));
    for (auto& e : out) {
        std::vector<int> v;
        while (v.size() < 6) {
            const int x = 1 + static_cast<int>(rnd.below(90));
            if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
        }
        std::sort(v.begin(), v.end());
        for (std::size_t i = 0; i < 6; ++i) e.numeri[i] = static_cast<std::uint8_t>(v[i]);
    }
    return out;
}

void BM_StatisticheAmbata10000(benchmark::State& s) {
    const auto f = estrazioni(10000);
    for (auto _ : s) benchmark::DoNotOptimize(klb::statisticheAmbata(f));
}
BENCHMARK(BM_StatisticheAmbata10000)->Unit(benchmark::kMillisecond);

void BM_StatisticheAmbo5000(benchmark::State& s) {
    const auto f = estrazioni(5000);
    for (auto _ : s) benchmark::DoNotOptimize(klb::statisticheAmbo(f, 7));
}
BENCHMARK(BM_StatisticheAmbo5000)->Unit(benchmark::kMillisecond);

void BM_StatisticheRitardiVari5000(benchmark::State& s) {
    const auto f = estrazioni(5000);
    for (auto _ : s) benchmark::DoNotOptimize(klb::statisticheRitardiVari(f));
}
BENCHMARK(BM_StatisticheRitardiVari5000)->Unit(benchmark::kMillisecond);
}  // namespace
