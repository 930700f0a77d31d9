// Offline search for six-number pair coverings whose shape is prescribed in
// detail: positions that always travel together, columns that keep some of
// their positions, per-column sets of positions a column may take, exact or
// ranged position degrees, exact multiplicities of chosen pairs and a target
// count of pairs held three, four, ... times. Simulated annealing over the
// free columns, with moves aimed at uncovered pairs and at degrees out of
// range, and a degree-keeping exchange between two columns.
//
// The table on 56 numbers is built around a group divisible design (45
// positions in nine runs of five, blocks of five, every pair from two runs in
// exactly one block) found here as a relative difference family over Z45.
//
//   klb-anneal pairs-shaped <N> <seed> <million moves> [outdir]
//
// Writes <outdir>/O6N<N>F0G22V01.txt, a data-file section headed by the command
// that made it. The run is deterministic for a given command.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "core/reduced/lookup.h"
#include "run_command.h"
#include "tables_common.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

using tools::key;
using tools::table;

constexpr int kMax = 91;
using Mask = std::array<std::uint64_t, 2>;

bool has(const Mask& m, int p) { return (m[static_cast<std::size_t>(p >> 6)] >> (p & 63)) & 1U; }
void set(Mask& m, int p) { m[static_cast<std::size_t>(p >> 6)] |= std::uint64_t{1} << (p & 63); }
Mask range(int a, int b) {
    Mask m{0, 0};
    for (int p = a; p <= b; ++p) set(m, p);
    return m;
}

bool holds(const Colonna& c, int p) { return std::find(c.begin(), c.end(), p) != c.end(); }

std::uint64_t code(const Colonna& c) {
    std::uint64_t k = 0;
    for (int p : c) k = k * 128 + static_cast<std::uint64_t>(p);
    return k;
}

// A free column: positions it keeps and positions it may take.
struct Slot {
    Colonna seed;  // kept positions (the rest is drawn at random)
    Mask allowed;  // positions a move may put in
};

struct Job {
    int n = 0;
    Colonne fixed;
    std::vector<Slot> slots;
    std::vector<int> degLo, degHi;  // by position
    std::unordered_set<std::uint64_t> forbidden;
    Colonna first, last;  // free columns lie strictly between (when set)
    bool noneBelowTen = false;
    std::function<bool(const Colonna&, std::size_t)> extra;  // further rule of a free column
    std::map<int, int> exactPair;                            // pair index -> multiplicity
    std::vector<int> profile;  // target count of other pairs held m times (m >= 3); empty: free
    std::string note;          // how the shape was chosen, for the output header
    // Groups of positions a free column holds at most one of (-1: none);
    // `shadow` positions are not counted (a twin travels with its partner).
    std::vector<int> group;
    std::vector<bool> shadow;
};

int pairIdx(int a, int b) { return a < b ? a * kMax + b : b * kMax + a; }

struct Search {
    Job job;
    PortableRandom rnd;
    std::vector<Colonna> cols;
    std::vector<Mask> pinned;  // by free column
    std::size_t nFixed = 0;
    std::vector<int> cover, deg;
    std::vector<int> hist;  // pairs (not exact ones) by multiplicity
    std::vector<int> uncList, uncPos;
    std::unordered_set<std::uint64_t> present;
    long degBad = 0;
    std::vector<Colonna> bestCols;  // free columns of the best state

    bool special(int idx) const { return job.exactPair.count(idx) > 0; }
    int degPen(int p, int d) const {
        const int lo = job.degLo[static_cast<std::size_t>(p)],
                  hi = job.degHi[static_cast<std::size_t>(p)];
        return d < lo ? lo - d : d > hi ? d - hi : 0;
    }
    void uncAdd(int idx) {
        uncPos[static_cast<std::size_t>(idx)] = static_cast<int>(uncList.size());
        uncList.push_back(idx);
    }
    void uncDel(int idx) {
        const int at = uncPos[static_cast<std::size_t>(idx)];
        const int lastIdx = uncList.back();
        uncList[static_cast<std::size_t>(at)] = lastIdx;
        uncPos[static_cast<std::size_t>(lastIdx)] = at;
        uncList.pop_back();
        uncPos[static_cast<std::size_t>(idx)] = -1;
    }

    void add(const Colonna& c, int s) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const int p = c[i];
            auto& d = deg[static_cast<std::size_t>(p)];
            degBad -= degPen(p, d);
            d += s;
            degBad += degPen(p, d);
            for (std::size_t j = i + 1; j < c.size(); ++j) {
                const int idx = pairIdx(p, c[j]);
                int& v = cover[static_cast<std::size_t>(idx)];
                const bool sp = special(idx);
                if (!sp) --hist[static_cast<std::size_t>(v)];
                if (s > 0 && v == 0) uncDel(idx);
                v += s;
                if (s < 0 && v == 0) uncAdd(idx);
                if (!sp) ++hist[static_cast<std::size_t>(v)];
            }
        }
    }

    long profilePen() const {
        if (job.profile.empty()) return 0;
        long pen = 0;
        for (std::size_t m = 3; m < hist.size(); ++m) {
            const int want = m < job.profile.size() ? job.profile[m] : 0;
            pen += std::abs(hist[m] - want);
        }
        return pen;
    }
    long exactPen() const {
        long pen = 0;
        for (const auto& [idx, want] : job.exactPair)
            pen += std::abs(cover[static_cast<std::size_t>(idx)] - want);
        return pen;
    }
    long cost() const {
        return static_cast<long>(uncList.size()) + degBad + profilePen() + exactPen();
    }

    bool admissible(const Colonna& c, std::size_t slot) const {
        if (!job.first.empty() && !(job.first < c && c < job.last)) return false;
        if (job.noneBelowTen && c.back() < 10) return false;
        const auto k = code(c);
        if (job.forbidden.count(k) || present.count(k)) return false;
        if (job.extra && !job.extra(c, slot)) return false;
        if (!job.group.empty()) {
            std::uint32_t seen = 0;
            for (int p : c) {
                const int g = job.group[static_cast<std::size_t>(p)];
                if (g < 0 || job.shadow[static_cast<std::size_t>(p)]) continue;
                if (seen >> g & 1U) return false;
                seen |= 1U << g;
            }
        }
        return true;
    }

    // Positions a slot may take now (allowed and not in the column).
    int pick(std::size_t slot, const Colonna& c) {
        for (int tries = 0; tries < 200; ++tries) {
            const int p = 1 + static_cast<int>(rnd.below(static_cast<std::uint64_t>(job.n)));
            if (has(job.slots[slot].allowed, p) && !holds(c, p)) return p;
        }
        return -1;
    }

    bool init(std::uint64_t seed) {
        rnd.reset(seed);
        const std::size_t pairs = static_cast<std::size_t>(kMax * kMax);
        cover.assign(pairs, 0);
        deg.assign(kMax, 0);
        hist.assign(64, 0);
        uncPos.assign(pairs, -1);
        uncList.clear();
        degBad = 0;
        for (int p = 1; p <= job.n; ++p) degBad += degPen(p, 0);
        for (int a = 1; a <= job.n; ++a)
            for (int b = a + 1; b <= job.n; ++b) {
                uncAdd(a * kMax + b);
                if (!special(a * kMax + b)) ++hist[0];
            }
        for (const auto& c : job.fixed) {
            if (!present.insert(code(c)).second) {
                std::cerr << "fixed column twice\n";
                return false;
            }
            cols.push_back(c);
            add(c, +1);
        }
        nFixed = cols.size();
        for (std::size_t s = 0; s < job.slots.size(); ++s) {
            const Slot& sl = job.slots[s];
            Mask pin{0, 0};
            for (int p : sl.seed) set(pin, p);
            Colonna c;
            for (int tries = 0;; ++tries) {
                if (tries > 100000) {
                    std::cerr << "no admissible start for slot " << s << "\n";
                    return false;
                }
                c = sl.seed;
                while (c.size() < 6) {
                    const int p = pick(s, c);
                    if (p < 0) break;
                    c.push_back(p);
                }
                std::sort(c.begin(), c.end());
                if (c.size() == 6 && admissible(c, s)) break;
            }
            present.insert(code(c));
            cols.push_back(c);
            pinned.push_back(pin);
            add(c, +1);
        }
        return true;
    }

    // Tries to replace cols[ci] by d; keeps it by the Metropolis rule.
    bool tryMove(std::size_t ci, Colonna d, double temp) {
        std::sort(d.begin(), d.end());
        const Colonna c = cols[ci];
        present.erase(code(c));
        if (!admissible(d, ci - nFixed)) {
            present.insert(code(c));
            return false;
        }
        const long before = cost();
        add(c, -1);
        add(d, +1);
        const long delta = cost() - before;
        if (delta <= 0 || rnd.nextDouble() < std::exp(-static_cast<double>(delta) / temp)) {
            cols[ci] = d;
            present.insert(code(d));
            return true;
        }
        add(d, -1);
        add(c, +1);
        present.insert(code(c));
        return false;
    }

    bool tryExchange(std::size_t ci, std::size_t cj, int x, int y, double temp) {
        Colonna a = cols[ci], b = cols[cj];
        std::replace(a.begin(), a.end(), x, y);
        std::replace(b.begin(), b.end(), y, x);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        const Colonna oa = cols[ci], ob = cols[cj];
        present.erase(code(oa));
        present.erase(code(ob));
        bool ok = admissible(a, ci - nFixed);
        if (ok) present.insert(code(a));
        ok = ok && admissible(b, cj - nFixed);
        if (!ok) {
            present.erase(code(a));
            present.insert(code(oa));
            present.insert(code(ob));
            return false;
        }
        present.erase(code(a));
        const long before = cost();
        add(oa, -1);
        add(ob, -1);
        add(a, +1);
        add(b, +1);
        const long delta = cost() - before;
        if (delta <= 0 || rnd.nextDouble() < std::exp(-static_cast<double>(delta) / temp)) {
            cols[ci] = a;
            cols[cj] = b;
            present.insert(code(a));
            present.insert(code(b));
            return true;
        }
        add(a, -1);
        add(b, -1);
        add(oa, +1);
        add(ob, +1);
        present.insert(code(oa));
        present.insert(code(ob));
        return false;
    }

    bool movable(std::size_t ci, int p) const { return !has(pinned[ci - nFixed], p); }

    bool repair(std::size_t m, int rounds, double seconds, const std::string& outDir);

    bool run(long moves, double t0) {
        const std::size_t nFree = cols.size() - nFixed;
        if (nFree == 0) return cost() == 0;
        long best = cost();
        double temp = t0;
        std::vector<std::size_t> holders;
        for (long it = 0; it < moves && cost() > 0; ++it) {
            // Temperature falls linearly to a floor, with a reheat every 20%.
            const double phase = static_cast<double>(it % (moves / 5 + 1)) / (moves / 5 + 1);
            temp = t0 * (1.0 - phase) + 0.03;
            const auto r = rnd.below(100);
            if (!uncList.empty() && r < 55) {
                // Put b into a column of a (the pair a-b is uncovered).
                const int idx = uncList[static_cast<std::size_t>(rnd.below(uncList.size()))];
                int a = idx / kMax, b = idx % kMax;
                if (rnd.nextU64() & 1) std::swap(a, b);
                holders.clear();
                for (std::size_t k = nFixed; k < cols.size(); ++k)
                    if (holds(cols[k], a) && !holds(cols[k], b) &&
                        has(job.slots[k - nFixed].allowed, b))
                        holders.push_back(k);
                if (holders.empty()) continue;
                const std::size_t ci = holders[static_cast<std::size_t>(rnd.below(holders.size()))];
                const int out = cols[ci][static_cast<std::size_t>(rnd.below(6))];
                if (out == a || !movable(ci, out)) continue;
                Colonna d = cols[ci];
                std::replace(d.begin(), d.end(), out, b);
                tryMove(ci, d, temp);
            } else if (r < 75) {
                // Exchange two positions between two columns (degrees kept).
                const std::size_t ci = nFixed + static_cast<std::size_t>(rnd.below(nFree));
                const std::size_t cj = nFixed + static_cast<std::size_t>(rnd.below(nFree));
                if (ci == cj) continue;
                const int x = cols[ci][static_cast<std::size_t>(rnd.below(6))];
                const int y = cols[cj][static_cast<std::size_t>(rnd.below(6))];
                if (x == y || holds(cols[ci], y) || holds(cols[cj], x)) continue;
                if (!movable(ci, x) || !movable(cj, y)) continue;
                if (!has(job.slots[ci - nFixed].allowed, y) ||
                    !has(job.slots[cj - nFixed].allowed, x))
                    continue;
                tryExchange(ci, cj, x, y, temp);
            } else {
                const std::size_t ci = nFixed + static_cast<std::size_t>(rnd.below(nFree));
                const int out = cols[ci][static_cast<std::size_t>(rnd.below(6))];
                if (!movable(ci, out)) continue;
                int in = -1;
                if (degBad > 0 && rnd.below(2) == 0) {
                    // A position below its range in, or one above it out.
                    const int p =
                        1 + static_cast<int>(rnd.below(static_cast<std::uint64_t>(job.n)));
                    const int d = deg[static_cast<std::size_t>(p)];
                    if (d < job.degLo[static_cast<std::size_t>(p)]) {
                        in = p;
                    } else if (d > job.degHi[static_cast<std::size_t>(p)]) {
                        if (!holds(cols[ci], p) || !movable(ci, p)) continue;
                        Colonna e = cols[ci];
                        const int q = pick(ci - nFixed, e);
                        if (q < 0) continue;
                        std::replace(e.begin(), e.end(), p, q);
                        tryMove(ci, e, temp);
                        continue;
                    }
                }
                if (in < 0) in = pick(ci - nFixed, cols[ci]);
                if (in < 0 || holds(cols[ci], in) || !has(job.slots[ci - nFixed].allowed, in))
                    continue;
                Colonna d = cols[ci];
                std::replace(d.begin(), d.end(), out, in);
                tryMove(ci, d, temp);
            }
            if (cost() < best) {
                best = cost();
                bestCols.assign(cols.begin() + static_cast<long>(nFixed), cols.end());
                std::cerr << "  move " << it << ": cost " << best << " (uncovered "
                          << uncList.size() << ", degrees " << degBad << ", profile "
                          << profilePen() << ", pairs " << exactPen() << ")\n";
            }
        }
        if (cost() > best && !bestCols.empty()) {
            // Back to the best state seen.
            for (std::size_t k = nFixed; k < cols.size(); ++k)
                add(cols[k], -1), present.erase(code(cols[k]));
            for (std::size_t k = nFixed; k < cols.size(); ++k) {
                cols[k] = bestCols[k - nFixed];
                add(cols[k], +1);
                present.insert(code(cols[k]));
            }
        }
        std::cerr << "N" << job.n << ": cost " << cost() << " (best " << best << ")\n";
        return cost() == 0;
    }
};

// Large-neighbourhood repair: free a few columns (those near uncovered pairs
// and some at random) and let a SAT solver (cadical, offline only) fill them
// so that every pair is covered, degrees stay in range, no column repeats or
// is forbidden and no pair exceeds the multiplicity the profile allows.
struct Cnf {
    int vars = 0;
    std::vector<std::vector<int>> clauses;
    int fresh() { return ++vars; }
    void add(std::vector<int> c) { clauses.push_back(std::move(c)); }
    // Sequential counter: at most k of xs true.
    void atMost(const std::vector<int>& xs, int k) {
        if (k < 0) {
            add({});
            return;
        }
        if (static_cast<int>(xs.size()) <= k) return;
        if (k == 0) {
            for (int x : xs) add({-x});
            return;
        }
        std::vector<std::vector<int>> r(xs.size(), std::vector<int>(static_cast<std::size_t>(k)));
        for (auto& row : r)
            for (int& v : row) v = fresh();
        for (std::size_t i = 0; i < xs.size(); ++i) {
            add({-xs[i], r[i][0]});
            if (i > 0) {
                for (std::size_t j = 0; j < static_cast<std::size_t>(k); ++j)
                    add({-r[i - 1][j], r[i][j]});
                for (std::size_t j = 1; j < static_cast<std::size_t>(k); ++j)
                    add({-xs[i], -r[i - 1][j - 1], r[i][j]});
                add({-xs[i], -r[i - 1][static_cast<std::size_t>(k - 1)]});
            }
        }
    }
    void atLeast(const std::vector<int>& xs, int k) {
        std::vector<int> neg;
        for (int x : xs) neg.push_back(-x);
        atMost(neg, static_cast<int>(xs.size()) - k);
    }
};

bool Search::repair(std::size_t m, int rounds, double seconds, const std::string& outDir) {
    const std::size_t nFree = cols.size() - nFixed;
    int maxMult = 0;  // highest multiplicity the profile allows (0: any)
    for (std::size_t k = 3; k < job.profile.size(); ++k)
        if (job.profile[k] > 0) maxMult = static_cast<int>(k);
    if (!job.profile.empty() && maxMult == 0) maxMult = 2;
    // The model and the solver's answer beside the table, in the folder the
    // command names (the draw names them, as it did when they went elsewhere:
    // the moves that follow stay the same).
    const std::string file =
        outDir + "/pairs-shaped-" + std::to_string(job.n) + "-" +
        std::to_string(static_cast<unsigned long long>(rnd.nextU64() % 1000000)) + ".cnf";
    const std::string answer = file + ".out";
    for (int round = 0; round < rounds && cost() > 0; ++round) {
        // Columns to free: for each uncovered pair a column through each end,
        // then some at random.
        std::vector<std::size_t> chosen;
        std::vector<int> ends;
        for (int idx : uncList) ends.push_back(idx / kMax), ends.push_back(idx % kMax);
        for (int p = 1; p <= job.n; ++p)
            if (degPen(p, deg[static_cast<std::size_t>(p)]) > 0) ends.push_back(p);
        for (std::size_t i = ends.size(); i > 1; --i)
            std::swap(ends[i - 1], ends[static_cast<std::size_t>(rnd.below(i))]);
        for (int p : ends) {
            if (chosen.size() >= m * 2 / 3) break;
            std::vector<std::size_t> through;
            for (std::size_t k = nFixed; k < cols.size(); ++k)
                if (holds(cols[k], p) && std::find(chosen.begin(), chosen.end(), k) == chosen.end())
                    through.push_back(k);
            if (!through.empty())
                chosen.push_back(through[static_cast<std::size_t>(rnd.below(through.size()))]);
        }
        while (chosen.size() < std::min(m, nFree)) {
            const std::size_t k = nFixed + static_cast<std::size_t>(rnd.below(nFree));
            if (std::find(chosen.begin(), chosen.end(), k) == chosen.end()) chosen.push_back(k);
        }
        for (std::size_t k : chosen) add(cols[k], -1), present.erase(code(cols[k]));
        Cnf f;
        const int n = job.n;
        std::vector<std::vector<int>> x(chosen.size(),
                                        std::vector<int>(static_cast<std::size_t>(n) + 1));
        for (auto& row : x)
            for (int p = 1; p <= n; ++p) row[static_cast<std::size_t>(p)] = f.fresh();
        for (std::size_t s = 0; s < chosen.size(); ++s) {
            const std::size_t slot = chosen[s] - nFixed;
            const Mask& pin = pinned[slot];
            std::vector<int> all;
            for (int p = 1; p <= n; ++p) {
                const int v = x[s][static_cast<std::size_t>(p)];
                all.push_back(v);
                if (has(pin, p))
                    f.add({v});
                else if (!has(job.slots[slot].allowed, p))
                    f.add({-v});
            }
            f.atMost(all, 6);
            f.atLeast(all, 6);
            if (!job.group.empty()) {
                std::map<int, std::vector<int>> byGroup;
                for (int p = 1; p <= n; ++p) {
                    const int g = job.group[static_cast<std::size_t>(p)];
                    if (g >= 0 && !job.shadow[static_cast<std::size_t>(p)])
                        byGroup[g].push_back(x[s][static_cast<std::size_t>(p)]);
                }
                for (const auto& [g, v] : byGroup) f.atMost(v, 1);
            }
            if (!job.first.empty()) {
                // Inside the window: a position below the last column's first,
                // and never the first column's first three together.
                std::vector<int> low;
                for (int p = 1; p < job.last[0]; ++p)
                    low.push_back(x[s][static_cast<std::size_t>(p)]);
                f.add(low);
                f.add({-x[s][static_cast<std::size_t>(job.first[0])],
                       -x[s][static_cast<std::size_t>(job.first[1])],
                       -x[s][static_cast<std::size_t>(job.first[2])]});
            }
            if (job.noneBelowTen) {
                std::vector<int> high;
                for (int p = 10; p <= n; ++p) high.push_back(x[s][static_cast<std::size_t>(p)]);
                f.add(high);
            }
            auto notColumn = [&](const Colonna& c) {
                std::vector<int> cl;
                for (int p : c) cl.push_back(-x[s][static_cast<std::size_t>(p)]);
                f.add(cl);
            };
            for (std::uint64_t k : job.forbidden) {
                Colonna c;
                for (std::uint64_t v = k; v; v /= 128) c.push_back(static_cast<int>(v % 128));
                if (c.size() == 6 && *std::max_element(c.begin(), c.end()) <= n) notColumn(c);
            }
            for (std::size_t k = 0; k < cols.size(); ++k)
                if (std::find(chosen.begin(), chosen.end(), k) == chosen.end()) notColumn(cols[k]);
        }
        for (int p = 1; p <= n; ++p) {
            std::vector<int> v;
            for (std::size_t s = 0; s < chosen.size(); ++s)
                v.push_back(x[s][static_cast<std::size_t>(p)]);
            const int have = deg[static_cast<std::size_t>(p)];
            f.atLeast(v, std::max(0, job.degLo[static_cast<std::size_t>(p)] - have));
            f.atMost(v, job.degHi[static_cast<std::size_t>(p)] - have);
        }
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) {
                const int idx = a * kMax + b;
                const int have = cover[static_cast<std::size_t>(idx)];
                const auto ex = job.exactPair.find(idx);
                const int cap = ex != job.exactPair.end() ? ex->second : maxMult > 0 ? maxMult : 99;
                const bool needed = have == 0;
                if (!needed && have + 1 < cap) continue;
                std::vector<int> ys;
                for (std::size_t s = 0; s < chosen.size(); ++s) {
                    const int y = f.fresh();
                    f.add({-y, x[s][static_cast<std::size_t>(a)]});
                    f.add({-y, x[s][static_cast<std::size_t>(b)]});
                    f.add({y, -x[s][static_cast<std::size_t>(a)],
                           -x[s][static_cast<std::size_t>(b)]});
                    ys.push_back(y);
                }
                if (needed) f.add(ys);
                if (cap < 99) f.atMost(ys, cap - have);
            }
        tools::writeDimacs(file, f.vars, f.clauses);
        const int run = tools::runProgram(
            "cadical", {"-q", "-t", std::to_string(static_cast<int>(seconds))}, file, answer);
        const auto got = tools::readAnswer("cadical", answer, f.vars, f.clauses, run);
        bool sat = got.status == tools::Answer::Satisfiable;
        const std::string status = got.status == tools::Answer::Unsatisfiable ? "UNSATISFIABLE"
                                   : sat                                      ? "SATISFIABLE"
                                                                              : "unknown";
        const std::vector<bool>& val = got.model;
        std::vector<Colonna> fresh;
        if (sat) {
            for (std::size_t s = 0; s < chosen.size(); ++s) {
                Colonna c;
                for (int p = 1; p <= n; ++p)
                    if (val[static_cast<std::size_t>(x[s][static_cast<std::size_t>(p)])])
                        c.push_back(p);
                fresh.push_back(c);
            }
            std::set<Colonna> distinct(fresh.begin(), fresh.end());
            if (distinct.size() != fresh.size()) sat = false;
        }
        if (sat) {
            for (std::size_t s = 0; s < chosen.size(); ++s) cols[chosen[s]] = fresh[s];
        }
        for (std::size_t k : chosen) add(cols[k], +1), present.insert(code(cols[k]));
        std::cerr << "  repair round " << round << ": " << (sat ? "filled" : status) << ", cost "
                  << cost() << " (uncovered " << uncList.size() << ", profile " << profilePen()
                  << ")\n";
    }
    std::remove(file.c_str());
    return cost() == 0;
}

void forbid(Job& j, const Colonne& c) {
    for (const auto& x : c) j.forbidden.insert(code(x));
}

void forbidTransversals(Job& j) {
    for (int q : {7, 8, 9}) {
        for (auto c : Trasversali(q)) {
            std::sort(c.begin(), c.end());
            if (c.back() <= j.n) j.forbidden.insert(code(c));
        }
    }
}

Job base(int n, int lo, int hi) {
    Job j;
    j.n = n;
    j.degLo.assign(kMax, lo);
    j.degHi.assign(kMax, hi);
    return j;
}

Mask allExcept(int n, std::initializer_list<int> out) {
    Mask m = range(1, n);
    for (int p : out) m[static_cast<std::size_t>(p >> 6)] &= ~(std::uint64_t{1} << (p & 63));
    return m;
}

// 46 numbers: 2 and 34 in the same 12 columns, 11 and 17 in the same 12, one
// column with all four. Built as a near 6-GDD: position 1 with nine groups of
// five (the first column is 1 with the group {2, 3, 25, 32, 34}), and columns
// that hold at most one position of a group (the twins counting as one).
// The other groups are drawn at random from the seed, keeping 11 with 17
// and the last column's positions in six groups.
Job job46(std::uint64_t seed) {
    Job j = base(46, 9, 12);
    j.first = col("1 2 3 253234");
    j.last = col("212731323339");
    j.noneBelowTen = true;
    forbidTransversals(j);
    forbid(j, table(45));
    forbid(j, table(47));
    PortableRandom rnd(seed * 104729 + 3);
    std::vector<std::vector<int>> groups;
    for (;;) {
        std::vector<int> rest;
        for (int p = 4; p <= 46; ++p)
            if (p != 25 && p != 32 && p != 34 && p != 11 && p != 17) rest.push_back(p);
        for (std::size_t i = rest.size(); i > 1; --i)
            std::swap(rest[i - 1], rest[static_cast<std::size_t>(rnd.below(i))]);
        groups = {{2, 3, 25, 32, 34}, {11, 17}};
        std::size_t at = 0;
        while (groups[1].size() < 5) groups[1].push_back(rest[at++]);
        for (int g = 2; g < 9; ++g) {
            groups.push_back({});
            for (int k = 0; k < 5; ++k) groups.back().push_back(rest[at++]);
        }
        std::vector<int> of(kMax, -1);
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (int p : groups[g]) of[static_cast<std::size_t>(p)] = static_cast<int>(g);
        std::set<int> seen;
        for (int p : j.last) seen.insert(of[static_cast<std::size_t>(p)]);
        const bool apart = of[36] != of[38] && of[36] > 1 && of[38] > 1;
        if (seen.size() == 6 && apart) {
            j.group = of;
            break;
        }
    }
    j.shadow.assign(kMax, false);
    j.shadow[34] = j.shadow[17] = true;
    for (auto& g : groups) {
        Colonna c = g;
        c.push_back(1);
        std::sort(c.begin(), c.end());
        j.fixed.push_back(c);
    }
    j.fixed.push_back(j.last);
    j.fixed.push_back(col("2 1117343638"));
    Mask free = allExcept(46, {1, 2, 34, 11, 17});
    Mask free2 = free, free11 = free;
    for (int p : groups[0])
        free2[static_cast<std::size_t>(p >> 6)] &= ~(std::uint64_t{1} << (p & 63));
    for (int p : groups[1])
        free11[static_cast<std::size_t>(p >> 6)] &= ~(std::uint64_t{1} << (p & 63));
    for (int k = 0; k < 10; ++k) j.slots.push_back({{2, 34}, free2});
    for (int k = 0; k < 10; ++k) j.slots.push_back({{11, 17}, free11});
    while (j.fixed.size() + j.slots.size() < 73) j.slots.push_back({{}, free});
    char b[96];
    std::snprintf(b, sizeof b, "groups drawn with seed %llu",
                  static_cast<unsigned long long>(seed * 104729 + 3));
    j.note = b;
    return j;
}

// A 5-GDD of type 5^9 over Z3 x Z3 x Z5 (no such family exists over Z45),
// groups the cosets of Z5: two base blocks whose differences are every element
// outside Z5 exactly once. The element (u, v, w) stands for position
// 5 (3u + v) + w + 1, so group 3u + v is the run of five from 5 (3u + v) + 1.
int gAdd(int x, int y) {
    return ((x / 15 + y / 15) % 3) * 15 + ((x / 5 % 3 + y / 5 % 3) % 3) * 5 + (x % 5 + y % 5) % 5;
}
int gNeg(int x) { return ((3 - x / 15) % 3) * 15 + ((3 - x / 5 % 3) % 3) * 5 + (5 - x % 5) % 5; }

Colonne gdd45(PortableRandom& rnd) {
    std::array<int, 10> b{};
    std::vector<int> used(45, 0);
    std::function<bool(int)> fill = [&](int k) -> bool {
        if (k == 10) return true;
        const int blk = k / 5, at = k % 5;
        if (at == 0) {
            b[static_cast<std::size_t>(k)] = 0;  // every base block through 0
            return fill(k + 1);
        }
        std::vector<int> cand;
        for (int z = 1; z < 45; ++z) cand.push_back(z);
        for (std::size_t i = cand.size(); i > 1; --i)
            std::swap(cand[i - 1], cand[static_cast<std::size_t>(rnd.below(i))]);
        for (int z : cand) {
            if (at > 1 && z <= b[static_cast<std::size_t>(k - 1)]) continue;
            std::vector<int> d;
            bool ok = true;
            for (int i = 0; i < at && ok; ++i) {
                const int w = b[static_cast<std::size_t>(blk * 5 + i)];
                for (int e : {gAdd(z, gNeg(w)), gAdd(w, gNeg(z))}) {
                    if (e / 5 == 0 || used[static_cast<std::size_t>(e)] ||
                        std::find(d.begin(), d.end(), e) != d.end()) {
                        ok = false;
                        break;
                    }
                    d.push_back(e);
                }
            }
            if (!ok) continue;
            for (int e : d) used[static_cast<std::size_t>(e)] = 1;
            b[static_cast<std::size_t>(k)] = z;
            if (fill(k + 1)) return true;
            for (int e : d) used[static_cast<std::size_t>(e)] = 0;
        }
        return false;
    };
    if (!fill(0)) return {};
    Colonne out;
    for (int blk = 0; blk < 2; ++blk)
        for (int t = 0; t < 45; ++t) {
            Colonna c;
            for (int i = 0; i < 5; ++i) {
                const int z = gAdd(b[static_cast<std::size_t>(blk * 5 + i)], t);
                c.push_back(5 * (z / 5) + z % 5 + 1);
            }
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    return out;
}

// 56 numbers: the nine runs with 46; the ninety blocks of a 5-GDD of type 5^9
// on 1..45, each with one of 47..56; eleven columns holding two to five of
// 46..56 that together hold every pair of them.
Job job56(std::uint64_t seed) {
    Job j = base(56, 11, 14);
    j.first = col("1 2 3 4 5 46");
    j.last = col("414243444546");
    for (int i = 0; i < 9; ++i)
        j.fixed.push_back({5 * i + 1, 5 * i + 2, 5 * i + 3, 5 * i + 4, 5 * i + 5, 46});
    PortableRandom rnd(seed * 7919 + 1);
    const Colonne blocks = gdd45(rnd);
    if (blocks.size() != 90) std::cerr << "no difference family\n";
    const Mask labels = range(47, 56);
    for (const auto& b : blocks) j.slots.push_back({b, labels});
    for (int k = 0; k < 11; ++k) j.slots.push_back({{}, range(1, 56)});
    j.extra = [](const Colonna& c, std::size_t slot) {
        if (slot < 90) return true;
        const int high =
            static_cast<int>(std::count_if(c.begin(), c.end(), [](int p) { return p >= 46; }));
        return high >= 2 && high <= 5 && c.front() <= 40;
    };
    // Pairs of the eleven high positions come only from the last eleven columns:
    // those columns are the only ones with two of them, by the rule above.
    forbidTransversals(j);
    forbid(j, table(55));
    forbid(j, table(57));
    char b[64];
    std::snprintf(b, sizeof b, "difference family drawn with seed %llu",
                  static_cast<unsigned long long>(seed * 7919 + 1));
    j.note = b;
    return j;
}

bool inList(const Colonne& l, const Colonna& c) {
    return std::find(l.begin(), l.end(), c) != l.end();
}

// The columns of T(9) that the tables on 58 and 60 numbers leave out. On 58:
// the column through 22 and 36, the one through 22 and 5, three more through
// 22 and four more through 36. On 60: everything through 5 or 36, the three
// further ones through 22 left out on 58, one more through 22 and one column
// through none of 5, 22, 36; so every column of T(9) on 60 is one on 58, and
// three columns through 22 remain.
struct T9Choice {
    Colonne out58, out60;
};

T9Choice t9Choice() {
    Colonne t9 = Trasversali(9);
    for (auto& c : t9) std::sort(c.begin(), c.end());
    const Colonna both = col("8 1122364253");
    Colonna c225;
    Colonne other22, other36, plain;
    for (const auto& c : t9) {
        const bool h22 = holds(c, 22), h36 = holds(c, 36), h5 = holds(c, 5);
        if (h22 && h36) continue;
        if (h22 && h5)
            c225 = c;
        else if (h22)
            other22.push_back(c);
        else if (h36 && !h5)
            other36.push_back(c);
        else if (!h36 && !h5)
            plain.push_back(c);
    }
    T9Choice r;
    r.out58 = {both,       c225,       other22[0], other22[1], other22[2],
               other36[0], other36[1], other36[2], other36[3]};
    for (const auto& c : t9)
        if (holds(c, 5) || holds(c, 36)) r.out60.push_back(c);
    for (int k = 0; k < 4; ++k) r.out60.push_back(other22[static_cast<std::size_t>(k)]);
    r.out60.push_back(plain[0]);
    return r;
}

Job job58() {
    Job j = base(58, 12, 12);
    j.degLo[5] = j.degHi[5] = 14;
    for (int p : {6, 14, 42, 53})
        j.degLo[static_cast<std::size_t>(p)] = j.degHi[static_cast<std::size_t>(p)] = 13;
    j.first = col("1 2 3 5 6 58");
    j.last = col("484950515355");
    const T9Choice ch = t9Choice();
    for (auto c : Trasversali(9)) {
        std::sort(c.begin(), c.end());
        if (!inList(ch.out58, c)) j.fixed.push_back(c);
    }
    j.fixed.push_back(j.first);
    j.fixed.push_back(j.last);
    while (j.fixed.size() + j.slots.size() < 117) j.slots.push_back({{}, range(1, 58)});
    forbidTransversals(j);
    forbid(j, table(57));
    j.profile = {0, 0, 0, 24};
    return j;
}

Job job60() {
    Job j = base(60, 12, 13);
    j.degLo[5] = j.degHi[5] = j.degLo[60] = j.degHi[60] = 14;
    j.first = col("1 2 3 7 8 58");
    j.last = col("464951535455");
    const T9Choice ch = t9Choice();
    for (auto c : Trasversali(9)) {
        std::sort(c.begin(), c.end());
        if (!inList(ch.out60, c)) j.fixed.push_back(c);
    }
    j.fixed.push_back(j.first);
    j.fixed.push_back(j.last);
    const Mask free = allExcept(60, {5, 60});
    for (int k = 0; k < 10; ++k) j.slots.push_back({{5, 60}, free});
    for (int k = 0; k < 4; ++k) j.slots.push_back({{5}, free});
    for (int k = 0; k < 4; ++k) j.slots.push_back({{60}, free});
    while (j.fixed.size() + j.slots.size() < 128) j.slots.push_back({{}, free});
    j.exactPair[pairIdx(5, 60)] = 10;
    forbidTransversals(j);
    forbid(j, table(61));
    forbid(j, table(59));
    j.profile = {0, 0, 0, 7, 15};
    return j;
}

}  // namespace

int annealPairsShaped(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: klb-anneal pairs-shaped <N> <seed> <million moves> [outdir]\n";
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const double millions = std::atof(argv[3]);
    const std::string outDir = argc > 4 ? argv[4] : "tools/catalogue/out";
    const char* te = std::getenv("KLB_SEARCH_TEMP");
    const double t0 = te ? std::atof(te) : 0.6;
    Search s;
    switch (n) {
        case 46:
            s.job = job46(seed);
            break;
        case 56:
            s.job = job56(seed);
            break;
        case 58:
            s.job = job58();
            break;
        case 60:
            s.job = job60();
            break;
        default:
            std::cerr << "no job for " << n << "\n";
            return 2;
    }
    if (!s.init(seed)) return 1;
    const char* rep = std::getenv("KLB_SEARCH_REPAIR");  // columns freed per repair round
    bool ok = s.run(static_cast<long>(millions * 1e6), t0);
    if (!ok && rep) ok = s.repair(static_cast<std::size_t>(std::atoi(rep)), 400, 60, outDir);
    if (!ok) return 1;
    Colonne result = s.cols;
    std::sort(result.begin(), result.end());
    const bool space = n >= 42 && n <= 54;
    std::ostringstream out;
    out << "# made by: " << (te ? std::string("KLB_SEARCH_TEMP=") + te + " " : std::string())
        << (rep ? std::string("KLB_SEARCH_REPAIR=") + rep + " " : std::string())
        << "klb-anneal pairs-shaped " << n << " " << seed << " " << argv[3]
        << " (tools/catalogue/anneal/pairs_shaped.cpp"
        << (s.job.note.empty() ? "" : "; " + s.job.note) << ")\r\n";
    out << "[" << key(n) << "]\r\n";
    for (const auto& c : result) out << '"' << stringaColonna(c, space) << "\"\r\n";
    return tools::writeOut(outDir, key(n) + ".txt", out.str()) ? 0 : 1;
}
