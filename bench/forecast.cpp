// The column-count forecast on 90 numbers: 10000 samples under the 28
// structural conditions, and 250 samples under 1001 filter columns.
#include <benchmark/benchmark.h>

#include "condizioni_strutturali.h"
#include "core/develop/column_forecast.h"
#include "core/develop/engine.h"
#include "filtri_casuali.h"

using namespace klb;

namespace {

DatiSviluppo novanta() {
    DatiSviluppo r;
    for (int n = 1; n <= 90; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    return r;
}

void BM_PrevisioneStrutturali(benchmark::State& st) {
    DatiSviluppo r = novanta();
    bench::condizioniStrutturali(r.condizioni);
    for (auto _ : st) {
        const EsitoPrevisione e = campionaColonne(r);
        benchmark::DoNotOptimize(e.stima);
        st.counters["campioni"] = e.NumeroCampioni;
    }
}

void BM_PrevisioneFiltri(benchmark::State& st) {
    DatiSviluppo r = novanta();
    bench::filtriCasuali(r, 1001, true);
    for (auto _ : st) {
        const EsitoPrevisione e = campionaColonne(r);
        benchmark::DoNotOptimize(e.stima);
        st.counters["campioni"] = e.NumeroCampioni;
    }
}

}  // namespace

BENCHMARK(BM_PrevisioneStrutturali)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrevisioneFiltri)->Unit(benchmark::kMillisecond);
