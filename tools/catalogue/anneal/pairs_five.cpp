// Five-number pair coverings (every pair of 1..N in a column of five) with the
// tables' quoted columns kept and every other column strictly between the
// last quoted first column and the first quoted last column, as the stored
// ascending order needs. Simulated annealing in the way of Nurmela and
// Ostergard: a move takes a pair no column holds, a free column with one of
// its positions, and puts the other in place of one of the column's others.
//
//   klb-anneal pairs-five <N> <seed> <seconds> [--t0 T] [--t1 T] [--cycle S]
//                [--tabu|--tabu-all TENURE] [--fixed FILE] [--forbid FILE] [--start FILE]
//                [--out FILE]
//
// The jobs (count, quoted columns, whether position 1 lies in the quoted
// columns only) are built in for 48, 51, 56, 64, 72, 74 and 76 (on 72 and 74
// the stated crossing columns are the middle ones; the transversal columns
// come by --fixed). Each cycle of `cycle` seconds cools from t0 to t1, the
// next one starting from the best state.
// --tabu: tabu search instead: each step makes the best move that covers an
// open pair drawn at random (--tabu-all: of every open pair when 64 or fewer
// are open), a position of a column holding one of its points replaced by the
// other point; the position taken out may not come back into that column for
// TENURE to TENURE + 9 steps, unless the move beats the best.
// --fixed: further columns kept as they are (a design placed by hand).
// --forbid: columns no free column may become (those of a neighbouring table).
// --start: a file of columns (quoted strings, one a line) to begin with; those
// not quoted and inside the window become free columns, the rest are drawn.
// Writes a data-file section headed by the command to --out (stdout when
// none) once every pair is held, else the best state under "# not a table yet"
// (a --start file for the next run).
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "key_args.h"
#include "write_out.h"

namespace {

using Col = std::array<int, 5>;

struct Job {
    int n, count;
    std::vector<const char*> first, middle, last;
    bool oneOnlyQuoted;  // position 1 lies in the quoted columns only
};

const Job kJobs[] = {
    {48, 117, {"1 2 6 1330", "1 3 174647", "1 4 7 2937"}, {}, {"2935404248", "3033364648"}, false},
    {51,
     135,
     {"1 2 9 4045", "1 3 142547", "1 4 6 8 36"},
     {},
     {"2432333651", "2631354448", "3640434445"},
     false},
    {56,
     164,
     {"1 2 505152", "1 3 364248", "1 4 8 2854", "1 5 185355", "1 6 111638", "1 7 9 1213",
      "1 7 233349", "1 8 101426", "1 9 303256", "1 13151727", "1 14254041", "1 19313550",
      "1 20224347", "1 21293551", "1 24343944", "1 26374546"},
     {},
     {"2738424551", "2831454855", "2833385253", "3142434653", "4446475054"},
     true},
    {64,
     207,
     {"1 2 173562", "1 3 133746", "1 4 273336", "1 5 253445", "1 6 155056", "1 7 165259",
      "1 8 294154", "1 9 263943", "1 10195557", "1 11184447", "1 12313849", "1 14304058",
      "1 20244264", "1 21306061", "1 22234853", "1 28325163"},
     {},
     {"3148525662", "3234425961", "3235455260", "3236404157", "3239586264"},
     true},
    {76,
     293,
     {"1 2 9 6476", "1 3 7 5368", "1 4 486072", "1 5 6 6374", "1 8 516769", "1 10182747"},
     {"7 37707374", "1420646673", "1518666768", "1617667076", "2858627072", "3237667275",
      "3543626468", "4447627376"},
     {"5056586367", "5254567576", "5258597476", "5455616774", "5557586875", "6365707173"},
     false},
    {72,
     265,
     {"1 2 8 1213", "1 2 363738", "1 2 646770", "1 3 6 1014", "1 4 5 1169", "1 7 9 1571",
      "1 16222328"},
     {"1 33343550", "1 40616268", "2 44575866", "3 59606469", "1718436971", "1743517072",
      "2255566771", "2629313868", "2763657072"},
     {"5661646672", "5759617071", "5760626772", "5861656769", "5862636471", "5963666768"},
     false},
    {74,
     282,
     {"1 2 4 1171", "1 3 9 1472", "1 5 6 8 74", "1 7 101213", "1 15294357", "1 16304458"},
     {"1 47525673", "4 7 141874", "8 13145373", "1045495674", "1260666972", "1520283874",
      "1761677074", "2022265973", "2743475572", "3033394471", "3135587273", "3442507174"},
     {"5963667071", "6062647073", "6063656874", "6162656671", "6163656973", "6467686971"},
     false},
};

// A field past the end of s reads 0, as one of no position does.
Col parse(const std::string& s) {
    Col c{};
    for (std::size_t i = 0; i < 5; ++i)
        c[i] = 2 * i < s.size() ? std::atoi(s.substr(2 * i, 2).c_str()) : 0;
    std::sort(c.begin(), c.end());
    return c;
}

std::string text(const Col& c) {
    std::string s;
    for (int p : c) {
        char b[4];
        std::snprintf(b, sizeof b, p < 10 ? "%d " : "%d", p);
        s += b;
    }
    if (s.back() == ' ') s.pop_back();  // an all-one-digit column has nine characters
    return s;
}

struct Rng {
    std::uint64_t s;
    std::uint64_t next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int m) { return static_cast<int>(next() % static_cast<std::uint64_t>(m)); }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
};

struct Search {
    int n = 0;
    Col lo{}, hi{};
    std::vector<char> allowed;  // positions a free column may hold
    std::vector<Col> fixed, cols;
    std::set<Col> forbidden;         // columns a free column may not become
    std::vector<std::uint16_t> cov;  // (n + 1) squared, both orders
    std::vector<int> open, where;    // uncovered pairs (a * (n + 1) + b, a < b) and their index

    int id(int a, int b) const { return a * (n + 1) + b; }
    bool inWindow(const Col& c) const {
        return lo < c && c < hi && (forbidden.empty() || !forbidden.count(c));
    }
    void covered(int k) {
        const int i = where[static_cast<std::size_t>(k)];
        const int last = open.back();
        open[static_cast<std::size_t>(i)] = last;
        where[static_cast<std::size_t>(last)] = i;
        open.pop_back();
        where[static_cast<std::size_t>(k)] = -1;
    }
    void uncovered(int k) {
        where[static_cast<std::size_t>(k)] = static_cast<int>(open.size());
        open.push_back(k);
    }
    void pair(int a, int b, int d) {
        if (a > b) std::swap(a, b);
        auto& x = cov[static_cast<std::size_t>(id(a, b))];
        if (d > 0 && x == 0) covered(id(a, b));
        x = static_cast<std::uint16_t>(x + d);
        cov[static_cast<std::size_t>(id(b, a))] = x;
        if (d < 0 && x == 0) uncovered(id(a, b));
    }
    void add(const Col& c, int d) {
        for (std::size_t i = 0; i < 5; ++i)
            for (std::size_t j = i + 1; j < 5; ++j) pair(c[i], c[j], d);
    }
    void reset() {
        cov.assign(static_cast<std::size_t>((n + 1) * (n + 1)), 0);
        where.assign(cov.size(), -1);
        open.clear();
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) uncovered(id(a, b));
        for (const Col& c : fixed) add(c, 1);
        for (const Col& c : cols) add(c, 1);
    }
    Col randomCol(Rng& r) const {
        while (true) {
            std::set<int> s;
            while (s.size() < 5) {
                const int p = 1 + r.below(n);
                if (allowed[static_cast<std::size_t>(p)]) s.insert(p);
            }
            Col c{};
            std::copy(s.begin(), s.end(), c.begin());
            if (inWindow(c)) return c;
        }
    }
};

}  // namespace

int annealPairsFive(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: %s <N: 48|51|56|64|72|74|76> <seed> <seconds> [--t0 T] [--t1 T] [--cycle S] "
            "[--tabu|--tabu-all TENURE] [--fixed FILE] [--forbid FILE] [--start FILE] [--out FILE]\n",
            argv[0]);
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const double seconds = std::atof(argv[3]);
    double t0 = 0.35, t1 = 0.12, cycle = 60;
    std::string start, out, fixedFile, forbidFile;
    int tenure = 0;
    bool tabuAll = false;
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string o = argv[i];
        if (o == "--t0")
            t0 = std::atof(argv[i + 1]);
        else if (o == "--t1")
            t1 = std::atof(argv[i + 1]);
        else if (o == "--cycle")
            cycle = std::atof(argv[i + 1]);
        else if (o == "--start")
            start = argv[i + 1];
        else if (o == "--out")
            out = argv[i + 1];
        else if (o == "--fixed")
            fixedFile = argv[i + 1];
        else if (o == "--forbid")
            forbidFile = argv[i + 1];
        else if (o == "--tabu")
            tenure = std::atoi(argv[i + 1]);
        else if (o == "--tabu-all")
            tenure = std::atoi(argv[i + 1]), tabuAll = true;
        else {
            std::fprintf(stderr, "unknown option %s\n", o.c_str());
            return 2;
        }
    }
    const Job* job = nullptr;
    for (const Job& j : kJobs)
        if (j.n == n) job = &j;
    if (!job) {
        std::fprintf(stderr, "no job for %d numbers\n", n);
        return 2;
    }
    std::string cmd;
    for (int i = 0; i < argc; ++i) cmd += (i ? " " : "") + std::string(argv[i]);

    Search s;
    s.n = n;
    for (const char* t : job->first) s.fixed.push_back(parse(t));
    for (const char* t : job->middle) s.fixed.push_back(parse(t));
    for (const char* t : job->last) s.fixed.push_back(parse(t));
    // Further kept columns (a design under a chosen renaming), one quoted
    // string a line; they must sort inside the window themselves.
    auto readCols = [](const std::string& word, const std::string& file, bool start = false) {
        std::vector<Col> v;
        std::istringstream in(klb::args::readInput(word, file, start));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] == '#') continue;  // comments may quote settings
            const auto a = line.find('"'), b = line.rfind('"');
            if (a == std::string::npos || b <= a) continue;
            // A field of no position ("xx yy") is no column.
            const Col c = parse(line.substr(a + 1, b - a - 1));
            if (c.front() >= 1) v.push_back(c);
        }
        klb::args::needColumns(word, file, v.size());
        return v;
    };
    if (!fixedFile.empty())
        for (const Col& c : readCols("--fixed", fixedFile))
            if (std::find(s.fixed.begin(), s.fixed.end(), c) == s.fixed.end()) s.fixed.push_back(c);
    if (!forbidFile.empty())
        for (const Col& c : readCols("--forbid", forbidFile)) s.forbidden.insert(c);
    s.lo = parse(job->first.back());
    s.hi = parse(job->last.front());
    s.allowed.assign(static_cast<std::size_t>(n + 1), 1);
    s.allowed[0] = 0;
    if (job->oneOnlyQuoted) s.allowed[1] = 0;
    const int nFree = job->count - static_cast<int>(s.fixed.size());
    Rng rng{seed * 0x2545F4914F6CDD1Dull + 17};
    const std::set<Col> fixedSet(s.fixed.begin(), s.fixed.end());
    auto fits = [&](const Col& c) {
        bool ok = s.inWindow(c) && !fixedSet.count(c);
        for (int p : c) ok = ok && s.allowed[static_cast<std::size_t>(p)];
        return ok;
    };
    if (!start.empty())
        for (const Col& c : readCols("--start", start, true))
            if (static_cast<int>(s.cols.size()) < nFree && fits(c)) s.cols.push_back(c);
    while (static_cast<int>(s.cols.size()) < nFree) s.cols.push_back(s.randomCol(rng));
    s.reset();

    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - begin).count(); };
    std::vector<Col> best = s.cols;
    std::size_t bestOpen = s.open.size();
    double cycleStart = 0, lastReport = 0, temp = t0;
    std::vector<int> with;
    long long moves = 0;
    // Tabu search: tabuUntil[column * (n + 1) + p] is the step before which p
    // may not come back into that column.
    std::vector<long long> tabuUntil(
        tenure > 0 ? s.cols.size() * static_cast<std::size_t>(n + 1) : 0, 0);
    struct Move {
        std::size_t ci;
        int out, in;
    };
    std::vector<Move> bestMoves;
    while (tenure > 0 && !s.open.empty()) {
        if ((moves & 1023) == 0) {
            const double now = elapsed();
            if (now > seconds) break;
            if (now - lastReport > 30) {
                lastReport = now;
                std::fprintf(stderr, "%.0f s: %zu open, best %zu\n", now, s.open.size(), bestOpen);
            }
        }
        ++moves;
        // With few pairs open every one of them is looked at, else one at random.
        const bool all = tabuAll && s.open.size() <= 64;
        const int pick = rng.below(static_cast<int>(s.open.size()));
        int delta = 1 << 20;
        bestMoves.clear();
        for (std::size_t o = 0; o < s.open.size(); ++o) {
            if (!all && static_cast<int>(o) != pick) continue;
            const int k = s.open[o];
            const int pa = k / (n + 1), pb = k % (n + 1);
            for (int side = 0; side < 2; ++side) {
                const int a = side ? pb : pa, b = side ? pa : pb;  // a stays, b comes in
                if (!s.allowed[static_cast<std::size_t>(b)]) continue;
                for (std::size_t i = 0; i < s.cols.size(); ++i) {
                    const Col& c = s.cols[i];
                    if (std::find(c.begin(), c.end(), a) == c.end() ||
                        std::find(c.begin(), c.end(), b) != c.end())
                        continue;
                    const bool tabu = tabuUntil[i * static_cast<std::size_t>(n + 1) +
                                                static_cast<std::size_t>(b)] > moves;
                    for (int y0 : c) {
                        if (y0 == a) continue;
                        int dl = 0;
                        for (int y : c)
                            if (y != y0) {
                                dl += s.cov[static_cast<std::size_t>(s.id(y0, y))] == 1;
                                dl -= s.cov[static_cast<std::size_t>(s.id(b, y))] == 0;
                            }
                        if (dl > delta) continue;
                        if (tabu &&
                            static_cast<int>(s.open.size()) + dl >= static_cast<int>(bestOpen))
                            continue;
                        Col e = c;
                        *std::find(e.begin(), e.end(), y0) = b;
                        std::sort(e.begin(), e.end());
                        if (!s.inWindow(e)) continue;
                        if (dl < delta) delta = dl, bestMoves.clear();
                        bestMoves.push_back({i, y0, b});
                    }
                }
            }
        }
        if (bestMoves.empty()) continue;
        const Move m =
            bestMoves[static_cast<std::size_t>(rng.below(static_cast<int>(bestMoves.size())))];
        Col e = s.cols[m.ci];
        s.add(e, -1);
        *std::find(e.begin(), e.end(), m.out) = m.in;
        std::sort(e.begin(), e.end());
        s.add(e, 1);
        s.cols[m.ci] = e;
        tabuUntil[m.ci * static_cast<std::size_t>(n + 1) + static_cast<std::size_t>(m.out)] =
            moves + tenure + rng.below(10);
        if (s.open.size() < bestOpen) {
            bestOpen = s.open.size();
            best = s.cols;
        }
    }
    while (tenure == 0 && !s.open.empty()) {
        if ((moves++ & 4095) == 0) {
            const double now = elapsed();
            if (now > seconds) break;
            if (now - cycleStart > cycle) {
                cycleStart = now;
                s.cols = best;
                s.reset();
            }
            temp = t0 * std::pow(t1 / t0, std::min(1.0, (now - cycleStart) / cycle));
            if (now - lastReport > 30) {
                lastReport = now;
                std::fprintf(stderr, "%.0f s: %zu open, best %zu\n", now, s.open.size(), bestOpen);
            }
        }
        const int k = s.open[static_cast<std::size_t>(rng.below(static_cast<int>(s.open.size())))];
        int a = k / (n + 1), b = k % (n + 1);
        if (rng.below(2)) std::swap(a, b);
        if (!s.allowed[static_cast<std::size_t>(b)]) std::swap(a, b);
        if (!s.allowed[static_cast<std::size_t>(b)]) continue;
        // A free column holding a (any free column when none does), b put in
        // place of whichever of its other positions loses the fewest pairs.
        with.clear();
        if (s.allowed[static_cast<std::size_t>(a)])
            for (std::size_t i = 0; i < s.cols.size(); ++i)
                if (std::find(s.cols[i].begin(), s.cols[i].end(), a) != s.cols[i].end())
                    with.push_back(static_cast<int>(i));
        const std::size_t ci =
            with.empty()
                ? static_cast<std::size_t>(rng.below(static_cast<int>(s.cols.size())))
                : static_cast<std::size_t>(
                      with[static_cast<std::size_t>(rng.below(static_cast<int>(with.size())))]);
        const Col c = s.cols[ci];
        if (std::find(c.begin(), c.end(), b) != c.end()) continue;
        int delta = 1 << 20, ties = 0;
        Col d{};
        for (int y0 : c) {
            if (y0 == a && !with.empty()) continue;
            Col e = c;
            *std::find(e.begin(), e.end(), y0) = b;
            std::sort(e.begin(), e.end());
            if (!s.inWindow(e)) continue;
            int dl = 0;
            for (int y : c)
                if (y != y0) {
                    dl += s.cov[static_cast<std::size_t>(s.id(y0, y))] == 1;
                    dl -= s.cov[static_cast<std::size_t>(s.id(b, y))] == 0;
                }
            if (dl < delta)
                delta = dl, ties = 1, d = e;
            else if (dl == delta && rng.below(++ties) == 0)
                d = e;
        }
        if (delta == 1 << 20) continue;
        if (delta > 0 && rng.unit() >= std::exp(-delta / temp)) continue;
        s.add(c, -1);
        s.add(d, 1);
        s.cols[ci] = d;
        if (s.open.size() < bestOpen) {
            bestOpen = s.open.size();
            best = s.cols;
        }
    }
    bool whole = s.open.empty();
    if (whole) best = s.cols;
    // A column twice is one column too many: give the copy any unused column
    // of the window (every pair is held without it).
    std::set<Col> seen(fixedSet);
    for (Col& c : best)
        while (!seen.insert(c).second) c = s.randomCol(rng);
    std::vector<Col> all(s.fixed);
    all.insert(all.end(), best.begin(), best.end());
    std::sort(all.begin(), all.end());
    const std::size_t nf = job->first.size(), nl = job->last.size();
    for (std::size_t i = 0; whole && i < nf; ++i) whole = all[i] == parse(job->first[i]);
    for (std::size_t i = 0; whole && i < nl; ++i)
        whole = all[all.size() - nl + i] == parse(job->last[i]);
    if (s.open.empty() && !whole)
        std::fprintf(stderr, "every pair held, but a kept column leaves the window\n");
    std::string table;
    char line[256];
    if (whole) {
        std::snprintf(line, sizeof line, " (%.0f s)\n[O5N%02dF0G22V01]\n", elapsed(), n);
        table = "# made by: " + cmd + line;
    } else {
        // The job line and the kept marks let sat/pairs_five_repair.py go on from here.
        auto under = [](std::string t) {
            std::replace(t.begin(), t.end(), ' ', '_');
            return t;
        };
        std::snprintf(line, sizeof line,
                      "# not a table yet: %zu pairs open after %.0f s; made by: ", bestOpen,
                      elapsed());
        table = line + cmd + "\n# job: " + std::to_string(n) + " " + under(text(s.lo)) + " " +
                under(text(s.hi)) + " " + (job->oneOnlyQuoted ? "1" : "0") + "\n";
    }
    for (const Col& c : all)
        table += '"' + text(c) + '"' + (!whole && fixedSet.count(c) ? "  # kept" : "") + "\n";
    if (out.empty())
        std::fputs(table.c_str(), stdout);
    else if (!klb::catalogue::tools::writeFile(out, table))
        return 1;
    std::fprintf(stderr, "%s: %zu pairs open, %lld moves, %.0f s\n", whole ? "whole" : "not whole",
                 bestOpen, moves, elapsed());
    return whole ? 0 : 1;
}
