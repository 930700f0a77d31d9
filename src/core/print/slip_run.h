#pragma once
// Slips as pages of a picture-per-page document (page units 20000 by
// 28700): the marks of a national slip (`stampaSegniSchedina`), the count of
// slips and the run that composes a range of them (`StampaSchedine`).
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/currency.h"
#include "core/base/portable_random.h"
#include "core/base/print_layout.h"
#include "core/preview/printer_preview.h"
#include "core/print/slip_calibration.h"

namespace klb::print {

// (column, number 0..90): 1 = the column plays the number. Column 6 holds
// the SuperStar numbers of a national slip; (0, 0) the subscription code.
// Columns 0..26 at least, more when a custom slip has more columns.
class SegniSchedina {
public:
    explicit SegniSchedina(int colonne = 26)
        : righe_(static_cast<std::size_t>(std::max(colonne, 26)) + 1) {}
    std::array<std::int32_t, 91>& operator[](std::size_t c) { return righe_[c]; }
    const std::array<std::int32_t, 91>& operator[](std::size_t c) const { return righe_[c]; }
    // The highest column index.
    int colonne() const { return static_cast<int>(righe_.size()) - 1; }
    void pulisci() {
        for (auto& r : righe_) r.fill(0);
    }

private:
    std::vector<std::array<std::int32_t, 91>> righe_;
};

inline constexpr std::int32_t kMassimoSchedine = 32750;

// Contests of a subscription code: 1..6 as they are, 7 -> 9, 8 -> 12, 9 -> 15.
int concorsiAbbonamento(int codice);
// The code of a number of contests chosen in the list (9 -> 7, 12 -> 8, 15 -> 9).
int codiceAbbonamento(int concorsi);
// Fill colour of a shade: 2 dark grey, 3 light grey, anything else black.
std::uint32_t coloreTono(int tono);

// `superStarCasuale`: sets (3, n) = 1 for the SuperStar numbers of one slip,
// drawn among the allowed ones (`NumeriSuperStar`), distinct.
void superStarCasuale(SegniSchedina& segni, const std::array<std::uint8_t, 91>& scelti,
                      int perSchedina, PortableRandom& caso);

// Slips of `perSchedina` columns for `colonne` columns (at least 1).
std::int32_t numeroSchedine(std::int64_t colonne, int perSchedina);

// The marks of one national slip, on the page being recorded.
void stampaSegniSchedina(preview::cPrinterPreview& doc, bool didascalia, const SegniSchedina& segni,
                         const TaraturaStampa& t, const LayoutStampa& posizioni, bool centrale,
                         int giocaSuperStar, const std::string& testo);

// `disegnaSchedina`: the marks of one custom slip, the play area of the
// calibration grid repeated `SchedinaFattore1` across and `SchedinaFattore2`
// down, one area per column; the caption after the marks when asked.
void disegnaSchedina(preview::cPrinterPreview& doc, bool didascalia, const SegniSchedina& segni,
                     const TaraturaStampa& t, const LayoutStampa& griglia,
                     const std::string& testo);

struct OpzioniSchedine {
    std::int32_t PrimaSchedina = 1, UltimaSchedina = 1;
    int ColonnePerSchedina = 5;
    bool estera = false;  // `SchedinaEstera` 1: custom slips (no SuperStar marks)
    int CodiceAbbonamento = 1;
    bool centrale = false;  // `AllineamentoStampa` 1: the slip centred on the page
    int GiocaSuperStar = 1;
    int SuperStarPerSchedina = 0;
    Currency CostoColonna;
    std::string NomeSistema;
};

struct EsitoSchedine {
    int pagine = 0;           // slip pages composed
    bool annullata = false;   // stopped by the user: nothing is to be shown or printed
    bool senzaSegni = false;  // refused: the calibration would print white pages
    std::string errore;       // a run that failed: nothing is to be shown or printed
};

// Opens the slip document: portrait, 20000 by 28700, Courier New 14.
bool apriDocumentoStampa(preview::cPrinterPreview& doc, const preview::InfoStampante& stampante);
// Composes the slips of the range, one page each, columns 1..numColonne of
// `colonna`. `annulla` is asked after every slip; true stops the run there.
// A calibration that would draw no visible mark composes nothing.
EsitoSchedine StampaSchedine(preview::cPrinterPreview& doc, const OpzioniSchedine& o,
                             const TaraturaStampa& t, const LayoutStampa& posizioni,
                             std::int32_t numColonne,
                             const std::function<Colonna(std::int32_t)>& colonna,
                             const std::function<bool()>& annulla = {});

}  // namespace klb::print
