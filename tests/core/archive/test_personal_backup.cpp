// Personal archives, backup and restore of the archive.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <set>
#include <tuple>

#include "core/archive/archive_file.h"
#include "core/archive/backup.h"
#include "core/archive/download_merge.h"
#include "core/archive/personal_archives.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
#include "core/base/atomic_file.h"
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
    DettagliRipristino d;
    ASSERT_EQ(ripristinaArchivio(t.root(), copy, s, &err, &d), EsitoRipristino::Ripristinato)
        << err;
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), readFile(copy));
    ASSERT_EQ(copieArchivio(t.root()), std::vector<fs::path>{d.copia});
    EXPECT_EQ(readFile(d.copia), replaced);
    EXPECT_TRUE(d.danneggiate.empty());
    EXPECT_TRUE(d.avviso.empty());
    EXPECT_EQ(s.NumColVincenti, 40);
    EXPECT_EQ(s.selezione.size(), 40u);
    EXPECT_TRUE(fs::exists(t.root().resolve("klb\\archivio.cna")));
}

// A file is restored when one of its lines is a draw, whatever the others
// hold, its first line included; a file with no draw in it, or none within
// the bytes judged, leaves the archive and its copies as they were.
TEST(Backup, RestoreTakesAFileWithADraw) {
    const std::string d29 = "01-02-03-04-05-069002-05-1874";
    const std::string d31 = d29 + "17";
    // Damaged lines of 1 KiB, `n` of them.
    const auto danneggiate = [](std::size_t n) {
        std::string r;
        for (std::size_t k = 0; k < n; ++k) r += std::string(1022, 'x') + "\r\n";
        return r;
    };
    constexpr std::size_t kRighe = kLettiPerRipristino / 1024;
    std::vector<std::size_t> primeRighe(kRighe - 1);
    std::iota(primeRighe.begin(), primeRighe.end(), std::size_t{1});
    struct Caso {
        const char* nome;
        std::string bytes;
        EsitoRipristino esito;
        std::vector<std::size_t> nominate;  // the lines named, once restored
    };
    const Caso casi[] = {
        {"a first draw with its SuperStar",
         d31 + "\r\n" + d31 + "\r\n",
         EsitoRipristino::Ripristinato,
         {}},
        {"a UTF-8 mark before the first draw",
         "\xEF\xBB\xBF" + d29 + "\r\n",
         EsitoRipristino::Ripristinato,
         {}},
        {"an empty first line", "\r\n" + d29 + "\r\n", EsitoRipristino::Ripristinato, {}},
        {"a first line of blanks", "   \r\n" + d31 + "\r\n", EsitoRipristino::Ripristinato, {}},
        {"a damaged first line", "xx\r\n" + d29 + "\r\nyy", EsitoRipristino::Ripristinato, {1, 3}},
        {"29 characters of text first",
         "una lettera qualunque di pro.\r\n" + d29,
         EsitoRipristino::Ripristinato,
         {1}},
        {"a draw within the bytes judged", danneggiate(kRighe - 1) + d29 + "\r\n",
         EsitoRipristino::Ripristinato, primeRighe},
        {"29 characters of text",
         "una lettera qualunque di pro.\r\nresto\r\n",
         EsitoRipristino::NonValido,
         {}},
        {"a draw between blanks", "  " + d29 + "  \r\n", EsitoRipristino::NonValido, {}},
        {"empty lines only", "\r\n  \r\n\r\n", EsitoRipristino::NonValido, {}},
        {"a draw past the bytes judged",
         danneggiate(kRighe) + d29 + "\r\n",
         EsitoRipristino::NonValido,
         {}},
        {"a draw the bound cuts",
         danneggiate(kRighe - 1) + d31 + std::string(6, ' ') + std::string(2000, 'p') + "\r\n",
         EsitoRipristino::NonValido,
         {}},
        {"an empty file", "", EsitoRipristino::FileVuoto, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempDataRoot t;
        TempDir disk;
        const std::string prima = textLinesBytes(test::archivioSintetico(5, 2, 5));
        writeFile(t.root().resolve(kFileArchivio), prima);
        writeFile(disk.path() / "archivio.cna", c.bytes);
        StatoArchivio s;
        std::string err;
        DettagliRipristino d;
        EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err, &d), c.esito);
        EXPECT_EQ(copiaDaRipristinare(c.bytes), c.esito == EsitoRipristino::Ripristinato);
        if (c.esito == EsitoRipristino::Ripristinato) {
            EXPECT_TRUE(readFile(t.root().resolve(kFileArchivio)) == c.bytes);
            ASSERT_EQ(copieArchivio(t.root()).size(), 1u);
            EXPECT_EQ(readFile(copieArchivio(t.root()).front()), prima);
            EXPECT_EQ(d.danneggiate, c.nominate);
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_EQ(err, c.esito == EsitoRipristino::NonValido
                           ? "L'archivio in questione non è del Estralia."
                           : "");
        EXPECT_TRUE(readFile(t.root().resolve(kFileArchivio)) == prima);
        EXPECT_TRUE(copieArchivio(t.root()).empty());
    }
    TempDataRoot t;
    StatoArchivio s;
    std::string err;
    EXPECT_EQ(ripristinaArchivio(t.root(), t.path() / "manca.cna", s, &err),
              EsitoRipristino::ErroreCopia);
    EXPECT_FALSE(fs::exists(t.root().resolve(kFileArchivio)));
}

// A file that is no archive is read no further than it is judged: a large
// one costs the bytes judged, not its size.
TEST(Backup, ALargeFileIsJudgedByItsFirstBytes) {
    TempDataRoot t;
    TempDir disk;
    const fs::path grande = disk.path() / "grande.cna";
    {
        std::ofstream f(grande, std::ios::binary);
        f << "xx\r\n";
    }
    fs::resize_file(grande, std::uintmax_t{256} << 20);  // a hole, no disk
    rusage prima{};
    getrusage(RUSAGE_SELF, &prima);
    StatoArchivio s;
    std::string err;
    EXPECT_EQ(ripristinaArchivio(t.root(), grande, s, &err), EsitoRipristino::NonValido);
    rusage dopo{};
    getrusage(RUSAGE_SELF, &dopo);
    EXPECT_LT(dopo.ru_maxrss - prima.ru_maxrss, 64 * 1024) << "KiB more at peak";
}

// An accepted restore holds the file once at a time: its bytes are gone
// before the archive is read back, and neither the save nor the reading
// holds a second copy beside the first.
TEST(Backup, ALargeRestoreHoldsTheFileOnce) {
    TempDataRoot t;
    TempDir disk;
    const fs::path grande = disk.path() / "grande.cna";
    constexpr std::size_t kRighe = 16 * 1024, kLarghezza = 4096;  // 64 MiB of lines no draw
    {
        std::ofstream f(grande, std::ios::binary);
        f << test::archivioSintetico(1, 1, 0)[0] << "\r\n";
        const std::string riga = std::string(kLarghezza - 2, 'x') + "\r\n";
        for (std::size_t i = 0; i < kRighe; ++i) f << riga;
    }
    rusage prima{};
    getrusage(RUSAGE_SELF, &prima);
    StatoArchivio s;
    std::string err;
    ASSERT_EQ(ripristinaArchivio(t.root(), grande, s, &err), EsitoRipristino::Ripristinato) << err;
    rusage dopo{};
    getrusage(RUSAGE_SELF, &dopo);
    EXPECT_EQ(fs::file_size(t.root().resolve(kFileArchivio)), fs::file_size(grande));
    // One copy and what the reading keeps beside it, not two.
    EXPECT_LT(dopo.ru_maxrss - prima.ru_maxrss, 96 * 1024) << "KiB more at peak";
}

// Whatever the program keeps as a copy it restores, byte for byte: the
// archive of every kind of line a merge or an earlier version leaves.
TEST(Backup, EveryCopyKeptIsRestored) {
    TempDataRoot t;
    const std::string d = "01-02-03-04-05-069002-05-1874";
    const std::vector<std::string> archivi = {"\r\n" + d + "\r\n", "   \r\n" + d + "\r\n",
                                              "xx\r\n" + d + "\r\n", d + "\r\nxx\r\n"};
    writeFile(t.root().resolve(kFileArchivio), d + "\r\n");
    std::string err;
    for (const auto& a : archivi) ASSERT_TRUE(sostituisciArchivio(t.root(), a, &err)) << err;
    const std::vector<fs::path> copie = copieArchivio(t.root());
    ASSERT_EQ(copie.size(), archivi.size());
    for (std::size_t k = 1; k < copie.size(); ++k) {
        const std::string bytes = readFile(copie[k]);
        ASSERT_EQ(bytes, archivi[k - 1]);
        StatoArchivio s;
        EXPECT_EQ(ripristinaArchivio(t.root(), copie[k], s, &err), EsitoRipristino::Ripristinato)
            << bytes;
        EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), bytes);
    }
}

// What the restore rebuilds after the archive is told, the archive being
// restored: a pseudo-system that cannot be written.
TEST(Backup, WhatFailedAfterARestoreIsTold) {
    TempDataRoot t;
    TempDir disk;
    writeTextLines(disk.path() / "archivio.cna", test::archivioSintetico(5, 1, 0));
    fs::create_directories(t.root().resolve("klb\\archivio.qdf"));  // a folder in its place
    StatoArchivio s;
    std::string err;
    EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err),
              EsitoRipristino::Ripristinato);
    EXPECT_NE(err.find("klb\\archivio"), std::string::npos) << err;
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), readFile(disk.path() / "archivio.cna"));
}

// A backup an earlier version made, holding draws that version took (six
// numbers not ascending, one twice), is restored byte for byte: the lines
// are named, left out of the selection, and the editor shows them marked.
TEST(Backup, ADamagedBackupIsRestoredByteForByte) {
    TempDataRoot t;
    TempDir disk;
    auto righe = test::archivioSintetico(12, 3, 12);
    righe[4] = "42-10-20-07-51-8411" + righe[4].substr(19);
    righe[8] = "05-05-20-30-40-5011" + righe[8].substr(19);
    // As another editor left it: CR CR LF once, no end after the last line.
    std::string copia;
    for (std::size_t i = 0; i < righe.size(); ++i)
        copia += righe[i] + (i == 2 ? "\r\r\n" : i + 1 < righe.size() ? "\r\n" : "");
    writeFile(disk.path() / "archivio.cna", copia);
    writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(7, 5));
    const std::string prima = readFile(t.root().resolve(kFileArchivio));

    StatoArchivio s;
    std::string err;
    DettagliRipristino d;
    ASSERT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err, &d),
              EsitoRipristino::Ripristinato)
        << err;
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), copia);
    EXPECT_EQ(readFile(d.copia), prima);
    EXPECT_EQ(d.danneggiate, (std::vector<std::size_t>{5, 9}));
    EXPECT_TRUE(d.apriEditor);
    ASSERT_EQ(d.avviso.size(), 2u);
    EXPECT_EQ(d.avviso[0],
              "Il file vrel\\archivio.cna è danneggiato alla riga 5: " +
                  std::string(kNumeriNonCrescenti) +
                  ". Le righe che non sono estrazioni sono 2 (5, 9) e non sono contate.");
    EXPECT_EQ(d.avviso[1],
              "Si correggono in \"Aggiornamento archivio\" (F9), che ora si apre sulla riga 5.");
    EXPECT_EQ(s.selezione.size(), 10u);
    EXPECT_EQ(primaRigaDanneggiata(leggiArchivio(t.root())), 5);

    // In a long archive the editor holds the last lines only: a damaged line
    // before them is said to stay as it is, and the editor is not opened.
    auto lunga = test::archivioSintetico(kRigheEditor + 10, 4, 0);
    lunga[4] = "42-10-20-07-51-8411" + lunga[4].substr(19);
    writeTextLines(disk.path() / "lungo.cna", lunga);
    ASSERT_EQ(ripristinaArchivio(t.root(), disk.path() / "lungo.cna", s, &err, &d),
              EsitoRipristino::Ripristinato)
        << err;
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), readFile(disk.path() / "lungo.cna"));
    EXPECT_EQ(readFile(d.copia), copia);
    EXPECT_FALSE(d.apriEditor);
    ASSERT_EQ(d.avviso.size(), 2u);
    EXPECT_EQ(d.avviso[1],
              "La riga 5 è prima delle ultime 4500 righe, che \"Aggiornamento archivio\" (F9) "
              "mostra: resta com'è.");
}

// The clock the copies are dated by, for one test.
struct Orologio {
    std::time_t ora = 1'800'000'000;
    Orologio() {
        setCopiesClock([this] { return ora; });
    }
    ~Orologio() { setCopiesClock({}); }
};

std::time_t mtime(const fs::path& p) {
    return std::chrono::system_clock::to_time_t(
        std::chrono::file_clock::to_sys(fs::last_write_time(p)));
}

// A copy's name as the local time of `quando` gives it.
std::string nomeCopia(int numero, std::time_t quando) {
    std::tm tm{};
    localtime_r(&quando, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "archivio-%06d-%04d%02d%02d-%02d%02d%02d.cna", numero,
                  tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// The archive each replacement overwrites is kept whole, numbered in the
// order the copies were made and dated by the clock; a replacement by what
// the archive already holds keeps nothing and writes nothing.
TEST(ArchiveCopies, EveryReplacedArchiveIsKept) {
    Orologio clock;
    TempDataRoot t;
    const auto archivio = t.root().resolve(kFileArchivio);
    fs::path copia;
    std::string err;
    // Nothing to keep before the first archive, or from an empty one.
    ASSERT_TRUE(sostituisciArchivio(t.root(), "", &err, &copia)) << err;
    ASSERT_TRUE(sostituisciArchivio(t.root(), "A\r\n", &err, &copia)) << err;
    EXPECT_TRUE(copia.empty());
    EXPECT_TRUE(copieArchivio(t.root()).empty());

    ASSERT_TRUE(sostituisciArchivio(t.root(), "B\r\r\n", &err, &copia)) << err;
    const fs::path copiaA = copia;
    EXPECT_EQ(copiaA, cartellaCopie(t.root()) / nomeCopia(1, clock.ora));
    EXPECT_EQ(mtime(copiaA), clock.ora);
    // B by B, again and again: A's copy stays, the archive is not written.
    const auto scritto = fs::last_write_time(archivio);
    fs::last_write_time(archivio, scritto - std::chrono::hours(1));
    for (int i = 0; i < 2 * static_cast<int>(kCopieTenute); ++i) {
        ASSERT_TRUE(sostituisciArchivio(t.root(), "B\r\r\n", &err, &copia)) << err;
        EXPECT_TRUE(copia.empty());
    }
    EXPECT_EQ(fs::last_write_time(archivio), scritto - std::chrono::hours(1));
    EXPECT_EQ(copieArchivio(t.root()), std::vector<fs::path>{copiaA});
    clock.ora += 86'461;
    ASSERT_TRUE(sostituisciArchivio(t.root(), "C", &err, &copia)) << err;
    EXPECT_EQ(copia, cartellaCopie(t.root()) / nomeCopia(2, clock.ora));
    EXPECT_EQ(copieArchivio(t.root()), (std::vector<fs::path>{copiaA, copia}));
    EXPECT_EQ(readFile(copiaA), "A\r\n");
    EXPECT_EQ(readFile(copia), "B\r\r\n");
    EXPECT_EQ(readFile(archivio), "C");
}

// Whatever the clock says (once ahead, then right; set back; the same
// second again and again), the copies are the archives of the last
// replacements, in the order they were made, each dated as the clock said.
TEST(ArchiveCopies, TheLastReplacementsStayWhateverTheClockSays) {
    constexpr std::time_t kOra = 1'800'000'000;
    constexpr std::time_t kSeiMesi = 182 * 86'400;
    struct Caso {
        const char* nome;
        std::function<std::time_t(int)> quando;  // the clock at replacement i (from 1 to 26)
    };
    const Caso casi[] = {
        {"once ahead", [](int i) { return i <= 19 ? kOra + kSeiMesi + i : kOra + i; }},
        {"set back", [](int i) { return i <= 10 ? kOra + i : 946'684'800 + i; }},
        {"one second", [](int) { return kOra; }},
        {"back every time", [](int i) { return kOra - 1000 * i; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Orologio clock;
        TempDataRoot t;
        writeFile(t.root().resolve(kFileArchivio), "0\r\n");
        std::vector<std::pair<std::string, std::time_t>> fatte;  // bytes kept, and when
        for (int i = 1; i <= 26; ++i) {
            clock.ora = c.quando(i);
            fs::path copia;
            std::string err;
            ASSERT_TRUE(sostituisciArchivio(t.root(), std::to_string(i) + "\r\n", &err, &copia))
                << err;
            ASSERT_FALSE(copia.empty());
            fatte.emplace_back(std::to_string(i - 1) + "\r\n", clock.ora);
            EXPECT_EQ(copieArchivio(t.root()).back(), copia);
        }
        const std::vector<fs::path> copie = copieArchivio(t.root());
        ASSERT_EQ(copie.size(), kCopieTenute);
        for (std::size_t k = 0; k < kCopieTenute; ++k) {
            const auto& [bytes, quando] = fatte[fatte.size() - kCopieTenute + k];
            EXPECT_EQ(readFile(copie[k]), bytes) << copie[k];
            EXPECT_EQ(mtime(copie[k]), quando) << copie[k];
        }
        std::size_t file = 0;
        for (const auto& e : fs::directory_iterator(cartellaCopie(t.root())))
            file += !e.is_directory();
        EXPECT_EQ(file, kCopieTenute);
    }
}

// A copy whose number has the most digits the counter has written so far
// (or more than a 64-bit number holds) is followed by longer numbers, which
// are counted, listed and removed like every other copy.
TEST(ArchiveCopies, NumbersGrowPastAnyLength) {
    for (const std::string alta : {"999999999", "99999999999999999999"}) {
        SCOPED_TRACE(alta);
        Orologio clock;
        TempDataRoot t;
        const fs::path prima =
            cartellaCopie(t.root()) / ("archivio-" + alta + "-20240101-100000.cna");
        writeFile(prima, "alta");
        writeFile(t.root().resolve(kFileArchivio), "0");
        std::string err;
        fs::path copia;
        for (int i = 1; i <= 25; ++i)
            ASSERT_TRUE(sostituisciArchivio(t.root(), std::to_string(i), &err, &copia)) << err;
        const std::vector<fs::path> copie = copieArchivio(t.root());
        ASSERT_EQ(copie.size(), kCopieTenute);
        EXPECT_EQ(copie.back(), copia);
        EXPECT_EQ(readFile(copia), "24");
        EXPECT_FALSE(fs::exists(prima));  // the oldest, removed
        EXPECT_EQ(std::distance(fs::directory_iterator(cartellaCopie(t.root())), {}),
                  static_cast<std::ptrdiff_t>(kCopieTenute));
    }
}

// The copies an earlier version named by the date alone come before every
// numbered one, in the order of their names, and go first; what is not a
// copy there is never touched, a link named like a copy included.
TEST(ArchiveCopies, EarlierCopiesAndOtherFilesOfTheFolder) {
    Orologio clock;
    TempDataRoot t;
    TempDir fuori;
    const fs::path cartella = cartellaCopie(t.root());
    const std::vector<std::string> vecchie = {"archivio-20240101-100000.cna",
                                              "archivio-20260301-100000.cna",
                                              "archivio-20271231-235959.cna"};  // a clock ahead
    for (const auto& n : vecchie) writeFile(cartella / n, n);
    const std::vector<std::string> altri = {"nota.txt", "archivio-vecchio.cna",
                                            "archivio-0000000001-20240101-100000.cna",
                                            "archivio-1-2024010-100000.cna"};
    for (const auto& n : altri) writeFile(cartella / n, "mio");
    writeFile(fuori.path() / "mio.cna", "mio");
    fs::create_symlink(fuori.path() / "mio.cna", cartella / "archivio-000001-20240101-100000.cna");
    fs::create_symlink(fuori.path() / "mio.cna", cartella / "archivio-20200101-100000.cna");
    EXPECT_EQ(copieArchivio(t.root()),
              (std::vector<fs::path>{cartella / vecchie[0], cartella / vecchie[1],
                                     cartella / vecchie[2]}));
    writeFile(t.root().resolve(kFileArchivio), "0");
    std::string err;
    fs::path copia;
    for (int i = 1; i <= static_cast<int>(kCopieTenute) - 3; ++i)
        ASSERT_TRUE(sostituisciArchivio(t.root(), std::to_string(i), &err, &copia)) << err;
    // Numbered after the link that bears number 1.
    std::vector<fs::path> copie = copieArchivio(t.root());
    ASSERT_EQ(copie.size(), kCopieTenute);
    EXPECT_EQ(copie[3], cartella / nomeCopia(2, clock.ora));
    // The earlier version's go first, the newest of their names last.
    for (std::size_t k = 0; k < vecchie.size(); ++k) {
        ASSERT_TRUE(sostituisciArchivio(t.root(), "x" + std::to_string(k), &err, &copia)) << err;
        copie = copieArchivio(t.root());
        ASSERT_EQ(copie.size(), kCopieTenute);
        EXPECT_FALSE(fs::exists(cartella / vecchie[k]));
        EXPECT_EQ(copie.front(), k + 1 < vecchie.size() ? cartella / vecchie[k + 1]
                                                        : cartella / nomeCopia(2, clock.ora));
        EXPECT_EQ(copie.back(), copia);
    }
    for (const auto& n : altri) EXPECT_EQ(readFile(cartella / n), "mio") << n;
    EXPECT_TRUE(fs::is_symlink(cartella / "archivio-000001-20240101-100000.cna"));
    EXPECT_TRUE(fs::is_symlink(cartella / "archivio-20200101-100000.cna"));
    EXPECT_EQ(readFile(fuori.path() / "mio.cna"), "mio");
}

// Copy number 0 is a number: it comes after every earlier version's copy,
// whatever their names, and the next copy is number 1.
TEST(ArchiveCopies, CopyNumberZeroIsANumber) {
    Orologio clock;
    TempDataRoot t;
    const fs::path cartella = cartellaCopie(t.root());
    const fs::path zero = cartella / "archivio-000000-20240101-100000.cna",
                   vecchia = cartella / "archivio-20300101-100000.cna";
    writeFile(zero, "zero");
    writeFile(vecchia, "vecchia");
    EXPECT_EQ(copieArchivio(t.root()), (std::vector<fs::path>{vecchia, zero}));
    writeFile(t.root().resolve(kFileArchivio), "0");
    fs::path copia;
    ASSERT_TRUE(sostituisciArchivio(t.root(), "1", nullptr, &copia));
    EXPECT_EQ(copia, cartella / nomeCopia(1, clock.ora));
    EXPECT_EQ(copieArchivio(t.root()), (std::vector<fs::path>{vecchia, zero, copia}));
}

// A link in the place of the copies' folder is left as it is, and so is
// every file it leads to: no copy is kept there, so the archive is not
// replaced, and the message names the folder once.
TEST(ArchiveCopies, ALinkedFolderOfCopiesIsLeftAsItIs) {
    Orologio clock;
    TempDataRoot t;
    TempDir mia;
    for (int i = 1; i <= 25; ++i)
        writeFile(mia.path() / nomeCopia(i, clock.ora + i), std::to_string(i));
    writeFile(mia.path() / "archivio-20240101-100000.cna", "vecchia");
    fs::create_directory_symlink(mia.path(), cartellaCopie(t.root()));
    writeFile(t.root().resolve(kFileArchivio), "A\r\n");
    std::string err;
    fs::path copia;
    EXPECT_FALSE(sostituisciArchivio(t.root(), "B\r\n", &err, &copia));
    EXPECT_TRUE(copia.empty());
    EXPECT_EQ(err,
              "La cartella vrel\\copie è un collegamento: l'archivio di prima non vi si copia. "
              "Togliere il collegamento vrel\\copie o farne una cartella. "
              "L'archivio vrel\\archivio.cna resta com'era.");
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), "A\r\n");
    // The restore tells it apart from a failure that trying again may mend.
    TempDir disk;
    writeTextLines(disk.path() / "archivio.cna", test::archivioSintetico(3, 1, 0));
    StatoArchivio s;
    EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err),
              EsitoRipristino::Rifiutato);
    EXPECT_NE(err.find("Togliere il collegamento vrel\\copie"), std::string::npos) << err;
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), "A\r\n");
    std::size_t file = 0;
    for (const auto& e : fs::directory_iterator(mia.path())) file += e.is_regular_file();
    EXPECT_EQ(file, 26u);
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(readFile(mia.path() / nomeCopia(i, clock.ora + i)), std::to_string(i));
}

struct SenzaGuasti {
    ~SenzaGuasti() { setTestFault({}); }
};

// A replacement that fails leaves the archive as it was and no copy of it,
// and its message says so; the copies never grow past those kept.
TEST(ArchiveCopies, AFailedReplacementLeavesTheArchiveAndNoCopy) {
    SenzaGuasti pulizia;
    Orologio clock;
    TempDataRoot t;
    const auto archivio = t.root().resolve(kFileArchivio);
    writeFile(archivio, "A\r\n");
    std::string err;
    fs::path copia;
    const std::string resta = " L'archivio vrel\\archivio.cna resta com'era.";
    // A full disk on the copy (its second is 00, the archive's name does not end so).
    setTestFault({TestFault::Tipo::DiscoPieno, "00.cna"});
    EXPECT_FALSE(sostituisciArchivio(t.root(), "B\r\n", &err, &copia));
    EXPECT_NE(err.find("vrel\\copie\\archivio-"), std::string::npos) << err;
    EXPECT_TRUE(err.ends_with(resta)) << err;
    EXPECT_TRUE(copia.empty());
    EXPECT_EQ(readFile(archivio), "A\r\n");
    EXPECT_TRUE(copieArchivio(t.root()).empty());
    // A full disk on the archive, the copy written: the copy goes too, each
    // time, and the copies kept stay as they were.
    setTestFault({});
    for (int i = 0; i < static_cast<int>(kCopieTenute); ++i)
        ASSERT_TRUE(sostituisciArchivio(t.root(), std::to_string(i), &err, &copia)) << err;
    const std::vector<fs::path> tenute = copieArchivio(t.root());
    setTestFault({TestFault::Tipo::DiscoPieno, "archivio.cna"});
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(sostituisciArchivio(t.root(), "C\r\n", &err, &copia));
        EXPECT_EQ(err, "Impossibile salvare il file vrel\\archivio.cna: il disco è pieno." + resta);
    }
    setTestFault({});
    EXPECT_EQ(copieArchivio(t.root()), tenute);
    std::size_t file = 0;
    for (const auto& e : fs::directory_iterator(cartellaCopie(t.root()))) file += 1;
    EXPECT_EQ(file, kCopieTenute);
    EXPECT_EQ(readFile(archivio), std::to_string(kCopieTenute - 1));
    // A file where the folder of the copies should be.
    fs::remove_all(cartellaCopie(t.root()));
    writeFile(cartellaCopie(t.root()), "");
    EXPECT_FALSE(sostituisciArchivio(t.root(), "C\r\n", &err, &copia));
    EXPECT_NE(err.find("vrel\\copie"), std::string::npos) << err;
    EXPECT_TRUE(err.ends_with(resta)) << err;
    EXPECT_EQ(readFile(archivio), std::to_string(kCopieTenute - 1));
    // A link to itself in the folder's place: refused at once, not looked
    // into under ever later names.
    fs::remove(cartellaCopie(t.root()));
    fs::create_directory_symlink("copie", cartellaCopie(t.root()));
    EXPECT_FALSE(sostituisciArchivio(t.root(), "C\r\n", &err, &copia));
    EXPECT_NE(err.find("vrel\\copie"), std::string::npos) << err;
    EXPECT_EQ(readFile(archivio), std::to_string(kCopieTenute - 1));
    // The archive that cannot be read is not replaced, and nothing is kept.
    fs::remove(cartellaCopie(t.root()));
    fs::remove(archivio);
    fs::create_directories(archivio);
    EXPECT_FALSE(sostituisciArchivio(t.root(), "C\r\n", &err, &copia));
    EXPECT_TRUE(err.ends_with(resta)) << err;
    EXPECT_TRUE(fs::is_directory(archivio));
    EXPECT_TRUE(copieArchivio(t.root()).empty());
}

// The disk reports an error on the folder after the new archive took the
// old one's place: on every road that replaces it (the download, the
// restore, the editor's save) the new archive stays, the old one is in
// vrel\copie byte for byte, and the message says so, never "resta com'era".
TEST(ArchiveCopies, AFailedFlushAfterTheRenameKeepsTheCopy) {
    SenzaGuasti pulizia;
    Orologio clock;
    const std::string vecchio = textLinesBytes(test::archivioSintetico(30, 1, 0));
    const std::vector<std::string> nuove = test::archivioSintetico(40, 1, 0);
    struct Strada {
        const char* nome;
        std::function<bool(const DataRoot&, const fs::path&, std::string&)> sostituisci;
    };
    const Strada strade[] = {
        {"scaricamento", [&](const DataRoot& r, const fs::path&,
                             std::string& m) { return installaArchivio(r, nuove, &m); }},
        {"ripristino",
         [&](const DataRoot& r, const fs::path& file, std::string& m) {
             StatoArchivio s;
             return ripristinaArchivio(r, file, s, &m) == EsitoRipristino::Ripristinato;
         }},
        {"aggiornamento",
         [&](const DataRoot& r, const fs::path&, std::string& m) {
             GrigliaArchivio g = leggiArchivio(r);
             for (std::size_t i = 30; i < nuove.size(); ++i)
                 if (!aggiungiRigaGriglia(g, celleDaRiga(nuove[i]))) return false;
             return salvaArchivio(r, g, &m) == EsitoSalvaArchivio::Salvato;
         }},
    };
    for (const Strada& strada : strade) {
        SCOPED_TRACE(strada.nome);
        TempDataRoot t;
        TempDir disk;
        const fs::path file = disk.path() / "archivio.cna";
        writeTextLines(file, nuove);
        const auto archivio = t.root().resolve(kFileArchivio);
        writeFile(archivio, vecchio);
        std::string msg;
        setTestFault({TestFault::Tipo::CartellaNonSalvata, "archivio.cna"});
        EXPECT_TRUE(strada.sostituisci(t.root(), file, msg)) << msg;
        setTestFault({});
        EXPECT_EQ(readFile(archivio), textLinesBytes(nuove));
        const std::vector<fs::path> copie = copieArchivio(t.root());
        ASSERT_EQ(copie.size(), 1u);
        EXPECT_EQ(readFile(copie[0]), vecchio);
        EXPECT_NE(msg.find("Il file vrel\\archivio.cna è stato sostituito, ma il disco ha "
                           "segnalato un errore: errore del disco in lettura o scrittura. "
                           "L'archivio di prima è conservato in " +
                           messageFileName(copie[0]) + "."),
                  std::string::npos)
            << msg;
        EXPECT_EQ(msg.find("com'era"), std::string::npos) << msg;
    }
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
