// Offline search for six-position "4 if 5, every triple whole" tables as a
// set cover: every five-set (weight 1) and every triple (weight 2) must be
// covered, and a column may be any six-set, not only a neighbour of the one
// it replaces (the mask annealer moves one position at a time). The columns
// may be asked to be unions of whole orbits of a permutation group, which
// shrinks the search to a few orbits. Two-stage exchange with element
// weights and configuration checking: take out the chosen orbit that loses
// least, then put in, among the orbits of the same size that cover a random
// uncovered set, the one that gains most; every step the uncovered sets grow
// heavier, so the search leaves the plateaus.
//
//   klb-orbits 4if5-cover <n> <count> <seed> <seconds> [-g "IMAGES"]... [--sizes s:k,...]
//                 [--out file] [--start file] [--smooth gamma rho] [--every k]
//                 [--fix "col"]... [--between "lo" "hi"] [--restart steps [kick]]
//                 [--add-first]
//
// -g gives a generator of the group (the images of 1..n); --sizes how many
// orbits of each size make the count (default: the largest orbits, then
// singles). --smooth: once the mean weight passes gamma, every weight is
// multiplied by rho (not below its base); --every k: the weights grow every
// k-th step only (cheaper steps). --fix pins a column (one the group keeps);
// --between lets the other columns lie only strictly between lo and hi in
// ascending order (columns in the data files' two-character form). With the
// telling columns pinned and the window between them the table found is the
// job's own. --restart: after that many steps without a new best, back to
// the best state with fresh weights and `kick` (default 2) orbits replaced
// at random. --start begins from the quoted columns of a file (those that
// fit whole orbits). --add-first puts the new orbit in before choosing the
// one to take out, which prices the exchange exactly. Writes the best state
// to --out (default tools/catalogue/out/cover_<n>_<count>.txt) as quoted
// columns, the form the mask annealer reads with --start. Its orbit states
// are good starts for the annealer's plain annealing, which then breaks the
// symmetry (17 numbers, four 4-cycles: 40 five-sets open, then 24 with
// klb-lotto layers O6N17F0G45V01 71 600 --free 17 66 --start <state> --cool
// 0.6 0.1 5000000 --from-best --relabel). A free table found here is renamed
// onto the telling columns by klb-lotto layers <key> 1 60 --free n count
// --start <file> --weights 2 --relabel.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "column_mask.h"
#include "splitmix.h"

namespace {

using klb::cols::Mask;
using klb::cols::parse;
using klb::cols::less;
using klb::catalogo::strumenti::Rng;

void subsetsOf(int n, int k, std::vector<Mask>& out) {
    out.clear();
    for (Mask x = 0; x < (Mask{1} << n); ++x)
        if (__builtin_popcount(x) == k) out.push_back(x);
}

Mask apply(const std::vector<int>& g, Mask x) {
    Mask y = 0;
    for (; x; x &= x - 1) y |= Mask{1} << g[static_cast<std::size_t>(__builtin_ctz(x))];
    return y;
}

// Orbit id of every k-set (by mask), -1 elsewhere; the orbits' members.
void orbitsOf(int n, int k, const std::vector<std::vector<int>>& gens, std::vector<std::int32_t>& id,
              std::vector<std::vector<Mask>>& orbs) {
    std::vector<Mask> all;
    subsetsOf(n, k, all);
    for (Mask s : all) {
        if (id[s] >= 0) continue;
        const auto o = static_cast<std::int32_t>(orbs.size());
        orbs.push_back({s});
        id[s] = o;
        for (std::size_t i = 0; i < orbs.back().size(); ++i)
            for (const auto& g : gens) {
                const Mask y = apply(g, orbs.back()[i]);
                if (id[y] < 0) id[y] = o, orbs.back().push_back(y);
            }
    }
}

std::string write(Mask x) { return klb::cols::write(x, false); }

}  // namespace

int orbitsCover4if5(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s <n> <count> <seed> <seconds> [-g \"IMAGES\"]... [--sizes s:k,...] "
                     "[--out file] [--start file] [--smooth gamma rho] [--every k] [--fix \"col\"]... "
                     "[--between \"lo\" \"hi\"] [--restart steps [kick]] [--add-first]\n",
                     argv[0]);
        return 2;
    }
    const int n = std::atoi(argv[1]), count = std::atoi(argv[2]);
    const auto seed = static_cast<std::uint64_t>(std::atoll(argv[3]));
    const double seconds = std::atof(argv[4]);
    if (n < 7 || n > 24 || count < 1) {
        std::fprintf(stderr, "n must be 7..24 and count positive\n");
        return 2;
    }
    std::vector<std::vector<int>> gens;
    double gamma = 0, rho = 0.3;
    int every = 1;
    long restart = 0;
    int kick = 2;
    bool addFirst = false;
    std::vector<Mask> fixCols;
    Mask lo = 0, hi = 0;
    std::string sizesArg, out = "tools/catalogue/out/cover_" + std::to_string(n) + "_" + std::to_string(count) + ".txt",
                          start;
    for (int i = 5; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-g" && i + 1 < argc) {
            std::istringstream in(argv[++i]);
            std::vector<int> g;
            int p;
            while (in >> p) g.push_back(p - 1);
            std::vector<int> seen(static_cast<std::size_t>(n), 0);
            bool ok = static_cast<int>(g.size()) == n;
            for (int q : g) ok = ok && q >= 0 && q < n && !seen[static_cast<std::size_t>(q)]++;
            if (!ok) {
                std::fprintf(stderr, "-g must give a permutation of 1..%d\n", n);
                return 2;
            }
            gens.push_back(g);
        } else if (a == "--sizes" && i + 1 < argc) {
            sizesArg = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--fix" && i + 1 < argc) {
            fixCols.push_back(parse(argv[++i]));
        } else if (a == "--between" && i + 2 < argc) {
            lo = parse(argv[i + 1]), hi = parse(argv[i + 2]);
            i += 2;
        } else if (a == "--restart" && i + 1 < argc) {
            restart = std::atol(argv[++i]);
            if (i + 1 < argc && argv[i + 1][0] != '-') kick = std::atoi(argv[++i]);
        } else if (a == "--add-first") {
            addFirst = true;
        } else if (a == "--every" && i + 1 < argc) {
            every = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--smooth" && i + 2 < argc) {
            gamma = std::atof(argv[i + 1]), rho = std::atof(argv[i + 2]);
            i += 2;
        } else if (a == "--start" && i + 1 < argc) {
            start = argv[++i];
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    const std::size_t full = std::size_t{1} << n;

    // Candidate columns: orbits of six-sets. Elements: orbits of five-sets
    // (weight 1) and of triples (weight 2); one element per orbit suffices
    // for a group-invariant choice.
    std::vector<std::int32_t> colId(full, -1), fiveId(full, -1), threeId(full, -1);
    std::vector<std::vector<Mask>> cols, fives, threes;
    orbitsOf(n, 6, gens, colId, cols);
    orbitsOf(n, 5, gens, fiveId, fives);
    orbitsOf(n, 3, gens, threeId, threes);
    const int nc = static_cast<int>(cols.size());
    const int nf = static_cast<int>(fives.size()), ne = nf + static_cast<int>(threes.size());
    std::vector<int> base(static_cast<std::size_t>(ne));
    for (int e = 0; e < ne; ++e) base[static_cast<std::size_t>(e)] = e < nf ? 1 : 2;
    // covers[o]: the elements orbit o covers; by[e]: the orbits covering e.
    std::vector<std::vector<int>> covers(static_cast<std::size_t>(nc)), by(static_cast<std::size_t>(ne));
    {
        std::vector<int> mark(static_cast<std::size_t>(ne), -1);
        for (int o = 0; o < nc; ++o) {
            auto& c = covers[static_cast<std::size_t>(o)];
            auto add = [&](int e) {
                if (mark[static_cast<std::size_t>(e)] != o) mark[static_cast<std::size_t>(e)] = o, c.push_back(e);
            };
            for (Mask b : cols[static_cast<std::size_t>(o)]) {
                // Five-sets meeting b in five: b less one position; in four: b less two, plus one outside.
                for (Mask u = b; u; u &= u - 1) {
                    const Mask f = b & ~(u & (~u + 1));
                    add(fiveId[f]);
                    for (Mask v = u & (u - 1); v; v &= v - 1) {
                        const Mask four = f & ~(v & (~v + 1));
                        for (int p = 0; p < n; ++p)
                            if (!(b >> p & 1)) add(fiveId[four | Mask{1} << p]);
                    }
                }
                // Triples inside b.
                for (Mask u = b; u; u &= u - 1)
                    for (Mask v = u & (u - 1); v; v &= v - 1)
                        for (Mask w = v & (v - 1); w; w &= w - 1)
                            add(nf + threeId[(u & (~u + 1)) | (v & (~v + 1)) | (w & (~w + 1))]);
            }
            for (int e : c) by[static_cast<std::size_t>(e)].push_back(o);
        }
    }
    std::vector<int> size(static_cast<std::size_t>(nc));
    for (int o = 0; o < nc; ++o) size[static_cast<std::size_t>(o)] = static_cast<int>(cols[static_cast<std::size_t>(o)].size());

    // Ascending order of six-sets: the lowest position held by one only decides.
    // Orbits a free column may come from: whole orbits strictly within the window.
    std::vector<char> allowed(static_cast<std::size_t>(nc), 1);
    if (lo || hi)
        for (int o = 0; o < nc; ++o)
            for (Mask b : cols[static_cast<std::size_t>(o)])
                if ((lo && !less(lo, b)) || (hi && !less(b, hi))) allowed[static_cast<std::size_t>(o)] = 0;
    std::vector<char> pinned(static_cast<std::size_t>(nc), 0);
    for (Mask f : fixCols) {
        if (__builtin_popcount(f) != 6 || f >= full || size[static_cast<std::size_t>(colId[f])] != 1) {
            std::fprintf(stderr, "--fix wants a six-set of 1..n that the group keeps\n");
            return 2;
        }
        pinned[static_cast<std::size_t>(colId[f])] = 1, allowed[static_cast<std::size_t>(colId[f])] = 0;
    }
    const int freeCount = count - static_cast<int>(fixCols.size());

    // How many orbits of each size.
    std::vector<int> want(static_cast<std::size_t>(count + 1), 0);
    if (!sizesArg.empty()) {
        std::istringstream in(sizesArg);
        std::string part;
        int total = 0;
        while (std::getline(in, part, ',')) {
            const int s = std::atoi(part.c_str()), k = std::atoi(part.substr(part.find(':') + 1).c_str());
            if (s < 1 || s > count || k < 0 || part.find(':') == std::string::npos) {
                std::fprintf(stderr, "--sizes wants size:number pairs\n");
                return 2;
            }
            want[static_cast<std::size_t>(s)] += k, total += s * k;
        }
        for (int sz = 1; sz <= count; ++sz) {
            int avail = 0;
            for (int o = 0; o < nc; ++o) avail += size[static_cast<std::size_t>(o)] == sz && allowed[static_cast<std::size_t>(o)];
            if (avail < want[static_cast<std::size_t>(sz)]) {
                std::fprintf(stderr, "--sizes asks %d orbits of size %d, there are %d\n", want[static_cast<std::size_t>(sz)], sz, avail);
                return 2;
            }
        }
        if (total != freeCount) {
            std::fprintf(stderr, "--sizes make %d columns, not %d\n", total, freeCount);
            return 2;
        }
    } else {
        int left = freeCount;
        for (int s = count; s >= 1 && left > 0; --s) {
            int avail = 0;
            for (int o = 0; o < nc; ++o) avail += size[static_cast<std::size_t>(o)] == s && allowed[static_cast<std::size_t>(o)];
            const int k = std::min(avail, left / s);
            want[static_cast<std::size_t>(s)] = k, left -= k * s;
        }
        if (left > 0) {
            std::fprintf(stderr, "the orbits do not make %d columns largest first: give --sizes\n", freeCount);
            return 2;
        }
    }
    std::fprintf(stderr, "%d column orbits, %d five-set and %zu triple orbits; sizes:", nc, nf, threes.size());
    for (int s = 1; s <= count; ++s)
        if (want[static_cast<std::size_t>(s)]) std::fprintf(stderr, " %d x %d", want[static_cast<std::size_t>(s)], s);
    std::fprintf(stderr, "\n");

    Rng rng{seed};
    std::vector<char> chosen(static_cast<std::size_t>(nc), 0);
    std::vector<int> cov(static_cast<std::size_t>(ne), 0), owner(static_cast<std::size_t>(ne), 0);  // xor of chosen coverers
    std::vector<long long> w(base.begin(), base.end()), score(static_cast<std::size_t>(nc), 0);
    // score: for a chosen orbit, the weight it alone covers (lost if taken out);
    // for another, the uncovered weight it would cover.
    std::vector<int> open, where(static_cast<std::size_t>(ne), -1);
    std::vector<char> conf(static_cast<std::size_t>(nc), 1);  // configuration changed since it left
    std::vector<long> since(static_cast<std::size_t>(nc), 0);
    for (int e = 0; e < ne; ++e) {
        where[static_cast<std::size_t>(e)] = static_cast<int>(open.size());
        open.push_back(e);
        for (int o : by[static_cast<std::size_t>(e)]) score[static_cast<std::size_t>(o)] += w[static_cast<std::size_t>(e)];
    }
    long long cost = 0;
    for (int e = 0; e < ne; ++e) cost += base[static_cast<std::size_t>(e)];
    auto dropOpen = [&](int e) {
        const int i = where[static_cast<std::size_t>(e)];
        const int u = open.back();
        open[static_cast<std::size_t>(i)] = u, where[static_cast<std::size_t>(u)] = i;
        open.pop_back(), where[static_cast<std::size_t>(e)] = -1;
    };
    auto addOpen = [&](int e) {
        where[static_cast<std::size_t>(e)] = static_cast<int>(open.size());
        open.push_back(e);
    };
    auto put = [&](int o) {
        chosen[static_cast<std::size_t>(o)] = 1;
        score[static_cast<std::size_t>(o)] = 0;
        for (int e : covers[static_cast<std::size_t>(o)]) {
            const auto ei = static_cast<std::size_t>(e);
            int& c = cov[ei];
            if (c == 0) {
                for (int q : by[ei])
                    if (q != o) score[static_cast<std::size_t>(q)] -= w[ei], conf[static_cast<std::size_t>(q)] = 1;
                score[static_cast<std::size_t>(o)] += w[ei];
                dropOpen(e);
                cost -= base[ei];
            } else if (c == 1) {
                score[static_cast<std::size_t>(owner[ei])] -= w[ei];
            }
            ++c, owner[ei] ^= o;
        }
    };
    auto take = [&](int o) {
        chosen[static_cast<std::size_t>(o)] = 0;
        score[static_cast<std::size_t>(o)] = 0;
        for (int e : covers[static_cast<std::size_t>(o)]) {
            const auto ei = static_cast<std::size_t>(e);
            int& c = cov[ei];
            --c, owner[ei] ^= o;
            if (c == 0) {
                for (int q : by[ei])
                    if (q != o) score[static_cast<std::size_t>(q)] += w[ei], conf[static_cast<std::size_t>(q)] = 1;
                addOpen(e);
                cost += base[ei];
            } else if (c == 1) {
                score[static_cast<std::size_t>(owner[ei])] += w[ei];
            }
        }
        // Its score as an outsider: the uncovered weight it would cover.
        for (int e : covers[static_cast<std::size_t>(o)])
            if (cov[static_cast<std::size_t>(e)] == 0) score[static_cast<std::size_t>(o)] += w[static_cast<std::size_t>(e)];
    };

    // Start: the pinned columns, the file's columns that make whole orbits, then random orbits.
    std::vector<int> have(static_cast<std::size_t>(count + 1), 0);
    for (int o = 0; o < nc; ++o)
        if (pinned[static_cast<std::size_t>(o)]) put(o);
    if (!start.empty()) {
        std::ifstream in(start);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", start.c_str());
            return 2;
        }
        std::vector<char> listed(full, 0);
        std::string line;
        while (std::getline(in, line))
            if (line.size() > 2 && line[0] == '"') listed[parse(line.substr(1, line.rfind('"') - 1))] = 1;
        for (int o = 0; o < nc; ++o) {
            const auto so = static_cast<std::size_t>(size[static_cast<std::size_t>(o)]);
            bool whole = true;
            for (Mask b : cols[static_cast<std::size_t>(o)]) whole = whole && listed[b];
            if (whole && allowed[static_cast<std::size_t>(o)] && have[so] < want[so]) ++have[so], put(o);
        }
    }
    for (int s = 1; s <= count; ++s)
        while (have[static_cast<std::size_t>(s)] < want[static_cast<std::size_t>(s)]) {
            const int o = rng.below(nc);
            if (size[static_cast<std::size_t>(o)] != s || chosen[static_cast<std::size_t>(o)] || !allowed[static_cast<std::size_t>(o)])
                continue;
            put(o), ++have[static_cast<std::size_t>(s)];
        }

    std::vector<int> inSet;
    auto chosenList = [&] {
        inSet.clear();
        for (int o = 0; o < nc; ++o)
            if (chosen[static_cast<std::size_t>(o)] && !pinned[static_cast<std::size_t>(o)]) inSet.push_back(o);
    };
    const auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
    long long best = cost;
    std::vector<char> bestChosen = chosen;
    double saved = -1e9;
    auto save = [&](bool done) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
        const std::string tmp = out + ".tmp";
        {
            std::ofstream f(tmp);
            if (!f) {
                std::fprintf(stderr, "cannot write %s\n", tmp.c_str());
                return;
            }
            if (!done) f << "# not a table yet: cost " << best << "\n";
            f << "# made by: klb-orbits 4if5-cover";
            for (int i = 1; i < argc; ++i) f << " " << (std::string(argv[i]).find(' ') != std::string::npos ? "\"" + std::string(argv[i]) + "\"" : argv[i]);
            f << " (" << static_cast<int>(elapsed()) << " s)\n";
            std::vector<Mask> all;
            for (int o = 0; o < nc; ++o)
                if (bestChosen[static_cast<std::size_t>(o)])
                    for (Mask b : cols[static_cast<std::size_t>(o)]) all.push_back(b);
            std::sort(all.begin(), all.end(), [](Mask a, Mask b) {
                const Mask d = a ^ b;
                return d != 0 && (a & d & (~d + 1)) != 0;
            });
            for (Mask b : all) f << '"' << write(b) << "\"\n";
        }
        std::filesystem::rename(tmp, out, ec);
        if (ec) std::fprintf(stderr, "cannot write %s\n", out.c_str());
    };
    long step = 0;
    int lastIn = -1;
    long long totalW = 0;
    long improved = 0;
    bool pending = false;
    for (int e = 0; e < ne; ++e) totalW += w[static_cast<std::size_t>(e)];
    while (cost > 0 && elapsed() < seconds) {
        ++step;
        int inO = -1, outO = -1;
        auto pickIn = [&](int sz) {
            // In: of the orbits (of size sz, or any) covering a random uncovered
            // set, the one that gains most among those whose surroundings changed.
            int best = -1;
            for (int tries = 0; tries < 8 && best < 0; ++tries) {
                const int e = open[static_cast<std::size_t>(rng.below(static_cast<int>(open.size())))];
                for (int o : by[static_cast<std::size_t>(e)]) {
                    const auto oi = static_cast<std::size_t>(o);
                    if (chosen[oi] || (sz && size[oi] != sz) || !conf[oi] || !allowed[oi]) continue;
                    if (best < 0 || score[oi] > score[static_cast<std::size_t>(best)] ||
                        (score[oi] == score[static_cast<std::size_t>(best)] && since[oi] < since[static_cast<std::size_t>(best)]))
                        best = o;
                }
            }
            return best;
        };
        auto pickOut = [&](int sz, int not1) {
            // Out: the chosen orbit (of size sz, or any) that loses least.
            chosenList();
            int best = -1;
            for (int o : inSet) {
                if (o == not1 || (sz && size[static_cast<std::size_t>(o)] != sz)) continue;
                if (best < 0 || score[static_cast<std::size_t>(o)] < score[static_cast<std::size_t>(best)] ||
                    (score[static_cast<std::size_t>(o)] == score[static_cast<std::size_t>(best)] &&
                     since[static_cast<std::size_t>(o)] < since[static_cast<std::size_t>(best)]))
                    best = o;
            }
            return best;
        };
        if (addFirst) {
            // Put in first, so that what the outgoing orbit loses is priced
            // with the new one already there: the exchange is priced exactly.
            inO = pickIn(0);
            if (inO < 0) continue;
            put(inO);
            outO = pickOut(size[static_cast<std::size_t>(inO)], inO);
            take(outO);
        } else {
            outO = pickOut(0, lastIn);
            take(outO);
            inO = pickIn(size[static_cast<std::size_t>(outO)]);
            if (inO < 0) inO = outO;  // nothing fits: the orbit goes back
            put(inO);
        }
        conf[static_cast<std::size_t>(outO)] = 0;
        since[static_cast<std::size_t>(outO)] = step;
        since[static_cast<std::size_t>(inO)] = step;
        lastIn = inO;
        // The uncovered sets grow heavier (every `every` steps: the counts are the cost of a step).
        if (step % every == 0)
        for (int e : open) {
            ++w[static_cast<std::size_t>(e)];
            for (int o : by[static_cast<std::size_t>(e)]) ++score[static_cast<std::size_t>(o)];
        }
        // Forgetting: once the mean weight passes gamma, every weight shrinks
        // towards its base, so old history fades.
        if (gamma > 0 && step % every == 0) {
            totalW += static_cast<long long>(open.size());
            if (static_cast<double>(totalW) > gamma * ne) {
                totalW = 0;
                std::fill(score.begin(), score.end(), 0);
                for (int e = 0; e < ne; ++e) {
                    const auto ei = static_cast<std::size_t>(e);
                    w[ei] = std::max<long long>(base[ei], static_cast<long long>(rho * static_cast<double>(w[ei])));
                    totalW += w[ei];
                    if (cov[ei] == 0)
                        for (int o : by[ei]) score[static_cast<std::size_t>(o)] += w[ei];
                    else if (cov[ei] == 1)
                        score[static_cast<std::size_t>(owner[ei])] += w[ei];
                }
            }
        }
        if (cost < best) {
            best = cost, bestChosen = chosen, improved = step;
            pending = true;
        }
        // The best state on disk at most 30 s old, so a run can be stopped.
        if (pending && step % 1024 == 0 && elapsed() - saved > 30) save(false), saved = elapsed(), pending = false;
        if (restart > 0 && step - improved > restart) {
            // Stuck: back to the best state with fresh weights and a kick of
            // `kick` random orbits, so that the new walk leaves it another way.
            improved = step;
            std::fill(chosen.begin(), chosen.end(), 0);
            std::fill(cov.begin(), cov.end(), 0), std::fill(owner.begin(), owner.end(), 0);
            std::fill(score.begin(), score.end(), 0);
            open.clear(), cost = 0;
            for (int e = 0; e < ne; ++e) {
                const auto ei = static_cast<std::size_t>(e);
                w[ei] = base[ei], cost += base[ei];
                addOpen(e);
                for (int o : by[ei]) score[static_cast<std::size_t>(o)] += w[ei];
            }
            totalW = 0;
            for (int e = 0; e < ne; ++e) totalW += w[static_cast<std::size_t>(e)];
            for (int o = 0; o < nc; ++o)
                if (bestChosen[static_cast<std::size_t>(o)]) put(o);
            for (int k = 0; k < kick; ++k) {
                chosenList();
                const int o = inSet[static_cast<std::size_t>(rng.below(static_cast<int>(inSet.size())))];
                int q;
                do q = rng.below(nc);
                while (chosen[static_cast<std::size_t>(q)] || !allowed[static_cast<std::size_t>(q)] ||
                       size[static_cast<std::size_t>(q)] != size[static_cast<std::size_t>(o)]);
                take(o), put(q);
            }
            std::fill(conf.begin(), conf.end(), 1);
            std::fprintf(stderr, "%.0fs restart from the best state (cost now %lld)\n", elapsed(), cost);
        }
        if (step % 100000 == 0)
            std::fprintf(stderr, "%.0fs %ld steps cost %lld (open %zu) best %lld\n", elapsed(), step, cost, open.size(), best);
    }
    if (cost < best || cost == 0) best = cost, bestChosen = chosen;
    save(best == 0);
    std::fprintf(stderr, "%s after %.0fs, %ld steps, best cost %lld: %s\n", best == 0 ? "found" : "no table", elapsed(),
                 step, best, out.c_str());
    return best == 0 ? 0 : 1;
}
