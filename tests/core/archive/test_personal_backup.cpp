// Personal archives, backup and restore of the archive.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/archive/archive_file.h"
#include "core/archive/backup.h"
#include "core/archive/personal_archives.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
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
    // Fields outside 1..90 count for nothing.
    auto blank = rigaPersonale("01-  -03-99-05-069001-01-2009");
    EXPECT_EQ(blank.numeri, "01-03-05-06-");
    EXPECT_EQ(blank.pari + blank.dispari, 4);
}

TEST(PersonalArchives, ConditionsSelectByOr) {
    std::vector<RigaPersonale> rows = {
        rigaPersonale("02-04-06-09-11-135501-01-2009"),   // 3 even, 1 change
        rigaPersonale("02-04-06-08-10-125501-01-2009"),   // all even
        rigaPersonale("01-02-03-04-05-065501-01-2009"),   // 3 even, 5 changes
        rigaPersonale("02-04-06-08-11-135501-01-2009")};  // 4 even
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
    EXPECT_FALSE(backupArchivio(t.root(), disk.path(), &err));  // no archive yet

    auto lines = test::archivioSintetico(40, 9, 10);
    writeTextLines(t.root().resolve(kFileArchivio), lines);
    ASSERT_TRUE(backupArchivio(t.root(), disk.path() / "sub", &err)) << err;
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
