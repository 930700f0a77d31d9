// Offline search for the six-number t-if-6 tables (4 if 6, 5 if 6) on up to
// 32 positions: every 6-set of positions 1..n has t of them in one column.
// A 6-set is numbered by its rank in numeric order of masks (the combinatorial
// number system), so no table over all masks is needed; the sets a column
// serves are stored while they fit in memory (up to 24 positions for 4 if 6)
// and enumerated in the same order otherwise.
// Annealing with focused moves: an open 6-set is drawn, and a column that
// nearly meets it is moved one swap so that it does (a random column onto a
// random set that meets it, where none is near). Each 6-set keeps the count
// of columns that serve it, so a move costs the two balls it touches, not the
// whole table.
//
// Optional fixed columns: `--first` columns open the table and `--last`
// columns close it (in that order); they never move, and every other column
// stays strictly between the last of the first ones and the first of the
// last ones in numeric order, so the table keeps them at its ends.
//
// Once a whole table is reached, columns that no 6-set needs are dropped
// (the ends stay) until every column is the only one serving some 6-set;
// an end column that no 6-set needs sends the search on.
//
// `--keep FILE` fixes further columns (quoted, as in a data section) that no
// move touches, a smaller table's columns for one: the search places only
// the others. A kept column that no 6-set needs is dropped at the end.
//
//   klb-lotto tif6-cover <n> <count> <t> <seed> <seconds>
//                        [--first "1 2 3 4 7 8,..."] [--last "...,6 7 8 101213"]
//                        [--start FILE] [--keep FILE] [--best FILE] [--tabu TENURE]
//                        [--weights TENURE] [--smooth K] [--stall SECONDS] [--kick K]
//                        [--group CYCLES] [--most "P P P P:K"] [--shrink 1] [--exchange 1]
//                        [--exchange-at E]
//
// Columns are written as in the data files (two-character fields); a
// comma separates columns in --first and --last. --start reads quoted
// columns from a file (a data section or a state) as the first free columns;
// --best writes the best state reached when no whole table is. --tabu
// replaces the annealing by a tabu search: every swap that makes a column
// serve the drawn open set is weighed, the best taken, and a moved column
// stays put for TENURE moves. --weights TENURE is the same tabu search on a
// weighted cost: every open 6-set carries a weight that grows by one each
// time no swap lowers the cost, so the search leaves the plateaus where the
// plain count of open sets stalls (--smooth K halves all weights every K
// raises). --stall SECONDS (with --tabu or --weights): after that long
// without a new best, back to the best state and --kick K random moves (10).
// --group "1-5,6-10,11-15" (with --weights): the free columns are whole orbits
// of that permutation (cycles a..b, the other positions fixed), and a swap is
// made in every member of its orbit at once; a whole table is printed as it
// stands (not made irredundant). --most "P P P P:K": no free column holds
// more than K of those positions, so a table that meets four positions in
// three nowhere (no 3 if 4) can be asked for. --shrink 1: each whole table at the count
// is tried for two columns out and one in (one column fewer); a table that
// gives none is shaken by --kick K random moves and the search goes on.
// --exchange 1: no search; every two free columns of the start state are
// tried against every two others (exhaustively) for a whole table.
// --exchange-at E: the same, during the search, on states with E or fewer
// six-sets open (one every 2 s at most: timed, so such a run is not repeated
// move for move). The annealing cools from T0 to T1 over CYCLE
// seconds and starts again: T6_ANNEAL="T0 T1 CYCLE" (0.6 0.05 20 unless set).
// Prints a data section: "# made by:" with the command, the key, the columns
// in numeric order. Exit 0 on a whole irredundant table, 1 otherwise. The
// best state is also written along the way (every 30 s at most) once it gains.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "column_mask.h"
#include "key_args.h"
#include "write_out.h"

namespace {

using Mask = klb::cols::Mask64;

struct Tif6 {
    int n = 0, t = 0;
    std::vector<Mask> sets;          // every 6-set of 1..n, in numeric order
    std::int64_t binom[65][7] = {};  // binom[p][i] = C(p, i)
    std::size_t ballSize = 0;        // sets a column serves, itself first
    std::vector<int> store;          // the balls one after another, when they fit

    // Rank of a 6-set among the 6-sets in numeric order of masks.
    int rank(Mask x) const {
        std::int64_t r = 0;
        int i = 1;
        for (Mask y = x; y; y &= y - 1) r += binom[std::countr_zero(y)][i++];
        return static_cast<int>(r);
    }
    // The sets a column on set j serves, in a fixed order: j, then one swap
    // (a position out, one in, ascending), then two swaps.
    template <class F>
    void forBall(int j, F&& f) const {
        if (!store.empty()) {
            const int* b = store.data() + static_cast<std::size_t>(j) * ballSize;
            for (std::size_t k = 0; k < ballSize; ++k) f(b[k]);
            return;
        }
        enumerate(j, f);
    }
    template <class F>
    void enumerate(int j, F&& f) const {
        const Mask s = sets[static_cast<std::size_t>(j)];
        int in[6], out[64], ni = 0, no = 0;
        for (int p = 0; p < n; ++p) (s >> p & 1 ? in[ni++] : out[no++]) = p;
        f(j);
        if (t <= 5)
            for (int a = 0; a < 6; ++a)
                for (int c = 0; c < no; ++c) f(rank((s & ~(Mask{1} << in[a])) | Mask{1} << out[c]));
        if (t <= 4)
            for (int a1 = 0; a1 < 6; ++a1)
                for (int a2 = a1 + 1; a2 < 6; ++a2) {
                    const Mask s2 = s & ~(Mask{1} << in[a1]) & ~(Mask{1} << in[a2]);
                    for (int c1 = 0; c1 < no; ++c1)
                        for (int c2 = c1 + 1; c2 < no; ++c2)
                            f(rank(s2 | Mask{1} << out[c1] | Mask{1} << out[c2]));
                }
    }
    // Member k of set j's ball, in the order of forBall.
    int ballAt(int j, std::size_t k) const {
        if (!store.empty()) return store[static_cast<std::size_t>(j) * ballSize + k];
        const Mask s = sets[static_cast<std::size_t>(j)];
        int in[6], out[64], ni = 0, no = 0;
        for (int p = 0; p < n; ++p) (s >> p & 1 ? in[ni++] : out[no++]) = p;
        if (k == 0) return j;
        --k;
        const std::size_t one = t <= 5 ? static_cast<std::size_t>(6 * no) : 0;
        if (k < one) {
            const int a = static_cast<int>(k) / no, c = static_cast<int>(k) % no;
            return rank((s & ~(Mask{1} << in[a])) | Mask{1} << out[c]);
        }
        k -= one;
        const std::size_t pairs = static_cast<std::size_t>(no * (no - 1) / 2);
        std::size_t ap = k / pairs, cp = k % pairs;
        int a1 = 0;
        while (ap >= static_cast<std::size_t>(5 - a1)) ap -= static_cast<std::size_t>(5 - a1), ++a1;
        const int a2 = a1 + 1 + static_cast<int>(ap);
        int c1 = 0;
        while (cp >= static_cast<std::size_t>(no - 1 - c1))
            cp -= static_cast<std::size_t>(no - 1 - c1), ++c1;
        const int c2 = c1 + 1 + static_cast<int>(cp);
        return rank((s & ~(Mask{1} << in[a1]) & ~(Mask{1} << in[a2])) | Mask{1} << out[c1] |
                    Mask{1} << out[c2]);
    }
};

Tif6 build(int n, int t) {
    Tif6 g;
    g.n = n;
    g.t = t;
    for (int p = 0; p <= 64; ++p) {
        g.binom[p][0] = 1;
        for (int i = 1; i <= 6; ++i)
            g.binom[p][i] = p == 0 ? 0 : g.binom[p - 1][i - 1] + g.binom[p - 1][i];
    }
    // Gosper's step: the next mask of six bits in numeric order.
    for (Mask x = (Mask{1} << 6) - 1; !(x >> n);) {
        g.sets.push_back(x);
        const Mask c = x & (~x + 1), r = x + c;
        x = (((r ^ x) >> 2) / c) | r;
    }
    const std::size_t m = static_cast<std::size_t>(n - 6);
    g.ballSize = 1 + (t <= 5 ? 6 * m : 0) + (t <= 4 ? 15 * (m * (m - 1) / 2) : 0);
    // Stored while the balls take at most about 1.4 GB, 24 positions for
    // 4 if 6 (T6_STORE=0: never, which checks the enumeration against a
    // stored run).
    const char* keepBalls = std::getenv("T6_STORE");
    if ((!keepBalls || std::atoi(keepBalls) != 0) && g.sets.size() * g.ballSize <= 350'000'000) {
        std::vector<int> st;
        st.reserve(g.sets.size() * g.ballSize);
        for (std::size_t i = 0; i < g.sets.size(); ++i)
            g.enumerate(static_cast<int>(i), [&](int j) { st.push_back(j); });
        g.store = std::move(st);
    }
    return g;
}

std::vector<Mask> parseList(const char* text) {
    std::vector<Mask> out;
    std::string s(text);
    std::size_t from = 0;
    while (from <= s.size()) {
        std::size_t to = s.find(',', from);
        if (to == std::string::npos) to = s.size();
        std::string field = s.substr(from, to - from);
        if (!field.empty()) out.push_back(klb::cols::parse<Mask>(field));
        from = to + 1;
    }
    return out;
}

std::vector<Mask> readColumns(const char* word, const char* path, bool start = false) {
    std::vector<Mask> out;
    std::istringstream in(klb::args::readInput(word, path, start));
    std::string line;
    while (std::getline(in, line)) {
        const auto a = line.find('"');
        if (a == std::string::npos || line[0] == '#') continue;
        const auto b = line.find('"', a + 1);
        if (b == std::string::npos) continue;
        // A quoted field of no position ("xx yy", "") is no column.
        if (const Mask m = klb::cols::parse<Mask>(line.substr(a + 1, b - a - 1))) out.push_back(m);
    }
    klb::args::needColumns(word, path, out.size());
    return out;
}

struct State {
    const Tif6* g = nullptr;
    std::vector<int> col;    // set numbers of the columns
    std::vector<int> cnt;    // columns serving each set
    std::vector<int> isCol;  // columns on each set (0 or 1)
    std::vector<int> open;   // sets no column serves
    std::vector<int> where;  // position in `open`, -1 when served
    const std::vector<long long>* weight =
        nullptr;  // when set, `wopen` sums the open sets' weights
    long long wopen = 0;

    void init(const Tif6& tg, const std::vector<int>& cols) {
        g = &tg;
        col = cols;
        cnt.assign(g->sets.size(), 0);
        isCol.assign(g->sets.size(), 0);
        where.assign(g->sets.size(), -1);
        open.clear();
        for (int c : col) {
            ++isCol[static_cast<std::size_t>(c)];
            g->forBall(c, [&](int j) { ++cnt[static_cast<std::size_t>(j)]; });
        }
        for (std::size_t j = 0; j < cnt.size(); ++j)
            if (cnt[j] == 0) {
                where[j] = static_cast<int>(open.size());
                open.push_back(static_cast<int>(j));
            }
        reweigh();
    }
    void reweigh() {
        wopen = 0;
        if (weight)
            for (int j : open) wopen += (*weight)[static_cast<std::size_t>(j)];
    }
    void drop(int j) {
        --cnt[static_cast<std::size_t>(j)];
        if (cnt[static_cast<std::size_t>(j)] == 0) {
            where[static_cast<std::size_t>(j)] = static_cast<int>(open.size());
            open.push_back(j);
            if (weight) wopen += (*weight)[static_cast<std::size_t>(j)];
        }
    }
    void add(int j) {
        if (cnt[static_cast<std::size_t>(j)] == 0) {
            const int w = where[static_cast<std::size_t>(j)];
            open[static_cast<std::size_t>(w)] = open.back();
            where[static_cast<std::size_t>(open.back())] = w;
            open.pop_back();
            where[static_cast<std::size_t>(j)] = -1;
            if (weight) wopen -= (*weight)[static_cast<std::size_t>(j)];
        }
        ++cnt[static_cast<std::size_t>(j)];
    }
    void move(std::size_t i, int y) {
        const int x = col[i];
        --isCol[static_cast<std::size_t>(x)];
        g->forBall(x, [&](int j) { drop(j); });
        g->forBall(y, [&](int j) { add(j); });
        ++isCol[static_cast<std::size_t>(y)];
        col[i] = y;
    }
    void push(int y) {
        col.push_back(y);
        ++isCol[static_cast<std::size_t>(y)];
        g->forBall(y, [&](int j) { add(j); });
    }
    // Change in open sets if column i moved onto set y (nothing moves).
    long delta(std::size_t i, int y) const {
        const Mask ym = g->sets[static_cast<std::size_t>(y)];
        long d = 0;
        g->forBall(col[i], [&](int j) {
            if (cnt[static_cast<std::size_t>(j)] == 1 &&
                std::popcount(g->sets[static_cast<std::size_t>(j)] & ym) < g->t)
                ++d;
        });
        g->forBall(y, [&](int j) {
            if (cnt[static_cast<std::size_t>(j)] == 0) --d;
        });
        return d;
    }
    // A column no set needs: every set it serves has another column.
    bool needless(std::size_t i) const {
        bool need = false;
        g->forBall(col[i], [&](int j) { need |= cnt[static_cast<std::size_t>(j)] == 1; });
        return !need;
    }
    void remove(std::size_t i) {
        const int x = col[i];
        --isCol[static_cast<std::size_t>(x)];
        g->forBall(x, [&](int j) { drop(j); });
        col.erase(col.begin() + static_cast<std::ptrdiff_t>(i));
    }
};

std::string text(Mask x) { return klb::cols::write(x, true); }

void printSection(std::FILE* f, const std::string& made, int n, int t, std::vector<Mask> cols,
                  const char* note) {
    std::sort(cols.begin(), cols.end(), klb::cols::less);
    std::fprintf(f, "# made by: %s%s\n", made.c_str(), note);
    std::fprintf(f, "[R6N%02dF0G%d6V01]\n", n, t);
    for (Mask x : cols) std::fprintf(f, "\"%s\"\n", text(x).c_str());
}

// The best state to a temporary file renamed over the old one.
void writeBest(const char* path, const std::string& made, const Tif6& g,
               const std::vector<int>& cols, std::size_t open) {
    std::vector<Mask> out;
    for (int c : cols) out.push_back(g.sets[static_cast<std::size_t>(c)]);
    char note[96];
    std::snprintf(note, sizeof note, " (best state: %zu six-sets open)", open);
    klb::catalogue::tools::writePrinted(
        path, [&](std::FILE* f) { printSection(f, made, g.n, g.t, out, note); });
}

// Columns as whole orbits of one permutation of the positions (`--group`):
// every orbit has the group's order of members, and a swap made in one member
// is made in all of them (member m of an orbit is the permutation applied m
// times to its first). The same weighted tabu search, a move costed by making
// it and taking it back. Kept columns stand as they are.
int orbitSearch(const Tif6& g, const std::vector<int>& perm, int count,
                const std::vector<int>& kept, unsigned seed, double secs, int tenure, int smooth,
                const char* bestPath, const std::string& made, Mask few, int most) {
    const int n = g.n, t = g.t;
    auto image = [&](Mask x) {
        Mask y = 0;
        for (Mask z = x; z; z &= z - 1)
            y |= Mask{1} << perm[static_cast<std::size_t>(std::countr_zero(z))];
        return y;
    };
    // The group's order: the least power of the permutation that fixes every position.
    int order = 1;
    for (std::vector<int> p = perm;; ++order) {
        bool id = true;
        for (int q = 0; q < n; ++q) id &= p[static_cast<std::size_t>(q)] == q;
        if (id) break;
        for (int q = 0; q < n; ++q)
            p[static_cast<std::size_t>(q)] =
                perm[static_cast<std::size_t>(p[static_cast<std::size_t>(q)])];
    }
    const int d = order;
    const int K = static_cast<int>(kept.size());
    if ((count - K) % d != 0 || count <= K)
        return std::fprintf(stderr, "the free columns (%d) are no whole number of orbits of %d\n",
                            count - K, d),
               2;
    const int orbits = (count - K) / d;
    std::mt19937_64 rng(seed);
    std::vector<long long> weight(g.sets.size(), 1);
    State st;
    st.weight = &weight;
    // Members of the orbit of y, or empty when the orbit is short or a member
    // holds more than `most` of the positions `few`.
    auto members = [&](Mask y, std::vector<int>& out) {
        out.clear();
        Mask z = y;
        for (int k = 0; k < d; ++k) {
            if (k > 0 && z == y) return false;
            if (std::popcount(z & few) > most) return false;
            out.push_back(g.rank(z));
            z = image(z);
        }
        return true;
    };
    std::vector<int> cols = kept, mem;
    std::vector<char> taken(g.sets.size(), 0);
    for (int c : cols) taken[static_cast<std::size_t>(c)] = 1;
    while (static_cast<int>(cols.size()) < count) {
        const int j = static_cast<int>(rng() % g.sets.size());
        if (!members(g.sets[static_cast<std::size_t>(j)], mem)) continue;
        bool free = true;
        for (int m : mem) free &= !taken[static_cast<std::size_t>(m)];
        if (!free) continue;
        for (int m : mem) cols.push_back(m), taken[static_cast<std::size_t>(m)] = 1;
    }
    st.init(g, cols);
    const auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    std::size_t best = st.open.size();
    std::vector<int> bestCols = st.col;
    double lastWrite = 0;
    bool unwritten = false;
    long long moves = 0, raises = 0;
    std::vector<long long> lastMoved(static_cast<std::size_t>(orbits), -(1LL << 40));
    std::vector<std::pair<int, Mask>> cand;  // orbit, first member of its new place
    auto place = [&](int o, Mask first) {
        Mask z = first;
        for (int k = 0; k < d; ++k) {
            st.move(static_cast<std::size_t>(K + o * d + k), g.rank(z));
            z = image(z);
        }
    };
    // The change in weighted and in plain open sets if orbit o moved to the
    // orbit of `first`, without moving it. Every 6-set whose state changes
    // has a member served by the first old or the first new member (the
    // group carries the rest), so those two balls are read, each 6-set there
    // standing for its orbit's share: its orbit's size over how many members
    // of that orbit the two balls hold. The weights are constant on orbits.
    std::vector<Mask> oldM(static_cast<std::size_t>(d)), newM(static_cast<std::size_t>(d));
    auto change = [&](int o, Mask first, double& dw, double& dn) {
        Mask z = first;
        for (int k = 0; k < d; ++k) {
            oldM[static_cast<std::size_t>(k)] =
                g.sets[static_cast<std::size_t>(st.col[static_cast<std::size_t>(K + o * d + k)])];
            newM[static_cast<std::size_t>(k)] = z;
            z = image(z);
        }
        dw = dn = 0;
        auto look = [&](int j) {
            const Mask js = g.sets[static_cast<std::size_t>(j)];
            const int c0 = st.cnt[static_cast<std::size_t>(j)];
            int a = 0, b = 0;
            for (int k = 0; k < d; ++k)
                a += std::popcount(js & oldM[static_cast<std::size_t>(k)]) >= t;
            if (c0 > a) return;  // another column serves it either way
            for (int k = 0; k < d; ++k)
                b += std::popcount(js & newM[static_cast<std::size_t>(k)]) >= t;
            const int c1 = c0 - a + b;
            if ((c0 == 0) == (c1 == 0)) return;
            int size = 0, inside = 0;
            Mask y = js;
            do {
                ++size;
                inside += std::popcount(y & oldM[0]) >= t || std::popcount(y & newM[0]) >= t;
                y = image(y);
            } while (y != js);
            const double share = static_cast<double>(size) / inside * (c1 == 0 ? 1 : -1);
            dw += share * static_cast<double>(weight[static_cast<std::size_t>(j)]);
            dn += share;
        };
        g.forBall(g.rank(oldM[0]), look);
        g.forBall(g.rank(newM[0]), [&](int j) {
            if (std::popcount(g.sets[static_cast<std::size_t>(j)] & oldM[0]) < t) look(j);
        });
    };
    while (!st.open.empty()) {
        if ((moves & 255) == 0) {
            const double now = elapsed();
            if (now > secs) break;
            if (bestPath && unwritten && now - lastWrite >= 30) {
                writeBest(bestPath, made, g, bestCols, best);
                lastWrite = now;
                unwritten = false;
            }
        }
        ++moves;
        const int u = st.open[rng() % st.open.size()];
        const Mask us = g.sets[static_cast<std::size_t>(u)];
        double bestD = 1e300;
        cand.clear();
        for (int o = 0; o < orbits; ++o) {
            const bool barred = lastMoved[static_cast<std::size_t>(o)] + tenure > moves;
            for (int k = 0; k < d; ++k) {
                const Mask x = g.sets[static_cast<std::size_t>(
                    st.col[static_cast<std::size_t>(K + o * d + k)])];
                if (std::popcount(x & us) != t - 1) continue;
                for (Mask a = x & ~us; a; a &= a - 1)
                    for (Mask c = us & ~x; c; c &= c - 1) {
                        const Mask ym = (x & ~(a & (~a + 1))) | (c & (~c + 1));
                        // The new orbit, started so that member k is ym.
                        Mask first = ym;
                        for (int m = 0; m < (d - k) % d; ++m) first = image(first);
                        if (!members(first, mem)) continue;
                        bool free = true;
                        for (int m : mem) free &= !st.isCol[static_cast<std::size_t>(m)];
                        if (!free) continue;
                        double dd = 0, dn = 0;
                        change(o, first, dd, dn);
                        const bool better = static_cast<double>(st.open.size()) + dn <
                                            static_cast<double>(best) - 0.5;
                        if (barred && !better) continue;
                        if (dd < bestD - 1e-9) bestD = dd, cand.clear();
                        if (dd < bestD + 1e-9) cand.emplace_back(o, first);
                    }
            }
        }
        if (cand.empty() || bestD > -1e-9) {
            for (int j : st.open) ++weight[static_cast<std::size_t>(j)];
            st.wopen += static_cast<long long>(st.open.size());
            ++raises;
            if (smooth > 0 && raises % smooth == 0) {
                for (auto& w : weight) w = (w + 1) / 2;
                st.reweigh();
            }
            if (cand.empty() || bestD > 1e-9) continue;
        }
        const auto [o, first] = cand[rng() % cand.size()];
        place(o, first);
        lastMoved[static_cast<std::size_t>(o)] = moves;
        if (st.open.size() < best) {
            best = st.open.size();
            bestCols = st.col;
            unwritten = true;
        }
    }
    std::vector<Mask> out;
    if (st.open.empty()) {
        for (int c : st.col) out.push_back(g.sets[static_cast<std::size_t>(c)]);
        char note[96];
        std::snprintf(note, sizeof note, " (whole after %lld moves, %.0f s; %zu columns)", moves,
                      elapsed(), out.size());
        printSection(stdout, made, n, t, out, note);
        if (bestPath) writeBest(bestPath, made, g, st.col, 0);
        return 0;
    }
    std::printf("# best: %zu six-sets open after %lld moves, %.0f s\n", best, moves, elapsed());
    if (bestPath) writeBest(bestPath, made, g, bestCols, best);
    return 1;
}

// A whole table less two free columns, one column added: every pair of free
// columns is taken out in turn, and the sets they leave open must all be
// served by one column of the first such set's ball. On success the state
// holds one column fewer, whole.
bool shrinkTwoToOne(State& st, int fixed, const std::vector<char>& inWindow) {
    const Tif6& g = *st.g;
    std::vector<int> left;
    for (std::size_t i = static_cast<std::size_t>(fixed); i < st.col.size(); ++i)
        for (std::size_t k = i + 1; k < st.col.size(); ++k) {
            const Mask xi = g.sets[static_cast<std::size_t>(st.col[i])],
                       xk = g.sets[static_cast<std::size_t>(st.col[k])];
            left.clear();
            auto look = [&](int j) {
                const Mask js = g.sets[static_cast<std::size_t>(j)];
                const int by = (std::popcount(js & xi) >= g.t) + (std::popcount(js & xk) >= g.t);
                if (st.cnt[static_cast<std::size_t>(j)] == by) left.push_back(j);
            };
            g.forBall(st.col[i], look);
            g.forBall(st.col[k], [&](int j) {
                if (std::popcount(g.sets[static_cast<std::size_t>(j)] & xi) < g.t) look(j);
            });
            int found = -1;
            if (left.empty())
                found = st.col[i];  // neither needed: keep one of them
            else
                g.forBall(left.front(), [&](int y) {
                    if (found >= 0 || !inWindow[static_cast<std::size_t>(y)]) return;
                    if (st.isCol[static_cast<std::size_t>(y)] && y != st.col[i] && y != st.col[k])
                        return;
                    const Mask ym = g.sets[static_cast<std::size_t>(y)];
                    for (int j : left)
                        if (std::popcount(g.sets[static_cast<std::size_t>(j)] & ym) < g.t) return;
                    found = y;
                });
            if (found < 0) continue;
            st.remove(k);
            st.move(i, found);
            return true;
        }
    return false;
}

// Every two free columns out and two columns in, searched whole: the sets
// left open (those open already and those only the two served) must be served
// by two columns, the first from the ball of the first such set, the second
// from the ball of the first set the first leaves. On success the state is
// whole.
bool exchangeTwo(State& st, int fixed, const std::vector<char>& inWindow) {
    const Tif6& g = *st.g;
    std::vector<int> left, rest;
    for (std::size_t i = static_cast<std::size_t>(fixed); i < st.col.size(); ++i)
        for (std::size_t k = i + 1; k < st.col.size(); ++k) {
            const Mask xi = g.sets[static_cast<std::size_t>(st.col[i])],
                       xk = g.sets[static_cast<std::size_t>(st.col[k])];
            left = st.open;
            auto look = [&](int j) {
                const Mask js = g.sets[static_cast<std::size_t>(j)];
                const int by = (std::popcount(js & xi) >= g.t) + (std::popcount(js & xk) >= g.t);
                if (by > 0 && st.cnt[static_cast<std::size_t>(j)] == by) left.push_back(j);
            };
            g.forBall(st.col[i], look);
            g.forBall(st.col[k], [&](int j) {
                if (std::popcount(g.sets[static_cast<std::size_t>(j)] & xi) < g.t) look(j);
            });
            auto usable = [&](int y) {
                return inWindow[static_cast<std::size_t>(y)] &&
                       (!st.isCol[static_cast<std::size_t>(y)] || y == st.col[i] || y == st.col[k]);
            };
            int y1 = -1, y2 = -1;
            g.forBall(left.front(), [&](int a) {
                if (y2 >= 0 || !usable(a)) return;
                const Mask am = g.sets[static_cast<std::size_t>(a)];
                rest.clear();
                for (int j : left)
                    if (std::popcount(g.sets[static_cast<std::size_t>(j)] & am) < g.t)
                        rest.push_back(j);
                if (rest.empty()) {
                    y1 = a;
                    y2 = a;
                    return;
                }
                g.forBall(rest.front(), [&](int b) {
                    if (y2 >= 0 || b == a || !usable(b)) return;
                    const Mask bm = g.sets[static_cast<std::size_t>(b)];
                    for (int j : rest)
                        if (std::popcount(g.sets[static_cast<std::size_t>(j)] & bm) < g.t) return;
                    y1 = a, y2 = b;
                });
            });
            if (y2 < 0) continue;
            // Take the two off first, so that a column kept in place is never doubled.
            st.remove(k);
            st.remove(i);
            st.push(y1);
            if (y2 != y1) st.push(y2);
            return true;
        }
    return false;
}

}  // namespace

int lottoTif6Cover(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s n count t seed seconds [--first COLS] [--last COLS] [--start FILE] "
                     "[--keep FILE] [--best FILE] [--tabu TENURE] [--weights TENURE] [--smooth K] "
                     "[--stall SECONDS] [--kick K]\n",
                     argv[0]);
        return 2;
    }
    const int n = std::atoi(argv[1]), count = std::atoi(argv[2]), t = std::atoi(argv[3]);
    const unsigned seed = static_cast<unsigned>(std::atoi(argv[4]));
    const double secs = std::atof(argv[5]);
    if (n < 7 || n > 32 || (t != 4 && t != 5) || count < 1) {
        std::fprintf(stderr, "%s: n must be 7 to 32, t 4 or 5, count at least 1\n", argv[0]);
        return 2;
    }
    std::vector<Mask> first, last, start, keep;
    const char* bestPath = nullptr;
    int tenure = 0, smooth = 0, kick = 10;
    bool weighted = false;
    double stall = 0;
    std::string group;
    Mask few = 0;
    int most = 6;
    bool shrink = false, exchange = false;
    int exchangeAt = 0;
    long long exchanges = 0;
    double lastExchange = -1e9;
    long long shrunk = 0, shrinkFailed = 0;
    std::string made = argv[0];
    if (const char* a = std::getenv("T6_ANNEAL"))
        made = "T6_ANNEAL=\"" + std::string(a) + "\" " + made;
    for (int i = 1; i < argc; ++i) {
        const bool quote = std::strchr(argv[i], ' ') != nullptr;
        made += quote ? std::string(" \"") + argv[i] + "\"" : std::string(" ") + argv[i];
    }
    for (int i = 6; i < argc; i += 2) {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s: option %s wants a value\n", argv[0], argv[i]);
            return 2;
        }
        if (!std::strcmp(argv[i], "--first"))
            first = parseList(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--last"))
            last = parseList(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--start")) {
            start = readColumns("--start", argv[i + 1], true);
        } else if (!std::strcmp(argv[i], "--keep"))
            keep = readColumns("--keep", argv[i + 1]);
        else if (!std::strcmp(argv[i], "--best"))
            bestPath = argv[i + 1];
        else if (!std::strcmp(argv[i], "--tabu"))
            tenure = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--weights"))
            tenure = std::atoi(argv[i + 1]), weighted = true;
        else if (!std::strcmp(argv[i], "--smooth"))
            smooth = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--stall"))
            stall = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--kick"))
            kick = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--group"))
            group = argv[i + 1];
        else if (!std::strcmp(argv[i], "--most")) {
            const std::string v = argv[i + 1];
            const auto colon = v.find(':');
            if (colon == std::string::npos)
                return std::fprintf(stderr, "--most wants \"P P P P:K\"\n"), 2;
            std::istringstream in(v.substr(0, colon));
            for (int p; in >> p;) {
                if (p < 1 || p > n) return std::fprintf(stderr, "--most: no position %d\n", p), 2;
                few |= Mask{1} << (p - 1);
            }
            most = std::atoi(v.c_str() + colon + 1);
        } else if (!std::strcmp(argv[i], "--shrink"))
            shrink = std::atoi(argv[i + 1]) != 0;
        else if (!std::strcmp(argv[i], "--exchange"))
            exchange = std::atoi(argv[i + 1]) != 0;
        else if (!std::strcmp(argv[i], "--exchange-at"))
            exchangeAt = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    if (weighted && tenure < 1)
        return std::fprintf(stderr, "--weights wants a tenure of 1 or more\n"), 2;
    const Tif6 g = build(n, t);
    const Mask all = n == 64 ? ~Mask{0} : (Mask{1} << n) - 1;
    for (Mask x : first)
        if (std::popcount(x) != 6 || (x & ~all))
            return std::fprintf(stderr, "bad --first column\n"), 2;
    for (Mask x : last)
        if (std::popcount(x) != 6 || (x & ~all))
            return std::fprintf(stderr, "bad --last column\n"), 2;
    for (Mask x : keep)
        if (std::popcount(x) != 6 || (x & ~all))
            return std::fprintf(stderr, "bad --keep column\n"), 2;
    if (!group.empty()) {
        // Cycles "a-b,c-d": (a a+1 .. b)(c .. d), the other positions fixed.
        if (!weighted || !first.empty() || !last.empty() || !start.empty())
            return std::fprintf(
                       stderr, "--group wants --weights and takes no --first, --last or --start\n"),
                   2;
        std::vector<int> perm(static_cast<std::size_t>(n));
        for (int q = 0; q < n; ++q) perm[static_cast<std::size_t>(q)] = q;
        std::size_t from = 0;
        while (from < group.size()) {
            std::size_t to = group.find(',', from);
            if (to == std::string::npos) to = group.size();
            int a = 0, b = 0;
            if (std::sscanf(group.substr(from, to - from).c_str(), "%d-%d", &a, &b) != 2 || a < 1 ||
                b > n || a >= b)
                return std::fprintf(stderr, "bad --group cycle %s\n",
                                    group.substr(from, to - from).c_str()),
                       2;
            for (int q = a; q < b; ++q) perm[static_cast<std::size_t>(q - 1)] = q;
            perm[static_cast<std::size_t>(b - 1)] = a - 1;
            from = to + 1;
        }
        std::vector<int> kept;
        for (Mask x : keep) kept.push_back(g.rank(x));
        return orbitSearch(g, perm, count, kept, seed, secs, tenure, smooth, bestPath, made, few,
                           most);
    }
    // Columns 0..ends-1 are the fixed ends, ends..fixed-1 the kept ones.
    const int ends = static_cast<int>(first.size() + last.size());
    const int fixed = ends + static_cast<int>(keep.size());
    if (count <= fixed) return std::fprintf(stderr, "count must exceed the fixed columns\n"), 2;

    // The free columns' sets: strictly inside the window the fixed ends leave.
    std::vector<int> allowed;
    std::vector<char> inWindow(g.sets.size(), 0);
    for (std::size_t i = 0; i < g.sets.size(); ++i) {
        const Mask s = g.sets[i];
        if (!first.empty() && !klb::cols::less(first.back(), s)) continue;
        if (!last.empty() && !klb::cols::less(s, last.front())) continue;
        if (std::popcount(s & few) > most) continue;
        inWindow[i] = 1;
        allowed.push_back(static_cast<int>(i));
    }
    std::mt19937_64 rng(seed);
    std::vector<int> cols;
    for (Mask x : first) cols.push_back(g.rank(x));
    for (Mask x : last) cols.push_back(g.rank(x));
    for (Mask x : keep) {
        const int j = g.rank(x);
        if (!inWindow[static_cast<std::size_t>(j)])
            return std::fprintf(stderr, "a --keep column lies outside the ends\n"), 2;
        cols.push_back(j);
    }
    std::vector<char> taken(g.sets.size(), 0);
    for (int c : cols) {
        if (taken[static_cast<std::size_t>(c)])
            return std::fprintf(stderr, "a fixed column is given twice\n"), 2;
        taken[static_cast<std::size_t>(c)] = 1;
    }
    for (Mask x : start) {
        if (static_cast<int>(cols.size()) >= count) break;
        if (std::popcount(x) != 6 || (x & ~all)) continue;
        const int j = g.rank(x);
        if (inWindow[static_cast<std::size_t>(j)] && !taken[static_cast<std::size_t>(j)])
            cols.push_back(j), taken[static_cast<std::size_t>(j)] = 1;
    }
    if (static_cast<int>(allowed.size()) < count - fixed)
        return std::fprintf(stderr, "the window holds fewer columns than asked\n"), 2;
    while (static_cast<int>(cols.size()) < count) {
        const int j = allowed[rng() % allowed.size()];
        if (!taken[static_cast<std::size_t>(j)])
            cols.push_back(j), taken[static_cast<std::size_t>(j)] = 1;
    }
    State st;
    st.init(g, cols);
    if (exchange) {
        // The start as it stands, every two columns for two others.
        const std::size_t before = st.open.size();
        const bool ok = !st.open.empty() && exchangeTwo(st, fixed, inWindow) && st.open.empty();
        std::vector<Mask> out;
        for (int c : st.col) out.push_back(g.sets[static_cast<std::size_t>(c)]);
        if (!ok) return std::printf("# no two for two closes the %zu open six-sets\n", before), 1;
        printSection(stdout, made, n, t, out, " (two for two: whole)");
        return 0;
    }

    const auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::size_t best = st.open.size();
    std::vector<int> bestCols = st.col;
    double bestAt = 0, lastWrite = 0;
    bool unwritten = false;
    double T0 = 0.6, T1 = 0.05, cycle = 20.0;
    if (const char* a = std::getenv("T6_ANNEAL")) std::sscanf(a, "%lf %lf %lf", &T0, &T1, &cycle);
    long long moves = 0, raises = 0;
    std::vector<std::size_t> near;
    std::vector<std::pair<std::size_t, int>> tabuMoves;
    std::vector<long long> lastMoved(static_cast<std::size_t>(count), -(1LL << 40));
    std::vector<long long> weight(weighted ? g.sets.size() : 0, 1);
    std::vector<int> crit;
    auto gained = [&] {
        if (st.open.size() >= best) return;
        best = st.open.size();
        bestCols = st.col;
        bestAt = elapsed();
        unwritten = true;
    };
    bool whole = false;
    while (!whole) {
        if ((moves & 1023) == 0) {
            const double now = elapsed();
            if (now > secs) break;
            if (bestPath && unwritten && now - lastWrite >= 30) {
                writeBest(bestPath, made, g, bestCols, best);
                lastWrite = now;
                unwritten = false;
            }
        }
        ++moves;
        const double T =
            tenure > 0 ? 0 : T0 * std::pow(T1 / T0, std::fmod(elapsed(), cycle) / cycle);
        if (st.open.empty() && shrink && static_cast<int>(st.col.size()) >= count) {
            // Whole at the count: two free columns out, one in, if any one
            // serves all that the two leave open; else shake and search on.
            if (shrinkTwoToOne(st, fixed, inWindow)) {
                ++shrunk;
            } else {
                ++shrinkFailed;
                for (int k = 0; k < kick; ++k) {
                    const std::size_t i = static_cast<std::size_t>(fixed) +
                                          rng() % (st.col.size() - static_cast<std::size_t>(fixed));
                    const int y = allowed[rng() % allowed.size()];
                    if (!st.isCol[static_cast<std::size_t>(y)]) st.move(i, y), lastMoved[i] = moves;
                }
                continue;
            }
        }
        if (st.open.empty()) {
            // Drop what no set needs, the free columns from the last one; a
            // needless end column sends the search on, else the kept columns
            // no set needs go too (dropping never makes an end needless).
            for (std::size_t i = st.col.size(); i-- > static_cast<std::size_t>(fixed);)
                if (st.needless(i)) st.remove(i);
            bool fixedNeedless = false;
            for (std::size_t i = 0; i < static_cast<std::size_t>(ends); ++i)
                fixedNeedless |= st.needless(i);
            if (!fixedNeedless) {
                for (std::size_t i = static_cast<std::size_t>(fixed);
                     i-- > static_cast<std::size_t>(ends);)
                    if (st.needless(i)) st.remove(i);
                whole = true;
                break;
            }
            // Put random columns back to the asked count and search on.
            while (static_cast<int>(st.col.size()) < count) {
                const int j = allowed[rng() % allowed.size()];
                if (st.isCol[static_cast<std::size_t>(j)]) continue;
                st.push(j);
            }
            // and shake one free column, so that the search leaves this table.
            const std::size_t i = static_cast<std::size_t>(fixed) +
                                  rng() % (st.col.size() - static_cast<std::size_t>(fixed));
            const int y = allowed[rng() % allowed.size()];
            if (!st.isCol[static_cast<std::size_t>(y)]) st.move(i, y);
            continue;
        }
        if (exchangeAt > 0 && !st.open.empty() && static_cast<int>(st.open.size()) <= exchangeAt &&
            elapsed() - lastExchange >= 2) {
            // A state this near whole: every two columns for two others, on a copy.
            lastExchange = elapsed();
            ++exchanges;
            State tryIt = st;
            if (exchangeTwo(tryIt, fixed, inWindow) && tryIt.open.empty()) {
                st = tryIt;
                continue;
            }
        }
        if (tenure > 0 && stall > 0 && elapsed() - bestAt > stall) {
            // Back to the best state, shaken by a few random moves.
            st.init(g, bestCols);
            for (int k = 0; k < kick; ++k) {
                const std::size_t i = static_cast<std::size_t>(fixed) +
                                      rng() % (st.col.size() - static_cast<std::size_t>(fixed));
                const int y = allowed[rng() % allowed.size()];
                if (!st.isCol[static_cast<std::size_t>(y)]) st.move(i, y), lastMoved[i] = moves;
            }
            bestAt = elapsed();
            continue;
        }
        const int u = st.open[rng() % st.open.size()];
        const Mask us = g.sets[static_cast<std::size_t>(u)];
        if (weighted) {
            // Weighted tabu: the swaps that make a column serve u, each costed
            // by the weights of the sets it opens and closes; the sets only the
            // column serves are gathered once a column, the open ones read from
            // their list while it is shorter than a ball.
            long long bestD = 1LL << 60;
            tabuMoves.clear();
            // An enumerated ball costs a rank a member: the list wins longer.
            const bool fewOpen = st.open.size() < (g.store.empty() ? 8 : 1) * g.ballSize;
            for (std::size_t i = static_cast<std::size_t>(fixed); i < st.col.size(); ++i) {
                const Mask x = g.sets[static_cast<std::size_t>(st.col[i])];
                if (std::popcount(x & us) != t - 1) continue;
                const bool barred = lastMoved[i] + tenure > moves;
                crit.clear();
                g.forBall(st.col[i], [&](int j) {
                    if (st.cnt[static_cast<std::size_t>(j)] == 1) crit.push_back(j);
                });
                for (Mask o = x & ~us; o; o &= o - 1)
                    for (Mask c = us & ~x; c; c &= c - 1) {
                        const Mask ym = (x & ~(o & (~o + 1))) | (c & (~c + 1));
                        const int y = g.rank(ym);
                        if (!inWindow[static_cast<std::size_t>(y)] ||
                            st.isCol[static_cast<std::size_t>(y)])
                            continue;
                        long long d = 0;
                        long dn = 0;
                        for (int j : crit)
                            if (std::popcount(g.sets[static_cast<std::size_t>(j)] & ym) < t)
                                d += weight[static_cast<std::size_t>(j)], ++dn;
                        if (fewOpen) {
                            for (int j : st.open)
                                if (std::popcount(g.sets[static_cast<std::size_t>(j)] & ym) >= t)
                                    d -= weight[static_cast<std::size_t>(j)], --dn;
                        } else {
                            g.forBall(y, [&](int j) {
                                if (st.cnt[static_cast<std::size_t>(j)] == 0)
                                    d -= weight[static_cast<std::size_t>(j)], --dn;
                            });
                        }
                        if (barred &&
                            static_cast<long>(st.open.size()) + dn >= static_cast<long>(best))
                            continue;
                        if (d < bestD) bestD = d, tabuMoves.clear();
                        if (d == bestD) tabuMoves.emplace_back(i, y);
                    }
            }
            if (tabuMoves.empty() || bestD >= 0) {
                // A local minimum of the weighted cost: the open sets weigh more.
                for (int j : st.open) ++weight[static_cast<std::size_t>(j)];
                ++raises;
                if (smooth > 0 && raises % smooth == 0)
                    for (auto& w : weight) w = (w + 1) / 2;
                if (tabuMoves.empty() || bestD > 0) continue;
            }
            const auto [i, y] = tabuMoves[rng() % tabuMoves.size()];
            st.move(i, y);
            lastMoved[i] = moves;
            gained();
            continue;
        }
        if (tenure > 0) {
            // Tabu: of the swaps that make a column serve u, the best one; a
            // column moved within the tenure stays unless the move beats the best.
            long bestD = 1L << 40;
            tabuMoves.clear();
            for (std::size_t i = static_cast<std::size_t>(fixed); i < st.col.size(); ++i) {
                const Mask x = g.sets[static_cast<std::size_t>(st.col[i])];
                if (std::popcount(x & us) != t - 1) continue;
                const bool barred = lastMoved[i] + tenure > moves;
                for (Mask o = x & ~us; o; o &= o - 1)
                    for (Mask c = us & ~x; c; c &= c - 1) {
                        const int y = g.rank((x & ~(o & (~o + 1))) | (c & (~c + 1)));
                        if (!inWindow[static_cast<std::size_t>(y)] ||
                            st.isCol[static_cast<std::size_t>(y)])
                            continue;
                        const long d = st.delta(i, y);
                        if (barred &&
                            static_cast<long>(st.open.size()) + d >= static_cast<long>(best))
                            continue;
                        if (d < bestD) bestD = d, tabuMoves.clear();
                        if (d == bestD) tabuMoves.emplace_back(i, y);
                    }
            }
            if (tabuMoves.empty()) continue;
            const auto [i, y] = tabuMoves[rng() % tabuMoves.size()];
            st.move(i, y);
            lastMoved[i] = moves;
            gained();
            continue;
        }
        // Columns one swap short of serving u, with the swaps that make them serve it.
        near.clear();
        for (std::size_t i = static_cast<std::size_t>(fixed); i < st.col.size(); ++i) {
            const Mask x = g.sets[static_cast<std::size_t>(st.col[i])];
            if (std::popcount(x & us) == t - 1) near.push_back(i);
        }
        std::size_t i;
        int y;
        if (!near.empty() && unit(rng) < 0.95) {
            // Swap one position of the column outside u for one of u outside it.
            i = near[rng() % near.size()];
            const Mask x = g.sets[static_cast<std::size_t>(st.col[i])];
            const Mask outs = x & ~us, ins = us & ~x;
            std::vector<int> po, pi;
            for (int p = 0; p < n; ++p) {
                if (outs >> p & 1) po.push_back(p);
                if (ins >> p & 1) pi.push_back(p);
            }
            const int a = po[rng() % po.size()], c = pi[rng() % pi.size()];
            y = g.rank((x & ~(Mask{1} << a)) | Mask{1} << c);
        } else {
            i = static_cast<std::size_t>(fixed) +
                rng() % (st.col.size() - static_cast<std::size_t>(fixed));
            y = g.ballAt(u, rng() % g.ballSize);
        }
        if (!inWindow[static_cast<std::size_t>(y)] || st.isCol[static_cast<std::size_t>(y)])
            continue;
        const std::size_t before = st.open.size();
        const int x = st.col[i];
        st.move(i, y);
        const double d = static_cast<double>(st.open.size()) - static_cast<double>(before);
        if (d > 0 && unit(rng) >= std::exp(-d / T)) {
            st.move(i, x);
            continue;
        }
        gained();
    }
    std::vector<Mask> out;
    if (whole) {
        for (int c : st.col) out.push_back(g.sets[static_cast<std::size_t>(c)]);
        char note[160];
        if (shrink)
            std::snprintf(
                note, sizeof note,
                " (whole after %lld moves, %.0f s; %zu columns, two for one after %lld whole tables)",
                moves, elapsed(), out.size(), shrinkFailed + shrunk);
        else
            std::snprintf(note, sizeof note, " (whole after %lld moves, %.0f s; %zu columns)",
                          moves, elapsed(), out.size());
        printSection(stdout, made, n, t, out, note);
        return 0;
    }
    std::printf("# best: %zu six-sets open after %lld moves, %.0f s\n", best, moves, elapsed());
    if (shrink) std::printf("# %lld whole tables at the count, none two for one\n", shrinkFailed);
    if (exchangeAt > 0) std::printf("# %lld states tried two for two\n", exchanges);
    if (bestPath) writeBest(bestPath, made, g, bestCols, best);
    return 1;
}
