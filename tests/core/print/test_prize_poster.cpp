// The prize poster's texts file and page, and the pyramid slip's pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/preview/display_list.h"
#include "core/print/prize_poster.h"
#include "core/print/slip_pictures.h"
#include "core/testutil.h"

using namespace klb;
using namespace klb::print;

// Each line whole, its outer quotes dropped and inner ones kept; an empty
// field reopens with its default; a missing file leaves the defaults.
TEST(Montepremi, FileRoundTripKeepsQuotesAndDefaults) {
    test::TempDataRoot d;
    TestiProspetto t = testiProspettoPredefiniti("18-12-2026");
    EXPECT_FALSE(leggiMontepremi(d.root(), t));
    EXPECT_EQ(t[kStriscione], "Realizzate in questa Ricevitoria!!!");
    t[kSlogan] = "Gioca \"sempre\", vinci";
    t[kImporti] = "1.000.000,50";
    t[kCombinazione] = "";
    std::string errore;
    ASSERT_TRUE(scriviMontepremi(d.root(), t, &errore)) << errore;
    const auto righe = *readTextLines(d.root().resolve("vrel\\montepremi.txt"));
    ASSERT_EQ(righe.size(), 14u);
    EXPECT_EQ(righe[2], "\"Gioca \"sempre\", vinci\"");
    EXPECT_EQ(righe[3], "\"\"");
    TestiProspetto r = testiProspettoPredefiniti("01-01-2027");
    ASSERT_TRUE(leggiMontepremi(d.root(), r));
    EXPECT_EQ(r[kSlogan], "Gioca \"sempre\", vinci");
    EXPECT_EQ(r[kImporti], "1.000.000,50");
    EXPECT_EQ(r[kCombinazione], "04-22-55-63-71-88--30");
    EXPECT_EQ(r[kData], "18-12-2026");
}

TEST(Montepremi, FillingAndHeader) {
    EXPECT_EQ(riempiCentrato(std::string(35, 'x'), 40), "   " + std::string(35, 'x') + "   ");
    EXPECT_EQ(riempiCentrato(std::string(40, 'x'), 40), std::string(40, 'x'));
    EXPECT_EQ(riempiCentrato("04-22-55-63-71-88--30", 20), "04-22-55-63-71-88--30");
    EXPECT_EQ(riempiCentrato("", 3), "    ");  // a blank before and one after, twice
    Impostazioni imp;
    imp.IntestazioneVia = "Roma 1";
    EXPECT_EQ(intestazioneProspetto(imp)[2], "");  // no shop name: no header at all
    imp.IntestazioneNome = "Da Mario";
    imp.IntestazioneTipo = 0;
    const auto h = intestazioneProspetto(imp);
    EXPECT_EQ(h[0], std::string(26, ' ') + std::string(20, '-'));
    EXPECT_EQ(h[2], "Via: Roma 1");
    imp.IntestazioneTipo = 3;
    EXPECT_EQ(intestazioneProspetto(imp)[0], "Tabacchi di:");
}

// One page: the boxes, the fixed texts, the categories and the filled
// banner in yellow on red.
TEST(Montepremi, PosterPage) {
    preview::cPrinterPreview doc;
    doc.setOrientation(1);
    ASSERT_TRUE(doc.startDoc(preview::InfoStampante::a4()));
    TestiProspetto t = testiProspettoPredefiniti("18-12-2026");
    t[kVincite + 1] = "2";
    Impostazioni imp;
    disegnaProspetto(doc, t, imp, "1.2.3");
    doc.endDoc();
    ASSERT_EQ(doc.pages(), 1);
    std::vector<std::string> testi;
    bool striscione = false;
    int rettangoli = 0;
    for (const preview::Primitiva& p : doc.documento().pagina(1)) {
        if (p.figura == preview::Figura::Rettangolo) ++rettangoli;
        if (p.testo < 0) continue;
        testi.push_back(doc.documento().testo(p));
        if (testi.back() == riempiCentrato(t[kStriscione], 40))
            striscione = p.colore == 0x00FFFF && p.sfondoOpaco && p.sfondo == 0x0000FF;
    }
    EXPECT_EQ(rettangoli, 4);
    EXPECT_TRUE(striscione);
    auto c = [&](const std::string& s) { return std::count(testi.begin(), testi.end(), s); };
    EXPECT_EQ(c("Vincite"), 1);
    EXPECT_EQ(c("  Estralia. 1.2.3"), 1);
    EXPECT_EQ(c("Vincite del    18-12-2026"), 1);
    EXPECT_EQ(c("5+ 2    \u20AC.1.234.567"), 1);
    EXPECT_EQ(c("Via: "), 0);  // no shop name
    EXPECT_EQ(testi.size(), 12u);
}

// A long row shrinks to stay on the sheet, no more than it must; the usual
// figures keep the big print; the field takes a euro amount written out.
TEST(Montepremi, CategoryRowsStayOnTheSheet) {
    EXPECT_GE(lunghezzaMassimaCampo(kImporti + 4), 17);
    struct Caso {
        std::string vincite, importo;
        bool ristretta;
    };
    for (const Caso& k : std::vector<Caso>{{"0", "1.234.567", false},
                                           {"2", "1.234.567,89 euro", true},
                                           {"123456", std::string(kMassimoImporto, 'W'), true}}) {
        SCOPED_TRACE(k.importo);
        preview::cPrinterPreview doc;
        doc.setOrientation(1);
        ASSERT_TRUE(doc.startDoc(preview::InfoStampante::a4()));
        TestiProspetto t = testiProspettoPredefiniti("18-12-2026");
        t[kImporti] = k.importo;
        t[kVincite] = k.vincite;
        disegnaProspetto(doc, t, Impostazioni{}, "1.2.3");
        doc.endDoc();
        const auto& d = doc.documento();
        bool trovata = false;
        for (const preview::Primitiva& p : d.pagina(1)) {
            if (p.testo < 0 || d.testo(p) != "6   " + k.vincite + "    \u20AC." + k.importo)
                continue;
            trovata = true;
            const preview::Carattere& c = d.caratteri[static_cast<std::size_t>(p.carattere)];
            const double destra =
                p.x1 + preview::larghezzaInEm(c.nome, c.grassetto, d.testo(p)) * c.em;
            EXPECT_LT(destra, d.larghezza);
            // One point more would cross the margin (list units are 600 dpi dots here).
            const double punti = std::round(c.em / preview::kEmPerCella * 72 / 600);
            EXPECT_EQ(punti < 72, k.ristretta);
            if (k.ristretta)
                EXPECT_GT(p.x1 + (destra - p.x1) * (punti + 1) / punti, d.larghezza * 2080 / 2100);
        }
        EXPECT_TRUE(trovata);
    }
}

// Pictures on the pyramid slip: sized by fifths into the 55-65 mm band,
// never stuck on a tiny picture; the category record.
TEST(FotoPiramide, SizesAndRecord) {
    const auto a = dimensionaFotoPiramide(20, 100);
    EXPECT_DOUBLE_EQ(a[0], 13);
    EXPECT_DOUBLE_EQ(a[1], 64);
    // A tiny picture grows too (a step is at least 1 mm).
    for (double h : {10.0, 2.0, 0.5}) {
        const auto b = dimensionaFotoPiramide(h * 0.8, h);
        EXPECT_GE(b[1], 55) << h;
        EXPECT_LE(b[1], 66) << h;
    }
    const auto l = dimensionaFotoPiramide(300, 60);
    EXPECT_LE(l[0], 65);

    test::TempDataRoot d;
    std::array<std::string, kMassimoFoto + 1> nomi;
    nomi[0] = "albero.gif";
    nomi[2] = "stella.bmp";
    ASSERT_TRUE(scriviCartpir(d.root(), "Natale\\", 4, nomi));
    const auto righe = *readTextLines(d.root().resolve("immagini\\Natale\\cartpir.txt"));
    ASSERT_EQ(righe.size(), 155u);
    EXPECT_EQ(righe[0], " 4  0 ");
    EXPECT_EQ(righe[3], " 0  0  0  0 ");
    EXPECT_EQ(righe[4], "albero.gif");
    EXPECT_EQ(righe[5], "");
    EXPECT_EQ(righe[6], "stella.bmp");
    EXPECT_FALSE(scriviCartpir(d.root(), "..\\", 0, nomi));
}
