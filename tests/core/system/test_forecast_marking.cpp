// Marking numbers on the forecast and the recount of its counters.
#include <gtest/gtest.h>

#include "core/session/services.h"
#include "core/session/session.h"
#include "core/system/forecast.h"
#include "core/system/shares.h"
#include "core/testutil.h"

using namespace klb;

namespace {
// Opens a session on a temporary data folder for the tests that mark numbers, then checks the
// stored states, the counter texts and the flags that each marking changes. Marking goes through
// cambiaStatoNumero or segnaTutti, which return the recounted texts together with whether
// developed columns were dropped. The action table, key, guarantee and share text tests call plain
// functions and need no session. The folder is declared before the session because members are
// built in that order and the session takes its root from it.
struct Fixture {
    test::TempDataRoot dir;
    Sessione s{dir.root()};
    Fixture() { avvioSessione(s, 60000000.0, {}); }
    // Indexed by the number itself, 1 to 90.
    int stato(int n) const { return s.sistema.StatoNumeriPronostico[n]; }
};
}  // namespace

TEST(ForecastMarking, ActionCodesFollowTheGestureTable) {
    struct Case {
        // State 0 is not played, 1 in play, 2 fixed; fixedAlready is how many other numbers are
        // fixed before the action.
        int before, fixedAlready, code, after;
    };
    // Four fixed numbers are the most allowed. With three, kFisso turns 1 into 2; with four it
    // leaves the state as it was, and so does kFissoOAzzera on an unplayed number. The last two
    // codes change no state.
    const Case cases[] = {
        {0, 0, azione::kAlterna, 1},
        {1, 0, azione::kAlterna, 0},
        {2, 0, azione::kAlterna, 0},
        {1, 0, azione::kFissoOAzzera, 0},
        {0, 0, azione::kFissoOAzzera, 2},
        {0, 4, azione::kFissoOAzzera, 0},
        {0, 4, azione::kFisso, 0},
        {1, 4, azione::kFisso, 1},
        {1, 3, azione::kFisso, 2},
        {2, 0, azione::kInGioco, 1},
        {2, 0, azione::kNonGiocato, 0},
        {1, 0, azione::kSoloConteggio, 1},
        {0, 0, azione::kFineTrascinamento, 0},
    };
    for (const Case& c : cases) {
        std::array<std::int32_t, 91> st{};
        // Fixed numbers are placed from 80 up, at most 80 to 83, so they never overlap number 10
        // under test.
        for (int i = 0; i < c.fixedAlready; ++i) st[80 + i] = 2;
        st[10] = c.before;
        applicaAzione(st, c.code, 10);
        EXPECT_EQ(st[10], c.after) << "before " << c.before << " code " << c.code;
    }
    // The array has places 0 to 90, so 91 lies past its end; 0 has a place but is no number. Both
    // are refused with false.
    std::array<std::int32_t, 91> st{};
    EXPECT_FALSE(applicaAzione(st, azione::kAlterna, 0));
    EXPECT_FALSE(applicaAzione(st, azione::kAlterna, 91));
}

TEST(ForecastMarking, CountersShowIntegralColumnsAndCost) {
    Fixture f;
    f.s.impostazioni.CostoColonna = Currency::fromUnits(5000);  // 0.50
    // Fewer than six numbers make no column and cost nothing.
    auto c = contaNumeriPronostico(f.s);
    // Each turn checks the counters before marking n, so it sees n - 1 numbers: 0 to 5 inside the
    // loop, and the sixth only after it.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(c.inGioco, " " + std::to_string(n - 1));
        EXPECT_EQ(c.integrali, " 0") << n - 1;
        EXPECT_EQ(c.costo, "0") << n - 1;
        c = cambiaStatoNumero(f.s, azione::kAlterna, n).contatori;
    }
    EXPECT_EQ(c.integrali, " 1");
    EXPECT_EQ(c.costo, "0,50");
    // A fixed number counts as in play and does not lower the integral count: seven numbers give 7
    // columns, as all sixes out of seven, and 7 x 0.50 is 3,50.
    c = cambiaStatoNumero(f.s, azione::kFissoOAzzera, 7).contatori;
    EXPECT_EQ(c.inGioco, " 7");
    EXPECT_EQ(c.capogiochi, "1");
    EXPECT_EQ(c.integrali, " 7");
    EXPECT_EQ(c.costo, "3,50");
    // Ten numbers in play make 210 sixes.
    for (int n : {8, 9, 10}) c = cambiaStatoNumero(f.s, azione::kInGioco, n).contatori;
    EXPECT_EQ(c.integrali, " 210");
    EXPECT_EQ(f.s.pronostico.NumeriFissi, 1);
    EXPECT_EQ(f.s.sistema.SistemaModificato, 1);
}

TEST(ForecastMarking, MarkingDropsDevelopedColumns) {
    Fixture f;
    f.s.sistema.NumColonne = 84;
    f.s.sistema.ColonneFinali = 84;
    f.s.sistema.SistemaCaricato = true;
    auto e = cambiaStatoNumero(f.s, azione::kAlterna, 12);
    EXPECT_TRUE(e.colonneScartate);
    EXPECT_EQ(f.s.sistema.NumColonne, 0);
    EXPECT_EQ(f.s.sistema.ColonneFinali, 0);
    EXPECT_FALSE(f.s.sistema.SistemaCaricato);
    // The first marking already emptied the columns, so the second has nothing to drop.
    EXPECT_FALSE(cambiaStatoNumero(f.s, azione::kAlterna, 13).colonneScartate);
}

TEST(ForecastMarking, DoubleClickMarkerSwallowsOneMarking) {
    Fixture f;
    // The marker is used up by the first call, which resets it to 0 and touches neither state nor
    // modified flag; the repeated call then marks normally.
    f.s.pronostico.StileMessaggio = kMarcatoreDoppioClic;
    auto e = cambiaStatoNumero(f.s, azione::kAlterna, 5);
    EXPECT_TRUE(e.saltata);
    EXPECT_EQ(f.stato(5), 0);
    EXPECT_EQ(f.s.sistema.SistemaModificato, 0);
    EXPECT_EQ(f.s.pronostico.StileMessaggio, 0);
    cambiaStatoNumero(f.s, azione::kAlterna, 5);
    EXPECT_EQ(f.stato(5), 1);
}

TEST(ForecastMarking, AllInPlayAndClearActAsMarking) {
    Fixture f;
    f.s.sistema.NumColonne = 10;
    f.s.sistema.ColonneFinali = 10;
    auto e = segnaTutti(f.s, 1);
    EXPECT_TRUE(e.colonneScartate);
    EXPECT_EQ(f.s.sistema.NumColonne, 0);
    EXPECT_EQ(f.s.sistema.SistemaModificato, 1);
    EXPECT_EQ(e.contatori.inGioco, " 90");
    EXPECT_EQ(e.contatori.integrali, testoNumero(f.s.TabellaCombinazioni_[90]));
    // Reset by hand, so that the last check shows clearing sets the flag itself.
    f.s.sistema.SistemaModificato = 0;
    e = segnaTutti(f.s, 0);
    EXPECT_EQ(e.contatori.inGioco, " 0");
    EXPECT_EQ(f.s.sistema.SistemaModificato, 1);
}

TEST(ForecastMarking, GuaranteeShownAfterOpeningASystem) {
    // Over 20 is no guarantee, none at all reads as the integral's 6.
    const std::pair<std::int32_t, const char*> casi[] = {
        {0, "6"}, {-1, "6"}, {1, " 1"}, {5, " 5"}, {20, " 20"}, {21, "0"}, {99, "0"}};
    // The substitutes "6" and "0" carry no leading blank, unlike the values from 1 to 20.
    for (const auto& [g, atteso] : casi) EXPECT_EQ(testoGaranziaAperta(g), atteso) << g;
}

TEST(ForecastMarking, KeysAndCursorWalk) {
    EXPECT_EQ(azioneDaTasto(U's'), azione::kInGioco);
    EXPECT_EQ(azioneDaTasto(U' '), azione::kInGioco);
    EXPECT_EQ(azioneDaTasto(U'F'), azione::kFisso);
    EXPECT_EQ(azioneDaTasto(U'\b'), azione::kNonGiocato);
    EXPECT_EQ(azioneDaTasto(U'c'), azione::kNonGiocato);
    EXPECT_EQ(azioneDaTasto(U'x'), -1);
    EXPECT_EQ(numeroSeguente(45), 46);
    EXPECT_EQ(numeroSeguente(10), 11);
    // The walk wraps from the last number to the first.
    EXPECT_EQ(numeroSeguente(90), 1);
}

TEST(Shares, ShareTexts) {
    struct Case {
        long long costUnits, shares;
        const char* text;
    };
    // Amounts are in units of 1/10000. Decimals are cut, not rounded: 123457 is 12.3457 and shows
    // 12,34. Trailing zeros go, and so does a zero before the comma: 10000 over 2 is 0.50, shown
    // as ,5.
    const Case cases[] = {
        {1000000, 3, "33,33"}, {10000, 2, ",5"},     {350000, 7, "5"},
        {75000, 1, "7,5"},     {123457, 1, "12,34"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testoQuota(Currency::fromUnits(c.costUnits), c.shares).value_or("?"), c.text)
            << c.costUnits << "/" << c.shares;
    EXPECT_FALSE(testoQuota(Currency::fromUnits(0), 3));
    // No shares gives no text, so nothing is divided by zero.
    EXPECT_FALSE(testoQuota(Currency::fromUnits(10000), 0));
}

TEST(Shares, TypedCountZeroIsRefused) {
    // A leading blank is accepted, while five digits, a letter or an empty text give no count.
    EXPECT_EQ(quoteDaTesto(" 312").value_or(-1), 312);
    EXPECT_FALSE(quoteDaTesto("0"));
    EXPECT_FALSE(quoteDaTesto(""));
    EXPECT_FALSE(quoteDaTesto("12345"));
    EXPECT_FALSE(quoteDaTesto("1a"));
}

TEST(Shares, FinalColumnsWinOverFoundAndIntegral) {
    Fixture f;
    f.s.impostazioni.CostoColonna = Currency::fromWhole(1);
    for (int n = 1; n <= 7; ++n) f.s.sistema.StatoNumeriPronostico[n] = 1;
    // Seven numbers in play make 7 integral columns at a cost of 1 each, used while no found or
    // final columns exist.
    EXPECT_EQ(costoSistema(f.s).daDividere, Currency::fromWhole(7));
    f.s.sistema.ColonneTrovate = 200;
    EXPECT_EQ(costoSistema(f.s).daDividere, Currency::fromWhole(200));
    // The 200 found columns stay set, so this shows which of the two counts wins.
    f.s.sistema.ColonneFinali = 1000;
    EXPECT_EQ(costoSistema(f.s).daDividere, Currency::fromWhole(1000));
    EXPECT_EQ(costoSistema(f.s).testo, "1.000,00");
}
