// Five-number orthogonal 3-if-3 family (every three positions in one column).
// 6 to 13 numbers are data in their stored order, and so are 15 and 19
// (coverings found by search, renumbered onto their first and last columns);
// 14 is the 3-if-3 group list
// on 14 of the 3-if-5 family renamed; 17 is the cyclic S(3,5,17),
// 18 that design renamed with columns through 18; 20 and 23 are cyclic; 21 is
// built on the lines of PG(3,2) with 42 line-free columns as data; 22 takes
// the first step of 23 and forty columns of its own, 24 that step, twenty of
// the columns of 23 through 23 and 79 columns of its own; 26 is the S(3,5,26) over
// residues modulo 13 in two layers, and 25 is derived from its column set.
#include <algorithm>
#include <cstdio>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'O', 5, "33"};

Colonne corse(int m, std::initializer_list<Colonna> basi) {
    Colonne c;
    for (const Colonna& b : basi) Accoda(c, Sviluppo(b, m));
    return c;
}

// The 14-position group list of the 3-if-5 family renamed so that, sorted
// colexicographically, it opens with 1 3 4 6 9 and closes with 3 9 12 13 14.
Colonne N14() {
    const Colonne g = ColonneDi("R5G35/gruppo14");
    if (g.size() != 43) return {};
    return colex(Rinumera(g, {2, 4, 3, 9, 5, 6, 11, 8, 13, 14, 1, 10, 7, 12}));
}

Colonne N17() {
    return corse(17, {{1, 2, 3, 7, 14}, {1, 2, 4, 10, 16}, {1, 2, 5, 8, 9}, {1, 3, 5, 10, 13}});
}

Colonne N18() {
    Colonne c = colex(Rinumera(N17(), {1, 2, 3, 16, 8, 6, 7, 15, 14, 11, 10, 4, 13, 9, 12, 5, 17}));
    for (const char* q :
         {"1 3 4 5",  "1 6 7 8",  "1 9 1011", "1 121314", "1 151617", "1 2 3 17", "3 6 1014",
          "3 7 1115", "3 8 1216", "3 9 1317", "4 6 9 16", "4 7 1417", "4 8 1113", "4 101215",
          "2 8 1114", "2 7 1213", "2 6 9 16", "2 5 1015", "5 6 1315", "5 7 9 12", "5 8 1017",
          "5 111416", "6 111217", "7 101316", "8 9 1415", "1 2 3 4"}) {
        Colonna v = col(std::string_view(q));
        v.push_back(18);
        c.push_back(v);
    }
    return c;
}

Colonne N20() {
    return corse(19, {{2, 6, 7, 10, 11},
                      {2, 5, 6, 8, 12},
                      {2, 4, 5, 10, 14},
                      {2, 7, 12, 13, 14},
                      {2, 4, 6, 9, 15},
                      {2, 9, 10, 13, 20},
                      {2, 8, 11, 13, 20}});
}

// 21: the 35 lines a, b, a xor b of positions 1..15 (PG(3,2)) fall into seven
// classes of five disjoint lines, each class with a split of 16..21 into pairs;
// every line takes each pair of its class once. The 42 line-free columns
// inside 1..15 are data. The first 78 columns, sorted, are those 42, each line
// with the pair through 16 and 16 17 18 19 20; then the other 70 line columns
// sorted, the two other columns inside 16..21 and 1 2 19 20 21.
Colonne N21() {
    struct Classe {
        Colonna rette[5];
        Colonna coppie[3];  // the pair through 16 first
    };
    static const Classe classi[] = {
        {{{1, 2, 3}, {4, 8, 12}, {5, 11, 14}, {6, 9, 15}, {7, 10, 13}},
         {{16, 21}, {17, 18}, {19, 20}}},
        {{{1, 4, 5}, {2, 13, 15}, {3, 9, 10}, {6, 8, 14}, {7, 11, 12}},
         {{16, 21}, {17, 19}, {18, 20}}},
        {{{1, 6, 7}, {2, 12, 14}, {3, 8, 11}, {4, 9, 13}, {5, 10, 15}},
         {{16, 21}, {17, 20}, {18, 19}}},
        {{{1, 8, 9}, {2, 5, 7}, {3, 12, 15}, {4, 10, 14}, {6, 11, 13}},
         {{16, 18}, {17, 21}, {19, 20}}},
        {{{1, 10, 11}, {2, 4, 6}, {3, 13, 14}, {5, 9, 12}, {7, 8, 15}},
         {{16, 17}, {18, 21}, {19, 20}}},
        {{{1, 12, 13}, {2, 8, 10}, {3, 5, 6}, {4, 11, 15}, {7, 9, 14}},
         {{16, 20}, {17, 18}, {19, 21}}},
        {{{1, 14, 15}, {2, 9, 11}, {3, 4, 7}, {5, 8, 13}, {6, 10, 12}},
         {{16, 19}, {17, 18}, {20, 21}}},
    };
    Colonne primi = ColonneDi(kFamiglia.Chiave(21) + "/senza_rette");
    if (primi.size() != 42) return {};
    Colonne altre;
    for (const Classe& k : classi)
        for (const Colonna& r : k.rette)
            for (int i = 0; i < 3; ++i) {
                Colonna c = r;
                c.insert(c.end(), k.coppie[i].begin(), k.coppie[i].end());
                (i == 0 ? primi : altre).push_back(c);
            }
    primi.push_back({16, 17, 18, 19, 20});
    Colonne out = lex(primi);
    Accoda(out, lex(altre));
    Accoda(out, {{16, 17, 18, 19, 21}, {16, 17, 18, 20, 21}, {1, 2, 19, 20, 21}});
    return out;
}

// Step 1 of the 23-number rule: six runs of 22 on positions 1..22.
Colonne passo23() {
    return corse(22, {{2, 3, 5, 8, 10},
                      {2, 7, 8, 11, 12},
                      {2, 6, 8, 9, 15},
                      {2, 4, 6, 10, 16},
                      {2, 7, 14, 15, 16},
                      {2, 5, 9, 14, 17}});
}

Colonne N23() {
    Colonne c = passo23();
    for (int d = 1; d <= 5; ++d) Accoda(c, Sviluppo({2, 2 + d, 13, 13 + d, 23}, 22, 11));
    return c;
}

Colonne N22() {
    Colonne piu = ColonneDi(kFamiglia.Chiave(22) + "/aggiunte");
    if (piu.empty()) return {};
    Colonne c = passo23();
    Accoda(c, piu);
    return lex(c);
}

// 24: step 1 of the 23-number rule, the columns a, a+11, b, b+11, 23 of twenty
// pairs (a, b), and 79 columns through 23 or 24 that are data; sorted.
Colonne N24() {
    Colonne piu = ColonneDi(kFamiglia.Chiave(24) + "/attraverso");
    if (piu.size() != 79) return {};
    Colonne c = passo23();
    static const int coppie[20][2] = {{1, 2},  {2, 6}, {2, 7},  {2, 8},  {2, 10}, {3, 4},  {3, 6},
                                      {3, 11}, {4, 6}, {4, 7},  {4, 8},  {4, 10}, {4, 11}, {5, 6},
                                      {5, 7},  {6, 8}, {6, 10}, {7, 10}, {8, 10}, {9, 11}};
    for (const auto& [a, b] : coppie) c.push_back({a, b, a + 11, b + 11, 23});
    Accoda(c, piu);
    return lex(c);
}

// The S(3,5,26): (x, s) for a residue x modulo 13 and a layer s.
Colonne insieme26() {
    static const int pos[2][13] = {{1, 3, 24, 5, 20, 19, 21, 11, 12, 4, 22, 15, 25},
                                   {2, 8, 14, 6, 9, 10, 17, 18, 26, 7, 16, 23, 13}};
    auto p = [](int x, int s) { return pos[s][((x % 13) + 13) % 13]; };
    Colonne c;
    for (int s = 0; s < 2; ++s)
        for (int b = 0; b < 13; ++b) {
            for (int a : {1, 2, 4, 8})
                c.push_back(col({p(b, 0), p(b, 1), p(b + a, s), p(b + 3 * a, s), p(b + 9 * a, s)}));
            for (int a = 1; a <= 6; ++a)
                c.push_back(col(
                    {p(b, s), p(b + a, s), p(b - a, s), p(b + 3 * a, 1 - s), p(b - 3 * a, 1 - s)}));
        }
    return lex(c);
}

// The set in lexicographic order, with its stated first three and last
// columns moved to their places.
Colonne N26() {
    Colonne c = insieme26();
    const Colonne primi{{6, 7, 13, 23, 25}, {6, 7, 12, 15, 16}, {9, 11, 17, 18, 23}};
    const Colonna ultimo{2, 12, 13, 20, 21};
    Colonne out = primi;
    for (const Colonna& v : c)
        if (std::find(primi.begin(), primi.end(), v) == primi.end() && v != ultimo)
            out.push_back(v);
    out.push_back(ultimo);
    return out;
}

Colonne N25() {
    struct Sostituzione {
        Colonna quattro;
        int posto;
    };
    static const Sostituzione sostituzioni[] = {
        {{1, 2, 18, 23}, 4},    {{1, 3, 12, 22}, 21},   {{1, 4, 16, 19}, 10},
        {{1, 5, 8, 14}, 13},    {{1, 6, 13, 15}, 7},    {{1, 7, 20, 24}, 17},
        {{1, 9, 17, 25}, 2},    {{1, 10, 11, 21}, 3},   {{2, 3, 11, 20}, 14},
        {{2, 4, 7, 17}, 24},    {{2, 5, 9, 19}, 24},    {{2, 6, 21, 22}, 7},
        {{2, 8, 12, 16}, 6},    {{2, 10, 15, 24}, 13},  {{2, 13, 14, 25}, 23},
        {{3, 4, 10, 14}, 12},   {{3, 5, 18, 25}, 6},    {{3, 6, 19, 23}, 10},
        {{3, 7, 8, 13}, 25},    {{3, 9, 15, 21}, 19},   {{3, 16, 17, 24}, 15},
        {{4, 5, 22, 23}, 13},   {{4, 6, 24, 25}, 23},   {{4, 8, 18, 21}, 6},
        {{4, 9, 11, 13}, 2},    {{4, 12, 15, 20}, 6},   {{5, 6, 7, 10}, 16},
        {{5, 11, 15, 17}, 25},  {{5, 12, 21, 24}, 10},  {{5, 13, 16, 20}, 11},
        {{6, 8, 9, 20}, 1},     {{6, 11, 16, 18}, 15},  {{6, 12, 14, 17}, 7},
        {{7, 9, 12, 23}, 16},   {{7, 11, 14, 22}, 20},  {{7, 15, 18, 19}, 12},
        {{7, 16, 21, 25}, 15},  {{8, 10, 17, 19}, 21},  {{8, 11, 23, 24}, 2},
        {{8, 15, 22, 25}, 16},  {{9, 10, 16, 22}, 18},  {{9, 14, 18, 24}, 15},
        {{10, 12, 13, 18}, 19}, {{10, 20, 23, 25}, 17}, {{11, 12, 19, 25}, 3},
        {{13, 17, 21, 23}, 24}, {{13, 19, 22, 24}, 4},  {{14, 15, 16, 23}, 12},
        {{14, 19, 20, 21}, 12}, {{17, 18, 20, 22}, 10},
    };
    const Colonne via{{2, 4, 13, 23, 24}, {3, 10, 12, 19, 21}, {6, 7, 12, 15, 16}};
    Colonne out;
    for (const Colonna& v : insieme26()) {
        if (v.back() != 26) {
            if (std::find(via.begin(), via.end(), v) == via.end()) out.push_back(v);
            continue;
        }
        const Colonna quattro(v.begin(), v.end() - 1);
        for (const auto& s : sostituzioni)
            if (s.quattro == quattro) {
                Colonna w = quattro;
                w.push_back(s.posto);
                std::sort(w.begin(), w.end());
                out.push_back(w);
            }
    }
    return out.size() == 257 ? colex(out) : Colonne{};
}

}  // namespace

void registraRegoleO5G33(std::map<std::string, Regola, std::less<>>& regole) {
    auto regola = [&](int n, Colonne (*f)()) {
        regole.emplace(kFamiglia.Chiave(n), [f] { return formatta(f(), false); });
    };
    regola(14, N14);
    regola(17, N17);
    regola(18, N18);
    regola(20, N20);
    regola(21, N21);
    regola(22, N22);
    regola(23, N23);
    regola(24, N24);
    regola(25, N25);
    regola(26, N26);
}

}  // namespace klb::catalogue
