// Four-number orthogonal 2-if-3 family: the positions fall into two groups and
// any two positions of a group share a column, so of any three positions two
// share one. The tables of 6 to 18 and 20 numbers are data; the others are the
// union, in ascending order, of the pair coverings their groups hold (placed on
// a run by Alza, on interleaved positions by a renaming or the shared lists)
// and the few columns through a new position or across the groups. A table
// whose covering the program lacks answers "not available".
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/o4_coverings.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'O', 4, "23"};

// Empty when any part is missing, so the table answers "not available".
Colonne Unione(std::initializer_list<Colonne> parti) {
    Colonne out;
    for (const auto& p : parti) {
        if (p.empty()) return {};
        Accoda(out, p);
    }
    return lex(out);
}

Colonne Coppie(int v, int lista = 1) { return quattro::coperturaCoppie(v, lista); }

// Two runs 1..a and a+1..n, each holding its covering.
Colonne contigue(const Colonne& primo, int a, const Colonne& secondo) {
    return Unione({primo, Alza(secondo, a)});
}

// The first group of the tables of 20, 22 and 23 numbers: the 20-number table's
// columns inside 1, 2, 4, 7, 8, 10, 13, 14, 15, 18 and the column that the
// 20-number table's columns across stand in for.
Colonne lista10() {
    const Colonne t20 = ColonneDi(kFamiglia.Chiave(20));
    if (t20.empty()) return {};
    const std::vector<int> gruppo = {1, 2, 4, 7, 8, 10, 13, 14, 15, 18};
    Colonne out;
    for (const auto& c : t20)
        if (std::all_of(c.begin(), c.end(), [&](int p) {
                return std::find(gruppo.begin(), gruppo.end(), p) != gruppo.end();
            }))
            out.push_back(c);
    out.push_back(col({7, 8, 14, 15}));
    return lex(out);
}

// A list carried onto a group's positions by a renaming (entry i: where its
// position i goes); empty while the list or its renaming is missing.
Colonne posta(const Colonne& lista, const std::vector<int>& nomi) {
    if (lista.empty() || nomi.empty()) return {};
    return Rinumera(lista, nomi);
}

// The tables of two runs, 1..a and a+1..n: n and a.
struct Taglio {
    int n, a;
};
constexpr Taglio kTagli[] = {{21, 13}, {36, 18}, {38, 16}, {40, 18}, {51, 23}, {52, 24}, {53, 25},
                             {54, 26}, {55, 27}, {56, 28}, {57, 27}, {58, 28}, {59, 28}, {60, 30},
                             {61, 30}, {62, 31}, {63, 30}, {64, 31}, {65, 28}, {66, 33}, {67, 30},
                             {68, 31}, {69, 32}, {70, 33}, {71, 34}, {72, 35}, {73, 36}, {74, 37},
                             {75, 35}, {76, 36}, {77, 37}, {78, 38}, {79, 37}, {82, 40}, {84, 42}};

Colonne Lista(const char* nome) { return ColonneDi(std::string("O4G23/lista") + nome); }
// The columns of its own of one group of the table on n numbers (found by search,
// or for 37 built from parallel classes and orbits).
Colonne propria(int n) { return ColonneDi("O4G23/propria" + std::to_string(n)); }

Colonne Tabella(int n) {
    for (const auto& t : kTagli)
        if (t.n == n) return contigue(Coppie(t.a), t.a, Coppie(n - t.a));
    switch (n) {
        case 22:
            return Unione({lista10(), propria(22)});
        case 23:
            return Unione({lista10(), Lista("13a")});
        case 24:
            return Unione({propria(24), Lista("13a")});
        case 25:
            return Unione({propria(25), Lista("13a")});
        case 26:
            return Unione({Lista("13b"), Lista("13a")});
        case 27:
            return Unione({Lista("13b"), Lista("13a"),
                           cols({"1 2 4 27", "1 2 2627", "7 8 1027", "13141527", "18242527"})});
        case 28:
            return Unione({propria(28), Lista("13a")});
        case 29:
            return Unione({Lista("16a"), Lista("13a")});
        case 30:
            return Unione({Lista("16a"), Lista("13a"),
                           cols({"3 5 6 30", "9 111230", "16171930", "20212230", "1 2 2330"})});
        // The second group's own columns leave 3-30, 3-31 and 30-31 to the
        // column across.
        case 31:
            return Unione({Lista("16a"), propria(31), cols({"1 3 3031"})});
        case 32:
            return Unione({Lista("16a"), Lista("16b")});
        case 33:
            return Unione(
                {Lista("16a"), Lista("16b"),
                 cols({"1 2 4 33", "1 2 2933", "7 8 1033", "13141533", "18242533", "26272833"})});
        // Renamings of the coverings onto interleaved groups, chosen so that the
        // table opens and closes with its columns "1 2 1024" / "24252629" (34)
        // and "1 2 1439" / "29303739" (39); the second group of 41 closes the
        // table with "26293640" (tools/catalogue/rename/ends_2if3.py).
        case 34:
            return Unione({Rinumera(Coppie(18), {13, 15, 25, 26, 2, 33, 18, 8, 29, 24, 4, 34, 1, 27,
                                                 28, 10, 14, 7}),
                           Lista("16b")});
        case 39:
            return Unione({Rinumera(Coppie(21), {35, 18, 20, 1,  12, 2,  26, 29, 17, 25, 14,
                                                 4,  11, 6,  27, 39, 37, 5,  30, 34, 13}),
                           Rinumera(Coppie(18), {8, 38, 24, 32, 16, 9, 36, 22, 19, 15, 21, 10, 23,
                                                 28, 31, 33, 3, 7})});
        case 35:
            return Unione({propria(35), Lista("16b")});
        // The first group's own columns leave 2-9, 2-19 and 9-19 to the column
        // across; the second group's renaming closes it before "20253334"
        // (tools/catalogue/rename/groups_2if3.py 37 1 270).
        case 37:
            return Unione(
                {propria(37),
                 posta(Coppie(16), {12, 26, 21, 29, 6, 16, 14, 32, 31, 30, 24, 13, 15, 18, 27, 17}),
                 cols({"2 9 1419"})});
        case 41:
            return Unione(
                {propria(41), Rinumera(Coppie(22), {35, 10, 29, 8,  11, 14, 26, 2,  12, 3,  33,
                                                    36, 23, 4,  30, 6,  5,  40, 39, 32, 37, 18})});
        // 42 to 50: interleaved groups each holding the covering of its size,
        // renamed so that the table opens and closes with its columns, the four
        // columns of a pair in four stand at their elements (44: 10-12 at 5, 37,
        // 48, 49 and 28-41 at 69, 70, 74, 78) and no column but 50's ninth lies
        // below 10 (tools/catalogue/rename/groups_2if3.py N 1, 47 with seed 2).
        // The first group of 42 is the list of 21 on its positions in order.
        case 42:
            return Unione({posta(Coppie(21), {1,  2,  3,  6,  7,  12, 14, 15, 17, 18, 24,
                                              25, 26, 28, 30, 31, 33, 35, 36, 41, 42}),
                           posta(Coppie(21), {23, 13, 38, 40, 21, 5,  37, 8,  34, 16, 22,
                                              29, 32, 27, 19, 10, 20, 9,  39, 4,  11})});
        case 43:
            return Unione({posta(Coppie(22), {7,  40, 41, 20, 24, 38, 17, 22, 25, 33, 19,
                                              21, 1,  4,  34, 42, 39, 14, 13, 30, 3,  29}),
                           posta(Coppie(21), {23, 35, 10, 12, 37, 32, 9,  27, 2,  18, 5,
                                              31, 15, 43, 28, 6,  8,  11, 16, 26, 36})});
        case 44:
            return Unione({posta(Coppie(22), {12, 10, 40, 13, 29, 1,  7,  36, 15, 24, 16,
                                              30, 42, 37, 34, 43, 21, 11, 6,  2,  3,  8}),
                           posta(Coppie(22), {28, 41, 20, 44, 27, 19, 22, 38, 31, 39, 4,
                                              26, 32, 5,  33, 18, 23, 9,  35, 14, 17, 25})});
        case 45:
            return Unione({posta(Coppie(22), {33, 37, 8,  19, 2,  15, 23, 27, 12, 22, 9,
                                              13, 6,  11, 26, 44, 20, 7,  21, 43, 1,  29}),
                           posta(Coppie(23), {35, 5,  3, 32, 25, 16, 24, 42, 41, 38, 45, 17,
                                              28, 30, 4, 40, 34, 14, 31, 18, 36, 39, 10})});
        case 46:
            return Unione({posta(Coppie(24), {6, 20, 14, 30, 35, 23, 1,  10, 45, 8,  17, 2,
                                              9, 40, 37, 15, 41, 29, 18, 32, 25, 39, 5,  3}),
                           posta(Coppie(22), {19, 34, 38, 42, 13, 16, 44, 27, 43, 31, 22,
                                              4,  12, 26, 21, 28, 11, 24, 46, 33, 36, 7})});
        case 47:
            return Unione({posta(Coppie(22), {12, 36, 15, 46, 25, 28, 35, 30, 16, 10, 23,
                                              41, 47, 40, 1,  21, 31, 6,  33, 34, 3,  11}),
                           posta(Coppie(25), {44, 19, 26, 20, 29, 42, 14, 32, 24, 7,  8,  17, 9,
                                              5,  39, 22, 13, 18, 2,  4,  27, 38, 43, 37, 45})});
        case 48:
            return Unione({posta(Coppie(24), {4,  10, 9,  32, 5,  41, 8,  30, 3,  15, 12, 44,
                                              37, 34, 39, 29, 26, 1,  23, 22, 17, 27, 20, 28}),
                           posta(Coppie(24), {40, 16, 25, 35, 2,  43, 7, 48, 31, 42, 45, 19,
                                              36, 13, 11, 33, 18, 46, 6, 14, 47, 24, 38, 21})});
        case 49:
            return Unione({posta(Coppie(25), {1,  49, 38, 37, 22, 2,  4,  19, 30, 45, 14, 34, 29,
                                              17, 48, 9,  46, 31, 26, 32, 7,  40, 6,  3,  28}),
                           posta(Coppie(24), {15, 33, 24, 12, 11, 5,  42, 27, 41, 35, 21, 39,
                                              36, 18, 47, 20, 8,  25, 23, 10, 43, 16, 13, 44})});
        case 50:
            return Unione({posta(Coppie(25), {10, 6,  4,  45, 50, 40, 7,  30, 9,  39, 35, 2, 16,
                                              49, 19, 11, 3,  36, 33, 42, 5,  23, 28, 31, 1}),
                           posta(Coppie(25), {25, 22, 32, 12, 17, 26, 47, 14, 46, 41, 38, 43, 37,
                                              18, 29, 20, 34, 15, 13, 27, 21, 8,  48, 44, 24})});
        case 80:
            return contigue(Coppie(40, 2), 40, Coppie(40, 2));
        // 81, 83 and 85: two runs cut after 40 or 42, the upper one a 2-if-2 table.
        case 81:
            return Unione({Coppie(40), Alza(Coppie(40), 40), ColonneDi("O4N81F0G23V01/81")});
        case 83:
            return contigue(Coppie(40), 40, ColonneDi("O4N43F0G22V01"));
        case 85:
            return contigue(Coppie(42), 42, ColonneDi("O4N43F0G22V01"));
        default:
            return {};
    }
}

}  // namespace

void registraRegoleO4G23(std::map<std::string, Regola, std::less<>>& regole) {
    for (int n = 21; n <= 85; ++n)
        regole.emplace(kFamiglia.Chiave(n), [n] { return formatta(Tabella(n), false); });
}

}  // namespace klb::catalogue
