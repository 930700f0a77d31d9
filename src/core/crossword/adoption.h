#pragma once
// Adopting a developed crossword as the current system: its columns become
// the system's columns, every number of them is in play, the scheme's name is
// the system's name ("Sistema Cruciverba", columns taken over whole), and,
// when columns are kept with the system, it is saved and opened for
// recalculation, so that F5 recalculates these columns.
#include <array>
#include <string>

#include "core/crossword/crossword_state.h"
#include "core/crossword/develop.h"

namespace klb {

struct SistemaConFile;

struct EsitoAdozione {
    bool adottato = false;
    bool salvato = false;
    // A notice ("Ricalcolo non possibile:") or the failure that stopped it.
    std::string titolo;
    std::array<std::string, 4> righe;
};

// Only a complete run is adopted; anything else leaves the system as it was.
EsitoAdozione adottaCruciverba(const SistemaConFile& s, const StatoCruciverba& g,
                               const RisultatoCruciverba& r);

}  // namespace klb
