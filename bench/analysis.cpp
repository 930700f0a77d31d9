// The analysis computations:
//  - BM_GraficoIndice/k: the win graph on k = 30 and 45 numbers in play
//    (every draw of them, C(k, 6)) against 2000 columns, best score from the
//    t-subset indexes on every core ("estrazioni/s");
//  - BM_GraficoScansione/30: the same draws with a plain scan of the columns
//    per draw on one thread, stopped at the time budget (KLB_BENCH_SECONDS,
//    default 10) and measured on what it handled: the ratio of the two rows
//    is the gain of the index;
//  - BM_ConfrontoArchivio: 3000 draws against 200,000 columns on every core
//    ("confronti/s", column-draw pairs);
//  - BM_SpoglioVideo: the scrutiny of 2,000,000 columns of the list against
//    one draw ("colonne/s").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

#include "colonne_casuali.h"
#include "core/analysis/archive_compare.h"
#include "core/analysis/colonne_video.h"
#include "core/analysis/win_graph.h"
#include "core/archive/archive_file.h"
#include "core/base/popcount.h"
#include "core/develop/insieme90.h"

namespace {

using namespace klb;

using bench::colonneCasuali;

// The text goes through std::atof, so a value that isn't a number reads as 0. The deadline has
// then passed at the first clock check, yet the scan still completes its first slice of draws
// before it ends.
double secondi() {
    const char* e = std::getenv("KLB_BENCH_SECONDS");
    return e ? std::atof(e) : 10.0;
}

void BM_GraficoIndice(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    MatriceColonne m;
    // Same count, range and seed 11 as in BM_GraficoScansione, so both rows work on the same
    // columns. Changing them here alone would make the ratio of the two meaningless.
    colonneCasuali(m, 2000, k, 11);
    // 91 slots let the numbers 1..90 index the array directly; slot 0 stays 0, as do the numbers
    // above k.
    std::array<std::int32_t, 91> prev{};
    for (int i = 1; i <= k; ++i) prev[static_cast<std::size_t>(i)] = 1;
    analysis::DatiGrafico d{.pronostico = &prev,
                            .conCapogiochi = false,
                            .store = &m,
                            .NumColonne = 2000,
                            .ColonneCaricate = 2000,
                            .thread = 0};
    std::int64_t fatte = 0;
    for (auto _ : state) {
        auto e = analysis::graficoVincite(d);
        // The rate rests on the draws the call reports as examined, not on C(k, 6) worked out
        // here.
        fatte += e.esaminate;
        benchmark::DoNotOptimize(e.conti);
    }
    state.counters["estrazioni/s"] =
        benchmark::Counter(static_cast<double>(fatte), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GraficoIndice)
    ->Arg(30)
    ->Arg(45)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_GraficoScansione(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    MatriceColonne m;
    colonneCasuali(m, 2000, k, 11);
    std::vector<Insieme90> col;
    // The store counts columns from 1. The sets are built before the timed loop, so the rate
    // covers the scan alone.
    for (int j = 1; j <= 2000; ++j) col.push_back(Insieme90::daColonna(m.leggi(j)));
    // The deadline is fixed once, before the timed loop. This fits the single iteration registered
    // below: a second one would start with the budget already spent.
    const auto fine = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondi());
    std::int64_t fatte = 0;
    for (auto _ : state) {
        std::array<std::int64_t, 7> conti{};
        int c[6];
        bool tempo = true;
        for (c[0] = 1; c[0] <= k && tempo; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= k && tempo; ++c[1]) {
                // The clock is read once per pair (c[0], c[1]), which keeps its cost out of the
                // inner loops. Those don't test `tempo`, so a pair once begun is finished past the
                // deadline: for k = 30 the pair (1, 2) alone is C(28, 4) = 20475 draws.
                tempo = std::chrono::steady_clock::now() < fine;
                for (c[2] = c[1] + 1; c[2] <= k; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= k; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= k; ++c[4])
                            for (c[5] = c[4] + 1; c[5] <= k; ++c[5]) {
                                const Insieme90 d = Insieme90::da(c, c + 6);
                                // The scan with the popcount instruction where
                                // the processor has it, as the program's own.
                                const int best = withPopcount([&col, d] {
                                    int b = 0;
                                    for (const Insieme90& x : col) {
                                        b = std::max(b, Insieme90::comuni(d, x));
                                        // Six is the most two columns can share, so no later
                                        // column can improve on it.
                                        if (b == 6) break;
                                    }
                                    return b;
                                });
                                // `best` runs from 0 to 6, hence the seven counters.
                                ++conti[static_cast<std::size_t>(best)];
                                ++fatte;
                            }
            }
        benchmark::DoNotOptimize(conti);
    }
    // Only draws really scanned are counted, so a run cut short by the deadline still gives a rate
    // comparable with the index.
    state.counters["estrazioni/s"] =
        benchmark::Counter(static_cast<double>(fatte), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GraficoScansione)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_ConfrontoArchivio(benchmark::State& state) {
    constexpr int kColonne = 200000;
    MatriceColonne m;
    colonneCasuali(m, kColonne, 90, 5);
    std::vector<Estrazione> x(3000);
    // A fixed seed gives the same 3000 draws on every run.
    std::mt19937 g(3);
    for (Estrazione& e : x) {
        std::vector<int> v(90);
        for (int i = 0; i < 90; ++i) v[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(v.begin(), v.end(), g);
        // Only the first six are put in order. v[6] keeps its shuffled place, so the jolly taken
        // from it below always differs from the six numbers drawn.
        std::sort(v.begin(), v.begin() + 6);
        for (int i = 0; i < 6; ++i)
            e.numeri[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(v[static_cast<std::size_t>(i)]);
        e.jolly = v[6];
        e.data = "01-01-2020";
        e.anno = 2020;
    }
    analysis::DatiConfronto d{.estrazioni = &x,
                              .store = &m,
                              .NumColonne = kColonne,
                              .ColonneCaricate = kColonne,
                              .root = nullptr,
                              .thread = 0};
    std::int64_t coppie = 0;
    for (auto _ : state) {
        auto e = analysis::confrontaConArchivio(d);
        // The cast comes before the product so that it is formed in 64 bits: 200,000 columns by
        // 3000 draws are 600,000,000 pairs, and four such passes would already exceed a 32-bit
        // sum.
        coppie += static_cast<std::int64_t>(kColonne) * e.estrazioni;
        benchmark::DoNotOptimize(e.totali);
    }
    state.counters["confronti/s"] =
        benchmark::Counter(static_cast<double>(coppie), benchmark::Counter::kIsRate);
}
// Real time is needed for the rate because the work is spread over threads; the CPU time of the
// calling thread would miss their share.
BENCHMARK(BM_ConfrontoArchivio)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_SpoglioVideo(benchmark::State& state) {
    constexpr int kColonne = 2000000;
    MatriceColonne m;
    colonneCasuali(m, kColonne, 90, 9);
    std::vector<Colonna> colonne(kColonne);
    // Columns are numbered from 1 in the store and from 0 in the vector, so column 1 lands in
    // colonne[0]. The copy stays outside the timing.
    for (int j = 1; j <= kColonne; ++j)
        std::copy_n(m.colonna(j), 6, colonne[static_cast<std::size_t>(j - 1)].begin());
    analysis::ColonnaSpoglio estrazione;
    // The draw is an array indexed by number: its six numbers hold 1, and 50 holds 2 to set it
    // apart from them.
    for (int n : {3, 17, 28, 44, 61, 89}) estrazione.ConteggiPunti[static_cast<std::size_t>(n)] = 1;
    estrazione.ConteggiPunti[50] = 2;
    for (auto _ : state) {
        const analysis::EsitoSpoglioVideo e = analysis::spoglioVideo(colonne, estrazione);
        benchmark::DoNotOptimize(e.conti);
    }
    // Each iteration goes through the whole list, so the total is its length times the iterations,
    // whose number the library chooses here.
    state.counters["colonne/s"] =
        benchmark::Counter(static_cast<double>(kColonne) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpoglioVideo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
