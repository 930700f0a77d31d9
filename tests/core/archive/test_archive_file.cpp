// The archive file: line layout, the editor's read and save, damaged lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_state.h"
#include "core/archive/working_selection.h"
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
    // A line without its six numbers is no draw.
    for (const auto& [riga, problema] : std::vector<std::pair<std::string, std::string>>{
             {"", "riga vuota"},
             {"   ", "riga vuota"},
             {"12 34", "numero 3 mancante"},
             {"xx-02-03-04-05-069002-05-1874", "numero 1 mancante"},
             {"01-02-03", "numero 4 mancante"},
             {"00-02-03-04-05-069002-05-1874", "numero 0 non valido"},
             {"garbage", "numero 1 mancante"}}) {
        why.clear();
        EXPECT_FALSE(analizzaRiga(riga, &why)) << riga;
        EXPECT_EQ(why, problema) << riga;
    }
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

// A number above 90 and a line that is no draw at all are the same damage:
// the editor shows the line (in red) and stops there, naming it.
TEST(ArchiveFile, ADamagedLineStopsTheReadingAndTheSaveIsRefused) {
    for (const auto& [riga, problema] : std::vector<std::pair<std::string, std::string>>{
             {"01-02-03-04-05-999002-05-1874", "numero 99 non valido"},
             {"xx-02-03-04-05-069002-05-1874", "numero 1 mancante"},
             {"12 34", "numero 3 mancante"},
             {"garbage", "numero 1 mancante"}}) {
        SCOPED_TRACE(riga);
        TempDataRoot t;
        auto lines = test::archivioSintetico(20);
        lines[11] = riga;
        writeTextLines(t.root().resolve(kFileArchivio), lines);
        const std::string before = readFile(t.root().resolve(kFileArchivio));

        GrigliaArchivio g = leggiArchivio(t.root());
        EXPECT_EQ(g.RigheArchivio, 12);  // the damaged line included
        EXPECT_EQ(g.rigaDanneggiata, 12u);
        EXPECT_EQ(g.errore,
                  "Il file vrel\\archivio.cna è danneggiato alla riga 12: " + problema + ".");
        std::string msg;
        EXPECT_EQ(salvaArchivio(t.root(), g, &msg), EsitoSalvaArchivio::LetturaIncompleta);
        EXPECT_NE(msg.find("12"), std::string::npos);
        EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), before);

        LetturaEstrazioni r = leggiEstrazioni(t.root().resolve(kFileArchivio), kFileArchivio);
        EXPECT_FALSE(r.completa());
        EXPECT_EQ(r.righe, 20u);
        EXPECT_EQ(r.estrazioni.size(), 11u);
        EXPECT_EQ(r.rigaDanneggiata, 12u);
        // The statistics' reading passes over a line that is no draw.
        EXPECT_EQ(r.conCampiSaltati.size(), riga.starts_with("01") ? 20u : 19u);
    }
}

// The archive's one reading names a folder in the file's place and every
// line that is no draw; an empty line is passed over without a word. Only
// draws reach the working selection, and the editor keeps every line.
TEST(ArchiveFile, TheArchivesReadingNamesWhatIsNoDraw) {
    TempDataRoot t;
    const auto path = t.root().resolve(kFileArchivio);
    LetturaArchivio l = leggiFileArchivio(t.root());  // none yet: nothing wrong
    EXPECT_FALSE(l.aperto);
    EXPECT_EQ(l.errore, "");

    fs::create_directories(path);
    l = leggiFileArchivio(t.root());
    EXPECT_FALSE(l.aperto);
    EXPECT_EQ(l.errore,
              "Impossibile leggere il file vrel\\archivio.cna: al suo posto c'\xC3\xA8 una "
              "cartella.");
    GrigliaArchivio g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheArchivio, 0);
    EXPECT_EQ(g.errore, l.errore);
    StatoArchivio s;
    ASSERT_TRUE(scriviTuttoArchivio(t.root(), s));
    EXPECT_EQ(s.NumColVincenti, 0);
    EXPECT_EQ(s.erroreArchivio, l.errore);
    fs::remove(path);

    auto lines = test::archivioSintetico(6);
    lines.insert(lines.begin() + 2, "12 34");
    lines.insert(lines.begin() + 4, "");
    lines.insert(lines.begin() + 5, "xx-02-03-04-05-069002-05-1874");
    writeTextLines(path, lines);  // 9 lines: 3 and 6 no draws, 5 empty
    l = leggiFileArchivio(t.root());
    EXPECT_TRUE(l.aperto);
    EXPECT_EQ(l.righe.size(), 9u);
    EXPECT_EQ(l.scartate, (std::vector<std::size_t>{3, 6}));
    EXPECT_EQ(l.errore,
              "Il file vrel\\archivio.cna è danneggiato alla riga 3: numero 3 mancante. Le righe "
              "che non sono estrazioni sono 2 e non sono contate.");
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(l.estrazione(i), i != 2 && i != 4 && i != 5) << i;

    ASSERT_TRUE(scriviTuttoArchivio(t.root(), s));
    EXPECT_EQ(s.NumColVincenti, 6);
    EXPECT_EQ(s.erroreArchivio, l.errore);
    const LetturaEstrazioni sel = leggiSelezione(t.root());
    EXPECT_TRUE(sel.completa()) << sel.errore;
    EXPECT_EQ(sel.estrazioni.size(), 6u);
    // The search settings' range counts archive lines; their preview and
    // their selection pass over the same lines.
    const ImpostazioniRicerca imp = ImpostazioniRicerca::predefinite(9);
    EXPECT_EQ(contaConcorsiInGioco(l.righe, imp).conteggio, 6);
    EXPECT_EQ(selezioneConcorsi(l.righe, imp).size(), 6u);

    g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheArchivio, 3);  // up to the first line that is no draw
    EXPECT_EQ(g.rigaDanneggiata, 3u);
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
