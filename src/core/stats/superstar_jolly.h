#pragma once
// The figures of the SuperStar and of the Jolly over the selection: per value
// 1..90 how often and how recently it came out as that number (Usciti,
// Frequenza, Ritardo, Rit.Max, Ciclo), with the table the window shows and
// its export layout.
#include <cstdint>
#include <span>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/stats/archive_figures.h"

namespace klb {

enum class NumeroSpeciale { SuperStar, Jolly };

struct FigureSpeciale {
    std::int32_t N = 0;                    // counted draws
    std::vector<StatisticaUscite> figure;  // [0..90]; 0 collects the draws without the number
};

// Every draw counts for the Jolly. For the SuperStar, the leading draws
// without one (older than the SuperStar) are left out; a later draw without
// it counts as a draw in which no value came out. A value outside 1..90
// counts as no value.
FigureSpeciale figureSpeciale(std::span<const Estrazione> sel, NumeroSpeciale quale);

// "Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"; rows 1..90 in
// value order, the value blank-led (" 7").
TabellaStatistica tabellaSpeciale(const FigureSpeciale& f);
// "Statistiche sul Numero SuperStar" / "Statistiche sul Numero Jolly".
const char* titoloSpeciale(NumeroSpeciale quale);
LayoutTabella layoutSpeciale(NumeroSpeciale quale);

}  // namespace klb
