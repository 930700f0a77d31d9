// The statistics refresh of the condition windows over a working selection of
// 10,000 draws: a first refresh reads the file and values every draw; moving
// the pointer to another row values the kept draws; coming back to a row
// already shown only recounts its kept values.
#include "core/condition_windows/digit_windows.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/base/textfile.h"

namespace {

using namespace klb;

// Writes a temporary file of random draws and times the same `statistiche` call on it with the
// archive object in three different states. What each benchmark measures is decided by what the
// object already holds when the call is made: nothing, the draws without their values, or both.
// The file is made on the first use of `selezione()`, shared by all, and removed at exit.
struct Selezione {
    std::filesystem::path file;
    Selezione() {
        file = std::filesystem::temp_directory_path() /
               ("klb_bench_" + std::to_string(::getpid()) + ".cna");
        PortableRandom rnd(11);
        std::vector<std::string> righe;
        for (int i = 0; i < 10000; ++i) {
            std::array<bool, 91> preso{};
            std::vector<int> n;
            // Repeated numbers are drawn again, so a draw always has six different ones.
            while (n.size() < 6) {
                const int x = 1 + static_cast<int>(rnd.below(90));
                if (!preso[static_cast<std::size_t>(x)])
                    preso[static_cast<std::size_t>(x)] = true, n.push_back(x);
            }
            std::sort(n.begin(), n.end());
            char b[64];
            std::snprintf(b, sizeof b, "%02d-%02d-%02d-%02d-%02d-%02d0701-01-%04d01", n[0], n[1],
                          n[2], n[3], n[4], n[5], 1950 + i / 150);
            righe.push_back(b);
        }
        writeTextLines(file, righe);
    }
    ~Selezione() { std::filesystem::remove(file); }
};
const Selezione& selezione() {
    static const Selezione s;
    return s;
}

void BM_PrimaApertura(benchmark::State& state) {
    const FinestraConteggi f = finestraCifrePerCasella();
    for (auto _ : state) {
        // A new object at each turn, so nothing read or valued earlier can be reused.
        ArchivioStatistiche a;
        benchmark::DoNotOptimize(a.statistiche(selezione().file, 10000, 0, 0, 9, f.st.valori, 5));
    }
}
BENCHMARK(BM_PrimaApertura)->Unit(benchmark::kMillisecond);

void BM_AltraRiga(benchmark::State& state) {
    const FinestraConteggi f = finestraCifrePerCasella();
    ArchivioStatistiche a;
    // This untimed call leaves the draws in memory, so the loop does not pay for reading the file.
    a.statistiche(selezione().file, 10000, 0, 0, 9, f.st.valori, 5);
    int riga = 0;
    for (auto _ : state) {
        // Needed because the rows repeat after 12 turns: without it, later turns would find values
        // already kept and measure the case of `BM_RigaGiaVista`.
        a.dimenticaValori();
        riga = (riga + 1) % 12;
        benchmark::DoNotOptimize(
            a.statistiche(selezione().file, 10000, riga, 0, 9, f.st.valori, 5));
    }
}
BENCHMARK(BM_AltraRiga)->Unit(benchmark::kMillisecond);

void BM_RigaGiaVista(benchmark::State& state) {
    const FinestraConteggi f = finestraCifrePerCasella();
    ArchivioStatistiche a;
    // Values rows 0 to 11 in advance, exactly those the loop cycles through, so even its first
    // turn meets a row already seen.
    for (int r = 0; r < 12; ++r) a.statistiche(selezione().file, 10000, r, 0, 9, f.st.valori, 5);
    int riga = 0;
    for (auto _ : state) {
        riga = (riga + 1) % 12;
        benchmark::DoNotOptimize(
            a.statistiche(selezione().file, 10000, riga, 0, 9, f.st.valori, 5));
    }
}
BENCHMARK(BM_RigaGiaVista)->Unit(benchmark::kMillisecond);

}  // namespace
