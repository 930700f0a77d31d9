#pragma once
// Producers of catalogue columns: the built tables (by rule or from the
// embedded data files), the one-if-two generator and the external files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/datapaths.h"

namespace klb::catalogue {

// Columns of the table named `nome` (a key the table answers), in catalogue
// order; nullopt when this program does not have the table yet.
std::optional<std::vector<std::string>> tabellaCatalogo(std::string_view nome);

// The fill of a catalogue table: writes colonne[i - 1] into element i for
// i = 1..c of a table the caller sized, checking the bounds before each write.
// When an element lies outside the table the fill stops there (the elements
// already written keep their strings), the count is left as it was and the
// answer is false (the subscript-out-of-range failure). Otherwise the count
// becomes c.
bool riempiTabella(std::vector<std::string>& TabellaRidotto,
                   const std::vector<std::string>& colonne, std::int32_t& conteggio);

// Names of every table this program has (rule-made and data), for the verifier.
std::vector<std::string> tabelleDisponibili();

// Orthogonal 1-if-2: columns of 6 - f core positions covering 1..nn, dealt at
// random from a fixed starting state (the same columns at every call).
std::vector<std::string> generaUnoSuDue(int nn, int f);

struct FileRidotto {
    bool ok = false;
    std::vector<std::string> colonne;
    std::string errore;  // what is wrong, naming the file
    std::string percorso;
};

// The catalogue shipped with the program: the folder "catalogo" of the
// defaults next to the executable, holding ridotti\<core key>.cna and the list
// ridotti\manifest.txt. Read-only, never copied; set once at start (an empty
// path: none).
void impostaCatalogoDistribuito(std::filesystem::path cartella);
std::filesystem::path catalogoDistribuito();

// Reads ridotti\<core key>.cna below the data root; when the user has no file
// of that name, the one of the shipped catalogue.
FileRidotto caricaRidottoEsterno(std::string_view codice, const DataRoot& dati);

// Why the shipped catalogue leaves a core key's file out (its list says so),
// in words for the user; nullopt when the list does not leave it out.
std::optional<std::string> ridottoEscluso(std::string_view nucleo);

// The first system the catalogue's list names (`lista`: its manifest.txt):
// its key and its column count as written. Comment lines (#) and empty ones
// are skipped; the first other line without two ';' ends the list.
struct VoceManifest {
    std::string chiave, colonne;
};
struct PrimaVoceManifest {
    bool letto = false;                // the list could be read
    std::optional<VoceManifest> voce;  // none when it names no system
};
PrimaVoceManifest primaVoceManifest(const std::filesystem::path& lista);

}  // namespace klb::catalogue
