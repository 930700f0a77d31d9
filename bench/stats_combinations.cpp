// The combination counter against the plain walk it replaces (every
// combination of the head tested against every draw of the head), on 11,000
// synthetic draws. Each pair of benchmarks first checks that both give the
// same result; the speed-up is the ratio of their times.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive_synth.h"
#include "core/stats/combinations.h"
#include "core/stats/walk_reference.h"

namespace {

using namespace klb;

const std::vector<Estrazione>& archivio() {
    static const std::vector<Estrazione> v = test::estrazioniSintetiche(11000, 7);
    return v;
}

std::string righeTab(const std::vector<RigaCombinazione>& r) {
    std::string s;
    for (const auto& x : r) s += rigaCombinazione(x.numeri.data(), x.k, x.f) + "\n";
    return s;
}

std::string camminoTab(int capo, int k) {
    std::string s;
    test::camminoCapo(archivio(), capo, k - 1, false, k >= 4,
                      [&](const std::uint8_t* n, int kk, const StatisticaUscite& f) {
                          s += rigaCombinazione(n, kk, f) + "\n";
                      });
    return s;
}

std::string nostraTab(int capo, int k) {
    return righeTab(combinazioniCapo(indicizzaEstrazioni(archivio()), capo, k));
}

bool uguali(benchmark::State& s, const std::string& a, const std::string& b) {
    if (a == b) return true;
    s.SkipWithError("the walk and the counter differ");
    return false;
}

// --- the Terno and Cinquina tabs of head 45: the figures, compared as text once ---
std::vector<StatisticaUscite> figureCammino(int capo, int k) {
    std::vector<StatisticaUscite> v;
    test::camminoCapo(archivio(), capo, k - 1, false, k >= 4,
                      [&](const std::uint8_t*, int, const StatisticaUscite& f) { v.push_back(f); });
    return v;
}
void BM_TabTerno_Cammino(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(figureCammino(45, 3));
}
void BM_TabTerno_Contatore(benchmark::State& s) {
    if (!uguali(s, nostraTab(45, 3), camminoTab(45, 3))) return;
    for (auto _ : s)
        benchmark::DoNotOptimize(combinazioniCapo(indicizzaEstrazioni(archivio(), 45), 45, 3));
}
void BM_TabCinquina_Cammino(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(figureCammino(45, 5));
}
void BM_TabCinquina_Contatore(benchmark::State& s) {
    if (!uguali(s, nostraTab(45, 5), camminoTab(45, 5))) return;
    for (auto _ : s)
        benchmark::DoNotOptimize(combinazioniCapo(indicizzaEstrazioni(archivio(), 45), 45, 5));
}

// --- every triple (the text file's lines, to memory) ---
// Both write into memory reserved for the whole file, so that the times are
// those of the work and not of growing the text.
std::string tuttiCammino(int k) {
    std::string s;
    s.reserve(static_cast<std::size_t>(combinazioniTotali(k)) * 96);
    for (int capo = 1; capo <= 90; ++capo) s += test::righeCammino(archivio(), capo, k, false);
    return s;
}
std::string tuttiNostra(int k) {
    const IndiceEstrazioni idx = indicizzaEstrazioni(archivio());
    std::string s;
    s.reserve(static_cast<std::size_t>(combinazioniTotali(k)) * 96);
    for (int capo = 1; capo <= 90; ++capo) righeCombinazioniCapo(idx, capo, k, false, s);
    return s;
}
void BM_TuttiTerni_Cammino(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(tuttiCammino(3));
}
void BM_TuttiTerni_Contatore(benchmark::State& s) {
    if (!uguali(s, tuttiNostra(3), tuttiCammino(3))) return;
    for (auto _ : s) benchmark::DoNotOptimize(tuttiNostra(3));
}

// --- the quintuples of head 1 (2,441,626 lines), to memory ---
void BM_CinquineCapo1_Cammino(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(test::righeCammino(archivio(), 1, 5, false));
}
void BM_CinquineCapo1_Contatore(benchmark::State& s) {
    const IndiceEstrazioni idx = indicizzaEstrazioni(archivio());
    auto nostra = [&] {
        std::string out;
        out.reserve(std::size_t{2441626} * 94);
        righeCombinazioniCapo(idx, 1, 5, false, out);
        return out;
    };
    if (!uguali(s, nostra(), test::righeCammino(archivio(), 1, 5, false))) return;
    for (auto _ : s) benchmark::DoNotOptimize(nostra());
}

BENCHMARK(BM_TabTerno_Cammino)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabTerno_Contatore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabCinquina_Cammino)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TabCinquina_Contatore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TuttiTerni_Cammino)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TuttiTerni_Contatore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CinquineCapo1_Cammino)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CinquineCapo1_Contatore)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
