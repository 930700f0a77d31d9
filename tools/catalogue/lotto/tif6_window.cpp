// Offline search for the six-number t-if-6 tables (4 if 6, 5 if 6) on up to
// 20 positions: every 6-set of positions 1..n has t of them in one column.
// Annealing over single position swaps; the table's first and last columns are
// fixed and every other column kept strictly between them in numeric order.
// The cost is the number of 6-sets no column serves.
//
//   klb-lotto tif6-window <n> <count> <t> <seed> <seconds> <first: 6 positions> <last: 6 positions>
//
// Prints the columns in numeric order after "# cost" (0: a whole table).
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>
namespace {
using M = std::uint32_t;
int n, c, t;
std::vector<M> sets;
std::vector<int> cnt;
std::vector<int> lexkey(M x) {
    std::vector<int> v;
    for (int p = 0; p < n; ++p)
        if (x >> p & 1) v.push_back(p);
    return v;
}
}  // namespace

int lottoTif6Window(int argc, char** argv) {
    if (argc < 18) {
        std::fprintf(stderr,
                     "usage: klb-lotto tif6-window n count t seed seconds first(6) last(6)\n");
        return 2;
    }
    n = std::atoi(argv[1]);
    c = std::atoi(argv[2]);
    t = std::atoi(argv[3]);
    unsigned seed = std::atoi(argv[4]);
    double secs = std::atof(argv[5]);
    M first = 0, last = 0;
    for (int i = 6; i < 12; ++i) first |= 1u << (std::atoi(argv[i]) - 1);
    for (int i = 12; i < 18; ++i) last |= 1u << (std::atoi(argv[i]) - 1);
    for (M x = 0; x < (1u << n); ++x)
        if (std::popcount(x) == 6) sets.push_back(x);
    std::mt19937 rng(seed);
    auto inWindow = [&](M x) {
        auto k = lexkey(x);
        return k > lexkey(first) && k < lexkey(last);
    };
    std::vector<M> col(c);
    col[0] = first;
    col[1] = last;
    for (int i = 2; i < c; ++i) {
        M x;
        do {
            std::vector<int> p(n);
            for (int j = 0; j < n; ++j) p[j] = j;
            std::shuffle(p.begin(), p.end(), rng);
            x = 0;
            for (int j = 0; j < 6; ++j) x |= 1u << p[j];
        } while (!inWindow(x));
        col[i] = x;
    }
    cnt.assign(sets.size(), 0);
    for (M x : col)
        for (size_t s = 0; s < sets.size(); ++s) cnt[s] += std::popcount(sets[s] & x) >= t;
    long cost = 0;
    for (int v : cnt) cost += v == 0;
    auto t0 = std::chrono::steady_clock::now();
    double T0 = 1.0, T1 = 0.05;
    long it = 0;
    long best = cost;
    std::vector<M> bestcol = col;
    while (cost > 0) {
        double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (el > secs) break;
        double T = T0 * std::pow(T1 / T0, std::fmod(el, 30.0) / 30.0);
        int i = 2 + rng() % (c - 2);
        M x = col[i];
        int out = -1, in = -1;
        {
            std::vector<int> a, b;
            for (int p = 0; p < n; ++p) (x >> p & 1 ? a : b).push_back(p);
            out = a[rng() % a.size()];
            in = b[rng() % b.size()];
        }
        M y = (x & ~(1u << out)) | (1u << in);
        if (!inWindow(y) || std::find(col.begin(), col.end(), y) != col.end()) continue;
        long d = 0;
        for (size_t s = 0; s < sets.size(); ++s) {
            int o = std::popcount(sets[s] & x) >= t, nn = std::popcount(sets[s] & y) >= t;
            if (o == nn) continue;
            if (o && cnt[s] == 1) ++d;
            if (nn && cnt[s] == 0) --d;
        }
        if (d <= 0 || std::uniform_real_distribution<>(0, 1)(rng) < std::exp(-d / T)) {
            for (size_t s = 0; s < sets.size(); ++s)
                cnt[s] += (std::popcount(sets[s] & y) >= t) - (std::popcount(sets[s] & x) >= t);
            col[i] = y;
            cost += d;
            if (cost < best) {
                best = cost;
                bestcol = col;
            }
        }
        ++it;
    }
    std::sort(bestcol.begin(), bestcol.end(), [](M a, M b) { return lexkey(a) < lexkey(b); });
    std::printf("# cost %ld after %ld moves\n", best, it);
    for (M x : bestcol) {
        std::printf("\"");
        for (int p : lexkey(x)) {
            if (p + 1 < 10)
                std::printf("%d ", p + 1);
            else
                std::printf("%d", p + 1);
        }
        std::printf("\"\n");
    }
    return best == 0 ? 0 : 1;
}
