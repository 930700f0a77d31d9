/*
 * Checks the receipt page, the counter's system page, the crossword receipt and the front page by
 * reading back what they draw. The fixture opens an A4 preview document and fills one set of
 * receipt data; a test adjusts it, calls a drawing function and looks texts up by how they begin.
 * Expected positions are written in page units, usually as base plus offset, and pass through the
 * document's own conversion before they are compared. The base values A and B swap roles with the
 * direction: upright, A is added to the y offsets, while turned pages add A to x and B to y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/base/cost_text.h"
#include "core/base/settings.h"
#include "core/crossword/crossword_state.h"
#include "core/preview/display_list.h"
#include "core/print/receipt.h"
#include "core/print/slip_run.h"

using namespace klb;
using namespace klb::print;

namespace {

// A drawn text copied out of the display list, with its position rounded to whole units so that it
// can be compared exactly with the result of punto().
struct Testo {
    std::string s;
    long x = 0, y = 0;
    preview::Carattere font;
};

struct Ricevuta : ::testing::Test {
    preview::cPrinterPreview doc;
    DatiRicevuta d;
    void SetUp() override {
        ASSERT_TRUE(apriDocumentoStampa(doc, preview::InfoStampante::a4()));
        // The two bases differ so that a swap of the axes, or a base that is ignored, shows in the
        // coordinates.
        d.A = 1000, d.B = 2000;
        d.NumColonne = 24;
        d.NomeSistema = "prova";
        d.TipoSistema = "Integrale";
        d.CostoColonna = Currency::fromUnits(5000);  // 0,50: 24 columns cost 12,00
        Impostazioni imp;
        imp.IntestazioneTipo = 2;
        imp.IntestazioneNome = "Da Mario";
        d.intestazione = righeIntestazione(imp);
        // State 1 is a played number and 2 a fixed one; fixed numbers count as played too, hence
        // "3 Numeri Con 2 Fisse" later on.
        d.StatoNumeri[5] = 1, d.StatoNumeri[17] = 2, d.StatoNumeri[33] = 2;
    }
    // Keeps the drawing order, on which the prefix searches below depend. Frames, filled cells and
    // strokes are left out; figure() counts those.
    std::vector<Testo> testi(int pagina = 1) {
        std::vector<Testo> out;
        for (const auto& p : doc.documento().pagina(pagina))
            if (p.figura == preview::Figura::TestoInRettangolo)
                out.push_back({doc.documento().testo(p), std::lround(p.x1), std::lround(p.y1),
                               doc.documento().caratteri[static_cast<std::size_t>(p.carattere)]});
        return out;
    }
    // Returns the first text drawn with this beginning, so a short key such as "2" works only if
    // no earlier text starts the same way. A miss is a non-fatal failure and yields an empty
    // Testo, so the checks that follow still run and may fail as well.
    Testo cerca(const std::string& inizio, int pagina = 1) {
        for (const Testo& t : testi(pagina))
            if (t.s.rfind(inizio, 0) == 0) return t;
        ADD_FAILURE() << "no text starting with " << inizio;
        return {};
    }
    // Unlike cerca(), a miss is no failure here, which makes it fit for checking that a line is
    // absent. It looks at page 1 only.
    bool presente(const std::string& inizio) {
        for (const Testo& t : testi())
            if (t.s.rfind(inizio, 0) == 0) return true;
        return false;
    }
    // Where a page point lands in the document's units.
    std::pair<long, long> punto(int x, int y) {
        long a, b;
        doc.aDispositivo(x, y, a, b);
        return {a, b};
    }
    // Both sides are in document units: the text's rounded start and the page point after
    // conversion. The text is added to the message, since the numbers alone do not tell which line
    // moved.
    void in(const Testo& t, int x, int y) {
        EXPECT_EQ(std::make_pair(t.x, t.y), punto(x, y)) << t.s;
    }
    int figure(preview::Figura f, int pagina = 1) {
        int n = 0;
        for (const auto& p : doc.documento().pagina(pagina)) n += p.figura == f;
        return n;
    }
};

}  // namespace

TEST(QuotaCedolina, TwoDecimalsCut) {
    const Currency uno = Currency::fromWhole(1);
    // Price times columns over shares: 1 x 25 / 2 = 12,50.
    EXPECT_EQ(quotaCedolina(uno, 25, 2), "12,50");
    EXPECT_EQ(quotaCedolina(uno, 1, 3), "0,33");
    EXPECT_EQ(quotaCedolina(uno, 14, 2), "7,00");
    EXPECT_EQ(quotaCedolina(Currency::fromUnits(3333), 2, 3), "0,22");  // 0,2222: cut
    // Without columns or without a price the result is an empty text, not "0,00".
    EXPECT_EQ(quotaCedolina(uno, 0, 2), "");
    EXPECT_EQ(quotaCedolina(Currency(), 10, 2), "");
}

TEST(RigheNumeri, CellsOfThreeCharacters) {
    std::array<std::int32_t, 91> stato{};
    stato[5] = 1, stato[17] = 2, stato[90] = -1;
    auto r = righeNumeri(stato, false, " -");
    // Number n stands in row (n-1)/10 at character 3*((n-1)%10). So 17 is in row 1 from character
    // 18, and 90 in row 8 from character 27.
    EXPECT_EQ(r[0], " -  -  -  -  5  -  -  -  -  - ");
    EXPECT_EQ(r[1].substr(18, 3), " 17");
    EXPECT_EQ(r[8].substr(27), " - ");  // a state below 1 is not played
    EXPECT_EQ(righeNumeri(stato, true, " --")[8].substr(27), " 90");  // any state but 0 shows
    EXPECT_EQ(righeNumeri(stato, true, " --")[0].substr(0, 3), " --");
}

TEST_F(Ricevuta, OnlyWithTheReceiptOption) {
    // A font and angle unlike the expected ones are set first, to prove that the call resets them
    // even when it draws nothing.
    doc.setFontName("Arial");
    doc.setFontAngle(900);
    EXPECT_FALSE(paginaCedolina(doc, d, 0, false));
    EXPECT_FALSE(paginaCedolina(doc, d, 2, false));
    EXPECT_TRUE(doc.documento().primitive.empty());
    EXPECT_EQ(doc.fontName(), "Courier New");
    EXPECT_EQ(doc.fontSize(), 14);
    EXPECT_EQ(doc.fontAngle(), 0);
    doc.endDoc();
    EXPECT_EQ(doc.pages(), 1);
}

TEST_F(Ricevuta, UprightWithoutSharesUsesItsOwnBase) {
    // No x below contains the fixture's B of 2000: without shares the upright page replaces it,
    // while A still moves every line down.
    ASSERT_TRUE(paginaCedolina(doc, d, 1, false));
    // "€ 12,00" has 7 characters: size 72 at (550, A+3500) whatever B is.
    Testo t = cerca("€ ");
    EXPECT_EQ(t.s, "€ " + costoColonne(24, d.CostoColonna));
    in(t, 550, 1000 + 3500);
    EXPECT_EQ(t.font.nome, "Times New Roman");
    EXPECT_EQ(t.font.angolo, 0);
    in(cerca("Integrale"), 900, 1000 + 6250);
    EXPECT_EQ(cerca(" 3 Numeri Con 2 Fisse").s, " 3 Numeri Con 2 Fisse");
    EXPECT_EQ(cerca("Colonne ").s, "Colonne           =  24");
    Testo fisse = cerca("Numeri Fissi");
    // Each fixed number is followed by a comma, the last one included.
    EXPECT_EQ(fisse.s, "Numeri Fissi    = 17,33,");
    in(fisse, 900, 1000 + 7400);
    in(cerca("Nome Sistema = prova"), 900, 1000 + 7750);
    in(cerca("KLB-Marvesoft "), 1300, 1000 + 8300);
    in(cerca("Bar di:"), 1300, 1000 + 8600);
    in(cerca("Tel. "), 1300, 1000 + 9800);
    Testo riga = cerca(" -  -  -  -  5 ");
    in(riga, 450, 1000 + 100);
    EXPECT_TRUE(riga.font.grassetto);
    EXPECT_EQ(riga.font.nome, "Courier New");
    EXPECT_EQ(figure(preview::Figura::Rettangolo), 6);  // the frame
    // The plain font is back after drawing, so the pages that follow do not inherit the large
    // price type.
    EXPECT_EQ(doc.fontName(), "Courier New");
    doc.endDoc();
    EXPECT_EQ(doc.pages(), 2);  // the slips follow on a new page
}

TEST_F(Ricevuta, RotatedWithSharesReadsUpward) {
    d.ruotata = true;
    d.Quote = 2;
    // With no fixed number the "Numeri Fissi" line is dropped and the system name moves up into
    // its place.
    d.StatoNumeri[17] = d.StatoNumeri[33] = 1;  // no fixed number
    ASSERT_TRUE(paginaCedolina(doc, d, 1, false));
    // 24 x 0,50 = 12,00, halved between two shares.
    Testo s = cerca("6,00");
    in(s, 1000 - 268, 2000 + 5100);
    EXPECT_EQ(s.font.nome, "Times New Roman");
    EXPECT_EQ(s.font.angolo, 900);
    EXPECT_FALSE(s.font.grassetto);
    in(cerca("------- ="), 1000 + 150, 2000 + 6900);
    in(cerca("2"), 1000 + 450, 2000 + 6500);
    Testo t = cerca("€ ");
    in(t, 1000 - 280, 2000 + 4000);
    EXPECT_EQ(t.font.nome, "Arial");
    EXPECT_FALSE(presente("Numeri Fissi"));
    in(cerca("Nome Sistema"), 1000 + 7700, 2000 + 6800);  // in the fixed line's place
    in(cerca(" -  -  -  -  5 "), 1000 + 2300, 2000 + 6850);
    EXPECT_EQ(doc.fontAngle(), 0);
}

TEST_F(Ricevuta, LongPricesAndSharesShrink) {
    d.CostoColonna = Currency::fromWhole(1000);  // 24.000,00: T of 11 characters
    d.Quote = 2;                                 // S "12000,00", longer than 5
    ASSERT_TRUE(paginaCedolina(doc, d, 1, false));
    // The share is written without a thousands point, so its 8 characters differ from the price's
    // 24.000,00 style.
    Testo s = cerca("12000,00");
    in(s, 2000 + 1500, 1000 + 4300);  // upright with shares keeps B
    in(cerca("----- ="), 2000 - 200, 1000 + 4900);
    EXPECT_EQ(s.font.nome, "Times New Roman");
}

TEST_F(Ricevuta, ACancelledRunAddsNoPage) {
    // The receipt is still drawn and the result is still true; the last argument only keeps the
    // new page from being started, so the count stays at 1 instead of 2.
    ASSERT_TRUE(paginaCedolina(doc, d, 1, true));
    doc.endDoc();
    EXPECT_EQ(doc.pages(), 1);
}

TEST_F(Ricevuta, CounterSystemPageUpright) {
    std::array<std::int32_t, 91> stato{};
    // Two numbers are set while the call below passes 7 and 1: the counts line must come from the
    // arguments, and the grid from this array.
    stato[4] = 1, stato[8] = 2;
    d.StatoNumeri = stato;
    d.TipoSistema = "Ridotto";
    d.NumColonne = 12;
    d.B = 12345;  // upright: 800 whatever is passed
    stampaFoglioSistema(doc, d, 7, 1, 41);
    doc.endDoc();
    EXPECT_EQ(doc.pages(), 1);  // the caller starts the next page
    // The name is built from the last argument plus one, 41 giving N42; the fixture's "prova" is
    // not used.
    in(cerca("Nome Sistema = N42"), 900, 1000 + 7750);
    EXPECT_EQ(cerca("Colonne ").s, "Colonne           = 12");
    EXPECT_EQ(cerca(" 7 Numeri Con 1 Fisse").s, " 7 Numeri Con 1 Fisse");
    Testo riga = cerca(" --");
    // Number 4 is the fourth cell, at character 3*3 = 9. Upright, unplayed cells read " --"; the
    // turned page uses " - ".
    EXPECT_EQ(riga.s.substr(9, 3), " 4 ");
    in(riga, 450, 1000 + 100);
    EXPECT_TRUE(cerca("Ridotto").font.grassetto);  // bold from the start
}

TEST_F(Ricevuta, CounterSystemPageRotated) {
    d.NumColonne = 12;  // "€ 6,00": 6 characters
    d.ruotata = true;
    stampaFoglioSistema(doc, d, 7, 1, 41);
    doc.endDoc();
    // 12 x 0,50 = 6,00.
    in(cerca("€ "), 1000 + 3850, 2000 + 6000);
    in(cerca(" -  -  -  -  5 "), 1000 + 100, 2000 + 6850);
    EXPECT_EQ(cerca("Colonne ").s, "Colonne           =  12");
    in(cerca("Nome Sistema = N42"), 1000 + 8250, 2000 + 6200);
}

namespace {

// Cells are numbered row by row from 1, so a 6 by 6 grid runs from 1 to 36 and no cell is empty
// until a test clears one.
StatoCruciverba griglia(int righe, int colonne) {
    StatoCruciverba g;
    g.GrigliaRighe = static_cast<std::uint8_t>(righe);
    g.GrigliaColonne = static_cast<std::uint8_t>(colonne);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            g.GrigliaCruciverba[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(r * colonne + c + 1);
    g.GaranzieCruciverba[6] = 1;
    g.NomeSchemaCruciverba = "schema";
    return g;
}

}  // namespace

TEST_F(Ricevuta, CrosswordSquareGridWithBothDiagonals) {
    StatoCruciverba g = griglia(6, 6);
    g.DiagPrincipali = g.DiagSecondarie = 1;
    // The three altered cells lie in row 0 at columns 1 to 3, off both main diagonals, whose cells
    // in that row are 0 and 5. The yellow count is therefore unaffected by them.
    g.GrigliaCruciverba[0][1] = 250;
    g.GrigliaCruciverba[0][2] = 160;
    g.GrigliaCruciverba[0][3] = 0;
    ASSERT_TRUE(paginaCedolina(doc, d, 1, false, &g));
    int gialle = 0, nere = 0, celle = 0;
    for (const auto& p : doc.documento().pagina(1))
        if (p.figura == preview::Figura::Rettangolo && p.riempito) {
            ++celle;
            gialle += p.riempimento == 8454143u;
            nere += p.riempimento == 0u;
        }
    // The empty cell is still drawn as a filled rectangle, so all 6 x 6 are counted. Two diagonals
    // of six share no cell in an even grid, which gives 12 yellow ones.
    EXPECT_EQ(celle, 36);
    EXPECT_EQ(gialle, 12);
    EXPECT_EQ(nere, 1);
    // Beside its main diagonals a 6 by 6 grid has diagonals of five cells at most, so
    // DiagSecondarie adds no stroke.
    EXPECT_EQ(figure(preview::Figura::Linea), 0);        // no secondary diagonal of six cells
    EXPECT_EQ(figure(preview::Figura::Rettangolo), 37);  // and the frame
    EXPECT_TRUE(presente("50"));                         // black, its value less 200
    EXPECT_TRUE(presente("60"));                         // a number plus 100
    int etichette = 0;
    // Counts the texts made of digits alone, which leaves out captions, prices and the counts
    // line.
    for (const Testo& t : testi())
        etichette += t.s.find_first_not_of("0123456789") == std::string::npos;
    EXPECT_EQ(etichette, 35);               // an empty cell has no label
    EXPECT_FALSE(presente("Orizzontale"));  // mode 0: no kind line
    EXPECT_FALSE(presente("Numeri Fissi"));
    in(cerca("Colonne            = 24"), 2000 - 100, 1000 + 7550);
    EXPECT_EQ(cerca("  3 Numeri").s, "  3 Numeri");
}

TEST_F(Ricevuta, CrosswordStrokesOfAnEightByEightGrid) {
    StatoCruciverba g = griglia(8, 8);
    g.DiagSecondarie = 1;
    ASSERT_TRUE(paginaCedolina(doc, d, 1, false, &g));
    // Rising strokes where 5 <= p + q <= 9 off the rising main diagonal,
    // falling ones one or two cells off the falling one.
    EXPECT_EQ(figure(preview::Figura::Linea), 26 + 26);
    // Upright: cell (p, q) is 6600/8 across and 6500/8 down from (B-210, A-25).
    auto [x1, y1] = punto(static_cast<int>(preview::arrotondaPari(2000 - 210 + 4 * 825.0)),
                          static_cast<int>(preview::arrotondaPari(1000 - 25 + 3 * 812.5)));
    // The point sought is 5090 across and 3412.5 down before rounding: the upper right corner of
    // cell (3, 3), where its rising stroke begins. Its sum is 6, so it lies beside the rising main
    // diagonal.
    bool salita = false;
    for (const auto& p : doc.documento().pagina(1))
        salita = salita || (p.figura == preview::Figura::Linea && std::lround(p.x1) == x1 &&
                            std::lround(p.y1) == y1);
    EXPECT_TRUE(salita);  // cell (3, 3) of the falling main diagonal
}

TEST_F(Ricevuta, CrosswordRotatedKindLines) {
    // Ten rows by eight columns; the caption puts the columns first, "8x10". Not being square, the
    // grid gets neither yellow cells nor a line for the main diagonal, although DiagPrincipali is
    // set.
    StatoCruciverba g = griglia(10, 8);
    g.DiagPrincipali = g.DiagSecondarie = 1;
    g.ModoCruciverba = 2;
    // The 3 at index 1 is printed as "3 su 6" on the horizontal line; the 0 at index 4 goes with
    // "integrale" on the secondary diagonal's.
    g.GaranzieCruciverba[1] = 3;
    g.GaranzieCruciverba[4] = 0;
    d.ruotata = true;
    ASSERT_TRUE(paginaCedolina(doc, d, 1, false, &g));
    in(cerca("Orizzontale Garanzia 3 su 6 N°"), 1000 + 10200, 2000 + 6400);
    EXPECT_FALSE(presente("Diagonale Principale"));  // not a square grid
    in(cerca("Diagonale Secondaria Garanzia integrale"), 1000 + 10800, 2000 + 6400);
    in(cerca("Cruciverba  8x10"), 1000 + 8650, 2000 + 6400);
    in(cerca("Colonne            =  24"), 1000 + 9600, 2000 + 6400);
    int gialle = 0;
    for (const auto& p : doc.documento().pagina(1))
        gialle += p.riempito && p.riempimento == 8454143u;
    EXPECT_EQ(gialle, 0);
    EXPECT_EQ(testoGaranziaCruciverba(7), "");
    EXPECT_EQ(doc.fontAngle(), 0);
}

TEST(Frontespizio, TextsInPlainDecimal) {
    DatiRicevuta d;
    d.NumColonne = 10;
    d.CostoColonna = Currency::fromUnits(5000);  // 0,50
    d.NomeSistema = "Lotto1";
    for (int n : {1, 2, 3, 4, 7, 8, 9, 10, 11, 20}) d.StatoNumeri[static_cast<std::size_t>(n)] = 1;
    // 5 was already played and turns fixed, 12 is new: ten played numbers become eleven, and the
    // expected count must agree with the array.
    d.StatoNumeri[5] = d.StatoNumeri[12] = 2;
    TestiFrontespizio t = testiFrontespizio(d);
    EXPECT_EQ(t.conteggi, "12 Numeri Con2 Fisse");
    EXPECT_EQ(t.colonne, "Colonne           = 10");
    EXPECT_EQ(t.fisse, "5,12,");
    EXPECT_EQ(t.nome, "Nome Sistema = Lotto1");
    EXPECT_EQ(t.prezzo, " " + costoColonne(10, d.CostoColonna));
    EXPECT_EQ(t.quota, "");  // no shares
    // Here a cell begins with its number and is padded to three characters, while righeNumeri puts
    // a blank in front. Unplayed cells are " - " in both.
    EXPECT_EQ(t.numeri[0], "1  2  3  4  5   - 7  8  9  10 ");
    EXPECT_EQ(t.numeri[1].substr(0, 6), "11 12 ");
    for (const auto& r : t.numeri) EXPECT_EQ(r.size(), 30u);

    d.Quote = 3;
    EXPECT_EQ(testiFrontespizio(d).quota, "1,66");  // 1,6667 cut, not rounded
    d.GiocaSuperStar = 2;
    d.SuperStarPerSchedina = 2;
    // 10 x 0,50 / 3 is unchanged by the two SuperStar fields, which are passed on to costoColonne
    // for the price alone.
    EXPECT_EQ(testiFrontespizio(d).quota, "1,66");  // the SuperStar is in the price only
    EXPECT_EQ(testiFrontespizio(d).prezzo, " " + costoColonne(10, d.CostoColonna, 2, 2));
    d.CostoColonna = Currency();
    EXPECT_EQ(testiFrontespizio(d).quota, "");

    std::array<std::int32_t, 91> nessuna{};
    // The arrays have 91 places so that a number is its own index; 90 tests the last one.
    nessuna[90] = 1;
    d.StatoNumeri = nessuna;
    t = testiFrontespizio(d);
    EXPECT_EQ(t.conteggi, "1 Numeri Con0 Fisse");
    EXPECT_EQ(t.fisse, "");
    EXPECT_EQ(t.numeri[8], " -  -  -  -  -  -  -  -  - 90 ");
}

TEST_F(Ricevuta, FrontPageUprightPriceBySize) {
    // Without shares the page sits at 800 across whatever the base holds.
    struct Caso {
        std::int64_t colonne;
        long unita;
        int x, y, punti;
    };
    double em72 = 0;
    int pagina = 0;
    // Length decides the layout: 6 characters start at 800 + 250, 7 move left to 800 - 250, and 9
    // drop to 48 points and sit lower.
    for (const Caso& c : {Caso{25, 5000, 800 + 250, 3500, 72},   // " 12,50"
                          Caso{250, 5000, 800 - 250, 3500, 72},  // " 125,00"
                          Caso{2500, 5000, 800, 4000, 48}}) {    // " 1.250,00"
        ++pagina;
        d.NumColonne = c.colonne;
        d.CostoColonna = Currency::fromUnits(c.unita);
        stampaFrontespizio(doc, d);
        Testo t = cerca(" " + costoColonne(c.colonne, d.CostoColonna), pagina);
        in(t, c.x, 1000 + c.y);
        // The first case is the 72 point reference; the others are checked as a ratio to it, so no
        // unit conversion of em is needed.
        if (em72 == 0) em72 = t.font.em;
        EXPECT_NEAR(t.font.em / em72, c.punti / 72.0, 0.01) << t.s;
        EXPECT_EQ(t.font.nome, "Times New Roman");
        EXPECT_EQ(cerca("Colonne ", pagina).s, "Colonne           = " + std::to_string(c.colonne));
    }
    d.NumColonne = 24;
    d.CostoColonna = Currency::fromUnits(5000);
    stampaFrontespizio(doc, d);
    ++pagina;
    std::vector<Testo> ultima = testi(pagina);
    // Same prefix search as cerca(), but over the copy of the last page's texts taken just above.
    auto su = [&](const std::string& inizio) {
        for (const Testo& t : ultima)
            if (t.s.rfind(inizio, 0) == 0) return t;
        ADD_FAILURE() << inizio;
        return Testo{};
    };
    EXPECT_EQ(su("3 Numeri Con2 Fisse").s, "3 Numeri Con2 Fisse");
    in(su("3 Numeri"), 800, 1000 + 6700);
    in(su("Numeri Fissi"), 900, 1000 + 7400);
    in(su("Nome Sistema = prova"), 900, 1000 + 7750);
    Testo riga = su(" -  -  -  - 5  ");
    EXPECT_EQ(riga.y, punto(0, 1000 + 100).second);  // across: inside the frame (below)
    EXPECT_TRUE(riga.font.grassetto);
    EXPECT_EQ(figure(preview::Figura::Rettangolo, pagina), 6);
    doc.endDoc();
    EXPECT_EQ(doc.pages(), pagina + 1);  // each page is ended for the slips
}

TEST_F(Ricevuta, FrontPageUprightSharesFollowTheBase) {
    d.NumColonne = 10;
    d.Quote = 3;
    stampaFrontespizio(doc, d);
    // 10 x 0,50 / 3: "1,66" is short, 72 points at X + 1500.
    Testo s = cerca("1,66");
    in(s, 2000 + 1500, 1000 + 3880);
    in(cerca("----- ="), 2000 - 200, 1000 + 4900);
    // "3 Numeri Con2 Fisse" starts with the same digit, so this finds the share count only because
    // that is drawn first.
    Testo quote = cerca("3");
    in(quote, 2000 + 120, 1000 + 5200);
    EXPECT_NEAR(s.font.em / quote.font.em, 72.0 / 28, 0.01);
    in(cerca(" 5,00"), 2000 + 3500, 1000 + 3750);
}

// Every number of the grid lies inside the heavy frame, the first and the
// last of each row included: the front page's cells begin with the number.
TEST_F(Ricevuta, FrontPageGridStaysInsideItsFrame) {
    // With all 90 numbers played, the first and last cells of each row hold digits, the widest
    // case for the frame.
    for (int k = 1; k <= 90; ++k) d.StatoNumeri[static_cast<std::size_t>(k)] = 1;
    int pagina = 0;
    for (bool ruotata : {false, true}) {
        d.ruotata = ruotata;
        stampaFrontespizio(doc, d);
        ++pagina;
        double sinistra = -1e9, alto = -1e9, destra = 1e9, basso = 1e9;
        for (const auto& p : doc.documento().pagina(pagina))
            if (p.figura == preview::Figura::Rettangolo) {
                // The frame is several nested rectangles. Taking the largest left and top edges
                // and the smallest right and bottom ones leaves the innermost opening; the
                // starting values of 1e9 give way to the first rectangle met.
                sinistra = std::max(sinistra, std::min(p.x1, p.x2));
                alto = std::max(alto, std::min(p.y1, p.y2));
                destra = std::min(destra, std::max(p.x1, p.x2));
                basso = std::min(basso, std::max(p.y1, p.y2));
            }
        int righe = 0;
        for (const Testo& t : testi(pagina)) {
            // The grid rows are told from other texts by their font and their 30 characters.
            if (t.font.nome != "Courier New" || t.s.size() != 30) continue;
            ++righe;
            // a is the first character that is not blank and b one past the last: for the row from
            // 1 to 10 they are 0 and 29, as the blank after "10" does not count.
            const std::size_t a = t.s.find_first_not_of(' '), b = t.s.find_last_not_of(' ') + 1;
            const double inizio =
                preview::larghezzaInEm(t.font.nome, true, t.s.substr(0, a)) * t.font.em;
            const double fine =
                preview::larghezzaInEm(t.font.nome, true, t.s.substr(0, b)) * t.font.em;
            const double alta = preview::kAltezzaRigaEm * t.font.em;
            if (!ruotata) {  // left to right from (x, y)
                EXPECT_GT(t.x + inizio, sinistra) << t.s;
                EXPECT_LT(t.x + fine, destra) << t.s;
                EXPECT_GT(t.y, alto) << t.s;
                EXPECT_LT(t.y + alta, basso) << t.s;
            } else {  // upwards from (x, y)
                // Turned text starts at the bottom and advances towards smaller y, so its
                // beginning is tested against the lower edge and its end against the upper one;
                // the line height extends to the right.
                EXPECT_LT(t.y - inizio, basso) << t.s;
                EXPECT_GT(t.y - fine, alto) << t.s;
                EXPECT_GT(t.x, sinistra) << t.s;
                EXPECT_LT(t.x + alta, destra) << t.s;
            }
        }
        // Nine rows must have been measured, otherwise the loop could pass without checking
        // anything.
        EXPECT_EQ(righe, 9);
    }
}

TEST_F(Ricevuta, FrontPageTurnedUsesItsOwnTable) {
    d.ruotata = true;
    d.Quote = 3;
    d.NumColonne = 10;
    d.StatoNumeri[17] = d.StatoNumeri[33] = 1;  // no fixed number
    stampaFrontespizio(doc, d);
    // Turned: H (the second calibration value) across, V down.
    Testo s = cerca("1,66");
    in(s, 1000 + 4200, 2000 + 4800);
    EXPECT_EQ(s.font.angolo, 900);
    in(cerca("------- ="), 1000 + 5040, 2000 + 6400);
    // The lone "1" has to be drawn before "1,66" for the prefix search to land on it.
    in(cerca("1"), 1000 + 4300, 2000 + 6000);
    in(cerca(" 5,00"), 1000 + 4000, 2000 + 2500);
    in(cerca("Integrale"), 1000 + 6700, 2000 + 6200);
    in(cerca("3 Numeri Con0 Fisse"), 1000 + 7200, 2000 + 6300);
    EXPECT_FALSE(presente("Numeri Fissi"));
    in(cerca("Nome Sistema"), 1000 + 7900, 2000 + 6200);
    in(cerca("KLB-Marvesoft "), 1000 + 8700, 2000 + 5500);
    EXPECT_EQ(cerca(" -  -  -  - 5  ").x, punto(1000 + 100, 0).first);
    EXPECT_EQ(doc.fontAngle(), 0);
    EXPECT_EQ(doc.fontName(), "Courier New");

    // A long share shrinks to 48 points and moves.
    d.NumColonne = 1000;  // 500,00 / 3 = "166,66"
    stampaFrontespizio(doc, d);
    Testo l = cerca("166,66", 2);
    in(l, 1000 + 4550, 2000 + 4800);
    // s comes from page 1 of the same document, where the short share was set at 72 points.
    EXPECT_NEAR(l.font.em / s.font.em, 48.0 / 72, 0.01);
}
