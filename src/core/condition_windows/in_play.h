#pragma once
// The panel of conditions in play as data: its 42 family cells, what each
// cell's colour and the condition menu's check marks say about the current
// tables, and the right-click switches of each family. The window only
// paints what these functions compute and applies what the user chooses.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace klb {

struct TabelleCondizioni;
struct FiltriSistema;

enum class ColoreCella : std::uint8_t { Predefinito, Grigio, Giallo, Rosso, Strumento };

enum class AzioneDestra : std::uint8_t { Nessuna, Popup, Interruttore };

struct CellaPannello {
    int colonna = 0, riga = 0;
    const char* testo = "";
    // Condition window opened by a left click, and the index it receives
    // (-1: the index is left as it is).
    const char* finestra = "";
    int indice = -1;
    std::vector<int> codici;  // codes of the family (empty for tools, quadri, links, levels)
    int voceMenu = 0;         // item of the condition menu that follows it (0 none)
    AzioneDestra azione = AzioneDestra::Nessuna;
    const char* popup = "";  // popup used by the right click
    int base = -1;           // popup base (-1: the popup has fixed codes)
    int codiceInterruttore = -1;
    bool strumento = false;  // light green tool cell
};

// The 42 cells, column 0 rows 0..20 then column 1 rows 0..20.
const std::vector<CellaPannello>& cellePannello();
const CellaPannello* cella(int colonna, int riga);
// Captions of the condition menu's items 1..44 (40 and 43 are separators: "-").
const std::array<const char*, 45>& vociMenuCondizioni();

struct StatoPannello {
    std::array<std::array<ColoreCella, 21>, 2> colori{};  // [column][row]
    std::array<bool, 45> segni{};                         // menu items 1..44
};

// `aggiornaCondizioniInGioco``: colours of the cells and the menu marks.
// A level out of range (a damaged file) is reported in `errore` and the
// result is what could be computed; the tables are never changed.
StatoPannello aggiornaCondizioniInGioco(const TabelleCondizioni& t, const FiltriSistema& f,
                                        std::string* errore = nullptr);

// Has the code a value set, for the right-click switches (the popup's
// enabling and the single-code switches)?
bool haValoriPopup(const TabelleCondizioni& t, const FiltriSistema& f, int codice);
// Does the code hold a setting, for the refresh's light yellow?
bool haImpostazioni(const TabelleCondizioni& t, const FiltriSistema& f, int codice);

struct VocePopup {
    int indice = 0;     // the item's index in its array
    std::string testo;  // caption as shown
    int codice = -1;    // sub-condition item: its code; family item: -1
    int famiglia = -1;  // family item: 1 switches on, 0 off; -1 for sub-condition items
    bool abilitata = true;
    bool segnata = false;
};

struct PopupSwitch {
    std::string nome;    // "BaCentroi", ...
    std::string titolo;  // "BariCentro", ...
    std::vector<VocePopup> voci;
};

// The popup a right click on the cell shows, with its items enabled, marked
// and captioned from the tables; nullopt when the cell has no popup or no
// sub-condition of the family has a value.
std::optional<PopupSwitch> preparaPopup(const TabelleCondizioni& t, const FiltriSistema& f,
                                        int colonna, int riga);
// Applies the chosen item (the mark-against-flag rule for sub-conditions; the
// whole family for "Tutto attivato"/"Tutto disattivato"). Sets
// `CondizioniModificate` when something was switched (always for a family item).
void applicaVoce(TabelleCondizioni& t, const FiltriSistema& f, const PopupSwitch& p,
                 const VocePopup& v);
// Right click on a single-code cell: flips its flag when it has values.
// Returns true when something changed.
bool interruttoreCella(TabelleCondizioni& t, const FiltriSistema& f, int colonna, int riga);

}  // namespace klb
