// The column-count forecast on 90 numbers: 10000 samples under the 28
// structural conditions, and 250 samples under 1001 filter columns. Its
// accuracy: 1000 random filter columns of 1..90, 40 numbers in play (2500
// samples), three filter sets (the first made from the default state),
// against the count the development keeps; "z" is the error in standard
// errors of the sample's pass rate.
#include <benchmark/benchmark.h>

#include <cmath>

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

void BM_PrevisioneAccuratezza(benchmark::State& st) {
    DatiSviluppo r;
    for (int n = 1; n <= 40; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    bench::filtriCasuali(r, 1000, true, 90,
                         PortableRandom::kDefaultSeed + static_cast<std::uint64_t>(st.range(0)));
    r.thread = 0;
    const std::int64_t vere = sviluppaColonne(r).ColonneTrovate;
    for (auto _ : st) {
        const EsitoPrevisione e = campionaColonne(r);
        const double p = static_cast<double>(vere) / static_cast<double>(e.totale);
        const double se = static_cast<double>(e.totale) * std::sqrt(p * (1 - p) / e.NumeroCampioni);
        st.counters["stima"] = static_cast<double>(e.stima);
        st.counters["vere"] = static_cast<double>(vere);
        st.counters["z"] = se > 0 ? (static_cast<double>(e.stima - vere)) / se : 0;
    }
}

}  // namespace

BENCHMARK(BM_PrevisioneAccuratezza)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrevisioneStrutturali)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrevisioneFiltri)->Unit(benchmark::kMillisecond);
