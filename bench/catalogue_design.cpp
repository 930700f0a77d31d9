// The annealing of lotto designs (klb-lotto design): moves a second on one
// core with the counts kept up to date move by move, against the same moves
// with every m-set counted again after each one.
#include <benchmark/benchmark.h>

#include "../tools/catalogue/common/lotto_design.h"
#include "../tools/catalogue/common/lotto_orbits.h"

using namespace klb::catalogue::tools;

namespace {

struct Instance {
    int v, k;
    std::vector<Need> needs;
    int b;
};

// 3 if 4 with every pair on 18 numbers at 25 columns, and 4 if 6 with 3 if 4
// and every pair on 20 numbers at 76: sizes the searches meet.
const Instance kInstances[] = {
    {18, 6, {{3, 4}, {2, 2}}, 25},
    {20, 6, {{4, 6}, {3, 4}, {2, 2}}, 76},
};

DesignState started(const Instance& in, Rng& rng) {
    DesignState s(in.v, in.k, in.needs);
    std::vector<Mask> cols;
    while (static_cast<int>(cols.size()) < in.b) {
        Mask c;
        while (c.count() < in.k) c.set(rng.below(in.v));
        cols.push_back(c);
    }
    s.load(cols, 0);
    return s;
}

// Moves with the running counts, or (`recount`) with every m-set counted again
// after each move.
void moves(benchmark::State& state, bool recount) {
    const Instance& in = kInstances[state.range(0)];
    Rng rng{1};
    DesignState s = started(in, rng);
    std::vector<int> scratch;
    const auto any = [](const Mask&) { return true; };
    for (auto _ : state) {
        annealStep(s, rng, 0.3, scratch, any);
        if (recount) s.recount();
        benchmark::DoNotOptimize(s.open());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DesignMovesKept(benchmark::State& state) { moves(state, false); }
BENCHMARK(BM_DesignMovesKept)->Arg(0)->Arg(1);

void BM_DesignMovesRecounted(benchmark::State& state) { moves(state, true); }
BENCHMARK(BM_DesignMovesRecounted)->Arg(0)->Arg(1);

// Whole orbits: 4 if 6 with 3 if 4 and every pair on 20 numbers, 15 orbits of
// the four cycles of five (75 columns); a move carries five columns.
void orbitMoves(benchmark::State& state, bool recount) {
    Rng rng{1};
    OrbitDesignState s(20, 6, {{4, 6}, {3, 4}, {2, 2}}, cyclesPermutation({5, 5, 5, 5}));
    std::vector<Mask> kept;
    while (kept.size() < 15) {
        Mask c;
        while (c.count() < 6) c.set(rng.below(20));
        if (s.fullOrbit(c)) kept.push_back(c);
    }
    s.load(kept);
    for (auto _ : state) {
        Mask set;
        OrbitDesignState::Move mv;
        if (s.drawOpen(rng, set) && s.focusedSwap(set, rng, mv) && s.fits(s.moved(mv), mv.rep) &&
            keeps(s.evaluate(mv), 0.3 * s.order(), rng))
            s.apply(mv);
        if (recount) s.recount();
        benchmark::DoNotOptimize(s.open());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_OrbitDesignMovesKept(benchmark::State& state) { orbitMoves(state, false); }
BENCHMARK(BM_OrbitDesignMovesKept);

void BM_OrbitDesignMovesRecounted(benchmark::State& state) { orbitMoves(state, true); }
BENCHMARK(BM_OrbitDesignMovesRecounted);

}  // namespace
