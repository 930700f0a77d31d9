#pragma once
// Files of the filter columns: the matrices `andor\<name>.cac` (n lines of
// numbers, then n lines "P Z R Z C Z R ZZ levels ZZ levels"), the quadro
// matrices `andor\<name>.car` (n lines of numbers, then n lines of the
// accepted hit counts; a quadro's sheet reads and writes these), plain text
// files of numbers, and the columns of a saved system (`klb\<name>.cna`),
// each appended to the sheet after the rows in use.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/filter_windows/filter_sheet.h"

namespace klb {

class DataRoot;

// A message for the program's message box: a title and up to four lines.
struct AvvisoFiltro {
    std::string titolo;
    std::array<std::string, 4> righe;
};

// "Troppe colonne filtro: Max 10000" with the count that would result (a
// quadro: "Max 1000").
AvvisoFiltro avvisoTroppeColonne(int conteggio, int massimo = kRigheFoglio);
// ".cac" for the AND filter columns, ".car" for a quadro.
const char* estensioneMatrice(TipoFoglio tipo);

// --- matrix files ---
// The lines of a matrix of the sheet's rows in use (empty when row 1 is empty).
std::vector<std::string> righeMatrice(const FoglioFiltro& f);

struct EsitoFileFiltro {
    bool ok = false;
    std::optional<AvvisoFiltro> avviso;  // what to tell the user (none: silent)
    int righeScritte = 0;                // rows appended to the sheet
    int righePrima = 0;                  // rows in use before
};

// `salvaMatriceFiltro`` / `SalvaMatriceQuadro`: andor\<nome>.cac (.car for
// a quadro's sheet), replaced atomically. Refuses a name that is not a plain
// file name, and a sheet whose row 1 is empty.
EsitoFileFiltro salvaMatriceFiltro(const DataRoot& root, const std::string& nome,
                                   const FoglioFiltro& f);
bool matriceEsiste(const DataRoot& root, const std::string& nome,
                   TipoFoglio tipo = TipoFoglio::Filtro);

// `caricaMatriceFiltro`` / `CaricaMatriceQuadro`: appends the filter columns
// of andor\<file> (`file` is the name with ".cac", or ".car" for a quadro)
// after the last filled row. An empty file loads nothing and says nothing;
// more rows than the sheet holds, or a damaged file (odd line count, a line
// that is not in the matrix form), is refused whole and the sheet is left
// as it was.
EsitoFileFiltro caricaMatriceFiltro(const DataRoot& root, const std::string& file, FoglioFiltro& f);
// The same on lines already read (`nomeMostrato` names the file in messages).
EsitoFileFiltro caricaRigheMatrice(const std::vector<std::string>& righe,
                                   const std::string& nomeMostrato, FoglioFiltro& f);

// `importaFileTesto``: one filter column per line holding numbers 1..90 (in
// the order they stand, each once), appended after the rows in use.
EsitoFileFiltro importaFileTesto(const std::filesystem::path& file, FoglioFiltro& f);

// The columns of the saved system klb\<nome>.cna its header counts, as
// every reader of a saved system takes them (`LettoreSistemaSalvato`), each
// of six different numbers. nullopt when the name is not plain, a file
// cannot be read, the file is shorter than its header or a counted line is
// no such column; `errore` then says why, naming the file and the line
// ("klb\mio.cna: riga 4 non valida").
std::optional<std::vector<std::vector<int>>> leggiColonneSistema(const DataRoot& root,
                                                                 const std::string& nome,
                                                                 std::string* errore);

}  // namespace klb
