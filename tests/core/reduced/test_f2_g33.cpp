// The six-number 3-if-3 tables with two fixed numbers: positions 3..N + 2,
// ceil(N/4) columns holding every one of them, and the lookup's "O" then "R"
// keys.
#include <gtest/gtest.h>

#include <map>

#include "core/reduced/catalogue/dispatch.h"
#include "core/reduced/lookup.h"
#include "core/testutil.h"

using namespace klb;

TEST(TwoFixed, EveryTableCoversItsPositionsOnceOrTwice) {
    test::TempDataRoot d;
    int tabelle = 0;
    for (char l : {'O', 'R'}) {
        for (int n = 5; n <= 23; ++n) {
            char k[16];
            std::snprintf(k, sizeof k, "%c6N%02dF2G33V01", l, n);
            auto r = cercaRidottoCatalogo(k, d.root());
            // A miss is no failure here, because many N have a table under one letter only; the
            // count of tables at the end notices one that is gone.
            if (!r.trovato()) continue;
            SCOPED_TRACE(k);
            ++tabelle;
            // The sum rounds N / 4 up: 5 and 8 both give 2, 9 gives 3.
            ASSERT_EQ(r.conteggio, (n + 3) / 4);
            std::map<int, int> gradi;
            for (const auto& s : r.TabellaRidotto) {
                std::vector<int> p;
                ASSERT_TRUE(posizioniColonna(s, p));
                ASSERT_EQ(p.size(), 4u);
                // Each position takes two characters and the last one drops its blank, so "3 5 6
                // 7" has 7 and "5 6 8 10" has 8.
                EXPECT_EQ(s.size(), p.back() < 10 ? 7u : 8u) << s;
                for (int x : p) {
                    EXPECT_GE(x, 3);
                    EXPECT_LE(x, n + 2);
                    ++gradi[x];
                }
            }
            // The range check above keeps strangers out of the map, so N entries mean that no
            // position from 3 to N + 2 is left uncovered.
            EXPECT_EQ(gradi.size(), static_cast<std::size_t>(n));
            int doppie = 0;
            for (auto [x, g] : gradi) {
                EXPECT_LE(g, 2) << x;
                doppie += g - 1;
            }
            // The places beyond one per position: for N = 5, two columns have 8 places, so 3
            // positions come twice.
            EXPECT_EQ(doppie, 4 * ((n + 3) / 4) - n);
        }
    }
    // 19 N, one of the two letters at least each, and both at 5, 6 and 18.
    EXPECT_EQ(tabelle, 22);
}

TEST(TwoFixed, KeysAndTheLookupsRetry) {
    test::TempDataRoot d;
    using V = std::vector<std::string>;
    // The two letters hold the same columns for N = 5 in opposite order, and comparing vectors
    // keeps that order fixed.
    EXPECT_EQ(cercaRidottoCatalogo("O6N05F2G33V01", d.root()).TabellaRidotto,
              (V{"3 5 6 7", "3 4 5 6"}));
    EXPECT_EQ(cercaRidottoCatalogo("R6N05F2G33V01", d.root()).TabellaRidotto,
              (V{"3 4 5 6", "3 5 6 7"}));
    EXPECT_EQ(cercaRidottoCatalogo("O6N08F2G33V01", d.root()).TabellaRidotto,
              (V{"5 6 8 10", "3 4 7 9"}));
    EXPECT_EQ(cercaRidottoCatalogo("O6N18F2G33V01", d.root()).TabellaRidotto,
              cercaRidottoCatalogo("R6N18F2G33V01", d.root()).TabellaRidotto);
    EXPECT_EQ(cercaRidottoCatalogo("O6N06F2G33V01", d.root()).TabellaRidotto,
              (V{"4 6 7 8", "3 5 6 7"}));

    // The program's key for 12 numbers besides the fixed ones: "O" misses, "R" answers.
    auto r = apriRidProgramma("O6N12F2G33", 2, d.root());
    ASSERT_TRUE(r.trovato());
    EXPECT_EQ(r.codice, "R6N12F2G33V01");
    std::vector<std::vector<int>> sei;
    for (const auto& s : r.TabellaRidotto) {
        std::vector<int> p;
        ASSERT_TRUE(posizioniColonna(s, p));
        sei.push_back(p);
    }
    // The fixed 1 and 2 go in front and the table's positions, which already start at 3, are
    // raised by two: 3 4 5 6 becomes 1 2 5 6 7 8.
    EXPECT_EQ(sei, (std::vector<std::vector<int>>{
                       {1, 2, 5, 6, 7, 8}, {1, 2, 9, 10, 11, 12}, {1, 2, 13, 14, 15, 16}}));
    r = apriRidProgramma("O6N07F2G33", 2, d.root());
    ASSERT_TRUE(r.trovato());
    EXPECT_EQ(r.conteggio, 2);
    EXPECT_FALSE(apriRidProgramma("O6N24F2G33", 2, d.root()).trovato());
}
