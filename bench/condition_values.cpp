// The full chain of condition values per column: every code with one value,
// plus codes 78, 142 and 143, on the columns of a system of 20 numbers, by the
// plain functions (one code at a time, and all at once) and by the
// incremental form in the engine's lexicographic walk.
#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "core/base/portable_random.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_incremental.h"
#include "core/conditions/values_testutil.h"

namespace {

using namespace klb;

// Times three ways of valuing the same six-number columns, plus the set-up of the incremental one.
// The tables and columns are built once, shared by every benchmark through `dati()` and only read
// after that. The plain benchmarks loop over the stored columns, while `walk` rebuilds the same
// combinations from `numeri`, one position at a time. Each adds what it reads into one sum handed
// to the library, so the work cannot be dropped. All three count stored columns as items, so their
// rates compare directly only while both enumerations cover the same combinations.
struct Dati {
    std::vector<int> numeri{1,  2,  3,  4,  5,  9,  10, 11, 19, 20,
                            22, 24, 45, 46, 47, 60, 80, 88, 89, 90};
    test::Righe7 seq, pat;
    test::TabellePicchetto pic;
    // Slots are indexed by the number itself, 1 to 90, hence 91 entries with slot 0 spare. `rit`,
    // `amb` and `usciti` are copied from `stato` in their initialisers, so `stato` has to stay
    // declared before them.
    std::vector<std::int32_t> stato = std::vector<std::int32_t>(91, 0), rit = stato, amb = stato,
                              usciti = stato, ugu = std::vector<std::int32_t>(92, 0),
                              ambi = std::vector<std::int32_t>(9091, 0);
    std::vector<Currency> frazioni = std::vector<Currency>(91);
    std::vector<Colonna> colonne;
    ContestoValori ctx;

    Dati() {
        // The fixed seed gives the same tables in every run. They also depend on the order of the
        // draws below: adding, removing or moving a `below` call changes every later figure.
        PortableRandom rnd(7);
        test::impostaSequela(seq, 1, {1, 0});
        test::impostaPattern(pat, 1, {1, 0, 1, 0, 1, 0});
        for (int n = 1; n <= 90; ++n) {
            rit[n] = static_cast<std::int32_t>(rnd.below(200));
            amb[n] = static_cast<std::int32_t>(rnd.below(80));
            usciti[n] = static_cast<std::int32_t>(rnd.below(1000));
            frazioni[n] = Currency::fromUnits(static_cast<std::int64_t>(rnd.below(200000)));
            for (int k = 1; k <= 5; ++k)
                pic.numeri[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)] =
                    static_cast<std::uint8_t>(rnd.below(2));
            // A pair is keyed as 100 times the smaller number plus the larger, so 3 and 10 land in
            // slot 310, and the highest slot used is 8990 for 89 and 90. Only the smaller-first
            // slot is filled; the others stay zero.
            for (int b = n + 1; b <= 90; ++b)
                ambi[static_cast<std::size_t>(100 * n + b)] =
                    static_cast<std::int32_t>(rnd.below(5001));
        }
        for (int n : {3, 10, 46, 89}) ugu[n] = 1;
        for (int n : numeri) stato[n] = 1;
        ctx.StatoCondSequele = seq;
        ctx.PatternPariDispari = pat;
        ctx.RitardoNumeri = rit;
        ctx.RitardoAmbate = amb;
        ctx.RitardoAmbi = ambi;
        ctx.UguVertNumeri = ugu;
        ctx.RitVariUsciti = usciti;
        ctx.RitVariRitardo = rit;
        ctx.RitVariRitardoMax = usciti;
        ctx.RitVariIntervallo = frazioni;
        ctx.RitVariRapporto = frazioni;
        ctx.RitVariPercUscita = frazioni;
        pic.collega(ctx, 5);
        impostaPronostico(ctx, stato);
        const int n = static_cast<int>(numeri.size());
        // Rising indices over a sorted `numeri` give each combination once, with its numbers
        // ascending: 38,760 columns for 20 numbers. An unsorted `numeri` would yield unsorted
        // columns.
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d)
                        for (int e = d + 1; e < n; ++e)
                            for (int f = e + 1; f < n; ++f)
                                colonne.push_back({static_cast<std::uint8_t>(numeri[a]),
                                                   static_cast<std::uint8_t>(numeri[b]),
                                                   static_cast<std::uint8_t>(numeri[c]),
                                                   static_cast<std::uint8_t>(numeri[d]),
                                                   static_cast<std::uint8_t>(numeri[e]),
                                                   static_cast<std::uint8_t>(numeri[f])});
    }
};

// The static is built on the first call. The benchmarks call this ahead of their timed loop, which
// keeps the building of tables and columns out of the measured time.
const Dati& dati() {
    static const Dati d;
    return d;
}

// Adds the values that the two plain benchmarks read outside their main calls, so both carry the
// same extra load: one entry of the various delays as raw units, one of the pair delays, and one
// value per picchetto column, counted from 1. `walk<true>` reads their incremental counterparts.
std::int64_t ritardiEPicchetti(const Colonna& c, const ContestoValori& ctx) {
    std::int64_t s = valoriRitardiVari(c, ctx)[2].units() + ritardiAmbi(c, ctx.RitardoAmbi)[0];
    for (int k = 1; k <= ctx.NumColPicchetto; ++k) s += valorePicchetto(c, ctx, k);
    return s;
}

// One call of the dispatcher per code: what a caller that needs a few codes pays.
void BM_ValorePerCodice(benchmark::State& state) {
    const Dati& d = dati();
    for (auto _ : state) {
        std::int64_t s = 0;
        for (const Colonna& c : d.colonne) {
            for (auto code : codiciConValore()) s += valoreCondizione(code, c, d.ctx);
            s += ritardiEPicchetti(c, d.ctx);
        }
        benchmark::DoNotOptimize(s);
    }
    // One iteration goes through all the columns, so items per second means columns per second,
    // not passes per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(d.colonne.size()));
}
BENCHMARK(BM_ValorePerCodice)->Unit(benchmark::kMillisecond);

// Every value of a column at once, features shared between codes.
void BM_ValoriColonnaIntera(benchmark::State& state) {
    const Dati& d = dati();
    // One buffer serves every column and is handed to `calcolaValori` again each time, so what it
    // holds belongs to the last column passed.
    ValoriColonna v;
    for (auto _ : state) {
        std::int64_t s = 0;
        for (const Colonna& c : d.colonne) {
            calcolaValori(c, d.ctx, v);
            // A single entry goes into the sum, so the time is that of the full pass and hardly
            // any of reading its results.
            s += v.valore[159] + ritardiEPicchetti(c, d.ctx);
        }
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(d.colonne.size()));
}
BENCHMARK(BM_ValoriColonnaIntera)->Unit(benchmark::kMillisecond);

// The engine's walk: numbers placed position by position, then the values
// of the given codes read for each candidate (all codes when none given).
template <bool kTutti>
void walk(benchmark::State& state, std::span<const std::uint8_t> codici) {
    const Dati& d = dati();
    // Built outside the timed loop, so its preparation is left to `BM_PreparazioneIncrementale`.
    // The object keeps its placed numbers from one iteration to the next; each pass starts again
    // from position 1 and overwrites them.
    ValoriIncrementali inc(d.ctx);
    const auto& num = d.numeri;
    const int n = static_cast<int>(num.size());
    for (auto _ : state) {
        std::int64_t s = 0;
        // Each bound leaves room for the positions still to fill: with 20 numbers, `a` stops at
        // index 14 and `g` at 19. The constructor's loops run to `n` at every level but reach the
        // same 38,760 columns, since their extra turns find empty inner loops.
        for (int a = 0; a < n - 5; ++a) {
            inc.poni(1, num[a]);
            for (int b = a + 1; b < n - 4; ++b) {
                inc.poni(2, num[b]);
                for (int c = b + 1; c < n - 3; ++c) {
                    inc.poni(3, num[c]);
                    // The index names skip `d`, which is already the shared data in this function.
                    for (int e = c + 1; e < n - 2; ++e) {
                        inc.poni(4, num[e]);
                        for (int f = e + 1; f < n - 1; ++f) {
                            inc.poni(5, num[f]);
                            for (int g = f + 1; g < n; ++g) {
                                // Values are read only after this sixth placement, when all
                                // positions belong to the current candidate. From 1 2 3 4 5 9 to 1
                                // 2 3 4 5 10 only position 6 is placed again, whereas a change
                                // further out places every later position anew.
                                inc.poni(6, num[g]);
                                for (auto code : codici) s += inc.valore(code);
                                // Decided at compile time, so the version for a few codes has no
                                // test or read here in its innermost loop. The 5 goes with the one
                                // given to `collega` in `Dati`; changing one alone would make this
                                // load differ from that of `ritardiEPicchetti`.
                                if constexpr (kTutti) {
                                    s += inc.valoriRitardiVari()[2].units() +
                                         inc.ritardoTotaleAmbi();
                                    for (int k = 1; k <= 5; ++k) s += inc.valorePicchetto(k);
                                }
                            }
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(d.colonne.size()));
}

void BM_Incrementale(benchmark::State& state) { walk<true>(state, codiciConValore()); }
BENCHMARK(BM_Incrementale)->Unit(benchmark::kMillisecond);

// A typical run: a handful of conditions in play.
void BM_IncrementalePochiCodici(benchmark::State& state) {
    // Placements are as many as in `BM_Incrementale`; only the reads shrink, to ten per column.
    static const std::uint8_t codici[] = {1, 7, 12, 23, 38, 45, 111, 115, 125, 141};
    walk<false>(state, codici);
}
BENCHMARK(BM_IncrementalePochiCodici)->Unit(benchmark::kMillisecond);

// Building the incremental form's tables, once per run.
void BM_PreparazioneIncrementale(benchmark::State& state) {
    const Dati& d = dati();
    for (auto _ : state) {
        ValoriIncrementali inc(d.ctx);
        // Handing over the address keeps the construction from being optimised away. The
        // destruction of `inc` at the end of each turn is timed too.
        benchmark::DoNotOptimize(&inc);
    }
}
BENCHMARK(BM_PreparazioneIncrementale)->Unit(benchmark::kMicrosecond);

}  // namespace
