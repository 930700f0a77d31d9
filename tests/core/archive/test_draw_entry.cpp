// Entry and deletion of draws in the editor's grid.
#include <gtest/gtest.h>

#include "core/archive/backup.h"
#include "core/archive/draw_entry.h"
#include "core/archive_synth.h"
#include "core/base/atomic_file.h"
#include "core/testutil.h"

namespace klb {
namespace {

using test::TempDataRoot;

// A complete, valid input as strings, the way it is typed: day, numbers and Jolly carry no padding
// and the amount no dots. Tests copy it and change single fields, so a refusal can be traced to
// the changed field.
InserimentoEstrazione tipica() {
    InserimentoEstrazione in;
    in.giorno = "5";
    in.mese = "12";
    in.anno = "2016";
    in.numeri = {"3", "14", "25", "36", "47", "58"};
    in.jolly = "9";
    in.superstar = "90";
    in.montepremi = "1500000";
    return in;
}

// Builds the grid row by row from archive lines. The result of each addition is ignored here, so a
// refused line would show up only in the assertions of the calling test.
GrigliaArchivio grigliaCon(const std::vector<std::string>& righe) {
    GrigliaArchivio g;
    for (const auto& r : righe) aggiungiRigaGriglia(g, celleDaRiga(r));
    return g;
}

TEST(DrawEntry, AGoodDrawBecomesTheCellsOfANewRow) {
    GrigliaArchivio g;
    // The check only produces cells and leaves the grid alone; the row exists once
    // aggiungiEstrazione has taken the result.
    auto c = controllaEstrazione(g, tipica());
    ASSERT_TRUE(c.ok()) << c.errore;
    EXPECT_EQ(c.celle[0], "05-12-2016");
    EXPECT_EQ(c.celle[1], "03-14-25-36-47-58");
    EXPECT_EQ(c.celle[2], "09");
    EXPECT_EQ(c.celle[3], "90");
    // The amount is grouped with dots, and the ten blanks that separate it from the jackpot stay
    // even though no jackpot was typed.
    EXPECT_EQ(c.celle[4], "1.500.000          ");
    EXPECT_TRUE(c.ripetuta.empty());
    ASSERT_TRUE(aggiungiEstrazione(g, c));
    ASSERT_EQ(g.RigheArchivio, 1);
    std::string problema;
    // The line packs its fields without separators: 17 characters of numbers, 2 of Jolly, 10 of
    // date, 2 of SuperStar, then the amount. The blanks that end the amount cell are gone.
    EXPECT_EQ(rigaDaCelle(g.righe[0].celle(), problema),
              "03-14-25-36-47-580905-12-201690      1.500.000");
    EXPECT_EQ(problema, "");
}

// Numbers not typed ascending are refused, not sorted, by the rule every
// line of the archive is read with: the entry takes exactly the numbers a
// line may hold.
TEST(DrawEntry, NumbersMustBeTypedAscendingAsALineHoldsThem) {
    // Two of the nine are ascending and must pass: the first, and the one ending in 90. The others
    // cover swaps at either end, full disorder, equal neighbours and a repeated 3 that is not next
    // to its twin.
    const std::vector<std::array<int, 6>> casi = {
        {3, 14, 25, 36, 47, 58}, {14, 3, 25, 36, 47, 58}, {50, 10, 40, 20, 60, 30},
        {3, 14, 25, 36, 58, 47}, {3, 14, 14, 36, 47, 58}, {3, 14, 25, 3, 47, 58},
        {1, 2, 3, 4, 5, 90},     {90, 1, 2, 3, 4, 5},     {58, 47, 36, 25, 14, 3}};
    // Each case goes down both paths, typed into the boxes and written as an archive line, and the
    // two verdicts must agree.
    for (const auto& n : casi) {
        auto in = tipica();
        std::string riga;
        for (int i = 0; i < 6; ++i) {
            in.numeri[i] = std::to_string(n[i]);
            // The line needs two digits per number, while the box gets the bare one: 3 becomes
            // "03" here and stays "3" above.
            riga += (i ? "-" : "") + std::string(n[i] < 10 ? "0" : "") + std::to_string(n[i]);
        }
        // 89 appears in none of the cases, so a clash with the Jolly cannot cause a refusal and
        // only the order of the numbers decides.
        in.jolly = "89";
        // Jolly 89, date 05-12-2016 and SuperStar 90, matching what was typed.
        riga += "8905-12-201690";
        std::string problema;
        Estrazione e;
        const bool estrazione = leggiRigaEstrazione(riga, e, &problema) == TipoRiga::Estrazione;
        // With an empty grid there is no last draw for the date to be compared with.
        const auto c = controllaEstrazione(GrigliaArchivio{}, in);
        EXPECT_EQ(c.ok(), estrazione) << riga << ": " << c.errore;
        if (c.ok()) EXPECT_EQ(c.celle[1], riga.substr(0, 17));
        if (!estrazione) EXPECT_EQ(problema, kNumeriNonCrescenti) << riga;
    }
    auto in = tipica();
    in.numeri = {"14", "3", "25", "36", "47", "58"};
    auto c = controllaEstrazione(GrigliaArchivio{}, in);
    EXPECT_EQ(c.errore,
              "I numeri vanno inseriti in ordine crescente: il 2° (3) non supera il 1° (14).");
    EXPECT_EQ(c.casella, 4);  // the second number's box
    // The SuperStar may repeat a number or the Jolly.
    in = tipica();
    in.superstar = "3";
    // Leading zeros are dropped before grouping, so 0012000 shows as 12.000.
    in.jackpot = "0012000";
    c = controllaEstrazione(GrigliaArchivio{}, in);
    ASSERT_TRUE(c.ok()) << c.errore;
    EXPECT_EQ(c.celle[3], "03");
    EXPECT_EQ(c.celle[4], "1.500.000          12.000");
    in.superstar = "9";
    EXPECT_TRUE(controllaEstrazione(GrigliaArchivio{}, in).ok());
}

TEST(DrawEntry, BadDrawsAreRefusedNamingTheField) {
    // The only draw is dated 10-06-2016, earlier than the typical 05-12-2016, so the unchanged
    // input passes and each case fails for its own change.
    const GrigliaArchivio g = grigliaCon({"01-02-03-04-05-069010-06-2016"});
    struct Caso {
        const char* nome;
        // Lambdas without captures convert to this plain function pointer; a case can thus change
        // several fields at once, as the date ones do.
        void (*cambia)(InserimentoEstrazione&);
        const char* parola;  // a word of the message
        // Boxes count from 0: day, month and year are 0 to 2, the six numbers 3 to 8, the Jolly 9
        // and the SuperStar 10. For example numeri[2] is box 5.
        int casella;         // the box at fault
    };
    // Some faults concern a whole date rather than one field: 31 February has a day and a month
    // that are each in range, and it is reported on the day box, as is a date not later than the
    // last draw. An equal date is refused too.
    const Caso casi[] = {
        {"day 0", [](InserimentoEstrazione& i) { i.giorno = "0"; }, "giorno", 0},
        {"day 32", [](InserimentoEstrazione& i) { i.giorno = "32"; }, "giorno", 0},
        {"month 13", [](InserimentoEstrazione& i) { i.mese = "13"; }, "mese", 1},
        {"year 999", [](InserimentoEstrazione& i) { i.anno = "999"; }, "anno", 2},
        {"31 February", [](InserimentoEstrazione& i) { i.giorno = "31", i.mese = "2"; }, "esiste",
         0},
        {"before the last draw", [](InserimentoEstrazione& i) { i.anno = "2015"; }, "ultima", 0},
        {"same day as the last draw",
         [](InserimentoEstrazione& i) { i.giorno = "10", i.mese = "6", i.anno = "2016"; }, "ultima",
         0},
        {"number 0", [](InserimentoEstrazione& i) { i.numeri[2] = "0"; }, "3° numero", 5},
        {"number 91", [](InserimentoEstrazione& i) { i.numeri[5] = "91"; }, "6° numero", 8},
        {"empty number", [](InserimentoEstrazione& i) { i.numeri[0] = ""; }, "1° numero", 3},
        {"two equal numbers", [](InserimentoEstrazione& i) { i.numeri[1] = "3"; },
         "Il numero 3 è inserito due volte.", 4},
        {"Jolly among the numbers", [](InserimentoEstrazione& i) { i.jolly = "25"; }, "Jolly", 9},
        {"Jolly empty", [](InserimentoEstrazione& i) { i.jolly = ""; }, "Jolly", 9},
        {"SuperStar 91", [](InserimentoEstrazione& i) { i.superstar = "91"; }, "SuperStar", 10},
    };
    for (const auto& caso : casi) {
        auto in = tipica();
        caso.cambia(in);
        auto c = controllaEstrazione(g, in);
        EXPECT_FALSE(c.ok()) << caso.nome;
        EXPECT_NE(c.errore.find(caso.parola), std::string::npos) << caso.nome << ": " << c.errore;
        EXPECT_EQ(c.casella, caso.casella) << caso.nome;
    }
    EXPECT_TRUE(controllaEstrazione(g, tipica()).ok());
}

// A repetition is a notice and not a refusal: ok() stays true and ripetuta carries the earlier
// date. The matching row is not the last one, so the search has to look further back.
TEST(DrawEntry, ARepeatedDrawIsFlaggedWithItsDate) {
    const GrigliaArchivio g =
        grigliaCon({"03-14-25-36-47-580910-06-2016", "01-02-03-04-05-069012-06-2016"});
    auto c = controllaEstrazione(g, tipica());
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.ripetuta, "10-06-2016");
}

TEST(DrawEntry, DeletingTheLastDrawRewindsTheDelays) {
    TempDataRoot t;
    auto righe = test::archivioSintetico(60, 7);
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileArchivio), righe));
    GrigliaArchivio g = leggiArchivio(t.root());
    ASSERT_EQ(g.RigheArchivio, 60);
    const auto prima = g.ritardi;
    // A copy, not a reference: the row leaves the grid with the deletion below, and its cells are
    // needed afterwards.
    const auto ultima = g.righe.back();

    ASSERT_TRUE(eliminaUltimaEstrazione(g));
    EXPECT_EQ(g.RigheArchivio, 59);
    EXPECT_NE(g.ritardi, prima);
    // Adding the same draw again gives back the same values, "Somma ritardi" included.
    ASSERT_TRUE(aggiungiRigaGriglia(g, ultima.celle()));
    EXPECT_EQ(g.righe.back().valori, ultima.valori);
    EXPECT_EQ(g.ritardi, prima);

    GrigliaArchivio vuota;
    EXPECT_FALSE(eliminaUltimaEstrazione(vuota));
}

TEST(DrawEntry, AnAddedDrawHasTheValuesItGetsAfterSavingAndReading) {
    TempDataRoot t;
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(40, 3)));
    GrigliaArchivio g = leggiArchivio(t.root());
    auto in = tipica();
    // The date must fall after the last synthetic draw, or the check would refuse it.
    in.anno = "2030";
    auto c = controllaEstrazione(g, in);
    ASSERT_TRUE(c.ok()) << c.errore;
    ASSERT_TRUE(aggiungiEstrazione(g, c));
    ASSERT_EQ(salvaArchivio(t.root(), g), EsitoSalvaArchivio::Salvato);
    GrigliaArchivio riletta = leggiArchivio(t.root());
    ASSERT_EQ(riletta.RigheArchivio, 41);
    // Values computed while adding one row must equal those computed when the whole file is read
    // again.
    EXPECT_EQ(riletta.righe.back().valori, g.righe.back().valori);
    EXPECT_EQ(riletta.righe.back().celle()[1], "03-14-25-36-47-58");
}

TEST(DrawEntry, ThousandsGrouping) {
    EXPECT_EQ(raggruppaMigliaia(""), "");
    EXPECT_EQ(raggruppaMigliaia("000"), "");
    EXPECT_EQ(raggruppaMigliaia("999"), "999");
    EXPECT_EQ(raggruppaMigliaia("1000"), "1.000");
    EXPECT_EQ(raggruppaMigliaia("12345678"), "12.345.678");
    // The key is year, month and day read as one number, 2016 * 10000 + 2 * 100 + 29, so keys sort
    // by date. A date that does not exist, or a blank one, converts to false.
    EXPECT_EQ(chiaveData("29-02-2016"), 20160229);
    EXPECT_FALSE(chiaveData("29-02-2015"));
    EXPECT_FALSE(chiaveData("          "));
}

}  // namespace
}  // namespace klb

#include "core/archive/download_merge.h"
#include "core/archive/publish_export.h"

namespace klb {
namespace {

TEST(PublishExport, TailAfter10710LinesAndVersionFile) {
    test::TempDataRoot t;
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(10712)));
    GrigliaArchivio g = leggiArchivio(t.root());
    const auto cartella = t.path() / "pub";
    std::string err;
    // No versione.txt: nothing is written.
    EXPECT_FALSE(esportaPubblicazione(t.root(), g, cartella, "311", "01/02/2027", &err));
    EXPECT_FALSE(std::filesystem::exists(cartella / "archivio.txt"));
    ASSERT_TRUE(writeTextLines(cartella / "versione.txt", {"310", "10000", "Avviso agli utenti"}));
    // Two deletions take the grid from 10712 rows to 10710, exactly where the published tail
    // begins, so archivio.txt comes out empty while versione.txt still gives the total.
    ASSERT_TRUE(eliminaUltimaEstrazione(g));
    ASSERT_TRUE(eliminaUltimaEstrazione(g));
    ASSERT_TRUE(esportaPubblicazione(t.root(), g, cartella, "311", "01/02/2027", &err)) << err;
    EXPECT_EQ(readTextLines(cartella / "archivio.txt")->size(), 0u);
    // Version and total are replaced and the date is added; the notice in the third line is
    // carried over from the existing file.
    EXPECT_EQ(*readTextLines(cartella / "versione.txt"),
              (std::vector<std::string>{"311", "10710", "Avviso agli utenti", "01/02/2027"}));
    // The archive before the export is kept once; exports of the same grid
    // again keep no copy of it.
    ASSERT_EQ(copieArchivio(t.root()).size(), 1u);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(esportaPubblicazione(t.root(), g, cartella, "311", "01/02/2027", &err)) << err;
    EXPECT_EQ(copieArchivio(t.root()).size(), 1u);
    // The disk fails the folder's flush after archivio.txt is in place: the
    // export goes on to versione.txt, and says what the disk reported.
    setTestFault({TestFault::Tipo::CartellaNonSalvata, "archivio.txt"});
    const bool fatto = esportaPubblicazione(t.root(), g, cartella, "312", "02/02/2027", &err);
    // Cleared before anything is asserted, so the fault cannot reach later file operations; that
    // is why the outcome is kept in a variable first.
    setTestFault({});
    EXPECT_TRUE(fatto);
    EXPECT_NE(err.find("archivio.txt è stato sostituito, ma il disco ha segnalato"),
              std::string::npos)
        << err;
    EXPECT_EQ(readTextLines(cartella / "versione.txt")->front(), "312");
}

// What is published is merged into every user's archive: a line the download
// refuses, which stops every merge, is not published, though every reader
// of the archive takes it (a Jolly 00, a 31-02, dates out of order).
TEST(PublishExport, NoLineTheDownloadRefusesIsPublished) {
    const std::vector<std::string> sane = test::archivioSintetico(10713);
    // The Jolly sits at offset 17, right after the numbers, and the date at 19. The line is taken
    // by value, so sane stays intact for the repair further on.
    const auto conJolly = [](std::string l, const char* j) { return l.replace(17, 2, j); };
    const auto conData = [](std::string l, const char* d) { return l.replace(19, 10, d); };
    struct Caso {
        std::size_t riga;  // from 1
        std::string linea;
        std::string detto;
    };
    for (const auto& [riga, linea, detto] : std::vector<Caso>{
             {10712, conJolly(sane[10711], "00"),
              "la riga 10712 di vrel\\archivio.cna non è un'estrazione: Jolly 00 non valido"},
             {10713, conData(sane[10712], "31-02-2009"),
              "la riga 10713 di vrel\\archivio.cna non è un'estrazione: data 31-02-2009 non "
              "esiste"},
             {10713, conData(sane[10712], sane[10711].substr(19, 10).c_str()),
              "la riga 10713 di vrel\\archivio.cna non ha una data che segue quella"}}) {
        SCOPED_TRACE(linea);
        test::TempDataRoot t;
        std::vector<std::string> righe = sane;
        righe[riga - 1] = linea;
        ASSERT_TRUE(writeTextLines(t.root().resolve(kFileArchivio), righe));
        // Every reader takes the line as a draw.
        ASSERT_TRUE(leggiFileArchivio(t.root()).scartate.empty());
        const auto cartella = t.path() / "pub";
        ASSERT_TRUE(writeTextLines(cartella / "versione.txt", {"310", "10000", "Avviso"}));
        GrigliaArchivio g = leggiArchivio(t.root());
        std::string err;
        EXPECT_FALSE(esportaPubblicazione(t.root(), g, cartella, "311", "01/02/2027", &err));
        EXPECT_NE(err.find("Archivio non pubblicato: " + detto), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(cartella / "archivio.txt"));
        // Mended, it is published, and the download merges it.
        ASSERT_TRUE(correggiRigaGriglia(g, static_cast<int>(riga) - g.RigheEscluse,
                                        celleDaRiga(sane[riga - 1])));
        ASSERT_TRUE(esportaPubblicazione(t.root(), g, cartella, "311", "01/02/2027", &err)) << err;
        const EsitoUnione u = unisciCoda(std::vector<std::string>(sane.begin(), sane.end() - 2),
                                         *readFileBytes(cartella / "archivio.txt"));
        EXPECT_EQ(u.stato, EsitoUnione::Stato::Unito) << u.motivo;
    }
}

}  // namespace
}  // namespace klb
