// Development of a crossword, every line integral, both diagonal families,
// on one thread and on every core (KLB_BENCH_THREADS sets the count): a
// 25 x 25 grid (11,132,000 columns: 50 lines of 25 numbers, two main
// diagonals of 25 and 76 secondary diagonals of 6 to 24) and an 8 x 8 grid
// (536 columns: 16 lines and two main diagonals of 8 numbers, 8 secondary
// diagonals of 6 and 7), where a run is mostly its set-up. The every-core runs must give the
// one-thread columns in the same order (that reference is made before the
// timed runs); "colonne/s" is the rate. The equal-columns
// option is measured apart on a 15 x 15 grid whose lines share numbers, with
// its one-pass set beside the plain scan of the earlier lines' columns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "core/crossword/check.h"
#include "core/crossword/develop.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "thread_tutti.h"

namespace {

using namespace klb;

// Numbers distinct along every row, column and diagonal of up to 25 cells:
// 7 r + 4 c, whose steps 7, 4, 11 and 3 repeat only after 30 cells mod 90.
StatoCruciverba grande(int lato = 25) {
    StatoCruciverba g;
    g.GrigliaRighe = g.GrigliaColonne = lato;
    for (int r = 0; r < lato; ++r)
        for (int c = 0; c < lato; ++c) g.imposta(r, c, (7 * r + 4 * c) % 90 + 1);
    g.ModoCruciverba = 1;
    g.DiagPrincipali = g.DiagSecondarie = 1;
    return g;
}

RichiestaCruciverba richiesta(const StatoCruciverba& g, unsigned thread) {
    RichiestaCruciverba r;
    r.schema = g;
    r.totalePrevisto = totaliColonne(g, contaSistemi(g)).totale;
    r.MaxColonne = static_cast<std::int32_t>(r.totalePrevisto + 1);
    r.thread = thread;
    return r;
}

// The one-thread development of the 25 x 25 grid, made once per process.
const RisultatoCruciverba& riferimento() {
    static const RisultatoCruciverba r = sviluppaCruciverba(richiesta(grande(), 1));
    return r;
}

void Sviluppo(benchmark::State& state) {
    const int lato = static_cast<int>(state.range(0));
    const bool tutti = state.range(1) != 0;
    const unsigned thread = tutti ? bench::threadTutti() : 1;
    const StatoCruciverba g = grande(lato);
    // Made before the timed runs, which it would otherwise slow down.
    RisultatoCruciverba piccolo;
    const RisultatoCruciverba* rif = nullptr;
    if (tutti) {
        if (lato == 25) {
            rif = &riferimento();
        } else {
            piccolo = sviluppaCruciverba(richiesta(g, 1));
            rif = &piccolo;
        }
    }
    std::int64_t colonne = 0;
    bool confrontato = false;
    for (auto _ : state) {
        RisultatoCruciverba r = sviluppaCruciverba(richiesta(g, thread));
        if (!r.completo()) state.SkipWithError("run not completed");
        colonne += r.NumColonne;
        if (rif && !confrontato) {
            state.PauseTiming();
            confrontato = true;
            bool uguali = rif->NumColonne == r.NumColonne;
            for (std::int32_t j = 1; uguali && j <= r.NumColonne; ++j)
                uguali = std::equal(rif->store.colonna(j), rif->store.colonna(j) + 6,
                                    r.store.colonna(j));
            if (!uguali) state.SkipWithError("every core gave other columns than one thread");
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(r.NumColonne);
    }
    state.counters["colonne"] =
        static_cast<double>(colonne) / static_cast<double>(state.iterations());
    state.counters["colonne/s"] =
        benchmark::Counter(static_cast<double>(colonne), benchmark::Counter::kIsRate);
    state.counters["thread"] = bench::threadUsati(thread);
}
BENCHMARK(Sviluppo)
    ->ArgsProduct({{25}, {0, 1}})
    ->ArgNames({"lato", "tutti"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
// The small grid, timed over many runs.
void sviluppoPiccolo(benchmark::State& state) { Sviluppo(state); }
BENCHMARK(sviluppoPiccolo)
    ->ArgsProduct({{8}, {0, 1}})
    ->ArgNames({"lato", "tutti"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The check of the 25 x 25 crossword's 11 million columns against a draw,
// grouped by grid line through its index; "arresto_s" is how long a stop
// asked in the middle of a run takes to end it.
void BM_SpoglioCruciverba(benchmark::State& state) {
    const RisultatoCruciverba& a = riferimento();
    const SistemaCruciverba indice = leggiSistemaCruciverba(a.s2k);
    RichiestaSpoglioCruciverba q;
    q.store = &a.store;
    q.colonne = a.NumColonne;
    q.indice = &indice;
    for (int n : {1, 8, 15, 22, 29, 36})
        q.estrazione.ConteggiPunti[static_cast<std::size_t>(n)] = 1;
    q.estrazione.ConteggiPunti[43] = 2;
    q.estrazione.ConteggiPunti[0] = 43;
    std::int64_t colonne = 0;
    for (auto _ : state) {
        const EsitoSpoglioCruciverba e = eseguiSpoglio(q);
        if (e.indiceErrato || e.righe.empty())
            state.SkipWithError("the index does not group the columns");
        colonne += e.colonne;
        benchmark::DoNotOptimize(e.totali);
    }
    state.counters["colonne/s"] =
        benchmark::Counter(static_cast<double>(colonne), benchmark::Counter::kIsRate);
    std::stop_source fonte;
    std::chrono::steady_clock::time_point chiesto;
    std::jthread ferma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        chiesto = std::chrono::steady_clock::now();
        fonte.request_stop();
    });
    eseguiSpoglio(q, fonte.get_token());
    const auto fine = std::chrono::steady_clock::now();
    ferma.join();
    state.counters["arresto_s"] = std::chrono::duration<double>(fine - chiesto).count();
}
BENCHMARK(BM_SpoglioCruciverba)->Unit(benchmark::kMillisecond)->UseRealTime();

// 15 x 15 of eight numbers along every line: many equal columns.
StatoCruciverba ripetuta() {
    StatoCruciverba g;
    g.GrigliaRighe = g.GrigliaColonne = 15;
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c) g.imposta(r, c, (r + 2 * c) % 11 + 1);
    g.ModoCruciverba = 1;
    g.DiagSecondarie = 1;
    g.EliminaColonneUguali = 1;
    return g;
}

void colonneUguali(benchmark::State& state) {
    const StatoCruciverba g = ripetuta();
    for (auto _ : state) {
        RisultatoCruciverba r = sviluppaCruciverba(richiesta(g, 1));
        state.counters["uguali"] = r.ContaUguali;
        state.counters["tenute"] = r.NumColonne;
    }
}
BENCHMARK(colonneUguali)->Unit(benchmark::kMillisecond);

// The plain search: every column against the kept columns of earlier lines.
void colonneUgualiScansione(benchmark::State& state) {
    StatoCruciverba g = ripetuta();
    g.EliminaColonneUguali = 0;
    for (auto _ : state) {
        RisultatoCruciverba tutte = sviluppaCruciverba(richiesta(g, 1));
        std::vector<std::array<std::uint8_t, 6>> tenute;
        std::size_t limite = 0;
        std::int32_t uguali = 0, j = 1;
        for (const SezioneGriglia& s : sezioniGriglia(g))
            for (const LineaGriglia& l : s.linee) {
                std::int64_t n = 0;
                for (const RunLinea& run : runLinea(g, l))
                    if (run.sistema()) n += colonneLinea(run.numeri, 0, run.fisse);
                limite = tenute.size();
                for (std::int64_t k = 0; k < n; ++k, ++j) {
                    const Colonna c = tutte.store.leggi(j);
                    if (std::find(tenute.begin(),
                                  tenute.begin() + static_cast<std::ptrdiff_t>(limite),
                                  c) != tenute.begin() + static_cast<std::ptrdiff_t>(limite))
                        ++uguali;
                    else
                        tenute.push_back(c);
                }
            }
        state.counters["uguali"] = uguali;
        state.counters["tenute"] = static_cast<double>(tenute.size());
    }
}
BENCHMARK(colonneUgualiScansione)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
