// The back-test over 10000 draws of a heavy system: 10000 filter columns
// scored on points and consecutives, 20 AND/OR quadri of 1000 columns each.
#include <benchmark/benchmark.h>

#include <string>

#include "core/archive_synth.h"
#include "core/backtest/backtest.h"
#include "core/base/portable_random.h"
#include "core/develop/engine.h"
#include "filtri_casuali.h"

namespace {

using namespace klb;

const DatiSviluppo& sistemaPesante() {
    static const DatiSviluppo r = [] {
        DatiSviluppo d;
        for (int n = 1; n <= 90; ++n) d.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        bench::filtriCasuali(d, kMaxColFiltro, true);
        PortableRandom rnd(3);
        QuadriAndOr& q = d.filtri.quadri;
        for (int k = 1; k <= kMaxQuadri; ++k) {
            const auto i = static_cast<std::size_t>(k);
            q.QuadroAttivo[i] = 1;
            q.QuadroModo[i] = k % 2;
            q.QuadroNumColonne[i] = kMaxColQuadro;
            q.ColonneQuadro[i].assign(kMaxColQuadro + 1, {});
            for (int c = 1; c <= kMaxColQuadro; ++c) {
                for (int t = 0; t < 12; ++t)
                    q.ColonneQuadro[i][static_cast<std::size_t>(c)][1 + rnd.below(90)] = 1;
                q.QuadroColPunti[i][static_cast<std::size_t>(c)] = {0, 1, 1, 1, 0, 0, 0};
            }
        }
        q.QuadriOrAccettati.fill(1);
        return d;
    }();
    return r;
}

std::vector<Colonna> estrazioni(std::size_t n) {
    std::vector<Colonna> v;
    for (const std::string& line : test::archivioSintetico(n, 11)) {
        Colonna c{};
        for (std::size_t k = 0; k < 6; ++k)
            c[k] = static_cast<std::uint8_t>(std::stoi(line.substr(3 * k, 2)));
        v.push_back(c);
    }
    return v;
}

void BM_RendimentoSuArchivio(benchmark::State& state) {
    const DatiSviluppo& r = sistemaPesante();
    const std::vector<Colonna> draws = estrazioni(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rendimentoSuArchivio(r, draws, static_cast<std::int32_t>(draws.size())));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RendimentoSuArchivio)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
