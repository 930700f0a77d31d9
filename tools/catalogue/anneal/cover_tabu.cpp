// Offline search for coverings C(v, k, t) of a given count beside fixed
// columns: a tabu search with weights on the t-sets left open. Each step takes
// one open t-set, tries every allowed column that holds it against every free
// column it could replace (the whole swap neighbourhood of that set), and makes
// the best swap that is not tabu; when no swap lowers the weighted count, the
// open sets weigh one more, so the search is pushed off the sets it keeps
// leaving open. Once every t-set is held, columns with no t-set of their own
// are split away (a column with two sets of its own becomes two columns, one
// through each) so that the table has no column to spare.
//
//   klb-anneal cover-tabu v=15 k=5 t=4 count=295 fixed="..."|fixed-file=FILE [hi="9 10 13 14 15"]
//       [lo="..."] [avoid=2,7] [seed=1] [secs=60] [tenure=10] [spread=10]
//       [bump=1] [smooth=0] [through=P:N] [pool=FILE:N] [byloss=1]
//       [start=earlier-output.txt] [best=file]
//
// `byloss=1` finds the same best swaps by walking the chosen columns in order
// of their loss instead of trying each against every candidate (see
// bestMoves); the ties come in another order, so a seed gives another run.
// `through=P:N` asks exactly N free columns through position P; `pool=FILE:N`
// exactly N free columns out of the columns listed in FILE (one a line), the
// rest from outside it. Swaps then exchange columns of the same kind only.
// `fixed` lists columns (positions separated by blanks, columns by commas),
// `fixed-file` names a file of them, one a line; free columns lie strictly
// between `lo` and `hi` in lexicographic order when given, and hold no position of `avoid`. `start` begins from the columns of
// an earlier output (those that are allowed and not fixed); `best` is
// rewritten with the best state each time it improves, so a long run can be
// stopped at any moment. The output is lambda-cover's: the fixed columns,
// then "# window 0" and the free columns sorted, headed "# not a table yet"
// while some t-set is open.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "column_mask.h"
#include "key_args.h"
#include "write_out.h"

namespace {

int v = 0, k = 5, t = 4, count = 0;

std::uint32_t parseColumn(const std::string& s) {
    std::istringstream in(s);
    std::uint32_t m = 0;
    int p;
    while (in >> p)
        if (p >= 1 && p <= 31) m |= 1u << (p - 1);
    return m;
}

// Columns of one size: ascending order of their positions.
constexpr auto lexLess = klb::cols::less;

std::string text(std::uint32_t m) {
    std::string s;
    for (int p = 0; p < v; ++p)
        if (m >> p & 1) s += (s.empty() ? "" : " ") + std::to_string(p + 1);
    return s;
}

// The t-subsets of a column as masks.
std::vector<std::uint32_t> subsets(std::uint32_t b) {
    std::vector<std::uint32_t> out;
    int pos[32], n = 0;
    for (std::uint32_t x = b; x; x &= x - 1) pos[n++] = __builtin_ctz(x);
    for (std::uint32_t s = (1u << t) - 1; s < (1u << n);) {
        std::uint32_t m = 0;
        for (int i = 0; i < n; ++i)
            if (s >> i & 1) m |= 1u << pos[i];
        out.push_back(m);
        const std::uint32_t c = s & -s, r = s + c;
        s = (((r ^ s) >> 2) / c) | r;
    }
    return out;
}

struct Search {
    // Candidates: the allowed free columns; sets: the t-sets no fixed column holds.
    std::vector<std::uint64_t> cand;        // positions as a bit mask
    std::vector<std::vector<int>> setsOf;   // candidate -> its required sets
    std::vector<std::vector<int>> candsOf;  // required set -> candidates holding it
    std::vector<std::uint32_t> setMask;
    std::vector<int> setIndex;            // mask -> required set, or -1
    std::vector<int> fixedHeld;           // mask -> times fixed columns hold it
    std::vector<int> candIndex;           // mask -> candidate, or -1
    std::vector<int> kind;                // candidate -> 0 pool, 1 through P, 2 other
    std::vector<int> group, groupHolder;  // candidates of one group: at most one chosen

    std::vector<int> need;  // required set -> columns asked to hold it
    std::vector<int> sol, posInSol, cover, open, posInOpen;
    std::vector<long> weight, loss;
    std::vector<long> tabuIn, tabuOut;
    std::vector<std::vector<int>> holders;  // required set -> the chosen candidates holding it

    // Nothing chosen yet: every set open, once unless asked more often.
    void start(std::size_t nCand, std::size_t nSets) {
        posInSol.assign(nCand, -1);
        cover.assign(nSets, 0);
        if (need.size() != nSets) need.assign(nSets, 1);
        posInOpen.assign(nSets, -1);
        holders.assign(nSets, {});
        weight.assign(nSets, 1);
        loss.assign(nCand, 0);
        tabuIn.assign(nCand, 0);
        tabuOut.assign(nCand, 0);
        for (std::size_t x = 0; x < nSets; ++x) openMark(static_cast<int>(x));
    }

    void openMark(int x) {
        const bool o = cover[static_cast<std::size_t>(x)] < need[static_cast<std::size_t>(x)];
        int& p = posInOpen[static_cast<std::size_t>(x)];
        if (o && p < 0) p = static_cast<int>(open.size()), open.push_back(x);
        if (!o && p >= 0) {
            const int last = open.back();
            open[static_cast<std::size_t>(p)] = last, posInOpen[static_cast<std::size_t>(last)] = p;
            open.pop_back(), p = -1;
        }
    }
    // A chosen column's loss counts the weight of every set it holds that is
    // held no more often than asked: taking the column away opens the set.
    void lossOfHolders(int x, long w) {
        for (int c : candsOf[static_cast<std::size_t>(x)])
            if (posInSol[static_cast<std::size_t>(c)] >= 0) loss[static_cast<std::size_t>(c)] += w;
    }
    void add(int c) {
        // The holders of a set held as often as asked are updated before c counts as chosen.
        for (int x : setsOf[static_cast<std::size_t>(c)]) {
            int& n = cover[static_cast<std::size_t>(x)];
            const int want = need[static_cast<std::size_t>(x)];
            const long w = weight[static_cast<std::size_t>(x)];
            if (n == want) lossOfHolders(x, -w);
            ++n;
            if (n <= want) loss[static_cast<std::size_t>(c)] += w;
            holders[static_cast<std::size_t>(x)].push_back(c);
            openMark(x);
        }
        posInSol[static_cast<std::size_t>(c)] = static_cast<int>(sol.size());
        sol.push_back(c);
        if (!group.empty() && group[static_cast<std::size_t>(c)] >= 0)
            groupHolder[static_cast<std::size_t>(group[static_cast<std::size_t>(c)])] = c;
    }
    void remove(int c) {
        const int p = posInSol[static_cast<std::size_t>(c)];
        const int last = sol.back();
        sol[static_cast<std::size_t>(p)] = last, posInSol[static_cast<std::size_t>(last)] = p;
        sol.pop_back(), posInSol[static_cast<std::size_t>(c)] = -1;
        if (!group.empty() && group[static_cast<std::size_t>(c)] >= 0)
            groupHolder[static_cast<std::size_t>(group[static_cast<std::size_t>(c)])] = -1;
        for (int x : setsOf[static_cast<std::size_t>(c)]) {
            int& n = cover[static_cast<std::size_t>(x)];
            const int want = need[static_cast<std::size_t>(x)];
            const long w = weight[static_cast<std::size_t>(x)];
            if (n <= want) loss[static_cast<std::size_t>(c)] -= w;
            auto& h = holders[static_cast<std::size_t>(x)];
            *std::find(h.begin(), h.end(), c) = h.back();
            h.pop_back();
            --n;
            if (n == want) lossOfHolders(x, w);
            openMark(x);
        }
    }
    void recountLoss() {
        std::fill(loss.begin(), loss.end(), 0);
        for (std::size_t y = 0; y < cover.size(); ++y)
            if (cover[y] <= need[y]) lossOfHolders(static_cast<int>(y), weight[y]);
    }
    // The kept counts against a count from scratch (KLB_CHECK).
    long wrongDeltas = 0;  // moves whose counted gain was not the real one (KLB_CHECK)
    long cost() const {
        long c = 0;
        for (std::size_t y = 0; y < cover.size(); ++y)
            if (cover[y] < need[y]) c += weight[y] * (need[y] - cover[y]);
        return c;
    }
    void check() const {
        std::vector<int> c2(cover.size(), 0);
        for (int c : sol)
            for (int x : setsOf[static_cast<std::size_t>(c)]) c2[static_cast<std::size_t>(x)]++;
        std::vector<long> l2(loss.size(), 0);
        for (std::size_t y = 0; y < c2.size(); ++y)
            if (c2[y] <= need[y])
                for (int c : candsOf[y])
                    if (posInSol[static_cast<std::size_t>(c)] >= 0)
                        l2[static_cast<std::size_t>(c)] += weight[y];
        long bad = 0, left = 0;
        for (int c : sol)
            bad += l2[static_cast<std::size_t>(c)] != loss[static_cast<std::size_t>(c)];
        for (std::size_t y = 0; y < c2.size(); ++y) left += c2[y] < need[y];
        std::fprintf(stderr, "check: cover %s, %ld losses wrong, %ld deltas wrong, %ld open\n",
                     c2 == cover ? "ok" : "WRONG", bad, wrongDeltas, left);
    }
    long gain(int c) const {
        long g = 0;
        for (int x : setsOf[static_cast<std::size_t>(c)])
            if (cover[static_cast<std::size_t>(x)] < need[static_cast<std::size_t>(x)])
                g += weight[static_cast<std::size_t>(x)];
        return g;
    }
    // Columns whose t-sets all lie in other columns too (fixed ones counted).
    std::vector<int> spare() const {
        std::vector<int> out;
        for (int c : sol) {
            bool own = false;
            for (std::uint32_t m :
                 subsets(static_cast<std::uint32_t>(cand[static_cast<std::size_t>(c)]))) {
                const int x = setIndex[m];
                if (fixedHeld[m] == 0 && x >= 0 && cover[static_cast<std::size_t>(x)] == 1)
                    own = true;
            }
            if (!own) out.push_back(c);
        }
        return out;
    }
    std::vector<int> ownSets(int c) const {
        std::vector<int> out;
        for (int x : setsOf[static_cast<std::size_t>(c)])
            if (cover[static_cast<std::size_t>(x)] <= need[static_cast<std::size_t>(x)])
                out.push_back(x);
        return out;
    }
};

struct Settings {
    double secs;
    int tenure, spread;
    double bump,
        smooth;  // chance of weighing the open sets more at a standstill; then of easing all weights
    bool byLoss = false;  // outs by their loss (the same moves, found without trying every pair)
};

// The best swaps that put in a column through the open set x, as the full
// scan finds them but without trying every chosen column against every
// candidate: a swap's worth is the candidate's gain less the loss of the column
// it replaces, plus the weights of the sets both hold that are held as often as
// asked. Only the columns sharing such a set with the candidate (found through
// the holders of its sets) get that addition; every other column is worth its
// loss alone, so the chosen columns are walked in order of loss and the walk
// stops once no further one can reach the best worth. Large tables with many
// candidates a set (pair coverings of fifty and more positions) gain most.
void bestMoves(Search& s, long step, int x, long& bestDelta,
               std::vector<std::pair<int, int>>& ties) {
    static std::vector<std::vector<int>> byKind;
    static std::vector<std::pair<int, long>>
        touched;  // a column sharing a set held as asked, and those sets' weight
    int kinds = 0;
    for (int c : s.sol) kinds = std::max(kinds, s.kind[static_cast<std::size_t>(c)] + 1);
    byKind.assign(static_cast<std::size_t>(kinds), {});
    for (int out : s.sol)
        if (s.tabuOut[static_cast<std::size_t>(out)] <= step)
            byKind[static_cast<std::size_t>(s.kind[static_cast<std::size_t>(out)])].push_back(out);
    for (auto& list : byKind)
        std::sort(list.begin(), list.end(), [&](int a, int b) {
            return s.loss[static_cast<std::size_t>(a)] < s.loss[static_cast<std::size_t>(b)];
        });
    auto consider = [&](int in, int out, long d) {
        if (d > bestDelta) bestDelta = d, ties.clear();
        if (d == bestDelta) ties.emplace_back(in, out);
    };
    for (int in : s.candsOf[static_cast<std::size_t>(x)]) {
        if (s.posInSol[static_cast<std::size_t>(in)] >= 0 ||
            s.tabuIn[static_cast<std::size_t>(in)] > step)
            continue;
        const int kin = s.kind[static_cast<std::size_t>(in)];
        if (kin >= kinds) continue;
        const int g = s.group.empty() ? -1 : s.group[static_cast<std::size_t>(in)];
        const int only = g >= 0 ? s.groupHolder[static_cast<std::size_t>(g)] : -1;
        const long gain = s.gain(in);
        // A handful of columns at most: a short list beats an index over every candidate.
        touched.clear();
        for (int y : s.setsOf[static_cast<std::size_t>(in)]) {
            if (s.cover[static_cast<std::size_t>(y)] != s.need[static_cast<std::size_t>(y)])
                continue;
            for (int out : s.holders[static_cast<std::size_t>(y)]) {
                auto it = std::find_if(touched.begin(), touched.end(),
                                       [&](const auto& e) { return e.first == out; });
                if (it == touched.end()) touched.emplace_back(out, 0), it = touched.end() - 1;
                it->second += s.weight[static_cast<std::size_t>(y)];
            }
        }
        auto valued = [&](int out) {
            return std::any_of(touched.begin(), touched.end(),
                               [&](const auto& e) { return e.first == out; });
        };
        auto allowed = [&](int out) {
            return s.kind[static_cast<std::size_t>(out)] == kin && (only < 0 || out == only) &&
                   s.tabuOut[static_cast<std::size_t>(out)] <= step;
        };
        for (const auto& [out, extra] : touched)
            if (allowed(out))
                consider(in, out, gain - s.loss[static_cast<std::size_t>(out)] + extra);
        if (only >= 0) {
            if (!valued(only) && allowed(only))
                consider(in, only, gain - s.loss[static_cast<std::size_t>(only)]);
            continue;
        }
        for (int out : byKind[static_cast<std::size_t>(kin)]) {
            const long d = gain - s.loss[static_cast<std::size_t>(out)];
            if (d < bestDelta) break;
            if (!valued(out)) consider(in, out, d);
        }
    }
}

// The search itself, until no set is open or the time is up; `gained` runs
// at each new best count of open sets. Returns the steps made.
template <class Gained>
long tabu(Search& s, const Settings& set, std::mt19937_64& rng, long& bumps, Gained gained) {
    auto rnd = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    std::size_t best = s.open.size();
    long step = 0;
    std::vector<std::pair<int, int>> ties;
    const bool checking = std::getenv("KLB_CHECK") != nullptr;
    std::vector<long> kept(s.cand.size(), 0);
    std::vector<int> touched;
    while (!s.open.empty() && elapsed() < set.secs) {
        ++step;
        const int x = s.open[rnd(s.open.size())];
        long bestDelta = -(1L << 62);
        ties.clear();
        if (set.byLoss) {
            bestMoves(s, step, x, bestDelta, ties);
        } else
            for (int in : s.candsOf[static_cast<std::size_t>(x)]) {
                if (s.posInSol[static_cast<std::size_t>(in)] >= 0) continue;
                // A column of a chosen group can only take the place of the one chosen.
                const int g = s.group.empty() ? -1 : s.group[static_cast<std::size_t>(in)];
                const int only = g >= 0 ? s.groupHolder[static_cast<std::size_t>(g)] : -1;
                const bool inTabu = s.tabuIn[static_cast<std::size_t>(in)] > step;
                const long gain = s.gain(in);
                // Sets held exactly as often as asked that `in` holds as well stay
                // held when one of their holders leaves: credited to those holders.
                touched.clear();
                for (int y : s.setsOf[static_cast<std::size_t>(in)])
                    if (s.cover[static_cast<std::size_t>(y)] == s.need[static_cast<std::size_t>(y)])
                        for (int h : s.holders[static_cast<std::size_t>(y)]) {
                            if (kept[static_cast<std::size_t>(h)] == 0) touched.push_back(h);
                            kept[static_cast<std::size_t>(h)] +=
                                s.weight[static_cast<std::size_t>(y)];
                        }
                for (int out : s.sol) {
                    if (s.kind[static_cast<std::size_t>(out)] !=
                        s.kind[static_cast<std::size_t>(in)])
                        continue;
                    if (only >= 0 && out != only) continue;
                    const long d = gain - s.loss[static_cast<std::size_t>(out)] +
                                   kept[static_cast<std::size_t>(out)];
                    const bool tabu = inTabu || s.tabuOut[static_cast<std::size_t>(out)] > step;
                    if (tabu) continue;
                    if (d > bestDelta) bestDelta = d, ties.clear();
                    if (d == bestDelta) ties.emplace_back(in, out);
                }
                for (int h : touched) kept[static_cast<std::size_t>(h)] = 0;
            }
        if (ties.empty()) continue;
        const auto [in, out] = ties[rnd(ties.size())];
        const long before = checking ? s.cost() : 0;
        s.remove(out);
        s.add(in);
        if (checking && before - s.cost() != bestDelta) ++s.wrongDeltas;
        s.tabuIn[static_cast<std::size_t>(out)] =
            step + set.tenure + static_cast<long>(rnd(static_cast<std::size_t>(set.spread)));
        s.tabuOut[static_cast<std::size_t>(in)] =
            step + set.tenure + static_cast<long>(rnd(static_cast<std::size_t>(set.spread)));
        if (bestDelta <= 0 && unit(rng) < set.bump) {
            ++bumps;
            // An open set asked of several columns may have holders already.
            for (int y : s.open) s.weight[static_cast<std::size_t>(y)]++, s.lossOfHolders(y, 1);
            if (unit(rng) < set.smooth) {
                // Every weight above one eases by one; the losses follow.
                for (auto& w : s.weight) w = std::max<long>(1, w - 1);
                s.recountLoss();
            }
        }
        if (s.open.size() < best) best = s.open.size(), gained();
    }
    return step;
}

void print(std::FILE* f, const Search& s, const std::vector<std::uint32_t>& fixedCols,
           const std::vector<int>& cols, long open, const std::string& command) {
    if (open > 0) std::fprintf(f, "# not a table yet: cost %ld\n", open);
    std::fprintf(f, "# made by: klb-anneal cover-tabu %s\n", command.c_str());
    for (auto m : fixedCols) std::fprintf(f, "%s\n", text(m).c_str());
    std::vector<std::uint32_t> part;
    for (int c : cols)
        part.push_back(static_cast<std::uint32_t>(s.cand[static_cast<std::size_t>(c)]));
    std::sort(part.begin(), part.end(), lexLess);
    std::fprintf(f, "# window 0\n");
    for (auto m : part) std::fprintf(f, "%s\n", text(static_cast<std::uint32_t>(m)).c_str());
}

}  // namespace

int annealCoverTabu(int argc, char** argv) {
    unsigned seed = 1;
    double secs = 60;
    int tenure = 10, spread = 10;
    bool byLoss = false;
    double bump = 1.0,
           smooth =
               0.0;  // chance of weighing the open sets more at a standstill; of easing all weights
    std::string command, startFile, bestFile;
    std::uint32_t lo = 0, hi = 0, avoid = 0;
    int throughP = -1, throughN = 0, poolN = 0;
    std::vector<std::uint32_t> pool;
    std::vector<std::uint32_t> fixedCols;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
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
        else if (key == "seed")
            seed = static_cast<unsigned>(std::stoul(val));
        else if (key == "secs")
            secs = std::stod(val);
        else if (key == "tenure")
            tenure = std::stoi(val);
        else if (key == "spread")
            spread = std::stoi(val);
        else if (key == "bump")
            bump = std::stod(val);
        else if (key == "smooth")
            smooth = std::stod(val);
        else if (key == "byloss")
            byLoss = val == "1";
        else if (key == "start")
            startFile = val;
        else if (key == "best")
            bestFile = val;
        else if (key == "lo")
            lo = parseColumn(val);
        else if (key == "through") {
            throughP = std::stoi(val.substr(0, val.find(':'))) - 1;
            throughN = std::stoi(val.substr(val.find(':') + 1));
        } else if (key == "pool") {
            poolN = std::stoi(val.substr(val.rfind(':') + 1));
            std::FILE* f = klb::args::openInput("pool=", val.substr(0, val.rfind(':')));
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (line[0] != '#' && parseColumn(line)) pool.push_back(parseColumn(line));
            std::fclose(f);
            klb::args::needColumns("pool=", val.substr(0, val.rfind(':')), pool.size());
        } else if (key == "hi")
            hi = parseColumn(val);
        else if (key == "avoid") {
            std::istringstream in(val);
            std::string x;
            while (std::getline(in, x, ',')) avoid |= 1u << (std::stoi(x) - 1);
        } else if (key == "fixed") {
            std::istringstream in(val);
            std::string c;
            std::size_t read = 0;
            while (std::getline(in, c, ','))
                if (const std::uint32_t m = parseColumn(c)) fixedCols.push_back(m), ++read;
            if (!file.empty()) klb::args::needColumns("fixed-file=", file, read);
        }
    }
    if (v < k || k <= t || t < 1 || v > 20 || count <= static_cast<int>(fixedCols.size()) ||
        tenure < 0 || spread < 1) {
        std::fprintf(
            stderr,
            "usage: v= k= t= count= [fixed=] [lo=] [hi=] [avoid=] [seed=] [secs=] [tenure=] [spread=] [bump=] [smooth=] [through=P:N] [pool=FILE:N] "
            "[start=] [best=]\n");
        return 2;
    }
    const int nFree = count - static_cast<int>(fixedCols.size());
    const std::uint32_t full = 1u << v;
    Search s;
    s.setIndex.assign(full, -1);
    s.fixedHeld.assign(full, 0);
    s.candIndex.assign(full, -1);
    for (auto f : fixedCols)
        for (auto m : subsets(f)) s.fixedHeld[m]++;
    for (std::uint32_t m = 0; m < full; ++m) {
        const int c = __builtin_popcount(m);
        if (c == t && s.fixedHeld[m] == 0)
            s.setIndex[m] = static_cast<int>(s.setMask.size()), s.setMask.push_back(m);
        if (c != k || (m & avoid)) continue;
        if (lo && !lexLess(lo, m)) continue;
        if (hi && !lexLess(m, hi)) continue;
        if (std::find(fixedCols.begin(), fixedCols.end(), m) != fixedCols.end()) continue;
        s.candIndex[m] = static_cast<int>(s.cand.size()), s.cand.push_back(m);
        const bool inPool = std::find(pool.begin(), pool.end(), m) != pool.end();
        s.kind.push_back(inPool ? 0 : (throughP >= 0 && (m >> throughP & 1)) ? 1 : 2);
    }
    int quota[3] = {poolN, throughP >= 0 ? throughN : 0,
                    nFree - poolN - (throughP >= 0 ? throughN : 0)};
    {
        int have[3] = {0, 0, 0};
        for (int c : s.kind) have[c]++;
        for (int i = 0; i < 3; ++i)
            if (quota[i] < 0 || have[i] < quota[i]) {
                std::fprintf(stderr, "kind %d of the free columns: %d wanted, %d allowed\n", i,
                             quota[i], have[i]);
                return 2;
            }
    }
    const std::size_t nSets = s.setMask.size(), nCand = s.cand.size();
    if (static_cast<int>(nCand) < nFree) {
        std::fprintf(stderr, "only %zu columns allowed, %d wanted\n", nCand, nFree);
        return 2;
    }
    s.setsOf.resize(nCand);
    s.candsOf.resize(nSets);
    for (std::size_t c = 0; c < nCand; ++c)
        for (auto m : subsets(s.cand[c]))
            if (s.setIndex[m] >= 0) {
                s.setsOf[c].push_back(s.setIndex[m]);
                s.candsOf[static_cast<std::size_t>(s.setIndex[m])].push_back(static_cast<int>(c));
            }
    for (std::size_t x = 0; x < nSets; ++x)
        if (s.candsOf[x].empty()) {
            std::fprintf(stderr, "the set %s lies in no allowed column\n",
                         text(s.setMask[x]).c_str());
            return 2;
        }
    s.start(nCand, nSets);

    std::mt19937_64 rng(seed);
    auto rnd = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    if (!startFile.empty()) {
        std::FILE* f = klb::args::openInput("start=", startFile, true);
        char line[256];
        std::size_t held = 0;  // columns read, taken or not
        bool filled = false;
        while (!(filled = static_cast<int>(s.sol.size()) >= nFree) &&
               std::fgets(line, sizeof line, f)) {
            if (line[0] == '#') continue;
            const std::uint32_t m = parseColumn(line);
            held += m != 0;
            const int c = m < full ? s.candIndex[m] : -1;
            if (c >= 0 && s.posInSol[static_cast<std::size_t>(c)] < 0 &&
                quota[s.kind[static_cast<std::size_t>(c)]] > 0)
                quota[s.kind[static_cast<std::size_t>(c)]]--, s.add(c);
        }
        std::fclose(f);
        if (!filled) klb::args::needColumns("start=", startFile, held);
    }
    while (static_cast<int>(s.sol.size()) < nFree) {
        const int c = static_cast<int>(rnd(nCand));
        if (s.posInSol[static_cast<std::size_t>(c)] < 0 &&
            quota[s.kind[static_cast<std::size_t>(c)]] > 0)
            quota[s.kind[static_cast<std::size_t>(c)]]--, s.add(c);
    }

    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    std::size_t best = s.open.size();
    std::vector<int> bestSol = s.sol;
    auto saveBest = [&] {
        if (bestFile.empty()) return;
        klb::catalogue::tools::writePrinted(bestFile, [&](std::FILE* f) {
            print(f, s, fixedCols, bestSol, static_cast<long>(best), command);
        });
    };
    Settings set{secs, tenure, spread, bump, smooth, byLoss};
    long bumps = 0;
    const long step = tabu(s, set, rng, bumps, [&] {
        best = s.open.size(), bestSol = s.sol;
        std::fprintf(stderr, "%zu open after %.1f s\n", best, elapsed());
        saveBest();
    });
    if (std::getenv("KLB_CHECK")) s.check();
    // Split away the columns with nothing of their own: such a column goes,
    // and a column with exactly two sets of its own is replaced by one column
    // through each of them, the new columns keeping every set they take over
    // from others held twice.
    bool whole = s.open.empty();
    if (whole) {
        for (int round = 0; round < 1000; ++round) {
            const std::vector<int> spare = s.spare();
            if (spare.empty()) break;
            const int r = spare[rnd(spare.size())];
            bool done = false;
            std::vector<int> order = s.sol;
            std::shuffle(order.begin(), order.end(), rng);
            for (int b : order) {
                if (b == r || done) continue;
                const std::vector<int> own = s.ownSets(b);
                if (own.size() != 2) continue;
                const std::uint32_t x1 = s.setMask[static_cast<std::size_t>(own[0])];
                const std::uint32_t x2 = s.setMask[static_cast<std::size_t>(own[1])];
                for (int c1 : s.candsOf[static_cast<std::size_t>(own[0])]) {
                    if (done) break;
                    const std::uint64_t m1 = s.cand[static_cast<std::size_t>(c1)];
                    if (c1 == b || s.posInSol[static_cast<std::size_t>(c1)] >= 0 || (x2 & ~m1) == 0)
                        continue;
                    for (int c2 : s.candsOf[static_cast<std::size_t>(own[1])]) {
                        const std::uint64_t m2 = s.cand[static_cast<std::size_t>(c2)];
                        if (c2 == b || c2 == c1 || s.posInSol[static_cast<std::size_t>(c2)] >= 0 ||
                            (x1 & ~m2) == 0)
                            continue;
                        // The kinds' counts stay: the two new columns take the kinds of the two that go.
                        const int kr = s.kind[static_cast<std::size_t>(r)],
                                  kb = s.kind[static_cast<std::size_t>(b)];
                        const int k1 = s.kind[static_cast<std::size_t>(c1)],
                                  k2 = s.kind[static_cast<std::size_t>(c2)];
                        if (!((k1 == kr && k2 == kb) || (k1 == kb && k2 == kr))) continue;
                        const std::size_t spareBefore = spare.size();
                        s.remove(r), s.remove(b), s.add(c1), s.add(c2);
                        if (s.open.empty() && s.spare().size() < spareBefore) {
                            done = true;
                            break;
                        }
                        s.remove(c2), s.remove(c1), s.add(b), s.add(r);
                    }
                }
            }
        }
        const std::size_t left = s.spare().size();
        std::fprintf(stderr, "%zu columns with nothing of their own\n", left);
        bestSol = s.sol;
        if (left > 0) whole = false;
    }
    std::fprintf(stderr, "%zu open (best %zu) after %ld steps, %ld weight rounds, %.1f s\n",
                 s.open.size(), best, step, bumps, elapsed());
    const long cost = whole ? 0 : std::max<long>(static_cast<long>(best), 1);
    saveBest();
    print(stdout, s, fixedCols, bestSol, cost, command);
    return whole ? 0 : 1;
}

// The same search over a covering problem written out in full, for tables
// whose parts cover different things (a table and the table it is built on):
//
//   klb-anneal cover-tabu-file instance=FILE [seed=1] [secs=60] [tenure=10]
//       [spread=10] [bump=1] [smooth=0] [byloss=1] [best=file]
//
// FILE: "elements E", "quota q0 q1 ..." (how many columns of each kind),
// then one line a candidate, "c KIND GROUP MASK e1 e2 ...": its kind, a group
// (-1 for none; at most one candidate of a group is chosen), its positions as a
// bit mask of up to 64 positions (two candidates can share elements only when
// their masks share t positions: t is 4 unless "t T" says otherwise) and the
// elements it covers; "need E N" asks element E of N chosen candidates (one
// unless said), which with a count that leaves no incidence to spare makes
// the multiplicities exact; "s I" lines name candidates to start from. Prints "# open N" and the chosen
// candidates as "x I" lines (0-based, in the order of the "c" lines).
int annealCoverTabuFile(int argc, char** argv) {
    unsigned seed = 1;
    Settings set{60, 10, 10, 1.0, 0.0};
    std::string instance, bestFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string key, val;
        if (!klb::args::split(a, key, val)) continue;
        if (key == "instance")
            instance = val;
        else if (key == "seed")
            seed = static_cast<unsigned>(std::stoul(val));
        else if (key == "secs")
            set.secs = std::stod(val);
        else if (key == "tenure")
            set.tenure = std::stoi(val);
        else if (key == "spread")
            set.spread = std::stoi(val);
        else if (key == "bump")
            set.bump = std::stod(val);
        else if (key == "smooth")
            set.smooth = std::stod(val);
        else if (key == "byloss")
            set.byLoss = val == "1";
        else if (key == "best")
            bestFile = val;
    }
    std::FILE* f = instance.empty() ? nullptr : klb::args::openInput("instance=", instance);
    if (!f || set.tenure < 0 || set.spread < 1) {
        std::fprintf(
            stderr,
            "usage: instance=FILE [seed=] [secs=] [tenure=] [spread=] [bump=] [smooth=] [byloss=] [best=]\n");
        if (f) std::fclose(f);
        return 2;
    }
    Search s;
    std::vector<int> quota, start;
    std::vector<std::pair<long, int>> needs;
    std::size_t nSets = 0;
    t = 4;
    // Whole lines whatever their length: a candidate of a large problem lists
    // thousands of elements, and a cut line would lose them without a word.
    char* buf = nullptr;
    std::size_t cap = 0;
    const auto closeInput = [&] {
        std::free(buf);
        std::fclose(f);
    };
    while (getline(&buf, &cap, f) > 0) {
        std::istringstream in(buf);
        std::string tag;
        if (!(in >> tag) || tag[0] == '#') continue;
        if (tag == "elements")
            in >> nSets;
        else if (tag == "t")
            in >> t;
        else if (tag == "quota") {
            for (int q; in >> q;) quota.push_back(q);
        } else if (tag == "s") {
            int c;
            if (in >> c) start.push_back(c);
        } else if (tag == "need") {
            long e = -1;
            int n = 0;
            if (!(in >> e >> n) || e < 0 || static_cast<std::size_t>(e) >= nSets || n < 1) {
                std::fprintf(stderr,
                             "a need line with no element of 0..%zu or no count of one or more: %s",
                             nSets, buf);
                closeInput();
                return 2;
            }
            needs.emplace_back(e, n);
        } else if (tag == "c") {
            int kind, group;
            unsigned long long mask;
            in >> kind >> group >> mask;
            std::vector<int> els;
            for (int e; in >> e;)
                if (e >= 0 && static_cast<std::size_t>(e) < nSets) els.push_back(e);
            if (kind < 0 || static_cast<std::size_t>(kind) >= quota.size()) {
                std::fprintf(stderr, "a candidate of kind %d, before or beyond the quota line\n",
                             kind);
                closeInput();
                return 2;
            }
            s.cand.push_back(static_cast<std::uint64_t>(mask));
            s.kind.push_back(kind);
            s.group.push_back(group);
            s.setsOf.push_back(els);
        }
    }
    closeInput();
    const std::size_t nCand = s.cand.size();
    // An instance of no element or no candidate (a file of other words) has
    // nothing to cover: "open 0" would be no answer to anything.
    if (nSets == 0 || nCand == 0)
        klb::args::refuseInput("instance=", instance, "no elements and candidates");
    s.need.assign(nSets, 1);
    for (const auto& [e, n] : needs) s.need[static_cast<std::size_t>(e)] = n;
    int groups = 0;
    for (int g : s.group) groups = std::max(groups, g + 1);
    s.groupHolder.assign(static_cast<std::size_t>(groups), -1);
    s.candsOf.resize(nSets);
    for (std::size_t c = 0; c < nCand; ++c)
        for (int e : s.setsOf[c])
            s.candsOf[static_cast<std::size_t>(e)].push_back(static_cast<int>(c));
    for (std::size_t x = 0; x < nSets; ++x)
        if (s.candsOf[x].empty()) {
            std::fprintf(stderr, "element %zu lies in no candidate\n", x);
            return 2;
        }
    s.start(nCand, nSets);
    std::mt19937_64 rng(seed);
    auto free = [&](int c) {
        const int g = s.group[static_cast<std::size_t>(c)];
        return s.posInSol[static_cast<std::size_t>(c)] < 0 &&
               (g < 0 || s.groupHolder[static_cast<std::size_t>(g)] < 0);
    };
    std::vector<int> left = quota;
    for (int c : start)
        if (c >= 0 && static_cast<std::size_t>(c) < nCand && free(c) &&
            left[static_cast<std::size_t>(s.kind[static_cast<std::size_t>(c)])] > 0)
            left[static_cast<std::size_t>(s.kind[static_cast<std::size_t>(c)])]--, s.add(c);
    for (std::size_t k = 0; k < quota.size(); ++k) {
        std::vector<int> pool;
        for (std::size_t c = 0; c < nCand; ++c)
            if (s.kind[c] == static_cast<int>(k)) pool.push_back(static_cast<int>(c));
        std::shuffle(pool.begin(), pool.end(), rng);
        for (int c : pool)
            if (left[k] > 0 && free(c)) left[k]--, s.add(c);
        if (left[k] > 0) {
            std::fprintf(stderr, "kind %zu: %d columns short\n", k, left[k]);
            return 2;
        }
    }
    std::vector<int> bestSol = s.sol;
    std::size_t best = s.open.size();
    auto write = [&](std::FILE* out) {
        std::fprintf(out, "# open %zu\n", best);
        for (int c : bestSol) std::fprintf(out, "x %d\n", c);
    };
    const auto started = std::chrono::steady_clock::now();
    long bumps = 0;
    const long steps = tabu(s, set, rng, bumps, [&] {
        best = s.open.size(), bestSol = s.sol;
        std::fprintf(
            stderr, "%zu open after %.1f s\n", best,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (bestFile.empty()) return;
        klb::catalogue::tools::writePrinted(bestFile, write);
    });
    if (std::getenv("KLB_CHECK")) s.check();
    std::fprintf(stderr, "best %zu open after %ld steps, %ld weight rounds\n", best, steps, bumps);
    write(stdout);
    return best == 0 ? 0 : 1;
}
