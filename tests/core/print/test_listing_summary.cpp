/*
 * Checks the printed report's summary table and pages as plain text. The fixture describes one
 * system (ten numbers, 100 columns found, 40 final) and hands it over by pointer, so a change to
 * sys or imp shows in the next call of righe() or stampa(). righe() gives the summary lines alone;
 * stampa() lays the report out in a fresh preview document and returns the texts. Changes last
 * until the test ends, so later steps build on earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/print/listing_summary.h"
#include "core/print/receipt.h"

using namespace klb;
using namespace klb::print;

namespace {

struct Prospetto : ::testing::Test {
    SistemaCorrente sys;
    Impostazioni imp;
    TabellaCombinazioni comb{};
    DatiProspetto d;
    void SetUp() override {
        combinazioniSei(comb);
        // Ten numbers taken six at a time give 210 integral columns, the count the summary test
        // expects.
        for (int n = 1; n <= 10; ++n) sys.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        sys.NomeSistema = "prova";
        sys.TipoSistema = "Sistema Ridotto";
        sys.ColonneTrovate = 100;
        sys.ColonneFinali = 40;
        d.sistema = &sys;
        d.impostazioni = &imp;
        d.combinazioni = &comb;
        d.NumeroConcorso = 12;
        d.CostoColonna = Currency::fromDoubleChecked(0.5).value();
        d.versioneMaggiore = 3;
        d.versioneMinore = 1;
        d.revisione = 1;
    }
    std::vector<std::string> righe() {
        std::string costo;
        return righeRiepilogo(d, costo);
    }
    std::vector<std::string> stampa(const SezioniTabulato& sez = {}) {
        preview::cPrinterPreview doc;
        StatoTabulato st;
        impostaCarattere(st, 1);
        // EXPECT, not ASSERT: gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(avviaTabulato(doc, preview::InfoStampante::a4(), st));
        EXPECT_TRUE(stampaProspetto(doc, st, d, sez, {}, {}));
        doc.endDoc();
        std::vector<std::string> out;
        for (const auto& p : doc.documento().primitive) out.push_back(doc.documento().testo(p));
        return out;
    }
};

// A summary line closed by its border in column 51.
std::string chiusa(std::string s) {
    // resize also cuts, so a text over 50 characters would lose its end; such lines are compared
    // as literals instead.
    s.resize(50, ' ');
    return s + "|";
}

// Matches whole texts: "Via: " is found only when nothing follows the label.
bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST(ProspettoTesti, SharesAndFactor) {
    // The cost block's share is the receipt's.
    EXPECT_EQ(quotaImporto(Currency::fromDoubleChecked(12.3456).value(), 1), "12,34");
    EXPECT_EQ(quotaImporto(Currency::fromDoubleChecked(12.5).value(), 1), "12,50");
    EXPECT_EQ(quotaImporto(Currency::fromDoubleChecked(12).value(), 1), "12,00");
    // Seven characters in all, padded with blanks; decimals are cut (12.34567 gives 12,34) and a
    // whole factor keeps its comma.
    EXPECT_EQ(testoFattore(2.5f), "2,5    ");
    EXPECT_EQ(testoFattore(12.34567f), "12,34  ");
    EXPECT_EQ(testoFattore(3.0f), "3,     ");
}

TEST_F(Prospetto, SummaryTableClosesAtColumnFifty) {
    auto r = righe();
    ASSERT_GE(r.size(), 12u);
    EXPECT_EQ(r[0], " " + std::string(50, '-'));
    EXPECT_EQ(r[1], chiusa(" | Concorso N.------------ 12"));
    EXPECT_EQ(r[4], chiusa(" | Numeri in gioco:------- 10"));
    EXPECT_EQ(r[6], chiusa(" | Colonne integrali:----- 210"));
    EXPECT_EQ(r[9], chiusa(" | Garanzia di vincite:--- 6"));
    // The first and last lines are the dashed rules, compared separately.
    for (std::size_t i = 1; i + 1 < r.size(); ++i) EXPECT_EQ(r[i].size(), 51u) << r[i];
    EXPECT_EQ(r.back(), r[0]);
}

TEST_F(Prospetto, KindLinesAndOptionalRows) {
    // Orthogonal kind: "Ridotto" and the characters 11 to 26, "|" straight after.
    sys.TipoSistema = "Ortogonale a 6 numeri";
    EXPECT_EQ(righe()[2], " | Tipo di sistema:------- Ridotto a 6 numeri|");
    sys.TipoSistema = "Sistema Cruciverba";
    EXPECT_EQ(righe()[9], chiusa(" | Garanzia di vincite:--- 0"));
    // Long names run past the border with "|" at their end.
    sys.NomeSistema = std::string(30, 'x');
    // The label takes 27 characters, which leaves 23 before the border; 30 push the "|" to column
    // 58.
    EXPECT_EQ(righe()[3], " | Nome sistema:---------- " + std::string(30, 'x') + "|");
    // No represented columns: neither the count nor the factor line.
    auto senza = righe();
    EXPECT_EQ(std::count_if(senza.begin(), senza.end(),
                            [](auto& s) { return s.find("Fattore") != s.npos; }),
              0);
    sys.ColonneRappresentate = 100;
    auto con = righe();
    // 100 over the 40 final columns is 2,5.
    EXPECT_TRUE(contiene(con, chiusa(" | Fattore di riduzione:-- 2,5")));
    EXPECT_TRUE(contiene(con, chiusa(" | Colonne Rappresentate:- 100  Su  100")));
    // Coverage only for guarantees 1 to 5 of systems that are not "Sistema Colonnare".
    sys.GaranziaSistema = 4;
    sys.PercentualeRiduzione = 12.5f;
    EXPECT_TRUE(contiene(righe(), chiusa(" | Copertura Sistema:----- 12.5%")));
    // Guarantee and percentage stay as they were, so the type alone removes the row.
    sys.TipoSistema = "Sistema Colonnare";
    auto col = righe();
    EXPECT_EQ(std::count_if(col.begin(), col.end(),
                            [](auto& s) { return s.find("Copertura") != s.npos; }),
              0);
}

TEST_F(Prospetto, HeaderOwnerLinesAndShares) {
    auto senza = stampa();
    EXPECT_TRUE(contiene(senza, "  Estralia. 3.1.1"));
    EXPECT_FALSE(contiene(senza, "Via: "));
    imp.IntestazioneNome = "Rossi";
    imp.IntestazioneTipo = 2;
    auto con = stampa();
    EXPECT_TRUE(contiene(con, "Bar di:"));
    EXPECT_TRUE(contiene(con, "Telefono: "));
    // Four shares of 40 columns at 0,50: a share block with 5,00 each.
    sys.QuoteSistema = 4;
    // 40 x 0,50 = 20,00, split in four.
    auto quote = stampa();
    EXPECT_TRUE(contiene(quote, std::string(21, ' ') + "€ 5,00"));
    // No columns at all: no share block, the summary still prints.
    sys.ColonneTrovate = sys.ColonneFinali = 0;
    auto vuoto = stampa();
    EXPECT_FALSE(contiene(vuoto, std::string(21, ' ') + "€ 5,00"));
    EXPECT_TRUE(contiene(vuoto, chiusa(" | Colonne ridotte:------- 0")));
}

TEST_F(Prospetto, SnapshotIsLeftUnchanged) {
    // d points at sys itself, so a value altered during printing would show against this copy.
    SistemaCorrente prima = sys;
    stampa({true, true, true, true, false, true});
    EXPECT_EQ(sys, prima);
}
