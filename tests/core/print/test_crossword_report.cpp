// The printed crossword report: the grid's diagonals and strokes, the list
// of line systems by mode and its pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/base/cost_text.h"
#include "core/base/settings.h"
#include "core/crossword/column_table.h"
#include "core/crossword/crossword_testutil.h"
#include "core/print/crossword_report.h"

namespace klb {
namespace {

using preview::Figura;

struct Report {
    StatoCruciverba g;
    Impostazioni imp;
    print::DatiProspettoCruciverba d;
    preview::cPrinterPreview doc;
    explicit Report(StatoCruciverba grid) : g(std::move(grid)) {
        d.g = &g;
        d.imp = &imp;
        d.conteggio = contaSistemi(g);
        d.versione = "1.0.0";
    }
    void apri() {
        doc.setOrientation(1);
        ASSERT_TRUE(doc.startDoc(preview::InfoStampante::a4()));
        doc.scaleMode(0, 0, 2100, 2970);
    }
    std::vector<preview::Primitiva> figure(Figura f) const {
        std::vector<preview::Primitiva> v;
        for (const auto& p : doc.documento().primitive)
            if (p.figura == f) v.push_back(p);
        return v;
    }
    std::vector<std::string> testi() const { return doc.documento().testi; }
    bool haTesto(const std::string& s) const {
        const auto t = testi();
        return std::find(t.begin(), t.end(), s) != t.end();
    }
};

TEST(CrosswordReport, GridStrokesAndDiagonals) {
    // 7 x 7 with the secondary diagonals: 6-cell diagonals beside the two
    // main ones, 24 strokes; four cells carry both.
    Report r(test::grigliaDistinta(7, 7));
    r.g.DiagSecondarie = 1;
    r.apri();
    print::disegnaGrigliaProspetto(r.doc, r.d);
    const auto linee = r.figure(Figura::Linea);
    ASSERT_EQ(linee.size(), 24u);
    auto tratti = [&](int i, int j) {
        long cx = 0, cy = 0;
        r.doc.aDispositivo(100 + (j + 0.5) * 1180.0 / 7, 750 + (i + 0.5) * 1180.0 / 7, cx, cy);
        int n = 0;
        for (const auto& p : linee)
            if (std::abs((p.x1 + p.x2) / 2 - cx) < 3 && std::abs((p.y1 + p.y2) / 2 - cy) < 3) ++n;
        return n;
    };
    for (auto [i, j] : {std::pair{2, 3}, {3, 2}, {3, 4}, {4, 3}})
        EXPECT_EQ(tratti(i, j), 2) << i << "," << j;
    EXPECT_EQ(tratti(3, 3), 0);  // the centre lies on both main diagonals
    EXPECT_EQ(tratti(0, 1), 1);

    // 6 x 6: only the main diagonals have six cells.
    Report sei(test::grigliaDistinta(6, 6));
    sei.g.DiagSecondarie = sei.g.DiagPrincipali = 1;
    sei.apri();
    print::disegnaGrigliaProspetto(sei.doc, sei.d);
    EXPECT_TRUE(sei.figure(Figura::Linea).empty());
    // The main diagonals: yellow when the colour file gives 0.
    int gialli = 0;
    for (const auto& p : sei.figure(Figura::Rettangolo))
        gialli += p.riempito && p.riempimento == 65535;
    EXPECT_EQ(gialli, 12);

    // 7 x 9 is not square: no coloured diagonal, strokes on the longest too.
    Report largo(test::grigliaDistinta(7, 9));
    largo.g.DiagPrincipali = largo.g.DiagSecondarie = 1;
    largo.d.colori.diagonali = 255;
    largo.apri();
    print::disegnaGrigliaProspetto(largo.doc, largo.d);
    for (const auto& p : largo.figure(Figura::Rettangolo)) EXPECT_NE(p.riempimento, 255u);
    EXPECT_GT(largo.figure(Figura::Linea).size(), 24u);

    EXPECT_EQ(print::diagonaliSecondarie(6, 6), 0);
    EXPECT_EQ(print::diagonaliSecondarie(9, 9), 12);
    EXPECT_EQ(print::diagonaliSecondarie(8, 10), 14);
}

TEST(CrosswordReport, LineSystemsByMode) {
    // "Avanzata": 26 classes make a second page.
    Report av(test::grigliaDistinta(9, 9));
    av.g.ModoCruciverba = 3;
    av.d.conteggio = {};
    int classi = 0;
    for (int L = 6; L <= 25 && classi < 26; ++L)
        for (int f = 0; f <= 3 && classi < 26; ++f, ++classi)
            av.d.conteggio.classi[static_cast<std::size_t>(L)][static_cast<std::size_t>(f)] = 1;
    av.d.conteggio.classi[8][1] = 3;
    ASSERT_TRUE(print::stampaProspetto(av.doc, preview::InfoStampante::a4(), av.d));
    EXPECT_EQ(av.doc.pages(), 2);
    const std::int64_t colonne = tabellaColonneCruciverba()(8, 0, 1) * 3;
    EXPECT_TRUE(av.haTesto(" 3 Sistemi di Lunghezza 8  Fisse 1  colonne " + conSegno(colonne) +
                           "\n Garanzia integrale"));

    // "Globale" with no line system: the heading only.
    Report gl(test::griglia(6, 6, [](int, int) { return 200; }));
    gl.g.ModoCruciverba = 1;
    ASSERT_TRUE(print::stampaProspetto(gl.doc, preview::InfoStampante::a4(), gl.d));
    EXPECT_EQ(gl.doc.pages(), 1);
    EXPECT_TRUE(gl.haTesto("Condizioni:  Sistema Globale"));
    for (const std::string& t : gl.testi())
        EXPECT_EQ(t.find("  Sistemi  "), std::string::npos) << t;

    // "Normale": one entry per kind of line, then the equal columns dropped.
    Report no(test::grigliaDistinta(6, 7));
    no.g.ModoCruciverba = 2;
    no.g.GaranzieCruciverba[1] = 0;
    no.d.sviluppato = true;
    no.d.uguali = 4;
    no.apri();
    print::elencaSistemiProspetto(no.doc, no.d);
    EXPECT_TRUE(no.haTesto(" 6  Sistemi Orizzontali   colonne   42\n Garanzia integrale"));
    EXPECT_TRUE(no.haTesto(" 7  Sistemi Verticali    colonne   7\n Garanzia integrale"));
    EXPECT_TRUE(no.haTesto("Colonne Uguali Eliminate =  4"));
}

TEST(CrosswordReport, HeaderFigures) {
    Report r(test::grigliaDistinta(7, 9));
    r.g.DiagPrincipali = 1;
    r.d.colonne = 100;
    r.d.quote = 4;
    r.imp.CostoColonna = Currency::fromDoubleChecked(0.5).value();
    ASSERT_TRUE(print::stampaProspetto(r.doc, preview::InfoStampante::a4(), r.d));
    EXPECT_TRUE(r.haTesto("Diagonali                         = 0"));  // not square
    EXPECT_TRUE(r.haTesto("  Sistemi in gioco = 16"));                // 9 columns and 7 rows
    EXPECT_TRUE(r.haTesto("      12,50"));
    EXPECT_TRUE(r.haTesto("Combinazioni = 100"));
    EXPECT_TRUE(r.haTesto("Colonne uguali eliminate          = 0"));
    EXPECT_FALSE(r.haTesto("SuperStar in Gioco"));
}

}  // namespace
}  // namespace klb
