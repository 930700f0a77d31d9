// Offline search for lotto designs with six-position columns: every m-set of
// positions 1..N has t of them in one column ("t if m"), optionally every pair
// in a column and no column that could be dropped. Simulated annealing over
// the free columns, with base columns that never move (a stated structure),
// telling columns at the two ends of the table's order, a window in that order
// that every other column must keep to, limits on how many positions of given
// sets a free column holds, and columns it may not use (a neighbouring table's).
//
//   klb-lotto jobs <jobfile> <seed> <seconds> [threads ignored]
//
// Job file, one item a line ("#" comments):
//   n 26 | count 76 | t 3 | m 4 | pairs 1 | irredundant 1 | order lex|colex|none
//   k 5               five-position columns (six when not given)
//   first "col" ...   columns that open the table, in order
//   last "col" ...    columns that close it, in order
//   base "col" ...    columns that belong to the table and never move
//   forbid "col" ...  columns no free column may be
//   hold a,b,c lo hi  every free column holds lo..hi of these positions
// Prints the data-file section (columns in stored order) headed by the
// command and seed, or "no table" with the best cost reached (the tabu search
// then writes its best columns to the file LD_BEST names, when set).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/verifier.h"
#include "ld_job.h"
#include "write_out.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

// A rule that each free column must meet: `in` is indexed directly by position number, and the
// count of marked positions in a column has to lie in lo..hi, both ends included.
struct Hold {
    std::vector<bool> in;
    int lo = 0, hi = 6;
};

// The parsed job, which Search keeps whole and reads throughout. The order text is compared only
// with "colex" and "none", so anything else sorts as "lex".
struct Job {
    int n = 0, count = 0, t = 3, m = 4, k = 6;
    bool pairs = false;
    int irredundant = 0;  // 1: checked on each table found; 2: also in the cost
    std::string order = "lex";
    Colonne first, last, base;
    std::set<Colonna> forbid;
    std::vector<Hold> holds;
    // Kinds of free column: how many positions of each group it holds, and
    // how many free columns of each kind ("groups 1-13 14-26 27-38",
    // "kind 61 2 0 4"). A free column keeps its kind through the search.
    std::vector<int> groupOf = std::vector<int>(100, -1);
    // Groups are numbered 0..groups-1 in groupOf, and -1 there marks a position of no group. Such
    // positions are left out of kindCounts and are never drawn for a column that has a kind.
    int groups = 0;
    // Each entry pairs a number of free columns with the positions wanted from each group. The
    // wanted list needs one number per group, since allowed compares it whole with kindCounts, and
    // its numbers must add up to k, since the counting code reads k positions of every column.
    std::vector<std::pair<int, std::vector<int>>> kinds;
};

Job readJob(const std::string& path) {
    Job j;
    ldjob::Columns cs;
    ldjob::eachItem("argument 1", path,
                    [&](const std::string& k, std::istringstream& ss, const std::string& line) {
                        if (k == "n")
                            ss >> j.n;
                        else if (k == "count")
                            ss >> j.count;
                        else if (k == "t")
                            ss >> j.t;
                        else if (k == "m")
                            ss >> j.m;
                        else if (k == "k")
                            ss >> j.k;
                        else if (k == "pairs")
                            ss >> j.pairs;
                        else if (k == "irredundant")
                            ss >> j.irredundant;
                        else if (k == "order")
                            ss >> j.order;
                        else if (ldjob::readColumns(k, line, cs)) {
                        } else if (ldjob::readGroups(k, ss, j.groupOf, j.groups)) {
                        } else if (k == "kind") {
                            // "kind 61 2 0 4" gives q = 61 and v = {2, 0, 4}: 61 free columns,
                            // each with two positions of group 0, none of group 1 and four of
                            // group 2.
                            int q;
                            ss >> q;
                            std::vector<int> v;
                            int x;
                            while (ss >> x) v.push_back(x);
                            j.kinds.push_back({q, v});
                        } else if (k == "hold") {
                            std::string list;
                            Hold h;
                            ss >> list >> h.lo >> h.hi;
                            // A hundred flags let positions up to 99 be used as indices without an
                            // offset; slot 0 stays unused by columns, whose positions start at 1.
                            h.in.assign(100, false);
                            for (int p : ldjob::positions(list))
                                h.in[static_cast<std::size_t>(p)] = true;
                            j.holds.push_back(h);
                        }
                    });
    j.first = cs.first, j.last = cs.last, j.base = cs.base, j.forbid = cs.forbid;
    // A job without its numbers and count (a file of other words) is no job:
    // the search would report a table of nothing.
    if (j.n < 1 || j.n > 99 || j.count < 1)
        klb::args::refuseInput("argument 1", path, "no job (its n of 1 to 99 and count)");
    // The cover counts are kept for four-sets met in three positions: any other
    // guarantee would be searched as 3 if 4 and its tables reported as found.
    if (j.t != 3 || j.m != 4) {
        std::fprintf(stderr, "%s: only t 3, m 4 is searched here\n", path.c_str());
        std::exit(2);
    }
    return j;
}

// Key of a column in the table's order: lexicographic, or by last position.
Colonna ordKey(const Colonna& c, const std::string& order) {
    // Reversing an ascending column makes plain vector comparison look at the highest position
    // first. So 1 2 3 4 5 9 becomes 9 5 4 3 2 1 and sorts after 3 4 5 6 7 8, which it would
    // precede in lexicographic order.
    if (order == "colex") return Colonna(c.rbegin(), c.rend());
    return c;
}

// Binomial coefficients, binom[a][b] = C(a, b), filled by Search::setup. rankOf and
// randomUncoveredSet both read this table, so neither may be used before setup has run.
long long binom[100][8];
// Annealing schedule, from the environment: LD_T0, LD_T1, LD_ROUND (seconds).
double envOr(const char* k, double d) {
    const char* v = std::getenv(k);
    return v ? std::atof(v) : d;
}
// These are read once, when the program starts, so a change to the environment made later in the
// process has no effect on them.
const double kT0 = envOr("LD_T0", 3.0), kT1 = envOr("LD_T1", 0.2),
             roundSeconds = envOr("LD_ROUND", 120);

// The table being searched, with counters kept in step with it. A column may only be changed by
// add(id, -1), then writing cols[id], then add(id, +1): add reads the column from cols, so writing
// first would take away sets that were never counted. Ids below nBase are the fixed columns and
// keep their content throughout.
struct Search {
    Job job;
    int n, k = 6;
    int nFree;
    std::vector<Colonna> cols;  // base first, then free
    int nBase;
    // The xor pays off when a set is covered exactly once: xr then equals the id of its only
    // column, with no list of owners to keep. With columns 5 and 9 on a set xr is 12, and taking 9
    // out leaves 5.
    std::vector<int> cover, xr;  // per m-set: columns holding t of it; xor of their ids
    std::vector<int> pairCov;
    // A column whose count here is 0 covers nothing that the others don't, and `useless` is the
    // number of such columns. Only bump changes either value once setup has initialised them.
    std::vector<int> uniq;        // per column: m-sets it alone covers
    // Holds ranks in no particular order. Together with `where` it gives constant-time removal and
    // a uniform choice by index, and its length equals `uncovered` between calls of add.
    std::vector<long long> open;  // the uncovered m-sets
    std::vector<int> where;       // index in `open`, -1 when covered
    long long uncovered = 0, pairsMissing = 0, useless = 0;
    PortableRandom rng;
    // Both bounds are keys made by ordKey, so in colex order they are reversed columns and must be
    // compared with keys, not with columns as stored.
    Colonna lo, hi;  // the window (keys)
    bool window = false;
    // The first, last and base columns together, so that allowed can refuse a free column equal to
    // one of them.
    std::set<Colonna> fixedSet;

    // Numbers the ascending sets 0, 1, 2 and so on without gaps, by summing C(p[i] - 1, i + 1).
    // For 1 2 3 4 the sum is 0, for 1 2 3 5 it is 1, for 2 3 4 5 it is 4. The positions must
    // ascend, or two sets would share a rank.
    long long rankOf(const int* p, int sz) const {
        long long r = 0;
        for (int i = 0; i < sz; ++i) r += binom[p[i] - 1][i + 1];
        return r;
    }

    // The 4-sets a column holds three or four of (the search is for 3 if 4).
    template <class F>
    void forEachCovered(const Colonna& c, F&& f) const {
        // Each covered set is visited exactly once, which add relies on for its counts. A set
        // wholly inside the column comes up from its three lowest positions, and one with three
        // positions inside comes up from that triple and each outside p. A column of six among 26
        // positions gives 15 + 20 * 20 = 415 visits.
        int q[4];
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b)
                for (int d = b + 1; d < k; ++d) {
                    const int x = c[static_cast<std::size_t>(a)],
                              y = c[static_cast<std::size_t>(b)],
                              z = c[static_cast<std::size_t>(d)];
                    for (int e = d + 1; e < k; ++e) {
                        q[0] = x, q[1] = y, q[2] = z, q[3] = c[static_cast<std::size_t>(e)];
                        f(rankOf(q, 4), q);
                    }
                    // The column must be sorted for the binary search. The chain of comparisons
                    // then puts p in its place among x < y < z, because rankOf needs ascending
                    // positions.
                    for (int p = 1; p <= n; ++p) {
                        if (std::binary_search(c.begin(), c.end(), p)) continue;
                        if (p < x)
                            q[0] = p, q[1] = x, q[2] = y, q[3] = z;
                        else if (p < y)
                            q[0] = x, q[1] = p, q[2] = y, q[3] = z;
                        else if (p < z)
                            q[0] = x, q[1] = y, q[2] = p, q[3] = z;
                        else
                            q[0] = x, q[1] = y, q[2] = z, q[3] = p;
                        f(rankOf(q, 4), q);
                    }
                }
    }

    // Counts column id in (sign +1) or out (sign -1), updating set cover, sole ownership, the open
    // list and the pairs in one pass. The two signs undo each other exactly as long as cols[id] is
    // the same for both calls.
    void add(int id, int sign) {
        const Colonna& c = cols[static_cast<std::size_t>(id)];
        forEachCovered(c, [&](long long r, const int*) {
            auto& cv = cover[static_cast<std::size_t>(r)];
            auto& x = xr[static_cast<std::size_t>(r)];
            if (sign > 0) {
                // First cover of this set: it leaves the open list and column id becomes its sole
                // owner.
                if (cv == 0) {
                    --uncovered;
                    close(r);
                    bump(id, +1);
                } else if (cv == 1) {
                    // A second column arrives, so the first stops being the sole owner. At this
                    // point xr still holds just that column's id, which is why the xor with the
                    // new id has to come afterwards.
                    bump(x, -1);
                }
                ++cv;
                x ^= id;
            } else {
                --cv;
                // On the way out the xor comes first: if one column is left, xr must already be
                // its id when the branch below credits it with sole ownership.
                x ^= id;
                if (cv == 0) {
                    ++uncovered;
                    where[static_cast<std::size_t>(r)] = static_cast<int>(open.size());
                    // The new entry's index was recorded from open.size() before this push, so it
                    // points at the slot being filled here.
                    open.push_back(r);
                    bump(id, -1);
                } else if (cv == 1) {
                    bump(x, +1);
                }
            }
        });
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b) {
                // Pairs are stored as lower * 100 + higher, so pair 3, 17 is slot 317. This
                // depends on the column being sorted, since the mirrored slot is never counted.
                auto& pc = pairCov[static_cast<std::size_t>(c[static_cast<std::size_t>(a)] * 100 +
                                                            c[static_cast<std::size_t>(b)])];
                // The sign test comes first so that only one of the two lines touches the counter.
                // Just the steps from 0 to 1 and from 1 to 0 alter the number of missing pairs.
                if (sign > 0 && pc++ == 0) --pairsMissing;
                if (sign < 0 && --pc == 0) ++pairsMissing;
            }
    }
    // Removes r by moving the last entry into its slot. When r is itself the last entry, its index
    // is first rewritten and then set to -1, so the -1 must stay the final step.
    void close(long long r) {
        const int w = where[static_cast<std::size_t>(r)];
        const long long last = open.back();
        open[static_cast<std::size_t>(w)] = last;
        where[static_cast<std::size_t>(last)] = w;
        open.pop_back();
        where[static_cast<std::size_t>(r)] = -1;
    }
    // The count of useless columns changes only when a column leaves or reaches zero, so it is
    // adjusted before and after the step. d is +1 or -1 at every call.
    void bump(int id, int d) {
        auto& u = uniq[static_cast<std::size_t>(id)];
        if (u == 0 && d > 0) --useless;
        u += d;
        if (u == 0) ++useless;
    }

    static std::uint64_t maskOf(const Colonna& c) {
        std::uint64_t m = 0;
        for (int p : c) m |= std::uint64_t{1} << p;
        return m;
    }
    static int inMask(const int* q, std::uint64_t m) {
        return static_cast<int>(((m >> q[0]) & 1) + ((m >> q[1]) & 1) + ((m >> q[2]) & 1) +
                                ((m >> q[3]) & 1));
    }
    // Change of cost when column `id` becomes `c` (irredundancy left aside:
    // checked on the table found).
    long long delta(int id, const Colonna& c) const {
        // Nothing is modified: the counters still include the old column o. A loss is a set that
        // only o covers and c would not; a gain is an open set that c would cover. Losing 3 such
        // sets and gaining 5 gives 12 - 20 = -8.
        const Colonna& o = cols[static_cast<std::size_t>(id)];
        const std::uint64_t mo = maskOf(o), mc = maskOf(c);
        long long d = 0;
        forEachCovered(o, [&](long long r, const int* q) {
            if (cover[static_cast<std::size_t>(r)] == 1 && inMask(q, mc) < 3) d += 4;
        });
        forEachCovered(c, [&](long long r, const int* q) {
            if (cover[static_cast<std::size_t>(r)] == 0 && inMask(q, mo) < 3) d -= 4;
        });
        // The same reckoning for pairs: a pair held once is lost unless the new column has it too,
        // and a missing pair is gained. The weight of 4 has to match the one in cost, or run would
        // accept moves on wrong differences.
        if (job.pairs) {
            for (int a = 0; a < k; ++a)
                for (int b = a + 1; b < k; ++b) {
                    const int x = o[static_cast<std::size_t>(a)],
                              y = o[static_cast<std::size_t>(b)];
                    if (pairCov[static_cast<std::size_t>(x * 100 + y)] == 1 &&
                        !(((mc >> x) & 1) && ((mc >> y) & 1)))
                        d += 4;
                    const int u = c[static_cast<std::size_t>(a)],
                              v = c[static_cast<std::size_t>(b)];
                    if (pairCov[static_cast<std::size_t>(u * 100 + v)] == 0 &&
                        !(((mo >> u) & 1) && ((mo >> v) & 1)))
                        d -= 4;
                }
        }
        return d;
    }

    // An uncovered set or a missing pair weighs 4 and a useless column 1, so covering comes well
    // before trimming. With irredundant 1 a cost of 0 says nothing about columns that could go,
    // which is why the searches ask superflua as well.
    long long cost() const {
        return uncovered * 4 + (job.pairs ? pairsMissing * 4 : 0) +
               (job.irredundant == 2 ? useless : 0);
    }

    std::vector<int> kindOf;  // per column index: its kind (-1 none)
    // With groups 1-13, 14-26 and 27-38, the column 2 5 30 31 33 38 gives {2, 0, 4}.
    std::vector<int> kindCounts(const Colonna& c) const {
        std::vector<int> v(static_cast<std::size_t>(job.groups), 0);
        for (int p : c)
            if (job.groupOf[static_cast<std::size_t>(p)] >= 0)
                ++v[static_cast<std::size_t>(job.groupOf[static_cast<std::size_t>(p)])];
        return v;
    }
    // Adds the test of the column's kind to the general rules. The kind belongs to the id and not
    // to the content, so the same column can be allowed at one id and refused at another.
    bool allowed(const Colonna& c, int id) const {
        if (id >= 0 && id < static_cast<int>(kindOf.size()) &&
            kindOf[static_cast<std::size_t>(id)] >= 0 &&
            kindCounts(c) !=
                job.kinds[static_cast<std::size_t>(kindOf[static_cast<std::size_t>(id)])].second)
            return false;
        return allowed(c);
    }
    bool allowed(const Colonna& c) const {
        // Columns must ascend strictly. This also turns away a column in which a position appears
        // twice.
        for (std::size_t i = 1; i < c.size(); ++i)
            if (c[i] <= c[i - 1]) return false;
        if (fixedSet.count(c) || job.forbid.count(c)) return false;
        for (const auto& h : job.holds) {
            int x = 0;
            for (int p : c) x += h.in[static_cast<std::size_t>(p)];
            if (x < h.lo || x > h.hi) return false;
        }
        if (window) {
            Colonna key = ordKey(c, job.order);
            // Strict at both ends, so a free column sorts after the last opening column and before
            // the first closing one. Only free columns pass through here; base columns are taken
            // as given.
            if (!(lo < key) || !(key < hi)) return false;
        }
        return true;
    }

    // Draws until a column passes allowed, without limit, so the job's rules must leave at least
    // one column to find. Equality with another free column is not checked here; the moves of both
    // searches test for that themselves.
    Colonna randomColumn(int id = -1) {
        if (id >= 0 && id < static_cast<int>(kindOf.size()) &&
            kindOf[static_cast<std::size_t>(id)] >= 0) {
            // Draw from each group as many positions as the kind asks.
            const auto& want =
                job.kinds[static_cast<std::size_t>(kindOf[static_cast<std::size_t>(id)])].second;
            for (;;) {
                Colonna c;
                for (int g = 0; g < job.groups; ++g) {
                    std::vector<int> pool;
                    for (int p = 1; p <= n; ++p)
                        if (job.groupOf[static_cast<std::size_t>(p)] == g) pool.push_back(p);
                    for (int i = 0; i < want[static_cast<std::size_t>(g)]; ++i) {
                        // A partial shuffle: slot i is swapped with a random slot from i to the
                        // end, so no position is drawn twice. The kind may not want more positions
                        // than the group has.
                        const int r = i + static_cast<int>(
                                              rng.below(pool.size() - static_cast<std::size_t>(i)));
                        std::swap(pool[static_cast<std::size_t>(i)],
                                  pool[static_cast<std::size_t>(r)]);
                        c.push_back(pool[static_cast<std::size_t>(i)]);
                    }
                }
                std::sort(c.begin(), c.end());
                // The kind needs no further test, as the draw has just met it group by group, so
                // the form without an id is enough.
                if (allowed(c)) return c;
            }
        }
        for (;;) {
            std::vector<int> p(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i + 1;
            // Only the first k slots are shuffled, since nothing beyond them is used.
            for (int i = 0; i < k; ++i)
                std::swap(p[static_cast<std::size_t>(i)],
                          p[static_cast<std::size_t>(
                              i + static_cast<int>(rng.below(static_cast<std::uint64_t>(n - i))))]);
            Colonna c(p.begin(), p.begin() + k);
            std::sort(c.begin(), c.end());
            if (allowed(c)) return c;
        }
    }

    // Builds the state in an order that matters: the binomials before any rank is taken, and the
    // fixed columns, window and kinds before the first randomColumn, which consults them all
    // through allowed.
    void setup(std::uint64_t seed) {
        // The seed settles the sequence of draws, but run takes its temperature and its end from
        // the clock, so two runs with one seed can still part ways.
        rng.reset(seed);
        n = job.n;
        k = job.k;
        for (int a = 0; a < 100; ++a)
            for (int b = 0; b < 8; ++b)
                binom[a][b] = b == 0 ? 1 : (a == 0 ? 0 : binom[a - 1][b - 1] + binom[a - 1][b]);
        // binom[a][b] = C(a, b)
        for (int a = 0; a < 100; ++a) {
            binom[a][0] = 1;
            for (int b = 1; b < 8; ++b) {
                long long v = 1;
                // After step i, v is C(a, i + 1), so each division is exact. For C(5, 3) it goes
                // 5, then 5 * 4 / 2 = 10, then 10 * 3 / 3 = 10.
                for (int i = 0; i < b; ++i) v = v * (a - i) / (i + 1);
                binom[a][b] = a < b ? 0 : v;
            }
        }
        for (const auto& c : job.first) fixedSet.insert(c);
        for (const auto& c : job.last) fixedSet.insert(c);
        for (const auto& c : job.base) fixedSet.insert(c);
        // The window needs both ends: with only opening or only closing columns given, free
        // columns are not limited by order.
        if (job.order != "none" && !job.first.empty() && !job.last.empty()) {
            window = true;
            lo = ordKey(job.first.back(), job.order);
            hi = ordKey(job.last.front(), job.order);
        }
        // section counts on this sequence: it skips the opening and closing columns by their
        // number and takes the remainder as the middle of the table.
        for (const auto& c : job.first) cols.push_back(c);
        for (const auto& c : job.last) cols.push_back(c);
        for (const auto& c : job.base) cols.push_back(c);
        nBase = static_cast<int>(cols.size());
        nFree = job.count - nBase;
        kindOf.assign(static_cast<std::size_t>(nBase), -1);
        // Kinds are dealt to ids in the order of the job file. With no fixed columns and kinds of
        // 61 and 15, ids 0 to 60 get the first and 61 to 75 the second.
        for (int kk = 0; kk < static_cast<int>(job.kinds.size()); ++kk)
            for (int q = 0; q < job.kinds[static_cast<std::size_t>(kk)].first; ++q)
                kindOf.push_back(kk);
        // Checked before any column is drawn, since with kinds in use each column needs an entry
        // in kindOf. Fixed columns are included with -1, so the kinds must make up exactly the
        // rest of the count.
        if (!job.kinds.empty() && static_cast<int>(kindOf.size()) != job.count) {
            std::fprintf(stderr, "kinds give %zu columns, not %d\n", kindOf.size(), job.count);
            std::exit(2);
        }
        for (int i = 0; i < nFree; ++i) cols.push_back(randomColumn(nBase + i));
        cover.assign(static_cast<std::size_t>(binom[n][job.m]), 0);
        xr.assign(cover.size(), 0);
        // The state of an empty table: each set is open at the index equal to its rank, each pair
        // is missing and each column is useless. For n = 26 that is 14950 sets and 325 pairs.
        // Adding the columns one by one then brings all counters to their true values.
        uncovered = static_cast<long long>(cover.size());
        where.resize(cover.size());
        open.resize(cover.size());
        for (std::size_t i = 0; i < cover.size(); ++i)
            open[i] = static_cast<long long>(i), where[i] = static_cast<int>(i);
        pairCov.assign(100 * 100, 0);
        pairsMissing = n * (n - 1) / 2;
        uniq.assign(cols.size(), 0);
        useless = static_cast<long long>(cols.size());
        for (int i = 0; i < static_cast<int>(cols.size()); ++i) add(i, +1);
    }

    // An uncovered 4-set at random (empty when none).
    std::vector<int> randomUncoveredSet() {
        if (open.empty()) return {};
        long long r = open[static_cast<std::size_t>(rng.below(open.size()))];
        std::vector<int> p(4);
        // Undoes rankOf from the highest place down, taking the largest x with C(x - 1, i + 1) <=
        // r. For r = 1 the top position is 5, as C(4, 4) = 1 and C(5, 4) = 5; that leaves 0, which
        // gives 3, 2 and 1.
        for (int i = 3; i >= 0; --i) {
            int x = i + 1;
            while (binom[x][i + 1] <= r) ++x;
            p[static_cast<std::size_t>(i)] = x;  // position x holds rank offset C(x - 1, i + 1)
            r -= binom[x - 1][i + 1];
        }
        return p;
    }

    // Writes the columns out as text and reads them back, so the question is put to the verifier's
    // own table type and not to the counters kept here. Callers use the answer as an index into c,
    // and take a negative one to mean that no column can go.
    int superflua(const std::vector<Colonna>& c) const {
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(formatta(c, true), n, k, e);
        return colonnaSuperflua(t, job.t, job.m);
    }

    // Tabu search: each step takes an uncovered set and makes the best change
    // of one position of one column that covers it; a position taken out of
    // a column may not come back into it for a while.
    std::string tabuRun(double seconds, const std::string& header) {
        auto t0 = std::chrono::steady_clock::now();
        // One row per column and one slot per position: the step up to which that position may not
        // return to that column.
        std::vector<std::vector<long long>> tabuUntil(
            cols.size(), std::vector<long long>(static_cast<std::size_t>(n) + 1, 0));
        long long best = cost();
        std::vector<Colonna> bestCols = cols;
        const long long tenure = static_cast<long long>(envOr("LD_TENURE", 10));
        for (long long step = 1;; ++step) {
            // The clock is read once in 256 steps to keep it cheap. Skipped steps also advance the
            // loop counter, so the time limit is still reached when no move is found.
            if ((step & 255) == 0) {
                double el =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                if (el > seconds) break;
            }
            if (cost() == 0) {
                const int sup = job.irredundant ? superflua(cols) : -1;
                if (sup < 0) {
                    best = 0, bestCols = cols;
                    break;
                }
                if (sup < nBase) break;
                add(sup, -1);
                cols[static_cast<std::size_t>(sup)] = randomColumn(sup);
                add(sup, +1);
                std::fprintf(stderr, "column %d could go: drawn anew\n", sup + 1);
            }
            std::vector<int> S;
            if (uncovered > 0) S = randomUncoveredSet();
            struct Mossa {
                int id;
                Colonna c;
                int out, in;
            };
            std::vector<Mossa> cand;
            if (!S.empty()) {
                for (int id = nBase; id < static_cast<int>(cols.size()); ++id) {
                    const Colonna& c = cols[static_cast<std::size_t>(id)];
                    int sh = 0;
                    for (int x : S) sh += std::binary_search(c.begin(), c.end(), x);
                    // Only columns that share exactly two positions with the set are a single
                    // exchange away from covering it. Each column of six of this sort yields 2 * 4
                    // = 8 candidates: two positions to bring in, four to give up.
                    if (sh != job.t - 1) continue;
                    for (int x : S) {
                        if (std::binary_search(c.begin(), c.end(), x)) continue;
                        for (int y : c) {
                            // Positions shared with S must stay, or the exchange would gain one
                            // and lose one and the set would remain uncovered.
                            if (std::find(S.begin(), S.end(), y) != S.end()) continue;
                            Colonna d = c;
                            std::replace(d.begin(), d.end(), y, x);
                            std::sort(d.begin(), d.end());
                            cand.push_back({id, d, y, x});
                        }
                    }
                }
            } else {
                // Only pairs are missing: a random move.
                int id = nBase + static_cast<int>(rng.below(static_cast<std::uint64_t>(nFree)));
                Colonna d = cols[static_cast<std::size_t>(id)];
                int pos = static_cast<int>(rng.below(static_cast<std::uint64_t>(k)));
                int x = 1 + static_cast<int>(rng.below(static_cast<std::uint64_t>(n)));
                // A position already in the column would make a duplicate; the step is spent and
                // the next one draws again.
                if (std::binary_search(d.begin(), d.end(), x)) continue;
                int y = d[static_cast<std::size_t>(pos)];
                d[static_cast<std::size_t>(pos)] = x;
                std::sort(d.begin(), d.end());
                cand.push_back({id, d, y, x});
            }
            // A start value above any real change, so the first admissible candidate is taken.
            // Worsening moves are accepted too, which is how the search climbs out of a local
            // minimum.
            long long bestD = 1LL << 60;
            std::vector<int> pick;
            for (int q = 0; q < static_cast<int>(cand.size()); ++q) {
                const auto& m = cand[static_cast<std::size_t>(q)];
                if (!allowed(m.c, m.id)) continue;
                bool dup = false;
                // Compares with the free columns only; equality with a fixed one has already been
                // refused through fixedSet.
                for (int r = nBase; r < static_cast<int>(cols.size()) && !dup; ++r)
                    dup = cols[static_cast<std::size_t>(r)] == m.c;
                if (dup) continue;
                const long long d = delta(m.id, m.c);
                const bool tabu =
                    tabuUntil[static_cast<std::size_t>(m.id)][static_cast<std::size_t>(m.in)] >
                    step;
                if (tabu && cost() + d >= best) continue;  // aspiration
                // A strictly better change empties the list and an equal one joins it, so the
                // choice below falls at random among the best.
                if (d < bestD) bestD = d, pick.clear();
                if (d == bestD) pick.push_back(q);
            }
            if (pick.empty()) continue;
            const auto& m = cand[static_cast<std::size_t>(pick[rng.below(pick.size())])];
            add(m.id, -1);
            cols[static_cast<std::size_t>(m.id)] = m.c;
            add(m.id, +1);
            // Bars the position just taken out from returning to this column. With a tenure of 10
            // and a move at step 100 the bar is set to 110..119, and as the test asks for a value
            // above the step, the last barred step is 109 to 118.
            tabuUntil[static_cast<std::size_t>(m.id)][static_cast<std::size_t>(m.out)] =
                step + tenure +
                static_cast<long long>(rng.below(static_cast<std::uint64_t>(tenure)));
            if (cost() < best) best = cost(), bestCols = cols;
        }
        double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "tabu: best cost %lld, %.1f s\n", best, el);
        if (best != 0) keepBest(bestCols);
        if (best != 0) return "";
        return section(bestCols, header);
    }

    // LD_BEST names a file for the best columns of a search that ends short of
    // a table (one column a line, positions apart), a start for an exact repair.
    static void keepBest(const std::vector<Colonna>& bestCols) {
        // Does nothing unless LD_BEST is set. Called only when the best cost is above 0, so a
        // table that was found goes to the output and not to this path.
        const char* path = std::getenv("LD_BEST");
        if (!path) return;
        std::string text;
        for (const auto& c : bestCols) {
            for (std::size_t i = 0; i < c.size(); ++i)
                text += (i ? " " : "") + std::to_string(c[i]);
            text += "\n";
        }
        klb::catalogue::tools::writeFile(path, text);
    }

    std::string section(const std::vector<Colonna>& bestCols, const std::string& header) {
        // Base and free columns together: the opening and closing ones stand first in the list, as
        // setup placed them. They are sorted into one run, or left in index order when the order
        // is "none", and put back between the two ends.
        std::vector<Colonna> mid(
            bestCols.begin() + static_cast<long>(job.first.size() + job.last.size()),
            bestCols.end());
        if (job.order != "none")
            std::sort(mid.begin(), mid.end(), [&](const Colonna& a, const Colonna& b) {
                return ordKey(a, job.order) < ordKey(b, job.order);
            });
        Colonne all = job.first;
        for (const auto& c : mid) all.push_back(c);
        for (const auto& c : job.last) all.push_back(c);
        std::ostringstream o;
        o << header;
        for (const auto& s : formatta(all, true)) o << '"' << s << "\"\n";
        return o.str();
    }

    // Annealing by single-column changes. cols is the current table and may get worse, while
    // bestCols keeps the cheapest one seen and is what the result is printed from.
    std::string run(double seconds, const std::string& header) {
        auto t0 = std::chrono::steady_clock::now();
        long long best = cost();
        std::vector<Colonna> bestCols = cols;
        double temp = 2.0;
        long long it = 0;
        double lastRound = 0;
        // Keep a list of uncovered sets cheaply by sampling.
        while (true) {
            // The clock, the temperature and the test for a finished table are all handled once in
            // 1024 proposals, including the very first pass, which sets the starting temperature.
            if ((it & 1023) == 0) {
                double el =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                if (el > seconds) break;
                if (best == 0) {
                    // A column that can go is drawn anew, and the search goes on.
                    const int sup = job.irredundant ? superflua(bestCols) : -1;
                    if (sup < 0) break;
                    // All columns are counted out while cols still holds what was counted in, then
                    // the list is replaced and counted in anew. Assigning cols before this loop
                    // would corrupt each counter.
                    for (int q = 0; q < static_cast<int>(cols.size()); ++q) add(q, -1);
                    cols = bestCols;
                    if (sup < nBase) {
                        std::fprintf(stderr, "fixed column %d can go\n", sup + 1);
                        break;
                    }
                    cols[static_cast<std::size_t>(sup)] = randomColumn(sup);
                    for (int q = 0; q < static_cast<int>(cols.size()); ++q) add(q, +1);
                    // The redrawn table usually costs more than 0, so the record is set back to
                    // it; otherwise no later table could count as an improvement.
                    best = cost();
                    bestCols = cols;
                    std::fprintf(stderr, "column %d could go: drawn anew\n", sup + 1);
                }
                // Rounds of geometric cooling; each round starts again from the best.
                const double round = std::min(seconds, roundSeconds);
                const double f = std::fmod(el, round) / round;
                // With the default limits of 3.0 and 0.2 the temperature starts a round at 3.0,
                // stands near 0.77 halfway and nears 0.2 at the end.
                temp = kT0 * std::pow(kT1 / kT0, f);
                // The time within the round has dropped, so a new round has begun: with rounds of
                // 120 seconds, a reading of 119.9 is followed by one of 0.1.
                if (std::fmod(el, round) < lastRound) {
                    for (int q = 0; q < static_cast<int>(cols.size()); ++q) add(q, -1);
                    cols = bestCols;
                    for (int q = 0; q < static_cast<int>(cols.size()); ++q) add(q, +1);
                }
                lastRound = std::fmod(el, round);
            }
            // Counted before any of the refusals below, so the number printed at the end is of
            // proposals, not of accepted changes.
            ++it;
            // With no free column there is nothing to draw from, and the fixed columns are judged
            // by the cost they had at the start.
            if (nFree <= 0) break;
            int id = nBase + static_cast<int>(rng.below(static_cast<std::uint64_t>(nFree)));
            Colonna c = cols[static_cast<std::size_t>(id)];
            // Targeted move: bring a column onto an uncovered m-set.
            if (uncovered > 0 && rng.nextDouble() < 0.5) {
                auto s = randomUncoveredSet();
                if (!s.empty()) {
                    // Best-sharing column among a few samples.
                    int bestId = id, bestShare = -1;
                    for (int q = 0; q < 8; ++q) {
                        int cand =
                            nBase + static_cast<int>(rng.below(static_cast<std::uint64_t>(nFree)));
                        int sh = 0;
                        for (int x : s)
                            sh += std::binary_search(cols[static_cast<std::size_t>(cand)].begin(),
                                                     cols[static_cast<std::size_t>(cand)].end(), x);
                        if (sh > bestShare && sh < job.t) bestShare = sh, bestId = cand;
                    }
                    id = bestId;
                    c = cols[static_cast<std::size_t>(id)];
                    std::vector<int> missing;
                    for (int x : s)
                        if (!std::binary_search(c.begin(), c.end(), x)) missing.push_back(x);
                    std::vector<int> others;
                    for (int x : c)
                        if (std::find(s.begin(), s.end(), x) == s.end()) others.push_back(x);
                    // The number of exchanges that bring the column to three shared positions. If
                    // it shares one, three are missing and need = 3 - (4 - 3) = 2.
                    int need = job.t - (job.m - static_cast<int>(missing.size()));
                    for (int q = 0; q < need && !missing.empty() && !others.empty(); ++q) {
                        int a = static_cast<int>(rng.below(missing.size()));
                        int b = static_cast<int>(rng.below(others.size()));
                        // Only positions outside the set are given up, so each exchange raises the
                        // share by one. The column is out of order until the sort after the loop,
                        // which the later searches in it require.
                        std::replace(c.begin(), c.end(), others[static_cast<std::size_t>(b)],
                                     missing[static_cast<std::size_t>(a)]);
                        missing.erase(missing.begin() + a);
                        others.erase(others.begin() + b);
                    }
                    std::sort(c.begin(), c.end());
                }
            } else {
                int pos = static_cast<int>(rng.below(static_cast<std::uint64_t>(k)));
                int x = 1 + static_cast<int>(rng.below(static_cast<std::uint64_t>(n)));
                if (std::binary_search(c.begin(), c.end(), x)) continue;
                c[static_cast<std::size_t>(pos)] = x;
                std::sort(c.begin(), c.end());
            }
            if (!allowed(c, id)) continue;
            bool dup = false;
            // The column's own present content is among those compared, so a proposal that changes
            // nothing is dropped here as well.
            for (int q = nBase; q < static_cast<int>(cols.size()); ++q)
                if (cols[static_cast<std::size_t>(q)] == c) dup = true;
            if (dup) continue;
            const long long d = job.irredundant == 2 ? 0 : delta(id, c);
            // delta leaves useless columns out of its reckoning, so when they are part of the cost
            // the change has to be made for real and measured.
            if (job.irredundant == 2) {
                // The exact road: apply, measure, undo when refused.
                const long long before = cost();
                Colonna old = cols[static_cast<std::size_t>(id)];
                add(id, -1);
                cols[static_cast<std::size_t>(id)] = c;
                add(id, +1);
                const long long dd = cost() - before;
                // A change that costs nothing extra is kept; a worse one is kept with probability
                // exp(-dd / temp). One more uncovered set (dd = 4) passes about 26 times in 100 at
                // temperature 3.0 and practically not at all at 0.2.
                if (!(dd <= 0 || rng.nextDouble() < std::exp(-static_cast<double>(dd) / temp))) {
                    add(id, -1);
                    cols[static_cast<std::size_t>(id)] = old;
                    add(id, +1);
                }
            } else if (d <= 0 || rng.nextDouble() < std::exp(-static_cast<double>(d) / temp)) {
                add(id, -1);
                cols[static_cast<std::size_t>(id)] = c;
                add(id, +1);
            }
            // Only a strict improvement is recorded, which keeps copies of the whole table rare.
            if (cost() < best) {
                best = cost();
                bestCols = cols;
            }
        }
        double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "best cost %lld after %lld moves, %.1f s\n", best, it, el);
        if (best != 0) return "";
        return section(bestCols, header);
    }
};

}  // namespace

// Returns 0 with a table printed, 1 when none was found and 2 on too few arguments. Arguments
// after the third are not read.
int lottoJobs(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <jobfile> <seed> <seconds>\n", argv[0]);
        return 2;
    }
    Search s;
    s.job = readJob(argv[1]);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    s.setup(seed);
    std::string name = argv[1];
    // Keeps what follows the last slash. Without one, find_last_of returns npos, and adding 1
    // wraps it to 0, so the whole name stays.
    name = name.substr(name.find_last_of('/') + 1);
    std::ostringstream h;
    char key[32];
    // For k 6, n 26, t 3 and m 4 this gives O6N26F0G34V01.
    std::snprintf(key, sizeof key, "O%dN%02dF0G%d%dV01", s.job.k, s.job.n, s.job.t, s.job.m);
    // The variable is tested for null before a string is made from it, as a std::string may not be
    // built from a null pointer.
    const bool tabu = std::getenv("LD_MODE") && std::string(std::getenv("LD_MODE")) == "tabu";
    h << "# made by: " << (tabu ? "LD_MODE=tabu " : "") << "klb-lotto jobs " << name << " "
      << argv[2] << " " << argv[3] << " (seed " << argv[2] << ")\n[" << key << "]\n";
    std::string out =
        tabu ? s.tabuRun(std::atof(argv[3]), h.str()) : s.run(std::atof(argv[3]), h.str());
    // Both searches return an empty string for failure. This can't be mistaken for a table, as a
    // section begins with the header and so is never empty.
    if (out.empty()) {
        std::printf("no table\n");
        return 1;
    }
    std::printf("%s", out.c_str());
    return 0;
}
