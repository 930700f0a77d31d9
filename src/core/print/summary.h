#pragma once
// The crossword slip ("Cedolina Cruciverba"): the figures it shows, taken
// from the crossword's state, its eleven colours kept in
// piramide\cedolac.txt, and the size of its picture.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/currency.h"
#include "core/crossword/crossword_state.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"

namespace klb {

class DataRoot;
struct Impostazioni;

// A count of line systems as the slip writes it: a one-digit count takes a
// blank after it ("7 "), longer ones stay as they are.
std::string testoConteggioSistemi(std::int64_t n);
// The slip's guarantee text of a kind 0..6 ("    Garanzia 5 punti  su 6
// Numeri"); empty outside.
std::string testoGaranziaCedolina(int tipo);
// The shop header of the slip: five lines joined by line feeds, or empty
// when the shop has no name.
std::string righeIntestazioneCedolina(const Impostazioni& imp);

struct DatiCedolina {
    const StatoCruciverba* g = nullptr;
    const Impostazioni* imp = nullptr;
    ConteggioLinee conteggio;
    TotaliCruciverba totali;
    std::int64_t colonne = 0;  // the crossword's column count
    bool sviluppato = false;
    std::int32_t uguali = 0;  // equal columns dropped by the development
    std::int32_t quote = 1;
    int giocaSuperStar = 1;
    std::string versione;  // "3.1.1"
};

// What the slip shows, label by label.
struct FigureCedolina {
    std::string caption;        // "Cedolina Cruciverba:  <name>.sck"
    std::string titolo;         // the title line
    std::string numeriInGioco;  // "Numeri in Gioco24"
    bool superStar = false;
    std::string cruciverba;                      // "9  X 7"
    std::string sistemi;                         // every line system
    std::string diagPrincipali, diagSecondarie;  // "Sì" / "No"
    std::string sviluppo = "Sviluppo";
    std::string colonne, costo;  // column count and cost text
    std::string quote = "1";     // shares under the fraction line
    std::string importo;         // "€ " and the amount to pay
    std::array<std::string, 5> direzioni{"", "----", "----", "----", "----"};  // [1..4]
    std::string uguali;
    bool intestazioneVisibile = true;
    std::string intestazione;
};
FigureCedolina figureCedolina(const DatiCedolina& d);

// The slip's colours: the ten of the numbers grid, crossword grid, personal
// text, cost, shares, fraction line, "Quote:" and total (colour numbers,
// red + 256 green + 65536 blue, or the negative system colours), and the
// colour of the main diagonals.
struct ColoriCedolina {
    std::array<std::int32_t, 10> colori{};
    double diagonali = 0;
    friend bool operator==(const ColoriCedolina&, const ColoriCedolina&) = default;
};
// Eleven lines; a missing file gives zeros, a short one repeats its last
// line, a line that does not begin with a number gives 0.
ColoriCedolina leggiColoriCedolina(std::string_view testo);
ColoriCedolina LeggiColoriCedolina(const DataRoot& root);
std::string testoColoriCedolina(const ColoriCedolina& c);
// Atomic; "" or the failure, `sostituito` telling whether the file is in
// place all the same (the disk's error after the rename).
std::string salvaColoriCedolina(const DataRoot& root, const ColoriCedolina& c,
                                bool* sostituito = nullptr);

// The colour of the crossword's numbers and of its main diagonals
// (`leggiColoriProspetto`).
struct ColoriProspetto {
    std::int32_t numeri = 0;
    std::int32_t diagonali = 0;
};
ColoriProspetto leggiColoriProspetto(const DataRoot& root);

// The slip picture's size in twips: grown by tenths to 2700 high, shrunk by
// twentieths to 2700, then by tenths to 3900 wide; every step moves at
// least one twip, so tiny pictures end too.
std::array<std::int32_t, 2> dimensionaFotoCruciverba(std::int32_t larghezza, std::int32_t altezza);

}  // namespace klb
