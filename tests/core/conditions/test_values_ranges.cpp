// Value-type values: digits (79, 88..99, 110, 128..140), sums and remainders
// (100..114), distances (115..118, 145..159), positions and baricentres
// (119..127).
#include <gtest/gtest.h>

#include <vector>

#include "core/conditions/values.h"
#include "core/conditions/values_digits.h"
#include "values_testutil.h"

namespace klb {
namespace {

using test::col;

struct Atteso {
    int code;
    std::int64_t valore;
};

// Checks several codes on one column. Without a context argument the tables are empty, so
// conditions that need one see no data.
void verifica(const Colonna& c, std::initializer_list<Atteso> attesi,
              const ContestoValori& ctx = {}) {
    for (const auto& a : attesi)
        EXPECT_EQ(valoreCondizione(a.code, c, ctx), a.valore) << "code " << a.code;
}

// Codes 88 to 99 go in twos by position: the even code is the tens digit and the odd one the units
// digit. Position 4 holds 40, so 94 gives 4 and 95 gives 0.
TEST(ValoriCifre, TensAndUnitsByPosition) {
    // Tens 0 1 2 4 6 9, units 7 8 9 0 1 0: 90 has tens digit 9.
    verifica(col({7, 18, 29, 40, 61, 90}), {{88, 0},
                                            {89, 7},
                                            {90, 1},
                                            {91, 8},
                                            {92, 2},
                                            {93, 9},
                                            {94, 4},
                                            {95, 0},
                                            {96, 6},
                                            {97, 1},
                                            {98, 9},
                                            {99, 0}});
    // 90 shows tens digit 9 under code 98 but belongs to the decade of 1 to 9 under code 45. The
    // decades are then 1, 9, 90 together, 10 and 19 together, and 45, which makes 3.
    verifica(col({1, 9, 10, 19, 45, 90}),
             {{88, 0}, {90, 0}, {92, 1}, {94, 1}, {96, 4}, {98, 9}, {45, 3}});
}

TEST(ValoriCifre, DifferentTensPlusUnits) {
    verifica(col({1, 2, 3, 4, 5, 6}), {{79, 7}});
    verifica(col({11, 12, 13, 21, 22, 23}), {{79, 5}});
    verifica(col({10, 21, 32, 43, 54, 65}), {{79, 12}});
    // Here too 90 shares its decade with 5 and 9: four decades plus the units 5, 9 and 0 give 7.
    // Counting its tens digit as a separate decade would give 8.
    verifica(col({5, 9, 10, 20, 30, 90}), {{79, 7}});
}

TEST(ValoriCifre, SumsCountsAndPresence) {
    // Single-digit numbers have no written zero: code 131 counts no digit 0 here, although the
    // tens digits are read as 0.
    verifica(col({1, 2, 3, 4, 5, 6}),
             {{128, 0}, {129, 21}, {130, 21}, {110, 6}, {131, 0}, {132, 1}, {45, 1}, {62, 6}});
    verifica(col({10, 20, 30, 40, 50, 90}),
             {{128, 24}, {129, 0}, {130, 24}, {131, 6}, {110, 7}, {140, 1}, {45, 6}, {62, 1}});
    // Digit 1 appears twice in 11 and once in each of the other five numbers, so a count over six
    // numbers can reach 7.
    verifica(col({1, 10, 11, 12, 13, 14}), {{132, 7}});  // the largest count the table holds
    verifica(col({7, 20, 30, 40, 50, 60}), {{138, 1}, {131, 5}});
    verifica(col({85, 86, 87, 88, 89, 90}), {{128, 49}, {139, 6}});
    verifica(col({1, 2, 11, 12, 21, 22}), {{110, 2}});
}

// From 1 to 89 the class is the tens digit plus 1; 90 goes back to class 1, and numbers outside 1
// to 90 get 0.
TEST(ValoriCifre, DecadeClassOfEveryNumber) {
    EXPECT_EQ(classeDecina(1), 1);
    EXPECT_EQ(classeDecina(9), 1);
    EXPECT_EQ(classeDecina(90), 1);
    EXPECT_EQ(classeDecina(10), 2);
    EXPECT_EQ(classeDecina(89), 9);
    EXPECT_EQ(classeDecina(0), 0);
    EXPECT_EQ(classeDecina(91), 0);
}

TEST(ValoriSomme, SumsDistancesAndMeans) {
    verifica(col({1, 2, 3, 4, 5, 6}),
             {{111, 21}, {112, 12}, {113, 9}, {115, 5}, {116, 1}, {117, 1}, {118, 1}});
    verifica(col({85, 86, 87, 88, 89, 90}), {{111, 525}, {112, 264}, {113, 261}});
    verifica(col({1, 3, 5, 7, 9, 11}), {{112, 0}, {113, 36}});
    verifica(col({2, 4, 6, 8, 10, 12}), {{112, 42}, {113, 0}});
    // The mean distance is the span over five gaps, rounded to the nearest whole: 89 / 5 = 17.8
    // gives 18. The next two columns sit on either side of a half, 10.4 and 10.6. An exact half
    // cannot occur with fifths.
    verifica(col({1, 2, 3, 4, 5, 90}), {{115, 89}, {116, 1}, {117, 85}, {118, 18}});
    verifica(col({1, 10, 20, 30, 40, 53}), {{118, 10}});
    verifica(col({1, 10, 20, 30, 40, 54}), {{118, 11}});
    verifica(col({1, 18, 35, 52, 69, 86}), {{116, 17}});
}

TEST(ValoriSomme, RemaindersAndPairSums) {
    // The divisor is the code minus 98, from 2 to 9. With sum 21, code 104 gives 21 % 6 = 3 and
    // code 106 gives 21 % 8 = 5.
    verifica(col({1, 2, 3, 4, 5, 6}),
             {{100, 1}, {101, 0}, {102, 1}, {103, 1}, {104, 3}, {105, 0}, {106, 5}, {107, 3}});
    // Pair sums 91, 7, 7.
    verifica(col({1, 2, 3, 4, 5, 90}), {{108, 0}, {109, 84}, {149, 89}, {159, 85}});
}

TEST(ValoriSomme, DelaySumReadsTheDelayTable) {
    std::vector<std::int32_t> rit(91, 0);
    for (int n = 1; n <= 90; ++n) rit[n] = n * 2;
    ContestoValori ctx;
    ctx.RitardoNumeri = rit;
    verifica(col({1, 2, 3, 4, 5, 90}), {{114, 2 * (15 + 90)}}, ctx);
    verifica(col({1, 2, 3, 4, 5, 90}), {{114, 0}});  // no delays: 0
}

TEST(ValoriPosizioni, PositionsAndBaricentres) {
    verifica(col({1, 2, 3, 4, 5, 6}), {{119, 1}, {124, 6}, {125, 3}, {126, 4}, {127, 3}});
    verifica(col({85, 86, 87, 88, 89, 90}),
             {{119, 85}, {124, 90}, {125, 87}, {126, 88}, {127, 87}});
    // Baricentres drop the fraction, unlike the mean distance: 23 / 6 = 3.83 gives 3.
    verifica(col({1, 2, 3, 4, 5, 8}), {{125, 3}});
    // With no even number in the column code 126 is 0 and nothing is divided; the next line does
    // the same for odd numbers.
    verifica(col({1, 3, 5, 7, 9, 11}), {{126, 0}, {127, 6}, {125, 6}});
    verifica(col({2, 4, 6, 8, 10, 12}), {{127, 0}, {126, 7}});
    verifica(col({1, 3, 5, 7, 9, 90}), {{126, 90}, {127, 5}});
}

TEST(ValoriDistanze, EveryPairOfPositions) {
    // The fifteen differences between these numbers are all distinct, so a code that read the
    // wrong pair of positions could not give the expected result.
    const Colonna c = col({1, 3, 7, 15, 31, 63});
    const int attesi[15] = {2, 6, 14, 30, 62, 4, 12, 28, 60, 8, 24, 56, 16, 48, 32};
    ContestoValori ctx;
    for (int d = 1; d <= 15; ++d) EXPECT_EQ(valoreCondizione(144 + d, c, ctx), attesi[d - 1]) << d;
}

TEST(ValoriColonnaIntera, AllAtOnceEqualsOneByOne) {
    test::Righe7 seq, pat;
    test::impostaSequela(seq, 1, {1, 0});
    test::impostaPattern(pat, 1, {1, 0, 1, 0, 1, 0});
    std::vector<std::int32_t> rit(91), amb(91), ugu(92, 0), stato(91, 1);
    for (int n = 1; n <= 90; ++n) {
        rit[n] = (n * 7) % 23;
        amb[n] = (n * 5) % 31;
    }
    ugu[45] = 1;
    ContestoValori ctx;
    ctx.StatoCondSequele = seq;
    ctx.PatternPariDispari = pat;
    ctx.RitardoNumeri = rit;
    ctx.RitardoAmbate = amb;
    ctx.UguVertNumeri = ugu;
    impostaPronostico(ctx, stato);
    ValoriColonna tutti;
    // One result object serves all four columns, so a value left over from the previous column
    // would show as a mismatch.
    for (const Colonna& c : {col({1, 2, 3, 4, 5, 6}), col({1, 44, 46, 47, 89, 90}),
                             col({85, 86, 87, 88, 89, 90}), col({9, 10, 19, 20, 79, 81})}) {
        calcolaValori(c, ctx, tutti);
        // Runs over codes without a value too: for those both forms must agree on what they
        // return.
        for (int code = 0; code <= kUltimoCodice; ++code)
            EXPECT_EQ(tutti.valore[code], valoreCondizione(code, c, ctx)) << "code " << code;
    }
}

}  // namespace
}  // namespace klb
