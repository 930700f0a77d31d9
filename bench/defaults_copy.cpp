// The first start's copy of the shipped defaults into an empty data folder:
// 153 small files in 20 folders, about as the program ships them, each saved
// atomically and flushed to disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/datapaths.h"

namespace {

namespace fs = std::filesystem;

// Writes a tree of filler files once, then times `ensureLayout` copying it into a data folder that
// is new at each iteration. The tree is a static of the benchmark, so it is reused between runs
// and removed at exit.
struct Predefiniti {
    // The process id keeps two benches running at once out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("klb-bench-defaults-" + std::to_string(::getpid()));
    Predefiniti() {
        int n = 0;
        // The counter `n` runs on across folders, so names go from f0 to f152 without repeats.
        auto file = [&](const fs::path& cartella, std::size_t byte) {
            fs::create_directories(dir / "defaults" / cartella);
            std::ofstream(dir / "defaults" / cartella / ("f" + std::to_string(n++) + ".dat"),
                          std::ios::binary)
                << std::string(byte, 'x');
        };
        for (int i = 0; i < 40; ++i) file("help", 3000);
        for (int i = 0; i < 5; ++i) file("vrel", 800);
        for (int i = 0; i < 3; ++i) file("midi", 20000);
        for (int i = 0; i < 3; ++i) file("piramide", 500);
        // The first six categories get 7 files and the other ten get 6, 102 in all; with the 51
        // above that makes 153.
        for (int c = 0; c < 16; ++c)  // the picture categories
            for (int i = 0; i < 6 + (c < 6); ++i) file("Immagini/cat" + std::to_string(c), 4000);
    }
    ~Predefiniti() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_CopiaPredefiniti(benchmark::State& st) {
    static Predefiniti p;
    int giro = 0;
    for (auto _ : st) {
        st.PauseTiming();
        // A new number each time, because a folder already filled would no longer measure a first
        // start. Creating the root and deleting the copy stay outside the timing.
        const fs::path dati = p.dir / ("dati" + std::to_string(giro++));
        klb::DataRoot root(dati);
        st.ResumeTiming();
        benchmark::DoNotOptimize(root.ensureLayout(p.dir / "defaults"));
        st.PauseTiming();
        std::error_code ec;
        fs::remove_all(dati, ec);
        st.ResumeTiming();
    }
    st.counters["files"] = static_cast<double>(klb::shippedDefaults(p.dir / "defaults").size());
}
BENCHMARK(BM_CopiaPredefiniti)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
