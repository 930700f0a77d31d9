// The development engine: integral development under each kind of condition
// (none, the structural count conditions, 1000 filter columns by points and
// by points and consecutives, 10000 filter columns with a bound on equal
// points, 20 full AND/OR quadri), on one thread and on every core. Reported:
// candidate columns examined per second ("colonne/s", and per second of
// processor time, "colonne/s_cpu", the fairer figure for one thread on a
// busy machine). "Every core": bench::threadTutti().
//
// A few sizes per kind, one row each:
//  - BM_Sviluppo: 90 numbers (40 for the two largest filter kinds), stopped
//    at the time budget (KLB_BENCH_SECONDS, default 5) and measured on what
//    it examined;
//  - BM_SviluppoBreve: 45 numbers of every kind and 30 with none or the
//    structural conditions (and 60 with them on one thread), runs of tens
//    of milliseconds, each made 7 times
//    and reported by the median (and the fastest, "min_ms"): one run on a
//    shared machine can take twice its time;
//  - BM_SviluppoPiccolo: 8 numbers with no condition and 12 with the
//    structural conditions, runs mostly of set-up, where every core must not
//    be slower than one thread; 18, 22 and 28 numbers (18,564 to 376,740
//    candidates) either side of where a run starts to be split; 11 runs
//    each, by the median.
//
// The references: a plain program writing every column of 90 numbers into
// fresh memory (the floor of any run that keeps them all), a plain six-loop
// program judging the 28 structural conditions on every value of each column
// (calcolaValori, one pass), and
// the orthogonal "2 if 2" run on 90 numbers starting from columns that
// already hold every pair.
#include "core/develop/engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

#include "condizioni_strutturali.h"
#include "core/base/portable_random.h"
#include "core/conditions/values.h"
#include "core/conditions/values_tables.h"
#include "filtri_casuali.h"
#include "thread_tutti.h"

namespace {

using namespace klb;

// Filtri: points only. FiltriPunteggio: the same columns also scoring
// consecutives. Both are judged by masks of the sixth number, prefix by
// prefix.
// FiltriUguali: 10000 filter columns on 40 numbers, points and consecutives,
// with a bound on equal points (the largest list the window holds). Quadri:
// 20 full OR quadri of 1000 filter columns each, every count of passed OR
// quadri accepted, so that every candidate is judged on all 20000.
enum Condizioni {
    Nessuna = 0,
    Strutturali = 1,
    Filtri = 2,
    FiltriPunteggio = 3,
    FiltriUguali = 4,
    Quadri = 5
};

DatiSviluppo dati(int numeri, int condizioni) {
    DatiSviluppo r;
    for (int n = 1; n <= numeri; ++n) r.StatoNumeriPronostico[n] = 1;
    if (condizioni == Strutturali) {
        bench::condizioniStrutturali(r.condizioni);
    } else if (condizioni == Filtri || condizioni == FiltriPunteggio ||
               condizioni == FiltriUguali) {
        // 1000 filter columns of 15 numbers refusing 5 and 6 points (and, for
        // FiltriPunteggio, accepting every consecutive score): every
        // candidate is scored on all of them.
        const int quante = condizioni == FiltriUguali ? kMaxColFiltro : 1000;
        bench::filtriCasuali(r, quante, condizioni != Filtri);
        if (condizioni == FiltriUguali) r.filtri.colonne.UgualiPuntiMax[6] = 0;
    } else if (condizioni == Quadri) {
        QuadriAndOr& q = r.filtri.quadri;
        PortableRandom rnd;
        for (std::size_t k = 1; k <= kMaxQuadri; ++k) {
            q.QuadroAttivo[k] = 1;
            q.QuadroNumColonne[k] = kMaxColQuadro;
            q.ColonneQuadro[k].assign(kMaxColQuadro + 1, {});
            for (std::size_t c = 1; c <= kMaxColQuadro; ++c) {
                for (int messi = 0; messi < 15;) {
                    const auto n = 1 + static_cast<std::size_t>(rnd.below(90));
                    if (q.ColonneQuadro[k][c][n]) continue;
                    q.ColonneQuadro[k][c][n] = 1;
                    ++messi;
                }
                for (std::size_t h = 0; h <= 4; ++h) q.QuadroColPunti[k][c][h] = 1;
            }
        }
        q.QuadriOrAccettati.fill(1);
    }
    return r;
}

// The median of a few run times (the upper one of the middle two).
double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double secondiCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int budgetSecondi() {
    const char* env = std::getenv("KLB_BENCH_SECONDS");
    return env ? std::atoi(env) : 5;
}

// `budget`: with a time budget, a timer thread stops the run at its end; the
// small runs have none (starting that thread would cost more than the run).
// `volte`: runs made, reported by the median run (and the fastest).
void sviluppo(benchmark::State& state, bool budget, int volte) {
    DatiSviluppo r = dati(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    r.thread = state.range(2) == 0 ? bench::threadTutti() : 1u;
    const int secondiBudget = budgetSecondi();
    std::vector<double> tempi, cpu;
    std::int64_t esaminate = 0;
    for (auto _ : state) {
        for (int v = 0; v < volte; ++v) {
            std::stop_source src;
            // Wakes at once when the run ends: a timer polling every 20 ms
            // kept the run open up to 20 ms more (more on a busy machine).
            std::jthread timer;
            if (budget)
                timer = std::jthread([&src, secondiBudget](std::stop_token st) {
                    std::mutex m;
                    std::condition_variable_any cv;
                    std::unique_lock lk(m);
                    const auto fine =
                        std::chrono::steady_clock::now() + std::chrono::seconds(secondiBudget);
                    if (!cv.wait_until(lk, st, fine, [] { return false; })) src.request_stop();
                });
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = secondiCpu();
            EsitoSviluppo e = sviluppaColonne(r, {}, src.get_token());
            const auto t1 = std::chrono::steady_clock::now();
            cpu.push_back(secondiCpu() - c0);
            if (budget) timer.request_stop();
            // A stopped run is measured on what it examined.
            esaminate = e.ColonneEsaminate;
            // The time is the run's own: not the timer's end nor the
            // release of the store's pages after it.
            tempi.push_back(std::chrono::duration<double>(t1 - t0).count());
            state.counters["trovate"] = e.ColonneTrovate;
            state.counters["completo"] = e.interrotto ? 0 : 1;
            benchmark::DoNotOptimize(e.NumColonne);
        }
        state.SetIterationTime(mediana(tempi));
    }
    const double t = mediana(tempi), c = mediana(cpu);
    state.counters["colonne/s"] = t > 0 ? static_cast<double>(esaminate) / t : 0;
    state.counters["colonne/s_cpu"] = c > 0 ? static_cast<double>(esaminate) / c : 0;
    if (volte > 1) state.counters["min_ms"] = 1000 * *std::min_element(tempi.begin(), tempi.end());
    state.counters["thread"] = bench::threadUsati(r.thread);
}

void BM_Sviluppo(benchmark::State& state) { sviluppo(state, true, 1); }
void BM_SviluppoBreve(benchmark::State& state) { sviluppo(state, true, 7); }
void BM_SviluppoPiccolo(benchmark::State& state) { sviluppo(state, false, 11); }

// The plain references run the six loops over 1..90 until done or out of
// time; `giudica` says whether a column is kept, and the kept ones are
// written into a freshly allocated store.
template <class Giudice>
void seiCicli(benchmark::State& state, Giudice giudica) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(budgetSecondi());
    std::int64_t esaminate = 0, tenute = 0;
    double secondi = 0, cpu = 0;
    bool completo = true;
    for (auto _ : state) {
        MatriceColonne store;
        if (!store.alloca(622614630 + 1)) {
            state.SkipWithError("no memory");
            return;
        }
        std::uint8_t* dove = store.colonna(1);
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = secondiCpu();
        Colonna c{};
        for (c[0] = 1; c[0] <= 85 && completo; ++c[0]) {
            for (c[1] = c[0] + 1; c[1] <= 86; ++c[1]) {
                if (std::chrono::steady_clock::now() > fine) {
                    completo = false;
                    break;
                }
                for (c[2] = c[1] + 1; c[2] <= 87; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= 88; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= 89; ++c[4])
                            for (c[5] = c[4] + 1; c[5] <= 90; ++c[5]) {
                                ++esaminate;
                                if (!giudica(c)) continue;
                                std::memcpy(dove, c.data(), 6);
                                dove += 6;
                                ++tenute;
                            }
            }
        }
        cpu += secondiCpu() - c0;
        secondi += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(store.colonna(1)[0]);
    }
    state.counters["colonne/s"] = secondi > 0 ? static_cast<double>(esaminate) / secondi : 0;
    state.counters["colonne/s_cpu"] = cpu > 0 ? static_cast<double>(esaminate) / cpu : 0;
    state.counters["trovate"] = static_cast<double>(tenute);
    state.counters["completo"] = completo ? 1 : 0;
}

void BM_RiferimentoScrittura(benchmark::State& state) {
    seiCicli(state, [](const Colonna&) { return true; });
}

void BM_RiferimentoStrutturali(benchmark::State& state) {
    const DatiSviluppo r = dati(90, Strutturali);
    std::vector<int> codici;
    for (int code = 0; code <= 200; ++code)
        if (r.condizioni.CondAttiva[code] == 1) codici.push_back(code);
    ContestoValori ctx;
    impostaPronostico(ctx, r.StatoNumeriPronostico);
    // Every value of the column in one pass, then the state of each code.
    ValoriColonna v;
    seiCicli(state, [&](const Colonna& c) {
        calcolaValori(c, ctx, v);
        for (int code : codici)
            if (statoDelValore(code, v.valore[static_cast<std::size_t>(code)], r.condizioni)
                    .stato != kStatoAccettato)
                return false;
        return true;
    });
    state.counters["condizioni"] = static_cast<double>(codici.size());
}

// "2 if 2" on 90 numbers from 435 columns holding every pair: 15 groups of six
// numbers, and for each two groups their halves crossed.
// Under the 28 structural conditions it keeps nothing more, and is compared
// with their integral development on as many threads.
void BM_Ortogonale2se2(benchmark::State& state) {
    DatiSviluppo r = dati(90, static_cast<int>(state.range(0)));
    r.CodiceGaranzia = 4;
    r.TipoSviluppo = 2;
    auto ordina = [](Colonna c) {
        std::sort(c.begin(), c.end());
        return c;
    };
    for (int g = 0; g < 15; ++g) {
        Colonna c{};
        for (int i = 0; i < 6; ++i)
            c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(6 * g + i + 1);
        r.ColonneIniziali.push_back(c);
    }
    for (int a = 0; a < 15; ++a)
        for (int b = a + 1; b < 15; ++b)
            for (int ha = 0; ha < 2; ++ha)
                for (int hb = 0; hb < 2; ++hb) {
                    Colonna c{};
                    for (int i = 0; i < 3; ++i) {
                        c[static_cast<std::size_t>(i)] =
                            static_cast<std::uint8_t>(6 * a + 3 * ha + i + 1);
                        c[static_cast<std::size_t>(3 + i)] =
                            static_cast<std::uint8_t>(6 * b + 3 * hb + i + 1);
                    }
                    r.ColonneIniziali.push_back(ordina(c));
                }
    r.thread = state.range(1) == 0 ? bench::threadTutti() : 1u;
    for (auto _ : state) {
        EsitoSviluppo e = sviluppaColonne(r);
        state.counters["finali"] = e.ColonneFinali;
        state.counters["trovate"] = e.ColonneTrovate;
        state.counters["esaminate"] = static_cast<double>(e.ColonneEsaminate);
        benchmark::DoNotOptimize(e.NumColonne);
    }
}

void argomenti(benchmark::internal::Benchmark* b) {
    for (int cond : {Nessuna, Strutturali, Filtri, FiltriPunteggio})
        for (int tutti : {1, 0}) b->Args({90, cond, tutti});
    for (int tutti : {1, 0}) b->Args({40, FiltriUguali, tutti});
    for (int tutti : {1, 0}) b->Args({40, Quadri, tutti});
}

void argomentiBrevi(benchmark::internal::Benchmark* b) {
    for (int cond : {Nessuna, Strutturali})
        for (int tutti : {1, 0}) b->Args({30, cond, tutti});
    for (int cond : {Nessuna, Strutturali, Filtri, FiltriPunteggio})
        for (int tutti : {1, 0}) b->Args({45, cond, tutti});
    // One thread under the structural conditions on 60 numbers too (50
    // million candidates, a few tenths of a second): beside 45, where the
    // hot loops' placement shows against their instructions.
    b->Args({60, Strutturali, 1});
}

}  // namespace

BENCHMARK(BM_Sviluppo)
    ->Apply(argomenti)
    ->ArgNames({"numeri", "condizioni", "un_thread"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

BENCHMARK(BM_SviluppoBreve)
    ->Apply(argomentiBrevi)
    ->ArgNames({"numeri", "condizioni", "un_thread"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_SviluppoPiccolo)
    ->ArgsProduct({{8}, {Nessuna}, {1, 0}})
    ->ArgsProduct({{12, 18, 22, 28}, {Strutturali}, {1, 0}})
    ->ArgNames({"numeri", "condizioni", "un_thread"})
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

BENCHMARK(BM_RiferimentoScrittura)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RiferimentoStrutturali)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ortogonale2se2)
    ->ArgsProduct({{Nessuna, Strutturali}, {1, 0}})
    ->ArgNames({"condizioni", "un_thread"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
