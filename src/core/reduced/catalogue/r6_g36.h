#pragma once
// Six-number reduced 3-if-6 family: the tables made by rule.
#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue {

// Columns of the table on n numbers (empty when not made by rule).
Colonne r6G36Colonne(int n);

}  // namespace klb::catalogue
