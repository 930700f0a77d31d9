// Two-number reduced 1-if-2 family: table c (c = 2..45) is a perfect matching
// of positions 1..2c and serves 2c and 2c + 1 numbers (one position out of
// every column keeps the guarantee). Tables 2 to 12 grow one from the other;
// from 13 on each is its own matching with "1 2 " first and a given second
// column, the rest dealt by a fixed seed so every build gives the same table.
#include <algorithm>
#include <cstdio>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

// Column 2 of tables 32..45.
constexpr int kSecondaDa32[14] = {57, 47, 42, 39, 37, 35, 33, 31, 30, 29, 28, 3, 26, 25};

// The columns given up front, and the columns given at the end.
void date(int c, Colonne& testa, Colonne& coda) {
    testa = {{1, 2}};
    if (c <= 31)
        testa.push_back({2 * c - 1, 2 * c});
    else
        testa.push_back({kSecondaDa32[c - 32], kSecondaDa32[c - 32] + 1});
    if (c == 45) {
        testa =
            cols({"1 2 ", "2526", "2324", "2122", "1920", "1718", "2739", "1516", "4244", "1443"});
        coda = cols({"1231"});
    }
}

// Columns the dealt part of table c must not repeat from table c - 1 beyond
// four (the tables from 13 on are not derived from one another).
Colonne abbinamento(int c, std::uint64_t seme) {
    Colonne testa, coda;
    date(c, testa, coda);
    std::vector<bool> usata(static_cast<std::size_t>(2 * c + 1), false);
    for (const auto* g : {&testa, &coda})
        for (const auto& x : *g)
            for (int p : x) usata[static_cast<std::size_t>(p)] = true;
    std::vector<int> liberi;
    for (int p = 1; p <= 2 * c; ++p)
        if (!usata[static_cast<std::size_t>(p)]) liberi.push_back(p);
    PortableRandom rnd(seme);
    for (std::size_t i = liberi.size(); i > 1; --i)
        std::swap(liberi[i - 1], liberi[static_cast<std::size_t>(rnd.below(i))]);
    Colonne t = testa;
    for (std::size_t i = 0; i + 1 < liberi.size(); i += 2)
        t.push_back(col({liberi[i], liberi[i + 1]}));
    Accoda(t, coda);
    return t;
}

int Comuni(const Colonne& a, const Colonne& b) {
    int n = 0;
    for (const auto& x : a)
        if (x != Colonna{1, 2} && std::find(b.begin(), b.end(), x) != b.end()) ++n;
    return n;
}

}  // namespace

Colonne r2G12Colonne(int c) {
    if (c < 2 || c > 45) return {};
    if (c == 2) return {{1, 2}, {3, 4}};
    if (c <= 12) {
        Colonne t = {{1, 3}, {4, 6}, {2, 5}};
        for (int k = 3; k < c; ++k) {
            const Colonna ultima = t.back();
            t.back() = {ultima[0], 2 * k + 1};
            t.push_back({ultima[1], 2 * k + 2});
        }
        return t;
    }
    if (c == 13)
        return cols({"1 2 ", "2526", "1622", "1223", "1011", "7 24", "8 13", "4 21", "3 20", "1718",
                     "6 14", "9 15", "5 19"});
    const Colonne prima = r2G12Colonne(c - 1);
    for (std::uint64_t seme = 1;; ++seme) {
        Colonne t = abbinamento(c, 1000 * static_cast<std::uint64_t>(c) + seme);
        if (Comuni(t, prima) <= 4) return t;
    }
}

void registraRegoleR2G12(std::map<std::string, Regola, std::less<>>& regole) {
    for (int c = 2; c <= 45; ++c) {
        const std::string k = Chiave('R', 2, 2 * c, 0, "12");
        regole.emplace(k, [c] { return formatta(r2G12Colonne(c), true); });
    }
}

}  // namespace klb::catalogue
