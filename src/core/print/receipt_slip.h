#pragma once
// The receipt slip a shop hands to the customer for a system it played
// ("Anteprima Cedolina:"): what the slip shows of the handed-over system
// (giocate\cedolina.txt), its captions, and the slip settings
// piramide\cedolag.txt (the colours of its elements and three advertising
// lines). The window lays the slip out in twips and prints it as it shows it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/currency.h"

namespace klb {
class DataRoot;
}

namespace klb::print {

// giocate\cedolina.txt as the receipt slip reads it: the marker line, the 90
// states, the description, the cost (set aside), date and time, then nine
// numbers of which the first three and the sixth count.
struct CedolinaGiocata {
    bool letta = false;                    // false: missing or empty; everything stays at zero
    std::array<std::int32_t, 91> stato{};  // 0 not played, 1 in play, 2 fixed
    std::string descrizione;
    std::int32_t numeri = 0, colonne = 0, fisse = 0;
    std::int32_t progressivo = 0;  // `NumeroProgressivoStampa`
};
// A short or damaged file gives what it holds up to the first value that
// does not read, and `errore` names it.
CedolinaGiocata leggiCedolinaGiocata(const DataRoot& root, std::string& errore);

// The captions of the slip.
struct TestiCedolina {
    std::string costo;                   // `LabCondCostoX`: "€ " and the cost text
    bool quote = false;                  // the share box is shown
    std::string quota;                   // `LabCostoX`: "€  2,50"
    std::string numeroQuote;             // `LabQuota2X`: " 10"
    std::array<std::string, 10> condiz;  // `LabCondizX` 0..9 (index 0 the version)
};
// `compilaCedolina``: `costo` is the cost text of the system (`CostoColonne`),
// `importo` its amount (nullopt past the money type), `quote` the shares,
// `nomeSistema` the name shown when the hand-over carries no progressive
// number; `intestazione` the six header lines of the receipt page (version,
// kind, name, street, third line, phone).
TestiCedolina compilaCedolina(const CedolinaGiocata& c, const std::string& costo,
                              std::optional<Currency> importo, std::int32_t quote,
                              const std::string& nomeSistema,
                              const std::array<std::string, 6>& intestazione);

// The coloured elements of the slip (`ElementoColore` 0..11).
inline constexpr int kElementiColore = 12;
// The option captions: "Numeri", "Casella Numero:", ... "Scritta Pubblic.".
const std::array<std::string, kElementiColore>& elementiColore();
// The entries of `ImpostazioniCedolina::colori` an element colours (the share
// numbers are two).
std::vector<int> coloriElemento(int elemento);
// The palette: 8 rows by 5 columns of 0x00BBGGRR colours.
const std::array<std::array<std::uint32_t, 5>, 8>& tavolozzaCedolina();

// The slip settings (piramide\cedolag.txt): the colours as the window system
// writes them (0x00BBGGRR), in the file's order, and the advertising lines.
struct ImpostazioniCedolina {
    // 0 number text, 1 number box, 2 shop data, 3 system data, 4 cost, 5 share
    // numerator, 6 share denominator, 7 fraction bar, 8 "Quota:", 9 share
    // total, 10 game name, 11 personal text, 12 advertising text.
    std::array<std::int32_t, 13> colori{};
    std::array<std::string, 3> pubblicita;
};
// The colours of the stored design and "Spazio Pubblicitario:" on line 0.
ImpostazioniCedolina cedolinaIniziale();
// `leggiCedolag``: false when the file is missing (the values stay as they
// are: the stored design). A short file gives the lines it holds; a missing
// line or a colour line with no number leaves that value as it was, and
// `avviso` (when given) names the file and the first such line.
bool leggiCedolag(const DataRoot& root, ImpostazioniCedolina& c, std::string* avviso = nullptr);
// `SalvaCedolag`: 16 lines; with no number in play the first two are "1".
bool scriviCedolag(const DataRoot& root, const ImpostazioniCedolina& c, bool numeriInGioco,
                   std::string* errore = nullptr, bool* sostituito = nullptr);

}  // namespace klb::print
