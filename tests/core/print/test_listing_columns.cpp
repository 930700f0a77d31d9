/*
 * Tests for the text listing: how lines step down the sheet and turn the page, and how a system's
 * columns are laid out in bands of slips. The fixture pairs a preview document with the listing's
 * state. impostaCarattere puts the size into that state before avviaTabulato opens the document,
 * and stampaRiga then takes text, style and position from the state. The checks read back the
 * drawn primitives and the position left behind. The last test covers the character size kept on
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/datapaths.h"
#include "core/print/listing_columns.h"

using namespace klb;
using namespace klb::print;

namespace {

struct Tabulato : ::testing::Test {
    preview::cPrinterPreview doc;
    StatoTabulato st;
    // Index 0 is the small size, 1 the normal one and 2 the large one. A failed ASSERT_TRUE leaves
    // only this function, so the calling test would still go on.
    void avvia(int indice) {
        impostaCarattere(st, indice);
        ASSERT_TRUE(avviaTabulato(doc, preview::InfoStampante::a4(), st));
    }
    // The texts drawn, in order.
    std::vector<std::string> righe() {
        std::vector<std::string> out;
        for (const auto& p : doc.documento().primitive) out.push_back(doc.documento().testo(p));
        return out;
    }
    void colonne(int n, int numColonne = 1000000) {
        stampaColonne(
            doc, st, "prova", n, numColonne,
            [](std::int32_t k) {
                // The sixth number runs from 61 to 89, so it stays above the fixed 60 and each
                // column remains in ascending order.
                return Colonna{7, 12, 33, 45, 60, static_cast<std::uint8_t>(61 + k % 29)};
            },
            "sito");
    }
};

}  // namespace

TEST_F(Tabulato, PageBreaksUseThePositionBeforeTheStep) {
    struct {
        int indice, ultima;
    } casi[] = {{1, 276}, {0, 276}, {2, 280}};
    for (auto c : casi) {
        preview::cPrinterPreview d;
        StatoTabulato s;
        impostaCarattere(s, c.indice);
        ASSERT_TRUE(avviaTabulato(d, preview::InfoStampante::a4(), s));
        int ultima = 0;
        while (d.page() == 1) {
            // Taken before the call, so after the loop it holds the position at which the page was
            // turned. At the normal size a line is 4 high: the call at 272 stays on the sheet and
            // the one at 276 leaves it.
            ultima = s.PosizioneRiga;
            s.TestoRiga = "riga";
            stampaRiga(d, s);
        }
        EXPECT_EQ(ultima, c.ultima) << c.indice;
        EXPECT_EQ(s.PosizioneRiga, s.AltezzaRiga);  // the new page's first line
        EXPECT_EQ(s.NumeroFoglio, 1);
    }
}

TEST_F(Tabulato, ReservedLinesAndStyles) {
    avvia(1);
    // Twelve reserved lines of 4 add 48 to the position: 224 + 48 = 272 still fits, 228 + 48 = 276
    // turns the page.
    st.PosizioneRiga = 224;
    st.RigheRiservate = 12;
    stampaRiga(doc, st);
    EXPECT_EQ(doc.page(), 1);
    st.PosizioneRiga = 228;
    stampaRiga(doc, st);
    EXPECT_EQ(doc.page(), 2);
    st.RigheRiservate = 0;
    std::size_t prima = doc.documento().primitive.size();
    st.StileRiga = 7;  // advances, draws nothing
    int pos = st.PosizioneRiga;
    stampaRiga(doc, st);
    EXPECT_EQ(st.PosizioneRiga, pos + 4);
    EXPECT_EQ(doc.documento().primitive.size(), prima);
    st.StileRiga = 5;
    st.TestoRiga = "rossa";
    stampaRiga(doc, st);
    EXPECT_EQ(doc.documento().primitive.back().colore, 255u);
    EXPECT_TRUE(doc.fontBold());
}

TEST_F(Tabulato, SmallSizeDropsThreeCharacters) {
    avvia(0);
    st.TagliaTreCaratteri = true;
    st.TestoRiga = " | 7  8 ";
    stampaRiga(doc, st);
    stampaSeparatore(doc, st);
    auto r = righe();
    EXPECT_EQ(r[0], "7  8 ");
    EXPECT_EQ(r[1].size(), 115u);
}

TEST_F(Tabulato, ColumnPagesInBandsOfSlips) {
    avvia(1);  // 25 columns a band
    // 36 columns make a band of 25 and one of 11. The heading, two bands of separator, slip line
    // and six rows, and the closing separator give 1 + 2 * 8 + 1 = 18 lines. The last slip holds a
    // single column and gets no closing bar in the rows.
    colonne(36);
    auto r = righe();
    EXPECT_EQ(r[0], "   Nome = prova   Colonne N° = 36   sito");
    const std::string sep = " " + std::string(81, '-');
    EXPECT_EQ(r[1], sep);
    EXPECT_EQ(r[2],
              " |  Sch. N° 1    |  Sch. N° 2    |  Sch. N° 3    |  Sch. N° 4    |  Sch. N° 5    |");
    EXPECT_EQ(r[3].substr(0, 21), " | 7  7  7  7  7 | 7 ");
    EXPECT_EQ(r[9], sep);
    EXPECT_EQ(r[10], " |  Sch. N° 6    |  Sch. N° 7    |  Sch. N° 8    |");
    EXPECT_EQ(r[11].size(), 2u + 11 * 3 + 2);  // 11 cells and a bar after each fifth
    EXPECT_EQ(r.back(), sep);
    EXPECT_EQ(r.size(), 18u);
}

TEST_F(Tabulato, ExactBandsEndWithOneSeparatorAndLabelsKeepTheirWidth) {
    avvia(0);  // 35 columns a band
    // 70 is exactly two bands of 35, so a stray empty third band would show up as a fourth
    // separator.
    colonne(70);
    auto r = righe();
    int separatori = 0;
    for (const auto& s : r) separatori += s.find("-----") != std::string::npos;
    EXPECT_EQ(separatori, 3);
    EXPECT_EQ(r.size(), 1u + 2 * 8 + 1);
    // Slip 9 and slip 10: four and three blanks before the bar (three
    // characters of each line are dropped at this size).
    EXPECT_NE(r[10].find("Sch. N° 9    |"), std::string::npos);
    EXPECT_NE(r[10].find("Sch. N° 10   |"), std::string::npos);
}

TEST_F(Tabulato, TooManyColumnsAndCounts) {
    avvia(1);
    stampaColonne(
        doc, st, "x", 0, 10, [](std::int32_t) { return Colonna{}; }, "");
    EXPECT_TRUE(righe().empty());
    AvvisoColonne a = stampaColonne(
        doc, st, "x", 12, 10, [](std::int32_t) { return Colonna{1, 2, 3, 4, 5, 6}; }, "");
    EXPECT_TRUE(a.mostra);
    EXPECT_EQ(a.titolo, "Troppe Colonne...!");
    EXPECT_EQ(a.righe[2], "N° Colonne 10");
    // Index 0 is this heading only because the call with zero columns drew nothing.
    EXPECT_NE(righe()[0].find("Colonne N° = 10"), std::string::npos);

    EXPECT_EQ(colonneDaStampare(1, 0, 84, 10), 84);  // integral: the columns found
    EXPECT_EQ(colonneDaStampare(3, 0, 84, 10), 10);
    EXPECT_EQ(colonneDaStampare(1, 2, 84, 10), 10);
}

TEST(TabulatoCarattere, KeptInTheSettingFile) {
    auto dir = std::filesystem::temp_directory_path() / "klb_tabulato_caratt";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "andor");
    DataRoot root(dir.string());
    EXPECT_EQ(leggiCarattereTabulato(root), 1);  // missing: "Normale"
    ASSERT_TRUE(scriviCarattereTabulato(root, 14));
    EXPECT_EQ(leggiCarattereTabulato(root), 2);
    { std::ofstream(dir / "andor" / "caratt.txt") << " 7 \r\n"; }
    // 7 is not one of the sizes, so reading falls back to the normal index.
    EXPECT_EQ(leggiCarattereTabulato(root), 1);
    std::filesystem::remove_all(dir);
}
