#pragma once
// Four-number pair coverings: columns of four positions on 1..v in which every
// two positions share a column. One fixed list per size, shared by every table
// that holds a group of that size (placed by Alza or Rinumera, never copied).
#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue::quattro {

// The covering of size v in ascending order; `lista` 2 asks for the second list
// of size 40 (the first renamed). Empty when the program has no list of that
// size: 4, 8, 13, 16, 18, 21, 22, 25 to 28, 30, 31, 36, 37, 40 and 42 are built.
Colonne coperturaCoppie(int v, int lista = 1);

// The renaming that takes the first list of 40 to the second (m(1)..m(40)).
const std::vector<int>& rinomina40();

}  // namespace klb::catalogue::quattro
