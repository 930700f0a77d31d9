// The development engine: integral development of 30, 45 and 90 numbers with
// no condition, with the structural count conditions, and with 1000 filter
// columns, on one thread and on every core. Reported: candidate columns
// examined per second ("colonne/s"). A run longer than the time budget is
// stopped and measured on what it examined (KLB_BENCH_SECONDS, default 20).
// KLB_BENCH_THREADS sets the thread count of the "every core" runs.
#include "core/develop/engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/base/portable_random.h"

namespace {

using namespace klb;

// Filtri: points only, judged once per five-number prefix. FiltriPunteggio:
// the same columns also scoring consecutives, judged candidate by candidate.
// FiltriUguali: 10000 filter columns on 40 numbers, points and consecutives,
// with a bound on equal points (the largest list the window holds).
enum Condizioni { Nessuna = 0, Strutturali = 1, Filtri = 2, FiltriPunteggio = 3, FiltriUguali = 4 };

DatiSviluppo dati(int numeri, int condizioni) {
    DatiSviluppo r;
    for (int n = 1; n <= numeri; ++n) r.StatoNumeriPronostico[n] = 1;
    if (condizioni == Strutturali) {
        // The 28 structural conditions of the count-type window, each
        // accepting the counts a column usually has, so most candidates walk
        // the whole chain.
        auto& t = r.condizioni;
        for (int code = 1; code <= 22; ++code) {
            t.CondAttiva[code] = 1;
            for (int v = 0; v <= 6; ++v) t.StatoCondStruttura[code][v] = 1;
            t.StatoCondStruttura[code][6] = 0;
        }
        for (int code : {38, 39, 40, 41, 62, 63}) {
            t.CondAttiva[code] = 1;
            for (int v = 0; v <= 6; ++v) t.StatoCondStruttura[code][v] = 1;
        }
        t.StatoCondStruttura[1][6] = 1;
        t.StatoCondStruttura[3][6] = 1;
    } else if (condizioni == Filtri || condizioni == FiltriPunteggio || condizioni == FiltriUguali) {
        // 1000 filter columns of 15 numbers refusing 5 and 6 points (and, for
        // FiltriPunteggio, accepting every consecutive score): every
        // candidate is scored on all of them.
        auto& f = r.filtri.colonne;
        const int quante = condizioni == FiltriUguali ? kMaxColFiltro : 1000;
        f.NumColFiltro = quante;
        f.dimensiona(quante);
        if (condizioni == FiltriUguali) f.UgualiPuntiMax[6] = 0;
        PortableRandom rnd;
        for (int c = 1; c <= quante; ++c) {
            int messi = 0;
            while (messi < 15) {
                const int n = 1 + static_cast<int>(rnd.below(90));
                if (f.ColFiltroNumeri[c][n]) continue;
                f.ColFiltroNumeri[c][n] = 1;
                ++messi;
            }
            for (int v = 0; v <= 4; ++v) f.ColFiltroPunti[c][v] = 1;
            if (condizioni != Filtri)
                for (int v = 0; v <= 6; ++v) f.ColFiltroConsecutivi[c][v] = 1;
        }
        r.condizioni.CondAttiva[0] = 1;
    }
    return r;
}

void BM_Sviluppo(benchmark::State& state) {
    DatiSviluppo r = dati(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // KLB_BENCH_THREADS caps "every core" (to measure the scaling).
    const char* nt = std::getenv("KLB_BENCH_THREADS");
    const unsigned tutti = nt ? static_cast<unsigned>(std::max(1, std::atoi(nt)))
                              : std::max(1u, std::thread::hardware_concurrency());
    r.thread = state.range(2) == 0 ? tutti : 1u;
    const char* env = std::getenv("KLB_BENCH_SECONDS");
    const int budget = env ? std::atoi(env) : 20;
    std::int64_t esaminate = 0;
    double secondi = 0;
    for (auto _ : state) {
        std::stop_source src;
        std::jthread timer([&src, budget](std::stop_token st) {
            const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(budget);
            while (!st.stop_requested() && std::chrono::steady_clock::now() < fine)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            src.request_stop();
        });
        const auto t0 = std::chrono::steady_clock::now();
        EsitoSviluppo e = sviluppaColonne(r, {}, src.get_token());
        const auto t1 = std::chrono::steady_clock::now();
        timer.request_stop();
        esaminate += e.ColonneEsaminate;
        secondi += std::chrono::duration<double>(t1 - t0).count();
        state.counters["trovate"] = e.ColonneTrovate;
        state.counters["completo"] = e.interrotto ? 0 : 1;
        benchmark::DoNotOptimize(e.NumColonne);
    }
    state.counters["colonne/s"] = secondi > 0 ? static_cast<double>(esaminate) / secondi : 0;
    state.counters["thread"] = r.thread;
}

void argomenti(benchmark::internal::Benchmark* b) {
    for (int numeri : {30, 45, 90})
        for (int cond : {Nessuna, Strutturali, Filtri, FiltriPunteggio})
            for (int tutti : {1, 0}) b->Args({numeri, cond, tutti});
    for (int tutti : {1, 0}) b->Args({40, FiltriUguali, tutti});
}

}  // namespace

BENCHMARK(BM_Sviluppo)
    ->Apply(argomenti)
    ->ArgNames({"numeri", "condizioni", "un_thread"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
