/*
 * Exercises the preview's rules as plain functions, without a window. The validators answer with
 * the message to show, and an empty string means the input is accepted; page lists are then built
 * from the same ranges or selections. Zoom is handled as a percentage or as an index into the zoom
 * table, and page geometry is in millimetres.
 */
#include <gtest/gtest.h>

#include "core/preview/preview_logic.h"

using namespace klb::preview;

TEST(SelezionePagine, RangeMessagesInOrder) {
    struct {
        int da, a, tot;
        const char* msg;
    } casi[] = {
        {0, 5, 10, "Pagina DA non valida"},
        {6, 4, 10, "Pagina DA non può essere maggiore di Pagina A"},
        {1, 0, 10, "Pagina DA non può essere maggiore di Pagina A"},  // an empty "A pagina :"
        {12, 15, 10, "Pagina DA non valida le pagine totali sono 10"},
        {5, 15, 10, "Pagina A non valida  le pagine totali sono 10"},
        {3, 3, 10, ""},
    };
    for (auto c : casi)
        EXPECT_EQ(verificaIntervallo(c.da, c.a, c.tot), c.msg) << c.da << "-" << c.a;
    EXPECT_EQ(pagineIntervallo(3, 3), std::vector<int>{3});
}

TEST(SelezionePagine, ListPrintsInPageOrder) {
    std::vector<bool> sel(10, false);
    EXPECT_EQ(verificaSelezione(sel), "Nessun numero di pagina è stato selezionato");
    // The vector counts from 0 and pages from 1, so entry 6 is page 7.
    sel[6] = true;  // picked 7, then 2
    sel[1] = true;
    EXPECT_EQ(verificaSelezione(sel), "");
    EXPECT_EQ(pagineSelezionate(sel), (std::vector<int>{2, 7}));
    // The number is right-aligned, which keeps both entries at the same length.
    EXPECT_EQ(vocePagina(12), "Pagina      12");
    EXPECT_EQ(vocePagina(3), "Pagina       3");
}

TEST(AnteprimaComandi, ZoomTableFitAndPagePlace) {
    EXPECT_EQ(zoomDaIndice(kIndiceZoom100), 100);
    EXPECT_EQ(testoZoom(0), "10 %");
    EXPECT_EQ(testoZoom(kVociZoom - 1), "250 %");
    // The fit leaves 10 mm at both ends: 309 - 20 = 289, exactly the page height, hence 100 %.
    EXPECT_EQ(indiceAdatta(309, 289), 18);   // 100 %: index 18
    EXPECT_EQ(indiceAdatta(5000, 289), 48);  // a short page in a tall area: the largest entry
    EXPECT_EQ(indiceAdatta(10, 289), 0);

    EasyPrint ep;  // A4
    GeometriaPagina g = geometriaPagina(ep, 100, 400, 400);
    EXPECT_NEAR(g.larghezza, 210, 0.05);
    // A4 at 100 % leaves 400 - 20 - 210 = 170; half of it, 85, plus the 10 mm edge gives 95.
    EXPECT_EQ(g.baseX, static_cast<int>(arrotondaPari((400 - 20 - g.larghezza) / 2)) + 10);
    EXPECT_EQ(g.maxScrollX, 0);
    EXPECT_EQ(g.maxScrollY, 0);
    g = geometriaPagina(ep, 250, 400, 400);
    EXPECT_EQ(g.baseX, 10);  // larger than the area: 10 mm from its edge
    // At 250 % the page is about 525 mm wide and 380 are visible, so about 145 remain to scroll.
    EXPECT_EQ(g.maxScrollX, static_cast<int>(g.larghezza - 380));
    EXPECT_EQ(g.maxScrollY, static_cast<int>(g.altezza - 380));
}

TEST(AnteprimaComandi, SettingsCarriedToANewPrinter) {
    ParametriStampante m;
    m.orientamento = 2, m.copie = 0, m.qualita = 600, m.modoColore = 0, m.formatoCarta = 8;
    // Zero copies, zero colour mode and the positive quality 600 are not carried over, while the
    // negative quality -3 below is.
    ParametriDaApplicare p = parametriDaApplicare(m);
    EXPECT_EQ(p.orientamento, 2);
    EXPECT_FALSE(p.copie);
    EXPECT_FALSE(p.qualita);
    EXPECT_FALSE(p.modoColore);
    EXPECT_EQ(p.formatoCarta, 8);
    m.copie = 2, m.qualita = -3, m.modoColore = 2;
    p = parametriDaApplicare(m);
    EXPECT_EQ(p.copie, 2);
    EXPECT_EQ(p.qualita, -3);
    EXPECT_EQ(p.modoColore, 2);
    EXPECT_EQ(messaggioFormatoCarta(8, "Laser"),
              "Impossibile impostare il formato di carta codice 8 su Laser");
}

TEST(AnteprimaPagine, ZoomStepsAndPictureSize) {
    // The step is 20 and the ends hold: 200 does not grow, 20 does not shrink.
    EXPECT_EQ(zoomPiu(200), 200);
    EXPECT_EQ(zoomPiu(100), 120);
    EXPECT_EQ(zoomMeno(20), 20);
    EXPECT_EQ(zoomMeno(100), 80);
    EXPECT_EQ(latoTwipsZoom(11906, 100), 11906);
    EXPECT_EQ(latoTwipsZoom(11906, 200), 23812);
    EXPECT_EQ(latoTwipsZoom(16838, 200), 33676);
}
