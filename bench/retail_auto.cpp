// "Ridotti Automatici": drawing 1000 sistemini of 8 numbers from 40 with a
// difference of 3, the comparison on number masks against a walk over the
// 90 numbers of every stored sistemino (the same table must come out); and
// the check of one integral panel counted by binomials against the
// enumeration of its columns.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/base/portable_random.h"
#include "core/retail/automatic.h"
#include "core/retail/counter_file.h"

using namespace klb;

namespace {

retail::StatiNumeri pronostico40() {
    retail::StatiNumeri p{};
    for (int n = 1; n <= 40; ++n) p[static_cast<std::size_t>(n)] = 1;
    return p;
}

// The 1000 here and the difference of 3 are repeated by hand in the calls to perNumero, so a
// change to one needs the same change in the other, or the tables stop matching.
const std::vector<retail::Richiesta> kMille = {{"R6N08F0G44V01     12  ", 1000, 1}};

// The same drawing with the sistemini kept as 90 states each and compared
// number by number.
std::vector<retail::StatiNumeri> perNumero(const retail::StatiNumeri& p, int copie, int d) {
    std::vector<retail::StatiNumeri> out;
    // The generator is built anew on each call, so every call returns the same table. The check
    // against generaSistemini relies on this, and on numbers being drawn in the same order in
    // both.
    PortableRandom caso;
    for (int k = 0; k < copie; ++k) {
        for (;;) {
            retail::StatiNumeri c{};
            // Misses add up over the whole candidate, counting both numbers outside the forecast
            // and numbers already taken. Past kMassimoMancati the filling stops, and the candidate
            // goes on to the comparison with what it has.
            for (int n = 0, mancati = 0; n < 8 && mancati <= retail::kMassimoMancati;) {
                const int x = static_cast<int>(caso.nextDouble() * 90.0) + 1;
                if (p[static_cast<std::size_t>(x)] == 1 && c[static_cast<std::size_t>(x)] == 0) {
                    c[static_cast<std::size_t>(x)] = 1;
                    ++n;
                } else {
                    ++mancati;
                }
            }
            bool ok = true;
            for (const auto& s : out) {
                int diff = 0;
                // Counts the numbers of the candidate that the stored sistemino lacks. With 8
                // numbers each and d = 3, sharing 5 gives 3 and passes, while sharing 6 gives 2
                // and is refused.
                for (int x = 1; x <= 90; ++x)
                    diff += c[static_cast<std::size_t>(x)] != 0 &&
                            s[static_cast<std::size_t>(x)] != c[static_cast<std::size_t>(x)];
                if (diff < d) {
                    ok = false;
                    break;
                }
            }
            // A refused candidate is drawn again with no limit on attempts, so the forecast and d
            // must leave room for all the copies asked for.
            if (ok) {
                out.push_back(c);
                break;
            }
        }
    }
    return out;
}

void BM_SisteminiMaschere(benchmark::State& state) {
    const auto p = pronostico40();
    std::size_t n = 0;
    for (auto _ : state) {
        auto e = retail::generaSistemini(p, kMille, 3);
        n = e.sistemini.size();
        benchmark::DoNotOptimize(e.sistemini.data());
    }
    state.counters["sistemini"] = static_cast<double>(n);
}
BENCHMARK(BM_SisteminiMaschere)->Unit(benchmark::kMillisecond);

void BM_SisteminiPerNumero(benchmark::State& state) {
    const auto p = pronostico40();
    // The two ways must give the same table.
    const auto a = retail::generaSistemini(p, kMille, 3);
    const auto b = perNumero(p, 1000, 3);
    bool uguali = a.sistemini.size() == b.size();
    // The sizes are compared first, so the index stays inside both tables, and the walk stops at
    // the first mismatch.
    for (std::size_t i = 0; uguali && i < b.size(); ++i) uguali = a.sistemini[i].stati() == b[i];
    if (!uguali) {
        state.SkipWithError("the per-number walk gives another table");
        return;
    }
    for (auto _ : state) {
        auto e = perNumero(p, 1000, 3);
        benchmark::DoNotOptimize(e.data());
    }
}
BENCHMARK(BM_SisteminiPerNumero)->Unit(benchmark::kMillisecond);

retail::BloccoSistema pannello(int numeri) {
    retail::BloccoSistema b;
    b.testa.descrizione = "Integrale";
    std::string riga;
    for (int n = 1; n <= numeri; ++n) riga += " " + std::to_string(n) + " ";
    // A closing 0 follows the numbers of a panel smaller than 90; the full panel has none.
    if (numeri < 90) riga += " 0 ";
    b.corpo.push_back(riga);
    return b;
}

std::array<bool, 91> estratti() {
    std::array<bool, 91> e{};
    // The panel of 8 holds only 2 and 5 of these, the panel of 20 holds all but 60, and the panel
    // of 90 holds all six.
    for (int n : {2, 5, 9, 14, 17, 60}) e[static_cast<std::size_t>(n)] = true;
    return e;
}

// Every column of the panel checked one by one.
std::array<std::int64_t, 5> enumera(int numeri, const std::array<bool, 91>& e, int jolly) {
    // Slots: 0 for six hits, 1 for five with the jolly, 2 for five, 3 for four, 4 for three.
    std::array<std::int64_t, 5> v{};
    std::array<int, 6> c{0, 1, 2, 3, 4, 5};
    for (;;) {
        int h = 0;
        bool j = false;
        for (int i : c) {
            h += e[static_cast<std::size_t>(i + 1)];
            j = j || i + 1 == jolly;
        }
        if (h == 6) ++v[0];
        // Slot 2 counts the fives with the jolly too, so slot 1 is a part of it. On 20 numbers
        // with jolly 7, slot 2 ends at 15 and slot 1 at 1.
        if (h == 5) ++v[2], v[1] += j;
        if (h == 4) ++v[3];
        if (h == 3) ++v[4];
        // Steps to the next column in order: find the rightmost position not yet at its highest
        // value, raise it, and restart those after it just above. On 8 numbers, 0 1 2 3 4 7
        // becomes 0 1 2 3 5 6. When every position is at its limit k falls to -1 and the count
        // ends. The panel needs at least 6 numbers.
        int k = 5;
        while (k >= 0 && c[static_cast<std::size_t>(k)] == numeri - 6 + k) --k;
        if (k < 0) break;
        ++c[static_cast<std::size_t>(k)];
        for (int i = k + 1; i < 6; ++i)
            c[static_cast<std::size_t>(i)] = c[static_cast<std::size_t>(i - 1)] + 1;
    }
    return v;
}

void BM_SpoglioIntegrale(benchmark::State& state) {
    const int numeri = static_cast<int>(state.range(0));
    const auto b = pannello(numeri);
    const auto e = estratti();
    // The enumeration is affordable up to 20 numbers, 38,760 columns; 90 numbers would mean
    // 622,614,630, so that panel is timed without this check.
    if (numeri <= 20 && retail::spoglioBlocco(b, e, 7) != enumera(numeri, e, 7)) {
        state.SkipWithError("the binomial count differs from the enumeration");
        return;
    }
    for (auto _ : state) {
        auto v = retail::spoglioBlocco(b, e, 7);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_SpoglioIntegrale)->Arg(8)->Arg(20)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace
