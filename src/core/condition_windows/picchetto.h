#pragma once
// Picchetti and the "Somma + Somma Picchetto" filter columns (code 143): the
// ten picchetti file picchetto\picchetto.txt, their generation from the
// archive, the packing that never renumbers a picchetto in use, the filter
// columns as the window edits them (rows 1..50 of the condition tables),
// their checks with the message each shows, and the saved-columns format
// picchetto\<name>.txt (also read back by the import).
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/condition_windows/delay_windows.h"
#include "core/conditions/tables.h"

namespace klb {

class DataRoot;

inline constexpr const char* kFilePicchetti = "picchetto\\picchetto.txt";
using TabellaPicchetti = Tabella2<std::int32_t, 11, 91>;  // [picchetto 1..10][number 1..90]

// --- the ten picchetti ----------------------------------------------------

// 90 lines: picchetto 1 numbers 1-10, 11-20 ... then picchetto 2 ...; each
// value in hundredths in the printed form (" 1250  300 ...").
std::vector<std::string> righePicchetti(const TabellaPicchetti& v);
// Groups of ten values (blanks, commas and line ends separate them); stops
// quietly at the end of the file or at the first bad group, the values read
// replacing those of `v`. False when the file cannot be read.
bool leggiPicchetti(const std::filesystem::path& file, TabellaPicchetti& v);
// Written atomically; the folder is made when missing. `errore` names the file.
bool scriviPicchetti(const std::filesystem::path& file, const TabellaPicchetti& v,
                     std::string* errore, bool* sostituito = nullptr);
// The same on picchetto\picchetto.txt of the data root.
bool leggiPicchetti(const DataRoot& root, TabellaPicchetti& v);
bool scriviPicchetti(const DataRoot& root, const TabellaPicchetti& v, std::string* errore,
                     bool* sostituito = nullptr);
bool picchettoVuoto(const TabellaPicchetti& v, int p);  // no value above 0
bool picchettiVuoti(const TabellaPicchetti& v);
// Picchetti named by the filter columns with numbers (rows 1..50).
std::array<bool, 11> picchettiUsati(const TabelleCondizioni& t);
// Six passes moving a filled picchetto one slot down past an empty one; a
// slot in use by a filter column neither moves nor receives another one.
void compattaPicchetti(TabellaPicchetti& v, const std::array<bool, 11>& usati);

// The value texts of the generation, number 1..90 (index 0 unused), over the
// first `N` draws: 0 "Usciti", 1 "Frequenza", 2 "Ritardo", 3 "Ritardo
// Massimo", 4 "Ciclo".
std::array<std::string, 91> generaPicchetto(std::span<const Estrazione> selezione, int opzione);
// A cell's text read with the decimal comma, in hundredths; 0 when no number.
std::int64_t centesimiDaTesto(std::string_view testo);
// A picchetto value as its cell shows it (hundredths / 100, normalised).
std::string testoPicchetto(std::int32_t centesimi);

// --- filter columns (rows 1..50 of the tables) ---------------------------

bool rigaHaNumeri(const TabelleCondizioni& t, int c);
// Any admitted or recovery Max above 0.
bool rigaHaIntervalli(const TabelleCondizioni& t, int c);
// The first row without numbers, 51 when every row has some.
int primaRigaSenzaNumeri(const TabelleCondizioni& t);
int numeriMarcati(const TabelleCondizioni& t, int c);
// Ranges and levels of row c to 0.
void azzeraIntervalli(TabelleCondizioni& t, int c);
// Removes rows da..a (any order); the rows below move up with their ranges,
// levels and picchetto, the freed rows at the end are emptied.
void eliminaColonnePicchetto(TabelleCondizioni& t, int da, int a);

// The list text of a row: " 3    12  90  ".
std::string testoColonnaPicchetto(const TabelleCondizioni& t, int c);
// " Somma Ammessa:    Min = ...    Max = ..." for the marked `numeri` summed
// plainly (picchetto 0) or by picchetto p.
std::string testoSommaAmmessa(const TabelleCondizioni& t,
                              const std::array<std::uint8_t, 91>& numeri, int picchetto);

// For an immediate run: every row with numbers, in order up to the first
// without, is a filter column; the row after them is emptied of ranges.
// Returns the first filter column without any range (0 when none): the run
// must not start, as that column would refuse every column.
int preparaColonnePicchetto(TabelleCondizioni& t);
// Admitted or recovery Max above 0 and below its Min; `riga` the column.
std::optional<ErroreLimiti> intervalliPicchettoInvertiti(const TabelleCondizioni& t);
// The full check of a confirmation or a save, with its messages; on success
// the count is set. `chiediLivello(c, r)` asks for a recovery range without
// level (true = the user sets it: the check fails quietly, `riga` = c).
struct ErrorePicchetto {
    int colonna = 0;            // the filter column to select
    int intervallo = 0;         // the range whose level is asked (0 otherwise)
    std::string titolo, testo;  // empty when the user chose to set a level
};
std::optional<ErrorePicchetto> verificaColonnePicchetto(
    TabelleCondizioni& t, const std::function<bool(int c, int r)>& chiediLivello);

// --- saved filter columns ------------------------------------------------

// 1 + 116 N lines: N and the in-play flag, the ranges and levels, the
// numbers, the picchetto of each column.
std::vector<std::string> righeColonnePicchetto(const TabelleCondizioni& t);
bool salvaColonnePicchetto(const std::filesystem::path& file, const TabelleCondizioni& t,
                           std::string* errore, bool* sostituito = nullptr);
struct ColonnePicchettoSalvate {
    int N = 0;
    std::uint8_t attiva = 0;
    TabelleCondizioni colonne;  // rows 1..N hold the columns read
};
// nullopt (with `errore` naming the file and the fault) for a file that
// cannot be read, a count above 50, a short file or a value out of range.
std::optional<ColonnePicchettoSalvate> leggiColonnePicchetto(const std::filesystem::path& file,
                                                             std::string* errore);
// Appends the columns after the `NumColPicchetto` in use (with the file's
// in-play flag); false and nothing changed when more than 50 would result.
bool importaColonnePicchetto(TabelleCondizioni& t, const ColonnePicchettoSalvate& f);
// "picchetto" and "salvpicchetto" are the program's own files.
bool nomeColonnePicchettoAmmesso(std::string_view nome);
// The saved columns by name, picchetto\<nome>.txt of the data root.
bool colonnePicchettoEsistono(const DataRoot& root, const std::string& nome);
bool salvaColonnePicchetto(const DataRoot& root, const std::string& nome,
                           const TabelleCondizioni& t, std::string* errore,
                           bool* sostituito = nullptr);
std::optional<ColonnePicchettoSalvate> leggiColonnePicchetto(const DataRoot& root,
                                                             const std::string& nome,
                                                             std::string* errore);

}  // namespace klb
