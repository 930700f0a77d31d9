/*
 * Checks that printing calls made on an EasyPrint are recorded as commands per page and replayed
 * into drawings whose primitives can be measured. Most tests use a fixture that switches recording
 * on and sets a font, make their printing calls, end the document and then replay single pages at
 * a zoom and an offset. Ending the document comes before replaying, since it closes the last page.
 * Some tests look at the recorded commands instead, where the two font settings stand first on
 * page 1. Others leave recording off and read the pages drawn directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/preview/easy_print.h"

using namespace klb::preview;

namespace {

// Text primitives of a replayed page, in order.
std::vector<const Primitiva*> testi(const DocumentoVisuale& d) {
    // The pointers lead into d.primitive, so the document must outlive the list. That is why tests
    // keep a replayed page in a variable before asking for its texts.
    std::vector<const Primitiva*> out;
    for (const auto& p : d.primitive)
        if (p.figura == Figura::Testo) out.push_back(&p);
    return out;
}

void uguali(const DocumentoVisuale& a, const DocumentoVisuale& b) {
    ASSERT_EQ(a.primitive.size(), b.primitive.size());
    for (std::size_t i = 0; i < a.primitive.size(); ++i) {
        const auto &x = a.primitive[i], &y = b.primitive[i];
        EXPECT_EQ(x.figura, y.figura) << i;
        EXPECT_DOUBLE_EQ(x.x1, y.x1) << i;
        EXPECT_DOUBLE_EQ(x.y1, y.y1) << i;
        EXPECT_DOUBLE_EQ(x.x2, y.x2) << i;
        EXPECT_DOUBLE_EQ(x.y2, y.y2) << i;
        EXPECT_EQ(a.testo(x), b.testo(y)) << i;
        EXPECT_EQ(x.colore, y.colore) << i;
        // Fonts are compared by content, because each document has its own font list and the same
        // font may have another index there. A negative index means the primitive has no font.
        if (x.carattere >= 0 && y.carattere >= 0)
            EXPECT_EQ(a.caratteri[static_cast<std::size_t>(x.carattere)],
                      b.caratteri[static_cast<std::size_t>(y.carattere)])
                << i;
    }
}

struct Registrazione : ::testing::Test {
    EasyPrint ep;  // A4 with 4 mm margins
    // The printer's margin is held as a negative number, so this is the positive distance from the
    // paper's edge. ep must stay declared above it, since members are initialised in order of
    // declaration.
    float m = -ep.areaNonStampabileX();
    void SetUp() override {
        // Recording is switched on before the font is set, so that both settings become commands
        // of page 1. Tests that index into the recorded commands count on these two.
        ep.setAnteprima(true);
        ep.setFontName("Courier New");
        ep.setFontSize(10);
    }
    DocumentoVisuale pagina(int n, int zoom = 100, int ox = 0, int oy = 0) {
        EsitoReplay e = ep.visualizzaPaginaAnteprima(n, zoom, ox, oy);
        // A failed replay marks the test as failed but does not stop it; the caller still gets the
        // page that came back.
        EXPECT_TRUE(e.ok) << e.errore;
        return e.pagina;
    }
};

}  // namespace

TEST(EasyPrint, valoreZoom) {
    struct {
        // The result is v * p / 100, so 9 at 150% is 13.5. The third case is the exception: 1 at
        // 50% stays 1 instead of becoming 0.5.
        double v, p, atteso;
    } casi[] = {{10, 250, 25}, {10, 50, 5}, {1, 50, 1}, {0, 10, 0}, {9, 150, 13.5}};
    for (auto c : casi) EXPECT_DOUBLE_EQ(EasyPrint::valoreZoom(c.v, c.p), c.atteso);
}

TEST(EasyPrint, MarginsAndPaperFromThePrinter) {
    EasyPrint ep;
    EXPECT_NEAR(ep.areaNonStampabileX(), -94 * 25.4 / 600, 1e-5);
    EXPECT_NEAR(ep.pageWidth(), 210, 0.05);
    EXPECT_NEAR(ep.pageHeight(), 297, 0.05);
    InfoStampante largo = InfoStampante::a4();
    largo.offsetX = 0;
    ep.cambiaStampante(largo);  // a printer switch recomputes the margins
    EXPECT_EQ(ep.areaNonStampabileX(), 0);
}

TEST_F(Registrazione, SettingsAndCounters) {
    // A new object has spacing 0, but setting 0 gives 1, so the initial value cannot be set again
    // through the setter.
    EXPECT_EQ(EasyPrint().spaziaturaLinea(), 0);
    ep.setSpaziaturaLinea(0);
    EXPECT_EQ(ep.spaziaturaLinea(), 1);
    ep.setCurrentX(10);
    EXPECT_FLOAT_EQ(ep.currentX(), 10);
    EXPECT_EQ(ep.page(), 1);
    // The total counts closed pages and so lags behind page(): it is 0 while page 1 is being
    // recorded, 1 after the first break, and endDoc closes the last page to make 3.
    EXPECT_EQ(ep.pagineTotAnteprima(), 0);
    ep.newPage();
    EXPECT_EQ(ep.page(), 2);
    EXPECT_EQ(ep.pagineTotAnteprima(), 1);
    ep.newPage();  // a break as the last call leaves an empty last page
    EXPECT_TRUE(ep.endDoc());
    EXPECT_EQ(ep.pagineTotAnteprima(), 3);
    EXPECT_TRUE(pagina(3).primitive.empty());
    EasyPrint diretto;
    diretto.setCurrentX(10);
    EXPECT_FLOAT_EQ(diretto.currentX(), 10);
}

TEST_F(Registrazione, PrintLeftIndentsTheFirstLineAndTrimsTheOthers) {
    // The 5 is the indent of the first line, which starts at 20 + 5 = 25, and the last 0 means no
    // width limit. The second line goes back to 20 without its own leading blanks, one text height
    // lower.
    ep.printLeft(20, 30, "Primo\r\n  Secondo", 5, 0);
    ep.endDoc();
    DocumentoVisuale d = pagina(1);
    auto t = testi(d);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(d.testo(*t[0]), "Primo");
    EXPECT_NEAR(t[0]->x1, 25, 1e-4);
    EXPECT_NEAR(t[0]->y1, 30, 1e-4);
    EXPECT_EQ(d.testo(*t[1]), "Secondo");
    EXPECT_NEAR(t[1]->x1, 20, 1e-4);
    EXPECT_NEAR(t[1]->y1, 30 + ep.textHeight("X"), 1e-4);
}

TEST_F(Registrazione, FittingToAWidthCutsTheRightEnd) {
    // Courier New 10 pt: 2.12 mm a character, so four of seven fit in 10 mm.
    ep.printLeft(20, 30, "ABCDEFG", 0, 10);
    ep.printCentre(100, 40, "ABCDEFG", 10);
    ep.printRight(150, 50, "ABCDEFG", 0, 10);
    ep.endDoc();
    DocumentoVisuale d = pagina(1);
    auto t = testi(d);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(d.testo(*t[0]), "ABCD");
    EXPECT_EQ(d.testo(*t[1]), "ABCD");
    EXPECT_EQ(t[1]->ancora, Ancora::Centro);
    // Right-aligned text keeps its end, so the first three characters go, where the other two
    // calls keep the beginning.
    EXPECT_EQ(d.testo(*t[2]), "DEFG");
    EXPECT_EQ(t[2]->ancora, Ancora::Destra);
    EXPECT_NEAR(t[2]->x1, 150, 1e-4);  // ends at XPos
}

TEST_F(Registrazione, NegativePositionsFollowTheCurrentLine) {
    // A negative coordinate means the current position. The empty second text draws nothing yet
    // takes a line, so the third text stands two line heights below the first.
    ep.printLeft(-1, -1, "uno", 0, 0);
    ep.printLeft(-1, -1, "", 0, 0);  // an empty text still moves down
    ep.printLeft(-1, -1, "tre", 0, 0);
    ep.endDoc();
    DocumentoVisuale d = pagina(1);
    auto t = testi(d);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[0]->x1, 0, 1e-4);  // the engine starts at the paper's corner
    EXPECT_NEAR(t[1]->x1, m, 1e-4);  // then lines start at the printable area's left edge
    EXPECT_NEAR(t[2]->x1, m, 1e-4);
    EXPECT_NEAR(t[2]->y1 - t[0]->y1, 2 * ep.textHeight("X"), 1e-4);
}

TEST_F(Registrazione, BoxesPicturesAndCharactersInBoxes) {
    float r = 50;
    // The radius is passed by reference, so each box needs a variable. 50 is too much for a 40 by
    // 20 box and is cut to 20 / 2 = 10; a radius of 0 gives a plain rectangle.
    ep.printShape(10, 10, 40, 20, r);
    float r0 = 0;
    ep.printShape(60, 10, 40, 20, r0);
    auto pic = std::make_shared<ContenitoreImmagine>();
    pic->immagine = std::make_shared<Immagine>(Immagine{2, 1, {0xFF000000u, 0xFFFFFFFFu}});
    pic->altezzaMm = 12, pic->larghezzaMm = 34;
    // Width and height of 0 ask for the holder's size, and that size is stored in the command at
    // recording time, height before width.
    ep.printPicture(10, 100, pic, 0, 0);
    float w = 0;
    ep.printIncasellato(0, 200, std::string(200, 'X'), w);
    ep.endDoc();
    const ClsComandi& fig = ep.pagine()[0].Param[4];  // after the two font settings and two boxes
    EXPECT_EQ(std::get<double>(fig.P[3]), 12);        // the holder's own size is recorded
    EXPECT_EQ(std::get<double>(fig.P[4]), 34);

    DocumentoVisuale d = pagina(1);
    int archi = 0, linee = 0, rettangoli = 0, caselle = 0;
    const Primitiva* arco = nullptr;
    for (const auto& p : d.primitive) {
        // Each comparison adds 0 or 1. The rounded box accounts for the 4 arcs and 4 lines and the
        // square one for the rectangle, so the expected counts also show that the picture and the
        // character boxes add none of these.
        archi += p.figura == Figura::Arco;
        linee += p.figura == Figura::Linea;
        rettangoli += p.figura == Figura::Rettangolo;
        caselle += p.figura == Figura::Testo;
        if (p.figura == Figura::Arco && !arco) arco = &p;
    }
    EXPECT_EQ(archi, 4);
    EXPECT_EQ(linee, 4);
    EXPECT_EQ(rettangoli, 1);
    ASSERT_TRUE(arco);
    EXPECT_NEAR(arco->x2, 10, 1e-6);  // the radius is cut to half the smaller side
    // Boxes as wide as an "X" until the next would pass the paper's width.
    double x = ep.textWidth("X");
    // 200 characters are asked for, but at about 2.12 mm each some 99 fit in 210 mm, and the rest
    // is dropped.
    EXPECT_EQ(caselle, static_cast<int>(std::floor(ep.pageWidth() / x)));
}

TEST_F(Registrazione, FontAndLineWidthFollowTheZoom) {
    ep.setFontSize(9);
    ep.setDrawWidth(3);
    ep.printLeft(10, 10, "x", 0, 0);
    float r = 0;
    ep.printShape(10, 20, 5, 5, r);
    ep.endDoc();
    auto em = [&](const DocumentoVisuale& d) {
        return d.caratteri[static_cast<std::size_t>(testi(d)[0]->carattere)].em;
    };
    const double mmPt = 25.4 / 72;
    // The scaled size is rounded to a whole point, halves to the even number, and then divided by
    // the zoom again to give millimetres on the page: 14 / 1.5 is about 9.33 points, not 9.
    EXPECT_NEAR(em(pagina(1, 150)), 14 * 100.0 / 150 * mmPt, 1e-9);  // 13.5 set as 14
    EXPECT_NEAR(em(pagina(1, 50)), 4 * 100.0 / 50 * mmPt, 1e-9);     // 4.5 set as 4
    EXPECT_NEAR(em(pagina(1, 100)), 9 * mmPt, 1e-9);
    EXPECT_EQ(pagina(1, 200).primitive.back().spessore, 6);
    // Printing has no zoom, so the line keeps the width of 3 that was set, while the preview at
    // 200% doubles it.
    EXPECT_EQ(ep.stampaPaginaAnteprima(1, 0, 0).pagina.primitive.back().spessore, 3);
}

TEST_F(Registrazione, OffsetsMoveEveryPositionButNotTheGrid) {
    ep.printLeft(20, 30, "a", 0, 0);
    float r = 0;
    ep.printShape(10, 10, 5, 5, r);
    int base = 50;
    ep.printIncolonnato(10, 100, "parole in colonna", base, 40, 0, 5, 10, 20);
    ep.printGriglia(50);
    ep.endDoc();
    // The same page without and with an offset of 5 and -3. Both come from one recording, so
    // primitives with the same index belong together once the sizes agree.
    DocumentoVisuale a = pagina(1), b = pagina(1, 100, 5, -3);
    ASSERT_EQ(a.primitive.size(), b.primitive.size());
    for (std::size_t i = 0; i < a.primitive.size(); ++i) {
        const auto &p = a.primitive[i], &q = b.primitive[i];
        if (p.figura == Figura::Linea && p.stileLinea == 2) {  // grid lines keep their place
            EXPECT_DOUBLE_EQ(p.x1, q.x1);
            continue;
        }
        EXPECT_NEAR(q.x1 - p.x1, 5, 1e-4) << i;
        EXPECT_NEAR(q.y1 - p.y1, -3, 1e-4) << i;
    }
}

TEST_F(Registrazione, PagesReplayTheSameTwiceAndInAnyOrder) {
    ep.setForeColor(0xFF);
    ep.setFontBold(true);
    ep.printLeft(10, 10, "pagina uno", 0, 0);
    ep.newPage();
    // Page 2 starts with the colour and bold set on page 1. Replaying it alone must therefore
    // restore the settings in force at its start, not the defaults.
    ep.printLeft(-1, -1, "pagina due", 0, 0);  // no settings of its own
    ep.setFontSize(20);
    ep.setForeColor(0);
    ep.printLeft(10, 50, "grande", 0, 0);
    ep.newPage();
    ep.printLeft(10, 10, "pagina tre", 0, 0);
    ep.endDoc();
    // Page 3 is replayed before page 2, and each is then replayed again. State kept from one
    // replay to the next would show up as a difference between the two results.
    DocumentoVisuale tre = pagina(3);
    DocumentoVisuale due = pagina(2);
    uguali(pagina(2), due);
    uguali(pagina(3), tre);  // nothing of page 2 leaked into page 3
    EXPECT_EQ(testi(due)[0]->colore, 0xFFu);
    EXPECT_TRUE(due.caratteri[static_cast<std::size_t>(testi(due)[0]->carattere)].grassetto);
    EXPECT_EQ(testi(tre)[0]->colore, 0u);
    // Printed alone, a page draws what the preview draws.
    uguali(ep.stampaPaginaAnteprima(2, 0, 0).pagina, due);
    // The page break at the end of a page draws nothing.
    EXPECT_EQ(ep.pagine()[0].Param.back().Comando, codice::NewPage);
    EXPECT_FALSE(ep.visualizzaPaginaAnteprima(4, 100, 0, 0).ok);
    EXPECT_FALSE(ep.visualizzaPaginaAnteprima(0, 100, 0, 0).ok);
}

TEST_F(Registrazione, eliminaPagina) {
    for (const char* t : {"uno", "due", "tre"}) {
        ep.printLeft(10, 10, t, 0, 0);
        // There is no break after the last text; one would leave an empty fourth page and page 4
        // would then exist.
        if (std::string(t) != "tre") ep.newPage();
    }
    ep.endDoc();
    EXPECT_FALSE(ep.eliminaPagina(0));
    EXPECT_FALSE(ep.eliminaPagina(4));
    EXPECT_TRUE(ep.eliminaPagina(2));
    EXPECT_EQ(ep.pagineTotAnteprima(), 2);
    // The pages after the deleted one move down, so the old page 3 is now page 2.
    DocumentoVisuale d = pagina(2);
    EXPECT_EQ(d.testo(*testi(d)[0]), "tre");
}

TEST_F(Registrazione, ColumnTextJustifiesFullLinesAndBreaksPages) {
    std::string parola = "abcd ";
    std::string testo;
    for (int i = 0; i < 1500; ++i) testo += parola;
    testo += "\r\n\r\nfine";
    int base = 40;
    // Columns of 60 mm with 10 mm between: the third would pass 210 mm.
    ep.printIncolonnato(10, 20, testo, base, 60, 0, 10, 15, 25);
    ep.endDoc();
    EXPECT_EQ(base, 25);  // moved to the first column of the following pages
    ASSERT_GE(ep.pagineTotAnteprima(), 2);
    const auto& p1 = ep.pagine()[0].Param;
    int giustificate = 0, libere = 0;
    // Full lines are recorded as justified text and a paragraph's last line as plain text at a
    // position, so the two counts tell how far the paragraph got on page 1.
    for (const auto& c : p1) {
        giustificate += c.Comando == codice::Giustificata;
        libere += c.Comando == codice::TestoXY;
    }
    EXPECT_GT(giustificate, 10);
    EXPECT_EQ(libere, 0);  // a paragraph's last line is on a later page
    EXPECT_EQ(p1.back().Comando, codice::NewPage);
    const auto& ultima = ep.pagine().back().Param;
    EXPECT_EQ(std::get<std::string>(ultima.back().P[2]), "fine");
    // A word wider than the column is broken at its edge, without a hyphen.
    EasyPrint e2;
    e2.setAnteprima(true);
    e2.setFontName("Courier New");
    e2.setFontSize(10);
    int b2 = 0;
    // Four W fit in 10 mm, so twelve make three lines. The third is just as full, but it ends the
    // paragraph and is therefore recorded as plain text, with its string at P[2] instead of P[3].
    e2.printIncolonnato(10, 20, std::string(12, 'W'), b2, 10, 0, 5, 10, 20);
    e2.endDoc();
    const auto& righe = e2.pagine()[0].Param;
    ASSERT_EQ(righe.size(), 5u);  // two font settings, two full lines, the rest
    EXPECT_EQ(std::get<std::string>(righe[2].P[3]), "WWWW");
    EXPECT_EQ(std::get<std::string>(righe[3].P[3]), "WWWW");
    EXPECT_EQ(std::get<std::string>(righe[4].P[2]), "WWWW");
}

TEST(EasyPrint, ColumnBreaksCarryOnlyWholeWords) {
    EasyPrint ep;
    ep.setAnteprima(true);
    ep.setFontName("Courier New");
    ep.setFontSize(10);
    int base = 0;
    // 10 mm hold four characters: "ab cd" breaks before "cd", "abc," keeps the comma apart.
    ep.printIncolonnato(10, 20, "ab cdef\r\nabcd,x", base, 10, 0, 5, 10, 20);
    ep.endDoc();
    // Lines are gathered from both kinds of command in recorded order, since every paragraph here
    // ends with one that is not justified.
    std::vector<std::string> righe;
    for (const auto& c : ep.pagine()[0].Param)
        if (c.Comando == codice::Giustificata || c.Comando == codice::TestoXY)
            righe.push_back(c.Comando == codice::Giustificata ? std::get<std::string>(c.P[3])
                                                              : std::get<std::string>(c.P[2]));
    EXPECT_EQ(righe, (std::vector<std::string>{"ab", "cdef", "abcd", ",x"}));
}

TEST(EasyPrint, LinesOfAText) {
    // The result is the number of breaks, which is also the index of the last line: three lines
    // give 2. A carriage return counts alone or with a line feed after it.
    EXPECT_EQ(ContaRighe("a\r\nb\rc"), 2);
    EXPECT_EQ(estraiRiga("a\r\n  b  \rc", 1), "b");
    EXPECT_EQ(estraiRiga("a\nb", 0), "a\nb");  // a line feed alone is an ordinary character
    EXPECT_TRUE(isAlfanumerico("a"));
    EXPECT_TRUE(isAlfanumerico("7"));
    // Just the plain letters and digits pass; an accented letter is treated like punctuation.
    EXPECT_FALSE(isAlfanumerico("è"));
    EXPECT_FALSE(isAlfanumerico(""));
    EXPECT_FALSE(isAlfanumerico(","));
}

TEST(EasyPrint, WithoutRecordingCallsDrawStraightIntoPages) {
    EasyPrint ep;
    ep.setFontName("Arial");
    ep.printLeft(10, 10, "prima", 0, 0);
    ep.printGriglia(0);  // no step, no grid
    EXPECT_EQ(ep.page(), 1);
    ep.newPage();
    EXPECT_EQ(ep.page(), 2);
    ep.printLeft(10, 10, "seconda", 0, 0);
    // False here, because nothing was recorded for a preview; with recording on, the same call
    // returns true.
    EXPECT_FALSE(ep.endDoc());
    const DocumentoVisuale& d = ep.documentoDiretto();
    ASSERT_EQ(d.pagine(), 2);
    // One primitive, the text: the grid with step 0 has added nothing. Pages are numbered from 1
    // in the direct document too.
    ASSERT_EQ(d.pagina(1).size(), 1u);
    EXPECT_EQ(d.testo(d.pagina(2)[0]), "seconda");
    EXPECT_EQ(ep.pagineTotAnteprima(), 0);  // no recorded document
}
