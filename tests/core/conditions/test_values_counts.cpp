// Count-type values: structural counts (1..22), sequele and vortex (23..37),
// runs, marks and forecast neighbours (38..50), parity patterns (51..61) and
// the consecutive counts (62..64).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/conditions/values.h"
#include "core/conditions/values_parity.h"
#include "values_testutil.h"

namespace klb {
namespace {

using test::col;

// atteso starts at index 0 while the codes start at 1, so the value of a code is at atteso[code -
// 1].
struct Riga {
    Colonna c;
    std::array<int, 22> atteso;
};

TEST(ValoriStruttura, WorkedColumnsGiveCodes1To22) {
    const Riga righe[] = {
        {col({1, 2, 3, 4, 5, 6}),
         {3, 1, 3, 1, 3, 4, 5, 3, 0, 0, 0, 1, 0, 0, 5, 3, 2, 5, 0, 5, 0, 6}},
        {col({2, 4, 6, 8, 10, 12}),
         {6, 6, 0, 0, 0, 0, 0, 0, 6, 3, 3, 1, 5, 3, 0, 0, 0, 0, 5, 0, 1, 0}},
    };
    // The context stays empty because these counts depend on the column alone.
    ContestoValori ctx;
    for (const auto& r : righe) {
        for (int code = 1; code <= 22; ++code) {
            EXPECT_EQ(valoreCondizione(code, r.c, ctx), r.atteso[code - 1]) << "code " << code;
        }
    }
}

TEST(ValoriStruttura, GapsAndParityRunsOfAMixedColumn) {
    // Gaps 2, 2, 5, 10, 10.
    const Colonna c = col({1, 3, 5, 10, 20, 30});
    ContestoValori ctx;
    // Pairs of code and expected value. The gap of 5 is the only odd one, so code 20 (odd gaps)
    // and code 15 (changes of parity) are both 1 and code 19 (even gaps) is 4. Code 12 counts the
    // different gaps: 2, 5 and 10 make 3.
    const std::pair<int, int> attesi[] = {{2, 3},  {4, 3},  {12, 3}, {13, 2}, {14, 1},
                                          {15, 1}, {16, 1}, {17, 0}, {18, 1}, {19, 4},
                                          {20, 1}, {21, 0}, {22, 2}};
    for (auto [code, v] : attesi) EXPECT_EQ(valoreCondizione(code, c, ctx), v) << "code " << code;
}

TEST(ValoriStruttura, DisjointPairsAndBridges) {
    ContestoValori ctx;
    // Code 8 counts pairs of consecutive numbers that share no number. The run 1 to 5 gives 1-2
    // and 3-4, and 5 is left alone.
    EXPECT_EQ(valoreCondizione(8, col({1, 2, 3, 4, 5, 20}), ctx), 2);       // run of five
    EXPECT_EQ(valoreCondizione(8, col({1, 2, 3, 10, 20, 30}), ctx), 1);     // run of three
    // The same rule for gaps of 2 in code 14: 1-3 and 5-7 are taken, while 3-5 would use numbers
    // already in a pair.
    EXPECT_EQ(valoreCondizione(14, col({1, 3, 5, 7, 20, 30}), ctx), 2);     // three gaps of 2
    EXPECT_EQ(valoreCondizione(12, col({1, 11, 21, 31, 41, 51}), ctx), 1);  // never 0
}

// In a sequela 1 asks for an even number, 0 for an odd one, and 2 accepts both. Code 22 + s counts
// the places in the column where sequela s fits, overlapping ones included.
TEST(ValoriSequele, PatternWindowsFitAndOverlap) {
    test::Righe7 seq;
    test::impostaSequela(seq, 1, {1});        // "P"
    test::impostaSequela(seq, 2, {1, 0});     // "P","D"
    test::impostaSequela(seq, 3, {0, 0, 0});  // "D","D","D"
    test::impostaSequela(seq, 4, {2, 2, 2, 2, 2, 2});
    ContestoValori ctx;
    ctx.StatoCondSequele = seq;
    EXPECT_EQ(valoreCondizione(23, col({2, 4, 6, 8, 10, 12}), ctx), 6);
    // The column alternates even and odd, so the pair even-odd fits at places 1, 3 and 5.
    EXPECT_EQ(valoreCondizione(24, col({2, 3, 4, 5, 6, 7}), ctx), 3);
    // Six odd numbers hold four overlapping windows of three; counting separate windows would give
    // 2.
    EXPECT_EQ(valoreCondizione(25, col({1, 3, 5, 7, 9, 11}), ctx), 4);
    EXPECT_EQ(valoreCondizione(26, col({1, 3, 5, 7, 9, 11}), ctx), 1);
    // A sequela as long as the column has one window, and with every place free it fits whatever
    // the parities are.
    EXPECT_EQ(valoreCondizione(26, col({2, 13, 24, 35, 46, 90}), ctx), 1);
    // Sequela 5 has length 0; with no table at all every sequela counts 0.
    EXPECT_EQ(valoreCondizione(27, col({2, 4, 6, 8, 10, 12}), ctx), 0);
    EXPECT_EQ(valoreCondizione(23, col({2, 4, 6, 8, 10, 12}), ContestoValori{}), 0);
}

TEST(ValoriVortice, WorkedWalks) {
    struct Caso {
        Colonna c;
        int pos, bracci, posInv, bracciInv;
    };
    const Caso casi[] = {
        {col({2, 4, 6, 8, 10, 12}), 4, 5, 3, 5},
        {col({1, 2, 3, 4, 5, 6}), 4, 3, 3, 3},
        {col({1, 2, 4, 6, 8, 10}), 4, 5, 4, 4},
    };
    ContestoValori ctx;
    for (const auto& k : casi) {
        EXPECT_EQ(valoreCondizione(34, k.c, ctx), k.pos);
        EXPECT_EQ(valoreCondizione(35, k.c, ctx), k.bracci);
        EXPECT_EQ(valoreCondizione(36, k.c, ctx), k.posInv);
        EXPECT_EQ(valoreCondizione(37, k.c, ctx), k.bracciInv);
    }
}

TEST(ValoriVortice, EveryParityInputEndsInsideTheColumn) {
    for (unsigned m = 0; m < 64; ++m) {
        Colonna c{};
        // Bit k of m decides the parity of place k while the tens keep the column ascending: m = 5
        // gives 11, 20, 31, 40, 50, 60. The 64 values of m cover each parity arrangement of six
        // numbers.
        for (int k = 0; k < 6; ++k) c[k] = static_cast<std::uint8_t>(10 * (k + 1) + ((m >> k) & 1));
        for (bool inv : {false, true}) {
            const Vortice v = calcolaVortice(c, inv);
            // The final position is never the first or last place, and at least one arm is walked,
            // in both directions.
            EXPECT_GE(v.posizione, 2) << m;
            EXPECT_LE(v.posizione, 5) << m;
            EXPECT_GE(v.bracci, 1) << m;
            EXPECT_LE(v.bracci, 5) << m;
        }
    }
}

// Codes 38 to 41 count maximal runs of exactly 1, 2, 3 and 4 numbers. In 1, 2, 3, 10, 20, 21 the
// 10 stands alone, 20-21 is a pair and 1-2-3 a run of three. A run of three does not also count as
// pairs.
TEST(ValoriSequenze, RunsOfConsecutiveNumbers) {
    ContestoValori ctx;
    struct Caso {
        Colonna c;
        std::array<int, 4> runs;  // codes 38..41
    };
    const Caso casi[] = {
        {col({1, 2, 3, 10, 20, 21}), {1, 1, 1, 0}}, {col({5, 10, 15, 20, 25, 30}), {6, 0, 0, 0}},
        {col({1, 2, 3, 4, 5, 6}), {0, 0, 0, 0}},    {col({1, 2, 3, 4, 5, 7}), {1, 0, 0, 0}},
        {col({1, 2, 3, 4, 50, 60}), {2, 0, 0, 1}},
    };
    for (const auto& k : casi)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(valoreCondizione(38 + r, k.c, ctx), k.runs[r]);
}

TEST(ValoriSequenze, DecadesShareTheClassOf90With1To9) {
    ContestoValori ctx;
    // 1, 9 and 90 fall in one class, 10 and 19 in the second and 80 in the third. A plain division
    // by ten would make 90 a class of its own and give 4.
    EXPECT_EQ(valoreCondizione(45, col({1, 9, 10, 19, 80, 90}), ctx), 3);
    EXPECT_EQ(valoreCondizione(45, col({5, 15, 25, 35, 45, 55}), ctx), 6);
}

TEST(ValoriSequenze, MarkedNumbersAndTheirNeighbours) {
    // The table is indexed by the number itself, and any value other than 0 marks the number.
    std::vector<std::int32_t> ugu(92, 0);
    ugu[3] = 3;
    ugu[10] = 10;
    ugu[90] = 90;
    ContestoValori ctx;
    ctx.UguVertNumeri = ugu;
    const Colonna c = col({2, 4, 9, 11, 89, 90});
    // Code 46 counts numbers that are marked themselves, here only 90. Code 47 counts those next
    // to a marked number: 2 and 4 beside 3, 9 and 11 beside 10, 89 beside 90.
    EXPECT_EQ(valoreCondizione(46, c, ctx), 1);
    EXPECT_EQ(valoreCondizione(47, c, ctx), 5);
    // Number 1 has no left neighbour and 90 no right one; a short table
    // reads as unmarked.
    ugu.assign(3, 0);
    ugu[2] = 1;
    ctx.UguVertNumeri = ugu;
    // Only 2 is marked, so 1 and 3 count. The table ends at index 2, and the reads for the larger
    // numbers must not go past it.
    EXPECT_EQ(valoreCondizione(47, col({1, 3, 20, 30, 40, 90}), ctx), 2);
    EXPECT_EQ(valoreCondizione(46, c, ContestoValori{}), 0);
}

TEST(ValoriSequenze, NeighboursInTheForecastByPlace) {
    std::vector<std::int32_t> stato(91, 0);
    // The forecast numbers get places 1 to 8 in ascending order, so numbers far apart, such as 12
    // and 20, can still be neighbours.
    for (int n : {1, 5, 7, 12, 20, 33, 40, 41}) stato[n] = 1;
    stato[33] = 2;  // a fixed number has its place like any other
    ContestoValori ctx;
    impostaPronostico(ctx, stato);
    const Colonna c = col({1, 5, 7, 12, 33, 41});
    // The column holds places 1, 2, 3, 4, 6 and 8. Codes 50, 49 and 48 count overlapping groups of
    // two, three and four places in a row, so the run of four gives 3, 2 and 1.
    EXPECT_EQ(valoreCondizione(50, c, ctx), 3);
    EXPECT_EQ(valoreCondizione(49, c, ctx), 2);
    EXPECT_EQ(valoreCondizione(48, c, ctx), 1);
    // Only 33 has state 2, the fixed numbers; the second column leaves it out and gets 0.
    EXPECT_EQ(fisseInColonna(c, ctx), 1);
    EXPECT_EQ(fisseInColonna(col({1, 5, 7, 12, 20, 41}), ctx), 0);
    const Colonna cinque = col({1, 5, 7, 12, 20, 41});  // five places in a row
    EXPECT_EQ(valoreCondizione(48, cinque, ctx), 2);
    EXPECT_EQ(valoreCondizione(49, cinque, ctx), 3);
    EXPECT_EQ(valoreCondizione(50, cinque, ctx), 4);
    // Neighbours in the forecast are no consecutive numbers.
    EXPECT_EQ(valoreCondizione(38, c, ctx), 6);
}

TEST(ValoriPattern, PositionsThatAgree) {
    test::Righe7 pat;
    test::impostaPattern(pat, 1, {1, 0, 1, 0, 1, 0});
    // 2 leaves a place free, and a free place never counts as agreeing. This pattern fixes only
    // the first place as even and the last as odd, so its highest value is 2, and ending in 88
    // instead of 89 drops it to 1.
    test::impostaPattern(pat, 2, {1, 2, 2, 2, 2, 0});
    ContestoValori ctx;
    ctx.PatternPariDispari = pat;
    EXPECT_EQ(valoreCondizione(51, col({2, 3, 4, 5, 6, 7}), ctx), 6);
    EXPECT_EQ(valoreCondizione(51, col({1, 2, 3, 4, 5, 6}), ctx), 0);
    EXPECT_EQ(valoreCondizione(52, col({2, 11, 20, 33, 47, 89}), ctx), 2);
    EXPECT_EQ(valoreCondizione(52, col({2, 12, 20, 34, 48, 88}), ctx), 1);
    // Without a table no position is fixed, so nothing agrees.
    EXPECT_EQ(valoreCondizione(51, col({1, 3, 5, 7, 9, 11}), ContestoValori{}), 0);
}

TEST(ValoriConsecutivi, TotalsAndLongestRuns) {
    ContestoValori ctx;
    struct Caso {
        Colonna c;
        int tot, max;
    };
    // Code 63 adds up the numbers in runs of two or more and code 64 gives the longest run. For 5,
    // 10, 11, 12, 40, 41 that is 3 + 2 = 5 and 3. Without consecutive numbers both are 1, not 0.
    const Caso casi[] = {
        {col({1, 2, 3, 10, 20, 30}), 3, 3}, {col({1, 2, 10, 11, 20, 30}), 4, 2},
        {col({1, 2, 4, 5, 7, 8}), 6, 2},    {col({5, 10, 11, 12, 40, 41}), 5, 3},
        {col({1, 2, 3, 4, 5, 6}), 6, 6},    {col({5, 10, 20, 30, 40, 50}), 1, 1},
    };
    for (const auto& k : casi) {
        EXPECT_EQ(valoreCondizione(63, k.c, ctx), k.tot);
        EXPECT_EQ(valoreCondizione(64, k.c, ctx), k.max);
    }
    EXPECT_EQ(valoreCondizione(62, col({1, 11, 21, 31, 41, 51}), ctx), 1);
}

TEST(ValoriDispatcher, CodesWithoutOneValue) {
    ContestoValori ctx;
    const Colonna c = col({1, 2, 3, 4, 5, 6});
    // Unknown codes, negative ones included, must return kNessunValore and not index a table out
    // of range.
    for (int code : {0, 42, 43, 44, 65, 78, 80, 87, 142, 143, 144, 160, 200, -1, 500})
        EXPECT_EQ(valoreCondizione(code, c, ctx), kNessunValore) << code;
    // The list of codes and the dispatcher must agree: a code added to only one of them fails here
    // or in the loop below.
    EXPECT_EQ(codiciConValore().size(), 131u);
    for (auto code : codiciConValore()) EXPECT_NE(valoreCondizione(code, c, ctx), kNessunValore);
}

}  // namespace
}  // namespace klb

#include "core/base/portable_random.h"
#include "core/conditions/values_structure.h"

namespace klb {
namespace {

// Relations between codes that hold on every column: a fault in one count
// shows up as a broken relation on some random column.
TEST(ValoriInvarianti, RelationsHoldOnRandomColumns) {
    // The fixed seed gives the same columns in each run, so a failure can be repeated.
    PortableRandom rnd(99);
    ContestoValori ctx;
    ValoriColonna v;
    for (int prova = 0; prova < 3000; ++prova) {
        std::array<bool, 91> preso{};
        Colonna c{};
        for (int k = 0; k < 6;) {
            // Every third column is drawn from 1 to 12 only, because six numbers out of 90 seldom
            // form the long runs that some relations depend on.
            const int n = 1 + static_cast<int>(rnd.below(prova % 3 == 0 ? 12 : 90));
            // A repeated number is drawn again: k moves on only for a new one, so the column ends
            // with six different numbers.
            if (!preso[static_cast<std::size_t>(n)]) {
                preso[static_cast<std::size_t>(n)] = true;
                ++k;
            }
        }
        // Walking the marks from 1 to 90 puts the column in ascending order, which gaps and runs
        // depend on.
        for (int n = 1, k = 0; n <= 90; ++n)
            if (preso[static_cast<std::size_t>(n)])
                c[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(n);
        calcolaValori(c, ctx, v);
        const auto& x = v.valore;
        // Prints the column with any failure below; without it a broken relation would not show
        // which numbers caused it.
        SCOPED_TRACE(::testing::Message()
                     << int(c[0]) << ' ' << int(c[1]) << ' ' << int(c[2]) << ' ' << int(c[3]) << ' '
                     << int(c[4]) << ' ' << int(c[5]));
        EXPECT_EQ(x[1] + x[3], 6);
        EXPECT_EQ(x[9], x[10] + x[11]);
        EXPECT_EQ(x[15], x[16] + x[17]);
        EXPECT_LE(std::abs(x[16] - x[17]), 1);  // changes alternate
        // Six numbers have five gaps, and each is either even or odd.
        EXPECT_EQ(x[19] + x[20], 5);
        EXPECT_EQ(x[20], x[15]);  // an odd gap is a change of parity
        EXPECT_LE(x[18], x[15]);
        EXPECT_LE(x[6], x[7]);
        EXPECT_LE(x[5], x[6]);
        EXPECT_GE(2 * x[8], x[7]);  // every second gap of each run, from its first
        EXPECT_LE(x[8], x[7]);
        EXPECT_LE(x[14], x[13]);
        EXPECT_GE(2 * x[14], x[13]);
        const auto g = contaGruppiParita(c).GruppiParita;
        // g[k] counts groups of k numbers with the same parity, so the lengths weighted by their
        // counts must use up all six numbers.
        EXPECT_EQ(g[1] + 2 * g[2] + 3 * g[3] + 4 * g[4] + 5 * g[5] + 6 * g[6], 6);
        EXPECT_EQ(x[21] + x[22], x[15] + 1);  // one run more than changes
        // Every number is in one maximal run; runs of 5 or 6 count nowhere.
        const auto inRuns = x[38] + 2 * x[39] + 3 * x[40] + 4 * x[41];
        EXPECT_TRUE(inRuns == 6 || (x[64] >= 5 && inRuns == 6 - x[64]));
        // Numbers in runs are the six less those standing alone, with 1 as the value when no two
        // are consecutive.
        EXPECT_EQ(x[63], x[7] == 0 ? 1 : 6 - x[38]);
        EXPECT_LE(x[64], x[63]);
        EXPECT_EQ(x[64] == 1, x[7] == 0);
        EXPECT_EQ(x[12] >= 1 && x[12] <= 5, true);
        EXPECT_EQ(x[111], x[112] + x[113]);
        EXPECT_EQ(x[130], x[128] + x[129]);
        // Tens and units rebuild the sum: 1, 2, 3, 10, 20, 21 have tens adding up to 5 and units
        // to 7, and 10 * 5 + 7 = 57.
        EXPECT_EQ(x[111], 10 * x[128] + x[129]);
        std::int64_t cifre = 0;
        for (int d = 0; d <= 9; ++d) cifre += x[131 + d];
        // Codes 131 to 140 count the digits 0 to 9 as written, without a leading zero. Six numbers
        // would have twelve digits, less one for each number below 10.
        EXPECT_EQ(
            cifre, 12 - [&] {
                int uno = 0;
                for (auto n : c) uno += n < 10;
                return uno;
            }());
        EXPECT_EQ(x[79], x[45] + x[62]);
        EXPECT_LE(x[116], x[118] + 1);
        EXPECT_LE(x[118], x[117]);
        EXPECT_LE(x[108], x[109]);
        EXPECT_EQ(x[115], x[149]);  // "dal 1 al 6"
        // Codes 100 to 107 are the remainders of code 111 divided by 2 to 9.
        for (int m = 2; m <= 9; ++m) EXPECT_EQ(x[98 + m], x[111] % m);
        EXPECT_LE(x[119], x[125]);
        EXPECT_GE(x[124], x[125]);
    }
}

}  // namespace
}  // namespace klb
