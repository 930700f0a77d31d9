// The table measures every catalogue family is checked with.
#include <gtest/gtest.h>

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
    EXPECT_EQ(CurvaGaranzia(a), (std::array<int, 6>{1, 1, 2, 2, 3, 3}));
    const auto b = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9", "4 5 6 7 8 9"}, 9);
    EXPECT_EQ(CurvaGaranzia(b), (std::array<int, 6>{1, 2, 2, 3, 4, 4}));
    // Sets larger than the table read as all its positions.
    const auto c = leggi({"1 2 3 4 5 6"}, 6);
    EXPECT_EQ(CurvaGaranzia(c), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(Verifier, SuperfluousColumns) {
    const auto tre = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9", "4 5 6 7 8 9"}, 9);
    EXPECT_EQ(ColonnaSuperflua(tre, 2, 2), -1);
    const auto quattro = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9", "1 2 3 4 5 7", "4 5 6 7 8 9"}, 9);
    EXPECT_EQ(ColonnaSuperflua(quattro, 2, 2), 2);
    // Weaker guarantee: for 2 if 3 any one of the three can go; the first is named.
    EXPECT_EQ(ColonnaSuperflua(tre, 2, 3), 0);
    EXPECT_EQ(Molteplicita(quattro, {1, 2, 3}), 3);
    EXPECT_EQ(Molteplicita(quattro, {4, 7}), 2);
}

TEST(Verifier, ScoresAndWorstSets) {
    // Three columns, each two groups of 1 2 3 / 4 5 6 / 7 8 9: a set of three
    // with one position of each group scores 2, and there are 27 of them.
    const auto tre = leggi({"1 2 3 4 5 6", "1 2 3 7 8 9", "4 5 6 7 8 9"}, 9);
    EXPECT_EQ(Punteggio(tre, {1, 4, 7}), 2);
    EXPECT_EQ(Punteggio(tre, {1, 2, 4, 5, 7, 8}), 4);
    EXPECT_EQ(Punteggio(tre, {4, 5, 6}), 3);
    EXPECT_EQ(InsiemiConPunteggio(tre, 3, 2), 27);
    EXPECT_EQ(InsiemiConPunteggio(tre, 3, 3), 84 - 27);
    EXPECT_EQ(InsiemiConPunteggio(tre, 6, 6), 3);
    EXPECT_EQ(InsiemiConPunteggio(tre, 10, 1), 0);
}
