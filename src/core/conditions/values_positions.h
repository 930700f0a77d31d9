#pragma once
// The number at each sorted position (codes 119 to 124) and the baricentres
// of a column (125 to 127).
#include <cstdint>

#include "core/base/column_store.h"

namespace klb {

// 125: the sum / 6, rounded down.
std::int32_t baricentroTotale(const Colonna& c);
// 126: the sum of the even numbers / their count, rounded down; 0 when none.
std::int32_t baricentroPari(const Colonna& c);
// 127: the same for the odd numbers.
std::int32_t baricentroDispari(const Colonna& c);

// The value of code 119..127 (-1 for any other code).
std::int32_t valorePosizioni(int codice, const Colonna& c);

}  // namespace klb
