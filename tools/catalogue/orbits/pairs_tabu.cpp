// Offline search for pair coverings with six-position columns, for the
// six-number 2-if-2 catalogue tables that plain annealing could not close.
//
// The columns are sought as orbits under a small permutation group (a cyclic
// group acting on a few cycles of positions, or a group that keeps a fixed
// part of the table), plus a few columns outside any orbit: the group cuts
// the search space by its order, which is what makes tables near the
// Schönheim bound reachable. The search is a tabu search whose moves are
// aimed at uncovered pairs: for a pair a-b, every way of putting b into a
// column that holds a (and the other way round) is weighed through the base
// column of its orbit, and the best move that is not tabu is made.
//
// When the search has no fixed labels (`relabel`), a second step renames the
// positions so that the table's given first and last columns are columns of
// it and every other column lies between them in lexicographic order.
//
//   klb-orbits pairs-tabu <N> <seed> [max-steps-in-thousands] [outdir]
//
// The result depends on N and the seed only. Writes
// <outdir>/O6N<N>F0G22V01.txt, a data-file section headed by the command.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "key_args.h"
#include "splitmix.h"
#include "tables_common.h"

using namespace klb::catalogue;

namespace {

using tools::key;
using tools::table;

constexpr int kMax = 64;  // positions 1..63
using Col = std::array<int, 6>;
using Perm = std::array<int, kMax>;

Perm identity() {
    Perm p{};
    for (int i = 0; i < kMax; ++i) p[i] = i;
    return p;
}

Col toCol(const Colonna& c) {
    Col a{};
    std::copy(c.begin(), c.end(), a.begin());
    return a;
}

Col image(const Perm& g, const Col& c) {
    Col d;
    for (int i = 0; i < 6; ++i) d[i] = g[c[i]];
    std::sort(d.begin(), d.end());
    return d;
}

std::uint64_t code(const Col& c) {
    std::uint64_t v = 0;
    for (int p : c) v = (v << 7) | static_cast<std::uint64_t>(p);
    return v;
}

struct Job {
    int n = 0;
    int count = 0;
    int degMin = 0, degMax = 99;  // the table's range; both ends must occur
    std::array<int, kMax> lo{}, hi{};
    std::vector<Perm> gens;  // the group acting on the orbit columns
    int orbits = 0;          // base columns with a full orbit
    Colonne fixed;
    std::set<Colonna> forbidden;
    std::vector<int> mustMeet;    // every searched column holds one of these
    std::vector<int> keepOut;     // positions no searched column holds
    Colonna first, last;          // the table's first and last columns
    bool windowInSearch = false;  // labels are final: keep the window while searching
    bool relabel = false;         // rename positions afterwards (first, last, window)
    bool space = false;           // strings keep the blank of a last one-digit field
};

bool holds(const Colonna& c, int p) { return std::find(c.begin(), c.end(), p) != c.end(); }

// Z_m on `cycles` cycles of m positions (1..cycles*m), the positions above
// left in place.
Perm rotation(int m, int cycles) {
    Perm g = identity();
    for (int c = 0; c < cycles; ++c)
        for (int i = 0; i < m; ++i) g[c * m + i + 1] = c * m + (i + 1) % m + 1;
    return g;
}

Job base(int n, int count, int dmin, int dmax, const char* first, const char* last) {
    Job j;
    j.n = n, j.count = count, j.degMin = dmin, j.degMax = dmax;
    // Coverage alone keeps a position at the lower end; only the upper end
    // is weighed, with the figure's two ends.
    for (int p = 0; p < kMax; ++p) j.lo[p] = 0, j.hi[p] = dmax;
    j.first = col(first), j.last = col(last);
    j.space = n >= 42 && n <= 54;
    return j;
}

// Jobs: a table and the group its columns are sought under. Several shapes
// per table (the seed's last digit picks none of them: the shape is part of
// the job name, N*100 + shape).
std::map<int, std::function<Job()>> jobs() {
    std::map<int, std::function<Job()>> m;
    auto cyclic = [](int n, int count, int dmin, int dmax, const char* f, const char* l, int mm,
                     int cycles, int orbits) {
        return [=] {
            Job j = base(n, count, dmin, dmax, f, l);
            j.gens = {rotation(mm, cycles)};
            j.orbits = orbits;
            j.relabel = true;
            return j;
        };
    };
    const char *f39 = "1 2 14161924", *l39 = "182123283133";
    const char *f40 = "1 2 3 101112", *l40 = "343536383940";
    const char *f41 = "1 2 5 102033", *l41 = "313436373940";
    m[3900] = cyclic(39, 54, 8, 11, f39, l39, 1, 39, 0);  // no group
    m[4000] = cyclic(40, 55, 8, 11, f40, l40, 1, 40, 0);
    m[4100] = cyclic(41, 59, 8, 12, f41, l41, 1, 41, 0);
    m[3901] = cyclic(39, 54, 8, 11, f39, l39, 7, 5, 7);    // 35+4, 49+5
    m[3902] = cyclic(39, 54, 8, 11, f39, l39, 5, 7, 10);   // 35+4, 50+4
    m[3903] = cyclic(39, 54, 8, 11, f39, l39, 8, 4, 6);    // 32+7, 48+6
    m[3904] = cyclic(39, 54, 8, 11, f39, l39, 3, 13, 17);  // 39, 51+3
    m[4001] = cyclic(40, 55, 8, 11, f40, l40, 7, 5, 7);    // 35+5, 49+6
    m[4002] = cyclic(40, 55, 8, 11, f40, l40, 5, 8, 10);   // 40, 50+5
    m[4003] = cyclic(40, 55, 8, 11, f40, l40, 9, 4, 5);    // 36+4, 45+10
    m[4004] = cyclic(40, 55, 8, 11, f40, l40, 3, 13, 17);  // 39+1, 51+4
    m[4101] = cyclic(41, 59, 8, 12, f41, l41, 8, 5, 7);    // 40+1, 56+3
    m[4102] = cyclic(41, 59, 8, 12, f41, l41, 5, 8, 11);   // 40+1, 55+4
    m[4103] = cyclic(41, 59, 8, 12, f41, l41, 7, 5, 7);    // 35+6, 49+10
    m[4104] = cyclic(41, 59, 8, 12, f41, l41, 3, 13, 18);  // 39+2, 54+5
    m[3905] = cyclic(39, 54, 8, 11, f39, l39, 13, 3, 4);   // 39, 52+2
    m[3906] = cyclic(39, 54, 8, 11, f39, l39, 19, 2, 2);   // 38+1, 38+16
    m[4005] = cyclic(40, 55, 8, 11, f40, l40, 5, 8, 11);   // 40, 55
    m[4006] = cyclic(40, 55, 8, 11, f40, l40, 9, 4, 6);    // 36+4, 54+1
    m[4007] = cyclic(40, 55, 8, 11, f40, l40, 9, 4, 5);    // 36+4, 45+10
    m[4105] = cyclic(41, 59, 8, 12, f41, l41, 10, 4, 5);   // 40+1, 50+9
    // 45: position 1 in the nine given columns only, every other column
    // meets 2..16 (the last column starts with 16); Z_3 turns the three
    // groups of 2..16 and three of the others, and a 3-cycle inside each of
    // the rest.
    auto n45 = [](int orbits) {
        return [=] {
            Job j = base(45, 70, 9, 12, "1 2 3 4 5 6", "161823293338");
            for (auto s :
                 {"1 2 3 4 5 6", "1 7 8 9 1011", "1 1213141516", "1 1718192021", "1 2223242526",
                  "1 2728293031", "1 2732333435", "1 3637383940", "1 4142434445", "161823293338"})
                j.fixed.push_back(col(s));
            for (int q : {7, 8, 9})
                for (const auto& c : Trasversali(q)) j.forbidden.insert(c);
            for (const auto& c : table(44)) j.forbidden.insert(c);
            Perm g = identity();
            auto cyc = [&](std::initializer_list<int> v) {
                std::vector<int> a(v);
                for (std::size_t i = 0; i < a.size(); ++i) g[a[i]] = a[(i + 1) % a.size()];
            };
            for (int i = 0; i < 5; ++i) cyc({2 + i, 7 + i, 12 + i});
            for (int i = 0; i < 5; ++i) cyc({17 + i, 22 + i, 36 + i});
            cyc({28, 29, 30});
            cyc({32, 33, 34});
            cyc({41, 42, 43});
            j.gens = {g};
            j.orbits = orbits;
            for (int p = 2; p <= 16; ++p) j.mustMeet.push_back(p);
            j.windowInSearch = true;
            j.keepOut = {1};
            return j;
        };
    };
    m[4501] = n45(20);
    m[4500] = [=] {
        Job j = n45(0)();
        j.gens.clear();
        return j;
    };
    // 59: the 72 transversal columns of order 9 that avoid 22; the group of
    // translations of the field of order 9 that keeps group 2 (19..27) in
    // place keeps them too. Degrees: 22 and 56 in 14 columns, 58 and 59 in
    // 13, every other position in 12.
    auto n59 = [](int orbits, bool full) {
        return [=] {
            Job j = base(59, 119, 12, 14, "1 2 4 8 9 59", "505152535459");
            for (const auto& c : Trasversali(9)) {
                if (holds(c, 22))
                    j.forbidden.insert(c);
                else
                    j.fixed.push_back(c);
            }
            j.fixed.push_back(j.first);
            j.fixed.push_back(j.last);
            for (int p = 1; p <= 59; ++p) j.lo[p] = j.hi[p] = 12;
            j.lo[22] = j.hi[22] = j.lo[56] = j.hi[56] = 14;
            j.lo[58] = j.hi[58] = j.lo[59] = j.hi[59] = 13;
            // Translation by a in the field: label x -> x + k_g·a in group g,
            // k = (-1, 0, e(1)-... ) from x1 - e(g-1)·x0 with x1 = e(1)·x0.
            Campo f(9);
            auto gen = [&](int a) {
                Perm g = identity();
                // Shift of group g's labels when (x0, x1) -> (x0 + a, x1 + e(1)·a).
                const int e1a = f.prodotto(1, a);
                for (int grp = 0; grp < 6; ++grp) {
                    int s;
                    if (grp == 0)
                        s = a;
                    else if (grp == 1)
                        s = e1a;
                    else
                        s = f.differenza(e1a, f.prodotto(grp - 1, a));
                    for (int x = 0; x < 9; ++x) g[9 * grp + 1 + x] = 9 * grp + 1 + f.somma(x, s);
                }
                return g;
            };
            j.gens = {gen(1)};
            if (full) j.gens.push_back(gen(3));
            j.orbits = orbits;
            j.windowInSearch = true;
            return j;
        };
    };
    m[5901] = n59(14, false);  // Z_3: 42 + 3 single columns
    m[5902] = n59(4, true);    // Z_3^2: 36 + 9 single columns
    m[5903] = n59(0, false);   // no group: 45 single columns
    m[5904] = [=] {            // no group, degrees only within 12..14
        Job j = n59(0, false)();
        for (int p = 1; p <= 59; ++p) j.lo[p] = 0, j.hi[p] = 14;
        return j;
    };
    return m;
}

// splitmix64: the same stream on every platform.
using Rng = tools::Rng;

std::vector<Perm> closure(const std::vector<Perm>& gens) {
    std::vector<Perm> g{identity()};
    for (std::size_t i = 0; i < g.size(); ++i)
        for (const Perm& s : gens) {
            Perm h;
            for (int p = 0; p < kMax; ++p) h[p] = s[g[i][p]];
            if (std::find(g.begin(), g.end(), h) == g.end()) g.push_back(h);
        }
    return g;
}

struct Search {
    Job job;
    Rng rng{0};
    std::vector<Perm> group, inverse;
    std::vector<Col> fixedCols;
    std::vector<Col> slot;  // base columns: orbits first, then single columns
    std::vector<bool> isOrbit;
    std::array<std::array<int, kMax>, kMax> cover{};
    std::array<int, kMax> deg{};
    std::array<int, 400> atDeg{};
    std::vector<int> unc, uncAt;
    std::unordered_map<std::uint64_t, int> present;
    std::unordered_set<std::uint64_t> forbidden;
    std::array<bool, kMax> meet{}, out{};
    Col first{}, last{};
    std::vector<std::array<long, kMax>> tabu;
    int degPen = 0;
    int degW = 1;
    int sample = 1;
    int tenure = 5;
    double temp0 = 0;            // annealing when above zero
    std::vector<Col> start;      // single columns to start from
    std::vector<Col> bestSlots;  // the best state met (written when no table is found)
    bool constTemp = false;
    long step = 0;

    int pen(int p, int d) const {
        return d < job.lo[p] ? job.lo[p] - d : d > job.hi[p] ? d - job.hi[p] : 0;
    }
    bool useExt = true;
    int ext() const {
        if (!useExt) return 0;
        return (atDeg[job.degMin] == 0) + (job.degMax < 99 && atDeg[job.degMax] == 0);
    }
    int cost() const { return static_cast<int>(unc.size()) + degW * degPen + ext(); }

    void uncAdd(int i) {
        uncAt[i] = static_cast<int>(unc.size());
        unc.push_back(i);
    }
    void uncDel(int i) {
        const int at = uncAt[i], lastI = unc.back();
        unc[at] = lastI, uncAt[lastI] = at;
        unc.pop_back();
        uncAt[i] = -1;
    }
    void pair(int a, int b, int s) {
        if (a > b) std::swap(a, b);
        int& v = cover[a][b];
        if (s > 0 && v == 0) uncDel(a * kMax + b);
        v += s;
        if (s < 0 && v == 0) uncAdd(a * kMax + b);
    }
    void degree(int p, int s) {
        degPen -= pen(p, deg[p]);
        --atDeg[deg[p]];
        deg[p] += s;
        ++atDeg[deg[p]];
        degPen += pen(p, deg[p]);
    }
    void place(const Col& c, int s) {
        for (int i = 0; i < 6; ++i) {
            degree(c[i], s);
            for (int k = i + 1; k < 6; ++k) pair(c[i], c[k], s);
        }
        const auto k = code(c);
        if ((present[k] += s) == 0) present.erase(k);
    }

    std::vector<Col> blocks(std::size_t s) const {
        if (!isOrbit[s]) return {slot[s]};
        std::vector<Col> b;
        for (const Perm& g : group) b.push_back(image(g, slot[s]));
        return b;
    }
    void placeSlot(std::size_t s, int sign) {
        for (const Col& c : blocks(s)) place(c, sign);
    }

    bool okColumn(const Col& c) const {
        for (int i = 1; i < 6; ++i)
            if (c[i] == c[i - 1]) return false;
        for (int p : c)
            if (out[p]) return false;
        if (job.windowInSearch && !(first < c && c < last)) return false;
        if (!job.mustMeet.empty() &&
            std::none_of(c.begin(), c.end(), [&](int p) { return meet[p]; }))
            return false;
        const auto k = code(c);
        return !present.count(k) && !forbidden.count(k);
    }
    // Every column of the slot's orbit admissible and distinct (the slot's
    // own columns taken out of `present` beforehand).
    bool okSlot(std::size_t s) const {
        auto b = blocks(s);
        std::unordered_set<std::uint64_t> seen;
        for (const Col& c : b) {
            if (!okColumn(c)) return false;
            if (!seen.insert(code(c)).second) return false;
        }
        return true;
    }

    struct Move {
        int s, out, in;  // in base coordinates
    };

    // Moves that bring `in` into a searched column holding `a`.
    void movesInto(int a, int in, std::vector<Move>& mv) const {
        for (std::size_t s = 0; s < slot.size(); ++s) {
            const std::size_t ng = isOrbit[s] ? group.size() : 1;
            for (std::size_t gi = 0; gi < ng; ++gi) {
                const Perm& inv = inverse[gi];
                const int ba = inv[a], bin = inv[in];
                const Col& c = slot[s];
                if (std::find(c.begin(), c.end(), ba) == c.end()) continue;
                if (std::find(c.begin(), c.end(), bin) != c.end()) continue;
                for (int out : c)
                    if (out != ba) mv.push_back({static_cast<int>(s), out, bin});
            }
        }
    }

    // Cost change of a move, or a huge value when it is not admissible.
    int tryMove(const Move& m) {
        const int c0 = cost();
        const Col saved = slot[static_cast<std::size_t>(m.s)];
        placeSlot(static_cast<std::size_t>(m.s), -1);
        Col& c = slot[static_cast<std::size_t>(m.s)];
        for (int& p : c)
            if (p == m.out) p = m.in;
        std::sort(c.begin(), c.end());
        int d = 1 << 29;
        if (okSlot(static_cast<std::size_t>(m.s))) {
            placeSlot(static_cast<std::size_t>(m.s), +1);
            d = cost() - c0;
            placeSlot(static_cast<std::size_t>(m.s), -1);
        }
        c = saved;
        placeSlot(static_cast<std::size_t>(m.s), +1);
        return d;
    }
    void doMove(const Move& m) {
        placeSlot(static_cast<std::size_t>(m.s), -1);
        Col& c = slot[static_cast<std::size_t>(m.s)];
        for (int& p : c)
            if (p == m.out) p = m.in;
        std::sort(c.begin(), c.end());
        placeSlot(static_cast<std::size_t>(m.s), +1);
        tabu[static_cast<std::size_t>(m.s)][m.out] = step + tenure + rng.modulo(tenure + 1);
    }

    Col randomCol() {
        for (;;) {
            Col c;
            std::vector<int> v;
            for (int p = 1; p <= job.n; ++p)
                if (!out[p]) v.push_back(p);
            for (int i = 0; i < 6; ++i) {
                const int k = rng.modulo(static_cast<int>(v.size()));
                c[i] = v[k];
                v.erase(v.begin() + k);
            }
            std::sort(c.begin(), c.end());
            return c;
        }
    }

    bool run(long maxSteps) {
        const int n = job.n;
        group = closure(job.gens.empty() ? std::vector<Perm>{identity()} : job.gens);
        for (const Perm& g : group) {
            Perm inv{};
            for (int p = 0; p < kMax; ++p) inv[g[p]] = p;
            inverse.push_back(inv);
        }
        first = toCol(job.first), last = toCol(job.last);
        for (int p : job.mustMeet) meet[p] = true;
        for (int p : job.keepOut) out[p] = true;
        uncAt.assign(kMax * kMax, -1);
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) uncAdd(a * kMax + b);
        atDeg[0] = kMax;
        for (int p = 1; p <= n; ++p) degPen += pen(p, 0);
        for (const auto& c : job.forbidden) forbidden.insert(code(toCol(c)));
        for (const auto& c : job.fixed) {
            const Col a = toCol(c);
            if (!present.count(code(a))) fixedCols.push_back(a), place(a, +1);
        }
        const int nFixed = static_cast<int>(fixedCols.size());
        const int singles = job.count - nFixed - job.orbits * static_cast<int>(group.size());
        if (singles < 0) {
            std::cerr << "too many columns for the count\n";
            return false;
        }
        std::cerr << "N" << n << ": group of order " << group.size() << ", " << job.orbits
                  << " orbits, " << singles << " single columns, " << nFixed << " fixed\n";
        // Positions a searched column may hold: those the fixed part leaves room for.
        for (int s = 0; s < job.orbits + singles; ++s) {
            slot.push_back({});
            isOrbit.push_back(s < job.orbits);
            for (int tries = 0;; ++tries) {
                const std::size_t k = slot.size() - 1;
                slot.back() = k < start.size() ? start[k] : randomCol();
                if (okSlot(slot.size() - 1) || tries > 100000) break;
            }
            placeSlot(slot.size() - 1, +1);
        }
        tabu.assign(slot.size(), {});
        int best = cost();
        std::vector<Move> mv;
        if (temp0 > 0) return anneal(maxSteps);
        while (cost() > 0 && step < maxSteps) {
            ++step;
            if ((step & 0xFFFF) == 0)
                std::cerr << "N" << n << " step " << step << " cost " << cost() << " best " << best
                          << " uncovered " << unc.size() << " degree " << degPen << "\n";
            mv.clear();
            if (!unc.empty()) {
                const int k = static_cast<int>(unc.size());
                const int take = std::min(k, sample);
                const int from = rng.modulo(k);
                for (int t = 0; t < take; ++t) {
                    const int i = unc[(from + t) % k];
                    movesInto(i / kMax, i % kMax, mv);
                    movesInto(i % kMax, i / kMax, mv);
                }
            } else {
                // Covered: mend a degree, moving a position that is off its
                // range (or any, for the figure's ends).
                std::vector<int> off;
                for (int p = 1; p <= n; ++p)
                    if (pen(p, deg[p])) off.push_back(p);
                const int p =
                    off.empty() ? 1 + rng.modulo(n) : off[rng.modulo(static_cast<int>(off.size()))];
                for (std::size_t s = 0; s < slot.size(); ++s)
                    for (int x : slot[s]) {
                        mv.push_back({static_cast<int>(s), x, p});
                        if (x == p)
                            for (int y = 1; y <= n; ++y) mv.push_back({static_cast<int>(s), p, y});
                    }
            }
            // The same base move serves every pair of an orbit: weigh it once.
            std::sort(mv.begin(), mv.end(), [](const Move& x, const Move& y) {
                return std::tie(x.s, x.out, x.in) < std::tie(y.s, y.out, y.in);
            });
            mv.erase(std::unique(mv.begin(), mv.end(),
                                 [](const Move& x, const Move& y) {
                                     return x.s == y.s && x.out == y.out && x.in == y.in;
                                 }),
                     mv.end());
            int bd = 1 << 28, nb = 0;
            Move pick{};
            const bool walk = rng.modulo(1000) < 5;
            for (const Move& m : mv) {
                const Col& c = slot[static_cast<std::size_t>(m.s)];
                if (std::find(c.begin(), c.end(), m.in) != c.end()) continue;
                const int d = tryMove(m);
                if (d >= (1 << 29)) continue;
                const bool isTabu = tabu[static_cast<std::size_t>(m.s)][m.in] > step;
                if (isTabu && cost() + d >= best) continue;
                if (walk) {
                    if (rng.modulo(++nb) == 0) pick = m, bd = d;
                } else if (d < bd) {
                    bd = d, nb = 1, pick = m;
                } else if (d == bd && rng.modulo(++nb) == 0) {
                    pick = m;
                }
            }
            if (nb == 0) continue;
            doMove(pick);
            if (cost() < best) {
                best = cost();
                std::cerr << "N" << n << " step " << step << " best " << best << " (uncovered "
                          << unc.size() << ", degree " << degPen << ")\n";
            }
        }
        std::cerr << "N" << n << ": cost " << cost() << " (best " << best << ", uncovered "
                  << unc.size() << ", degree " << degPen << ") after " << step << " steps\n";
        return cost() == 0;
    }

    // Annealing with moves aimed at an uncovered pair (or at a position off
    // its degree range once all pairs are covered), linear cooling.
    bool anneal(long maxSteps) {
        const int n = job.n;
        int best = cost();
        std::vector<Move> mv;
        double temp = temp0;
        while (cost() > 0 && step < maxSteps) {
            ++step;
            if ((step & 0xFFFF) == 0) {
                if (!constTemp)
                    temp =
                        temp0 * (1.0 - static_cast<double>(step) / static_cast<double>(maxSteps)) +
                        0.02;
                if ((step & 0xFFFFF) == 0)
                    std::cerr << "N" << n << " step " << step << " T " << temp << " cost " << cost()
                              << " best " << best << "\n";
            }
            Move m{};
            if (!unc.empty() && rng.modulo(100) < 90) {
                const int i = unc[rng.modulo(static_cast<int>(unc.size()))];
                int a = i / kMax, b = i % kMax;
                if (rng.modulo(2)) std::swap(a, b);
                if (out[b]) std::swap(a, b);
                mv.clear();
                movesInto(a, b, mv);
                if (mv.empty()) continue;
                m = mv[static_cast<std::size_t>(rng.modulo(static_cast<int>(mv.size())))];
            } else {
                m.s = rng.modulo(static_cast<int>(slot.size()));
                m.out =
                    slot[static_cast<std::size_t>(m.s)][static_cast<std::size_t>(rng.modulo(6))];
                // Positions off their degree range are moved more often.
                std::vector<int> off;
                if (degPen > 0)
                    for (int p = 1; p <= n; ++p)
                        if (deg[p] < job.lo[p]) off.push_back(p);
                m.in = !off.empty() && rng.modulo(2)
                           ? off[static_cast<std::size_t>(rng.modulo(static_cast<int>(off.size())))]
                           : 1 + rng.modulo(n);
                const Col& c = slot[static_cast<std::size_t>(m.s)];
                if (std::find(c.begin(), c.end(), m.in) != c.end()) continue;
            }
            const int d = tryMove(m);
            if (d >= (1 << 29)) continue;
            if (d <= 0 ||
                rng.next() % 1000000 < static_cast<std::uint64_t>(1e6 * std::exp(-d / temp))) {
                doMove(m);
                if (cost() < best) {
                    best = cost();
                    bestSlots = slot;
                    std::cerr << "N" << n << " step " << step << " best " << best << " (uncovered "
                              << unc.size() << ", degree " << degPen << ")\n";
                }
            }
        }
        std::cerr << "N" << n << ": cost " << cost() << " (best " << best << ", uncovered "
                  << unc.size() << ", degree " << degPen << ") after " << step << " steps\n";
        return cost() == 0;
    }

    Colonne result() const {
        Colonne r;
        for (const Col& c : fixedCols) r.emplace_back(c.begin(), c.end());
        for (std::size_t s = 0; s < slot.size(); ++s)
            for (const Col& c : blocks(s)) r.emplace_back(c.begin(), c.end());
        return r;
    }
};

// Renames the positions so that `first` and `last` are columns and every
// other column lies strictly between them; none forbidden. Tries each pair
// of disjoint columns as the images of first and last.
bool relabel(Colonne& cols, const Job& job, Rng& rng) {
    const int n = job.n;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t a = 0; a < cols.size(); ++a)
        for (std::size_t b = 0; b < cols.size(); ++b) {
            if (a == b) continue;
            int common = 0;
            for (int p : cols[a]) common += holds(cols[b], p);
            int want = 0;
            for (int p : job.first) want += holds(job.last, p);
            if (common == want && want == 0) pairs.push_back({a, b});
        }
    for (std::size_t i = pairs.size(); i > 1; --i)
        std::swap(pairs[i - 1], pairs[static_cast<std::size_t>(rng.modulo(static_cast<int>(i)))]);
    auto violations = [&](const std::vector<int>& lab) {
        int v = 0;
        for (const auto& c : cols) {
            Colonna d;
            for (int p : c) d.push_back(lab[static_cast<std::size_t>(p)]);
            std::sort(d.begin(), d.end());
            if (d == job.first || d == job.last) continue;
            if (!(job.first < d && d < job.last) || job.forbidden.count(d)) ++v;
        }
        return v;
    };
    for (const auto& [a, b] : pairs) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Positions of column a take the labels of first, of b those of last.
            std::vector<int> lab(static_cast<std::size_t>(n + 1), 0);
            std::vector<int> restL, restP;
            std::vector<bool> used(static_cast<std::size_t>(n + 1), false), inAB(lab.size(), false);
            for (std::size_t i = 0; i < 6; ++i) {
                lab[static_cast<std::size_t>(cols[a][i])] = job.first[i];
                lab[static_cast<std::size_t>(cols[b][i])] = job.last[i];
                used[static_cast<std::size_t>(job.first[i])] =
                    used[static_cast<std::size_t>(job.last[i])] = true;
                inAB[static_cast<std::size_t>(cols[a][i])] =
                    inAB[static_cast<std::size_t>(cols[b][i])] = true;
            }
            for (int l = 1; l <= n; ++l)
                if (!used[static_cast<std::size_t>(l)]) restL.push_back(l);
            for (int p = 1; p <= n; ++p)
                if (!inAB[static_cast<std::size_t>(p)]) restP.push_back(p);
            for (std::size_t i = restL.size(); i > 1; --i)
                std::swap(restL[i - 1],
                          restL[static_cast<std::size_t>(rng.modulo(static_cast<int>(i)))]);
            for (std::size_t i = 0; i < restP.size(); ++i)
                lab[static_cast<std::size_t>(restP[i])] = restL[i];
            int v = violations(lab);
            // Swaps: two free positions, or two positions of one of the two columns.
            for (int it = 0; it < 20000 && v > 0; ++it) {
                int x, y;
                const int kind = rng.modulo(4);
                if (kind == 0) {
                    x = cols[a][static_cast<std::size_t>(rng.modulo(6))],
                    y = cols[a][static_cast<std::size_t>(rng.modulo(6))];
                } else if (kind == 1) {
                    x = cols[b][static_cast<std::size_t>(rng.modulo(6))],
                    y = cols[b][static_cast<std::size_t>(rng.modulo(6))];
                } else {
                    x = restP[static_cast<std::size_t>(rng.modulo(static_cast<int>(restP.size())))];
                    y = restP[static_cast<std::size_t>(rng.modulo(static_cast<int>(restP.size())))];
                }
                if (x == y) continue;
                std::swap(lab[static_cast<std::size_t>(x)], lab[static_cast<std::size_t>(y)]);
                const int w = violations(lab);
                if (w <= v || rng.modulo(100) < 2)
                    v = w;
                else
                    std::swap(lab[static_cast<std::size_t>(x)], lab[static_cast<std::size_t>(y)]);
            }
            if (v == 0) {
                for (auto& c : cols) {
                    for (int& p : c) p = lab[static_cast<std::size_t>(p)];
                    std::sort(c.begin(), c.end());
                }
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int orbitsPairsTabu(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: klb-orbits pairs-tabu <job> <seed> [max-steps-in-thousands] [outdir]\n"
                     "  job: N*100 + shape (3901..3904, 4001..4004, 4101..4104, 4501, "
                     "5901..5903)\n";
        return 2;
    }
    const int jobId = std::atoi(argv[1]);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const long steps = argc > 3 ? static_cast<long>(std::atof(argv[3]) * 1e3) : 2000000L;
    const std::string outDir = argc > 4 ? argv[4] : "tools/catalogue/out";
    auto all = jobs();
    if (!all.count(jobId)) {
        std::cerr << "no job " << jobId << "\n";
        return 2;
    }
    Search s;
    s.job = all[jobId]();
    // A second pass: start from a table found before (its columns as single
    // columns, no group) and pin positions at a degree: KLB_PIN="p:d,p:d".
    if (const char* e = std::getenv("KLB_START")) {
        std::istringstream in(klb::args::readInput("KLB_START=", e, true));
        std::string line;
        s.start.clear();
        while (std::getline(in, line)) {
            if (line.empty() || line[0] != '"') continue;
            // A quoted field of no position is no column; one of positions
            // is six of the table's, or the start is refused.
            const Colonna c = col(line.substr(1, line.rfind('"') - 1));
            if (c.empty()) continue;
            if (c.size() != 6 || c.back() > s.job.n)
                klb::args::refuseInput(
                    "KLB_START=", e,
                    ("a column of no six positions of 1.." + std::to_string(s.job.n) + ": " + line)
                        .c_str());
            s.start.push_back(toCol(c));
        }
        klb::args::needColumns("KLB_START=", e, s.start.size());
        s.job.orbits = 0;
        s.job.gens.clear();
    }
    if (const char* e = std::getenv("KLB_PIN")) {
        std::string v = e;
        for (std::size_t i = 0; i < v.size();) {
            const int p = std::atoi(v.c_str() + i);
            const std::size_t colon = v.find(':', i);
            const int d = std::atoi(v.c_str() + colon + 1);
            s.job.lo[p] = s.job.hi[p] = d;
            const std::size_t comma = v.find(',', colon);
            if (comma == std::string::npos) break;
            i = comma + 1;
        }
    }
    s.useExt = std::getenv("KLB_NOEXT") == nullptr;
    s.rng.s = seed;
    if (const char* e = std::getenv("KLB_SAMPLE")) s.sample = std::atoi(e);
    if (const char* e = std::getenv("KLB_TENURE")) s.tenure = std::atoi(e);
    if (const char* e = std::getenv("KLB_TEMP")) s.temp0 = std::atof(e);
    s.constTemp = std::getenv("KLB_CONST") != nullptr;
    if (!s.run(steps)) {
        if (!s.bestSlots.empty()) {
            // The closest state, as single columns, for a later pass (KLB_START).
            s.slot = s.bestSlots;
            std::ostringstream part;
            for (const auto& c : s.result()) part << '"' << formatta({c}, false)[0] << "\"\n";
            klb::catalogue::tools::writeOut(outDir, key(s.job.n) + ".partial", part.str());
        }
        return 1;
    }
    Colonne result = s.result();
    if (s.job.relabel && !relabel(result, s.job, s.rng)) {
        std::cerr << "no renaming puts the first and last columns in place\n";
        return 1;
    }
    ordinaLessicografico(result);
    const int n = s.job.n;
    std::ostringstream out;
    out << "# made by: ";
    if (const char* e = std::getenv("KLB_SAMPLE")) out << "KLB_SAMPLE=" << e << " ";
    if (const char* e = std::getenv("KLB_TENURE")) out << "KLB_TENURE=" << e << " ";
    if (const char* e = std::getenv("KLB_TEMP")) out << "KLB_TEMP=" << e << " ";
    if (const char* e = std::getenv("KLB_NOEXT")) out << "KLB_NOEXT=" << e << " ";
    if (const char* e = std::getenv("KLB_PIN")) out << "KLB_PIN=" << e << " ";
    if (const char* e = std::getenv("KLB_START")) out << "KLB_START=" << e << " ";
    if (s.constTemp) out << "KLB_CONST=1 ";
    out << "klb-orbits pairs-tabu " << jobId << " " << seed << " " << argv[3] << "\r\n";
    out << "[" << key(n) << "]\r\n";
    for (const auto& str : formatta(result, s.job.space)) out << '"' << str << "\"\r\n";
    if (!klb::catalogue::tools::writeOut(outDir, key(n) + ".txt", out.str())) return 1;
    std::cerr << "written " << outDir << "/" << key(n) << ".txt\n";
    return 0;
}
