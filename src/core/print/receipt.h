#pragma once
// The receipt page that opens a slip print ("Con Cedolina"): the price of the
// system or of one share, a short description, the shop header and the 90
// numbers with the played ones shown; a crossword system gets a picture of
// its grid instead. Upright on national slips, rotated a quarter turn (text
// reading upward) on custom slips. The counter window's system page is the
// same page drawn for a system that is not the current one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/cost_text.h"
#include "core/base/currency.h"
#include "core/preview/printer_preview.h"

namespace klb {
struct Impostazioni;
struct SistemaCorrente;
struct StatoCruciverba;
}  // namespace klb

namespace klb::print {

struct TaraturaStampa;

// What a receipt prints, whichever system it describes.
struct DatiRicevuta {
    std::int32_t A = 0, B = 0;                   // `TaraturaA`, `TaraturaB`: the page's base
    bool ruotata = false;                        // custom slips: the rotated layout
    std::array<std::int32_t, 91> StatoNumeri{};  // 0 not played, 1 in play, 2 fixed
    std::int64_t NumColonne = 0;
    std::string NomeSistema, TipoSistema;
    std::int32_t Quote = 1;  // 2 or more prints the share of one
    Currency CostoColonna;
    int GiocaSuperStar = 1, SuperStarPerSchedina = 0;
    // The six header lines; an empty one is not drawn.
    std::array<std::string, 6> intestazione;
};

// The six header lines: the version, the title of the shop kind, the name,
// "Via: ", the third line and "Tel. ".
std::array<std::string, 6> righeIntestazione(const Impostazioni& imp);
// The receipt of the current system.
DatiRicevuta datiRicevuta(const SistemaCorrente& sys, const Impostazioni& imp,
                          const TaraturaStampa& t, int superStarPerSchedina);

// The amount of one share, two decimals cut: "12,50", "7,00", "0,33"; empty
// when the total is not above 0, `kFuoriMisura` when it is past the money type.
std::string quotaCedolina(Currency costoColonna, std::int64_t colonne, std::int32_t quote);
// The same from the total amount (nullopt: past the money type).
std::string quotaImporto(std::optional<Currency> totale, std::int32_t quote);
// The nine lines of ten number cells (" 5 ", " 17", " - " for a number not
// played; `nonGiocato` replaces the dash).
std::array<std::string, 9> righeNumeri(const std::array<std::int32_t, 91>& stato, bool perStato,
                                       const std::string& nonGiocato);
// The text of a crossword guarantee code; empty for a code outside 0..6.
std::string testoGaranziaCruciverba(int codice);

// `paginaCedolina`: draws the receipt on the current page when `opzioneCedola`
// is 1 and starts the next page unless the run was cancelled; a crossword
// system (`cruciverba` given and active) gets the crossword receipt. Always
// leaves Courier New 14 upright. True when a page was drawn.
bool paginaCedolina(preview::cPrinterPreview& doc, const DatiRicevuta& d, int opzioneCedola,
                    bool annullata, const StatoCruciverba* cruciverba = nullptr);

// `stampaFoglioSistema`: the counter window's page of one generated system;
// `d.TipoSistema` is the kind text, the name line carries the next
// progressive number. Starts no new page.
void stampaFoglioSistema(preview::cPrinterPreview& doc, const DatiRicevuta& d, int numeri,
                         int fisse, std::int32_t numeroProgressivoStampa);

// The texts of a sistemino's front page: the price with one blank before it
// (" 12,50"), the share of one ("1,66", empty without shares or amount),
// counts and columns in plain decimal ("12 Numeri Con2 Fisse"), the fixed
// numbers ("5,12,"), the name line and the grid rows of ten 3-character cells
// ("7  " played, " - " not).
struct TestiFrontespizio {
    std::string prezzo, quota, conteggi, colonne, fisse, nome;
    std::array<std::string, 9> numeri;
};
TestiFrontespizio testiFrontespizio(const DatiRicevuta& d);

// The front page of one sistemino of the automatic window, ahead of its
// slips: the receipt's upright places, the system page's when turned
// (`d.ruotata`); the page is ended and Courier New 14 upright is left.
void stampaFrontespizio(preview::cPrinterPreview& doc, const DatiRicevuta& d);

}  // namespace klb::print
