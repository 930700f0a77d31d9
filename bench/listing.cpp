// Composing the column pages of a listing at 9 points: time linear in the
// columns (1,000,000 columns make about 3,300 pages), and reaching the last
// page of the finished document as fast as page 2.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/print/listing_columns.h"

using namespace klb;
using namespace klb::print;

namespace {

Colonna colonnaBench(std::int32_t k) {
    Colonna c;
    for (int i = 0; i < 6; ++i)
        c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + i * 15 + k % 15);
    return c;
}

// Runs a whole listing from font choice to endDoc(), so the caller owns a document that is already
// closed and can be paged through.
std::unique_ptr<preview::cPrinterPreview> componi(std::int32_t n) {
    auto doc = std::make_unique<preview::cPrinterPreview>();
    StatoTabulato st;
    impostaCarattere(st, 0);
    avviaTabulato(*doc, preview::InfoStampante::a4(), st);
    stampaColonne(*doc, st, "bench", n, n, colonnaBench, kSitoTabulato);
    doc->endDoc();
    return doc;
}

void BM_ColonneTabulato(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    int pagine = 0;
    for (auto _ : state) {
        // The document is destroyed at the end of each pass, so the measured time includes freeing
        // its pages.
        auto doc = componi(n);
        pagine = doc->pages();
        benchmark::DoNotOptimize(pagine);
    }
    state.counters["pagine"] = pagine;
    // Gives the fit requested by Complexity(oN) its n; without it the times could not be related
    // to the column count.
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ColonneTabulato)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The same columns in the slips' layout (the full listing's column pages).
void BM_ColonneSchedineTabulato(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    int pagine = 0;
    for (auto _ : state) {
        preview::cPrinterPreview doc;
        StatoTabulato st;
        impostaCarattere(st, 1);
        avviaTabulato(doc, preview::InfoStampante::a4(), st);
        ColonneSchedine cs;
        cs.nomeSistema = "bench";
        cs.n = cs.numColonne = n;
        // The generator itself is handed over, so no array of n columns is built beforehand.
        cs.colonna = colonnaBench;
        stampaColonneSchedine(doc, st, cs, kSitoTabulato);
        doc.endDoc();
        pagine = doc.pages();
    }
    state.counters["pagine"] = pagine;
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ColonneSchedineTabulato)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Page 2 (argument 0) and the last page (argument 1) of 1,000,000 columns.
void BM_MostraPaginaTabulato(benchmark::State& state) {
    // Static, so the costly composition happens once, outside the timed loop, and both arguments
    // reuse the same document.
    static const auto doc = componi(1000000);
    const int pagina = state.range(0) == 0 ? 2 : doc->pages();
    for (auto _ : state) {
        doc->showPage(pagina);
        const auto& inizi = doc->inizi();
        std::size_t testo = 0;
        // Page p owns the primitives from inizi[p - 1] up to, but excluding, inizi[p]; page 2
        // reads from inizi[1] to inizi[2], and the last page needs an end entry after it.
        for (std::size_t i = inizi[static_cast<std::size_t>(pagina - 1)];
             i < inizi[static_cast<std::size_t>(pagina)]; ++i)
            testo += doc->documento().testo(doc->documento().primitive[i]).size();
        benchmark::DoNotOptimize(testo);
    }
}
BENCHMARK(BM_MostraPaginaTabulato)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
