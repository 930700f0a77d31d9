#pragma once
// What the delay condition windows ("Ritardo Somma Ambate" 141, "Ritardo
// Ambi" 142, "Ritardi Vari" 78) need besides the one evaluator: the typed
// value rule of their floating editors (`normalizzaValore`), the checks of
// their rows of limits with the message each one shows, the descriptions of
// the windows for the one condition-dialog frame, and their archive
// statistics, computed in one pass over the draws.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/base/currency.h"
#include "core/condition_windows/condition_dialog.h"
#include "core/condition_windows/value_windows.h"
#include "core/conditions/tables.h"

namespace klb {

// --- typed values -------------------------------------------------------

// `normalizzaValore`: blanks trimmed, leading "0" removed (empty -> "0"),
// then copied up to the first "," or "." with at most two characters after
// it ("." written as ","); a leading "," gets a "0" in front.
std::string normalizzaValore(std::string_view t);

// The commit of a floating editor: the text cut to 7 characters and
// normalised; a whole part above `tetto` becomes `sostituto`; a zero value
// "0". nullopt for a text that is no number (then nothing is committed).
struct ValoreDigitato {
    std::string testo;           // what the cell shows
    std::int64_t intero = 0;     // the whole part
    std::int64_t centesimi = 0;  // the value x 100, to the nearest
};
std::optional<ValoreDigitato> valoreDigitato(std::string_view testo, std::int64_t tetto = 10000,
                                             std::string_view sostituto = "9999");

// What a floating editor takes: a typed text checked against its field
// before anything is committed. Digits only (blanks around them ignored, an
// empty text is 0), one comma (or point) with at most two decimals where the
// field takes decimals, and a whole part of at most `massimo`. Either the
// value, as the cell shows and the table keeps it, or the message that says
// what is refused; a refused text changes nothing.
struct ControlloDigitato {
    std::optional<ValoreDigitato> valore;
    std::string errore;
};
ControlloDigitato controllaDigitato(std::string_view testo, std::int64_t massimo, bool decimali);

// A value in hundredths as the cells show it: comma, no trailing zeros
// (1250 -> "12,5", 5 -> "0,05", 0 -> "0").
std::string testoCentesimi(std::int64_t centesimi);

// --- rows of limits (codes 78 and 142) ----------------------------------

// What a check refused: the row (0-based, as the tables keep it) and the
// message box to show.
struct ErroreLimiti {
    int riga = 0;
    std::string titolo;
    std::string testo;  // lines ended by "\n"
};

// The two messages: "Errore di intervalli.." and "Nella colonna N° n".
ErroreLimiti erroreIntervalliInvertiti(int riga);
ErroreLimiti erroreMinMax(int riga, int numero);
// "OK" first: a range whose Max is above 0 and below its Min.
std::optional<ErroreLimiti> intervalliInvertiti(std::span<const std::array<std::int32_t, 9>> righe);
std::optional<ErroreLimiti> intervalliInvertiti(std::span<const std::array<Currency, 9>> righe);
// At closing: a pair is right when both bounds are below 1 or Max >= Min.
std::optional<ErroreLimiti> limitiErrati(std::span<const std::array<std::int32_t, 9>> righe);
std::optional<ErroreLimiti> limitiErrati(std::span<const std::array<Currency, 9>> righe);

// The question for a recovery range without a level ("Sì" keeps the window
// open on that row's level).
extern const char* const kTitoloRecuperoSenzaLivello;
extern const char* const kTestoRecuperoSenzaLivello;
// At closing, row by row: a row without recovery bounds gets level 0; a row
// with them and level 0 is asked about (`chiedi(row)` true = the user sets
// the level). False when any answer kept the window open.
bool livelliRecupero(std::span<const std::array<std::int32_t, 9>> righe,
                     std::span<std::int32_t> livelli, const std::function<bool(int)>& chiedi);
bool livelliRecupero(std::span<const std::array<Currency, 9>> righe,
                     std::span<std::int32_t> livelli, const std::function<bool(int)>& chiedi);

// --- the windows as the frame sees them ---------------------------------

// "Ritardo Somma Ambata": the value grid 1..300 (0 in a cell of its own),
// the whole range white.
FinestraValori finestraAmbata();
// "Ritardo Somma Ambo" and "Ritardi Vari": one row whose only "value" says
// whether any limit is set, the limit tables carried as the frame's further
// tables (copied at opening, put back by "Annulla").
DescrizioneCondizione descrizioneAmbo();
DescrizioneCondizione descrizioneRitardiVari();
// "Somma + Somma Picchetto": its "value" says whether filter column 1 has
// numbers; the filter-column tables are the further tables.
DescrizioneCondizione descrizionePicchettoSomma();
bool haLimitiAmbo(const TabelleCondizioni& t);
bool haLimitiRitVari(const TabelleCondizioni& t);

// --- archive statistics -------------------------------------------------

// The delays of each number of draw j as the condition counts them over the
// draws before it: 0 when it was in draw j - 1, j - 1 when in none (so a past
// draw's value and a developed column's value are counted alike).
// Index j - 1 for draws 2..N; one pass with the last index of every number.
std::vector<std::array<std::int32_t, 6>> ritardiAmbateEstrazioni(std::span<const Estrazione> f);
// The same for the fifteen pairs of each draw (positions 1-2, 1-3, ... 5-6).
std::vector<std::array<std::int32_t, 15>> ritardiAmbiEstrazioni(std::span<const Estrazione> f);

struct StatisticheRitardo {
    std::int32_t N = 0;                    // draws of the window
    bool finestraRidotta = false;          // the selection had more draws (`label4``)
    std::vector<RigaStatistica> righe;     // one per value from the first
    std::string ultimaNumeri, ultimaData;  // the most recent draw (`label1``, `frame2``)
    // `LabelS`: Ambata d1..d6 then the total; Ambo pairs 1..15 then the total.
    std::vector<std::int64_t> etichette;
};
// Values 0..300 over the last 10000 draws (a draw repeating the one before
// is not counted; one above 10000 is ignored).
StatisticheRitardo statisticheAmbata(std::span<const Estrazione> selezione);
// Values 0..3000 of pair `coppia` (1..15) over the last 5000 draws.
StatisticheRitardo statisticheAmbo(std::span<const Estrazione> selezione, int coppia);
constexpr int kMaxValoreAmbo = 3000;

// "Ritardi Vari" panel: a row per draw of the last 5000 ("Val",
// "Col.Vincente", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo",
// "%Uscita") with the Ciclo colour band.
struct RigaRitardiVari {
    std::array<std::string, 8> celle;
    int livelloCiclo = 0;
};
std::vector<RigaRitardiVari> statisticheRitardiVari(std::span<const Estrazione> selezione);

}  // namespace klb
