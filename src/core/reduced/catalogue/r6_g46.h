#pragma once
// Six-number reduced 4-if-6 family: the tables this program builds.
#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue {

// Columns of the table on n numbers in stored order (empty when not built).
Colonne r6G46Colonne(int n);

}  // namespace klb::catalogue
