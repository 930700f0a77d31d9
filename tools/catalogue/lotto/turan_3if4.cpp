// Offline search for six-number 3-if-4 tables on three groups of positions
// (Turan's construction): if the columns hold every set of three positions
// that lies in one group, or has two positions in group i and one in group
// i + 1 (cyclically), then every set of four positions has three of them in a
// column, and every two positions stand together. The search is simulated
// annealing over those sets of three only (far fewer and easier than the sets
// of four), with the table's telling columns fixed, every other column kept
// inside the order window they leave and no column of a neighbouring table.
// When the groups alone do not close at the table's count, a second phase
// anneals on the true aim (every set of four, every pair) from where the
// first left off; a last phase moves columns until none can be dropped.
//
//   klb-lotto 3if4-turan <jobfile> <seed> <seconds>
// Environment: TURAN_PHASE1 (share of the time for the groups, 0.3),
// TURAN_THIGH / TURAN_TLOW (first phase), TURAN_T2HIGH (second phase).
//
// Job file ("#" comments): n 28 | count 97 | groups 9 9 10
//   first "col" ... | last "col" ... | forbid "col" ...
// Prints the data-file section headed by the command and seed, or "no table".
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/verifier.h"

using namespace klb;
using namespace klb::catalogo;

namespace {

// The quoted column strings after a job-file keyword.
std::vector<std::string> quoted(std::istringstream& ss) {
    std::vector<std::string> out;
    std::string q;
    while (ss >> std::quoted(q)) out.push_back(q);
    return out;
}

using Col = std::array<int, 6>;  // 0-based ascending points

Col toCol(const Colonna& c) {
    Col r{};
    for (int i = 0; i < 6; ++i) r[i] = c[i] - 1;
    return r;
}

struct Search {
    int n = 0, count = 0;
    std::vector<int> sizes;
    std::vector<Col> fixedFirst, fixedLast;
    std::set<Col> forbid;
    std::vector<int> group;
    std::vector<char> req;     // required triple, index a*n*n+b*n+c (a<b<c)
    std::vector<int> cov;      // columns holding the triple (every triple)
    std::vector<Col> cols;     // fixed first, then free
    int nFixed = 0;
    std::set<Col> present;
    long cost = 0;
    PortableRandom rng{1};
    int rb(int k) { return static_cast<int>(rng.below(static_cast<std::uint64_t>(k))); }

    int idx(int a, int b, int c) const {
        if (a > b) std::swap(a, b);
        if (b > c) std::swap(b, c);
        if (a > b) std::swap(a, b);
        return (a * n + b) * n + c;
    }
    bool required(int a, int b, int c) const {
        int g[3] = {group[a], group[b], group[c]};
        std::sort(g, g + 3);
        if (g[0] == g[2]) return true;
        // Two in group i, one in group i + 1 (mod 3).
        int two, one;
        if (g[0] == g[1]) { two = g[0]; one = g[2]; }
        else if (g[1] == g[2]) { two = g[1]; one = g[0]; }
        else return false;
        return one == (two + 1) % 3;
    }
    bool inWindow(const Col& c) const {
        return c > fixedFirst.back() && c < fixedLast.front() && !forbid.count(c);
    }
    void add(const Col& c, int d) {
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k) {
                    int t = (c[i] * n + c[j]) * n + c[k];
                    if (req[t]) {
                        if (d < 0 && cov[t] == 1) ++cost;
                        if (d > 0 && cov[t] == 0) --cost;
                    }
                    cov[t] += d;
                }
    }
    // Cost change of replacing point p by q in column c (q not in c).
    int delta(const Col& c, int p, int q) const {
        int o[5], k = 0, d = 0;
        for (int x : c)
            if (x != p) o[k++] = x;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) {
                int tp = idx(o[i], o[j], p), tq = idx(o[i], o[j], q);
                if (req[tp] && cov[tp] == 1) ++d;
                if (req[tq] && cov[tq] == 0) --d;
            }
        return d;
    }
    static Col replaced(const Col& c, int p, int q) {
        Col r = c;
        for (int& x : r)
            if (x == p) x = q;
        std::sort(r.begin(), r.end());
        return r;
    }
    bool tryMove(int j, int p, int q, double temp) {
        Col nc = replaced(cols[j], p, q);
        if (!inWindow(nc) || present.count(nc)) return false;
        int d = delta(cols[j], p, q);
        if (d > 0 && rng.nextDouble() >= std::exp(-d / temp)) return false;
        present.erase(cols[j]);
        add(cols[j], -1);
        cols[j] = nc;
        add(nc, 1);
        present.insert(nc);
        return true;
    }
    // A column is needed when some set of four positions has three of them
    // in that column only.
    bool needed(int j) const {
        const Col& c = cols[j];
        std::vector<char> in(n, 0);
        for (int x : c) in[x] = 1;
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                for (int e = b + 1; e < 6; ++e)
                    for (int x = 0; x < n; ++x) {
                        if (x == c[a] || x == c[b] || x == c[e]) continue;
                        int own = 1 + (in[x] ? 3 : 0);
                        int s = cov[idx(c[a], c[b], c[e])] + cov[idx(c[a], c[b], x)] +
                                cov[idx(c[a], c[e], x)] + cov[idx(c[b], c[e], x)];
                        if (s == own) return true;
                    }
        return false;
    }
};

}  // namespace

int lottoTuran3if4(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: klb-lotto 3if4-turan <jobfile> <seed> <seconds>\n";
        return 2;
    }
    Search s;
    std::ifstream in(argv[1]);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string k;
        ss >> k;
        if (k == "n") ss >> s.n;
        else if (k == "count") ss >> s.count;
        else if (k == "groups") { int g; while (ss >> g) s.sizes.push_back(g); }
        else if (k == "first") for (auto& q : quoted(ss)) s.fixedFirst.push_back(toCol(col(q)));
        else if (k == "last") for (auto& q : quoted(ss)) s.fixedLast.push_back(toCol(col(q)));
        else if (k == "forbid") for (auto& q : quoted(ss)) s.forbid.insert(toCol(col(q)));
    }
    const unsigned seed = static_cast<unsigned>(std::stoul(argv[2]));
    const double seconds = std::stod(argv[3]);
    s.rng = PortableRandom(seed);
    const int n = s.n;
    std::vector<Col> fixedCols = s.fixedFirst;
    fixedCols.insert(fixedCols.end(), s.fixedLast.begin(), s.fixedLast.end());

    // Groups: the one that makes the telling columns most useful, by swaps.
    auto usefulness = [&](const std::vector<int>& g) {
        std::set<int> got;
        s.group = g;
        for (const Col& c : fixedCols)
            for (int i = 0; i < 6; ++i)
                for (int j = i + 1; j < 6; ++j)
                    for (int k = j + 1; k < 6; ++k)
                        if (s.required(c[i], c[j], c[k])) got.insert(s.idx(c[i], c[j], c[k]));
        return static_cast<int>(got.size());
    };
    std::vector<int> g;
    for (int i = 0; i < 3; ++i) g.insert(g.end(), s.sizes[i], i);
    for (int i = n - 1; i > 0; --i) std::swap(g[i], g[s.rb(i + 1)]);
    int u = usefulness(g);
    for (int it = 0; it < 20000; ++it) {
        int a = s.rb(n), b = s.rb(n);
        if (g[a] == g[b]) continue;
        std::swap(g[a], g[b]);
        int v = usefulness(g);
        if (v >= u) u = v;
        else std::swap(g[a], g[b]);
    }
    s.group = g;
    s.req.assign(n * n * n, 0);
    s.cov.assign(n * n * n, 0);
    long nreq = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                if (s.required(a, b, c)) { s.req[s.idx(a, b, c)] = 1; ++nreq; }
    s.cost = nreq;
    for (const Col& c : fixedCols) { s.cols.push_back(c); s.present.insert(c); s.add(c, 1); }
    s.nFixed = static_cast<int>(s.cols.size());
    std::cerr << "groups";
    for (int i = 0; i < 3; ++i) {
        std::cerr << " {";
        for (int p = 0; p < n; ++p)
            if (g[p] == i) std::cerr << ' ' << p + 1;
        std::cerr << " }";
    }
    std::cerr << "; required " << nreq << ", telling columns give " << u << "\n";
    // Random free columns inside the window.
    while (static_cast<int>(s.cols.size()) < s.count) {
        std::vector<int> p(n);
        for (int i = 0; i < n; ++i) p[i] = i;
        for (int i = 0; i < 6; ++i) std::swap(p[i], p[i + s.rb(n - i)]);
        Col c;
        for (int i = 0; i < 6; ++i) c[i] = p[i];
        std::sort(c.begin(), c.end());
        if (!s.inWindow(c) || s.present.count(c)) continue;
        s.cols.push_back(c);
        s.present.insert(c);
        s.add(c, 1);
    }
    const int nc = s.count;
    auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long best = s.cost, moves = 0;
    double temp = 0.5;
    const char* eh = std::getenv("TURAN_THIGH");
    const char* el = std::getenv("TURAN_TLOW");
    const double tHigh = eh ? std::atof(eh) : 0.6, tLow = el ? std::atof(el) : 0.08;
    const long cycle = 3000000;
    auto uncoveredTriple = [&](int& a, int& b, int& c) {
        for (int tries = 0; tries < 200000; ++tries) {
            a = s.rb(n); b = s.rb(n); c = s.rb(n);
            if (a == b || b == c || a == c) continue;
            int t = s.idx(a, b, c);
            if (s.req[t] && s.cov[t] == 0) return true;
        }
        return false;
    };
    bool done = false;
    const char* ep = std::getenv("TURAN_PHASE1");
    const double phase1 = seconds * (ep ? std::atof(ep) : 0.3);
    while (elapsed() < phase1) {
        for (int it = 0; it < 4096; ++it, ++moves) {
            if (s.cost == 0) break;
            double f = static_cast<double>(moves % cycle) / cycle;
            temp = tHigh * std::pow(tLow / tHigh, f);
            int a, b, c;
            if (s.rb(4) != 0 && uncoveredTriple(a, b, c)) {
                // Bring the missing set of three into a column that holds two of it.
                int tr[3] = {a, b, c};
                int j = s.nFixed + s.rb(nc - s.nFixed);
                for (int tries = 0; tries < nc; ++tries) {
                    const Col& cc = s.cols[j];
                    int hits = 0;
                    for (int x : cc) hits += (x == a || x == b || x == c);
                    if (hits == 2) break;
                    j = s.nFixed + s.rb(nc - s.nFixed);
                }
                const Col& cc = s.cols[j];
                int missing = -1;
                for (int x : tr)
                    if (std::find(cc.begin(), cc.end(), x) == cc.end()) { missing = x; break; }
                int out;
                do out = cc[s.rb(6)];
                while (out == a || out == b || out == c);
                if (std::find(cc.begin(), cc.end(), missing) == cc.end() && missing >= 0)
                    s.tryMove(j, out, missing, temp);
            } else {
                int j = s.nFixed + s.rb(nc - s.nFixed);
                int p = s.cols[j][s.rb(6)], q = s.rb(n);
                if (std::find(s.cols[j].begin(), s.cols[j].end(), q) != s.cols[j].end()) continue;
                s.tryMove(j, p, q, temp);
            }
            if (s.cost < best) best = s.cost;
        }
        if (s.cost == 0) { done = true; break; }
        if (moves % (1L << 24) < 4096) std::cerr << "moves " << moves << " cost " << s.cost << " best " << best << " T " << temp << "\n";
    }
    std::cerr << "best cost " << best << " after " << moves << " moves, " << elapsed() << " s\n";
    // Second phase: the true aim, every set of four with three in a column and
    // every pair in a column, from where the groups left off.
    if (!done) {
        std::vector<int> pcov(n * n, 0);
        for (const Col& c : s.cols)
            for (int i = 0; i < 6; ++i)
                for (int j = i + 1; j < 6; ++j) ++pcov[c[i] * n + c[j]];
        auto z = [&](int a, int b, int c) { return s.cov[s.idx(a, b, c)] == 0; };
        auto open4 = [&](int a, int b, int c, int d) {
            return z(a, b, c) && z(a, b, d) && z(a, c, d) && z(b, c, d);
        };
        long open = 0, openPairs = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                if (pcov[a * n + b] == 0) ++openPairs;
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d) open += open4(a, b, c, d);
            }
        const long W = 10;
        std::vector<long long> touched;
        auto key4 = [&](int a, int b, int c, int d) {
            int v[4] = {a, b, c, d};
            std::sort(v, v + 4);
            return ((static_cast<long long>(v[0]) * n + v[1]) * n + v[2]) * n + v[3];
        };
        // Moves point p of column j to q; returns the change of the cost.
        auto apply = [&](int j, int p, int q) {
            Col old = s.cols[j];
            int o[5], k = 0;
            for (int x : old)
                if (x != p) o[k++] = x;
            long dOpen = 0, dPairs = 0;
            touched.clear();
            for (int i = 0; i < 5; ++i) {
                int& pc = pcov[std::min(o[i], p) * n + std::max(o[i], p)];
                if (--pc == 0) ++dPairs;
            }
            for (int i = 0; i < 5; ++i)
                for (int jj = i + 1; jj < 5; ++jj) {
                    int t = s.idx(o[i], o[jj], p);
                    if (--s.cov[t] == 0)
                        for (int x = 0; x < n; ++x)
                            if (x != o[i] && x != o[jj] && x != p && open4(o[i], o[jj], p, x))
                                touched.push_back(key4(o[i], o[jj], p, x));
                }
            std::sort(touched.begin(), touched.end());
            dOpen += std::unique(touched.begin(), touched.end()) - touched.begin();
            touched.clear();
            for (int i = 0; i < 5; ++i) {
                int& pc = pcov[std::min(o[i], q) * n + std::max(o[i], q)];
                if (pc++ == 0) --dPairs;
            }
            for (int i = 0; i < 5; ++i)
                for (int jj = i + 1; jj < 5; ++jj) {
                    int t = s.idx(o[i], o[jj], q);
                    if (s.cov[t] == 0)
                        for (int x = 0; x < n; ++x)
                            if (x != o[i] && x != o[jj] && x != q && open4(o[i], o[jj], q, x))
                                touched.push_back(key4(o[i], o[jj], q, x));
                    ++s.cov[t];
                }
            std::sort(touched.begin(), touched.end());
            dOpen -= std::unique(touched.begin(), touched.end()) - touched.begin();
            s.present.erase(old);
            s.cols[j] = Search::replaced(old, p, q);
            s.present.insert(s.cols[j]);
            open += dOpen;
            openPairs += dPairs;
            return dOpen + W * dPairs;
        };
        long best2 = open + W * openPairs;
        long m2 = 0;
        const char* eh2 = std::getenv("TURAN_T2HIGH");
        const double t2h = eh2 ? std::atof(eh2) : 3.0, t2l = 0.3;
        const long cycle2 = 400000;
        while (elapsed() < seconds && (open > 0 || openPairs > 0)) {
            ++m2;
            double f = static_cast<double>(m2 % cycle2) / cycle2;
            double t2 = t2h * std::pow(t2l / t2h, f);
            int j = -1, p = -1, q = -1;
            if (open > 0 && s.rb(4) != 0) {
                int v[4];
                bool found = false;
                for (int tries = 0; tries < 100000 && !found; ++tries) {
                    for (int& x : v) x = s.rb(n);
                    std::sort(v, v + 4);
                    if (v[0] == v[1] || v[1] == v[2] || v[2] == v[3]) continue;
                    found = open4(v[0], v[1], v[2], v[3]);
                }
                if (!found) continue;
                // A column holding two of the set takes a third in.
                std::vector<int> cand;
                for (int c = s.nFixed; c < nc; ++c) {
                    int h = 0;
                    for (int x : s.cols[c]) h += (x == v[0] || x == v[1] || x == v[2] || x == v[3]);
                    if (h == 2) cand.push_back(c);
                }
                if (cand.empty()) continue;
                j = cand[s.rb(static_cast<int>(cand.size()))];
                const Col& cc = s.cols[j];
                std::vector<int> ins, outs;
                for (int x : v)
                    if (std::find(cc.begin(), cc.end(), x) == cc.end()) ins.push_back(x);
                for (int x : cc)
                    if (std::find(v, v + 4, x) == v + 4) outs.push_back(x);
                q = ins[s.rb(static_cast<int>(ins.size()))];
                p = outs[s.rb(static_cast<int>(outs.size()))];
            } else {
                j = s.nFixed + s.rb(nc - s.nFixed);
                p = s.cols[j][s.rb(6)];
                q = s.rb(n);
                if (std::find(s.cols[j].begin(), s.cols[j].end(), q) != s.cols[j].end()) continue;
            }
            Col nc2 = Search::replaced(s.cols[j], p, q);
            if (!s.inWindow(nc2) || s.present.count(nc2)) continue;
            long d = apply(j, p, q);
            if (d > 0 && s.rng.nextDouble() >= std::exp(-d / t2)) apply(j, q, p);
            long cost2 = open + W * openPairs;
            if (cost2 < best2) best2 = cost2;
            if (m2 % 2000000 == 0)
                std::cerr << "phase 2 moves " << m2 << " open " << open << " pairs " << openPairs
                          << " best " << best2 << " T " << t2 << "\n";
        }
        std::cerr << "phase 2 best " << best2 << " after " << m2 << " moves, " << elapsed() << " s\n";
        if (open > 0 || openPairs > 0) { std::cout << "no table\n"; return 1; }
    }
    // Last phase: move each column that could be dropped until it cannot,
    // keeping every required set of three.
    for (int round = 0; round < 200000 && elapsed() < seconds * 2; ++round) {
        int bad = -1;
        for (int j = s.nFixed; j < nc && bad < 0; ++j)
            if (!s.needed(j)) bad = j;
        if (bad < 0) break;
        int p = s.cols[bad][s.rb(6)], q = s.rb(n);
        if (std::find(s.cols[bad].begin(), s.cols[bad].end(), q) != s.cols[bad].end()) continue;
        if (s.delta(s.cols[bad], p, q) != 0) continue;
        s.tryMove(bad, p, q, 1e-9);
    }
    Colonne free;
    for (int j = s.nFixed; j < nc; ++j) {
        Colonna c;
        for (int x : s.cols[j]) c.push_back(x + 1);
        free.push_back(c);
    }
    ordinaLessicografico(free);
    Colonne all;
    auto back = [](const Col& c) { Colonna r; for (int x : c) r.push_back(x + 1); return r; };
    for (const Col& c : s.fixedFirst) all.push_back(back(c));
    all.insert(all.end(), free.begin(), free.end());
    for (const Col& c : s.fixedLast) all.push_back(back(c));
    auto strings = formatta(all, true);
    EsitoVerifica esito;
    TabellaLetta t = LeggiTabella(strings, n, 6, esito);
    auto curve = CurvaGaranzia(t);
    int superflua = ColonnaSuperflua(t, 3, 4);
    std::cerr << "curve";
    for (int h : curve) std::cerr << ' ' << h;
    std::cerr << "; column that could go: " << superflua << "; ascending "
              << InOrdineLessicografico(t) << "\n";
    if (!GaranziaTSeM(t, 3, 4) || superflua >= 0) { std::cout << "no table\n"; return 1; }
    std::cout << "# made by: klb-lotto 3if4-turan " << argv[1] << ' ' << seed << ' ' << argv[3]
              << " (seed " << seed << ")\n";
    std::cout << "[O6N" << n << "F0G34V01]\n";
    for (auto& str : strings) std::cout << '"' << str << "\"\n";
    return 0;
}
