// The archive statistics of a link and of a points quadro over 10,000 draws:
// a refresh (the values kept for the selection, then look-ups) and the first
// reading of the selection, which evaluates every draw once.
#include "core/condition_windows/link_stats.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "core/archive_synth.h"
#include "core/condition_windows/links.h"
#include "core/testutil.h"

namespace {

using namespace klb;

struct Dati {
    test::TempDir dir;
    std::filesystem::path file = dir.path() / "archivio2.cna";
    TabelleCondizioni t;
    std::array<std::int32_t, 91> pronostico{};

    Dati() {
        test::scriviArchivioSintetico(file, 10000, 3);
        for (int n = 1; n <= 40; ++n) pronostico[static_cast<std::size_t>(n)] = 1;
        // Twelve members of every kind: counts, sums, distances, digits.
        const int membri[] = {1, 2, 5, 12, 34, 45, 48, 111, 114, 116, 130, 145};
        for (int c : membri) {
            t.CondAttiva[static_cast<std::size_t>(c)] = 1;
            t.LinkCondizioni[static_cast<std::size_t>(c)][1] = static_cast<std::int16_t>(c);
            t.PuntiCondizioni[static_cast<std::size_t>(c)][1] = static_cast<std::int16_t>(c);
        }
        for (int c : {1, 2, 5, 12, 34, 45, 48})
            for (int v = 1; v <= 4; ++v)
                t.StatoCondStruttura[static_cast<std::size_t>(c)][static_cast<std::size_t>(v)] = 1;
        for (int v = 150; v <= 400; ++v) t.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
        for (int v = 0; v <= 300; ++v) t.StatoCondSomme[4][static_cast<std::size_t>(v)] = 1;
        for (int v = 1; v <= 5; ++v) t.StatoCondDistanze[1][static_cast<std::size_t>(v)] = 1;
        for (int v = 20; v <= 60; ++v) t.StatoCondDecUnita[2][static_cast<std::size_t>(v)] = 1;
        for (int v = 1; v <= 30; ++v) t.StatoCondDistNumeri[1][static_cast<std::size_t>(v)] = 1;
        ricostruisciGruppi(t);
    }
};

Dati& dati() {
    static Dati d;
    return d;
}

// A refresh of the statistics of group 1 (the values already kept).
template <auto statistiche>
void BM_Refresh(benchmark::State& s) {
    Dati& d = dati();
    CacheValoriArchivio cache;
    cache.valori(d.file, d.t, d.pronostico);
    for (auto _ : s) {
        const auto st = statistiche(cache.valori(d.file, d.t, d.pronostico), d.t, 1);
        benchmark::DoNotOptimize(st.conteggi.data());
    }
}
BENCHMARK(BM_Refresh<statisticheLink>)->Name("BM_RefreshLink")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refresh<statistichePunti>)->Name("BM_RefreshQuadro")->Unit(benchmark::kMillisecond);

void BM_ReadSelection(benchmark::State& s) {
    Dati& d = dati();
    for (auto _ : s) {
        CacheValoriArchivio cache;
        benchmark::DoNotOptimize(cache.valori(d.file, d.t, d.pronostico).valori.size());
    }
}
BENCHMARK(BM_ReadSelection)->Unit(benchmark::kMillisecond);

}  // namespace
