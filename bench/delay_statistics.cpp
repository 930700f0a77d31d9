// The archive statistics of the delay windows over a full window: the ambata
// sums over 10,000 draws and one pair over 5,000, each in one pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/condition_windows/delay_windows.h"
#include "core/estrazioni_testutil.h"

namespace {
std::vector<klb::Estrazione> estrazioni(int n) { return klb::test::estrazioniCasuali(n, 99); }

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
