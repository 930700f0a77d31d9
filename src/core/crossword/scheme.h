#pragma once
// The crossword scheme file andor\<name>.sck (107 lines of printed numbers:
// sizes, the five kinds, the cells column by column and the mode, the 80
// class kinds, the diagonal switches, the equal-columns option, the shares,
// the random selection, the sliders, the share scroll bar, eight "0" lines),
// the first free default name, the chooser's listing and preview, and the
// random selection file andor\casual.txt.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/crossword/crossword_state.h"

namespace klb {

class DataRoot;

// `nuovoNomeSchema``: "klb" and the first n without andor\klb<n>.sck.
std::string nuovoNomeSchema(const DataRoot& dati);
bool schemaEsiste(const DataRoot& dati, const std::string& nome);

// The bytes of a scheme file.
std::string testoSchema(const StatoCruciverba& g);
// Writes andor\<nome>.sck atomically; on success the scheme takes the name.
// Returns "" or the failure, naming the file; a file in place though the disk
// reported an error after its rename (`sostituito`) is a success, the
// message saying so.
std::string scriviSchema(const DataRoot& dati, StatoCruciverba& g, const std::string& nome,
                         bool* sostituito = nullptr);

// Reads a scheme from its bytes into `out` (only the parts the file holds).
// A file that is empty, cut before its share scroll bar, or holds a value
// its field cannot take is refused: the answer says what is wrong and `out`
// is left as it was.
std::string leggiSchemaDaTesto(std::string_view bytes, StatoCruciverba& out);
// Reads andor\<nome>.sck; on success the scheme is the file's, named `nome`
// and to be developed. A refusal names the file and changes nothing.
std::string leggiSchema(const DataRoot& dati, const std::string& nome, StatoCruciverba& g);

// `azzeraSchema``: an empty scheme of the same size, mode, option, shares,
// selection and name.
void azzeraSchema(StatoCruciverba& g);

// The chooser: every andor\*.sck with its sizes (names in lower case),
// sorted by file name. A file that does not read as a scheme is listed too,
// so that it can be deleted, with what is wrong and the sizes when they read.
struct VoceSchema {
    std::string nome;
    int righe = 0, colonne = 0;
    std::string errore;  // empty for a scheme that opens
};
std::vector<VoceSchema> elencoSchemi(const DataRoot& dati);
// What the chooser previews: sizes, cells and switches; nullopt when the
// file cannot be read up to its switches.
struct AnteprimaSchema {
    int righe = 0, colonne = 0;
    std::array<std::array<std::int16_t, kMaxGriglia>, kMaxGriglia> celle{};
    int diagPrincipali = 0, diagSecondarie = 0;
};
std::optional<AnteprimaSchema> anteprimaSchema(const DataRoot& dati, const std::string& nome);
// Deletes andor\<nome>.sck; "" when done or already gone, else the failure.
std::string eliminaSchema(const DataRoot& dati, const std::string& nome);

// andor\casual.txt: the selection, the sliders, the shares and the scroll
// bar. Reading a missing or bad file empties the selection and keeps the rest.
bool scriviSelezioneCasuale(const DataRoot& dati, const StatoCruciverba& g, std::int32_t quote);
void leggiSelezioneCasuale(const DataRoot& dati, StatoCruciverba& g, std::int32_t& quote);

// `leggiColoriStampa``: lines 3 and 11 of piramide\cedolac.txt (0 when
// missing); a second colour of 0 becomes yellow for the report.
std::pair<double, double> leggiColoriStampa(const DataRoot& dati);

}  // namespace klb
