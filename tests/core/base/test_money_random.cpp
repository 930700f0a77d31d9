/*
 * Checks the arithmetic under prices and column counts: money held as whole ten-thousandths of a
 * euro, the text of a cost, the repeatable random sequence, the tables of combinations and the
 * conversion between twips and pixels. The tests share no state. Within the random and binomial
 * tests order matters, because one generator or table is carried from step to step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include "core/base/binomial.h"
#include "core/base/cost_text.h"
#include "core/base/currency.h"
#include "core/base/portable_random.h"
#include "core/base/twips.h"

using namespace klb;

// A tie goes to the even neighbour, on both sides of zero: 25 / 10 is 2.5 and gives 2, 35 / 10 is
// 3.5 and gives 4. In the conversions from double the tie falls on the unit: 0.00015 is 1.5 units
// and becomes 2.
TEST(Currency, BankersRounding) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(divideHalfEven(25, 10), 2);
    EXPECT_EQ(divideHalfEven(35, 10), 4);
    EXPECT_EQ(divideHalfEven(-25, 10), -2);
    EXPECT_EQ(Currency::fromDoubleChecked(0.00005).value().units(), 0);
    EXPECT_EQ(Currency::fromDoubleChecked(0.00015).value().units(), 2);
    EXPECT_EQ(Currency::fromUnits(12345).rounded(2)->units(), 12300);  // 1.2345 -> 1.23
    EXPECT_EQ(Currency::fromUnits(12350).rounded(2)->units(), 12400);  // 1.235 -> 1.24
    EXPECT_EQ(Currency::fromUnits(12250).rounded(2)->units(), 12200);  // 1.225 -> 1.22
    EXPECT_EQ(Currency::fromUnits(1234567890).format(2, true), "123.456,79");
}

// Every operation at the ends of the range and one unit inside them: the
// range is symmetric, with the ends of the 64-bit units outside, so every
// amount has its negation.
TEST(Currency, CheckedArithmeticRefusesWhatLeavesTheRange) {
    // kTop is 9223372036854775806, one below the 64-bit maximum, and kLow is its negation. The
    // kEnd values fit the integer but are not valid amounts.
    constexpr std::int64_t kTop = Currency::kMaxUnits, kLow = Currency::kMinUnits;
    constexpr std::int64_t kEndHigh = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kEndLow = std::numeric_limits<std::int64_t>::min();
    constexpr std::optional<std::int64_t> no;
    struct Caso {
        char op;  // + - * / and n for the negation
        std::int64_t a, b;
        // Empty when the operation must be refused.
        std::optional<std::int64_t> esito;
    };
    // For * and / the second number is a plain integer, not an amount in units: 5000 times
    // 622614630 is 0,50 for each of that many columns. For n it is ignored. An operand out of
    // range is refused even when the result would fit, as in kEndHigh + -1, which is kTop.
    const Caso casi[] = {
        {'+', 1, 2, 3},
        {'+', kTop, 0, kTop},
        {'+', kTop, 1, no},
        {'+', kLow, -1, no},
        {'+', kTop, kLow, 0},
        {'+', kEndHigh, -1, no},  // an operand at an end is past the type already
        {'+', 9000000000000000000, 9000000000000000000, no},
        {'+', -9223372036854769999, -5809, no},  // exactly the least 64-bit value
        {'-', kLow + 1, 1, kLow},
        {'-', kLow, 1, no},
        {'-', kTop, -1, no},
        {'-', 0, kLow, kTop},
        {'-', 0, kTop, -kTop},
        {'*', 5000, 622614630, 3113073150000},
        {'*', kTop, 1, kTop},
        {'*', kTop, -1, -kTop},
        {'*', kLow, -1, kTop},
        {'*', kLow - 1, 1, no},  // one past the least amount
        {'*', kEndLow, 1, no},
        {'*', 4444444444444444, 10000, no},
        {'*', 15000000000, 622614630, no},  // 1.500.000 a column times C(90,6)
        {'*', -3, 7, -21},
        {'/', 25, 10, 2},
        {'/', 35, 10, 4},
        {'/', -25, 10, -2},
        {'/', 10, 0, no},
        {'/', kLow, -1, kTop},
        {'/', -7, -2, 4},
        {'/', 5, -2, -2},
        {'/', kTop, -1, -kTop},
        {'/', kTop, 2, kTop / 2},
        {'/', kLow, kEndLow, 1},
        {'/', 4611686018427387904, kEndLow, 0},  // exactly a half: to the even 0
        {'/', 4611686018427387905, kEndLow, -1},
        {'/', kEndLow, 1, no},
        {'n', 5, 0, -5},
        {'n', kTop, 0, -kTop},
        {'n', kLow, 0, kTop},
        {'n', kLow - 1, 0, no},
        {'n', kEndLow, 0, no},
    };
    for (const Caso& c : casi) {
        const Currency a = Currency::fromUnits(c.a);
        const std::optional<Currency> r =
            c.op == '+'   ? Currency::checkedSum(a, Currency::fromUnits(c.b))
            : c.op == '-' ? Currency::checkedDifference(a, Currency::fromUnits(c.b))
            : c.op == '*' ? a.checkedTimes(c.b)
            : c.op == '/' ? a.checkedDividedBy(c.b)
                          : a.checkedNegation();
        EXPECT_EQ(r.has_value(), c.esito.has_value()) << c.a << " " << c.op << " " << c.b;
        // The values are compared only when both exist; a mismatch in presence has already failed
        // on the line before.
        if (r && c.esito) EXPECT_EQ(r->units(), *c.esito) << c.a << " " << c.op << " " << c.b;
    }
    // Whole euros and rounding reach the ends the same way.
    EXPECT_EQ(Currency::checkedFromWhole(922337203685478), std::nullopt);
    // 922337203685477 euros still fit; one more makes 9223372036854780000 units, past the top.
    EXPECT_EQ(Currency::checkedFromWhole(-922337203685477)->units(), -9223372036854770000);
    EXPECT_EQ(Currency::fromUnits(kTop).rounded(2)->units(), 9223372036854775800);
    EXPECT_FALSE(Currency::fromUnits(kTop).rounded(0));  // 477,5806 would round to 478
    EXPECT_EQ(Currency::fromUnits(kLow).rounded(2)->units(), -9223372036854775800);
    EXPECT_EQ(Currency::fromUnits(kTop).format(4), "922337203685477,5806");
    // Rounding to whole euros for display would leave the range, so the text is the out-of-range
    // mark, not a wrong number.
    EXPECT_EQ(Currency::fromUnits(kTop).format(0), kFuoriMisura);
    EXPECT_EQ(Currency::fromUnits(kEndLow).format(4), kFuoriMisura);
}

// Decimals past the second are cut, not rounded: 74999 units are 7,4999 and print as 7,49. Two
// forms stand apart: 500 units give .05, with a point and no leading zero, and a thousand million
// euros prints without separators or decimals.
TEST(CostoColonne, TableOfAmounts) {
    struct Case {
        std::int64_t units;
        const char* text;
    } cases[] = {
        {0, "0"},
        {500, ".05"},
        {5000, "0,50"},
        {50000, "5,00"},
        {125000, "12,50"},
        {9999900, "999,99"},
        {12345000, "1.234,50"},
        {12345678, "1.234,56"},
        {1234567800, "123.456,78"},
        {10000000000, "1.000.000,00"},
        {1234567891000, "123.456.789,10"},
        {74999, "7,49"},
        {10000000000000, "1000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testoCosto(Currency::fromUnits(c.units)), c.text) << c.units;
}

// With 2 as third argument ten columns at 1 euro cost 10 plus 5 for each unit of the fourth: 4
// gives 30, and 0 counts as one, giving 15. With 1 the fourth argument adds nothing.
TEST(CostoColonne, ColumnsAndSuperStar) {
    Currency half = Currency::fromUnits(5000), one = Currency::fromWhole(1);
    EXPECT_EQ(costoColonne(0, half), "0");
    EXPECT_EQ(costoColonne(2000000, half), "1.000.000,00");
    EXPECT_EQ(costoColonne(10, one, 2, 0), "15,00");
    EXPECT_EQ(costoColonne(10, one, 2, 4), "30,00");
    EXPECT_EQ(costoColonne(10, one, 1, 4), "10,00");
}

TEST(PortableRandom, FixedSequenceAndRange) {
    PortableRandom a, b;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.nextU64(), b.nextU64());
    // Undoes the hundred draws above, so the next value must match the first of a new generator.
    a.reset();
    PortableRandom c;
    EXPECT_EQ(a.nextU64(), c.nextU64());
    // Pinned first value: changing the algorithm would change every shuffle.
    PortableRandom d(1);
    EXPECT_EQ(d.nextU64(), 0xB3F2AF6D0FC710C5ULL);
    for (int i = 0; i < 10000; ++i) {
        double u = a.nextDouble();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // The limit itself is excluded: below(7) gives 0 to 6.
        ASSERT_LT(a.below(7), 7u);
    }
}

// Entry n of a table counts the columns that n numbers make, so t[90] is C(90,6). The same table
// is refilled on purpose, to show which entries a refill leaves alone.
TEST(Binomial, ClassSixAndOthers) {
    TabellaCombinazioni t{};
    combinazioniSei(t);
    // Fewer than six numbers make no column.
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(t[n], 0) << n;
    EXPECT_EQ(t[6], 1);
    EXPECT_EQ(t[7], 7);
    EXPECT_EQ(t[8], 28);
    EXPECT_EQ(t[9], 84);
    EXPECT_EQ(t[90], 622614630);
    combinazioniClasse(t, 2);
    EXPECT_EQ(t[1], 0);
    EXPECT_EQ(t[0], 0);  // entry 0 keeps its value
    EXPECT_EQ(t[90], 4005);
    combinazioniSei(t);
    EXPECT_EQ(t[1], 0);
    auto before = t;
    combinazioniClasse(t, 6);
    // Class 0 is not a class to fill: the table stays as it was.
    combinazioniClasse(t, 0);
    EXPECT_EQ(t, before);
    combinazioniClasse(t, 4);
    // For classes 4 and 5 the entry just below the class holds 1, not the 0 of the mathematical
    // count; do not read it as a number of combinations.
    EXPECT_EQ(t[3], 1);
    EXPECT_EQ(t[4], 1);
    EXPECT_EQ(t[5], 5);
    combinazioniClasse(t, 5);
    EXPECT_EQ(t[0], 1);
    EXPECT_EQ(t[4], 1);
    EXPECT_EQ(t[6], 6);

    // Each table counts the columns of six that contain 4, 3, 2 or 1 given numbers: C(n - k, 6 -
    // k). With n = 90 and k = 4 that is C(86,2) = 3655.
    TabellaCombinazioni t4{}, t3{}, t2{}, t1{};
    tabelleColonneContenenti(t4, t3, t2, t1);
    EXPECT_EQ(t4[6], 1);
    EXPECT_EQ(t1[6], 1);
    EXPECT_EQ(t4[90], 3655);
    EXPECT_EQ(t3[90], 105995);
    EXPECT_EQ(t2[90], 2331890);
    EXPECT_EQ(t1[90], 41507642);
}

// At 96 pixels and 1440 twips to the inch a pixel is 15 twips. A stored position is refused when
// too little of the screen is left beyond it: 17700 of 19200 leaves 1500 twips, 12400 of 14400
// leaves 2000.
TEST(Twips, ConversionsAndRestoreRule) {
    EXPECT_EQ(twipsToPixels(1440), 96);
    EXPECT_EQ(pixelsToTwips(96), 1440);
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_TRUE(storedPositionUsable(0, 0, 19200, 14400));
    EXPECT_FALSE(storedPositionUsable(17700, 0, 19200, 14400));
    EXPECT_FALSE(storedPositionUsable(0, 12400, 19200, 14400));
}
