#pragma once
// The counter systems of a contest (giocate\C<n>.cna), the working files of
// the counter-systems window (cpova.txt, prono.txt, pronostic.txt) and the
// contest summary: system blocks read, appended and removed, counted and
// priced by kind.
#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/currency.h"
#include "core/base/progress.h"
#include "core/retail/handover.h"
#include "core/system/system_files.h"

namespace klb {
class DataRoot;
struct Impostazioni;
}  // namespace klb

namespace klb::retail {

// One system block: the seven lines of the record, then its body (column or
// panel lines) up to the next marker.
struct BloccoSistema {
    RecordCedolina testa;
    std::vector<std::string> corpo;
    std::size_t riga = 0;  // the marker's line in its file (1-based), 0 when not read from one
};

// "giocate\C<n>.cna".
std::string fileConcorso(std::int32_t concorso);

// Every block of a file's lines, in order; lines before the first marker
// belong to no block.
std::vector<BloccoSistema> leggiBlocchi(const std::vector<std::string>& righe);
std::vector<std::string> righeBlocco(const BloccoSistema& b);
// The block's column lines as columns (three-character fields at 1, 4, ...,
// 16, blanks ignored); at most `massimo` (count 2 when < 0). A line that is
// not six numbers 1..90 ends the reading.
std::vector<Colonna> colonneBlocco(const BloccoSistema& b, std::int32_t massimo = -1);
// A column line: each number's digits in a field of three, `spazioPrima`
// puts a blank before the digits (" 5 12 ..."), else after ("5  12 ...").
std::string rigaColonna(const Colonna& c, bool spazioPrima);

// The lines of a file without block k (1-based; the marker and every line up
// to the next marker). Lines before the first marker are block 0. A k beyond
// the blocks keeps every line.
std::vector<std::string> senzaBlocco(const std::vector<std::string>& righe, int k);

// Appends one block to giocate\C<n>.cna (created when missing), replacing the
// file atomically; "" or the failure naming the file.
std::string accodaBloccoConcorso(const DataRoot& root, std::int32_t concorso,
                                 const BloccoSistema& b);
// `cancellaBloccoConcorso``: the file rewritten atomically without block k;
// "" or the failure naming the file (a missing file is a failure: nothing
// to remove from).
std::string cancellaBloccoConcorso(const DataRoot& root, std::int32_t concorso, int k);

// --- the contest summary ---
enum class GruppoBanco { Nessuno = 0, Integrali = 1, Singole = 2, Ridotti = 3, Ortogonali = 4 };
// The group of a description (blanks around it removed; exact, with case).
GruppoBanco gruppoDescrizione(std::string_view descrizione);
// A cost text "1.234,50" ("." between thousands, "," before the decimals);
// nullopt for no amount and for one at or past the ends of the money type.
std::optional<Currency> leggiImporto(std::string_view testo);
// The summary's money form: a blank, the integer digits, "," and two
// decimals truncated, no thousands separator (" 1237,00"); " fuori misura"
// for an amount past the money type (nullopt).
std::string testoEuroRiepilogo(std::optional<Currency> importo);

struct RiepilogoConcorso {
    std::array<std::int32_t, 6> sistemi{};  // rows 1..4 by group, 5 the total
    // Rows 1..4 always hold an amount; the grand total is nullopt when the
    // rows together leave the money type.
    std::array<std::optional<Currency>, 6> euro{Currency(), Currency(), Currency(),
                                                Currency(), Currency(), Currency()};
    // A cost past the money type, or a total that would leave it: the file
    // (`nomeFile`) and line of each, one a line. Such a block is not counted,
    // so no total ever wraps.
    std::string errore;
};
RiepilogoConcorso riepilogoConcorso(const std::vector<BloccoSistema>& blocchi,
                                    const std::string& nomeFile = {});
// The summary of giocate\C<n>.cna as the contest grid shows it (a missing
// file counts nothing), its damage named by the file.
RiepilogoConcorso riepilogoFileConcorso(const DataRoot& root, std::int32_t concorso);

// --- the check of a contest's systems against a draw ---
// Wins of one block: [0] 6 points, [1] 5 with the Jolly ("5+", also
// counted in [2]), [2] 5, [3] 4, [4] 3. Column lines are checked column by column; a panel line (numbers
// followed by 0) counts every column of its integral development. The Jolly
// is never a hit.
std::array<std::int64_t, 5> spoglioBlocco(const BloccoSistema& b,
                                          const std::array<bool, 91>& estratti, int jolly);

// --- the check of a whole contest file ---
// The first line the check cannot take (1-based), and why: a system's record
// of nine values short or holding something that is not a number, or a
// column-line number above 90.
struct DannoConcorso {
    std::size_t riga = 0;
    std::string motivo;
};
std::optional<DannoConcorso> dannoConcorso(const std::vector<std::string>& righe);

struct SpoglioConcorso {
    std::vector<BloccoSistema> blocchi;                // every block reached, in file order
    std::vector<std::array<std::int64_t, 5>> vincite;  // the wins of each, as `spoglioBlocco`
    // Of each block: "" when it was checked, else "riga N: why" (its wins are 0).
    std::vector<std::string> danni;
    // By group 1..4 (`GruppoBanco`) over the blocks checked; [5] the sum of
    // the four, filled only when the check is complete.
    std::array<std::array<std::int64_t, 5>, 6> totali{};
    bool completo = false;  // every block reached: not stopped
    std::string errore;     // the damaged blocks: the file's name, the line and why, one a line
};
// The check of a contest's lines against a draw: block after block, stopping
// between blocks when asked. A damaged block is named (`nomeFile` and its
// line) and scores nothing; the blocks after it are checked all the same, so
// block k of the result is block k of the file and can be removed.
SpoglioConcorso spoglioConcorso(const std::vector<std::string>& righe, const std::string& nomeFile,
                                const std::array<bool, 91>& estratti, int jolly,
                                const ProgressSink& sink = {}, std::stop_token stop = {});

// --- the window's forecast file giocate\pronostic.txt ---
inline constexpr char kFilePronostico[] = "giocate\\pronostic.txt";
struct PronosticoLetto {
    StatiNumeri stati{};
    int letti = 0;  // values read (the numbers after them keep their state)
    int fisse = 0;
};
// Values of 3 or more, or below 0, load as 0; the rest as given, four fixed
// numbers included (the board allows four).
PronosticoLetto leggiPronosticoBanco(const std::vector<std::string>& righe,
                                     const StatiNumeri& prima);
std::vector<std::string> righePronosticoBanco(const StatiNumeri& stati);
// The window's forecast as stored (a missing file: no number in play).
StatiNumeri leggiFilePronosticoBanco(const DataRoot& root);
// Saved atomically; false with `errore` set when it cannot be written.
bool salvaFilePronosticoBanco(const DataRoot& root, const StatiNumeri& stati, std::string* errore);

// The lines of giocate\C<n>.cna (none when the file is missing).
std::vector<std::string> righeFileConcorso(const DataRoot& root, std::int32_t concorso);

// --- the generation's working files ---
inline constexpr char kFileCpova[] = "giocate\\cpova.txt";
inline constexpr char kFileProno[] = "giocate\\prono.txt";
// Line r (1-based) of prono.txt as 90 states; nullopt when the file has fewer.
std::optional<StatiNumeri> statiProno(const std::vector<std::string>& righe, int r);
// The same read from the file; nullopt also when it cannot be read.
std::optional<StatiNumeri> statiPronoFile(const DataRoot& root, int r);
// prono.txt replaced atomically by the generation's lines.
bool scriviProno(const DataRoot& root, const std::vector<std::string>& righe, std::string* errore);
// Block r (1-based) of cpova.txt: the system on row r of the result list;
// nullopt when the file cannot be read or holds fewer blocks.
std::optional<BloccoSistema> bloccoCpova(const DataRoot& root, int r);

// --- "Salva come Sistema" ---
// `t` from the guarantee: 6 -> 1, 5 -> 2, 4 -> 3, 3 -> 4, else 0.
std::int32_t tipoSviluppoBanco(std::int32_t garanzia);
// The name proposed for a block: "N" and its progressive number.
std::string nomeBlocco(const BloccoSistema& b);
struct EsitoSalvaBanco {
    EsitoSistema esito;
    std::int32_t colonne = 0;  // the columns written (the block's lines present)
};
// A generated system saved as a system of the program, in the short form
// (klb\<nome>.qdf of three lines and .cna, as one atomic pair): its
// guarantee, development kind from the guarantee, shares and column count,
// its states and description; its column lines as the block holds them.
EsitoSalvaBanco salvaBloccoComeSistema(const DataRoot& dati, const BloccoSistema& b,
                                       const std::string& nome);

}  // namespace klb::retail
