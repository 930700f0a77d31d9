// Exact search over a covering problem written out in full (the form
// cover-tabu-file reads), for problems whose count leaves no incidence to
// spare: every element must then be held exactly as often as asked, and a
// backtracking search over the element with the fewest candidates left (as
// in dancing links) either finds such a choice or proves there is none.
// Where the local searches stall a few elements short, this one settles it.
//
//   klb-anneal exact-cover-file instance=FILE [secs=600]
//
// Kinds and groups are not read; the quotas' sum, when given, is the count
// asked (where nothing is to spare the needs force it anyway).
// Prints "# open 0" and the chosen candidates as "x I" lines, as
// cover-tabu-file does; "none" when the whole tree is searched without an
// answer; exit 0 on an answer, 1 on none, 3 when the time runs out.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "key_args.h"

namespace {

struct Exact {
    std::vector<std::vector<int>> sets, holders;  // candidate -> elements, element -> candidates
    std::vector<int> need, live, dead, chosen;    // live: candidates left that hold the element
    long nodes = 0;
    std::size_t count = 0;  // columns asked, 0 for any
    double secs = 600;
    std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
    bool outOfTime = false;

    double elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // A candidate dies once any element it holds is held often enough (or it is
    // chosen, or tried and left); the count nests, so undoing is a pop.
    void kill(int c, std::vector<int>& log) {
        if (dead[static_cast<std::size_t>(c)]++ == 0)
            for (const int e : sets[static_cast<std::size_t>(c)])
                --live[static_cast<std::size_t>(e)];
        log.push_back(c);
    }
    void revive(std::vector<int>& log) {
        for (; !log.empty(); log.pop_back()) {
            const auto c = static_cast<std::size_t>(log.back());
            if (--dead[c] == 0)
                for (const int e : sets[c]) ++live[static_cast<std::size_t>(e)];
        }
    }
    bool search() {
        if (++nodes % 1000000 == 0) {
            std::fprintf(stderr, "%ld nodes, depth %zu, %.0f s\n", nodes, chosen.size(), elapsed());
            if (elapsed() > secs) outOfTime = true;
        }
        if (outOfTime) return false;
        // The element with the least choice: a dead end shows at once.
        int best = -1, slack = 1 << 30;
        for (std::size_t e = 0; e < need.size(); ++e) {
            if (need[e] == 0) continue;
            const int s = live[e] - need[e];
            if (s < 0) return false;
            if (s < slack) {
                slack = s, best = static_cast<int>(e);
                if (s == 0) break;
            }
        }
        if (best < 0) return count == 0 || chosen.size() == count;
        if (count > 0 && chosen.size() >= count) return false;
        const auto b = static_cast<std::size_t>(best);
        std::vector<int> left;  // candidates tried here, out for the later branches
        const std::vector<int> options = holders[b];
        for (const int c : options) {
            if (dead[static_cast<std::size_t>(c)]) continue;
            std::vector<int> log;
            chosen.push_back(c);
            kill(c, log);
            const auto& own = sets[static_cast<std::size_t>(c)];
            for (const int e : own) --need[static_cast<std::size_t>(e)];
            for (const int e : own)
                if (need[static_cast<std::size_t>(e)] == 0)
                    for (const int d : holders[static_cast<std::size_t>(e)])
                        if (d != c) kill(d, log);
            if (search()) return true;
            for (const int e : own) ++need[static_cast<std::size_t>(e)];
            revive(log);
            chosen.pop_back();
            kill(c, left);
            if (live[b] < need[b] || outOfTime) break;
        }
        revive(left);
        return false;
    }
};

}  // namespace

int annealExactCoverFile(int argc, char** argv) {
    Exact x;
    std::string instance;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string key, val;
        if (!klb::args::split(a, key, val)) continue;
        if (key == "instance")
            instance = val;
        else if (key == "secs")
            x.secs = std::stod(val);
    }
    if (instance.empty()) {
        std::fprintf(stderr, "usage: instance=FILE [secs=600]\n");
        return 2;
    }
    std::istringstream f(klb::args::readInput("instance=", instance));
    std::size_t nSets = 0;
    std::vector<std::pair<long, int>> needs;
    for (std::string line; std::getline(f, line);) {
        std::istringstream in(line);
        std::string tag;
        if (!(in >> tag) || tag[0] == '#') continue;
        if (tag == "elements")
            in >> nSets;
        else if (tag == "quota") {
            for (long q; in >> q;) x.count += static_cast<std::size_t>(q > 0 ? q : 0);
        } else if (tag == "need") {
            long e = -1;
            int n = 0;
            in >> e >> n;
            needs.emplace_back(e, n);
        } else if (tag == "c") {
            long kind = 0, group = 0;
            unsigned long long mask = 0;
            in >> kind >> group >> mask;
            std::vector<int> own;
            for (long e; in >> e;) {
                if (e < 0 || static_cast<std::size_t>(e) >= nSets) {
                    std::fprintf(stderr, "%s: candidate %zu names element %ld of %zu\n",
                                 instance.c_str(), x.sets.size(), e, nSets);
                    return 2;
                }
                own.push_back(static_cast<int>(e));
            }
            x.sets.push_back(std::move(own));
        }
    }
    if (nSets == 0 || x.sets.empty())
        klb::args::refuseInput("instance=", instance, "no elements and candidates");
    x.need.assign(nSets, 1);
    for (const auto& [e, n] : needs) {
        if (e < 0 || static_cast<std::size_t>(e) >= nSets || n < 0) {
            std::fprintf(stderr, "%s: need %ld %d out of range\n", instance.c_str(), e, n);
            return 2;
        }
        x.need[static_cast<std::size_t>(e)] = n;
    }
    x.holders.assign(nSets, {});
    for (std::size_t c = 0; c < x.sets.size(); ++c)
        for (const int e : x.sets[c])
            x.holders[static_cast<std::size_t>(e)].push_back(static_cast<int>(c));
    x.live.resize(nSets);
    for (std::size_t e = 0; e < nSets; ++e) x.live[e] = static_cast<int>(x.holders[e].size());
    x.dead.assign(x.sets.size(), 0);
    std::fprintf(stderr, "%zu elements, %zu candidates\n", nSets, x.sets.size());
    const bool found = x.search();
    std::fprintf(stderr, "%s after %ld nodes, %.1f s\n",
                 found         ? "answer"
                 : x.outOfTime ? "out of time"
                               : "none",
                 x.nodes, x.elapsed());
    if (!found) {
        std::printf(x.outOfTime ? "# out of time\n" : "none\n");
        return x.outOfTime ? 3 : 1;
    }
    std::printf("# open 0\n");
    for (const int c : x.chosen) std::printf("x %d\n", c);
    return 0;
}
