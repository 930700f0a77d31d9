#pragma once
// Columns as a text file: the export writes "01 07 08 09 10 11 " a line;
// the import reads any text, the first six numbers of a line making a column
// (a digit starts a number of one or two digits; anything else separates).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/column_store.h"

namespace klb {

struct SistemaConFile;
struct SistemaCorrente;
class DataRoot;

// A message for the program's message box: caption and four lines.
struct EsitoTesto {
    bool ok = false;
    std::string titolo;
    std::array<std::string, 4> avviso;
    std::string errore;
};

// The export line of a column: each number in two digits and a blank.
std::string rigaTesto(const Colonna& c);

// `esportaColonneTesto``: every column of the current system (working file
// and store), atomically. A file written whose folder's flush then failed is
// done (`ok`), with the message of the disk's error to show.
EsitoTesto esportaColonneTesto(const DataRoot& root, const SistemaCorrente& sys,
                               const MatriceColonne& store, const std::filesystem::path& path);

// The numbers of one import line, at most the first `massimo`.
std::vector<int> numeriRigaTesto(std::string_view line, std::size_t massimo = 6);

// What a text file holds, read whole before anything changes.
struct ColonneDaTesto {
    std::vector<Colonna> colonne;   // sorted columns, in file order
    std::array<bool, 91> numeri{};  // every number read (skipped lines too)
};
// Reads and checks a whole file. A number outside 1..90 or a repeated number
// in a column refuses the file with "Sistema non Idoneo:" and the line.
EsitoTesto leggiColonneTesto(const std::filesystem::path& path, ColonneDaTesto& out);

// `importaColonneTesto``: reads the file, then at once either starts a new
// system under the first free default name (`nuovo`) or appends the columns
// to those held, marks the numbers in play, turns the system into a
// re-elaboration and saves it with its columns. A refused file changes
// nothing. "Troppe Colonne:" when the columns would not fit the store.
EsitoTesto importaColonneTesto(const SistemaConFile& s, const std::filesystem::path& path,
                               bool nuovo);

}  // namespace klb
