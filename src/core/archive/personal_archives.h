#pragma once
// Personal archives: files vrel\<name>.cna of chosen draws (29-character
// lines: numbers, Jolly, date), built from the archive or from another
// personal archive, that can be made the working selection.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klb {

class DataRoot;
struct Estrazione;

// One draw of a personal-archive grid.
struct RigaPersonale {
    std::string data;    // characters 20-29
    std::string numeri;  // fields with a value 1..90, each followed by "-", cut to 17
    std::string jolly;   // characters 18-19
    int pari = 0, dispari = 0, interruzioni = 0;
};

// `elencaArchiviPersonali``: names (lower case, without ".cna") of the .cna
// files of vrel in alphabetical order; "archivio2" is never listed, the
// archive itself appears as "archivio".
std::vector<std::string> elencaArchiviPersonali(const DataRoot& root);

// `caricaArchivioPersonale``: the rows of vrel\<nome>.cna, one for each draw
// of its one reading (an empty line an empty row); nullopt when the file is
// missing or cannot be read. A damaged line is left out and named in
// `errore` (empty when none).
std::optional<std::vector<RigaPersonale>> caricaArchivioPersonale(const DataRoot& root,
                                                                  const std::string& nome,
                                                                  std::string* errore = nullptr);
// The row of draw `e`, read from `line`: the cells are the line's characters
// at their places, the figures count its numbers.
RigaPersonale rigaPersonale(const Estrazione& e, std::string_view line);
// The line a row is saved as: numbers, Jolly and date each at its place of
// the archive's line (characters 1-17, 18-19, 20-29), no trailing blanks.
std::string rigaArchivioPersonale(const RigaPersonale& r);

// `CondizioniScelte`: [0] even counts, [1] odd counts, [2] interruptions; 0..6.
using CondizioniPersonali = std::array<std::array<bool, 7>, 3>;
// `applicaCondizioni``: a draw is selected when any chosen cell matches it.
std::vector<bool> applicaCondizioni(const std::vector<RigaPersonale>& righe,
                                    const CondizioniPersonali& scelte);

// Why a name cannot be used to save (empty when it can): only lower-case
// letters, digits and blanks, not empty, and not "archivio" or "archivio2",
// which are the archive of draws and the working selection.
std::string nomeArchivioNonValido(const std::string& nome);
bool archivioPersonaleEsiste(const DataRoot& root, const std::string& nome);

// `salvaArchivioPersonale``: the selected rows, atomically.
bool salvaArchivioPersonale(const DataRoot& root, const std::string& nome,
                            const std::vector<RigaPersonale>& righe,
                            const std::vector<bool>& selezionate, std::string* errore = nullptr);
// `eliminaArchivioPersonale``: refuses "archivio" and "archivio2".
bool eliminaArchivioPersonale(const DataRoot& root, const std::string& nome,
                              std::string* errore = nullptr);

}  // namespace klb
