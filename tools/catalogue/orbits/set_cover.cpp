// Unicost set cover by exactly k sets, for the orbit rows of orbit_rows.py:
// a two-stage exchange with row weights. Each step drops the chosen set that
// leaves the least weight open (not the one added last), adds the best set of
// a random open row, and makes every open row heavier, so the search leaves
// the plateaus where plain descent stalls. `--sizes` (the .reps file) with
// `--budget` bounds the columns the chosen orbits hold in all.
//
//   klb-orbits set-cover <rows.lp> <k> <seed> <seconds> <out> [--sizes reps --budget B]
//
// Writes the chosen set numbers (orbits) of the best state, one a line, for
// orbit_start.py; exits 0 when every row is covered.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "key_args.h"
#include "write_out.h"

int orbitsSetCover(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s <rows.lp> <k> <seed> <seconds> <out> [--sizes reps --budget B]\n",
                     argv[0]);
        return 2;
    }
    const int k = std::atoi(argv[2]);
    std::mt19937_64 rng(static_cast<unsigned>(std::atoi(argv[3])));
    const double secs = std::atof(argv[4]);
    std::string sizes;
    long budget = LONG_MAX;
    for (int i = 6; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--sizes")
            sizes = argv[i + 1];
        else if (a == "--budget")
            budget = std::atol(argv[i + 1]);
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    // Rows of the LP: the variables after each 'x' of a constraint line.
    std::vector<std::vector<int>> rows;
    int nv = 0;
    {
        std::istringstream in(klb::args::readInput("argument 1", argv[1]));
        std::string line;
        bool body = false;
        while (std::getline(in, line)) {
            if (line.rfind("Subject To", 0) == 0) {
                body = true;
                continue;
            }
            if (line.rfind("Binary", 0) == 0) body = false;
            if (!body) continue;
            std::vector<int> r;
            for (std::size_t p = 0; (p = line.find('x', p)) != std::string::npos; ++p) {
                const int v = std::atoi(line.c_str() + p + 1);
                r.push_back(v);
                nv = std::max(nv, v + 1);
            }
            if (!r.empty()) rows.push_back(r);
        }
    }
    const int nr = static_cast<int>(rows.size());
    std::vector<std::vector<int>> of(static_cast<std::size_t>(nv));
    for (int i = 0; i < nr; ++i)
        for (int v : rows[static_cast<std::size_t>(i)])
            of[static_cast<std::size_t>(v)].push_back(i);
    std::vector<int> size(static_cast<std::size_t>(nv), 1);
    if (!sizes.empty()) {
        std::istringstream f(klb::args::readInput("--sizes", sizes));
        std::string l;
        while (std::getline(f, l)) {
            int a, b;
            if (std::sscanf(l.c_str(), "%d %d", &a, &b) == 2 && a < nv)
                size[static_cast<std::size_t>(a)] = b;
        }
    }
    std::fprintf(stderr, "rows %d sets %d k %d\n", nr, nv, k);
    auto at = [](auto& v, long i) -> auto& { return v[static_cast<std::size_t>(i)]; };
    // score: for a set out, the weight of the open rows it would cover; for a
    // set in, minus the weight of the rows it alone covers.
    std::vector<int> cov(static_cast<std::size_t>(nr), 0), w(cov.size(), 1),
        in(static_cast<std::size_t>(nv), 0), S;
    std::vector<long long> score(in.size(), 0), tabu(in.size(), 0);
    std::vector<int> order(in.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    long total = 0;
    for (int v : order) {
        if (static_cast<int>(S.size()) == k) break;
        if (total + at(size, v) + (k - 1 - static_cast<long>(S.size())) > budget) continue;
        S.push_back(v), at(in, v) = 1, total += at(size, v);
    }
    for (int v : S)
        for (int r : at(of, v)) ++at(cov, r);
    std::vector<int> open, where(cov.size(), -1);
    auto addOpen = [&](int r) { at(where, r) = static_cast<int>(open.size()), open.push_back(r); };
    auto dropOpen = [&](int r) {
        const int i = at(where, r), u = open.back();
        at(open, i) = u, at(where, u) = i;
        open.pop_back(), at(where, r) = -1;
    };
    for (int r = 0; r < nr; ++r)
        if (!at(cov, r)) addOpen(r);
    for (int v = 0; v < nv; ++v)
        for (int r : at(of, v)) {
            if (!at(in, v) && at(cov, r) == 0) at(score, v) += at(w, r);
            if (at(in, v) && at(cov, r) == 1) at(score, v) -= at(w, r);
        }
    auto add = [&](int v) {
        at(in, v) = 1;
        long long s = 0;
        for (int r : at(of, v)) {
            if (++at(cov, r) == 1) {
                dropOpen(r);
                for (int u : at(rows, r))
                    if (u != v) at(score, u) -= at(w, r);
            } else if (at(cov, r) == 2) {
                for (int u : at(rows, r))
                    if (u != v && at(in, u)) at(score, u) += at(w, r);
            }
            if (at(cov, r) == 1) s -= at(w, r);
        }
        at(score, v) = s;
    };
    auto remove = [&](int v) {
        at(in, v) = 0;
        long long s = 0;
        for (int r : at(of, v)) {
            if (--at(cov, r) == 0) {
                addOpen(r);
                for (int u : at(rows, r))
                    if (u != v) at(score, u) += at(w, r);
            } else if (at(cov, r) == 1) {
                for (int u : at(rows, r))
                    if (u != v && at(in, u)) at(score, u) -= at(w, r);
            }
            if (at(cov, r) == 0) s += at(w, r);
        }
        at(score, v) = s;
    };
    std::size_t best = open.size();
    std::vector<int> bestS = S;
    long it = 0;
    const auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    while (!open.empty() && elapsed() < secs) {
        ++it;
        int ri = -1;
        long long bs = LLONG_MIN;
        for (int i = 0; i < static_cast<int>(S.size()); ++i) {
            const int u = at(S, i);
            if (at(tabu, u) > it) continue;
            if (at(score, u) > bs || (at(score, u) == bs && (rng() & 1))) bs = at(score, u), ri = i;
        }
        if (ri < 0) ri = static_cast<int>(rng() % S.size());
        const int u = at(S, ri);
        remove(u);
        const int r = at(open, static_cast<long>(rng() % open.size()));
        int av = -1;
        bs = LLONG_MIN;
        for (int v : at(rows, r)) {
            if (v == u || at(in, v) || total - at(size, u) + at(size, v) > budget) continue;
            if (at(score, v) > bs || (at(score, v) == bs && (rng() & 1))) bs = at(score, v), av = v;
        }
        if (av < 0) av = u;
        add(av);
        at(S, ri) = av, total += at(size, av) - at(size, u);
        at(tabu, av) = it + 1 + static_cast<long>(rng() % 3);
        for (int q : open) {
            ++at(w, q);
            for (int x : at(rows, q))
                if (!at(in, x)) ++at(score, x);
        }
        if (open.size() < best) {
            best = open.size(), bestS = S;
            std::fprintf(stderr, "%.1fs step %ld open %zu\n", elapsed(), it, best);
        }
    }
    if (open.empty()) best = 0, bestS = S;
    std::string text;
    for (int v : bestS) text += std::to_string(v) + "\n";
    if (!klb::catalogue::tools::writeFile(argv[5], text)) return 1;
    std::fprintf(stderr, "best %zu open after %ld steps, %.0f s\n", best, it, elapsed());
    return best ? 1 : 0;
}
