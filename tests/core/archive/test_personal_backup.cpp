// Personal archives, backup and restore of the archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "core/archive/archive_file.h"
#include "core/archive/backup.h"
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

// A file is restored when its first line, trimmed, is 29 characters long (or
// is a draw as the archive stores it), whatever its other lines hold;
// anything else leaves the archive and its copies as they were.
TEST(Backup, RestoreTakesAFileByItsFirstLine) {
    const std::string d29 = "01-02-03-04-05-069002-05-1874";
    const std::string d31 = d29 + "17";
    struct Caso {
        const char* nome;
        std::string bytes;
        EsitoRipristino esito;
    };
    const Caso casi[] = {
        {"29 characters of text", "una lettera qualunque di pro.\r\nresto\r\n",
         EsitoRipristino::Ripristinato},
        {"29 characters between blanks", "  " + d29 + "  \r\n", EsitoRipristino::Ripristinato},
        {"28 characters", "una lettera qualunque di pro\r\n" + d29 + "\r\n",
         EsitoRipristino::NonValido},
        {"31 characters of text", "una lettera qualunque di prova.\r\n",
         EsitoRipristino::NonValido},
        {"a first draw with its SuperStar", d31 + "\r\n" + d31 + "\r\n",
         EsitoRipristino::Ripristinato},
        {"a UTF-8 mark before the first draw", "\xEF\xBB\xBF" + d29 + "\r\n",
         EsitoRipristino::Ripristinato},
        {"an empty first line", "\r\n" + d29 + "\r\n", EsitoRipristino::NonValido},
        {"an empty file", "", EsitoRipristino::FileVuoto},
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
        EXPECT_EQ(ripristinaArchivio(t.root(), disk.path() / "archivio.cna", s, &err), c.esito);
        if (c.esito == EsitoRipristino::Ripristinato) {
            EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), c.bytes);
            ASSERT_EQ(copieArchivio(t.root()).size(), 1u);
            EXPECT_EQ(readFile(copieArchivio(t.root()).front()), prima);
            continue;
        }
        EXPECT_EQ(err, c.esito == EsitoRipristino::NonValido
                           ? "L'archivio in questione non è del Estralia."
                           : "");
        EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), prima);
        EXPECT_TRUE(copieArchivio(t.root()).empty());
    }
    TempDataRoot t;
    StatoArchivio s;
    std::string err;
    EXPECT_EQ(ripristinaArchivio(t.root(), t.path() / "manca.cna", s, &err),
              EsitoRipristino::ErroreCopia);
    EXPECT_FALSE(fs::exists(t.root().resolve(kFileArchivio)));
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

// The archive each replacement overwrites is kept, every one of them, under
// the date and time of its replacement; the newest ones stay.
TEST(ArchiveCopies, EveryReplacedArchiveIsKept) {
    TempDataRoot t;
    const auto archivio = t.root().resolve(kFileArchivio);
    fs::path copia;
    std::string err;
    // Nothing to keep before the first archive, or from an empty one.
    ASSERT_TRUE(sostituisciArchivio(t.root(), "", &err, &copia, 1'800'000'000)) << err;
    ASSERT_TRUE(sostituisciArchivio(t.root(), "A\r\n", &err, &copia, 1'800'000'000)) << err;
    EXPECT_TRUE(copia.empty());
    EXPECT_TRUE(copieArchivio(t.root()).empty());

    // A, B, C: A and B each kept whole, named by their time, oldest first.
    ASSERT_TRUE(sostituisciArchivio(t.root(), "B\r\r\n", &err, &copia, 1'800'000'000)) << err;
    const fs::path copiaA = copia;
    ASSERT_TRUE(sostituisciArchivio(t.root(), "C", &err, &copia, 1'800'086'461)) << err;
    const fs::path copiaB = copia;
    EXPECT_EQ(copieArchivio(t.root()), (std::vector<fs::path>{copiaA, copiaB}));
    EXPECT_EQ(readFile(copiaA), "A\r\n");
    EXPECT_EQ(readFile(copiaB), "B\r\r\n");
    EXPECT_EQ(readFile(archivio), "C");
    EXPECT_EQ(copiaA.parent_path(), cartellaCopie(t.root()));
    const std::string nomeA = copiaA.filename().string();
    ASSERT_EQ(nomeA.size(), std::string("archivio-AAAAMMGG-HHMMSS.cna").size()) << nomeA;
    EXPECT_TRUE(nomeA.starts_with("archivio-") && nomeA.ends_with(".cna")) << nomeA;
    EXPECT_NE(copiaB.filename(), copiaA.filename());

    // Within one second no copy overwrites another: each takes the next
    // second's name, and the names keep the order of the copies.
    std::vector<fs::path> stessoSecondo;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(sostituisciArchivio(t.root(), std::to_string(i), &err, &copia, 1'800'200'000))
            << err;
        stessoSecondo.push_back(copia);
    }
    std::vector<fs::path> attese = {copiaA, copiaB};
    attese.insert(attese.end(), stessoSecondo.begin(), stessoSecondo.end());
    EXPECT_EQ(copieArchivio(t.root()), attese);
    EXPECT_TRUE(std::is_sorted(attese.begin(), attese.end()));
    EXPECT_EQ(std::set<fs::path>(attese.begin(), attese.end()).size(), attese.size());
    for (const auto& p : attese) EXPECT_EQ(p.filename().string().size(), nomeA.size()) << p;
    EXPECT_EQ(readFile(stessoSecondo[0]), "C");
    EXPECT_EQ(readFile(stessoSecondo[9]), "8");

    // Past kCopieTenute the oldest go; the user's own files there stay.
    writeFile(cartellaCopie(t.root()) / "nota.txt", "mia");
    writeFile(cartellaCopie(t.root()) / "archivio-vecchio.cna", "mio");
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(
            sostituisciArchivio(t.root(), "D" + std::to_string(i), &err, &copia, 1'800'300'000 + i))
            << err;
    const std::vector<fs::path> rimaste = copieArchivio(t.root());
    ASSERT_EQ(rimaste.size(), kCopieTenute);
    EXPECT_EQ(rimaste.front(), stessoSecondo[2]);
    EXPECT_EQ(rimaste.back(), copia);
    EXPECT_EQ(readFile(copia), "D10");
    EXPECT_FALSE(fs::exists(copiaA));
    EXPECT_FALSE(fs::exists(stessoSecondo[1]));
    // A clock set back: the copy it names is kept, the oldest other one goes.
    ASSERT_TRUE(sostituisciArchivio(t.root(), "E", &err, &copia, 1'700'000'000)) << err;
    EXPECT_EQ(readFile(copia), "D11");
    EXPECT_EQ(copieArchivio(t.root()).size(), kCopieTenute);
    EXPECT_EQ(copieArchivio(t.root()).front(), copia);
    EXPECT_FALSE(fs::exists(rimaste.front()));
    EXPECT_EQ(readFile(cartellaCopie(t.root()) / "nota.txt"), "mia");
    EXPECT_EQ(readFile(cartellaCopie(t.root()) / "archivio-vecchio.cna"), "mio");
}

struct SenzaGuasti {
    ~SenzaGuasti() { setTestFault({}); }
};

// A copy that cannot be written stops the replacement: the archive stays as
// it was, and the message names the file.
TEST(ArchiveCopies, ACopyThatCannotBeWrittenLeavesTheArchive) {
    SenzaGuasti pulizia;
    TempDataRoot t;
    const auto archivio = t.root().resolve(kFileArchivio);
    writeFile(archivio, "A\r\n");
    std::string err;
    fs::path copia;
    // A full disk on the copy (its second is 00, the archive's name does not end so).
    setTestFault({TestFault::Tipo::DiscoPieno, "00.cna"});
    EXPECT_FALSE(sostituisciArchivio(t.root(), "B\r\n", &err, &copia, 1'800'000'000));
    EXPECT_NE(err.find("vrel\\copie\\archivio-"), std::string::npos) << err;
    EXPECT_TRUE(copia.empty());
    EXPECT_EQ(readFile(archivio), "A\r\n");
    EXPECT_TRUE(copieArchivio(t.root()).empty());
    setTestFault({});
    ASSERT_TRUE(sostituisciArchivio(t.root(), "B\r\n", &err, &copia, 1'800'000'000)) << err;
    EXPECT_EQ(readFile(copia), "A\r\n");
    // A file where the folder of the copies should be.
    fs::remove_all(cartellaCopie(t.root()));
    writeFile(cartellaCopie(t.root()), "");
    EXPECT_FALSE(sostituisciArchivio(t.root(), "C\r\n", &err, &copia, 1'800'000'000));
    EXPECT_NE(err.find("vrel\\copie"), std::string::npos) << err;
    EXPECT_EQ(readFile(archivio), "B\r\n");
    // A folder no name in it can be looked up in (a link to itself): the
    // copy is refused at once, not looked for under ever later names.
    fs::remove(cartellaCopie(t.root()));
    fs::create_directory_symlink("copie", cartellaCopie(t.root()));
    EXPECT_FALSE(sostituisciArchivio(t.root(), "C\r\n", &err, &copia, 1'800'000'000));
    EXPECT_NE(err.find("vrel\\copie"), std::string::npos) << err;
    EXPECT_EQ(readFile(archivio), "B\r\n");
    // The archive that cannot be read is not replaced, and nothing is kept.
    fs::remove(cartellaCopie(t.root()));
    fs::remove(archivio);
    fs::create_directories(archivio);
    EXPECT_FALSE(sostituisciArchivio(t.root(), "C\r\n", &err, &copia, 1'800'000'000));
    EXPECT_TRUE(fs::is_directory(archivio));
    EXPECT_TRUE(copieArchivio(t.root()).empty());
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
