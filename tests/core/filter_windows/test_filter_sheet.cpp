// The sheet's text form, the builders of the tables and the editors.
#include <gtest/gtest.h>

#include "core/conditions/values_filters.h"
#include "core/filter_windows/filter_sheet.h"
#include "core/filter_windows/filter_stats.h"

namespace klb {
namespace {

// The array starts zeroed and each listed number is its own index, so 20 sets a[20] and index 0
// stays unused. No bounds check is made: a number past the array's end would write outside it.
Appartenenza insieme(std::initializer_list<int> numeri) {
    Appartenenza a{};
    for (int n : numeri) a[static_cast<std::size_t>(n)] = 1;
    return a;
}

// A row as the editors write it.
RigaFiltro riga(std::initializer_list<int> numeri, std::string p, std::string pr = "",
                std::string pl = "", std::string c = "", std::string cr = "", std::string cl = "") {
    // Field 1 goes through testoNumeri, so it has the exact spacing leggiNumeri expects. Fields 2
    // to 4 are the accepted states, recovery states and levels of the points; fields 5 to 7 are
    // the same three for the consecutives.
    RigaFiltro r;
    r.campo[1] = testoNumeri(insieme(numeri));
    r.campo[2] = std::move(p);
    r.campo[3] = std::move(pr);
    r.campo[4] = std::move(pl);
    r.campo[5] = std::move(c);
    r.campo[6] = std::move(cr);
    r.campo[7] = std::move(cl);
    return r;
}

TEST(FilterSheet, PointsAndConsecutivesOfTheExamples) {
    // Consecutive means neighbours in the filter, not in the column: 1, 5, 9 make a run of 3
    // although the column also has 7. In the second case 1 stands alone and 9, 20 make the run of
    // 2.
    const Appartenenza f = insieme({1, 5, 9, 20});
    struct Caso {
        Colonna c;
        int punti, cons;
    } casi[] = {
        {{1, 5, 7, 9, 30, 40}, 3, 3},
        {{1, 9, 20, 30, 40, 50}, 3, 2},  // 5 missing between 1 and 9
        {{2, 3, 4, 6, 7, 8}, 0, 0},
        {{20, 30, 40, 50, 60, 70}, 1, 1},
    };
    for (const Caso& k : casi) {
        EXPECT_EQ(misuraFiltro(k.c, f, 0), k.punti);
        EXPECT_EQ(misuraFiltro(k.c, f, 1), k.cons);
        EXPECT_EQ(misuraFiltro(k.c, f, 2), 0);
    }
}

TEST(FilterSheet, NumbersFieldTextAndReading) {
    // The field opens with one blank; a one-digit number is followed by four blanks and a
    // two-digit one by two. This gives 1 + 5 + 4 + 4 = 14 characters here.
    EXPECT_EQ(testoNumeri(insieme({3, 15, 90})), " 3    15  90  ");
    EXPECT_EQ(testoNumeri({}), "");
    EXPECT_EQ(leggiNumeri(" 3    15  90  "), insieme({3, 15, 90}));
    // Out-of-range values are skipped; a blank pair ends the field.
    EXPECT_EQ(leggiNumeri(" 95  7    "), insieme({7}));
    EXPECT_EQ(leggiNumeri(" 4         8    "), insieme({4}));
    // The second argument is the state to list: 1 stands at indexes 0 and 3, hence "03", while the
    // values in state 2 are left out.
    EXPECT_EQ(testoStati({1, 0, 2, 1, 0, 0, 2}, 1), "03");
    // The first field sets state 1 and the second state 2. Value 3 is in both and ends as 2, so
    // the recovery field wins; blanks are passed over.
    EXPECT_EQ(leggiStati(" 013", "3 5"), (Stati7{1, 1, 0, 2, 0, 2, 0}));
    EXPECT_EQ(leggiStati("7x", ""), Stati7{});
    // Each of the seven values takes two characters. Levels 1 to 20 are one letter and a blank,
    // higher ones a doubled letter: 20 is "V ", 21 is "AA", 40 is "VV".
    EXPECT_EQ(testoLivelli({0, 1, 20, 21, 40, 0, 0}), "--A V AAVV----");
    // Twelve characters cover six values; the seventh, which has no pair, reads as 0.
    EXPECT_EQ(leggiLivelli("--A V AAVV--"), (Livelli7{0, 1, 20, 21, 40, 0, 0}));
    EXPECT_EQ(leggiLivelli("JJZ "), Livelli7{});
    EXPECT_EQ(altezzaRiga(16), 230);
    EXPECT_EQ(altezzaRiga(17), 420);
    EXPECT_EQ(altezzaRiga(81), 1250);
}

TEST(FilterSheet, FullBuildOfAnEmptySheetAndTheQuickTransfer) {
    FoglioFiltro f;
    ColonneFiltro t;
    ASSERT_TRUE(costruisciColonneFiltro(f, t, {}).ok());
    EXPECT_EQ(t.NumColFiltro, 1);  // one empty filter column ends the list
    ASSERT_TRUE(preparaColonneFiltro(f, t).ok());
    EXPECT_EQ(t.NumColFiltro, 0);
}

TEST(FilterSheet, FullBuildReadsStatesAndKeepsLevelsOnlyForRecovery) {
    FoglioFiltro f;
    f[1] = riga({1, 2, 3}, "01", "3", "--B --D ------", "", "2", "----AA--------");
    f[2] = riga({10, 20}, "12");
    ColonneFiltro t;
    // No question callback is passed. None is needed, because both recovery values have a level: D
    // for points 3 and AA for consecutives 2.
    ASSERT_TRUE(costruisciColonneFiltro(f, t, {}).ok());
    // Two filled rows and the empty filter column that closes the list make 3. The quick transfer
    // leaves that closing column out of its count.
    EXPECT_EQ(t.NumColFiltro, 3);
    EXPECT_EQ(t.ColFiltroNumeri[1][2], 1);
    EXPECT_EQ(t.ColFiltroNumeri[2][20], 1);
    EXPECT_EQ(t.ColFiltroNumeri[3], Appartenenza{});
    EXPECT_EQ(t.ColFiltroPunti[1][0], 1);
    EXPECT_EQ(t.ColFiltroPunti[1][3], 2);
    EXPECT_EQ(t.ColFiltroConsecutivi[1][2], 2);
    // The level typed for value 1 (not in recovery) is dropped; 3 keeps D.
    EXPECT_EQ(f[1].campo[4], "------D ------");
    EXPECT_EQ(t.ColFiltroRecupero[1][0][1], 0);
    EXPECT_EQ(t.ColFiltroRecupero[1][0][3], 4);
    EXPECT_EQ(t.ColFiltroRecupero[1][1][2], 21);
    // A digit in both fields ends as a recovery.
    f[2].campo[3] = "2";
    f[2].campo[4] = "----A ";
    ASSERT_TRUE(costruisciColonneFiltro(f, t, {}).ok());
    EXPECT_EQ(t.ColFiltroPunti[2][2], 2);
}

TEST(FilterSheet, FullBuildRefusalsLeaveTheTablesAlone) {
    ColonneFiltro prima;
    // The count of 7 is a marker: a build that wrote anything before refusing would make the later
    // comparison with prima fail.
    prima.NumColFiltro = 7;
    {
        FoglioFiltro f;  // a gap
        f[1] = riga({1}, "1");
        f[3] = riga({2}, "1");
        ColonneFiltro t = prima;
        const EsitoFoglio e = costruisciColonneFiltro(f, t, {});
        EXPECT_EQ(e.problema, ProblemaFoglio::ColonnaMancante);
        EXPECT_EQ(e.riga, 2);
        EXPECT_EQ(t, prima);
        EXPECT_EQ(preparaColonneFiltro(f, t).riga, 2);
        EXPECT_EQ(t, prima);
    }
    {
        FoglioFiltro f;  // numbers without any state
        f[1] = riga({1}, "1");
        f[2] = riga({2}, "  ");
        ColonneFiltro t = prima;
        const EsitoFoglio e = costruisciColonneFiltro(f, t, {});
        EXPECT_EQ(e.problema, ProblemaFoglio::PuntiMancanti);
        EXPECT_EQ(e.riga, 2);
        EXPECT_EQ(t, prima);
    }
}

TEST(FilterSheet, RecoveryWithoutLevelAsksAndAnEmptyCellCountsAsNone) {
    for (const std::string livelli : {"----------------", ""}) {
        FoglioFiltro f;
        f[1] = riga({1, 2}, "0", "", "", "", "4", livelli);
        std::vector<std::array<int, 3>> domande;
        // The callback gets row, measure (0 points, 1 consecutives) and value. Answering true
        // means the user wants to type the level, so the build stops with LivelloDaInserire and
        // leaves the tables as they were.
        auto si = [&](int r, int m, int v) {
            domande.push_back({r, m, v});
            return true;
        };
        ColonneFiltro t;
        const EsitoFoglio e = costruisciColonneFiltro(f, t, si);
        EXPECT_EQ(e.problema, ProblemaFoglio::LivelloDaInserire) << livelli;
        EXPECT_EQ(domande, (std::vector<std::array<int, 3>>{{1, 1, 4}})) << livelli;
        EXPECT_EQ(t.NumColFiltro, 0);
        // "No": the value stays a recovery with level 0.
        ASSERT_TRUE(costruisciColonneFiltro(f, t, [](int, int, int) { return false; }).ok());
        EXPECT_EQ(t.ColFiltroConsecutivi[1][4], 2);
        EXPECT_EQ(t.ColFiltroRecupero[1][1][4], 0);
    }
}

TEST(FilterSheet, QuickTransferEmptiesLevelsWithoutRecovery) {
    FoglioFiltro f;
    // The points have a level but no recovery value, so their level field is emptied. The
    // consecutives have value 2 in recovery, so its level B is kept as 2.
    f[1] = riga({5}, "1", "", "--A ----------", "", "2", "----B ");
    ColonneFiltro t;
    ASSERT_TRUE(preparaColonneFiltro(f, t).ok());
    EXPECT_EQ(t.NumColFiltro, 1);
    EXPECT_EQ(f[1].campo[4], "");
    EXPECT_EQ(t.ColFiltroRecupero[1][1][2], 2);
}

TEST(FilterSheet, GridFromTablesRoundTripsThroughTheBuild) {
    FoglioFiltro f;
    f[1] = riga({1, 2, 3, 90}, "01", "3", "------C ------", "2", "", "");
    f[2] = riga({45}, "", "", "", "1", "", "");
    ColonneFiltro t;
    ASSERT_TRUE(costruisciColonneFiltro(f, t, {}).ok());
    // The grid comes back in the sheet's own form, not as typed: states gain a leading blank and
    // missing levels become dashes. Hence the last check compares the tables, not the texts.
    FoglioFiltro g = riempiGrigliaFiltro(t);
    EXPECT_EQ(g[1].campo[2], " 01");
    EXPECT_EQ(g[1].campo[3], " 3");
    EXPECT_EQ(g[1].campo[4], "------C ------");
    EXPECT_EQ(g[3].campo[1], "");  // the empty filter column that ends the list
    EXPECT_EQ(g[3].campo[7], "--------------");
    ColonneFiltro t2;
    ASSERT_TRUE(costruisciColonneFiltro(g, t2, {}).ok());
    EXPECT_EQ(t2, t);
}

TEST(FilterSheet, EditorsWriteIntoTheFirstFreeRowAndMarkStates) {
    FoglioFiltro f;
    for (int r = 1; r <= 3; ++r) f[r] = riga({r}, "1");
    // Row 7 is empty and lies past the first free row. Writing from it must land in row 4 and move
    // both counters there, or a gap would be left that the build refuses.
    ColonnaInModifica c = ColonnaInModifica::da(f[7]);
    EXPECT_EQ(c.numeri, Appartenenza{});
    c.numeri[40] = 1;
    cambiaStatoValore(c, 0, 2, 0);  // off -> accepted
    sceltaLivello(c, 1, 5, 3);      // a level puts it in recovery
    int corrente = 7, ultima = 3;
    scriviRigaFiltro(f, c, corrente, ultima);
    EXPECT_EQ(corrente, 4);
    EXPECT_EQ(ultima, 4);
    EXPECT_EQ(f[4].campo[1], " 40  ");
    EXPECT_EQ(f[4].campo[2], "2");
    EXPECT_EQ(f[4].campo[6], "5");
    EXPECT_EQ(f[4].campo[7], "----------C --");
    EXPECT_TRUE(f[7].vuota());
    // Toggling a recovery value makes it accepted without level; mode 3 turns off.
    cambiaStatoValore(c, 1, 5, 0);
    EXPECT_EQ(c.consecutivi[5], 1);
    EXPECT_EQ(c.livelli[1][5], 0);
    cambiaStatoValore(c, 1, 5, 3);
    EXPECT_EQ(c.consecutivi[5], 0);
    sceltaLivello(c, 0, 2, 0);  // "----" turns an accepted value off
    EXPECT_EQ(c.punti[2], 0);
    // With every row used a row is written where it is.
    int piena = 10000, tutte = 10000;
    // Both counters say that the last row is in use, so there is no free row to move to and
    // corrente must keep its value.
    scriviRigaFiltro(f, c, piena, tutte);
    EXPECT_EQ(piena, 10000);
}

}  // namespace
}  // namespace klb
