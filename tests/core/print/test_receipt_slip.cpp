// The receipt slip's core: the hand-over it reads, its captions and share,
// the picture catalogue and the two settings files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/print/receipt.h"
#include "core/print/receipt_slip.h"
#include "core/print/slip_pictures.h"
#include "core/testutil.h"

using namespace klb;
using namespace klb::print;

namespace {
// Paths are given with backslashes, as the data folder names them; resolve turns them into a real
// path under the temporary root.
void scrivi(const test::TempDataRoot& t, const std::string& rel, const std::string& testo) {
    test::writeFile(t.root().resolve(rel), testo);
}
// Builds the line of 90 states in the hand-over: the first fissi numbers get 2, the rest up to
// inGioco get 1, the others 0. stati(10, 2) gives two 2s, eight 1s and eighty 0s, so fixed numbers
// count among those in play.
std::string stati(int inGioco, int fissi) {
    std::string s;
    for (int n = 1; n <= 90; ++n)
        s += (n > 1 ? " " : "") + std::to_string(n <= fissi ? 2 : n <= inGioco ? 1 : 0);
    return s;
}
}  // namespace

TEST(Cedolina, HandOverAndCaptions) {
    test::TempDataRoot t;
    std::string errore;
    EXPECT_FALSE(leggiCedolinaGiocata(t.root(), errore).letta);  // missing: nothing in play
    // The last line is read by position: its first three values come back as numeri, colonne and
    // fisse, and the sixth as progressivo.
    scrivi(
        t, "giocate\\cedolina.txt",
        "***\r\n" + stati(10, 2) +
            "\r\nSistema integrale\r\n25,00\r\n01/02/2026\r\n10:00:00\r\n10 210 2 90 0 12 1 0 0\r\n");
    const CedolinaGiocata c = leggiCedolinaGiocata(t.root(), errore);
    EXPECT_EQ(errore, "");
    ASSERT_TRUE(c.letta);
    EXPECT_EQ(c.stato[1], 2);
    EXPECT_EQ(c.stato[10], 1);
    EXPECT_EQ(c.stato[11], 0);
    EXPECT_EQ(c.numeri, 10);
    EXPECT_EQ(c.colonne, 210);
    EXPECT_EQ(c.fisse, 2);
    EXPECT_EQ(c.progressivo, 12);

    // The blank before "Bar di:" is there to be trimmed: the text comes out without it in
    // condiz[4].
    const std::array<std::string, 6> testa = {"KLB-Marvesoft 1.2.3", " Bar di:", "Da Mario",
                                              "Via: Roma 1",         "",         "Tel. 06"};
    // 25 over 10 shares is 2,50. The share and the share count are padded on the left, hence the
    // second blank in "€  2,50" and the one before 10.
    TestiCedolina x =
        compilaCedolina(c, "25,00", Currency::fromDoubleChecked(25).value(), 10, "Sistema", testa);
    EXPECT_EQ(x.costo, "€ 25,00");
    EXPECT_TRUE(x.quote);
    EXPECT_EQ(x.quota, "€  2,50");
    EXPECT_EQ(x.numeroQuote, " 10");
    EXPECT_EQ(x.condiz[2], "10 Numeri Con 2 Fisse");
    EXPECT_EQ(x.condiz[3], "Colonne            =  210");
    EXPECT_EQ(x.condiz[7], "Nome Sistema = N12");
    EXPECT_EQ(x.condiz[4], "Bar di:");
    EXPECT_EQ(x.condiz[6], "Via: Roma 1");
    // A progressive number of 0 shows the system's name; one share or no
    // cost hides the share box.
    CedolinaGiocata senza = c;
    senza.progressivo = 0;
    x = compilaCedolina(senza, "25,00", Currency::fromDoubleChecked(25).value(), 1, "Sistema",
                        testa);
    EXPECT_EQ(x.condiz[7], "Nome Sistema = Sistema");
    EXPECT_FALSE(x.quote);
    EXPECT_FALSE(compilaCedolina(c, "0,00", Currency{}, 5, "", testa).quote);
    EXPECT_EQ(
        compilaCedolina(c, "10,00", Currency::fromDoubleChecked(10).value(), 3, "", testa).quota,
        "€  3,33");

    // Three values where 90 belong, the last not a number. The leading 1 does read, yet it must
    // not show up in stato[1].
    scrivi(t, "giocate\\cedolina.txt", "***\r\n1 2 x\r\n");
    EXPECT_EQ(leggiCedolinaGiocata(t.root(), errore).stato[1], 0);  // damaged: nothing taken
    EXPECT_NE(errore.find("cedolina.txt"), std::string::npos);
}

TEST(Cedolina, SettingsFileRoundTrip) {
    test::TempDataRoot t;
    ImpostazioniCedolina c = cedolinaIniziale();
    EXPECT_FALSE(leggiCedolag(t.root(), c));  // missing: the design stays
    EXPECT_EQ(c.colori[1], 0xA2A2A2);
    c.colori[4] = 0x00FF00;
    c.colori[12] = -2147483647;
    // The commas belong to the first text: a reader that split lines at commas would cut it after
    // "Tabacchi".
    c.pubblicita = {"Tabacchi, giornali, lotto", "", " tel. 06 123 "};
    ASSERT_TRUE(scriviCedolag(t.root(), c, true));
    ImpostazioniCedolina l;
    ASSERT_TRUE(leggiCedolag(t.root(), l));
    EXPECT_EQ(l.colori, c.colori);
    EXPECT_EQ(l.pubblicita[0], "Tabacchi, giornali, lotto");
    EXPECT_EQ(l.pubblicita[2], "tel. 06 123");  // taken trimmed
    // With false the second line of the file is 1 although colori[1] still holds 0xA2A2A2: the
    // flag decides whether the held colours are what gets written.
    ASSERT_TRUE(scriviCedolag(t.root(), c, false));
    auto righe = readTextLines(t.root().resolve("piramide\\cedolag.txt"));
    // 13 colours and 3 advertising lines.
    ASSERT_EQ(righe->size(), 16u);
    EXPECT_EQ(righe->at(0), "1");
    EXPECT_EQ(righe->at(1), "1");
    // An element can govern several colours or none, so a caller must be ready for an empty list.
    EXPECT_EQ(coloriElemento(6), (std::vector<int>{5, 6}));
    EXPECT_TRUE(coloriElemento(12).empty());
    EXPECT_EQ(tavolozzaCedolina()[0][4], 1u);  // the palette's black is 1
}

// A damaged settings file: the lines that do not read keep the design's
// colours (not black) and the message names the file and the first of them.
TEST(Cedolina, DamagedSettingsAreNamedAndKeepTheDesign) {
    const ImpostazioniCedolina design = cedolinaIniziale();
    std::string intero;
    // Each colour line is six characters with its line end, which the substr calls below count on:
    // 12 skips two lines, 13 * 6 keeps the colours and drops the texts.
    for (int i = 0; i < 13; ++i) intero += " 255\r\n";
    intero += "uno\r\ndue\r\ntre\r\n";
    struct Caso {
        std::string testo;
        std::string riga;    // "" when whole
        std::size_t tenuto;  // an element that keeps the design's colour
    };
    for (const Caso& c : {Caso{intero, "", 99}, Caso{" 255\r\n 255\r\n", "riga 3)", 4},
                          Caso{" 255\r\nxyz\r\n" + intero.substr(12), "riga 2)", 1},
                          Caso{intero.substr(0, 13 * 6), "riga 14)", 99}}) {
        SCOPED_TRACE(c.riga);
        test::TempDataRoot t;
        scrivi(t, "piramide\\cedolag.txt", c.testo);
        // The reader leaves in place what l already holds for a line it cannot read, so l must
        // start as the design.
        ImpostazioniCedolina l = design;
        std::string avviso;
        // Damage is not a failure: the call returns true, takes the good lines and reports through
        // avviso. A missing file is what returns false.
        ASSERT_TRUE(leggiCedolag(t.root(), l, &avviso));
        EXPECT_EQ(l.colori[0], 255);
        if (c.riga.empty())
            EXPECT_EQ(avviso, "");
        else
            EXPECT_NE(avviso.find("piramide\\cedolag.txt è incompleto o manomesso (" + c.riga),
                      std::string::npos)
                << avviso;
        if (c.tenuto < 13) EXPECT_EQ(l.colori[c.tenuto], design.colori[c.tenuto]);
    }
}

TEST(Foto, SizingTable) {
    struct Caso {
        // W and H of 0 mean that no exact size is expected and just the limits are checked.
        int w, h, W, H;
    };
    // The sides keep their ratio: 2250 by 2220 grows to 2995 by 2955, about 1.331 times on both.
    for (const Caso& c :
         {Caso{2250, 2220, 2995, 2955}, Caso{3000, 3000, 3000, 3000}, Caso{1500, 6000, 0, 0},
          Caso{9000, 3000, 0, 0}, Caso{1, 1, 0, 0}, Caso{0, 0, 0, 0}}) {
        const auto d = dimensionaFoto(c.w, c.h);
        if (c.W) {
            EXPECT_EQ(d[0], c.W) << c.w << "x" << c.h;
            EXPECT_EQ(d[1], c.H) << c.w << "x" << c.h;
        }
        EXPECT_LE(d[0], 3600);
        // Holds for 0 by 0 as well: no side may come out as zero.
        EXPECT_GE(d[0], 1);
        EXPECT_GE(d[1], 1);
        // At the 3600 width limit a picture 1.2 times as wide as tall is 3000 tall, so below that
        // ratio the width forces no shrinking. 1500 by 6000 gives 15000 < 72000 and is held to the
        // height; 9000 by 3000 gives 90000 and is not.
        if (c.w * 10 < c.h * 12) EXPECT_GE(d[1], 2940);  // not narrowed: tall enough
        EXPECT_LE(d[1], 3175 + 320);
    }
}

TEST(Foto, CatalogueListingAndSettings) {
    test::TempDataRoot t;
    const auto dir = t.root().resolve("immagini\\Calcio");
    std::filesystem::create_directories(dir);
    // The endings are in capitals here, while the listing gives the names in lower case.
    for (int i = 0; i < 200; ++i)
        test::writeFile(dir / ("f" + std::to_string(1000 + i) + ".BMP"), "x");
    test::writeFile(dir / "a_name_of_21_char.gif", "x");  // 21 characters: never offered
    test::writeFile(dir / "b_name_of_20_cha.GIF", "x");   // 20: offered
    test::writeFile(dir / "a.txt", "x");
    test::writeFile(dir / "cartac.txt", "x");
    // Temporaries an interrupted save left sort first, but are no pictures.
    for (const char* tmp : {".a.bmp.Ab12Cd.klbtmp", ".a.bmp.Ef34Gh.klbtmp", ".b.gif.Ij56Kl.klbtmp"})
        test::writeFile(dir / tmp, "");
    const auto foto = elencaFoto(t.root(), "Calcio\\");
    EXPECT_EQ(foto.size(), 150u);  // the first 150 pictures; other files take no place
    EXPECT_EQ(foto.front(), "b_name_of_20_cha.gif");
    EXPECT_EQ(foto[1], "f1000.bmp");
    // One gif and f1000 to f1148, which are 149 files, make up the 150.
    EXPECT_EQ(foto.back(), "f1148.bmp");
    for (const auto& f : foto) EXPECT_LE(f.size(), 20u);

    // Case is ignored in the match, and the answer has the category's own spelling with a trailing
    // backslash. A name that is no category gives an empty string, not a path.
    EXPECT_EQ(cartellaCategoria("san valentino"), "San Valentino\\");
    EXPECT_EQ(cartellaCategoria("..\\vrel"), "");
    EXPECT_EQ(leggiCartellaFoto(t.root()), "");
    ASSERT_TRUE(scriviCartellaFoto(t.root(), "Natale\\"));
    EXPECT_EQ(leggiCartellaFoto(t.root()), "Natale\\");
    scrivi(t, "Immagini\\Cartella.txt", "..\\..\\\r\n");
    EXPECT_EQ(leggiCartellaFoto(t.root()), "");  // only a category

    ImpostazioniFoto f;
    f.FotoScelta = 7;
    f.ModoDisegno = 1;
    f.NomiFoto[0] = "palla.bmp";
    f.TestiFoto[0] = "Buona fortuna, campione!";
    // A 40-character text at index 150 checks that neither a long text nor a far entry is cut.
    f.TestiFoto[150] = std::string(40, 'x');
    ASSERT_TRUE(scriviCartac(t.root(), "Calcio\\", f));
    auto righe = readTextLines(t.root().resolve("immagini\\Calcio\\cartac.txt"));
    ASSERT_EQ(righe->size(), 155u);
    EXPECT_EQ(righe->at(0), " 7  1 ");
    EXPECT_EQ(righe->at(1), " 0  0  0  0 ");
    // Padded with blanks: the longest text set here has 40 characters.
    EXPECT_EQ(righe->at(4).size(), 60u);
    ImpostazioniFoto l;
    ASSERT_TRUE(leggiCartac(t.root(), "Calcio\\", l));
    EXPECT_EQ(l.FotoScelta, 7);
    EXPECT_EQ(l.ModoDisegno, 1);
    EXPECT_EQ(l.NomiFoto[0], "palla.bmp");
    EXPECT_EQ(l.TestiFoto[0], "Buona fortuna, campione!");
    EXPECT_EQ(l.TestiFoto[150], f.TestiFoto[150]);
    ImpostazioniFoto resta;
    resta.FotoScelta = 3;
    EXPECT_FALSE(leggiCartac(t.root(), "Natale\\", resta));
    EXPECT_EQ(resta.FotoScelta, 3);
}

// Keeping a category: its settings only where its folder is (no folder made
// for a category without pictures), the current category always.
TEST(Foto, KeepingACategoryAndReadingAPicture) {
    test::TempDataRoot t;
    std::filesystem::create_directories(t.root().resolve("immagini\\Calcio"));
    ImpostazioniFoto f;
    f.FotoScelta = 2;
    // True although no settings were written: a category without a folder is not a failure.
    ASSERT_TRUE(salvaImpostazioniFoto(t.root(), "Natale\\", f));
    EXPECT_FALSE(std::filesystem::exists(t.root().resolve("immagini\\Natale")));
    EXPECT_EQ(leggiCartellaFoto(t.root()), "Natale\\");
    ASSERT_TRUE(salvaImpostazioniFoto(t.root(), "Calcio\\", f));
    ImpostazioniFoto l;
    ASSERT_TRUE(leggiCartac(t.root(), "Calcio\\", l));
    EXPECT_EQ(l.FotoScelta, 2);
    EXPECT_EQ(leggiCartellaFoto(t.root()), "Calcio\\");

    // The explicit length keeps the zero byte, at which a plain literal would end after "BM".
    scrivi(t, "immagini\\Calcio\\palla.bmp", std::string("BM\0\x01", 4));
    EXPECT_EQ(leggiFoto(t.root(), "Calcio\\", "palla.bmp"), std::string("BM\0\x01", 4));
    EXPECT_FALSE(leggiFoto(t.root(), "Calcio\\", "manca.bmp"));
}

TEST(Foto, PolicyChoosesThePicture) {
    ImpostazioniFoto f;
    f.ModoDisegno = 1;
    f.FotoScelta = 5;
    // In mode 1 the stored choice wins over the random value; 5 is the last index of six pictures.
    EXPECT_EQ(scegliFoto(f, 6, 0.9), 5);
    EXPECT_EQ(scegliFoto(f, 5, 0.9), 0);  // past the list: the first
    EXPECT_EQ(f.FotoScelta, 0);
    // An unknown mode is set back to 0, the random one: 0.99 of 4 is 3.96, cut to index 3.
    f.ModoDisegno = 7;
    EXPECT_EQ(scegliFoto(f, 4, 0.99), 3);
    EXPECT_EQ(f.ModoDisegno, 0);
    EXPECT_EQ(scegliFoto(f, 4, 0.0), 0);
    EXPECT_EQ(f.FotoScelta, 0);
    // With no pictures the answer is still 0, so a caller must look at the count before using the
    // index.
    EXPECT_EQ(scegliFoto(f, 0, 0.5), 0);
}

TEST(Cedolina, ShareIsCutNotRounded) {
    EXPECT_EQ(quotaImporto(Currency::fromDoubleChecked(10).value(), 3), "3,33");
    // Rounding 6,666 up to 6,67 would make three shares of 20 add up to 20,01, more than the cost.
    EXPECT_EQ(quotaImporto(Currency::fromDoubleChecked(20).value(), 3), "6,66");
    EXPECT_EQ(quotaImporto(Currency::fromDoubleChecked(0).value(), 3), "");
}
