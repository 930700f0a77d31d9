// The start-up runs the archive scans after the settings are read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_tables.h"
#include "core/archive/search_settings.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
#include "core/base/settings.h"
#include "core/base/sounds.h"
#include "core/base/textfile.h"
#include "core/print/slip_pictures.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/testutil.h"

namespace klb {
namespace {

namespace fs = std::filesystem;

TEST(ArchiveStartup, ScansRunAtStartAndAnEmptyArchiveGivesZeros) {
    test::TempDataRoot empty;
    Sessione a(empty.root());
    ASSERT_EQ(avvioSessione(a, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_EQ(a.archivio.NumColVincenti, 0);
    EXPECT_TRUE(a.archivio.erroreScansione.empty());
    EXPECT_EQ(a.archivio.RitVariPercUscita[1], Currency{});

    test::TempDataRoot t;
    fs::copy_file(fs::path(KLB_FIXTURES_DIR) / "archive" / "ritardi10.cna",
                  t.root().resolve(kFileSelezione));
    Sessione s(t.root());
    ASSERT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_EQ(s.archivio.NumColVincenti, 10);
    EXPECT_EQ(s.archivio.RitardoAmbate[7], 3);
    EXPECT_EQ(s.archivio.RitardoNumeri[9], 9);
}

// A column price the options window cannot set is refused at start-up: the
// session runs on the default and keeps the message for the user.
TEST(ArchiveStartup, ARefusedColumnPriceIsKeptForTheUser) {
    test::TempDataRoot t;
    test::writeFile(t.root().resolve("vrel\\varie.csv"),
                    " 1500000\r\n0\r\n0\r\n0\r\n0\r\n4\r\n0\r\n1\r\n0\r\n0\r\ncal\r\n0\r\n0\r\n");
    Sessione s(t.root());
    ASSERT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_EQ(s.impostazioni.CostoColonna, Currency::fromUnits(5000));
    EXPECT_EQ(s.impostazioni.NumeroConcorso, 4);
    EXPECT_NE(s.erroreImpostazioni.find("vrel\\varie.csv, riga 1"), std::string::npos);

    test::TempDataRoot buono;
    Sessione b(buono.root());
    ASSERT_EQ(avvioSessione(b, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_TRUE(b.erroreImpostazioni.empty());
}

// A working selection that went missing is written again at start-up from
// the archive and the saved search settings, as their "OK" writes it; one
// that exists is left alone.
TEST(ArchiveStartup, MissingSelectionRebuiltFromTheSearchSettings) {
    const fs::path archivio = fs::path(KLB_FIXTURES_DIR) / "archive" / "ritardi10.cna";
    ImpostazioniRicerca imp = ImpostazioniRicerca::predefinite(10);
    imp.selezione = true;
    imp.primaRiga = 3;
    imp.ultimaRiga = 8;

    test::TempDataRoot ok;  // what "OK" of the settings writes
    fs::copy_file(archivio, ok.root().resolve(kFileArchivio));
    StatoArchivio a;
    ASSERT_TRUE(confermaRicerca(ok.root(), imp, a).riuscita);

    test::TempDataRoot t;
    fs::copy_file(archivio, t.root().resolve(kFileArchivio));
    ASSERT_TRUE(salvaImpostazioniRicerca(t.root(), imp));
    Sessione s(t.root());
    ASSERT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_TRUE(s.archivio.erroreScansione.empty());
    EXPECT_EQ(s.archivio.NumColVincenti, a.NumColVincenti);
    EXPECT_GT(s.archivio.NumColVincenti, 0);
    EXPECT_LT(s.archivio.NumColVincenti, 10);
    EXPECT_EQ(test::readFile(t.root().resolve(kFileSelezione)),
              test::readFile(ok.root().resolve(kFileSelezione)));
    EXPECT_EQ(s.archivio.RitardoNumeri, a.RitardoNumeri);

    // An existing selection, even a short one, is the user's: kept.
    test::writeFile(t.root().resolve(kFileSelezione), "01-09-20-30-40-507003-01-200901\r\n");
    Sessione d(t.root());
    ASSERT_EQ(avvioSessione(d, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_EQ(d.archivio.NumColVincenti, 1);
}

// A working selection holding a line no reader takes keeps the draws the
// user chose: a start counts every other line and tells that one, naming the
// file and the line, and writes nothing, so that a self-check leaves the
// telling to the first start with windows; once told, the file is written
// without the line and the next start has nothing to tell. It never becomes
// the archive's draws or those of the saved settings; the archive and the
// personal archive are never written.
TEST(ArchiveStartup, ASelectionWithALineNoReaderTakesKeepsItsOtherLines) {
    auto archivio = test::archivioSintetico(402, 3, 200);
    archivio[249] = archivio[299] = "";  // two empty draws
    // Six different numbers out of order, and one twice.
    const auto nonCrescenti = [](const std::string& r) {
        return r.substr(3, 3) + r.substr(0, 3) + r.substr(6);
    };
    const auto ripetuto = [](const std::string& r) {
        return r.substr(0, 3) + r.substr(0, 3) + r.substr(6);
    };
    const auto righe = [&](std::size_t da, std::size_t a) {
        return std::vector<std::string>(archivio.begin() + static_cast<std::ptrdiff_t>(da - 1),
                                        archivio.begin() + static_cast<std::ptrdiff_t>(a));
    };
    const struct {
        const char* nome;
        std::vector<std::string> selezione;
        std::size_t danneggiata;  // the selection's line no reader takes
        bool conArchivio, archivioDanneggiato, impostazioni;
        std::size_t estrazioni, vuote;
        const char* origine;  // the user's file and line the damaged line came from
    } casi[] = {
        {"l'archivio personale mio, 50 estrazioni", righe(100, 149), 22, true, false, true, 49, 0,
         "riga 22 di vrel\\mio.cna"},
        {"le estrazioni 201..402, senza impostazioni", righe(201, 402), 60, true, false, false, 201,
         2, "riga 60 di vrel\\mio.cna"},
        // The line is in both files: the personal archive is looked in first.
        {"l'archivio di 1.0.0 con la stessa riga", righe(1, 402), 5, true, true, true, 401, 2,
         "riga 5 di vrel\\mio.cna"},
        {"nessun archivio", righe(1, 10), 5, false, false, false, 9, 0, "riga 5 di vrel\\mio.cna"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        test::TempDataRoot t;
        auto selezione = c.selezione;
        const std::string sana = selezione[c.danneggiata - 1];
        selezione[c.danneggiata - 1] = c.danneggiata == 5 ? ripetuto(sana) : nonCrescenti(sana);
        auto suoArchivio = archivio;
        if (c.archivioDanneggiato) suoArchivio[c.danneggiata - 1] = selezione[c.danneggiata - 1];
        if (c.conArchivio)
            ASSERT_TRUE(writeTextLines(t.root().resolve(kFileArchivio), suoArchivio));
        ASSERT_TRUE(writeTextLines(t.root().resolve("vrel\\mio.cna"), selezione));
        ASSERT_TRUE(writeTextLines(t.root().resolve(kFileSelezione), selezione));
        if (c.impostazioni) {  // saved settings that choose other draws
            ImpostazioniRicerca imp = ImpostazioniRicerca::predefinite(402);
            imp.selezione = true;
            imp.primaRiga = 10;
            imp.ultimaRiga = 20;
            ASSERT_TRUE(salvaImpostazioniRicerca(t.root(), imp));
        }
        const std::string primaArchivio =
            c.conArchivio ? test::readFile(t.root().resolve(kFileArchivio)) : "";
        const std::string primaSelezione = test::readFile(t.root().resolve(kFileSelezione));
        auto attese = selezione;
        attese.erase(attese.begin() + static_cast<std::ptrdiff_t>(c.danneggiata - 1));
        const std::string detto =
            "Il file vrel\\archivio2.cna è danneggiato alla riga " + std::to_string(c.danneggiata) +
            ": numeri non crescenti o ripetuti. Viene dalla " + c.origine +
            ". La riga è lasciata fuori dalla selezione, che tiene le altre " +
            std::to_string(attese.size()) + " righe.";
        const auto contaVuote = [](const StatoArchivio& a) {
            return static_cast<std::size_t>(
                std::count_if(a.selezione.begin(), a.selezione.end(),
                              [](const Estrazione& e) { return e.vuota(); }));
        };
        const auto stesseEstrazioni = [&](const StatoArchivio& a) {
            ASSERT_EQ(a.selezione.size(), attese.size());
            for (std::size_t k = 0; k < attese.size(); ++k) {
                Estrazione e;
                leggiRigaEstrazione(attese[k], e);
                EXPECT_EQ(a.selezione[k].numeri, e.numeri) << k;
                EXPECT_EQ(a.selezione[k].data, e.data) << k;
            }
        };
        // Two starts (a self-check, then one whose box is not answered yet).
        for (int avvio = 0; avvio < 2; ++avvio) {
            Sessione s(t.root());
            ASSERT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
            EXPECT_EQ(avvisoScansione(s.dati, s.archivio), detto);
            EXPECT_EQ(static_cast<std::size_t>(s.archivio.NumColVincenti), c.estrazioni);
            EXPECT_EQ(contaVuote(s.archivio), c.vuote);
            stesseEstrazioni(s.archivio);
            EXPECT_EQ(test::readFile(t.root().resolve(kFileSelezione)), primaSelezione);
        }
        {
            Sessione s(t.root());
            ASSERT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
            ASSERT_TRUE(risanaSelezione(s.dati, s.archivio));  // told: written without it
            EXPECT_EQ(s.archivio.erroreScansione, "");
            stesseEstrazioni(s.archivio);
        }
        EXPECT_EQ(*readTextLines(t.root().resolve(kFileSelezione)), attese);
        Sessione dopo(t.root());
        ASSERT_EQ(avvioSessione(dopo, 60000000.0, {}), EsitoAvvio::Pronto);
        EXPECT_EQ(dopo.archivio.erroreScansione, "");
        EXPECT_EQ(dopo.archivio.erroreSelezione, "");
        EXPECT_EQ(contaVuote(dopo.archivio), c.vuote);
        stesseEstrazioni(dopo.archivio);
        if (c.conArchivio)
            EXPECT_EQ(test::readFile(t.root().resolve(kFileArchivio)), primaArchivio);
        EXPECT_EQ(*readTextLines(t.root().resolve("vrel\\mio.cna")), selezione);
    }
}

TEST(ArchiveStartup, PseudoSystemRebuiltAndInterruptedSavesUndone) {
    test::TempDataRoot t;
    const fs::path cna = t.root().resolve("klb\\archivio.cna");
    fs::copy_file(fs::path(KLB_FIXTURES_DIR) / "archive" / "ritardi10.cna",
                  t.root().resolve(kFileArchivio));
    // A crash left the pseudo-system of an older archive, and the
    // temporaries and journal of a save cut short between its renames.
    test::writeFile(cna, " 1  2  3  4  5  6 \r\n");
    test::writeFile(t.root().resolve("klb\\s.qdf"), "nuovo");
    test::writeFile(t.root().resolve("klb\\.s.qdf.Ab12Cd.klbtmp"), "vecchio");
    test::writeFile(t.root().resolve("klb\\.s.cna.Ef34Gh.klbtmp"), "nuove colonne");
    test::writeFile(t.root().resolve("klb\\.s.qdf.klbjrn"),
                    "klb-sostituzione 1\ns.qdf\t.s.qdf.Zz99Zz.klbtmp\t.s.qdf.Ab12Cd.klbtmp\n"
                    "s.cna\t.s.cna.Ef34Gh.klbtmp\t\n");
    test::writeFile(t.root().resolve("vrel\\.Ricerca.txt.Qq11Qq.klbtmp"), "mezzo");
    Sessione s(t.root());
    ASSERT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_EQ(s.salvataggiAnnullati, (std::vector<std::string>{"klb\\s.qdf", "klb\\s.cna"}));
    EXPECT_EQ(test::readFile(t.root().resolve("klb\\s.qdf")), "vecchio");
    EXPECT_FALSE(fs::exists(t.root().resolve("klb\\s.cna")));
    for (const char* dir : {"klb", "vrel"})
        for (const auto& e : fs::directory_iterator(t.root().resolve(dir)))
            EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
    auto righe = readTextLines(cna);
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 10u);
    EXPECT_EQ((*righe)[0].size(), 18u);
    // A pseudo-system that agrees is left as it is.
    const auto prima = fs::last_write_time(cna);
    EXPECT_FALSE(controllaArchivioInSistema(t.root(), leggiFileArchivio(t.root())));
    EXPECT_EQ(fs::last_write_time(cna), prima);
}

// An archive holding lines that are no draws: the start-up names them, and
// the selection it writes (none was there) counts only the draws. A folder in
// the archive's place is named too.
TEST(ArchiveStartup, LinesThatAreNoDrawsAreNamedAndNotCounted) {
    test::TempDataRoot t;
    writeTextLines(t.root().resolve(kFileArchivio), {"01-09-20-30-40-507003-01-200901", "12 34",
                                                     "garbage", "02-21-31-41-51-617106-01-200902"});
    Sessione s(t.root());
    ASSERT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_EQ(s.archivio.erroreArchivio,
              "Il file vrel\\archivio.cna è danneggiato alla riga 2: numero 3 mancante. Le righe "
              "che non sono estrazioni sono 2 e non sono contate.");
    EXPECT_EQ(s.archivio.NumColVincenti, 2);
    EXPECT_EQ(s.archivio.selezione.size(), 2u);
    EXPECT_TRUE(s.archivio.erroreSelezione.empty()) << s.archivio.erroreSelezione;

    test::TempDataRoot c;
    fs::create_directories(c.root().resolve(kFileArchivio));
    Sessione d(c.root());
    ASSERT_EQ(avvioSessione(d, 60000000.0, {}), EsitoAvvio::Pronto);
    EXPECT_NE(d.archivio.erroreArchivio.find("vrel\\archivio.cna: al suo posto"), std::string::npos)
        << d.archivio.erroreArchivio;
}

// A run killed while it copied the shipped defaults leaves empty temporaries
// in the folders it was writing (Immagini\<category>): the next start
// removes them from every folder the program writes in, and nothing else;
// a folder it does not write (a subfolder of the user's, help pages an
// earlier version copied, a link to a folder outside, in the copies' place
// too) keeps its own.
TEST(ArchiveStartup, LeftoverTemporariesGoFromTheProgramsFolders) {
    test::TempDataRoot t;
    test::TempDir fuori, distribuiti;
    test::writeFile(distribuiti.path() / "Immagini" / "Natale" / "albero.gif", "gif");
    const fs::path r = t.root().root();
    const std::vector<fs::path> temporanei = {
        r / ".klb-estralia.conf.Ab12Cd.klbtmp",
        r / "Immagini" / "Natale" / ".albero.gif.Zx9Yw8.klbtmp",
        r / "vrel" / ".varie.csv.Po0Iu9.klbtmp"};
    for (const fs::path& p : temporanei) test::writeFile(p, "");
    const std::vector<fs::path> tenuti = {
        r / "help" / "index.html",
        r / "help" / ".index.html.Q1w2E3.klbtmp",
        r / "Immagini" / "Natale" / "albero.gif",
        r / "Immagini" / "Natale" / "cartac.txt",
        r / "Immagini" / "Natale" / "vecchie" / ".a.bmp.Mn4Bv5.klbtmp",
        fuori.path() / ".altro.txt.Aa1Bb2.klbtmp"};
    for (const fs::path& p : tenuti) test::writeFile(p, "x");
    fs::create_directory_symlink(fuori.path(), r / "Immagini" / "collegata");
    // A link in the place of the copies' folder, where no copy is kept.
    fs::create_directory_symlink(fuori.path(), t.root().resolve(DataRoot::kCartellaCopie));

    Sessione s(t.root());
    ASSERT_EQ(avvioSessione(s, 60000000.0, distribuiti.path()), EsitoAvvio::Pronto);
    for (const fs::path& p : temporanei) EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : tenuti) EXPECT_TRUE(fs::exists(p)) << p;
}

// The slip window writes each picture category's cartac.txt in its folder
// (Immagini\<category>): the shipped defaults make every one of them a
// folder the clean-up and the lock go through.
TEST(ArchiveStartup, EveryPictureCategoryIsAProgramFolder) {
    test::TempDir d;
    const DataRoot root(d.path());
    const fs::path distribuiti = fs::path(KLB_SOURCE_DATA_DIR) / "defaults";
    ASSERT_TRUE(root.ensureLayout(distribuiti));
    const std::vector<fs::path> cartelle = root.programFolders(distribuiti);
    for (const std::string& c : print::categorieFoto())
        EXPECT_NE(std::find(cartelle.begin(), cartelle.end(), root.resolve("Immagini\\" + c)),
                  cartelle.end())
            << c;
}

// What the start names as not read: the archive and a setting in whose
// place is a FIFO, a device linked in as a program file; a FIFO in a
// folder of the user's below the data folder is not the program's to name.
// The start itself is held by none of them.
TEST(ArchiveStartup, FilesThatAreNoPlainFilesAreNamedAndHoldUpNoStart) {
    test::TempDataRoot t;
    const fs::path archivio = t.root().resolve(kFileArchivio);
    const fs::path quadri = t.root().resolve("vrel\\quadri.csv");
    ASSERT_EQ(::mkfifo(archivio.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(quadri.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", t.root().resolve("klb\\nullo.qdf"));
    fs::create_directories(t.path() / "miei");
    ASSERT_EQ(::mkfifo((t.path() / "miei" / "f.cna").c_str(), 0600), 0);
    EXPECT_TRUE(test::endsWithoutAWriter(archivio, [&] {
        Sessione s(t.root());
        EXPECT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
        EXPECT_EQ(s.archivio.NumColVincenti, 0);
    }));
    auto detti = fileDatiNonLetti(t.root(), {});
    ASSERT_FALSE(detti.empty());
    EXPECT_EQ(detti.front(),
              "Impossibile leggere il file vrel\\archivio.cna: al suo posto c'è una FIFO.");
    std::sort(detti.begin() + 1, detti.end());
    EXPECT_EQ(detti,
              (std::vector<std::string>{
                  "Impossibile leggere il file vrel\\archivio.cna: al suo posto c'è una FIFO.",
                  "Impossibile leggere il file klb\\nullo.qdf: al suo posto c'è un dispositivo.",
                  "Impossibile leggere il file vrel\\quadri.csv: al suo posto c'è una FIFO."}));
}

// A link loop in the place of the selection or of the settings file, a FIFO
// as a sound and as the background picture vrel\foto.txt names outside the
// data folder: each named, the start held by none of them. The loop is left
// as it is.
TEST(ArchiveStartup, LinkLoopsSoundsAndTheBackgroundPictureAreNamed) {
    test::TempDataRoot t;
    test::TempDir fuori;
    const fs::path selezione = t.root().resolve(kFileSelezione);
    fs::create_symlink(selezione.filename(), selezione);
    fs::create_symlink("klb-estralia.conf", t.path() / "klb-estralia.conf");
    const fs::path sfondo = fuori.path() / "sfondo.jpg";
    ASSERT_EQ(::mkfifo(sfondo.c_str(), 0600), 0);
    ASSERT_TRUE(salvaFoto(t.root(), sfondo.string()));
    const fs::path suono = t.root().resolve("media\\" + nomeSuono(Suono::Ding));
    fs::create_directories(suono.parent_path());
    ASSERT_EQ(::mkfifo(suono.c_str(), 0600), 0);
    EXPECT_TRUE(test::endsWithoutAWriter(sfondo, [&] {
        Sessione s(t.root());
        EXPECT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
    }));
    const std::string anello = ": al suo posto c'è un collegamento circolare.";
    auto detti = fileDatiNonLetti(t.root(), {});
    EXPECT_EQ(detti,
              (std::vector<std::string>{"Impossibile leggere il file vrel\\archivio2.cna" + anello,
                                        "Impossibile leggere il file klb-estralia.conf" + anello,
                                        "Impossibile leggere il file media\\" +
                                            nomeSuono(Suono::Ding) + ": al suo posto c'è una FIFO.",
                                        "Impossibile leggere il file " + sfondo.string() +
                                            ": al suo posto c'è una FIFO."}));
    EXPECT_TRUE(fs::is_symlink(selezione));
}

// A long list of files not read names the first few and counts the rest.
TEST(ArchiveStartup, ALongListOfFilesNotReadNamesTheFirstFew) {
    std::vector<std::string> detti;
    for (int i = 1; i <= 7; ++i) detti.push_back("F" + std::to_string(i) + ".");
    const struct {
        std::size_t quanti;
        const char* testo;
    } casi[] = {{0, ""},
                {1, "F1."},
                {5, "F1. F2. F3. F4. F5."},
                {6, "F1. F2. F3. F4. F5. Altri 1 file non si possono leggere."},
                {7, "F1. F2. F3. F4. F5. Altri 2 file non si possono leggere."}};
    for (const auto& c : casi)
        EXPECT_EQ(fileNonLettiInBreve({detti.begin(), detti.begin() + c.quanti}), c.testo)
            << c.quanti;
}

}  // namespace
}  // namespace klb
