// The single-column check of one drawn column under a heavy system: 10000
// filter columns judged on their points and consecutives, and 20 AND/OR
// quadri each full (1000 filter columns), then the rows of the debug grid.
//  - BM_VerificaColonna: the walk and the rows, the plan built once;
//  - BM_VerificaConPiano: the same with the plan built each time, as the
//    debug grid does on every refresh.
#include "core/check/column_check.h"

#include <benchmark/benchmark.h>

#include "core/base/portable_random.h"
#include "core/check/debug_rows.h"
#include "core/develop/engine.h"
#include "quadri_pieni.h"

namespace {

using namespace klb;

const DatiSviluppo& sistemaPesante() {
    static const DatiSviluppo r = [] {
        DatiSviluppo d;
        PortableRandom rnd;
        for (int n = 1; n <= 90; ++n) d.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        d.condizioni.CondAttiva[0] = 1;
        ColonneFiltro& f = d.filtri.colonne;
        f.NumColFiltro = kMaxColFiltro;
        f.dimensiona(kMaxColFiltro);
        for (int c = 1; c <= kMaxColFiltro; ++c) {
            auto& numeri = f.ColFiltroNumeri[static_cast<std::size_t>(c)];
            for (int k = 0; k < 15; ++k) numeri[1 + rnd.below(90)] = 1;
            for (int v = 0; v <= 6; ++v) {
                f.ColFiltroPunti[static_cast<std::size_t>(c)][static_cast<std::size_t>(v)] = v <= 3;
                f.ColFiltroConsecutivi[static_cast<std::size_t>(c)][static_cast<std::size_t>(v)] =
                    v <= 2;
            }
        }
        bench::quadriPieni(d.filtri.quadri, rnd);
        return d;
    }();
    return r;
}

constexpr Colonna kEstratta = {5, 12, 13, 14, 47, 90};

void BM_VerificaColonna(benchmark::State& state) {
    const DatiSviluppo& r = sistemaPesante();
    const OpzioniPiano opz = opzioniPiano(r);
    const VerificaColonna check(r.condizioni, r.filtri, opz);
    for (auto _ : state) {
        const EsitoVerificaColonna e = check.verifica(kEstratta);
        benchmark::DoNotOptimize(righeDebug(e));
    }
}
BENCHMARK(BM_VerificaColonna)->Unit(benchmark::kMillisecond);

void BM_VerificaConPiano(benchmark::State& state) {
    const DatiSviluppo& r = sistemaPesante();
    const OpzioniPiano opz = opzioniPiano(r);
    for (auto _ : state) {
        const VerificaColonna check(r.condizioni, r.filtri, opz);
        benchmark::DoNotOptimize(righeDebug(check.verifica(kEstratta)));
    }
}
BENCHMARK(BM_VerificaConPiano)->Unit(benchmark::kMillisecond);

}  // namespace
