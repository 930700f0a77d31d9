// The pair and triple tables and the late-number range analysis against the
// plain walks they replace, on synthetic draws (11,000 for the tables, 12,000
// contests for the late numbers). Each pair of benchmarks first checks that
// both give the same result; the speed-up is the ratio of their times.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive_synth.h"
#include "core/stats/late_numbers.h"
#include "core/stats/pairs_late_walks.h"
#include "core/stats/pairs_triples.h"

namespace {

using namespace klb;

const std::vector<Estrazione>& archivio() {
    static const std::vector<Estrazione> v = test::estrazioniSintetiche(11000, 7);
    return v;
}
const std::vector<Estrazione>& concorsi() {
    static const std::vector<Estrazione> v = test::estrazioniSintetiche(12000, 7);
    return v;
}

std::vector<std::vector<std::string>> figure(const TabellaStatistica& t) {
    std::vector<std::vector<std::string>> v;
    for (std::size_t r = 1; r < t.testi.size(); ++r)
        v.emplace_back(t.testi[r].begin() + 1, t.testi[r].end());
    return v;
}
std::vector<std::vector<std::string>> testi(const std::vector<StatisticaUscite>& f) {
    std::vector<std::vector<std::string>> v;
    for (const auto& x : f)
        v.push_back({std::to_string(x.Usciti), testoDueDecimali(x.Frequenza),
                     std::to_string(x.Ritardo), std::to_string(x.RitMax),
                     testoDueDecimali(x.Ciclo)});
    return v;
}
template <class A, class B>
bool uguali(benchmark::State& s, const A& a, const B& b) {
    if (a == b) return true;
    s.SkipWithError("the walk and the counter differ");
    return false;
}

// --- "Tutti": every pair, each against every draw ---
void BM_TuttiGliAmbi_Cammino(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(test::camminoTuttiGliAmbi(archivio()));
}
void BM_TuttiGliAmbi_Contatore(benchmark::State& s) {
    if (!uguali(s, figure(tabellaAmbi(archivio(), kTuttiGliAmbi)),
                testi(test::camminoTuttiGliAmbi(archivio()))))
        return;
    for (auto _ : s) benchmark::DoNotOptimize(tabellaAmbi(archivio(), kTuttiGliAmbi));
}

// --- the triples of 45, each against the draws of 45 ---
void BM_TerniDi45_Cammino(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(test::camminoTerni(archivio(), 45));
}
void BM_TerniDi45_Contatore(benchmark::State& s) {
    if (!uguali(s, figure(tabellaTerni(archivio(), 45)), testi(test::camminoTerni(archivio(), 45))))
        return;
    for (auto _ : s) benchmark::DoNotOptimize(tabellaTerni(archivio(), 45));
}

// --- the late numbers over 12,000 contests, n = 30 ---
void BM_Ritardatari12000_Cammino(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(test::camminoRitardi(concorsi(), 1, 12000, 30));
}
void BM_Ritardatari12000_Ordine(benchmark::State& s) {
    if (!uguali(s, analisiRitardiConcorsi(concorsi(), 1, 12000, 30).vincite,
                test::camminoRitardi(concorsi(), 1, 12000, 30)))
        return;
    for (auto _ : s) benchmark::DoNotOptimize(analisiRitardiConcorsi(concorsi(), 1, 12000, 30));
}

BENCHMARK(BM_TuttiGliAmbi_Cammino)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TuttiGliAmbi_Contatore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerniDi45_Cammino)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerniDi45_Contatore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ritardatari12000_Cammino)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ritardatari12000_Ordine)->Unit(benchmark::kMillisecond);

}  // namespace
