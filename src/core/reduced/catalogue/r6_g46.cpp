// Six-number reduced 4-if-6 family: the tables on 10 to 12 numbers as stored,
// and the ones on 14, 18, 19 and 23 numbers by their constructions (a cyclic
// development, two groups of triples, two grids of lines, a grid with pairs).
#include "core/reduced/catalogue/r6_g46.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <mutex>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

// Chiave(n) joins these with the number count to give the registry key, such as R6N14F0G46V01 for
// 14 numbers.
constexpr Famiglia kFamiglia{'R', 6, "46"};

// One set of six offsets is moved around a ring of 14 places, giving 14 columns. The array says
// which number stands at each place, so it must stay a one-to-one list of 1..14. With s = 0 the
// offsets pick 1 6 10 13 4 5, sorted to 1 4 5 6 10 13.
Colonne N14() {
    const int pos[14] = {1, 6, 10, 13, 9, 12, 4, 7, 2, 8, 5, 3, 11, 14};
    Colonne out;
    for (int s = 0; s < 14; ++s) {
        Colonna c;
        for (int r : {0, 1, 2, 3, 6, 10}) c.push_back(pos[(r + s) % 14]);
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    return lex(out);
}

using Terna = std::array<int, 3>;

// Joins triples into one ascending column. Shared positions are not dropped, so callers must pass
// triples with no position in common, or the column would hold a number twice.
Colonna unione(std::initializer_list<Terna> t) {
    Colonna c;
    for (const auto& x : t) c.insert(c.end(), x.begin(), x.end());
    std::sort(c.begin(), c.end());
    return c;
}

// Builds 42 columns from six triples that split 1..18. If two triples together hold four of the
// six drawn numbers, one of the first 15 columns, the union of those two, has them. Otherwise the
// draw has one number in each triple, or two in one, one in each of four others and none in the
// last; the 27 columns of the last loop meet these cases.
Colonne N18() {
    const Terna A[3] = {{1, 2, 15}, {4, 9, 16}, {5, 13, 7}};
    const Terna B[3] = {{8, 10, 11}, {17, 3, 6}, {14, 18, 12}};
    Colonne out;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) out.push_back(unione({A[i], A[j]}));
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) out.push_back(unione({B[i], B[j]}));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out.push_back(unione({A[i], B[j]}));
    for (int x0 = 0; x0 < 3; ++x0)
        for (int x1 = 0; x1 < 3; ++x1)
            for (int x2 = 0; x2 < 3; ++x2) {
                // The sum of the A choices shifts the B choices. For 0,0,0 the column has 1 4 5 8
                // 17 14; for 1,0,0 the shift is 1, so B takes members 2,1,1 and the column has 2 4
                // 5 11 3 18. The B choices add up to 4s, which is s modulo 3, so they also run
                // through all 27 combinations once.
                const int s = x0 + x1 + x2;
                out.push_back(col({A[0][x0], A[1][x1], A[2][x2], B[0][(x0 + s) % 3],
                                   B[1][(x1 + s) % 3], B[2][(x2 + s) % 3]}));
            }
    return lex(out);
}

using Griglia = std::array<std::array<int, 3>, 3>;

// The three lines of one kind (0 rows, 1 columns, 2 diagonals u - v = k,
// 3 anti-diagonals u + v = k), each as its three positions.
std::array<Terna, 3> linee(const Griglia& g, int tipo) {
    // For each kind the three lines split the grid, so n reaches exactly 3 for each k. Positions
    // come out row by row, not in ascending order.
    std::array<Terna, 3> out{};
    for (int k = 0; k < 3; ++k) {
        int n = 0;
        for (int u = 0; u < 3; ++u)
            for (int v = 0; v < 3; ++v) {
                // Adding 3 keeps the remainder from being negative: cell (0,2) gives (0 - 2 + 3) %
                // 3 = 1 and falls on diagonal 1 with (1,0) and (2,1).
                const bool dentro = tipo == 0   ? u == k
                                    : tipo == 1 ? v == k
                                    : tipo == 2 ? (u - v + 3) % 3 == k
                                                : (u + v) % 3 == k;
                if (dentro)
                    out[static_cast<std::size_t>(k)][static_cast<std::size_t>(n++)] =
                        g[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)];
            }
    }
    return out;
}

// Two grids of nine and the single position z = 14 make up the 19 numbers. The table has 36
// columns of paired lines and 18 through z, 54 in all.
Colonne N19() {
    const Griglia A{{{1, 3, 5}, {10, 11, 13}, {18, 15, 4}}};
    const Griglia B{{{2, 7, 17}, {19, 9, 12}, {8, 6, 16}}};
    const int z = 14;
    Colonne out;
    // Only lines of the same kind are joined, rows with rows, diagonals with diagonals: 4 kinds of
    // 3 x 3 pairs.
    for (int tipo = 0; tipo < 4; ++tipo)
        for (const auto& a : linee(A, tipo))
            for (const auto& b : linee(B, tipo)) out.push_back(unione({a, b}));
    for (const Griglia* g : {&A, &B})
        for (int u = 0; u < 3; ++u)
            for (int v = 0; v < 3; ++v) {
                // z with the row and the column through cell (u,v). The cell lies on both, so w ==
                // u is skipped on the column side to keep it single. For cell (0,0) of A this
                // gives 1 3 5 10 14 18.
                Colonna c{z};
                for (int w = 0; w < 3; ++w) {
                    c.push_back((*g)[u][w]);
                    if (w != u) c.push_back((*g)[w][v]);
                }
                std::sort(c.begin(), c.end());
                out.push_back(c);
            }
    return lex(out);
}

// Splits 1..23 into a grid on 1..9, three pairs A, three pairs B and the singles x and y, and
// builds 121 columns. The parts must stay disjoint, since the joins below do not remove repeats.
Colonne N23() {
    const Griglia G{{{1, 2, 6}, {9, 7, 8}, {3, 5, 4}}};
    const int x = 13, y = 14;
    const std::array<int, 2> A[3] = {{11, 15}, {20, 17}, {22, 21}};
    const std::array<int, 2> B[3] = {{10, 19}, {12, 16}, {23, 18}};
    // Transversals of three pairs: one member of each, even when it takes an
    // even number of second members.
    auto trasversali = [](const std::array<int, 2>(&p)[3], bool pari) {
        std::vector<Terna> out;
        // The bits of m choose the members. For A, m = 3 takes the second member of the first two
        // pairs, giving 15 17 22, an even choice; each parity has four of the eight.
        for (int m = 0; m < 8; ++m) {
            const int e0 = m & 1, e1 = (m >> 1) & 1, e2 = (m >> 2) & 1;
            if (((e0 + e1 + e2) % 2 == 0) != pari) continue;
            out.push_back({p[0][e0], p[1][e1], p[2][e2]});
        }
        return out;
    };
    // K1 and K2 hold seven triples each: four even transversals of one group, and the three pairs
    // of the other group with y or x.
    std::vector<Terna> K1 = trasversali(A, true), K2 = trasversali(B, true);
    for (int i = 0; i < 3; ++i) {
        K1.push_back({y, B[i][0], B[i][1]});
        K2.push_back({x, A[i][0], A[i][1]});
    }
    Colonne out;
    const std::vector<int> tutte{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Nine columns, each the grid without one row, column or diagonal; without row 1 2 6 it is 3 4
    // 5 7 8 9.
    for (int tipo = 0; tipo < 3; ++tipo)
        for (const auto& l : linee(G, tipo)) {
            Colonna c;
            for (int p : tutte)
                if (std::find(l.begin(), l.end(), p) == l.end()) c.push_back(p);
            out.push_back(c);
        }
    // Rows and columns go with K1, diagonals and anti-diagonals with K2, 42 columns each.
    for (int tipo = 0; tipo < 2; ++tipo)
        for (const auto& l : linee(G, tipo))
            for (const auto& k : K1) out.push_back(unione({l, k}));
    for (int tipo = 2; tipo < 4; ++tipo)
        for (const auto& l : linee(G, tipo))
            for (const auto& k : K2) out.push_back(unione({l, k}));
    // The odd transversals, which K1 and K2 leave out, are used here beside the pairs of the
    // opposite group, for 24 columns.
    for (int i = 0; i < 3; ++i) {
        for (const auto& t : trasversali(B, false))
            out.push_back(unione({{x, A[i][0], A[i][1]}, t}));
        for (const auto& t : trasversali(A, false))
            out.push_back(unione({{y, B[i][0], B[i][1]}, t}));
    }
    // The last four columns are all of A, all of B, then the first members of the six pairs and
    // the second members.
    out.push_back(col({A[0][0], A[0][1], A[1][0], A[1][1], A[2][0], A[2][1]}));
    out.push_back(col({B[0][0], B[0][1], B[1][0], B[1][1], B[2][0], B[2][1]}));
    out.push_back(col({A[0][0], A[1][0], A[2][0], B[0][0], B[1][0], B[2][0]}));
    out.push_back(col({A[0][1], A[1][1], A[2][1], B[0][1], B[1][1], B[2][1]}));
    return lex(out);
}

}  // namespace

Colonne r6G46Colonne(int n) {
    switch (n) {
        case 10:
            return cols({"1 2 3 4 5 6", "1 3 4 5 7 8", "2 6 7 8 9 10"});
        case 11:
            return cols(
                {"1 2 7 8 1011", "1 3 4 5 6 9", "2 3 5 6 1011", "2 7 8 9 1011", "3 4 5 6 7 8"});
        case 12:
            return cols({"1 2 4 8 9 10", "1 3 6 101112", "1 5 7 9 1011", "2 3 4 5 7 8",
                         "2 4 6 8 1112", "3 5 6 7 9 12"});
        case 14:
            return N14();
        case 18:
            return N18();
        case 19:
            return N19();
        case 23:
            return N23();
        default:
            return {};
    }
}

void registraRegoleR6G46(std::map<std::string, Regola, std::less<>>& regole) {
    // Each number here needs a case in r6G46Colonne; without one the rule would have no columns to
    // give.
    for (int n : {10, 11, 12, 14, 18, 19, 23}) {
        // A once_flag cannot be copied, while a std::function needs a copyable target, so the
        // cache sits behind a shared pointer and copies of the rule share it.
        auto cache = std::make_shared<std::pair<std::once_flag, std::vector<std::string>>>();
        regole.emplace(kFamiglia.Chiave(n), [n, cache] {
            std::call_once(cache->first, [&] {
                cache->second = formatta(r6G46Colonne(n), true);
                // Columns 2 and 5 of the 11-number table end on their digit.
                if (n == 11) cache->second[1].pop_back(), cache->second[4].pop_back();
            });
            return cache->second;
        });
    }
}

}  // namespace klb::catalogue
