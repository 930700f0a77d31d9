#pragma once
// Columns of three positions with a prescribed number of columns per pair:
// Steiner triple systems, minimum pair coverings of a given excess, and the
// group coverings of the three-number 2-if-3 tables.
#include <cstdint>
#include <vector>

#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue {

// serve[a][b] (symmetric, positions 1..v, row/column 0 unused): how many
// columns must hold the pair {a, b}. The `fisse` columns are kept as given
// (they count towards their pairs). Found by Stinson's hill-climbing from the
// seed, so the same arguments give the same columns; returned in
// lexicographic order, or empty when the climb does not close within its
// step budget.
Colonne coperturaTriple(int v, const std::vector<std::vector<int>>& serve, const Colonne& fisse,
                        std::uint64_t seme);

// The multiplicity matrix of 1..v with every pair once and each pair of
// `extra` once more per time it is listed.
std::vector<std::vector<int>> ogniCoppia(int v, const std::vector<std::pair<int, int>>& extra = {});

}  // namespace klb::catalogue
