// Searches a six-number 3-if-4 table (every pair in a column too) with the
// telling columns of a job fixed, by a weighted local search: each open set
// of four (and each open pair) carries a weight that grows while it stays
// open, so the search leaves the plateaus where plain annealing stalls. A step
// takes one open set and the swaps (one position of a free column out, one of
// the set in) that would close it, and makes the best of them by weighted
// cost; a swap that has just been undone is tabu for a while. When no swap
// lowers the weighted cost, the weights of the open sets grow by one first.
// With W_ANNEAL the same swaps are annealed instead (unit weights), several
// times faster a step (two sets short on 19 numbers within minutes); near the
// end an exact repair of two columns at a time reaches what single swaps
// cannot.
//
//   klb-lotto 3if4-weights <jobfile> <seed> <seconds>
//   W_ANNEAL=0.7 W_TEND=0.25 W_CYCLE=600 W_REPAIR_AT=2 klb-lotto 3if4-weights n19.job 21 1800
//
// Job file: n, count, first, last, forbid, base (the klb-lotto jobs items;
// base columns are kept as they stand, and a free table keeps them too); every
// free column keeps to the order window between the last "first" and the
// first "last" column. Prints the data-file section headed by the command and
// seed, or "no table"; W_BEST=<file> writes the best state met there (also
// along the way once it is 6 or less short).
// Environment: W_COUNT (the count instead of the job's), W_TENURE (steps a swap stays tabu, 10), W_WALK (share of
// random swaps, 0.002), W_SMOOTH (weights halve once they have grown by this
// much a set on average, 30); W_START=<file> (free columns from a saved state,
// W_KICK random swaps on them; a table on more positions is cut down: its
// positions above n replaced at random, its first `count` columns kept, or
// with W_DROP=1 those whose loss opens the fewest sets; W_SHRINK=1 keeps
// them all and leaves one out, the one opening the fewest, each time none is
// open, down to the count, and with W_SMALLEST=1 the last whole state is
// the answer when the time runs out above the count; W_STALL=s: after s seconds without a gain, back
// to the state before the last one went, and a random one of the 8 opening
// the fewest goes instead); W_ANNEAL / W_TEND (temperature falling from one
// to the other over each cycle of W_CYCLE seconds, constant when equal;
// W_FREE: share of steps that try any swap, not only one closing an open
// set); W_REPAIR=k (first try every k free columns, up to 4, for an exact
// repair; W_NODES caps each search, 2e6), W_REPAIR_AT=c (two-column repair
// of every state c or fewer short, within half of the time); W_LNS=k (instead of single swaps, k
// random columns at a time, up to 4: the exact repair, else new ones leaving
// no more open; W_LNS_UP: share of moves allowed one more, 0.05).
// W_RENAME=1: the search runs without the telling columns, order and
// forbidden columns (far easier), and a table found is renamed onto them
// (relabel_tell.h); one that no renaming fits gets W_RENAME_KICK random swaps
// (20) and the search goes on. W_RENAME=2 keeps the first telling columns
// and the order's lower end (the part renamings seldom fit) and leaves only
// the last ones and the upper end to the renaming. Every table printed has
// passed the core's own verifier (guarantee, pairs, curve, no column to
// spare, order). The renaming tries every order within the classes of
// positions, which does not end on 38 numbers (about 18 positions in no
// telling column): the covering is in W_BEST by then, and swaps_3if4.py
// renames it by a descent over swaps instead (so the table on 38 was made).
//   W_RENAME=1 W_ANNEAL=0.6 W_TEND=0.3 W_CYCLE=300 klb-lotto 3if4-weights n19.job 1 3000
// Cut down from the table on 39 (one column a line, lotto/job_files.py
// columns), free of the table on 36 (job_files.py forbid), the 37 one came so:
//   W_START=tools/catalogue/starts/3if4/t39.txt W_SHRINK=1 W_STALL=30 W_RENAME=1 W_ANNEAL=0.45
//   W_TEND=0.45 W_FREE=0.1 klb-lotto 3if4-weights tools/catalogue/starts/3if4/n37-forbid.job 32 300
// W_GROUP="images of 1..n" (with W_ANNEAL, and W_RENAME or a free design): the columns are whole
// orbits of that permutation and every swap is made in all columns of its
// orbit at once, a far smaller search; no exact repair there.
// A job without first and last columns asks for a free design (no order, no
// renaming), the part of a larger table: there `excuse a b` (or `excuse a b
// c`) drops the sets of four holding all of those positions from the demands,
// and `pairs 0` the pairs; the design found is checked afresh set by set and
// printed one column a line under a head naming the sets of four it leaves
// unmet. The dropped sets start as met for good, so a step costs the same.
//   W_ANNEAL=0.6 W_TEND=0.3 W_CYCLE=300 W_REPAIR_AT=2 W_FREE=0.1 klb-lotto 3if4-weights n18-excuse.job 1 600
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "key_args.h"
#include "ld_job.h"
#include "relabel_tell.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

PortableRandom rng;
int rnd(int n) { return static_cast<int>(rng.below(static_cast<std::uint64_t>(n))); }
double envOr(const char* k, double d) {
    const char* v = std::getenv(k);
    return v ? std::atof(v) : d;
}

using Col = std::array<int, 6>;

// The core's own check of a whole table in element order: 3 if 4, every
// pair in a column, the curve going no further (some six-set meets every
// column in three at most), no column to spare, ascending order.
bool coreCheck(const Colonne& all, int n, bool report) {
    std::vector<std::string> strings;
    for (const auto& c : all) strings.push_back(stringaColonna(c, true));
    EsitoVerifica e;
    const TabellaLetta t = LeggiTabella(strings, n, 6, e);
    if (!e.ok) {
        if (report) std::fprintf(stderr, "check: %s\n", e.errori.front().c_str());
        return false;
    }
    const auto curve = curvaGaranzia(t);
    const bool g34 = garanziaTSeM(t, 3, 4), g22 = garanziaTSeM(t, 2, 2), beyond = curve[5] > 3;
    const int spare = colonnaSuperflua(t, 3, 4);
    const bool ordered = inOrdineLessicografico(t);
    if (report)
        std::fprintf(
            stderr,
            "check: 3 if 4 %s, pairs %s, curve %d%d%d%d%d%d, spare column %d, ascending %s\n",
            g34 ? "yes" : "no", g22 ? "yes" : "no", curve[0], curve[1], curve[2], curve[3],
            curve[4], curve[5], spare, ordered ? "yes" : "no");
    return g34 && g22 && !beyond && spare < 0 && ordered;
}

struct Search {
    int n = 0, count = 0, nFixed = 0;
    int target = 0;  // W_SHRINK: the job's count, reached a column at a time
    Colonna lo, hi;
    std::set<Colonna> forbid;
    std::vector<Col> cols;
    // Per set of four (by rank): columns holding
    // three or four of it, weight, place in the open list.
    std::vector<int> cover, weight, where;
    std::vector<int> open;
    std::vector<int> pairCov, pairW, pairWhere, openPairs;
    std::vector<long long> tabu;  // per column and position: step until which it may not come back
    std::set<Col> present;
    // W_RENAME: the job's telling columns and forbidden ones, kept aside for
    // the renaming; the renamed table in element order once found.
    bool renameMode = false, keepFirst = false;
    ldjob::Columns job;
    Colonne renamed;
    long long renameTries = 0;
    // W_GROUP: the permutation's powers (pw[k][p] = g^k(p)), and per column
    // its orbit's members and its own power in it (column = g^power(first)).
    std::vector<std::vector<int>> pw;
    std::vector<std::vector<int>> orbitOf;
    std::vector<int> power;
    int nBase = 0;  // the job's base columns, fixed after the telling ones
    // A free design: its excused sets of four (all of a mask's positions in
    // the set) and whether pairs are asked for.
    bool freeDesign = false, pairsAsked = true;
    std::vector<std::uint64_t> excuses;
    // Far above any count of columns: an excused set or pair never opens.
    static constexpr int kMetForGood = 1 << 28;
    long long step = 0, nSets = 0, tenure = static_cast<long long>(envOr("W_TENURE", 10));

    // Rank of a set of four in the combinatorial number system: the arrays
    // indexed by it stay small enough for the cache.
    int bin[5][40] = {};
    std::vector<std::array<int, 4>> sets;  // the positions of each rank
    int key4(int a, int b, int c, int d) const {
        // Each position's place in the sorted set, without sorting.
        const int pa = (a > b) + (a > c) + (a > d), pb = (b > a) + (b > c) + (b > d);
        const int pc = (c > a) + (c > b) + (c > d), pd = (d > a) + (d > b) + (d > c);
        return bin[pa + 1][a - 1] + bin[pb + 1][b - 1] + bin[pc + 1][c - 1] + bin[pd + 1][d - 1];
    }
    static int keyPair(int a, int b) { return a < b ? a * 64 + b : b * 64 + a; }

    bool inCol(const Col& c, int p) const { return std::binary_search(c.begin(), c.end(), p); }
    static std::uint64_t maskOf(const Col& c) {
        std::uint64_t m = 0;
        for (int x : c) m |= std::uint64_t{1} << x;
        return m;
    }

    void openSet(int k) { where[k] = static_cast<int>(open.size()), open.push_back(k); }
    void closeSet(int k) {
        const int i = where[k], last = open.back();
        open[i] = last, where[last] = i, open.pop_back();
    }
    void openPair(int k) {
        pairWhere[k] = static_cast<int>(openPairs.size()), openPairs.push_back(k);
    }
    void closePair(int k) {
        const int i = pairWhere[k], last = openPairs.back();
        openPairs[i] = last, pairWhere[last] = i, openPairs.pop_back();
    }

    // Calls f(key) on each set of four holding three or four positions of c.
    template <class F>
    void eachCovered(const Col& c, F&& f) const {
        const std::uint64_t m = maskOf(c);
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                for (int d = b + 1; d < 6; ++d) {
                    for (int e = d + 1; e < 6; ++e) f(key4(c[a], c[b], c[d], c[e]));
                    for (int p = 1; p <= n; ++p)
                        if (!(m >> p & 1)) f(key4(c[a], c[b], c[d], p));
                }
    }

    void add(const Col& c, int s) {
        eachCovered(c, [&](int k) {
            if (s > 0) {
                if (cover[k]++ == 0) closeSet(k);
            } else if (--cover[k] == 0)
                openSet(k);
        });
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                const int k = keyPair(c[a], c[b]);
                if (s > 0) {
                    if (pairCov[k]++ == 0) closePair(k);
                } else if (--pairCov[k] == 0)
                    openPair(k);
            }
    }

    bool allowed(const Col& c) const {
        const Colonna v(c.begin(), c.end());
        return lo < v && v < hi && !forbid.count(v) && !present.count(c);
    }

    // Weighted change of the open sets and pairs when p leaves c and q comes in.
    long long delta(const Col& c, int p, int q) const {
        long long d = 0;
        const std::uint64_t m = maskOf(c) | std::uint64_t{1} << q;
        int rest[5], k = 0;
        for (int x : c)
            if (x != p) rest[k++] = x;
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b)
                for (int x = 1; x <= n; ++x) {
                    if (m >> x & 1) continue;
                    const int lost = key4(p, rest[a], rest[b], x);
                    if (cover[lost] == 1) d += weight[lost];
                    const int won = key4(q, rest[a], rest[b], x);
                    if (cover[won] == 0) d -= weight[won];
                }
        for (int a = 0; a < 5; ++a) {
            const int lost = keyPair(p, rest[a]), won = keyPair(q, rest[a]);
            if (pairCov[lost] == 1) d += pairW[lost];
            if (pairCov[won] == 0) d -= pairW[won];
        }
        return d;
    }

    void apply(int id, int p, int q) {
        Col c = cols[static_cast<std::size_t>(id)];
        add(c, -1);
        present.erase(c);
        std::replace(c.begin(), c.end(), p, q);
        std::sort(c.begin(), c.end());
        cols[static_cast<std::size_t>(id)] = c;
        present.insert(c);
        add(c, +1);
        tabu[static_cast<std::size_t>(id * 64 + p)] = step + tenure;
    }

    long long cost() const { return static_cast<long long>(open.size() + openPairs.size()); }

    // Exact repair: takes out k free columns and looks for k columns that
    // close every set and pair this leaves open, depth first: the first open
    // item takes the positions it lacks into one of the new columns, and the
    // columns are filled up only at the end. True when it made a table.
    std::vector<std::uint64_t> itemMask;
    std::vector<int> itemNeed;
    std::uint64_t part[4] = {};
    std::vector<char> skipped;  // items left open, at most `slack` of them
    int slack = 0;
    std::vector<Col> oldCols;  // the columns taken out

    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(rnd(static_cast<int>(i)))]);
    }
    long long nodes = 0, nodeCap = static_cast<long long>(envOr("W_NODES", 2e6)), cut = 0;

    bool completeAll(int k, std::vector<Col>& out) {
        out.clear();
        for (int j = 0; j < k; ++j) {
            std::vector<int> freePos;
            for (int p = 1; p <= n; ++p)
                if (!(part[j] >> p & 1)) freePos.push_back(p);
            shuffle(freePos);
            const int need = 6 - __builtin_popcountll(part[j]);
            std::vector<int> idx(static_cast<std::size_t>(need));
            for (int i = 0; i < need; ++i) idx[static_cast<std::size_t>(i)] = i;
            bool found = false;
            while (!found) {
                std::uint64_t m = part[j];
                for (int i : idx) m |= std::uint64_t{1} << freePos[static_cast<std::size_t>(i)];
                Col c{};
                int t = 0;
                for (int p = 1; p <= n; ++p)
                    if (m >> p & 1) c[static_cast<std::size_t>(t++)] = p;
                if (allowed(c) && std::find(out.begin(), out.end(), c) == out.end())
                    out.push_back(c), found = true;
                // Next combination of `need` of the free positions.
                int i = need - 1;
                while (i >= 0 && idx[static_cast<std::size_t>(i)] ==
                                     static_cast<int>(freePos.size()) - need + i)
                    --i;
                if (i < 0) break;
                ++idx[static_cast<std::size_t>(i)];
                for (int r = i + 1; r < need; ++r)
                    idx[static_cast<std::size_t>(r)] = idx[static_cast<std::size_t>(r - 1)] + 1;
            }
            if (!found) return false;
        }
        // A move must not give the old columns back.
        auto a = out, b = oldCols;
        std::sort(a.begin(), a.end()), std::sort(b.begin(), b.end());
        return a != b;
    }

    static int choose(int a, int b) {
        return b == 0 ? 1 : b == 1 ? a : b == 2 ? a * (a - 1) / 2 : a * (a - 1) * (a - 2) / 6;
    }

    // Branches on the open item with the fewest ways to close (none: a dead end).
    bool dfs(int k, std::vector<Col>& out) {
        if (++nodes > nodeCap) return false;
        std::size_t i = itemMask.size();
        int fewest = 1 << 30;
        for (std::size_t t = 0; t < itemMask.size() && fewest > 1; ++t) {
            if (skipped[t]) continue;
            int ways = 0;
            bool ok = false;
            for (int j = 0; j < k && !ok; ++j) {
                const int have = __builtin_popcountll(part[j] & itemMask[t]),
                          add = itemNeed[t] - have;
                if (add <= 0)
                    ok = true;
                else if (__builtin_popcountll(part[j]) + add <= 6)
                    ways += choose(__builtin_popcountll(itemMask[t]) - have, add);
            }
            if (ok) continue;
            if (ways == 0) {
                if (slack == 0) return false;
                skipped[t] = 1, --slack;
                const bool done = dfs(k, out);
                skipped[t] = 0, ++slack;
                return done;
            }
            if (ways < fewest) fewest = ways, i = t;
        }
        if (i == itemMask.size()) return completeAll(k, out);
        const std::uint64_t m = itemMask[i];
        for (int j = 0; j < k; ++j) {
            const int have = __builtin_popcountll(part[j] & m), add = itemNeed[i] - have;
            if (__builtin_popcountll(part[j]) + add > 6) continue;
            // Each way to take `add` of the positions of m that column j lacks.
            const std::uint64_t lack = m & ~part[j];
            for (std::uint64_t s = lack;; s = (s - 1) & lack) {
                if (__builtin_popcountll(s) == add) {
                    const std::uint64_t keep = part[j];
                    part[j] |= s;
                    const bool done = dfs(k, out);
                    part[j] = keep;
                    if (done) return true;
                }
                if (s == 0) break;
            }
            if (part[j] == 0) break;  // the new columns are alike: an empty one stands for all
        }
        return false;
    }

    // All out first, then all in: a new column may equal an old one of another id.
    void setCols(const std::vector<int>& ids, const std::vector<Col>& cs) {
        for (int id : ids) {
            add(cols[static_cast<std::size_t>(id)], -1);
            present.erase(cols[static_cast<std::size_t>(id)]);
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            cols[static_cast<std::size_t>(ids[i])] = cs[i];
            present.insert(cs[i]);
            add(cs[i], +1);
        }
    }

    // Takes out the columns `ids` and puts in columns that leave at most
    // `allowOpen` items open, if there are such (other than the old ones).
    bool replace(const std::vector<int>& ids, int allowOpen) {
        oldCols.clear();
        for (int id : ids) {
            oldCols.push_back(cols[static_cast<std::size_t>(id)]);
            add(cols[static_cast<std::size_t>(id)], -1);
            present.erase(cols[static_cast<std::size_t>(id)]);
        }
        std::vector<std::pair<std::uint64_t, int>> items;
        for (int key : open) {
            std::uint64_t m = 0;
            for (int p : sets[static_cast<std::size_t>(key)]) m |= std::uint64_t{1} << p;
            items.push_back({m, 3});
        }
        for (int key : openPairs)
            items.push_back({std::uint64_t{1} << (key / 64) | std::uint64_t{1} << (key % 64), 2});
        shuffle(items);
        itemMask.clear(), itemNeed.clear();
        for (auto [m, t] : items) itemMask.push_back(m), itemNeed.push_back(t);
        skipped.assign(items.size(), 0), slack = allowOpen;
        std::fill(std::begin(part), std::end(part), 0u);
        nodes = 0;
        std::vector<Col> out;
        const bool found = dfs(static_cast<int>(ids.size()), out);
        cut += nodes > nodeCap;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const Col c = found ? out[i] : oldCols[i];
            cols[static_cast<std::size_t>(ids[i])] = c;
            present.insert(c);
            add(c, +1);
        }
        return found;
    }

    bool repair(int k) {
        std::vector<int> ids(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i) ids[static_cast<std::size_t>(i)] = nFixed + i;
        for (;;) {
            if (replace(ids, 0)) {
                // Shrinking, a state with none open will do: a column goes next.
                if (cost() == 0 && (count > target || (superflua() < 0 && finish()))) return true;
                setCols(ids, oldCols);
            }
            // Next choice of k free columns.
            int i = k - 1;
            while (i >= 0 && ids[static_cast<std::size_t>(i)] == count - k + i) --i;
            if (i < 0) return false;
            ++ids[static_cast<std::size_t>(i)];
            for (int r = i + 1; r < k; ++r)
                ids[static_cast<std::size_t>(r)] = ids[static_cast<std::size_t>(r - 1)] + 1;
        }
    }

    // Large moves: k random free columns at a time get the exact repair,
    // else a replacement leaving no more open (one more now and then,
    // W_LNS_UP); back to the best state when 3 worse than it.
    bool lns(int k, double seconds, const char* bestPath) {
        const auto t0 = std::chrono::steady_clock::now();
        auto el = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        };
        const double up = envOr("W_LNS_UP", 0.05);
        long long best = cost(), tries = 0, moves = 0;
        auto bestCols = cols;
        double lastReport = 0;
        while (el() < seconds) {
            if (el() - lastReport > 30) {
                lastReport = el();
                std::fprintf(stderr, "%.0f s: cost %lld, best %lld, tries %lld, moves %lld\n",
                             lastReport, cost(), best, tries, moves);
            }
            std::vector<int> ids;
            while (static_cast<int>(ids.size()) < k) {
                const int id = nFixed + rnd(count - nFixed);
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
            }
            ++tries;
            const long long c = cost();
            if (replace(ids, 0)) {
                if (superflua() < 0 && finish()) return true;
                setCols(ids, oldCols);
            }
            if (!replace(ids, static_cast<int>(c) + (rng.nextDouble() < up))) continue;
            ++moves;
            if (cost() == 0 && superflua() < 0) {
                if (finish()) return true;
                kick();
            }
            if (cost() < best) {
                best = cost(), bestCols = cols;
                if (bestPath) ldjob::writeState(bestPath, bestCols);
                std::fprintf(stderr, "%.1f s: best %lld\n", el(), best);
            } else if (cost() >= best + 3) {
                std::vector<int> back;
                std::vector<Col> to;
                for (std::size_t i = 0; i < cols.size(); ++i)
                    if (cols[i] != bestCols[i])
                        back.push_back(static_cast<int>(i)), to.push_back(bestCols[i]);
                setCols(back, to);
            }
        }
        if (bestPath) ldjob::writeState(bestPath, bestCols);
        std::fprintf(stderr, "best cost %lld after %lld tries, %lld moves\n", best, tries, moves);
        return false;
    }

    // 64 bits: tables up to 39 positions.
    using Mask = std::uint64_t;
    static Mask toMask(const Colonna& c) {
        Mask m = 0;
        for (int x : c) m |= Mask{1} << (x - 1);
        return m;
    }
    // A table (no open item, no column to spare): true when it is the job's.
    // A free one must first be renamed onto the telling columns.
    bool finish() {
        if (!renameMode) return true;
        ++renameTries;
        std::vector<Mask> masks;
        for (const auto& c : cols) {
            Mask m = 0;
            for (int x : c) m |= Mask{1} << (x - 1);
            masks.push_back(m);
        }
        std::vector<std::pair<int, Mask>> tell;
        for (std::size_t i = 0; i < job.first.size(); ++i)
            tell.push_back({static_cast<int>(i), toMask(job.first[i])});
        for (std::size_t i = 0; i < job.last.size(); ++i)
            tell.push_back({count - static_cast<int>(job.last.size() - i), toMask(job.last[i])});
        std::set<Mask> banned;
        for (const auto& c : job.forbid) banned.insert(toMask(c));
        auto toCols = [&](const std::vector<Mask>& ms) {
            Colonne all;
            for (Mask m : ms) {
                Colonna c;
                for (int p = 1; p <= n; ++p)
                    if (m >> (p - 1) & 1) c.push_back(p);
                all.push_back(c);
            }
            return all;
        };
        std::vector<Mask> out;
        const bool ok = relabel::ontoTelling(
                            n, masks, tell, true, {},
                            [&](const std::vector<Mask>& t) {
                                for (Mask m : t)
                                    if (banned.count(m)) return 1;
                                return coreCheck(toCols(t), n, false) ? 0 : 1;
                            },
                            out) == 0;
        std::fprintf(stderr, "table %lld without the telling columns: %s\n", renameTries,
                     ok ? "renamed onto them" : "no renaming fits");
        if (ok) renamed = toCols(out);
        return ok;
    }
    // A free table no renaming fits: random swaps, and the search goes on.
    void kick() {
        if (grouped()) return groupKick(static_cast<int>(envOr("W_RENAME_KICK", 20)));
        for (int k = static_cast<int>(envOr("W_RENAME_KICK", 20)); k > 0;) {
            int id, p, q;
            if (randomSwap(id, p, q)) apply(id, p, q), --k;
        }
    }

    bool grouped() const { return !pw.empty(); }
    // The swap p -> q in column id made in every column of its orbit; false
    // (and nothing changed) when a column it makes is not allowed.
    std::vector<std::array<int, 3>> lastMove;
    bool groupMove(int id, int p, int q) {
        const auto& orb = orbitOf[static_cast<std::size_t>(id)];
        const int order = static_cast<int>(pw.size());
        std::vector<std::array<int, 3>> done;
        for (int j : orb) {
            const int k =
                ((power[static_cast<std::size_t>(j)] - power[static_cast<std::size_t>(id)]) %
                     order +
                 order) %
                order;
            const int a = pw[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)],
                      b = pw[static_cast<std::size_t>(k)][static_cast<std::size_t>(q)];
            Col nc = cols[static_cast<std::size_t>(j)];
            bool ok = inCol(nc, a) && !inCol(nc, b);
            if (ok) {
                std::replace(nc.begin(), nc.end(), a, b);
                std::sort(nc.begin(), nc.end());
                ok = allowed(nc);
            }
            if (!ok) {
                for (auto it = done.rbegin(); it != done.rend(); ++it)
                    apply((*it)[0], (*it)[2], (*it)[1]);
                return false;
            }
            apply(j, a, b), done.push_back({j, a, b});
        }
        lastMove = done;
        return true;
    }
    void undoGroupMove() {
        for (auto it = lastMove.rbegin(); it != lastMove.rend(); ++it)
            apply((*it)[0], (*it)[2], (*it)[1]);
        lastMove.clear();
    }
    // Whole orbits of random columns up to the count.
    void fillOrbits() {
        const int order = static_cast<int>(pw.size());
        while (static_cast<int>(cols.size()) < count) {
            const Col c = randomCol();
            std::vector<Col> orb;
            for (int k = 0; k < order; ++k) {
                Col d{};
                for (int i = 0; i < 6; ++i)
                    d[static_cast<std::size_t>(i)] =
                        pw[static_cast<std::size_t>(k)]
                          [static_cast<std::size_t>(c[static_cast<std::size_t>(i)])];
                std::sort(d.begin(), d.end());
                if (k > 0 && d == orb.front()) break;
                orb.push_back(d);
            }
            if (static_cast<int>(cols.size() + orb.size()) > count) continue;
            bool ok = true;
            for (const auto& d : orb) ok = ok && allowed(d);
            if (!ok) continue;
            std::vector<int> ids;
            for (std::size_t k = 0; k < orb.size(); ++k) {
                ids.push_back(static_cast<int>(cols.size()));
                power.push_back(static_cast<int>(k));
                cols.push_back(orb[k]), present.insert(orb[k]), add(orb[k], +1);
            }
            for (std::size_t k = 0; k < ids.size(); ++k) orbitOf.push_back(ids);
        }
    }
    void groupKick(int k) {
        while (k > 0) {
            int id, p, q;
            randomSwap(id, p, q);
            if (!inCol(cols[static_cast<std::size_t>(id)], q) && groupMove(id, p, q)) --k;
        }
    }

    // A column whose sets of four all lie in another column too (-1: none).
    int superflua() const {
        for (std::size_t i = 0; i < cols.size(); ++i) {
            bool needed = false;
            eachCovered(cols[i], [&](int k) { needed = needed || cover[k] == 1; });
            if (!needed) return static_cast<int>(i);
        }
        return -1;
    }

    // Leaves out the free column whose loss opens the fewest sets, or one at
    // random of the `among` that open the fewest.
    void dropFewest1(int among = 1) {
        std::vector<std::pair<int, std::size_t>> only;
        for (std::size_t i = static_cast<std::size_t>(nFixed); i < cols.size(); ++i) {
            int o = 0;
            eachCovered(cols[i], [&](int k) { o += cover[static_cast<std::size_t>(k)] == 1; });
            only.push_back({o, i});
        }
        std::sort(only.begin(), only.end());
        const std::size_t worst =
            only[static_cast<std::size_t>(rnd(std::min(among, static_cast<int>(only.size()))))]
                .second;
        add(cols[worst], -1), present.erase(cols[worst]);
        cols.erase(cols.begin() + static_cast<long>(worst));
        count = static_cast<int>(cols.size());
    }

    Col randomCol() {
        for (;;) {
            std::vector<int> all;
            for (int p = 1; p <= n; ++p) all.push_back(p);
            Col c{};
            for (int i = 0; i < 6; ++i) {
                const int j = i + rnd(n - i);
                std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(j)]);
                c[static_cast<std::size_t>(i)] = all[static_cast<std::size_t>(i)];
            }
            std::sort(c.begin(), c.end());
            if (allowed(c)) return c;
        }
    }

    // A random swap in a random free column, if the column it makes is allowed.
    bool randomSwap(int& id, int& p, int& q) {
        id = nFixed + rnd(count - nFixed);
        const Col& c = cols[static_cast<std::size_t>(id)];
        p = c[static_cast<std::size_t>(rnd(6))], q = 1 + rnd(n);
        if (inCol(c, q)) return false;
        Col nc = c;
        std::replace(nc.begin(), nc.end(), p, q);
        std::sort(nc.begin(), nc.end());
        return allowed(nc);
    }

    bool excused(int a, int b, int c, int d) const {
        const std::uint64_t m = std::uint64_t{1} << a | std::uint64_t{1} << b |
                                std::uint64_t{1} << c | std::uint64_t{1} << d;
        for (std::uint64_t e : excuses)
            if ((m & e) == e) return true;
        return false;
    }

    void setup(const ldjob::Columns& cs) {
        job = cs;
        freeDesign = cs.first.empty();
        renameMode = !freeDesign && envOr("W_RENAME", 0) > 0;
        keepFirst = renameMode && envOr("W_RENAME", 0) == 2;
        forbid = cs.forbid;
        if (freeDesign)
            lo = Colonna{}, hi = Colonna{1000};
        else
            lo = cs.first.back(), hi = cs.last.front();
        if (renameMode) hi = Colonna{1000}, forbid.clear();
        if (renameMode && !keepFirst) lo = Colonna{};
        if (const char* g = std::getenv("W_GROUP"); g && (renameMode || freeDesign)) {
            std::vector<int> img{0};
            std::istringstream gs(g);
            for (int x; gs >> x;) img.push_back(x);
            std::vector<int> id(static_cast<std::size_t>(n) + 1);
            for (int p = 0; p <= n; ++p) id[static_cast<std::size_t>(p)] = p;
            if (static_cast<int>(img.size()) != n + 1) {
                std::fprintf(stderr, "W_GROUP needs the images of 1..%d\n", n);
                std::exit(2);
            }
            for (auto cur = id;;) {
                pw.push_back(cur);
                for (int p = 1; p <= n; ++p)
                    cur[static_cast<std::size_t>(p)] =
                        img[static_cast<std::size_t>(pw.back()[static_cast<std::size_t>(p)])];
                if (cur == id) break;
            }
            std::fprintf(stderr, "group of order %zu\n", pw.size());
        }
        for (int x = 0; x < 40; ++x) {
            bin[0][x] = 1;
            for (int k = 1; k <= 4; ++k) bin[k][x] = x == 0 ? 0 : bin[k][x - 1] + bin[k - 1][x - 1];
        }
        const int total = bin[4][n];
        cover.assign(static_cast<std::size_t>(total), 0),
            weight.assign(static_cast<std::size_t>(total), 1);
        where.assign(static_cast<std::size_t>(total), -1),
            sets.resize(static_cast<std::size_t>(total));
        pairCov.assign(64 * 64, 0), pairW.assign(64 * 64, 1), pairWhere.assign(64 * 64, -1);
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) {
                if (pairsAsked)
                    openPair(keyPair(a, b));
                else
                    pairCov[static_cast<std::size_t>(keyPair(a, b))] = kMetForGood;
                for (int c = b + 1; c <= n; ++c)
                    for (int d = c + 1; d <= n; ++d) {
                        const int k = key4(a, b, c, d);
                        sets[static_cast<std::size_t>(k)] = {a, b, c, d};
                        if (excused(a, b, c, d))
                            cover[static_cast<std::size_t>(k)] = kMetForGood;
                        else
                            openSet(k), ++nSets;
                    }
            }
        auto put = [&](const Colonna& v) {
            Col c{};
            std::copy(v.begin(), v.end(), c.begin());
            cols.push_back(c), present.insert(c), add(c, +1);
        };
        if (!renameMode || keepFirst)
            for (const auto& v : cs.first) put(v);
        if (!renameMode)
            for (const auto& v : cs.last) put(v);
        // The job's base columns (a Steiner system on part of the positions,
        // say) stay as they are; only the columns after them move.
        for (const auto& v : cs.base) put(v);
        nBase = static_cast<int>(cs.base.size());
        nFixed = static_cast<int>(cols.size());
        if (const char* start = grouped() ? nullptr : std::getenv("W_START")) {
            // The free columns of a saved state (the telling ones in it are skipped),
            // or of a table on more positions cut down: each position above n
            // gets a random one the column lacks, and the columns beyond the
            // count are left out.
            const std::string text = klb::args::readInput("W_START=", start, true);
            {
                // A start holding no column of six would leave every free
                // column drawn at random, as if no start was given.
                std::istringstream all(text);
                std::size_t held = 0;
                for (std::string line; std::getline(all, line);) {
                    std::istringstream ls(line);
                    int x = 0, i = 0;
                    bool positive = true;
                    while (i < 6 && ls >> x) positive = positive && x >= 1, ++i;
                    held += i == 6 && positive;
                }
                klb::args::needColumns("W_START=", start, held);
            }
            std::istringstream in(text);
            std::string line;
            int cut = 0;
            const bool shrink = envOr("W_SHRINK", 0) > 0,
                       dropFewest = envOr("W_DROP", 0) > 0 || shrink;
            if (shrink) count = 1 << 20;
            while (std::getline(in, line) &&
                   (dropFewest || static_cast<int>(cols.size()) < count)) {
                std::istringstream ls(line);
                Col c{};
                int i = 0;
                while (i < 6 && ls >> c[static_cast<std::size_t>(i)]) ++i;
                if (i < 6 || *std::min_element(c.begin(), c.end()) < 1) continue;
                const Col read = c;
                for (int tries = 0; tries < 100; ++tries) {
                    c = read;
                    for (auto& x : c)
                        if (x > n) do
                                x = 1 + rnd(n);
                            while (std::count(c.begin(), c.end(), x) > 1);
                    std::sort(c.begin(), c.end());
                    if (allowed(c) || c == read) break;
                }
                cut += c != read;
                if (allowed(c)) cols.push_back(c), present.insert(c), add(c, +1);
            }
            // W_DROP: all of them read, then the columns over the count left
            // out one at a time, each the one whose loss opens the fewest sets.
            // W_SHRINK: all kept, and one left out each time none is open.
            if (shrink) count = std::max(target, static_cast<int>(cols.size()));
            while (static_cast<int>(cols.size()) > count) dropFewest1();
            std::fprintf(stderr, "%d free columns from %s (%d cut down)\n",
                         static_cast<int>(cols.size()) - nFixed, start, cut);
        }
        if (grouped()) fillOrbits();
        while (static_cast<int>(cols.size()) < count) {
            const Col c = randomCol();
            cols.push_back(c), present.insert(c), add(c, +1);
        }
        tabu.assign(static_cast<std::size_t>(count) * 64, 0);
        // A kick: random swaps, so that runs from one saved state part ways.
        for (int k = static_cast<int>(envOr("W_KICK", 0)); k > 0;) {
            int id, p, q;
            if (randomSwap(id, p, q)) apply(id, p, q), --k;
        }
    }

    bool run(double seconds, const char* bestPath) {
        const auto t0 = std::chrono::steady_clock::now();
        auto el = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        };
        const double walk = envOr("W_WALK", 0.002), smooth = envOr("W_SMOOTH", 30);
        // Annealing mode: unit weights, a random closing swap taken by the
        // Metropolis rule, the temperature falling from W_ANNEAL to W_TEND over
        // each cycle of W_CYCLE seconds.
        const double tHi = envOr("W_ANNEAL", 0), tLo = envOr("W_TEND", 0.05),
                     cycle = envOr("W_CYCLE", seconds);
        const bool anneal = tHi > 0;
        const double freeShare = envOr("W_FREE", 0);
        double temp = tHi;
        long long best = cost(), sumW = 0;
        auto bestCols = cols;
        double lastReport = 0, repairTime = 0;
        // W_SHRINK: the last state with none open, and when the best last fell.
        std::vector<Col> full;
        double lastGain = 0;
        const double stall = envOr("W_STALL", 0);
        const long long repairAt = static_cast<long long>(envOr("W_REPAIR_AT", -1));
        long long repairs = 0;
        auto noteBest = [&] {
            if (cost() >= best) return;
            best = cost(), bestCols = cols, lastGain = el();
            if (bestPath && best <= 6) ldjob::writeState(bestPath, bestCols);
            std::fprintf(stderr, "%.1f s: best %lld (%zu sets, %zu pairs)\n", el(), best,
                         open.size(), openPairs.size());
        };
        for (;; ++step) {
            if ((step & 255) == 0) {
                const double e = el();
                if (e > seconds) break;
                if (anneal) temp = tHi * std::pow(tLo / tHi, std::fmod(e, cycle) / cycle);
                if (stall > 0 && !full.empty() && e - lastGain > stall) {
                    // W_STALL: no gain for that long since a column went: back to
                    // the state before, and another of the 8 opening the fewest goes.
                    for (const auto& c : cols) add(c, -1);
                    present.clear();
                    cols = full;
                    for (const auto& c : cols) add(c, +1), present.insert(c);
                    dropFewest1(8);
                    best = cost(), bestCols = cols, lastGain = e;
                    std::fprintf(
                        stderr,
                        "%.1f s: stalled, back to %zu columns, another left out (%lld open)\n", e,
                        full.size(), best);
                }
                if (e - lastReport > 30) {
                    std::fprintf(stderr,
                                 "%.0f s: cost %lld, best %lld, step %lld, T %.3f, repairs %lld\n",
                                 e, cost(), best, step, temp, repairs);
                    lastReport = e;
                }
            }
            if (cost() == 0 && count > target) {
                full = cols, lastGain = el();
                dropFewest1();
                std::fprintf(stderr,
                             "%.1f s: none open on %d columns, one left out (%zu sets open)\n",
                             el(), count + 1, open.size() + openPairs.size());
                best = cost(), bestCols = cols;
                continue;
            }
            if (cost() == 0) {
                const int sup = superflua();
                if (sup < 0) {
                    if (finish()) return true;
                    kick();
                    continue;
                }
                if (sup < nFixed - nBase) {
                    std::fprintf(stderr, "telling column %d can go\n", sup + 1);
                    return false;
                }
                if (sup < nFixed) {
                    // A base column made spare by the free ones: move those on.
                    kick();
                    continue;
                }
                std::fprintf(stderr, "column %d could go: drawn anew\n", sup + 1);
                if (grouped()) {
                    groupKick(3);
                    continue;
                }
                setCols({sup}, {randomCol()});
                continue;
            }
            if (anneal && freeShare > 0 && rng.nextDouble() < freeShare) {
                // Any swap in any free column: near the end the closing swaps
                // alone keep circling the last open sets.
                int id, p, q;
                if (!randomSwap(id, p, q)) continue;
                if (grouped()) {
                    const long long before = cost();
                    if (!groupMove(id, p, q)) continue;
                    const long long d = cost() - before;
                    if (d > 0 && rng.nextDouble() >= std::exp(-static_cast<double>(d) / temp))
                        undoGroupMove();
                    noteBest();
                    continue;
                }
                const long long d = delta(cols[static_cast<std::size_t>(id)], p, q);
                if (d > 0 && rng.nextDouble() >= std::exp(-static_cast<double>(d) / temp)) continue;
                apply(id, p, q);
                noteBest();
                continue;
            }
            // The positions of one open set (or pair) and the swaps that close it.
            std::vector<int> target;
            const bool pairStep = !openPairs.empty() && (open.empty() || rnd(4) == 0);
            if (pairStep) {
                const int k =
                    openPairs[static_cast<std::size_t>(rnd(static_cast<int>(openPairs.size())))];
                target = {k / 64, k % 64};
            } else {
                const int k = open[static_cast<std::size_t>(rnd(static_cast<int>(open.size())))];
                const auto& q = sets[static_cast<std::size_t>(k)];
                target = {q[0], q[1], q[2], q[3]};
            }
            const std::size_t need = target.size() == 2 ? 1 : 2;
            long long bestD = 1LL << 60;
            int bi = -1, bp = 0, bq = 0, ties = 0;
            const bool randomStep = anneal || rng.nextDouble() < walk;
            // The swaps that close it: column, position out, position in.
            std::array<int, 3> cand[256];
            int nCand = 0;
            for (int id = nFixed; id < count; ++id) {
                const Col& c = cols[static_cast<std::size_t>(id)];
                std::size_t in = 0;
                for (int x : target) in += inCol(c, x);
                if (in != need) continue;
                for (int q : target) {
                    if (inCol(c, q)) continue;
                    for (int p : c)
                        if (std::find(target.begin(), target.end(), p) == target.end() &&
                            nCand < 256)
                            cand[nCand++] = {id, p, q};
                }
            }
            auto swapped = [&](const std::array<int, 3>& m) {
                Col nc = cols[static_cast<std::size_t>(m[0])];
                std::replace(nc.begin(), nc.end(), m[1], m[2]);
                std::sort(nc.begin(), nc.end());
                return nc;
            };
            if (randomStep) {
                // One at random among those allowed.
                while (nCand > 0 && bi < 0) {
                    const int r = rnd(nCand);
                    if (allowed(swapped(cand[r])))
                        bi = cand[r][0], bp = cand[r][1], bq = cand[r][2];
                    else
                        cand[r] = cand[--nCand];
                }
            } else {
                for (int r = 0; r < nCand; ++r) {
                    const auto [id, p, q] = cand[r];
                    if (tabu[static_cast<std::size_t>(id * 64 + q)] > step ||
                        !allowed(swapped(cand[r])))
                        continue;
                    const long long d = delta(cols[static_cast<std::size_t>(id)], p, q);
                    if (d < bestD)
                        bestD = d, bi = id, bp = p, bq = q, ties = 1;
                    else if (d == bestD && rnd(++ties) == 0)
                        bi = id, bp = p, bq = q;
                }
            }
            if (bi < 0) continue;
            if (grouped()) {
                // The swap in its whole orbit, by the Metropolis rule on the change of cost.
                const long long before = cost();
                if (!groupMove(bi, bp, bq)) continue;
                const long long d = cost() - before;
                if (d > 0 && rng.nextDouble() >= std::exp(-static_cast<double>(d) / temp))
                    undoGroupMove();
                noteBest();
                continue;
            }
            if (anneal) {
                const long long d = delta(cols[static_cast<std::size_t>(bi)], bp, bq);
                if (d > 0 && rng.nextDouble() >= std::exp(-static_cast<double>(d) / temp)) continue;
            } else if (bestD >= 0 && !randomStep) {
                for (int k : open) ++weight[static_cast<std::size_t>(k)];
                for (int k : openPairs) ++pairW[static_cast<std::size_t>(k)];
                sumW += static_cast<long long>(open.size());
                if (static_cast<double>(sumW) > smooth * static_cast<double>(nSets)) {
                    // Forget old history: halve every weight.
                    sumW = 0;
                    for (auto& w : weight) w = (w + 1) / 2;
                    for (auto& w : pairW) w = (w + 1) / 2;
                }
            }
            apply(bi, bp, bq);
            // A state this close gets the exact repair of two columns, while
            // repairs have taken less than half of the time.
            if (cost() <= repairAt && repairTime < 0.5 * el()) {
                const double r0 = el();
                const bool made = repair(2);
                repairTime += el() - r0, ++repairs;
                if (made && count == this->target) return true;
            }
            noteBest();
        }
        if (bestPath) ldjob::writeState(bestPath, bestCols);
        std::fprintf(stderr, "best cost %lld after %lld steps\n", best, step);
        // W_SMALLEST=1 (with W_SHRINK): time is up above the count, so the
        // last whole state met is the answer, its spare columns left out.
        if (!full.empty() && envOr("W_SMALLEST", 0) > 0) {
            for (const auto& c : cols) add(c, -1);
            present.clear();
            cols = full;
            for (const auto& c : cols) add(c, +1), present.insert(c);
            for (int sup = superflua(); sup >= nFixed; sup = superflua()) {
                add(cols[static_cast<std::size_t>(sup)], -1),
                    present.erase(cols[static_cast<std::size_t>(sup)]);
                cols.erase(cols.begin() + sup);
            }
            count = target = static_cast<int>(cols.size());
            std::fprintf(stderr, "the smallest whole state: %d columns\n", count);
            if (superflua() < 0 && finish()) return true;
        }
        return false;
    }
};

// A free design checked afresh, set by set: every set of four (and, when
// asked, every pair) that no excuse covers is met by some column, the columns
// are distinct six-sets of 1..n and none of them is to spare. Gives the sets
// of four left unmet (all excused) or an error.
struct FreeCheck {
    std::string error;
    std::vector<std::array<int, 4>> unmet;
};
FreeCheck checkFree(const std::vector<Col>& cols, int n, const std::vector<std::uint64_t>& excuses,
                    bool pairsAsked) {
    FreeCheck r;
    std::vector<std::uint64_t> masks;
    for (const Col& c : cols) {
        std::uint64_t m = 0;
        for (int x : c) {
            if (x < 1 || x > n || (m >> x & 1))
                return {"a column is not six positions of 1.." + std::to_string(n), {}};
            m |= std::uint64_t{1} << x;
        }
        if (std::find(masks.begin(), masks.end(), m) != masks.end())
            return {"a column stands twice", {}};
        masks.push_back(m);
    }
    std::vector<char> needed(cols.size(), 0);
    // Marks the one column meeting a demand, if only one does; false when none does.
    auto demand = [&](std::uint64_t set, int want) {
        int meet = 0;
        std::size_t which = 0;
        for (std::size_t i = 0; i < masks.size(); ++i)
            if (__builtin_popcountll(masks[i] & set) >= want) ++meet, which = i;
        if (meet == 1) needed[which] = 1;
        return meet > 0;
    };
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const std::uint64_t ab = std::uint64_t{1} << a | std::uint64_t{1} << b;
            if (pairsAsked && !demand(ab, 2))
                return {"pair " + std::to_string(a) + " " + std::to_string(b) + " in no column",
                        {}};
            for (int c = b + 1; c <= n; ++c)
                for (int d = c + 1; d <= n; ++d) {
                    const std::uint64_t set = ab | std::uint64_t{1} << c | std::uint64_t{1} << d;
                    bool free = false;
                    for (std::uint64_t e : excuses) free = free || (set & e) == e;
                    if (free) {
                        bool met = false;
                        for (std::uint64_t m : masks)
                            met = met || __builtin_popcountll(m & set) >= 3;
                        if (!met) r.unmet.push_back({a, b, c, d});
                    } else if (!demand(set, 3)) {
                        return {"set " + std::to_string(a) + " " + std::to_string(b) + " " +
                                    std::to_string(c) + " " + std::to_string(d) +
                                    " has three in no column",
                                {}};
                    }
                }
        }
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (!needed[i]) return {"column " + std::to_string(i + 1) + " is to spare", {}};
    return r;
}

}  // namespace

int lottoWeights3if4(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <jobfile> <seed> <seconds>\n", argv[0]);
        return 2;
    }
    Search s;
    ldjob::Columns cs;
    std::vector<std::vector<int>> excuses;
    ldjob::eachItem("argument 1", argv[1],
                    [&](const std::string& k, std::istringstream& ss, const std::string& line) {
                        if (k == "n")
                            ss >> s.n;
                        else if (k == "count")
                            ss >> s.count;
                        else if (k == "pairs") {
                            int p = 1;
                            ss >> p;
                            s.pairsAsked = p != 0;
                        } else if (k == "excuse") {
                            std::vector<int> e;
                            for (int p; ss >> p;) e.push_back(p);
                            excuses.push_back(e);
                        } else
                            ldjob::readColumns(k, line, cs);
                    });
    // W_COUNT: another count than the job's (a table a little above a count
    // no search has reached).
    if (const char* c = std::getenv("W_COUNT")) s.count = std::atoi(c);
    if (s.n < 7 || s.n > 39 || cs.first.empty() != cs.last.empty()) {
        std::fprintf(
            stderr,
            "the job needs n (7 to 39), count, and first and last (or neither, for a free design)\n");
        return 2;
    }
    const bool freeDesign = cs.first.empty();
    if (!freeDesign && (!excuses.empty() || !s.pairsAsked)) {
        std::fprintf(
            stderr,
            "excuse and pairs 0 are for a free design: a job without first and last columns\n");
        return 2;
    }
    for (const auto& e : excuses) {
        std::uint64_t m = 0;
        bool ok = e.size() == 2 || e.size() == 3;
        for (int p : e) {
            ok = ok && p >= 1 && p <= s.n && !(m >> p & 1);
            if (ok) m |= std::uint64_t{1} << p;
        }
        if (!ok) {
            std::fprintf(stderr, "an excuse line needs two or three distinct positions of 1..%d\n",
                         s.n);
            return 2;
        }
        s.excuses.push_back(m);
    }
    if (s.count < 1) {
        std::fprintf(stderr, "the job needs a count of columns\n");
        return 2;
    }
    if (const char* start = std::getenv("W_START")) klb::args::openInput("W_START=", start, true);
    rng.reset(std::strtoull(argv[2], nullptr, 10));
    s.target = s.count;
    s.setup(cs);
    const int k = static_cast<int>(envOr("W_REPAIR", 0));
    if (k > 0) {
        const auto t = std::chrono::steady_clock::now();
        const bool made = s.repair(std::min(k, 4));
        std::fprintf(stderr, "repair of %d columns: %s, %lld searches cut (%.1f s)\n", k,
                     made ? "table" : "none", s.cut,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
    }
    const int lns = std::min(static_cast<int>(envOr("W_LNS", 0)), 4);
    const bool made = (s.count == s.target && s.cost() == 0 && s.superflua() < 0 && s.finish()) ||
                      (lns > 0 ? s.lns(lns, std::atof(argv[3]), std::getenv("W_BEST"))
                               : s.run(std::atof(argv[3]), std::getenv("W_BEST")));
    if (!made) {
        std::printf("no table\n");
        return 1;
    }
    if (freeDesign) {
        std::vector<Col> cols = s.cols;
        std::sort(cols.begin(), cols.end());
        const FreeCheck check = checkFree(cols, s.n, s.excuses, s.pairsAsked);
        if (!check.error.empty()) {
            std::fprintf(stderr, "check: %s\n", check.error.c_str());
            return 1;
        }
        std::string env;
        for (const char* k : {"W_COUNT", "W_START", "W_SHRINK", "W_SMALLEST", "W_STALL", "W_KICK",
                              "W_TENURE", "W_WALK", "W_SMOOTH", "W_ANNEAL", "W_TEND", "W_CYCLE",
                              "W_FREE", "W_REPAIR", "W_REPAIR_AT", "W_LNS", "W_LNS_UP"})
            if (std::getenv(k)) env += std::string(k) + "=" + std::getenv(k) + " ";
        const std::string job = argv[1], name = job.substr(job.find_last_of('/') + 1);
        std::printf("# made by: %sklb-lotto 3if4-weights %s %s %s (seed %s)\n", env.c_str(),
                    name.c_str(), argv[2], argv[3], argv[2]);
        std::printf(
            "# %d columns on %d positions, checked set by set; sets of four met by no column in three: %zu\n",
            s.count, s.n, check.unmet.size());
        for (const auto& q : check.unmet) std::printf("#   %d %d %d %d\n", q[0], q[1], q[2], q[3]);
        for (const Col& c : cols)
            std::printf("%d %d %d %d %d %d\n", c[0], c[1], c[2], c[3], c[4], c[5]);
        return 0;
    }
    Colonne mid;
    if (s.renameMode)
        mid.assign(s.renamed.begin() + static_cast<long>(cs.first.size()),
                   s.renamed.end() - static_cast<long>(cs.last.size()));
    else
        for (std::size_t i = static_cast<std::size_t>(s.nFixed - s.nBase); i < s.cols.size(); ++i)
            mid.emplace_back(s.cols[i].begin(), s.cols[i].end());
    std::sort(mid.begin(), mid.end());
    Colonne all = cs.first;
    all.insert(all.end(), mid.begin(), mid.end());
    all.insert(all.end(), cs.last.begin(), cs.last.end());
    for (const auto& c : all)
        if (cs.forbid.count(c)) {
            std::fprintf(stderr, "check: a forbidden column is in the table\n");
            return 1;
        }
    if (!coreCheck(all, s.n, true)) return 1;
    ldjob::printO6G34Section(
        "klb-lotto 3if4-weights",
        {"W_COUNT",  "W_START",     "W_DROP",   "W_SHRINK", "W_SMALLEST", "W_STALL",      "W_KICK",
         "W_TENURE", "W_WALK",      "W_SMOOTH", "W_ANNEAL", "W_TEND",     "W_CYCLE",      "W_FREE",
         "W_REPAIR", "W_REPAIR_AT", "W_LNS",    "W_LNS_UP", "W_RENAME",   "W_RENAME_KICK"},
        argv[1], argv[2], argv[3], s.n, cs, mid);
    return 0;
}
