#pragma once
// Personal reduced systems: the user's own columns of six numbers with a
// declared guarantee, one file each, ridotti\<name>.rid:
//
//   line 1..4  columns, numbers in play, numbers in every column, guarantee
//              (printed numbers: " 2 ")
//   line 5     "*"
//   then       one column line per column (" 1  2  3  4  5  6 ")
//
// The one reader and writer of the format: the editor, the browser, the
// chooser's counts and the forecast's insertion all go through it (the
// listings are in core/system/system_manager.h).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/column_store.h"

namespace klb {

class DataRoot;

// The most columns a file may hold for the editor to read it back, and so
// the most it writes.
inline constexpr long long kMaxColonneRidotto = 10000;

struct FileRidotto {
    std::int32_t numeriInGioco = 0;
    std::int32_t numeriCapogiochi = 0;
    std::int32_t garanzia = 5;
    std::vector<Colonna> colonne;
};

// The four header values, in file order.
struct TestaRidotto {
    long long colonne = 0, numeriInGioco = 0, numeriCapogiochi = 0, garanzia = 0;
};

enum class DifettoRidotto {
    Nessuno,
    Mancante,        // the file cannot be read
    Testata,         // the four header values are missing or not numbers
    TroppeColonne,   // more columns than the reader takes
    SenzaStella,     // no "*" after the header
    Corto,           // fewer column lines than the header says
    Illeggibile,     // a column line is not six numbers of 0..255
    NumeroInvalido,  // a number outside 1..90, or twice in one column
    Eccedenza,       // text after the last column
};

struct LetturaRidotto {
    std::optional<TestaRidotto> testa;  // present once the header was read
    FileRidotto ridotto;                // whole only without a defect
    DifettoRidotto difetto = DifettoRidotto::Nessuno;
    std::string motivo;  // in Italian, naming the line

    // Marks the reading refused: no column is kept.
    LetturaRidotto rifiutata(DifettoRidotto d, std::string perche) {
        difetto = d;
        motivo = std::move(perche);
        ridotto = {};
        return *this;
    }
};

// Reads a file's lines. Header values are items ending at a line end or a
// comma; columns are the lines after the one holding "*". Columns may come
// in any order of their numbers (they are kept as read).
LetturaRidotto leggiRidotto(const std::vector<std::string>& lines,
                            long long maxColonne = kMaxColonneRidotto);
// The header alone; nullopt unless the four values are there and the file
// goes on after them (the browser lists only such files).
std::optional<TestaRidotto> leggiTestaRidotto(const std::vector<std::string>& lines);

// The file's lines, columns sorted ascending within themselves.
std::vector<std::string> righeRidotto(const FileRidotto& r);

// "Numeri in gioco" (numbers used) and "Numeri capogiochi" (numbers in every
// column) of a list of columns; 0 and 0 without columns.
std::pair<int, int> contaNumeriRidotto(const std::vector<Colonna>& colonne);

// The editor's texts. A number: a blank before its digits ("-" when
// negative). A column: two blanks, then each number followed by four blanks
// (one digit) or two (two digits), in ascending order.
std::string testoNumeroRidotto(long long n);
std::string testoColonnaRidotto(Colonna c);
// The list's header and the window's caption.
std::string testataColonneRidotto(std::size_t colonne);
std::string titoloRidotto(const std::string& nome);

// The first of "rklb0", "rklb1", ... without a file in ridotti.
std::string nuovoNomeRidotto(const DataRoot& root);
std::filesystem::path fileRidotto(const DataRoot& root, const std::string& nome);
bool esisteRidotto(const DataRoot& root, const std::string& nome);

// Writes ridotti\<nome>.rid atomically. Refuses (false, `errore` set) more
// than kMaxColonneRidotto columns and names the file on a write failure;
// `sostituito` tells whether the file is in place all the same (the disk's
// error after the rename).
bool salvaRidotto(const DataRoot& root, const std::string& nome, const FileRidotto& r,
                  std::string* errore, bool* sostituito = nullptr);

// Reads ridotti\<nome>.rid for the editor: an empty file is an empty system;
// a guarantee outside 2..5 is a defect too. The reason names the file.
LetturaRidotto caricaRidotto(const DataRoot& root, const std::string& nome);

}  // namespace klb
