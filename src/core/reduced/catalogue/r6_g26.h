#pragma once
// Six-number reduced 2-if-6 family: the tables made by rule (32 to 90 numbers).
#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue {

// Columns of the table on n numbers (empty when not made by rule or when the
// groups would need more columns than the table may have).
Colonne r6G26Colonne(int n);

}  // namespace klb::catalogue
