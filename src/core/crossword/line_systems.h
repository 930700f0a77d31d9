#pragma once
// The line systems of a crossword grid: every run of at least six number
// cells along a row, a column or, when switched on, a diagonal. The grid
// lines are walked in the order of the developed-crossword file (sections
// 1000 to 8000); counting and development share the walk and the rule that a
// run is classed by its distinct numbers, so the counts shown are those the
// development meets.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/crossword/crossword_state.h"

namespace klb {

// Directions: 1 horizontal, 2 vertical, 3 main diagonals, 4 secondary.
struct LineaGriglia {
    int record = 0;                          // its number in the developed-crossword file
    std::vector<std::pair<int, int>> celle;  // (row, column) in walk order
};
struct SezioneGriglia {
    int codice = 0;     // 1000 .. 8000
    int direzione = 0;  // 1..4
    std::vector<LineaGriglia> linee;
};
// Every section of the file: 1000 to 5000 always (3000 and 4000 without
// lines unless the main diagonals are in play on a square grid, 5000 without
// lines unless the secondary ones are), 6000 to 8000 with the secondary
// diagonals only.
std::vector<SezioneGriglia> sezioniGriglia(const StatoCruciverba& g);

// One run of number cells of a grid line.
struct RunLinea {
    std::array<std::int32_t, 91> stati{};  // 1 in play, 2 fixed (the last cell of a number wins)
    int celle = 0, celleFisse = 0;         // cells, and fixed cells among them
    int numeri = 0, fisse = 0;             // distinct numbers, and fixed ones among them
    bool sistema() const { return numeri >= 6; }  // a line system
};
// The runs of at least six cells along a grid line.
std::vector<RunLinea> runLinea(const StatoCruciverba& g, const LineaGriglia& l);

// Number cell: 1..90 in play, 101..190 fixed.
inline bool cellaNumero(int v) { return (v >= 1 && v <= 90) || (v >= 101 && v <= 190); }
// The numbers on the grid: 1 in a plain cell, 2 in a fixed one; a number in
// several cells takes the state of the last met, column by column, top to
// bottom (`StatoNumeriCedolina`).
std::array<std::int32_t, 91> numeriCruciverba(const StatoCruciverba& g);
// No empty cell inside the grid (black cells count as filled).
bool grigliaCompleta(const StatoCruciverba& g);

// `ContaSistemiCruciverba`: counts by class and direction (all zero on an
// incomplete grid). Classes beyond n 25 or f 3 (only a file can hold them)
// are counted in `altre` of their direction.
struct ConteggioLinee {
    bool completa = false;
    // [direction 1..4][n 6..28][f 0..3]
    std::array<std::array<std::array<std::int32_t, 4>, 29>, 5> perDirezione{};
    std::array<std::array<std::int32_t, 4>, 29> classi{};  // `QuantitaClassi`
    std::array<std::int32_t, 5> totale{};                  // per direction; [0] all
    // Line systems outside the class table, by direction, with their (n, f).
    std::vector<std::array<int, 3>> altre;  // direction, n, f
};
ConteggioLinee contaSistemi(const StatoCruciverba& g);

// `MostraTotaliSistemi`: the five summary captions.
std::array<std::string, 5> testiSistemi(const StatoCruciverba& g, const ConteggioLinee& c);

}  // namespace klb
