#pragma once
// Statistics of the forecast window over the working selection of draws
// (vrel\archivio2.cna): how often each number came out and how long ago,
// and for each count 0..6 in how many draws that many drawn numbers belong
// to the forecast. One pass over the draws, nothing cached.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/archive/archive_state.h"
#include "core/archive/archive_stats.h"

namespace klb {

class DataRoot;

using NumeriEstratti = std::array<std::int32_t, 6>;

// The six numbers of each draw of vrel\archivio2.cna through its one reading,
// oldest first (an empty draw is six 0s); nullopt when the file cannot be
// read. A damaged line is left out and named in `errore` (empty when none);
// a file that cannot be read is named there as `problemaLetturaSelezione`
// does, and `esito` says what the reading came to.
std::optional<std::vector<NumeriEstratti>> leggiArchivioLavoro(const DataRoot& root,
                                                               std::string* errore = nullptr,
                                                               EsitoSelezione* esito = nullptr);

// The tables are the archive's own figures (`calcolaStatisticaUscite`).
// Frequency table of the numbers 1..90 (index 0 counts the blank fields).
std::array<StatisticaUscite, 91> frequenzaNumeri(const std::vector<NumeriEstratti>& draws);
// Per count 0..6 of drawn numbers in the forecast (state 1 or 2).
std::array<StatisticaUscite, 7> statistichePronostico(const std::vector<NumeriEstratti>& draws,
                                                      const std::array<std::int32_t, 91>& stati);

// Ciclo as the forecast window shows it: `testoCiclo` cut to 4 characters.
constexpr int kLarghezzaCicloPronostico = 4;
// Colour class of a shown Ciclo: 2 red (>= 2), 1 orange (>= 1), 0 normal.
int classeCiclo(const std::string& shown);

}  // namespace klb
