// Six-number orthogonal 2-if-4 family. The tables of 9 to 24 numbers are
// data; from 25 numbers on a table is three groups, each holding a pair
// covering of its size, so four positions always put two into one group.
// Every covering used has no column to spare, hence neither has the table.
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

// Group sizes from 25 numbers on. Below 50 the groups are dealt (interleaved,
// listed in the order of their lowest positions); from 50 on they are runs
// in the order listed.
struct Divisione {
    int n;
    int a, b, c;
};
constexpr Divisione kDivisioni[] = {
    {25, 10, 6, 9},   {26, 9, 9, 8},    {27, 9, 9, 9},    {28, 9, 9, 10},   {29, 10, 10, 9},
    {30, 12, 9, 9},   {31, 12, 9, 10},  {32, 14, 9, 9},   {33, 14, 10, 9},  {34, 10, 14, 10},
    {35, 12, 14, 9},  {36, 14, 10, 12}, {37, 9, 14, 14},  {38, 10, 14, 14}, {39, 14, 14, 11},
    {40, 12, 14, 14}, {41, 13, 14, 14}, {42, 14, 14, 14}, {43, 14, 14, 15}, {44, 14, 16, 14},
    {45, 14, 14, 17}, {46, 18, 14, 14}, {47, 15, 18, 14}, {48, 18, 16, 14}, {49, 17, 14, 18},
    {50, 18, 18, 14}, {51, 19, 18, 14}, {52, 18, 16, 18}, {53, 18, 17, 18}, {54, 18, 18, 18},
    {55, 19, 18, 18}, {56, 20, 18, 18}, {57, 21, 18, 18}, {58, 22, 18, 18}, {59, 23, 18, 18},
    {60, 21, 21, 18}, {61, 18, 18, 25}, {62, 18, 18, 26}, {63, 18, 14, 31}, {64, 18, 18, 28},
    {65, 18, 16, 31}, {66, 18, 17, 31}, {67, 18, 18, 31}, {68, 19, 18, 31}, {69, 20, 18, 31},
    {70, 21, 18, 31}, {71, 22, 18, 31}, {72, 21, 20, 31}, {73, 21, 21, 31}, {74, 25, 18, 31},
    {75, 26, 18, 31}, {76, 31, 14, 31}, {77, 25, 21, 31}, {78, 26, 21, 31}, {79, 26, 22, 31},
    {80, 31, 18, 31}, {81, 25, 25, 31}, {82, 26, 25, 31}, {83, 26, 26, 31}, {84, 31, 22, 31},
    {85, 28, 26, 31}, {86, 31, 24, 31}, {87, 31, 25, 31}, {88, 31, 26, 31}, {89, 31, 27, 31},
    {90, 31, 31, 28},
};

// A group's covering: the catalogue's 2-if-2 table of its size, except that a
// 31-position group is the projective plane these tables share.
Colonne coppie24(int g) {
    if (g == 31) return ColonneDi("O6N80F0G24V01/piano");
    return coperturaCoppie(g);
}

Colonne Tabella(const Divisione& d) {
    const int dim[3] = {d.a, d.b, d.c};
    std::vector<Gruppo> gruppi;
    int primo = 1;
    for (int g : dim) {
        gruppi.push_back(d.n < 50 ? Gruppo{g, {}} : Gruppo{g, Intervallo(primo, primo + g - 1)});
        primo += g;
    }
    return componiGruppi(d.n, gruppi, coppie24);
}

}  // namespace

void registraRegoleO6G24(std::map<std::string, Regola, std::less<>>& regole) {
    for (const auto& d : kDivisioni)
        regole.emplace(chiaveO6(d.n, "24"), [d] { return formatta(Tabella(d), true); });
}

}  // namespace klb::catalogue
