// Offline search for six-position pair coverings invariant under Z_m: the
// positions are m·v (class c, residue r -> position c·m + r + 1) and the
// columns are the m shifts of b base columns. Simulated annealing over the
// base columns; the cost is the number of pair orbits no base column holds.
// With <free> > 0 that many columns outside the group join them and the cost
// counts uncovered pairs. For the pair coverings the 2-if-3 tables need and
// the catalogue lacks.
//
//   klb-orbits pairs-cyclic <m> <v> <b> <seed> <seconds> [free]
//
// Prints the base columns and the developed columns as column strings.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/lookup.h"

using namespace klb;

int orbitsPairsCyclic(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: klb-orbits pairs-cyclic <m> <v> <b> <seed> <seconds> [free]\n");
        return 2;
    }
    const int m = std::atoi(argv[1]), v = std::atoi(argv[2]), b = std::atoi(argv[3]);
    PortableRandom rng(std::strtoull(argv[4], nullptr, 10));
    const double secondi = std::atof(argv[5]);
    const int liberi = argc > 6 ? std::atoi(argv[6]) : 0;
    const int n = m * v;
    // Columns 0..b-1 are base columns (developed), b.. the free ones.
    std::vector<std::vector<int>> col(static_cast<std::size_t>(b + liberi));
    for (auto& c : col) {
        std::set<int> s;
        while (s.size() < 6) s.insert(static_cast<int>(rng.below(static_cast<std::uint64_t>(n))));
        c.assign(s.begin(), s.end());
    }
    std::vector<int> conta(static_cast<std::size_t>(n * n), 0);
    int scoperte = n * (n - 1) / 2;
    auto sposta = [&](int x, int s) { return x / m * m + (x % m + s) % m; };
    auto applica = [&](std::size_t k, int segno) {
        const auto& c = col[k];
        const int volte = static_cast<int>(k) < b ? m : 1;
        for (int s = 0; s < volte; ++s)
            for (std::size_t i = 0; i < c.size(); ++i)
                for (std::size_t j = i + 1; j < c.size(); ++j) {
                    int x = sposta(c[i], s), y = sposta(c[j], s);
                    if (x > y) std::swap(x, y);
                    int& q = conta[static_cast<std::size_t>(x * n + y)];
                    if (segno > 0 && q++ == 0) --scoperte;
                    if (segno < 0 && --q == 0) ++scoperte;
                }
    };
    for (std::size_t k = 0; k < col.size(); ++k) applica(k, 1);
    int cur = scoperte, best = cur;
    auto migliore = col;
    const double tInizio =
        std::getenv("KLB_ORBIT_TEMP") ? std::atof(std::getenv("KLB_ORBIT_TEMP")) : 1.5;
    double temp = tInizio;
    const auto t0 = std::chrono::steady_clock::now();
    long passi = 0;
    while (best > 0) {
        if ((++passi & 1023) == 0) {
            const double el =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (el > secondi) break;
            temp = tInizio * (1.0 - el / secondi) + 0.05;
        }
        const std::size_t k = rng.below(col.size());
        auto& c = col[k];
        const std::size_t i = rng.below(6);
        const int nuovo = static_cast<int>(rng.below(static_cast<std::uint64_t>(n)));
        if (std::find(c.begin(), c.end(), nuovo) != c.end()) continue;
        applica(k, -1);
        const int vecchio = c[i];
        c[i] = nuovo;
        applica(k, 1);
        const int nv = scoperte;
        if (nv <= cur || rng.nextDouble() < std::exp((cur - nv) / temp)) {
            cur = nv;
            if (cur < best) best = cur, migliore = col;
        } else {
            applica(k, -1);
            c[i] = vecchio;
            applica(k, 1);
        }
    }
    std::printf("# m %d v %d b %d free %d seed %s: %d pairs uncovered\n", m, v, b, liberi, argv[4],
                best);
    std::set<std::vector<int>> colonne;
    for (std::size_t k = 0; k < migliore.size(); ++k) {
        const int volte = static_cast<int>(k) < b ? m : 1;
        for (int s = 0; s < volte; ++s) {
            std::vector<int> d;
            for (int x : migliore[k]) d.push_back(sposta(x, s) + 1);
            std::sort(d.begin(), d.end());
            colonne.insert(d);
        }
    }
    for (const auto& c : colonne) std::printf("\"%s\"\n", StringaColonna(c).c_str());
    return best == 0 ? 0 : 1;
}
