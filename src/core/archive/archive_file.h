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
// The copy a restore or a download keeps of the archive it replaces.
inline constexpr const char* kFileCopiaArchivio = "vrel\\archivio.bak";
// The archive's file, and its lines as stored (none when it cannot be read).
std::filesystem::path fileArchivio(const DataRoot& root);
std::vector<std::string> righeArchivio(const DataRoot& root);
// Draws the archive editor holds; the lines before them are only copied.
constexpr std::int32_t kRigheEditor = 4500;

// One draw as other areas read it.
struct Estrazione {
    std::string data;                    // characters 20-29 as stored ("DD-MM-YYYY"), may be blank
    int giorno = 0, mese = 0, anno = 0;  // numeric values of the date fields (0 when blank)
    int concorso = 0;  // place among the draws of its year in the file, from 1 (0: an empty draw)
    Colonna numeri{};  // the six numbers, ascending (0 for an empty draw)
    int jolly = 0;
    int superstar = 0;     // 0 on old 29-character lines
    std::string premi;     // prize text from character 38 (empty when none)
    std::size_t riga = 0;  // line of the file it was read from (from 1), 0 when not from a file
    // An empty line: a draw without numbers, date or prize (every field 0 or empty).
    bool vuota() const { return numeri[0] == 0; }
};

// Characters `first`..`first+count-1` (1-based) of a UTF-8 line, counted as
// characters; shorter when the line ends first.
std::string caratteri(std::string_view line, std::size_t first, std::size_t count);
// A file saved by another editor may begin with a UTF-8 byte order mark
// (read as the three Windows-1252 characters it is made of): every reader of
// lines of draws passes it over with this.
void togliMarcaBom(std::vector<std::string>& lines);
// Numeric value of a field by its leading digits (blanks skipped first); a
// blank or non-numeric field is 0.
int valoreCampo(std::string_view field);

// What a line of a file of draws holds.
enum class TipoRiga : std::uint8_t {
    Estrazione,   // six different numbers 1..90, ascending, at their places
    Vuota,        // nothing but blanks: an empty draw, counted like any other
    Danneggiata,  // neither: a number field without a digit ("12 34", "xx-..."), outside
                  // 1..90, or numbers out of order or one twice
};
// The problem of a line whose six numbers are not ascending (one twice among
// them), as every reader and the download's check name it.
inline constexpr const char* kNumeriNonCrescenti = "numeri non crescenti o ripetuti";
// The one rule of a draw's order, for a line read and a draw typed alike: the
// place (1..5) of the first number not above the one before it, 0 when the
// six ascend strictly (and so are six different numbers).
int primoNonCrescente(const Colonna& numeri);
// The one parse of a line: fills `e` (an empty draw for an empty line) and,
// for a damaged line, the reason in `problema`.
TipoRiga leggiRigaEstrazione(std::string_view line, Estrazione& e, std::string* problema = nullptr);
// Parses one line that must be a draw: nullopt for an empty or damaged line,
// with the reason ("riga vuota" for an empty one) in `problema`.
std::optional<Estrazione> analizzaRiga(std::string_view line, std::string* problema = nullptr);
// "Il file <nome> è danneggiato alla riga <riga>: <problema>.", as every
// reader of draws names a line it cannot take.
std::string messaggioRigaDanneggiata(const std::string& nomeMostrato, std::size_t riga,
                                     const std::string& problema);
// The days of month `mese` (1..12) of year `anno`, leap years counted.
int giorniDelMese(int mese, int anno);
// A day of the calendar with a year of four digits from 1000: the date a
// draw can have (no 31-02, a 29-02 only in a leap year).
bool dataDelCalendario(int giorno, int mese, int anno);
// The one rule of a draw that can be, for a line that comes from outside (a
// download) or was typed (the editor's rows); lines already stored are read
// by `leggiRigaEstrazione`, which is lenient. Six numbers 1..90 ascending in
// the NN-NN pattern, a Jolly of two digits 1..90 that is none of them, a
// date DD-MM-YYYY of the calendar (`dataDelCalendario`), a SuperStar blank
// or of two digits 1..90. An empty line passes. Returns the problem, or
// nullopt.
std::optional<std::string> controllaRigaArchivio(std::string_view line);
// The field that check refuses first, and its problem: what names the cell
// when the line comes from the editor's cells. A line too short to hold a
// field is refused on that field.
enum class CampoArchivio : std::uint8_t { Numeri, Jolly, Data, SuperStar };
struct RifiutoRigaArchivio {
    CampoArchivio campo;
    std::string problema;
    // True when the field is not in its form (digits, separators, length);
    // false when it is, but holds a value no draw has (a Jolly 91, 31-02).
    bool forma = true;
};
std::optional<RifiutoRigaArchivio> rifiutoRigaArchivio(std::string_view line);

// The place of each dated draw among the draws of its year as a file of
// draws runs (`concorso`), given the draws in file order: an empty draw has
// none and does not break the count.
class NumeraConcorsi {
public:
    void operator()(Estrazione& e) {
        if (e.vuota()) return;
        concorso_ = e.anno == annoPrima_ ? concorso_ + 1 : 1;
        annoPrima_ = e.anno;
        e.concorso = concorso_;
    }

private:
    int annoPrima_ = -1, concorso_ = 0;
};

// The line of a draw in the archive layout (trimmed, CRLF not included).
std::string formattaRigaArchivio(const Estrazione& e);

// The one reading of a file of draws (the archive, the working selection, a
// personal archive): every line parsed once. Every reader takes its draws
// from here, so all count the same ones: an empty line is an empty draw, a
// damaged line is named and left out, a leading UTF-8 mark is passed over.
struct LetturaEstrazioni {
    bool aperto = false;             // false: missing (no message) or unreadable
    std::vector<std::string> righe;  // every line as stored
    // The draws in file order: every line but the damaged ones.
    std::vector<Estrazione> estrazioni;
    std::vector<std::size_t> scartate;  // damaged lines (from 1, ascending)
    std::size_t rigaDanneggiata = 0;    // the first of them, 0 when none
    // A folder in the file's place or another reason it cannot be read; or
    // the first damaged line, and how many there are. Empty when fine.
    std::string errore;
    std::string nome;  // the file as the messages name it
    bool completa() const { return aperto && scartate.empty(); }
    // The message naming damaged line `riga` (from 1) alone.
    std::string dannoAllaRiga(std::size_t riga) const;
};
// `concorso` is numbered per year over the dated draws as the file runs; an
// empty draw has none and does not break the count. `nomeMostrato` names
// the file in the messages as the program names it (vrel\archivio.cna).
LetturaEstrazioni leggiEstrazioni(const std::filesystem::path& file,
                                  const std::string& nomeMostrato);
// The same reading of lines already read from such a file.
LetturaEstrazioni letturaRighe(std::vector<std::string> righe, const std::string& nomeMostrato);
// vrel\archivio.cna through that reading: a missing archive gives no draws
// and no message, a folder in its place is named.
LetturaEstrazioni leggiFileArchivio(const DataRoot& root);
// The working selection vrel\archivio2.cna: its file, and its reading.
std::filesystem::path fileSelezione(const DataRoot& root);
LetturaEstrazioni leggiSelezione(const DataRoot& root);

// ---------------------------------------------------------------------------
// The archive editor's model: the last 4500 lines as grid rows, each draw
// with its condition values, and the count of lines before them. A line that
// is no draw is a row too, marked with what is wrong, so the user sees every
// line and can type it right or delete it.
class RigaGrigliaArchivio {
public:
    // The row of a line as read, which it keeps (an empty line by default).
    explicit RigaGrigliaArchivio(std::string linea = {});
    // 0 date (10), 1 numbers (17), 2 Jolly (2), 3 SuperStar (2), 4 prize text (<= 31)
    const std::array<std::string, 5>& celle() const { return celle_; }
    // The line the row is judged and saved as, `celle` being the cells it
    // gives: as read from the file until the row is typed anew (so a line
    // made by hand keeps what its cells cannot hold), then its cells' line.
    const std::string& linea() const { return linea_; }
    // Why the cells typed make no line of the file (a tab or a line break in
    // a field that cannot hold it, `rigaDaCelle`); empty when they do.
    const std::string& problemaCelle() const { return problemaCelle_; }
    // The one change of a row's cells: `celle` as typed become its line and
    // the cells that line gives (cells that make no line, `problemaCelle`,
    // are kept as typed). False when the row stays as it was: nothing typed
    // (the line kept as read), or cells that give the line it has.
    bool scriviCelle(const std::array<std::string, 5>& celle);

    // Columns 5..66: the condition values; 0..4 unused. A damaged row's are
    // those of the number fields it has (a field with no number 1..90 as 0).
    std::array<int, kColonneGrigliaArchivio> valori{};
    // What `leggiRigaEstrazione` finds wrong with the row's line, or
    // `problemaCelle`; empty for a draw or an empty line.
    std::string problema;
    // Read as no draw: its cells may be typed anew, until the next reading.
    bool correggibile = false;
    bool danneggiata() const { return !problema.empty(); }

private:
    std::array<std::string, 5> celle_;
    std::string linea_;
    std::string problemaCelle_;
};

struct GrigliaArchivio {
    std::int32_t RigheArchivio = 0;          // rows in the grid (rows 1..RigheArchivio)
    std::int32_t RigheEscluse = 0;           // archive lines before the first row shown
    std::vector<RigaGrigliaArchivio> righe;  // righe[0] is grid row 1
    RitardiGriglia ritardi{};                // running delays over the rows, for a draw added next
    // A folder in the archive's place, or a damaged line among those before
    // the grid (copied as they are); the damaged rows are in `righe`.
    std::string errore;
};

// `leggiArchivio``: the last 4500 lines of vrel\archivio.cna as rows, the
// draws with their values. A missing archive gives an empty grid.
GrigliaArchivio leggiArchivio(const DataRoot& root);
// Builds the grid cells of one archive line (blank-filled as the editor shows).
std::array<std::string, 5> celleDaRiga(std::string_view line);
// The archive line of grid cells typed in the editor, each field in the
// file's own form: the numbers, six of one or two digits apart by "-",
// blanks, tabs or line breaks, as NN-NN-NN-NN-NN-NN; the date, day, month and
// four-digit year apart the same way, as DD-MM-YYYY; the Jolly and the
// SuperStar, one number of one or two digits, in two digits. Blanks, tabs
// and line breaks around a field are dropped; other text is padded or cut
// at its place as typed. The prize is one line of text: each run of tabs
// and line breaks one blank, trimmed and cut to 31 characters. A character
// the file cannot hold is its '?'. The line's trailing blanks are dropped.
// A field still holding a tab or a line break, or digits and separators
// that are not its form (more than it holds, "007", "19-07-99999"; a date in
// another order, a two-digit year), is none of its form: `problema` names
// the cell, so what the line could hold of it is never saved as a value. So does a line the reading takes but the
// rule of a draw (`controllaRigaArchivio`) refuses: a Jolly 00 or among the
// numbers, a 31-02. `problema` is empty only for a line that rule takes, or
// one the reading refuses (six numbers out of order), which the reading
// names as it names a line read.
std::string rigaDaCelle(const std::array<std::string, 5>& celle, std::string& problema);
// Appends a row at the end, its cells as their line gives them, and computes
// its values with the running delays (the editor's entry of a new draw).
// False when the line is no draw: the row is added all the same, marked.
bool aggiungiRigaGriglia(GrigliaArchivio& g, const std::array<std::string, 5>& celle);
// The grid row (from 1) of the first damaged row, 0 when none.
int primaRigaDanneggiata(const GrigliaArchivio& g);
// How many rows are damaged.
int righeDanneggiate(const GrigliaArchivio& g);
// "Il file vrel\archivio.cna è danneggiato alla riga <line>: <problema>."
// for grid row `riga`, numbered as the archive's line.
std::string dannoRigaGriglia(const GrigliaArchivio& g, int riga);
// The notice above the grid: the first damaged row, how many there are and
// how to mend them, then `errore`. Empty when all is well.
std::string avvisoGriglia(const GrigliaArchivio& g);
// Grid row `riga` (from 1) holds `celle` as typed, as their line gives them
// back (`RigaGrigliaArchivio::scriviCelle`): the row is judged again by the
// one reading of a line and every value after it is computed anew. False
// when the row is not changed (no such row, or it stays as it was), so
// nothing asks for a save.
bool correggiRigaGriglia(GrigliaArchivio& g, int riga, const std::array<std::string, 5>& celle);
// Removes grid row `riga` (from 1); the values after it are computed anew.
bool eliminaRigaGriglia(GrigliaArchivio& g, int riga);

// The editor's save of this grid is `salvaArchivio` (backup.h).

}  // namespace klb
