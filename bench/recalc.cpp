// Recalculation of a saved system and the percentage reduction:
//  - BM_Ricalcolo: 1,000,000 saved columns judged under the 28 structural
//    count conditions ("colonne/s" read, in the run's own time), on one thread and
//    on every core (bench::threadTutti());
//  - BM_Riduzione: those 1,000,000 columns reduced at 50 % with a guarantee
//    of 5 and of 2 (TipoSviluppo 2 and 5), with the index of the kept
//    columns and with plain scans of them ("colonne/s" conditioned columns
//    handled; the ratio of the two rows is the gain of the index). The plain
//    scans stop at the time budget (KLB_BENCH_SECONDS, default 20) and are
//    measured on what they handled.
#include "core/develop/recalc.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "colonne_in_ordine.h"
#include "condizioni_strutturali.h"
#include "core/develop/reduction.h"
#include "core/system/system_files.h"
#include "thread_tutti.h"

namespace {

using namespace klb;
namespace fs = std::filesystem;

constexpr std::int32_t kColonne = 1000000;

// The first million columns of 1..40, in order, as a saved system holds them.
// Written once to a temporary file renamed into place: benches running at
// the same time (or a full disk) never read a file half written, and a
// later run reads the one already there.
const fs::path& fileSistema() {
    static const fs::path p = [] {
        const fs::path dir = fs::temp_directory_path() / "klb-bench-recalc";
        fs::create_directories(dir);
        const fs::path f = dir / "milione.cna";
        constexpr std::uintmax_t kByte = std::uintmax_t{kColonne} * 20;
        std::error_code ec;
        if (fs::file_size(f, ec) == kByte && !ec) return f;
        const fs::path tmp = dir / ("milione.cna." + std::to_string(::getpid()));
        {
            std::ofstream out(tmp, std::ios::binary);
            bench::scriviColonneInOrdine(out, kColonne);
            out.flush();
            if (!out) {
                fs::remove(tmp, ec);
                std::fprintf(stderr, "cannot write %s\n", tmp.c_str());
                std::exit(1);
            }
        }
        fs::rename(tmp, f);
        return f;
    }();
    return p;
}

DatiSviluppo dati() {
    DatiSviluppo r;
    for (int n = 1; n <= 40; ++n) r.StatoNumeriPronostico[n] = 1;
    bench::condizioniStrutturali(r.condizioni);
    r.fileSistema = fileSistema();
    r.NomeSistema = "milione";
    r.NomeFileSistema = "milione.cna";
    r.RigheSistema = kColonne;
    r.fileLavoro = fileSistema().parent_path() / "klb.klb";
    r.fileRidotto = fileSistema().parent_path() / "klb2.klb";
    r.MaxColonne = kColonne + 1;
    return r;
}

// Runs `corsa` on the bench's data (one thread, or every core) and reports
// the columns it examined a second. The time is the run's own, as the
// engine bench measures it: not the release of the store's pages after it
// (the program keeps them as the system's columns).
template <class Corsa>
void misuraColonne(benchmark::State& state, DatiSviluppo r, Corsa corsa) {
    r.thread = state.range(0) == 0 ? bench::threadTutti() : 1u;
    std::int64_t esaminate = 0;
    double secondi = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const EsitoSviluppo e = corsa(r);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        secondi += s;
        esaminate += e.ColonneEsaminate;
        state.counters["trovate"] = e.ColonneTrovate;
    }
    state.counters["colonne/s"] = secondi > 0 ? static_cast<double>(esaminate) / secondi : 0;
    state.counters["thread"] = bench::threadUsati(r.thread);
}

void BM_Ricalcolo(benchmark::State& state) {
    misuraColonne(state, dati(), [](const DatiSviluppo& r) { return ricalcolaColonne(r); });
}
BENCHMARK(BM_Ricalcolo)
    ->ArgName("un_thread")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// The development of 1..40 under the same conditions, for the rate the
// recalculation is compared with.
void BM_SviluppoStesseCondizioni(benchmark::State& state) {
    DatiSviluppo r = dati();
    r.MaxColonne = 0;
    misuraColonne(state, r, [](const DatiSviluppo& d) { return sviluppaColonne(d); });
}
BENCHMARK(BM_SviluppoStesseCondizioni)
    ->ArgName("un_thread")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

void BM_Riduzione(benchmark::State& state) {
    DatiSviluppo r = dati();
    r.TipoSviluppo = static_cast<std::int32_t>(state.range(0));
    r.PercentualeRiduzione = 50;
    const bool indice = state.range(1) != 0;
    const char* env = std::getenv("KLB_BENCH_SECONDS");
    const int budget = env ? std::atoi(env) : 20;
    std::int64_t fatte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DatiSviluppo senza = r;
        senza.condizioni = TabelleCondizioni{};
        EsitoSviluppo e = ricalcolaColonne(senza);  // every column, in the store
        state.ResumeTiming();
        std::stop_source stop;
        std::jthread orologio([&stop, budget](std::stop_token st) {
            const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(budget);
            while (!st.stop_requested() && std::chrono::steady_clock::now() < fine)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            stop.request_stop();
        });
        std::int64_t rappresentate = 0;
        const ProgressSink sink = [&rappresentate](const ProgressReport& p) {
            rappresentate = p.done;
        };
        const bool ok = riduzionePercentuale(r, e, sink, stop.get_token(), indice);
        orologio.request_stop();
        fatte += ok ? e.ColonneRappresentate : rappresentate;
        state.counters["tenute"] = ok ? e.ColonneFinali : -1;
    }
    state.counters["colonne/s"] =
        benchmark::Counter(static_cast<double>(fatte), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Riduzione)
    ->ArgNames({"tipo", "indice"})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Args({5, 1})
    ->Args({5, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
