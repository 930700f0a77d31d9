#pragma once
// Backup of the archive of draws into a folder of the user's choice, restore
// from such a copy, and the copies kept of every archive the program replaces.
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/archive_state.h"
#include "core/base/datapaths.h"

namespace klb {

inline constexpr const char* kNomeCopiaArchivio = "archivio.cna";

enum class EsitoBackup {
    Copiato,
    NessunArchivio,  // no archive yet, or one with no line: nothing to copy
    ErroreCopia,     // the archive cannot be read or the copy cannot be written
};
// Copies vrel\archivio.cna to <cartella>/archivio.cna (replacing it
// atomically). `errore` says why nothing was copied.
EsitoBackup backupArchivio(const DataRoot& root, const std::filesystem::path& cartella,
                           std::string* errore = nullptr);

// The copy's path as the backup message shows it.
std::string testoCopiaArchivio(const std::filesystem::path& cartella);

// Every archive the program replaces (a restore, a download, the editor's
// save) is kept in vrel\copie as archivio-AAAAMMGG-HHMMSS.cna, named by the
// local date and time of the replacement (a second later for each copy that
// already holds that name, so none overwrites another). The newest
// kCopieTenute copies stay;
// older ones are removed after a replacement. Other files of the folder are
// never touched.
inline constexpr const char* kCartellaCopie = DataRoot::kCartellaCopie;
inline constexpr std::size_t kCopieTenute = 20;
std::filesystem::path cartellaCopie(const DataRoot& root);
// The copies kept, oldest first.
std::vector<std::filesystem::path> copieArchivio(const DataRoot& root);

// Replaces vrel\archivio.cna with `bytes`, first keeping the archive it
// replaces as a new copy in vrel\copie (none for a missing or empty archive);
// the copy, then the archive, each written to a temporary file renamed over
// the old one, so that a failure leaves the archive as it was. An archive
// that is there but cannot be read is not replaced (no copy could be kept).
// False with `errore` naming the file. `copia` receives the copy kept ("" when
// none); `quando` names it. The one road of every replacement of the whole
// archive.
bool sostituisciArchivio(const DataRoot& root, std::string_view bytes,
                         std::string* errore = nullptr, std::filesystem::path* copia = nullptr,
                         std::time_t quando = std::time(nullptr));

enum class EsitoRipristino {
    Ripristinato,
    FileVuoto,  // an empty file: nothing done, nothing shown
    NonValido,  // not an archive of draws: `errore` says so
    ErroreCopia,
};

// What a restore left for the user to see to.
struct DettagliRipristino {
    std::filesystem::path copia;  // the replaced archive's copy ("" when there was none)
    // The restored lines that are no draw (from 1, ascending), and the box
    // that names them ("" when none): the editor mends those among the lines
    // it holds, and opens on the first of them.
    std::vector<std::size_t> danneggiate;
    std::string avvisoTitolo;
    std::vector<std::string> avviso;
    bool apriEditor = false;  // one of them is among the lines the editor holds
};

// Whether `file`'s bytes are an archive of draws to restore: its first line
// (a leading UTF-8 mark passed over), trimmed, is 29 characters long, as the
// oldest draws are, or is a draw as the archive stores it.
bool copiaDaRipristinare(std::string_view bytes);

// Restores `file` over vrel\archivio.cna byte for byte, whatever its other
// lines hold, when `copiaDaRipristinare` takes it; the archive is replaced
// by `sostituisciArchivio`; then the pseudo-system "archivio", the working
// selection (by the saved search settings) and the delay tables are rebuilt.
EsitoRipristino ripristinaArchivio(const DataRoot& root, const std::filesystem::path& file,
                                   StatoArchivio& s, std::string* errore = nullptr,
                                   DettagliRipristino* dettagli = nullptr);

}  // namespace klb
