// The table measures every catalogue family is checked with.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>
#include <set>

#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"

using namespace klb;

namespace {
TabellaLetta leggi(const std::vector<std::string>& s, int n) {
    EsitoVerifica e;
    auto t = LeggiTabella(s, n, 6, e);
    EXPECT_TRUE(e.ok);
    return t;
}
}  // namespace

TEST(Verifier, CurveOfSmallTables) {
    // Two columns sharing 1 2 3: a pair like 4 7 never stands together, yet
    // among any three positions two do.
    const auto a = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9"}, 9);
    EXPECT_EQ(curvaGaranzia(a), (std::array<int, 6>{1, 1, 2, 2, 3, 3}));
    const auto b = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9", "4 5 6 7 8 9"}, 9);
    EXPECT_EQ(curvaGaranzia(b), (std::array<int, 6>{1, 2, 2, 3, 4, 4}));
    // Sets larger than the table read as all its positions.
    const auto c = leggi({"1 2 3 4 5 6"}, 6);
    EXPECT_EQ(curvaGaranzia(c), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(Verifier, SuperfluousColumns) {
    const auto tre = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9", "4 5 6 7 8 9"}, 9);
    EXPECT_EQ(colonnaSuperflua(tre, 2, 2), -1);
    const auto quattro = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9", "1 2 3 4 5 7", "4 5 6 7 8 9"}, 9);
    EXPECT_EQ(colonnaSuperflua(quattro, 2, 2), 2);
    // Weaker guarantee: for 2 if 3 any one of the three can go; the first is named.
    EXPECT_EQ(colonnaSuperflua(tre, 2, 3), 0);
    EXPECT_EQ(Molteplicita(quattro, {1, 2, 3}), 3);
    EXPECT_EQ(Molteplicita(quattro, {4, 7}), 2);
}

TEST(Verifier, TwoPointGuaranteeAgreesWithEveryMSet) {
    // Random small tables (some positions in no column), every m-set tried.
    std::mt19937 rng(7);
    for (int prova = 0; prova < 60; ++prova) {
        const int n = 8 + prova % 7;
        std::vector<std::string> stringhe;
        std::set<std::vector<int>> viste;
        const int colonne = 1 + prova % 5;
        while (static_cast<int>(stringhe.size()) < colonne) {
            std::vector<int> p(static_cast<std::size_t>(n - 1));
            std::iota(p.begin(), p.end(), 1);  // position n never used
            std::shuffle(p.begin(), p.end(), rng);
            p.resize(6);
            std::sort(p.begin(), p.end());
            if (viste.insert(p).second) stringhe.push_back(stringaColonna(p));
        }
        EsitoVerifica e;
        const TabellaLetta t = LeggiTabella(stringhe, n, 6, e);
        ASSERT_TRUE(e.ok);
        for (int m = 1; m <= 7; ++m) {
            bool attesa = true;
            for (unsigned s = 0; s < (1u << n); ++s) {
                if (std::popcount(s) != std::min(m, n)) continue;
                bool presa = false;
                for (const auto& c : t.colonne) {
                    int dentro = 0;
                    for (int x : c) dentro += (s >> (x - 1)) & 1;
                    presa = presa || dentro >= 2;
                }
                attesa = attesa && presa;
            }
            EXPECT_EQ(garanziaTSeM(t, 2, m), attesa) << "table " << prova << " m " << m;
        }
    }
}

TEST(Verifier, ScoresAndWorstSets) {
    const auto tre = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9", "4 5 6 7 8 9"}, 9);
    EXPECT_EQ(Punteggio(tre, {1, 4, 7}), 2);
    EXPECT_EQ(Punteggio(tre, {1, 2, 3, 9}), 4);
    const auto quattro = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9", "1 2 3 4 5 7", "4 5 6 7 8 9"}, 9);
    EXPECT_EQ(colonneNecessarie(quattro, 2, 2), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(colonneNecessarie(tre, 2, 3), (std::vector<bool>{false, false, false}));
}
