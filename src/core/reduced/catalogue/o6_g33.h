#pragma once
// Six-number orthogonal 3-if-3 family: the rules behind its ruled tables.
#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue {

// First-fit selection: the candidates, in their order, each taken when it
// shares at most `limite` positions with every one taken before.
Colonne primaScelta(const Colonne& candidati, int limite);

// Columns of the 3-if-3 table on n numbers of the given variant, in stored
// order (empty when the table is not made by rule).
Colonne o6G33Colonne(int n, int variante);

}  // namespace klb::catalogue
