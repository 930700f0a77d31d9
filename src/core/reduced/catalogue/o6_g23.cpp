// Six-number orthogonal 2-if-3 family (9 to 90 numbers). Every table splits
// its positions into two parts, each covered pairwise, so that among any three
// positions two share a part and so a column. The parts come from the 2-if-2
// tables (renumbered or raised) or from the column groups below; a group
// several tables name is one list, built once here and used by all of them.
#include "core/reduced/catalogue/o6_g23.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

std::string chiave(int n) { return chiaveO6(n, "23"); }

// The union of parts; empty when any part is missing (the table is then not
// available rather than short of columns).
Colonne unione(std::initializer_list<Colonne> parti) {
    Colonne out;
    for (const auto& p : parti) {
        if (p.empty()) return {};
        Accoda(out, p);
    }
    return out;
}

// "The 2-if-2 table on n renumbered (x1 .. xn)".
Colonne rinumerata(int n, const std::vector<int>& x) {
    Colonne c = coperturaCoppie(n);
    return c.empty() ? c : Rinumera(c, x);
}

// The 2-if-2 table on as many numbers as `posizioni`, placed on them in order.
Colonne sulle(const std::vector<int>& posizioni) {
    return rinumerata(static_cast<int>(posizioni.size()), posizioni);
}

// The positions 1..n not in `parte`.
std::vector<int> resto(int n, const std::vector<int>& parte) {
    std::vector<int> r;
    for (int p = 1; p <= n; ++p)
        if (std::find(parte.begin(), parte.end(), p) == parte.end()) r.push_back(p);
    return r;
}

int massimo(const Colonne& c) {
    int m = 0;
    for (const auto& v : c)
        if (!v.empty()) m = std::max(m, v.back());
    return m;
}

// ---- Column groups ---------------------------------------------------------

// A doubled seven-point plane on the 14 positions of the tables on 32, 33 and
// 35 numbers: the 2-if-2 table on 14 (twin pairs p, p + 7) renumbered so that
// its twin pairs land on (7 19) (8 27) (9 17) (12 23) (15 16) (20 21) (24 32).
// The table on 31 numbers holds the same columns with 3 in place of 32.
Colonne sette(int alPostoDi32) {
    return rinumerata(14, {7, 8, 9, 12, 15, 20, 24, 19, 27, 17, 23, 16, 21, alPostoDi32});
}

// A pair covering of 18 positions by 12 columns: six twin pairs in two triples
// and six single positions. One column holds the singles, each triple of twin
// pairs fills one column, and the nine others hold one twin pair of each triple
// with two singles, the singles taken in pairs along a Latin square so that
// every twin pair meets every single exactly once.
Colonne gemelleDiciotto(const std::array<std::array<int, 2>, 6>& gemelle,
                        const std::array<int, 6>& singole) {
    Colonne out;
    out.push_back(col({singole[0], singole[1], singole[2], singole[3], singole[4], singole[5]}));
    for (int t = 0; t < 2; ++t) {
        Colonna c;
        for (int i = 0; i < 3; ++i)
            c.push_back(gemelle[3 * t + i][0]), c.push_back(gemelle[3 * t + i][1]);
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int k = (i + j) % 3;
            out.push_back(col({gemelle[i][0], gemelle[i][1], gemelle[3 + j][0], gemelle[3 + j][1],
                               singole[2 * k], singole[2 * k + 1]}));
        }
    return out;
}

// A projective plane of order 5: the cyclic 2-if-2 table on 31 renumbered.
// In piano31A the line on 26..31 is a column and (1 2 15 18 20 30) the first;
// piano31B has first (1 2 5 15 20 31) and last (18 19 21 22 26 31) and is
// neither the cyclic table's columns nor invariant under p -> p + 1. Both
// permutations come from tools/catalogue/rename/onto_2if3.cpp (seed 1).
Colonne piano31A() {
    return rinumerata(31, {16, 8,  19, 4,  17, 18, 24, 27, 31, 9,  29, 10, 3,  25, 22, 26,
                           13, 12, 15, 30, 21, 1,  5,  23, 11, 28, 20, 7,  14, 6,  2});
}
Colonne piano31B() {
    return rinumerata(31, {11, 10, 2,  27, 18, 25, 13, 7, 23, 16, 30, 12, 24, 4,  9, 20,
                           5,  22, 31, 6,  19, 29, 14, 1, 28, 21, 3,  15, 8,  26, 17});
}

// The groups CoperturaNNB: the 2-if-2 table on NN renumbered so that the
// group's first and last columns (and the two stated columns of 26B) come out;
// the permutations come from tools/catalogue/rename/onto_2if3.cpp (group, seed,
// 400000 steps: 19B 1, 22B 1, 24B 1, 25B 3, 26B 4, 28B 1, 33B 2, 35B 2, 43B 1, 44B 1). The first
// and last columns of 22B cannot both be had from the doubled table on 22
// (its columns share 0 or 2 positions), nor those of 28B with every text in 12
// characters: these two keep the first.
Colonne Copertura(int s) {
    switch (s) {
        case 19:
            return rinumerata(19,
                              {15, 5, 2, 7, 9, 6, 18, 13, 11, 19, 17, 4, 12, 14, 8, 16, 3, 1, 10});
        case 22:
            return rinumerata(22, {16, 22, 6,  10, 4, 7,  3,  11, 2, 21, 12,
                                   5,  19, 20, 18, 8, 13, 14, 1,  9, 17, 15});
        case 24:
            return rinumerata(24, {22, 16, 3,  23, 1, 12, 14, 20, 11, 10, 21, 6,
                                   5,  8,  17, 19, 7, 13, 4,  9,  24, 15, 18, 2});
        case 25:
            return rinumerata(25, {4, 21, 17, 14, 16, 3,  1,  10, 8,  7,  22, 20, 6,
                                   2, 25, 5,  23, 12, 24, 19, 9,  13, 18, 11, 15});
        case 26:
            return rinumerata(26, {8, 7, 18, 17, 25, 26, 20, 6,  3,  16, 2, 21, 13,
                                   9, 1, 12, 19, 4,  22, 24, 10, 15, 11, 5, 23, 14});
        case 28:
            return rinumerata(28, {2,  5, 12, 22, 16, 21, 27, 24, 17, 3,  14, 7, 23, 19,
                                   18, 6, 28, 15, 26, 1,  13, 20, 9,  25, 8,  4, 11, 10});
        case 33:
            return rinumerata(33, {1,  2,  15, 17, 13, 20, 27, 31, 24, 25, 16, 32, 18, 28, 4, 6, 29,
                                   33, 21, 8,  11, 19, 12, 9,  14, 5,  7,  22, 10, 30, 26, 3, 23});
        case 35:
            return rinumerata(35,
                              {26, 15, 14, 27, 22, 1, 35, 6,  29, 34, 33, 30, 13, 2, 19, 28, 20, 18,
                               25, 10, 16, 24, 7,  4, 31, 11, 17, 9,  23, 21, 32, 5, 12, 3,  8});
        case 43:
            return rinumerata(43, {19, 22, 28, 38, 15, 9,  30, 33, 37, 40, 41, 21, 11, 42, 31,
                                   17, 32, 13, 39, 25, 16, 29, 36, 12, 34, 26, 23, 20, 10, 24,
                                   18, 27, 8,  35, 7,  14, 43, 3,  6,  1,  5,  2,  4});
        case 44:
            return rinumerata(44, {43, 31, 5,  27, 11, 38, 3,  2,  9,  41, 20, 13, 29, 14, 33,
                                   32, 16, 8,  28, 44, 34, 17, 4,  21, 24, 39, 35, 1,  26, 37,
                                   15, 12, 42, 40, 10, 30, 36, 22, 19, 7,  25, 23, 18, 6});
        default:
            return {};
    }
}

// The plane on the 31 positions other than 19, and the seven columns through 19.
Colonne copertura32B() {
    std::vector<int> x;
    for (int p = 1; p <= 31; ++p) x.push_back(p < 19 ? p : p + 1);
    return unione(
        {rinumerata(31, x), cols({"1 2 4 192429", "2 9 15192932", "3 9 14192026", "5 1112171930",
                                  "6 7 16192131", "8 1018192728", "131519222325"})});
}

// Twin pair (1 2) and six blocks of seven over a transversal design of Z7.
Colonne copertura44C() {
    const int b[6][7] = {{15, 16, 17, 18, 19, 20, 21}, {9, 10, 11, 12, 13, 14, 22},
                         {3, 4, 5, 6, 7, 8, 23},       {39, 40, 41, 42, 43, 44, 24},
                         {33, 34, 35, 36, 37, 38, 25}, {27, 28, 29, 30, 31, 32, 26}};
    Colonne out;
    for (int a = 0; a < 7; ++a)
        for (int v = 0; v < 7; ++v) {
            Colonna c{b[0][a], b[1][v]};
            for (int k = 1; k <= 4; ++k) c.push_back(b[k + 1][((v - k * a) % 7 + 7) % 7]);
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    for (const auto& x : b) {
        out.push_back(col({1, 2, x[0], x[1], x[2], x[6]}));
        out.push_back(col({1, 2, x[3], x[4], x[5], x[6]}));
        out.push_back(col({x[0], x[1], x[2], x[3], x[4], x[5]}));
    }
    return lex(out);
}

// Position 31 and six blocks of eight: a transversal design TD(6, 8) across
// the blocks, then three columns per block joining its positions and 31.
Colonne copertura49B() {
    const int b[6][8] = {{1, 3, 8, 11, 14, 16, 22, 41},   {2, 5, 12, 23, 24, 27, 40, 43},
                         {4, 10, 33, 34, 36, 42, 47, 49}, {6, 26, 32, 38, 39, 44, 45, 48},
                         {7, 18, 19, 20, 21, 28, 35, 46}, {9, 13, 15, 17, 25, 29, 30, 37}};
    // Label 0 of each group of the design lands on the block's position in the
    // first column (1 2 13 21 34 45).
    const int scarto[6] = {0, 0, 3, 6, 4, 1};
    Colonne out;
    for (const auto& t : Trasversali(8)) {
        Colonna c;
        for (int p : t) {
            const int g = (p - 1) / 8, l = (p - 1) % 8;
            c.push_back(b[g][(l + scarto[g]) % 8]);
        }
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    for (const auto& x : b) {
        out.push_back(col({x[0], x[1], x[2], x[3], x[5], 31}));
        out.push_back(col({x[0], x[3], x[4], x[6], x[7], 31}));
        out.push_back(col({x[1], x[2], x[4], x[5], x[6], x[7]}));
    }
    return lex(out);
}

// Twin pairs (1 2) and (3 4) over 46 positions: the 2-if-2 table on 46
// renumbered (rename/cover46b.py), held in the data.
Colonne copertura46B() {
    Colonne out;
    if (auto d = Registro::istanza().dati("O6N90F0G23V01/Copertura46B"))
        for (const auto& s : *d) out.push_back(col(s));
    return out;
}

// A range source: a group by name, or the 2-if-2 table on that many numbers.
Colonne fonte(std::string_view nome) {
    if (!nome.empty() && nome.front() >= '0' && nome.front() <= '9')
        return coperturaCoppie(std::stoi(std::string(nome)));
    return gruppoO6G23(nome);
}

// Two ranges: `a` on 1..a and `b` raised by the first range's size.
Colonne intervalli(std::string_view a, std::string_view b) {
    Colonne basso = fonte(a), alto = fonte(b);
    if (basso.empty() || alto.empty()) return {};
    return lex(unione({basso, Alza(alto, massimo(basso))}));
}

// ---- The tables on 9 to 30 numbers ----------------------------------------

// Part B (2 4 5 6 10 11 13 14 18) of the tables on 19, 21, 22 and 23 numbers.
Colonne parteB19() { return rinumerata(9, {2, 4, 18, 5, 10, 11, 6, 13, 14}); }
// Part A of the tables on 25 and 26 numbers.
Colonne parteA25() { return rinumerata(14, {1, 3, 12, 7, 15, 9, 20, 8, 24, 23, 19, 16, 17, 21}); }

Colonne Piccola(int n) {
    switch (n) {
        case 9:
            return unione({Colonne{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}}});
        case 10:
            return unione({Colonne{{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}}});
        case 11:
            return unione({Colonne{{1, 2, 7, 8, 9, 10}, {2, 3, 4, 5, 6, 11}}});
        case 12:
            return unione({Colonne{{1, 3, 5, 9, 10, 12}, {2, 4, 6, 7, 8, 11}}});
        case 13:
            return unione({Colonne{{1, 2, 4, 5, 7, 12},
                                   {1, 4, 6, 7, 8, 10},
                                   {1, 6, 7, 8, 10, 12},
                                   {2, 3, 5, 9, 11, 13}}});
        case 14:
            return unione({Colonne{{1, 3, 7, 9, 11, 12},
                                   {1, 4, 5, 6, 7, 11},
                                   {2, 4, 8, 10, 13, 14},
                                   {3, 5, 6, 9, 11, 12}}});
        case 15:
            return unione(
                {rinumerata(9, {1, 6, 9, 2, 8, 10, 3, 7, 15}), Colonne{{4, 5, 11, 12, 13, 14}}});
        case 16:
            return unione({rinumerata(10, {2, 6, 1, 3, 7, 9, 8, 15, 12, 16}),
                           Colonne{{4, 5, 10, 11, 13, 14}}});
        case 17:
            return unione(
                {rinumerata(9, {2, 15, 17, 3, 7, 8, 4, 5, 10}),
                 Colonne{{1, 6, 9, 11, 13, 16}, {1, 11, 12, 13, 14, 16}, {6, 9, 10, 12, 14, 15}}});
        case 18:
            return unione({rinumerata(9, {1, 13, 18, 6, 7, 10, 8, 11, 17}),
                           rinumerata(9, {2, 3, 16, 4, 14, 15, 5, 9, 12})});
        case 19:
            return unione({rinumerata(10, {1, 8, 3, 7, 9, 17, 12, 15, 16, 19}), parteB19()});
        case 20:
            return unione({rinumerata(10, {4, 7, 1, 3, 10, 13, 8, 20, 11, 17}),
                           rinumerata(10, {2, 18, 5, 6, 12, 14, 9, 15, 16, 19})});
        case 21:
            return unione({parteB19(), Colonne{{1, 3, 7, 8, 12, 21},
                                               {1, 8, 9, 17, 20, 21},
                                               {1, 8, 12, 15, 16, 19},
                                               {3, 7, 9, 16, 17, 19},
                                               {3, 15, 16, 19, 20, 21},
                                               {7, 9, 12, 15, 17, 20}}});
        case 22:
            return unione(
                {rinumerata(13, {19, 1, 8, 15, 16, 12, 9, 17, 3, 22, 7, 20, 21}), parteB19()});
        case 23:
            return unione(
                {rinumerata(14, {1, 3, 12, 7, 15, 9, 20, 8, 22, 23, 19, 16, 17, 21}), parteB19()});
        case 24:
            return unione({rinumerata(10, {1, 20, 3, 12, 16, 18, 5, 8, 10, 14}),
                           rinumerata(14, {2, 4, 7, 6, 23, 19, 11, 13, 9, 15, 17, 24, 22, 21})});
        case 25:
            return unione({parteA25(), Colonne{{1, 2, 3, 4, 5, 22},
                                               {2, 4, 5, 6, 14, 18},
                                               {2, 6, 11, 14, 18, 22},
                                               {2, 10, 13, 14, 18, 25},
                                               {4, 5, 10, 11, 13, 25},
                                               {5, 6, 10, 13, 22, 25}}});
        case 26:
            return unione({parteA25(), Colonne{{2, 4, 5, 11, 22, 26},
                                               {2, 6, 11, 14, 18, 22},
                                               {2, 10, 13, 14, 18, 25},
                                               {4, 5, 6, 14, 18, 26},
                                               {4, 10, 11, 13, 25, 26},
                                               {5, 6, 10, 13, 22, 25}}});
        case 27:
            return unione({rinumerata(14, {1, 2, 9, 6, 7, 17, 13, 15, 12, 16, 25, 22, 23, 19}),
                           Colonne{{3, 4, 8, 14, 18, 26},
                                   {3, 5, 18, 20, 21, 24},
                                   {3, 10, 11, 18, 26, 27},
                                   {4, 5, 11, 14, 20, 27},
                                   {4, 8, 10, 21, 24, 27},
                                   {5, 8, 10, 11, 20, 26},
                                   {10, 11, 14, 21, 24, 26}}});
        case 28:
            return unione({rinumerata(14, {1, 4, 8, 7, 13, 9, 15, 26, 19, 16, 28, 14, 20, 25}),
                           rinumerata(14, {2, 3, 22, 5, 18, 10, 6, 17, 11, 23, 27, 24, 21, 12})});
        case 29:
            return unione({rinumerata(14, {3, 7, 9, 8, 12, 15, 20, 24, 19, 17, 27, 23, 16, 21}),
                           Colonne{{1, 2, 3, 13, 14, 18},
                                   {1, 2, 5, 6, 11, 13},
                                   {1, 2, 10, 14, 18, 25},
                                   {1, 4, 5, 6, 25, 26},
                                   {1, 13, 22, 25, 28, 29},
                                   {2, 4, 22, 26, 28, 29},
                                   {4, 5, 6, 14, 18, 26},
                                   {4, 10, 11, 13, 25, 26},
                                   {5, 6, 10, 22, 28, 29},
                                   {11, 14, 18, 22, 28, 29}}});
        case 30:
            return unione(
                {rinumerata(14, {1, 3, 6, 7, 25, 8, 9, 23, 14, 16, 27, 28, 26, 15}),
                 rinumerata(16, {2, 4, 12, 11, 22, 18, 5, 21, 10, 19, 24, 17, 29, 13, 20, 30})});
        default:
            return {};
    }
}

// ---- The tables on 31 to 48 numbers whose parts interleave ---------------

// The 18 positions of the smaller part of the tables on 38, 39 and 44 numbers,
// and the columns the tables on 38 and 39 carry on them.
const std::vector<int> kParte38 = {1,  3,  5,  8,  10, 11, 12, 15, 17,
                                   22, 26, 29, 30, 31, 34, 35, 36, 38};
Colonne parte38() { return sulle(kParte38); }

// Smaller part on its own columns, the rest on the 2-if-2 table of its size.
Colonne intrecciata(int n, const Colonne& piccola, const std::vector<int>& posizioni) {
    return lex(unione({piccola, sulle(resto(n, posizioni))}));
}
Colonne intrecciata(int n, const std::vector<int>& posizioni) {
    return intrecciata(n, sulle(posizioni), posizioni);
}

// The 17-position part of the table on 31 numbers: the 2-if-2 table on 17
// renumbered, where the column (1 2 4 26 28 29) gives up 28, whose pairs there
// other columns hold, to position 3 of the other part: the joined column
// (1 2 3 4 26 29), first of the table.
Colonne parte17di31() {
    Colonne c = rinumerata(17, {10, 13, 1, 14, 18, 2, 4, 5, 6, 11, 22, 25, 28, 26, 30, 31, 29});
    for (auto& v : c)
        if (v == col({1, 2, 4, 26, 28, 29})) v = col({1, 2, 3, 4, 26, 29});
    return c;
}

const std::vector<int> kSette = {7, 8, 9, 12, 15, 16, 17, 19, 20, 21, 23, 24, 27, 32};

Colonne media(int n) {
    switch (n) {
        case 31:
            return lex(unione({sette(3), parte17di31()}));
        case 32:
            return lex(
                unione({sette(32),
                        gemelleDiciotto({{{1, 10}, {4, 25}, {5, 6}, {14, 18}, {22, 28}, {30, 31}}},
                                        {2, 3, 11, 13, 26, 29})}));
        case 33:
        case 35:
            return intrecciata(n, sette(32), kSette);
        case 34:
            // Own columns on both ranges: the 2-if-2 tables on 16 and 18 renumbered
            // so that (1 2 3 4 8 11) and (17 18 19 21 33 34) lead their ranges.
            return lex(
                unione({rinumerata(16, {1, 2, 3, 4, 8, 11, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16}),
                        Alza(rinumerata(18, {4, 1, 3, 17, 6, 7, 8, 9, 10, 11, 2, 5, 18, 12, 13, 14,
                                             15, 16}),
                             16)}));
        case 36:
            return lex(
                unione({gemelleDiciotto({{{1, 26}, {3, 35}, {8, 15}, {10, 22}, {17, 29}, {32, 36}}},
                                        {5, 11, 12, 30, 31, 34}),
                        gemelleDiciotto({{{4, 14}, {6, 16}, {7, 27}, {9, 21}, {18, 20}, {23, 25}}},
                                        {2, 13, 19, 24, 28, 33})}));
        case 37:
            return intrecciata(
                37, {1, 3, 5, 8, 10, 11, 12, 15, 17, 22, 26, 29, 30, 31, 32, 34, 35, 36});
        case 38:
        case 39:
            return intrecciata(n, parte38(), kParte38);
        case 40:
            return intrecciata(
                40,
                gemelleDiciotto({{{8, 27}, {9, 17}, {15, 16}, {20, 21}, {22, 39}, {37, 38}}},
                                {7, 12, 19, 23, 24, 32}),
                {7, 8, 9, 12, 15, 16, 17, 19, 20, 21, 22, 23, 24, 27, 32, 37, 38, 39});
        case 41:
            return intrecciata(
                41, {2, 6, 7, 9, 13, 16, 18, 19, 20, 23, 24, 29, 30, 31, 32, 36, 37, 39});
        case 42:
            return intrecciata(
                42, {1, 2, 4, 8, 12, 15, 17, 19, 22, 28, 29, 30, 31, 32, 33, 35, 39, 42});
        case 43:
            return intrecciata(
                43, {2, 3, 5, 8, 10, 11, 12, 13, 16, 17, 19, 20, 21, 24, 29, 33, 35, 38});
        case 44:
            return intrecciata(
                44,
                gemelleDiciotto({{{1, 26}, {3, 35}, {8, 15}, {10, 22}, {17, 29}, {36, 38}}},
                                {5, 11, 12, 30, 31, 34}),
                kParte38);
        case 46:
            return intrecciata(
                46, {1, 3, 4, 5, 11, 14, 16, 17, 20, 24, 27, 29, 30, 31, 34, 35, 37, 38, 40, 45});
        case 47:
            return intrecciata(47, {1,  3,  5,  6,  9,  13, 16, 18, 21, 22, 23,
                                    24, 26, 28, 30, 33, 34, 37, 42, 45, 47});
        case 48:
            return intrecciata(48, {1,  2,  3,  7,  9,  10, 11, 13, 14, 15, 18,
                                    22, 32, 36, 38, 39, 40, 42, 44, 46, 47, 48});
        default:
            return {};
    }
}

// ---- The tables on 45 to 90 numbers ----------------------------------------

struct Intervalli {
    int n;
    const char* basso;
    const char* alto;
};

// Sources of the two ranges: a group name or the size of a 2-if-2 table.
constexpr Intervalli kIntervalli[] = {
    {45, "14", "31"},
    {49, "18", "31"},
    {50, "31", "Copertura19B"},
    {51, "Copertura26B", "Copertura25B"},
    {52, "Copertura26B", "Copertura26B"},
    {53, "31", "Copertura22B"},
    {54, "Copertura28B", "Copertura26B"},
    {55, "31", "Copertura24B"},
    {56, "Copertura25B", "31"},
    {57, "Copertura26B", "31"},
    {58, "27", "31"},
    {59, "31", "Copertura28B"},
    {62, "Piano31A", "Piano31A"},
    {63, "Piano31B", "Copertura32B"},
    {64, "Piano31B", "Copertura33B"},
    {66, "Piano31B", "Copertura35B"},
    {67, "Piano31B", "36"},
    {68, "34", "34"},
    {69, "34", "35"},
    {70, "Copertura35B", "Copertura35B"},
    {71, "Piano31B", "40"},
    {72, "Piano31B", "41"},
    {73, "Piano31B", "42"},
    {74, "34", "40"},
    {75, "Copertura35B", "40"},
    {76, "Copertura35B", "41"},
    {77, "Piano31B", "46"},
    {78, "Copertura35B", "Copertura43B"},
    {79, "Copertura35B", "Copertura44B"},
    {80, "40", "40"},
    {81, "40", "41"},
    {82, "41", "41"},
    {83, "40", "Copertura43B"},
    {84, "40", "Copertura44B"},
    {85, "40", "45"},
    {86, "40", "46"},
    {87, "41", "46"},
    {88, "Copertura44B", "Copertura44B"},
    {89, "40", "Copertura49B"},
};

// The 90-number table: copertura44C on 1, 2 and 19..60, copertura46B on 3..18
// and 61..90, both placements keeping the order of positions.
Colonne N90() {
    Colonne a = copertura44C(), b = copertura46B();
    if (a.empty() || b.empty()) return {};
    for (auto& c : a)
        for (int& p : c)
            if (p > 2) p += 16;
    for (auto& c : b)
        for (int& p : c) p += p <= 16 ? 2 : 44;
    return lex(unione({a, b}));
}

Colonne Grande(int n) {
    switch (n) {
        // The cyclic 2-if-2 table on 31 in its own order, with the upper range
        // before (60) or after it (61, 65).
        case 60:
            return unione({Alza(lex(coperturaCoppie(29)), 31), coperturaCoppie(31)});
        case 61:
            return unione({coperturaCoppie(31), Alza(coperturaCoppie(30), 31)});
        case 65:
            return unione({coperturaCoppie(31), Alza(lex(coperturaCoppie(34)), 31)});
        case 90:
            return N90();
        default:
            break;
    }
    for (const auto& r : kIntervalli)
        if (r.n == n) return intervalli(r.basso, r.alto);
    return {};
}

// Tables that write a one-digit position as a zero and its digit.
bool conZeri(int n) { return n == 61 || n == 65 || n == 68 || n == 69 || n == 74 || n == 85; }

std::vector<std::string> formattaConZeri(const Colonne& c) {
    std::vector<std::string> out;
    for (const auto& v : c) {
        std::string s;
        for (int p : v) {
            char b[8];
            std::snprintf(b, sizeof b, "%02d", p);
            s += b;
        }
        out.push_back(s);
    }
    return out;
}

std::vector<std::string> Stringhe(int n) {
    Colonne c = n <= 30 ? lex(Piccola(n)) : n <= 48 && n != 45 ? media(n) : Grande(n);
    if (c.empty()) return {};
    if (conZeri(n)) return formattaConZeri(c);
    // Only the tables on 10 and 16 keep the blank after a last one-digit field.
    return formatta(c, n == 10 || n == 16);
}

}  // namespace

Colonne gruppoO6G23(std::string_view nome) {
    if (nome == "Piano31A") return lex(piano31A());
    if (nome == "Piano31B") return lex(piano31B());
    if (nome == "Copertura32B") return lex(copertura32B());
    if (nome == "Copertura44C") return copertura44C();
    if (nome == "Copertura46B") return copertura46B();
    if (nome == "Copertura49B") return copertura49B();
    if (nome.substr(0, 9) == "Copertura" && nome.size() == 12 && nome.back() == 'B')
        return lex(Copertura(std::stoi(std::string(nome.substr(9, 2)))));
    return {};
}

void registraRegoleO6G23(std::map<std::string, Regola, std::less<>>& regole) {
    for (int n = 9; n <= 90; ++n) regole.emplace(chiave(n), [n] { return Stringhe(n); });
}

}  // namespace klb::catalogue
