#pragma once
// "Analisi degli Ambi" and "Analisi dei Terni": the figures of every pair
// (the 89 of a chosen number, or all 4005) and of every triple of a chosen
// number over the working selection, from the combination counter, with the
// windows' export layouts.
#include <span>
#include <string>

#include "core/archive/archive_file.h"
#include "core/stats/archive_figures.h"

namespace klb {

// The pair window's choice that stands for every pair.
inline constexpr int kTuttiGliAmbi = 0;

// Rows of the pairs of `segno` (1..90: "17,05", the chosen number first) or
// of every pair (`kTuttiGliAmbi`: "05,17", the smaller first), in the order
// of the partner numbers. Headings "Ambi", "Usciti", "Frequenza", "Ritardo",
// "Rit Max", "Ciclo"; counts in plain decimal, ratios "###0.00".
TabellaStatistica tabellaAmbi(std::span<const Estrazione> sel, int segno);
// The 3916 triples of `segno` (1..90): "17-05-33", the chosen number first,
// the other two ascending.
TabellaStatistica tabellaTerni(std::span<const Estrazione> sel, int segno);

// The bare table of a window that could not read its selection: the
// headings and the rows' combination texts, figures empty.
TabellaStatistica tabellaAmbiVuota(int segno);
TabellaStatistica tabellaTerniVuota(int segno);

LayoutTabella layoutAmbi(int segno);
LayoutTabella layoutTerni(int segno);

}  // namespace klb
