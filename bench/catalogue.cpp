// Catalogue lookup and verification speed.
#include <benchmark/benchmark.h>

#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"

using namespace klb;

static void BM_LookupLargestTable(benchmark::State& state) {
    // The root names a folder not meant to exist, so the lookup is timed without a data folder
    // behind it.
    DataRoot root("/nonexistent");
    for (auto _ : state) {
        auto r = apriRidProgramma("O6N90F0G22V01", 0, root);
        benchmark::DoNotOptimize(r.conteggio);
    }
}
BENCHMARK(BM_LookupLargestTable);

static void BM_VerifyEveryBuiltTable(benchmark::State& state) {
    std::vector<std::pair<int, std::vector<std::string>>> tabelle;
    // The length is tested first, which makes the fixed positions after it valid to read.
    // "O6N90F0G22V01" passes, and its characters 3 and 4 give n = 90.
    for (const auto& nome : catalogue::tabelleDisponibili())
        if (nome.size() == 13 && nome[1] == '6' && nome[8] == '2' && nome[9] == '2')
            tabelle.emplace_back((nome[3] - '0') * 10 + (nome[4] - '0'),
                                 *catalogue::tabellaCatalogo(nome));
    for (auto _ : state) {
        // Parsing is timed along with the check, since each table is read again on every pass.
        for (const auto& [n, t] : tabelle) {
            EsitoVerifica e;
            auto tab = LeggiTabella(t, n, 6, e);
            benchmark::DoNotOptimize(garanziaTSeM(tab, 2, 2));
        }
    }
}
BENCHMARK(BM_VerifyEveryBuiltTable);
