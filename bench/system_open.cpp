// Opening a saved system whose columns do not all fit the column store
// ("colonne/s": lines of its column file handled per second, in real time):
//  - BM_ApriSistema: 1,000,000 and 100,000 columns with a store of half as
//    many, so that the first half goes to the working file and the second
//    into the store; each line is checked once, the store's read from where
//    the working file's end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cartella_dati.h"
#include "colonne_in_ordine.h"
#include "core/session/session.h"
#include "core/system/definition_file.h"
#include "core/system/system_files.h"

namespace {

using namespace klb;
namespace fs = std::filesystem;

using bench::cartella;

// klb\<nome>.qdf and .cna of `n` columns of 1..40 in order, `nelloStore` of
// them in the store when it was saved.
std::string sistema(std::int64_t n, std::int32_t nelloStore) {
    const std::string nome = "apri" + std::to_string(n);
    const DataRoot& root = cartella().root();
    if (fs::exists(root.resolve("klb\\" + nome + ".cna"))) return nome;
    SistemaCorrente sys;
    TabelleCondizioni tab;
    FiltriSistema fil;
    sys.TipoSistema = "Sistema Colonnare";
    sys.NumColonne = nelloStore;
    sys.ColonneCaricate = sys.ColonneFinali = sys.ColonneTrovate = static_cast<std::int32_t>(n);
    std::ofstream qdf(root.resolve("klb\\" + nome + ".qdf"), std::ios::binary);
    for (const std::string& l : scriviDefinizione(sys, tab, fil, true)) qdf << l << "\r\n";
    std::ofstream cna(root.resolve("klb\\" + nome + ".cna"), std::ios::binary);
    bench::scriviColonneInOrdine(cna, n);
    return nome;
}

void BM_ApriSistema(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    const auto store = static_cast<std::int32_t>(n / 2);
    const std::string nome = sistema(n, store);
    Sessione s(cartella().root());
    s.MaxColonne = store;
    s.MatriceColonne_.alloca(store);
    for (auto _ : state) {
        s.sistema.StatoCaricamentoSistema = 0;
        const EsitoSistema e = apriSistema(s, nome);
        if (!e.ok || s.sistema.NumColonne != store) {
            state.SkipWithError(("not opened: " + e.errore).c_str());
            return;
        }
    }
    state.counters["colonne/s"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ApriSistema)->Arg(1000000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
