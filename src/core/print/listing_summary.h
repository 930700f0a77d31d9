#pragma once
// The full listing of a system (`stampaProspetto`): the first page's cost
// block, header boxes and owner lines, the summary table, then the chosen
// sections. Everything is read from a snapshot of the system; nothing in it
// is written.
#include <array>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/binomial.h"
#include "core/base/currency.h"
#include "core/base/progress.h"
#include "core/base/settings.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/print/listing_columns.h"
#include "core/system/system_state.h"

namespace klb::print {

// What the listing reads, handed over by the window.
struct DatiProspetto {
    const SistemaCorrente* sistema = nullptr;
    const Impostazioni* impostazioni = nullptr;
    const TabellaCombinazioni* combinazioni = nullptr;
    std::int32_t NumeroConcorso = 0;
    Currency CostoColonna;
    int superStarPerSchedina = 0;
    int versioneMaggiore = 0, versioneMinore = 0, revisione = 0;
    std::string sitoWeb, contatto;
    // The condition tables and filters of the system (the condition sections
    // print nothing without them).
    const TabelleCondizioni* condizioni = nullptr;
    const FiltriSistema* filtri = nullptr;
    // Columns to print (1..colonne of `colonna`) when the column section is chosen.
    std::int32_t colonne = 0;
    std::function<Colonna(std::int32_t)> colonna;
    // Receives the "Troppe Colonne...!" notice of the column pages.
    AvvisoColonne* avvisoColonne = nullptr;
    // SuperStar numbers the slips may carry (vrel\superstar.txt).
    std::array<std::uint8_t, 91> numeriSuperStar{};
};

// "Numeri in gioco", "Condizioni", "Colonne filtro and", "Colonne filtro  AND
// OR", "Stampa Colonne", "Link Condizioni, e Punti tra Condizioni".
using SezioniTabulato = std::array<bool, 6>;

// The reduction factor in its seven-character field: 2.5 -> "2,5    ".
std::string testoFattore(float f);
// The lines of the summary table, in order, as printed.
std::vector<std::string> righeRiepilogo(const DatiProspetto& d, std::string& testoCosto);

// `avvisoErroreTabulato`: the message of a listing that failed. `numero`:
// 482 or 484 the printer cannot print, 483 a printer the program cannot drive,
// 53 or 62 a damaged or missing system file, anything else unexpected.
struct AvvisoErrore {
    std::string titolo;
    std::vector<std::string> righe;
};
AvvisoErrore avvisoErroreTabulato(int numero, const std::string& assistenza);
inline constexpr int kErroreStampanteTabulato = 482;
inline constexpr int kErroreFileTabulato = 53;

// `stampaProspetto`: false when stopped (nothing should then be shown). The
// state's stop token and progress sink are set from `stop` and `progresso`.
bool stampaProspetto(preview::cPrinterPreview& doc, StatoTabulato& st, const DatiProspetto& d,
                     const SezioniTabulato& sezioni, const ProgressSink& progresso,
                     std::stop_token stop);

}  // namespace klb::print
