// The win distribution of six drawn numbers, run once per row:
//  - BM_SubsetCountsVsScan: 30 numbers, 10,000 columns, one thread each:
//    the subset counts against the plain scan of every column per outcome;
//    the results are compared and `ratio` is how many times faster the
//    subset counts are (wanted: 50 or more);
//  - BM_NinetyNumbers/1000 and /100000: every outcome of the 90 numbers on
//    every core (wanted: under 2 minutes, and about as fast with 100,000
//    columns as with 1,000); with 1,000 columns also one thread, stopped at
//    the time budget (KLB_BENCH_SECONDS, default 20) and measured on what
//    it counted: `cores_ratio` is the gain of every core (wanted: 3 or
//    more). The all-core and one-thread results are compared on five drawn
//    numbers, which one thread finishes.
#include "core/analysis/win_distribution.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "colonne_casuali.h"
#include "thread_tutti.h"

namespace {

using namespace klb;
using namespace klb::analysis;
using Orologio = std::chrono::steady_clock;

using bench::colonneCasuali;

DatiVincite dati(const MatriceColonne& m, int colonne, int numeri, MetodoConteggio metodo,
                 unsigned thread) {
    DatiVincite d;
    d.store = &m;
    d.prima = 1;
    d.ultima = colonne;
    for (int i = 1; i <= numeri; ++i) d.numeri.push_back(i);
    d.metodo = metodo;
    d.thread = thread;
    return d;
}

double secondi(Orologio::time_point t0) {
    return std::chrono::duration<double>(Orologio::now() - t0).count();
}

// CPU time of the whole process (every thread): on a shared machine the
// wall time depends on the others' load, the CPU time much less.
double cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SubsetCountsVsScan(benchmark::State& state) {
    MatriceColonne m;
    colonneCasuali(m, 10000, 30, 7);
    for (auto _ : state) {
        auto t0 = Orologio::now();
        double c0 = cpu();
        auto veloce =
            contaVincite(preparaVincite(dati(m, 10000, 30, MetodoConteggio::Inclusione, 1)), 6,
                         ModoClassi::Completa);
        const double tv = secondi(t0), cv = cpu() - c0;
        t0 = Orologio::now();
        c0 = cpu();
        auto piano = contaVincite(preparaVincite(dati(m, 10000, 30, MetodoConteggio::Scansione, 1)),
                                  6, ModoClassi::Completa);
        const double tp = secondi(t0), cp = cpu() - c0;
        state.counters["subset_cpu_s"] = cv;
        state.counters["scan_cpu_s"] = cp;
        state.counters["cpu_ratio"] = cp / cv;
        if (!veloce || !piano || !(*veloce == *piano)) state.SkipWithError("results differ");
        state.counters["subset_s"] = tv;
        state.counters["scan_s"] = tp;
        state.counters["ratio"] = tp / tv;
        state.counters["outcomes"] = static_cast<double>(veloce ? veloce->contati : 0);
    }
}
BENCHMARK(BM_SubsetCountsVsScan)->Iterations(1)->Unit(benchmark::kSecond);

void BM_NinetyNumbers(benchmark::State& state) {
    const int colonne = static_cast<int>(state.range(0));
    MatriceColonne m;
    colonneCasuali(m, colonne, 90, 11);
    for (auto _ : state) {
        auto t0 = Orologio::now();
        const double c0 = cpu();
        const auto p =
            preparaVincite(dati(m, colonne, 90, MetodoConteggio::Automatico, bench::threadTutti()));
        auto tutti = contaVincite(p, 6, ModoClassi::Completa);
        const double tn = secondi(t0);
        state.counters["all_cores_cpu_s"] = cpu() - c0;
        if (!tutti) state.SkipWithError("stopped");
        state.counters["all_cores_s"] = tn;
        state.counters["threads"] = bench::threadUsati(0);
        state.counters["outcomes_per_s"] = static_cast<double>(tutti ? tutti->contati : 0) / tn;
        if (colonne != 1000) continue;
        // One thread for the time budget, measured on what it counted.
        const char* e = std::getenv("KLB_BENCH_SECONDS");
        const double budget = e ? std::atof(e) : 20.0;
        std::stop_source ss;
        std::int64_t fatti = 0;
        t0 = Orologio::now();
        const double c1 = cpu();
        const auto p1 = preparaVincite(dati(m, colonne, 90, MetodoConteggio::Automatico, 1));
        contaVincite(
            p1, 6, ModoClassi::Completa,
            [&](const ProgressReport& r) {
                fatti = r.done;
                if (secondi(t0) > budget) ss.request_stop();
            },
            ss.get_token());
        const double t1 = secondi(t0);
        state.counters["one_thread_cpu_per_outcome_ns"] =
            (cpu() - c1) / static_cast<double>(fatti) * 1e9;
        const double rate1 = static_cast<double>(fatti) / t1;
        state.counters["one_thread_outcomes_per_s"] = rate1;
        state.counters["cores_ratio"] = (static_cast<double>(tutti->contati) / tn) / rate1;
        // Equal results, one thread and every core, on five drawn numbers.
        auto a = contaVincite(p, 5, ModoClassi::Completa);
        auto b = contaVincite(p1, 5, ModoClassi::Completa);
        if (!a || !b || !(*a == *b)) state.SkipWithError("results differ");
    }
}
BENCHMARK(BM_NinetyNumbers)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
