// The delay and picchetto conditions (78, 141, 142, 143), set as their
// windows set them, develop into exactly the columns a plain filter with the
// one evaluator and the level check keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/archive/delay_scans.h"
#include "core/condition_windows/condition_dialog.h"
#include "core/condition_windows/delay_windows.h"
#include "core/conditions/levels.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_state.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine_reference.h"
#include "core/estrazioni_testutil.h"
#include "core/filters/filter_tables.h"
#include "core/testutil.h"

using namespace klb;
using riferimento::Col;

// Builds one request over the numbers 1 to 16, develops it, then judges the 8008 combinations of
// six one by one with the evaluators called directly. Both sides read the same tables, so a
// difference points to how the engine applies them.
TEST(DelayConditionsDevelop, DevelopedSystemEqualsTheBruteForceFilter) {
    test::TempDir dir;
    DatiSviluppo r;
    for (int n = 1; n <= 16; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    r.thread = 2;
    r.fileLavoro = dir.path() / "klb.klb";
    const auto draws = test::estrazioniCasuali(120, 2024);
    StatoArchivio a;
    calcolaRitardiVari(draws, a);
    r.ritardi.RitardoAmbi = calcolaRitardoAmbi(draws);
    r.ritardi.RitVariUsciti = a.RitVariUsciti;
    r.ritardi.RitVariIntervallo = a.RitVariIntervallo;
    r.ritardi.RitVariRitardo = a.RitVariRitardo;
    r.ritardi.RitVariRitardoMax = a.RitVariRitardoMax;
    r.ritardi.RitVariRapporto = a.RitVariRapporto;
    r.ritardi.RitVariPercUscita = a.RitVariPercUscita;
    TabelleCondizioni& t = r.condizioni;
    // The whole table is assigned here, so the two raised entries must come after it. A column
    // holding both 15 and 16 starts at 150 + 120 = 270, and its other four delays need more than
    // 30 between them to pass 300.
    t.RitardoAmbate = calcolaRitardoAmbate(draws);
    // A few large delays so that some sums pass 300 (not judged).
    t.RitardoAmbate[16] = 150;
    t.RitardoAmbate[15] = 120;

    // 141: even sums accepted ("P"), sums 60..99 only in recovery at level 1.
    const FinestraValori amb = finestraAmbata();
    comandoMassa(amb.d, amb.g, t, 0, 1, kModoPresenze, {0, 300}, false);
    // Must follow the mass command: it turns sums already accepted, such as 60, into recoveries
    // and adds the odd ones between.
    for (int v = 60; v <= 99; ++v) segnaValore(amb.d, t, 0, v, kSegna, kModoRecupero);
    t.LivelliCondValore[41] = 1;
    // 142: the total within a wide range, pair 1-2 (row 1) 0..40 or, in
    // recovery at level 2, 41..80.
    t.LimitiAmbo[0] = {0, 0, 3000};
    // Entries 1 and 2 bound the accepted range, entries 7 and 8 the recovery range, as in the
    // limits of 78 below. A value of 40 is accepted, 41 counts a recovery and 81 rejects the
    // column.
    t.LimitiAmbo[1] = {0, 0, 40, 0, 0, 0, 0, 41, 80};
    t.LivelloAmbo[1] = 2;
    // 78: "Ritardo" sum 0..150, recovery 151..400 at level 2.
    t.LimitiRitVari[2][2] = Currency::fromWhole(150);
    t.LimitiRitVari[2][7] = Currency::fromWhole(151);
    t.LimitiRitVari[2][8] = Currency::fromWhole(400);
    t.LivelloRitVari[2] = 2;
    // 143: a plain-sum filter column and a picchetto one.
    t.NumColPicchetto = 2;
    for (int n : {1, 3, 5, 7, 9, 11}) t.NumeriColPicchetto[1][n] = 1;
    t.IntervalliColPicchetto[1][1] = {0, 0, 1500, 0, 0};
    t.IntervalliColPicchetto[1][2] = {0, 0, 0, 1600, 2400};
    t.LivelliColPicchetto[1][2] = 1;
    // Filter column 2 takes its values from table 4, filled below, where number 16 is worth 125 *
    // 16 = 2000.
    t.PicchettoDellaColonna[2] = 4;
    for (int n = 1; n <= 16; ++n) {
        t.NumeriColPicchetto[2][n] = 1;
        t.ValoriPicchetto[4][n] = 125 * n;
    }
    t.IntervalliColPicchetto[2][1] = {0, 3000, 9000, 0, 0};
    for (int c : {78, 141, 142, 143}) t.CondAttiva[static_cast<std::size_t>(c)] = 1;
    // At most one recovery of level 1, exactly one of level 2 or none at all.
    t.LivelliMin1[1] = 0;
    // Level 1 is shared by 141 and the first filter column of 143, level 2 by 142 and 78. A column
    // recovering in both conditions of a level counts 2 there and goes over the maximum.
    t.LivelliMax1[1] = 1;
    t.LivelliMin1[2] = 0;
    t.LivelliMax1[2] = 1;

    // The catalogue answers every request with an empty result, so no ready-made system can take
    // the place of the enumeration.
    const EsitoSviluppo e =
        sviluppaSistema(r, [](std::string_view, int) { return RisultatoRidotto{}; });
    ASSERT_FALSE(e.interrotto);

    ContestoValori ctx;
    ctx.RitardoAmbate = t.RitardoAmbate;
    ctx.RitardoAmbi = r.ritardi.RitardoAmbi;
    ctx.RitVariUsciti = r.ritardi.RitVariUsciti;
    ctx.RitVariIntervallo = r.ritardi.RitVariIntervallo;
    ctx.RitVariRitardo = r.ritardi.RitVariRitardo;
    ctx.RitVariRitardoMax = r.ritardi.RitVariRitardoMax;
    ctx.RitVariRapporto = r.ritardi.RitVariRapporto;
    ctx.RitVariPercUscita = r.ritardi.RitVariPercUscita;
    ctx.NumColPicchetto = t.NumColPicchetto;
    ctx.NumeriColPicchetto = t.NumeriColPicchetto;
    ctx.PicchettoDellaColonna = t.PicchettoDellaColonna;
    ctx.ValoriPicchetto = t.ValoriPicchetto;
    // Depends on the levels set in the tables above, so it comes after them; one count serves all
    // columns.
    const UsoLivelli uso = contaLivelliRecupero(t, ColonneFiltro{});
    std::vector<Col> attese;
    int ignorate = 0, recuperi = 0;
    for (const Col& k : riferimento::tutte(r)) {
        const Colonna c{std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                        std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])};
        // The counters start from zero for each column, and the four conditions add their
        // recoveries to the same array before the level check reads it.
        ConteggiLivelli n{};
        bool passa = verificaRitardiVari(c, ctx, t.LimitiRitVari, t.LivelloRitVari, n);
        const EsitoValore a141 =
            esitoAmbata(valoreCondizione(141, c, ctx), t.StatoAmbata, t.LivelliCondValore[41]);
        // An ignored sum neither rejects the column nor counts as a recovery.
        ignorate += a141.stato == kStatoIgnorato;
        if (a141.stato == kStatoRifiutato) passa = false;
        if (a141.stato == kStatoRecupero) ++n[static_cast<std::size_t>(a141.livello)];
        passa = passa && verificaRitardoAmbi(c, ctx, t.LimitiAmbo, t.LivelloAmbo, n);
        passa =
            passa && verificaPicchetto(c, ctx, t.IntervalliColPicchetto, t.LivelliColPicchetto, n);
        // Counted before the level check, so it includes columns that the check then drops for too
        // many recoveries.
        if (passa && (n[1] + n[2]) > 0) ++recuperi;
        passa = passa && controlloLivelli(n, uso, t);
        if (passa) attese.push_back(k);
    }
    // These guards keep the comparison from passing on data that never reaches an ignored sum, a
    // recovery or a rejection.
    ASSERT_GT(ignorate, 0);
    ASSERT_GT(recuperi, 0);
    ASSERT_FALSE(attese.empty());
    EXPECT_LT(attese.size(), riferimento::tutte(r).size());
    auto trovate = riferimento::colonneStore(e);
    // Two threads work on the run, so the test does not rely on the store's order; the expected
    // list stays in the order of the enumeration, which must therefore be ascending.
    std::sort(trovate.begin(), trovate.end());
    EXPECT_EQ(trovate.size(), attese.size());
    EXPECT_EQ(trovate, attese);
}
