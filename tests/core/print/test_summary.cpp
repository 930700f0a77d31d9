// The crossword slip: its figures from the crossword's state, its colour
// file and the size of its picture.
#include <gtest/gtest.h>

#include "core/base/settings.h"
#include "core/crossword/crossword_testutil.h"
#include "core/print/slip_pictures.h"
#include "core/print/summary.h"
#include "core/testutil.h"

namespace klb {
namespace {

struct Fixture {
    StatoCruciverba g = test::grigliaDistinta(9, 7);
    Impostazioni imp;
    DatiCedolina d;
    Fixture() {
        g.NomeSchemaCruciverba = "prova";
        imp.CostoColonna = Currency::fromDoubleChecked(0.5).value();
        d.g = &g;
        d.imp = &imp;
        d.conteggio = contaSistemi(g);
        d.totali = totaliColonne(g, d.conteggio);
        d.colonne = 100;
        d.versione = "3.1.1";
    }
    FigureCedolina figure() { return figureCedolina(d); }
};

TEST(CrosswordSlip, CountsAndNames) {
    EXPECT_EQ(testoConteggioSistemi(7), "7 ");
    EXPECT_EQ(testoConteggioSistemi(105), "105");
    EXPECT_EQ(testoConteggioSistemi(76), "76");
    Fixture x;
    x.g.GaranzieCruciverba[5] = 1;
    const FigureCedolina f = x.figure();
    EXPECT_EQ(f.caption, "Cedolina Cruciverba:  prova.sck");
    EXPECT_EQ(f.cruciverba, "9  X 7");
    EXPECT_EQ(f.sviluppo, "Globale    Garanzia 5 punti  su 6 Numeri");
    EXPECT_EQ(f.titolo,
              "Nome Sistema: prova            CRUCIVERBA              KLB-Marvesoft 3.1.1");
    EXPECT_EQ(f.diagPrincipali, "No");
    EXPECT_EQ(f.uguali, "0");
    // 9 x 7: 7 vertical lines of 9 and 9 horizontal of 7.
    EXPECT_EQ(f.sistemi, "16");
    EXPECT_EQ(f.direzioni[1], "9 ");
    EXPECT_EQ(f.direzioni[3], "0 ");

    // A number in a fixed and in a plain cell counts once; an empty grid none.
    StatoCruciverba doppio = test::griglia(6, 6, [](int r, int c) {
        return r == 0 && c == 0 ? 105 : r == 1 && c == 0 ? 5 : 200;
    });
    x.d.g = &doppio;
    EXPECT_EQ(x.figure().numeriInGioco, "Numeri in Gioco1");
    StatoCruciverba vuoto = test::griglia(6, 6, [](int, int) { return 0; });
    x.d.g = &vuoto;
    EXPECT_EQ(x.figure().numeriInGioco, "Numeri in Gioco0");
}

TEST(CrosswordSlip, ModesAndShopHeader) {
    Fixture x;
    x.g.ModoCruciverba = 0;
    FigureCedolina f = x.figure();
    EXPECT_EQ(f.sviluppo, "Sviluppo");
    EXPECT_EQ(f.direzioni[1], "----");
    EXPECT_TRUE(f.intestazioneVisibile);
    EXPECT_EQ(f.intestazione, "");  // no shop name: no header at all

    x.g.ModoCruciverba = 2;
    x.g.GaranzieCruciverba = {0, 2, 9, 0, 0, 1, 0};  // vertical: a code outside the table
    f = x.figure();
    EXPECT_EQ(f.sviluppo, "Normale");
    EXPECT_FALSE(f.intestazioneVisibile);
    EXPECT_EQ(f.direzioni[1], "9  - Colonne " + std::to_string(x.d.totali.perDirezione[1]) +
                                  " -    Garanzia 4 punti  su 6 Numeri");
    // The code outside the table repeats the text before it.
    EXPECT_EQ(f.direzioni[2].substr(f.direzioni[2].size() - 33),
              "    Garanzia 4 punti  su 6 Numeri");
    x.g.ModoCruciverba = 3;
    EXPECT_EQ(x.figure().sviluppo, "Avanzato");

    x.imp.IntestazioneNome = "Da Mario";
    x.imp.IntestazioneTipo = 5;
    x.imp.IntestazioneTitolo = "Cartoleria di:";
    x.imp.IntestazioneVia = "Roma 1";
    x.imp.IntestazioneRiga3 = "Milano";
    x.imp.IntestazioneTelefono = "02 123";
    EXPECT_EQ(x.figure().intestazione,
              "Cartoleria di:\nDa Mario\nVia: Roma 1\n Milano\nTel. 02 123");
}

TEST(CrosswordSlip, SharesAndCost) {
    struct Caso {
        std::int32_t quote;
        std::int64_t colonne;
        double prezzo;
        const char* importo;
        const char* sotto;
    } casi[] = {
        {3, 100, 0.5, "€ 16,66", "3"},  // cut, not rounded
        {4, 100, 0.5, "€ 12,50", "4"},
        {2, 0, 0.5, "€ ", "2"},         // nothing to pay: the amount stays empty
        {1, 100, 0.5, "€ 50,00", "1"},  // no shares: the cost text
    };
    for (const Caso& k : casi) {
        Fixture x;
        x.d.quote = k.quote;
        x.d.colonne = k.colonne;
        x.imp.CostoColonna = Currency::fromDoubleChecked(k.prezzo).value();
        const FigureCedolina f = x.figure();
        EXPECT_EQ(f.importo, k.importo) << k.quote;
        EXPECT_EQ(f.quote, k.sotto);
    }
    Fixture x;
    x.d.colonne = 1234567;
    x.imp.CostoColonna = Currency::fromWhole(1);
    EXPECT_EQ(x.figure().costo, "1.234.567,00");
}

TEST(CrosswordSlip, ColourFile) {
    test::TempDataRoot t;
    // Missing: zeros everywhere.
    EXPECT_EQ(LeggiColoriCedolina(t.root()), ColoriCedolina{});
    EXPECT_EQ(leggiColoriProspetto(t.root()).diagonali, 0);
    ColoriCedolina c;
    for (int i = 0; i < 10; ++i) c.colori[static_cast<std::size_t>(i)] = i * 1000 - 1;
    c.colori[6] = 255;
    c.diagonali = 65535;
    ASSERT_EQ(salvaColoriCedolina(t.root(), c), "");
    EXPECT_EQ(LeggiColoriCedolina(t.root()), c);
    const std::string scritto = test::readFile(t.root().resolve("piramide\\cedolac.txt"));
    EXPECT_EQ(scritto.substr(0, 8), "-1\r\n999\r");
    EXPECT_EQ(leggiColoriProspetto(t.root()).numeri, 1999);
    EXPECT_EQ(leggiColoriProspetto(t.root()).diagonali, 65535);

    // A short file repeats its last line; a line without a number gives 0;
    // values are rounded half to even.
    const ColoriCedolina corto = leggiColoriCedolina("12\r\nabc\r\n2.5\r\n");
    EXPECT_EQ(corto.colori[0], 12);
    EXPECT_EQ(corto.colori[1], 0);
    EXPECT_EQ(corto.colori[2], 2);
    EXPECT_EQ(corto.colori[9], 2);
    EXPECT_EQ(corto.diagonali, 2.5);
}

TEST(CrosswordSlip, PictureSize) {
    struct Caso {
        std::int32_t w, h;
    } casi[] = {{3000, 2700}, {6000, 1000}, {100, 50}, {1, 1}, {0, 0}, {9000, 9000}, {20000, 2700}};
    for (const Caso& k : casi) {
        const auto [w, h] = dimensionaFotoCruciverba(k.w, k.h);
        EXPECT_LE(w, 3900) << k.w << "x" << k.h;
        EXPECT_LE(h, 2700) << k.w << "x" << k.h;
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
    }
    EXPECT_EQ(dimensionaFotoCruciverba(3000, 2700),
              (std::array<std::int32_t, 2>{3000, 2700}));  // its own size
    // Wide: grows to 2700 high, then narrows to 3900 and ends lower.
    const auto [w, h] = dimensionaFotoCruciverba(6000, 1000);
    EXPECT_LE(w, 3900);
    EXPECT_GT(w, 3500);
    EXPECT_LT(h, 2700);
    EXPECT_NEAR(static_cast<double>(w) / h, 6.0, 0.3);
    // The receipt's own rule is unchanged.
    EXPECT_EQ(print::dimensionaFoto(3000, 3000), print::scalaFoto(3000, 3000, 2940, 3175, 3600));
}

}  // namespace
}  // namespace klb
