#pragma once
// Tables derived from the archive for the rest of the program: the
// pseudo-system "archivio" (every draw as a column, so analysis and checking
// windows can treat past draws as a developed system) and the current delay
// of each number over the whole working selection.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"

namespace klb {

class DataRoot;

// `convertiArchivioInSistema``: writes klb\archivio.cna (six 3-character
// fields a draw, at most 1,000,000 lines) and klb\archivio.qdf (header with
// the draw count in fields 6, 8 and 9, ninety 1s, "Sistema Colonnare").
// Both files are replaced as one step; a missing archive writes nothing.
// An empty line is an empty draw (18 blanks); a damaged line gives no column.
bool convertiArchivioInSistema(const DataRoot& root, std::string* errore = nullptr);
// Start-up: rebuilds the pseudo-system when it does not hold what the archive
// (as `letto` read it) gives (a crash between a change of the archive and
// the rebuild). True when it was rebuilt.
bool controllaArchivioInSistema(const DataRoot& root, const LetturaEstrazioni& letto,
                                std::string* errore = nullptr);

// `calcolaRitardiNumeri`` over draws in file order: for each number 1..90 the
// draws since it last came out (the count of draws when it never did).
std::array<std::int32_t, 91> calcolaRitardiNumeri(const std::vector<Estrazione>& selezione);

}  // namespace klb
