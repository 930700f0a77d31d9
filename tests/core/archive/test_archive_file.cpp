// The archive file: line layout, the editor's read and save, damaged lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/archive/archive_file.h"
#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "core/testutil.h"

namespace klb {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDataRoot;
using test::writeFile;

const char* kLineaNuova = "05-12-33-45-67-891502-05-200907      1.234.567          50.000";

TEST(ArchiveFile, LineLayoutRoundTrip) {
    auto e = analizzaRiga(kLineaNuova);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->numeri, (Colonna{5, 12, 33, 45, 67, 89}));
    EXPECT_EQ(e->jolly, 15);
    EXPECT_EQ(e->data, "02-05-2009");
    EXPECT_EQ(e->giorno, 2);
    EXPECT_EQ(e->mese, 5);
    EXPECT_EQ(e->anno, 2009);
    EXPECT_EQ(e->superstar, 7);
    EXPECT_EQ(e->premi, "1.234.567          50.000");
    EXPECT_EQ(formattaRigaArchivio(*e), kLineaNuova);

    auto old = analizzaRiga("01-02-03-04-05-069002-05-1874");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->superstar, 0);
    EXPECT_EQ(formattaRigaArchivio(*old), "01-02-03-04-05-069002-05-1874");

    std::string why;
    EXPECT_FALSE(analizzaRiga("01-02-03-04-05-959002-05-1874", &why));
    EXPECT_EQ(why, "numero 95 non valido");
    auto empty = analizzaRiga("");  // an empty line is an empty draw
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->numeri, Colonna{});
}

TEST(ArchiveFile, CellsAndLinesAsTheEditorWritesThem) {
    const std::string line = kLineaNuova;
    auto c = celleDaRiga(line);
    EXPECT_EQ(c[0], "02-05-2009");
    EXPECT_EQ(c[1], "05-12-33-45-67-89");
    EXPECT_EQ(c[2], "15");
    EXPECT_EQ(c[3], "07");
    EXPECT_EQ(c[4], "1.234.567          50.000");
    EXPECT_EQ(rigaDaCelle(c), line);

    // An old 29-character line comes back as the same 29 characters.
    const std::string old = "01-02-03-04-05-069002-05-1874";
    EXPECT_EQ(celleDaRiga(old)[3], "  ");
    EXPECT_EQ(rigaDaCelle(celleDaRiga(old)), old);
    // A prize text longer than 31 characters keeps its first 31.
    const std::string longPrize = old + "01      " + std::string(40, '9');
    EXPECT_EQ(rigaDaCelle(celleDaRiga(longPrize)), old + "01      " + std::string(31, '9'));
    // Montepremi empty, Jackpot not: the Jackpot starts at column 38.
    std::array<std::string, 5> jack = {"02-05-2009", "05-12-33-45-67-89", "15", "07",
                                       "                   50.000"};
    EXPECT_EQ(rigaDaCelle(jack).substr(37), "50.000");
    EXPECT_EQ(rigaDaCelle(celleDaRiga("")), "");
}

TEST(ArchiveFile, ReadsTheLast4500DrawsAndSavesTheRestUnchanged) {
    TempDataRoot t;
    auto lines = test::archivioSintetico(4501, 7, 3000);
    lines[0] = "01-02-03-04-05-069002-05-1874";
    lines[10] = "";  // an empty line is shown as an empty row
    writeTextLines(t.root().resolve(kFileArchivio), lines);
    GrigliaArchivio g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheEscluse, 1);
    EXPECT_EQ(g.RigheArchivio, 4500);
    EXPECT_EQ(g.rigaDanneggiata, 0u);
    EXPECT_EQ(g.righe[9].celle[1], std::string(17, ' '));
    EXPECT_EQ(g.righe.front().valori[56], 0);

    const std::string before = readFile(t.root().resolve(kFileArchivio));
    std::string msg;
    ASSERT_EQ(salvaArchivio(t.root(), g, &msg), EsitoSalvaArchivio::Salvato) << msg;
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), before);

    // A draw entered in the editor becomes the last line.
    ASSERT_TRUE(aggiungiRigaGriglia(g, celleDaRiga(kLineaNuova)));
    ASSERT_EQ(salvaArchivio(t.root(), g), EsitoSalvaArchivio::Salvato);
    auto after = readTextLines(t.root().resolve(kFileArchivio));
    ASSERT_EQ(after->size(), 4502u);
    EXPECT_EQ(after->front(), lines[0]);
    EXPECT_EQ(after->back(), kLineaNuova);
    // The pseudo-system is rebuilt with it.
    EXPECT_TRUE(fs::exists(t.root().resolve("klb\\archivio.qdf")));
    // No temporary file is left in the folder.
    for (auto& e : fs::directory_iterator(t.root().resolve("vrel")))
        EXPECT_EQ(e.path().filename().string().find(".archivio"), std::string::npos);
}

TEST(ArchiveFile, ADamagedLineStopsTheReadingAndTheSaveIsRefused) {
    TempDataRoot t;
    auto lines = test::archivioSintetico(20);
    lines[11] = "01-02-03-04-05-999002-05-1874";
    writeTextLines(t.root().resolve(kFileArchivio), lines);
    const std::string before = readFile(t.root().resolve(kFileArchivio));

    GrigliaArchivio g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheArchivio, 12);  // the damaged line included
    EXPECT_EQ(g.rigaDanneggiata, 12u);
    EXPECT_NE(g.errore.find("riga 12"), std::string::npos);
    std::string msg;
    EXPECT_EQ(salvaArchivio(t.root(), g, &msg), EsitoSalvaArchivio::LetturaIncompleta);
    EXPECT_NE(msg.find("12"), std::string::npos);
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), before);

    LetturaEstrazioni r = leggiEstrazioni(t.root().resolve(kFileArchivio), kFileArchivio);
    EXPECT_FALSE(r.completa());
    EXPECT_EQ(r.righe, 20u);
    EXPECT_EQ(r.estrazioni.size(), 11u);
    EXPECT_EQ(r.rigaDanneggiata, 12u);
}

TEST(ArchiveFile, SavingWithAMissingArchiveKeepsTheDrawsEntered) {
    TempDataRoot t;
    GrigliaArchivio g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheArchivio, 0);
    ASSERT_TRUE(aggiungiRigaGriglia(g, celleDaRiga(kLineaNuova)));
    ASSERT_EQ(salvaArchivio(t.root(), g), EsitoSalvaArchivio::Salvato);
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), std::string(kLineaNuova) + "\r\n");
}

TEST(ArchiveFile, AnArchiveShortenedSinceTheReadIsNotOverwritten) {
    TempDataRoot t;
    writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(4510));
    GrigliaArchivio g = leggiArchivio(t.root());
    ASSERT_EQ(g.RigheEscluse, 10);
    writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(5));
    EXPECT_EQ(salvaArchivio(t.root(), g), EsitoSalvaArchivio::ArchivioCambiato);
    EXPECT_EQ(readTextLines(t.root().resolve(kFileArchivio))->size(), 5u);
}

TEST(ArchiveFile, ContestNumbersRestartEachYear) {
    TempDataRoot t;
    const auto path = t.root().resolve(kFileArchivio);
    writeFile(path,
              "01-02-03-04-05-069030-12-2008\r\n01-02-03-04-05-069002-01-2009\r\n"
              "01-02-03-04-05-069004-01-2009\n");
    auto r = leggiEstrazioni(path, kFileArchivio);
    ASSERT_EQ(r.estrazioni.size(), 3u);
    EXPECT_EQ(r.estrazioni[0].concorso, 1);
    EXPECT_EQ(r.estrazioni[1].concorso, 1);
    EXPECT_EQ(r.estrazioni[2].concorso, 2);
}

TEST(ArchiveFile, StrictCheckOfLinesFromOutside) {
    EXPECT_FALSE(controllaRigaArchivio("01-02-03-04-05-069002-05-1874"));
    EXPECT_FALSE(controllaRigaArchivio(kLineaNuova));
    EXPECT_FALSE(controllaRigaArchivio(""));
    EXPECT_TRUE(controllaRigaArchivio("01-02-03-04-05-069002-05-187"));
    EXPECT_TRUE(controllaRigaArchivio("01-02-03-04-05-919002-05-1874"));
    EXPECT_TRUE(controllaRigaArchivio("00-02-03-04-05-069002-05-1874"));
    EXPECT_TRUE(controllaRigaArchivio("01 02-03-04-05-069002-05-1874"));
    EXPECT_TRUE(controllaRigaArchivio("01-02-03-04-05-069032-05-1874"));
    EXPECT_TRUE(controllaRigaArchivio("hello world, this is no archive"));
}

}  // namespace
}  // namespace klb
