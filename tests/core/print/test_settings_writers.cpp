// The writers of the small settings files the print, picture and download
// windows keep: each says whether its file is in place, so that its caller
// never calls unsaved a file the disk took. A folder's flush failing after
// the rename leaves the new file in place and says so (written, for a file
// that was not there; replaced, for one that was); a full disk leaves the
// file as it was and says it could not be saved.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "core/archive/download_merge.h"
#include "core/base/atomic_file.h"
#include "core/base/file_messages.h"
#include "core/base/print_layout.h"
#include "core/base/version_check.h"
#include "core/print/listing_columns.h"
#include "core/print/receipt_slip.h"
#include "core/print/slip_calibration.h"
#include "core/print/slip_pictures.h"
#include "core/testutil.h"

using namespace klb;
using namespace klb::print;

namespace {

using Scrittore = std::function<bool(const DataRoot&, std::string*, bool*)>;

struct Caso {
    const char* file;  // as the data folder names it
    Scrittore scrivi;
};

TaraturaStampa taratura() {
    TaraturaStampa t;
    t.AltezzaSegno = t.LarghezzaSegno = 10;
    return t;
}

const std::vector<Caso>& casi() {
    static const std::vector<Caso> c = {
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
        {"vrel\\generic.txt", [](const DataRoot& r, std::string* e,
                                 bool* s) { return scriviTaraturaNazionale(r, taratura(), e, s); }},
        {"vrel\\prova.txx",
         [](const DataRoot& r, std::string* e, bool* s) {
             return scriviTaraturaEstera(r, "prova", taratura(), e, s);
         }},
    };
    return c;
}

struct SenzaGuasti {
    ~SenzaGuasti() { setTestFault({}); }
};

std::string nomeFile(const char* file) {
    const std::string f = file;
    return f.substr(f.rfind('\\') + 1);
}

}  // namespace

TEST(ScrittoriImpostazioni, EachSaysWhetherItsFileIsInPlace) {
    SenzaGuasti pulizia;
    for (const Caso& c : casi()) {
        SCOPED_TRACE(c.file);
        test::TempDataRoot t;
        const std::filesystem::path p = t.root().resolve(c.file);
        const std::string nome = messageFileName(p);
        std::string errore;
        bool sostituito = false;

        // A full disk: nothing there, and said unsaved.
        setTestFault({TestFault::Tipo::DiscoPieno, nomeFile(c.file)});
        EXPECT_FALSE(c.scrivi(t.root(), &errore, &sostituito));
        EXPECT_FALSE(sostituito);
        EXPECT_EQ(errore, "Impossibile salvare il file " + nome + ": il disco è pieno");
        EXPECT_FALSE(std::filesystem::exists(p));

        // The folder's flush fails: the first write is in place, and written.
        setTestFault({TestFault::Tipo::CartellaNonSalvata, nomeFile(c.file)});
        EXPECT_FALSE(c.scrivi(t.root(), &errore, &sostituito));
        EXPECT_TRUE(sostituito);
        EXPECT_EQ(errore, "Il file " + nome +
                              " è stato scritto, ma il disco ha segnalato un errore: errore del "
                              "disco in lettura o scrittura");
        const auto scritto = readFileBytes(p);
        ASSERT_TRUE(scritto);

        // Again over it: replaced.
        sostituito = false;
        EXPECT_FALSE(c.scrivi(t.root(), &errore, &sostituito));
        EXPECT_TRUE(sostituito);
        EXPECT_NE(errore.find(nome + " è stato sostituito, ma il disco"), std::string::npos)
            << errore;

        setTestFault({});
        EXPECT_TRUE(c.scrivi(t.root(), &errore, &sostituito));
        EXPECT_TRUE(sostituito);
        EXPECT_EQ(readFileBytes(p), scritto);
    }
}

// The window's three files together: each message is the writer's own, and
// `sostituiti` says whether all three are in place.
TEST(ScrittoriImpostazioni, TheSlipCalibrationSaysWhatIsOnDisk) {
    SenzaGuasti pulizia;
    test::TempDataRoot t;
    TaraturaSchedine v;
    bool sostituiti = false;
    setTestFault({TestFault::Tipo::CartellaNonSalvata, "generic.txt"});
    auto errori = salvaTaraturaSchedine(t.root(), taratura(), v, LayoutStampa{}, &sostituiti);
    ASSERT_EQ(errori.size(), std::size_t{1});
    EXPECT_EQ(errori[0].rfind("Il file vrel\\generic.txt è stato scritto, ma il disco", 0), 0u)
        << errori[0];
    EXPECT_TRUE(sostituiti);

    setTestFault({TestFault::Tipo::DiscoPieno, "stampaver.txt"});
    errori = salvaTaraturaSchedine(t.root(), taratura(), v, LayoutStampa{}, &sostituiti);
    ASSERT_EQ(errori.size(), std::size_t{1});
    EXPECT_EQ(errori[0], "Impossibile salvare il file vrel\\stampaver.txt: il disco è pieno.");
    EXPECT_FALSE(sostituiti);
}
