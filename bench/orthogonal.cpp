// The built orthogonal system (no catalogue: packing and greedy covering)
// for the guarantees of 2 if 2 to 5 if 5 on 20 to 90 numbers, and the plain
// form that scans the stored columns, where it ends in reasonable time, for
// the ratio between the two.
#include "core/develop/orthogonal.h"

#include <benchmark/benchmark.h>

using namespace klb;

namespace {

// A store as large as the program's on a machine of ordinary memory.
constexpr std::int32_t kMaxColonne = 5'000'000;

std::array<std::int32_t, 91> primi(int n) {
    std::array<std::int32_t, 91> s{};
    for (int x = 1; x <= n; ++x) s[static_cast<std::size_t>(x)] = 1;
    return s;
}

using Costruisci = SistemaOrtogonale (*)(const std::array<std::int32_t, 91>&, int, std::int32_t);

SistemaOrtogonale indicizzato(const std::array<std::int32_t, 91>& s, int codice, std::int32_t max) {
    return costruisciOrtogonale(s, codice, max);
}

// Arguments: the guarantee code and the numbers in play (1 to n).
template <Costruisci costruisci>
void misura(benchmark::State& st) {
    const int codice = static_cast<int>(st.range(0));
    const auto s = primi(static_cast<int>(st.range(1)));
    std::size_t colonne = 0;
    for (auto _ : st) {
        colonne = costruisci(s, codice, kMaxColonne).colonne.size();
        benchmark::DoNotOptimize(colonne);
    }
    st.counters["colonne"] = static_cast<double>(colonne);
}

void BM_Ortogonale(benchmark::State& st) { misura<indicizzato>(st); }
void BM_OrtogonaleDiretto(benchmark::State& st) { misura<costruisciOrtogonaleDiretto>(st); }

}  // namespace

// 5 if 5 on more than 50 numbers runs for minutes and on 90 passes the store.
BENCHMARK(BM_Ortogonale)
    ->ArgsProduct({{4, 3, 2}, {20, 30, 40, 50, 60, 70, 80, 90}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ortogonale)->ArgsProduct({{1}, {20, 30, 40, 50}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrtogonaleDiretto)->ArgsProduct({{4, 3}, {20, 30, 40}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrtogonaleDiretto)->ArgsProduct({{2, 1}, {20, 30}})->Unit(benchmark::kMillisecond);
