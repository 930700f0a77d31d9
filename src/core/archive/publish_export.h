#pragma once
// The archive editor's publishing export (Ctrl+Alt+C): the archive lines
// after the first 10710 into archivio.txt and a four-line versione.txt in the
// publishing folder, the files the download of new draws fetches.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/archive/archive_file.h"

namespace klb {

class DataRoot;

// Lines every published tail starts after.
constexpr std::size_t kRighePubblicazione = 10710;
// The setting `cartellaPubblicazione``: the first line of this file (empty:
// no folder set, the export does nothing).
inline constexpr const char* kFileCartellaPubblicazione = "vrel\\pubblicazione.txt";
std::string cartellaPubblicazione(const DataRoot& root);

// Reads the notice (third value) of versione.txt in `cartella`, saves the
// archive from the grid, writes archivio.txt and versione.txt (version
// digits, line count, notice, `dataOggi`). False, with the reason, when
// anything failed; a missing versione.txt stops it before anything is written,
// and a published line the download refuses (`giudicaCoda`) before the
// published files are.
// True once every file is in place, `errore` then holding what the disk
// reported after a rename ("" when nothing), the archive's save included.
bool esportaPubblicazione(const DataRoot& root, const GrigliaArchivio& g,
                          const std::filesystem::path& cartella, const std::string& versione,
                          const std::string& dataOggi, std::string* errore = nullptr);

}  // namespace klb
