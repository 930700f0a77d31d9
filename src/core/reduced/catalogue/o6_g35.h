#pragma once
// Six-number orthogonal 3-if-5 family: the rules behind its tables.
#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue {

// Columns of the variant-01 table on n numbers in stored order (empty when the
// table is not made by rule).
Colonne o6G35Colonne(int n);
// The variant tables (26 and 28 numbers variant 02, 30 numbers variant 03).
Colonne o6G35Variante(int n, int variante);
// A named building block ("D8", "D9", "D11", "D18A", "D18B", "D21", "D23",
// "A26", "B26", "D25", "D27", "W14"), for the tests.
Colonne o6G35Blocco(const char* nome);

}  // namespace klb::catalogue
