// Free annealing for six-number pair coverings (the 2-if-2 tables on 36 to 38
// numbers), then a renaming onto the telling first and last columns.
//
//   klb-anneal pairs-36to38 anneal <N> <count> <dmin> <dmax> <top> <seed> <seconds> <out>
//                [--temp T] [--keep file] [--pool file k] [--forbid file]
//       Columns free of any telling column or order: every pair of 1..N in a
//       column is the aim, each position's degree outside [dmin, dmax] costs,
//       and position <top> (0: none) must lie in exactly dmax columns (the
//       stated maximum). --keep: columns kept as they are (counted in
//       <count>); --pool: k further columns drawn from the file's columns
//       (a move swaps one for another); --forbid: columns the free ones must
//       not equal; --between first last (data-file strings): the free columns
//       must sort strictly between these two (the telling columns of a
//       table on N-1 numbers whose columns are kept: no renaming needed).
//       --degrees file: each position's exact degree (N numbers)
//       instead of the window; --triples t: exactly t pairs held three times
//       and none more, as a cost; --kept-once w: a pair of a column of the
//       first --keep file held again costs w; --repair-at c: with --degrees,
//       the cost of a near state (default 4); --swap f: a share f of the
//       moves exchange a position of one free column with one of another
//       (degrees stay: the move for exact degrees); --wswap: the weighted
//       search (--weights) by such exchanges only. --orbit m b: the first
//       b*m free columns are b base columns developed under the shift of
//       order m (positions 1..k*m in k orbits of m, the rest fixed), moved
//       together. --repair k: at each
//       state within two pairs of a table, the exact repair below with k
//       columns (k = 2 takes a few milliseconds). --init file: the
//       first free columns start as given; --lock p,q,...: positions that no
//       move takes out of or puts into a free column (the free columns keep
//       the locked positions they start with). Writes <out> (one column a
//       line, positions blank-separated) when every pair is covered within
//       the degrees, else <out>.best with the best state; exit 0 on success.
//   klb-anneal pairs-36to38 array36 <rows> <dmin> <dmax> <seed> <seconds> <out> [temperature]
//                [--extra cells] [--no-top]
//       36 numbers as six groups of six, each group one column, the pairs
//       across groups from <rows> free rows of a covering array annealed with
//       the degree window as a cost (position 1 in dmax columns). Found the
//       table on 36 numbers: array36 41 7 9 1 90 (46 s), then rename.
//       --extra puts positions 37, 38, ... into given cells of the rows
//       (row:group:extra;...), for the tables on 37 and 38 numbers.
//       --fix-rows file: rows kept as they are (six symbols 0..5 a line),
//       placed last; --forbid-rows file: rows the others must not repeat.
//       Writes the array too (<out>.rows), for a table sharing its rows.
//   klb-anneal pairs-36to38 repair <N> <dmin> <dmax> <k> <table> <out> [samples seed]
//                [--degrees file] [--from k] [--forbid file] [--triples t] [--between first last]
//       Exact repair of a best state (one column a line): every k columns in
//       turn (or `samples` random sets of k) are taken out and k new ones
//       sought by backtracking that cover all pairs again within the degree
//       window. --degrees: each position's exact degree instead (a file of N
//       numbers), the new columns filled from what positions lack; --from:
//       the first k columns stay; --forbid: columns not to bring in;
//       --triples: exactly t pairs held three times, none more; --between:
//       new columns sort strictly between the two (as for anneal).
//   klb-anneal pairs-36to38 rename <N> <first> <last> <seed> <table> [<table on N-1>]
//       Renames the positions of <table> (as written by anneal) so that the
//       two telling columns (data-file strings) are its own and every other
//       column lies strictly between them in ascending order; with a second
//       table on N-1 numbers (the first's columns without its position N
//       where shared), both are renamed together, position N staying last.
//       Prints the data-file body of each table, columns sorted.
//
// Why free: with the telling columns and the order fixed the annealing on 36
// and 37 numbers stalled; a renaming keeps every pair covered and every
// degree, and with two telling columns only a few columns are at risk.
// The table on 37 numbers came from the one on 36: its 32 columns that the
// two share kept (--keep), the 18 others free (--forbid the 36 table, so
// that exactly 32 are shared; --between its telling columns, so that neither
// table is renamed). Which 32 are kept decides: chosen for the fewest pairs
// they cover twice (6), one such set gave the table in under a second, two
// other sets as good by that count stall at one open pair (each its own),
// and the kept columns drawn as a --pool stall at 10 (they cover too many
// pairs twice and leave too few incidences for the rest). Before that, over
// 26 lines of pg5_lines31.txt (--pool) the annealing stalled at one pair.
// 38 came down from the table on 39 with klb-anneal pairs-free; before that the
// annealing here stalled at four pairs, the arrays with an extra position
// (38: 16 cells) at 9.
// On 58 numbers (open), the 72 columns of T(9) kept and the input files of
// pairs_t9_pb.py files: with exact degrees and 24 pairs held three times the
// annealing stalls at 8 to 10 (pairs open plus degrees off) within 2 min
// whatever the left-out columns, the cooling or --swap; without the first and
// last column, the table on 57 and the triples, at 7 to 9; --kept-once 1,
// --lock of the outer positions 55..58 (one column for each pair of them),
// --pool over the columns through 22 or 36, and --wswap all did worse. Best
// state: 2if2_n58.txt.
// On 60 numbers (the 59 kept columns of T(9) and the files of pairs_t9_pb.py
// files 60), degrees in the window 12..14: cooling cycles from 0.35 to 0.6
// stall at 4 pairs open, the weighted search at 5; resumed with --init and
// --swap 0.3, cooling 0.3 to 0.05 gave 2, a held temperature of 0.12 one,
// and 0.14 the table (173 s). As for pairs-free, the temperature decides.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "column_mask.h"
#include "key_args.h"
#include "relabel_tell.h"
#include "splitmix.h"
#include "write_out.h"

namespace {

using klb::catalogue::tools::Rng;
using Col = std::vector<int>;  // 0-based positions, ascending

// The columns of the file path, named by the argument word.
std::vector<Col> readCols(const std::string& word, const std::string& path, bool start = false) {
    std::istringstream f(klb::args::readInput(word, path, start));
    std::vector<Col> r;
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream s(line);
        Col c;
        int p;
        while (s >> p) c.push_back(p - 1);
        if (c.empty()) continue;
        if (c.size() != 6) {
            std::fprintf(stderr, "%s: a column of %zu positions\n", path.c_str(), c.size());
            std::exit(2);
        }
        std::sort(c.begin(), c.end());
        r.push_back(c);
    }
    klb::args::needColumns(word, path, r.size());
    return r;
}

bool writeCols(const std::string& path, const std::vector<Col>& cols) {
    std::ostringstream f;
    for (auto c : cols) {
        std::sort(c.begin(), c.end());
        for (int i = 0; i < 6; ++i) f << c[static_cast<std::size_t>(i)] + 1 << (i < 5 ? ' ' : '\n');
    }
    return klb::catalogue::tools::writeFile(path, f.str());
}

struct Anneal {
    int n, count, dmin, dmax, top;
    std::vector<Col> col;      // current columns; the first nKeep are kept
    int nKeep = 0, nPool = 0;  // then nPool columns drawn from pool
    std::vector<Col> pool;     // pool columns; inPool marks those in use
    std::vector<char> poolUsed;
    std::vector<int> slotPool;  // pool index of each pool slot
    std::set<Col> forbid;
    Col lowest, highest;  // --between: free columns sort strictly inside
    std::vector<int> cov, deg;
    std::vector<int> unc, uncAt;  // uncovered pairs (a*n+b, a<b) and their places
    long degCost = 0;
    double wDeg = 1.0;
    std::vector<int> target;     // exact degree per position (--degrees), else the window
    int triples = -1;            // pairs wanted three times, none more (--triples), else free
    long n3 = 0, n4 = 0;         // pairs held three times, and more than three
    std::vector<char> keptPair;  // pairs of kept columns, priced wKept when held again
    double wKept = 0;
    int nOnce = 0;  // the columns of the first --keep file
    long keptAgain = 0;

    int pid(int a, int b) const { return a < b ? a * n + b : b * n + a; }
    void addU(int q) {
        uncAt[static_cast<std::size_t>(q)] = static_cast<int>(unc.size()), unc.push_back(q);
    }
    void delU(int q) {
        const int i = uncAt[static_cast<std::size_t>(q)];
        unc[static_cast<std::size_t>(i)] = unc.back();
        uncAt[static_cast<std::size_t>(unc.back())] = i;
        unc.pop_back();
    }
    long dc(int p, int d) const {
        if (!target.empty()) return std::abs(d - target[static_cast<std::size_t>(p)]);
        long c = d < dmin ? dmin - d : d > dmax ? d - dmax : 0;
        if (p == top) c += std::abs(d - dmax);
        return c;
    }
    void build() {
        cov.assign(static_cast<std::size_t>(n * n), 0);
        deg.assign(static_cast<std::size_t>(n), 0);
        for (const auto& c : col) {
            for (int i = 0; i < 6; ++i) {
                ++deg[static_cast<std::size_t>(c[static_cast<std::size_t>(i)])];
                for (int j = i + 1; j < 6; ++j)
                    ++cov[static_cast<std::size_t>(
                        pid(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(j)]))];
            }
        }
        unc.clear();
        uncAt.assign(static_cast<std::size_t>(n * n), -1);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (!cov[static_cast<std::size_t>(pid(a, b))]) addU(pid(a, b));
        degCost = 0;
        for (int p = 0; p < n; ++p) degCost += dc(p, deg[static_cast<std::size_t>(p)]);
        n3 = n4 = 0;
        for (int v : cov) n3 += v == 3, n4 += v > 3 ? v - 3 : 0;
        keptPair.assign(cov.size(), 0);
        keptAgain = 0;
        if (wKept > 0) {
            for (int j = 0; j < nOnce; ++j)
                for (int a : col[static_cast<std::size_t>(j)])
                    for (int b : col[static_cast<std::size_t>(j)])
                        if (a < b) keptPair[static_cast<std::size_t>(pid(a, b))] = 1;
            for (std::size_t q = 0; q < cov.size(); ++q)
                if (keptPair[q]) keptAgain += cov[q] - 1;
        }
    }
    long profCost() const { return triples < 0 ? 0 : std::abs(n3 - triples) + 2 * n4; }
    double cost() const {
        return static_cast<double>(unc.size()) + wDeg * static_cast<double>(degCost) +
               static_cast<double>(profCost()) + wKept * static_cast<double>(keptAgain);
    }
    double keptDelta(const Col& c, int x, int y) const {
        if (wKept <= 0) return 0;
        long d = 0;
        for (int r : c)
            if (r != x)
                d += keptPair[static_cast<std::size_t>(pid(r, y))] -
                     keptPair[static_cast<std::size_t>(pid(r, x))];
        return wKept * static_cast<double>(d);
    }
    // Change of profCost when the pairs of column c less x lose x and gain y.
    long profDelta(const Col& c, int x, int y) const {
        if (triples < 0) return 0;
        long d3 = 0, d4 = 0;
        for (int r : c) {
            if (r == x || r == y) continue;
            const int vx = cov[static_cast<std::size_t>(pid(r, x))],
                      vy = cov[static_cast<std::size_t>(pid(r, y))];
            d3 += (vx - 1 == 3) - (vx == 3) + (vy + 1 == 3) - (vy == 3);
            d4 += (vx > 3 ? -1 : 0) + (vy >= 3 ? 1 : 0);
        }
        return std::abs(n3 + d3 - triples) + 2 * (n4 + d4) - profCost();
    }
    // Cost change of replacing position x of column j by y.
    double delta(int j, int x, int y) const {
        const Col& c = col[static_cast<std::size_t>(j)];
        int d = 0;
        for (int r : c) {
            if (r == x) continue;
            if (cov[static_cast<std::size_t>(pid(r, x))] == 1) ++d;
            if (cov[static_cast<std::size_t>(pid(r, y))] == 0) --d;
        }
        const long dd =
            dc(x, deg[static_cast<std::size_t>(x)] - 1) - dc(x, deg[static_cast<std::size_t>(x)]) +
            dc(y, deg[static_cast<std::size_t>(y)] + 1) - dc(y, deg[static_cast<std::size_t>(y)]);
        return d + wDeg * static_cast<double>(dd) + static_cast<double>(profDelta(c, x, y)) +
               keptDelta(c, x, y);
    }
    // The same with each uncovered pair priced by its weight (weighted search).
    std::vector<int> w;
    double wdelta(int j, int x, int y) const {
        const Col& c = col[static_cast<std::size_t>(j)];
        long d = 0;
        for (int r : c) {
            if (r == x) continue;
            const int qx = pid(r, x), qy = pid(r, y);
            if (cov[static_cast<std::size_t>(qx)] == 1) d += w[static_cast<std::size_t>(qx)];
            if (cov[static_cast<std::size_t>(qy)] == 0) d -= w[static_cast<std::size_t>(qy)];
        }
        const long dd =
            dc(x, deg[static_cast<std::size_t>(x)] - 1) - dc(x, deg[static_cast<std::size_t>(x)]) +
            dc(y, deg[static_cast<std::size_t>(y)] + 1) - dc(y, deg[static_cast<std::size_t>(y)]);
        return static_cast<double>(d) + 2.0 * static_cast<double>(dd) +
               static_cast<double>(profDelta(c, x, y)) + keptDelta(c, x, y);
    }
    void take(const Col& c, int s) {  // s = +1 adds column c, -1 removes it
        for (int i = 0; i < 6; ++i) {
            const int p = c[static_cast<std::size_t>(i)];
            degCost -= dc(p, deg[static_cast<std::size_t>(p)]);
            deg[static_cast<std::size_t>(p)] += s;
            degCost += dc(p, deg[static_cast<std::size_t>(p)]);
            for (int k = i + 1; k < 6; ++k) {
                const int q = pid(p, c[static_cast<std::size_t>(k)]);
                int& v = cov[static_cast<std::size_t>(q)];
                if (s > 0 && v == 0) delU(q);
                n3 -= v == 3, n4 -= v > 3 ? v - 3 : 0;
                if (!keptPair.empty() && keptPair[static_cast<std::size_t>(q)]) keptAgain += s;
                v += s;
                n3 += v == 3, n4 += v > 3 ? v - 3 : 0;
                if (s < 0 && v == 0) addU(q);
            }
        }
    }
    void replace(int j, int x, int y) {
        Col& c = col[static_cast<std::size_t>(j)];
        take(c, -1);
        *std::find(c.begin(), c.end(), x) = y;
        std::sort(c.begin(), c.end());
        take(c, +1);
    }
    double poolDelta(int slot, int to) {  // cost change of a pool swap (done and undone)
        const int j = nKeep + slot;
        const double before = cost();
        take(col[static_cast<std::size_t>(j)], -1);
        take(pool[static_cast<std::size_t>(to)], +1);
        const double after = cost();
        take(pool[static_cast<std::size_t>(to)], -1);
        take(col[static_cast<std::size_t>(j)], +1);
        return after - before;
    }
    void poolSwap(int slot, int to) {
        const int j = nKeep + slot;
        take(col[static_cast<std::size_t>(j)], -1);
        poolUsed[static_cast<std::size_t>(slotPool[static_cast<std::size_t>(slot)])] = 0;
        poolUsed[static_cast<std::size_t>(to)] = 1;
        slotPool[static_cast<std::size_t>(slot)] = to;
        col[static_cast<std::size_t>(j)] = pool[static_cast<std::size_t>(to)];
        take(col[static_cast<std::size_t>(j)], +1);
    }
    bool outside(const Col& c) const { return !lowest.empty() && (c <= lowest || c >= highest); }
    bool bad(int j, int x, int y) const {  // the new column would repeat or be forbidden
        Col c = col[static_cast<std::size_t>(j)];
        *std::find(c.begin(), c.end(), x) = y;
        std::sort(c.begin(), c.end());
        if (forbid.count(c) || outside(c)) return true;
        for (std::size_t i = 0; i < col.size(); ++i)
            if (static_cast<int>(i) != j && col[i] == c) return true;
        return false;
    }
};

// Rules a repair keeps beyond the degree window: exact degrees, columns it
// may not take out (the first `from`) nor bring in, pairs held three times;
// exact degrees only when `target` is given.
struct RepairRules {
    std::vector<int> target;
    int from = 0;
    std::set<Col> forbid;
    int triples = -1;
    std::function<bool(const Col&)> refused;  // new columns that may not come in
};

bool repairCols(int n, int dmin, int dmax, int k, std::vector<Col>& cols, long& tried,
                long samples = 0, unsigned long seed = 1, const RepairRules* rules = nullptr);

int anneal(int argc, char** argv) {
    if (argc < 10) return 2;
    Anneal s;
    s.n = std::atoi(argv[2]), s.count = std::atoi(argv[3]), s.dmin = std::atoi(argv[4]),
    s.dmax = std::atoi(argv[5]);
    s.top = std::atoi(argv[6]) - 1;
    const unsigned long seed = std::strtoul(argv[7], nullptr, 10);
    const double seconds = std::atof(argv[8]);
    const std::string out = argv[9];
    double temp = 0.35;
    bool weighted = false;
    double t0c = 0, t1c = 0;
    int repairK = 0;            // exact repair of k columns at near states
    double repairAt = 4;        // with --degrees: the cost at which a state counts as near
    std::vector<Col> initFree;  // first free columns as given
    std::vector<int> locked;    // positions that free columns neither lose nor gain
    bool wswap = false;         // --wswap: the weighted search moves by exchanges only
    double swapShare = 0;       // --swap: share of moves exchanging positions of two free columns
    int om = 0, onb = 0;        // orbit mode: onb base columns developed under a shift of order om
    long period = 0;
    int tenure = 10;
    long smooth = 0;
    for (int i = 10; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--temp" && i + 1 < argc)
            temp = std::atof(argv[++i]);
        else if (a == "--orbit" && i + 2 < argc) {
            om = std::atoi(argv[++i]);
            onb = std::atoi(argv[++i]);
        } else if (a == "--cool" && i + 3 < argc) {
            t0c = std::atof(argv[++i]);
            t1c = std::atof(argv[++i]);
            period = std::atol(argv[++i]);
        } else if (a == "--weights" && i + 2 < argc) {
            weighted = true;
            tenure = std::atoi(argv[++i]);
            smooth = std::atol(argv[++i]);
        } else if (a == "--degrees" && i + 1 < argc) {
            std::istringstream f(klb::args::readInput("--degrees", argv[++i]));
            int d;
            while (f >> d) s.target.push_back(d);
            if (static_cast<int>(s.target.size()) != s.n) {
                std::fprintf(stderr, "--degrees: %zu degrees for %d positions\n", s.target.size(),
                             s.n);
                return 2;
            }
        } else if (a == "--kept-once" && i + 1 < argc) {
            s.wKept = std::atof(argv[++i]);
        } else if (a == "--triples" && i + 1 < argc) {
            s.triples = std::atoi(argv[++i]);
        } else if (a == "--keep" && i + 1 < argc) {
            for (auto& c : readCols("--keep", argv[++i])) s.col.push_back(c);
            if (s.nOnce == 0) s.nOnce = static_cast<int>(s.col.size());
        } else if (a == "--pool" && i + 2 < argc) {
            s.pool = readCols("--pool", argv[++i]);
            s.nPool = std::atoi(argv[++i]);
        } else if (a == "--repair" && i + 1 < argc) {
            repairK = std::atoi(argv[++i]);
        } else if (a == "--wswap") {
            wswap = true;
        } else if (a == "--swap" && i + 1 < argc) {
            swapShare = std::atof(argv[++i]);
        } else if (a == "--repair-at" && i + 1 < argc) {
            repairAt = std::atof(argv[++i]);
        } else if (a == "--init" && i + 1 < argc) {
            initFree = readCols("--init", argv[++i], true);
        } else if (a == "--lock" && i + 1 < argc) {
            std::istringstream in(argv[++i]);
            std::string t;
            while (std::getline(in, t, ',')) locked.push_back(std::atoi(t.c_str()) - 1);
        } else if (a == "--forbid" && i + 1 < argc) {
            for (auto& c : readCols("--forbid", argv[++i])) s.forbid.insert(c);
        } else if (a == "--between" && i + 2 < argc) {
            for (Col* c : {&s.lowest, &s.highest}) {
                const auto m = klb::cols::parse<std::uint64_t>(argv[++i]);
                for (int p = 0; p < 64; ++p)
                    if (m >> p & 1) c->push_back(p);
            }
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    Rng rng{seed * 0x9E3779B97F4A7C15ull + 1};
    s.nKeep = static_cast<int>(s.col.size());
    if (s.nPool > static_cast<int>(s.pool.size()) || s.nKeep + s.nPool > s.count) {
        std::fprintf(stderr, "more kept and pool columns than the count\n");
        return 2;
    }
    s.poolUsed.assign(s.pool.size(), 0);
    {
        std::vector<int> idx(s.pool.size());
        for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
        for (std::size_t i = idx.size(); i > 1; --i)
            std::swap(idx[i - 1], idx[static_cast<std::size_t>(rng.below(static_cast<int>(i)))]);
        for (int k = 0; k < s.nPool; ++k) {
            s.slotPool.push_back(idx[static_cast<std::size_t>(k)]);
            s.poolUsed[static_cast<std::size_t>(idx[static_cast<std::size_t>(k)])] = 1;
            s.col.push_back(s.pool[static_cast<std::size_t>(idx[static_cast<std::size_t>(k)])]);
        }
    }
    const int firstFree = s.nKeep + s.nPool;
    std::set<Col> have(s.col.begin(), s.col.end());
    // Orbit mode: positions below k*om form k orbits of the shift p -> p + 1
    // within its orbit, the others stay; columns firstFree .. firstFree + om*onb
    // are onb base columns, each followed by its om - 1 shifts.
    const int ok = om > 0 ? s.n / om : 0;
    auto shift = [&](int p, int t) { return p < ok * om ? (p / om) * om + (p % om + t) % om : p; };
    auto shifted = [&](const Col& c, int t) {
        Col r;
        for (int p : c) r.push_back(shift(p, t));
        std::sort(r.begin(), r.end());
        return r;
    };
    for (int b = 0; b < onb; ++b) {
        Col c;
        while (c.size() < 6) {
            const int p = rng.below(s.n);
            if (std::find(c.begin(), c.end(), p) == c.end()) c.push_back(p);
        }
        std::sort(c.begin(), c.end());
        if (shifted(c, 1) == c) {
            --b;
            continue;
        }
        for (int t = 0; t < om; ++t) s.col.push_back(shifted(c, t));
    }
    const int endOrbit = firstFree + om * onb;
    for (const auto& c : initFree)
        if (static_cast<int>(s.col.size()) < s.count) s.col.push_back(c), have.insert(c);
    std::vector<char> isLocked(static_cast<std::size_t>(s.n), 0);
    for (int p : locked) {
        if (p < 0 || p >= s.n) {
            std::fprintf(stderr, "--lock: a position outside 1..%d\n", s.n);
            return 2;
        }
        isLocked[static_cast<std::size_t>(p)] = 1;
    }
    // With exact degrees the random columns are drawn from what each position
    // lacks, so that exchanges (which keep degrees) can start from them.
    std::vector<int> lack;
    if (!s.target.empty()) {
        lack = s.target;
        for (const auto& c : s.col)
            for (int p : c) --lack[static_cast<std::size_t>(p)];
    }
    while (static_cast<int>(s.col.size()) < s.count) {
        Col c;
        int tries = 0;
        while (c.size() < 6) {
            int p = rng.below(s.n);
            if (!lack.empty() && ++tries < 1000) {
                int total = 0;
                for (int v : lack) total += std::max(v, 0);
                if (total > 0) {
                    int r = rng.below(total);
                    for (p = 0; r >= std::max(lack[static_cast<std::size_t>(p)], 0); ++p)
                        r -= std::max(lack[static_cast<std::size_t>(p)], 0);
                }
            }
            if (std::find(c.begin(), c.end(), p) == c.end()) c.push_back(p);
        }
        if (!lack.empty())
            for (int p : c) --lack[static_cast<std::size_t>(p)];
        std::sort(c.begin(), c.end());
        if (have.count(c) || s.forbid.count(c) || s.outside(c)) {
            if (!lack.empty())
                for (int p : c) ++lack[static_cast<std::size_t>(p)];
            continue;
        }
        have.insert(c);
        s.col.push_back(c);
    }
    s.build();
    // Which free columns hold each position: rebuilt lazily from col (small tables).
    auto t0 = std::chrono::steady_clock::now();
    double best = s.cost();
    std::vector<Col> bestCols = s.col;
    long moves = 0;
    auto lastSave = t0;
    const int nFree = s.count - firstFree;
    std::vector<int> holders;
    s.w.assign(static_cast<std::size_t>(s.n * s.n), 1);
    std::vector<long> tabu(static_cast<std::size_t>(s.count * s.n), 0);
    std::vector<int> heavy;
    long bumps = 0;
    // A pair no swap could gain on grows heavier; every `smooth` bumps the
    // heavy ones ease back by one.
    // A random uncovered pair (a * n + b); the caller knows one is open.
    auto anyOpen = [&] {
        return s.unc[static_cast<std::size_t>(rng.below(static_cast<int>(s.unc.size())))];
    };
    auto bump = [&](int q) {
        if (s.w[static_cast<std::size_t>(q)]++ == 1) heavy.push_back(q);
        if (smooth > 0 && ++bumps % smooth == 0)
            for (std::size_t k = 0; k < heavy.size();) {
                if (--s.w[static_cast<std::size_t>(heavy[k])] == 1) {
                    heavy[k] = heavy.back();
                    heavy.pop_back();
                } else {
                    ++k;
                }
            }
    };
    struct Move {
        int j, x, y;
    };
    std::vector<Move> cand;
    long lastRepair = -1000000, repairs = 0;
    while (true) {
        if ((++moves & 0xFFF) == 0) {
            if (period > 0)  // geometric cooling, again from the top every period
                temp = t0c * std::pow(t1c / t0c, static_cast<double>(moves % period) /
                                                     static_cast<double>(period));
            auto now = std::chrono::steady_clock::now();
            const double el = std::chrono::duration<double>(now - t0).count();
            if (el > seconds) break;
            if (std::chrono::duration<double>(now - lastSave).count() > 30) {
                writeCols(out + ".best", bestCols);
                lastSave = now;
                std::fprintf(
                    stderr, "%.0fs moves %ld best %.0f now %.0f (uncovered %zu, degree cost %ld)\n",
                    el, moves, best, s.cost(), s.unc.size(), s.degCost);
            }
        }
        double d;
        int j = -1, x = -1, y = -1;
        if (s.nPool > 0 && rng.below(20) == 0) {
            int to = rng.below(static_cast<int>(s.pool.size()));
            if (s.poolUsed[static_cast<std::size_t>(to)]) continue;
            const int slot = rng.below(s.nPool);
            d = s.poolDelta(slot, to);
            if (d <= 0 || rng.unit() < std::exp(-d / temp)) s.poolSwap(slot, to);
        } else if (swapShare > 0 && nFree > 1 && rng.unit() < swapShare) {
            // Exchange x of column j with y of column k: every degree stays.
            // Mostly aimed: j holds a position of an uncovered pair and takes
            // the other from k.
            int k = -1;
            if (!s.unc.empty() && rng.below(4) != 0) {
                const int q = anyOpen();
                int a = q / s.n, b = q % s.n;
                if (rng.below(2)) std::swap(a, b);
                holders.clear();
                for (int h = firstFree; h < s.count; ++h) {
                    const Col& c = s.col[static_cast<std::size_t>(h)];
                    const bool ha = std::find(c.begin(), c.end(), a) != c.end(),
                               hb = std::find(c.begin(), c.end(), b) != c.end();
                    if (ha && !hb) holders.push_back(h);
                    if (hb && !ha) holders.push_back(-1 - h);
                }
                std::vector<int> ja, kb;
                for (int h : holders) (h >= 0 ? ja : kb).push_back(h >= 0 ? h : -1 - h);
                if (ja.empty() || kb.empty()) continue;
                j = ja[static_cast<std::size_t>(rng.below(static_cast<int>(ja.size())))];
                k = kb[static_cast<std::size_t>(rng.below(static_cast<int>(kb.size())))];
                const Col& cj = s.col[static_cast<std::size_t>(j)];
                do x = cj[static_cast<std::size_t>(rng.below(6))];
                while (x == a);
                y = b;
            } else {
                j = firstFree + rng.below(nFree);
                k = firstFree + rng.below(nFree);
                if (j == k) continue;
                x = s.col[static_cast<std::size_t>(j)][static_cast<std::size_t>(rng.below(6))];
                y = s.col[static_cast<std::size_t>(k)][static_cast<std::size_t>(rng.below(6))];
            }
            const Col& cj = s.col[static_cast<std::size_t>(j)];
            const Col& ck = s.col[static_cast<std::size_t>(k)];
            if (std::find(cj.begin(), cj.end(), y) != cj.end() ||
                std::find(ck.begin(), ck.end(), x) != ck.end())
                continue;
            if (isLocked[static_cast<std::size_t>(x)] || isLocked[static_cast<std::size_t>(y)])
                continue;
            if (s.bad(j, x, y) || s.bad(k, y, x)) continue;
            const double before = s.cost();
            s.replace(j, x, y);
            s.replace(k, y, x);
            d = s.cost() - before;
            if (!(d <= 0 || rng.unit() < std::exp(-d / temp))) {
                s.replace(k, x, y);
                s.replace(j, y, x);
            }
        } else if (weighted && wswap) {
            // Weighted, by exchanges only (every degree stays): an uncovered
            // pair (a, b) comes in as a column j holding a takes b from a
            // column k for one of its own; the best exchange not lately
            // undone, else the pair grows heavier.
            if (s.unc.empty()) continue;
            const int q = anyOpen();
            double low = 1e18;
            int ties = 0, pj = -1, pk = -1, px = -1, py = -1;
            for (int side = 0; side < 2; ++side) {
                const int a = side ? q % s.n : q / s.n, b = side ? q / s.n : q % s.n;
                for (int jj = firstFree; jj < s.count; ++jj) {
                    const Col& cj = s.col[static_cast<std::size_t>(jj)];
                    if (std::find(cj.begin(), cj.end(), a) == cj.end() ||
                        std::find(cj.begin(), cj.end(), b) != cj.end())
                        continue;
                    for (int kk = firstFree; kk < s.count; ++kk) {
                        const Col& ck = s.col[static_cast<std::size_t>(kk)];
                        if (std::find(ck.begin(), ck.end(), b) == ck.end() ||
                            std::find(ck.begin(), ck.end(), a) != ck.end())
                            continue;
                        for (int xi = 0; xi < 6; ++xi) {
                            const int xx =
                                s.col[static_cast<std::size_t>(jj)][static_cast<std::size_t>(xi)];
                            const Col& ck2 = s.col[static_cast<std::size_t>(kk)];
                            if (xx == a || std::find(ck2.begin(), ck2.end(), xx) != ck2.end())
                                continue;
                            if (tabu[static_cast<std::size_t>(jj * s.n + b)] > moves ||
                                tabu[static_cast<std::size_t>(kk * s.n + xx)] > moves)
                                continue;
                            const double d1 = s.wdelta(jj, xx, b);
                            s.replace(jj, xx, b);
                            const double dd = d1 + s.wdelta(kk, b, xx);
                            s.replace(jj, b, xx);
                            if (dd < low) low = dd, ties = 0;
                            if (dd == low && rng.below(++ties) == 0)
                                pj = jj, pk = kk, px = xx, py = b;
                        }
                    }
                }
            }
            if (pj < 0 || s.bad(pj, px, py) || s.bad(pk, py, px)) continue;
            if (low >= 0) {
                bump(q);
            }
            s.replace(pj, px, py);
            s.replace(pk, py, px);
            tabu[static_cast<std::size_t>(pj * s.n + px)] = moves + tenure;
            tabu[static_cast<std::size_t>(pk * s.n + py)] = moves + tenure;
        } else if (weighted) {
            // Take one uncovered pair in by the best swap not lately undone;
            // when none gains, the pair grows heavier.
            cand.clear();
            int q = -1;
            if (!s.unc.empty()) {
                q = anyOpen();
                const int a = q / s.n, b = q % s.n;
                for (int k = firstFree; k < s.count; ++k) {
                    const Col& c = s.col[static_cast<std::size_t>(k)];
                    const bool ha = std::find(c.begin(), c.end(), a) != c.end();
                    const bool hb = std::find(c.begin(), c.end(), b) != c.end();
                    if (ha == hb) continue;
                    const int in = ha ? b : a, keep = ha ? a : b;
                    for (int v : c)
                        if (v != keep) cand.push_back({k, v, in});
                }
            } else {
                for (int r = 0; r < 64; ++r) {
                    const int k = firstFree + rng.below(nFree);
                    const Col& c = s.col[static_cast<std::size_t>(k)];
                    const int v = c[static_cast<std::size_t>(rng.below(6))], u = rng.below(s.n);
                    if (std::find(c.begin(), c.end(), u) == c.end()) cand.push_back({k, v, u});
                }
            }
            double low = 1e18;
            int ties = 0;
            Move pick{-1, -1, -1};
            for (const Move& m : cand) {
                if (tabu[static_cast<std::size_t>(m.j * s.n + m.y)] > moves) continue;
                const double dd = s.wdelta(m.j, m.x, m.y);
                if (dd < low) low = dd, ties = 0;
                if (dd == low && rng.below(++ties) == 0) pick = m;
            }
            if (pick.j < 0 || s.bad(pick.j, pick.x, pick.y)) continue;
            if (low >= 0 && q >= 0) {
                bump(q);
            }
            s.replace(pick.j, pick.x, pick.y);
            tabu[static_cast<std::size_t>(pick.j * s.n + pick.x)] = moves + tenure;
        } else {
            if (!s.unc.empty() && rng.below(10) != 0) {
                // Aim at an uncovered pair: put one of its positions into a column of the other.
                const int q = anyOpen();
                int a = q / s.n, b = q % s.n;
                if (rng.below(2)) std::swap(a, b);
                holders.clear();
                for (int k = firstFree; k < s.count; ++k) {
                    const Col& c = s.col[static_cast<std::size_t>(k)];
                    if (std::find(c.begin(), c.end(), a) != c.end()) holders.push_back(k);
                }
                if (holders.empty()) continue;
                j = holders[static_cast<std::size_t>(rng.below(static_cast<int>(holders.size())))];
                const Col& c = s.col[static_cast<std::size_t>(j)];
                do x = c[static_cast<std::size_t>(rng.below(6))];
                while (x == a);
                y = b;
            } else {
                j = firstFree + rng.below(nFree);
                const Col& c = s.col[static_cast<std::size_t>(j)];
                x = c[static_cast<std::size_t>(rng.below(6))];
                y = rng.below(s.n);
                if (std::find(c.begin(), c.end(), y) != c.end()) continue;
            }
            if (isLocked[static_cast<std::size_t>(x)] || isLocked[static_cast<std::size_t>(y)])
                continue;
            if (j < endOrbit) {
                // Move the base column and all its shifts together.
                const int bi = (j - firstFree) / om, t = (j - firstFree) % om,
                          j0 = firstFree + bi * om;
                Col base = s.col[static_cast<std::size_t>(j0)];
                const int x0 = shift(x, om - t), y0 = shift(y, om - t);
                if (std::find(base.begin(), base.end(), y0) != base.end()) continue;
                *std::find(base.begin(), base.end(), x0) = y0;
                std::sort(base.begin(), base.end());
                if (shifted(base, 1) == base) continue;
                const double before = s.cost();
                std::vector<Col> old(static_cast<std::size_t>(om));
                for (int u = 0; u < om; ++u) {
                    old[static_cast<std::size_t>(u)] = s.col[static_cast<std::size_t>(j0 + u)];
                    s.take(old[static_cast<std::size_t>(u)], -1);
                }
                for (int u = 0; u < om; ++u) {
                    s.col[static_cast<std::size_t>(j0 + u)] = shifted(base, u);
                    s.take(s.col[static_cast<std::size_t>(j0 + u)], +1);
                }
                d = s.cost() - before;
                if (!(d <= 0 || rng.unit() < std::exp(-d / temp))) {
                    for (int u = 0; u < om; ++u) {
                        s.take(s.col[static_cast<std::size_t>(j0 + u)], -1);
                        s.col[static_cast<std::size_t>(j0 + u)] = old[static_cast<std::size_t>(u)];
                        s.take(old[static_cast<std::size_t>(u)], +1);
                    }
                }
            } else {
                d = s.delta(j, x, y);
                if ((d <= 0 || rng.unit() < std::exp(-d / temp)) && !s.bad(j, x, y))
                    s.replace(j, x, y);
            }
        }
        if (s.cost() < best) {
            best = s.cost();
            bestCols = s.col;
            if (best == 0) break;
        }
        const bool exact = !s.target.empty();
        if (repairK > 0 && (exact ? s.cost() <= repairAt : s.cost() <= 2 && s.degCost == 0) &&
            moves - lastRepair > 100000) {
            // A near state: try the exact repair of a few columns.
            lastRepair = moves;
            std::vector<Col> r = s.col;
            long tried = 0;
            ++repairs;
            // Only free columns go out, and what comes in obeys the rules of a
            // free column: kept and pool columns stay what they are.
            RepairRules rules{exact ? s.target : std::vector<int>{}, firstFree, s.forbid, s.triples,
                              [&](const Col& c) { return s.forbid.count(c) > 0 || s.outside(c); }};
            if (repairCols(s.n, s.dmin, s.dmax, repairK, r, tried, 0, 1, &rules) &&
                (s.top < 0 || [&] {
                    int d = 0;
                    for (const auto& c : r) d += std::count(c.begin(), c.end(), s.top) > 0;
                    return d == s.dmax;
                }())) {
                bestCols = r;
                best = 0;
                std::fprintf(stderr, "repaired after %ld near states\n", repairs);
                break;
            }
        }
    }
    const double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    writeCols(out + ".best", bestCols);
    std::fprintf(stderr, "done: %.1fs moves %ld best %.0f\n", el, moves, best);
    if (best == 0) {
        if (!writeCols(out, bestCols)) return 1;
        std::printf("found %s in %.1f s (seed %lu)\n", out.c_str(), el, seed);
        return 0;
    }
    return 1;
}

// Six groups of six positions, each group one column; the pairs across
// groups come from `rows` rows of six symbols (one per group, a covering
// array of strength two). A position's degree is one plus the rows that hold
// its symbol in its group, so the window [dmin, dmax] bounds those counts and
// symbol 0 of group 0 (position 1) takes dmax - 1 rows: this reaches the
// stated maximum that the arrays built mod 5 missed. With --extra, further
// positions 37, 38, ... stand in given cells (row:group:extra, 0-based, ';'
// between cells) in place of a symbol: such a row meets its extra positions
// instead of those groups, and each extra position must meet every other.
int array36(int argc, char** argv) {
    if (argc < 8) return 2;
    const int rows = std::atoi(argv[2]), dmin = std::atoi(argv[3]), dmax = std::atoi(argv[4]);
    const unsigned long seed = std::strtoul(argv[5], nullptr, 10);
    const double seconds = std::atof(argv[6]);
    const std::string out = argv[7];
    double temp = 0.3;
    bool top = true;
    constexpr int K = 6, V = 6;
    std::vector<std::array<int, 3>> extraCells;  // row, group, extra
    std::string fixRowsPath, forbidRowsPath;
    auto readRows = [&](const std::string& path) {
        std::vector<std::array<int, K>> r;
        std::istringstream f(
            klb::args::readInput(path == fixRowsPath ? "--fix-rows" : "--forbid-rows", path));
        std::string line;
        while (std::getline(f, line)) {
            std::istringstream in(line);
            std::array<int, K> x{};
            int k = 0;
            while (k < K && in >> x[static_cast<std::size_t>(k)]) ++k;
            if (k == K) r.push_back(x);
        }
        if (r.empty()) std::fprintf(stderr, "no rows in %s\n", path.c_str());
        return r;
    };
    int nExtra = 0;
    for (int i = 8; i < argc; ++i) {
        const std::string o = argv[i];
        if (o == "--extra" && i + 1 < argc) {
            std::istringstream in(argv[++i]);
            std::string cell;
            while (std::getline(in, cell, ';')) {
                std::array<int, 3> c{};
                if (std::sscanf(cell.c_str(), "%d:%d:%d", &c[0], &c[1], &c[2]) != 3 || c[0] < 0 ||
                    c[0] >= rows || c[1] < 0 || c[1] >= K || c[2] < 0) {
                    std::fprintf(stderr, "bad cell %s\n", cell.c_str());
                    return 2;
                }
                extraCells.push_back(c);
                nExtra = std::max(nExtra, c[2] + 1);
            }
        } else if (o == "--no-top") {
            top = false;
        } else if (o == "--fix-rows" && i + 1 < argc) {
            fixRowsPath = argv[++i];
        } else if (o == "--forbid-rows" && i + 1 < argc) {
            forbidRowsPath = argv[++i];
        } else {
            temp = std::atof(argv[i]);
        }
    }
    const int n = K * V + nExtra;
    Rng rng{seed * 0x9E3779B97F4A7C15ull + 3};
    std::vector<std::array<int, K>> a(static_cast<std::size_t>(rows));
    for (auto& r : a)
        for (int& x : r) x = rng.below(V);
    // An extra position e stands as symbol V + e; its cells never move.
    std::vector<std::array<char, K>> fixedCell(static_cast<std::size_t>(rows));
    for (auto& f : fixedCell) f.fill(0);
    for (const auto& c : extraCells) {
        a[static_cast<std::size_t>(c[0])][static_cast<std::size_t>(c[1])] = V + c[2];
        fixedCell[static_cast<std::size_t>(c[0])][static_cast<std::size_t>(c[1])] = 1;
    }
    // Rows kept as they are (a table sharing columns with another) come last.
    std::set<std::array<int, K>> forbidRows;
    if (!forbidRowsPath.empty())
        for (const auto& r : readRows(forbidRowsPath)) forbidRows.insert(r);
    if (!fixRowsPath.empty()) {
        const auto fr = readRows(fixRowsPath);
        if (fr.size() > a.size()) return 2;
        for (std::size_t i = 0; i < fr.size(); ++i) {
            a[a.size() - 1 - i] = fr[i];
            fixedCell[a.size() - 1 - i].fill(1);
        }
    }
    const int W = V + nExtra;  // symbols including the extra positions
    // cnt[(g*W+s)*K*W + h*W+t] for g != h; one[g*W+s]. An extra position's pairs
    // with (h, t) are counted apart in ext[e*K*V + h*V + t], whatever its group.
    std::vector<int> cnt(static_cast<std::size_t>(K * W * K * W), 0),
        one(static_cast<std::size_t>(K * W), 0);
    std::vector<int> ext(static_cast<std::size_t>(std::max(1, nExtra) * K * V), 0);
    auto ix = [&](int g, int s, int h, int t) {
        return static_cast<std::size_t>((g * W + s) * K * W + h * W + t);
    };
    auto ex = [&](int e, int h, int t) { return static_cast<std::size_t>(e * K * V + h * V + t); };
    long unc = 0, pen = 0;
    auto pc = [&](int g, int s, int c) {
        if (s >= V) return 0L;
        const int lo = dmin - 1, hi = dmax - 1;
        long p = c < lo ? lo - c : c > hi ? c - hi : 0;
        if (top && g == 0 && s == 0) p += std::abs(c - hi);
        return p;
    };
    // Pair (g,s)-(h,u) of one row gains (+1) or loses (-1) an occurrence; returns the change of unc.
    auto touch = [&](int g, int s, int h, int u, int d) {
        long du = 0;
        if (s < V && u < V) {
            int& c = cnt[ix(g, s, h, u)];
            if (g < h) du += (c == 0 && d > 0) ? -1 : (c + d == 0 && d < 0) ? 1 : 0;
            c += d;
        } else if (s >= V && u < V) {
            int& c = ext[ex(s - V, h, u)];
            c += d;  // counted once per row and cell pair: the (h,u) side calls with s extra
            du += (c == 0 && d < 0) ? 1 : (c == d && d > 0) ? -1 : 0;
        }
        return du;
    };
    auto addRow = [&](const std::array<int, K>& r, int d) {
        for (int g = 0; g < K; ++g) {
            one[static_cast<std::size_t>(g * W + r[static_cast<std::size_t>(g)])] += d;
            for (int h = 0; h < K; ++h)
                if (h != g)
                    unc += touch(g, r[static_cast<std::size_t>(g)], h,
                                 r[static_cast<std::size_t>(h)], d);
        }
    };
    // Everything starts uncovered, then the rows come in.
    unc = 15 * V * V + nExtra * K * V;
    for (const auto& r : a) addRow(r, +1);
    for (int g = 0; g < K; ++g)
        for (int sy = 0; sy < V; ++sy) pen += pc(g, sy, one[static_cast<std::size_t>(g * W + sy)]);
    auto delta = [&](int r, int g, int t) {
        const auto& row = a[static_cast<std::size_t>(r)];
        const int sy = row[static_cast<std::size_t>(g)];
        long d = 0;
        for (int h = 0; h < K; ++h) {
            if (h == g) continue;
            const int u = row[static_cast<std::size_t>(h)];
            if (u < V) {
                d += cnt[ix(g, sy, h, u)] == 1;
                d -= cnt[ix(g, t, h, u)] == 0;
            } else {
                d += ext[ex(u - V, g, sy)] == 1;
                d -= ext[ex(u - V, g, t)] == 0;
            }
        }
        const int cs = one[static_cast<std::size_t>(g * W + sy)],
                  ct = one[static_cast<std::size_t>(g * W + t)];
        d += pc(g, sy, cs - 1) - pc(g, sy, cs) + pc(g, t, ct + 1) - pc(g, t, ct);
        return d;
    };
    auto apply = [&](int r, int g, int t) {
        auto& row = a[static_cast<std::size_t>(r)];
        const int sy = row[static_cast<std::size_t>(g)];
        for (int h = 0; h < K; ++h) {
            if (h == g) continue;
            const int u = row[static_cast<std::size_t>(h)];
            unc += touch(g, sy, h, u, -1) + touch(h, u, g, sy, -1);
            unc += touch(g, t, h, u, +1) + touch(h, u, g, t, +1);
        }
        int& cs = one[static_cast<std::size_t>(g * W + sy)];
        int& ct = one[static_cast<std::size_t>(g * W + t)];
        pen += pc(g, sy, cs - 1) - pc(g, sy, cs) + pc(g, t, ct + 1) - pc(g, t, ct);
        --cs, ++ct;
        row[static_cast<std::size_t>(g)] = t;
    };
    auto t0 = std::chrono::steady_clock::now();
    long moves = 0, best = unc + pen;
    std::vector<int> holders;
    auto bestA = a;
    while (unc + pen > 0) {
        if ((++moves & 0xFFFF) == 0) {
            const double el =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (el > seconds) break;
            if ((moves & 0x3FFFFFF) == 0)
                std::fprintf(stderr, "%.0fs best %ld now %ld+%ld\n", el, best, unc, pen);
        }
        int r, g, t;
        if (unc > 0 && rng.below(8) != 0) {
            int g1, s1, h, u;
            if (nExtra > 0 && rng.below(K * V * nExtra + 15 * V * V) < K * V * nExtra) {
                // An extra position still to meet (h, u): a row holding it takes u at h.
                const int e = rng.below(nExtra);
                h = rng.below(K), u = rng.below(V);
                if (ext[ex(e, h, u)] != 0) continue;
                holders.clear();
                for (int k = 0; k < rows; ++k)
                    for (int gg = 0; gg < K; ++gg)
                        if (gg != h &&
                            a[static_cast<std::size_t>(k)][static_cast<std::size_t>(gg)] == V + e)
                            holders.push_back(k);
            } else {
                do {
                    g1 = rng.below(K), h = rng.below(K), s1 = rng.below(V), u = rng.below(V);
                } while (h == g1 || cnt[ix(g1, s1, h, u)] != 0);
                holders.clear();
                for (int k = 0; k < rows; ++k)
                    if (a[static_cast<std::size_t>(k)][static_cast<std::size_t>(g1)] == s1)
                        holders.push_back(k);
            }
            if (holders.empty()) continue;
            r = holders[static_cast<std::size_t>(rng.below(static_cast<int>(holders.size())))];
            g = h, t = u;
        } else {
            r = rng.below(rows), g = rng.below(K), t = rng.below(V);
        }
        if (a[static_cast<std::size_t>(r)][static_cast<std::size_t>(g)] == t ||
            fixedCell[static_cast<std::size_t>(r)][static_cast<std::size_t>(g)])
            continue;
        const long d = delta(r, g, t);
        if (d <= 0 || rng.unit() < std::exp(-static_cast<double>(d) / temp)) apply(r, g, t);
        if (unc + pen < best) best = unc + pen, bestA = a;
    }
    const double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::set<std::array<int, K>> distinct(a.begin(), a.end());
    std::fprintf(stderr, "done: %.1fs moves %ld uncovered %ld degree cost %ld, %zu distinct rows\n",
                 el, moves, unc, pen, distinct.size());
    auto columns = [&](const std::vector<std::array<int, K>>& rs) {
        std::vector<Col> cols;
        for (int g = 0; g < K; ++g) {
            Col c;
            for (int sy = 0; sy < V; ++sy) c.push_back(g * V + sy);
            cols.push_back(c);
        }
        for (const auto& r : rs) {
            Col c;
            for (int g = 0; g < K; ++g) {
                const int sy = r[static_cast<std::size_t>(g)];
                c.push_back(sy < V ? g * V + sy : K * V + sy - V);
            }
            std::sort(c.begin(), c.end());
            cols.push_back(c);
        }
        return cols;
    };
    writeCols(out + ".best", columns(bestA));
    if (unc + pen > 0 || distinct.size() != a.size()) return 1;
    for (const auto& r : a)
        if (forbidRows.count(r)) {
            std::fprintf(stderr, "a row repeats a forbidden one\n");
            return 1;
        }
    // The extra positions among themselves: a row must hold each two of them.
    for (int e = 0; e < nExtra; ++e)
        for (int f = e + 1; f < nExtra; ++f) {
            bool met = false;
            for (const auto& r : a)
                met = met || (std::find(r.begin(), r.end(), V + e) != r.end() &&
                              std::find(r.begin(), r.end(), V + f) != r.end());
            if (!met) {
                std::fprintf(stderr, "extra positions %d and %d share no row\n", K * V + e + 1,
                             K * V + f + 1);
                return 1;
            }
        }
    std::ostringstream rowText;
    for (const auto& r : a)
        for (int g = 0; g < K; ++g)
            rowText << r[static_cast<std::size_t>(g)] << (g + 1 < K ? ' ' : '\n');
    if (!writeCols(out, columns(a)) ||
        !klb::catalogue::tools::writeFile(out + ".rows", rowText.str()))
        return 1;
    std::printf("found %s in %.1f s (seed %lu, %d positions)\n", out.c_str(), el, seed, n);
    return 0;
}

// Exact repair of a near covering: for every k columns in turn (those meeting
// an uncovered pair's positions first), looks for k new columns that cover
// what only those held, the uncovered pairs too, and keep every degree
// within [dmin, dmax]; a backtracking over which new column takes each pair.
// samples > 0: that many random sets of k columns instead of all (one of them
// meeting a position of an uncovered pair), for k too large to try them all.
// With rules: their first columns never go out, refused new columns never come in.
bool repairCols(int n, int dmin, int dmax, int k, std::vector<Col>& cols, long& tried, long samples,
                unsigned long seed, const RepairRules* rules) {
    const int m = static_cast<int>(cols.size());
    std::vector<int> cov(static_cast<std::size_t>(n * n), 0), deg(static_cast<std::size_t>(n), 0);
    auto pid = [&](int a, int b) {
        return static_cast<std::size_t>(a < b ? a * n + b : b * n + a);
    };
    auto add = [&](const Col& c, int d) {
        for (int i = 0; i < 6; ++i) {
            deg[static_cast<std::size_t>(c[static_cast<std::size_t>(i)])] += d;
            for (int j = i + 1; j < 6; ++j)
                cov[pid(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(j)])] += d;
        }
    };
    for (const auto& c : cols) add(c, 1);
    std::vector<int> hot(static_cast<std::size_t>(n), 0);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (!cov[pid(a, b)])
                hot[static_cast<std::size_t>(a)] = hot[static_cast<std::size_t>(b)] = 1;
    // Columns meeting a hot position first.
    std::vector<int> order(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) order[static_cast<std::size_t>(i)] = i;
    auto heat = [&](int i) {
        int h = 0;
        for (int p : cols[static_cast<std::size_t>(i)]) h += hot[static_cast<std::size_t>(p)];
        return h;
    };
    if (rules) order.erase(order.begin(), order.begin() + std::min(rules->from, m));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return heat(a) > heat(b); });
    std::set<Col> present(cols.begin(), cols.end());
    std::vector<std::pair<int, int>> need;
    std::vector<std::vector<int>> sets;
    tried = 0;
    // With exact degrees the sets are filled from what each position lacks,
    // every way (few: the lack is as large as the room); then the forbidden
    // columns and the pairs held three times are checked.
    std::function<bool()> fillExact = [&]() -> bool {
        std::vector<int> lack(static_cast<std::size_t>(n));
        for (int p = 0; p < n; ++p)
            lack[static_cast<std::size_t>(p)] =
                rules->target[static_cast<std::size_t>(p)] - deg[static_cast<std::size_t>(p)];
        long room = 0;
        for (const auto& st : sets) {
            room += 6 - static_cast<long>(st.size());
            for (int p : st) --lack[static_cast<std::size_t>(p)];
        }
        long sum = 0;
        for (int v : lack) {
            if (v < 0) return false;
            sum += v;
        }
        if (sum != room) return false;
        std::vector<std::vector<int>> full(sets);
        std::function<bool(std::size_t, int)> fill = [&](std::size_t si, int low) -> bool {
            if (si == full.size()) {
                std::set<Col> seen;
                for (auto st : full) {
                    std::sort(st.begin(), st.end());
                    if (present.count(st) || rules->forbid.count(st) ||
                        (rules->refused && rules->refused(st)) || !seen.insert(st).second)
                        return false;
                }
                if (rules->triples >= 0) {
                    for (auto st : full)
                        for (int i = 0; i < 6; ++i)
                            for (int j = i + 1; j < 6; ++j)
                                ++cov[pid(st[static_cast<std::size_t>(i)],
                                          st[static_cast<std::size_t>(j)])];
                    long n3 = 0, n4 = 0;
                    for (int v : cov) n3 += v == 3, n4 += v > 3;
                    for (auto st : full)
                        for (int i = 0; i < 6; ++i)
                            for (int j = i + 1; j < 6; ++j)
                                --cov[pid(st[static_cast<std::size_t>(i)],
                                          st[static_cast<std::size_t>(j)])];
                    if (n3 != rules->triples || n4 != 0) return false;
                }
                sets.clear();
                for (auto st : full) {
                    std::sort(st.begin(), st.end());
                    sets.push_back(st);
                }
                return true;
            }
            auto& st = full[si];
            if (st.size() == 6) return fill(si + 1, 0);
            // Positions added to a set come in increasing order (no set twice).
            for (int p = low; p < n; ++p) {
                if (lack[static_cast<std::size_t>(p)] == 0 ||
                    std::find(st.begin(), st.end(), p) != st.end())
                    continue;
                --lack[static_cast<std::size_t>(p)];
                st.push_back(p);
                if (fill(si, p + 1)) return true;
                st.pop_back();
                ++lack[static_cast<std::size_t>(p)];
            }
            return false;
        };
        return fill(0, 0);
    };
    // Covers need[from..] with the sets; then fills every set to six.
    std::function<bool(std::size_t)> place = [&](std::size_t from) -> bool {
        while (from < need.size()) {
            const auto [a, b] = need[from];
            bool done = false;
            for (const auto& st : sets)
                done = done || (std::find(st.begin(), st.end(), a) != st.end() &&
                                std::find(st.begin(), st.end(), b) != st.end());
            if (!done) break;
            ++from;
        }
        if (from == need.size() && rules && !rules->target.empty()) return fillExact();
        if (from == need.size()) {
            // Degrees: each position below dmin must come in; fill with the lowest.
            std::vector<int> d(deg);
            for (const auto& st : sets)
                for (int p : st) ++d[static_cast<std::size_t>(p)];
            std::vector<std::vector<int>> full(sets);
            for (auto& st : full) {
                while (st.size() < 6) {
                    int pick = -1;
                    for (int p = 0; p < n; ++p)
                        if (std::find(st.begin(), st.end(), p) == st.end() &&
                            (pick < 0 ||
                             d[static_cast<std::size_t>(p)] < d[static_cast<std::size_t>(pick)]))
                            pick = p;
                    st.push_back(pick);
                    ++d[static_cast<std::size_t>(pick)];
                }
                std::sort(st.begin(), st.end());
            }
            for (int p = 0; p < n; ++p)
                if (d[static_cast<std::size_t>(p)] < dmin || d[static_cast<std::size_t>(p)] > dmax)
                    return false;
            std::set<Col> seen;
            for (const auto& st : full)
                if (present.count(st) || !seen.insert(st).second ||
                    (rules && (rules->forbid.count(st) || (rules->refused && rules->refused(st)))))
                    return false;
            sets = full;
            return true;
        }
        const auto [a, b] = need[from];
        bool emptyTried = false;
        for (auto& st : sets) {
            const bool ha = std::find(st.begin(), st.end(), a) != st.end();
            const bool hb = std::find(st.begin(), st.end(), b) != st.end();
            const std::size_t grow = (ha ? 0 : 1) + (hb ? 0 : 1);
            if (st.size() + grow > 6) continue;
            if (st.empty()) {
                if (emptyTried) continue;
                emptyTried = true;
            }
            if (!ha) st.push_back(a);
            if (!hb) st.push_back(b);
            if (place(from + 1)) return true;
            if (!hb) st.pop_back();
            if (!ha) st.pop_back();
        }
        return false;
    };
    std::vector<int> pick(static_cast<std::size_t>(k));
    const int mm = static_cast<int>(order.size());
    std::function<bool(int, int)> choose = [&](int depth, int start) -> bool {
        if (depth == k) {
            ++tried;
            for (int i : pick)
                add(cols[static_cast<std::size_t>(i)], -1),
                    present.erase(cols[static_cast<std::size_t>(i)]);
            need.clear();
            for (int a = 0; a < n; ++a)
                for (int b = a + 1; b < n; ++b)
                    if (!cov[pid(a, b)]) need.push_back({a, b});
            sets.assign(static_cast<std::size_t>(k), {});
            bool ok = need.size() <= static_cast<std::size_t>(15 * k) && place(0);
            for (int i : pick)
                add(cols[static_cast<std::size_t>(i)], 1),
                    present.insert(cols[static_cast<std::size_t>(i)]);
            if (ok) {
                std::vector<Col> res;
                for (int i = 0; i < m; ++i)
                    if (std::find(pick.begin(), pick.end(), i) == pick.end())
                        res.push_back(cols[static_cast<std::size_t>(i)]);
                for (const auto& st : sets) res.push_back(st);
                cols = res;
            }
            return ok;
        }
        for (int j = start; j < mm; ++j) {
            pick[static_cast<std::size_t>(depth)] = order[static_cast<std::size_t>(j)];
            if (choose(depth + 1, j + 1)) return true;
        }
        return false;
    };
    if (samples <= 0) return choose(0, 0);
    Rng rng{seed * 0x9E3779B97F4A7C15ull + 11};
    int hotCols = 0;
    while (hotCols < mm && heat(order[static_cast<std::size_t>(hotCols)]) > 0) ++hotCols;
    for (long t = 0; t < samples; ++t) {
        std::vector<int> all;
        all.push_back(order[static_cast<std::size_t>(rng.below(std::max(1, hotCols)))]);
        while (static_cast<int>(all.size()) < k) {
            const int c = order[static_cast<std::size_t>(rng.below(mm))];
            if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
        }
        // choose() at full depth tries exactly `pick`.
        pick = all;
        if (choose(k, m)) return true;
    }
    return false;
}

int repair(int argc, char** argv) {
    if (argc < 8) return 2;
    const int n = std::atoi(argv[2]), dmin = std::atoi(argv[3]), dmax = std::atoi(argv[4]),
              k = std::atoi(argv[5]);
    std::vector<Col> cols = readCols("argument 6", argv[6]);
    long tried = 0;
    long samples = 0;
    unsigned long seed = 1;
    RepairRules rules;
    bool exact = false;
    for (int i = 8, pos = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--degrees" && i + 1 < argc) {
            std::istringstream f(klb::args::readInput("--degrees", argv[++i]));
            int d;
            while (f >> d) rules.target.push_back(d);
            exact = static_cast<int>(rules.target.size()) == n;
            if (!exact) return 2;
        } else if (a == "--from" && i + 1 < argc) {
            rules.from = std::atoi(argv[++i]);
        } else if (a == "--forbid" && i + 1 < argc) {
            for (auto& c : readCols("--forbid", argv[++i])) rules.forbid.insert(c);
        } else if (a == "--triples" && i + 1 < argc) {
            rules.triples = std::atoi(argv[++i]);
        } else if (a == "--between" && i + 2 < argc) {
            Col lo, hi;
            for (Col* c : {&lo, &hi}) {
                const auto m = klb::cols::parse<std::uint64_t>(argv[++i]);
                for (int p = 0; p < 64; ++p)
                    if (m >> p & 1) c->push_back(p);
            }
            rules.refused = [lo, hi](const Col& c) { return c <= lo || c >= hi; };
        } else if (pos++ == 0) {
            samples = std::atol(argv[i]);
        } else {
            seed = std::strtoul(argv[i], nullptr, 10);
        }
    }
    if (!repairCols(n, dmin, dmax, k, cols, tried, samples, seed, &rules)) {
        std::fprintf(stderr, "no repair with %d columns (%ld tries)\n", k, tried);
        return 1;
    }
    if (!writeCols(argv[7], cols)) return 1;
    std::printf("found %s after %ld tries\n", argv[7], tried);
    return 0;
}

using M = std::uint64_t;

M maskOf(const Col& c) {
    M m = 0;
    for (int p : c) m |= M{1} << p;
    return m;
}

int rename(int argc, char** argv) {
    if (argc < 7) return 2;
    const int n = std::atoi(argv[2]);
    const M first = klb::cols::parse<M>(argv[3]), last = klb::cols::parse<M>(argv[4]);
    const unsigned long seed = std::strtoul(argv[5], nullptr, 10);
    std::vector<std::vector<M>> tables;
    for (int i = 6; i < argc; ++i) {
        std::vector<M> t;
        for (const auto& c : readCols("argument " + std::to_string(i), argv[i]))
            t.push_back(maskOf(c));
        tables.push_back(t);
    }
    // Position N stays N (the smaller table lacks it).
    std::vector<int> fixedTo(static_cast<std::size_t>(n), -1);
    if (tables.size() > 1) fixedTo[static_cast<std::size_t>(n - 1)] = n - 1;
    std::vector<M> all;
    for (const auto& t : tables) all.insert(all.end(), t.begin(), t.end());
    // The telling columns come from the columns every table holds.
    std::vector<M> shared;
    for (M x : tables[0]) {
        bool everywhere = true;
        for (const auto& t : tables)
            everywhere = everywhere && std::find(t.begin(), t.end(), x) != t.end();
        if (everywhere) shared.push_back(x);
    }
    std::vector<int> pi;
    const int faults = klb::relabel::ontoFirstLast(n, all, first, last, fixedTo, seed, pi, shared);
    if (faults != 0) {
        std::fprintf(stderr, "no renaming fits (best leaves %d columns out of the window)\n",
                     faults);
        return 1;
    }
    for (const auto& t : tables) {
        std::vector<M> r;
        for (M x : t) r.push_back(klb::relabel::renamed(x, pi));
        std::sort(r.begin(), r.end(), klb::cols::less);
        std::printf("--\n");
        for (M x : r) std::printf("\"%s\"\n", klb::cols::write(x, false).c_str());
    }
    return 0;
}

}  // namespace

int annealPairs36to38(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    int r = 2;
    if (mode == "anneal")
        r = anneal(argc, argv);
    else if (mode == "rename")
        r = rename(argc, argv);
    else if (mode == "array36")
        r = array36(argc, argv);
    else if (mode == "repair")
        r = repair(argc, argv);
    if (r == 2)
        std::fprintf(
            stderr,
            "usage: klb-anneal pairs-36to38 anneal <N> <count> <dmin> <dmax> <top> <seed> <seconds> <out> [options]\n"
            "       klb-anneal pairs-36to38 rename <N> <first> <last> <seed> <table> [<table on N-1>]\n");
    return r;
}
