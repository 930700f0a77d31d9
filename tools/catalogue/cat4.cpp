// Offline search for the six-number pair coverings on 34 to 38 numbers.
//
//   klb-cat4 <N> <seed> <seconds> [outdir]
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
#include <string>
#include <vector>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "core/shell/portable_random.h"

using namespace klb;
using namespace klb::catalogo;

namespace {

// Every array indexed by a position has kMaxN + 1 slots, with slot 0 unused by positions, and
// point sets are 64-bit masks with bit p for position p, so a larger bound must also stay below
// 64.
constexpr int kMaxN = 40;

// main replaces this with the fourth argument before it calls jobFor, since load may read from
// this folder while the job is being built.
std::string outDir = "tools/catalogue/out";

std::string key(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O6N%02dF0G22V01", n);
    return b;
}

// A table found earlier: from the catalogue, else from the output folder.
Colonne load(int n) {
    Colonne c;
    if (auto t = Registro::istanza().colonne(key(n))) {
        for (const auto& s : *t) c.push_back(col(s));
        return c;
    }
    std::ifstream in(outDir + "/" + key(n) + ".txt");
    std::string line;
    // Lines that do not start with a quote, such as the "#" and "[...]" headers main writes, are
    // skipped. The text is cut at the last quote, which also drops the carriage return left by the
    // "\r\n" endings.
    while (std::getline(in, line))
        if (!line.empty() && line[0] == '"') c.push_back(col(line.substr(1, line.rfind('"') - 1)));
    return c;
}

// One covering problem. lo and hi steer the searches position by position, while degMin and degMax
// are the extremes that verifica demands of the finished table. A Job with n equal to 0 means that
// there is no job for that size.
struct Job {
    int n = 0;
    int count = 0;
    std::array<int, kMaxN + 1> lo{}, hi{};  // degree range of each position
    int degMin = 0, degMax = 0;             // the table's exact extremes
    Colonne fixed;
    // Columns that the tabu search may not place among the free ones. Fixed columns are not tested
    // against this set.
    std::set<Colonna> forbidden;
    Colonna first, last;  // lexicographic window, both among `fixed`
};

// Builds a job with the same degree range at every position. The strings give each number two
// characters, so "1 2 3 4 3334" is 1, 2, 3, 4, 33, 34. The two window columns go straight into
// `fixed`, so the search has count - 2 free columns unless the caller fixes more.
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
    // Symmetric: cnt[a][b] and cnt[b][a] both hold the number of columns containing the pair, so
    // lookups need not order their indices.
    int cnt[kMaxN + 1][kMaxN + 1]{};
    int deg[kMaxN + 1]{};
    std::vector<std::array<long, kMaxN + 1>> tabuUntil;  // [column][point]

    // Fixed columns are counted here once and never move. Their masks are kept so that allowed can
    // refuse a free column equal to one of them.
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

    // Distance of degree d from the range of p. With a range of 7 to 8, degrees 6 and 9 both give
    // 1, and 7 and 8 give 0.
    int degExcess(int p, int d) const {
        return d > job.hi[p] ? d - job.hi[p] : (d < job.lo[p] ? job.lo[p] - d : 0);
    }

    // Full recount, used at the start and after a shake; in between, run adds up deltas. It is
    // zero exactly when each pair is covered and each degree lies in its range.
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

    // Tests whether a column may stand in slot `self`. c must be sorted for the lexicographic
    // comparison, and m must be the mask of the same points. The window is strict at both ends
    // because its two end columns are already fixed. Slot `self` is left out of the duplicate
    // test, as its present content is about to be replaced.
    bool allowed(const Colonna& c, uint64_t m, int self) const {
        if (!(job.first < c) || !(c < job.last)) return false;
        if (job.forbidden.count(c)) return false;
        for (uint64_t f : fixedMask)
            if (f == m) return false;
        for (int i = 0; i < nFree; ++i)
            if (i != self && mask[static_cast<std::size_t>(i)] == m) return false;
        return true;
    }

    // Fills the free slots by rejection: six distinct points are drawn, and the whole column is
    // redrawn if allowed refuses it. Slots not yet filled have mask 0, which cannot equal a
    // six-point mask. The counts are added to what cnt and deg already hold, so this must run once
    // per Tabu object; main builds a new one for each run.
    void randomStart() {
        blk.assign(static_cast<std::size_t>(nFree), {});
        mask.assign(static_cast<std::size_t>(nFree), 0);
        for (int i = 0; i < nFree; ++i) {
            for (;;) {
                std::array<int, 6> b{};
                uint64_t m = 0;
                // k advances only when a new point is accepted, so a repeated draw costs another
                // random number but never leaves a gap.
                for (int k = 0; k < 6;) {
                    int p = 1 + static_cast<int>(rnd.nextU64() % static_cast<unsigned>(n));
                    if (m >> p & 1) continue;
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

    // Takes the column out of the counts, swaps the point in place and counts it back in. The XOR
    // on the mask clears x and sets y only if x was present and y absent, so callers check that
    // first.
    void apply(int i, int x, int y, long it, int tenure) {
        auto& b = blk[static_cast<std::size_t>(i)];
        add(b.data(), -1);
        for (int& z : b)
            if (z == x) z = y;
        add(b.data(), +1);
        mask[static_cast<std::size_t>(i)] ^= (1ULL << x) | (1ULL << y);
        // The ban concerns x returning to this one column. With it = 100 and tenure 5 the stored
        // value is 105, so x is barred through iteration 104 and may return at 105. A tenure of 0
        // sets no ban.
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
            // The clock is read once in 1024 iterations to keep it cheap, so a run can overshoot
            // its limit by that many moves.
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
            // Keeps in `cand` the moves tied for the lowest delta. A tabu move is accepted only if
            // it would bring the cost below `best`. The costly allowed test comes after the cheap
            // delta test, and bestD drops only once allowed has passed, so a refused column cannot
            // crowd out usable moves with a higher delta.
            auto consider = [&](int i, int x, int y) {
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
            // Both directions of each open pair are tried: `keep` is already in the column and
            // `in` is brought there. `keep` itself may not be the point taken out, or the pair
            // would stay open. A move that closes several open pairs can be entered more than
            // once, which makes it likelier in the draw.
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
            // These moves are needed when all pairs are covered but some position is still in too
            // many columns, because the loop over open pairs then offers nothing.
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
            // The delta has to be taken before apply, which changes the counts it reads.
            const int d = delta(mv.i, mv.x, mv.y);
            // The tenure is drawn from 5 to 14, so that bans do not run out in a fixed rhythm.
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
                    auto b = blk[static_cast<std::size_t>(i)];
                    for (int& z : b)
                        if (z == x) z = y;
                    if (!allowed(sorted(b),
                                 mask[static_cast<std::size_t>(i)] ^ ((1ULL << x) | (1ULL << y)),
                                 i))
                        continue;
                    apply(i, x, y, it, 0);
                }
                // The shake did not track deltas, so the cost is recounted. Resetting `best` to it
                // lowers the bar for tabu moves and gives the search a full new span before the
                // next shake.
                cur = cost(), best = cur, sinceBest = 0;
            }
            if ((it % 1000000) == 0)
                std::fprintf(stderr, "it %ld cost %d best %d\n", it, cur, best);
        }
    }

    // Fixed columns come first, then the free ones in slot order; the columns are sorted inside
    // but the table is not. main puts it in order before writing.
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
    // An element (a, b) is coded as 4a + b. Any base column can be translated to contain 0, so 0
    // is fixed, and the increasing order visits each remaining choice once: 31 choose 5, or 169911
    // candidates.
    for (int e1 = 1; e1 < 32; ++e1)
        for (int e2 = e1 + 1; e2 < 32; ++e2)
            for (int e3 = e2 + 1; e3 < 32; ++e3)
                for (int e4 = e3 + 1; e4 < 32; ++e4)
                    for (int e5 = e4 + 1; e5 < 32; ++e5) {
                        const int e[6] = {0, e1, e2, e3, e4, e5};
                        // One bit per group element. Six points give 30 ordered differences, which
                        // must include all 28 elements outside the subgroup, so at most two may be
                        // wasted. Adding 8 or 4 before the remainder keeps it from going negative.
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
                        // The 32 translates cover the pairs whose difference lies outside the
                        // subgroup. Pairs inside a coset, and those with 33 or 34, are covered by
                        // the eight columns added below, making 40 in all. Positions 1 to 32 then
                        // stand in 6 + 1 = 7 columns, and 33 and 34 in 8.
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
};

// Collects clauses in the signed-integer form of DIMACS: variables count from 1, a minus sign
// negates, and 0 is kept free because it ends a clause in the file.
struct Cnf {
    int vars = 0;
    std::vector<std::vector<int>> clauses;
    int nuova() { return ++vars; }
    void add(std::vector<int> c) { clauses.push_back(std::move(c)); }
    // A variable forced to true, used as a constant. It must be created and asserted before
    // contatore runs, since a 0 here would end up as a literal.
    int vero = 0;

    // r[c] = "at least c of the literals are true", c = 0..k (sequential
    // counter, both directions, so both bounds can be asserted).
    std::vector<int> contatore(const std::vector<int>& lit, int k) {
        std::vector<int> prev(static_cast<std::size_t>(k + 1), -vero);
        prev[0] = vero;
        for (int l : lit) {
            std::vector<int> cur(static_cast<std::size_t>(k + 1));
            cur[0] = vero;
            // The clauses say r = prev[c] or (prev[c-1] and l): at least c are true so far if c
            // were already, or if c - 1 were and this literal is true. The table uses k new
            // variables per literal, so 37 literals with k = 7 take 259.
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
    // Bounds the number of true literals from both sides. The counter runs to hi + 1 so that "at
    // least hi + 1" can be denied: for 6 and 6, r[6] is asserted and r[7] refused. A lower bound
    // of 0 needs no clause.
    void almeno(const std::vector<int>& lit, int lo, int hi) {
        auto r = contatore(lit, hi + 1);
        if (lo > 0) add({r[static_cast<std::size_t>(lo)]});
        add({-r[static_cast<std::size_t>(hi + 1)]});
    }
};

// Writes the problem as a CNF, runs the solver and expands its model into a full table. Returns an
// empty table when there is no model. The result is not yet checked or renumbered; main does both.
Colonne risolviSat(const Job& job, const Simmetria& g, uint64_t seed, int seconds) {
    const int n = job.n;
    // pot[k][p] is sigma applied k times to p. The list stops before the identity recurs, so its
    // length m is the order of the group.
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
    // x[i][p] is true when base column i holds position p. Slot 0 has no variable, which is why
    // the literal lists start at index 1.
    std::vector<std::vector<int>> x(static_cast<std::size_t>(b),
                                    std::vector<int>(static_cast<std::size_t>(n + 1)));
    for (auto& r : x)
        for (int p = 1; p <= n; ++p) r[static_cast<std::size_t>(p)] = f.nuova();
    for (int i = 0; i < b; ++i) {
        std::vector<int> lit(x[static_cast<std::size_t>(i)].begin() + 1,
                             x[static_cast<std::size_t>(i)].end());
        f.almeno(lit, 6, 6);
    }
    // Pairs and degrees that the fixed columns already supply. Because those columns are unions of
    // orbits, both are the same all along an orbit, and testing one representative is enough.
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
            // A base column holding any pair of an orbit covers the entire orbit through its
            // images. The clause therefore asks for some base column to hold some pair of this
            // orbit.
            std::vector<int> clause;
            for (int k = 0; k < m; ++k) {
                int a = pot[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)];
                int c = pot[static_cast<std::size_t>(k)][static_cast<std::size_t>(q)];
                fatta[a][c] = fatta[c][a] = true;
                if (a > c) std::swap(a, c);
                for (int i = 0; i < b; ++i) {
                    // A short orbit meets the same pair again: with 37 and 38 both fixed, all
                    // three powers give {37, 38}. try_emplace then finds the existing variable and
                    // the literal enters the clause once.
                    auto [it, nuovo] = y.try_emplace({i, a, c}, 0);
                    if (nuovo) {
                        it->second = f.nuova();
                        // Only the direction "y implies both points" is needed, because y is used
                        // solely as a positive literal in the cover clause.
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
        // All points of an orbit have the same degree in the finished table, so their ranges are
        // intersected and constrained once.
        int lo = job.lo[p], hi = job.hi[p];
        for (int k = 0; k < m; ++k) {
            const int q = pot[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)];
            degFatto[q] = true;
            lo = std::max(lo, job.lo[q]);
            hi = std::min(hi, job.hi[q]);
        }
        // A fixed point gives the same literal m times, which is right because it stands in all m
        // images. On 37 numbers position 37 thus has a degree divisible by three, and the range 8
        // to 9 forces exactly three base columns to hold it.
        std::vector<int> lit;
        for (int i = 0; i < b; ++i)
            for (int k = 0; k < m; ++k)
                lit.push_back(x[static_cast<std::size_t>(i)][static_cast<std::size_t>(
                    inv[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)])]);
        f.almeno(lit, std::max(0, lo - degFisso[p]), hi - degFisso[p]);
    }
    const std::string cnf = outDir + "/sat" + std::to_string(n) + ".cnf";
    const std::string sol = outDir + "/sat" + std::to_string(n) + ".out";
    {
        // The block closes the stream, so the whole CNF is on disk before the solver opens it.
        std::ofstream o(cnf);
        o << "p cnf " << f.vars << ' ' << f.clauses.size() << "\n";
        for (const auto& c : f.clauses) {
            for (int l : c) o << l << ' ';
            o << "0\n";
        }
    }
    std::fprintf(stderr, "cnf: %d variables, %zu clauses, %d base columns, group order %d\n",
                 f.vars, f.clauses.size(), b, m);
    // The solver is looked up by name through the shell and its output is redirected to a file.
    // Its exit status is not used; the outcome is read from that file.
    const std::string cmd = "cadical -q --seed=" + std::to_string(seed) + " -t " +
                            std::to_string(seconds) + " " + cnf + " > " + sol;
    (void)std::system(cmd.c_str());
    std::ifstream in(sol);
    std::string tok;
    std::vector<bool> val(static_cast<std::size_t>(f.vars + 1), false);
    bool sat = false;
    // The solver prints a status line marked "s" and value lines marked "v". Positive numbers set
    // a variable; negative ones and the closing 0 leave the default false.
    while (in >> tok) {
        if (tok == "SATISFIABLE") sat = true;
        if (tok == "UNSATISFIABLE") std::fprintf(stderr, "unsatisfiable\n");
        if (tok == "s" || tok == "v" || tok == "SATISFIABLE") continue;
        const int l = std::atoi(tok.c_str());
        if (l > 0 && l <= f.vars) val[static_cast<std::size_t>(l)] = true;
    }
    // Covers an unsatisfiable problem, a run out of time and a solver that did not start.
    if (!sat) return {};
    Colonne c = job.fixed;
    // Applying power k to a base column gives its k-th image: {1, 4, 7, 10, 13, 37} under the
    // first power becomes {2, 5, 8, 11, 14, 37}. A base column made of whole orbits would give
    // equal images, which verifica rejects as duplicates.
    for (int i = 0; i < b; ++i)
        for (int k = 0; k < m; ++k) {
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
Colonne rinumera(const Colonne& c, const Colonna& first, const Colonna& last, int n,
                 PortableRandom& rnd) {
    const int s0 = last[0];
    // The labels of `first` and `last` split by role. For 37 numbers, with s0 = 19, `first` gives
    // fOut = 1, 2, 14 and fIn = 20, 28, 32, and nothing is shared.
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
    // A Fisher-Yates shuffle on the seeded generator, so the outcome repeats for the same seed.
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
        // Relabelling keeps the size of an intersection, so two columns can only become `first`
        // and `last` if they share as many points as those do. It also makes the split of b1only
        // below fit fIn and fOut exactly.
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
        // True if a column other than the future `last` lies wholly in s. Such a column would have
        // its smallest label at s0 or above and could sort after `last`.
        auto chiusa = [&](uint64_t s) {
            for (std::size_t k = 0; k < mk.size(); ++k)
                if (k != i2 && (mk[k] & s) == mk[k]) return true;
            return false;
        };
        if (chiusa(S)) continue;
        std::vector<int> altri;
        // Points of the first column left out of S are excluded, since they must take the labels
        // in fOut, which are below s0.
        for (int p = 1; p <= n; ++p)
            if (!(S >> p & 1) && !(b1 >> p & 1)) altri.push_back(p);
        shuffle(altri);
        // S must have as many points as there are labels from s0 to n; for 37 numbers that is 37 -
        // 19 + 1 = 19.
        const int serve = n - s0 + 1;
        std::vector<int> sExtra;
        // One greedy pass is enough: S only grows, so a point refused now would be refused later
        // as well.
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
        // The free labels from s0 up are exactly as many as sExtra, because S has `serve` points
        // and its other members are already labelled. The same balance holds for the low labels
        // below, so back() never meets an empty list.
        for (int p : sExtra)
            lab[static_cast<std::size_t>(p)] = liberiIn.back(), liberiIn.pop_back();
        for (int p = 1; p <= n; ++p)
            if (!lab[static_cast<std::size_t>(p)])
                lab[static_cast<std::size_t>(p)] = liberiOut.back(), liberiOut.pop_back();
        Colonne r;
        for (const auto& x : c) {
            Colonna z;
            for (int p : x) z.push_back(lab[static_cast<std::size_t>(p)]);
            std::sort(z.begin(), z.end());
            r.push_back(z);
        }
        ordinaLessicografico(r);
        if (r.front() == first && r.back() == last) return r;
    }
    return {};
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
    // Skipped for a fresh solver result, whose first and last columns are not settled until
    // rinumera has run.
    if (!window) return true;
    Colonne s = c;
    std::sort(s.begin(), s.end());
    if (s.front() != j.first || s.back() != j.last) return why = "first/last", false;
    return true;
}

// Gives the target of each supported size; other sizes return a Job with n = 0. The counts fit the
// ranges: on 35 numbers 42 * 6 = 252 places are 35 * 7 + 7, so seven positions stand in eight
// columns and the rest in seven.
Job jobFor(int n) {
    switch (n) {
        case 34:
            return base(34, 40, 7, 8, "1 2 3 4 3334", "293031323334");
        case 35:
            return base(35, 42, 7, 8, "1 2 7 132331", "141821232628");
        case 37:
            return base(37, 50, 8, 9, "1 2 14202832", "192225263336");
        case 38: {
            Job j = base(38, 52, 8, 10, "1 2 3 5 2527", "192427313436");
            j.lo[38] = 10;  // the table's one position in ten columns
            return j;
        }
        case 36: {
            // 32 columns of the table on 37 numbers (first and last among them),
            // none of its others.
            Job j = base(36, 47, 7, 9, "1 2 14202832", "192225263336");
            // Comes from the catalogue or from a file written by an earlier run for 37, so this
            // job depends on that table. The 32 fixed columns leave 47 - 32 = 15 free ones.
            const Colonne c37 = load(37);
            for (const auto& c : c37) {
                // Registered before the skip below, so that columns not chosen as fixed are barred
                // from the free ones too. Columns are sorted, so c.back() == 37 finds those that
                // use the position absent here.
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
        default:
            return false;
    }
    for (int p = 1; p <= n; ++p) j.lo[p] = j.degMin, j.hi[p] = j.degMin + 1;
    // On 38 numbers there are 52 * 6 = 312 places. Three positions in ten columns and the two
    // fixed points in nine use 48, and the other 264 make exactly eight for each of the remaining
    // 33 positions.
    if (n == 38)
        for (int p = 1; p <= 3; ++p) j.lo[p] = j.hi[p] = 10;
    return true;
}

}  // namespace

// Exit codes are 2 for a bad call or an unsupported size, 1 when no table passes the checks, and 0
// once the file step is done.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: klb-cat4 <N> <seed> <seconds> [outdir]\n");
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
    Colonne found;
    Job sj;
    Simmetria sim;
    if (n == 34) {
        found = sviluppo34();
    } else if (jobSat(n, sj, sim)) {
        Colonne c = risolviSat(sj, sim, seed, seconds);
        std::string why;
        // The solver's job has its own fixed columns and leaves the window unset, so it is copied
        // from the main job. The check then runs without the window, before the renumbering that
        // creates it.
        sj.first = job.first, sj.last = job.last;
        if (!c.empty() && verifica(sj, c, why, false)) {
            PortableRandom rnd(seed);
            found = rinumera(c, job.first, job.last, n, rnd);
            if (found.empty()) std::fprintf(stderr, "no renumbering\n");
        } else {
            std::fprintf(stderr, "no cover from the solver %s\n", why.c_str());
        }
    } else {
        // One deadline and one generator serve all runs, so each new run continues the random
        // sequence and starts from different columns.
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
            if (verifica(job, c, why)) {
                found = c;
                break;
            }
            std::fprintf(stderr, "rejected (%s), next run\n", why.c_str());
        }
    }
    std::string why;
    // The final gate for all three methods, with the window included; for 34 numbers it is the
    // only check.
    if (found.empty() || !verifica(job, found, why)) {
        std::fprintf(stderr, "no table for %d %s\n", n, why.c_str());
        return 1;
    }
    ordinaLessicografico(found);
    const std::string path = outDir + "/" + key(n) + ".txt";
    // Binary mode keeps the explicit "\r\n" endings unchanged on every platform.
    std::ofstream out(path, std::ios::binary);
    out << "# made by: klb-cat4 " << n << ' ' << seed << ' ' << seconds << "\r\n";
    out << "[" << key(n) << "]\r\n";
    // The quotes are what load looks for when a later job reads this file back.
    for (const auto& s : formatta(found, false)) out << '"' << s << "\"\r\n";
    std::fprintf(stderr, "wrote %s\n", path.c_str());
    return 0;
}
