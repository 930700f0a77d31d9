// Texts of the condition distribution window and the number count.
#include <gtest/gtest.h>

#include <fstream>

#include "core/analysis/condition_views.h"
#include "core/analysis/number_count.h"
#include "core/develop/distribution.h"
#include "core/system/system_state.h"
#include "core/testutil.h"

namespace klb::analysis {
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

// A right click on a grid opens the condition it counts; the table is the
// one the window's grids follow, so a wrong row opens the wrong window.
TEST(VisteCondizioni, LaGrigliaApreLaSuaCondizione) {
    struct Caso {
        int tipo, codice, griglia, somma;
        const char* nome;
        int indice;
    } casi[] = {
        {kVistaConteggi, 1, 2, 0, "ConBuconero", 1},
        {kVistaConteggi, 1, 16, 0, "CondizSequenze", 16},
        {kVistaConteggi, 1, 12, 0, "CondizSola", 12},
        {kVistaConteggi, 1, 35, 0, "ConDecPiuUniDiff", -1},
        {kVistaConteggi, 1, 33, 0, "", -1},
        {kVistaConteggi, 2, 25, 0, "CondResti", -1},
        {kVistaConteggi, 9, 18, 0, "ConBuconero", 63},
        {kVistaConteggi, 9, 20, 0, "CondizSequenze", 49},
        {kVistaConteggi, 9, 6, 0, "", -1},
        {kVistaSomme, 33, 33, 2, "CondizioneDue", 3},
        {kVistaCaselle, 5, 0, 0, "Condizioni3", 2},
        {kVistaBaricentri, 13, 0, 0, "CondBaricentro", 2},
        {kVistaDistanze, 1, 0, 0, "CondizioniTre", 3},
        {kVistaDistanze, 10, 0, 0, "CondizioniTre", 4},
        {kVistaDistanzeNumeri, 29, 0, 0, "Condizioni4", 15},
    };
    for (const Caso& c : casi) {
        const CondizioneDaAprire a = condizioneDellaGriglia(c.tipo, c.codice, c.griglia, c.somma);
        EXPECT_EQ(a.nome, c.nome) << c.tipo << " " << c.codice << " " << c.griglia;
        EXPECT_EQ(a.indice, c.indice) << c.tipo << " " << c.codice << " " << c.griglia;
    }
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
}  // namespace klb::analysis
