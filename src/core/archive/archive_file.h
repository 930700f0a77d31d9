#pragma once
// The archive of draws `vrel\archivio.cna`: one draw a line, oldest first,
// every field at a fixed character position:
//
//   1-17  six numbers NN-NN-NN-NN-NN-NN, ascending, at 1, 4, 7, 10, 13, 16
//   18-19 Jolly          20-29 date DD-MM-YYYY     30-31 SuperStar
//   32-37 six blanks     38-   prize text (Montepremi in 19, then Jackpot)
//
// Old draws have 29-character lines (no SuperStar); no line has trailing
// blanks. The working selection `vrel\archivio2.cna` holds chosen lines cut
// to 31 characters, and personal archives hold 29-character lines: all three
// are read by `leggiEstrazioni`.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/column_store.h"
#include "core/conditions/draw_values.h"

namespace klb {

class DataRoot;

inline constexpr const char* kFileArchivio = "vrel\\archivio.cna";
inline constexpr const char* kFileSelezione = "vrel\\archivio2.cna";
// The copy a restore keeps of the archive it replaces.
inline constexpr const char* kFileCopiaArchivio = "vrel\\archivio.bak";
// The archive's file, and its lines as stored (none when it cannot be read).
std::filesystem::path fileArchivio(const DataRoot& root);
std::vector<std::string> righeArchivio(const DataRoot& root);

// The one reading of vrel\archivio.cna: its lines as stored, and which of
// them are no draws. Everything that takes draws from the archive (the
// editor, the working selection, the pseudo-system "archivio") reads it
// here and passes over those lines; `errore` names what is wrong.
struct LetturaArchivio {
    bool aperto = false;                // false: missing (no message) or unreadable
    std::vector<std::string> righe;     // every line as stored
    std::vector<std::size_t> scartate;  // lines (from 1, ascending) that hold no draw
    // A folder in the file's place or another reason it cannot be read; or
    // the first line that is no draw, and how many there are. Empty lines
    // are passed over without a word (the editor keeps them as empty rows).
    std::string errore;
    // Line `i` (from 0) holds a draw: neither empty nor among `scartate`.
    bool estrazione(std::size_t i) const;
};
LetturaArchivio leggiFileArchivio(const DataRoot& root);
// Draws the archive editor holds; the lines before them are only copied.
constexpr std::int32_t kRigheEditor = 4500;

// One draw as other areas read it.
struct Estrazione {
    std::string data;                    // characters 20-29 as stored ("DD-MM-YYYY"), may be blank
    int giorno = 0, mese = 0, anno = 0;  // numeric values of the date fields (0 when blank)
    int concorso = 0;  // place of the draw among the draws of its year in the file, from 1
    Colonna numeri{};  // the six numbers as stored: ascending; a blank field is 0
    int jolly = 0;
    int superstar = 0;  // 0 on old 29-character lines
    std::string premi;  // prize text from character 38 (empty when none)
};

// Characters `first`..`first+count-1` (1-based) of a UTF-8 line, counted as
// characters; shorter when the line ends first.
std::string caratteri(std::string_view line, std::size_t first, std::size_t count);
// Numeric value of a field by its leading digits (blanks skipped first); a
// blank or non-numeric field is 0.
int valoreCampo(std::string_view field);

// Parses one line. A line that is no draw (a number field without a digit,
// as in "12 34" or "xx-..."; an empty line) or whose number is outside 1..90
// cannot be evaluated: nullopt, with the reason in `problema`.
std::optional<Estrazione> analizzaRiga(std::string_view line, std::string* problema = nullptr);
// "Il file <nome> è danneggiato alla riga <riga>: <problema>.", as every
// reader of draws names a line it cannot take.
std::string messaggioRigaDanneggiata(const std::string& nomeMostrato, std::size_t riga,
                                     const std::string& problema);
// Stricter check of a stored draw, for files that come from outside (a
// restore): six numbers 1..90 in the NN-NN pattern, two-digit Jolly, a date
// DD-MM-YYYY. An empty line passes. Returns the problem, or nullopt.
std::optional<std::string> controllaRigaArchivio(std::string_view line);

// The line of a draw in the archive layout (trimmed, CRLF not included).
std::string formattaRigaArchivio(const Estrazione& e);

// Reading a whole file of draws.
struct LetturaEstrazioni {
    bool aperto = false;                 // false: missing or unreadable (no draws)
    std::vector<Estrazione> estrazioni;  // the draws read, in file order
    std::size_t righe = 0;               // lines in the file
    std::size_t rigaDanneggiata = 0;     // first line that could not be evaluated (1-based), 0 none
    std::string errore;                  // the message naming file and line, empty when fine
    // Only when a line is damaged: the draw of every line with each number
    // field above 90 skipped (left 0, as a blank field), the way the
    // statistics read the selection.
    std::vector<Estrazione> conCampiSaltati;
    bool completa() const { return aperto && rigaDanneggiata == 0; }
};
// Reads every line; a damaged line ends the draws there (it is not kept) and
// is named in `errore`. `concorso` is numbered per year as the file runs.
LetturaEstrazioni leggiEstrazioni(const std::filesystem::path& file,
                                  const std::string& nomeMostrato);
// The working selection vrel\archivio2.cna: its file, and its draws named as
// that file in a message.
std::filesystem::path fileSelezione(const DataRoot& root);
LetturaEstrazioni leggiSelezione(const DataRoot& root);

// ---------------------------------------------------------------------------
// The archive editor's model: the last 4500 draws as grid rows, each with its
// condition values, and the count of lines before them.
struct RigaGrigliaArchivio {
    // 0 date (10), 1 numbers (17), 2 Jolly (2), 3 SuperStar (2), 4 prize text (<= 31)
    std::array<std::string, 5> celle;
    // Columns 5..66: the condition values; 0..4 unused.
    std::array<int, kColonneGrigliaArchivio> valori{};
};

struct GrigliaArchivio {
    std::int32_t RigheArchivio = 0;          // draws in the grid (rows 1..RigheArchivio)
    std::int32_t RigheEscluse = 0;           // archive lines before the first row shown
    std::vector<RigaGrigliaArchivio> righe;  // righe[0] is grid row 1
    RitardiGriglia ritardi{};                // running delays over the rows, for a draw added next
    // Archive line (1-based) at which the reading stopped on a damaged draw;
    // 0 when the whole archive was read. A grid read only in part is never saved.
    std::size_t rigaDanneggiata = 0;
    std::string errore;
};

// `leggiArchivio``: the last 4500 draws of vrel\archivio.cna with their values.
// A missing archive gives an empty grid.
GrigliaArchivio leggiArchivio(const DataRoot& root);
// Builds the grid cells of one archive line (blank-filled as the editor shows).
std::array<std::string, 5> celleDaRiga(std::string_view line);
// The archive line of a grid row (fields padded or cut, prize trimmed, the
// whole line trimmed).
std::string rigaDaCelle(const std::array<std::string, 5>& celle);
// Appends a row at the end and computes its values with the running delays
// (the editor's entry of a new draw). False when a number is above 90.
bool aggiungiRigaGriglia(GrigliaArchivio& g, const std::array<std::string, 5>& celle);

enum class EsitoSalvaArchivio {
    Salvato,
    LetturaIncompleta,  // the grid stopped at a damaged line: saving would drop the rest
    ArchivioCambiato,   // the archive now has fewer lines than those kept before the grid
    ErroreScrittura,
};
// `salvaArchivio``: lines before the grid copied unchanged, then the grid rows;
// the archive is replaced atomically, then the pseudo-system "archivio" is
// rebuilt. With a missing or empty archive the rows are written all the same,
// so draws just entered are kept. `messaggio` says what went wrong.
EsitoSalvaArchivio salvaArchivio(const DataRoot& root, const GrigliaArchivio& g,
                                 std::string* messaggio = nullptr);

}  // namespace klb
