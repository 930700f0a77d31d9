// Five-number orthogonal 3-if-4 family (any four positions meet a column in
// three). 7 to 17 numbers and the searched tables (20, 22, 24) are data; 18,
// 19, 21 and 23 are modules (a pair of positions outside a group of nine with
// each triple of a partition of the group) and the columns besides them
// (data), in lexicographic order.
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

// The family tag behind both kinds of key: Chiave(n) alone is the name a rule is registered under,
// and Chiave(n) + "/altre" is the name of the data that the same rule reads.
constexpr Famiglia kFamiglia{'O', 5, "34"};

// One cell yields three columns: the pair x y joined to each triple in turn. The triples are
// disjoint and fill the group of nine, so the pair meets every position of the group exactly once.
// Cell 1 15 gives the sets 1 3 4 15 16, 1 5 6 13 15 and 1 8 9 12 15.
struct Cella {
    int x, y;
    int triple[3][3];
};

Colonne moduli(int n, const std::vector<Cella>& celle) {
    Colonne c = ColonneDi(kFamiglia.Chiave(n) + "/altre");
    // Without its data the table would consist of the modules alone, so the result is empty
    // instead.
    if (c.empty()) return {};
    for (const Cella& k : celle)
        for (const auto& t : k.triple) c.push_back(col({k.x, k.y, t[0], t[1], t[2]}));
    // The final sort sets the order, so the cells can be listed in any sequence.
    return lex(c);
}

// Group 3 4 5 6 8 9 12 13 16: the single cells 1 15, 2 7 and 10 11, 14 17.
const std::vector<Cella>& celle18() {
    // Four cells make 12 columns. No cell names a position above 17, so 18 and 19 enter their
    // tables only through the data.
    static const std::vector<Cella> celle{
        {1, 15, {{3, 4, 16}, {5, 6, 13}, {8, 9, 12}}},
        {2, 7, {{3, 4, 16}, {5, 6, 13}, {8, 9, 12}}},
        {10, 11, {{3, 5, 9}, {4, 6, 12}, {8, 13, 16}}},
        {14, 17, {{3, 5, 9}, {4, 6, 12}, {8, 13, 16}}},
    };
    return celle;
}

// Group 1..9: quartets 10 11 12 13 and 14 15 16 17, four-cycle 18 20 19 21.
const std::vector<Cella>& celle21() {
    // Four positions fall into two pairs in three ways; both pairs of one way share a partition,
    // and the three ways use different ones. The four-cycle fills two of its ways, so 18 19 and 20
    // 21 have no cell. Sixteen cells make 48 columns.
    static const std::vector<Cella> celle{
        {10, 11, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, {12, 13, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {10, 12, {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}}, {11, 13, {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}},
        {10, 13, {{1, 5, 9}, {2, 6, 7}, {3, 4, 8}}}, {11, 12, {{1, 5, 9}, {2, 6, 7}, {3, 4, 8}}},
        {14, 15, {{1, 4, 9}, {2, 5, 6}, {3, 7, 8}}}, {16, 17, {{1, 4, 9}, {2, 5, 6}, {3, 7, 8}}},
        {14, 16, {{1, 6, 8}, {2, 7, 9}, {3, 4, 5}}}, {15, 17, {{1, 6, 8}, {2, 7, 9}, {3, 4, 5}}},
        {14, 17, {{1, 5, 7}, {2, 4, 8}, {3, 6, 9}}}, {15, 16, {{1, 5, 7}, {2, 4, 8}, {3, 6, 9}}},
        {18, 20, {{1, 2, 3}, {4, 6, 7}, {5, 8, 9}}}, {19, 21, {{1, 2, 3}, {4, 6, 7}, {5, 8, 9}}},
        {18, 21, {{1, 6, 8}, {2, 4, 9}, {3, 5, 7}}}, {19, 20, {{1, 6, 8}, {2, 4, 9}, {3, 5, 7}}}};
    return celle;
}

// First group 1 3 5 6 10 13 19 20 21, second 2 4 7 8 9 11 12 17 18.
const std::vector<Cella>& celle23() {
    // The first fourteen cells take triples of the first group, the last six triples of the
    // second. The pair 14 16 stands once in each part with different triples, so neither entry is
    // a duplicate. Twenty cells make 60 columns.
    static const std::vector<Cella> celle{{2, 9, {{1, 3, 21}, {5, 10, 13}, {6, 19, 20}}},
                                          {17, 18, {{1, 3, 21}, {5, 10, 13}, {6, 19, 20}}},
                                          {2, 17, {{1, 10, 19}, {3, 5, 20}, {6, 13, 21}}},
                                          {9, 18, {{1, 10, 19}, {3, 5, 20}, {6, 13, 21}}},
                                          {2, 18, {{1, 5, 6}, {3, 13, 19}, {10, 20, 21}}},
                                          {9, 17, {{1, 5, 6}, {3, 13, 19}, {10, 20, 21}}},
                                          {7, 8, {{1, 5, 20}, {3, 13, 21}, {6, 10, 19}}},
                                          {11, 12, {{1, 5, 20}, {3, 13, 21}, {6, 10, 19}}},
                                          {7, 11, {{1, 13, 19}, {3, 5, 6}, {10, 20, 21}}},
                                          {8, 12, {{1, 13, 19}, {3, 5, 6}, {10, 20, 21}}},
                                          {7, 12, {{1, 3, 10}, {5, 19, 21}, {6, 13, 20}}},
                                          {8, 11, {{1, 3, 10}, {5, 19, 21}, {6, 13, 20}}},
                                          {14, 16, {{1, 13, 20}, {3, 6, 10}, {5, 19, 21}}},
                                          {15, 23, {{1, 13, 20}, {3, 6, 10}, {5, 19, 21}}},
                                          {14, 16, {{2, 8, 9}, {4, 11, 17}, {7, 12, 18}}},
                                          {22, 23, {{2, 8, 9}, {4, 11, 17}, {7, 12, 18}}},
                                          {14, 22, {{2, 12, 17}, {4, 8, 18}, {7, 9, 11}}},
                                          {16, 23, {{2, 12, 17}, {4, 8, 18}, {7, 9, 11}}},
                                          {14, 23, {{2, 11, 18}, {4, 9, 12}, {7, 8, 17}}},
                                          {16, 22, {{2, 11, 18}, {4, 9, 12}, {7, 8, 17}}}};
    return celle;
}

}  // namespace

void registraRegoleO5G34(std::map<std::string, Regola, std::less<>>& regole) {
    regole.emplace(kFamiglia.Chiave(18), [] { return formatta(moduli(18, celle18()), false); });
    // The same cells as for 18; only the data chosen by n differ.
    regole.emplace(kFamiglia.Chiave(19), [] { return formatta(moduli(19, celle18()), false); });
    regole.emplace(kFamiglia.Chiave(21), [] { return formatta(moduli(21, celle21()), false); });
    regole.emplace(kFamiglia.Chiave(23), [] { return formatta(moduli(23, celle23()), false); });
}

}  // namespace klb::catalogue
