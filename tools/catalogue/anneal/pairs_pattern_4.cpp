// Four-number pair coverings of a stated pattern, the fast form of
// anneal/pairs_pattern_4.py (same options, same cost, same moves): v positions,
// b columns of four, every pair joined as often as its target asks (1 unless
// told: 0 for an open pair, 2, 3, 4 ...) and, when asked, how many columns hold
// each position; fixed columns never move. The cost is the pairs joined fewer
// times than asked (plus, with exact=1, the pairs joined more often) and the
// positions off their count; a move swaps one position of a column or puts a
// pair joined too seldom into a new column. Annealing in rounds that cool from
// t0 to tmin.
//
//   klb-anneal pairs-pattern-4 V B SEED SECONDS [pair=a-b:m,...] [deg=p:r,...,*:r]
//       [fixed="a b c d,..."] [exact=0|1] [t0=1.0] [tmin=0.05] [round=4000000]
//       [lo="a b c d"] [hi="a b c d"] [long=1] [forbid=FILE] [best=FILE]
//
// lo and hi: every free column sorts after lo and before hi (the columns that
// open and close a list, fixed, keep their places); long=1: no free column
// lies on positions below 10 only; forbid=FILE: no free column is one of the
// file's (four positions a line), say those a table that renumbers the design
// would show out of its order; best=FILE (this form only): the best columns
// so far, four positions a line, rewritten when the best falls to five or fewer
// and at the end, so that a search left a few pairs short can be repaired.
//
// Prints the columns in ascending order under a "# made by:" line when the
// cost reaches 0, else the best cost on stderr.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/atomic_file.h"
#include "key_args.h"
#include "splitmix.h"

namespace {

using Col = std::array<int, 4>;

struct Stato {
    int v = 0;
    bool exact = false;
    std::vector<int> target, cover;  // per pair a * 64 + b
    std::vector<int> deg, dcount;    // per position; deg -1: free
    int pairCost(int idx, int c) const {
        const int t = target[static_cast<std::size_t>(idx)];
        return std::max(0, t - c) + (exact ? std::max(0, c - t) : 0);
    }
    int degCost(int p, int d) const {
        const int w = deg[static_cast<std::size_t>(p)];
        return w < 0 ? 0 : std::abs(d - w);
    }
    // Adds (s = 1) or removes (s = -1) a column; returns the change of cost.
    int apply(const Col& c, int s) {
        int d = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) {
                const int idx =
                    c[static_cast<std::size_t>(i)] * 64 + c[static_cast<std::size_t>(j)];
                int& cv = cover[static_cast<std::size_t>(idx)];
                d += pairCost(idx, cv + s) - pairCost(idx, cv);
                cv += s;
            }
        for (int p : c) {
            int& dc = dcount[static_cast<std::size_t>(p)];
            d += degCost(p, dc + s) - degCost(p, dc);
            dc += s;
        }
        return d;
    }
};

Col sorted(Col c) {
    std::sort(c.begin(), c.end());
    return c;
}

std::string text(const Col& c) {
    std::string s;
    for (int p : c) s += p < 10 ? std::to_string(p) + " " : std::to_string(p);
    if (s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

int annealPairsPattern4(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(
            stderr,
            "usage: %s V B SEED SECONDS [pair=a-b:m,...] [deg=p:r,...,*:r] [fixed=\"a b c d,...\"] "
            "[exact=0|1] [t0=1.0] [tmin=0.05] [round=4000000] [lo=\"a b c d\"] [hi=\"a b c d\"] [long=1] "
            "[forbid=FILE]\n",
            argv[0]);
        return 2;
    }
    Stato st;
    st.v = std::atoi(argv[1]);
    const int b = std::atoi(argv[2]);
    const unsigned long long seed = std::strtoull(argv[3], nullptr, 10);
    const double secs = std::atof(argv[4]);
    std::map<std::string, std::string> opt;
    for (int i = 5; i < argc; ++i) {
        std::string a = argv[i];
        const auto e = a.find('=');
        if (e != std::string::npos) opt[a.substr(0, e)] = a.substr(e + 1);
    }
    const int v = st.v;
    if (v < 4 || v > 63 || b < 1) {
        std::fprintf(stderr, "V must be 4..63 and B at least 1\n");
        return 2;
    }
    st.exact = !opt.count("exact") || opt["exact"] == "1";
    st.target.assign(64 * 64, 0);
    st.cover.assign(64 * 64, 0);
    for (int a = 1; a <= v; ++a)
        for (int c = a + 1; c <= v; ++c) st.target[static_cast<std::size_t>(a * 64 + c)] = 1;
    auto items = [](const std::string& s) {
        std::vector<std::string> out;
        std::stringstream in(s);
        std::string x;
        while (std::getline(in, x, ','))
            if (!x.empty()) out.push_back(x);
        return out;
    };
    for (const auto& it : items(opt["pair"])) {
        int a = 0, c = 0, m = 0;
        if (std::sscanf(it.c_str(), "%d-%d:%d", &a, &c, &m) != 3) continue;
        if (a > c) std::swap(a, c);
        st.target[static_cast<std::size_t>(a * 64 + c)] = m;
    }
    st.deg.assign(static_cast<std::size_t>(v + 1), -1);
    st.dcount.assign(static_cast<std::size_t>(v + 1), 0);
    int ogni = -1;
    for (const auto& it : items(opt["deg"])) {
        if (it[0] == '*') {
            ogni = std::atoi(it.c_str() + 2);
            continue;
        }
        int p = 0, r = 0;
        if (std::sscanf(it.c_str(), "%d:%d", &p, &r) == 2) st.deg[static_cast<std::size_t>(p)] = r;
    }
    if (ogni >= 0)
        for (int p = 1; p <= v; ++p)
            if (st.deg[static_cast<std::size_t>(p)] < 0) st.deg[static_cast<std::size_t>(p)] = ogni;
    std::vector<Col> cols;
    for (const auto& it : items(opt["fixed"])) {
        std::istringstream in(it);
        Col c{};
        for (int& p : c) in >> p;
        cols.push_back(sorted(c));
    }
    const int nFixed = static_cast<int>(cols.size());
    const double t0 = opt.count("t0") ? std::atof(opt["t0"].c_str()) : 1.0;
    const double tmin = opt.count("tmin") ? std::atof(opt["tmin"].c_str()) : 0.05;
    const double round = opt.count("round") ? std::atof(opt["round"].c_str()) : 4e6;
    auto bound = [&](const char* key, int fill) {
        Col c{fill, fill, fill, fill};
        if (opt.count(key)) {
            std::istringstream in(opt[key]);
            for (int& p : c) in >> p;
        }
        return c;
    };
    const Col lo = bound("lo", 0), hi = bound("hi", 99);
    const bool lunghe = opt.count("long") && opt["long"] == "1";
    std::set<Col> vietate;
    if (opt.count("forbid")) {
        std::istringstream in(klb::args::readInput("forbid=", opt["forbid"]));
        for (std::string riga; std::getline(in, riga);) {
            std::istringstream r(riga);
            Col c{};
            if (r >> c[0] >> c[1] >> c[2] >> c[3]) vietate.insert(sorted(c));
        }
        klb::args::needColumns("forbid=", opt["forbid"], vietate.size());
    }
    auto ammessa = [&](const Col& c) {
        return lo < c && c < hi && !(lunghe && c[3] < 10) && !vietate.count(c);
    };
    klb::catalogue::tools::Rng rng{seed};
    auto pick = [&](int n) { return rng.below(n); };
    auto unit = [&] { return rng.unit(); };
    auto randomCol = [&] {
        Col c{};
        for (int i = 0; i < 4; ++i) {
            int p;
            do p = 1 + pick(v);
            while (std::find(c.begin(), c.begin() + i, p) != c.begin() + i);
            c[static_cast<std::size_t>(i)] = p;
        }
        return sorted(c);
    };
    while (static_cast<int>(cols.size()) < b) {
        const Col c = randomCol();
        if (ammessa(c)) cols.push_back(c);
    }
    int cost = 0;
    for (int a = 1; a <= v; ++a)
        for (int c = a + 1; c <= v; ++c) cost += st.pairCost(a * 64 + c, 0);
    for (int p = 1; p <= v; ++p) cost += st.degCost(p, 0);
    for (const auto& c : cols) cost += st.apply(c, 1);
    int best = cost;
    std::vector<Col> bestCols = cols;
    const std::string bestFile = opt.count("best") ? opt["best"] : "";
    // Through the core's one way of saving, so a stopped run never leaves half a file.
    auto writeBest = [&] {
        if (bestFile.empty()) return;
        klb::AtomicFile o(bestFile);
        o.write("# " + std::to_string(best) + " open\n");
        for (const auto& c : bestCols)
            o.write(std::to_string(c[0]) + ' ' + std::to_string(c[1]) + ' ' + std::to_string(c[2]) +
                    ' ' + std::to_string(c[3]) + '\n');
        if (!o.commit()) std::fprintf(stderr, "%s\n", o.error().c_str());
    };
    const auto inizio = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    };
    long long moves = 0;
    const double fattore = std::pow(tmin / t0, 1.0 / round);
    double temp = t0;
    std::vector<int> short_;
    while (cost > 0 && b > nFixed) {
        if ((moves & 4095) == 0 && elapsed() > secs) break;
        ++moves;
        const int k = nFixed + pick(b - nFixed);
        const Col old = cols[static_cast<std::size_t>(k)];
        Col neu;
        const double r = unit();
        if (r >= 0.35) {
            neu = old;
            int x;
            do x = 1 + pick(v);
            while (std::find(old.begin(), old.end(), x) != old.end());
            neu[static_cast<std::size_t>(pick(4))] = x;
            neu = sorted(neu);
        } else {
            // A pair joined too seldom, found by sampling, into a new column.
            int a = 0, c = 0;
            for (int tries = 0; tries < 64; ++tries) {
                int x = 1 + pick(v), y = 1 + pick(v);
                if (x == y) continue;
                if (x > y) std::swap(x, y);
                if (st.cover[static_cast<std::size_t>(x * 64 + y)] <
                    st.target[static_cast<std::size_t>(x * 64 + y)]) {
                    a = x, c = y;
                    break;
                }
            }
            if (!a) {
                neu = randomCol();
            } else {
                neu = {a, c, 0, 0};
                for (int i = 2; i < 4; ++i) {
                    int p;
                    do p = 1 + pick(v);
                    while (std::find(neu.begin(), neu.begin() + i, p) != neu.begin() + i);
                    neu[static_cast<std::size_t>(i)] = p;
                }
                neu = sorted(neu);
            }
        }
        if (!ammessa(neu)) continue;
        const int d = st.apply(old, -1) + st.apply(neu, 1);
        if (d <= 0 || unit() < std::exp(-d / temp)) {
            cols[static_cast<std::size_t>(k)] = neu;
            cost += d;
            if (cost < best) {
                best = cost, bestCols = cols;
                if (best <= 5) writeBest();
            }
        } else {
            st.apply(neu, -1);
            st.apply(old, 1);
        }
        temp *= fattore;
        if (temp < tmin) temp = t0;
    }
    std::fprintf(stderr, "v %d b %d: cost %d (best %d) after %.0f s, %lld moves\n", v, b, cost,
                 best, elapsed(), moves);
    writeBest();
    if (best != 0) return 1;
    std::printf("# made by: %s", argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.find(' ') != std::string::npos)
            std::printf(" '%s'", a.c_str());
        else
            std::printf(" %s", a.c_str());
    }
    std::printf("\n");
    std::sort(bestCols.begin(), bestCols.end());
    for (const auto& c : bestCols) std::printf("\"%s\"\n", text(c).c_str());
    return 0;
}
