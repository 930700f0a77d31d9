// Composing the largest slip run the window allows.
#include <benchmark/benchmark.h>

#include "core/print/slip_run.h"

using namespace klb;
using namespace klb::print;

namespace {

void BM_ComponiSchedine(benchmark::State& state) {
    const std::int32_t schedine = static_cast<std::int32_t>(state.range(0));
    LayoutStampa pos;
    for (int a = 1; a <= 7; ++a)
        for (int b = 0; b <= 90; ++b) {
            // Number b goes to column b % 10 and row b / 10 of block a: for a = 1, b = 47 that is
            // x = 3050, y = 4200. The largest values, 15350 and 5700, fit the 16-bit fields.
            pos.CaselleStampaX[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                static_cast<std::int16_t>(a * 2000 + (b % 10) * 150);
            pos.CaselleStampaY[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                static_cast<std::int16_t>(3000 + (b / 10) * 300);
        }
    TaraturaStampa t;
    t.StampaNumeroSchedina = 1;
    t.AltezzaSegno = 120;
    t.LarghezzaSegno = 100;
    OpzioniSchedine o;
    o.PrimaSchedina = 1;
    o.UltimaSchedina = schedine;
    o.NomeSistema = "bench";
    o.CostoColonna = Currency::fromUnits(5000);
    auto colonna = [](std::int32_t k) {
        Colonna c;
        // Columns are computed on request, so none are stored. The steps of 13 stay below 90 in
        // total, which keeps the six numbers distinct: k = 1 gives 8, 21, 34, 47, 60, 73.
        for (int i = 0; i < 6; ++i)
            c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + (k * 7 + i * 13) % 90);
        return c;
    };
    for (auto _ : state) {
        preview::cPrinterPreview doc;
        apriDocumentoStampa(doc, preview::InfoStampante::a4());
        // Five columns for each slip make 163,750 at the registered size, a count too large for 16
        // bits.
        EsitoSchedine e = StampaSchedine(doc, o, t, pos, schedine * 5, colonna);
        doc.endDoc();
        benchmark::DoNotOptimize(e.pagine);
    }
    state.SetItemsProcessed(state.iterations() * schedine);
}
BENCHMARK(BM_ComponiSchedine)->Arg(32750)->Unit(benchmark::kMillisecond);

}  // namespace
