/*
 * Prints generated slips into a recorded preview document and checks what each run leaves behind:
 * the pages, the captions, the rows of the result table and the text blocks in cpova. All of this
 * gathers in one GenerazioneBanco, which also carries the progressive number from one run to the
 * next. The page choice later relies on the slip intervals stored there, and registration files
 * one block of cpova under its contest.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/contest_counter.h"
#include "core/base/cost_text.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/print/counter_print.h"
#include "core/print/receipt.h"
#include "core/print/slip_run.h"

using namespace klb;
using namespace klb::print;

namespace {

// Gives each test an open A4 document, an empty generation and options with a fixed price, date
// and time. The combination table is filled here because the options start without it.
struct Banco : ::testing::Test {
    preview::cPrinterPreview doc;
    GenerazioneBanco g;
    OpzioniBanco o;
    void SetUp() override {
        ASSERT_TRUE(apriDocumentoStampa(doc, preview::InfoStampante::a4()));
        o.taratura.StampaNumeroSchedina = 1;
        o.taratura.AltezzaSegno = o.taratura.LarghezzaSegno = 50;
        o.CostoColonna = Currency::fromUnits(5000);
        o.data = "01/02/2026";
        o.ora = "10:00:00";
        combinazioniSei(o.TabellaCombinazioni_);
    }
    // Slip i gets `colonne` columns of `numeri` numbers, from `primo` on.
    void schedina(int i, int colonne, int numeri = 6, int primo = 1) {
        // Slips, columns and numbers all count from 1. Column k starts at primo + (k - 1) * 6, so
        // five columns of six hold 1 to 30 without repeats.
        for (int k = 1; k <= colonne; ++k)
            for (int p = 1; p <= numeri; ++p)
                g.SchedineBanco[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]
                               [static_cast<std::size_t>(p)] =
                    static_cast<std::uint8_t>(primo + (k - 1) * 6 + p - 1);
        g.ColonneSchedineBanco[static_cast<std::size_t>(i)] = colonne;
    }
    // Collects the captions in drawing order, by picking the texts drawn inside a rectangle; other
    // figures are skipped.
    std::vector<std::string> didascalie() {
        std::vector<std::string> out;
        for (const auto& p : doc.documento().primitive)
            if (p.figura == preview::Figura::TestoInRettangolo)
                out.push_back(doc.documento().testo(p));
        return out;
    }
};

// Columns of a reduced system: column k plays k..k+5.
std::vector<Colonna> sistema(int n) {
    std::vector<Colonna> v;
    for (int k = 1; k <= n; ++k)
        v.push_back({static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k + 1),
                     static_cast<std::uint8_t>(k + 2), static_cast<std::uint8_t>(k + 3),
                     static_cast<std::uint8_t>(k + 4), static_cast<std::uint8_t>(k + 5)});
    return v;
}

}  // namespace

TEST_F(Banco, SingleSlipsTakeTheNextNumbers) {
    schedina(1, 5), schedina(2, 5), schedina(3, 2);
    g.SchedineDaGenerare = 3;
    // The last number already used: the three slips take 41 to 43, and the counter is left at 43
    // for the next run.
    g.NumeroProgressivoStampa = 40;
    g.PronosticoBanco[1] = 1, g.PronosticoBanco[2] = 2;
    EsitoBanco e = stampaSchedineBanco(doc, g, o);
    doc.endDoc();
    EXPECT_EQ(e.pagine, 3);
    EXPECT_EQ(doc.pages(), 4);  // the document ends on an empty page
    auto d = didascalie();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0], "N41 €  " + costoColonne(5, o.CostoColonna));
    EXPECT_EQ(d[2], "N43 €  " + costoColonne(2, o.CostoColonna));
    ASSERT_EQ(g.righe.size(), 3u);
    EXPECT_EQ(g.righe[1][0], "C42");
    EXPECT_EQ(g.righe[1][1], "0");
    EXPECT_EQ(g.righe[2][3], " 2");
    EXPECT_EQ(g.IntervalliSistemi[3][0], 3);
    // Block S: head, the ninth line's progressive number, one line a column.
    ASSERT_EQ(g.cpova.size(), 3u * 7 + 5 + 5 + 2);
    EXPECT_EQ(g.cpova[0], "***");
    EXPECT_EQ(g.cpova[1].substr(0, 9), " 1  2  0 ");
    EXPECT_EQ(g.cpova[6], " 0  0  0  0  0  41  1  0  0 ");
    EXPECT_EQ(g.cpova[7], " 1  2  3  4  5  6  0 ");
    EXPECT_EQ(g.NumeroProgressivoStampa, 43);
}

TEST_F(Banco, IntegralSlipPricesItsCombinations) {
    // One column of eight numbers, all on a single slip. Its price covers every group of six among
    // them, 8 * 7 / 2 = 28.
    schedina(1, 1, 8);
    g.ColonneSchedineBanco[1] = 8;  // an integral slip counts its numbers
    g.TipoSistemaBanco = "Integrale";
    g.SchedineDaGenerare = 1;
    g.FisseBanco = 2;
    stampaSchedineBanco(doc, g, o);
    ASSERT_EQ(g.righe.size(), 1u);
    EXPECT_EQ(g.righe[0][1], " 8       2");
    EXPECT_EQ(g.righe[0][3], " 1");
    // The two fixed numbers appear in the row but don't lower the price, which stays at 28
    // columns.
    EXPECT_EQ(g.righe[0][4], costoColonne(28, o.CostoColonna));
}

TEST_F(Banco, ASlipWithoutAFullColumnEndsTheRun) {
    schedina(1, 5);
    // A slip needs at least one column of six. This one ends the run, so slip 3 is not printed
    // either, although it is full.
    schedina(2, 1, 5);  // five numbers only
    schedina(3, 5);
    g.SchedineDaGenerare = 3;
    EsitoBanco e = stampaSchedineBanco(doc, g, o);
    EXPECT_TRUE(e.annullata);
    EXPECT_EQ(g.righe.size(), 1u);
    int cancellati = 0;
    GenerazioneBanco h;
    h.SchedineDaGenerare = 3;
    h.SchedineBanco = g.SchedineBanco;
    // The short slip is replaced by a full one, so that the stop comes from the callback and not
    // from a missing column.
    h.SchedineBanco[2] = h.SchedineBanco[1];
    stampaSchedineBanco(doc, h, o, [&] { return ++cancellati == 1; });
    EXPECT_EQ(h.righe.size(), 1u);  // stopped after the first slip
}

TEST_F(Banco, ReducedSystemsSpreadOverSlips) {
    g.TipoSistemaBanco = "Ridotto";
    g.NumeriSistemaBanco = 9;
    g.NumeroProgressivoStampa = 7;
    std::array<std::int32_t, 91> stato{};
    // Three systems of 12, 10 and 12 columns, each after its page.
    auto uno = [&](int colonne, int tabella) {
        g.ColonneBanco = colonne;
        DatiRicevuta d;
        d.NumColonne = colonne;
        stampaFoglioSistema(doc, d, 9, 0, g.NumeroProgressivoStampa);
        doc.newPage();
        return stampaSistemaBanco(doc, g, o, sistema(tabella), stato);
    };
    // A slip takes five columns, so 12 columns need three slips of 5, 5 and 2. Ten columns fill
    // two slips exactly, and the result is then false.
    EXPECT_TRUE(uno(12, 12).annullata);   // the last slip partly filled
    EXPECT_FALSE(uno(10, 15).annullata);  // stops at its count, not at the table's end
    uno(12, 12);
    doc.endDoc();
    ASSERT_EQ(g.righe.size(), 3u);
    EXPECT_EQ(g.righe[0][0], "N8");
    EXPECT_EQ(g.righe[0][1], " 9       0");
    EXPECT_EQ(g.righe[0][2], " 3");
    EXPECT_EQ(g.righe[1][2], " 2");
    EXPECT_EQ(g.IntervalliSistemi[2][0], 4);
    EXPECT_EQ(g.IntervalliSistemi[2][1], 5);
    // The three systems use 3 + 2 + 3 = 8 slips, and the counter already stands at the next one.
    EXPECT_EQ(g.ContatoreSchedine, 9);
    // Three system sheets, eight slips and the empty page at the end make 12.
    EXPECT_EQ(doc.pages(), 3 + 3 + 2 + 3 + 1);
    // Six marks a column: a slip never keeps the marks of the one before
    // (page 4 is the third slip of system 1, with its last 2 columns).
    auto segni = [&](int pagina) {
        int n = 0;
        for (const auto& p : doc.documento().pagina(pagina))
            n += p.figura == preview::Figura::Rettangolo;
        return n;
    };
    // A full slip has 5 * 6 = 30 marks and the one with two columns 12. Marks kept from the slip
    // before would raise that count.
    EXPECT_EQ(segni(2), 30);
    EXPECT_EQ(segni(4), 12);
    EXPECT_EQ(segni(7), 30);
    auto d = didascalie();
    EXPECT_NE(std::find(d.begin(), d.end(), "N8, Sc.N°=3= € " + costoColonne(2, o.CostoColonna)),
              d.end());
    // Block R: head, line 7, then the 12 columns in fields of three.
    EXPECT_EQ(g.cpova[6], " 9  12  0  0  0  8  1  0  0 ");
    // Fields are three characters wide and left-aligned, so one-digit and two-digit numbers line
    // up.
    EXPECT_EQ(g.cpova[7], "1  2  3  4  5  6  ");
    EXPECT_EQ(g.cpova[7 + 11], "12 13 14 15 16 17 ");
    // The next system's block starts right after the twelfth column, without a line in between.
    EXPECT_EQ(g.cpova[7 + 12], "***");

    // Pages: system 1 on 1..4 (page then 3 slips), system 2 on 5..7.
    EXPECT_EQ(intervalloRiga(g, 2), (std::array<std::int32_t, 2>{1, 2}));
    EXPECT_EQ(pagineBanco(2, 0, 1, 2, g, 2, true), (std::vector<int>{6, 7}));
    EXPECT_EQ(pagineBanco(2, 1, 1, 2, g, 2, true), (std::vector<int>{5, 6, 7}));
    // System 3 has its sheet on page 8 and its slips on 9 to 11. Slips 2 and 3 are therefore pages
    // 10 and 11, without the sheet.
    EXPECT_EQ(pagineBanco(2, 1, 2, 3, g, 3, false), (std::vector<int>{10, 11}));
}

TEST(PagineBanco, SingleSlipsPrintTheirOwnPage) {
    GenerazioneBanco g;
    for (int i = 1; i <= 6; ++i) g.IntervalliSistemi[static_cast<std::size_t>(i)] = {i, i};
    // For single slips the page is the row itself, and the other settings tried here make no
    // difference.
    EXPECT_EQ(pagineBanco(1, 1, 1, 1, g, 5, false), std::vector<int>{5});
    EXPECT_EQ(pagineBanco(1, 0, 1, 1, g, 5, true), std::vector<int>{5});
    EXPECT_EQ(intervalloRiga(g, 5), (std::array<std::int32_t, 2>{1, 1}));
}

TEST(RegistraBanco, FilesTheBlockOnce) {
    auto dir = std::filesystem::temp_directory_path() / "klb_banco_test";
    // The folder name is fixed, so whatever an interrupted run left there is removed first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);  // no giocate folder yet
    DataRoot root(dir.string());
    GenerazioneBanco g;
    g.NumeroProgressivoStampa = 12;
    // A line of asterisks opens a block: the first has three lines and the second four.
    ASSERT_TRUE(scriviCpova(root, {"***", "a", "b", "***", "c", "d", "e"}));
    EXPECT_EQ(registraSistemaBanco(root, g, 2, 5), "");
    EXPECT_EQ(*readTextLines(root.resolve("giocate\\cedolina.txt")),
              (std::vector<std::string>{"***", "c", "d", "e"}));
    EXPECT_EQ(leggiProgressivoConcorso(root, 5), 12);
    EXPECT_EQ(registraSistemaBanco(root, g, 1, 5), "");
    // Printing system 2 again puts its block back in the receipt queue, which holds one block at a
    // time, but adds nothing to the contest file. That file keeps the blocks in the order they
    // were first registered.
    EXPECT_EQ(registraSistemaBanco(root, g, 2, 5), "");  // a reprint
    EXPECT_EQ(*readTextLines(root.resolve("giocate\\C5.cna")),
              (std::vector<std::string>{"***", "c", "d", "e", "***", "a", "b"}));
    EXPECT_EQ(*readTextLines(root.resolve("giocate\\cedolina.txt")),
              (std::vector<std::string>{"***", "c", "d", "e"}));
    // A row without a block leaves an empty receipt queue and files nothing.
    EXPECT_EQ(registraSistemaBanco(root, g, 3, 5), "");
    EXPECT_TRUE(readTextLines(root.resolve("giocate\\cedolina.txt"))->empty());
    EXPECT_EQ(readTextLines(root.resolve("giocate\\C5.cna"))->size(), 7u);
    std::filesystem::remove(root.resolve("giocate\\cpova.txt"));
    // A missing cpova.txt is reported by a message naming the file.
    EXPECT_NE(registraSistemaBanco(root, g, 1, 5).find("cpova.txt"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(ErroreStampante, MessagesByCode) {
    MessaggioErrore m = messaggioErroreStampante(486);
    // Code 486 asks for a system window and a text of three lines, hence two line feeds. Code 9
    // falls back to the general message with its number, and 76 shows nothing at all.
    EXPECT_TRUE(m.finestraSistema);
    EXPECT_EQ(m.titolo, " Errore dalla stampante:");
    EXPECT_EQ(std::count(m.righe[0].begin(), m.righe[0].end(), '\n'), 2);
    m = messaggioErroreStampante(9);
    EXPECT_FALSE(m.finestraSistema);
    EXPECT_EQ(m.titolo, "Errore:");
    EXPECT_EQ(m.righe[0], "Errore imprevisto  N° =  9");
    EXPECT_EQ(messaggioErroreStampante(53).righe[2], "Sistema inesistente o manomesso.");
    EXPECT_TRUE(messaggioErroreStampante(76).nessuno);
    EXPECT_EQ(messaggioErroreStampante(484).righe[0].substr(0, 10), "     Esist");
}
