#pragma once
// Distances of a column: extreme, smallest, largest and mean gap (codes 115
// to 118) and the distance between the i-th and j-th numbers (145 to 159).
#include <array>
#include <cstdint>

#include "core/base/column_store.h"

namespace klb {

std::int32_t distanzaEstrema(const Colonna& c);  // 115: a6 - a1
std::int32_t distanzaMinima(const Colonna& c);   // 116: smallest gap
std::int32_t distanzaMassima(const Colonna& c);  // 117: largest gap
// 118: the extreme distance / 5 rounded to the nearest (it never ends in .5).
std::int32_t distanzaMedia(const Colonna& c);

// The fifteen position pairs (i, j), 1-based, in the order of codes 145..159
// ("dal 1 al 2" ... "dal 5 al 6"); the pairs of code 142 use the same order.
struct CoppiaPosizioni {
    std::uint8_t i, j;
};
inline constexpr std::array<CoppiaPosizioni, 15> kCoppiePosizioni{{{1, 2},
                                                                   {1, 3},
                                                                   {1, 4},
                                                                   {1, 5},
                                                                   {1, 6},
                                                                   {2, 3},
                                                                   {2, 4},
                                                                   {2, 5},
                                                                   {2, 6},
                                                                   {3, 4},
                                                                   {3, 5},
                                                                   {3, 6},
                                                                   {4, 5},
                                                                   {4, 6},
                                                                   {5, 6}}};

// 145..159: the distance d (1..15) between its pair of positions.
std::int32_t distanzaTraNumeri(const Colonna& c, int d);

// The value of code 115..118, 145..159 (-1 for any other code).
std::int32_t valoreDistanze(int codice, const Colonna& c);

}  // namespace klb
