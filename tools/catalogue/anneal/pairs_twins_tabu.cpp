// Six-number 2 if 2 with two twin pairs (two positions always together, each
// pair in `hi` columns, one column holding both pairs) by a weighted tabu
// search on the table with each twin pair drawn together as one position:
// N - 2 positions, a column through one twin holds four single positions, the
// column through both holds two, every other column six. The kinds of the
// columns never change: a move swaps one single position of a column for
// another, so the twins stay whole and keep their degree. Each step takes an
// open pair, weighs every swap that puts it into a column (the lost pairs and
// the gained ones by their weights), and makes the best that is not tabu (a
// tabu swap that reaches a new best is made too); when none gains, the open
// pairs weigh one more (with chance `bump`), and with chance `smooth` every
// weight above one eases by one. A single position above `hi` columns costs
// `degW`` an incidence, as an open pair weighs. `temp=T` anneals at a held temperature instead (one random swap
// for the open pair; with `every=K` on the weighted cost, the open pairs
// weighing one more every K steps). `heavy=K` caps singles 1..K at `heavyDeg``
// columns and the others at `lightDeg`` (10 and 9: where every pair of a light
// position is held once), each incidence above a cap costing `degW``.
//
//   klb-anneal pairs-twins-tabu n=46 count=73 hi=12 [seed=1] [secs=60]
//       [tenure=3] [spread=4] [bump=1] [smooth=0] [temp=0 [every=0]]
//       [heavy=K [heavydeg=10] [lightdeg=9] [degw=2]] [start=FILE] [out=FILE]
//
// Columns are read and written in the numbering of `pairs-free` in twin mode:
// the twins are the last four positions, (N-3, N-2) and (N-1, N); a whole
// covering written to `out` is a `--start` for `klb-anneal pairs-free N`,
// which renames it onto the table's telling columns and twin names. `out` is
// rewritten at each new best (headed "# not a table yet" while pairs are open).
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "column_mask.h"
#include "key_args.h"
#include "splitmix.h"

namespace {

using klb::catalogue::tools::Rng;
using klb::cols::Mask64;

constexpr int kMax = 64;

struct Twins {
    int m = 0;  // positions after the drawing together: singles 0..m-3, twins m-2, m-1
    int singles = 0;
    int b = 0, hi = 12;
    std::vector<int> cap;  // each single's top degree; above it a column costs `degW`
    std::int64_t degW = 0;
    int over = 0;  // incidences above the caps
    int excess(int p, int d) const { return std::max(0, d - cap[static_cast<std::size_t>(p)]); }
    std::vector<std::vector<int>> col;  // contracted positions of each column
    std::vector<int> deg;
    std::array<std::array<int, kMax>, kMax> cov{};
    std::array<std::array<std::int64_t, kMax>, kMax> w{};
    std::vector<int> open, where;
    std::vector<std::int64_t> tabu;  // column * kMax + position -> step it may come back
    Rng rng{1};

    bool asked(int u, int v) const { return !(u >= singles && v >= singles); }
    int key(int u, int v) const { return u < v ? u * kMax + v : v * kMax + u; }
    void mark(int u, int v) {
        if (!asked(u, v)) return;
        const int k = key(u, v);
        const bool o = cov[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] == 0;
        int& p = where[static_cast<std::size_t>(k)];
        if (o && p < 0) p = static_cast<int>(open.size()), open.push_back(k);
        if (!o && p >= 0) {
            const int last = open.back();
            open[static_cast<std::size_t>(p)] = last, where[static_cast<std::size_t>(last)] = p;
            open.pop_back(), p = -1;
        }
    }
    void link(int u, int v, int d) {
        cov[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] += d;
        cov[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] += d;
        mark(u, v);
    }
    void init(int n, int count) {
        m = n - 2, singles = n - 4, b = count;
        where.assign(kMax * kMax, -1);
        deg.assign(static_cast<std::size_t>(m), 0);
        tabu.assign(static_cast<std::size_t>(b) * kMax, 0);
        for (auto& r : w) r.fill(1);
        for (int u = 0; u < m; ++u)
            for (int v = u + 1; v < m; ++v) mark(u, v);
    }
    void place(const std::vector<int>& c) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            if (c[i] < singles)
                over += excess(c[i], deg[static_cast<std::size_t>(c[i])] + 1) -
                        excess(c[i], deg[static_cast<std::size_t>(c[i])]);
            deg[static_cast<std::size_t>(c[i])]++;
            for (std::size_t j = i + 1; j < c.size(); ++j) link(c[i], c[j], 1);
        }
        col.push_back(c);
    }
    // Change of the incidences above the caps when x gives a column to y.
    int overDelta(int x, int y) const {
        const int dx = deg[static_cast<std::size_t>(x)], dy = deg[static_cast<std::size_t>(y)];
        return excess(x, dx - 1) - excess(x, dx) + excess(y, dy + 1) - excess(y, dy);
    }
    // Weighted change of swapping single x of column j for single y.
    std::int64_t delta(int j, int x, int y) const {
        std::int64_t d = degW * overDelta(x, y);
        for (int z : col[static_cast<std::size_t>(j)]) {
            if (z == x) continue;
            if (cov[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)] == 1)
                d += w[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
            if (cov[static_cast<std::size_t>(y)][static_cast<std::size_t>(z)] == 0)
                d -= w[static_cast<std::size_t>(y)][static_cast<std::size_t>(z)];
        }
        return d;
    }
    // Open pairs after that swap, less those now.
    int openDelta(int j, int x, int y) const {
        int d = overDelta(x, y);
        for (int z : col[static_cast<std::size_t>(j)]) {
            if (z == x) continue;
            d += cov[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)] == 1;
            d -= cov[static_cast<std::size_t>(y)][static_cast<std::size_t>(z)] == 0;
        }
        return d;
    }
    void swap(int j, int x, int y) {
        auto& c = col[static_cast<std::size_t>(j)];
        for (int z : c)
            if (z != x) link(x, z, -1);
        for (int z : c)
            if (z != x) link(y, z, 1);
        *std::find(c.begin(), c.end(), x) = y;
        over += overDelta(x, y);
        deg[static_cast<std::size_t>(x)]--, deg[static_cast<std::size_t>(y)]++;
    }
    bool holds(int j, int p) const {
        const auto& c = col[static_cast<std::size_t>(j)];
        return std::find(c.begin(), c.end(), p) != c.end();
    }
    // Columns in the numbering of pairs-free: singles 0..n-5, twins n-4 n-3 and n-2 n-1.
    std::vector<Mask64> masks() const {
        std::vector<Mask64> out;
        for (const auto& c : col) {
            Mask64 x = 0;
            for (int p : c)
                x |= p < singles ? Mask64{1} << p : Mask64{3} << (singles + 2 * (p - singles));
            out.push_back(x);
        }
        std::sort(out.begin(), out.end(), klb::cols::less);
        return out;
    }
};

std::vector<Mask64> readColumns(const std::string& file) {
    std::vector<Mask64> v;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line[0] == '[') continue;
        if (line.front() == '"') line = line.substr(1, line.rfind('"') - 1);
        v.push_back(klb::cols::parse<Mask64>(line));
    }
    return v;
}

}  // namespace

int annealPairsTwinsTabu(int argc, char** argv) {
    int n = 46, count = 73, hi = 12, tenure = 3, spread = 4;
    long every = 0;
    int heavy = -1, heavyDeg = 10, lightDeg = 9;
    std::int64_t degW = 2;
    std::uint64_t seed = 1;
    double secs = 60, bump = 1, smooth = 0, temp = 0;
    std::string startFile, outFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string key, val;
        if (!klb::args::split(a, key, val)) continue;
        if (key == "n")
            n = std::stoi(val);
        else if (key == "count")
            count = std::stoi(val);
        else if (key == "hi")
            hi = std::stoi(val);
        else if (key == "seed")
            seed = std::stoull(val);
        else if (key == "secs")
            secs = std::stod(val);
        else if (key == "tenure")
            tenure = std::stoi(val);
        else if (key == "spread")
            spread = std::max(1, std::stoi(val));
        else if (key == "bump")
            bump = std::stod(val);
        else if (key == "smooth")
            smooth = std::stod(val);
        else if (key == "temp")
            temp = std::stod(val);
        else if (key == "every")
            every = std::stol(val);
        else if (key == "heavy")
            heavy = std::stoi(val);
        else if (key == "heavydeg")
            heavyDeg = std::stoi(val);
        else if (key == "lightdeg")
            lightDeg = std::stoi(val);
        else if (key == "degw")
            degW = std::stoll(val);
        else if (key == "start")
            startFile = val;
        else if (key == "out")
            outFile = val;
    }
    if (n < 8 || n > kMax || count < 2) {
        std::fprintf(
            stderr,
            "usage: klb-anneal pairs-twins-tabu n=46 count=73 hi=12 [seed=] [secs=] [tenure=] [spread=] "
            "[bump=] [smooth=] [start=FILE] [out=FILE]\n");
        return 2;
    }
    std::error_code fsError;
    if (!outFile.empty() && std::filesystem::exists(outFile, fsError) &&
        !std::filesystem::is_regular_file(outFile, fsError)) {
        std::fprintf(stderr, "%s is not a plain file: the best state is renamed over it\n",
                     outFile.c_str());
        return 2;
    }
    Twins s;
    s.init(n, count);
    s.hi = hi;
    // With `heavy`, singles 1..heavy may reach `heavyDeg`` columns and the others `lightDeg``
    // (the degree profile of a table whose light positions hold each pair once).
    s.cap.assign(static_cast<std::size_t>(s.singles), hi);
    if (heavy >= 0)
        for (int p = 0; p < s.singles; ++p)
            s.cap[static_cast<std::size_t>(p)] = p < heavy ? heavyDeg : lightDeg;
    s.degW = degW;
    s.rng = Rng{seed * 0x9E3779B97F4A7C15ull + 5};
    const int singles = s.singles, ta = singles, tb = singles + 1;
    // Column kinds: one through both twins, hi - 1 through each alone, the rest plain.
    const int kinds[3] = {1, hi - 1, hi - 1};
    if (1 + 2 * (hi - 1) > count) {
        std::fprintf(stderr, "count %d too small for twins in %d columns\n", count, hi);
        return 2;
    }
    std::vector<std::vector<int>> wanted;  // twin part of each column
    for (int i = 0; i < kinds[0]; ++i) wanted.push_back({ta, tb});
    for (int i = 0; i < kinds[1]; ++i) wanted.push_back({ta});
    for (int i = 0; i < kinds[2]; ++i) wanted.push_back({tb});
    while (static_cast<int>(wanted.size()) < count) wanted.push_back({});
    // A start in pairs-free's numbering: each column goes to a slot of its kind, singles kept.
    std::vector<std::vector<int>> startSingles(wanted.size());
    std::vector<bool> used(wanted.size(), false);
    if (!startFile.empty()) {
        int placed = 0;
        for (Mask64 x : readColumns(startFile)) {
            std::vector<int> tw, sg;
            for (int p = 0; p < singles; ++p)
                if (x >> p & 1) sg.push_back(p);
            if ((x >> singles & 3) == 3) tw.push_back(ta);
            if ((x >> (singles + 2) & 3) == 3) tw.push_back(tb);
            for (std::size_t j = 0; j < wanted.size(); ++j)
                if (!used[j] && wanted[j] == tw && sg.size() + 2 * tw.size() == 6) {
                    used[j] = true, startSingles[j] = sg, ++placed;
                    break;
                }
        }
        std::fprintf(stderr, "start: %d of %d columns placed\n", placed, count);
    }
    for (std::size_t j = 0; j < wanted.size(); ++j) {
        std::vector<int> c = wanted[j];
        const std::size_t size = 6 - wanted[j].size();  // contracted: a twin is one position of two
        std::vector<int> sg = startSingles[j];
        while (sg.size() + c.size() < size) {
            const int p = s.rng.below(singles);
            if (std::find(sg.begin(), sg.end(), p) == sg.end()) sg.push_back(p);
        }
        c.insert(c.end(), sg.begin(), sg.end());
        s.place(c);
    }
    std::string command = "klb-anneal pairs-twins-tabu";
    for (int i = 1; i < argc; ++i) command += " " + klb::args::rerunnable(argv[i]);
    auto faults = [&] { return s.open.size() + static_cast<std::size_t>(s.over); };
    std::size_t best = faults();
    auto save = [&] {
        if (outFile.empty()) return;
        std::ofstream out(outFile + ".tmp");
        if (best > 0)
            out << "# not a table yet: " << s.open.size() << " pairs open, " << s.over
                << " incidences above the caps; resume with start=this file\n";
        out << "# made by: " << command << "\n[O6N" << n << "F0G22V01]\n";
        for (Mask64 c : s.masks()) out << '"' << klb::cols::write(c, n >= 42 && n <= 54) << "\"\n";
        out.close();
        if (out.fail() || std::rename((outFile + ".tmp").c_str(), outFile.c_str()) != 0)
            std::fprintf(stderr, "cannot write %s\n", outFile.c_str());
    };
    save();
    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    std::int64_t step = 0, bumps = 0;
    struct Move {
        int j, x, y;
    };
    std::vector<Move> ties;
    auto report = [&] {
        if (faults() >= best) return;
        best = faults();
        std::fprintf(stderr, "%zu open, %d above the caps after %.1f s (step %lld)\n",
                     s.open.size(), s.over, elapsed(), static_cast<long long>(step));
        save();
    };
    while (faults() > 0) {
        if ((step & 1023) == 0 && elapsed() > secs) break;
        ++step;
        int u0 = -1, v0 = -1;
        if (!s.open.empty()) {
            const int k =
                s.open[static_cast<std::size_t>(s.rng.below(static_cast<int>(s.open.size())))];
            u0 = k / kMax, v0 = k % kMax;
        }
        std::int64_t bestD = INT64_MAX;
        ties.clear();
        // Bring y (a single) into a column holding p and not y.
        auto consider = [&](int p, int y) {
            if (y >= singles) return;
            for (int j = 0; j < s.b; ++j) {
                if (!s.holds(j, p) || s.holds(j, y)) continue;
                for (int x : s.col[static_cast<std::size_t>(j)]) {
                    if (x == p || x >= singles) continue;
                    const std::int64_t d = s.delta(j, x, y);
                    const bool isTabu =
                        s.tabu[static_cast<std::size_t>(j) * kMax + static_cast<std::size_t>(y)] >
                        step;
                    if (isTabu && !(static_cast<std::int64_t>(faults()) + s.openDelta(j, x, y) <
                                    static_cast<std::int64_t>(best)))
                        continue;
                    if (d < bestD) bestD = d, ties.clear();
                    if (d == bestD) ties.push_back({j, x, y});
                }
            }
        };
        if (u0 < 0) {
            // Every pair held: a position above its cap gives a column to one that has room.
            std::vector<int> high;
            for (int p = 0; p < singles; ++p)
                if (s.excess(p, s.deg[static_cast<std::size_t>(p)]) > 0) high.push_back(p);
            const int x =
                high[static_cast<std::size_t>(s.rng.below(static_cast<int>(high.size())))];
            std::int64_t bd = INT64_MAX;
            for (int j = 0; j < s.b; ++j) {
                if (!s.holds(j, x)) continue;
                for (int y = 0; y < singles; ++y) {
                    if (s.holds(j, y) || y == x) continue;
                    const std::int64_t d = s.delta(j, x, y);
                    if (d < bd) bd = d, ties.clear();
                    if (d == bd) ties.push_back({j, x, y});
                }
            }
            if (ties.empty()) continue;
            const Move mv =
                ties[static_cast<std::size_t>(s.rng.below(static_cast<int>(ties.size())))];
            s.swap(mv.j, mv.x, mv.y);
            s.tabu[static_cast<std::size_t>(mv.j) * kMax + static_cast<std::size_t>(mv.x)] =
                step + tenure + s.rng.below(spread);
            report();
            continue;
        }
        if (temp > 0) {
            // Annealing at a held temperature: one random swap that brings the pair together.
            const int p = s.rng.below(2) ? u0 : v0, y = p == u0 ? v0 : u0;
            if (y >= singles) continue;
            int js[kMax * 2], nj = 0;
            for (int j = 0; j < s.b; ++j)
                if (s.holds(j, p) && !s.holds(j, y)) js[nj++] = j;
            if (nj == 0) continue;
            const int j = js[s.rng.below(nj)];
            const auto& c = s.col[static_cast<std::size_t>(j)];
            const int x = c[static_cast<std::size_t>(s.rng.below(static_cast<int>(c.size())))];
            if (x == p || x >= singles) continue;
            // With `every`, the cost is the weighted one and the open pairs weigh one more every that many steps.
            const double d =
                every > 0 ? static_cast<double>(s.delta(j, x, y)) : s.openDelta(j, x, y);
            if (d <= 0 || s.rng.unit() < std::exp(-d / temp)) s.swap(j, x, y);
            if (every > 0 && step % every == 0) {
                ++bumps;
                for (int o : s.open) {
                    const int a = o / kMax, c = o % kMax;
                    s.w[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)]++;
                    s.w[static_cast<std::size_t>(c)][static_cast<std::size_t>(a)]++;
                }
                if (s.rng.unit() < smooth)
                    for (auto& r : s.w)
                        for (auto& v : r) v = std::max<std::int64_t>(1, v - 1);
            }
            report();
            continue;
        }
        consider(u0, v0);
        consider(v0, u0);
        if (ties.empty()) continue;
        const Move mv = ties[static_cast<std::size_t>(s.rng.below(static_cast<int>(ties.size())))];
        s.swap(mv.j, mv.x, mv.y);
        s.tabu[static_cast<std::size_t>(mv.j) * kMax + static_cast<std::size_t>(mv.x)] =
            step + tenure + s.rng.below(spread);
        if (bestD >= 0 && s.rng.unit() < bump) {
            ++bumps;
            for (int o : s.open) {
                const int a = o / kMax, c = o % kMax;
                s.w[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)]++;
                s.w[static_cast<std::size_t>(c)][static_cast<std::size_t>(a)]++;
            }
            if (s.rng.unit() < smooth)
                for (auto& r : s.w)
                    for (auto& x : r) x = std::max<std::int64_t>(1, x - 1);
        }
        report();
    }
    std::fprintf(stderr, "best %zu faults after %lld steps, %lld weight rounds, %.0f s\n", best,
                 static_cast<long long>(step), static_cast<long long>(bumps), elapsed());
    if (best != 0) return 1;
    // The whole covering checked from scratch in the full numbering before it is written.
    const std::vector<Mask64> cols = s.masks();
    for (int a = 0; a < n; ++a)
        for (int c = a + 1; c < n; ++c) {
            const Mask64 pair = (Mask64{1} << a) | (Mask64{1} << c);
            if (std::none_of(cols.begin(), cols.end(),
                             [&](Mask64 m) { return (m & pair) == pair; })) {
                std::fprintf(stderr, "internal count wrong: pair %d %d open\n", a + 1, c + 1);
                return 3;
            }
        }
    save();
    return 0;
}
