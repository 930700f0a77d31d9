// Texts of the condition distribution window and the number count.
#include <gtest/gtest.h>

#include <fstream>

#include "core/analysis/condition_views.h"
#include "core/analysis/number_count.h"
#include "core/develop/distribution.h"
#include "core/system/system_state.h"
#include "core/testutil.h"

namespace klb::analisi {
namespace {

TEST(VisteCondizioni, IntestazioniDiPatternESequele) {
    // even, odd, any, any, even, odd
    EXPECT_EQ(intestazionePattern({0, 1, 0, 2, 2, 1, 0}), "PD -  - PD");
    EXPECT_EQ(intestazionePattern({0, 2, 2, 2, 2, 2, 2}), "-  -  -  -  -  -");
    // a sequence of three: even, either, odd, then unused positions
    EXPECT_EQ(intestazioneSequela({3, 1, 2, 0, 3, 3, 3}), "P * D -  -  -");
    EXPECT_EQ(testoConteggio(3, 120), "3 = 120");
    EXPECT_EQ(testoConteggio(0, 0), "0 = 0");
}

TEST(VisteCondizioni, SommeAllInizioEAlFondo) {
    auto t = std::make_unique<TabelleSviluppo>();
    t->DistrSistemaSomme[0][120] = 35;
    t->DistrSistemaSomme[1][351] = 2;
    auto g = vistaSomme(*t, 0, 0);
    EXPECT_EQ(g[0][0], " 0 =  -");
    EXPECT_EQ(g[25][0], " 25 =  -");  // the last row repeats the next column's first sum
    EXPECT_EQ(g[0][1], " 25 =  -");
    EXPECT_EQ(g[20][4], " 120 = 35");
    EXPECT_EQ(g[25][6], " 175 =  -");
    g = vistaSomme(*t, 1, 350);  // the end: 351..525, no repeats, row 25 left empty
    EXPECT_EQ(g[0][0], " 351 = 2");
    EXPECT_EQ(g[24][6], " 525 =  -");
    EXPECT_EQ(g[25][0], "");
    EXPECT_EQ(vistaSomme(*t, 7, 0)[20][4], " 120 = 35");  // out of range: the total sum
    EXPECT_EQ(titoloSomma(4), "  Somma totale  ");
}

TEST(VisteCondizioni, Titoli) {
    EXPECT_EQ(titoloGrafico(4), "  1° casella  ");
    EXPECT_EQ(titoloGrafico(10), "  Distanza media  ");
    EXPECT_EQ(titoloGrafico(19), "   Distanza tra il N°1 e il N°6 ");
    EXPECT_EQ(colonneElaborate(0, 12), "Col.Elaborate = 12");
    EXPECT_EQ(colonneElaborate(5, 12), "Col.Elaborate = 5");
}

TEST(ContaNumeri, MemoriaEFileDiLavoro) {
    test::TempDataRoot dir;
    MatriceColonne store;
    ASSERT_TRUE(store.alloca(2));
    store.scrivi(1, {1, 2, 3, 4, 5, 6});
    store.scrivi(2, {1, 2, 3, 4, 5, 90});
    SistemaCorrente sys;
    sys.NumColonne = sys.ColonneCaricate = 2;
    std::filesystem::remove(dir.root().resolve("klb\\klb.klb"));
    auto c = contaNumeri(sys, store, dir.root());  // no file needed
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)[1], 2);
    EXPECT_EQ((*c)[6], 1);
    EXPECT_EQ((*c)[90], 1);
    EXPECT_EQ((*c)[7], 0);
    sys.ColonneCaricate = 3;  // one column said to be in a missing file
    bool mancante = false;
    EXPECT_FALSE(contaNumeri(sys, store, dir.root(), &mancante));
    EXPECT_TRUE(mancante);
    std::ofstream(dir.root().resolve("klb\\klb.klb"), std::ios::binary) << " 7  8  9 10 11 12\r\n";
    c = contaNumeri(sys, store, dir.root());
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)[7], 1);
    EXPECT_DOUBLE_EQ(altezzaBarra(3, 3), 68.0);
}

}  // namespace
}  // namespace klb::analisi
