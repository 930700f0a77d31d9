// The one-pass spy count against the 90 passes it replaces (one pass over the
// draws per spy), on the newest 10,000 of 11,000 synthetic draws, with the
// first three following draws ticked. Each benchmark first checks that both
// give the same ranking; the speed-up is the ratio of their times.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive_synth.h"
#include "core/stats/spy_numbers.h"
#include "core/stats/spy_reference.h"

namespace {

using namespace klb;

const std::vector<Estrazione>& archivio() {
    static const std::vector<Estrazione> v = test::estrazioniSintetiche(11000, 7);
    return v;
}

constexpr std::array<bool, 6> kTre = {true, true, true, false, false, false};

bool uguali(benchmark::State& s) {
    const auto d = estrazioniSpia(archivio());
    for (bool piu : {true, false}) {
        const auto a = calcolaSpia(d, kTre, piu), b = test::camminoSpia(d, kTre, piu);
        for (std::size_t n = 1; n <= 90; ++n)
            if (a.spia[n].uscite != b.spia[n].uscite || a.spia[n].numeri != b.spia[n].numeri ||
                a.spia[n].conteggi != b.spia[n].conteggi) {
                s.SkipWithError("the walk and the one pass differ");
                return false;
            }
    }
    return true;
}

void BM_SpiaUnaPassata(benchmark::State& s) {
    if (!uguali(s)) return;
    const auto d = estrazioniSpia(archivio());
    for (auto _ : s) benchmark::DoNotOptimize(calcolaSpia(d, kTre, true));
}
BENCHMARK(BM_SpiaUnaPassata)->Unit(benchmark::kMillisecond);

void BM_SpiaNovantaPassate(benchmark::State& s) {
    if (!uguali(s)) return;
    const auto d = estrazioniSpia(archivio());
    for (auto _ : s) benchmark::DoNotOptimize(test::camminoSpia(d, kTre, true));
}
BENCHMARK(BM_SpiaNovantaPassate)->Unit(benchmark::kMillisecond);

}  // namespace
