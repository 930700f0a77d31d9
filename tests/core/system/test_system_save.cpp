// A system's save is all or nothing: a full disk, a crash between the two
// renames or a read-only file never leaves a definition and a column file
// from different saves, and "modified" stays set after any failure. Also the
// column-file details that the save and the open must keep.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/atomic_file.h"
#include "core/base/textfile.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/system/banco.h"
#include "core/system/definition_file.h"
#include "core/system/riempitore.h"
#include "core/system/system_files.h"
#include "core/testutil.h"

namespace fs = std::filesystem;

namespace klb {
namespace {

using test::Banco;

std::string leggi(const Banco& b, const std::string& rel) { return test::readFile(b.file(rel)); }

// Files in klb whose names mark an unfinished save.
int avanzi(const Banco& b) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(b.file("klb"))) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(kTemporarySuffix) || name.ends_with(kJournalSuffix)) ++n;
    }
    return n;
}

// A system of `n` columns whose first number tells the saves apart.
void prepara(Sessione& s, const std::string& nome, int n, int primo) {
    test::riempiSistema({s.sistema, s.condizioni, s.filtri}, 11);
    s.sistema.NomeSistema = nome;
    s.sistema.TipoSistema = "versione " + std::to_string(primo);
    s.sistema.NumColonne = s.sistema.ColonneCaricate = 0;
    s.MatriceColonne_.alloca(s.MaxColonne);
    std::vector<Colonna> cs;
    for (int i = 0; i < n; ++i)
        cs.push_back({static_cast<std::uint8_t>(primo), 20, 30, 40, 50,
                      static_cast<std::uint8_t>(51 + i % 39)});
    ASSERT_TRUE(aggiungiColonne(s, cs));
    s.sistema.ColonneFinali = s.sistema.ColonneTrovate = n;
    s.sistema.ColonneNuove = true;
    s.sistema.SistemaModificato = 1;
}

// Saves version 1 of "prova" and prepares version 2; returns the saved files.
std::pair<std::string, std::string> salvaVersioneUno(Banco& b) {
    prepara(*b.s, "prova", 8, 1);
    EXPECT_TRUE(salvaSistema(*b.s).ok);
    std::pair<std::string, std::string> files{leggi(b, "klb/prova.qdf"), leggi(b, "klb/prova.cna")};
    prepara(*b.s, "prova", 12, 2);
    return files;
}

struct SenzaGuasti {
    ~SenzaGuasti() { setTestFault({}); }
};

TEST(SalvataggioSistema, FullDiskOnEitherFileKeepsTheOldPairAndModified) {
    for (const char* colpito : {".cna", ".qdf"}) {
        SenzaGuasti pulizia;
        Banco b;
        const auto [qdf, cna] = salvaVersioneUno(b);
        setTestFault({TestFault::Tipo::DiscoPieno, colpito});
        EsitoSistema e = salvaSistema(*b.s);
        setTestFault({});
        EXPECT_FALSE(e.ok) << colpito;
        EXPECT_EQ(e.file, std::string("prova") + colpito);
        EXPECT_NE(e.errore.find(std::string("prova") + colpito), std::string::npos) << e.errore;
        EXPECT_EQ(b.s->sistema.SistemaModificato, 1);
        EXPECT_TRUE(b.s->sistema.ColonneNuove);
        EXPECT_EQ(leggi(b, "klb/prova.qdf"), qdf);
        EXPECT_EQ(leggi(b, "klb/prova.cna"), cna);
        EXPECT_EQ(avanzi(b), 0);
        // The old system still opens whole.
        auto n = b.nuovaSessione(100);
        ASSERT_TRUE(apriSistema(*n, "prova").ok);
        EXPECT_EQ(n->sistema.TipoSistema, "versione 1");
        EXPECT_EQ(n->sistema.NumColonne, 8);
    }
}

// The disk fails the klb folder's flush after the rename. A file renamed in
// alone is the saved one: the save succeeds, says so, and the system follows
// the file; a pair is put back whole and the save fails. An open whose
// working file was renamed in opens the system.
TEST(SalvataggioSistema, ADiskErrorAfterTheRenameFollowsTheFileOnDisk) {
    SenzaGuasti pulizia;
    {
        Banco b;
        salvaVersioneUno(b);
        b.s->impostazioni.SalvaColonneConSistema = 0;
        setTestFault({TestFault::Tipo::CartellaNonSalvata, "prova.qdf"});
        const EsitoSistema e = salvaSistema(*b.s);
        setTestFault({});
        EXPECT_TRUE(e.ok);
        EXPECT_NE(e.errore.find("klb\\prova.qdf è stato sostituito, ma il disco ha segnalato"),
                  std::string::npos)
            << e.errore;
        EXPECT_EQ(b.s->sistema.SistemaModificato, 0);
        EXPECT_NE(leggi(b, "klb/prova.qdf").find("versione 2"), std::string::npos);
    }
    {
        Banco b;
        salvaVersioneUno(b);
        setTestFault({TestFault::Tipo::CartellaNonSalvata, "prova.cna"});
        const EsitoSistema e = salvaColonne(*b.s);
        setTestFault({});
        EXPECT_TRUE(e.ok);
        EXPECT_NE(e.errore.find("prova.cna è stato sostituito"), std::string::npos) << e.errore;
        EXPECT_FALSE(b.s->sistema.ColonneNuove);
        EXPECT_EQ(readTextLines(b.file("klb/prova.cna"))->size(), std::size_t{12});
    }
    {
        Banco b;
        const auto [qdf, cna] = salvaVersioneUno(b);
        b.s->impostazioni.SalvaColonneConSistema = 1;
        setTestFault({TestFault::Tipo::CartellaNonSalvata, "prova.qdf"});
        const EsitoSistema e = salvaSistema(*b.s);
        setTestFault({});
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(b.s->sistema.SistemaModificato, 1);
        EXPECT_EQ(leggi(b, "klb/prova.qdf"), qdf);
        EXPECT_EQ(leggi(b, "klb/prova.cna"), cna);
    }
    {
        Banco b;
        salvaVersioneUno(b);
        auto n = b.nuovaSessione(100);
        setTestFault({TestFault::Tipo::CartellaNonSalvata, "klb.klb"});
        const EsitoSistema e = apriSistema(*n, "prova");
        setTestFault({});
        ASSERT_TRUE(e.ok) << e.errore;
        EXPECT_EQ(n->sistema.NomeSistema, "prova");
        EXPECT_EQ(e.titolo, "Sistema aperto:");
        EXPECT_NE(e.avviso[0].find("klb.klb è stato"), std::string::npos) << e.avviso[0];
    }
}

TEST(SalvataggioSistema, CrashBetweenTheRenamesIsUndoneOnTheNextOpen) {
    SenzaGuasti pulizia;
    Banco b;
    const auto [qdf, cna] = salvaVersioneUno(b);
    setTestFault({TestFault::Tipo::InterruzioneTraRinomine, ""});
    EXPECT_FALSE(salvaSistema(*b.s).ok);
    setTestFault({});
    EXPECT_EQ(b.s->sistema.SistemaModificato, 1);
    // As a killed program leaves it: one new file in place, the journal beside.
    EXPECT_NE(leggi(b, "klb/prova.qdf"), qdf);
    EXPECT_GT(avanzi(b), 0);

    auto n = b.nuovaSessione(100);
    EsitoSistema e = apriSistema(*n, "prova");
    ASSERT_TRUE(e.ok) << e.errore;
    EXPECT_EQ(e.titolo, "Salvataggio interrotto:");
    EXPECT_NE(e.avviso[0].find("prova"), std::string::npos);
    EXPECT_EQ(n->sistema.TipoSistema, "versione 1");
    EXPECT_EQ(n->sistema.NumColonne, 8);
    EXPECT_EQ(leggi(b, "klb/prova.qdf"), qdf);
    EXPECT_EQ(leggi(b, "klb/prova.cna"), cna);
    EXPECT_EQ(avanzi(b), 0);
    // A second open has nothing left to report.
    EXPECT_TRUE(apriSistema(*n, "prova").avviso[0].empty());
}

TEST(SalvataggioSistema, CrashOnTheFirstSaveLeavesNoHalfSystem) {
    SenzaGuasti pulizia;
    Banco b;
    prepara(*b.s, "nuovo", 5, 3);
    setTestFault({TestFault::Tipo::InterruzioneTraRinomine, ""});
    EXPECT_FALSE(salvaSistema(*b.s).ok);
    setTestFault({});
    // The start-up clean-up undoes it: no definition without its columns.
    EXPECT_EQ(recoverInterruptedSaves(b.file("klb")).size(), 2u);
    removeTemporaries(b.file("klb"));
    EXPECT_FALSE(fs::exists(b.file("klb/nuovo.qdf")));
    EXPECT_FALSE(fs::exists(b.file("klb/nuovo.cna")));
    EXPECT_EQ(avanzi(b), 0);
}

// klb\ a link to a folder elsewhere, reached a second time through another
// link and holding a link back up to the data folder: the start-up undoes
// the cut save there, once, leaves nothing behind, and does not loop.
TEST(SalvataggioSistema, StartUpUndoesACutSaveInALinkedFolder) {
    SenzaGuasti pulizia;
    Banco b;
    test::TempDir altrove;
    const fs::path klb = altrove.path() / "klb";
    fs::rename(b.file("klb"), klb);
    fs::create_directory_symlink(klb, b.root().root() / "klb");
    fs::create_directory_symlink(klb, b.root().root() / "Immagini" / "ancora");
    fs::create_directory_symlink(b.root().root(), klb / "su");
    const auto [qdf, cna] = salvaVersioneUno(b);
    setTestFault({TestFault::Tipo::InterruzioneTraRinomine, ""});
    EXPECT_FALSE(salvaSistema(*b.s).ok);
    setTestFault({});
    ASSERT_GT(avanzi(b), 0);

    std::vector<std::string> annullati = pulisciSalvataggiInterrotti(b.root(), {});
    std::sort(annullati.begin(), annullati.end());
    EXPECT_EQ(annullati, (std::vector<std::string>{"klb\\prova.cna", "klb\\prova.qdf"}));
    EXPECT_EQ(leggi(b, "klb/prova.qdf"), qdf);
    EXPECT_EQ(leggi(b, "klb/prova.cna"), cna);
    EXPECT_EQ(avanzi(b), 0);
}

// The clean-up goes through the folders the program writes in, a link to
// one followed (klb kept elsewhere, a folder the defaults are copied into, the
// archive's copies),
// and through no other: a folder of the user's below the data folder, or
// linked into it, keeps a save of the program's naming cut short there
// exactly as it was.
TEST(SalvataggioSistema, StartUpTouchesOnlyTheProgramsFolders) {
    test::TempDir dati, altrove, distribuiti;
    test::writeFile(distribuiti.path() / "Immagini" / "Natale" / "albero.jpg", "jpg");
    const DataRoot root(dati.path());
    ASSERT_TRUE(root.ensureLayout(distribuiti.path()));
    fs::rename(dati.path() / "klb", altrove.path() / "klb");
    fs::create_directory_symlink(altrove.path() / "klb", dati.path() / "klb");
    struct Posto {
        const char* cartella;   // below the data folder
        const char* collegata;  // "": a folder; else a link to this folder elsewhere
        bool annullato;
    };
    const Posto posti[] = {
        {"klb", "", true},        {"Immagini/Natale", "", true}, {"usr", "usr", false},
        {"miei", "", false},      {"klb/sotto", "", false},      {"Immagini/ancora", "foto", false},
        {"vrel/copie", "", true},
    };
    for (const Posto& p : posti) {
        const fs::path c = dati.path() / p.cartella;
        if (*p.collegata) {
            fs::create_directories(altrove.path() / p.collegata);
            fs::create_directory_symlink(altrove.path() / p.collegata, c);
        }
        fs::create_directories(c);
        test::writeFile(c / "nota.qdf", "nuovo");
        test::writeFile(c / ".nota.qdf.Ab12Cd.klbtmp", "vecchio");
        test::writeFile(c / ".nota.qdf.klbjrn",
                        "klb-sostituzione 1\nnota.qdf\t.nota.qdf.Zz99Zz.klbtmp\t"
                        ".nota.qdf.Ab12Cd.klbtmp\n");
        test::writeFile(c / ".diario.txt.Qq11Qq.klbtmp", "mezzo");
    }
    std::vector<std::string> annullati = pulisciSalvataggiInterrotti(root, distribuiti.path());
    std::sort(annullati.begin(), annullati.end());
    EXPECT_EQ(annullati, (std::vector<std::string>{"Immagini\\Natale\\nota.qdf", "klb\\nota.qdf",
                                                   "vrel\\copie\\nota.qdf"}));
    for (const Posto& p : posti) {
        SCOPED_TRACE(p.cartella);
        const fs::path c = dati.path() / p.cartella;
        EXPECT_EQ(test::readFile(c / "nota.qdf"), p.annullato ? "vecchio" : "nuovo");
        EXPECT_EQ(test::hiddenEntries(c), p.annullato ? 0 : 3);
    }
}

TEST(SalvataggioSistema, ReadOnlyFileIsNotReplaced) {
    Banco b;
    prepara(*b.s, "protetto", 4, 1);
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    const std::string qdf = leggi(b, "klb/protetto.qdf");
    ::chmod(b.file("klb/protetto.qdf").c_str(), 0444);
    prepara(*b.s, "protetto", 6, 2);
    EsitoSistema e = salvaSistema(*b.s);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.file, "protetto.qdf");
    EXPECT_NE(e.errore.find("protetto.qdf"), std::string::npos);
    EXPECT_NE(e.errore.find("sola lettura"), std::string::npos);
    EXPECT_EQ(leggi(b, "klb/protetto.qdf"), qdf);
    EXPECT_EQ(b.s->sistema.SistemaModificato, 1);
    EXPECT_EQ(avanzi(b), 0);
    ::chmod(b.file("klb/protetto.qdf").c_str(), 0644);
}

TEST(SalvataggioSistema, WriterRefusesAValueItsReaderWouldRefuse) {
    Banco b;
    prepara(*b.s, "largo", 4, 1);
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    const std::string qdf = leggi(b, "klb/largo.qdf");
    // A limit of 30 million is 3e9 hundredths: beyond the 32-bit field.
    b.s->condizioni.LimitiRitVari[2][3] = Currency::fromWhole(30'000'000);
    b.s->sistema.SistemaModificato = 1;
    std::string err;
    EXPECT_TRUE(scriviDefinizione(b.s->sistema, b.s->condizioni, b.s->filtri, true, &err).empty());
    EXPECT_NE(err.find("troppo grande per il suo campo"), std::string::npos) << err;
    EsitoSistema e = salvaSistema(*b.s);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.file, "largo.qdf");
    EXPECT_EQ(leggi(b, "klb/largo.qdf"), qdf);
    EXPECT_EQ(b.s->sistema.SistemaModificato, 1);
    // The widest amount that fits is written and read back.
    b.s->condizioni.LimitiRitVari[2][3] = Currency::fromUnits(2147483647LL * 100);
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    auto n = b.nuovaSessione(100);
    ASSERT_TRUE(apriSistema(*n, "largo").ok);
    EXPECT_EQ(n->condizioni.LimitiRitVari[2][3], b.s->condizioni.LimitiRitVari[2][3]);
}

TEST(SalvataggioSistema, WorkingFileLinesReachTheColumnFileAsTheyAre) {
    Banco b(3);
    // Five columns: two in the working file (engine spacing), three in the store.
    prepara(*b.s, "misto", 3, 9);
    const std::string righeMotore = " 1  7  8  9  10  11 \r\n 2  7  8  9  10  11 \r\n";
    test::writeFile(b.file("klb/klb.klb"), righeMotore);
    b.s->sistema.ColonneCaricate = 5;
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    const std::string cna = leggi(b, "klb/misto.cna");
    EXPECT_EQ(cna.substr(0, righeMotore.size()), righeMotore);
    EXPECT_EQ(cna.substr(righeMotore.size(), 20), " 9  20 30 40 50 51\r\n");
}

TEST(SalvataggioSistema, ColumnFileLineEndsAndCountsAsTheyCameIn) {
    Banco b;
    prepara(*b.s, "fine", 3, 1);
    b.s->impostazioni.SalvaColonneConSistema = 1;
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    // The same columns with CR-only and LF-only line ends read alike.
    std::string cna = leggi(b, "klb/fine.cna");
    for (const char* fine : {"\r", "\n"}) {
        std::string altro;
        for (char c : cna)
            if (c != '\n') altro += c == '\r' ? std::string(fine) : std::string(1, c);
        test::writeFile(b.file("klb/fine.cna"), altro);
        auto n = b.nuovaSessione(100);
        EsitoSistema e = apriSistema(*n, "fine");
        ASSERT_TRUE(e.ok) << e.errore;
        EXPECT_EQ(n->sistema.NumColonne, 3);
        EXPECT_EQ(n->MatriceColonne_.leggi(3), (Colonna{1, 20, 30, 40, 50, 53}));
    }
    // A header whose ColonneCaricate is below NumColonne: its count holds, as
    // for every reader of the system.
    auto lines = *readTextLines(b.file("klb/fine.qdf"));
    RecordReader r({lines[0]});
    std::vector<long long> h;
    while (auto v = r.nextInt()) h.push_back(*v);
    ASSERT_EQ(h.size(), 20u);
    h[8] = 2;  // ColonneCaricate
    lines[0].clear();
    for (long long v : h) lines[0] += RecordWriter::printed(v);
    ASSERT_TRUE(writeTextLines(b.file("klb/fine.qdf"), lines));
    auto n = b.nuovaSessione(100);
    ASSERT_TRUE(apriSistema(*n, "fine").ok);
    EXPECT_EQ(n->sistema.ColonneCaricate, 2);
    EXPECT_EQ(n->sistema.NumColonne, 2);
    EXPECT_EQ(n->MatriceColonne_.leggi(2), b.s->MatriceColonne_.leggi(2));
}

}  // namespace
}  // namespace klb
