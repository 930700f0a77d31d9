// Five-number 3-if-4 tables (every set of four positions meets a column in
// three) of a given count, no column to spare, by a weighted tabu search: each
// step takes one open set of four and the swaps that close it (one position
// of a column sharing two with the set out, one of the set in), and makes the
// best by weighted cost; an open set's weight grows by one each time no swap
// lowers that cost, so the search leaves the plateaus where plain annealing
// stalls. A position just taken out of a column stays out of it for a while.
// Once every set is met, columns with nothing of their own are dropped and
// the count is made up again by splitting a column in two (the sets it alone
// met shared between two new columns, each then holding some set alone).
//
//   klb-lotto 3if4-five <jobfile> <seed> <seconds> [steps]
//
// Job file: n (up to 32), count, base (columns kept as they stand, as the
// `klb-lotto jobs` job files have them); other items are read past. The run
// is counted in steps, so a seed with the steps printed on success gives the
// same table again whatever the machine (pass them as `steps`). Environment:
// F_TENURE (steps a position stays out of its column, 8 plus a draw below
// it), F_WALK (share of random swaps, 0.01), F_SMOOTH (weights halve once
// their mean passes it, 40), F_BEST=<file> (the best columns met, one a line,
// when the run ends short), F_START=<file> (start columns, quoted strings or
// positions apart, one a line: a whole covering of at most the count, as one
// over the orbits of a group, is only made irredundant and split up to the
// count). Prints the data-file section headed by its command, or "no table"
// with the fewest open sets met.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/verifier.h"
#include "ld_job.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

constexpr int kMaxN = 32;

double envOr(const char* k, double d) {
    const char* v = std::getenv(k);
    return v ? std::atof(v) : d;
}

struct Five {
    int n = 0, count = 0, nBase = 0;
    std::vector<std::array<int, 5>> cols;  // 0-based positions, ascending
    std::vector<std::uint32_t> mask;
    std::unordered_map<std::uint32_t, int> present;
    std::vector<std::uint16_t> cover;
    std::vector<std::int32_t> weight;
    std::vector<int> open, where;
    std::vector<std::array<int, 4>> sets;
    std::vector<int> idx;  // rank of a four-set, its positions in any order
    PortableRandom rng;

    int& at(int a, int b, int c, int d) {
        return idx[static_cast<std::size_t>(((a * kMaxN + b) * kMaxN + c) * kMaxN + d)];
    }

    void setup(int n_) {
        n = n_;
        idx.assign(static_cast<std::size_t>(kMaxN) * kMaxN * kMaxN * kMaxN, -1);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d) {
                        const int r = static_cast<int>(sets.size());
                        sets.push_back({a, b, c, d});
                        std::array<int, 4> p{a, b, c, d};
                        do at(p[0], p[1], p[2], p[3]) = r;
                        while (std::next_permutation(p.begin(), p.end()));
                    }
        cover.assign(sets.size(), 0);
        weight.assign(sets.size(), 1);
        where.assign(sets.size(), -1);
        open.clear();
        for (int r = 0; r < static_cast<int>(sets.size()); ++r) openSet(r);
    }
    void openSet(int r) {
        where[static_cast<std::size_t>(r)] = static_cast<int>(open.size());
        open.push_back(r);
    }
    void closeSet(int r) {
        const int w = where[static_cast<std::size_t>(r)];
        const int last = open.back();
        open[static_cast<std::size_t>(w)] = last;
        where[static_cast<std::size_t>(last)] = w;
        open.pop_back();
        where[static_cast<std::size_t>(r)] = -1;
    }

    // Calls f(rank) on every four-set that meets the column in three or more.
    template <class F>
    void eachMet(const std::array<int, 5>& c, std::uint32_t m, F&& f) {
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b)
                for (int d = b + 1; d < 5; ++d) {
                    for (int z = 0; z < n; ++z)
                        if (!((m >> z) & 1)) f(at(c[a], c[b], c[d], z));
                    for (int e = d + 1; e < 5; ++e) f(at(c[a], c[b], c[d], c[e]));
                }
    }
    void place(int id, int dir) {
        const auto& c = cols[static_cast<std::size_t>(id)];
        eachMet(c, mask[static_cast<std::size_t>(id)], [&](int r) {
            auto& v = cover[static_cast<std::size_t>(r)];
            if (dir > 0) {
                if (v++ == 0) closeSet(r);
            } else if (--v == 0) {
                openSet(r);
            }
        });
        if (dir > 0)
            ++present[mask[static_cast<std::size_t>(id)]];
        else if (--present[mask[static_cast<std::size_t>(id)]] == 0)
            present.erase(mask[static_cast<std::size_t>(id)]);
    }
    void add(const std::array<int, 5>& c) {
        cols.push_back(c);
        std::uint32_t m = 0;
        for (int p : c) m |= 1u << p;
        mask.push_back(m);
        place(static_cast<int>(cols.size()) - 1, +1);
    }
    void removeAt(int id) {
        place(id, -1);
        cols.erase(cols.begin() + id);
        mask.erase(mask.begin() + id);
    }
    void swapIn(int id, int out, int in) {
        place(id, -1);
        auto& c = cols[static_cast<std::size_t>(id)];
        std::replace(c.begin(), c.end(), out, in);
        std::sort(c.begin(), c.end());
        mask[static_cast<std::size_t>(id)] =
            (mask[static_cast<std::size_t>(id)] & ~(1u << out)) | (1u << in);
        place(id, +1);
    }
    // Weighted and plain change of the open sets when `out` leaves column id
    // and `in` enters: only the sets through a pair of the four kept positions
    // and `out` (or `in`) change.
    void delta(int id, int out, int in, long long& wd, int& ud) {
        const auto& c = cols[static_cast<std::size_t>(id)];
        const std::uint32_t m = mask[static_cast<std::size_t>(id)] | (1u << in);
        int keep[4], q = 0;
        for (int p : c)
            if (p != out) keep[q++] = p;
        wd = 0, ud = 0;
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                for (int z = 0; z < n; ++z) {
                    if ((m >> z) & 1) continue;
                    const int lost = at(out, keep[a], keep[b], z);
                    if (cover[static_cast<std::size_t>(lost)] == 1)
                        wd += weight[static_cast<std::size_t>(lost)], ++ud;
                    const int won = at(in, keep[a], keep[b], z);
                    if (cover[static_cast<std::size_t>(won)] == 0)
                        wd -= weight[static_cast<std::size_t>(won)], --ud;
                }
    }

    // Per column: how many sets it alone meets in three.
    std::vector<int> own() {
        std::vector<int> o(cols.size(), 0);
        for (std::size_t i = 0; i < cols.size(); ++i)
            eachMet(cols[i], mask[i],
                    [&](int r) { o[i] += cover[static_cast<std::size_t>(r)] == 1; });
        return o;
    }
    // Drops free columns with nothing of their own, one at a time.
    void dropSpare() {
        for (;;) {
            auto o = own();
            int drop = -1;
            for (int i = nBase; i < static_cast<int>(cols.size()); ++i)
                if (o[static_cast<std::size_t>(i)] == 0) drop = i;
            if (drop < 0) return;
            removeAt(drop);
        }
    }
    // One more column: a free column with several sets of its own is replaced
    // by two that share those sets, the table staying whole and without a
    // column to spare. False when no such split is found in `tries`.
    bool split(int tries) {
        for (int t = 0; t < tries; ++t) {
            const int free = static_cast<int>(cols.size()) - nBase;
            if (free <= 0) return false;
            const int id = nBase + static_cast<int>(rng.below(static_cast<std::uint64_t>(free)));
            const auto old = cols[static_cast<std::size_t>(id)];
            std::vector<int> mine;
            eachMet(old, mask[static_cast<std::size_t>(id)], [&](int r) {
                if (cover[static_cast<std::size_t>(r)] == 1) mine.push_back(r);
            });
            if (mine.size() < 2 || mine.size() > 64) continue;
            removeAt(id);
            // Columns that meet some of those sets, with the ones they meet.
            std::unordered_map<std::uint32_t, std::uint64_t> meets;
            for (std::size_t s = 0; s < mine.size(); ++s) {
                const auto& p = sets[static_cast<std::size_t>(mine[s])];
                for (int drop = 0; drop < 4; ++drop) {
                    std::uint32_t base = 0;
                    for (int i = 0; i < 4; ++i)
                        if (i != drop) base |= 1u << p[static_cast<std::size_t>(i)];
                    for (int u = 0; u < n; ++u)
                        for (int v = u + 1; v < n; ++v) {
                            if (((base >> u) & 1) || ((base >> v) & 1)) continue;
                            meets[base | (1u << u) | (1u << v)] |= std::uint64_t{1} << s;
                        }
                }
            }
            const std::uint64_t all =
                mine.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << mine.size()) - 1;
            std::vector<std::pair<std::uint32_t, std::uint64_t>> cand;
            for (const auto& [m, s] : meets)
                if (!present.count(m) && s != all) cand.push_back({m, s});
            std::sort(cand.begin(), cand.end());
            for (std::size_t i = cand.size(); i > 1; --i)
                std::swap(cand[i - 1], cand[static_cast<std::size_t>(rng.below(i))]);
            bool done = false;
            for (std::size_t a = 0; a < cand.size() && !done; ++a)
                for (std::size_t b = a + 1; b < cand.size() && !done; ++b) {
                    if ((cand[a].second | cand[b].second) != all) continue;
                    add(fromMask(cand[a].first));
                    add(fromMask(cand[b].first));
                    auto o = own();
                    if (std::all_of(o.begin(), o.end(), [](int x) { return x > 0; })) {
                        done = true;
                    } else {
                        removeAt(static_cast<int>(cols.size()) - 1);
                        removeAt(static_cast<int>(cols.size()) - 1);
                    }
                }
            if (done) return true;
            cols.insert(cols.begin() + id, old);
            std::uint32_t m = 0;
            for (int p : old) m |= 1u << p;
            mask.insert(mask.begin() + id, m);
            place(id, +1);
        }
        return false;
    }
    static std::array<int, 5> fromMask(std::uint32_t m) {
        std::array<int, 5> c{};
        int q = 0;
        for (int p = 0; p < kMaxN; ++p)
            if ((m >> p) & 1) c[static_cast<std::size_t>(q++)] = p;
        return c;
    }
    std::array<int, 5> randomColumn() {
        for (;;) {
            std::uint32_t m = 0;
            while (__builtin_popcount(m) < 5) m |= 1u << rng.below(static_cast<std::uint64_t>(n));
            if (!present.count(m)) return fromMask(m);
        }
    }
};

}  // namespace

int lottoFive3if4(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <jobfile> <seed> <seconds> [steps]\n", argv[0]);
        return 2;
    }
    int n = 0, count = 0;
    ldjob::Columns cs;
    ldjob::eachItem(argv[1],
                    [&](const std::string& k, std::istringstream& ss, const std::string& line) {
                        if (k == "n")
                            ss >> n;
                        else if (k == "count")
                            ss >> count;
                        else
                            ldjob::readColumns(k, line, cs);
                    });
    if (n < 6 || n > kMaxN || count < 1) {
        std::fprintf(stderr, "%s: n must be 6 to %d and count at least 1\n", argv[1], kMaxN);
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const double seconds = std::atof(argv[3]);
    const long long maxSteps = argc > 4 ? std::atoll(argv[4]) : -1;
    const long long tenure = static_cast<long long>(envOr("F_TENURE", 8));
    const double walk = envOr("F_WALK", 0.01), smooth = envOr("F_SMOOTH", 40);
    const int bump = static_cast<int>(envOr("F_BUMP", 1));

    Five f;
    f.rng.reset(seed);
    f.setup(n);
    for (const auto& c : cs.base) {
        std::array<int, 5> a{};
        if (c.size() != 5) {
            std::fprintf(stderr, "%s: a base column without five positions\n", argv[1]);
            return 2;
        }
        for (int i = 0; i < 5; ++i)
            a[static_cast<std::size_t>(i)] = c[static_cast<std::size_t>(i)] - 1;
        f.add(a);
    }
    f.nBase = static_cast<int>(f.cols.size());
    if (const char* path = std::getenv("F_START")) {
        // A saved state: quoted column strings, or positions apart, one a line.
        std::ifstream in(path);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read the start\n", path);
            return 2;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            Colonna c;
            const auto q = ldjob::quoted(line);
            if (!q.empty()) {
                c = col(q[0]);
            } else {
                std::istringstream ss(line);
                int p;
                while (ss >> p) c.push_back(p);
            }
            if (c.empty()) continue;
            std::array<int, 5> a{};
            bool ok = c.size() == 5;
            for (std::size_t i = 0; ok && i < 5; ++i) {
                ok = c[i] >= 1 && c[i] <= n && (i == 0 || c[i] > c[i - 1]);
                a[i] = c[i] - 1;
            }
            if (!ok) {
                std::fprintf(stderr, "%s: \"%s\" is no column of five positions of 1..%d\n", path,
                             line.c_str(), n);
                return 2;
            }
            std::uint32_t m = 0;
            for (int p : a) m |= 1u << p;
            if (!f.present.count(m) && static_cast<int>(f.cols.size()) < count) f.add(a);
        }
    }
    // A whole start is first made irredundant and split up to the count; the
    // search draws columns only when that fails or the start is short.
    if (!f.open.empty())
        while (static_cast<int>(f.cols.size()) < count) f.add(f.randomColumn());

    std::vector<std::vector<long long>> tabu(static_cast<std::size_t>(count),
                                             std::vector<long long>(kMaxN, 0));
    std::size_t best = f.open.size();
    auto bestCols = f.cols;
    long long totalWeight = static_cast<long long>(f.sets.size());
    const auto t0 = std::chrono::steady_clock::now();
    long long step = 0;
    bool whole = false;
    for (;; ++step) {
        if (maxSteps >= 0
                ? step >= maxSteps
                : (step & 255) == 0 &&
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() >
                          seconds)
            break;
        if (f.open.empty()) {
            f.dropSpare();
            bool ok = true;
            while (ok && static_cast<int>(f.cols.size()) < count) ok = f.split(200);
            if (ok) {
                whole = true;
                break;
            }
            // No split: back to the count with drawn columns, and on.
            while (static_cast<int>(f.cols.size()) < count) f.add(f.randomColumn());
            continue;
        }
        const int r = f.open[static_cast<std::size_t>(f.rng.below(f.open.size()))];
        const auto& S = f.sets[static_cast<std::size_t>(r)];
        std::uint32_t sm = 0;
        for (int p : S) sm |= 1u << p;
        long long bestW = 1LL << 60;
        int pickId = -1, pickOut = -1, pickIn = -1, ties = 0;
        const bool random = f.rng.nextDouble() < walk;
        for (int id = f.nBase; id < static_cast<int>(f.cols.size()); ++id) {
            const std::uint32_t m = f.mask[static_cast<std::size_t>(id)];
            if (__builtin_popcount(m & sm) != 2) continue;
            for (int out : f.cols[static_cast<std::size_t>(id)]) {
                if ((sm >> out) & 1) continue;
                for (int in : S) {
                    if ((m >> in) & 1) continue;
                    const std::uint32_t nm = (m & ~(1u << out)) | (1u << in);
                    if (f.present.count(nm)) continue;
                    long long wd;
                    int ud;
                    f.delta(id, out, in, wd, ud);
                    if (random) wd = static_cast<long long>(f.rng.below(1000));
                    const bool isTabu =
                        tabu[static_cast<std::size_t>(id)][static_cast<std::size_t>(in)] > step;
                    if (isTabu &&
                        static_cast<long long>(f.open.size()) + ud >= static_cast<long long>(best))
                        continue;
                    if (wd < bestW) bestW = wd, ties = 0;
                    if (wd == bestW && f.rng.below(static_cast<std::uint64_t>(++ties)) == 0)
                        pickId = id, pickOut = out, pickIn = in;
                }
            }
        }
        if (!random && bestW >= 0 && bump > 0) {
            for (int o : f.open) f.weight[static_cast<std::size_t>(o)] += bump;
            totalWeight += static_cast<long long>(f.open.size()) * bump;
            if (static_cast<double>(totalWeight) > smooth * static_cast<double>(f.sets.size())) {
                totalWeight = 0;
                for (auto& w : f.weight) w = std::max(1, w / 2), totalWeight += w;
            }
        }
        if (pickId < 0) continue;
        f.swapIn(pickId, pickOut, pickIn);
        tabu[static_cast<std::size_t>(pickId)][static_cast<std::size_t>(pickOut)] =
            step + tenure + static_cast<long long>(f.rng.below(static_cast<std::uint64_t>(tenure)));
        if (f.open.size() < best) {
            best = f.open.size();
            bestCols = f.cols;
        }
    }
    const double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    auto toColonne = [](const std::vector<std::array<int, 5>>& cc) {
        Colonne out;
        for (const auto& c : cc) {
            Colonna x;
            for (int p : c) x.push_back(p + 1);
            out.push_back(x);
        }
        return lex(out);
    };
    if (!whole) {
        std::fprintf(stderr, "fewest open sets %zu, %lld steps, %.1f s\n", best, step, el);
        if (const char* path = std::getenv("F_BEST")) {
            if (FILE* o = std::fopen(path, "w")) {
                for (const auto& c : toColonne(bestCols)) {
                    for (std::size_t i = 0; i < c.size(); ++i)
                        std::fprintf(o, i ? " %d" : "%d", c[i]);
                    std::fprintf(o, "\n");
                }
                std::fclose(o);
            }
        }
        std::printf("no table\n");
        return 1;
    }
    const Colonne table = toColonne(f.cols);
    const auto strings = formatta(table, false);
    EsitoVerifica e;
    const TabellaLetta t = LeggiTabella(strings, n, 5, e);
    if (!e.ok || !garanziaTSeM(t, 3, 4) || colonnaSuperflua(t, 3, 4) >= 0 ||
        static_cast<int>(table.size()) != count) {
        std::fprintf(stderr, "the table found fails the verifier\n");
        return 3;
    }
    std::fprintf(stderr, "whole after %lld steps, %.1f s\n", step, el);
    const char* start = std::getenv("F_START");
    std::printf(
        "# made by: %s%sklb-lotto 3if4-five %s %s %s %lld (seed %s, %lld steps)\n[O5N%02dF0G34V01]\n",
        start ? "F_START=" : "", start ? (std::string(start) + " ").c_str() : "", argv[1], argv[2],
        argv[3], step + 1, argv[2], step + 1, n);
    for (const auto& s : strings) std::printf("\"%s\"\n", s.c_str());
    return 0;
}
