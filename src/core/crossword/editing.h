#pragma once
// Grid editing: the numbers already standing in the lines through a cell
// (`Usato`), the count of every number in the grid, placing a number in play
// or fixed under the rules of the lines through its cell (no repeated
// number, at most three fixed numbers), turning cells black or empty, and
// the move to the next cell after a placing.
#include <array>
#include <cstdint>
#include <optional>

#include "core/crossword/crossword_state.h"

namespace klb {

// Per number 0..90: 0 free, 1 in play, 2 fixed in a line through (r, c)
// (the line visited last wins; element 0 is set by an empty cell).
using NumeriUsati = std::array<std::int16_t, 91>;
NumeriUsati numeriUsati(const StatoCruciverba& g, int r, int c);

// A number standing twice in one line (a row, column or diagonal segment
// in use), which the editor never allows but a file may hold: the first
// such cell row by row, and the other cell of that line holding it.
struct NumeroRipetuto {
    int numero = 0;
    int riga = 0, colonna = 0;
    int rigaAltra = 0, colonnaAltra = 0;
};
std::optional<NumeroRipetuto> numeroRipetuto(const StatoCruciverba& g);

// `QuantitaNumero` (element 0 the empty cells) and `NumeriPresenti`.
struct QuantitaNumeri {
    std::array<std::int32_t, 91> quantita{};
    std::int32_t presenti = 0;
};
QuantitaNumeri quantitaNumeri(const StatoCruciverba& g);

// True when another fixed number on a line through (r, c) would make four:
// some line already holds three fixed numbers besides the cell's own.
bool troppeFisse(const StatoCruciverba& g, int r, int c);

// `inserisciNumero``: n (1..90) into (r, c), fixed or in play. `cambiato`:
// the cell changed; `avanza`: the current cell moves on (false when the
// placing was refused).
struct EsitoInserimento {
    bool cambiato = false;
    bool avanza = false;
};
EsitoInserimento inserisciNumero(StatoCruciverba& g, int r, int c, int n, bool fisso);

// The black cell keeps the number it held (200 + n); false when already black.
bool anneriscCella(StatoCruciverba& g, int r, int c);
// Empties the cell (black or not).
void svuotaCella(StatoCruciverba& g, int r, int c);
// The next cell that is not black, row by row and round to (0, 0); the cell
// itself when every cell is black.
std::pair<int, int> cellaSuccessiva(const StatoCruciverba& g, int r, int c);
// Any number (in play or fixed) in the grid.
bool grigliaConNumeri(const StatoCruciverba& g);
// Empties every cell that is not black (the whole-grid confirmations).
void svuotaNumeri(StatoCruciverba& g);
// A new size (kept within 6..25): the cells outside it are emptied.
void ridimensiona(StatoCruciverba& g, int righe, int colonne);

}  // namespace klb
