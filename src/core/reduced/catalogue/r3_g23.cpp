// Three-number reduced 2-if-3 family: the positions fall into two groups and
// every pair inside a group lies in a column, so any three positions have two
// in one column; the pairs across the groups lie in none, except the two of
// the crossing column where a table has one. The tables given whole are data;
// the others (up to 60 numbers) cover each group with the fewest columns, the twice-covered
// pairs where they are named, by the triple-covering climb.
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <sstream>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "core/reduced/catalogue/triple_coverings.h"

namespace klb::catalogue {

namespace {

struct Gruppi {
    int n;
    const char* a;         // the positions of group A (group B is the rest)
    const char* incrocio;  // crossing column, or ""
    int posto;             // its place (1-based)
    const char* extraA;    // pairs of A in one more column: "1-10 8-14"; a pair
    const char* extraB;    // listed twice lies in three columns
};

constexpr Gruppi kGruppi[] = {
    {15, "1 5 8 9 10 12 14 15", "2 5 15", 16, "1-10 8-14 9-12", ""},
    {16, "1 2 4 6 7 8 12 14 15", "", 0, "", ""},
    {17, "1 4 8 10 12 14 16 17", "2 1012", 15, "1-17 4-16 8-14", ""},
    {20, "1 5 6 7 9 13 15 18 19", "", 0, "", "8-16 8-16"},
    {22, "1 5 6 7 9 13 15 18 19 21 22", "", 0, "5-15 5-15", "8-16 8-16"},
    {23, "1 5 6 7 9 13 15 18 19 21 22", "", 0, "9-19 9-19", "2-3 4-20 8-16 10-11 12-23 14-17"},
    {24, "1 2 7 9 10 11 12 14 16 17 18 23 24", "", 0, "", "5-8 5-8"},
    {25, "1 2 4 7 8 9 10 11 13 17 18 19", "", 0, "1-7 2-8 4-11 9-17 10-19 13-18", ""},
    {26, "1 4 5 7 9 10 11 12 14 16 19 20 24", "", 0, "", ""},
    {27, "1 4 5 7 9 10 11 12 14 16 19 20 24 27", "", 0,
     "1-20 4-20 7-20 5-10 9-16 11-12 14-24 19-27", ""},
    {28, "1 2 3 9 12 13 15 16 17 18 20 22 26", "", 0, "", ""},
    {29, "1 2 3 9 12 13 15 16 17 18 20 22 26 29", "2 1016", 2, "1-12 3-22 9-13 15-26 17-18 20-29",
     "4-27 4-27 5-24 5-28 19-24 19-28"},
    {30, "1 3 6 8 13 17 18 19 21 23 24 25 28 29 30", "", 0, "", ""},
    {32, "1 4 5 8 9 11 13 15 16 18 19 21 24 25 29 30 31", "", 0, "19-29 19-29", ""},
    {33, "1 2 3 5 6 9 11 13 16 18 19 21 23 27 28 32", "122732", 39,
     "1-28 2-19 3-11 5-23 6-16 9-13 18-21", "7-10 7-10"},
    {34, "1 2 3 5 6 9 11 13 16 18 19 21 23 27 28 32 34", "", 0, "5-28 5-28", "22-29 22-29"},
    {35, "1 2 3 5 6 9 11 13 16 18 19 21 23 27 28 32 34", "", 0, "5-27 5-27",
     "4-26 7-14 8-10 12-15 17-22 20-30 24-35 25-33 29-31"},
    {36, "1 2 3 5 8 12 14 17 18 19 23 24 29 30 32 33 34", "", 0, "12-14 12-14", ""},
    {37, "1 4 5 10 12 13 14 15 19 22 23 27 28 29 30 33 34 35 36", "", 0, "",
     "2-3 6-11 7-16 8-31 9-37 17-32 18-21 20-25 24-26"},
    {38, "1 4 6 7 8 10 12 14 15 17 19 22 24 25 26 28 30 33 37", "", 0, "", ""},
    {39, "1 4 5 7 8 9 13 14 16 18 20 22 23 24 28 32 34 38 39", "", 0, "", "c10"},
    {40, "1 2 8 9 10 11 18 19 22 24 25 27 30 31 33 34 35 37 39", "", 0, "", ""},
    {41, "1 3 7 9 11 13 14 16 19 22 24 25 27 28 29 30 31 34 36 37 40", "", 0, "", "c12"},
    {42, "1 3 5 7 12 13 20 21 22 23 26 27 28 29 31 32 33 35 36 41 42", "", 0, "", ""},
    {43, "1 4 8 10 12 14 15 17 21 23 25 27 28 32 33 34 36 39 40 42 43", "", 0, "", "c9"},
    {44, "1 2 4 6 7 9 10 15 17 19 21 23 28 31 34 35 36 37 39 40 42", "", 0, "", "18-25 18-25"},
    {45, "1 2 3 4 5 6 7 9 11 12 13 14 16 18 22 24 27 30 31 33 40 43 44 45", "", 0,
     "1-43 2-16 3-9 4-14 5-40 6-31 7-22 11-44 12-27 13-33 18-30 24-45", ""},
    {46, "1 2 3 6 7 12 16 18 19 20 22 24 25 27 31 33 36 38 39 42 43", "", 0, "", ""},
    {47, "1 2 3 6 10 16 18 19 20 22 23 24 25 27 30 31 34 35 36 39 40 42 43 44 46", "", 0, "",
     "11-12 11-21 11-38 4-17 5-9 7-26 8-15 13-37 14-45 28-29 32-41 33-47"},
    {48, "1 3 4 5 10 11 12 14 15 16 17 19 20 21 22 23 26 30 32 34 37 45 47", "", 0, "12-34 12-34",
     ""},
    {49, "1 3 4 6 7 8 9 12 16 19 21 23 26 30 31 32 33 34 36 38 39 43 45 46 49", "", 0, "",
     "2-20 5-18 10-35 11-17 13-40 14-27 15-29 22-42 24-28 25-44 37-41 47-48"},
    {50, "1 2 3 7 9 10 14 15 17 21 22 24 25 28 31 32 33 35 39 40 41 44 45 49 50", "", 0, "", ""},
    {51, "1 2 3 5 6 7 8 9 10 12 13 15 18 19 21 22 24 25 28 32 37 38 45 47 49 51", "3 3645", 0,
     "1-5 2-18 6-7 8-22 9-25 10-13 12-15 19-51 21-24 28-49 32-47 37-38", ""},
    {52, "1 2 5 6 8 9 13 15 16 17 18 23 24 26 28 31 33 34 35 39 42 44 50 51 52", "", 0, "", ""},
    {53, "1 2 3 5 7 11 15 16 18 21 23 27 31 33 34 36 37 38 39 41 45 47 48 49 50 52 53", "", 0, "",
     "10-19 19-25 19-26 4-22 6-17 8-46 9-12 13-40 14-29 20-35 24-32 28-44 30-43 42-51"},
    {54, "1 2 6 7 8 11 12 15 18 20 21 23 24 26 29 35 38 39 41 42 43 45 46 47 51 52 53", "", 0, "",
     ""},
    // From 55 on the first group listed need not hold position 1.
    {55, "3 4 6 8 9 10 12 13 14 17 19 20 23 27 28 30 33 34 35 37 38 39 42 43 44 45 46", "152146", 0,
     "", "1-25 2-52 5-26 7-22 11-24 16-47 18-51 29-40 31-49 32-48 36-53 41-54 50-55"},
    {56, "1 2 9 10 14 16 18 21 23 24 25 27 29 30 31 35 37 38 40 43 44 45 46 47 52 53 56", "", 0, "",
     "5-36 5-36"},
    {57, "1 2 4 11 12 14 15 16 19 21 22 23 24 27 28 29 30 31 32 34 37 38 49 52 53 54 55 57", "", 0,
     "1-21 2-38 4-19 11-15 12-30 14-23 16-55 22-57 24-54 27-34 29-49 32-37 28-53 31-53 52-53",
     "7-10 7-10"},
    {58, "1 2 4 11 12 14 15 16 19 21 22 23 24 27 28 29 30 31 32 34 37 38 49 52 53 54 55 57 58", "",
     0, "27-57 27-57", "7-10 7-10"},
    {59, "1 3 4 5 6 7 9 10 13 14 15 16 18 19 21 22 28 30 31 32 33 38 39 41 44 47 50 52 55 57", "",
     0, "1-22 3-39 4-50 5-18 6-52 7-30 9-13 10-15 14-28 16-33 19-41 21-32 31-44 38-55 47-57",
     "26-53 26-53"},
    {60, "1 2 3 6 9 10 11 13 14 15 19 20 21 22 23 25 28 33 35 36 40 42 45 47 48 50 54 55 56 57 59",
     "", 0, "", "17-39 17-39"},
};

std::vector<std::pair<int, int>> coppieDi(std::string_view s) {
    std::vector<std::pair<int, int>> v;
    std::istringstream in{std::string(s)};
    std::string t;
    while (in >> t) {
        const auto trat = t.find('-');
        v.push_back({std::stoi(t.substr(0, trat)), std::stoi(t.substr(trat + 1))});
    }
    return v;
}

// Excess pairs of a group that names none: by the group's size mod 6, a pair
// in three columns (5), a perfect matching (0), a centre in three twice-covered
// pairs and a matching of the rest (2, 4); none for a triple system.
std::vector<std::pair<int, int>> Forma(const std::vector<int>& g) {
    std::vector<std::pair<int, int>> e;
    const std::size_t v = g.size();
    switch (v % 6) {
        case 5:
            e = {{g[0], g[1]}, {g[0], g[1]}};
            break;
        case 0:
            for (std::size_t i = 0; i + 1 < v; i += 2) e.push_back({g[i], g[i + 1]});
            break;
        case 2:
        case 4:
            if (v < 4) break;
            e = {{g[0], g[1]}, {g[0], g[2]}, {g[0], g[3]}};
            for (std::size_t i = 4; i + 1 < v; i += 2) e.push_back({g[i], g[i + 1]});
            break;
        default:
            break;
    }
    return e;
}

Colonne Costruisci(const Gruppi& t) {
    const int n = t.n;
    std::vector<int> a = Numeri(t.a), b;
    for (int p = 1; p <= n; ++p)
        if (!std::binary_search(a.begin(), a.end(), p)) b.push_back(p);
    const auto N = static_cast<std::size_t>(n + 1);
    std::vector<std::vector<int>> serve(N, std::vector<int>(N, 0));
    auto piu = [&](int x, int y) {
        ++serve[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        ++serve[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    for (const auto* g : {&a, &b})
        for (std::size_t i = 0; i < g->size(); ++i)
            for (std::size_t j = i + 1; j < g->size(); ++j) piu((*g)[i], (*g)[j]);
    Colonne fisse;
    if (*t.incrocio) {
        const Colonna c = col(t.incrocio);
        fisse.push_back(c);
        // The crossing column adds its two cross pairs; its group pair is one
        // of the group's own.
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = i + 1; j < 3; ++j) {
                const bool inA = std::binary_search(a.begin(), a.end(), c[i]);
                if (inA != std::binary_search(a.begin(), a.end(), c[j])) piu(c[i], c[j]);
            }
    }
    const char* nominate[2] = {t.extraA, t.extraB};
    const std::vector<int>* gruppo[2] = {&a, &b};
    for (int g = 0; g < 2; ++g) {
        std::vector<std::pair<int, int>> e;
        if (*nominate[g] == 'c') {
            // The default shape around a named centre.
            const int centro = std::stoi(nominate[g] + 1);
            std::vector<int> ordine = {centro};
            for (int p : *gruppo[g])
                if (p != centro) ordine.push_back(p);
            e = Forma(ordine);
        } else if (*nominate[g]) {
            e = coppieDi(nominate[g]);
        } else if (!*t.incrocio) {
            e = Forma(*gruppo[g]);
        }
        for (auto [x, y] : e) piu(x, y);
    }
    Colonne c = coperturaTriple(n, serve, fisse, static_cast<std::uint64_t>(n));
    if (c.empty() || t.posto == 0) return c;
    // The crossing column at its place; the others keep their order.
    const Colonna x = fisse.front();
    c.erase(std::find(c.begin(), c.end(), x));
    c.insert(c.begin() + (t.posto - 1), x);
    return c;
}

Colonne R3G23(int n);

// 21 holds the 31 columns of 20: the 13th moves to place 32 and position 21
// joins group A {1 5 6 7 9 13 15 18 19} through five columns, one crossing.
Colonne N21() {
    Colonne c = R3G23(20);
    if (c.size() != 31) return {};
    const Colonna tredicesima = c[12];
    c[12] = {6, 19, 21};
    c.push_back(tredicesima);
    Accoda(c, {{7, 15, 21}, {9, 16, 21}, {13, 18, 21}, {1, 5, 21}});
    return c;
}

// 31 is 30 with position 31 joined to its group A, the last column crossing.
Colonne N31() {
    Colonne c = R3G23(30);
    if (c.empty()) return {};
    Accoda(c, {{3, 28, 31},
               {6, 23, 31},
               {1, 21, 31},
               {17, 29, 31},
               {18, 25, 31},
               {13, 24, 31},
               {8, 19, 31},
               {27, 30, 31}});
    return c;
}

Colonne R3G23(int n) {
    static std::recursive_mutex guardia;
    static std::map<int, Colonne> fatte;
    const std::lock_guard<std::recursive_mutex> chiuso(guardia);
    if (auto it = fatte.find(n); it != fatte.end()) return it->second;
    Colonne c;
    if (n == 21)
        c = N21();
    else if (n == 31)
        c = N31();
    for (const auto& t : kGruppi)
        if (t.n == n) c = Costruisci(t);
    fatte.emplace(n, c);
    return c;
}

}  // namespace

void registraRegoleR3G23(std::map<std::string, Regola, std::less<>>& regole) {
    regole.emplace("R3N19F0G23V01", [] {
        auto c = Registro::istanza().dati("R3N18F0G23V01");
        if (!c) return std::vector<std::string>{};
        for (const char* s : {"8 1119", "141719", "2 1019", "1 6 19", "7 1819"}) c->push_back(s);
        return *c;
    });
    for (int n = 15; n <= 60; ++n) {
        if (n == 18 || n == 19) continue;  // data, and the rule above
        const std::string k = Chiave('R', 3, n, 0, "23");
        regole.emplace(k, [n] { return formatta(R3G23(n), false); });
    }
}

}  // namespace klb::catalogue
