#pragma once
// The printed crossword report ("Prospetto: Cruciverba"): the shop and the
// crossword's settings and totals, the numbers in play, the cost of a
// share, the grid with its diagonals, and the list of line systems grouped
// as the development mode groups them. One A4 portrait page in tenths of a
// millimetre (0,0 - 2100,2970), more only when the "Avanzata" list runs on.
#include <cstdint>
#include <string>

#include "core/base/currency.h"
#include "core/crossword/crossword_state.h"
#include "core/crossword/line_systems.h"
#include "core/preview/printer_preview.h"
#include "core/print/summary.h"

namespace klb {
struct Impostazioni;
}

namespace klb::print {

struct DatiProspettoCruciverba {
    const StatoCruciverba* g = nullptr;
    const Impostazioni* imp = nullptr;
    ConteggioLinee conteggio;  // line systems by kind, length and fixed numbers
    std::int64_t colonne = 0;  // the crossword's column count
    bool sviluppato = false;
    std::int32_t uguali = 0;  // equal columns dropped
    std::int32_t quote = 1;
    int giocaSuperStar = 1;
    ColoriProspetto colori;
    std::string versione;  // "3.1.1"
};

// `carattereStampaGriglia``: the font size of the grid's numbers.
int carattereStampaGriglia(int righe, int colonne);
// Secondary diagonals with at least six cells, the main ones of a square
// grid left out.
int diagonaliSecondarie(int righe, int colonne);

// `stampaProspetto`: the whole report into `doc`, started here on
// `stampante` and ended; false when the printer cannot be used (nothing
// drawn).
bool stampaProspetto(preview::cPrinterPreview& doc, const preview::InfoStampante& stampante,
                     const DatiProspettoCruciverba& d);
// Its two middle steps, on a document open in report units.
void disegnaGrigliaProspetto(preview::cPrinterPreview& doc, const DatiProspettoCruciverba& d);
void elencaSistemiProspetto(preview::cPrinterPreview& doc, const DatiProspettoCruciverba& d);

}  // namespace klb::print
