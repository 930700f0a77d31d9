// Delay and picchetto values (78, 141, 142, 143), the interval rule, the state
// lookup with its out-of-range rules, and the filter-column score.
#include <gtest/gtest.h>

#include <vector>

#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_filters.h"
#include "core/conditions/values_state.h"
#include "values_testutil.h"

namespace klb {
namespace {

using test::col;

// The eight bounds form four from/to pairs: cells 0 to 5 hold three accepted intervals, cells 6
// and 7 the recovery interval. A pair is in use only when its upper bound is above 0, and both
// ends belong to it. With no pair in use the rule accepts any value; with at least one in use, a
// value outside them is refused, as 25 is between 10..20 and 30..40.
TEST(RegolaIntervalli, RowsWithAndWithoutIntervalsInUse) {
    using E = EsitoIntervallo;
    struct Caso {
        std::int64_t x;
        std::int64_t b[8];
        E atteso;
    };
    const Caso casi[] = {
        {7, {5, 0, 9, 0, 3, 0, 1, 0}, E::Accettato},  // no upper bound above 0: no rule
        {0, {0, 5, 0, 0, 0, 0, 0, 0}, E::Accettato},  // 0..5 holds 0
        {0, {0, 0, 0, 0, 0, 0, 1, 1}, E::Rifiutato},  // 0..0 is not in use: 0 fails
        {5, {0, 0, 0, 0, 0, 0, 3, 8}, E::Recupero},   // recovery only
        {9, {0, 0, 0, 0, 0, 0, 3, 8}, E::Rifiutato},
        {12, {0, 2, 10, 20, 30, 40, 0, 0}, E::Accettato},  // second interval
        {35, {0, 2, 10, 20, 30, 40, 0, 0}, E::Accettato},  // third interval
        {25, {0, 2, 10, 20, 30, 40, 0, 0}, E::Rifiutato},
        {6, {5, 10, 0, 0, 0, 0, 1, 20}, E::Accettato},  // accepted wins over recovery
    };
    for (const auto& k : casi) EXPECT_EQ(regolaIntervalli(k.x, k.b), k.atteso) << k.x;
}

// Tables for the delay conditions, filled so that sums can be worked out by hand. Cells are
// indexed by the number itself, so the vectors have 91 cells and cell 0 stays unused. A pair a < b
// sits in ambi at 100 * a + b, for example 12 and 45 at 1245.
struct Ritardi : ::testing::Test {
    // The later vectors are copied from the earlier ones by their initialisers, so usciti must
    // stay declared first.
    std::vector<std::int32_t> usciti = std::vector<std::int32_t>(91, 0), rit = usciti,
                              ritMax = usciti, ambate = usciti,
                              ambi = std::vector<std::int32_t>(9091, 0);
    std::vector<Currency> intervallo = std::vector<Currency>(91), rapporto = intervallo,
                          perc = intervallo;
    ContestoValori ctx;
    std::vector<std::int32_t> recuperi = std::vector<std::int32_t>(41, 0);

    void SetUp() override {
        for (int n = 1; n <= 90; ++n) {
            usciti[n] = n;
            rit[n] = 100 + n;
            ritMax[n] = 1000;
            ambate[n] = 50;
            // 10000 units make one whole, so number 90 gets 11250 units, that is 1.1250.
            intervallo[n] = Currency::fromUnits(n * 125);  // n * 0.0125
            rapporto[n] = Currency::fromUnits(1);
            perc[n] = Currency::fromUnits(-1);
        }
        // The context refers to the vectors and does not copy them: tests that write ambate[6] or
        // ambi[1245] after this point get the new value through ctx. The vectors must keep their
        // storage as long as ctx is read.
        ctx.RitVariUsciti = usciti;
        ctx.RitVariRitardo = rit;
        ctx.RitVariRitardoMax = ritMax;
        ctx.RitVariIntervallo = intervallo;
        ctx.RitVariRapporto = rapporto;
        ctx.RitVariPercUscita = perc;
        ctx.RitardoAmbate = ambate;
        ctx.RitardoAmbi = ambi;
    }
};

// The numbers add up to 105, and the other rows follow from it: 6 * 100 + 105 = 705 for the delay,
// 6 * 1000 = 6000 for its maximum, 105 * 125 = 13125 units for the interval. The last two rows
// check that single units and negative amounts survive the sum.
TEST_F(Ritardi, VariousDelaysAreSummedExactly) {
    const auto x = valoriRitardiVari(col({1, 2, 3, 4, 5, 90}), ctx);
    EXPECT_EQ(x[0], Currency::fromWhole(105));
    EXPECT_EQ(x[1], Currency::fromUnits(105 * 125));
    EXPECT_EQ(x[2], Currency::fromWhole(705));
    EXPECT_EQ(x[3], Currency::fromWhole(6000));
    EXPECT_EQ(x[4], Currency::fromUnits(6));
    EXPECT_EQ(x[5], Currency::fromUnits(-6));
}

// A sum that leaves the money type stays past it: it lies beyond every
// bound in use and the row with none imposes nothing.
TEST_F(Ritardi, ASumPastTheMoneyTypeLiesBeyondEveryBound) {
    // Six addends of a third of the maximum come to about twice what the type holds, although each
    // one fits.
    for (int n = 1; n <= 90; ++n) intervallo[n] = Currency::fromUnits(Currency::kMaxUnits / 3);
    ctx.RitVariIntervallo = intervallo;
    // An operand past the type keeps the sum past it, whatever follows.
    rapporto[1] = Currency::pastRange();
    // A negative addend right after the past-range one must not bring the sum back into range.
    rapporto[2] = Currency::fromUnits(-5);
    ctx.RitVariRapporto = rapporto;
    const Colonna c = col({1, 2, 3, 4, 5, 90});
    const auto x = valoriRitardiVari(c, ctx);
    EXPECT_EQ(x[1], Currency::pastRange());
    EXPECT_EQ(x[4], Currency::pastRange());
    // Rows are summed independently: the two that overflow leave the others with their usual
    // values.
    EXPECT_EQ(x[0], Currency::fromWhole(105));
    EXPECT_EQ(x[5], Currency::fromUnits(-6));
    // Cells 1 to 8 of a row are the four from/to pairs in the order regolaIntervalli takes them;
    // cell 0 is not a bound. With the bounds at zero no row has a rule, so even the past-range
    // sums pass.
    std::vector<std::array<Currency, 9>> limiti(6);
    std::vector<std::int32_t> livelli(6, 0);
    EXPECT_TRUE(verificaRitardiVari(c, ctx, limiti, livelli, recuperi));
    // 0 up to the largest amount is the widest interval with a lower bound of 0, and a past-range
    // sum still falls outside it.
    limiti[1][1] = Currency();
    limiti[1][2] = Currency::fromUnits(Currency::kMaxUnits);
    EXPECT_FALSE(verificaRitardiVari(c, ctx, limiti, livelli, recuperi));
}

// The same column is judged three times while the bounds change, and the counters are not cleared
// in between. Row 0 first accepts 105, then only recovers it, and finally row 2 refuses the column
// whatever row 0 says.
TEST_F(Ritardi, AFailingRowRejectsAndARecoveryCountsAtTheRowLevel) {
    std::vector<std::array<Currency, 9>> limiti(6);
    std::vector<std::int32_t> livelli(6, 0);
    auto set = [&](int row, int value, std::int32_t whole) {
        limiti[static_cast<std::size_t>(row)][static_cast<std::size_t>(value)] =
            Currency::fromWhole(whole);
    };
    set(0, 1, 100);  // "Usciti": accepted 100..110
    set(0, 2, 110);
    set(0, 7, 0);  // recovery 0..200 at level 3
    set(0, 8, 200);
    livelli[0] = 3;
    const Colonna c = col({1, 2, 3, 4, 5, 90});  // Usciti 105
    EXPECT_TRUE(verificaRitardiVari(c, ctx, limiti, livelli, recuperi));
    // 105 lies in both 100..110 and 0..200; the accepted interval wins, so no recovery is counted.
    EXPECT_EQ(recuperi[3], 0);
    set(0, 2, 104);  // now only the recovery interval holds 105
    EXPECT_TRUE(verificaRitardiVari(c, ctx, limiti, livelli, recuperi));
    EXPECT_EQ(recuperi[3], 1);
    set(2, 1, 0);  // "Ritardo" 705 outside 0..700
    set(2, 2, 700);
    EXPECT_FALSE(verificaRitardiVari(c, ctx, limiti, livelli, recuperi));
}

TEST_F(Ritardi, AmbataSumAbove300IsNotJudged) {
    // The table reaches cell 350, so the limit of 300 comes from the rule and not from the size of
    // the table.
    std::vector<std::int32_t> stato(351, 0);
    stato[300] = 1;
    const Colonna c = col({1, 2, 3, 4, 5, 6});
    // Six numbers with a delay of 50 give exactly 300, the last sum that is judged.
    EXPECT_EQ(valoreCondizione(141, c, ctx), 300);
    EXPECT_EQ(esitoAmbata(300, stato, 4).stato, kStatoAccettato);
    stato[300] = 2;
    EXPECT_EQ(esitoAmbata(300, stato, 4).stato, kStatoRecupero);
    EXPECT_EQ(esitoAmbata(300, stato, 4).livello, 4);
    for (std::int32_t v : {0, -1, 300}) {  // 32-bit cells: anything else is unset
        stato[300] = v;
        EXPECT_EQ(esitoAmbata(300, stato, 4).stato, kStatoRifiutato) << v;
    }
    // One more on a single number makes 301: the outcome is then neither accepted nor refused but
    // ignored, whatever the table holds, even if it is empty.
    ambate[6] = 51;
    EXPECT_EQ(valoreCondizione(141, c, ctx), 301);
    EXPECT_EQ(esitoAmbata(301, stato, 4).stato, kStatoIgnorato);
    EXPECT_EQ(esitoAmbata(100000, {}, 4).stato, kStatoIgnorato);
}

// Index 0 holds the total and 1 to 15 the pairs of positions in the order 1-2, 1-3 up to 5-6.
// Positions 1-6 hold 1 and 90, whose delay is at cell 190; the total is 11 + 7 + 3 = 21.
TEST_F(Ritardi, PairDelaysAndTheirTotal) {
    ambi[1245] = 7;  // the pair 12 45
    ambi[4590] = 3;
    ambi[190] = 11;
    const Colonna c = col({1, 12, 20, 45, 60, 90});
    const auto x = ritardiAmbi(c, ambi);
    EXPECT_EQ(x[0], 21);
    EXPECT_EQ(x[5], 11);  // 1-6
    EXPECT_EQ(x[7], 7);   // 2-4
    EXPECT_EQ(x[14], 3);  // 4-6

    std::vector<std::array<std::int32_t, 9>> limiti(16);
    std::vector<std::int32_t> livelli(16, 0);
    auto set = [&](int row, int value, int v) {
        limiti[static_cast<std::size_t>(row)][static_cast<std::size_t>(value)] = v;
    };
    set(0, 7, 20);  // total: recovery 20..30 at level 5
    set(0, 8, 30);
    livelli[0] = 5;
    set(7, 7, 5);  // pair 2-4: recovery 5..9 at level 6
    set(7, 8, 9);
    livelli[7] = 6;
    // The total 21 falls in 20..30 and pair 2-4 with 7 falls in 5..9. Both recoveries are counted,
    // so a recovered row does not end the check.
    EXPECT_TRUE(verificaRitardoAmbi(c, ctx, limiti, livelli, recuperi));
    EXPECT_EQ(recuperi[5], 1);
    EXPECT_EQ(recuperi[6], 1);
    set(14, 2, 2);  // pair 4-6 accepted 0..2 only: 3 fails
    EXPECT_FALSE(verificaRitardoAmbi(c, ctx, limiti, livelli, recuperi));
}

// Filter columns are counted from 1, and so are their intervals and bounds.
struct Picchetto : ::testing::Test {
    test::TabellePicchetto t;
    std::vector<std::int32_t> recuperi = std::vector<std::int32_t>(41, 0);
    ContestoValori ctx;

    void membro(int k, int n) {
        t.numeri[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)] = 1;
    }
    // Sets bound v of interval r in filter column k: v 1 and 2 are the accepted from/to, v 3 and 4
    // the recovery from/to.
    void intervallo(int k, int r, int v, int x) {
        t.intervalli[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]
                    [static_cast<std::size_t>(v)] = x;
    }
    bool verifica(const Colonna& c) {
        return verificaPicchetto(c, ctx, t.intervalli, t.livelli, recuperi);
    }
};

// The filter column holds 1 to 10 and the value is the sum of the numbers found there, times 100:
// 3 + 7 gives 1000 and 6 + 9 gives 1500, both ends of the interval included. A column with no
// number in the filter is worth 0 and is refused here, because an interval is in use.
TEST_F(Picchetto, PlainSumInHundredths) {
    t.collega(ctx, 1);
    for (int n = 1; n <= 10; ++n) membro(1, n);
    intervallo(1, 1, 1, 1000);
    intervallo(1, 1, 2, 1500);
    struct Caso {
        Colonna c;
        std::int64_t x;
        bool passa;
    };
    const Caso casi[] = {{col({3, 7, 20, 30, 40, 50}), 1000, true},
                         {col({3, 8, 20, 30, 40, 50}), 1100, true},
                         {col({6, 9, 20, 30, 40, 50}), 1500, true},
                         {col({7, 9, 20, 30, 40, 50}), 1600, false},
                         {col({20, 30, 40, 50, 60, 90}), 0, false}};
    for (const auto& k : casi) {
        EXPECT_EQ(valorePicchetto(k.c, ctx, 1), k.x);
        EXPECT_EQ(verifica(k.c), k.passa);
    }
}

TEST_F(Picchetto, PicchettoValuesAndTheFirstFailureStops) {
    // Two filter columns with different sums: the first adds the numbers themselves in hundredths,
    // the second adds table values as stored, so the same column is worth 2100 and 21.
    t.collega(ctx, 2);
    t.della[2] = 3;  // filter column 2 sums picchetto 3
    for (int n = 1; n <= 90; ++n) {
        membro(1, n);
        membro(2, n);
        t.valori[3][static_cast<std::size_t>(n)] = n % 7;
    }
    const Colonna c = col({1, 2, 3, 4, 5, 6});  // plain 2100; picchetto 1+2+3+4+5+6%7=21
    EXPECT_EQ(valorePicchetto(c, ctx, 2), 21);
    intervallo(1, 2, 3, 2000);  // filter column 1: recovery 2000..2200, level 7
    intervallo(1, 2, 4, 2200);
    t.livelli[1][2] = 7;
    intervallo(2, 1, 1, 0);  // filter column 2: accepted 0..20
    intervallo(2, 1, 2, 20);
    EXPECT_FALSE(verifica(c));
    // Filter column 1 recovers 2100 before column 2 refuses 21, and that recovery stays counted
    // although the verdict is negative.
    EXPECT_EQ(recuperi[7], 1);
    intervallo(2, 5, 2, 21);  // a fifth interval 0..21 lets it pass
    EXPECT_TRUE(verifica(c));
}

TEST(StatoValori, LookupsStayInsideTheirRows) {
    // Cells 0 to 525, so the row ends exactly at the last sum it can judge.
    std::vector<std::uint8_t> sommaRitardi(526, 1);
    // Code 114: every delay sum 0..525 accepted, yet a sum above 525 has no
    // cell and is refused; counters put it in bucket 526.
    EXPECT_EQ(esitoValore(525, sommaRitardi, 0).stato, kStatoAccettato);
    EXPECT_EQ(esitoValore(526, sommaRitardi, 0).stato, kStatoRifiutato);
    EXPECT_EQ(esitoValore(100000, sommaRitardi, 0).stato, kStatoRifiutato);
    EXPECT_EQ(classeSommaRitardi(525), 525);
    EXPECT_EQ(classeSommaRitardi(9999), kSommaRitardiOltre);
    // A short or empty row refuses what it does not hold.
    EXPECT_EQ(esitoValore(3, std::span<const std::uint8_t>(sommaRitardi).first(3), 0).stato,
              kStatoRifiutato);
    EXPECT_EQ(esitoValore(3, {}, 0).stato, kStatoRifiutato);
    // A negative value must be refused before it is used as an index.
    EXPECT_EQ(esitoValore(-1, sommaRitardi, 0).stato, kStatoRifiutato);
}

// The third argument of esitoValore is either a row with a level per value or one level for the
// whole condition; both forms are checked, with levels kept up to 40 and anything above turned
// into 0.
TEST(StatoValori, StatesAndLevelsPerValue) {
    std::array<std::uint8_t, 7> stati{};
    std::array<std::int32_t, 7> livelli{};
    stati[3] = 2;
    livelli[3] = 9;
    stati[4] = 1;
    stati[5] = 7;  // anything but 1 or 2 refuses
    const std::span<const std::uint8_t> s = stati;
    const std::span<const std::int32_t> l = livelli;
    EXPECT_EQ(esitoValore(3, s, l).stato, kStatoRecupero);
    EXPECT_EQ(esitoValore(3, s, l).livello, 9);
    EXPECT_EQ(esitoValore(4, s, l).stato, kStatoAccettato);
    EXPECT_EQ(esitoValore(5, s, l).stato, kStatoRifiutato);
    EXPECT_EQ(esitoValore(7, s, l).stato, kStatoRifiutato);  // counts stop at 6
    livelli[3] = 99;                                         // a damaged level counts as none
    EXPECT_EQ(esitoValore(3, s, l).livello, 0);
    EXPECT_EQ(esitoValore(3, s, 41).livello, 0);
    EXPECT_EQ(esitoValore(3, s, 40).livello, 40);

    // Digit 9 of "6°  Numero - Decina" (code 98): the row has a cell for
    // digit 10 that no digit reaches, and a level per digit.
    std::array<std::uint8_t, 11> cifre{};
    std::array<std::int16_t, 10> livCifre{};
    cifre[9] = 2;
    livCifre[9] = 12;
    const auto e = esitoValore(9, std::span<const std::uint8_t>(cifre),
                               std::span<const std::int16_t>(livCifre));
    EXPECT_EQ(e.stato, kStatoRecupero);
    EXPECT_EQ(e.livello, 12);
}

// The counters cover levels 0 to 40. Levels 41 and -3 have no cell of their own, so both land in
// cell 0, which ends at 2; the recovery is not lost.
TEST(StatoValori, RecoveriesOutsideTheCountersCountAtLevelZero) {
    std::vector<std::int32_t> r(41, 0);
    aggiungiRecupero(r, 40);
    aggiungiRecupero(r, 41);
    aggiungiRecupero(r, -3);
    EXPECT_EQ(r[40], 1);
    EXPECT_EQ(r[0], 2);
    aggiungiRecupero({}, 5);  // no counters: nothing to do
}

// Points are the column's numbers present in the filter. A chain runs along neighbours in the
// filter's own order, not along consecutive numbers: 1, 3, 5 is a chain of 3 when the filter has
// nothing between them. In the second row 15 is in the filter but not in the column, so 5, 10 and
// 20, 25 stay two chains of 2.
TEST(PunteggioFiltro, PointsAndChainsInTheFilterColumn) {
    auto filtro = [](std::initializer_list<int> v) {
        std::vector<std::uint8_t> m(91, 0);
        for (int n : v) m[static_cast<std::size_t>(n)] = 1;
        return m;
    };
    struct Caso {
        std::vector<std::uint8_t> f;
        Colonna c;
        int punti, cons;
    };
    const Caso casi[] = {
        {filtro({1, 3, 5, 7, 9, 11}), col({1, 3, 5, 20, 30, 40}), 3, 3},
        {filtro({5, 10, 15, 20, 25, 30}), col({5, 10, 12, 20, 25, 40}), 4, 2},
        {filtro({1, 2, 3, 4, 5, 6, 7}), col({1, 2, 4, 5, 6, 9}), 5, 3},
        {filtro({50, 60}), col({1, 2, 3, 4, 5, 6}), 0, 0},
        {filtro({1, 90}), col({2, 3, 4, 5, 6, 90}), 1, 1},
        {filtro({1, 90}), col({1, 3, 4, 5, 6, 90}), 2, 2},
        {{}, col({1, 3, 4, 5, 6, 90}), 0, 0},
    };
    for (const auto& k : casi) {
        const auto p = punteggioFiltro(k.c, k.f);
        EXPECT_EQ(p.punti, k.punti);
        EXPECT_EQ(p.consecutivi, k.cons);
    }
}

}  // namespace
}  // namespace klb
