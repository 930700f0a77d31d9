// The value functions read the program's condition tables as they are kept:
// a new system's tables, handed in row by row, give the expected values and
// verdicts.
#include <gtest/gtest.h>

#include "core/conditions/tables.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_state.h"
#include "core/conditions/values_tables.h"
#include "values_testutil.h"

namespace klb {
namespace {

using test::col;

// Connects a context to freshly built condition tables. The rows are seen in place, so a test can
// write to t after SetUp and the value functions read the change; t must live as long as ctx is
// used.
struct TabelleNuove : ::testing::Test {
    TabelleCondizioni t;
    ContestoValori ctx;
    std::array<std::int32_t, 41> recuperi{};
    void SetUp() override {
        ctx.StatoCondSequele = t.StatoCondSequele;
        ctx.PatternPariDispari = t.PatternPariDispari;
        ctx.UguVertNumeri = t.UguVertNumeri;
        ctx.RitardoAmbate = t.RitardoAmbate;
        // This one is a plain count and is copied: a test that changes it in t has to set it in
        // ctx as well.
        ctx.NumColPicchetto = t.NumColPicchetto;
        ctx.NumeriColPicchetto = t.NumeriColPicchetto;
        ctx.PicchettoDellaColonna = t.PicchettoDellaColonna;
        ctx.ValoriPicchetto = t.ValoriPicchetto;
    }
};

TEST_F(TabelleNuove, EmptySequeleAndPatternsCountNothing) {
    const Colonna c = col({2, 4, 6, 8, 10, 12});
    for (int code = 23; code <= 33; ++code) EXPECT_EQ(valoreCondizione(code, c, ctx), 0);
    for (int code = 51; code <= 61; ++code) EXPECT_EQ(valoreCondizione(code, c, ctx), 0);
    // The first cell is the length, so only the two cells after it are compared and the 3s have no
    // effect. Six even numbers contain five overlapping pairs of evens, hence 5 for code 27.
    // Sequele start at row 0, patterns at row 1.
    t.StatoCondSequele[4] = {2, 1, 1, 3, 3, 3, 3};  // sequela 5: "P", "P"
    t.PatternPariDispari[3][6] = 1;                 // pattern 3: even at position 6
    EXPECT_EQ(valoreCondizione(27, c, ctx), 5);
    EXPECT_EQ(valoreCondizione(53, c, ctx), 1);
}

TEST_F(TabelleNuove, StatesAreReadFromTheConditionsRow) {
    // The value itself is the index in the condition's row: 1 to 6 contain five pairs of
    // consecutive numbers, so cell 5 decides.
    t.StatoCondStruttura[7][5] = 2;  // "Consecutivi 2" = 5 in recovery at level 3
    t.LivelliCondStruttura[7][5] = 3;
    const Colonna c = col({1, 2, 3, 4, 5, 6});
    const auto v = valoreCondizione(7, c, ctx);
    const auto e = esitoValore(v, t.StatoCondStruttura[7], t.LivelliCondStruttura[7]);
    EXPECT_EQ(e.stato, kStatoRecupero);
    EXPECT_EQ(e.livello, 3);
    // Code 114 (row 4 of the sums): the row ends at 525.
    t.StatoCondSomme[4].fill(1);
    // Conditions of this kind have one level for the whole code, at code - 100, instead of one per
    // value.
    EXPECT_EQ(esitoValore(525, t.StatoCondSomme[4], t.LivelliCondValore[14]).stato,
              kStatoAccettato);
    EXPECT_EQ(esitoValore(526, t.StatoCondSomme[4], t.LivelliCondValore[14]).stato,
              kStatoRifiutato);
    // Code 141 over the table's 350 cells: above 300 it is not judged.
    t.StatoAmbata.fill(1);
    EXPECT_EQ(esitoAmbata(301, t.StatoAmbata, t.LivelliCondValore[41]).stato, kStatoIgnorato);
}

TEST_F(TabelleNuove, IntervalConditionsWithTheTablesBounds) {
    const Colonna c = col({1, 2, 3, 4, 5, 6});
    // A new system has no interval in use: nothing is imposed.
    EXPECT_TRUE(verificaRitardiVari(c, ctx, t.LimitiRitVari, t.LivelloRitVari, recuperi));
    EXPECT_TRUE(verificaRitardoAmbi(c, ctx, t.LimitiAmbo, t.LivelloAmbo, recuperi));
    EXPECT_TRUE(
        verificaPicchetto(c, ctx, t.IntervalliColPicchetto, t.LivelliColPicchetto, recuperi));
    // One "Somma" filter column of 1..3 with a recovery interval 6..7 at level 2.
    t.NumColPicchetto = 1;
    // Needed next to the line above, since ctx holds its own copy of the count.
    ctx.NumColPicchetto = 1;
    for (int n = 1; n <= 3; ++n) t.NumeriColPicchetto[1][n] = 1;
    // Cells 3 and 4 are the recovery bounds in hundredths. The accepted bounds remain 0 and so are
    // not in use: 1 + 2 + 3 = 600 can only be recovered.
    t.IntervalliColPicchetto[1][1][3] = 600;
    t.IntervalliColPicchetto[1][1][4] = 700;
    t.LivelliColPicchetto[1][1] = 2;
    EXPECT_TRUE(
        verificaPicchetto(c, ctx, t.IntervalliColPicchetto, t.LivelliColPicchetto, recuperi));
    EXPECT_EQ(recuperi[2], 1);
    // Only 1 and 2 are in the filter now: 300 lies below 600 and the column is refused.
    EXPECT_FALSE(verificaPicchetto(col({1, 2, 4, 5, 6, 7}), ctx, t.IntervalliColPicchetto,
                                   t.LivelliColPicchetto, recuperi));
}

}  // namespace
}  // namespace klb

namespace klb {
namespace {

// Marks value v of code `codice` for recovery at level 7 in the table that
// holds it, the way its condition window does.
void segnaRecupero(TabelleCondizioni& t, int codice, int v) {
    const auto i = [](int x) { return static_cast<std::size_t>(x); };
    if (codice >= 88 && codice <= 99) {
        t.CifraCasellaStato[i(codice - 88)][i(v)] = 2;
        t.LivelliCifraCasella[i(codice - 88)][i(v)] = 7;
        return;
    }
    if (codice == 79) {
        t.StatoDecUniDiff[i(v)] = 2;
        t.LivelliDecUniDiff[i(v)] = 7;
        return;
    }
    // Has to come after 79 and 88 to 99, which are also below 100 but live in tables of their own.
    if (codice < 100) {
        t.StatoCondStruttura[i(codice)][i(v)] = 2;
        t.LivelliCondStruttura[i(codice)][i(v)] = 7;
        return;
    }
    if (codice == 110) {
        t.StatoNumeroCifre[i(v)] = 2;
        t.LivelliNumeroCifre[i(v)] = 7;
        return;
    }
    // Must return before the chain below, where these codes would reach the last branch and codice
    // - 144 would be negative, hence a huge index once converted.
    if (codice >= 131 && codice <= 140) {
        t.StatoPresenzaCifre[i(codice - 131)][i(v)] = 2;
        t.LivelliPresenzaCifre[i(codice - 131)][i(v)] = 7;
        return;
    }
    t.LivelliCondValore[i(codice - 100)] = 7;
    // The ranges are tested in ascending order, so each test needs only its upper end. The amount
    // subtracted fixes the first row used: 115 and 128 go to row 0, while 111, 119, 125 and 145 go
    // to row 1.
    if (codice <= 107)
        t.StatoCondResti[i(codice - 100)][i(v)] = 2;
    else if (codice <= 109)
        t.StatoCondDiffSomme[i(codice - 108)][i(v)] = 2;
    else if (codice <= 114)
        t.StatoCondSomme[i(codice - 110)][i(v)] = 2;
    else if (codice <= 118)
        t.StatoCondDistanze[i(codice - 115)][i(v)] = 2;
    else if (codice <= 124)
        t.StatoCondCasella[i(codice - 118)][i(v)] = 2;
    else if (codice <= 127)
        t.StatoCondBaricentro[i(codice - 124)][i(v)] = 2;
    else if (codice <= 130)
        t.StatoCondDecUnita[i(codice - 128)][i(v)] = 2;
    else if (codice == 141)
        t.StatoAmbata[i(v)] = 2;
    else
        t.StatoCondDistNumeri[i(codice - 144)][i(v)] = 2;
}

TEST(StatoDelValore, EveryCodeReadsItsOwnRow) {
    const Colonna c = test::col({7, 18, 29, 40, 61, 90});
    ContestoValori ctx;
    // Six delays of 3 give code 141 the value 18, well under 300, so it is judged like the others
    // and not ignored.
    std::vector<std::int32_t> amb(91, 3);
    ctx.RitardoAmbate = amb;
    for (auto code : codiciConValore()) {
        // New tables for each code: a mark left by the previous one could otherwise hide a lookup
        // in the wrong row.
        TabelleCondizioni t;
        const auto v = valoreCondizione(code, c, ctx);
        // Refused before the mark and recovered after it, which ties the change to the one cell
        // that segnaRecupero wrote.
        EXPECT_EQ(statoDelValore(code, v, t).stato, kStatoRifiutato) << int(code);
        segnaRecupero(t, code, static_cast<int>(v));
        const auto e = statoDelValore(code, v, t);
        EXPECT_EQ(e.stato, kStatoRecupero) << int(code);
        EXPECT_EQ(e.livello, 7) << int(code);
        // A neighbouring value is still refused: the cell belongs to v only.
        EXPECT_EQ(statoDelValore(code, v + 1, t).stato, kStatoRifiutato) << int(code);
    }
}

// The two sums behave differently past their limits even with their rows fully accepted: 526 under
// code 114 is refused, while 301 under code 141 is ignored.
TEST(StatoDelValore, ValuesBeyondTheTables) {
    TabelleCondizioni t;
    t.StatoCondSomme[4].fill(1);
    t.StatoAmbata.fill(1);
    EXPECT_EQ(statoDelValore(114, 525, t).stato, kStatoAccettato);
    EXPECT_EQ(statoDelValore(114, 526, t).stato, kStatoRifiutato);
    EXPECT_EQ(statoDelValore(141, 300, t).stato, kStatoAccettato);
    EXPECT_EQ(statoDelValore(141, 301, t).stato, kStatoIgnorato);
    EXPECT_EQ(statoDelValore(1, 7, t).stato, kStatoRifiutato);
    // None of these codes has a row of states, and the answer is a refusal. 78, 142 and 143 are
    // judged by intervals through their own functions instead.
    for (int code : {0, 42, 78, 142, 143, 144, 160, 200})
        EXPECT_EQ(statoDelValore(code, 1, t).stato, kStatoRifiutato) << code;
}

}  // namespace
}  // namespace klb
