#pragma once
// The full view of the archive: every draw of vrel\archivio.cna as three
// texts (date, numbers, "JJ - SS"), oldest first, with no limit of draws and
// no condition values.
#include <string>
#include <string_view>
#include <vector>

namespace klb {

class DataRoot;

struct RigaVistaCompleta {
    std::string data;         // characters 20-29
    std::string numeri;       // characters 1-17
    std::string jollyStella;  // Jolly and SuperStar as two digits each, joined by " - "
};

// One archive line as the full view shows it; a line whose first two
// characters read as a number below 1 loses its first three characters first
// (a mark in front of the first number).
RigaVistaCompleta rigaVistaCompleta(std::string_view line);
// `caricaArchivioTutto``: every draw of the archive's one reading (an empty
// line an empty row); a missing archive gives none. `errore` names the
// damaged lines left out, or a folder in the file's place.
std::vector<RigaVistaCompleta> caricaArchivioTutto(const DataRoot& root,
                                                   std::string* errore = nullptr);

}  // namespace klb
