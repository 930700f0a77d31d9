// The value functions read the program's condition tables as they are kept:
// a new system's tables, handed in row by row, give the expected values and
// verdicts.
#include <gtest/gtest.h>

#include "core/conditions/tables.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_state.h"
#include "values_testutil.h"

namespace klb {
namespace {

using test::col;

struct TabelleNuove : ::testing::Test {
    TabelleCondizioni t;
    ContestoValori ctx;
    std::array<std::int32_t, 41> recuperi{};
    void SetUp() override {
        ctx.StatoCondSequele = t.StatoCondSequele;
        ctx.PatternPariDispari = t.PatternPariDispari;
        ctx.UguVertNumeri = t.UguVertNumeri;
        ctx.RitardoAmbate = t.RitardoAmbate;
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
    t.StatoCondSequele[4] = {2, 1, 1, 3, 3, 3, 3};  // sequela 5: "P", "P"
    t.PatternPariDispari[3][6] = 1;                 // pattern 3: even at position 6
    EXPECT_EQ(valoreCondizione(27, c, ctx), 5);
    EXPECT_EQ(valoreCondizione(53, c, ctx), 1);
}

TEST_F(TabelleNuove, StatesAreReadFromTheConditionsRow) {
    t.StatoCondStruttura[7][5] = 2;  // "Consecutivi 2" = 5 in recovery at level 3
    t.LivelliCondStruttura[7][5] = 3;
    const Colonna c = col({1, 2, 3, 4, 5, 6});
    const auto v = valoreCondizione(7, c, ctx);
    const auto e = esitoValore(v, t.StatoCondStruttura[7], t.LivelliCondStruttura[7]);
    EXPECT_EQ(e.stato, kStatoRecupero);
    EXPECT_EQ(e.livello, 3);
    // Code 114 (row 4 of the sums): the row ends at 525.
    t.StatoCondSomme[4].fill(1);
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
    ctx.NumColPicchetto = 1;
    for (int n = 1; n <= 3; ++n) t.NumeriColPicchetto[1][n] = 1;
    t.IntervalliColPicchetto[1][1][3] = 600;
    t.IntervalliColPicchetto[1][1][4] = 700;
    t.LivelliColPicchetto[1][1] = 2;
    EXPECT_TRUE(
        verificaPicchetto(c, ctx, t.IntervalliColPicchetto, t.LivelliColPicchetto, recuperi));
    EXPECT_EQ(recuperi[2], 1);
    EXPECT_FALSE(verificaPicchetto(col({1, 2, 4, 5, 6, 7}), ctx, t.IntervalliColPicchetto,
                                   t.LivelliColPicchetto, recuperi));
}

}  // namespace
}  // namespace klb
