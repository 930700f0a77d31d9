// The column-count table, the line systems of a grid and the column totals of
// the three guarantee modes.
#include <gtest/gtest.h>

#include "core/base/binomial.h"
#include "core/crossword/column_table.h"
#include "core/crossword/crossword_testutil.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "core/develop/catalogue_key.h"
#include "core/develop/orthogonal_codes.h"
#include "core/reduced/lookup.h"
#include "core/testutil.h"

namespace klb {
namespace {

const TabellaColonneCruciverba& T = tabellaColonneCruciverba();
int su(int a, int b) { return (a + b - 1) / b; }

TEST(CrosswordTable, ClosedRulesInvariantsAndSpotValues) {
    for (int n = 6; n <= 25; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(T(n, 3, 3), 1);
        EXPECT_EQ(T(n, 6, 3), 1);
        EXPECT_EQ(T(n, 2, 3), su(n - 5, 3));
        EXPECT_EQ(T(n, 5, 3), su(n - 3, 3));
        const int v = n - 3;
        EXPECT_EQ(T(n, 4, 3), su(v * su(v - 1, 2), 3));
        EXPECT_EQ(T(n, 3, 2), su(n - 5, 4));
        EXPECT_EQ(T(n, 6, 2), su(n - 2, 4));
        for (int f = 0; f <= 3; ++f) {
            EXPECT_EQ(T(n, 0, f), binomiale(n - f, 6 - f));
            for (int k = 0; k <= 6; ++k) {
                if (n == 6) EXPECT_EQ(T(n, k, f), 1);
                if (n > 6) EXPECT_GE(T(n, k, f), T(n - 1, k, f));
                if (f > 0) EXPECT_LE(T(n, k, f), T(n, k, f - 1));
                EXPECT_GE(T(n, 0, f), T(n, k, f));
            }
            EXPECT_GE(T(n, 1, f), T(n, 2, f));
            EXPECT_GE(T(n, 2, f), T(n, 3, f));
            EXPECT_GE(T(n, 4, f), T(n, 5, f));
            EXPECT_GE(T(n, 5, f), T(n, 6, f));
        }
    }
    EXPECT_EQ(T(7, 0, 0), 7);
    EXPECT_EQ(T(9, 0, 0), 84);
    EXPECT_EQ(T(25, 0, 0), 177100);
    EXPECT_EQ(T(25, 0, 3), 1540);
    EXPECT_EQ(T(21, 6, 0), 77);
    EXPECT_EQ(T(22, 6, 0), 77);
    EXPECT_EQ(T(25, 1, 0), 3155);
    EXPECT_EQ(T(25, 4, 0), 9321);
    for (int n = 26; n <= 28; ++n) EXPECT_EQ(T(n, 0, 0), 0);
}

// Wherever the program's catalogue holds the orthogonal system of a line,
// the table counts its columns.
TEST(CrosswordTable, EqualsTheBuiltCatalogueSystems) {
    test::TempDataRoot root;
    const CercaCatalogo cerca = catalogoDi(root.root());
    int confrontati = 0;
    for (int k = 4; k <= 6; ++k)
        for (int f = 0; f <= 3; ++f)
            for (int n = 7; n <= 25; ++n) {
                const std::string chiave = chiaveOrtogonale(n - f, f, k - 3);
                if (chiave == kChiaveNessunSistema) continue;
                const RisultatoRidotto r = cerca(chiave, f);
                if (!r.trovato()) continue;
                ++confrontati;
                EXPECT_EQ(r.conteggio, T(n, k, f)) << chiave;
            }
    EXPECT_GT(confrontati, 0);
}

TEST(CrosswordLines, CountsByClassAndDirection) {
    StatoCruciverba g = test::grigliaDistinta(6, 6);
    ConteggioLinee c = contaSistemi(g);
    EXPECT_EQ(c.totale[0], 12);
    EXPECT_EQ(c.classi[6][0], 12);
    EXPECT_EQ(testiSistemi(g, c)[4], "12 Sistemi");
    EXPECT_EQ(testiSistemi(g, c)[0], "6 Sist. Orizzontali:");

    // Main diagonals count in direction 3; the secondary switch alone never
    // takes the corner-to-corner ones.
    g.DiagPrincipali = 1;
    EXPECT_EQ(contaSistemi(g).totale[3], 2);
    g.DiagPrincipali = 0;
    g.DiagSecondarie = 1;
    EXPECT_EQ(contaSistemi(g).totale[3], 0);
    EXPECT_EQ(contaSistemi(g).totale[4], 0);  // every other diagonal of 6 x 6 is shorter than six

    // 8 x 10 with both switches: no direction 3, the corner diagonals in 4.
    StatoCruciverba h = test::grigliaDistinta(8, 10);
    h.DiagPrincipali = h.DiagSecondarie = 1;
    const ConteggioLinee ch = contaSistemi(h);
    EXPECT_EQ(ch.totale[3], 0);
    EXPECT_EQ(testiSistemi(h, ch)[2], "0  Diagonali");
    // Diagonals of six cells or more: down-right from (0..2, 0) and (0, 1..4),
    // down-left from (0, 5..9) and (1..2, 9).
    EXPECT_EQ(ch.totale[4], 14);

    // A row of 13: six numbers, a black cell, six numbers.
    StatoCruciverba r13 =
        test::griglia(6, 13, [](int r, int c) { return c == 6 ? 200 : r * 13 + c + 1; });
    EXPECT_EQ(contaSistemi(r13).totale[1], 12);
    // Five numbers between two black cells make none.
    StatoCruciverba r5 =
        test::griglia(6, 7, [](int r, int c) { return c == 0 || c == 6 ? 200 : 7 * r + c; });
    EXPECT_EQ(contaSistemi(r5).totale[1], 0);

    // One empty cell: nothing at all.
    g.imposta(3, 3, 0);
    EXPECT_EQ(contaSistemi(g).totale[0], 0);
    EXPECT_FALSE(contaSistemi(g).completa);
}

TEST(CrosswordLines, RepeatedNumbersAreCountedAsTheDevelopmentSeesThem) {
    // A row repeating a number has five distinct numbers: no line system.
    StatoCruciverba g = test::grigliaDistinta(6, 6);
    g.imposta(0, 5, g.cellaValore(0, 0));
    const ConteggioLinee c = contaSistemi(g);
    EXPECT_EQ(c.totale[1], 5);
    // A fixed cell makes its line's class (6, 1).
    StatoCruciverba h = test::grigliaDistinta(6, 6);
    h.imposta(0, 0, 100 + h.cellaValore(0, 0));
    EXPECT_EQ(contaSistemi(h).classi[6][1], 2);
}

TEST(CrosswordTotals, ModesAndClassTable) {
    StatoCruciverba g = test::grigliaDistinta(7, 8);  // rows of 8, columns of 7
    const ConteggioLinee c = contaSistemi(g);
    ASSERT_EQ(c.classi[8][0], 7);
    ASSERT_EQ(c.classi[7][0], 8);
    g.GaranzieCruciverba[1] = 0;  // horizontal integral: 7 x 28
    g.GaranzieCruciverba[2] = 6;  // vertical 3 if 3: 8 x 4
    g.GaranzieCruciverba[5] = 4;  // every line 5 if 5: 7 x 12 + 8 x 6
    g.ModoCruciverba = modo::kGlobale;
    TotaliCruciverba t = totaliColonne(g, c);
    EXPECT_EQ(t.perDirezione[1], 196);
    EXPECT_EQ(t.perDirezione[2], 32);
    EXPECT_EQ(t.globale, 84 + 48);
    EXPECT_EQ(t.totale, t.globale);
    g.ModoCruciverba = modo::kNormale;
    EXPECT_EQ(totaliColonne(g, c).totale, 228);
    g.ModoCruciverba = modo::kAvanzata;
    g.TipoSistemaCruciverba[static_cast<std::size_t>(rigaClasse(8, 0))] = 2;  // 4 if 6 on 8: 1
    t = totaliColonne(g, c);
    EXPECT_EQ(t.classi[static_cast<std::size_t>(rigaClasse(8, 0))], 7);
    EXPECT_EQ(t.classi[static_cast<std::size_t>(rigaClasse(7, 0))], 56);
    EXPECT_EQ(t.classi[1], -1);
    EXPECT_EQ(t.totale, 63);
    g.ModoCruciverba = 0;
    EXPECT_EQ(totaliColonne(g, c).totale, 0);

    EXPECT_EQ(voceClasse(0), "Integrale        ");
    EXPECT_EQ(tipoDaVoceClasse("3 con 3 Numeri "), 6);
    EXPECT_EQ(tipoDaVoceClasse("3 con 3 Numeri"), -1);
    g.GaranzieCruciverba[3] = 7;
    EXPECT_EQ(testoGaranzia(g, 3), "");
    EXPECT_EQ(testoGaranzia(g, 2), " Garanzia 3 punti  su 3 Numeri");
}

}  // namespace
}  // namespace klb
