#pragma once
// The computer filling of the grid: one number in every empty cell, drawn
// from the random selection (or the frequency choice), the fixed numbers of
// the selection tried first for every cell, the others spread evenly by a use
// level, every placing under the rules of manual editing. And the choice of
// numbers by their frequency in the working selection of the archive.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/crossword/crossword_state.h"
#include "core/stats/statistical_forecast.h"  // saltoMediaFrequenza, shared with the forecast

namespace klb {

class PortableRandom;

using SelezioneNumeri =
    std::array<std::array<std::uint8_t, 10>, 9>;  // (row, column): 10 row + column + 1

enum class ModoRiempimento {
    Pronostico,  // "Pronostico casuale": every cell that is not black is emptied first
    Vuote,       // "RC": only the empty cells
    Frequenza,   // "<-- Inserisci": as "Pronostico casuale", from the frequency choice
};
struct EsitoRiempimento {
    bool completo = false;
    std::int32_t estrazioni = 0;  // candidates drawn since the last rise of the level
    std::int32_t piazzati = 0;
};
// `frequenze` is read only in the frequency mode.
EsitoRiempimento riempiGriglia(StatoCruciverba& g, ModoRiempimento modo,
                               const SelezioneNumeri& frequenze, PortableRandom& rnd);

// `sceltaPerFrequenza``: per number the draws of `estrazioni` (the first
// `NumColVincenti`) holding it; the medium-frequency numbers first, then the
// most frequent among the rest, then the least frequent; the fixed numbers
// of the selection stay fixed. A pass that finds no free number chooses
// nothing.
SelezioneNumeri sceltaPerFrequenza(const std::vector<Colonna>& estrazioni,
                                   std::int32_t NumColVincenti, const SelezioneNumeri& selezione,
                                   int piu, int media, int meno);
// The three counts with the fixed numbers stay within 90 numbers.
bool sceltaAmmessa(const SelezioneNumeri& selezione, int piu, int media, int meno);
int fisseSelezione(const SelezioneNumeri& s);

// `modificaCellaCasuale``: 0 toggle, 1 choose, 2 fix (or clear with three
// fixed), 3 clear, 4 fix from the keyboard (not beyond three).
void modificaCellaCasuale(SelezioneNumeri& s, int riga, int colonna, int azione);

}  // namespace klb
