// Four-number orthogonal 3-if-3 family (every three positions in one column).
// The tables of 5 to 14 numbers are data in their stored order; 15 is the
// 14-number table followed by the columns through 15; 16 and 17 are the
// binary affine and projective geometries; 18 is three groups of six; 20 is
// cyclic; 19 takes the mixed columns of 18 and completes them through 19.
#include <algorithm>
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "core/reduced/lookup.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'O', 4, "33"};

Colonne N15() {
    Colonne c = ColonneDi(kFamiglia.Chiave(14));
    const Colonne piu = ColonneDi("O4N15F0G33V01/aggiunte");
    if (c.empty() || piu.empty()) return {};
    Accoda(c, piu);
    return c;
}

// The planes of AG(4, 2): position p stands for the bits of p - 1.
Colonne N16() {
    Colonne c;
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b)
            for (int d = b + 1; d <= 16; ++d)
                for (int e = d + 1; e <= 16; ++e)
                    if (((a - 1) ^ (b - 1) ^ (d - 1) ^ (e - 1)) == 0) c.push_back({a, b, d, e});
    return c;
}

// N16, then 17 with the lines of PG(3, 2) on 1..15, then 16 and 17 with the
// pairs the lines leave for 16.
Colonne N17() {
    Colonne c = N16();
    for (int a = 1; a <= 15; ++a)
        for (int b = a + 1; b <= 15; ++b)
            if (int x = a ^ b; x > b && x <= 15) c.push_back({a, b, x, 17});
    for (int a = 1; a <= 13; a += 2) c.push_back({a, a + 1, 16, 17});
    c.push_back({1, 15, 16, 17});
    return c;
}

// Three groups of six, position 6g + i + 1 for index i of group g. Kind a lies
// inside a group; kinds b (two positions of each of two groups) and c (two
// neighbours of one group and one of each other) are shared with 19.
Colonne N18(bool tipoA = true) {
    auto pos = [](int g, int i) { return 6 * g + ((i % 6) + 6) % 6 + 1; };
    Colonne c;
    for (int g = 0; g < 3 && tipoA; ++g)
        for (int s = 0; s < 6; ++s)
            c.push_back(col({pos(g, s), pos(g, s + 1), pos(g, s + 2), pos(g, s + 4)}));
    const int accoppiamenti[3][3][2] = {
        {{0, 2}, {1, 4}, {3, 5}}, {{0, 3}, {1, 5}, {2, 4}}, {{0, 4}, {1, 3}, {2, 5}}};
    for (int g = 0; g < 3; ++g)
        for (int h = g + 1; h < 3; ++h)
            for (const auto& m : accoppiamenti)
                for (const auto& x : m)
                    for (const auto& y : m)
                        c.push_back(col({pos(g, x[0]), pos(g, x[1]), pos(h, y[0]), pos(h, y[1])}));
    for (int g = 0; g < 3; ++g) {
        const int basso = g == 0 ? 1 : 0, alto = g == 2 ? 1 : 2;
        for (int a = 0; a < 6; ++a)
            for (int y = 0; y < 6; ++y) {
                const int z = ((2 * g - a - y) % 6 + 12) % 6;
                c.push_back(col({pos(g, a), pos(g, a + 1), pos(basso, y), pos(alto, z)}));
            }
    }
    return lex(c);
}

// Kinds b and c of 18, five columns inside each group, and 54 through 19 that
// put 19 with every pair of 1..18 (42 of them found by search).
Colonne N19() {
    Colonne c = N18(false);
    Accoda(c, cols({"1 2 4 6", "1 2 5 6", "1 3 4 6", "1 3 5 6", "2 3 4 5", "7 8 9 11", "7 8 9 12",
                    "7 8 1011", "7 8 1012", "9 101112", "13141518", "13141618", "13151617",
                    "14151718", "14161718"}));
    Accoda(c, cols({"1 2 3 19", "1 4 5 19", "2 3 6 19", "4 5 6 19", "7 9 1019", "7 111219",
                    "8 9 1019", "8 111219", "13141719", "13171819", "14151619", "15161819"}));
    const Colonne cerca = ColonneDi("O4N19F0G33V01/19");
    if (cerca.size() != 42) return {};
    Accoda(c, cerca);
    return lex(c);
}

// Shifts modulo 20 of fifteen base columns; by first position, then by text.
std::vector<std::string> N20() {
    const Colonna basi[] = {{1, 2, 3, 5},   {1, 2, 6, 8},   {1, 2, 7, 15},  {1, 2, 9, 17},
                            {1, 2, 10, 11}, {1, 2, 14, 18}, {1, 2, 16, 19}, {1, 3, 6, 10},
                            {1, 3, 7, 12},  {1, 3, 8, 14},  {1, 3, 9, 11},  {1, 4, 9, 12},
                            {1, 4, 10, 14}, {1, 4, 11, 15}, {1, 6, 11, 16}};
    Colonne c;
    for (const auto& b : basi)
        for (const auto& x : Sviluppo(b, 20))
            if (std::find(c.begin(), c.end(), x) == c.end()) c.push_back(x);
    std::vector<std::pair<int, std::string>> s;
    for (const auto& x : c) s.emplace_back(x.front(), stringaColonna(x, false));
    std::sort(s.begin(), s.end());
    std::vector<std::string> out;
    for (auto& [_, t] : s) out.push_back(std::move(t));
    return out;
}

}  // namespace

void registraRegoleO4G33(std::map<std::string, Regola, std::less<>>& regole) {
    regole.emplace(kFamiglia.Chiave(15), [] { return formatta(N15(), false); });
    regole.emplace(kFamiglia.Chiave(16), [] { return formatta(N16(), false); });
    regole.emplace(kFamiglia.Chiave(17), [] { return formatta(N17(), false); });
    regole.emplace(kFamiglia.Chiave(18), [] { return formatta(N18(), false); });
    regole.emplace(kFamiglia.Chiave(19), [] { return formatta(N19(), false); });
    regole.emplace(kFamiglia.Chiave(20), [] { return N20(); });
}

}  // namespace klb::catalogue
