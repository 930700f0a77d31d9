// Engine helpers on the hot path: the quadri check, the guarantee coverage
// index and the distribution counters, per column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/base/portable_random.h"
#include "core/develop/coverage.h"
#include "core/develop/distribution.h"
#include "core/develop/quadri_check.h"

using namespace klb;

namespace {

// Draws reproducible random columns and times engine helpers on them, one column per iteration, so
// items are columns. Each benchmark prepares its inputs and tables before the timed loop and then
// cycles through them. The generator takes its default seed on every call, so equal arguments give
// equal columns.
std::vector<Colonna> colonne(int n, int quante) {
    PortableRandom r;
    std::vector<Colonna> out;
    for (int i = 0; i < quante; ++i) {
        std::array<int, 6> c{};
        // `k` moves on only when the number is new among those already placed; a repeat is drawn
        // again. With `n` below 6 this loop would never end.
        for (int k = 0; k < 6;) {
            const int x = static_cast<int>(r.below(static_cast<std::uint64_t>(n))) + 1;
            if (std::find(c.begin(), c.begin() + k, x) == c.begin() + k)
                c[static_cast<std::size_t>(k++)] = x;
        }
        std::sort(c.begin(), c.end());
        Colonna col{};
        for (int k = 0; k < 6; ++k)
            col[static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(c[static_cast<std::size_t>(k)]);
        out.push_back(col);
    }
    return out;
}

// 20 OR quadri of 1000 filter columns of ten numbers: every column is judged
// in full (no AND quadro ends the check early).
void BM_VerificaQuadri(benchmark::State& st) {
    PortableRandom r;
    QuadriCompilati q;
    const int quadri = static_cast<int>(st.range(0));
    for (int n = 1; n <= quadri; ++n) {
        q.iniziaQuadro(n, false, 0, 10000, 0, 10000);
        for (int k = 0; k < 1000; ++k) {
            Insieme90 s;
            for (int i = 0; i < 10; ++i) s.aggiungi(static_cast<int>(r.below(90)) + 1);
            q.aggiungiColonna(s, 0x0C);
        }
    }
    // Slots 0 to 20 cover each possible count of passed quadri up to the largest argument, 20.
    std::array<std::uint8_t, 21> acc{};
    acc.fill(1);
    q.impostaOr(quadri, acc);
    const auto cols = colonne(90, 4096);
    // The columns are turned into sets beforehand, so the loop times `verifica` alone.
    std::vector<Insieme90> sets;
    for (const auto& c : cols) sets.push_back(Insieme90::daColonna(c));
    std::size_t i = 0;
    for (auto _ : st) {
        // The mask wraps the index like a remainder, which holds only because 4096 is a power of
        // two; another size needs a new mask or `%`.
        benchmark::DoNotOptimize(q.verifica(sets[i++ & 4095]));
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()));
}
BENCHMARK(BM_VerificaQuadri)->Arg(1)->Arg(20);

// The coverage check against a growing system (codes 1 to 4 and 14).
void BM_Copertura(benchmark::State& st) {
    const int m = static_cast<int>(st.range(0)), soglia = static_cast<int>(st.range(1));
    IndiceCopertura idx(m, soglia);
    const auto cols = colonne(40, 20000);
    // Only columns at even positions enter the index, while the loop below asks about all of them.
    // Queries therefore alternate between a column that was added and one that was not, unless an
    // equal one was drawn.
    for (std::size_t j = 0; j < cols.size(); j += 2) idx.aggiungi(cols[j].data());
    std::size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(idx.coperta(cols[i++ % cols.size()].data()));
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()));
}
BENCHMARK(BM_Copertura)->Args({5, 4})->Args({4, 3})->Args({3, 2})->Args({2, 1})->Args({2, 0});

// The plain row scan, for comparison, on 2000 kept columns.
void BM_CoperturaDiretta(benchmark::State& st) {
    MatriceColonne store;
    store.alloca(2000);
    const auto cols = colonne(40, 4000);
    // Rows of the store count from 1 and the vector from 0, hence the shift.
    for (int j = 1; j <= 2000; ++j) store.scrivi(j, cols[static_cast<std::size_t>(j - 1)]);
    // The first 2000 columns are the stored ones, so the queries run over 2000 to 3999 and wrap
    // back to 2000. Starting from 0 would look up columns that the store itself holds.
    std::size_t i = 2000;
    for (auto _ : st) {
        benchmark::DoNotOptimize(coperturaDiretta(cols[i].data(), store, 2000, 3, 2));
        if (++i == cols.size()) i = 2000;
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()));
}
BENCHMARK(BM_CoperturaDiretta);

// The counters in `t` are never reset and build up over all iterations; one is read after the loop
// so that the counting has a visible use.
void BM_ContaValoriSviluppo(benchmark::State& st) {
    TabelleSviluppo t;
    TabellaPattern pat{};
    for (auto& r : pat) r.fill(1);
    TabellaSequele seq{};
    for (auto& r : seq) r = {3, 1, 0, 2, 3, 3, 3};
    std::array<std::int32_t, 91> rit{};
    rit.fill(7);
    std::vector<std::int32_t> ambi(9091, 12);
    // Holds pointers to the local tables, which must outlive it; both delay pointers lead to the
    // same `rit`.
    FontiConteggio f{&pat, &seq, &rit, &rit, ambi.data()};
    std::array<std::int32_t, 91> stato{};
    // All 90 numbers are in the forecast, so any number that `colonne` can draw belongs to it.
    for (int n = 1; n <= 90; ++n) stato[static_cast<std::size_t>(n)] = 1;
    const auto pos = posizioniPronostico(stato);
    const auto cols = colonne(90, 4096);
    std::size_t i = 0;
    for (auto _ : st) contaValoriSviluppo(t, cols[i++ & 4095].data(), pos, 11, 11, f);
    benchmark::DoNotOptimize(t.DistrSistemaSomme[0][21]);
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()));
}
BENCHMARK(BM_ContaValoriSviluppo);

}  // namespace
