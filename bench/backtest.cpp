// The back-test over 10000 draws of a heavy system: 10000 filter columns
// scored on points and consecutives, 20 AND/OR quadri of 1000 columns each.
#include "core/backtest/backtest.h"

#include <benchmark/benchmark.h>

#include "core/archive_synth.h"
#include "core/base/portable_random.h"
#include "core/develop/engine.h"
#include "filtri_casuali.h"
#include "quadri_pieni.h"

namespace {

using namespace klb;

// The system is built by the lambda on the first call and kept for the program's life. The bench
// calls this before its timed loop, so the construction isn't measured.
const DatiSviluppo& sistemaPesante() {
    static const DatiSviluppo r = [] {
        DatiSviluppo d;
        for (int n = 1; n <= 90; ++n) d.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        bench::filtriCasuali(d, kMaxColFiltro, true);
        // The fixed seed fills the quadri alike on every run, which keeps timings comparable.
        PortableRandom rnd(3);
        bench::quadriPieni(d.filtri.quadri, rnd);
        return d;
    }();
    return r;
}

void BM_RendimentoSuArchivio(benchmark::State& state) {
    const DatiSviluppo& r = sistemaPesante();
    const std::vector<Colonna> draws =
        test::colonneSintetiche(static_cast<std::size_t>(state.range(0)), 11);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rendimentoSuArchivio(r, draws, static_cast<std::int32_t>(draws.size())));
    // Items are draws: one iteration over 10000 of them counts 10000, so the reported rate is
    // draws per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RendimentoSuArchivio)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
