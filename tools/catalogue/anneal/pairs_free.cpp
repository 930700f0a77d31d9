// Free search for six-number 2-if-2 tables on up to 64 positions, then a
// renaming onto the telling first and last column. The search ignores the
// telling columns and the order (far easier than the bound search: any
// renaming keeps the covering and the degrees), with the degree window as a
// cost; a covering found is renamed so that the telling columns are its
// first and last and every other column sorts strictly between them.
//
//   klb-anneal pairs-free <N> <seed> <seconds> [--anneal T0 T1 cycle] [--count C]
//                [--peak] [--perm "IMAGES" [--fixed file]] [--start file]
//                [--tenure T] [--smooth P] [--out dir]
//
// --anneal: simulated annealing, each move an uncovered pair, a column with
// one of its positions, the other put in place of a random position; cooling
// from T0 to T1 in cycles of `cycle` seconds. The temperature is what
// matters: held at 0.22 it gave the table on 39 numbers in under a minute,
// where cooling from 0.8 or holding 0.3 stalls at 8 to 15 pairs open.
// A table on one position less is the best start (--start, its section as
// written; the extra columns are drawn at random): from the one on 39 the
// table on 40 came in 45 seconds, from that one the table on 41 at once,
// where from random starts 40 and 41 stall at 13 to 20 pairs open.
// A start on more positions works downwards: the positions beyond N are
// dropped (their columns completed at random) and the columns beyond the
// count left out: the table on 39 numbers, so cut down, gave the one on 38
// at once, where the annealing from free starts stalled at four pairs open
// for 14 minutes.
// Without --anneal: weighted local search (best swap for an uncovered pair,
// tabu for `tenure` steps, heavier pairs while stuck; --smooth eases the
// weights back) — weaker here than the annealing.
// --perm: first an annealing over whole orbits of this permutation (images
// of 1..N), the --fixed columns kept as they are, the count's remainder as
// single columns; a covering found goes on to the free phase.
// On 45 numbers the table on 44 as start stalls at 3 open pairs; the table
// on 47 less two positions (down to 70 columns by dropping those holding the
// fewest pairs no other holds) gave the table in 92 seconds at 0.22
// (2if2_n45.txt), after a first such start stalled at 1.
// --peak asks position 1 for the top degree while searching; else the top
// degree is reached afterwards by moving spare incidences, or the search
// goes on. The job (count, degree window, telling columns) is built in for
// 38 to 41, 45 and 46 numbers; --count overrides the count (to gauge a setting).
// The job on 46 has two twin pairs: the search keeps the last four positions
// as two pairs that every move keeps whole (each pair in exactly the top
// degree's columns, one column with both), and the renaming gives them the
// twin names and that column its stated positions. Where it stands: 17 pairs
// open (2if2_n46.txt, with the command to resume).
// Writes <dir>/O6N<N>F0G22V01.txt: a data-file section headed by the command,
// or the best state reached headed "# not a table yet" (columns in the
// search's own numbering; `--start` resumes from it).
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "column_mask.h"
#include "key_args.h"
#include "relabel_tell.h"
#include "splitmix.h"
#include "write_out.h"

namespace {

using klb::catalogue::tools::Rng;
using klb::cols::Mask64;

struct Job {
    int n, count, degLo, degHi;
    const char *first, *last;
    // Two twin pairs (positions always together, each pair in degHi columns,
    // one column holding both with `withBoth`), 0 when the job has none.
    int twins[4];
    const char* withBoth;
};

const Job kJobs[] = {
    {38, 52, 8, 10, "1 2 3 5 2527", "192427313436", {}, nullptr},
    {39, 54, 8, 11, "1 2 14161924", "182123283133", {}, nullptr},
    {40, 55, 8, 11, "1 2 3 101112", "343536383940", {}, nullptr},
    {41, 59, 8, 12, "1 2 5 102033", "313436373940", {}, nullptr},
    {45, 70, 9, 12, "1 2 3 4 5 6 ", "161823293338", {}, nullptr},
    {46, 73, 9, 12, "1 2 3 253234", "212731323339", {2, 34, 11, 17}, "2 1117343638"},
};

constexpr int kMax = 64;

struct Search {
    int n, b, lo, hi;
    bool peak;
    // Twin mode: the last four positions are two twin pairs (n-4, n-3) and
    // (n-2, n-1); a move keeps each pair whole, both pairs lie in exactly hi
    // columns and exactly one column holds all four.
    bool twins = false;
    int tenure = 8;
    double smooth = 0;
    std::vector<std::array<int, 6>> col;
    std::vector<Mask64> mask;
    std::vector<int> deg;
    std::uint8_t cov[kMax][kMax] = {};
    std::int64_t w[kMax][kMax] = {};
    std::vector<int> open;           // uncovered pairs as a * 64 + b
    std::vector<int> where;          // index of a pair in `open`, -1 when covered
    std::vector<std::int64_t> tabu;  // column * 64 + position -> step it may come back
    Rng rng;
    std::int64_t step = 0;

    Search(int n_, int b_, int lo_, int hi_, bool peak_, std::uint64_t seed)
        : n(n_),
          b(b_),
          lo(lo_),
          hi(hi_),
          peak(peak_),
          col(static_cast<std::size_t>(b_)),
          mask(static_cast<std::size_t>(b_), 0),
          deg(static_cast<std::size_t>(n_), 0),
          where(kMax * kMax, -1),
          tabu(static_cast<std::size_t>(b_) * kMax, 0),
          rng{seed} {
        for (int a = 0; a < kMax; ++a)
            for (int c = 0; c < kMax; ++c) w[a][c] = 1;
    }

    // Degree cost of one position; position 0 carries the top degree under --peak.
    int pen(int p, int d) const {
        const int l = ((peak && p == 0) || (twins && p >= n - 4)) ? hi : lo;
        return d < l ? l - d : d > hi ? d - hi : 0;
    }
    static constexpr std::int64_t kDeg = 4;

    void setOpen(int a, int c, bool isOpen) {
        if (a > c) std::swap(a, c);
        const int key = a * kMax + c;
        if (isOpen && where[key] < 0) {
            where[key] = static_cast<int>(open.size());
            open.push_back(key);
        } else if (!isOpen && where[key] >= 0) {
            const int i = where[key];
            const int last = open.back();
            open[static_cast<std::size_t>(i)] = last;
            where[last] = i;
            open.pop_back();
            where[key] = -1;
        }
    }

    std::uint8_t& c2(int a, int c) { return a < c ? cov[a][c] : cov[c][a]; }
    std::int64_t& w2(int a, int c) { return a < c ? w[a][c] : w[c][a]; }

    void add(int j, int p) {
        for (int y : col[static_cast<std::size_t>(j)])
            if (y != p && y >= 0) {
                if (c2(p, y)++ == 0) setOpen(p, y, false);
            }
        int& d = deg[static_cast<std::size_t>(p)];
        degF += pen(p, d + 1) - pen(p, d);
        ++d;
    }
    void remove(int j, int p) {
        for (int y : col[static_cast<std::size_t>(j)])
            if (y != p && y >= 0) {
                if (--c2(p, y) == 0) setOpen(p, y, true);
            }
        int& d = deg[static_cast<std::size_t>(p)];
        degF += pen(p, d - 1) - pen(p, d);
        --d;
    }

    void load(const std::vector<Mask64>& start) {
        degF = 0;
        for (int p = 0; p < n; ++p) degF += pen(p, 0);
        for (int a = 0; a < n; ++a)
            for (int c = a + 1; c < n; ++c) setOpen(a, c, true);
        for (int j = 0; j < b; ++j) {
            Mask64 m = j < static_cast<int>(start.size()) ? start[static_cast<std::size_t>(j)] : 0;
            m &= (Mask64{1} << n) - 1;  // a start on more positions loses those beyond n
            while (__builtin_popcountll(m) < 6) m |= Mask64{1} << rng.below(n);
            col[static_cast<std::size_t>(j)].fill(-1);
            mask[static_cast<std::size_t>(j)] = 0;
            setColumn(j, m);
        }
    }

    int degF = 0;  // degree faults, kept by add and remove
    int degreeFaults() const { return degF; }

    // Weighted gain of putting q in place of column j's position slot k.
    std::int64_t delta(int j, int k, int q) {
        const auto& c = col[static_cast<std::size_t>(j)];
        const int x = c[static_cast<std::size_t>(k)];
        std::int64_t d = 0;
        for (int i = 0; i < 6; ++i) {
            if (i == k) continue;
            const int y = c[static_cast<std::size_t>(i)];
            if (c2(x, y) == 1) d += w2(x, y);
            if (c2(q, y) == 0) d -= w2(q, y);
        }
        d += kDeg * (pen(x, deg[static_cast<std::size_t>(x)] - 1) -
                     pen(x, deg[static_cast<std::size_t>(x)]) +
                     pen(q, deg[static_cast<std::size_t>(q)] + 1) -
                     pen(q, deg[static_cast<std::size_t>(q)]));
        return d;
    }

    void apply(int j, int k, int q) {
        auto& c = col[static_cast<std::size_t>(j)];
        const int x = c[static_cast<std::size_t>(k)];
        c[static_cast<std::size_t>(k)] = -1;
        remove(j, x);
        add(j, q);
        c[static_cast<std::size_t>(k)] = q;
        mask[static_cast<std::size_t>(j)] ^= (Mask64{1} << x) | (Mask64{1} << q);
        tabu[static_cast<std::size_t>(j) * kMax + static_cast<std::size_t>(x)] =
            step + tenure + rng.below(tenure + 1);
    }

    int twinOf(int p) const { return !twins || p < n - 4 ? -1 : (p - (n - 4)) % 2 ? p - 1 : p + 1; }
    Mask64 pairMask(int k) const { return Mask64{3} << (n - 4 + 2 * k); }
    int both = 0;  // columns holding both twin pairs, kept by setColumn
    bool holdsBoth(Mask64 m) const {
        return (m & pairMask(0)) == pairMask(0) && (m & pairMask(1)) == pairMask(1);
    }
    int bothFault() const { return std::abs(both - 1); }
    std::int64_t cost() const {
        return static_cast<std::int64_t>(open.size()) +
               kDeg * (degreeFaults() + (twins ? bothFault() : 0));
    }
    // Replaces column j by the positions of m.
    void setColumn(int j, Mask64 m) {
        both += holdsBoth(m) - holdsBoth(mask[static_cast<std::size_t>(j)]);
        auto& c = col[static_cast<std::size_t>(j)];
        for (int k = 0; k < 6; ++k) {
            const int x = c[static_cast<std::size_t>(k)];
            if (x < 0) continue;
            c[static_cast<std::size_t>(k)] = -1;
            remove(j, x);
        }
        int k = 0;
        for (int p = 0; p < n; ++p)
            if (m >> p & 1) {
                add(j, p);
                c[static_cast<std::size_t>(k++)] = p;
            }
        mask[static_cast<std::size_t>(j)] = m;
    }
    // A column made whole: a twin brings its partner, at the cost of a
    // single position other than those in `keep`; six positions in all.
    Mask64 closeTwins(Mask64 m, Mask64 keep) {
        for (int p = n - 4; p < n; ++p)
            if (m >> p & 1) m |= Mask64{1} << twinOf(p);
        int tries = 0;
        while (__builtin_popcountll(m) > 6 && tries++ < 100) {
            const int x = rng.below(n - 4);
            if ((m >> x & 1) && !(keep >> x & 1)) m &= ~(Mask64{1} << x);
        }
        while (__builtin_popcountll(m) < 6) m |= Mask64{1} << rng.below(n - 4);
        return __builtin_popcountll(m) == 6 ? m : 0;
    }
    void closeAll() {
        both = 0;
        for (Mask64 m : mask) both += holdsBoth(m);
        for (int j = 0; j < b; ++j) {
            Mask64 m = 0;
            while (!m) m = closeTwins(mask[static_cast<std::size_t>(j)], 0);
            setColumn(j, m);
        }
    }
    // The annealing step of twin mode: as annealOnce, the move made whole
    // and judged on the full cost.
    void annealTwin(double t) {
        ++step;
        if (open.empty() && cost() == 0) return;
        int p, q;
        if (!open.empty() && rng.below(8)) {
            const int key =
                open[static_cast<std::size_t>(rng.below(static_cast<int>(open.size())))];
            p = key / kMax, q = key % kMax;
            if (rng.below(2)) std::swap(p, q);
        } else {
            p = rng.below(n), q = rng.below(n);  // degrees and the shared column
            if (p == q) return;
        }
        int js[kMax * 4], m = 0;
        for (int j = 0; j < b; ++j)
            if ((mask[static_cast<std::size_t>(j)] >> p & 1) &&
                !(mask[static_cast<std::size_t>(j)] >> q & 1))
                js[m++] = j;
        if (m == 0) return;
        const int j = js[rng.below(m)];
        const Mask64 old = mask[static_cast<std::size_t>(j)];
        int x;
        do x = col[static_cast<std::size_t>(j)][static_cast<std::size_t>(rng.below(6))];
        while (x == p || x == twinOf(p));
        Mask64 nm = (old & ~(Mask64{1} << x)) | (Mask64{1} << q);
        if (twinOf(x) >= 0) nm &= ~(Mask64{1} << twinOf(x));
        Mask64 keep = (Mask64{1} << p) | (Mask64{1} << q);
        nm = closeTwins(nm, keep);
        if (!nm || nm == old) return;
        const std::int64_t before = cost();
        setColumn(j, nm);
        const std::int64_t d = cost() - before;
        if (d <= 0 || rng.unit() < std::exp(-static_cast<double>(d) / t)) return;
        setColumn(j, old);
    }

    // One annealing step at temperature t: an uncovered pair, a column holding
    // one of its positions, the other put in place of a random position.
    void annealOnce(double t) {
        ++step;
        if (open.empty()) {
            bestRedundantShift();
            return;
        }
        const int key = open[static_cast<std::size_t>(rng.below(static_cast<int>(open.size())))];
        int p = key / kMax, q = key % kMax;
        if (rng.below(2)) std::swap(p, q);
        int js[kMax], m = 0;
        for (int j = 0; j < b; ++j)
            if ((mask[static_cast<std::size_t>(j)] >> p & 1) &&
                !(mask[static_cast<std::size_t>(j)] >> q & 1))
                js[m++] = j;
        if (m == 0) return;
        const int j = js[rng.below(m)];
        int k;
        do k = rng.below(6);
        while (col[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] == p);
        const std::int64_t d = delta(j, k, q);
        if (d <= 0 || rng.unit() < std::exp(-static_cast<double>(d) / t)) apply(j, k, q);
    }

    // One step: an uncovered pair, or (all covered) a position out of its window.
    // Returns false when nothing is left to mend.
    bool stepOnce() {
        ++step;
        int a, c;
        if (!open.empty()) {
            const int key =
                open[static_cast<std::size_t>(rng.below(static_cast<int>(open.size())))];
            a = key / kMax, c = key % kMax;
        } else {
            // A degree fault: move one incidence of a position over its window,
            // or give one to a position under it, without opening a pair.
            return bestRedundantShift();
        }
        std::int64_t best = INT64_MAX;
        int bj = -1, bk = -1, bq = -1, ties = 0;
        for (int side = 0; side < 2; ++side) {
            const int p = side ? c : a, q = side ? a : c;
            for (int j = 0; j < b; ++j) {
                const Mask64 m = mask[static_cast<std::size_t>(j)];
                if (!(m >> p & 1) || (m >> q & 1)) continue;
                for (int k = 0; k < 6; ++k) {
                    const int x = col[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
                    if (x == p) continue;
                    std::int64_t d = delta(j, k, q);
                    if (tabu[static_cast<std::size_t>(j) * kMax + static_cast<std::size_t>(q)] >
                            step &&
                        d >= 0)
                        continue;
                    if (d < best) {
                        best = d, bj = j, bk = k, bq = q, ties = 1;
                    } else if (d == best && rng.below(++ties) == 0) {
                        bj = j, bk = k, bq = q;
                    }
                }
            }
        }
        if (bj < 0) return true;
        apply(bj, bk, bq);
        if (best >= 0) {
            for (int key : open) ++w[key / kMax][key % kMax];
            // Now and then every weight above one eases back, so old bumps fade.
            if (smooth > 0 && rng.unit() < smooth)
                for (int x = 0; x < n; ++x)
                    for (int y = x + 1; y < n; ++y)
                        if (w[x][y] > 1) --w[x][y];
        }
        return true;
    }

    // Moves a redundant incidence (all its pairs held twice or more) from a
    // position over its window (or to one under it). Returns false when the
    // degrees already fit or no such move exists.
    bool bestRedundantShift() {
        if (degreeFaults() == 0) return false;
        std::vector<std::array<int, 3>> moves;
        for (int j = 0; j < b; ++j)
            for (int k = 0; k < 6; ++k) {
                const auto& cj = col[static_cast<std::size_t>(j)];
                const int x = cj[static_cast<std::size_t>(k)];
                bool spare = true;
                for (int i = 0; i < 6 && spare; ++i)
                    if (i != k) spare = c2(x, cj[static_cast<std::size_t>(i)]) >= 2;
                if (!spare) continue;
                for (int q = 0; q < n; ++q) {
                    if (mask[static_cast<std::size_t>(j)] >> q & 1) continue;
                    const int before = pen(x, deg[static_cast<std::size_t>(x)]) +
                                       pen(q, deg[static_cast<std::size_t>(q)]);
                    const int after = pen(x, deg[static_cast<std::size_t>(x)] - 1) +
                                      pen(q, deg[static_cast<std::size_t>(q)] + 1);
                    if (after < before) moves.push_back({j, k, q});
                }
            }
        if (moves.empty()) {
            // Kick: a random swap so the search can go on.
            const int j = rng.below(b), k = rng.below(6);
            int q;
            do q = rng.below(n);
            while (mask[static_cast<std::size_t>(j)] >> q & 1);
            apply(j, k, q);
            return true;
        }
        const auto& m = moves[static_cast<std::size_t>(rng.below(static_cast<int>(moves.size())))];
        apply(m[0], m[1], m[2]);
        return true;
    }
};

// Annealing over orbits of one permutation g: each unit is a base column and
// its images under the powers of g (a unit of size 1 is a plain column, and
// fixed columns never move). A move changes one position of a base column in
// every image at once, so the search space shrinks by the order of g.
struct OrbitSearch {
    int n;
    std::vector<std::vector<int>> pw;   // pw[i][p] = g^i(p)
    std::vector<std::vector<int>> inv;  // inverse powers
    struct Unit {
        int size;
        std::array<int, 6> base;
    };
    std::vector<Unit> units;
    std::vector<Mask64> fixedCols;
    int cov[kMax][kMax] = {};
    int open = 0;
    Rng rng;

    OrbitSearch(int n_, const std::vector<int>& g, std::uint64_t seed) : n(n_), rng{seed} {
        std::vector<int> id(static_cast<std::size_t>(n));
        for (int p = 0; p < n; ++p) id[static_cast<std::size_t>(p)] = p;
        pw.push_back(id);
        while (true) {
            std::vector<int> next(static_cast<std::size_t>(n));
            for (int p = 0; p < n; ++p)
                next[static_cast<std::size_t>(p)] =
                    g[static_cast<std::size_t>(pw.back()[static_cast<std::size_t>(p)])];
            if (next == id) break;
            pw.push_back(next);
        }
        for (const auto& f : pw) {
            std::vector<int> r(static_cast<std::size_t>(n));
            for (int p = 0; p < n; ++p)
                r[static_cast<std::size_t>(f[static_cast<std::size_t>(p)])] = p;
            inv.push_back(r);
        }
        open = n * (n - 1) / 2;
    }
    int order() const { return static_cast<int>(pw.size()); }

    void touch(Mask64 m, int d) {
        int ps[6], k = 0;
        for (int p = 0; p < n; ++p)
            if (m >> p & 1) ps[k++] = p;
        for (int i = 0; i < k; ++i)
            for (int j = i + 1; j < k; ++j) {
                int& c = cov[ps[i]][ps[j]];
                if (d > 0 && c == 0) --open;
                c += d;
                if (d < 0 && c == 0) ++open;
            }
    }
    Mask64 image(const std::array<int, 6>& base, int i) const {
        Mask64 m = 0;
        for (int p : base)
            m |= Mask64{1} << pw[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)];
        return m;
    }
    void unitTouch(const Unit& u, int d) {
        for (int i = 0; i < u.size; ++i) touch(image(u.base, i), d);
    }
    void addUnit(int size, Mask64 start) {
        Unit u{size, {}};
        while (__builtin_popcountll(start) < 6) start |= Mask64{1} << rng.below(n);
        int k = 0;
        for (int p = 0; p < n; ++p)
            if (start >> p & 1) u.base[static_cast<std::size_t>(k++)] = p;
        units.push_back(u);
        unitTouch(units.back(), +1);
    }
    void addFixed(Mask64 m) {
        fixedCols.push_back(m);
        touch(m, +1);
    }

    // One step at temperature t: an uncovered pair, one image holding one of
    // its positions, the other put in place of a random position of the base.
    void anneal(double t) {
        if (open == 0) return;
        int a, c;
        do a = rng.below(n), c = rng.below(n);
        while (a >= c || cov[a][c] != 0);
        if (rng.below(2)) std::swap(a, c);
        // Units and images holding a and not c.
        int cand[512][2], m = 0;
        for (int u = 0; u < static_cast<int>(units.size()); ++u)
            for (int i = 0; i < units[static_cast<std::size_t>(u)].size && m < 512; ++i) {
                const Mask64 im = image(units[static_cast<std::size_t>(u)].base, i);
                if ((im >> a & 1) && !(im >> c & 1)) cand[m][0] = u, cand[m][1] = i, ++m;
            }
        if (m == 0) return;
        const int pick = rng.below(m);
        Unit& u = units[static_cast<std::size_t>(cand[pick][0])];
        const int i = cand[pick][1];
        const int ba = inv[static_cast<std::size_t>(i)][static_cast<std::size_t>(a)],
                  bc = inv[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
        int k;
        do k = rng.below(6);
        while (u.base[static_cast<std::size_t>(k)] == ba);
        for (int p : u.base)
            if (p == bc) return;
        const int before = open;
        unitTouch(u, -1);
        const int old = u.base[static_cast<std::size_t>(k)];
        u.base[static_cast<std::size_t>(k)] = bc;
        unitTouch(u, +1);
        const int d = open - before;
        if (d <= 0 || rng.unit() < std::exp(-d / t)) return;
        unitTouch(u, -1);
        u.base[static_cast<std::size_t>(k)] = old;
        unitTouch(u, +1);
    }

    std::vector<Mask64> columns() const {
        std::vector<Mask64> v = fixedCols;
        for (const auto& u : units)
            for (int i = 0; i < u.size; ++i) v.push_back(image(u.base, i));
        return v;
    }
};

std::vector<int> parseCol(const std::string& s) {
    std::vector<int> v;
    for (std::size_t i = 0; i < s.size(); i += 2) v.push_back(std::atoi(s.substr(i, 2).c_str()));
    return v;
}

// Renames the positions of a covering (the shared renaming onto a first and
// a last column) and returns its columns in ascending order, empty when no
// renaming fits.
std::vector<Mask64> rename(int n, const std::vector<Mask64>& cols, const std::vector<int>& first,
                           const std::vector<int>& last, std::uint64_t seed,
                           std::vector<int> fixedTo = {}) {
    Mask64 fm = 0, lm = 0;
    for (int p : first) fm |= Mask64{1} << (p - 1);
    for (int p : last) lm |= Mask64{1} << (p - 1);
    std::vector<int> pi;
    if (fixedTo.empty()) fixedTo.assign(static_cast<std::size_t>(n), -1);
    if (klb::relabel::ontoFirstLast(n, cols, fm, lm, fixedTo, seed, pi) != 0) return {};
    std::vector<Mask64> out;
    for (Mask64 c : cols) out.push_back(klb::relabel::renamed(c, pi));
    std::sort(out.begin(), out.end(), klb::cols::less);
    return out;
}

std::vector<Mask64> readStart(const std::string& word, const std::string& file, bool start) {
    std::vector<Mask64> v;
    std::istringstream in(klb::args::readInput(word, file, start));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '[') continue;
        if (line.front() == '"') line = line.substr(1, line.rfind('"') - 1);
        if (const Mask64 c = klb::cols::parse<Mask64>(line)) v.push_back(c);
    }
    klb::args::needColumns(word, file, v.size());
    return v;
}

}  // namespace

int annealPairsFree(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: klb-anneal pairs-free <N> <seed> <seconds> [--start file] [--tenure T] [--peak] [--out dir]\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const auto seed = static_cast<std::uint64_t>(std::atoll(argv[2]));
    const double seconds = std::atof(argv[3]);
    const Job* job = nullptr;
    for (const Job& j : kJobs)
        if (j.n == n) job = &j;
    if (!job) {
        std::fprintf(stderr, "no job for %d numbers (known: 38 to 41, 45, 46)\n", n);
        return 2;
    }
    std::string permText, fixedFile, startFile, outDir = "tools/catalogue/out";
    int tenure = 8, count = job->count;
    double smooth = 0, t0 = 0, t1 = 0, cycle = 60;
    bool peak = false;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--start" && i + 1 < argc)
            startFile = argv[++i];
        else if (a == "--tenure" && i + 1 < argc)
            tenure = std::atoi(argv[++i]);
        else if (a == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (a == "--peak")
            peak = true;
        else if (a == "--perm" && i + 1 < argc)
            permText = argv[++i];
        else if (a == "--fixed" && i + 1 < argc)
            fixedFile = argv[++i];
        else if (a == "--anneal" && i + 3 < argc) {
            t0 = std::atof(argv[++i]);
            t1 = std::atof(argv[++i]);
            cycle = std::atof(argv[++i]);
        } else if (a == "--smooth" && i + 1 < argc)
            smooth = std::atof(argv[++i]);
        else if (a == "--count" && i + 1 < argc)
            count = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    // The command that remakes the table, run from the repository's root:
    // where it is written (--out, often a folder of this machine) is no part
    // of it.
    std::string command = "klb-anneal pairs-free";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            ++i;
            continue;
        }
        command += std::string(" ") + argv[i];
    }

    Search s(n, count, job->degLo, job->degHi, peak, seed * 0x9E3779B97F4A7C15ull + 1);
    s.tenure = tenure;
    s.smooth = smooth;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<Mask64> initial =
        startFile.empty() ? std::vector<Mask64>{} : readStart("--start", startFile, true);
    const std::vector<Mask64> fixedCols =
        fixedFile.empty() ? std::vector<Mask64>{} : readStart("--fixed", fixedFile, false);
    if (!permText.empty()) {
        // Orbit phase: whole orbits of the permutation (and the fixed
        // columns) until they cover every pair; the free phase then mends
        // the degrees and renames.
        std::vector<int> g;
        for (std::size_t i = 0; i < permText.size();) {
            char* end;
            const long v = std::strtol(permText.c_str() + i, &end, 10);
            if (end == permText.c_str() + i) {
                ++i;
                continue;
            }
            g.push_back(static_cast<int>(v) - 1);
            i = static_cast<std::size_t>(end - permText.c_str());
        }
        if (static_cast<int>(g.size()) != n) {
            std::fprintf(stderr, "--perm needs %d images\n", n);
            return 2;
        }
        OrbitSearch o(n, g, seed * 31 + 7);
        for (Mask64 m : fixedCols) o.addFixed(m);
        const int units = (count - static_cast<int>(o.fixedCols.size())) / o.order();
        const int singles = count - static_cast<int>(o.fixedCols.size()) - units * o.order();
        std::fprintf(stderr, "orbit phase: order %d, %d orbits, %d single columns, %zu fixed\n",
                     o.order(), units, singles, o.fixedCols.size());
        for (int u = 0; u < units; ++u)
            o.addUnit(o.order(), u < static_cast<int>(initial.size())
                                     ? initial[static_cast<std::size_t>(u)]
                                     : 0);
        for (int u = 0; u < singles; ++u) o.addUnit(1, 0);
        int best = 1 << 30;
        while (elapsed() < seconds && o.open > 0) {
            const double f = std::fmod(elapsed(), cycle) / cycle;
            const double temp =
                (t0 > 0 ? t0 : 1.0) * std::pow((t1 > 0 ? t1 : 0.1) / (t0 > 0 ? t0 : 1.0), f);
            for (int i = 0; i < 4096 && o.open > 0; ++i) o.anneal(temp);
            if (o.open < best) {
                best = o.open;
                std::fprintf(stderr, "%.1fs orbit phase: %d open\n", elapsed(), best);
            }
        }
        if (o.open > 0) {
            std::fprintf(stderr, "orbit phase best %d open\n", best);
            return 1;
        }
        initial = o.columns();
        t0 = 0;  // the free phase only mends
    }
    s.twins = job->twins[0] != 0;
    s.load(initial);
    if (s.twins) s.closeAll();
    std::size_t bestOpen = SIZE_MAX;
    std::vector<Mask64> bestState = s.mask;
    Rng rr{seed + 77};
    const std::vector<int> first = parseCol(job->first), last = parseCol(job->last);
    double lastReport = 0;
    const std::string path = outDir + "/O6N" + std::to_string(n) + "F0G22V01.txt";
    // False, said, when the file could not be written (the caller must not report it).
    auto saveBest = [&](const std::string& head, const std::vector<Mask64>& cols) {
        std::string text = head + "\n[O6N" + std::to_string(n) + "F0G22V01]\n";
        // Tables on 42 to 54 numbers keep the blank after a one-digit last position.
        for (Mask64 c : cols) text += '"' + klb::cols::write(c, n >= 42 && n <= 54) + "\"\n";
        return klb::catalogue::tools::writeFile(path, text);
    };
    // A random swap of two single positions (twins stay whole), so the search goes on.
    // The column, the position coming in, then the one going out: the order
    // of the draws the tables on 39 and 41 numbers were searched with, so
    // that their commands repeat them step for step.
    auto kick = [&] {
        const int top = s.twins ? n - 4 : n;
        const int j = s.rng.below(s.b);
        int k, q;
        do q = s.rng.below(top);
        while (s.mask[static_cast<std::size_t>(j)] >> q & 1);
        do k = s.rng.below(6);
        while (s.col[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] >= top);
        s.apply(j, k, q);
    };
    while (elapsed() < seconds) {
        if (t0 > 0) {
            // Cooling cycles of `cycle` seconds from t0 to t1, reheating from where it stands.
            const double f = std::fmod(elapsed(), cycle) / cycle;
            const double temp = t0 * std::pow(t1 / t0, f);
            for (int i = 0; i < 4096; ++i) s.twins ? s.annealTwin(temp) : s.annealOnce(temp);
        } else {
            for (int i = 0; i < 4096; ++i) s.stepOnce();
        }
        const std::size_t o = s.open.size() + static_cast<std::size_t>(
                                                  s.degreeFaults() + (s.twins ? s.bothFault() : 0));
        if (o < bestOpen) {
            bestOpen = o;
            bestState = s.mask;
            std::fprintf(stderr, "%.1fs step %lld: %zu open, %d degree faults\n", elapsed(),
                         static_cast<long long>(s.step), s.open.size(), s.degreeFaults());
            if (!saveBest(
                    "# not a table yet: " + std::to_string(s.open.size()) + " pairs open, " +
                        std::to_string(s.degreeFaults()) +
                        " degree faults; resume with --start this file\n# made by: " + command,
                    bestState))
                return 1;
        }
        if (elapsed() - lastReport > 60) {
            lastReport = elapsed();
            std::fprintf(stderr, "%.0fs step %lld: now %zu open, best %zu\n", elapsed(),
                         static_cast<long long>(s.step), s.open.size(), bestOpen);
        }
        if (o != 0) continue;
        // A covering with the degrees in their window: the top degree must be
        // met exactly, then the renaming.
        int top = 0;
        for (int d : s.deg) top = std::max(top, d);
        if (top != job->degHi) {
            std::fprintf(stderr,
                         "covering found, top degree %d (want %d): moving spare incidences\n", top,
                         job->degHi);
            // Push one position up with spare incidences of others.
            bool moved = false;
            for (int j = 0; j < s.b && !moved; ++j)
                for (int k = 0; k < 6 && !moved; ++k) {
                    const auto& cj = s.col[static_cast<std::size_t>(j)];
                    const int x = cj[static_cast<std::size_t>(k)];
                    bool spare = s.deg[static_cast<std::size_t>(x)] > job->degLo;
                    for (int i = 0; i < 6 && spare; ++i)
                        if (i != k) spare = s.c2(x, cj[static_cast<std::size_t>(i)]) >= 2;
                    if (!spare) continue;
                    int q = -1;
                    for (int p = 0; p < n; ++p)
                        if (!(s.mask[static_cast<std::size_t>(j)] >> p & 1) &&
                            s.deg[static_cast<std::size_t>(p)] == top && (q < 0 || p < q))
                            q = p;
                    if (q < 0) continue;
                    s.apply(j, k, q);
                    moved = true;
                }
            if (!moved) {
                std::fprintf(stderr, "no spare incidence to move; kicking\n");
                for (int i = 0; i < 20; ++i) s.bestRedundantShift();
                kick();
            }
            continue;
        }
        // Twin mode: the pairs take the job's twin names, and the column
        // holding both its stated further positions.
        std::vector<int> fixedTo;
        if (s.twins) {
            fixedTo.assign(static_cast<std::size_t>(n), -1);
            for (int i = 0; i < 4; ++i)
                fixedTo[static_cast<std::size_t>(n - 4 + i)] = job->twins[i] - 1;
            const std::vector<int> both = parseCol(job->withBoth);
            std::vector<int> rest;
            for (int p : both)
                if (std::find(job->twins, job->twins + 4, p) == job->twins + 4)
                    rest.push_back(p - 1);
            for (Mask64 m : s.mask)
                if ((m >> (n - 4) & 15) == 15) {
                    int i = 0;
                    for (int p = 0; p < n - 4; ++p)
                        if (m >> p & 1)
                            fixedTo[static_cast<std::size_t>(p)] =
                                rest[static_cast<std::size_t>(i++)];
                }
        }
        auto out = rename(n, s.mask, first, last, rr.next(), fixedTo);
        if (out.empty()) {
            std::fprintf(stderr, "covering found but no renaming fits; kicking\n");
            kick();
            continue;
        }
        char info[96];
        std::snprintf(info, sizeof info, " (seed %llu, %lld steps, %.0f seconds)",
                      static_cast<unsigned long long>(seed), static_cast<long long>(s.step),
                      elapsed());
        if (!saveBest("# made by: " + command + info, out)) {
            std::fprintf(stderr, "table found but %s cannot be written\n", path.c_str());
            return 1;
        }
        std::fprintf(stderr, "table written to %s\n", path.c_str());
        return 0;
    }
    std::fprintf(stderr, "best %zu open (state in %s)\n", bestOpen, path.c_str());
    return 1;
}
