// Searches the 36-number 3-if-4 table in its stated build: three blocks of
// twelve in a cycle, each with six fixed pairs; every column is four points
// of one block and a pair of the next, the same six families of four-sets in
// every block (adding 12 carries the table onto itself). The table meets
// 3 if 4 exactly when, on one block of twelve:
//   - each family covers every pair of points that is not a fixed pair;
//   - at most one family misses a fixed pair;
//   - every triple holding no fixed pair lies in a set of some family;
//   - every four points have three in a set of some family.
// Simulated annealing over the sets with an exact incremental cost; the
// telling columns stay, and every set keeps to the window of the order.
//
//   klb-lotto 3if4-blocks <seed> <seconds>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/verifier.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

PortableRandom rng;
int rnd(int n) { return static_cast<int>(rng.below(static_cast<std::uint64_t>(n))); }

constexpr int kV = 12;
const int kPairs[6][2] = {{0, 9}, {1, 8}, {2, 6}, {3, 11}, {4, 7}, {5, 10}};
const int kSizes[6] = {12, 13, 12, 12, 12, 12};

bool fixedPair(int m) {
    for (const auto& q : kPairs)
        if (m == ((1 << q[0]) | (1 << q[1]))) return true;
    return false;
}
bool holdsFixedPair(int m) {
    for (const auto& q : kPairs)
        if ((m >> q[0] & 1) && (m >> q[1] & 1)) return true;
    return false;
}

// The order keeps the three telling columns first and two last (0-based
// points of a set going with pair `f` of the next block).
bool setOk(int m, int f) {
    std::vector<int> x;
    for (int p = 0; p < kV; ++p)
        if (m >> p & 1) x.push_back(p);
    auto is = [&](std::initializer_list<int> s) { return x == std::vector<int>(s); };
    auto all = [&](std::initializer_list<int> s) {
        for (int p : s)
            if (!(m >> p & 1)) return false;
        return true;
    };
    if (x[0] >= 8) return is({8, 9, 10, 11}) && f == 4;
    if (x[0] == 7) {
        if (x[1] != 8) return false;
        if (x[2] == 9) return true;
        return is({7, 8, 10, 11}) && f == 0;
    }
    if (all({0, 1})) {
        if (x[2] >= 5) return true;
        if (is({0, 1, 2, 4})) return f == 1;
        if (is({0, 1, 3, 7})) return f == 5;
        if (is({0, 1, 4, 6})) return f == 3;
        if (x[2] == 4) return x[3] > 6 || (x[3] == 6 && (f == 4 || f == 5));
        return false;
    }
    return true;
}

int maskOf(std::initializer_list<int> s) {
    int m = 0;
    for (int p : s) m |= 1 << p;
    return m;
}

// B_STRICT=1: the families of the stated build (each covers every pair of the
// block but one family, which leaves out one fixed pair).
const bool strict = std::getenv("B_STRICT") && std::atoi(std::getenv("B_STRICT")) == 1;

struct State {
    std::vector<std::vector<int>> fam;          // masks
    std::vector<std::vector<char>> locked;      // telling sets
    std::array<std::array<int, 4096>, 6> pc{};  // per family: sets holding a pair
    std::array<int, 4096> tc{};                 // sets (any family) holding a triple
    std::array<int, 4096> qc{};                 // covered triples of a four-set
    std::vector<int> pairMasks, tripleMasks, quadMasks;
    std::array<std::vector<int>, 4096> quadsOf;  // four-sets holding a triple
    long long cost = 0;

    void init() {
        for (int m = 0; m < 4096; ++m) {
            const int b = __builtin_popcount(static_cast<unsigned>(m));
            if (b == 2) pairMasks.push_back(m);
            if (b == 3) tripleMasks.push_back(m);
            if (b == 4) quadMasks.push_back(m);
        }
        for (int q : quadMasks)
            for (int p = 0; p < kV; ++p)
                if (q >> p & 1) quadsOf[static_cast<std::size_t>(q & ~(1 << p))].push_back(q);
    }
    // Cost of one family's pair coverage of pair mask m and of the triple/quad.
    int missingFamilies(int m) const {
        int k = 0;
        for (int f = 0; f < 6; ++f)
            k += pc[static_cast<std::size_t>(f)][static_cast<std::size_t>(m)] == 0;
        return k;
    }
    // Adds (s = +1) or removes (s = -1) set `m` of family f; returns the change of cost.
    long long apply(int f, int m, int s) {
        long long d = 0;
        auto& P = pc[static_cast<std::size_t>(f)];
        for (int a = 0; a < kV; ++a) {
            if (!(m >> a & 1)) continue;
            for (int b = a + 1; b < kV; ++b) {
                if (!(m >> b & 1)) continue;
                const int pm = (1 << a) | (1 << b);
                if (strict) {
                    // Every family covers every pair, but the family of the
                    // second pair leaves out the first pair of the block.
                    const bool was = P[static_cast<std::size_t>(pm)] > 0;
                    P[static_cast<std::size_t>(pm)] += s;
                    const bool now = P[static_cast<std::size_t>(pm)] > 0;
                    const bool leftOut = f == 1 && pm == ((1 << 0) | (1 << 9));
                    if (was != now) d += 2 * ((now == leftOut) ? 1 : -1);
                    continue;
                }
                const bool fx = fixedPair(pm);
                const int before = fx ? std::max(0, missingFamilies(pm) - 1) : 0;
                const bool wasZero = P[static_cast<std::size_t>(pm)] == 0;
                P[static_cast<std::size_t>(pm)] += s;
                const bool isZero = P[static_cast<std::size_t>(pm)] == 0;
                if (fx)
                    d += 2 * (std::max(0, missingFamilies(pm) - 1) - before);
                else
                    d += 2 * (static_cast<int>(isZero) - static_cast<int>(wasZero));
            }
        }
        for (int p = 0; p < kV; ++p) {
            if (!(m >> p & 1)) continue;
            const int t = m & ~(1 << p);
            auto& c = tc[static_cast<std::size_t>(t)];
            const bool was = c > 0;
            c += s;
            const bool now = c > 0;
            if (was == now) continue;
            if (!holdsFixedPair(t)) d += now ? -1 : 1;
            for (int q : quadsOf[static_cast<std::size_t>(t)]) {
                auto& k = qc[static_cast<std::size_t>(q)];
                const bool qa = k > 0;
                k += now ? 1 : -1;
                const bool qb = k > 0;
                if (qa != qb) d += qb ? -2 : 2;
            }
        }
        return d;
    }
    long long full() const {
        long long c = 0;
        for (int pm : pairMasks) {
            if (strict) {
                for (int f = 0; f < 6; ++f) {
                    const bool leftOut = f == 1 && pm == ((1 << 0) | (1 << 9));
                    c += 2 * ((pc[static_cast<std::size_t>(f)][static_cast<std::size_t>(pm)] > 0) ==
                              leftOut);
                }
                continue;
            }
            if (fixedPair(pm))
                c += 2 * std::max(0, missingFamilies(pm) - 1);
            else
                for (int f = 0; f < 6; ++f)
                    c += 2 * (pc[static_cast<std::size_t>(f)][static_cast<std::size_t>(pm)] == 0);
        }
        for (int t : tripleMasks)
            if (!holdsFixedPair(t) && tc[static_cast<std::size_t>(t)] == 0) ++c;
        for (int q : quadMasks)
            if (qc[static_cast<std::size_t>(q)] == 0) c += 2;
        return c;
    }
};

int randomSet(int f) {
    for (;;) {
        int m = 0;
        while (__builtin_popcount(static_cast<unsigned>(m)) < 4) m |= 1 << rnd(kV);
        if (setOk(m, f)) return m;
    }
}

Colonne columns(const std::vector<std::vector<int>>& fam) {
    Colonne out;
    for (int b = 0; b < 3; ++b) {
        const int base = 12 * b, next = 12 * ((b + 1) % 3);
        for (int f = 0; f < 6; ++f)
            for (int m : fam[static_cast<std::size_t>(f)]) {
                Colonna c;
                for (int p = 0; p < kV; ++p)
                    if (m >> p & 1) c.push_back(base + p + 1);
                c.push_back(next + kPairs[f][0] + 1);
                c.push_back(next + kPairs[f][1] + 1);
                std::sort(c.begin(), c.end());
                out.push_back(c);
            }
    }
    ordinaLessicografico(out);
    return out;
}

}  // namespace

int lottoBlocks3if4(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <seed> <seconds>\n", argv[0]);
        return 2;
    }
    rng.reset(std::strtoull(argv[1], nullptr, 10));
    const double seconds = std::atof(argv[2]);
    const std::vector<std::string> telling{"1 2 3 5 1421", "1 2 4 8 1823", "1 2 5 7 1624",
                                           "202123242534", "212223242932"};
    const std::vector<std::pair<int, int>> fixedSets{{1, maskOf({0, 1, 2, 4})},
                                                     {5, maskOf({0, 1, 3, 7})},
                                                     {3, maskOf({0, 1, 4, 6})},
                                                     {0, maskOf({7, 8, 10, 11})},
                                                     {4, maskOf({8, 9, 10, 11})}};
    const double t0s = std::getenv("B_T0") ? std::atof(std::getenv("B_T0")) : 1.5;
    const long long roundMoves =
        std::getenv("B_MOVES") ? std::atoll(std::getenv("B_MOVES")) : 20000000;
    auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    long long bestEver = 1LL << 40;
    for (int round = 0; elapsed() < seconds; ++round) {
        State st;
        st.init();
        st.fam.assign(6, {});
        st.locked.assign(6, {});
        for (int f = 0; f < 6; ++f) {
            for (const auto& [ff, m] : fixedSets)
                if (ff == f)
                    st.fam[static_cast<std::size_t>(f)].push_back(m),
                        st.locked[static_cast<std::size_t>(f)].push_back(1);
            while (static_cast<int>(st.fam[static_cast<std::size_t>(f)].size()) < kSizes[f]) {
                const int m = randomSet(f);
                auto& F = st.fam[static_cast<std::size_t>(f)];
                if (std::find(F.begin(), F.end(), m) != F.end()) continue;
                F.push_back(m);
                st.locked[static_cast<std::size_t>(f)].push_back(0);
            }
            for (int m : st.fam[static_cast<std::size_t>(f)]) st.apply(f, m, +1);
        }
        st.cost = st.full();
        long long best = st.cost;
        for (long long it = 0; it < roundMoves && st.cost > 0; ++it) {
            if ((it & 0xFFFF) == 0 && elapsed() > seconds) break;
            const double temp = t0s * std::pow(0.02 / t0s, static_cast<double>(it) /
                                                               static_cast<double>(roundMoves));
            const int f = rnd(6);
            auto& F = st.fam[static_cast<std::size_t>(f)];
            const int k = rnd(static_cast<int>(F.size()));
            if (st.locked[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)]) continue;
            const int old = F[static_cast<std::size_t>(k)];
            // Move one point of the set elsewhere.
            int out = rnd(kV), in = rnd(kV);
            if (!(old >> out & 1) || (old >> in & 1)) continue;
            const int nm = (old & ~(1 << out)) | (1 << in);
            if (!setOk(nm, f) || std::find(F.begin(), F.end(), nm) != F.end()) continue;
            long long d = st.apply(f, old, -1);
            d += st.apply(f, nm, +1);
            if (d <= 0 || rng.nextDouble() < std::exp(-static_cast<double>(d) / temp)) {
                F[static_cast<std::size_t>(k)] = nm;
                st.cost += d;
                if (st.cost < best) best = st.cost;
            } else {
                st.apply(f, nm, -1);
                st.apply(f, old, +1);
            }
        }
        bestEver = std::min(bestEver, best);
        std::fprintf(stderr, "round %d: cost %lld (best %lld), %.0f s\n", round, st.cost, bestEver,
                     elapsed());
        if (st.cost != 0) continue;
        const Colonne out = columns(st.fam);
        const auto s = formatta(out, true);
        const std::vector<std::string> ends{s[0], s[1], s[2], s[s.size() - 2], s[s.size() - 1]};
        if (ends != telling || s.size() != 219) {
            std::fprintf(stderr, "telling columns differ\n");
            continue;
        }
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(s, 36, 6, e);
        if (!e.ok || garanziaTSeM(t, 3, 4) == false) {
            std::fprintf(stderr, "no guarantee\n");
            continue;
        }
        const int sup = colonnaSuperflua(t, 3, 4);
        if (sup >= 0) {
            std::fprintf(stderr, "column %d could go\n", sup + 1);
            continue;
        }
        const std::string moves =
            std::getenv("B_MOVES") ? std::string("B_MOVES=") + std::getenv("B_MOVES") + " " : "";
        std::printf("# made by: %s%sklb-lotto 3if4-blocks %s %s (seed %s)\n[O6N36F0G34V01]\n",
                    strict ? "B_STRICT=1 " : "", moves.c_str(), argv[1], argv[2], argv[1]);
        for (const auto& c : s) std::printf("\"%s\"\n", c.c_str());
        return 0;
    }
    std::printf("no table\n");
    return 1;
}
