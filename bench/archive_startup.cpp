// Start-up work of the draw archive over 11,000 synthetic draws: the scans of
// the working selection (clean, and with damaged lines beside five personal
// archives, and the notice that names where those came from), the editor's
// read of the archive, the plain reading of every draw, and the rewrite of
// the working selection from the search settings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/delay_scans.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
#include "core/base/datapaths.h"

namespace {

namespace fs = std::filesystem;

struct Dati {
    fs::path dir;
    klb::DataRoot root;
    Dati()
        : dir(fs::temp_directory_path() / ("klb-bench-archive-" + std::to_string(::getpid()))),
          root(dir) {
        root.ensureLayout({});
        auto lines = klb::test::archivioSintetico(11000, 2026, 6000);
        klb::writeTextLines(root.resolve(klb::kFileArchivio), lines);
        klb::writeTextLines(root.resolve(klb::kFileSelezione), lines);
    }
    ~Dati() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Dati& dati() {
    static Dati d;
    return d;
}

void BM_ScansioniAvvio(benchmark::State& st) {
    klb::StatoArchivio s;
    for (auto _ : st) {
        klb::eseguiScansioniArchivio(dati().root, s);
        benchmark::DoNotOptimize(s.RitardoAmbi.data());
    }
    st.counters["draws"] = s.NumColVincenti;
}
BENCHMARK(BM_ScansioniAvvio)->Unit(benchmark::kMillisecond);

// A selection of 11,000 draws with `st.range(0)` lines out of order, beside
// five personal archives of 11,000 draws: the damaged lines come from the
// archive, which is looked in after the personal archives, so every file is
// read. A scan should cost about what the clean one does.
struct DatiDanneggiati {
    fs::path dir;
    klb::DataRoot root;
    std::vector<std::string> archivio = klb::test::archivioSintetico(11000, 2026, 6000);
    DatiDanneggiati()
        : dir(fs::temp_directory_path() /
              ("klb-bench-archive-danni-" + std::to_string(::getpid()))),
          root(dir) {
        root.ensureLayout({});
        klb::writeTextLines(root.resolve(klb::kFileArchivio), archivio);
        for (int k = 1; k <= 5; ++k)
            klb::writeTextLines(root.resolve("vrel\\mio" + std::to_string(k) + ".cna"),
                                klb::test::archivioSintetico(11000, 100 + k));
    }
    ~DatiDanneggiati() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The selection is the archive with its lines 1000, 2000, ... swapped in
    // their first two numbers, in the archive too.
    void danneggia(std::size_t righe) {
        auto sel = archivio;
        for (std::size_t k = 1; k <= righe; ++k) {
            std::string& r = sel[k * 1000 - 1];
            r = r.substr(3, 3) + r.substr(0, 3) + r.substr(6);
        }
        klb::writeTextLines(root.resolve(klb::kFileArchivio), sel);
        klb::writeTextLines(root.resolve(klb::kFileSelezione), sel);
    }
};

DatiDanneggiati& datiDanneggiati() {
    static DatiDanneggiati d;
    return d;
}

void BM_ScansioniConRigheDanneggiate(benchmark::State& st) {
    DatiDanneggiati& d = datiDanneggiati();
    d.danneggia(static_cast<std::size_t>(st.range(0)));
    klb::StatoArchivio s;
    for (auto _ : st) {
        klb::eseguiScansioniArchivio(d.root, s);
        benchmark::DoNotOptimize(s.RitardoAmbi.data());
    }
    st.counters["draws"] = s.NumColVincenti;
}
BENCHMARK(BM_ScansioniConRigheDanneggiate)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The notice of those lines, told once, where the origins are looked up:
// each file read once.
void BM_AvvisoRigheDanneggiate(benchmark::State& st) {
    DatiDanneggiati& d = datiDanneggiati();
    d.danneggia(static_cast<std::size_t>(st.range(0)));
    klb::StatoArchivio s;
    klb::eseguiScansioniArchivio(d.root, s);
    for (auto _ : st) benchmark::DoNotOptimize(klb::avvisoScansione(d.root, s));
}
BENCHMARK(BM_AvvisoRigheDanneggiate)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_LetturaEditor(benchmark::State& st) {
    for (auto _ : st) {
        auto g = klb::leggiArchivio(dati().root);
        benchmark::DoNotOptimize(g.righe.data());
    }
}
BENCHMARK(BM_LetturaEditor)->Unit(benchmark::kMillisecond);

// The plain reading of the whole archive: every line parsed into a draw.
void BM_LetturaEstrazioni(benchmark::State& st) {
    const auto file = dati().root.resolve(klb::kFileArchivio);
    for (auto _ : st) {
        auto l = klb::leggiEstrazioni(file, klb::kFileArchivio);
        benchmark::DoNotOptimize(l.estrazioni.data());
    }
}
BENCHMARK(BM_LetturaEstrazioni)->Unit(benchmark::kMillisecond);

void BM_SelezioneConFiltri(benchmark::State& st) {
    auto imp = klb::ImpostazioniRicerca::predefinite(11000);
    imp.selezione = true;
    imp.CheMese[8] = 0;
    imp.CheGiorno[6] = 0;
    klb::StatoArchivio s;
    for (auto _ : st) {
        benchmark::DoNotOptimize(klb::confermaRicerca(dati().root, imp, s).riuscita);
        benchmark::DoNotOptimize(s.NumColVincenti);
    }
    st.counters["selected"] = s.NumColVincenti;
}
BENCHMARK(BM_SelezioneConFiltri)->Unit(benchmark::kMillisecond);

}  // namespace
