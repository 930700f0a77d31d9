// Offline search for the renumberings that place a six-number 2-if-2 table on
// the column groups of the 2-if-3 family: a permutation of the positions that
// makes the stated first and last columns the lexicographic first and last,
// brings in the stated columns, and comes as close as the source allows to the
// stated position degrees and pair multiplicities (a renumbering keeps the
// source's profile, so these are met only when the profiles agree). No column
// may hold one-digit positions only: the family writes every text in 12
// characters.
//
//   klb-rename onto-2if3 <group> <seed> [iterations]
//
// Prints the permutation (position i of the source goes to x[i - 1]) and what
// it meets.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

struct Coppia {
    int a, b, m;
};

struct Bersaglio {
    std::string nome;
    int n;
    Colonna primo, ultimo;  // empty: free
    Colonne richieste;
    std::vector<std::pair<std::vector<int>, int>> gradi;  // positions -> degree
    int gradoAltri = 0;                                   // the others (0: free)
    std::vector<Coppia> coppie;
    bool diversaDallOrigine = false;
};

const std::vector<Bersaglio>& gruppi() {
    static const std::vector<Bersaglio> g = {
        {"19B",
         19,
         col({1, 2, 9, 12, 13, 15}),
         col({6, 8, 11, 12, 14, 18}),
         {},
         {{{3, 6, 7, 12, 15, 17}, 4}, {{14}, 6}},
         5,
         {},
         false},
        // Two columns of the doubled 2-if-2 table on 22 share 0 or 2 positions,
        // so its stated last column (one in common with the first) is out of reach.
        {"22B",
         22,
         col({1, 2, 3, 9, 11, 14}),
         {},
         {},
         {{{2, 5, 7, 12}, 6}},
         5,
         {{2, 17, 5}, {19, 22, 5}, {7, 13, 4}, {12, 16, 4}, {5, 15, 3}},
         false},
        {"24B",
         24,
         col({1, 2, 10, 14, 18, 20}),
         col({15, 16, 18, 21, 22, 24}),
         {},
         {{{4, 14, 20}, 7}, {{2, 6, 8, 9, 11, 24}, 6}},
         5,
         {{4, 6, 6}, {14, 20, 6}, {11, 24, 4}},
         false},
        {"25B",
         25,
         col({1, 2, 9, 12, 13, 15}),
         col({11, 13, 15, 17, 24, 25}),
         {},
         {{{20}, 8}, {{13}, 7}},
         0,
         {{3, 6, 5}, {11, 13, 5}, {19, 22, 5}, {20, 23, 5}, {1, 20, 3}},
         false},
        {"26B",
         26,
         col({1, 2, 3, 16, 22, 23}),
         col({12, 14, 16, 18, 19, 21}),
         {col({7, 11, 19, 20, 21, 22}), col({7, 11, 19, 21, 23, 24})},
         {{{7, 11, 19, 21}, 7}},
         0,
         {{7, 11, 6}, {8, 10, 6}, {19, 21, 6}},
         false},
        // No renumbering of the 2-if-2 table on 28 found with both the stated
        // first and last columns and every text in 12 characters: it keeps the first.
        {"28B", 28, col({1, 2, 10, 18, 20, 22}), {}, {}, {}, 6, {}, false},
        {"33B",
         33,
         col({1, 2, 4, 6, 11, 26}),
         col({23, 25, 26, 31, 32, 33}),
         {},
         {{{6, 9, 16}, 8}},
         7,
         {{25, 32, 4}},
         false},
        {"35B",
         35,
         col({1, 2, 13, 14, 27, 29}),
         col({18, 19, 23, 29, 31, 35}),
         {},
         {{{1, 8, 12, 16, 17, 19, 34}, 8}},
         7,
         {{17, 34, 3}, {19, 34, 3}},
         true},
        {"43B",
         43,
         col({1, 2, 3, 4, 5, 14}),
         col({23, 27, 28, 31, 40, 43}),
         {},
         {{{4, 5, 42}, 10}},
         9,
         {{4, 42, 3}, {5, 42, 3}},
         false},
        {"44B",
         44,
         col({1, 2, 8, 11, 15, 25}),
         col({25, 29, 35, 40, 43, 44}),
         {},
         {{{6, 8}, 12}},
         9,
         {{6, 8, 6}},
         false},
        {"31A",
         31,
         col({1, 2, 15, 18, 20, 30}),
         {},
         {col({26, 27, 28, 29, 30, 31})},
         {},
         6,
         {},
         false},
        {"31B", 31, col({1, 2, 5, 15, 20, 31}), col({18, 19, 21, 22, 26, 31}), {}, {}, 6, {}, true},
    };
    return g;
}

bool minore(const Colonna& a, const Colonna& b) { return a < b; }

int costo(const Bersaglio& g, const Colonne& src, const std::set<Colonna>& origine,
          const std::vector<int>& x, int* morbido) {
    Colonne c = Rinumera(src, x);
    std::sort(c.begin(), c.end());
    int duro = 0, soft = 0;
    auto vicino = [&](const Colonna& t) {
        int best = 6;
        for (const auto& v : c) {
            int com = 0;
            for (int p : v)
                if (std::binary_search(t.begin(), t.end(), p)) ++com;
            best = std::min(best, 6 - com);
        }
        return best;
    };
    if (!g.primo.empty()) {
        duro += 10 * vicino(g.primo);
        for (const auto& v : c)
            if (minore(v, g.primo)) ++duro;
    }
    if (!g.ultimo.empty()) {
        duro += 10 * vicino(g.ultimo);
        for (const auto& v : c)
            if (minore(g.ultimo, v)) ++duro;
    }
    for (const auto& r : g.richieste) duro += 10 * vicino(r);
    // A column of one-digit positions only would be written in 11 characters.
    for (const auto& v : c)
        if (v.back() <= 9) duro += 10;
    if (g.diversaDallOrigine)
        for (const auto& v : c)
            if (origine.count(v)) duro += 5;
    std::vector<int> deg(static_cast<std::size_t>(g.n + 1), 0);
    for (const auto& v : c)
        for (int p : v) ++deg[static_cast<std::size_t>(p)];
    std::vector<int> want(static_cast<std::size_t>(g.n + 1), g.gradoAltri);
    for (const auto& [ps, d] : g.gradi)
        for (int p : ps) want[static_cast<std::size_t>(p)] = d;
    for (int p = 1; p <= g.n; ++p)
        if (want[static_cast<std::size_t>(p)])
            soft += std::abs(deg[static_cast<std::size_t>(p)] - want[static_cast<std::size_t>(p)]);
    for (const auto& cp : g.coppie) {
        int m = 0;
        for (const auto& v : c)
            if (std::binary_search(v.begin(), v.end(), cp.a) &&
                std::binary_search(v.begin(), v.end(), cp.b))
                ++m;
        soft += std::abs(m - cp.m);
    }
    *morbido = soft;
    return duro * 100 + soft;
}

}  // namespace

int renameOnto2if3(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: klb-rename onto-2if3 <group> <seed> [iterations]\n");
        return 2;
    }
    const std::string nome = argv[1];
    const auto seme = static_cast<std::uint64_t>(std::strtoull(argv[2], nullptr, 10));
    const long iter = argc > 3 ? std::atol(argv[3]) : 200000;
    const Bersaglio* g = nullptr;
    for (const auto& x : gruppi())
        if (x.nome == nome) g = &x;
    if (!g) {
        std::fprintf(stderr, "unknown group %s\n", nome.c_str());
        return 2;
    }
    const Colonne src = coperturaCoppie(g->n);
    if (src.empty()) {
        std::fprintf(stderr, "no 2-if-2 table on %d\n", g->n);
        return 1;
    }
    const std::set<Colonna> origine(src.begin(), src.end());
    PortableRandom rng(seme);
    std::vector<int> x(static_cast<std::size_t>(g->n));
    for (int i = 0; i < g->n; ++i) x[static_cast<std::size_t>(i)] = i + 1;
    for (int i = g->n - 1; i > 0; --i)
        std::swap(x[static_cast<std::size_t>(i)], x[rng.below(static_cast<std::uint64_t>(i + 1))]);
    int soft = 0;
    int cur = costo(*g, src, origine, x, &soft);
    std::vector<int> best = x;
    int bestC = cur;
    double temp = 30;
    for (long it = 0; it < iter && bestC > 0; ++it) {
        const auto i = rng.below(static_cast<std::uint64_t>(g->n));
        const auto j = rng.below(static_cast<std::uint64_t>(g->n));
        if (i == j) continue;
        std::swap(x[i], x[j]);
        const int c = costo(*g, src, origine, x, &soft);
        if (c <= cur || rng.nextDouble() < std::exp((cur - c) / temp)) {
            cur = c;
            if (c < bestC) bestC = c, best = x;
        } else {
            std::swap(x[i], x[j]);
        }
        temp = std::max(0.3, temp * 0.99997);
    }
    costo(*g, src, origine, best, &soft);
    std::printf("// %s seed %llu: cost %d (hard %d, profile %d)\n{", nome.c_str(),
                static_cast<unsigned long long>(seme), bestC, bestC / 100, soft);
    for (std::size_t i = 0; i < best.size(); ++i) std::printf("%s%d", i ? ", " : "", best[i]);
    std::printf("}\n");
    if (bestC >= 100) {
        Colonne c = Rinumera(src, best);
        std::sort(c.begin(), c.end());
        for (const auto& v : c) {
            for (int p : v) std::printf("%d ", p);
            std::printf("\n");
        }
    }
    return bestC / 100 == 0 ? 0 : 1;
}
