#pragma once
// Backup of the archive of draws into a folder of the user's choice, and
// restore from such a copy.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/archive/archive_state.h"

namespace klb {

class DataRoot;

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

enum class EsitoRipristino {
    Ripristinato,
    FileVuoto,  // an empty file: nothing done, nothing shown
    NonValido,  // not an archive of draws: `errore` names the line
    ErroreCopia,
};

// Replaces vrel\archivio.cna with `bytes`, keeping the archive it replaces
// as vrel\archivio.bak: the copy first, then the archive, each written to a
// temporary file renamed over the old one, so that a failure leaves the
// archive as it was. An archive that is there but cannot be read is not
// replaced (no copy could be kept). False with `errore` naming the file.
// The one road of every replacement of the whole archive (restore, download).
bool sostituisciArchivio(const DataRoot& root, std::string_view bytes,
                         std::string* errore = nullptr);

// Restores `file` over vrel\archivio.cna: every line is checked first; the
// archive is replaced by `sostituisciArchivio`; then the pseudo-system "archivio", the working selection (by the
// saved search settings) and the delay tables are rebuilt.
EsitoRipristino ripristinaArchivio(const DataRoot& root, const std::filesystem::path& file,
                                   StatoArchivio& s, std::string* errore = nullptr);

}  // namespace klb
