// How messages name files and say why a file operation failed: files of a
// data folder by their path there, others by their full path, the reason in
// Italian, for every save that goes through the one save helper.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

#include "core/base/atomic_file.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/testutil.h"

namespace fs = std::filesystem;

namespace klb {
namespace {

TEST(FileMessages, DataFilesAreNamedFromTheirFolderOthersInFull) {
    test::TempDataRoot d;
    test::TempDir fuori;
    const fs::path& r = d.path();
    struct Caso {
        fs::path file;
        std::string nome;
    };
    for (const Caso& c : {
             Caso{r / "vrel" / "Clienti.txt", "vrel\\Clienti.txt"},
             Caso{r / "andor" / "sub" / "x.sck", "andor\\sub\\x.sck"},
             Caso{r / "vrel" / ".." / "klb" / "a.qdf", "klb\\a.qdf"},
             Caso{r / "montepremi.txt", "montepremi.txt"},
             Caso{r, r.string()},  // the folder itself
             Caso{fuori.path() / "export.txt", (fuori.path() / "export.txt").string()},
             // A folder whose name only begins like the data folder's is another folder.
             Caso{fs::path(r.string() + "x") / "a.txt",
                  (fs::path(r.string() + "x") / "a.txt").string()},
         })
        EXPECT_EQ(messageFileName(c.file), c.nome) << c.file;
}

TEST(FileMessages, ReasonsAreItalian) {
    EXPECT_EQ(errorReason(ENOSPC), "il disco \xC3\xA8 pieno");
    EXPECT_EQ(errorReason(EISDIR), "al suo posto c'\xC3\xA8 una cartella");
    EXPECT_EQ(errorReason(EACCES), "accesso negato");
    EXPECT_EQ(errorReason(EBADF), "il file non \xC3\xA8 aperto nel modo richiesto");
    EXPECT_EQ(errorReason(std::make_error_code(std::errc::no_such_file_or_directory)),
              "il file o la sua cartella non esiste");
    EXPECT_EQ(errorReason(9999), "errore di sistema N\xC2\xB0 9999");

    // Caught exceptions: the library's English never reaches a message.
    test::TempDataRoot d;
    const fs::filesystem_error fse("filesystem error", d.path() / "klb" / "a.cna",
                                   std::make_error_code(std::errc::is_a_directory));
    EXPECT_EQ(exceptionReason(fse),
              "Errore sul file klb\\a.cna: al suo posto c'\xC3\xA8 una cartella");
    EXPECT_EQ(exceptionReason(std::bad_alloc()), "memoria insufficiente");
    EXPECT_EQ(
        exceptionReason(std::system_error(std::make_error_code(std::errc::no_space_on_device))),
        "il disco \xC3\xA8 pieno");
    EXPECT_EQ(exceptionReason(std::runtime_error("Sistema manomesso")), "Sistema manomesso");

    // A file that cannot be read, with the reason the system gives.
    fs::create_directories(d.path() / "vrel" / "Clienti.txt");
    EXPECT_EQ(
        readFailure(d.path() / "vrel" / "Clienti.txt"),
        "Impossibile leggere il file vrel\\Clienti.txt: al suo posto c'\xC3\xA8 una cartella.");
    EXPECT_EQ(readFailure(d.path() / "klb" / "manca.qdf"),
              "Impossibile leggere il file klb\\manca.qdf: il file o la sua cartella non esiste.");
}

// A folder where a data file should be: the save fails, the message names
// the file as the program does and says why in Italian, and the folder stays.
TEST(FileMessages, SaveOverAFolderNamesTheDataFile) {
    test::TempDataRoot d;
    const fs::path f = d.root().resolve("vrel\\Clienti.txt");
    fs::create_directories(f / "dentro");
    std::string err;
    EXPECT_FALSE(saveFileAtomically(f, "x", &err));
    EXPECT_EQ(
        err, "Impossibile salvare il file vrel\\Clienti.txt: al suo posto c'\xC3\xA8 una cartella");
    EXPECT_TRUE(fs::is_directory(f / "dentro"));

    setTestFault({TestFault::Tipo::DiscoPieno, "stampante.csv"});
    EXPECT_FALSE(saveFileAtomically(d.root().resolve("vrel\\stampante.csv"), "x", &err));
    setTestFault({});
    EXPECT_EQ(err, "Impossibile salvare il file vrel\\stampante.csv: il disco \xC3\xA8 pieno");
}

}  // namespace
}  // namespace klb
