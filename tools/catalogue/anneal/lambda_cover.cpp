// Offline search for lambda-fold coverings C(v, k, t): every t-set of
// positions 1..v lies in at least lambda of the columns. Simulated annealing
// over the free columns, with fixed (telling) columns, lexicographic windows
// between fixed columns, and a usage range per position.
//
//   klb-anneal lambda-cover v=11 k=6 t=4 count=32 [lambda=1] [umin=17 umax=18]
//       [fixed="1 2 3 4 6 11,1 2 3 5 6 8" | fixed-file=FILE] [win=a:b:n ...] [seed=1] [secs=60] [t0=0.5 tmin=0.08]
//       [uses=18,18,17,...] [start=earlier-output.txt]
//
// `fixed` lists columns (positions separated by blanks, columns by commas);
// `fixed-file=FILE` takes them from FILE, one a line.
// Each `win=a:b:n` asks n free columns lying strictly between fixed column a
// and fixed column b in lexicographic order (0-based; "-" for no bound).
// Without any `win` every free column may lie anywhere. `uses=a,b,...` asks
// each position's usage exactly ("-": within umin..umax); `start=file` begins
// from the free columns of an earlier output. Prints the fixed columns, then
// the free ones window by window, each window sorted: the best state reached,
// headed "# not a table yet" when some set is still short.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "column_mask.h"
#include "key_args.h"

namespace {

struct Window {
    int lo = -1, hi = -1;  // ranks (exclusive bounds); -1 open
    int n = 0;
};

int v = 0, k = 6, t = 4, count = 0, lambda = 1, umin = 0, umax = 1000;
std::vector<int> usesWanted;  // exact usage per position, when given
std::vector<std::uint32_t> fixedCols;
std::vector<Window> windows;

std::vector<std::uint32_t> blocks;  // every k-subset, lex order
std::vector<int> rankOf;            // mask -> rank of a k-subset
std::vector<int> tIndex;            // mask -> index of a t-subset
std::vector<std::uint32_t> tMask;   // index -> mask of a t-subset
int nT = 0;

std::uint32_t parseCol(const std::string& s) {
    std::istringstream in(s);
    std::uint32_t m = 0;
    int p;
    while (in >> p)
        if (p >= 1 && p <= 32) m |= 1u << (p - 1);  // a word of no position sets nothing
    return m;
}

// Columns of one size: ascending order of their positions.
constexpr auto lexLess = klb::cols::less;

void enumerate() {
    const std::uint32_t full = 1u << v;
    rankOf.assign(full, -1);
    tIndex.assign(full, -1);
    std::vector<std::uint32_t> ks;
    for (std::uint32_t m = 0; m < full; ++m) {
        const int c = __builtin_popcount(m);
        if (c == k) ks.push_back(m);
        if (c == t) tIndex[m] = nT++, tMask.push_back(m);
    }
    std::sort(ks.begin(), ks.end(), lexLess);
    blocks = ks;
    for (std::size_t i = 0; i < ks.size(); ++i) rankOf[ks[i]] = static_cast<int>(i);
}

void subsetsT(std::uint32_t b, std::vector<int>& out) {
    out.clear();
    int pos[32], n = 0;
    for (std::uint32_t x = b; x; x &= x - 1) pos[n++] = __builtin_ctz(x);
    // Gosper over n choose t within the block.
    for (std::uint32_t s = (1u << t) - 1; s < (1u << n);) {
        std::uint32_t m = 0;
        for (int i = 0; i < n; ++i)
            if (s >> i & 1) m |= 1u << pos[i];
        out.push_back(tIndex[m]);
        const std::uint32_t c = s & -s, r = s + c;
        s = (((r ^ s) >> 2) / c) | r;
    }
}

std::string str(std::uint32_t m) {
    std::string s;
    for (int p = 0; p < v; ++p)
        if (m >> p & 1) s += (s.empty() ? "" : " ") + std::to_string(p + 1);
    return s;
}

}  // namespace

int annealLambdaCover(int argc, char** argv) {
    unsigned seed = 1;
    double secs = 60;
    double t0 = 0.5, tmin = 0.08;  // temperature range of each annealing round
    std::string command, startFile;
    std::vector<std::string> winArgs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        command += (i > 1 ? " " : "") + klb::args::rerunnable(a);
        std::string key, val;
        if (!klb::args::split(a, key, val)) continue;
        const std::string file = klb::args::fromFile(key, val);
        if (key == "v")
            v = std::stoi(val);
        else if (key == "k")
            k = std::stoi(val);
        else if (key == "t")
            t = std::stoi(val);
        else if (key == "count")
            count = std::stoi(val);
        else if (key == "lambda")
            lambda = std::stoi(val);
        else if (key == "umin")
            umin = std::stoi(val);
        else if (key == "umax")
            umax = std::stoi(val);
        else if (key == "seed")
            seed = static_cast<unsigned>(std::stoul(val));
        else if (key == "secs")
            secs = std::stod(val);
        else if (key == "t0")
            t0 = std::stod(val);
        else if (key == "start")
            startFile = val;
        else if (key == "uses") {
            std::istringstream in(val);
            std::string x;
            while (std::getline(in, x, ',')) usesWanted.push_back(x == "-" ? -1 : std::stoi(x));
        } else if (key == "tmin")
            tmin = std::stod(val);
        else if (key == "fixed") {
            std::istringstream in(val);
            std::string c;
            std::size_t read = 0;
            while (std::getline(in, c, ','))
                if (const std::uint32_t m = parseCol(c)) fixedCols.push_back(m), ++read;
            if (!file.empty()) klb::args::needColumns("fixed-file=", file, read);
        } else if (key == "win")
            winArgs.push_back(val);
    }
    // Two tables of 2^v entries each: 24 positions take about 130 MB.
    if (v < k || v > 24 || count <= 0) {
        std::fprintf(
            stderr,
            "usage: v= k= t= count= [lambda=] [umin= umax=] [fixed=] [win=a:b:n] [seed=] [secs=]\n");
        return 2;
    }
    enumerate();
    const int free = count - static_cast<int>(fixedCols.size());
    for (const auto& w : winArgs) {
        Window x;
        std::istringstream in(w);
        std::string a, b, n;
        std::getline(in, a, ':'), std::getline(in, b, ':'), std::getline(in, n, ':');
        x.lo = a == "-" ? -1 : rankOf[fixedCols[std::stoi(a)]];
        x.hi = b == "-" ? -1 : rankOf[fixedCols[std::stoi(b)]];
        x.n = std::stoi(n);
        windows.push_back(x);
    }
    if (windows.empty()) windows.push_back({-1, -1, free});
    {
        int s = 0;
        for (const auto& w : windows) s += w.n;
        if (s != free) {
            std::fprintf(stderr, "windows hold %d free columns, %d wanted\n", s, free);
            return 2;
        }
    }
    std::mt19937 rng(seed);
    auto rnd = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    std::vector<int> cover(nT, 0), usage(v, 0), used(blocks.size(), 0);
    std::vector<std::uint32_t> cols;
    std::vector<int> slotWin;
    for (auto f : fixedCols) cols.push_back(f), slotWin.push_back(-1), used[rankOf[f]]++;
    // A previous run's output (best state so far): its free columns, window by window.
    std::vector<std::vector<std::uint32_t>> resumed(windows.size());
    if (!startFile.empty()) {
        std::FILE* f = klb::args::openInput("start=", startFile, true);
        char line[256];
        int w = -1;
        std::size_t held = 0;  // columns read under a window of this search
        while (std::fgets(line, sizeof line, f)) {
            std::string l = line;
            if (l.rfind("# window", 0) == 0)
                w = std::atoi(l.c_str() + 8);
            else if (w >= 0 && w < static_cast<int>(windows.size()) && !l.empty() && l[0] != '#')
                if (const std::uint32_t c = parseCol(l)) {
                    resumed[static_cast<std::size_t>(w)].push_back(c);
                    ++held;
                }
        }
        std::fclose(f);
        klb::args::needColumns("start=", startFile, held);
    }
    for (std::size_t w = 0; w < windows.size(); ++w) {
        const int lo = windows[w].lo + 1;
        const int hi = windows[w].hi < 0 ? static_cast<int>(blocks.size()) : windows[w].hi;
        for (int i = 0; i < windows[w].n; ++i) {
            std::uint32_t b;
            int guard = 0;
            if (i < static_cast<int>(resumed[w].size()) &&
                !used[rankOf[resumed[w][static_cast<std::size_t>(i)]]])
                b = resumed[w][static_cast<std::size_t>(i)];
            else
                do b = blocks[static_cast<std::size_t>(lo + rnd(hi - lo))];
                while (used[rankOf[b]] && ++guard < 100000);
            cols.push_back(b), slotWin.push_back(static_cast<int>(w));
            used[rankOf[b]]++;
        }
    }
    std::vector<int> tmp;
    // A position's usage costs its distance from the wanted value or range.
    int usagePos = 0;
    auto usageCost = [&](int u) {
        if (!usesWanted.empty() && usesWanted[static_cast<std::size_t>(usagePos)] >= 0)
            return std::abs(u - usesWanted[static_cast<std::size_t>(usagePos)]);
        return u < umin ? umin - u : (u > umax ? u - umax : 0);
    };
    long cost = 0;
    for (auto b : cols) {
        subsetsT(b, tmp);
        for (int x : tmp) cover[x]++;
        for (int p = 0; p < v; ++p)
            if (b >> p & 1) usage[p]++;
    }
    for (int x = 0; x < nT; ++x) cost += std::max(0, lambda - cover[x]);
    for (int p = 0; p < v; ++p) usagePos = p, cost += usageCost(usage[p]);

    // The t-sets held fewer than lambda times, for the moves aimed at them.
    std::vector<int> deficit, where(static_cast<std::size_t>(nT), -1);
    auto mark = [&](int x) {
        const bool short_ = cover[x] < lambda;
        if (short_ && where[x] < 0)
            where[x] = static_cast<int>(deficit.size()), deficit.push_back(x);
        if (!short_ && where[x] >= 0) {
            const int last = deficit.back();
            deficit[static_cast<std::size_t>(where[x])] = last, where[last] = where[x];
            deficit.pop_back(), where[x] = -1;
        }
    };
    for (int x = 0; x < nT; ++x) mark(x);
    // Delta of taking block b out (sign -1) or in (+1).
    auto apply = [&](std::uint32_t b, int sign) {
        long d = 0;
        subsetsT(b, tmp);
        for (int x : tmp) {
            const int before = std::max(0, lambda - cover[x]);
            cover[x] += sign;
            d += std::max(0, lambda - cover[x]) - before;
            mark(x);
        }
        for (int p = 0; p < v; ++p)
            if (b >> p & 1) {
                usagePos = p;
                const int before = usageCost(usage[p]);
                usage[p] += sign;
                d += usageCost(usage[p]) - before;
            }
        return d;
    };

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const int nFixed = static_cast<int>(fixedCols.size());
    double temp = t0;
    long best = cost;
    std::vector<std::uint32_t> bestCols = cols;
    long iter = 0;
    std::uniform_real_distribution<double> unif(0.0, 1.0);
    while (cost > 0 && elapsed() < secs) {
        ++iter;
        if ((iter & 0xFFFF) == 0) {
            temp *= 0.995;
            if (temp < tmin) temp = t0;
        }
        int s = nFixed + rnd(free);
        int outP = -1, inP = -1;
        if (!deficit.empty() && (iter & 1)) {
            // Aim at a t-set held too few times: a column that lacks one of
            // its positions takes it in.
            const std::uint32_t want = tMask[static_cast<std::size_t>(
                deficit[static_cast<std::size_t>(rnd(static_cast<int>(deficit.size())))])];
            for (int tries = 0; tries < 3 * free && outP < 0; ++tries) {
                const int c = nFixed + rnd(free);
                const std::uint32_t b = cols[static_cast<std::size_t>(c)];
                const std::uint32_t missing = want & ~b;
                if (__builtin_popcount(missing) != 1) continue;
                const std::uint32_t spare = b & ~want;
                int pick = rnd(__builtin_popcount(spare));
                std::uint32_t x = spare;
                while (pick--) x &= x - 1;
                s = c, inP = __builtin_ctz(missing), outP = __builtin_ctz(x);
            }
        }
        const std::uint32_t old = cols[static_cast<std::size_t>(s)];
        if (outP < 0) {
            // Swap one position out and one in.
            do outP = rnd(v);
            while (!(old >> outP & 1));
            do inP = rnd(v);
            while (old >> inP & 1);
        }
        const std::uint32_t nb = (old & ~(1u << outP)) | (1u << inP);
        const int r = rankOf[nb];
        const Window& w = windows[static_cast<std::size_t>(slotWin[static_cast<std::size_t>(s)])];
        if ((w.lo >= 0 && r <= w.lo) || (w.hi >= 0 && r >= w.hi) || used[r]) continue;
        long d = apply(old, -1);
        d += apply(nb, +1);
        if (d <= 0 || unif(rng) < std::exp(-static_cast<double>(d) / temp)) {
            cost += d;
            used[rankOf[old]]--, used[r]++;
            cols[static_cast<std::size_t>(s)] = nb;
            if (cost < best) best = cost, bestCols = cols;
        } else {
            apply(nb, -1);
            apply(old, +1);
        }
    }
    std::fprintf(stderr, "cost %ld (best %ld) after %ld moves, %.1f s\n", cost, best, iter,
                 elapsed());
    // The best state reached: a table when its cost is 0, else a start for a
    // further run.
    cols = bestCols;
    if (best > 0) std::printf("# not a table yet: cost %ld\n", best);
    std::printf("# made by: klb-anneal lambda-cover %s\n", command.c_str());
    for (int i = 0; i < nFixed; ++i)
        std::printf("%s\n", str(cols[static_cast<std::size_t>(i)]).c_str());
    for (std::size_t w = 0; w < windows.size(); ++w) {
        std::vector<std::uint32_t> part;
        for (std::size_t i = static_cast<std::size_t>(nFixed); i < cols.size(); ++i)
            if (slotWin[i] == static_cast<int>(w)) part.push_back(cols[i]);
        std::sort(part.begin(), part.end(), lexLess);
        std::printf("# window %zu\n", w);
        for (auto b : part) std::printf("%s\n", str(b).c_str());
    }
    return best > 0 ? 1 : 0;
}
