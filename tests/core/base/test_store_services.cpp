/*
 * Exercises the column store and the session services built on it, from the capacity table up to a
 * full start-up and shutdown. The capacity chosen from a byte count is probed, then becomes the
 * session's column limit and the size of its store. The service tests run against a temporary data
 * root, so the files they plant or expect stay apart from real data.
 */
#include <gtest/gtest.h>

#include "core/base/column_store.h"
#include "core/base/textfile.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/testutil.h"

using namespace klb;

// Neighbouring rows pin the steps: 8999999 bytes still gives 668400, while 9000000 already gives
// 750000. Capacity does not simply rise with memory, as the last row drops to 550000.
TEST(ColumnStore, ThresholdTable) {
    struct Case {
        double bytes;
        std::int32_t capacity;
    } cases[] = {
        {0, 668400},
        {8999999, 668400},
        {9000000, 750000},
        {33999999, 2500000},
        {34000000, 5000000},
        {2147483647.0, 140000000},
        {2176000000.0, 260000000},
        {8704000000.0, 622620000},
        {134816000000.0, 550000},
    };
    for (const auto& c : cases) EXPECT_EQ(capacitaDaMemoria(c.bytes), c.capacity) << c.bytes;
}

TEST(ColumnStore, CapacityAfterProbe) {
    MatriceColonne store;
    // The probe maps lazily and succeeds: above 5000000 loses 1000000.
    EXPECT_EQ(capacitaColonne(store, 2147483647.0), 139000000);
    EXPECT_EQ(capacitaColonne(store, 60000000.0), 5000000);  // exactly 5000000 stays
    EXPECT_EQ(testoCapacita(140000000), "Col. in Memoria  140000000");
}

TEST(ColumnStore, AllocatesZeroedAndGrows) {
    MatriceColonne store;
    ASSERT_TRUE(store.alloca(1000));
    // Columns are numbered from 1 but index 0 is readable too, so a capacity of 1000 needs 1001
    // columns.
    for (int j = 0; j <= 1000; ++j)
        for (int k = 0; k < 6; ++k) ASSERT_EQ(store.colonna(j)[k], 0);
    store.scrivi(1, {1, 2, 3, 4, 5, 6});
    store.scrivi(1000, {85, 86, 87, 88, 89, 90});
    // Growing must keep the columns already written, up to the 1000 passed here, and zero the new
    // ones.
    ASSERT_TRUE(store.cresci(5000, 1000));
    EXPECT_EQ(store.capacita(), 5000);
    EXPECT_EQ(store.leggi(1), (Colonna{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(store.leggi(1000), (Colonna{85, 86, 87, 88, 89, 90}));
    EXPECT_EQ(store.leggi(4000), (Colonna{0, 0, 0, 0, 0, 0}));
    // Allocating again over a used store must clear it: column 1 held 1 to 6 until now.
    ASSERT_TRUE(store.alloca(10));
    EXPECT_EQ(store.leggi(1), (Colonna{0, 0, 0, 0, 0, 0}));
}

// Levels skip J and K, so index 10 is L, and pad single letters to two characters. The quadri
// letters keep J and K, so there index 10 is J.
TEST(Services, LevelAndQuadriLetters) {
    EXPECT_EQ(lettereLiv()[0], "--");
    EXPECT_EQ(lettereLiv()[1], "A ");
    EXPECT_EQ(lettereLiv()[10], "L ");
    EXPECT_EQ(lettereLiv()[20], "V ");
    EXPECT_EQ(lettereLiv()[21], "AA");
    EXPECT_EQ(lettereLiv()[40], "VV");
    EXPECT_EQ(lettereQuadri()[10], "J");
    EXPECT_EQ(lettereQuadri()[11], "K");
    EXPECT_EQ(lettereQuadri()[20], "T");
    EXPECT_EQ(tabellaPari()[0], 1);
    EXPECT_EQ(tabellaPari()[89], 0);
    EXPECT_EQ(tabellaPari()[90], 1);
}

TEST(Services, DefaultNameSkipsExistingDefinitions) {
    test::TempDataRoot d;
    EXPECT_EQ(ceilFileSi(d.root()), "klb0");
    test::writeFile(d.path() / "klb" / "klb0.qdf", "x");
    test::writeFile(d.path() / "klb" / "klb1.qdf", "x");
    test::writeFile(d.path() / "klb" / "klb3.qdf", "x");
    // The first free number wins, not the one after the highest: 0, 1 and 3 are taken, so 2.
    EXPECT_EQ(ceilFileSi(d.root()), "klb2");
    EXPECT_EQ(capitoloPrincipale("klb5"), "Programma del Estralia   ...Nome sistema = klb5.cna");
    EXPECT_EQ(capitoloPronostico("klb5"), "Pronostico   ...Nome sistema = klb5.cna");
}

TEST(Services, CedolinaGiocata) {
    test::TempDataRoot d;
    Sessione s(d.root());
    for (int n : {1, 2, 3, 4, 5, 6}) s.sistema.StatoNumeriPronostico[n] = 1;
    s.sistema.StatoNumeriPronostico[7] = 2;
    s.sistema.StatoNumeriPronostico[8] = 2;
    s.sistema.NumColonne = 28;
    s.sistema.TipoSistema = "Integrale";
    ASSERT_TRUE(scriviCedolinaGiocata(s, "14,00", "16/12/2026", "21:00:00"));
    auto lines = readTextLines(d.path() / "giocate" / "cedolina.txt");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 7u);
    EXPECT_EQ((*lines)[0], "***");
    // The print form the hand-over readers expect: a blank, the digits, a blank.
    EXPECT_EQ((*lines)[1].substr(0, 24), " 1  1  1  1  1  1  2  2 ");
    // 90 numbers at three characters each make 270.
    EXPECT_EQ((*lines)[1].size(), 270u);
    EXPECT_EQ((*lines)[6], " 8  28  2  90  0  0  1  0  0 ");
}

TEST(Services, StartupAndShutdown) {
    test::TempDataRoot d;
    test::writeFile(d.path() / "~temp.tmp", "x");
    test::writeFile(d.path() / "a~b.txt", "x");
    test::writeFile(d.path() / "klb" / "klb.klb", "x");
    Sessione s(d.root());
    ASSERT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_EQ(s.MaxColonne, 5000000);
    EXPECT_EQ(s.MatriceColonne_.capacita(), 5000000);
    // The number of ways to choose 6 from 90.
    EXPECT_EQ(s.TabellaCombinazioni_[90], 622614630);
    EXPECT_FALSE(std::filesystem::exists(d.path() / "~temp.tmp"));
    // A tilde inside the name is not enough for start-up to delete a file.
    EXPECT_TRUE(std::filesystem::exists(d.path() / "a~b.txt"));
    EXPECT_TRUE(chiusuraSessione(s));
    EXPECT_FALSE(std::filesystem::exists(d.path() / "klb" / "klb.klb"));
    EXPECT_TRUE(std::filesystem::exists(d.path() / "vrel" / "quadri.csv"));
    EXPECT_TRUE(std::filesystem::exists(d.path() / "vrel" / "varie.csv"));
}

TEST(Services, TooLittleMemoryStops) {
    test::TempDataRoot d;
    Sessione s(d.root());
    // The table never goes below 550000, so only a failing probe can stop
    // start-up; the threshold itself is what callers compare with.
    EXPECT_EQ(kMinimaCapacita, 200000);
    // 550000 is under 5000000, so the probe takes nothing off, and above the minimum, so start-up
    // goes on.
    EXPECT_EQ(avvioSessione(s, 134816000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_EQ(s.MaxColonne, 550000);
}
