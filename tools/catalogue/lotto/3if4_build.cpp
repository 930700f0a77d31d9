// Builds the six-number 3-if-4 tables that have a stated structure (three
// blocks in a cycle, each with fixed pairs; projective planes of order 3 on a
// block going with the pairs of the next block), searching only the parts the
// structure leaves open, then checks the whole table and prints it as a
// data-file section headed by the command and seed.
//
//   klb-lotto 3if4-build 39 <seed> <seconds>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/verifier.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

using Set = std::vector<int>;  // 0-based points of a block, ascending
using Plane = std::vector<Set>;

// One generator serves all the builders and lottoBuild3if4 seeds it before any of them runs.
// Adding, dropping or moving a single draw changes everything drawn after it, so a seed then leads
// to other tables.
PortableRandom rng;
// Uniform in 0..n-1; n must be positive.
int rnd(int n) { return static_cast<int>(rng.below(static_cast<std::uint64_t>(n))); }

// Develops a base line modulo 13. With {0, 1, 3, 9} the twelve ordered differences are 1..12, each
// once, so any two points lie on exactly one of the 13 lines and the result is a projective plane
// of order 3. A base without that property still gives 13 sets, but no plane.
Plane cyclic(const Set& base) {
    Plane p;
    for (int k = 0; k < 13; ++k) {
        Set l;
        for (int x : base) l.push_back((x + k) % 13);
        // Adding k wraps some points round: {0, 1, 8, 10} at k = 11 comes out as 11, 12, 6, 8 and
        // has to become {6, 8, 11, 12}. Binary searches and comparisons of whole lines rely on
        // ascending order.
        std::sort(l.begin(), l.end());
        p.push_back(l);
    }
    return p;
}

// perm is indexed by the old point and yields the new one, so it needs an entry for the largest
// point in p. Its values need not start at 0: run35 relabels points 1..13 and job37 maps straight
// onto the numbers of a block. Lines keep their position in the plane, only their points are
// sorted again.
Plane relabel(const Plane& p, const std::vector<int>& perm) {
    Plane q;
    for (const auto& l : p) {
        Set m;
        for (int x : l) m.push_back(perm[static_cast<std::size_t>(x)]);
        std::sort(m.begin(), m.end());
        q.push_back(m);
    }
    return q;
}

// A plane on 0..12 under a random relabelling.
Plane shuffled(const Plane& p) {
    std::vector<int> perm(13);
    for (int i = 0; i < 13; ++i) perm[static_cast<std::size_t>(i)] = i;
    // Fisher-Yates from the top: position i swaps with one of 0..i, which makes all orders of the
    // 13 points equally likely.
    for (int i = 12; i > 0; --i)
        std::swap(perm[static_cast<std::size_t>(i)], perm[static_cast<std::size_t>(rnd(i + 1))]);
    return relabel(p, perm);
}

// A binary search, so s must be ascending; on an unsorted set it can miss a point that is there.
bool has(const Set& s, int x) { return std::binary_search(s.begin(), s.end(), x); }
bool hasAll(const Set& s, std::initializer_list<int> xs) {
    for (int x : xs)
        if (!has(s, x)) return false;
    return true;
}

// ---- 39 numbers -------------------------------------------------------------

// Whether a four-point line may go with pair `p` (0..5) of the next block:
// the table's order puts three telling columns first and two last, so every
// other column must sort between them; the same relative lines stand in the
// three blocks.
bool lineOk39(const Set& l, int p) {
    // In the second block point 7 is number 21, and the last column of the table is 21 23 24 25 31
    // 37. That is points 7, 9, 10, 11 with pair 4 (26 + 4 + 1 = 31 and 26 + 4 + 7 = 37); other
    // lines starting at 7 or above are refused.
    if (l[0] >= 7) return p == 4 && l == Set{7, 9, 10, 11};
    // In the second block point 6 is number 20. The last column but one is 20 22 25 26 30 36,
    // points 6, 8, 11, 12 with pair 3, so a second point above 8 would sort after it, and so would
    // the same line with pair 4 or 5.
    if (l[0] == 6) {
        if (l[1] != 7 && l[1] != 8) return false;
        if (l == Set{6, 8, 11, 12}) return p <= 3;
    }
    if (hasAll(l, {0, 3, 6})) return false;  // 1, 4 and 7 never together
    // The first column, 1 2 3 4 19 25, is this line in the first block with pair 5: 13 + 5 + 1 =
    // 19 and 13 + 5 + 7 = 25. With another pair it would be a different column in the same opening
    // range.
    if (l == Set{0, 1, 2, 3}) return p == 5;
    // Lines through points 0 and 1 give the columns starting 1 2. Pairs 0 and 1 must supply the
    // second and third telling columns, 1 2 4 10 14 20 and 1 2 5 7 15 21; for the other pairs the
    // line has to sort after 1 2 5 7, hence a third point of 5 or more, or 4 followed by at least
    // 7.
    if (hasAll(l, {0, 1})) {
        if (p == 0) return l == Set{0, 1, 3, 9};
        if (p == 1) return l == Set{0, 1, 4, 6};
        return l[2] >= 5 || (l[2] == 4 && l[3] >= 7);
    }
    return true;
}

// The window of lineOk39 for sets of five, which go with the single point of the next block and so
// need no pair number. The strict ascent in the loop also refuses a repeated point.
bool fiveOk39(const Set& f) {
    for (std::size_t i = 1; i < f.size(); ++i)
        if (f[i] <= f[i - 1]) return false;
    if (f[0] >= 7) return false;
    // No test against {6, 8, 11, 12} is needed here: five points starting 6, 8 have a third point
    // of at most 10, so they sort before it.
    if (f[0] == 6 && f[1] != 7 && f[1] != 8) return false;
    if (hasAll(f, {0, 3, 6})) return false;
    if (hasAll(f, {0, 1}) && !(f[2] >= 5 || (f[2] == 4 && f[3] >= 7))) return false;
    return true;
}

// The six pairs are (0, 6) to (5, 11). Point 12 is the single one, and without the first two tests
// (6, 12) would pass as a pair.
bool isPair39(int a, int b) { return a != 12 && b != 12 && std::abs(a - b) == 6; }

// Counts what one block lacks for the guarantee. The three blocks carry the same relative sets,
// each joined to the next, so one block speaks for all. Two points of a block with a paired point
// of the next need no test, since each plane has every two points on a line. Zero means that no
// listed condition fails.
int cost39(const std::vector<Plane>& planes, const std::vector<Set>& fives) {
    // Triples of the block that some column holds.
    std::set<std::array<int, 3>> t;
    // Triples are stored ascending because the sets are, and the loops below ask for a < b < c
    // only; an unsorted set would enter keys that are never found.
    auto addTriples = [&](const Set& s) {
        for (std::size_t a = 0; a < s.size(); ++a)
            for (std::size_t b = a + 1; b < s.size(); ++b)
                for (std::size_t c = b + 1; c < s.size(); ++c) t.insert({s[a], s[b], s[c]});
    };
    for (const auto& p : planes)
        for (const auto& l : p) addTriples(l);
    for (const auto& f : fives) addTriples(f);
    int cost = 0;
    // Four points of the block: three of them in a column.
    for (int a = 0; a < 13; ++a)
        for (int b = a + 1; b < 13; ++b)
            for (int c = b + 1; c < 13; ++c)
                for (int d = c + 1; d < 13; ++d)
                    if (!t.count({a, b, c}) && !t.count({a, b, d}) && !t.count({a, c, d}) &&
                        !t.count({b, c, d}))
                        cost += 2;
    // Two points that are not a pair stand in a set of five (they meet the
    // single point of the next block there).
    for (int a = 0; a < 13; ++a)
        for (int b = a + 1; b < 13; ++b) {
            if (isPair39(a, b)) continue;
            bool ok = false;
            // Every one of the 72 unpaired couples (78 less the 6 pairs) must lie in some set of
            // five; ten sets of five hold at most 100 couples, so there is little room for
            // overlap.
            for (const auto& f : fives) ok = ok || (has(f, a) && has(f, b));
            if (!ok) cost += 2;
        }
    // Three points in no column hold a pair (they meet the previous block
    // through that pair).
    for (int a = 0; a < 13; ++a)
        for (int b = a + 1; b < 13; ++b)
            for (int c = b + 1; c < 13; ++c)
                if (!t.count({a, b, c}) && !isPair39(a, b) && !isPair39(a, c) && !isPair39(b, c))
                    cost += 1;
    return cost;
}

// Draws relabelled planes until one fits the window and holds its telling line. It has no limit on
// tries and knows only the two free places: 4, which must supply the last telling column, and any
// other p, treated as 5, which supplies the first.
Plane randomPlane39(int p) {
    const Plane base = cyclic({0, 1, 3, 9});
    for (;;) {
        Plane q = shuffled(base);
        bool ok = true;
        for (const auto& l : q) ok = ok && lineOk39(l, p);
        if (!ok) continue;
        // lineOk39 only forbids lines, so a plane could pass it without holding the line that the
        // table must begin or end with. This asks for its presence.
        const Set must = p == 4 ? Set{7, 9, 10, 11} : Set{0, 1, 2, 3};
        if (std::find(q.begin(), q.end(), must) == q.end()) continue;
        return q;
    }
}

// Lays the relative sets into all three blocks: 78 lines and ten sets of five per block make 88
// columns, 264 in the table. Point x becomes base + x + 1.
Colonne build39(const std::vector<Plane>& planes, const std::vector<Set>& fives) {
    Colonne out;
    for (int b = 0; b < 3; ++b) {
        // The blocks form a cycle, so the third one takes its pairs from the first. Its columns
        // then hold low numbers pushed after high ones, which is why each column is sorted before
        // it is stored.
        const int base = 13 * b, next = 13 * ((b + 1) % 3);
        for (int p = 0; p < 6; ++p)
            for (const auto& l : planes[static_cast<std::size_t>(p)]) {
                Colonna c;
                for (int x : l) c.push_back(base + x + 1);
                // The two points of pair p, p and p + 6, as numbers of the next block: for p = 5
                // in the first block, 19 and 25.
                c.push_back(next + p + 1);
                c.push_back(next + p + 7);
                std::sort(c.begin(), c.end());
                out.push_back(c);
            }
        for (const auto& f : fives) {
            Colonna c;
            for (int x : f) c.push_back(base + x + 1);
            // The single point of the next block: 26, 39 or 13.
            c.push_back(next + 13);
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    }
    // fullCheck takes the telling columns from the first three and last two rows, so the whole
    // table must be in order before it gets there.
    ordinaLessicografico(out);
    return out;
}

// The last word on a finished table: the costs look only at the parts a search may change, while
// this tests all columns together. c must already be in order. Each failure is reported on stderr
// and returns false, upon which the search starts over.
bool fullCheck(const Colonne& c, int n, const std::vector<std::string>& telling) {
    const auto s = formatta(c, true);
    if (s.size() < 5) return false;
    // The comparison is on the formatted text, so the telling strings must match the layout of
    // formatta to the blank: "1 2 3 4 1925" stands for 1 2 3 4 19 25, two places to a number.
    const std::vector<std::string> ends{s[0], s[1], s[2], s[s.size() - 2], s[s.size() - 1]};
    if (ends != telling) {
        std::fprintf(stderr, "telling columns differ: %s %s %s .. %s %s\n", ends[0].c_str(),
                     ends[1].c_str(), ends[2].c_str(), ends[3].c_str(), ends[4].c_str());
        return false;
    }
    EsitoVerifica e;
    TabellaLetta t = LeggiTabella(s, n, 6, e);
    if (!e.ok) {
        std::fprintf(stderr, "%s\n", e.errori.front().c_str());
        return false;
    }
    const auto h = curvaGaranzia(t);
    // All six entries must match exactly; a table that does better somewhere is refused as well as
    // one that does worse.
    if (h != std::array<int, 6>{1, 2, 2, 3, 3, 3}) {
        std::fprintf(stderr, "curve %d %d %d %d %d %d\n", h[0], h[1], h[2], h[3], h[4], h[5]);
        return false;
    }
    // A zero-based index, negative when no column can be dropped without losing 3 if 4. The
    // message adds 1 to count columns from the top.
    const int sup = colonnaSuperflua(t, 3, 4);
    if (sup >= 0) {
        std::fprintf(stderr, "column %d can go\n", sup + 1);
        return false;
    }
    return true;
}

// Draws a start, anneals the sets of five and the last two planes together, and begins again from
// a fresh start whenever the cost stays above zero or the full check fails. Returns 0 once a table
// is printed and 1 when time runs out.
int run39(double seconds) {
    const std::vector<std::string> telling{"1 2 3 4 1925", "1 2 4 101420", "1 2 5 7 1521",
                                           "202225263036", "212324253137"};
    auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    while (elapsed() < seconds) {
        // The position of a plane is the number of its pair. The four cyclic planes bring the
        // second, third and fourth telling columns, the last as {0, 1, 8, 10} shifted by 11, which
        // is {6, 8, 11, 12} at place 3. The drawn planes at 4 and 5 bring the last and the first.
        std::vector<Plane> planes{cyclic({0, 1, 3, 9}),  cyclic({0, 1, 4, 6}),
                                  cyclic({0, 1, 5, 11}), cyclic({0, 1, 8, 10}),
                                  randomPlane39(4),      randomPlane39(5)};
        std::fprintf(stderr, "planes drawn\n");
        bool ok = true;
        for (int p = 0; p < 4; ++p)
            for (const auto& l : planes[static_cast<std::size_t>(p)]) ok = ok && lineOk39(l, p);
        // The cyclic planes are the same on every pass, so another draw could not help and the run
        // ends.
        if (!ok) {
            std::fprintf(stderr, "the cyclic planes break the order\n");
            return 1;
        }
        // Annealing over the ten sets of five.
        std::vector<Set> fives;
        while (fives.size() < 10) {
            Set f;
            while (f.size() < 5) {
                int x = rnd(13);
                if (!has(f, x)) f.push_back(x), std::sort(f.begin(), f.end());
            }
            // The ten sets are kept distinct, here and in the moves below, since a repeated set
            // would be a repeated column and cover nothing new.
            if (fiveOk39(f) && std::find(fives.begin(), fives.end(), f) == fives.end())
                fives.push_back(f);
        }
        int cost = cost39(planes, fives);
        double temp = 2.0;
        const Plane cyc = cyclic({0, 1, 3, 9});
        // The conditions of randomPlane39 again: a swap of two points can push a line out of the
        // window or break up the telling line.
        auto planeOk = [&](const Plane& q, int p) {
            for (const auto& l : q)
                if (!lineOk39(l, p)) return false;
            const Set must = p == 4 ? Set{7, 9, 10, 11} : Set{0, 1, 2, 3};
            return std::find(q.begin(), q.end(), must) != q.end();
        };
        for (int it = 0; it < 600000 && cost > 0 && elapsed() < seconds; ++it) {
            // Cools from 2.0 to the floor of 0.25 in about 297,000 steps, then stays there. Moves
            // refused further down count as steps too, as this line comes before them.
            temp = std::max(0.25, temp * 0.999993);
            auto g = fives;
            auto pl = planes;
            // Three moves in ten change a plane, the rest change one point of one set of five.
            // Both work on copies, so a refused move leaves the current state as it was.
            if (rnd(10) < 3) {
                // Swap two points of plane 5 or 6 (a relabelled plane is a plane).
                const int p = 4 + rnd(2);
                std::vector<int> sw(13);
                for (int i = 0; i < 13; ++i) sw[static_cast<std::size_t>(i)] = i;
                std::swap(sw[static_cast<std::size_t>(rnd(13))],
                          sw[static_cast<std::size_t>(rnd(13))]);
                pl[static_cast<std::size_t>(p)] = relabel(planes[static_cast<std::size_t>(p)], sw);
                if (!planeOk(pl[static_cast<std::size_t>(p)], p)) continue;
            } else {
                Set& f = g[static_cast<std::size_t>(rnd(10))];
                int x = rnd(13);
                if (has(f, x)) continue;
                // x was not in the set, so replacing any point keeps five distinct ones; the sort
                // must come before fiveOk39, which refuses sets out of order.
                f[static_cast<std::size_t>(rnd(5))] = x;
                std::sort(f.begin(), f.end());
                if (!fiveOk39(f)) continue;
                int dup = 0;
                // f is itself an element of g and counts once, so a second match means that the
                // move has produced a set already present.
                for (const auto& h : g) dup += h == f;
                if (dup > 1) continue;
            }
            int c2 = cost39(pl, g);
            // Equal or lower cost is always taken; a rise is taken with probability exp(-rise /
            // temp), so going from 3 to 5 at temperature 2 passes about 37 times in 100. The
            // random number is drawn only for a rise.
            if (c2 <= cost || rng.nextDouble() < std::exp((cost - c2) / temp))
                fives = g, planes = pl, cost = c2;
        }
        (void)cyc;
        std::fprintf(stderr, "sets of five: cost %d\n", cost);
        if (cost > 0) continue;
        Colonne c = build39(planes, fives);
        // Zero cost settles the coverage conditions but not, for instance, that every column is
        // needed, so a table can still fail here.
        if (!fullCheck(c, 39, telling)) continue;
        std::printf("[O6N39F0G34V01]\n");
        for (const auto& s : formatta(c, true)) std::printf("\"%s\"\n", s.c_str());
        return 0;
    }
    std::printf("no table\n");
    return 1;
}

// ---- Steiner systems S(3,6,26) and S(3,6,22) ---------------------------------

// The inversive plane of order 5: the points of GF(25) and infinity (25), the
// circles the images of GF(5) and infinity under the maps z -> (az + b)/(cz + d).
std::vector<Set> inversive26() {
    // GF(25) = GF(5)[w], w^2 = 4w + 3; element a + 5b stands for a + bw.
    auto mul = [](int x, int y) {
        // Multiplies (a + bw)(c + dw) and replaces w^2 by 4w + 3. For example 5 times 5 is w times
        // w: r0 = 3 and r1 = 4, giving 3 + 20 = 23, the code of 3 + 4w.
        const int a = x % 5, b = x / 5, c = y % 5, d = y / 5;
        const int r0 = (a * c + 3 * b * d) % 5, r1 = (a * d + b * c + 4 * b * d) % 5;
        return r0 + 5 * r1;
    };
    auto add = [](int x, int y) { return (x % 5 + y % 5) % 5 + 5 * ((x / 5 + y / 5) % 5); };
    // Search for the inverse among the nonzero elements. Zero has none and would return 0, but
    // invert treats zero and infinity itself and never passes them on.
    auto inv = [&](int x) {
        for (int y = 1; y < 25; ++y)
            if (mul(x, y) == 1) return y;
        return 0;
    };
    const int inf = 25;
    auto translate = [&](int z, int t) { return z == inf ? inf : add(z, t); };
    auto scale = [&](int z, int t) { return z == inf ? inf : mul(z, t); };
    // z -> 1/z, which exchanges 0 and infinity.
    auto invert = [&](int z) { return z == inf ? 0 : (z == 0 ? inf : inv(z)); };
    // Closes the first circle under four maps: adding 1, adding w (code 5), multiplying by 2w
    // (code 10) and inverting. seen serves both to stop repeats and as the result, so the circles
    // come out in a fixed order whatever path found them.
    std::set<Set> seen;
    std::vector<Set> todo{{0, 1, 2, 3, 4, inf}};
    seen.insert(todo.front());
    while (!todo.empty()) {
        Set b = todo.back();
        todo.pop_back();
        for (int g = 0; g < 4; ++g) {
            Set c;
            for (int z : b)
                c.push_back(g == 0   ? translate(z, 1)
                            : g == 1 ? translate(z, 5)
                            : g == 2 ? scale(z, 10)
                                     : invert(z));
            // A circle is recognised by its sorted points; unsorted, the same circle would enter
            // seen many times over.
            std::sort(c.begin(), c.end());
            if (seen.insert(c).second) todo.push_back(c);
        }
    }
    return {seen.begin(), seen.end()};
}

// W22: the 21 points of PG(2,4) and one more (21); blocks the lines with the
// extra point and the 56 hyperovals of one class.
std::vector<Set> witt22() {
    // GF(4) as 0, 1, 2 = a, 3 = a + 1; addition is exclusive or.
    const int mul4[4][4] = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}};
    std::vector<std::array<int, 3>> pts;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 4; ++z) {
                // Proportional triples are the same projective point. Keeping those whose first
                // nonzero coordinate is 1 leaves (64 - 1) / 3 = 21.
                const int lead = x ? x : y ? y : z;
                if (lead == 1) pts.push_back({x, y, z});
            }
    // Point p lies on line l when their coordinates multiply to zero; the same list of 21 triples
    // serves for points and for lines. Sums are taken by exclusive or, as in GF(4).
    auto on = [&](int p, int l) {
        int s = 0;
        for (int i = 0; i < 3; ++i)
            s ^= mul4[pts[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)]]
                     [pts[static_cast<std::size_t>(l)][static_cast<std::size_t>(i)]];
        return s == 0;
    };
    std::vector<Set> lines;
    for (int l = 0; l < 21; ++l) {
        Set s;
        for (int p = 0; p < 21; ++p)
            if (on(p, l)) s.push_back(p);
        lines.push_back(s);
    }
    auto collinear = [&](int a, int b, int c) {
        for (const auto& l : lines)
            if (has(l, a) && has(l, b) && has(l, c)) return true;
        return false;
    };
    std::vector<Set> ovals;
    Set cur;
    // Lists every set of six points with no three on a line. Points are added in ascending order,
    // so each set is found once and comes out sorted, and a new point is tested against every two
    // already chosen.
    auto rec = [&](auto&& self, int from) -> void {
        if (cur.size() == 6) {
            ovals.push_back(cur);
            return;
        }
        for (int p = from; p < 21; ++p) {
            bool ok = true;
            for (std::size_t i = 0; i < cur.size() && ok; ++i)
                for (std::size_t j = i + 1; j < cur.size() && ok; ++j)
                    ok = !collinear(cur[i], cur[j], p);
            if (!ok) continue;
            cur.push_back(p);
            self(self, p + 1);
            cur.pop_back();
        }
    };
    rec(rec, 0);
    std::vector<Set> out;
    for (auto l : lines) {
        // 21 is larger than every point of the plane, so the line stays ascending.
        l.push_back(21);
        out.push_back(l);
    }
    for (const auto& o : ovals) {
        int common = 0;
        // Two hyperovals of the plane belong to the same class when they share an even number of
        // points. The first one shares six with itself and is kept, and the 56 of its class join
        // the 21 lines to make 77 blocks.
        for (int x : o) common += has(ovals.front(), x);
        if (common % 2 == 0) out.push_back(o);
    }
    return out;
}

// A labelling of a design's points (0-based) by `labels` under which each of
// the `given` label sets is a block; random depth-first search, the points
// outside the given blocks labelled at random. `ok` judges the whole result.
bool labelDesign(const std::vector<Set>& design, int points, const std::vector<Set>& given,
                 const std::vector<int>& labels,
                 const std::function<bool(const std::vector<Colonna>&)>& ok,
                 std::vector<Colonna>& result, int tries) {
    // Each attempt places the given sets one after another on random blocks, backtracking where
    // they clash, then hands out the remaining labels and asks ok. The design must not be empty,
    // labels must number exactly points and contain every given label. result is written only on
    // success.
    for (int attempt = 0; attempt < tries; ++attempt) {
        // img and used mirror each other: a point is in used exactly when some label maps to it.
        // Every step that adds to one adds to the other and removes both on the way back.
        std::map<int, int> img;  // label -> point
        std::set<int> used;
        std::function<bool(std::size_t)> rec = [&](std::size_t gi) -> bool {
            if (gi == given.size()) return true;
            const Set& g = given[gi];
            std::vector<int> order(design.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
            for (std::size_t i = order.size() - 1; i > 0; --i)
                std::swap(order[i], order[static_cast<std::size_t>(rnd(static_cast<int>(i) + 1))]);
            // A block suits the given set when it holds the points of all labels placed earlier
            // and its other points are still unused. If the set shares two placed labels with an
            // earlier one, for instance, the block must pass through both points and bring four
            // fresh ones.
            for (int di : order) {
                const Set& d = design[static_cast<std::size_t>(di)];
                bool fits = true;
                std::vector<int> freeL, freeP;
                for (int l : g) {
                    auto it = img.find(l);
                    if (it != img.end())
                        fits = fits && has(d, it->second);
                    else
                        freeL.push_back(l);
                }
                if (!fits) continue;
                for (int p : d) {
                    bool mapped = false;
                    for (int l : g)
                        if (img.count(l) && img[l] == p) mapped = true;
                    if (!mapped) {
                        if (used.count(p)) fits = false;
                        freeP.push_back(p);
                    }
                }
                if (!fits || freeP.size() != freeL.size()) continue;
                // Only six of the possible matchings between free labels and free points are tried
                // for each block, so a failure does not prove that no labelling exists; further
                // attempts make up for it.
                for (int rep = 0; rep < 6; ++rep) {
                    for (std::size_t i = freeP.size(); i > 1; --i)
                        std::swap(freeP[i - 1],
                                  freeP[static_cast<std::size_t>(rnd(static_cast<int>(i)))]);
                    for (std::size_t i = 0; i < freeL.size(); ++i)
                        img[freeL[i]] = freeP[i], used.insert(freeP[i]);
                    if (rec(gi + 1)) return true;
                    // Undone before the next shuffle of freeP, while freeL[i] and freeP[i] are
                    // still the couple that was entered.
                    for (std::size_t i = 0; i < freeL.size(); ++i)
                        img.erase(freeL[i]), used.erase(freeP[i]);
                }
            }
            return false;
        };
        if (!rec(0)) continue;
        std::vector<int> restL, restP;
        for (int l : labels)
            if (!img.count(l)) restL.push_back(l);
        for (int p = 0; p < points; ++p)
            if (!used.count(p)) restP.push_back(p);
        for (std::size_t i = restP.size(); i > 1; --i)
            std::swap(restP[i - 1], restP[static_cast<std::size_t>(rnd(static_cast<int>(i)))]);
        // The inverse of img, from point to label, which is what rewriting the blocks needs. After
        // the two loops every point has its label.
        std::vector<int> lab(static_cast<std::size_t>(points), 0);
        for (auto [l, p] : img) lab[static_cast<std::size_t>(p)] = l;
        for (std::size_t i = 0; i < restL.size(); ++i)
            lab[static_cast<std::size_t>(restP[i])] = restL[i];
        std::vector<Colonna> out;
        for (const auto& d : design) {
            Colonna c;
            for (int p : d) c.push_back(lab[static_cast<std::size_t>(p)]);
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
        if (ok(out)) {
            result = out;
            return true;
        }
    }
    return false;
}

std::string quote(const Colonna& c) { return "\"" + formatta({c}, true).front() + "\""; }

// A job for klb-lotto jobs: the Steiner system as base columns, the telling
// columns, the rest free but holding at least one of `special`.
// Prints the job when every base column keeps to the window of the order
// and `inBase` telling columns are among them (-1: any number); 1 otherwise.
int printJob(int n, int count, const char* order, const std::vector<std::string>& telling,
             const std::vector<Colonna>& base, int inBase, const std::vector<int>& special = {}) {
    std::set<Colonna> tell;
    for (const auto& t : telling) tell.insert(col(t));
    auto key = [&](const Colonna& c) {
        // Colex compares the largest numbers first, which is the usual comparison of the columns
        // read backwards.
        return std::string(order) == "colex" ? Colonna(c.rbegin(), c.rend()) : c;
    };
    const Colonna lo = key(col(telling[2])), hi = key(col(telling[3]));
    int found = 0;
    for (const auto& c : base) {
        // Telling columns are counted and spared the window test, since they lie on its edge or
        // outside it; all others must fall strictly between the third and the fourth.
        if (tell.count(c))
            ++found;
        else if (!(lo < key(c) && key(c) < hi)) {
            std::fprintf(stderr, "column %s breaks the order\n", quote(c).c_str());
            return 1;
        }
    }
    if (inBase >= 0 && found != inBase) {
        std::fprintf(stderr, "%d telling columns in the build\n", found);
        return 1;
    }
    std::printf("n %d\ncount %d\nt 3\nm 4\npairs 1\nirredundant 1\norder %s\n", n, count, order);
    std::printf("first \"%s\" \"%s\" \"%s\"\nlast \"%s\" \"%s\"\n", telling[0].c_str(),
                telling[1].c_str(), telling[2].c_str(), telling[3].c_str(), telling[4].c_str());
    for (const auto& b : base)
        if (!tell.count(b)) std::printf("base %s\n", quote(b).c_str());
    if (special.empty()) return 0;
    std::printf("hold ");
    for (std::size_t i = 0; i < special.size(); ++i) std::printf("%s%d", i ? "," : "", special[i]);
    std::printf(" 1 6\n");
    return 0;
}

// Labels the 26 points of the inversive plane with the numbers outside special, 33 - 7 or 34 - 8,
// and prints the 130 circles as base columns. The columns still to be found are left to the job.
int steinerJob(int n) {
    const std::vector<Set> d = inversive26();
    if (d.size() != 130) {
        std::fprintf(stderr, "inversive plane: %zu circles\n", d.size());
        return 1;
    }
    std::vector<int> special = n == 33 ? std::vector<int>{3, 4, 7, 13, 14, 28, 30}
                                       : std::vector<int>{2, 3, 4, 5, 6, 7, 8, 34};
    std::vector<int> labels;
    for (int p = 1; p <= n; ++p)
        if (std::find(special.begin(), special.end(), p) == special.end()) labels.push_back(p);
    std::vector<std::string> telling =
        n == 33 ? std::vector<std::string>{"1 2 5 8 1726", "1 2 6 122223", "1 2 9 101820",
                                           "171921222429", "192223273132"}
                : std::vector<std::string>{"2 4 5 6 9 10", "3 5 7 8 9 10", "2 4 5 6 1112",
                                           "4 5 6 163334", "6 7 8 323334"};
    std::vector<Set> given;
    if (n == 33)
        for (const auto& t : telling) given.push_back(col(t));
    const Colonna lo = col(telling[2]), hi = col(telling[3]);
    std::set<Colonna> tell;
    for (const auto& t : telling) tell.insert(col(t));
    auto ok = [&](const std::vector<Colonna>& blocks) {
        // The labels are 1 and 9..33, so the largest number of a circle lies in 13..33, while the
        // window runs from a column ending in 12 to one ending in 34.
        if (n == 34) return true;  // every circle falls inside the window by last position
        for (const auto& b : blocks)
            if (!tell.count(b) && !(lo < b && b < hi)) return false;
        return true;
    };
    std::vector<Colonna> result;
    if (!labelDesign(d, 26, given, labels, ok, result, 200000)) {
        std::fprintf(stderr, "no labelling\n");
        return 1;
    }
    return printJob(n, n == 33 ? 174 : 188, n == 33 ? "lex" : "colex", telling, result, -1,
                    special);
}

// ---- 35 numbers ---------------------------------------------------------------

// Pairs of 14..29 that go with a plane on 1..13, in this order; the last one
// (28, 29) leaves out the line 9 11 12 13.
const int kCoppie35[8][2] = {{14, 20}, {15, 24}, {16, 27}, {17, 18},
                             {19, 25}, {21, 23}, {22, 26}, {28, 29}};
// The triple in row c goes with the lines of parallel class c. Together with the pairs 30 33, 31
// 35 and 32 34 that assemble35 sets beside 9 11 12 13, these triples hold each of the 15 pairs of
// 30..35 exactly once.
const int kTerne35[4][3] = {{30, 31, 34}, {30, 32, 35}, {31, 32, 33}, {33, 34, 35}};

// Lines are 1-based here. The columns holding 1 and 2 must sort after
// "1 2 6 131627" but two telling ones.
bool lineOk35(const Set& l, int idx) {
    if (!hasAll(l, {1, 2})) return true;
    // Plane 6 goes with 22 and 26 and must give the second column, 1 2 5 10 22 26; plane 2 goes
    // with 16 and 27 and must give the third, 1 2 6 13 16 27.
    if (idx == 6) return l == Set{1, 2, 5, 10};
    if (idx == 2) return l == Set{1, 2, 6, 13};
    // With pairs 0 and 1, which begin with 14 and 15, this line would sort before 1 2 6 13 16 27;
    // from pair 3 on, which begins with 17, it sorts after.
    if (l == Set{1, 2, 6, 13}) return idx >= 3;
    return l[2] >= 7;
}

// The part of the table that the search changes. planes[p] goes with kCoppie35[p] and ag[c] with
// kTerne35[c], so positions matter in both.
struct Build35 {
    std::vector<Plane> planes;  // 1-based lines on 1..13
    std::vector<Set> ag[4];     // lines of each parallel class, 1-based
};

// The nine numbers that carry the affine plane; the other four of 1..13 are 9, 11, 12 and 13, the
// line that plane 7 leaves out.
const Set kNove{1, 2, 3, 4, 5, 6, 7, 8, 10};
// Whole columns inside 1..13, fixed throughout. The first is the first column of the table.
const std::vector<Set> kSei{{1, 2, 5, 6, 9, 11}, {1, 3, 4, 7, 9, 11}, {2, 3, 4, 8, 12, 13}};

// Rebuilds the four parallel classes from a labelling of the 3 by 3 grid, where point (x, y) has
// label lab[3x + y]; the planes of b pass through unchanged. lab must hold nine distinct numbers.
Build35 agFrom(Build35 b, const std::vector<int>& lab) {
    for (int c = 0; c < 4; ++c) b.ag[c].clear();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int c = 0; c < 4; ++c) {
                // Line number i of class c: x = i, y = i, y = x + i, y = 2x + i.
                (void)j;
            }
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 3; ++k) {
            Set l;
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 3; ++y) {
                    // The added 3 and 6 keep the remainder from going negative. Class 2 with k = 1
                    // takes (0, 1), (1, 2) and (2, 0), that is lab[1], lab[5] and lab[6].
                    const bool on = c == 0   ? x == k
                                    : c == 1 ? y == k
                                    : c == 2 ? (y - x + 3) % 3 == k
                                             : (y - 2 * x + 6) % 3 == k;
                    if (on) l.push_back(lab[static_cast<std::size_t>(3 * x + y)]);
                }
            std::sort(l.begin(), l.end());
            b.ag[c].push_back(l);
        }
    return b;
}

bool agOk(const Build35& b) {
    for (int c = 0; c < 4; ++c)
        for (const auto& l : b.ag[c])
            if (hasAll(l, {1, 2}) && l[2] < 6) return false;
    return true;
}

// One point for each failing set of four that has three or four numbers in 1..13 and the rest in
// 30..35. The numbers 14..29 do not enter: their planes put any two numbers of 1..13 together with
// them, apart from the line left out. The remaining mixtures are left to fullCheck.
int cost35(const Build35& b) {
    // Triples of 1..13 in a column, and for each of 30..35 the triples and
    // pairs of 1..13 that a column holds together with it.
    std::set<std::array<int, 3>> t;
    auto triples = [&](const Set& x, std::set<std::array<int, 3>>& into) {
        for (std::size_t i = 0; i < x.size(); ++i)
            for (std::size_t j = i + 1; j < x.size(); ++j)
                for (std::size_t k = j + 1; k < x.size(); ++k) into.insert({x[i], x[j], x[k]});
    };
    for (std::size_t p = 0; p < b.planes.size(); ++p)
        for (const auto& l : b.planes[p])
            if (!(p == 7 && l == Set{9, 11, 12, 13})) triples(l, t);
    for (const auto& x : kSei) triples(x, t);
    // The line skipped in plane 7 is still covered, by the three columns that join it to 30 33, 31
    // 35 and 32 34.
    triples({9, 11, 12, 13}, t);
    std::set<std::array<int, 3>> all = t;
    for (int c = 0; c < 4; ++c)
        for (const auto& l : b.ag[c]) triples(l, all);
    int cost = 0;
    for (int a = 1; a <= 13; ++a)
        for (int bb = a + 1; bb <= 13; ++bb)
            for (int c = bb + 1; c <= 13; ++c)
                for (int d = c + 1; d <= 13; ++d)
                    if (!all.count({a, bb, c}) && !all.count({a, bb, d}) && !all.count({a, c, d}) &&
                        !all.count({bb, c, d}))
                        ++cost;
    // With x of 30..35: a triple in a column with x, or two of them with x.
    for (int x = 30; x <= 35; ++x) {
        std::set<std::array<int, 3>> tx = t;
        std::set<std::pair<int, int>> px;
        for (int c = 0; c < 4; ++c) {
            // Each number of 30..35 is in two of the four triples: 30, for instance, is in those
            // of classes 0 and 1, so only the lines of these two count for it.
            if (!(kTerne35[c][0] == x || kTerne35[c][1] == x || kTerne35[c][2] == x)) continue;
            for (const auto& l : b.ag[c]) {
                triples(l, tx);
                for (int i = 0; i < 3; ++i)
                    for (int j = i + 1; j < 3; ++j)
                        px.insert({l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>(j)]});
            }
        }
        // These four numbers meet every x of 30..35, because the three pairs beside them use each
        // x once.
        const Set q{9, 11, 12, 13};
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                px.insert({q[static_cast<std::size_t>(i)], q[static_cast<std::size_t>(j)]});
        for (int a = 1; a <= 13; ++a)
            for (int bb = a + 1; bb <= 13; ++bb)
                for (int c = bb + 1; c <= 13; ++c)
                    if (!tx.count({a, bb, c}) && !px.count({a, bb}) && !px.count({a, c}) &&
                        !px.count({bb, c}))
                        ++cost;
    }
    return cost;
}

// Puts the two halves together: 103 columns from the planes (8 times 13 less one), 3 with 9 11 12
// 13, 12 from the classes, 3 inside 1..13 and 77 from the Steiner system, 198 in all.
Colonne assemble35(const Build35& b, const std::vector<Colonna>& steiner) {
    Colonne out;
    for (std::size_t p = 0; p < 8; ++p)
        for (const auto& l : b.planes[p]) {
            if (p == 7 && l == Set{9, 11, 12, 13}) continue;
            Colonna c = l;
            c.push_back(kCoppie35[p][0]);
            c.push_back(kCoppie35[p][1]);
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    for (auto [x, y] : {std::pair{30, 33}, {31, 35}, {32, 34}})
        out.push_back({9, 11, 12, 13, x, y});
    for (int c = 0; c < 4; ++c)
        for (const auto& l : b.ag[c]) {
            Colonna k = l;
            for (int x : kTerne35[c]) k.push_back(x);
            std::sort(k.begin(), k.end());
            out.push_back(k);
        }
    for (const auto& x : kSei) out.push_back(x);
    for (const auto& x : steiner) out.push_back(x);
    ordinaLessicografico(out);
    return out;
}

// The part on 14..35 is labelled once and kept, as it shares nothing with the search on 1..13. The
// loop then draws and anneals the eight planes and the affine plane until the assembled table
// passes or time runs out.
int run35(double seconds) {
    const std::vector<std::string> telling{"1 2 5 6 9 11", "1 2 5 102226", "1 2 6 131627",
                                           "232426273435", "242527293133"};
    // The Steiner system on 14..35 with the two last columns, every other
    // circle sorting before them.
    const std::vector<Set> w = witt22();
    if (w.size() != 77) {
        std::fprintf(stderr, "W22: %zu blocks\n", w.size());
        return 1;
    }
    std::vector<int> labels;
    for (int p = 14; p <= 35; ++p) labels.push_back(p);
    const Colonna hi = col(telling[3]), last = col(telling[4]);
    std::vector<Colonna> steiner;
    // The two last telling columns are blocks of this system; any other block sorting at or after
    // the first of them would spoil the end of the table.
    auto ok = [&](const std::vector<Colonna>& bl) {
        for (const auto& x : bl)
            if (x != hi && x != last && !(x < hi)) return false;
        return true;
    };
    if (!labelDesign(w, 22, {hi, last}, labels, ok, steiner, 200000)) {
        std::fprintf(stderr, "no labelling of W22\n");
        return 1;
    }
    auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    const Plane cyc = cyclic({0, 1, 3, 9});
    // Besides the window, three planes must really hold a certain line: 7 the one that is left out
    // on assembly, 6 and 2 those of the second and third columns.
    auto planeOk = [&](const Plane& q, int idx) {
        for (const auto& l : q)
            if (!lineOk35(l, idx)) return false;
        if (idx == 7 && std::find(q.begin(), q.end(), Set{9, 11, 12, 13}) == q.end()) return false;
        if (idx == 6 && std::find(q.begin(), q.end(), Set{1, 2, 5, 10}) == q.end()) return false;
        if (idx == 2 && std::find(q.begin(), q.end(), Set{1, 2, 6, 13}) == q.end()) return false;
        return true;
    };
    // Planes are made on 0..12, while this part works on 1..13 throughout. Adding 1 keeps the
    // lines ascending.
    auto shift1 = [](const Plane& q) {
        Plane r;
        for (auto l : q) {
            for (int& x : l) ++x;
            r.push_back(l);
        }
        return r;
    };
    while (elapsed() < seconds) {
        Build35 b;
        for (int idx = 0; idx < 8; ++idx)
            for (;;) {
                Plane q = shift1(shuffled(cyc));
                if (planeOk(q, idx)) {
                    b.planes.push_back(q);
                    break;
                }
            }
        std::vector<int> lab(kNove.begin(), kNove.end());
        do {
            for (int i = 8; i > 0; --i)
                std::swap(lab[static_cast<std::size_t>(i)],
                          lab[static_cast<std::size_t>(rnd(i + 1))]);
            b = agFrom(b, lab);
        } while (!agOk(b));
        int cost = cost35(b);
        double temp = 2.0;
        for (int it = 0; it < 30000 && cost > 0 && elapsed() < seconds; ++it) {
            // Reaches the floor of 0.1 after about 10,000 of the 30,000 steps.
            temp = std::max(0.1, temp * 0.9997);
            Build35 g = b;
            // glab travels with g so that lab always describes the classes in b; if the two
            // drifted apart, the next swap would rebuild them from a stale labelling.
            auto glab = lab;
            if (rnd(4) == 0) {
                std::swap(glab[static_cast<std::size_t>(rnd(9))],
                          glab[static_cast<std::size_t>(rnd(9))]);
                g = agFrom(g, glab);
                if (!agOk(g)) continue;
            } else {
                const int idx = rnd(8);
                // Fourteen entries because the points are 1..13; entry 0 is never drawn or looked
                // up.
                std::vector<int> sw(14);
                for (int i = 0; i < 14; ++i) sw[static_cast<std::size_t>(i)] = i;
                std::swap(sw[static_cast<std::size_t>(1 + rnd(13))],
                          sw[static_cast<std::size_t>(1 + rnd(13))]);
                g.planes[static_cast<std::size_t>(idx)] =
                    relabel(b.planes[static_cast<std::size_t>(idx)], sw);
                if (!planeOk(g.planes[static_cast<std::size_t>(idx)], idx)) continue;
            }
            const int c2 = cost35(g);
            if (c2 <= cost || rng.nextDouble() < std::exp((cost - c2) / temp))
                b = g, lab = glab, cost = c2;
        }
        std::fprintf(stderr, "planes: cost %d\n", cost);
        if (cost > 0) continue;
        Colonne c = assemble35(b, steiner);
        if (!fullCheck(c, 35, telling)) continue;
        std::printf("[O6N35F0G34V01]\n");
        for (const auto& s : formatta(c, true)) std::printf("\"%s\"\n", s.c_str());
        return 0;
    }
    std::printf("no table\n");
    return 1;
}

// ---- 36 numbers ---------------------------------------------------------------

// Blocks 1..12, 13..24, 25..36; the pairs of a block (0-based within it).
const int kCoppie36[6][2] = {{0, 9}, {1, 8}, {2, 6}, {3, 11}, {4, 7}, {5, 10}};

// The pairs follow no formula, so they are looked up, in either order.
bool isPair36(int a, int b) {
    for (const auto& q : kCoppie36)
        if ((q[0] == a && q[1] == b) || (q[0] == b && q[1] == a)) return true;
    return false;
}

// Whether four points (0-based, ascending) may go with pair `f` of the next
// block: the order keeps three telling columns first and two last.
bool setOk36(const Set& x, int f) {
    // The last column is 21 22 23 24 29 32: points 8 to 11 of the second block with pair 4, whose
    // points 4 and 7 become 24 + 5 and 24 + 8.
    if (x[0] >= 8) return x == Set{8, 9, 10, 11} && f == 4;
    if (x[0] == 7) {
        if (x[1] != 8) return false;
        if (x[2] == 9) return true;
        // The last column but one, 20 21 23 24 25 34, is this set with pair 0. The other pairs
        // start above 25 in the third block and would sort after it.
        return x == Set{7, 8, 10, 11} && f == 0;
    }
    if (x == Set{8, 9, 10, 11}) return f == 4;
    if (hasAll(x, {0, 1})) {
        if (x[2] >= 5) return true;
        // Each of these three sets is tied to the one pair that makes it a telling column: {0, 1,
        // 2, 4} with pair 1, points 1 and 8, becomes 1 2 3 5 14 21 in the first block.
        if (x == Set{0, 1, 2, 4}) return f == 1;
        if (x == Set{0, 1, 3, 7}) return f == 5;
        if (x == Set{0, 1, 4, 6}) return f == 3;
        if (x[2] == 4) return x[3] > 6 || (x[3] == 6 && (f == 4 || f == 5));
        return false;
    }
    return true;
}

// A set as bits, point p being bit p: {0, 1, 3, 7} is 1 + 2 + 8 + 128 = 139. Twelve points keep it
// below 4096, the size of the tables in cost36.
int maskOf(const Set& x) {
    int m = 0;
    for (int p : x) m |= 1 << p;
    return m;
}

// The counterpart of cost39 for blocks of twelve without a single point. Here the families need
// not hold every two points, so that is counted too. Each set must have exactly four points.
int cost36(const std::vector<std::vector<Set>>& fam) {
    std::vector<char> tri(4096, 0);
    std::vector<std::vector<char>> pc(6, std::vector<char>(4096, 0));
    for (int f = 0; f < 6; ++f)
        for (const auto& x : fam[static_cast<std::size_t>(f)]) {
            const int m = maskOf(x);
            // Clearing one bit of a set of four leaves one of its triples: 139 without point 3 is
            // 131, the mask of {0, 1, 7}.
            for (int p : x) tri[static_cast<std::size_t>(m & ~(1 << p))] = 1;
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b)
                    pc[static_cast<std::size_t>(f)]
                      [static_cast<std::size_t>((1 << x[static_cast<std::size_t>(a)]) |
                                                (1 << x[static_cast<std::size_t>(b)]))] = 1;
        }
    int cost = 0;
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b) {
            const int m = (1 << a) | (1 << b);
            int missing = 0;
            for (int f = 0; f < 6; ++f)
                missing += !pc[static_cast<std::size_t>(f)][static_cast<std::size_t>(m)];
            if (isPair36(a, b))
                cost += missing > 1 ? 2 * (missing - 1) : 0;
            else
                cost += 2 * missing;
        }
    for (int m = 0; m < 4096; ++m) {
        const int bits = __builtin_popcount(static_cast<unsigned>(m));
        if (bits == 3 && !tri[static_cast<std::size_t>(m)]) {
            bool pair = false;
            for (int a = 0; a < 12; ++a)
                for (int b = a + 1; b < 12; ++b)
                    if ((m >> a & 1) && (m >> b & 1) && isPair36(a, b)) pair = true;
            if (!pair) cost += 1;
        }
        if (bits == 4) {
            bool ok = false;
            for (int p = 0; p < 12 && !ok; ++p)
                if (m >> p & 1) ok = tri[static_cast<std::size_t>(m & ~(1 << p))];
            if (!ok) cost += 2;
        }
    }
    return cost;
}

// Works in two stages on each start: first it moves the labellings of the families, which keeps
// their structure, then it moves single points from where that ended. A table of 3 times 73
// columns is printed if the cost reaches zero and the full check passes.
int run36(double seconds) {
    const std::vector<std::string> telling{"1 2 3 5 1421", "1 2 4 8 1823", "1 2 5 7 1624",
                                           "202123242534", "212223242932"};
    // Fixed sets: those of the telling columns.
    const std::vector<std::pair<int, Set>> fixed{{1, {0, 1, 2, 4}},
                                                 {5, {0, 1, 3, 7}},
                                                 {3, {0, 1, 4, 6}},
                                                 {0, {7, 8, 10, 11}},
                                                 {4, {8, 9, 10, 11}}};
    auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    // Each family is the development of {0, 1, 3, 7} modulo 12 (every two
    // points once, those six apart twice), relabelled; the family of pair 1
    // has one set more, its telling one. A relabelling maps one block onto the
    // family's telling set, and moves swap points on the same side of it.
    Plane dev12;
    for (int k = 0; k < 12; ++k) {
        Set x;
        for (int d : {0, 1, 3, 7}) x.push_back((d + k) % 12);
        std::sort(x.begin(), x.end());
        dev12.push_back(x);
    }
    const Set blk{0, 1, 3, 7};
    // Rebuilds all six families from their labellings. Family 1 takes its telling set as a
    // thirteenth, since the structure does not have to supply it.
    auto famOf = [&](const std::vector<std::vector<int>>& perms) {
        std::vector<std::vector<Set>> fam(6);
        for (int f = 0; f < 6; ++f) {
            fam[static_cast<std::size_t>(f)] = relabel(dev12, perms[static_cast<std::size_t>(f)]);
            if (f == 1) fam[1].push_back({0, 1, 2, 4});
        }
        return fam;
    };
    // Being out of order or repeated costs 3 here instead of being forbidden, so the search may
    // pass through such states. The total can reach zero only when none is left.
    auto windowCost = [&](const std::vector<std::vector<Set>>& fam) {
        int bad = 0;
        for (int f = 0; f < 6; ++f) {
            std::set<Set> seen;
            for (const auto& x : fam[static_cast<std::size_t>(f)])
                bad += 3 * (!setOk36(x, f) + !seen.insert(x).second);
        }
        return bad;
    };
    while (elapsed() < seconds) {
        std::vector<std::vector<int>> perms(6, std::vector<int>(12));
        std::vector<Set> target(6);
        // Families 1 and 2 keep an empty target: the first has its telling set added by famOf, the
        // second has none. Their points may therefore be swapped without restriction.
        for (auto& [f, x] : fixed)
            if (f != 1) target[static_cast<std::size_t>(f)] = x;
        for (int f = 0; f < 6; ++f) {
            auto& pm = perms[static_cast<std::size_t>(f)];
            Set img = target[static_cast<std::size_t>(f)];
            std::vector<int> rest;
            for (int p = 0; p < 12; ++p)
                if (!has(img, p)) rest.push_back(p);
            // With no target, the block {0, 1, 3, 7} is sent to the first four points just to have
            // a start; the unrestricted swaps move it from there.
            if (img.empty())
                img = {rest[0], rest[1], rest[2], rest[3]},
                rest.erase(rest.begin(), rest.begin() + 4);
            for (int i = 3; i > 0; --i)
                std::swap(img[static_cast<std::size_t>(i)],
                          img[static_cast<std::size_t>(rnd(i + 1))]);
            for (int i = static_cast<int>(rest.size()) - 1; i > 0; --i)
                std::swap(rest[static_cast<std::size_t>(i)],
                          rest[static_cast<std::size_t>(rnd(i + 1))]);
            // Points of blk go to the shuffled target and the other eight to the shuffled rest, r
            // counting those already used. The set blk itself, the first of dev12, thus becomes
            // the telling set of the family.
            int r = 0;
            for (int p = 0; p < 12; ++p)
                pm[static_cast<std::size_t>(p)] =
                    has(blk, p) ? img[static_cast<std::size_t>(
                                      std::find(blk.begin(), blk.end(), p) - blk.begin())]
                                : rest[static_cast<std::size_t>(r++)];
        }
        auto fam = famOf(perms);
        int cost = cost36(fam) + windowCost(fam);
        double temp = 2.0;
        for (long it = 0; it < 1500000 && cost > 0 && elapsed() < seconds; ++it) {
            // Takes about 693,000 steps to come down to 0.25.
            temp = std::max(0.25, temp * 0.999997);
            const int f = rnd(6);
            auto pp = perms;
            auto& pm = pp[static_cast<std::size_t>(f)];
            const int i = rnd(12), j = rnd(12);
            if (i == j) continue;
            // Keep the telling set: swap inside the block or outside it.
            if (!target[static_cast<std::size_t>(f)].empty() && has(blk, i) != has(blk, j))
                continue;
            std::swap(pm[static_cast<std::size_t>(i)], pm[static_cast<std::size_t>(j)]);
            auto g = famOf(pp);
            const int c2 = cost36(g) + windowCost(g);
            if (c2 <= cost || rng.nextDouble() < std::exp((cost - c2) / temp))
                perms = pp, fam = g, cost = c2;
        }
        // Then single sets move freely (the telling ones stay), from there.
        for (long it = 0; it < 400000 && cost > 0 && elapsed() < seconds; ++it) {
            // Cools again, in a straight line from 0.8, and reaches 0.2 at step 300,000. From here
            // on fam is changed directly and perms no longer describes it.
            temp = std::max(0.2, 0.8 * (1.0 - static_cast<double>(it) / 400000.0));
            const int f = rnd(6);
            const int k = rnd(static_cast<int>(fam[static_cast<std::size_t>(f)].size()));
            Set x = fam[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)];
            // Inside this loop the name hides the list of telling columns, which fullCheck needs
            // further down.
            bool telling = false;
            for (const auto& [ff, xx] : fixed) telling = telling || (ff == f && xx == x);
            if (telling) continue;
            const int p = rnd(12);
            if (has(x, p)) continue;
            x[static_cast<std::size_t>(rnd(4))] = p;
            std::sort(x.begin(), x.end());
            // Unlike in the first stage, a set outside its window is refused at once; repeats are
            // still left to windowCost.
            if (!setOk36(x, f)) continue;
            auto g = fam;
            g[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)] = x;
            const int c2 = cost36(g) + windowCost(g);
            if (c2 <= cost || rng.nextDouble() < std::exp((cost - c2) / temp)) fam = g, cost = c2;
        }
        std::fprintf(stderr, "families: cost %d\n", cost);
        if (cost > 0) continue;
        Colonne out;
        for (int b = 0; b < 3; ++b) {
            const int base = 12 * b, next = 12 * ((b + 1) % 3);
            for (int f = 0; f < 6; ++f)
                for (const auto& x : fam[static_cast<std::size_t>(f)]) {
                    Colonna c;
                    for (int p : x) c.push_back(base + p + 1);
                    c.push_back(next + kCoppie36[f][0] + 1);
                    c.push_back(next + kCoppie36[f][1] + 1);
                    std::sort(c.begin(), c.end());
                    out.push_back(c);
                }
        }
        ordinaLessicografico(out);
        if (!fullCheck(out, 36, telling)) continue;
        std::printf("[O6N36F0G34V01]\n");
        for (const auto& s : formatta(out, true)) std::printf("\"%s\"\n", s.c_str());
        return 0;
    }
    std::printf("no table\n");
    return 1;
}

// ---- 38 numbers ---------------------------------------------------------------

// Blocks 1..13 and 14..26 with pairs (1, 2) ... (11, 12) and a single last
// point; block 27..38 with six pairs. Lines (0-based within a block) of the
// plane that goes with pair `p` of the next block.
bool lineOk38(const Set& l, int p) {
    if (l[0] >= 7) return false;
    // In the second block {6, 8, 11, 12} is 20 22 25 26. Pairs 2 and 4 make it the two last
    // columns, ending 31 32 and 35 36; pairs 0 and 1 sort before them, pair 3 (33 34) would fall
    // between and pair 5 after.
    if (l[0] == 6 && l[1] != 7) {
        if (l[1] != 8) return false;
        if (l == Set{6, 8, 11, 12}) return p <= 2 || p == 4;
    }
    if (hasAll(l, {0, 1})) {
        // Pair 4 is 22 23 in the second block and gives the first column, 1 2 3 12 22 23; pair 1
        // is 16 17 and gives the third, 1 2 4 10 16 17.
        if (p == 4) return l == Set{0, 1, 2, 11};
        if (p == 1) return l == Set{0, 1, 3, 9};
        return l[2] >= 4 || (l[2] == 3 && l[3] >= 9);
    }
    return true;
}

// Fixes the planes on the first two blocks, 2 times 6 times 13 = 156 base columns, and leaves the
// other 99 to the job. Returns 1 if a cyclic plane or a base column breaks the order.
int job38() {
    const std::vector<std::string> telling{"1 2 3 122223", "1 2 4 5 9 26", "1 2 4 101617",
                                           "202225263132", "202225263536"};
    // Place p goes with pair p of the next block, so the order counts: the second plane brings {0,
    // 1, 3, 9} for pair 1, and the third, shifted by 11, brings {6, 8, 11, 12} for pair 2.
    std::vector<Plane> planes{cyclic({0, 1, 4, 6}), cyclic({0, 1, 3, 9}), cyclic({0, 1, 8, 10}),
                              cyclic({0, 1, 5, 11})};
    for (int p = 0; p < 4; ++p)
        for (const auto& l : planes[static_cast<std::size_t>(p)])
            if (!lineOk38(l, p)) {
                std::fprintf(stderr, "cyclic plane %d breaks the order\n", p);
                return 1;
            }
    const Plane base = cyclic({0, 1, 3, 9});
    // The two last planes are drawn until they fit, without a limit. Number 4 must also hold the
    // lines of the first and the last column.
    for (int p = 4; p < 6; ++p)
        for (;;) {
            Plane q = shuffled(base);
            bool ok = true;
            for (const auto& l : q) ok = ok && lineOk38(l, p);
            if (p == 4) {
                ok = ok && std::find(q.begin(), q.end(), Set{0, 1, 2, 11}) != q.end();
                ok = ok && std::find(q.begin(), q.end(), Set{6, 8, 11, 12}) != q.end();
            }
            if (!ok) continue;
            planes.push_back(q);
            break;
        }
    std::vector<Colonna> cols;
    // Only two blocks have planes here; the third, 27..38, supplies pairs to the second and is
    // otherwise left to the job.
    for (int b = 0; b < 2; ++b) {
        const int off = 13 * b, next = 13 * (b + 1);
        for (int p = 0; p < 6; ++p)
            for (const auto& l : planes[static_cast<std::size_t>(p)]) {
                Colonna c;
                for (int x : l) c.push_back(off + x + 1);
                c.push_back(next + 2 * p + 1);
                c.push_back(next + 2 * p + 2);
                std::sort(c.begin(), c.end());
                cols.push_back(c);
            }
    }
    // Four of the five telling columns come from the planes; the fifth, 1 2 4 5 9 26, does not, so
    // the count must be exactly 4.
    if (printJob(38, 255, "lex", telling, cols, 4)) return 1;
    // Groups 1-13, 14-25, 26, 27-38 and the kinds of the other columns
    // (the telling "1 2 4 5 9 26" is one of the eight of five and 26).
    std::printf("groups 1-13 14-25 26-26 27-38\n");
    // A count followed by how many numbers fall in each group: 61 columns have two in 1-13 and
    // four in 27-38. The counts over both calls add up to 98, and with the telling column left out
    // of them to the 99 still free.
    std::printf(
        "kind 61 2 0 0 4\nkind 14 3 0 0 3\nkind 7 5 0 1 0\nkind 5 1 0 0 5\nkind 4 2 1 0 3\n");
    std::printf("kind 4 0 6 0 0\nkind 2 0 5 0 1\nkind 1 5 0 0 1\n");
    return 0;
}

// ---- 37 numbers ---------------------------------------------------------------

int job37() {
    const std::vector<std::string> telling{"1 2 3 101113", "1 2 3 152225", "1 2 4 121337",
                                           "232430323637", "252728293237"};
    const Set A{1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 31},
        B{8, 9, 10, 11, 21, 22, 23, 24, 25, 29, 30, 32, 37};
    // Pairs of B (going with planes on A) and of C (going with planes on B),
    // with the line that a telling column asks of their plane.
    struct Coppia {
        int a, b;
        const Set* blocco;
        Set linea;
    };
    const std::vector<Coppia> coppie{{8, 32, &A, {}},
                                     {9, 30, &A, {}},
                                     {10, 11, &A, {1, 2, 3, 13}},
                                     {21, 23, &A, {}},
                                     {22, 25, &A, {1, 2, 3, 15}},
                                     {24, 29, &A, {}},
                                     {17, 34, &B, {}},
                                     {18, 19, &B, {}},
                                     {20, 35, &B, {}},
                                     {26, 33, &B, {}},
                                     {27, 28, &B, {25, 29, 32, 37}}};
    std::set<Colonna> tell;
    for (const auto& t : telling) tell.insert(col(t));
    const Colonna lo = col(telling[2]), hi = col(telling[3]);
    const Plane base = cyclic({0, 1, 3, 9});
    std::vector<Colonna> cols;
    for (const auto& q : coppie) {
        bool done = false;
        // Up to two million relabellings for each pair, each judged on all 13 columns at once; the
        // first that fits is kept and never reconsidered.
        for (long tries = 0; tries < 2000000 && !done; ++tries) {
            // A relabelling of the cyclic plane onto the block, the asked line
            // taken by the first base line.
            std::vector<int> pts(q.blocco->begin(), q.blocco->end());
            std::vector<int> perm(13);
            if (!q.linea.empty()) {
                std::vector<int> img(q.linea.begin(), q.linea.end()), rest;
                for (int p : pts)
                    if (!has(q.linea, p)) rest.push_back(p);
                for (int i = 3; i > 0; --i)
                    std::swap(img[static_cast<std::size_t>(i)],
                              img[static_cast<std::size_t>(rnd(i + 1))]);
                for (int i = static_cast<int>(rest.size()) - 1; i > 0; --i)
                    std::swap(rest[static_cast<std::size_t>(i)],
                              rest[static_cast<std::size_t>(rnd(i + 1))]);
                // The asked line replaces {0, 1, 3, 9} and the nine other numbers of the block go
                // to the remaining points, both in random order. The line is then in the plane by
                // construction and does not have to be hoped for.
                const Set& l0 = base[0];
                int r = 0;
                for (int x = 0; x < 13; ++x)
                    perm[static_cast<std::size_t>(x)] =
                        has(l0, x) ? img[static_cast<std::size_t>(
                                         std::find(l0.begin(), l0.end(), x) - l0.begin())]
                                   : rest[static_cast<std::size_t>(r++)];
            } else {
                for (int i = 12; i > 0; --i)
                    std::swap(pts[static_cast<std::size_t>(i)],
                              pts[static_cast<std::size_t>(rnd(i + 1))]);
                perm = pts;
            }
            Plane pl = relabel(base, perm);
            std::vector<Colonna> mine;
            bool ok = true;
            for (const auto& l : pl) {
                Colonna c = l;
                c.push_back(q.a);
                c.push_back(q.b);
                std::sort(c.begin(), c.end());
                // A column must be a telling one or fall strictly between the third and the
                // fourth, the same test that printJob repeats over all of them.
                if (!tell.count(c) && !(lo < c && c < hi)) ok = false;
                mine.push_back(c);
            }
            if (!ok) continue;
            // Columns are added only when the whole plane has passed, so a failed try leaves
            // nothing behind.
            for (const auto& c : mine) cols.push_back(c);
            done = true;
        }
        if (!done) {
            std::fprintf(stderr, "no plane for %d %d\n", q.a, q.b);
            return 1;
        }
    }
    // The three telling columns with an asked line, those holding 10 11, 22 25 and 27 28, must be
    // in the build; the other two are free.
    if (printJob(37, 239, "lex", telling, cols, 3)) return 1;
    // Groups A, B less 37, 37, C less 36, 36; the kinds of the other columns
    // (the telling "1 2 4 121337" and "232430323637" are of the kinds A5+37
    // and B5+36).
    std::printf(
        "group 1,2,3,4,5,6,7,12,13,14,15,16,31\ngroup 8,9,10,11,21,22,23,24,25,29,30,32\ngroup 37\n");
    std::printf("group 17,18,19,20,26,27,28,33,34,35\ngroup 36\n");
    // Each line gives a count and then the numbers taken from the five groups, adding up to six.
    // The counts of both calls make 94; with the two telling columns outside the build that is 96,
    // or 239 less 143.
    std::printf(
        "kind 53 2 0 0 4 0\nkind 14 3 0 0 3 0\nkind 10 0 5 0 0 1\nkind 7 5 0 1 0 0\nkind 3 2 1 0 3 0\n");
    std::printf(
        "kind 2 1 0 0 5 0\nkind 2 0 6 0 0 0\nkind 1 3 1 0 2 0\nkind 1 4 0 0 2 0\nkind 1 6 0 0 0 0\n");
    return 0;
}

}  // namespace

// Returns 0 when a table or job was printed, 1 when a build failed and 2 for a wrong call or a
// number without a build. Results go to stdout and progress to stderr, so the output can be sent
// to a file by itself.
int lottoBuild3if4(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <n> <seed> <seconds>\n", argv[0]);
        return 2;
    }
    const int n = std::atoi(argv[1]);
    // Must come before any builder, as all of them draw from this generator.
    rng.reset(std::strtoull(argv[2], nullptr, 10));
    // Printed before the build starts, so it appears even when no table follows.
    std::printf("# made by: klb-lotto 3if4-build %s %s %s (seed %s)\n", argv[1], argv[2], argv[3],
                argv[2]);
    // The time limit reaches only the builds for 39, 35 and 36. The others take no limit in
    // seconds, though the argument is still required.
    if (n == 39) return run39(std::atof(argv[3]));
    if (n == 33 || n == 34) return steinerJob(n);
    if (n == 35) return run35(std::atof(argv[3]));
    if (n == 36) return run36(std::atof(argv[3]));
    if (n == 38) return job38();
    if (n == 37) return job37();
    std::fprintf(stderr, "no build for %d\n", n);
    return 2;
}
