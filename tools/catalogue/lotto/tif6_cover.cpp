// Offline search for the six-number t-if-6 tables (4 if 6, 5 if 6) on up to
// 20 positions: every 6-set of positions 1..n has t of them in one column.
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
//
// Columns are written as in the data files (two-character fields); a
// comma separates columns in --first and --last. --start reads quoted
// columns from a file (a data section or a state) as the first free columns;
// --best writes the best state reached when no whole table is. --tabu
// replaces the annealing by a tabu search: every swap that makes a column
// serve the drawn open set is weighed, the best taken, and a moved column
// stays put for TENURE moves. The annealing cools from T0 to T1 over CYCLE
// seconds and starts again: T6_ANNEAL="T0 T1 CYCLE" (0.6 0.05 20 unless set).
// Prints a data section: "# made by:" with the command, the key, the columns
// in numeric order. Exit 0 on a whole irredundant table, 1 otherwise.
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
#include <string>
#include <vector>

#include "column_mask.h"

namespace {

using klb::cols::Mask;

struct Tif6 {
    int n = 0, t = 0;
    std::vector<Mask> sets;             // every 6-set of 1..n
    std::vector<int> index;             // mask -> set number, -1 elsewhere
    std::vector<std::vector<int>> ball; // sets that a column on this set serves
};

Tif6 build(int n, int t) {
    Tif6 g;
    g.n = n;
    g.t = t;
    g.index.assign(std::size_t{1} << n, -1);
    for (Mask x = 0; x < (Mask{1} << n); ++x)
        if (std::popcount(x) == 6) {
            g.index[x] = static_cast<int>(g.sets.size());
            g.sets.push_back(x);
        }
    const Mask all = (Mask{1} << n) - 1;
    g.ball.resize(g.sets.size());
    for (std::size_t i = 0; i < g.sets.size(); ++i) {
        const Mask s = g.sets[i];
        std::vector<int>& b = g.ball[i];
        b.push_back(static_cast<int>(i));
        std::vector<int> in, out;
        for (int p = 0; p < n; ++p) (s >> p & 1 ? in : out).push_back(p);
        // One swap serves t <= 5, two swaps t <= 4.
        if (t <= 5)
            for (int a : in)
                for (int c : out) b.push_back(g.index[(s & ~(Mask{1} << a)) | Mask{1} << c]);
        if (t <= 4)
            for (std::size_t a1 = 0; a1 < in.size(); ++a1)
                for (std::size_t a2 = a1 + 1; a2 < in.size(); ++a2)
                    for (std::size_t c1 = 0; c1 < out.size(); ++c1)
                        for (std::size_t c2 = c1 + 1; c2 < out.size(); ++c2) {
                            const Mask y = ((s & ~(Mask{1} << in[a1]) & ~(Mask{1} << in[a2])) |
                                            Mask{1} << out[c1] | Mask{1} << out[c2]) & all;
                            b.push_back(g.index[y]);
                        }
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
        if (!field.empty()) out.push_back(klb::cols::parse(field));
        from = to + 1;
    }
    return out;
}

std::vector<Mask> readColumns(const char* path) {
    std::vector<Mask> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto a = line.find('"');
        if (a == std::string::npos || line[0] == '#') continue;
        const auto b = line.find('"', a + 1);
        if (b == std::string::npos) continue;
        out.push_back(klb::cols::parse(line.substr(a + 1, b - a - 1)));
    }
    return out;
}

struct State {
    const Tif6* g = nullptr;
    std::vector<int> col;       // set numbers of the columns
    std::vector<int> cnt;       // columns serving each set
    std::vector<int> isCol;     // columns on each set (0 or 1)
    std::vector<int> open;      // sets no column serves
    std::vector<int> where;     // position in `open`, -1 when served

    void init(const Tif6& tg, const std::vector<int>& cols) {
        g = &tg;
        col = cols;
        cnt.assign(g->sets.size(), 0);
        isCol.assign(g->sets.size(), 0);
        where.assign(g->sets.size(), -1);
        open.clear();
        for (int c : col) {
            ++isCol[static_cast<std::size_t>(c)];
            for (int j : g->ball[static_cast<std::size_t>(c)]) ++cnt[static_cast<std::size_t>(j)];
        }
        for (std::size_t j = 0; j < cnt.size(); ++j)
            if (cnt[j] == 0) {
                where[j] = static_cast<int>(open.size());
                open.push_back(static_cast<int>(j));
            }
    }
    void drop(int j) {
        --cnt[static_cast<std::size_t>(j)];
        if (cnt[static_cast<std::size_t>(j)] == 0) {
            where[static_cast<std::size_t>(j)] = static_cast<int>(open.size());
            open.push_back(j);
        }
    }
    void add(int j) {
        if (cnt[static_cast<std::size_t>(j)] == 0) {
            const int w = where[static_cast<std::size_t>(j)];
            open[static_cast<std::size_t>(w)] = open.back();
            where[static_cast<std::size_t>(open.back())] = w;
            open.pop_back();
            where[static_cast<std::size_t>(j)] = -1;
        }
        ++cnt[static_cast<std::size_t>(j)];
    }
    void move(std::size_t i, int y) {
        const int x = col[i];
        --isCol[static_cast<std::size_t>(x)];
        for (int j : g->ball[static_cast<std::size_t>(x)]) drop(j);
        for (int j : g->ball[static_cast<std::size_t>(y)]) add(j);
        ++isCol[static_cast<std::size_t>(y)];
        col[i] = y;
    }
    // Change in open sets if column i moved onto set y (nothing moves).
    long delta(std::size_t i, int y) const {
        const Mask ym = g->sets[static_cast<std::size_t>(y)];
        long d = 0;
        for (int j : g->ball[static_cast<std::size_t>(col[i])])
            if (cnt[static_cast<std::size_t>(j)] == 1 &&
                std::popcount(g->sets[static_cast<std::size_t>(j)] & ym) < g->t)
                ++d;
        for (int j : g->ball[static_cast<std::size_t>(y)])
            if (cnt[static_cast<std::size_t>(j)] == 0) --d;
        return d;
    }
    // A column no set needs: every set it serves has another column.
    bool needless(std::size_t i) const {
        for (int j : g->ball[static_cast<std::size_t>(col[i])])
            if (cnt[static_cast<std::size_t>(j)] == 1) return false;
        return true;
    }
    void remove(std::size_t i) {
        const int x = col[i];
        --isCol[static_cast<std::size_t>(x)];
        for (int j : g->ball[static_cast<std::size_t>(x)]) drop(j);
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

}  // namespace

int lottoTif6Cover(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s n count t seed seconds [--first COLS] [--last COLS] [--start FILE] "
                     "[--keep FILE] [--best FILE] [--tabu TENURE]\n",
                     argv[0]);
        return 2;
    }
    const int n = std::atoi(argv[1]), count = std::atoi(argv[2]), t = std::atoi(argv[3]);
    const unsigned seed = static_cast<unsigned>(std::atoi(argv[4]));
    const double secs = std::atof(argv[5]);
    if (n < 7 || n > 20 || (t != 4 && t != 5) || count < 1) {
        std::fprintf(stderr, "%s: n must be 7 to 20, t 4 or 5, count at least 1\n", argv[0]);
        return 2;
    }
    std::vector<Mask> first, last, start, keep;
    const char* bestPath = nullptr;
    int tenure = 0;
    std::string made = argv[0];
    if (const char* a = std::getenv("T6_ANNEAL")) made = "T6_ANNEAL=\"" + std::string(a) + "\" " + made;
    for (int i = 1; i < argc; ++i) {
        const bool quote = std::strchr(argv[i], ' ') != nullptr;
        made += quote ? std::string(" \"") + argv[i] + "\"" : std::string(" ") + argv[i];
    }
    for (int i = 6; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--first")) first = parseList(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--last")) last = parseList(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--start")) start = readColumns(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--keep")) keep = readColumns(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--best")) bestPath = argv[i + 1];
        else if (!std::strcmp(argv[i], "--tabu")) tenure = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    const Tif6 g = build(n, t);
    const Mask all = (Mask{1} << n) - 1;
    for (Mask x : first)
        if (std::popcount(x) != 6 || (x & ~all)) return std::fprintf(stderr, "bad --first column\n"), 2;
    for (Mask x : last)
        if (std::popcount(x) != 6 || (x & ~all)) return std::fprintf(stderr, "bad --last column\n"), 2;
    for (Mask x : keep)
        if (std::popcount(x) != 6 || (x & ~all)) return std::fprintf(stderr, "bad --keep column\n"), 2;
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
        inWindow[i] = 1;
        allowed.push_back(static_cast<int>(i));
    }
    std::mt19937_64 rng(seed);
    std::vector<int> cols;
    for (Mask x : first) cols.push_back(g.index[x]);
    for (Mask x : last) cols.push_back(g.index[x]);
    for (Mask x : keep) {
        const int j = g.index[x];
        if (!inWindow[static_cast<std::size_t>(j)]) return std::fprintf(stderr, "a --keep column lies outside the ends\n"), 2;
        cols.push_back(j);
    }
    std::vector<char> taken(g.sets.size(), 0);
    for (int c : cols) {
        if (taken[static_cast<std::size_t>(c)]) return std::fprintf(stderr, "a fixed column is given twice\n"), 2;
        taken[static_cast<std::size_t>(c)] = 1;
    }
    for (Mask x : start) {
        if (static_cast<int>(cols.size()) >= count) break;
        if (std::popcount(x) != 6 || (x & ~all)) continue;
        const int j = g.index[x];
        if (inWindow[static_cast<std::size_t>(j)] && !taken[static_cast<std::size_t>(j)])
            cols.push_back(j), taken[static_cast<std::size_t>(j)] = 1;
    }
    if (static_cast<int>(allowed.size()) < count - fixed)
        return std::fprintf(stderr, "the window holds fewer columns than asked\n"), 2;
    while (static_cast<int>(cols.size()) < count) {
        const int j = allowed[rng() % allowed.size()];
        if (!taken[static_cast<std::size_t>(j)]) cols.push_back(j), taken[static_cast<std::size_t>(j)] = 1;
    }
    State st;
    st.init(g, cols);

    const auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::size_t best = st.open.size();
    std::vector<int> bestCols = st.col;
    double T0 = 0.6, T1 = 0.05, cycle = 20.0;
    if (const char* a = std::getenv("T6_ANNEAL")) std::sscanf(a, "%lf %lf %lf", &T0, &T1, &cycle);
    long long moves = 0;
    std::vector<std::size_t> near;
    std::vector<std::pair<std::size_t, int>> tabuMoves;
    std::vector<long long> lastMoved(static_cast<std::size_t>(count), -(1LL << 40));
    bool whole = false;
    while (!whole) {
        if ((moves & 1023) == 0 && elapsed() > secs) break;
        ++moves;
        const double T = T0 * std::pow(T1 / T0, std::fmod(elapsed(), cycle) / cycle);
        if (st.open.empty()) {
            // Drop what no set needs, the free columns from the last one; a
            // needless end column sends the search on, else the kept columns
            // no set needs go too (dropping never makes an end needless).
            for (std::size_t i = st.col.size(); i-- > static_cast<std::size_t>(fixed);)
                if (st.needless(i)) st.remove(i);
            bool fixedNeedless = false;
            for (std::size_t i = 0; i < static_cast<std::size_t>(ends); ++i) fixedNeedless |= st.needless(i);
            if (!fixedNeedless) {
                for (std::size_t i = static_cast<std::size_t>(fixed); i-- > static_cast<std::size_t>(ends);)
                    if (st.needless(i)) st.remove(i);
                whole = true;
                break;
            }
            // Put random columns back to the asked count and search on.
            while (static_cast<int>(st.col.size()) < count) {
                const int j = allowed[rng() % allowed.size()];
                if (st.isCol[static_cast<std::size_t>(j)]) continue;
                st.col.push_back(j);
                ++st.isCol[static_cast<std::size_t>(j)];
                for (int k : g.ball[static_cast<std::size_t>(j)]) st.add(k);
            }
            // and shake one free column, so that the search leaves this table.
            const std::size_t i = static_cast<std::size_t>(fixed) + rng() % (st.col.size() - static_cast<std::size_t>(fixed));
            const int y = allowed[rng() % allowed.size()];
            if (!st.isCol[static_cast<std::size_t>(y)]) st.move(i, y);
            continue;
        }
        const int u = st.open[rng() % st.open.size()];
        const Mask us = g.sets[static_cast<std::size_t>(u)];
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
                        const int y = g.index[(x & ~(o & (~o + 1))) | (c & (~c + 1))];
                        if (!inWindow[static_cast<std::size_t>(y)] || st.isCol[static_cast<std::size_t>(y)]) continue;
                        const long d = st.delta(i, y);
                        if (barred && static_cast<long>(st.open.size()) + d >= static_cast<long>(best)) continue;
                        if (d < bestD) bestD = d, tabuMoves.clear();
                        if (d == bestD) tabuMoves.emplace_back(i, y);
                    }
            }
            if (tabuMoves.empty()) continue;
            const auto [i, y] = tabuMoves[rng() % tabuMoves.size()];
            st.move(i, y);
            lastMoved[i] = moves;
            if (st.open.size() < best) {
                best = st.open.size();
                bestCols = st.col;
            }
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
            y = g.index[(x & ~(Mask{1} << a)) | Mask{1} << c];
        } else {
            i = static_cast<std::size_t>(fixed) + rng() % (st.col.size() - static_cast<std::size_t>(fixed));
            const auto& b = g.ball[static_cast<std::size_t>(u)];
            y = b[rng() % b.size()];
        }
        if (!inWindow[static_cast<std::size_t>(y)] || st.isCol[static_cast<std::size_t>(y)]) continue;
        const std::size_t before = st.open.size();
        const int x = st.col[i];
        st.move(i, y);
        const double d = static_cast<double>(st.open.size()) - static_cast<double>(before);
        if (d > 0 && unit(rng) >= std::exp(-d / T)) {
            st.move(i, x);
            continue;
        }
        if (st.open.size() < best) {
            best = st.open.size();
            bestCols = st.col;
        }
    }
    std::vector<Mask> out;
    if (whole) {
        for (int c : st.col) out.push_back(g.sets[static_cast<std::size_t>(c)]);
        char note[96];
        std::snprintf(note, sizeof note, " (whole after %lld moves, %.0f s; %zu columns)", moves, elapsed(),
                      out.size());
        printSection(stdout, made, n, t, out, note);
        return 0;
    }
    for (int c : bestCols) out.push_back(g.sets[static_cast<std::size_t>(c)]);
    std::printf("# best: %zu six-sets open after %lld moves, %.0f s\n", best, moves, elapsed());
    if (bestPath) {
        if (std::FILE* f = std::fopen(bestPath, "w")) {
            char note[96];
            std::snprintf(note, sizeof note, " (best state: %zu six-sets open)", best);
            printSection(f, made, n, t, out, note);
            std::fclose(f);
        }
    }
    return 1;
}
