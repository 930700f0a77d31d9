// Offline search for the six-number pair coverings on 34 to 38 numbers.
//
//   klb-anneal pairs-tabu <N> <seed> <seconds> [outdir]
//
// Two methods:
//  - 34 numbers: the free columns are the translates of one base column under
//    the abelian group Z8 x Z4, whose eight cosets of a subgroup of order four
//    are the groups of four positions already joined by the fixed columns; the
//    base column is found by exhaustive search over the group.
//  - otherwise: tabu search over the free columns. A move puts a point of an
//    uncovered pair into a column that holds the other point of the pair, in
//    place of one of its positions; the best non-tabu move is taken, and the
//    position taken out may not come back into that column for a while. The
//    cost is the count of uncovered pairs plus the excess over each position's
//    degree range. The search stops at the first cover, so the result depends
//    only on the seed (the time is a limit, not a schedule).
//
// Writes <outdir>/O6N<N>F0G22V01.txt, a data-file section (columns in stored
// order) headed by the command and seed that made it.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "run_command.h"
#include "tables_common.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

constexpr int kMaxN = 40;

std::string outDir = "tools/catalogue/out";

using tools::key;
Colonne load(int n) { return tools::load(n, outDir); }

struct Job {
    int n = 0;
    int count = 0;
    std::array<int, kMaxN + 1> lo{}, hi{};  // degree range of each position
    int degMin = 0, degMax = 0;             // the table's exact extremes
    Colonne fixed;
    std::set<Colonna> forbidden;
    Colonna first, last;  // lexicographic window, both among `fixed`
    // Whether the free columns keep within the window while searching; when
    // not, the cover found is renumbered onto its first and last column.
    bool finestra = true;
    // Optionally: free column i holds exactly quanti[i] positions of the set
    // `speciali` (bit p), so moves swap a special position for a special one.
    uint64_t speciali = 0;
    std::vector<int> quanti;
};

Job base(int n, int count, int dmin, int dmax, const char* first, const char* last) {
    Job j;
    j.n = n, j.count = count, j.degMin = dmin, j.degMax = dmax;
    for (int p = 1; p <= n; ++p) j.lo[p] = dmin, j.hi[p] = dmax;
    j.first = col(first), j.last = col(last);
    j.fixed = {j.first, j.last};
    return j;
}

// ---------------------------------------------------------------- tabu search

struct Tabu {
    const Job& job;
    PortableRandom& rnd;
    int n, nFree;
    std::vector<std::array<int, 6>> blk;  // free columns
    std::vector<uint64_t> mask;           // their point sets
    std::vector<uint64_t> fixedMask;
    int cnt[kMaxN + 1][kMaxN + 1]{};
    int deg[kMaxN + 1]{};
    std::vector<std::array<long, kMaxN + 1>> tabuUntil;  // [column][point]

    Tabu(const Job& j, PortableRandom& r) : job(j), rnd(r), n(j.n) {
        nFree = job.count - static_cast<int>(job.fixed.size());
        for (const auto& c : job.fixed) {
            uint64_t m = 0;
            for (int p : c) m |= 1ULL << p;
            fixedMask.push_back(m);
            add(c.data(), +1);
        }
    }

    template <class It>
    void add(It c, int s) {
        for (int i = 0; i < 6; ++i) {
            deg[c[i]] += s;
            for (int k = i + 1; k < 6; ++k) {
                cnt[c[i]][c[k]] += s;
                cnt[c[k]][c[i]] += s;
            }
        }
    }

    int degExcess(int p, int d) const {
        return d > job.hi[p] ? d - job.hi[p] : (d < job.lo[p] ? job.lo[p] - d : 0);
    }

    int cost() const {
        int c = 0;
        for (int a = 1; a <= n; ++a) {
            for (int b = a + 1; b <= n; ++b) c += cnt[a][b] == 0;
            c += degExcess(a, deg[a]);
        }
        return c;
    }

    static Colonna sorted(const std::array<int, 6>& b) {
        Colonna c(b.begin(), b.end());
        std::sort(c.begin(), c.end());
        return c;
    }

    bool allowed(const Colonna& c, uint64_t m, int self) const {
        if (job.finestra && (!(job.first < c) || !(c < job.last))) return false;
        if (job.forbidden.count(c)) return false;
        for (uint64_t f : fixedMask)
            if (f == m) return false;
        for (int i = 0; i < nFree; ++i)
            if (i != self && mask[static_cast<std::size_t>(i)] == m) return false;
        return true;
    }

    void randomStart() {
        blk.assign(static_cast<std::size_t>(nFree), {});
        mask.assign(static_cast<std::size_t>(nFree), 0);
        for (int i = 0; i < nFree; ++i) {
            for (;;) {
                std::array<int, 6> b{};
                uint64_t m = 0;
                for (int k = 0; k < 6;) {
                    int p = 1 + static_cast<int>(rnd.nextU64() % static_cast<unsigned>(n));
                    if (m >> p & 1) continue;
                    if (!job.quanti.empty() && static_cast<bool>(job.speciali >> p & 1) !=
                                                   (k < job.quanti[static_cast<std::size_t>(i)]))
                        continue;
                    m |= 1ULL << p;
                    b[static_cast<std::size_t>(k++)] = p;
                }
                if (!allowed(sorted(b), m, i)) continue;
                blk[static_cast<std::size_t>(i)] = b;
                mask[static_cast<std::size_t>(i)] = m;
                add(b.data(), +1);
                break;
            }
        }
        tabuUntil.assign(static_cast<std::size_t>(nFree), {});
    }

    // Change in cost when x leaves free column i and y enters it.
    int delta(int i, int x, int y) const {
        const auto& b = blk[static_cast<std::size_t>(i)];
        int d = 0;
        for (int z : b) {
            if (z == x) continue;
            if (cnt[x][z] == 1) ++d;
            if (cnt[y][z] == 0) --d;
        }
        d += degExcess(x, deg[x] - 1) - degExcess(x, deg[x]);
        d += degExcess(y, deg[y] + 1) - degExcess(y, deg[y]);
        return d;
    }

    void apply(int i, int x, int y, long it, int tenure) {
        auto& b = blk[static_cast<std::size_t>(i)];
        add(b.data(), -1);
        for (int& z : b)
            if (z == x) z = y;
        add(b.data(), +1);
        mask[static_cast<std::size_t>(i)] ^= (1ULL << x) | (1ULL << y);
        tabuUntil[static_cast<std::size_t>(i)][static_cast<std::size_t>(x)] = it + tenure;
    }

    struct Move {
        int i, x, y;
    };

    // Returns true on a cover within the time limit.
    bool run(std::chrono::steady_clock::time_point end, long& iterations) {
        randomStart();
        int cur = cost(), best = cur;
        long sinceBest = 0;
        std::vector<Move> cand;
        std::vector<std::pair<int, int>> open;
        for (long it = 1;; ++it) {
            if (cur == 0) {
                iterations = it;
                return true;
            }
            if ((it & 1023) == 0 && std::chrono::steady_clock::now() > end) {
                iterations = it;
                return false;
            }
            // Moves that cover an open pair, and moves off an overfull position.
            open.clear();
            for (int a = 1; a <= n; ++a)
                for (int b = a + 1; b <= n; ++b)
                    if (cnt[a][b] == 0) open.push_back({a, b});
            cand.clear();
            int bestD = 1 << 30;
            auto consider = [&](int i, int x, int y) {
                if (!job.quanti.empty() && (job.speciali >> x & 1) != (job.speciali >> y & 1))
                    return;
                const int d = delta(i, x, y);
                const bool isTabu =
                    tabuUntil[static_cast<std::size_t>(i)][static_cast<std::size_t>(y)] > it;
                if (isTabu && cur + d >= best) return;
                if (d > bestD) return;
                auto b = blk[static_cast<std::size_t>(i)];
                for (int& z : b)
                    if (z == x) z = y;
                const uint64_t m = mask[static_cast<std::size_t>(i)] ^ ((1ULL << x) | (1ULL << y));
                if (!allowed(sorted(b), m, i)) return;
                if (d < bestD) bestD = d, cand.clear();
                cand.push_back({i, x, y});
            };
            for (auto [a, b] : open)
                for (int side = 0; side < 2; ++side) {
                    const int in = side ? a : b, keep = side ? b : a;
                    for (int i = 0; i < nFree; ++i) {
                        const uint64_t m = mask[static_cast<std::size_t>(i)];
                        if (!(m >> keep & 1) || (m >> in & 1)) continue;
                        for (int x : blk[static_cast<std::size_t>(i)])
                            if (x != keep) consider(i, x, in);
                    }
                }
            for (int x = 1; x <= n; ++x) {
                if (deg[x] <= job.hi[x]) continue;
                for (int i = 0; i < nFree; ++i) {
                    if (!(mask[static_cast<std::size_t>(i)] >> x & 1)) continue;
                    for (int y = 1; y <= n; ++y)
                        if (!(mask[static_cast<std::size_t>(i)] >> y & 1)) consider(i, x, y);
                }
            }
            if (cand.empty()) {
                // Everything tabu: a random move out of an open pair.
                if (open.empty()) return false;
                auto [a, b] = open[rnd.nextU64() % open.size()];
                for (int i = 0; i < nFree; ++i)
                    if (mask[static_cast<std::size_t>(i)] >> a & 1 &&
                        !(mask[static_cast<std::size_t>(i)] >> b & 1)) {
                        int x = blk[static_cast<std::size_t>(i)][rnd.nextU64() % 6];
                        if (x != a) cand.push_back({i, x, b});
                    }
                if (cand.empty()) continue;
                bestD = 0;
            }
            const Move mv = cand[rnd.nextU64() % cand.size()];
            const int d = delta(mv.i, mv.x, mv.y);
            apply(mv.i, mv.x, mv.y, it, 5 + static_cast<int>(rnd.nextU64() % 10));
            cur += d;
            if (cur < best) {
                best = cur, sinceBest = 0;
            } else if (++sinceBest > 200000) {
                // Stuck: shake a few columns.
                for (int k = 0; k < 3; ++k) {
                    const int i = static_cast<int>(rnd.nextU64() % static_cast<unsigned>(nFree));
                    const int x = blk[static_cast<std::size_t>(i)][rnd.nextU64() % 6];
                    const int y = 1 + static_cast<int>(rnd.nextU64() % static_cast<unsigned>(n));
                    if (mask[static_cast<std::size_t>(i)] >> y & 1) continue;
                    if (!job.quanti.empty() && (job.speciali >> x & 1) != (job.speciali >> y & 1))
                        continue;
                    auto b = blk[static_cast<std::size_t>(i)];
                    for (int& z : b)
                        if (z == x) z = y;
                    if (!allowed(sorted(b),
                                 mask[static_cast<std::size_t>(i)] ^ ((1ULL << x) | (1ULL << y)),
                                 i))
                        continue;
                    apply(i, x, y, it, 0);
                }
                cur = cost(), best = cur, sinceBest = 0;
            }
            if ((it % 1000000) == 0)
                std::fprintf(stderr, "it %ld cost %d best %d\n", it, cur, best);
        }
    }

    Colonne result() const {
        Colonne c = job.fixed;
        for (const auto& b : blk) c.push_back(sorted(b));
        return c;
    }
};

// ------------------------------------------------- 34 numbers: Z8 x Z4 development

// Positions 1..32 from Z8 x Z4 = {(a, b)}: the coset of (a, b) modulo the
// subgroup {0, 4} x {0, 2} is the group of four 4k+1..4k+4.
int posizione(int a, int b) {
    const int coset = (a % 4) * 2 + (b % 2);
    const int inCoset = (a / 4) * 2 + (b / 2);
    return 4 * coset + inCoset + 1;
}

Colonne sviluppo34() {
    // Every element outside the subgroup must be a difference of the base.
    auto inH = [](int a, int b) { return a % 4 == 0 && b % 2 == 0; };
    for (int e1 = 1; e1 < 32; ++e1)
        for (int e2 = e1 + 1; e2 < 32; ++e2)
            for (int e3 = e2 + 1; e3 < 32; ++e3)
                for (int e4 = e3 + 1; e4 < 32; ++e4)
                    for (int e5 = e4 + 1; e5 < 32; ++e5) {
                        const int e[6] = {0, e1, e2, e3, e4, e5};
                        uint32_t seen = 0;
                        for (int i = 0; i < 6; ++i)
                            for (int k = 0; k < 6; ++k) {
                                if (i == k) continue;
                                const int a = (e[i] / 4 - e[k] / 4 + 8) % 8;
                                const int b = (e[i] % 4 - e[k] % 4 + 4) % 4;
                                seen |= 1U << (a * 4 + b);
                            }
                        bool ok = true;
                        for (int a = 0; a < 8 && ok; ++a)
                            for (int b = 0; b < 4 && ok; ++b)
                                if (!inH(a, b) && !(seen >> (a * 4 + b) & 1)) ok = false;
                        if (!ok) continue;
                        Colonne c;
                        for (int ta = 0; ta < 8; ++ta)
                            for (int tb = 0; tb < 4; ++tb) {
                                Colonna x;
                                for (int v : e)
                                    x.push_back(posizione((v / 4 + ta) % 8, (v % 4 + tb) % 4));
                                std::sort(x.begin(), x.end());
                                c.push_back(x);
                            }
                        for (int k = 0; k < 8; ++k)
                            c.push_back({4 * k + 1, 4 * k + 2, 4 * k + 3, 4 * k + 4, 33, 34});
                        std::fprintf(stderr, "base column over Z8 x Z4: ");
                        for (int v : e) std::fprintf(stderr, "(%d,%d) ", v / 4, v % 4);
                        std::fprintf(stderr, "\n");
                        return c;
                    }
    return {};
}

// ------------------------------------------------- SAT over orbit representatives

// The free columns are the images of `orbite` base columns under the cyclic
// group generated by `sigma` (a permutation of 1..n of order `m`), besides the
// fixed columns (which must be unions of point orbits). The problem goes to
// the CaDiCaL solver as a CNF; a model gives the base columns.
struct Simmetria {
    std::vector<int> sigma;  // sigma[p], p = 1..n
    int orbite = 0;
    // Optionally, how many positions of `speciali` each base column holds.
    Colonna speciali;
    std::vector<int> quantiSpeciali;
    // Optionally, the special positions of each base column, fixed.
    std::vector<Colonna> predefiniti;
    // Base columns that the symmetry maps onto themselves (one column each).
    std::vector<bool> invarianti;
};

struct Cnf {
    int vars = 0;
    std::vector<std::vector<int>> clauses;
    int nuova() { return ++vars; }
    void add(std::vector<int> c) { clauses.push_back(std::move(c)); }
    int vero = 0;

    // r[c] = "at least c of the literals are true", c = 0..k (sequential
    // counter, both directions, so both bounds can be asserted).
    std::vector<int> contatore(const std::vector<int>& lit, int k) {
        std::vector<int> prev(static_cast<std::size_t>(k + 1), -vero);
        prev[0] = vero;
        for (int l : lit) {
            std::vector<int> cur(static_cast<std::size_t>(k + 1));
            cur[0] = vero;
            for (int c = 1; c <= k; ++c) {
                const int r = nuova();
                const int a = prev[static_cast<std::size_t>(c)],
                          b = prev[static_cast<std::size_t>(c - 1)];
                add({-a, r});
                add({-b, -l, r});
                add({-r, a, b});
                add({-r, a, l});
                cur[static_cast<std::size_t>(c)] = r;
            }
            prev = cur;
        }
        return prev;
    }
    void almeno(const std::vector<int>& lit, int lo, int hi) {
        auto r = contatore(lit, hi + 1);
        if (lo > 0) add({r[static_cast<std::size_t>(lo)]});
        add({-r[static_cast<std::size_t>(hi + 1)]});
    }
};

Colonne risolviSat(const Job& job, const Simmetria& g, uint64_t seed, int seconds) {
    const int n = job.n;
    std::vector<std::vector<int>> pot(1, std::vector<int>(static_cast<std::size_t>(n + 1)));
    for (int p = 0; p <= n; ++p) pot[0][static_cast<std::size_t>(p)] = p;
    for (;;) {
        std::vector<int> nx(static_cast<std::size_t>(n + 1));
        for (int p = 0; p <= n; ++p)
            nx[static_cast<std::size_t>(p)] =
                g.sigma[static_cast<std::size_t>(pot.back()[static_cast<std::size_t>(p)])];
        if (nx == pot[0]) break;
        pot.push_back(nx);
    }
    const int m = static_cast<int>(pot.size());
    // inverse powers: inv[k][p] = sigma^-k (p)
    std::vector<std::vector<int>> inv(pot.size(),
                                      std::vector<int>(static_cast<std::size_t>(n + 1)));
    for (int k = 0; k < m; ++k)
        for (int p = 0; p <= n; ++p)
            inv[static_cast<std::size_t>(k)][static_cast<std::size_t>(
                pot[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)])] = p;

    Cnf f;
    f.vero = f.nuova();
    f.add({f.vero});
    const int b = g.orbite;
    std::vector<std::vector<int>> x(static_cast<std::size_t>(b),
                                    std::vector<int>(static_cast<std::size_t>(n + 1)));
    for (auto& r : x)
        for (int p = 1; p <= n; ++p) r[static_cast<std::size_t>(p)] = f.nuova();
    for (int i = 0; i < b; ++i) {
        std::vector<int> lit(x[static_cast<std::size_t>(i)].begin() + 1,
                             x[static_cast<std::size_t>(i)].end());
        f.almeno(lit, 6, 6);
        if (!g.quantiSpeciali.empty()) {
            std::vector<int> sp;
            for (int p : g.speciali)
                sp.push_back(x[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)]);
            const int q = g.quantiSpeciali[static_cast<std::size_t>(i)];
            f.almeno(sp, q, q);
        }
        if (!g.predefiniti.empty())
            for (int p : g.predefiniti[static_cast<std::size_t>(i)])
                f.add({x[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)]});
        if (!g.invarianti.empty() && g.invarianti[static_cast<std::size_t>(i)])
            for (int p = 1; p <= n; ++p) {
                const int a = x[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)];
                const int b = x[static_cast<std::size_t>(i)]
                               [static_cast<std::size_t>(g.sigma[static_cast<std::size_t>(p)])];
                f.add({-a, b});
                f.add({a, -b});
            }
    }
    bool coperta[kMaxN + 1][kMaxN + 1]{};
    int degFisso[kMaxN + 1]{};
    for (const auto& c : job.fixed)
        for (int p : c) {
            ++degFisso[p];
            for (int q : c) coperta[p][q] = true;
        }
    // One clause per orbit of uncovered pairs.
    bool fatta[kMaxN + 1][kMaxN + 1]{};
    std::map<std::array<int, 3>, int> y;
    for (int p = 1; p <= n; ++p)
        for (int q = p + 1; q <= n; ++q) {
            if (coperta[p][q] || fatta[p][q]) continue;
            std::vector<int> clause;
            for (int k = 0; k < m; ++k) {
                int a = pot[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)];
                int c = pot[static_cast<std::size_t>(k)][static_cast<std::size_t>(q)];
                fatta[a][c] = fatta[c][a] = true;
                if (a > c) std::swap(a, c);
                for (int i = 0; i < b; ++i) {
                    auto [it, nuovo] = y.try_emplace({i, a, c}, 0);
                    if (nuovo) {
                        it->second = f.nuova();
                        f.add({-it->second,
                               x[static_cast<std::size_t>(i)][static_cast<std::size_t>(a)]});
                        f.add({-it->second,
                               x[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]});
                        clause.push_back(it->second);
                    }
                }
            }
            f.add(clause);
        }
    // Degrees: point p stands in image k of base column i when sigma^-k(p) does.
    bool degFatto[kMaxN + 1]{};
    for (int p = 1; p <= n; ++p) {
        if (degFatto[p]) continue;
        int lo = job.lo[p], hi = job.hi[p];
        for (int k = 0; k < m; ++k) {
            const int q = pot[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)];
            degFatto[q] = true;
            lo = std::max(lo, job.lo[q]);
            hi = std::min(hi, job.hi[q]);
        }
        std::vector<int> lit;
        for (int i = 0; i < b; ++i)
            for (int k = 0;
                 k < (g.invarianti.empty() || !g.invarianti[static_cast<std::size_t>(i)] ? m : 1);
                 ++k)
                lit.push_back(x[static_cast<std::size_t>(i)][static_cast<std::size_t>(
                    inv[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)])]);
        f.almeno(lit, std::max(0, lo - degFisso[p]), hi - degFisso[p]);
    }
    const std::string cnf = outDir + "/sat" + std::to_string(n) + ".cnf";
    const std::string sol = outDir + "/sat" + std::to_string(n) + ".out";
    klb::catalogue::tools::writeDimacs(cnf, f.vars, f.clauses);
    std::fprintf(stderr, "cnf: %d variables, %zu clauses, %d base columns, group order %d\n",
                 f.vars, f.clauses.size(), b, m);
    const int run = klb::catalogue::tools::runProgram(
        "cadical", {"-q", "--seed=" + std::to_string(seed), "-t", std::to_string(seconds)}, cnf,
        sol);
    const auto got = klb::catalogue::tools::readAnswer("cadical", sol, f.vars, f.clauses, run);
    if (got.status == klb::catalogue::tools::Answer::Unsatisfiable)
        std::fprintf(stderr, "unsatisfiable\n");
    if (got.status != klb::catalogue::tools::Answer::Satisfiable) return {};
    const std::vector<bool>& val = got.model;
    Colonne c = job.fixed;
    for (int i = 0; i < b; ++i)
        for (int k = 0;
             k < (g.invarianti.empty() || !g.invarianti[static_cast<std::size_t>(i)] ? m : 1);
             ++k) {
            Colonna z;
            for (int p = 1; p <= n; ++p)
                if (val[static_cast<std::size_t>(
                        x[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)])])
                    z.push_back(pot[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)]);
            std::sort(z.begin(), z.end());
            c.push_back(z);
        }
    return c;
}

// Renumbers the positions of a cover so that its lexicographically first and
// last columns are `first` and `last`: the positions from last[0] up hold
// no column but `last`.
// `tavole` are tables on these positions that get the same renumbering (their
// columns are all in `c`); `fisso`, when not 0, keeps its number.
std::vector<Colonne> rinumeraInsieme(const Colonne& c, const std::vector<Colonne>& tavole,
                                     const Colonna& first, const Colonna& last, int n,
                                     PortableRandom& rnd, int fisso) {
    const int s0 = last[0];
    Colonna fOut, fIn, shared, lOnly;
    for (int p : first) {
        if (std::find(last.begin(), last.end(), p) != last.end())
            shared.push_back(p);
        else if (p >= s0)
            fIn.push_back(p);
        else
            fOut.push_back(p);
    }
    for (int p : last)
        if (std::find(first.begin(), first.end(), p) == first.end()) lOnly.push_back(p);
    auto shuffle = [&](std::vector<int>& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[rnd.nextU64() % i]);
    };
    std::vector<uint64_t> mk;
    for (const auto& x : c) {
        uint64_t m = 0;
        for (int p : x) m |= 1ULL << p;
        mk.push_back(m);
    }
    for (int tries = 0; tries < 2000000; ++tries) {
        const std::size_t i1 = rnd.nextU64() % c.size(), i2 = rnd.nextU64() % c.size();
        if (i1 == i2) continue;
        const uint64_t b1 = mk[i1], b2 = mk[i2];
        if (fisso && ((b1 | b2) >> fisso & 1)) continue;
        if (static_cast<std::size_t>(__builtin_popcountll(b1 & b2)) != shared.size()) continue;
        // S: B2, fIn.size() points of B1 \ B2, then other points not in B1.
        std::vector<int> b1only;
        for (int p : c[i1])
            if (!(b2 >> p & 1)) b1only.push_back(p);
        shuffle(b1only);
        uint64_t S = b2;
        std::vector<int> in1(b1only.begin(), b1only.begin() + static_cast<long>(fIn.size()));
        std::vector<int> out1(b1only.begin() + static_cast<long>(fIn.size()), b1only.end());
        for (int p : in1) S |= 1ULL << p;
        if (fisso) S |= 1ULL << fisso;
        auto chiusa = [&](uint64_t s) {
            for (std::size_t k = 0; k < mk.size(); ++k)
                if (k != i2 && (mk[k] & s) == mk[k]) return true;
            return false;
        };
        if (chiusa(S)) continue;
        std::vector<int> altri;
        for (int p = 1; p <= n; ++p)
            if (!(S >> p & 1) && !(b1 >> p & 1)) altri.push_back(p);
        shuffle(altri);
        const int serve = n - s0 + 1;
        std::vector<int> sExtra;
        for (int p : altri) {
            if (__builtin_popcountll(S) == serve) break;
            if (chiusa(S | 1ULL << p)) continue;
            S |= 1ULL << p;
            sExtra.push_back(p);
        }
        if (__builtin_popcountll(S) != serve) continue;
        // Labels.
        std::vector<int> lab(static_cast<std::size_t>(n + 1), 0);
        std::vector<int> sh, b2o;
        for (int p : c[i2]) ((b1 >> p & 1) ? sh : b2o).push_back(p);
        shuffle(sh), shuffle(b2o), shuffle(out1);
        for (std::size_t k = 0; k < sh.size(); ++k)
            lab[static_cast<std::size_t>(sh[k])] = shared[k];
        for (std::size_t k = 0; k < b2o.size(); ++k)
            lab[static_cast<std::size_t>(b2o[k])] = lOnly[k];
        for (std::size_t k = 0; k < in1.size(); ++k) lab[static_cast<std::size_t>(in1[k])] = fIn[k];
        for (std::size_t k = 0; k < out1.size(); ++k)
            lab[static_cast<std::size_t>(out1[k])] = fOut[k];
        std::vector<bool> usata(static_cast<std::size_t>(n + 1), false);
        for (int p = 1; p <= n; ++p)
            usata[static_cast<std::size_t>(lab[static_cast<std::size_t>(p)])] = true;
        std::vector<int> liberiIn, liberiOut;
        for (int l = 1; l <= n; ++l)
            if (!usata[static_cast<std::size_t>(l)]) (l >= s0 ? liberiIn : liberiOut).push_back(l);
        shuffle(liberiIn), shuffle(liberiOut);
        if (fisso) {
            lab[static_cast<std::size_t>(fisso)] = fisso;
            liberiIn.erase(std::find(liberiIn.begin(), liberiIn.end(), fisso));
        }
        for (int p : sExtra)
            lab[static_cast<std::size_t>(p)] = liberiIn.back(), liberiIn.pop_back();
        for (int p = 1; p <= n; ++p)
            if (!lab[static_cast<std::size_t>(p)])
                lab[static_cast<std::size_t>(p)] = liberiOut.back(), liberiOut.pop_back();
        std::vector<Colonne> out;
        for (const auto& t : tavole) {
            Colonne r;
            for (const auto& x : t) {
                Colonna z;
                for (int p : x) z.push_back(lab[static_cast<std::size_t>(p)]);
                std::sort(z.begin(), z.end());
                r.push_back(z);
            }
            ordinaLessicografico(r);
            if (r.front() != first || r.back() != last) break;
            out.push_back(r);
        }
        if (out.size() == tavole.size()) return out;
    }
    return {};
}

Colonne rinumera(const Colonne& c, const Colonna& first, const Colonna& last, int n,
                 PortableRandom& rnd) {
    auto r = rinumeraInsieme(c, {c}, first, last, n, rnd, 0);
    return r.empty() ? Colonne{} : r.front();
}

// ------------------------------------------------------------------- checks

bool verifica(const Job& j, const Colonne& c, std::string& why, bool window = true) {
    if (static_cast<int>(c.size()) != j.count) return why = "count", false;
    std::set<Colonna> seen;
    int cnt[kMaxN + 1][kMaxN + 1]{};
    std::vector<int> deg(static_cast<std::size_t>(j.n + 1), 0);
    for (const auto& x : c) {
        if (!seen.insert(x).second) return why = "duplicate", false;
        for (std::size_t i = 0; i < 6; ++i) {
            ++deg[static_cast<std::size_t>(x[i])];
            for (std::size_t k = i + 1; k < 6; ++k) ++cnt[x[i]][x[k]];
        }
    }
    for (int a = 1; a <= j.n; ++a)
        for (int b = a + 1; b <= j.n; ++b)
            if (!cnt[a][b]) return why = "pair", false;
    const int lo = *std::min_element(deg.begin() + 1, deg.end());
    const int hi = *std::max_element(deg.begin() + 1, deg.end());
    if (lo != j.degMin || hi != j.degMax) return why = "degrees", false;
    if (!window) return true;
    Colonne s = c;
    std::sort(s.begin(), s.end());
    if (s.front() != j.first || s.back() != j.last) return why = "first/last", false;
    return true;
}

// Moves one position q out of a column whose other pairs with q stand in
// other columns too, and puts there a position p of degree `da`: p gains a
// column, the cover stays a cover.
bool alzaGrado(Colonne& c, int n, int da) {
    int cnt[kMaxN + 1][kMaxN + 1]{};
    int deg[kMaxN + 1]{};
    for (const auto& x : c)
        for (int a : x) {
            ++deg[a];
            for (int b : x) ++cnt[a][b];
        }
    std::set<Colonna> tutte(c.begin(), c.end());
    for (auto& x : c)
        for (int q : x) {
            if (deg[q] < da) continue;  // q keeps at least da - 1
            bool libero = true;
            for (int z : x)
                if (z != q && cnt[q][z] < 2) libero = false;
            if (!libero) continue;
            for (int p = 1; p <= n; ++p) {
                if (deg[p] != da || std::count(x.begin(), x.end(), p)) continue;
                Colonna y = x;
                std::replace(y.begin(), y.end(), q, p);
                std::sort(y.begin(), y.end());
                if (tutte.count(y)) continue;
                x = y;
                return true;
            }
        }
    return false;
}

// The transversal design TD(6, 5) on positions 1..30 (six groups of five
// consecutive positions; two positions of different groups in exactly one
// column) as fixed columns. On 37 numbers the counts leave room for exactly
// this: 25 columns of the design, then 25 columns through positions 31..37,
// each of which meets every one of positions 1..30 exactly once.
Colonne td5() {
    Colonne c;
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) {
            Colonna x{b + 1};
            for (int s = 0; s < 5; ++s) x.push_back(5 * (s + 1) + (a + s * b) % 5 + 1);
            c.push_back(x);
        }
    return c;
}
// The permutation of positions 1..31 (31 and 0 fixed) induced on the design's
// groups by (x, y) -> (-y, x - y) on F5^2, where column (a, b) is the point
// (b, a) and position 1 + v of group 0 the line x = v, position 5(s+1) + v + 1
// the line y + s x = v. Empty if the map is not an automorphism.
std::vector<int> simmetriaTd5() {
    auto mod = [](int v) { return ((v % 5) + 5) % 5; };
    auto linea = [&](int x, int y, int g) {  // the line of group g through (x, y)
        return g == 0 ? 1 + x : 5 * g + mod(y + (g - 1) * x) + 1;
    };
    std::vector<int> sigma(32);
    for (int p = 0; p < 32; ++p) sigma[static_cast<std::size_t>(p)] = p;
    for (int g = 0; g < 6; ++g)
        for (int v = 0; v < 5; ++v) {
            // Two points of the line, mapped; the line through both images.
            std::vector<std::array<int, 2>> pts;
            for (int x = 0; x < 5 && pts.size() < 2; ++x)
                for (int y = 0; y < 5 && pts.size() < 2; ++y)
                    if (linea(x, y, g) == (g == 0 ? 1 + v : 5 * g + v + 1)) pts.push_back({x, y});
            std::array<int, 2> im[2];
            for (int k = 0; k < 2; ++k)
                im[k] = {
                    mod(-pts[static_cast<std::size_t>(k)][1]),
                    mod(pts[static_cast<std::size_t>(k)][0] - pts[static_cast<std::size_t>(k)][1])};
            int trovata = 0;
            for (int h = 0; h < 6; ++h)
                if (linea(im[0][0], im[0][1], h) == linea(im[1][0], im[1][1], h))
                    trovata = linea(im[0][0], im[0][1], h);
            sigma[static_cast<std::size_t>(g == 0 ? 1 + v : 5 * g + v + 1)] = trovata;
        }
    // Check: the design's columns go to columns.
    const Colonne td = td5();
    std::set<Colonna> insieme(td.begin(), td.end());
    for (const auto& c : td) {
        Colonna z;
        for (int p : c) z.push_back(sigma[static_cast<std::size_t>(p)]);
        std::sort(z.begin(), z.end());
        if (!insieme.count(z)) return {};
    }
    return sigma;
}

Job conTd5(Job j) {
    for (const auto& c : td5()) j.fixed.push_back(c);
    // Ten columns with three of 31..37 and fifteen with two; 31..34 in nine
    // columns, all others in eight (the counts allow nothing else).
    for (int p = 1; p <= 37; ++p) j.lo[p] = j.hi[p] = (p >= 31 && p <= 34) ? 9 : 8;
    for (int p = 31; p <= 37; ++p) j.speciali |= 1ULL << p;
    for (int i = 0; i < 25; ++i) j.quanti.push_back(i < 10 ? 3 : 2);
    return j;
}

// A job searched without the window: no fixed column.
Job libero(Job j) {
    j.finestra = false;
    j.fixed.clear();
    return j;
}

Job jobFor(int n) {
    switch (n) {
        case 34:
            return base(34, 40, 7, 8, "1 2 3 4 3334", "293031323334");
        case 35:
            return base(35, 42, 7, 8, "1 2 7 132331", "141821232628");
        case 37:
            return conTd5(libero(base(37, 50, 8, 9, "1 2 14202832", "192225263336")));
        case 38: {
            // Searched with degrees 8 and 9; one position is then raised to
            // ten (alzaGrado).
            Job j = libero(base(38, 52, 8, 10, "1 2 3 5 2527", "192427313436"));
            for (int p = 1; p <= 38; ++p) j.hi[p] = 9;
            return j;
        }
        case 36: {
            // 32 columns of the table on 37 numbers (first and last among them),
            // none of its others.
            Job j = base(36, 47, 7, 9, "1 2 14202832", "192225263336");
            const Colonne c37 = load(37);
            if (c37.empty()) {
                // On its own (no table on 37 yet): TD(6, 5) on 1..30 and 22
                // columns through 31..36.
                j = libero(j);
                j.fixed = td5();
                return j;
            }
            for (const auto& c : c37) {
                j.forbidden.insert(c);
                if (c.back() == 37 || c == j.first || c == j.last) continue;
                if (static_cast<int>(j.fixed.size()) < 32) j.fixed.push_back(c);
            }
            return j;
        }
        default:
            return {};
    }
}

// Cyclic symmetry of order three on the first 3k positions (orbits
// 3j+1 -> 3j+2 -> 3j+3), the others fixed.
Simmetria ordineTre(int n, int k, int orbite) {
    Simmetria g;
    g.sigma.resize(static_cast<std::size_t>(n + 1));
    for (int p = 0; p <= n; ++p) g.sigma[static_cast<std::size_t>(p)] = p;
    for (int j = 0; j < k; ++j)
        for (int r = 0; r < 3; ++r)
            g.sigma[static_cast<std::size_t>(3 * j + r + 1)] = 3 * j + (r + 1) % 3 + 1;
    g.orbite = orbite;
    return g;
}

// Jobs solved over orbit representatives: the job (fixed columns made of
// whole orbits, degree ranges) and the symmetry.
// Columns with three of 31..37 that the symmetry of order three maps onto
// themselves (jobs 237 and 337): 1, 4, 7 or 10.
int invariantiTre = 1;

bool jobSat(int n, Job& j, Simmetria& g) {
    j = Job{};
    j.n = n;
    switch (n) {
        case 37:
            // Twelve orbits of three and one fixed point; two columns made of
            // two orbits each.
            j.count = 50, j.degMin = 8, j.degMax = 9;
            j.fixed = {col({1, 2, 3, 4, 5, 6}), col({7, 8, 9, 10, 11, 12})};
            g = ordineTre(37, 12, 16);
            break;
        case 38:
            // Twelve orbits of three and two fixed points; one column of two
            // orbits; the orbit of positions 1..3 in ten columns.
            j.count = 52, j.degMin = 8, j.degMax = 10;
            j.fixed = {col({1, 2, 3, 4, 5, 6})};
            g = ordineTre(38, 12, 17);
            break;
        case 137: {
            // 37 numbers: TD(6, 5) on 1..30 and 25 columns through 31..37,
            // ten with three of them and fifteen with two; positions 31..34
            // in nine columns, all others in eight.
            j.n = n = 37;
            j.count = 50, j.degMin = 8, j.degMax = 9;
            j.fixed = td5();
            g.sigma.resize(38);
            for (int p = 0; p <= 37; ++p) g.sigma[static_cast<std::size_t>(p)] = p;
            g.orbite = 25;
            for (int p = 31; p <= 37; ++p) g.speciali.push_back(p);
            for (int i = 0; i < 25; ++i) g.quantiSpeciali.push_back(i < 10 ? 3 : 2);
            for (int p = 1; p <= 37; ++p) j.lo[p] = j.hi[p] = (p >= 31 && p <= 34) ? 9 : 8;
            // With A = 31..34 and B = 35..37: the four triples of A, each pair
            // of A with one point of B (each point of B twice), each point of
            // A with each of B, and the three pairs of B. Every position
            // 1..30 then takes one triple and two pairs that part 31..37.
            g.predefiniti = {{31, 32, 33}, {31, 32, 34}, {31, 33, 34}, {32, 33, 34}, {31, 32, 35},
                             {33, 34, 35}, {31, 33, 36}, {32, 34, 36}, {31, 34, 37}, {32, 33, 37}};
            for (int a = 31; a <= 34; ++a)
                for (int b = 35; b <= 37; ++b) g.predefiniti.push_back({a, b});
            g.predefiniti.push_back({35, 36});
            g.predefiniti.push_back({35, 37});
            g.predefiniti.push_back({36, 37});
            return true;
        }
        case 237: {
            // As 137, under a symmetry of order three: a linear map of order
            // three of the affine plane of order five (whose lines are the
            // positions 1..30 and whose points are the design's columns),
            // with 31 fixed and 32 -> 33 -> 34, 35 -> 36 -> 37. The further
            // columns: three orbits and one fixed column with three of
            // 31..37, five orbits with two.
            j.n = n = 37;
            j.count = 50, j.degMin = 8, j.degMax = 9;
            j.fixed = td5();
            g.sigma = simmetriaTd5();
            if (g.sigma.empty()) return false;
            g.sigma.resize(38);
            g.sigma[31] = 31;
            g.sigma[32] = 33, g.sigma[33] = 34, g.sigma[34] = 32;
            g.sigma[35] = 36, g.sigma[36] = 37, g.sigma[37] = 35;
            const int orbiteTre = (10 - invariantiTre) / 3;
            g.orbite = orbiteTre + invariantiTre + 5;
            for (int p = 31; p <= 37; ++p) g.speciali.push_back(p);
            for (int i = 0; i < g.orbite; ++i) {
                g.quantiSpeciali.push_back(i < orbiteTre + invariantiTre ? 3 : 2);
                g.invarianti.push_back(i >= orbiteTre && i < orbiteTre + invariantiTre);
            }
            for (int p = 1; p <= 37; ++p) j.lo[p] = j.hi[p] = (p >= 31 && p <= 34) ? 9 : 8;
            return true;
        }
        case 337: {
            // As 237 with 35, 36 and 37 fixed too.
            if (!jobSat(237, j, g)) return false;
            g.sigma[35] = 35, g.sigma[36] = 36, g.sigma[37] = 37;
            return true;
        }
        default:
            return false;
    }
    for (int p = 1; p <= n; ++p) j.lo[p] = j.degMin, j.hi[p] = j.degMin + 1;
    if (n == 38)
        for (int p = 1; p <= 3; ++p) j.lo[p] = j.hi[p] = 10;
    return true;
}

// Runs CaDiCaL on a CNF; returns the model (empty when none).
std::vector<bool> cadical(const Cnf& f, const std::string& nome, uint64_t seed, int seconds) {
    const std::string cnf = outDir + "/" + nome + ".cnf", sol = outDir + "/" + nome + ".out";
    klb::catalogue::tools::writeDimacs(cnf, f.vars, f.clauses);
    const int run = klb::catalogue::tools::runProgram(
        "cadical", {"-q", "--seed=" + std::to_string(seed), "-t", std::to_string(seconds)}, cnf,
        sol);
    auto got = klb::catalogue::tools::readAnswer("cadical", sol, f.vars, f.clauses, run);
    return got.status == klb::catalogue::tools::Answer::Satisfiable ? std::move(got.model)
                                                                    : std::vector<bool>{};
}

// 37 numbers over TD(6, 5) on positions 1..30 (groups g = 0..5 of positions
// 5g+1..5g+5) and positions 31..37. The counts force the 25 further columns:
// ten hold three of 31..37 and three of 1..30, fifteen hold two and four, and
// each position 1..30 meets each of 31..37 exactly once, in one column of
// each kind... once in a three-column and twice in a two-column. The parts on
// 1..30 are drawn first: in each group two positions p, q are left out of one
// four-part each (the group's two four-parts), {p, q} go into a three-part
// with a position of another group, the other three-parts and the remaining
// three four-parts take the rest. Then a small SAT problem places 31..37;
// a new draw follows an unsatisfiable one.
Colonne td5Parti(uint64_t seed, int tentativi) {
    PortableRandom rnd(seed);
    auto shuffle = [&](std::vector<int>& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[rnd.nextU64() % i]);
    };
    for (int t = 1; t <= tentativi; ++t) {
        Colonne tre, quattro;
        std::vector<int> altri, pq;
        std::vector<std::vector<int>> altriDi(6);
        std::vector<std::array<int, 2>> coppia(6);
        for (int g = 0; g < 6; ++g) {
            std::vector<int> G{5 * g + 1, 5 * g + 2, 5 * g + 3, 5 * g + 4, 5 * g + 5};
            shuffle(G);
            coppia[static_cast<std::size_t>(g)] = {G[0], G[1]};
            Colonna q1{G[1], G[2], G[3], G[4]}, q2{G[0], G[2], G[3], G[4]};
            std::sort(q1.begin(), q1.end()), std::sort(q2.begin(), q2.end());
            quattro.push_back(q1), quattro.push_back(q2);
            altriDi[static_cast<std::size_t>(g)] = {G[2], G[3], G[4]};
            pq.push_back(G[0]), pq.push_back(G[1]);
        }
        // Third position of each {p, q}: one "other" of a different group,
        // a derangement of the groups.
        std::vector<int> perm{0, 1, 2, 3, 4, 5};
        do shuffle(perm);
        while ([&] {
            for (int g = 0; g < 6; ++g)
                if (perm[static_cast<std::size_t>(g)] == g) return true;
            return false;
        }());
        for (int g = 0; g < 6; ++g) {
            auto& da = altriDi[static_cast<std::size_t>(perm[static_cast<std::size_t>(g)])];
            const int r = da.back();
            da.pop_back();
            Colonna x{coppia[static_cast<std::size_t>(g)][0],
                      coppia[static_cast<std::size_t>(g)][1], r};
            std::sort(x.begin(), x.end());
            tre.push_back(x);
        }
        for (const auto& d : altriDi) altri.insert(altri.end(), d.begin(), d.end());
        shuffle(altri), shuffle(pq);
        for (int k = 0; k < 4; ++k) {
            Colonna x(altri.begin() + 3 * k, altri.begin() + 3 * k + 3);
            std::sort(x.begin(), x.end());
            tre.push_back(x);
        }
        for (int k = 0; k < 3; ++k) {
            Colonna x(pq.begin() + 4 * k, pq.begin() + 4 * k + 4);
            std::sort(x.begin(), x.end());
            quattro.push_back(x);
        }
        Colonne parti = tre;
        parti.insert(parti.end(), quattro.begin(), quattro.end());
        // Every pair inside a group must stand in some part.
        bool ok = true;
        for (int g = 0; g < 6 && ok; ++g)
            for (int a = 5 * g + 1; a <= 5 * g + 5 && ok; ++a)
                for (int b = a + 1; b <= 5 * g + 5 && ok; ++b) {
                    bool c = false;
                    for (const auto& x : parti)
                        if (std::count(x.begin(), x.end(), a) && std::count(x.begin(), x.end(), b))
                            c = true;
                    ok = c;
                }
        if (!ok) continue;
        // SAT: z[i][u], u = 31..37.
        Cnf f;
        f.vero = f.nuova();
        f.add({f.vero});
        std::vector<std::array<int, 38>> z(25);
        for (auto& r : z)
            for (int u = 31; u <= 37; ++u) r[static_cast<std::size_t>(u)] = f.nuova();
        for (int i = 0; i < 25; ++i) {
            std::vector<int> l;
            for (int u = 31; u <= 37; ++u)
                l.push_back(z[static_cast<std::size_t>(i)][static_cast<std::size_t>(u)]);
            const int q = i < 10 ? 3 : 2;
            f.almeno(l, q, q);
        }
        for (int x = 1; x <= 30; ++x) {
            std::vector<int> mie;
            for (int i = 0; i < 25; ++i)
                if (std::count(parti[static_cast<std::size_t>(i)].begin(),
                               parti[static_cast<std::size_t>(i)].end(), x))
                    mie.push_back(i);
            for (int u = 31; u <= 37; ++u) {
                std::vector<int> l;
                for (int i : mie)
                    l.push_back(z[static_cast<std::size_t>(i)][static_cast<std::size_t>(u)]);
                f.add(l);
                for (std::size_t a = 0; a < l.size(); ++a)
                    for (std::size_t b = a + 1; b < l.size(); ++b) f.add({-l[a], -l[b]});
            }
        }
        for (int u = 31; u <= 37; ++u) {
            std::vector<int> l;
            for (int i = 0; i < 25; ++i)
                l.push_back(z[static_cast<std::size_t>(i)][static_cast<std::size_t>(u)]);
            f.almeno(l, 8, 9);
            for (int v = u + 1; v <= 37; ++v) {
                std::vector<int> c;
                for (int i = 0; i < 25; ++i) {
                    const int y = f.nuova();
                    f.add({-y, z[static_cast<std::size_t>(i)][static_cast<std::size_t>(u)]});
                    f.add({-y, z[static_cast<std::size_t>(i)][static_cast<std::size_t>(v)]});
                    c.push_back(y);
                }
                f.add(c);
            }
        }
        auto val = cadical(f, "parti37", seed, 60);
        if (val.empty()) {
            if (t % 50 == 0) std::fprintf(stderr, "draw %d: no placement\n", t);
            continue;
        }
        Colonne c = td5();
        for (int i = 0; i < 25; ++i) {
            Colonna x = parti[static_cast<std::size_t>(i)];
            for (int u = 31; u <= 37; ++u)
                if (val[static_cast<std::size_t>(
                        z[static_cast<std::size_t>(i)][static_cast<std::size_t>(u)])])
                    x.push_back(u);
            std::sort(x.begin(), x.end());
            c.push_back(x);
        }
        std::fprintf(stderr, "draw %d: placed\n", t);
        return c;
    }
    return {};
}

// The table on 36 numbers from the one on 37 (before renumbering, positions
// 31..37 the ones outside the design): the 25 design columns and seven other
// columns without 37 kept, fifteen columns of its own found by tabu search.
Colonne da37a36(const Colonne& c37, uint64_t seed, int seconds) {
    Job j = libero(base(36, 47, 7, 9, "1 2 14202832", "192225263336"));
    const Colonne td = td5();
    int altre = 0;
    for (const auto& c : c37) {
        j.forbidden.insert(c);
        const bool inTd = std::find(td.begin(), td.end(), c) != td.end();
        if (inTd || (c.back() != 37 && altre < 7)) {
            j.fixed.push_back(c);
            if (!inTd) ++altre;
        }
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    PortableRandom rnd(seed);
    for (int run = 1; std::chrono::steady_clock::now() < end; ++run) {
        Tabu t(j, rnd);
        long its = 0;
        if (!t.run(end, its)) break;
        Colonne c = t.result();
        std::string why;
        if (verifica(j, c, why, false)) return c;
        std::fprintf(stderr, "36: rejected (%s), next run\n", why.c_str());
    }
    return {};
}

bool scrivi(int n, Colonne c, const std::string& comando) {
    ordinaLessicografico(c);
    std::ostringstream out;
    out << "# made by: " << comando << "\r\n";
    out << "[" << key(n) << "]\r\n";
    for (const auto& s : formatta(c, false)) out << '"' << s << "\"\r\n";
    if (!tools::writeOut(outDir, key(n) + ".txt", out.str())) return false;
    std::fprintf(stderr, "wrote %s/%s.txt\n", outDir.c_str(), key(n).c_str());
    return true;
}

}  // namespace

int annealPairsTabu(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: klb-anneal pairs-tabu <N> <seed> <seconds> [outdir]\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const auto seed = static_cast<uint64_t>(std::strtoull(argv[2], nullptr, 10));
    const int seconds = std::atoi(argv[3]);
    if (argc > 4) outDir = argv[4];
    Job job = jobFor(n);
    if (job.n == 0) {
        std::fprintf(stderr, "no job for %d\n", n);
        return 2;
    }
    const char* metodo = std::getenv("KLB_CAT4_METHOD");
    const std::string m = metodo ? metodo : "";
    // "sat-td5-z3", "sat-td5-z3b", optionally followed by "-<fixed columns with three>".
    std::string mb = m;
    if (m.rfind("sat-td5-z3", 0) == 0 && m.size() > 2 && m[m.size() - 2] == '-') {
        invariantiTre = m.back() - '0';
        mb = m.substr(0, m.size() - 2);
    }
    const bool sat = m == "sat" || m == "sat-td5" || m == "td5-parts" || mb == "sat-td5-z3" ||
                     mb == "sat-td5-z3b";
    const std::string comando = (sat ? "KLB_CAT4_METHOD=" + m + " " : std::string()) +
                                "klb-anneal pairs-tabu " + std::to_string(n) + ' ' +
                                std::to_string(seed) + ' ' + std::to_string(seconds);
    Colonne found;
    Job sj;
    Simmetria sim;
    if (n == 34) {
        found = sviluppo34();
    } else if (sat && (m == "td5-parts" || jobSat(m == "sat-td5"        ? 100 + n
                                                  : mb == "sat-td5-z3"  ? 200 + n
                                                  : mb == "sat-td5-z3b" ? 300 + n
                                                                        : n,
                                                  sj, sim))) {
        if (m == "td5-parts") jobSat(137, sj, sim);
        Colonne c = m == "td5-parts" ? td5Parti(seed, seconds) : risolviSat(sj, sim, seed, seconds);
        std::string why;
        sj.first = job.first, sj.last = job.last;
        if (!c.empty() && verifica(sj, c, why, false)) {
            PortableRandom rnd(seed);
            if ((m == "sat-td5" || m == "td5-parts" || mb == "sat-td5-z3" || mb == "sat-td5-z3b") &&
                n == 37) {
                // The table on 36 numbers shares 32 columns with this one:
                // both get one renumbering, 37 keeping its number.
                Colonne c36 = da37a36(c, seed, seconds);
                if (c36.empty()) {
                    std::fprintf(stderr, "no table on 36 numbers\n");
                    return 1;
                }
                Colonne tutte = c;
                for (const auto& x : c36)
                    if (std::find(c.begin(), c.end(), x) == c.end()) tutte.push_back(x);
                auto r = rinumeraInsieme(tutte, {c, c36}, job.first, job.last, 37, rnd, 37);
                Job j36 = jobFor(36);
                j36.fixed.clear();
                if (r.empty() || !verifica(j36, r[1], why)) {
                    std::fprintf(stderr, "no renumbering of 36 and 37 %s\n", why.c_str());
                    return 1;
                }
                if (!scrivi(36, r[1], comando)) return 1;
                found = r[0];
            } else {
                found = rinumera(c, job.first, job.last, n, rnd);
            }
            if (found.empty()) std::fprintf(stderr, "no renumbering\n");
        } else {
            std::fprintf(stderr, "no cover from the solver %s\n", why.c_str());
        }
    } else {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        PortableRandom rnd(seed);
        for (int run = 1; std::chrono::steady_clock::now() < end; ++run) {
            Tabu t(job, rnd);
            long its = 0;
            const bool ok = t.run(end, its);
            std::fprintf(stderr, "run %d: %s after %ld moves\n", run, ok ? "cover" : "stopped",
                         its);
            if (!ok) break;
            Colonne c = t.result();
            std::string why;
            if (n == 38 && !alzaGrado(c, n, 9)) std::fprintf(stderr, "no position raised to ten\n");
            if (!job.finestra && verifica(job, c, why, false)) {
                PortableRandom r2(seed);
                c = rinumera(c, job.first, job.last, n, r2);
                if (c.empty()) std::fprintf(stderr, "no renumbering\n");
            }
            if (!c.empty() && verifica(job, c, why)) {
                found = c;
                break;
            }
            std::fprintf(stderr, "rejected (%s), next run\n", why.c_str());
        }
    }
    std::string why;
    if (found.empty() || !verifica(job, found, why)) {
        std::fprintf(stderr, "no table for %d %s\n", n, why.c_str());
        return 1;
    }
    return scrivi(n, found, comando) ? 0 : 1;
}
