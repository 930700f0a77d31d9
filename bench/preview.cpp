// Recording a long slip document and showing one of its pages.
#include <benchmark/benchmark.h>

#include "core/preview/easy_print.h"
#include "core/preview/printer_preview.h"

using namespace klb::preview;

namespace {

// A slip page as the slip printer draws it: a frame, five columns of six
// marks on the 90-number grid, captions.
void paginaSchedina(cPrinterPreview& d, int n) {
    d.setLineWidth(2);
    d.drawRect(false, 500, 500, 19500, 28200);
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 6; ++k) {
            // The sum modulo 90 gives a cell from 0 to 89, whose last digit picks the column and
            // whose tens pick the row. For n = 1, c = 0, k = 0 it is 7, so the mark sits at x =
            // 3100, y = 3000. The multiples of 17 up to 85 differ modulo 90, so the six marks of a
            // column never overlap.
            int num = (n * 7 + c * 13 + k * 17) % 90;
            int x = 1000 + c * 3600 + (num % 10) * 300, y = 3000 + (num / 10) * 600;
            d.drawRect(true, x, y, x + 200, y + 400, 0, 0);
        }
    d.drawText(1000, 27000, 20000, 28700, "Schedina n. " + std::to_string(n), 256);
}

void BM_RegistraSchedineEMostraUna(benchmark::State& state) {
    const int pagine = static_cast<int>(state.range(0));
    for (auto _ : state) {
        cPrinterPreview d;
        d.startDoc(InfoStampante::a4());
        // paginaSchedina draws in these units: its frame ends at 19500 by 28200 and its caption at
        // 28700, so the scale and the drawing constants must change together.
        d.scaleMode(0, 0, 20000, 28700);
        d.setFontName("Courier New");
        d.setFontSize(10);
        for (int p = 1; p <= pagine; ++p) {
            if (p > 1) d.newPage();
            paginaSchedina(d, p);
        }
        d.endDoc();
        d.showPage(pagine / 2);
        // Showing a page reads its primitives (no page is read from disk).
        double somma = 0;
        // The sum gives the loop a result to keep; without it the compiler could drop the reading
        // of the primitives.
        for (const Primitiva& e : d.documento().pagina(d.page())) somma += e.x1 + e.y2;
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * pagine);
}
BENCHMARK(BM_RegistraSchedineEMostraUna)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RegistraComandiEMostraUna(benchmark::State& state) {
    const int pagine = static_cast<int>(state.range(0));
    for (auto _ : state) {
        EasyPrint ep;
        ep.setAnteprima(true);
        ep.setFontName("Arial");
        ep.setFontSize(10);
        for (int p = 1; p <= pagine; ++p) {
            // Thirty rows 8 apart run from y = 20 to y = 252.
            for (int r = 0; r < 30; ++r)
                ep.printLeft(20, 20 + r * 8, "Riga di prova " + std::to_string(r), 0, 0);
            float arr = 0;
            ep.printShape(15, 15, 180, 260, arr);
            // The break comes after each page but the last, so no blank page is recorded at the
            // end.
            if (p < pagine) ep.newPage();
        }
        ep.endDoc();
        EsitoReplay e = ep.visualizzaPaginaAnteprima(pagine / 2, 100, 0, 0);
        benchmark::DoNotOptimize(e.pagina.primitive.size());
    }
    state.SetItemsProcessed(state.iterations() * pagine);
}
BENCHMARK(BM_RegistraComandiEMostraUna)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
