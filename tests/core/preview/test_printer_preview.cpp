/*
 * Drives a recorded print document through its states: startDoc opens it, drawing calls append
 * primitives to one list, newPage marks where the next page starts, and endDoc closes the
 * recording. Coordinates pass through the user scale to device pixels, with halves rounded to the
 * even neighbour. Colours and font are copied into each primitive checked here, so a page can be
 * shown again without replaying earlier ones. Setters and drawing calls made in the wrong state
 * are ignored rather than reported.
 */
#include <gtest/gtest.h>

#include "core/preview/printer_preview.h"

using namespace klb::preview;

namespace {

// Both axes get the same resolution. At the default 600 dpi, 4960 x 7016 pixels are an A4 sheet.
InfoStampante stampante(int w, int h, int dpi = 600) {
    InfoStampante p;
    p.pixelX = w, p.pixelY = h, p.dpiX = p.dpiY = dpi;
    return p;
}

}  // namespace

TEST(ArrotondaPari, HalvesGoToTheEvenNeighbour) {
    struct {
        double v, atteso;
    } casi[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},  {-0.5, 0}, {-1.5, -2},
                {10.5, 10}, {20.5, 20}, {2.49, 2}, {2.51, 3}};
    // A result of negative zero for -0.5 still passes, since it compares equal to 0.
    for (auto c : casi) EXPECT_EQ(arrotondaPari(c.v), c.atteso) << c.v;
}

TEST(PrinterPreview, UserScaleMapsToDevicePixelsAndBack) {
    cPrinterPreview d;
    ASSERT_TRUE(d.startDoc(stampante(4960, 7016)));
    d.scaleMode(0, 0, 20000, 28700);
    long x, y;
    // Half of the user width gives half of the device width: 10000 / 20000 * 4960 = 2480, and
    // 14350 / 28700 * 7016 = 3508.
    d.aDispositivo(10000, 14350, x, y);
    EXPECT_EQ(x, 2480);
    EXPECT_EQ(y, 3508);
    d.daDispositivo(2480, 3508, x, y);
    EXPECT_EQ(x, 10000);
    EXPECT_EQ(y, 14350);
    EXPECT_EQ(d.scaleWidth(), 20000);
    EXPECT_EQ(d.scaleHeight(), 28700);
    // A bottom above the top turns the vertical axis upward.
    d.scaleMode(0, 100, 100, 0);
    d.aDispositivo(0, 100, x, y);
    EXPECT_EQ(y, 0);
    d.aDispositivo(0, 0, x, y);
    EXPECT_EQ(y, 7016);
}

TEST(PrinterPreview, PageStartsAndCounters) {
    cPrinterPreview d;
    ASSERT_TRUE(d.startDoc(stampante(1000, 1400)));
    EXPECT_EQ(d.pages(), 1);
    d.drawLine(0, 0, 10, 10);
    d.endDoc();
    ASSERT_EQ(d.inizi().size(), 2u);  // the entries of page 1 and of the end
    EXPECT_EQ(d.inizi()[0], 0u);
    EXPECT_EQ(d.inizi()[1], 1u);
    EXPECT_EQ(d.pages(), 1);

    cPrinterPreview t;
    ASSERT_TRUE(t.startDoc(stampante(1000, 1400)));
    t.drawLine(0, 0, 1, 1);
    t.newPage();
    t.newPage();
    t.drawLine(0, 0, 1, 1);
    t.drawLine(0, 0, 2, 2);
    t.endDoc();
    // Page p runs from entry p - 1 up to, but not including, entry p. Page 2 is 1..1, hence empty,
    // and page 3 is 1..3 with two lines.
    EXPECT_EQ(t.inizi(), (std::vector<std::size_t>{0, 1, 1, 3}));
    EXPECT_EQ(t.page(), 3);  // still the last page until ShowReport
    t.showReport();
    EXPECT_EQ(t.page(), 1);
    EXPECT_EQ(t.documento().pagina(2).size(), 0u);
    EXPECT_EQ(t.documento().pagina(3).size(), 2u);
    // A page number out of range is refused and the current page stays where it was.
    EXPECT_FALSE(t.showPage(4));
    EXPECT_FALSE(t.showPage(0));
    EXPECT_EQ(t.page(), 1);
    EXPECT_TRUE(t.showPage(3));
    EXPECT_EQ(t.page(), 3);
}

TEST(PrinterPreview, StateRulesOutsideRecording) {
    cPrinterPreview d;
    d.setForeColor(0xFF);  // before StartDoc: lost
    d.setFontSize(12);
    EXPECT_EQ(d.foreColor(), 0u);
    EXPECT_EQ(d.fontSize(), 0);
    d.setOrientation(2);
    ASSERT_TRUE(d.startDoc(stampante(1000, 1400)));
    d.setOrientation(1);  // after StartDoc: ignored
    EXPECT_EQ(d.orientation(), 2);
    EXPECT_FALSE(d.showPage(1));  // not finished
    d.endDoc();
    // After endDoc the drawing is dropped: the list is still empty below, as nothing was drawn
    // while recording.
    d.drawLine(0, 0, 5, 5);
    d.setOrientation(1);
    EXPECT_EQ(d.orientation(), 2);
    EXPECT_EQ(d.documento().primitive.size(), 0u);
    EXPECT_FALSE(cPrinterPreview().startDoc(stampante(40000, 1000)));  // beyond the 16-bit scale
}

TEST(PrinterPreview, TextMeasuresAndFontHeights) {
    // A capital counts one and a half times the average width, and the sum is rounded after each
    // letter. With 7, "AB" goes 10.5 to 10, then 20.5 to 20; rounding once at the end would give
    // 21.
    EXPECT_EQ(larghezzaTestoStimata("AB", 7), 20);  // 10.5 -> 10, 20.5 -> 20
    EXPECT_EQ(larghezzaTestoStimata("ab", 7), 14);
    EXPECT_EQ(larghezzaTestoStimata("", 7), 0);
    // Points become pixels as points * dpi / 72, brought to an even number: 9 points at 600 dpi
    // are 75, given as 76, and 10 points are 83.3, given as 84.
    struct {
        int punti, dpi, altezza;
    } casi[] = {{12, 600, 100}, {10, 600, 84}, {9, 600, 76}, {12, 300, 50}, {10, 96, 14}};
    for (auto c : casi)
        EXPECT_EQ(cPrinterPreview::altezzaDaPunti(c.punti, c.dpi), c.altezza) << c.punti;

    cPrinterPreview d;
    ASSERT_TRUE(d.startDoc(stampante(4960, 7016)));
    d.setFontName("Courier New");
    d.setFontSize(10);
    EXPECT_EQ(d.altezzaFontPixel(), 84);
    EXPECT_EQ(d.textHeight("ignored"), 84);  // user units are pixels at first
    int media = larghezzaMediaCarattere("Courier New", 84);
    EXPECT_EQ(d.textWidth("Ab"), larghezzaTestoStimata("Ab", media));
    d.scaleMode(0, 0, 210, 297);  // millimetres on A4
    // The font's 84 pixels are 84 * 297 / 7016 = 3.56 mm, rounded to 4.
    EXPECT_EQ(d.textHeight(""), 4);
}

TEST(PrinterPreview, ShapesAttributesAndPosition) {
    cPrinterPreview d;
    ASSERT_TRUE(d.startDoc(stampante(4960, 7016)));
    // The last value is the diameter, not the radius: 100 around 500 spans 450 to 550.
    d.drawCircle(false, 500, 500, 100);
    // A reference into the primitive list, so all its fields are read before the next drawing call
    // adds an entry.
    const Primitiva& c = d.documento().primitive.back();
    EXPECT_EQ(c.figura, Figura::Ellisse);
    EXPECT_EQ(c.x1, 450);
    EXPECT_EQ(c.y1, 450);
    EXPECT_EQ(c.x2, 550);
    EXPECT_EQ(c.y2, 550);
    EXPECT_FALSE(c.riempito);

    d.drawLine(0, 0, 10, 10, 0xFF);  // the colour stays for later lines
    d.drawLine(0, 0, 20, 20);
    EXPECT_EQ(d.lineColor(), 0xFFu);
    EXPECT_EQ(d.documento().primitive.back().colore, 0xFFu);

    d.setFillColor(0x00FF00);
    // Clearing records a white filled rectangle over the whole page. It must not disturb the
    // current line and fill colours, which later shapes still use.
    d.clearPage();
    EXPECT_EQ(d.lineColor(), 0xFFu);
    EXPECT_EQ(d.fillColor(), 0x00FF00u);
    const Primitiva& bianco = d.documento().primitive.back();
    EXPECT_TRUE(bianco.riempito);
    EXPECT_EQ(bianco.riempimento, 0xFFFFFFu);
    EXPECT_EQ(bianco.x2, 4960);
    EXPECT_EQ(bianco.y2, 7016);

    d.move(10, 20);
    d.setCurrentY(50);
    EXPECT_EQ(d.currentX(), 10);
    EXPECT_EQ(d.currentY(), 50);

    d.setForeColor(0x123456);
    d.setBackColor(0xFFFFFF);
    d.drawText(100, 200, 4960, 7016, "Testo", 256);
    const Primitiva& t = d.documento().primitive.back();
    EXPECT_EQ(t.figura, Figura::TestoInRettangolo);
    EXPECT_EQ(d.documento().testo(t), "Testo");
    EXPECT_EQ(t.colore, 0x123456u);
    EXPECT_TRUE(t.sfondoOpaco);
}

TEST(PrinterPreview, EveryPageCarriesItsOwnFontAndColours) {
    cPrinterPreview d;
    ASSERT_TRUE(d.startDoc(stampante(4960, 7016)));
    d.scaleMode(0, 0, 210, 297);
    d.setFontName("Courier New");
    d.setFontSize(9);
    d.setForeColor(0xFF);
    d.printOut(1, 1, "rossa");
    d.newPage();
    d.setFontSize(14);
    d.setForeColor(0);
    d.printOut(1, 1, "nera");
    d.endDoc();
    auto p1 = d.documento().pagina(1);
    auto p2 = d.documento().pagina(2);
    ASSERT_EQ(p1.size(), 1u);
    ASSERT_EQ(p2.size(), 1u);
    EXPECT_EQ(p1[0].colore, 0xFFu);
    EXPECT_EQ(p2[0].colore, 0u);
    // A primitive holds an index into the document's font table, not the font itself. The 9 point
    // entry must survive the later change to 14.
    const auto& f1 = d.documento().caratteri[static_cast<std::size_t>(p1[0].carattere)];
    const auto& f2 = d.documento().caratteri[static_cast<std::size_t>(p2[0].carattere)];
    EXPECT_LT(f1.em, f2.em);
    EXPECT_EQ(f1.nome, "Courier New");
}
