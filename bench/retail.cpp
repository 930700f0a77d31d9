// Generating a run of counter systems: 100 orthogonal systems of one key,
// the catalogue asked once per key of the run against once per system.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/base/binomial.h"
#include "core/base/datapaths.h"
#include "core/develop/reduced_fit.h"
#include "core/print/slip_run.h"
#include "core/retail/counter_generation.h"

using namespace klb;

namespace {

void BM_GeneraSistemiBanco(benchmark::State& state) {
    const bool unaRicerca = state.range(0) != 0;
    const int garanzia = static_cast<int>(state.range(1)),
              numeri = static_cast<int>(state.range(2));
    const DataRoot dati(std::filesystem::temp_directory_path() / "klb-bench-retail");
    retail::StatiNumeri pr{};
    for (int n = 1; n <= 40; ++n) pr[static_cast<std::size_t>(n)] = 1;
    retail::ParametriBanco p;
    p.tipo = retail::TipoBanco::Ridotti;
    p.ortogonale = true;
    p.garanzia = garanzia;
    p.sistemi = 100;
    p.numeri = numeri;
    p.seme = 7;
    p.unaRicercaPerChiave = unaRicerca;
    print::OpzioniBanco o;
    o.CostoColonna = Currency::fromUnits(5000);
    combinazioniSei(o.TabellaCombinazioni_);
    print::DatiRicevuta ricevuta;
    auto blocchi = [&](bool una) {
        retail::ParametriBanco q = p;
        q.unaRicercaPerChiave = una;
        preview::cPrinterPreview doc;
        print::apriDocumentoStampa(doc, preview::InfoStampante::a4());
        print::GenerazioneBanco g;
        retail::generaBanco(pr, q, g, o, doc, ricevuta, dati);
        return g.cpova;
    };
    // Both ways must give the same blocks, byte for byte.
    const auto attesi = blocchi(false);
    if (attesi.empty() || blocchi(true) != attesi) {
        state.SkipWithError("the blocks differ between the two ways");
        return;
    }
    std::size_t righe = 0;
    for (auto _ : state) {
        preview::cPrinterPreview doc;
        print::apriDocumentoStampa(doc, preview::InfoStampante::a4());
        print::GenerazioneBanco g;
        auto e = retail::generaBanco(pr, p, g, o, doc, ricevuta, dati);
        doc.endDoc();
        righe = g.cpova.size();
        benchmark::DoNotOptimize(e.generati);
    }
    state.counters["righe"] = static_cast<double>(righe);
    state.SetItemsProcessed(state.iterations() * p.sistemi);
}
// Four if four on 16 numbers (a small table) and three if three on 30.
BENCHMARK(BM_GeneraSistemiBanco)
    ->ArgNames({"unaRicerca", "garanzia", "numeri"})
    ->Args({0, 4, 16})
    ->Args({1, 4, 16})
    ->Args({0, 3, 30})
    ->Args({1, 3, 30})
    ->Unit(benchmark::kMillisecond);

// Fitting a large catalogue system onto a forecast: 250,000 columns of six
// positions out of 30, two of them fixed.
void BM_AdattaRidotto(benchmark::State& state) {
    const auto colonne = static_cast<std::size_t>(state.range(0));
    std::mt19937 gen(11);
    std::vector<MappaPosizioni> mappa(colonne);
    for (MappaPosizioni& m : mappa) {
        m.fill(0);
        for (int k = 0; k < 6;) {
            const auto p = static_cast<std::size_t>(1 + gen() % 30);
            if (!m[p]) {
                m[p] = 1;
                ++k;
            }
        }
    }
    StatiPronostico stati{};
    for (int n = 1; n <= 30; ++n) stati[static_cast<std::size_t>(3 * n)] = n <= 2 ? 2 : 1;
    for (auto _ : state) {
        auto r = adattaRidotto(mappa, stati);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(colonne));
}
BENCHMARK(BM_AdattaRidotto)->Arg(250000)->Unit(benchmark::kMillisecond);

}  // namespace
