// Offline search for six-number 4-if-5 tables (every triple whole) built as
// a smaller such table plus one position: the base columns stay, and the new
// columns all hold the new position p. A five-set with p is then met in four
// by a base column holding its other four, or by a new column holding p and
// three of them; the triples with p need every pair of the others in one new
// column. So only the new columns' five other positions are searched, by
// annealing on the four-sets no base column holds whole and on the pairs.
//
//   klb-lotto 4if5-extend <base file> <n> <p> <count> <seed> <seconds> [--fix "cols"...]
//                  [--after col] [--before col] [--cool T0 T1 steps]
//
// The base file holds the base table's columns, one a line (positions
// separated by blanks), already relabelled onto 1..n without p. `--fix`
// gives columns that must be present (those without p join the base); free
// new columns must lie strictly between `--after` and `--before` in ascending
// order. Prints the whole table in ascending order when found, or the best
// state and its cost. tools/catalogue/rename/base_4if5_18.py writes a base from the
// table on 18 numbers.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"

namespace {

using Mask = std::uint32_t;  // bit q - 1 = position q

Mask readCol(const std::string& s) {
    std::istringstream in(s);
    Mask x = 0;
    int q;
    while (in >> q) x |= Mask{1} << (q - 1);
    return x;
}

// Ascending order of six-sets: the lowest position held by one only decides.
bool less(Mask a, Mask b) {
    const Mask d = a ^ b;
    return d != 0 && (a & d & (~d + 1)) != 0;
}

std::string show(Mask x) {
    std::string s;
    for (int q = 1; q <= 32; ++q)
        if (x >> (q - 1) & 1) s += (s.empty() ? "" : " ") + std::to_string(q);
    return s;
}

// Full check by the catalogue's own verifier: 4 if 5, every triple whole,
// every column needed. Returns the number of faults (0: a table).
int verify(const std::vector<Mask>& cols, int n, bool report) {
    std::vector<std::string> strings;
    for (Mask x : cols) {
        std::vector<int> pos;
        for (int q = 1; q <= n; ++q)
            if (x >> (q - 1) & 1) pos.push_back(q);
        strings.push_back(klb::stringaColonna(pos));
    }
    klb::EsitoVerifica e;
    const klb::TabellaLetta t = klb::LeggiTabella(strings, n, 6, e);
    if (!e.ok) {
        std::fprintf(stderr, "check: the columns do not read as a table\n");
        return 1;
    }
    const bool g45 = klb::garanziaTSeM(t, 4, 5), g33 = klb::garanziaTSeM(t, 3, 3);
    const auto needed = klb::colonneNecessarie(t, 4, 5);
    const int spare = static_cast<int>(std::count(needed.begin(), needed.end(), false));
    if (report)
        std::fprintf(stderr, "check: 4 if 5 %s, every triple whole %s, %d columns to spare\n",
                     g45 ? "yes" : "no", g33 ? "yes" : "no", spare);
    return !g45 + !g33 + spare;
}

}  // namespace

int lottoExtend4if5(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr,
                     "usage: %s <base file> <n> <p> <count> <seed> <seconds> [--fix \"cols\"...] "
                     "[--after col] [--before col] [--cool T0 T1 steps]\n",
                     argv[0]);
        return 2;
    }
    const int n = std::atoi(argv[2]), p = std::atoi(argv[3]) - 1, count = std::atoi(argv[4]);
    const unsigned seed = static_cast<unsigned>(std::atoi(argv[5]));
    const double seconds = std::atof(argv[6]);
    std::vector<Mask> fixedNew;
    Mask after = 0, before = 0;
    double T0 = 0.6, T1 = 0.05;
    long steps = 20000000;
    for (int i = 7; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--fix" && i + 1 < argc)
            fixedNew.push_back(readCol(argv[++i]));
        else if (a == "--after" && i + 1 < argc)
            after = readCol(argv[++i]);
        else if (a == "--before" && i + 1 < argc)
            before = readCol(argv[++i]);
        else if (a == "--cool" && i + 3 < argc) {
            T0 = std::atof(argv[i + 1]), T1 = std::atof(argv[i + 2]),
            steps = std::atol(argv[i + 3]);
            i += 3;
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    std::vector<Mask> base;
    {
        std::ifstream in(argv[1]);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 2;
        }
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#') {
                const Mask x = readCol(line);
                if (__builtin_popcount(x) != 6 || (x >> p & 1) || x >> n) {
                    std::fprintf(stderr, "bad base column: %s\n", line.c_str());
                    return 2;
                }
                base.push_back(x);
            }
    }
    const Mask P = Mask{1} << p;
    // Fixed columns without p count as base columns.
    for (std::size_t i = 0; i < fixedNew.size();) {
        const Mask f = fixedNew[i];
        if (__builtin_popcount(f) != 6 || f >> n) {
            std::fprintf(stderr, "bad fixed column: %s\n", show(f).c_str());
            return 2;
        }
        if (f & P) {
            ++i;
            continue;
        }
        if (std::find(base.begin(), base.end(), f) == base.end()) base.push_back(f);
        fixedNew.erase(fixedNew.begin() + static_cast<long>(i));
    }
    const int nFree = count - static_cast<int>(base.size()) - static_cast<int>(fixedNew.size());
    if (nFree < 0) {
        std::fprintf(stderr, "count too small for the base and fixed columns\n");
        return 2;
    }
    const std::size_t full = std::size_t{1} << n;
    // Four-sets (without p) no base column holds whole: each needs a new
    // column holding three of it. Pairs (without p) need one holding both.
    std::vector<std::uint8_t> need4(full, 0), cov(full, 0);
    std::vector<char> present(full, 0);
    for (Mask s = 0; s < full; ++s)
        if (__builtin_popcount(s) == 4 && !(s & P)) need4[s] = 1;
    for (Mask x : base) {
        present[x] = 1;
        for (Mask s = x; s; s = (s - 1) & x)
            if (__builtin_popcount(s) == 4) need4[s] = 0;
    }
    int others[32], no = 0;
    for (int q = 0; q < n; ++q)
        if (q != p) others[no++] = q;

    std::mt19937_64 rng(seed);
    auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<std::uint64_t>(k)); };
    auto fits = [&](Mask x) {
        return !present[x] && (!after || less(after, x)) && (!before || less(x, before));
    };
    long long cost = 0;
    // cov[s]: new columns holding three or more of four-set s, or both of pair s.
    auto addCol = [&](Mask y, int d) {  // y: the five positions besides p
        for (Mask s = y; s; s = (s - 1) & y) {
            const int k = __builtin_popcount(s);
            if (k == 2) {
                if (d > 0 && cov[s]++ == 0) cost -= 2;
                if (d < 0 && --cov[s] == 0) cost += 2;
            } else if (k == 3) {
                for (int i = 0; i < no; ++i) {
                    const Mask q = s | Mask{1} << others[i];
                    if ((y >> others[i] & 1) || !need4[q]) continue;
                    if (d > 0 && cov[q]++ == 0) --cost;
                    if (d < 0 && --cov[q] == 0) ++cost;
                }
            } else if (k == 4 && need4[s]) {
                if (d > 0 && cov[s]++ == 0) --cost;
                if (d < 0 && --cov[s] == 0) ++cost;
            }
        }
    };
    for (Mask s = 0; s < full; ++s) {
        if (need4[s]) ++cost;
        if (__builtin_popcount(s) == 2 && !(s & P)) cost += 2;
    }
    for (Mask f : fixedNew) present[f] = 1, addCol(f & ~P, +1);
    std::vector<Mask> col(static_cast<std::size_t>(nFree));
    for (Mask& y : col) {
        Mask x;
        do {
            y = 0;
            while (__builtin_popcount(y) < 5) y |= Mask{1} << others[pick(no)];
            x = y | P;
        } while (!fits(x));
        present[x] = 1;
        addCol(y, +1);
    }

    const auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    const double factor = std::pow(T1 / T0, 10000.0 / static_cast<double>(steps));
    double T = T0;
    long long best = cost;
    std::vector<Mask> bestCol = col;
    long moves = 0;
    int round = 0;
    // A move: one position of one free new column replaced. Priced by
    // applying it and undoing it when refused; the columns are few and small.
    while (cost > 0 && elapsed() < seconds && nFree > 0) {
        ++moves;
        const int j = pick(nFree);
        const Mask y = col[static_cast<std::size_t>(j)];
        int a, b;
        do a = others[pick(no)];
        while (!(y >> a & 1));
        do b = others[pick(no)];
        while (y >> b & 1);
        const Mask z = (y & ~(Mask{1} << a)) | Mask{1} << b;
        if (!fits(z | P)) continue;
        const long long before = cost;
        addCol(y, -1);
        addCol(z, +1);
        const long long d = cost - before;
        if (d <= 0 ||
            std::generate_canonical<double, 32>(rng) < std::exp(-static_cast<double>(d) / T)) {
            present[y | P] = 0, present[z | P] = 1;
            col[static_cast<std::size_t>(j)] = z;
            if (cost < best) best = cost, bestCol = col;
        } else {
            addCol(z, -1);
            addCol(y, +1);
        }
        if (moves % 10000 == 0) {
            T *= factor;
            if (T < T1) {
                T = T0, ++round;
                std::fprintf(stderr, "%.0fs round %d cost %lld best %lld\n", elapsed(), round, cost,
                             best);
            }
        }
    }
    if (cost == 0) bestCol = col;
    std::vector<Mask> all = base;
    for (Mask f : fixedNew) all.push_back(f);
    for (Mask y : bestCol) all.push_back(y | P);
    std::sort(all.begin(), all.end(), less);
    const int faults = verify(all, n, true);
    std::printf("# %s: extension cost %lld after %ld moves, %.0f s (seed %u)\n",
                faults == 0 ? "table" : "not a table yet", best, moves, elapsed(), seed);
    for (Mask x : all) std::printf("%s\n", show(x).c_str());
    return faults == 0 ? 0 : 1;
}
