// Personal archives, backup and restore of the archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "core/archive/archive_file.h"
#include "core/archive/backup.h"
#include "core/archive/personal_archives.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/testutil.h"

namespace klb {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDataRoot;
using test::TempDir;
using test::writeFile;

TEST(PersonalArchives, ListLoadAndFigures) {
    TempDataRoot t;
    writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(5));
    writeFile(t.root().resolve(kFileSelezione), "x\r\n");
    writeFile(t.root().resolve("vrel\\Mio.CNA"), "02-04-07-09-10-125501-01-2009\r\n");
    writeFile(t.root().resolve("vrel\\abc.cna"), "");
    writeFile(t.root().resolve("vrel\\quadri.csv"), "");
    EXPECT_EQ(elencaArchiviPersonali(t.root()),
              (std::vector<std::string>{"abc", "archivio", "mio"}));

    auto rows = caricaArchivioPersonale(t.root(), "mio");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    const RigaPersonale& r = (*rows)[0];
    EXPECT_EQ(r.pari, 4);
    EXPECT_EQ(r.dispari, 2);
    EXPECT_EQ(r.interruzioni, 2);
    EXPECT_EQ(r.numeri, "02-04-07-09-10-12");
    EXPECT_EQ(r.jolly, "55");
    EXPECT_EQ(r.data, "01-01-2009");
    EXPECT_FALSE(caricaArchivioPersonale(t.root(), "manca"));
    EXPECT_TRUE(caricaArchivioPersonale(t.root(), "abc")->empty());
    // A file saved by another editor with a UTF-8 mark reads as the same row.
    writeFile(t.root().resolve("vrel\\bom.cna"),
              "\xEF\xBB\xBF"
              "02-04-07-09-10-125501-01-2009\r\n");
    auto bom = caricaArchivioPersonale(t.root(), "bom");
    ASSERT_TRUE(bom && bom->size() == 1u);
    EXPECT_EQ((*bom)[0].numeri, r.numeri);
    EXPECT_EQ((*bom)[0].pari, r.pari);
    // A line that is no draw is left out and named, as every reader does.
    writeFile(t.root().resolve("vrel\\danno.cna"),
              "02-04-07-09-10-125501-01-2009\r\n01-  -03-99-05-069001-01-2009\r\n\r\n");
    std::string problema;
    auto danno = caricaArchivioPersonale(t.root(), "danno", &problema);
    ASSERT_TRUE(danno);
    ASSERT_EQ(danno->size(), 2u);  // the draw and the empty line
    EXPECT_EQ((*danno)[1].numeri, "");
    EXPECT_NE(problema.find("vrel\\danno.cna è danneggiato alla riga 2"), std::string::npos)
        << problema;
    EXPECT_TRUE(caricaArchivioPersonale(t.root(), "mio", &problema));
    EXPECT_EQ(problema, "");
}

RigaPersonale rigaDi(const std::string& line) { return rigaPersonale(*analizzaRiga(line), line); }

// A saved draw reads back as itself: every cell is written at its place, so
// a blank field or a number written with a blank does not shift the rest.
TEST(PersonalArchives, SavedDrawsReadBackAsThemselves) {
    const std::vector<std::string> archivio = {
        "01-02-03-04-05-06  01-01-2009",    // blank Jolly
        " 1-02-03-04-05- 69001-01-2009",    // numbers of one digit
        "01-02-03-04-05-0690          45",  // blank date, a SuperStar
        "10-20-30-40-50-6090 1-01-2009",    // a one-digit day
        "",                                 // an empty draw
        "05-12-33-45-67-890702-05-2009  ",  // blank SuperStar, trailing blanks
        "05-12-33-45-67-890702-05-200945      1.234.567",
        "01-02-03-04-05-6",  // the last number cut short at the line's end
    };
    TempDataRoot t;
    writeTextLines(t.root().resolve(kFileArchivio), archivio);
    const auto rows = *caricaArchivioPersonale(t.root(), "archivio");
    ASSERT_EQ(rows.size(), archivio.size());
    std::string err;
    ASSERT_TRUE(
        salvaArchivioPersonale(t.root(), "copia", rows, std::vector<bool>(rows.size(), true), &err))
        << err;
    const LetturaEstrazioni prima = leggiFileArchivio(t.root());
    const LetturaEstrazioni dopo =
        leggiEstrazioni(t.root().resolve("vrel\\copia.cna"), "vrel\\copia.cna");
    EXPECT_EQ(dopo.errore, "");
    ASSERT_EQ(dopo.estrazioni.size(), prima.estrazioni.size());
    const auto copia = *caricaArchivioPersonale(t.root(), "copia");
    for (std::size_t i = 0; i < archivio.size(); ++i) {
        SCOPED_TRACE(archivio[i]);
        const Estrazione& a = prima.estrazioni[i];
        const Estrazione& b = dopo.estrazioni[i];
        EXPECT_EQ(b.numeri, a.numeri);
        EXPECT_EQ(b.jolly, a.jolly);
        EXPECT_EQ(b.data, a.data);
        EXPECT_EQ(std::tie(b.giorno, b.mese, b.anno), std::tie(a.giorno, a.mese, a.anno));
        EXPECT_EQ(b.superstar, 0);  // not kept, nor the prize text
        // The line's first 29 characters, without trailing blanks.
        std::string attesa = archivio[i].substr(0, 29);
        while (!attesa.empty() && attesa.back() == ' ') attesa.pop_back();
        EXPECT_EQ(dopo.righe[i], attesa);
        EXPECT_EQ(copia[i].numeri, rows[i].numeri);
        EXPECT_EQ(trim(copia[i].jolly), trim(rows[i].jolly));
        EXPECT_EQ(copia[i].pari, rows[i].pari);
    }
    EXPECT_EQ(rows[1].numeri, " 1-02-03-04-05- 6");
    EXPECT_EQ(rows[1].dispari, 3);
}

TEST(PersonalArchives, ConditionsSelectByOr) {
    std::vector<RigaPersonale> rows = {
        rigaDi("02-04-06-09-11-135501-01-2009"),   // 3 even, 1 change
        rigaDi("02-04-06-08-10-125501-01-2009"),   // all even
        rigaDi("01-02-03-04-05-065501-01-2009"),   // 3 even, 5 changes
        rigaDi("02-04-06-08-11-135501-01-2009")};  // 4 even
    CondizioniPersonali c{};
    EXPECT_EQ(applicaCondizioni(rows, c), (std::vector<bool>{false, false, false, false}));
    c[0][3] = true;  // "Segni Pari" 3
    c[2][0] = true;  // "Interruzioni" 0
    EXPECT_EQ(applicaCondizioni(rows, c), (std::vector<bool>{true, true, true, false}));
}

TEST(PersonalArchives, SaveNamesAndDelete) {
    TempDataRoot t;
    writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(6, 2, 0));
    auto rows = *caricaArchivioPersonale(t.root(), "archivio");
    std::vector<bool> sel = {true, false, true, false, false, true};
    std::string err;
    EXPECT_FALSE(salvaArchivioPersonale(t.root(), "archivio", rows, sel, &err));
    EXPECT_NE(err.find("archivio"), std::string::npos);
    EXPECT_FALSE(salvaArchivioPersonale(t.root(), "archivio2", rows, sel, &err));
    EXPECT_FALSE(salvaArchivioPersonale(t.root(), "../fuori", rows, sel, &err));
    EXPECT_FALSE(salvaArchivioPersonale(t.root(), "", rows, sel, &err));
    EXPECT_FALSE(fs::exists(t.root().resolve(kFileSelezione)));

    ASSERT_TRUE(salvaArchivioPersonale(t.root(), "tre scelte", rows, sel, &err)) << err;
    auto lines = *readTextLines(t.root().resolve("vrel\\tre scelte.cna"));
    ASSERT_EQ(lines.size(), 3u);
    const auto arc = test::archivioSintetico(6, 2, 0);
    for (int i : {0, 1, 2}) EXPECT_EQ(lines[i].size(), 29u);
    EXPECT_EQ(lines[1], arc[2].substr(0, 29));
    EXPECT_TRUE(archivioPersonaleEsiste(t.root(), "tre scelte"));

    EXPECT_FALSE(eliminaArchivioPersonale(t.root(), "archivio", &err));
    EXPECT_FALSE(eliminaArchivioPersonale(t.root(), "archivio2", &err));
    EXPECT_TRUE(fs::exists(t.root().resolve(kFileArchivio)));
    EXPECT_TRUE(eliminaArchivioPersonale(t.root(), "tre scelte", &err));
    EXPECT_EQ(elencaArchiviPersonali(t.root()), (std::vector<std::string>{"archivio"}));
    EXPECT_FALSE(eliminaArchivioPersonale(t.root(), "tre scelte", &err));
}

TEST(Backup, CopyToAFolderAndRestoreFromIt) {
    TempDataRoot t;
    TempDir disk;
    std::string err;
    StatoArchivio s;
    // No archive yet, or an empty one: nothing to copy, said as such; a
    // folder in its place is a failed copy.
    EXPECT_EQ(backupArchivio(t.root(), disk.path(), &err), EsitoBackup::NessunArchivio);
    EXPECT_EQ(err,
              "L'archivio vrel\\archivio.cna non c'è ancora: non c'è nessuna estrazione da "
              "copiare.");
    writeFile(t.root().resolve(kFileArchivio), "");
    EXPECT_EQ(backupArchivio(t.root(), disk.path(), &err), EsitoBackup::NessunArchivio);
    EXPECT_EQ(err, "L'archivio vrel\\archivio.cna è vuoto: non c'è nessuna estrazione da copiare.");
    fs::remove(t.root().resolve(kFileArchivio));
    fs::create_directories(t.root().resolve(kFileArchivio));
    EXPECT_EQ(backupArchivio(t.root(), disk.path(), &err), EsitoBackup::ErroreCopia);
    EXPECT_NE(err.find("cartella"), std::string::npos) << err;
    fs::remove(t.root().resolve(kFileArchivio));
    EXPECT_FALSE(fs::exists(disk.path() / "archivio.cna"));

    auto lines = test::archivioSintetico(40, 9, 10);
    writeTextLines(t.root().resolve(kFileArchivio), lines);
    ASSERT_EQ(backupArchivio(t.root(), disk.path() / "sub", &err), EsitoBackup::Copiato) << err;
    const fs::path copy = disk.path() / "sub" / "archivio.cna";
    EXPECT_EQ(readFile(copy), readFile(t.root().resolve(kFileArchivio)));

    // The archive then changes; the restore brings back the copy, keeps the
    // replaced archive and rebuilds the selection and the delays.
    writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(3, 4));
    const std::string replaced = readFile(t.root().resolve(kFileArchivio));
    ASSERT_EQ(ripristinaArchivio(t.root(), copy, s, &err), EsitoRipristino::Ripristinato) << err;
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), readFile(copy));
    EXPECT_EQ(readFile(t.root().resolve(kFileCopiaArchivio)), replaced);
    EXPECT_EQ(s.NumColVincenti, 40);
    EXPECT_EQ(s.selezione.size(), 40u);
    EXPECT_TRUE(fs::exists(t.root().resolve("klb\\archivio.cna")));
}

TEST(Backup, RestoreValidatesTheWholeFile) {
    TempDataRoot t;
    TempDir disk;
    StatoArchivio s;
    auto lines = test::archivioSintetico(20, 9, 0);
    writeTextLines(t.root().resolve(kFileArchivio), lines);
    const std::string before = readFile(t.root().resolve(kFileArchivio));
    std::string err;

    writeFile(disk.path() / "archivio.cna", "");
    EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err),
              EsitoRipristino::FileVuoto);
    auto bad = lines;
    bad[15] = "01-02-03-04-05-979002-05-1874";
    writeTextLines(disk.path() / "archivio.cna", bad);
    EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err),
              EsitoRipristino::NonValido);
    EXPECT_NE(err.find("riga 16"), std::string::npos);
    writeFile(disk.path() / "archivio.cna", "una lettera qualunque di prova\r\n");
    EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err),
              EsitoRipristino::NonValido);
    EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "manca.cna", s, &err),
              EsitoRipristino::ErroreCopia);
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), before);
    EXPECT_FALSE(fs::exists(t.root().resolve(kFileCopiaArchivio)));

    // An archive that starts with draws carrying a SuperStar is accepted.
    writeTextLines(disk.path() / "archivio.cna", lines);
    EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err),
              EsitoRipristino::Ripristinato);
    // So is a copy another editor saved with a UTF-8 mark: the readers pass it over.
    writeFile(disk.path() / "archivio.cna",
              "\xEF\xBB\xBF" + readFile(disk.path() / "archivio.cna"));
    EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err),
              EsitoRipristino::Ripristinato)
        << err;
    EXPECT_EQ(leggiFileArchivio(t.root()).estrazioni.size(), lines.size());
}

// The restore refuses a copy exactly when the reading of draws names one of
// its lines, with that reading's message; what the readers take it takes.
TEST(Backup, RestoreRefusesWhatTheReadingNames) {
    const std::string d = "01-02-03-04-05-069002-05-1874";
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        std::size_t danneggiata;  // 0: restored
    };
    const Caso casi[] = {
        {"a line with leading blanks", {d, "  " + d, d}, 2},
        {"a number above 90", {d, d, "01-02-03-04-05-919002-05-1874"}, 3},
        {"a text line first", {"Estrazioni", d}, 1},
        {"a number written with a blank", {d, " 1-02-03-04-05-069002-05-1874"}, 0},
        {"an empty first line and an empty last line", {"", d, d, ""}, 0},
        {"a draw with no date, a draw with a prize",
         {"01-02-03-04-05-0690", "05-12-33-45-67-890702-05-200945      1.234.567"},
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempDataRoot t;
        TempDir disk;
        const fs::path copia = disk.path() / "archivio.cna";
        writeTextLines(copia, c.righe);
        StatoArchivio s;
        std::string err;
        const EsitoRipristino esito = ripristinaArchivio(t.root(), copia, s, &err);
        const LetturaEstrazioni letta = leggiEstrazioni(copia, messageFileName(copia));
        if (c.danneggiata == 0) {
            EXPECT_EQ(esito, EsitoRipristino::Ripristinato) << err;
            // Restored, every reader takes every line.
            EXPECT_EQ(leggiFileArchivio(t.root()).errore, "");
            EXPECT_EQ(s.selezione.size(), c.righe.size());
            continue;
        }
        EXPECT_EQ(esito, EsitoRipristino::NonValido);
        EXPECT_EQ(err, letta.dannoAllaRiga(c.danneggiata));
        EXPECT_NE(err.find("archivio.cna"), std::string::npos) << err;
        EXPECT_NE(err.find("riga " + std::to_string(c.danneggiata)), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(t.root().resolve(kFileArchivio)));
    }
    // A copy of nothing but empty lines holds no draw: it is no archive.
    TempDataRoot t;
    TempDir disk;
    writeFile(disk.path() / "archivio.cna", "\r\n  \r\n");
    StatoArchivio s;
    std::string err;
    EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err),
              EsitoRipristino::NonValido);
    EXPECT_NE(err.find("non contiene estrazioni"), std::string::npos);
}

TEST(Backup, RestoreFollowsTheSavedSearchSettings) {
    TempDataRoot t;
    TempDir disk;
    writeTextLines(disk.path() / "archivio.cna", test::archivioSintetico(50, 1, 0));
    auto imp = ImpostazioniRicerca::predefinite(50);
    imp.selezione = true;
    imp.primaRiga = 41;
    imp.ultimaRiga = 50;
    ASSERT_TRUE(salvaImpostazioniRicerca(t.root(), imp));
    StatoArchivio s;
    ASSERT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s),
              EsitoRipristino::Ripristinato);
    EXPECT_EQ(s.NumColVincenti, 10);
}

}  // namespace
}  // namespace klb
