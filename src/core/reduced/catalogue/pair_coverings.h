#pragma once
// Pair coverings by four-position columns: the four-number orthogonal 2-if-2
// tables of the catalogue, shared by every family built on them.
#include <map>
#include <string>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

// The four-number 2-if-2 table on n numbers (O4NnnF0G22V01) in its stored
// order; empty when this program does not have it.
Colonne coperturaCoppieQuattro(int n);

void registraRegoleO4G22(std::map<std::string, Regola, std::less<>>& regole);

}  // namespace klb::catalogue
