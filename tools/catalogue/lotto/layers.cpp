// Offline annealing for six-position (and five-position) tables "t if m" of
// up to 21 positions, built for the 4-if-4 coverings and the 4-if-5 lotto
// designs whose columns are partly given. Each requirement is a layer: every m-set of positions
// must meet at least lambda columns in t or more positions. The counts of
// every layer are kept per set, indexed by the set's bit mask, so a move
// (one position of one column replaced) is priced by visiting only the sets
// that cross the threshold: C(k-1, t-1) * C(N-k-1, m-t) of them each way
// (k the positions a column holds).
//
//   klb-lotto layers <key> <seed> <seconds> [--out dir] [--start file]
//                  [--cool T0 T1 steps] [--aim p] [--from-best] [--bare]
//                  [--weights [tenure [smooth [sample]]]] [--free n count [--relabel]]
//
// The key names a job below (count, telling columns at their elements,
// order windows, usage range, further rules). Writes <dir>/<key>.txt: a
// data-file section in stored order headed by the command and seed, or the
// best state reached headed "# not a table yet". `--start` begins from the
// free columns of such a file. `--weights` trades annealing for a weighted
// local search: each step takes one open set and makes the best swap that
// closes it (a swap undone lately is tabu for `tenure` steps); when none
// gains, that set grows heavier, so the search leaves the plateaus where
// annealing stalls; with `sample` > 1 it looks at that many open sets at once.
// `--from-best` starts every annealing round again from the best state.
// `--free n count --relabel` searches without the telling columns and order
// (far easier: on 16 positions the free search gets within a few sets where
// the bound one stalls) and then renames the positions of a table found so
// that the telling columns are its own and the rest fit the order, trying
// every such renaming against the further rules too (given columns, count
// within 1..9); usage, which renaming keeps, binds the free search. A free
// table that no renaming fits is kicked away and the search goes on; the
// renaming with the fewest faults so far is kept in <dir>/<key>.renamed.txt
// as a --start for the bound search.
// A cover made of whole orbits of a group (orbit_rows.py, klb-orbits set-cover,
// orbit_start.py) is a far better start than random: on 20 positions the
// cyclic cover of 140 less one column gave the table in 53 moves.
// A table on more numbers, cut down (`--start` with its section as written,
// see below), is better still: the table on 22 so cut gave the one on 21 in
// 8 s held at 1.2 (--cool 1.2 1.2 ...), where held at 0.8 or lower the
// search stalls at 14 to 340 five-sets open and from orbit starts at 154;
// the one on 18 gave the one on 17 in 2 s (free starts stalled at 24).
// The five-number 4 if 5 on 16 and 17 came the same way: a free table of
// whole orbits (sat/lotto5.py cover, Z4 and Z8) renamed with --free --weights 2
// --relabel onto the eight first columns in 16 and 24 s.
// `--bare` keeps of the job only what a substitute table
// must keep: no further given columns, no count of columns within 1..9.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "key_args.h"
#include "relabel_tell.h"
#include "write_out.h"

namespace {

using klb::cols::Mask;
using klb::cols::parse;
using klb::cols::write;
using klb::relabel::less;

struct Rule {
    int t, m, lambda;
    double weight;
    std::vector<std::string> none;  // m-sets that no column may meet in t
};

struct Job {
    int n = 0, count = 0;
    int k = 6;                // positions a column holds
    std::vector<Rule> rules;  // rules[0] is the guarantee
    bool ascending = false, blank = false, irredundant = false;
    std::map<int, std::string> fixed;   // element (1-based) -> column
    std::vector<std::string> anywhere;  // further columns, at any free element
    int umin = 0, umax = 1000;
    int shortCols = -1;   // columns within 1..9 wanted in all (-1: free)
    std::string multSet;  // a set of positions held by exactly multCount columns
    int multCount = 0;
};

std::map<std::string, Job> jobs() {
    std::map<std::string, Job> l;
    {
        Job j;
        j.n = 15, j.count = 117, j.umin = 45, j.umax = 52, j.shortCols = 1;
        j.rules = {{4, 4, 1, 1.0, {}}};
        j.fixed = {{1, "3 5 7 8 1112"},
                   {2, "1 6 9 101213"},
                   {3, "1 5 7 9 1013"},
                   {116, "1 7 9 101315"},
                   {117, "2 3 6 8 1114"}};
        j.anywhere = {"1 3 5 6 8 9"};
        l["O6N15F0G44V01"] = j;
    }
    {
        Job j;
        j.n = 12, j.count = 76, j.umin = 36, j.umax = 40, j.ascending = true;
        j.rules = {
            {4, 4, 2, 1.0, {}},
            {5, 6, 1, 1.0, {"1 3 5 6 1011", "1 4 6 7 1011", "2 3 5 8 9 12", "2 4 7 8 9 12"}}};
        j.fixed = {{1, "1 2 3 4 5 7"},   {2, "1 2 3 4 9 12"},  {3, "1 2 3 5 6 9"},
                   {4, "1 2 3 5 6 8"},   {9, "1 2 4 6 7 9"},   {10, "1 2 4 6 7 8"},
                   {15, "1 2 6 8 1012"}, {16, "1 2 6 8 1011"}, {75, "5 6 7 8 9 12"},
                   {76, "6 8 9 101112"}};
        j.multSet = "3 4 5 7", j.multCount = 8;
        l["O6N12F0G44V02"] = j;
    }
    // 4 if 5, ascending, no column to spare; pairs (curve 1 2 2 ...) or
    // triples (1 2 3 ...) whole in some column.
    auto g45 = [&](const char* k, int n, int c, int sub, bool blank, std::map<int, std::string> f) {
        Job j;
        j.n = n, j.count = c, j.ascending = true, j.blank = blank, j.irredundant = true;
        j.rules = {{4, 5, 1, 1.0, {}}, {sub, sub, 1, 2.0, {}}};
        j.fixed = std::move(f);
        l[k] = j;
    };
    // Five-number 4 if 5, irredundant, the first eight columns given: on 14
    // and 15 in an order of their own, on 16 and 17 ascending (every other
    // column after the eighth).
    auto r45 = [&](const char* k, int n, int c, bool ascending, std::vector<std::string> first) {
        Job j;
        j.n = n, j.count = c, j.k = 5, j.ascending = ascending, j.irredundant = true;
        j.rules = {{4, 5, 1, 1.0, {}}};
        for (std::size_t e = 0; e < first.size(); ++e) j.fixed[static_cast<int>(e) + 1] = first[e];
        l[k] = j;
    };
    r45("R5N14F0G45V01", 14, 69, false,
        {"1 3 7 1112", "2 3 5 1114", "4 5 7 1113", "1 4 8 1013", "2 8 111213", "5 6 111214",
         "1 5 9 1113", "3 5 6 1013"});
    r45("R5N15F0G45V01", 15, 95, false,
        {"2 8 111213", "2 4 7 1315", "1 4 7 1013", "2 6 7 1014", "3 4 8 9 11", "1 3 7 8 10",
         "1 5 7 9 15", "2 5 101213"});
    r45("R5N16F0G45V01", 16, 132, true,
        {"1 2 3 4 12", "1 2 3 5 12", "1 2 3 6 8", "1 2 3 7 8", "1 2 3 9 10", "1 2 4 5 11",
         "1 2 4 1416", "1 2 5 1416"});
    r45("R5N17F0G45V01", 17, 176, true,
        {"1 2 3 7 8", "1 2 3 1011", "1 2 3 1017", "1 2 3 1517", "1 2 4 6 7", "1 2 4 9 11",
         "1 2 5 8 9", "1 2 5 1216"});
    g45("O6N14F0G45V01", 14, 29, 2, false,
        {{1, "1 2 3 6 7 12"},
         {2, "1 2 4 6 7 10"},
         {3, "1 2 5 9 1113"},
         {28, "5 6 7 9 1113"},
         {29, "6 7 8 9 1114"}});
    g45("O6N15F0G45V01", 15, 40, 3, true,
        {{1, "1 2 3 6 7 11"},
         {2, "1 2 3 6 8 11"},
         {3, "1 2 4 6 9 15"},
         {39, "5 7 8 111314"},
         {40, "9 1012131415"}});
    g45("O6N16F0G45V01", 16, 52, 3, false,
        {{1, "1 2 3 5 7 10"},
         {2, "1 2 3 5 9 13"},
         {3, "1 2 3 9 1114"},
         {51, "6 8 11141516"},
         {52, "7 8 9 111316"}});
    g45("O6N17F0G45V01", 17, 66, 3, true,
        {{1, "1 2 3 8 1113"},
         {2, "1 2 4 5 6 9 "},
         {3, "1 2 4 7 1015"},
         {65, "7 1113141517"},
         {66, "9 1011131416"}});
    g45("O6N19F0G45V01", 19, 111, 3, false,
        {{1, "1 2 3 4 1016"},
         {2, "1 2 3 7 1114"},
         {3, "1 2 3 111516"},
         {110, "111316171819"},
         {111, "121314151619"}});
    g45("O6N20F0G45V01", 20, 139, 3, true,
        {{1, "1 2 3 5 1518"},
         {2, "1 2 3 6 1113"},
         {3, "1 2 3 6 1218"},
         {138, "101112151920"},
         {139, "101315181920"}});
    g45("O6N21F0G45V01", 21, 169, 3, true,
        {{1, "1 2 3 4 9 13"},
         {2, "1 2 3 5 1217"},
         {3, "1 2 3 9 1920"},
         {168, "101314151621"},
         {169, "121516181920"}});
    return l;
}

// Every subset of `pool` (a list of positions) with k members, as masks.
void subsets(const int* pool, int np, int k, std::vector<Mask>& out) {
    out.clear();
    if (k == 0) {
        out.push_back(0);
        return;
    }
    int idx[8];
    for (int i = 0; i < k; ++i) idx[i] = i;
    while (true) {
        Mask x = 0;
        for (int i = 0; i < k; ++i) x |= Mask{1} << pool[idx[i]];
        out.push_back(x);
        int i = k - 1;
        while (i >= 0 && idx[i] == np - k + i) --i;
        if (i < 0) break;
        ++idx[i];
        for (int q = i + 1; q < k; ++q) idx[q] = idx[q - 1] + 1;
    }
}

struct Layer {
    Rule r;
    std::vector<std::uint16_t> cov;  // by mask: columns meeting the set in t or more
    std::vector<std::uint8_t> none;  // by mask: a set no column may meet in t
    std::vector<std::uint16_t> xr;   // by mask: xor of those columns (irredundancy)
    std::vector<Mask> shortList;     // sets under lambda (the guarantee layer)
    std::vector<std::int32_t> where;
    std::vector<std::uint32_t> wt;  // by mask: weight of an open set (weighted search)
    long long cost = 0;             // sum of lambda - cov over short sets, plus
                                    // cov over the sets no column may meet
    std::vector<Mask> lost, won;    // of the move priced last
};

struct State {
    Job w;
    int n;
    std::vector<Mask> col;
    std::vector<char> fixed;
    std::vector<Layer> L;
    std::vector<int> use;
    std::vector<std::uint8_t> present;  // by mask: columns equal to it
    std::vector<int> alone;             // per column: guarantee sets it alone meets
    int idle = 0;                       // columns with none
    int shortNow = 0;
    Mask multMask = 0;
    int multNow = 0;

    explicit State(const Job& j) : w(j), n(j.n) {
        const std::size_t full = std::size_t{1} << n;
        for (const Rule& r : w.rules) {
            Layer y;
            y.r = r;
            y.cov.assign(full, 0);
            y.none.assign(full, 0);
            for (const auto& s : r.none) y.none[parse(s)] = 1;
            if (L.empty() && w.irredundant) y.xr.assign(full, 0);
            y.where.assign(full, -1);
            // Every m-set starts short by lambda.
            int pool[32];
            for (int p = 0; p < n; ++p) pool[p] = p;
            std::vector<Mask> all;
            subsets(pool, n, r.m, all);
            for (Mask s : all) {
                if (y.none[s]) continue;
                y.cost += r.lambda;
                addShort(y, s);
            }
            L.push_back(std::move(y));
        }
        use.assign(static_cast<std::size_t>(n), 0);
        present.assign(full, 0);
        col.assign(static_cast<std::size_t>(w.count), 0);
        fixed.assign(col.size(), 0);
        alone.assign(col.size(), 0);
        idle = w.count;
        if (!w.multSet.empty()) multMask = parse(w.multSet);
    }
    // A set's price in delta(): its weight in the weighted search, else 1.
    static long long unit(const Layer& y, Mask s) { return y.wt.empty() ? 1 : y.wt[s]; }
    // Weighted search: every set starts at 1.
    void weigh() {
        for (Layer& y : L) y.wt.assign(std::size_t{1} << n, 1);
    }
    static void addShort(Layer& y, Mask s) {
        y.where[s] = static_cast<std::int32_t>(y.shortList.size());
        y.shortList.push_back(s);
    }
    static void dropShort(Layer& y, Mask s) {
        const int i = y.where[s];
        const Mask u = y.shortList.back();
        y.shortList[static_cast<std::size_t>(i)] = u;
        y.where[u] = i;
        y.shortList.pop_back();
        y.where[s] = -1;
    }
    void lone(int j, int d) {
        int& u = alone[static_cast<std::size_t>(j)];
        if (u == 0) --idle;
        u += d;
        if (u == 0) ++idle;
    }
    // Column j starts or stops meeting set s of layer y in t.
    void gain(Layer& y, bool first, Mask s, int j) {
        std::uint16_t& c = y.cov[s];
        if (y.none[s]) {
            ++y.cost, ++c;
            return;
        }
        if (c < y.r.lambda) --y.cost;
        if (first && w.irredundant) {
            if (c == 0) lone(j, +1);
            if (c == 1) lone(y.xr[s], -1);
            y.xr[s] ^= static_cast<std::uint16_t>(j);
        }
        ++c;
        if (c == y.r.lambda) dropShort(y, s);
    }
    void lose(Layer& y, bool first, Mask s, int j) {
        std::uint16_t& c = y.cov[s];
        if (y.none[s]) {
            --y.cost, --c;
            return;
        }
        if (c == y.r.lambda) addShort(y, s);
        --c;
        if (c < y.r.lambda) ++y.cost;
        if (first && w.irredundant) {
            y.xr[s] ^= static_cast<std::uint16_t>(j);
            if (c == 0) lone(j, -1);
            if (c == 1) lone(y.xr[s], +1);
        }
    }
    // Every set of layer y met by x in t or more (placing a whole column).
    void metSets(const Layer& y, Mask x, std::vector<Mask>& out) const {
        out.clear();
        int in[6], ni = 0, outp[32], no = 0;
        for (int p = 0; p < n; ++p) (x >> p & 1 ? in[ni++] : outp[no++]) = p;
        std::vector<Mask>& a = ta;
        std::vector<Mask>& b = tb;
        for (int k = y.r.t; k <= std::min(w.k, y.r.m); ++k) {
            subsets(in, ni, k, a);
            subsets(outp, no, y.r.m - k, b);
            for (Mask u : a)
                for (Mask v : b) out.push_back(u | v);
        }
    }
    mutable std::vector<Mask> ta, tb, met;
    bool isShort(Mask x) const { return (x >> 9) == 0; }
    // Takes column j out (its element stays, empty, until the next place()).
    void unplace(int j) {
        const Mask x = col[static_cast<std::size_t>(j)];
        --present[x];
        for (std::size_t i = 0; i < L.size(); ++i) {
            metSets(L[i], x, met);
            for (Mask m : met) lose(L[i], i == 0, m, j);
        }
        for (int p = 0; p < n; ++p)
            if (x >> p & 1) --use[static_cast<std::size_t>(p)];
        shortNow -= isShort(x);
        multNow -= (x & multMask) == multMask && multMask;
        col[static_cast<std::size_t>(j)] = 0;
    }
    void place(int j, Mask x) {
        col[static_cast<std::size_t>(j)] = x;
        ++present[x];
        std::vector<Mask> s;
        for (std::size_t i = 0; i < L.size(); ++i) {
            metSets(L[i], x, s);
            for (Mask m : s) gain(L[i], i == 0, m, j);
        }
        for (int p = 0; p < n; ++p)
            if (x >> p & 1) ++use[static_cast<std::size_t>(p)];
        shortNow += isShort(x);
        multNow += (x & multMask) == multMask && multMask;
    }
    // Usage within umin..umax, and both ends reached: the range is the table's own.
    bool looseEnds = false;  // within the range, its ends not asked for
    double usageCost(const std::vector<int>& use, int umin, int umax) const {
        double c = 0;
        int lo = 1 << 20, hi = 0;
        for (int u : use) {
            c += std::max(0, umin - u) + std::max(0, u - umax);
            lo = std::min(lo, u), hi = std::max(hi, u);
        }
        if (umax < 1000 && !looseEnds) c += std::max(0, lo - umin) + std::max(0, umax - hi);
        return c;
    }
    double usageCost() const { return usageCost(use, w.umin, w.umax); }
    double cost() const {
        double c = 0;
        for (const Layer& y : L) c += y.r.weight * static_cast<double>(y.cost);
        c += usageCost();
        if (w.irredundant) c += 2.0 * idle;
        if (w.shortCols >= 0) c += 4.0 * std::abs(shortNow - w.shortCols);
        if (multMask) c += std::abs(multNow - w.multCount);
        return c;
    }

    // Replacing position a of column j by b: the sets of each layer that
    // cross the threshold hold t - 1 of the five kept positions, a (lost) or
    // b (won), and m - t positions outside the column and b.
    std::vector<Mask> kA, oA;
    std::vector<int> dAlone, stamp, touched;
    int stampNow = 0;
    double delta(int j, int a, int b) {
        const Mask x = col[static_cast<std::size_t>(j)];
        const Mask keep = x & ~(Mask{1} << a);
        int kp[5], nk = 0, op[32], no = 0;
        for (int p = 0; p < n; ++p) {
            if (keep >> p & 1)
                kp[nk++] = p;
            else if (p != a && p != b)
                op[no++] = p;
        }
        double d = 0;
        if (dAlone.empty()) dAlone.assign(col.size(), 0), stamp.assign(col.size(), 0);
        ++stampNow;
        touched.clear();
        auto mark = [&](int q, int v) {
            if (stamp[static_cast<std::size_t>(q)] != stampNow) {
                stamp[static_cast<std::size_t>(q)] = stampNow;
                dAlone[static_cast<std::size_t>(q)] = 0;
                touched.push_back(q);
            }
            dAlone[static_cast<std::size_t>(q)] += v;
        };
        for (std::size_t i = 0; i < L.size(); ++i) {
            Layer& y = L[i];
            subsets(kp, nk, y.r.t - 1, kA);
            subsets(op, no, y.r.m - y.r.t, oA);
            y.lost.clear(), y.won.clear();
            long long dc = 0;
            for (Mask u : kA)
                for (Mask v : oA) {
                    const Mask sl = u | v | Mask{1} << a, sw = u | v | Mask{1} << b;
                    y.lost.push_back(sl), y.won.push_back(sw);
                    const int cl = y.cov[sl], cw = y.cov[sw];
                    if (y.none[sl])
                        --dc;
                    else {
                        if (cl <= y.r.lambda) dc += unit(y, sl);
                        if (i == 0 && w.irredundant) {
                            if (cl == 1) mark(j, -1);
                            if (cl == 2) mark(y.xr[sl] ^ j, +1);
                        }
                    }
                    if (y.none[sw])
                        ++dc;
                    else {
                        if (cw < y.r.lambda) dc -= unit(y, sw);
                        if (i == 0 && w.irredundant) {
                            if (cw == 0) mark(j, +1);
                            if (cw == 1) mark(y.xr[sw], -1);
                        }
                    }
                }
            d += y.r.weight * static_cast<double>(dc);
        }
        if (w.irredundant) {
            int di = 0;
            for (int q : touched) {
                const int u = alone[static_cast<std::size_t>(q)];
                di += (u + dAlone[static_cast<std::size_t>(q)] == 0) - (u == 0);
            }
            d += 2.0 * di;
        }
        {
            const double before = usageCost();
            --use[static_cast<std::size_t>(a)], ++use[static_cast<std::size_t>(b)];
            d += usageCost() - before;
            ++use[static_cast<std::size_t>(a)], --use[static_cast<std::size_t>(b)];
        }
        const Mask y = keep | Mask{1} << b;
        if (w.shortCols >= 0) {
            const int s2 = shortNow - isShort(x) + isShort(y);
            d += 4.0 * (std::abs(s2 - w.shortCols) - std::abs(shortNow - w.shortCols));
        }
        if (multMask) {
            const int m2 = multNow - ((x & multMask) == multMask) + ((y & multMask) == multMask);
            d += std::abs(m2 - w.multCount) - std::abs(multNow - w.multCount);
        }
        return d;
    }
    // Applies the move priced last by delta().
    void apply(int j, int a, int b) {
        const Mask x = col[static_cast<std::size_t>(j)];
        const Mask y = (x & ~(Mask{1} << a)) | Mask{1} << b;
        for (std::size_t i = 0; i < L.size(); ++i) {
            for (Mask s : L[i].lost) lose(L[i], i == 0, s, j);
            for (Mask s : L[i].won) gain(L[i], i == 0, s, j);
        }
        --use[static_cast<std::size_t>(a)], ++use[static_cast<std::size_t>(b)];
        shortNow += isShort(y) - isShort(x);
        if (multMask) multNow += ((y & multMask) == multMask) - ((x & multMask) == multMask);
        --present[x], ++present[y];
        col[static_cast<std::size_t>(j)] = y;
    }
};

// A free table renamed so that the job's telling columns are among its
// columns and every other one fits the order windows; the rules a renaming
// can still break (further given columns, the count of columns within 1..9,
// the set held by a given number of columns) are its faults. Returns the
// faults of `out`, -1 when no renaming even places the telling columns.
int relabel(const Job& job, const std::vector<Mask>& cols, std::vector<Mask>& out) {
    if (static_cast<int>(cols.size()) != job.count) return -1;
    std::vector<std::pair<int, Mask>> tell;
    for (const auto& [e, c] : job.fixed) tell.push_back({e - 1, parse(c)});
    std::vector<Mask> extra;
    for (const auto& c : job.anywhere) extra.push_back(parse(c));
    const Mask mult = job.multSet.empty() ? 0 : parse(job.multSet);
    auto faults = [&](const std::vector<Mask>& t) {
        if (job.shortCols < 0 && !mult) return 0;
        int shortNow = 0, multNow = 0;
        for (Mask x : t) shortNow += (x >> 9) == 0, multNow += mult && (x & mult) == mult;
        return (job.shortCols >= 0 ? std::abs(shortNow - job.shortCols) : 0) +
               (mult ? std::abs(multNow - job.multCount) : 0);
    };
    return klb::relabel::ontoTelling(job.n, cols, tell, job.ascending, extra, faults, out);
}

}  // namespace

int lottoLayers(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s <key> <seed> <seconds> [--out dir] [--start file] "
                     "[--cool T0 T1 steps] [--aim p] [--from-best] [--bare] "
                     "[--weights [tenure [smooth [sample]]]] [--free n count [--relabel]]\n",
                     argv[0]);
        return 2;
    }
    const std::string key = argv[1];
    const unsigned seed = static_cast<unsigned>(std::atoi(argv[2]));
    const double seconds = std::atof(argv[3]);
    std::string dir = "tools/catalogue/out", start;
    double T0 = 1.0, T1 = 0.1, aim = 0.5;
    bool bestMove = false, looseEnds = false, weighted = false, fromBest = false, renameTo = false,
         bare = false;
    int tenure = 10;
    long smooth = 0;
    int sample = 1;
    long steps = 2000000;
    int freeN = 0, freeCount = 0;
    std::string options;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            dir = argv[++i];
        } else if (a == "--start" && i + 1 < argc) {
            start = argv[++i];
            options += " --start " + start;
        } else if (a == "--cool" && i + 3 < argc) {
            T0 = std::atof(argv[i + 1]), T1 = std::atof(argv[i + 2]),
            steps = std::atol(argv[i + 3]);
            options +=
                std::string(" --cool ") + argv[i + 1] + " " + argv[i + 2] + " " + argv[i + 3];
            i += 3;
        } else if (a == "--free" && i + 2 < argc) {
            // Calibration: a plain covering of the job's rules on n positions.
            freeN = std::atoi(argv[i + 1]), freeCount = std::atoi(argv[i + 2]);
            options += std::string(" --free ") + argv[i + 1] + " " + argv[i + 2];
            i += 2;
        } else if (a == "--loose-ends") {
            looseEnds = true;
            options += " --loose-ends";
        } else if (a == "--relabel") {
            renameTo = true;
            options += " --relabel";
        } else if (a == "--from-best") {
            fromBest = true;
            options += " --from-best";
        } else if (a == "--best") {
            bestMove = true;  // aimed moves take the least harmful swap, not a random one
            options += " --best";
        } else if (a == "--weights") {
            weighted = true;
            options += " --weights";
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                tenure = std::atoi(argv[++i]);
                options += std::string(" ") + argv[i];
            }
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                smooth = std::atol(argv[++i]);
                options += std::string(" ") + argv[i];
            }
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                sample = std::atoi(argv[++i]);
                options += std::string(" ") + argv[i];
            }
        } else if (a == "--bare") {
            bare = true;
            options += " --bare";
        } else if (a == "--aim" && i + 1 < argc) {
            aim = std::atof(argv[++i]);
            options += std::string(" --aim ") + argv[i];
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    auto all = jobs();
    auto it = all.find(key);
    if (it == all.end()) {
        std::fprintf(stderr, "unknown key %s\n", key.c_str());
        return 2;
    }
    Job& w = it->second;
    if (bare) w.anywhere.clear(), w.shortCols = -1;
    const Job orig = w;
    if (freeN > 0) {
        w.n = freeN, w.count = freeCount, w.shortCols = -1;
        // Renaming keeps every position's usage: a table to be renamed keeps the range.
        if (!renameTo || freeN != orig.n) w.umin = 0, w.umax = 1000;
        w.fixed.clear(), w.anywhere.clear(), w.multSet.clear(), w.ascending = false;
    }
    State s(w);
    s.looseEnds = looseEnds;
    std::mt19937_64 rng(seed);
    auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<std::uint64_t>(k)); };

    // Ascending tables: each free element lies between the fixed columns
    // around it.
    std::vector<Mask> lo(static_cast<std::size_t>(w.count), 0), hi(lo.size(), 0);
    if (w.ascending)
        for (int j = 0; j < w.count; ++j) {
            for (int e = j; e >= 1; --e)
                if (w.fixed.count(e)) {
                    lo[static_cast<std::size_t>(j)] = parse(w.fixed.at(e));
                    break;
                }
            for (int e = j + 2; e <= w.count; ++e)
                if (w.fixed.count(e)) {
                    hi[static_cast<std::size_t>(j)] = parse(w.fixed.at(e));
                    break;
                }
        }
    auto fits = [&](int j, Mask x) {
        if (!w.ascending) return true;
        const Mask l = lo[static_cast<std::size_t>(j)], h = hi[static_cast<std::size_t>(j)];
        return (!l || less(l, x)) && (!h || less(x, h));
    };

    // Free columns: the further given ones first (never moved), then from
    // the start file or at random.
    std::vector<int> free;
    std::vector<Mask> given;
    if (!start.empty()) {
        std::istringstream in(klb::args::readInput("--start", start, true));
        std::string line;
        while (std::getline(in, line))
            if (line.size() > 2 && line[0] == '"')
                if (const Mask m = parse(line.substr(1, line.rfind('"') - 1)))
                    given.push_back(m);  // a quoted field of no position is no column
        klb::args::needColumns("--start", start, given.size());
    }
    if (given.size() > static_cast<std::size_t>(w.count) ||
        std::any_of(given.begin(), given.end(), [&](Mask x) { return x >> w.n != 0; }))
        std::stable_partition(given.begin(), given.end(), [&](Mask x) { return x >> w.n == 0; });
    std::size_t anywhere = 0;
    for (int j = 0; j < w.count; ++j) {
        auto f = w.fixed.find(j + 1);
        if (f != w.fixed.end()) {
            s.fixed[static_cast<std::size_t>(j)] = 1;
            s.place(j, parse(f->second));
            continue;
        }
        if (anywhere < w.anywhere.size()) {
            s.fixed[static_cast<std::size_t>(j)] = 1;
            s.place(j, parse(w.anywhere[anywhere++]));
            continue;
        }
        free.push_back(j);
        Mask x = 0;
        // The start file's column at this element, when it still fits. A
        // start on more positions or columns (a table on more numbers) is cut
        // down: the positions beyond n are dropped, a column that held one
        // takes a random position in its place, and of the columns the whole
        // ones come first, so that those left out beyond the count are cut
        // ones (on 21 from the table on 22, 420 five-sets open before the
        // completion where the first 169 in stored order leave 898).
        if (given.size() >= static_cast<std::size_t>(w.count)) {
            const Mask cut = given[static_cast<std::size_t>(j)] & ((Mask{1} << w.n) - 1);
            for (int k = 0; k < 20 && (!x || !fits(j, x) || s.present[x]); ++k) {
                x = cut;
                while (__builtin_popcount(x) < w.k) x |= Mask{1} << pick(w.n);
            }
        }
        while (!x || __builtin_popcount(x) != w.k || !fits(j, x) || s.present[x]) {
            x = 0;
            while (__builtin_popcount(x) < w.k) x |= Mask{1} << pick(w.n);
        }
        s.place(j, x);
    }

    const auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    double T = T0;
    const double factor = std::pow(T1 / T0, 10000.0 / static_cast<double>(steps));
    double best = s.cost();
    std::vector<Mask> bestCol = s.col;
    long moves = 0;
    int round = 0;
    std::vector<int> cand;
    Layer& g = s.L[0];
    // Stored order: fixed columns at their elements; free runs sorted when ascending.
    const std::string path = dir + "/" + key + ".txt";
    auto save = [&](const std::vector<Mask>& cols, bool done, const Job& jb = Job{},
                    const std::string& file = "", double cost = -1) {
        const Job& job = jb.n ? jb : w;
        const std::string& where = file.empty() ? path : file;
        // Held elements: the telling columns, then the further given ones at the first free elements.
        std::vector<char> held(cols.size(), 0);
        std::size_t extra = 0;
        for (std::size_t j = 0; j < held.size(); ++j) {
            held[j] = job.fixed.count(static_cast<int>(j) + 1) != 0;
            if (!held[j] && extra < job.anywhere.size()) held[j] = 1, ++extra;
        }
        std::vector<Mask> fin = cols;
        if (job.ascending) {
            for (std::size_t j = 0; j < fin.size();) {
                if (held[j]) {
                    ++j;
                    continue;
                }
                std::size_t e = j;
                while (e < fin.size() && !held[e]) ++e;
                std::sort(fin.begin() + static_cast<long>(j), fin.begin() + static_cast<long>(e),
                          less);
                j = e;
            }
        }
        std::ostringstream out;
        if (!done) out << "# not a table yet: cost " << (cost >= 0 ? cost : best) << "\n";
        out << "# made by: klb-lotto layers " << key << " " << seed << " " << argv[3] << options
            << " (seed " << seed << ", " << moves << " moves, " << static_cast<int>(elapsed())
            << " s)\n";
        out << "[" << key << "]\n";
        for (std::size_t j = 0; j < fin.size(); ++j) {
            std::string str = write(fin[j], job.blank);
            auto f = job.fixed.find(static_cast<int>(j) + 1);
            if (f != job.fixed.end()) str = f->second;  // telling columns keep their literal form
            out << '"' << str << "\"\n";
        }
        // A missing --out folder is made; a table it cannot keep is no table found.
        return klb::catalogue::tools::writeFile(where, out.str());
    };
    // A free table renamed onto the job: 0 when the renamed table is the
    // job's own (checked against the whole job), else its faults (-1: the
    // telling columns do not fit at all).
    auto rename = [&](const std::vector<Mask>& cols, std::vector<Mask>& out) {
        int f = relabel(orig, cols, out);
        if (f == 0) {
            State v(orig);
            for (std::size_t j = 0; j < out.size(); ++j) v.place(static_cast<int>(j), out[j]);
            f = static_cast<int>(std::ceil(v.cost()));
        }
        return f;
    };
    // Free tables met, those the telling columns fit, and the fewest faults
    // of a renaming: that one is kept in <dir>/<key>.renamed.txt, a start
    // for the bound search (--start) that repairs it with the telling columns held.
    long freeTables = 0, placed = 0;
    int fewest = -1;
    const std::string renamedPath = dir + "/" + key + ".renamed.txt";
    double saved = 0;      // when the best state was last written (a long run can be stopped)
    bool pending = false;  // a better state not written yet: written at most 30 s later
    if (weighted) {
        s.weigh();
        // Per column and position: the move after which the position may come back.
        std::vector<long> tabu(static_cast<std::size_t>(w.count * w.n), 0);
        struct Swap {
            int j, a, b;
        };
        std::vector<Swap> swaps;
        struct Open {
            Mask S;
            int layer;
        };
        std::vector<Open> opens;
        std::vector<std::vector<Mask>> heavy(s.L.size());  // sets weighing more than 1
        long bumps = 0;
        double now = s.cost();
        std::vector<Mask> renamed;
        // One position of a free column out, one it lacks in.
        auto randomSwap = [&]() -> Swap {
            const int q = free[static_cast<std::size_t>(pick(static_cast<int>(free.size())))];
            const Mask x = s.col[static_cast<std::size_t>(q)];
            int a2, b2;
            do a2 = pick(w.n);
            while (!(x >> a2 & 1));
            do b2 = pick(w.n);
            while (x >> b2 & 1);
            return {q, a2, b2};
        };
        while (elapsed() < seconds) {
            if (now == 0) {
                // A free table that no renaming fits: kicked away, the search goes on.
                if (!renameTo) break;
                const int f = rename(s.col, renamed);
                if (f == 0) break;
                ++freeTables, placed += f > 0;
                if (f > 0 && (fewest < 0 || f < fewest)) {
                    fewest = f;
                    save(renamed, false, orig, renamedPath, f);
                }
                std::fprintf(stderr, "%.0fs free table %ld: %s (renamed %ld, fewest faults %d)\n",
                             elapsed(), freeTables,
                             f < 0 ? "the telling columns do not fit" : "further rules broken",
                             placed, fewest);
                for (int k = 0; k < 8; ++k) {
                    const Swap m = randomSwap();
                    const Mask x = s.col[static_cast<std::size_t>(m.j)];
                    const Mask y = (x & ~(Mask{1} << m.a)) | Mask{1} << m.b;
                    if (s.present[y]) continue;
                    s.delta(m.j, m.a, m.b);
                    s.apply(m.j, m.a, m.b);
                }
                now = s.cost(), best = now;
            }
            ++moves;
            // `sample` open sets, every layer's open sets alike.
            long long total = 0;
            for (const Layer& y : s.L) total += static_cast<long long>(y.shortList.size());
            opens.clear();
            for (int r = 0; total > 0 && r < sample; ++r) {
                long long k = static_cast<long long>(rng() % static_cast<std::uint64_t>(total));
                int layerOf = 0;
                for (const Layer& y : s.L) {
                    if (k < static_cast<long long>(y.shortList.size())) {
                        const Mask S = y.shortList[static_cast<std::size_t>(k)];
                        bool seen = false;
                        for (const Open& o : opens) seen |= o.S == S && o.layer == layerOf;
                        if (!seen) opens.push_back({S, layerOf});
                        break;
                    }
                    k -= static_cast<long long>(y.shortList.size());
                    ++layerOf;
                }
            }
            swaps.clear();
            for (const Open& o : opens) {
                // The swaps that close it: a column holding t - 1 of it takes one more.
                const Mask S = o.S;
                const int t = s.L[static_cast<std::size_t>(o.layer)].r.t;
                for (int q : free) {
                    const Mask x = s.col[static_cast<std::size_t>(q)];
                    if (__builtin_popcount(x & S) != t - 1) continue;
                    for (Mask out = x & ~S; out; out &= out - 1)
                        for (Mask in = S & ~x; in; in &= in - 1)
                            swaps.push_back({q, __builtin_ctz(out), __builtin_ctz(in)});
                }
            }
            if (opens.empty()) {
                // Only the side rules are left (usage, spare columns): any swap.
                for (int k = 0; k < 64; ++k) swaps.push_back(randomSwap());
            }
            double low = 1e18;
            int ties = 0;
            Swap pickd{-1, -1, -1};
            const bool walk = std::generate_canonical<double, 32>(rng) < 0.01;
            for (const Swap& m : swaps) {
                const Mask x = s.col[static_cast<std::size_t>(m.j)];
                const Mask y = (x & ~(Mask{1} << m.a)) | Mask{1} << m.b;
                if (!fits(m.j, y) || s.present[y]) continue;
                if (tabu[static_cast<std::size_t>(m.j * w.n + m.b)] > moves) continue;
                const double d = walk ? 0 : s.delta(m.j, m.a, m.b);
                if (d < low) low = d, ties = 0;
                if (d == low && pick(++ties) == 0) pickd = m;
            }
            if (pickd.j < 0) continue;
            // No swap closes the set at a gain: it grows heavier, and is taken
            // anyway. Every `smooth` such steps, every heavy set sheds one, so
            // that old history fades.
            if (low >= 0 && !opens.empty()) {
                for (const Open& o : opens)
                    if (s.L[static_cast<std::size_t>(o.layer)].wt[o.S]++ == 1)
                        heavy[static_cast<std::size_t>(o.layer)].push_back(o.S);
                if (smooth > 0 && ++bumps % smooth == 0)
                    for (std::size_t i = 0; i < s.L.size(); ++i) {
                        auto& h = heavy[i];
                        for (std::size_t k = 0; k < h.size();) {
                            if (--s.L[i].wt[h[k]] == 1) {
                                h[k] = h.back();
                                h.pop_back();
                            } else {
                                ++k;
                            }
                        }
                    }
            }
            s.delta(pickd.j, pickd.a, pickd.b);
            s.apply(pickd.j, pickd.a, pickd.b);
            tabu[static_cast<std::size_t>(pickd.j * w.n + pickd.a)] = moves + tenure;
            now = s.cost();
            if (now < best) best = now, bestCol = s.col, pending = true;
            if (pending && moves % 1024 == 0 && elapsed() - saved > 30)
                save(bestCol, false), saved = elapsed(), pending = false;
            if (moves % 200000 == 0) {
                std::fprintf(stderr, "%.0fs %ld moves cost %.0f (short %zu", elapsed(), moves, now,
                             g.shortList.size());
                for (std::size_t i = 1; i < s.L.size(); ++i)
                    std::fprintf(stderr, " L%zu %lld", i, s.L[i].cost);
                std::fprintf(stderr, " use %.0f idle %d) best %.0f\n", s.usageCost(), s.idle, best);
            }
        }
    }
    while (!weighted && s.cost() > 0 && elapsed() < seconds) {
        ++moves;
        int j = -1, a = -1, b = -1;
        if (!g.shortList.empty() && std::generate_canonical<double, 32>(rng) < aim) {
            // Aim at a short set of the guarantee: a column meeting it in
            // t - 1 takes one of its missing positions.
            const Mask S =
                g.shortList[static_cast<std::size_t>(pick(static_cast<int>(g.shortList.size())))];
            cand.clear();
            for (int q : free)
                if (__builtin_popcount(s.col[static_cast<std::size_t>(q)] & S) == g.r.t - 1)
                    cand.push_back(q);
            if (!cand.empty() && bestMove) {
                // The least harmful of the moves that take this set in.
                double low = 1e18;
                int ties = 0;
                for (int q : cand) {
                    const Mask x = s.col[static_cast<std::size_t>(q)];
                    for (Mask out = x & ~S; out; out &= out - 1)
                        for (Mask in = S & ~x; in; in &= in - 1) {
                            const int a2 = __builtin_ctz(out), b2 = __builtin_ctz(in);
                            const Mask y = (x & ~(Mask{1} << a2)) | Mask{1} << b2;
                            if (!fits(q, y) || s.present[y]) continue;
                            const double d = s.delta(q, a2, b2);
                            if (d < low) low = d, ties = 0;
                            if (d == low && pick(++ties) == 0) j = q, a = a2, b = b2;
                        }
                }
            } else if (!cand.empty()) {
                j = cand[static_cast<std::size_t>(pick(static_cast<int>(cand.size())))];
                const Mask x = s.col[static_cast<std::size_t>(j)];
                Mask out = x & ~S, in = S & ~x;
                if (!out) out = x;  // t - 1 = 6 cannot happen here
                int k = pick(__builtin_popcount(out));
                while (k--) out &= out - 1;
                a = __builtin_ctz(out);
                k = pick(__builtin_popcount(in));
                while (k--) in &= in - 1;
                b = __builtin_ctz(in);
            }
        }
        if (j < 0) {
            j = free[static_cast<std::size_t>(pick(static_cast<int>(free.size())))];
            const Mask x = s.col[static_cast<std::size_t>(j)];
            do a = pick(w.n);
            while (!(x >> a & 1));
            do b = pick(w.n);
            while (x >> b & 1);
        }
        const Mask x = s.col[static_cast<std::size_t>(j)];
        const Mask y = (x & ~(Mask{1} << a)) | Mask{1} << b;
        if (!fits(j, y) || s.present[y]) continue;
        const double d = s.delta(j, a, b);
        if (d <= 0 || std::generate_canonical<double, 32>(rng) < std::exp(-d / T)) s.apply(j, a, b);
        const double c = s.cost();
        if (c < best) best = c, bestCol = s.col, pending = true;
        if (pending && moves % 1024 == 0 && elapsed() - saved > 30)
            save(bestCol, false), saved = elapsed(), pending = false;
        if (moves % 50000000 == 0)
            std::fprintf(stderr, "%.0fs T %.3f cost %.0f best %.0f\n", elapsed(), T, c, best);
        if (moves % 10000 == 0) {
            T *= factor;
            if (T < T1) {
                T = T0;
                ++round;
                if (fromBest && s.cost() > best) {
                    // The next round heats the best state, not the one left.
                    std::vector<int> back;
                    for (int q : free)
                        if (s.col[static_cast<std::size_t>(q)] !=
                            bestCol[static_cast<std::size_t>(q)]) {
                            s.unplace(q);
                            back.push_back(q);
                        }
                    for (int q : back) s.place(q, bestCol[static_cast<std::size_t>(q)]);
                }
                std::fprintf(stderr, "%.0fs round %d cost %.0f (short %zu", elapsed(), round, c,
                             g.shortList.size());
                for (std::size_t i = 1; i < s.L.size(); ++i)
                    std::fprintf(stderr, " L%zu %lld", i, s.L[i].cost);
                std::fprintf(stderr, " use %.0f idle %d) best %.0f\n", s.usageCost(), s.idle, best);
            }
        }
    }
    bool done = s.cost() == 0;
    if (done) bestCol = s.col;
    if (done && renameTo) {
        // The free table becomes the job's own, when some renaming fits.
        std::vector<Mask> out;
        done = rename(bestCol, out) == 0;
        std::fprintf(stderr, "%s\n",
                     done ? "renamed to the job's telling columns" : "no renaming fits the job");
        if (done) {
            w = orig;
            bestCol = out;
        }
    }
    if (!save(bestCol, done)) return 1;
    std::fprintf(stderr, "%s after %.0fs, %ld moves, best cost %.0f: %s\n",
                 done ? "found" : "no table", elapsed(), moves, best, path.c_str());
    return done ? 0 : 1;
}
