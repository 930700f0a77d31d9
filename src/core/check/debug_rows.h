#pragma once
// The debug grid of the single-column check as rows of text: one row per item
// of the walk (column_check.h) with its name, its value as the grid writes
// numbers, the red mark of a failure and the row code by which a row opens
// its condition's window; the failures-only view, the printed lines, and the
// table from a row code to the window it opens.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/check/column_check.h"
#include "core/condition_windows/condition_windows.h"
#include "core/preview/easy_print.h"

namespace klb {

struct DatiSviluppo;

// Row codes besides the condition codes 1..200.
inline constexpr int kRigaLivelli = 141, kRigaLink = 142, kRigaPunti = 143, kRigaAmbata = 144,
                     kRigaQuadri = 241, kRigaAmbo = 242, kRigaPicchetto = 246, kRigaFiltri = 250;
// The grid holds rows 0..1500; the failures-only view lists up to 1200 rows.
inline constexpr int kMaxRigheDebug = 1500;
inline constexpr int kMaxErroriDebug = 1200;
inline constexpr char kElencoTroncato[] = "... elenco troncato";

struct RigaDebug {
    std::string nome;    // column 0
    std::string valore;  // column 1
    bool rossa = false;  // the value cell is red
    bool segno = false;  // column 2 reads "1"
    int codice = 0;      // `CodiciRigaDebug`
};

// A number as the grid writes it: a blank (or a minus) and the digits, a
// point before any decimals and no trailing zeros (" 3", " 12.5", "-4").
// `scala` is the divisor of a fixed-point value (1, 100, 10000).
std::string testoNumero(std::int64_t valore, std::int32_t scala = 1);

// The name of a condition's row in the grid ("" for a code without one).
std::string nomeCondizioneDebug(int codice);

// The rows of a check: row 0 the header ("Pronostico" and the drawn numbers
// of the forecast), then every item. A listing beyond the grid's rows ends
// with a row saying it was cut.
std::vector<RigaDebug> righeDebug(const EsitoVerificaColonna& e);
// The failures-only view: the header, then the failed rows of `tutte` (red,
// column 2 empty).
std::vector<RigaDebug> soloErrori(const std::vector<RigaDebug>& tutte);

// `debugCondizioniColonna``: the check of the drawn numbers (flag 1 in
// `NumeriEstratti`, the Jolly's 2 left out) on a snapshot of the system, as
// the grid's rows; the failures only when `soloErrori`.
std::vector<RigaDebug> debugCondizioniColonna(const DatiSviluppo& r,
                                              const std::array<std::int32_t, 91>& NumeriEstratti,
                                              bool soloErrori);

// `testo` left-aligned in a field of `larghezza` characters, padded with
// blanks or cut (characters, not bytes: the names hold "°" and "à").
std::string campoTesto(const std::string& testo, std::size_t larghezza);

// The printed lines of the grid: the name in 36 characters, "   \   " and
// the value in 8. Every row with a name, or only the red rows.
std::string lineaStampaDebug(const RigaDebug& r);
std::vector<std::string> lineeStampaDebug(const std::vector<RigaDebug>& righe, bool soloRosse);

// Lines of plain text on A4 pages in Courier New of `punti` points, one
// below the other, a new page when one is full (the grid's list, the
// column debug page).
void stampaLineeTesto(preview::EasyPrint& ep, const std::vector<std::string>& linee, int punti);

// The window a row code opens and its `IndiceCondizione` (-1 leaves it as it
// is); nullopt for a row that opens nothing (0, the header, unknown codes).
std::optional<FinestraCodice> finestraDellaRiga(int codiceRiga);

}  // namespace klb
