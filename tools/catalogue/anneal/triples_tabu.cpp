// Weighted tabu search for triple coverings with columns of k positions
// (five-number 3 if 3 and the like): every triple of positions 1..v in a column.
//
//   klb-anneal triples-tabu v count seed seconds [options]
//     -k K          positions a column (default 5)
//     -tenure T     moves during which a position taken out of a column may not
//                   come back into it (default 8; a random 0..T/2 is added)
//     -s FILE       start from these columns (one a line, positions separated
//                   by blanks; lines opening with '#' skipped), the rest drawn
//     -f FILE       columns kept as they stand (counted in `count`)
//     -keep "P Q"   positions no move takes out of a free column or puts into
//                   one: each free column keeps its share of them as started
//                   (a start file then gives every free column)
//     -lo "COL" -hi "COL"  every free column strictly between these two in
//                   ascending order (positions compared first to last)
//     -skip "P Q R" triples holding two or more of these positions are not
//                   asked (columns added afterwards hold them)
//     -uses a,b,... each position's number of columns, exactly ("-": free);
//                   every unit off costs U (-uw U, default 2), and while no
//                   triple is open a move takes an over-used position out of
//                   a column for an under-used one
//     -top P        every free column holds a position P or higher (tables
//                   whose strings all take ten characters: P = 10)
//
// Every move is aimed at one open triple, drawn at random: of the free columns
// holding two of its positions, one gives up a position outside the triple for
// the third. All such moves are weighed and the best one not tabu is made (a
// tabu move only when it reaches fewer open triples than ever). The cost is the
// sum of the weights of the open triples; each time the best move does not
// lower it, every open triple weighs one more, so the search leaves a local
// minimum by making the triples that stay open dearer.
// Counted in moves, so a seed gives the same columns on any machine.
// Prints "# made by:", "# open K" while some triple has no column (with -uses,
// K also counts the units of usage off), and the
// columns in ascending order; exit status 0 only when every triple is held.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "column_mask.h"
#include "key_args.h"
#include "splitmix.h"

namespace {

using klb::catalogue::tools::Rng;

std::vector<std::uint32_t> leggiColonne(const char* word, const std::string& path, bool start) {
    std::vector<std::uint32_t> out;
    std::istringstream in(klb::args::readInput(word, path, start));
    std::string l;
    while (std::getline(in, l)) {
        if (l.empty() || l[0] == '#') continue;
        std::istringstream s(l);
        std::uint32_t m = 0;
        int p;
        while (s >> p) m |= 1u << (p - 1);
        if (m) out.push_back(m);
    }
    klb::args::needColumns(word, path, out.size());
    return out;
}

// Columns of one size: ascending order of their positions.
constexpr auto lexLess = klb::cols::less;

}  // namespace

int annealTriplesTabu(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(
            stderr,
            "usage: triples-tabu v count seed seconds [-k K] [-tenure T] [-s FILE] [-f FILE]\n");
        return 2;
    }
    const int v = std::atoi(argv[1]), count = std::atoi(argv[2]);
    const unsigned long seed = std::strtoul(argv[3], nullptr, 10);
    const double secs = std::atof(argv[4]);
    int k = 5, tenure = 8;
    std::string startFile, fixedFile;
    std::uint32_t keep = 0, lo = 0, hi = 0, skip = 0;
    int top = 0;
    long uw = 2;
    std::vector<int> uses;
    auto maschera = [](const char* t) {
        std::istringstream s(t);
        std::uint32_t m = 0;
        int p;
        while (s >> p) m |= 1u << (p - 1);
        return m;
    };
    std::string command = "klb-anneal triples-tabu";
    // Quoted where it holds blanks, so the line can be run again as it stands.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        command += " " + (a.find(' ') != std::string::npos ? '"' + a + '"' : a);
    }
    for (int i = 5; i + 1 < argc; i += 2) {
        const std::string o = argv[i];
        if (o == "-k")
            k = std::atoi(argv[i + 1]);
        else if (o == "-tenure")
            tenure = std::atoi(argv[i + 1]);
        else if (o == "-s")
            startFile = argv[i + 1];
        else if (o == "-f")
            fixedFile = argv[i + 1];
        else if (o == "-keep")
            keep = maschera(argv[i + 1]);
        else if (o == "-lo")
            lo = maschera(argv[i + 1]);
        else if (o == "-hi")
            hi = maschera(argv[i + 1]);
        else if (o == "-top")
            top = std::atoi(argv[i + 1]);
        else if (o == "-skip")
            skip = maschera(argv[i + 1]);
        else if (o == "-uw")
            uw = std::atol(argv[i + 1]);
        else if (o == "-uses") {
            std::istringstream in(argv[i + 1]);
            std::string x;
            while (std::getline(in, x, ',')) uses.push_back(x == "-" ? -1 : std::stoi(x));
        } else {
            std::fprintf(stderr, "unknown option %s\n", o.c_str());
            return 2;
        }
    }
    if (v < k || v > 31 || k < 3 || k > 12 || count <= 0) {
        std::fprintf(stderr, "need 3 <= k <= 12, k <= v <= 31 and a count\n");
        return 2;
    }
    std::vector<std::uint32_t> fixed;
    if (!fixedFile.empty()) fixed = leggiColonne("-f", fixedFile, false);
    std::vector<std::uint32_t> start;
    if (!startFile.empty()) start = leggiColonne("-s", startFile, true);
    const int nFixed = static_cast<int>(fixed.size());
    const int nFree = count - nFixed;
    if (nFree <= 0) return std::fprintf(stderr, "no free column\n"), 2;
    auto inWindow = [&](std::uint32_t m) {
        return (!lo || lexLess(lo, m)) && (!hi || lexLess(m, hi)) &&
               (top <= 1 || (m >> (top - 1)) != 0);
    };

    // Triple (a, b, c) of 0-based positions, any order, to its index.
    std::vector<int> idx(static_cast<std::size_t>(v * v * v), -1);
    std::vector<std::uint32_t> tMask;
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b)
            for (int c = b + 1; c < v; ++c) {
                const int x = static_cast<int>(tMask.size());
                tMask.push_back(1u << a | 1u << b | 1u << c);
                for (int p : {a * v * v + b * v + c, a * v * v + c * v + b, b * v * v + a * v + c,
                              b * v * v + c * v + a, c * v * v + a * v + b, c * v * v + b * v + a})
                    idx[static_cast<std::size_t>(p)] = x;
            }
    const int nT = static_cast<int>(tMask.size());
    auto tri = [&](int a, int b, int c) {
        return idx[static_cast<std::size_t>(a * v * v + b * v + c)];
    };

    Rng rng{seed};
    std::vector<std::uint32_t> cols = fixed;
    std::unordered_set<std::uint32_t> taken(fixed.begin(), fixed.end());
    for (std::uint32_t m : start)
        if (static_cast<int>(cols.size()) < count && __builtin_popcount(m) == k &&
            !taken.count(m) && inWindow(m))
            cols.push_back(m), taken.insert(m);
    if (keep && static_cast<int>(cols.size()) < count)
        return std::fprintf(stderr, "-keep wants every free column in the start file\n"), 2;
    while (static_cast<int>(cols.size()) < count) {
        std::uint32_t m = 0;
        while (__builtin_popcount(m) < k) m |= 1u << rng.below(v);
        if (inWindow(m) && taken.insert(m).second) cols.push_back(m);
    }

    std::vector<int> cover(static_cast<std::size_t>(nT), 0);
    std::vector<long> weight(static_cast<std::size_t>(nT), 1);
    std::vector<int> open, where(static_cast<std::size_t>(nT), -1);
    auto bump = [&](int x, int d) {
        int& c = cover[static_cast<std::size_t>(x)];
        c += d;
        int& w = where[static_cast<std::size_t>(x)];
        if (c == 0 && w < 0)
            w = static_cast<int>(open.size()), open.push_back(x);
        else if (c > 0 && w >= 0) {
            const int last = open.back();
            open[static_cast<std::size_t>(w)] = last, where[static_cast<std::size_t>(last)] = w;
            open.pop_back(), w = -1;
        }
    };
    auto pos = [&](std::uint32_t m, int* out) {
        int n = 0;
        for (; m; m &= m - 1) out[n++] = __builtin_ctz(m);
        return n;
    };
    // A triple not asked counts as held many times over: it never opens.
    for (int x = 0; x < nT; ++x)
        bump(x, __builtin_popcount(tMask[static_cast<std::size_t>(x)] & skip) >= 2 ? 1 << 20 : 0);
    for (std::uint32_t m : cols) {
        int p[32];
        const int n = pos(m, p);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c) bump(tri(p[a], p[b], p[c]), 1);
    }

    if (!uses.empty() && static_cast<int>(uses.size()) != v)
        return std::fprintf(stderr, "-uses wants %d entries\n", v), 2;
    std::vector<int> usage(static_cast<std::size_t>(v), 0);
    for (std::uint32_t m : cols)
        for (; m; m &= m - 1) ++usage[static_cast<std::size_t>(__builtin_ctz(m))];
    auto off = [&](int p, int u) {
        return uses.empty() || uses[static_cast<std::size_t>(p)] < 0
                   ? 0
                   : std::abs(u - uses[static_cast<std::size_t>(p)]);
    };
    long dev = 0;
    for (int p = 0; p < v; ++p) dev += off(p, usage[static_cast<std::size_t>(p)]);
    // The change in the usage cost when p leaves a column and q enters it.
    auto usoD = [&](int p, int q) {
        const int up = usage[static_cast<std::size_t>(p)], uq = usage[static_cast<std::size_t>(q)];
        return static_cast<long>(off(p, up - 1) - off(p, up) + off(q, uq + 1) - off(q, uq));
    };

    // tabu[col * v + p]: the move at which p may come back into column col.
    std::vector<long> tabu(static_cast<std::size_t>(count * v), 0);
    std::size_t best = open.size() + static_cast<std::size_t>(dev);
    std::vector<std::uint32_t> bestCols = cols;
    long move = 0;
    const auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    struct Mossa {
        int col, out, in;
    };
    std::vector<Mossa> pari;
    while (!open.empty() || dev > 0) {
        if ((++move & 0x3FF) == 0 && elapsed() > secs) break;
        long bestD = 0;
        pari.clear();
        if (dev > 0 && (open.empty() || rng.below(4) == 0)) {
            // Aimed at the usages: an over-used position leaves a column for
            // an under-used one.
            std::vector<int> sopra, sotto;
            for (int p = 0; p < v; ++p) {
                if (uses[static_cast<std::size_t>(p)] < 0 || (1u << p & keep)) continue;
                if (usage[static_cast<std::size_t>(p)] > uses[static_cast<std::size_t>(p)])
                    sopra.push_back(p);
                if (usage[static_cast<std::size_t>(p)] < uses[static_cast<std::size_t>(p)])
                    sotto.push_back(p);
            }
            if (sopra.empty() || sotto.empty()) continue;
            const int p =
                sopra[static_cast<std::size_t>(rng.below(static_cast<int>(sopra.size())))];
            for (int c = nFixed; c < count; ++c) {
                const std::uint32_t m = cols[static_cast<std::size_t>(c)];
                if (!(m >> p & 1)) continue;
                for (int q : sotto) {
                    if (m >> q & 1) continue;
                    const std::uint32_t nm = (m & ~(1u << p)) | (1u << q);
                    if (taken.count(nm) || !inWindow(nm)) continue;
                    int r[32];
                    const int n = pos(m & ~(1u << p), r);
                    long d = uw * usoD(p, q);
                    for (int a = 0; a < n; ++a)
                        for (int b = a + 1; b < n; ++b) {
                            const int out = tri(r[a], r[b], p), in = tri(r[a], r[b], q);
                            if (cover[static_cast<std::size_t>(out)] == 1)
                                d += weight[static_cast<std::size_t>(out)];
                            if (cover[static_cast<std::size_t>(in)] == 0)
                                d -= weight[static_cast<std::size_t>(in)];
                        }
                    if (tabu[static_cast<std::size_t>(c * v + q)] > move) continue;
                    if (pari.empty() || d < bestD) bestD = d, pari.clear();
                    if (d == bestD) pari.push_back({c, p, q});
                }
            }
        } else {
            const int target =
                open[static_cast<std::size_t>(rng.below(static_cast<int>(open.size())))];
            const std::uint32_t tm = tMask[static_cast<std::size_t>(target)];
            for (int c = nFixed; c < count; ++c) {
                const std::uint32_t m = cols[static_cast<std::size_t>(c)];
                const std::uint32_t miss = tm & ~m;
                if (__builtin_popcount(miss) != 1) continue;
                if (miss & keep) continue;
                const int q = __builtin_ctz(miss);
                for (std::uint32_t spare = m & ~tm & ~keep; spare; spare &= spare - 1) {
                    const int p = __builtin_ctz(spare);
                    const std::uint32_t nm = (m & ~(1u << p)) | miss;
                    if (taken.count(nm) || !inWindow(nm)) continue;
                    int r[32];
                    const int n = pos(m & ~(1u << p), r);
                    long d = uses.empty() ? 0 : uw * usoD(p, q);
                    int gain = 0, loss = 0;
                    for (int a = 0; a < n; ++a)
                        for (int b = a + 1; b < n; ++b) {
                            const int out = tri(r[a], r[b], p), in = tri(r[a], r[b], q);
                            if (cover[static_cast<std::size_t>(out)] == 1)
                                d += weight[static_cast<std::size_t>(out)], ++loss;
                            if (cover[static_cast<std::size_t>(in)] == 0)
                                d -= weight[static_cast<std::size_t>(in)], ++gain;
                        }
                    const bool isTabu = tabu[static_cast<std::size_t>(c * v + q)] > move;
                    const bool aspire =
                        open.size() + static_cast<std::size_t>(dev + usoD(p, q) + loss) <
                        best + static_cast<std::size_t>(gain);
                    if (isTabu && !aspire) continue;
                    if (pari.empty() || d < bestD) bestD = d, pari.clear();
                    if (d == bestD) pari.push_back({c, p, q});
                }
            }
        }
        if (pari.empty()) continue;
        const Mossa mv = pari[static_cast<std::size_t>(rng.below(static_cast<int>(pari.size())))];
        const std::uint32_t m = cols[static_cast<std::size_t>(mv.col)];
        const std::uint32_t nm = (m & ~(1u << mv.out)) | (1u << mv.in);
        int r[32];
        const int n = pos(m & ~(1u << mv.out), r);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                bump(tri(r[a], r[b], mv.out), -1);
                bump(tri(r[a], r[b], mv.in), 1);
            }
        taken.erase(m), taken.insert(nm);
        cols[static_cast<std::size_t>(mv.col)] = nm;
        dev += usoD(mv.out, mv.in);
        --usage[static_cast<std::size_t>(mv.out)], ++usage[static_cast<std::size_t>(mv.in)];
        tabu[static_cast<std::size_t>(mv.col * v + mv.out)] =
            move + tenure + rng.below(tenure / 2 + 1);
        if (bestD >= 0)
            for (int x : open) ++weight[static_cast<std::size_t>(x)];
        if (open.size() + static_cast<std::size_t>(dev) < best) {
            best = open.size() + static_cast<std::size_t>(dev), bestCols = cols;
            std::fprintf(stderr, "%zu open after %ld moves, %.1f s\n", best, move, elapsed());
        }
    }
    std::fprintf(stderr, "best %zu open, %ld moves, %.1f s\n", best, move, elapsed());
    std::sort(bestCols.begin(), bestCols.end(), lexLess);
    std::printf("# made by: %s\n", command.c_str());
    if (best > 0) std::printf("# open %zu\n", best);
    for (std::uint32_t m : bestCols) {
        std::string s;
        for (int p = 0; p < v; ++p)
            if (m >> p & 1) s += (s.empty() ? "" : " ") + std::to_string(p + 1);
        std::printf("%s\n", s.c_str());
    }
    return best > 0 ? 1 : 0;
}
