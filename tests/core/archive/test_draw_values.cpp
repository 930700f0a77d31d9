// Per-draw condition values: a table of draws with the values the archive
// editor must show for them.
#include <gtest/gtest.h>

#include <map>

#include "core/conditions/draw_values.h"
#include "core/conditions/values_digits.h"
#include "core/conditions/values_sums.h"

namespace klb {
namespace {

std::array<int, kColonneGrigliaArchivio> valori(const Colonna& c) {
    RitardiGriglia rit{};
    std::array<int, kColonneGrigliaArchivio> v{};
    EXPECT_TRUE(calcolaValoriEstrazione(c, rit, v));
    return v;
}

TEST(DrawValues, EveryColumnOfOneToSix) {
    const auto v = valori({1, 2, 3, 4, 5, 6});
    const std::array<int, 62> expected = {
        3,  4,  3,                        // baricentres
        6,  6,  3,  4, 5, 3,              // consecutiveness
        0,  0,                            // pair-sum differences
        3,  1,                            // odd, odd run
        5,  1,  1,  1, 0, 5, 1,           // distances, Gemelli
        0,  6,                            // groups
        5,  3,  2,  5,                    // interruptions
        6,  3,  1,  0, 0,                 // digits count, even, even run, bridges
        0,  1,  1,  1, 1, 1, 1, 0, 0, 0,  // digit presence 0..9
        0,  0,  0,                        // symmetries
        0,  0,  0,  0,                    // sequences (a run of six counts in none)
        21, 12, 9,  0,                    // sums, delays
        0,  21, 21, 1, 6, 7,              // digit sums, decades, units
        4,  3,  3,  3,                    // vortex
    };
    for (int c = 0; c < 62; ++c)
        EXPECT_EQ(v[kPrimaColonnaValori + c], expected[c])
            << "column " << c + 5 << " " << kIntestazioniGrigliaArchivio[c + 5];
}

TEST(DrawValues, TableOfDrawsAndValues) {
    struct Case {
        Colonna draw;
        std::map<int, int> values;  // grid column -> value
    };
    const Case cases[] = {
        {{2, 4, 6, 8, 10, 12},
         {{34, 5}, {35, 0}, {7, 0}, {6, 7}, {63, 4}, {64, 5}, {65, 3}, {66, 5}}},
        {{3, 5, 7, 20, 41, 90}, {{34, 2}, {35, 1}}},
        {{1, 10, 11, 45, 67, 89}, {{37, 4}, {31, 8}, {57, 20}, {60, 5}}},
        {{1, 10, 11, 12, 13, 14}, {{37, 6}}},  // seven 1s shown as 6
        {{5, 17, 33, 51, 69, 87}, {{6, 0}, {8, 1}, {9, 1}, {49, 6}}},
        {{2, 3, 4, 5, 6, 7}, {{63, 4}, {64, 3}, {65, 3}, {66, 3}}},
        {{2, 4, 6, 8, 9, 11}, {{63, 3}, {64, 3}, {65, 5}, {66, 1}}},
        // Runs 1-2 and 5-6-7: rule A counts the five numbers in runs.
        {{1, 2, 5, 6, 7, 20},
         {{8, 5}, {9, 3}, {10, 0}, {11, 1}, {12, 3}, {13, 2}, {49, 1}, {50, 1}, {51, 1}, {52, 0}}},
        {{10, 20, 30, 40, 50, 90}, {{24, 2}, {19, 10}, {20, 40}, {21, 16}, {60, 6}, {61, 1}}},
        {{1, 2, 4, 7, 8, 90}, {{14, 1}, {15, 81}, {46, 4}, {47, 1}, {48, 3}}},
        {{1, 3, 5, 7, 9, 11}, {{25, 1}, {26, 0}, {17, 6}, {33, 0}, {27, 0}, {30, 0}}},
    };
    for (const auto& tc : cases) {
        const auto v = valori(tc.draw);
        for (auto [col, want] : tc.values)
            EXPECT_EQ(v[col], want) << kIntestazioniGrigliaArchivio[col] << " of draw "
                                    << int(tc.draw[0]) << "," << int(tc.draw[1]) << ",...";
    }
}

TEST(DrawValues, DelaysRunOverThePassAndBadNumbersAreRefused) {
    RitardiGriglia rit{};
    std::array<int, kColonneGrigliaArchivio> v{};
    ASSERT_TRUE(calcolaValoriEstrazione({1, 2, 3, 4, 5, 6}, rit, v));
    EXPECT_EQ(v[56], 0);  // the oldest row shown
    ASSERT_TRUE(calcolaValoriEstrazione({1, 2, 3, 7, 8, 9}, rit, v));
    EXPECT_EQ(v[56], 3);  // 7, 8 and 9 had waited one draw
    EXPECT_EQ(rit[4], 1);
    EXPECT_EQ(rit[90], 2);
    const RitardiGriglia before = rit;
    EXPECT_FALSE(calcolaValoriEstrazione({1, 2, 3, 4, 5, 95}, rit, v));
    EXPECT_EQ(rit, before);
    // A blank field reads 0: an even number with the digit 0.
    ASSERT_TRUE(calcolaValoriEstrazione({0, 0, 0, 0, 0, 0}, rit, v));
    EXPECT_EQ(v[32], 6);
    EXPECT_EQ(v[36], 6);
}

TEST(DrawValues, DamagedDrawCountsABlankAsDigitZeroAndARepeatOnce) {
    RitardiGriglia rit{};
    rit[5] = 4;
    rit[12] = 1;
    const Colonna draw{0, 5, 5, 12, 40, 60};
    std::array<int, kColonneGrigliaArchivio> v{};
    ASSERT_TRUE(calcolaValoriEstrazione(draw, rit, v));
    EXPECT_EQ(v[56], 5);  // 5 waited four draws and counts once, 12 one
    EXPECT_EQ(v[31], 6);  // digits 0 1 2 4 5 6
    EXPECT_EQ(v[36], 3);  // 0, 40, 60
    EXPECT_EQ(v[60], 4);  // the blank joins the decade of 1..9
    EXPECT_EQ(v[61], 3);  // units 0 5 2
    EXPECT_EQ(rit[5], 0);
    EXPECT_EQ(rit[1], 1);
    // Column side: every position adds its delay, a blank has no digits.
    RitardiGriglia prima{};
    prima[5] = 4;
    EXPECT_EQ(sommaRitardi(draw, prima), 8);
    EXPECT_EQ(valoreCifre(131, draw), 2);
}

TEST(DrawValues, HeadersAsShown) {
    EXPECT_STREQ(kIntestazioniGrigliaArchivio[57], "Somma decine");
    EXPECT_STREQ(kIntestazioniGrigliaArchivio[60], "Somma decine");
    EXPECT_STREQ(kIntestazioniGrigliaArchivio[58], "Somma unità");
    EXPECT_STREQ(kIntestazioniGrigliaArchivio[61], "Somma unita");
    EXPECT_STREQ(kIntestazioniGrigliaArchivio[66], "Vortice bracci inverso");
}

}  // namespace
}  // namespace klb
