// The writers of the files the windows keep (settings, sheets, exports,
// lists): each says whether its file is in place, so that its caller never
// calls unsaved a file the disk took. A folder's flush failing after
// the rename leaves the new file in place and says so (written, for a file
// that was not there; replaced, for one that was); a full disk leaves the
// file as it was and says it could not be saved.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/analysis/win_distribution.h"
#include "core/archive/download_merge.h"
#include "core/backtest/sheet.h"
#include "core/base/atomic_file.h"
#include "core/base/contest_counter.h"
#include "core/base/file_messages.h"
#include "core/base/print_layout.h"
#include "core/base/version_check.h"
#include "core/check/column_debug.h"
#include "core/condition_windows/condition_dialog.h"
#include "core/condition_windows/digit_windows.h"
#include "core/condition_windows/picchetto.h"
#include "core/conditions/tables.h"
#include "core/print/listing_columns.h"
#include "core/print/prize_poster.h"
#include "core/print/receipt_slip.h"
#include "core/print/slip_calibration.h"
#include "core/print/slip_pictures.h"
#include "core/print/superstar.h"
#include "core/reduced/personal.h"
#include "core/retail/participants.h"
#include "core/retail/pyramid.h"
#include "core/stats/table_export.h"
#include "core/testutil.h"

using namespace klb;
using namespace klb::print;

namespace {

using ScrittoreFile = std::function<bool(const DataRoot&, std::string*, bool*)>;

// One writer under test, paired with the file it must produce. The path and the callable have to
// agree, because the test uses the path to aim the fault, to build the expected message and to
// look for the file.
struct CasoScrittore {
    const char* file;  // as the data folder names it
    // The arguments are the data folder, the error text and the flag telling whether the new file
    // is in place. The result is true only for a save without errors, so false with the flag set
    // means written despite a disk error.
    ScrittoreFile scrivi;
};

// Only the size of the mark is set, to 10 by 10; the other fields keep their defaults.
TaraturaStampa taraturaConSegni() {
    TaraturaStampa t;
    t.AltezzaSegno = t.LarghezzaSegno = 10;
    return t;
}

// The table is built on the first call and shared afterwards. A writer added here goes through
// every step of EachSaysWhetherItsFileIsInPlace without further code. Contents are mostly
// defaults, since the test is about what happens to the file and not about what is in it.
const std::vector<CasoScrittore>& casiScrittori() {
    static const std::vector<CasoScrittore> c = {
        {"vrel\\sito.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             return salvaIndirizziSito(r, {"http://example.org", ""}, e, s);
         }},
        {"vrel\\prova.txr",
         [](const DataRoot& r, std::string* e, bool* s) {
             return scriviFilePannelli(r, "prova", FilePannelli{}, e, s);
         }},
        {"vrel\\stampaver.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             return scriviStampaVerticale(r, {}, LayoutStampa{}, e, s);
         }},
        {"vrel\\versione.kbb", [](const DataRoot& r, std::string* e,
                                  bool* s) { return salvaVersioneScaricata(r, "312\r\n", e, s); }},
        {kFileCoda, [](const DataRoot& r, std::string* e,
                       bool* s) { return salvaCodaScaricata(r, "coda\r\n", e, s); }},
        {"piramide\\cedolag.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             return scriviCedolag(r, ImpostazioniCedolina{}, true, e, s);
         }},
        {"andor\\caratt.txt", [](const DataRoot& r, std::string* e,
                                 bool* s) { return scriviCarattereTabulato(r, 9, e, s); }},
        {"Immagini\\Cartella.txt", [](const DataRoot& r, std::string* e,
                                      bool* s) { return scriviCartellaFoto(r, "Natale\\", e, s); }},
        {"Immagini\\Natale\\cartac.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             // The picture folder is passed with its trailing backslash and sits under Immagini,
             // which gives the path named in this case.
             return scriviCartac(r, "Natale\\", ImpostazioniFoto{}, e, s);
         }},
        {"Immagini\\Natale\\cartpir.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             return scriviCartpir(r, "Natale\\", 0, {}, e, s);
         }},
        {"vrel\\variestampa.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             return scriviOpzioniStampa(r, TaraturaStampa{}, e, s);
         }},
        {"vrel\\generic.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             return scriviTaraturaNazionale(r, taraturaConSegni(), e, s);
         }},
        {"vrel\\prova.txx",
         [](const DataRoot& r, std::string* e, bool* s) {
             return scriviTaraturaEstera(r, "prova", taraturaConSegni(), e, s);
         }},
        {"giocate\\prova.cne", [](const DataRoot& r, std::string* e,
                                  bool* s) { return salvaScheda(r, "prova", FlagScheda{}, e, s); }},
        {"vrel\\tabella.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             // This writer takes a full path instead of the data folder, so the path is resolved
             // here from the same temporary root; otherwise the file would not be where the test
             // looks.
             return salvaTabellaTesto(r.resolve("vrel\\tabella.txt"), {{"a"}}, LayoutTestoTabella{},
                                      e, s);
         }},
        {kFilePicchetti, [](const DataRoot& r, std::string* e,
                            bool* s) { return scriviPicchetti(r, TabellaPicchetti{}, e, s); }},
        {"picchetto\\prova.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             // The tables live on the heap just for this call, which keeps them off the stack.
             const auto t = std::make_unique<TabelleCondizioni>();
             return salvaColonnePicchetto(r, "prova", *t, e, s);
         }},
        {kFileDistInVert,
         [](const DataRoot& r, std::string* e, bool* s) { return salvaDistInVert(r, 5, e, s); }},
        {"vrel\\statistiche.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             // One width for the single column of the one-cell table below.
             const int larghezze[] = {10};
             return salvaStatisticheTesto(r.resolve("vrel\\statistiche.txt"), {{"a"}}, larghezze, e,
                                          s);
         }},
        {"vrel\\vincite.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             return analysis::salvaVinciteTesto(r.resolve("vrel\\vincite.txt"), {}, e, s);
         }},
        {"vrel\\superstar.txt", [](const DataRoot& r, std::string* e,
                                   bool* s) { return salvaSuperStar(r, LayoutStampa{}, e, s); }},
        {"vrel\\montepremi.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             return scriviMontepremi(r, TestiProspetto{}, e, s);
         }},
        {kFileColonnaDebug, [](const DataRoot& r, std::string* e,
                               bool* s) { return salvaColonnaDebug(r, ColonnaDebug{}, e, s); }},
        {"piramide\\prova.psc",
         [](const DataRoot& r, std::string* e, bool* s) {
             return retail::salvaSchemaPiramide(r, "prova", retail::SchemaPiramide{}, e, s);
         }},
        {"vrel\\Clienti.txt", [](const DataRoot& r, std::string* e,
                                 bool* s) { return salvaClienti(r, ElencoPartecipanti{}, e, s); }},
        {"giocate\\scheda.txt",
         [](const DataRoot& r, std::string* e, bool* s) {
             // An overload of the salvaScheda used for prova.cne: this one takes a resolved path
             // and a list of participants, the other a folder, a name and flags.
             return salvaScheda(r.resolve("giocate\\scheda.txt"), ElencoPartecipanti{}, e, s);
         }},
        {"ridotti\\prova.rid",
         [](const DataRoot& r, std::string* e, bool* s) {
             return salvaRidotto(r, "prova", FileRidotto{}, e, s);
         }},
        {"giocate\\c5.txt", [](const DataRoot& r, std::string* e,
                               bool* s) { return salvaProgressivoConcorso(r, 5, 1, e, s); }},
    };
    return c;
}

// Removes the simulated fault when the test leaves its scope. A failed ASSERT returns early, and
// without this the fault would stay set for the tests that run afterwards.
struct GuastiTolti {
    ~GuastiTolti() { setTestFault({}); }
};

// Faults are aimed at a bare file name, so the folders are cut off: "vrel\\sito.txt" gives
// "sito.txt". With no backslash rfind returns npos, npos + 1 wraps to 0 and the whole name is
// kept.
std::string nomeColpito(const char* file) {
    const std::string f = file;
    return f.substr(f.rfind('\\') + 1);
}

}  // namespace

TEST(ScrittoriImpostazioni, EachSaysWhetherItsFileIsInPlace) {
    GuastiTolti pulizia;
    for (const CasoScrittore& c : casiScrittori()) {
        SCOPED_TRACE(c.file);
        // A new folder for each writer, so the first write always finds no file and no case sees
        // the files of another.
        test::TempDataRoot t;
        const std::filesystem::path p = t.root().resolve(c.file);
        const std::string nome = messageFileName(p);
        std::string errore;
        bool sostituito = false;

        // A full disk: nothing there, and said unsaved.
        setTestFault({TestFault::Tipo::DiscoPieno, nomeColpito(c.file)});
        // Both answers must be no: the save failed and nothing new is in place.
        EXPECT_FALSE(c.scrivi(t.root(), &errore, &sostituito));
        EXPECT_FALSE(sostituito);
        EXPECT_NE(errore.find("Impossibile salvare il file " + nome + ": il disco è pieno"),
                  std::string::npos)
            << errore;
        EXPECT_FALSE(std::filesystem::exists(p));

        // The folder's flush fails: the first write is in place, and written.
        setTestFault({TestFault::Tipo::CartellaNonSalvata, nomeColpito(c.file)});
        // Here the two answers part: the result is false because the disk reported an error, while
        // the flag is true because the file is there. The message is compared whole, which also
        // shows that the text left by the full disk was replaced.
        EXPECT_FALSE(c.scrivi(t.root(), &errore, &sostituito));
        EXPECT_TRUE(sostituito);
        EXPECT_EQ(errore, "Il file " + nome +
                              " è stato scritto, ma il disco ha segnalato un errore: errore del "
                              "disco in lettura o scrittura");
        // These bytes are the reference for the last step. The ASSERT ends the whole test, so the
        // writers after this one would not be tried.
        const auto scritto = readFileBytes(p);
        ASSERT_TRUE(scritto);

        // Again over it: replaced.
        sostituito = false;
        EXPECT_FALSE(c.scrivi(t.root(), &errore, &sostituito));
        EXPECT_TRUE(sostituito);
        // The same fault now finds an earlier file, so the wording changes from "scritto" to
        // "sostituito".
        EXPECT_NE(errore.find(nome + " è stato sostituito, ma il disco"), std::string::npos)
            << errore;

        setTestFault({});
        EXPECT_TRUE(c.scrivi(t.root(), &errore, &sostituito));
        EXPECT_TRUE(sostituito);
        // A clean save of the same data must give the same bytes, which shows that the file
        // written while the flush failed was already complete. It also means that a writer's
        // output may not vary from call to call.
        EXPECT_EQ(readFileBytes(p), scritto);
    }
}

// The window's three files together: each message is the writer's own, and
// `sostituiti` says whether all three are in place.
TEST(ScrittoriImpostazioni, TheSlipCalibrationSaysWhatIsOnDisk) {
    GuastiTolti pulizia;
    test::TempDataRoot t;
    TaraturaSchedine v;
    bool sostituiti = false;
    setTestFault({TestFault::Tipo::CartellaNonSalvata, "generic.txt"});
    auto errori =
        salvaTaraturaSchedine(t.root(), taraturaConSegni(), v, LayoutStampa{}, &sostituiti);
    // Checked with ASSERT because errori[0] is read next. One entry shows that the fault on
    // generic.txt brought no message for the other files.
    ASSERT_EQ(errori.size(), std::size_t{1});
    // rfind from position 0 matches only at the start, so the message must begin with these words.
    // The folder is new, hence "scritto".
    EXPECT_EQ(errori[0].rfind("Il file vrel\\generic.txt è stato scritto, ma il disco", 0), 0u)
        << errori[0];
    EXPECT_TRUE(sostituiti);

    // Setting a fault replaces the previous one: generic.txt now saves without a message and only
    // stampaver.txt fails.
    setTestFault({TestFault::Tipo::DiscoPieno, "stampaver.txt"});
    errori = salvaTaraturaSchedine(t.root(), taraturaConSegni(), v, LayoutStampa{}, &sostituiti);
    ASSERT_EQ(errori.size(), std::size_t{1});
    EXPECT_EQ(errori[0], "Impossibile salvare il file vrel\\stampaver.txt: il disco è pieno.");
    // The flag was true before this call, so the writer has to clear it itself. One file that
    // could not be saved is enough, even if the other two are in place.
    EXPECT_FALSE(sostituiti);
}

// The universal calibration's three files, as the window saves them: the
// writer's own words for each, `sostituiti` whether all are in place.
TEST(ScrittoriImpostazioni, TheUniversalCalibrationSaysWhatIsOnDisk) {
    GuastiTolti pulizia;
    test::TempDataRoot t;
    bool sostituiti = false;
    // A first save without faults puts all three files on disk, which the later steps rely on. The
    // name "mia" goes into the .txx and .txr files, while variestampa.txt keeps its own name.
    EXPECT_TRUE(
        salvaTaraturaUniversale(t.root(), "mia", taraturaConSegni(), FilePannelli{}, &sostituiti)
            .empty());
    EXPECT_TRUE(sostituiti);
    for (const char* f : {"vrel\\variestampa.txt", "vrel\\mia.txx", "vrel\\mia.txr"})
        EXPECT_TRUE(std::filesystem::exists(t.root().resolve(f))) << f;

    setTestFault({TestFault::Tipo::CartellaNonSalvata, "mia.txr"});
    auto errori =
        salvaTaraturaUniversale(t.root(), "mia", taraturaConSegni(), FilePannelli{}, &sostituiti);
    ASSERT_EQ(errori.size(), std::size_t{1});
    // mia.txr exists from the first save, so the failed flush is reported as a replacement.
    EXPECT_EQ(errori[0].rfind("Il file vrel\\mia.txr è stato sostituito, ma il disco", 0), 0u)
        << errori[0];
    EXPECT_TRUE(sostituiti);

    setTestFault({TestFault::Tipo::DiscoPieno, "mia.txx"});
    errori =
        salvaTaraturaUniversale(t.root(), "mia", taraturaConSegni(), FilePannelli{}, &sostituiti);
    ASSERT_EQ(errori.size(), std::size_t{1});
    EXPECT_EQ(errori[0], "Impossibile salvare il file vrel\\mia.txx: il disco è pieno.");
    // An earlier mia.txx is still on disk from the saves above; false refers to the new contents,
    // which did not get there.
    EXPECT_FALSE(sostituiti);
}
