// Searches a six-number 3-if-4 table whose build fixes most columns (the
// plane columns of the 37- and 38-number tables) and gives the others only by
// kind: how many positions of each group a column holds (or one of a few
// such counts). A move swaps one position of a free column for another, and
// stands only when the column keeps its kind; the cost (4-sets with no three in a column, pairs in no
// column) is kept exactly, move by move. Simulated annealing in rounds, each
// from the best so far; half the moves aim at an uncovered 4-set.
//
//   klb-lotto 3if4-kinds <jobfile> <seed> <seconds>
//
// With K_BEST=<file>, a run that finds no table writes its best columns there,
// one a line.
//
// Job file: the items of klb-lotto jobs that matter here (n, count, first,
// last, base, forbid, group / groups, kind); order lex.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/verifier.h"
#include "ld_job.h"

using namespace klb;
using namespace klb::catalogo;

namespace {

// One generator serves every draw. It must be reset from the seed before setup, which already
// draws columns. The temperature follows the clock, so equal seeds need not give equal runs.
PortableRandom rng;
int rnd(int n) { return static_cast<int>(rng.below(static_cast<std::uint64_t>(n))); }
double envOr(const char* k, double d) {
    const char* v = std::getenv(k);
    return v ? std::atof(v) : d;
}

// The job as read. Positions are 1-based and index groupOf directly, so they must stay below 100;
// -1 marks a position in no group.
struct Job {
    int n = 0, count = 0;
    Colonne first, last, base;
    std::set<Colonna> forbid;
    std::vector<int> groupOf = std::vector<int>(100, -1);
    int groups = 0;
    // How many columns of each kind, and the group counts a column of that
    // kind may have (alternatives split by "|" in the job).
    std::vector<std::pair<int, std::vector<std::vector<int>>>> kinds;
    // Planes that may be relabelled: the fixed pair and the block.
    std::vector<std::pair<std::array<int, 2>, std::vector<int>>> planes;
};

// The readers called in the conditions do the work themselves, which is why their branches are
// empty. An item that no branch knows is passed over silently.
Job readJob(const std::string& path) {
    Job j;
    ldjob::Columns cs;
    ldjob::eachItem(path, [&](const std::string& k, std::istringstream& ss, const std::string& line) {
        if (k == "n") ss >> j.n;
        else if (k == "count") ss >> j.count;
        else if (ldjob::readColumns(k, line, cs)) {
        } else if (ldjob::readGroups(k, ss, j.groupOf, j.groups)) {
        } else if (k == "plane") {
            // "plane a b p1,p2,...": the fixed columns holding a and b with four
            // points of the block form a plane, relabelled by the search.
            std::array<int, 2> q{};
            std::string list;
            ss >> q[0] >> q[1] >> list;
            j.planes.push_back({q, ldjob::positions(list)});
        } else if (k == "kind") {
            int q;
            ss >> q;
            // Starts with one empty alternative, and each "|" opens another: "kind 5 2 4 | 3 3"
            // gives five columns holding either 2 and 4 or 3 and 3. List a count for each group,
            // zeros included, because ofKind compares whole vectors.
            std::vector<std::vector<int>> alt(1);
            std::string x;
            while (ss >> x) {
                if (x == "|") alt.emplace_back();
                else alt.back().push_back(std::atoi(x.c_str()));
            }
            j.kinds.push_back({q, alt});
        }
    });
    j.first = cs.first, j.last = cs.last, j.base = cs.base, j.forbid = cs.forbid;
    return j;
}

// binom[a][b] is a choose b, and 0 when a < b. The ranking of 4-sets rests on it, so setup fills
// it first.
long long binom[100][5];

// The state of the search. cols holds first, last and base columns, then the free ones from nFixed
// on. cover, pairCov, open, where and pairsMissing must always describe exactly the columns in
// cols, so once setup is done a column changes through replace alone.
struct Search {
    Job job;
    int n = 0, nFixed = 0;
    std::vector<Colonna> cols;
    // Kind of each free column, indexed by column id minus nFixed.
    std::vector<int> kindOf;
    // For each 4-set rank, the number of columns holding at least three of its points.
    std::vector<int> cover;
    // For each pair x < y, at index x * 100 + y, the number of columns holding both.
    std::vector<int> pairCov;
    // open lists the ranks with cover 0, in no order; where[r] is the place of r in open, or -1.
    // Together they give constant-time insertion and removal, and a uniform random pick of an
    // uncovered set.
    std::vector<int> open, where;
    long long pairsMissing = 0;
    // Both bounds are exclusive: a free column must sort strictly between them.
    Colonna lo, hi;
    std::vector<std::vector<int>> pool;  // positions of each group
    // Count of the first and last columns, which lead cols and are never altered, not even by a
    // plane move.
    int nTelling = 0;
    std::vector<std::vector<int>> planeCols;  // indexes of each plane's columns

    // Numbers the 4-sets from 0 without gaps: 1 2 3 4 gives 0, 1 2 3 5 gives 1, and 2 3 4 5 gives
    // 1+1+1+1 = 4. The points must be ascending, otherwise the rank belongs to another set.
    long long rank4(int a, int b, int c, int d) const {  // a < b < c < d, 1-based
        return binom[a - 1][1] + binom[b - 1][2] + binom[c - 1][3] + binom[d - 1][4];
    }
    template <class F>
    void forEachCovered(const Colonna& c, F&& f) const {
        // Runs over the 20 triples of a sorted six-number column. For n = 37 that makes 15 sets
        // inside the column and 20 * 31 = 620 with one point outside, 635 calls in all.
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                for (int d = b + 1; d < 6; ++d) {
                    const int x = c[static_cast<std::size_t>(a)], y = c[static_cast<std::size_t>(b)],
                              z = c[static_cast<std::size_t>(d)];
                    // The fourth point is taken only above the third, so a set lying wholly inside
                    // the column comes from its three lowest points and is not met four times.
                    for (int e = d + 1; e < 6; ++e) {
                        const int w = c[static_cast<std::size_t>(e)];
                        f(rank4(x, y, z, w), x, y, z, w);
                    }
                    for (int p = 1; p <= n; ++p) {
                        if (std::binary_search(c.begin(), c.end(), p)) continue;
                        long long r;
                        if (p < x) r = rank4(p, x, y, z);
                        else if (p < y) r = rank4(x, p, y, z);
                        else if (p < z) r = rank4(x, y, p, z);
                        else r = rank4(x, y, z, p);
                        // The rank is built from sorted points, but the outside point p is passed
                        // last whatever its size, so f must not rely on the order of its four
                        // points.
                        f(r, x, y, z, p);
                    }
                }
    }
    // Each 4-set holding three or four points of c is met once above.
    void add(const Colonna& c, int s) {
        // Only the steps between 0 and 1 touch the open list; further columns over the same set
        // just change the count. Adding and then removing a column restores the counts, though
        // open may end in another order.
        forEachCovered(c, [&](long long r, int, int, int, int) {
            auto& v = cover[static_cast<std::size_t>(r)];
            if (s > 0) {
                if (v++ == 0) closeSet(r);
            } else if (--v == 0) openSet(r);
        });
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                auto& pc = pairCov[static_cast<std::size_t>(c[static_cast<std::size_t>(a)] * 100 + c[static_cast<std::size_t>(b)])];
                // The sign test comes first so that short-circuiting leaves the count alone in the
                // case that does not apply.
                if (s > 0 && pc++ == 0) --pairsMissing;
                if (s < 0 && --pc == 0) ++pairsMissing;
            }
    }
    void closeSet(long long r) {
        const int w = where[static_cast<std::size_t>(r)];
        // The last entry fills the gap left by r. When r is itself the last entry, where[r] is
        // first set to w, so the write of -1 has to come after it.
        const int last = open.back();
        open[static_cast<std::size_t>(w)] = last;
        where[static_cast<std::size_t>(last)] = w;
        open.pop_back();
        where[static_cast<std::size_t>(r)] = -1;
    }
    void openSet(long long r) {
        where[static_cast<std::size_t>(r)] = static_cast<int>(open.size());
        open.push_back(static_cast<int>(r));
    }
    // An uncovered 4-set and a missing pair weigh the same. Zero means that both conditions hold.
    long long cost() const { return static_cast<long long>(open.size()) + pairsMissing; }

    // Bit p stands for position p and bit 0 stays unused, so positions must be below 64.
    static std::uint64_t maskOf(const Colonna& c) {
        std::uint64_t m = 0;
        for (int p : c) m |= std::uint64_t{1} << p;
        return m;
    }
    // The points of 4-set rank r.
    void unrank(long long r, int* p) const {
        // Inverts rank4 from the largest point down, taking the greatest x whose term still fits.
        // For r = 4, x = 5 leaves 3, then 4 leaves 2, 3 leaves 1 and 2 leaves 0, giving 2 3 4 5.
        for (int i = 3; i >= 0; --i) {
            int x = i + 1;
            while (binom[x][i + 1] <= r) ++x;
            p[i] = x;
            r -= binom[x - 1][i + 1];
        }
    }
    // Change of cost, in quarters, if column id became c.
    long long delta(int id, const Colonna& c) const {
        const Colonna& o = cols[static_cast<std::size_t>(id)];
        const std::uint64_t mo = maskOf(o), mc = maskOf(c);
        // Counted without touching the tables, so a refused move needs no undoing. Each set or
        // pair counts 4: a result of -8 means two fewer open. Callers must scale it before setting
        // it against cost().
        long long d = 0;
        auto in = [](std::uint64_t m, int x, int y, int z, int w) {
            return static_cast<int>(((m >> x) & 1) + ((m >> y) & 1) + ((m >> z) & 1) + ((m >> w) & 1));
        };
        // A set is lost when the old column is its only cover and the new one holds fewer than
        // three of its points.
        forEachCovered(o, [&](long long r, int x, int y, int z, int w) {
            if (cover[static_cast<std::size_t>(r)] == 1 && in(mc, x, y, z, w) < 3) d += 4;
        });
        // A set is gained when nobody covers it now and the new column would.
        forEachCovered(c, [&](long long r, int x, int y, int z, int w) {
            if (cover[static_cast<std::size_t>(r)] == 0 && in(mo, x, y, z, w) < 3) d -= 4;
        });
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                const int x = o[static_cast<std::size_t>(a)], y = o[static_cast<std::size_t>(b)];
                // Pairs go by the same rule, except that the new column must hold both points for
                // the pair to survive.
                if (pairCov[static_cast<std::size_t>(x * 100 + y)] == 1 && !(((mc >> x) & 1) && ((mc >> y) & 1))) d += 4;
                const int u = c[static_cast<std::size_t>(a)], v = c[static_cast<std::size_t>(b)];
                if (pairCov[static_cast<std::size_t>(u * 100 + v)] == 0 && !(((mo >> u) & 1) && ((mo >> v) & 1))) d -= 4;
            }
        return d;
    }

    // Counts the points of c by group and looks for exactly that vector among the alternatives.
    // Each point needs a group, since groupOf serves as an index here.
    bool ofKind(const Colonna& c, int k) const {
        std::vector<int> v(static_cast<std::size_t>(job.groups), 0);
        for (int p : c) ++v[static_cast<std::size_t>(job.groupOf[static_cast<std::size_t>(p)])];
        const auto& alts = job.kinds[static_cast<std::size_t>(k)].second;
        return std::find(alts.begin(), alts.end(), v) != alts.end();
    }
    // Refuses a column already in the table, the one about to be replaced included, so a candidate
    // must differ from all present columns.
    bool allowed(const Colonna& c) const {
        if (job.forbid.count(c)) return false;
        if (!(lo < c) || !(hi > c)) return false;
        for (int i = nFixed; i < static_cast<int>(cols.size()); ++i)
            if (cols[static_cast<std::size_t>(i)] == c) return false;
        for (int i = 0; i < nFixed; ++i)
            if (cols[static_cast<std::size_t>(i)] == c) return false;
        return true;
    }
    // Picks one alternative, draws its points and starts over until allowed accepts the column.
    // The kind therefore needs at least one admissible column, and no count may exceed the size of
    // its group.
    Colonna randomOfKind(int k) {
        const auto& alts = job.kinds[static_cast<std::size_t>(k)].second;
        const auto& want = alts[static_cast<std::size_t>(rnd(static_cast<int>(alts.size())))];
        for (;;) {
            Colonna c;
            for (int g = 0; g < job.groups; ++g) {
                // A copy, since the partial shuffle below reorders it. Each draw takes from the
                // places not yet used, so no point comes twice.
                auto p = pool[static_cast<std::size_t>(g)];
                for (int i = 0; i < want[static_cast<std::size_t>(g)]; ++i) {
                    const int r = i + rnd(static_cast<int>(p.size()) - i);
                    std::swap(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(r)]);
                    c.push_back(p[static_cast<std::size_t>(i)]);
                }
            }
            std::sort(c.begin(), c.end());
            if (allowed(c)) return c;
        }
    }

    // The order matters: binom before anything is ranked, and the fixed columns and the window
    // before randomOfKind, whose test uses them.
    void setup() {
        n = job.n;
        for (int a = 0; a < 100; ++a)
            for (int b = 0; b < 5; ++b) {
                long long v = 1;
                // The division is exact at each step because v is then itself a binomial: for 5
                // over 2, 1*5/1 = 5, then 5*4/2 = 10.
                for (int i = 0; i < b; ++i) v = v * (a - i) / (i + 1);
                binom[a][b] = a < b ? 0 : v;
            }
        pool.assign(static_cast<std::size_t>(job.groups), {});
        for (int p = 1; p <= n; ++p)
            if (job.groupOf[static_cast<std::size_t>(p)] >= 0) pool[static_cast<std::size_t>(job.groupOf[static_cast<std::size_t>(p)])].push_back(p);
        for (const auto& c : job.first) cols.push_back(c);
        for (const auto& c : job.last) cols.push_back(c);
        for (const auto& c : job.base) cols.push_back(c);
        nFixed = static_cast<int>(cols.size());
        nTelling = static_cast<int>(job.first.size() + job.last.size());
        for (const auto& [q, blk] : job.planes) {
            std::vector<int> idx;
            // A plane is found by content, not by job order: columns with both points of the pair
            // and exactly four of the block. Any number other than 13 ends the program with status
            // 2.
            for (int i = 0; i < nFixed; ++i) {
                const auto& c = cols[static_cast<std::size_t>(i)];
                int inBlock = 0;
                for (int x : c) inBlock += std::find(blk.begin(), blk.end(), x) != blk.end();
                if (std::binary_search(c.begin(), c.end(), q[0]) && std::binary_search(c.begin(), c.end(), q[1]) &&
                    inBlock == 4)
                    idx.push_back(i);
            }
            if (idx.size() != 13) {
                std::fprintf(stderr, "plane of %d %d: %zu columns\n", q[0], q[1], idx.size());
                std::exit(2);
            }
            planeCols.push_back(idx);
        }
        // The window runs from the last column listed in first to the first one listed in last, so
        // neither list may be empty.
        lo = job.first.back();
        hi = job.last.front();
        for (int k = 0; k < static_cast<int>(job.kinds.size()); ++k)
            for (int q = 0; q < job.kinds[static_cast<std::size_t>(k)].first; ++q) kindOf.push_back(k);
        if (nFixed + static_cast<int>(kindOf.size()) != job.count) {
            std::fprintf(stderr, "%d fixed and %zu by kind, not %d\n", nFixed, kindOf.size(), job.count);
            std::exit(2);
        }
        // Columns are appended one by one, so each draw is also checked against those drawn before
        // it.
        for (int k : kindOf) cols.push_back(randomOfKind(k));
        const long long total = binom[n][4];
        // Begins as an empty table, with every 4-set and pair open, and lets add bring the books
        // up to date. For n = 37 that is 66045 sets and 666 pairs.
        cover.assign(static_cast<std::size_t>(total), 0);
        where.resize(static_cast<std::size_t>(total));
        open.resize(static_cast<std::size_t>(total));
        for (long long i = 0; i < total; ++i) open[static_cast<std::size_t>(i)] = static_cast<int>(i), where[static_cast<std::size_t>(i)] = static_cast<int>(i);
        pairCov.assign(100 * 100, 0);
        pairsMissing = n * (n - 1) / 2;
        for (const auto& c : cols) add(c, +1);
    }

    // Passes the columns through the text form to the verifier's reader. run takes a negative
    // answer as no superfluous column, and otherwise as an index into c.
    int superflua(const std::vector<Colonna>& c) const {
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(formatta(c, true), n, 6, e);
        return ColonnaSuperflua(t, 3, 4);
    }

    // Every column the window and the forbidden list allow, as masks (small
    // N only): the candidates of a whole-column replacement.
    std::vector<std::uint64_t> every;
    void listEvery() {
        // At n = 26 there are already 230230 columns, and polish scans them all for each free
        // column. Above that the list stays empty, which turns polish off.
        if (n > 26) return;
        std::vector<int> c(6);
        std::function<void(int, int)> rec = [&](int from, int i) {
            if (i == 6) {
                Colonna x(c.begin(), c.end());
                if (!job.forbid.count(x) && lo < x && x < hi) every.push_back(maskOf(x));
                return;
            }
            // The upper bound leaves room for the points still to come: with n = 26 the first
            // point stops at 21.
            for (int p = from; p <= n - (5 - i); ++p) c[static_cast<std::size_t>(i)] = p, rec(p + 1, i + 1);
        };
        rec(1, 0);
    }
    // One pass over the free columns: each is replaced by the column that
    // holds three of the most 4-sets it alone covers or nobody covers, when
    // that costs nothing (ties taken at random).
    void polish() {
        if (every.empty()) return;
        std::vector<int> order;
        for (int i = nFixed; i < static_cast<int>(cols.size()); ++i) order.push_back(i);
        for (int i = static_cast<int>(order.size()) - 1; i > 0; --i) std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(rnd(i + 1))]);
        // Masks of the present columns, kept in step below, so that no pick duplicates one. The
        // column being replaced is in it too, so a pick always differs from it.
        std::set<std::uint64_t> have;
        for (const auto& c : cols) have.insert(maskOf(c));
        for (int id : order) {
            const Colonna& o = cols[static_cast<std::size_t>(id)];
            // The sets that would be open if column id were taken out: those open now and those it
            // alone covers.
            std::vector<std::uint64_t> u;
            for (int r : open) {
                int p[4];
                unrank(r, p);
                u.push_back((std::uint64_t{1} << p[0]) | (std::uint64_t{1} << p[1]) | (std::uint64_t{1} << p[2]) | (std::uint64_t{1} << p[3]));
            }
            forEachCovered(o, [&](long long r, int x, int y, int z, int w) {
                if (cover[static_cast<std::size_t>(r)] == 1)
                    u.push_back((std::uint64_t{1} << x) | (std::uint64_t{1} << y) | (std::uint64_t{1} << z) | (std::uint64_t{1} << w));
            });
            int bestHit = -1, ties = 0;
            std::uint64_t pick = 0;
            for (std::uint64_t m : every) {
                int hit = 0;
                for (std::uint64_t q : u) hit += __builtin_popcountll(m & q) >= 3;
                if (hit < bestHit) continue;
                if (have.count(m)) continue;
                if (hit > bestHit) bestHit = hit, ties = 0;
                // Keeps the k-th equal candidate with chance 1/k, which makes the choice uniform
                // among ties without storing them. The first one is always taken, since rnd(1) is
                // 0.
                if (rnd(++ties) == 0) pick = m;
            }
            if (bestHit < 0) continue;
            Colonna c;
            for (int p = 1; p <= n; ++p)
                if (pick >> p & 1) c.push_back(p);
            // The kind is checked on the winner only; if it does not fit, the column stays as it
            // is for this pass.
            if (!ofKind(c, kindOf[static_cast<std::size_t>(id - nFixed)])) continue;
            // The hits count 4-sets alone, while delta weighs pairs as well, so it has the last
            // word. Thus polish never raises the cost.
            if (delta(id, c) > 0) continue;
            // Must come before replace: o refers to the slot in cols and would then name the new
            // column.
            have.erase(maskOf(o));
            have.insert(pick);
            replace(id, c);
        }
    }

    void replace(int id, const Colonna& c) {
        add(cols[static_cast<std::size_t>(id)], -1);
        cols[static_cast<std::size_t>(id)] = c;
        add(c, +1);
    }

    // Returns true with the finished table in cols. False means that time ran out or that a fixed
    // column proved superfluous.
    bool run(double seconds) {
        const auto t0 = std::chrono::steady_clock::now();
        auto el = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
        const double T0 = envOr("K_T0", 2.0), T1 = envOr("K_T1", 0.1), roundS = envOr("K_ROUND", 60);
        const double planeRate = envOr("K_PLANE", 0.02), polishS = envOr("K_POLISH", 2);
        double lastPolish = 0;
        listEvery();
        const int nFree = static_cast<int>(cols.size()) - nFixed;
        long long best = cost();
        auto bestCols = cols;
        double roundStart = 0;
        long long tried = 0, refused = 0;
        for (long long it = 0;; ++it) {
            // Every 1024th pass does the housekeeping. The restart comes before the zero test, so
            // a best of cost zero that the walk has since left is picked up again at the next
            // restart.
            if ((it & 1023) == 0) {
                const double e = el();
                if (e > seconds) break;
                if (e - roundStart > roundS) {
                    std::fprintf(stderr, "round at %.0f s: cost %lld, best %lld (%lld moves tried, %lld refused)\n", e, cost(),
                                 best, tried, refused);
                    // Starts at nTelling rather than nFixed because plane moves also change base
                    // columns.
                    for (int i = nTelling; i < static_cast<int>(cols.size()); ++i)
                        if (cols[static_cast<std::size_t>(i)] != bestCols[static_cast<std::size_t>(i)]) replace(i, bestCols[static_cast<std::size_t>(i)]);
                    roundStart = e;
                }
                if (!every.empty() && e - lastPolish > polishS) {
                    polish();
                    lastPolish = e;
                    if (cost() < best) best = cost(), bestCols = cols;
                }
                // Zero cost is not enough: the table is accepted only if no column can be dropped.
                if (cost() == 0) {
                    const int sup = superflua(cols);
                    if (sup < 0) return true;
                    if (sup < nFixed) {
                        std::fprintf(stderr, "fixed column %d can go\n", sup + 1);
                        return false;
                    }
                    std::fprintf(stderr, "column %d could go: drawn anew\n", sup + 1);
                    replace(sup, randomOfKind(kindOf[static_cast<std::size_t>(sup - nFixed)]));
                    // best has to be reset here. Left at zero it could not be beaten, and the next
                    // restart would bring the rejected table back.
                    best = cost();
                    bestCols = cols;
                }
            }
            // Capped because a round is closed only on a housekeeping pass and may overrun a
            // little. The temperature falls geometrically: from 2 to 0.1 it is about 0.45 halfway.
            const double f = std::min(1.0, (el() - roundStart) / roundS);
            const double temp = T0 * std::pow(T1 / T0, f);
            if (!planeCols.empty() && rng.nextDouble() < planeRate) {
                // Relabel one plane: exchange two points of its block in all
                // its lines; telling columns stay, the others keep the window.
                const int pi = rnd(static_cast<int>(planeCols.size()));
                const auto& blk = job.planes[static_cast<std::size_t>(pi)].second;
                const int u = blk[static_cast<std::size_t>(rnd(static_cast<int>(blk.size())))];
                const int v = blk[static_cast<std::size_t>(rnd(static_cast<int>(blk.size())))];
                if (u == v) continue;
                // All changed lines are gathered first and applied only if every one passes, so a
                // refusal leaves the table untouched.
                std::vector<std::pair<int, Colonna>> ch;
                bool ok = true;
                for (int i : planeCols[static_cast<std::size_t>(pi)]) {
                    Colonna c = cols[static_cast<std::size_t>(i)];
                    const bool hu = std::binary_search(c.begin(), c.end(), u), hv = std::binary_search(c.begin(), c.end(), v);
                    // A line holding both points or neither is the same after the exchange.
                    if (hu == hv) continue;
                    std::replace(c.begin(), c.end(), hu ? u : v, hu ? v : u);
                    std::sort(c.begin(), c.end());
                    if (i < nTelling || job.forbid.count(c) || !(lo < c) || !(c < hi)) {
                        ok = false;
                        break;
                    }
                    ch.push_back({i, c});
                }
                if (!ok || ch.empty()) continue;
                // delta handles one column at a time, and these lines may share sets. The move is
                // therefore made, measured by cost() and undone if refused.
                const long long before = cost();
                std::vector<Colonna> old;
                for (auto& [i, c] : ch) old.push_back(cols[static_cast<std::size_t>(i)]), replace(i, c);
                const long long d = cost() - before;
                // Here d is in whole units of cost, so it is not divided by 4 as in the
                // single-column move.
                if (d <= 0 || rng.nextDouble() < std::exp(-static_cast<double>(d) / temp)) {
                    if (cost() < best) best = cost(), bestCols = cols;
                } else {
                    for (std::size_t k = 0; k < ch.size(); ++k) replace(ch[k].first, old[k]);
                }
                continue;
            }
            int id = nFixed + rnd(nFree);
            Colonna c = cols[static_cast<std::size_t>(id)];
            if (!open.empty() && rng.nextDouble() < 0.5) {
                // Bring three points of an uncovered 4-set into a column
                // holding two of them, through a swap inside a group.
                int p[4];
                unrank(open[static_cast<std::size_t>(rnd(static_cast<int>(open.size())))], p);
                const int in = p[rnd(4)];
                std::vector<int> cand;
                // A sample of 24 draws, not a scan. A column may be drawn twice and then weighs
                // double; if none fits, the pass is given up.
                for (int q = 0; q < 24; ++q) {
                    const int j = nFixed + rnd(nFree);
                    const auto& cc = cols[static_cast<std::size_t>(j)];
                    int sh = 0;
                    for (int x : p) sh += std::binary_search(cc.begin(), cc.end(), x);
                    // With two points of the set present and the chosen one absent, bringing it in
                    // makes three, which covers the set.
                    if (sh == 2 && !std::binary_search(cc.begin(), cc.end(), in)) cand.push_back(j);
                }
                if (cand.empty()) continue;
                id = cand[static_cast<std::size_t>(rnd(static_cast<int>(cand.size())))];
                c = cols[static_cast<std::size_t>(id)];
                // Only points outside the 4-set may leave, or the column would fall back to two.
                // The leaving point can be of any group; ofKind below decides whether the swap
                // stands.
                std::vector<int> outs;
                for (int x : c)
                    if (std::find(p, p + 4, x) == p + 4)
                        outs.push_back(x);
                if (outs.empty()) continue;
                std::replace(c.begin(), c.end(), outs[static_cast<std::size_t>(rnd(static_cast<int>(outs.size())))], in);
            } else {
                const int pos = rnd(6);
                const int g = job.groupOf[static_cast<std::size_t>(c[static_cast<std::size_t>(pos)])];
                const auto& pl = pool[static_cast<std::size_t>(g)];
                // Mostly inside the group; otherwise anywhere, when the kind allows.
                const int x = rng.nextDouble() < 0.7 ? pl[static_cast<std::size_t>(rnd(static_cast<int>(pl.size())))] : 1 + rnd(n);
                // Also catches a draw of the very point to be replaced.
                if (std::binary_search(c.begin(), c.end(), x)) continue;
                c[static_cast<std::size_t>(pos)] = x;
            }
            std::sort(c.begin(), c.end());
            // Both kinds of single-column move end here, sorted first because ofKind and allowed
            // are followed by lookups that need ascending points. Plane moves enter neither
            // counter.
            if (!ofKind(c, kindOf[static_cast<std::size_t>(id - nFixed)]) || !allowed(c)) {
                ++refused;
                continue;
            }
            ++tried;
            const long long d = delta(id, c);
            // The division brings quarters back to units of cost. One more open set, d = 4, passes
            // with chance exp(-0.5), about 0.61, at temperature 2, but about 0.00005 at 0.1.
            if (d <= 0 || rng.nextDouble() < std::exp(-static_cast<double>(d) / 4.0 / temp)) {
                replace(id, c);
                if (cost() < best) best = cost(), bestCols = cols;
            }
        }
        std::fprintf(stderr, "best cost %lld, %.0f s; now %zu sets, %lld pairs open\n", best, el(), open.size(),
                     pairsMissing);
        // Sorts the sets still open by their points per group: "12 of 2 2 0" means twelve with two
        // points in each of the first two groups.
        std::map<std::vector<int>, int> sorts;
        for (int r : open) {
            int p[4];
            unrank(r, p);
            std::vector<int> v(static_cast<std::size_t>(job.groups), 0);
            for (int x : p) ++v[static_cast<std::size_t>(job.groupOf[static_cast<std::size_t>(x)])];
            ++sorts[v];
        }
        for (const auto& [v, k] : sorts) {
            std::fprintf(stderr, "  %5d of", k);
            for (int x : v) std::fprintf(stderr, " %d", x);
            std::fprintf(stderr, "\n");
        }
        // The best state met, for an exact repair of a few of its columns (repair_3if4.py).
        if (const char* path = std::getenv("K_BEST")) ldjob::writeState(path, bestCols);
        return false;
    }
};

}  // namespace

// Returns 0 with a table printed, 1 when none was found and 2 for bad usage; setup may also exit
// with 2.
int lottoKinds3if4(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <jobfile> <seed> <seconds>\n", argv[0]);
        return 2;
    }
    Search s;
    s.job = readJob(argv[1]);
    rng.reset(std::strtoull(argv[2], nullptr, 10));
    s.setup();
    if (!s.run(std::atof(argv[3]))) {
        std::printf("no table\n");
        return 1;
    }
    // Base columns are taken from the search, not from the job, because plane moves may have
    // relabelled them.
    Colonne mid(s.cols.begin() + static_cast<long>(s.job.first.size() + s.job.last.size()), s.cols.end());
    ldjob::Columns ends;
    ends.first = s.job.first, ends.last = s.job.last;
    ldjob::printO6G34Section("klb-lotto 3if4-kinds", {"K_T0", "K_T1", "K_ROUND", "K_PLANE", "K_POLISH"}, argv[1], argv[2], argv[3],
                             s.job.n, ends, mid);
    return 0;
}
