#pragma once
// Six-number orthogonal 2-if-3 family: the shared column groups, exposed so
// the tests can check each group's own structure.
#include <string_view>

#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue {

// A column group of the family by name ("piano31B", "copertura44C", ...), in
// ascending order over positions 1..s; empty for an unknown name or when the
// table it is made from is missing.
Colonne gruppoO6G23(std::string_view nome);

}  // namespace klb::catalogue
