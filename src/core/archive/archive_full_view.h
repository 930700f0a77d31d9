#pragma once
// The full view of the archive: every line of vrel\archivio.cna as a row of
// three texts (date, numbers, "JJ - SS"), oldest first, with no limit of
// draws and no condition values.
#include <string>
#include <string_view>
#include <vector>

namespace klb {

class DataRoot;

struct RigaVistaCompleta {
    std::string data;         // characters 20-29
    std::string numeri;       // characters 1-17
    std::string jollyStella;  // Jolly and SuperStar as two digits each, joined by " - "
    // A line the reading of the archive names as no draw: shown as it stands
    // (`riga`, the fields above left empty), with the reason in `problema`.
    bool danneggiata = false;
    std::string riga;
    std::string problema;
};

// One archive line as the full view shows it; a line whose first two
// characters read as a number below 1 loses its first three characters first
// (a mark in front of the first number).
RigaVistaCompleta rigaVistaCompleta(std::string_view line);
// `caricaArchivioTutto``: one row for every line of the archive's one
// reading, in file order (an empty line an empty row, a damaged line a row
// of its own, marked); a missing archive gives none. `errore` names the
// damaged lines, or a folder in the file's place.
std::vector<RigaVistaCompleta> caricaArchivioTutto(const DataRoot& root,
                                                   std::string* errore = nullptr);

}  // namespace klb
