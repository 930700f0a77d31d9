#pragma once
// Backup of the archive of draws into a folder of the user's choice, and
// restore from such a copy.
#include <filesystem>
#include <string>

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

// Restores `file` over vrel\archivio.cna: every line is checked first; the
// archive it replaces is kept as vrel\archivio.bak; the archive is replaced
// atomically; then the pseudo-system "archivio", the working selection (by the
// saved search settings) and the delay tables are rebuilt.
EsitoRipristino ripristinaArchivio(const DataRoot& root, const std::filesystem::path& file,
                                   StatoArchivio& s, std::string* errore = nullptr);

}  // namespace klb
