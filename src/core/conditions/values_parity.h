#pragma once
// Parity sequele (codes 23 to 33), the vortex walks (codes 34 to 37) and the
// even/odd position patterns (codes 51 to 61).
#include <array>
#include <cstdint>
#include <span>

#include "core/base/column_store.h"
#include "core/conditions/values_context.h"

namespace klb {

// `contaSequela``: windows of the column that fit sequela k (1..11), 0..6.
// A sequela whose length cell is not 1..6 counts 0.
std::int32_t contaSequela(const Colonna& c,
                          std::span<const std::array<std::uint8_t, 7>> StatoCondSequele, int k);

// `calcolaVortice``: stop position (2..5) and arms (1..5) of the vortex walk;
// the inverse walk reads the column descending and returns 7 - its stop.
struct Vortice {
    std::int32_t posizione = 0;
    std::int32_t bracci = 0;
};
Vortice calcolaVortice(const Colonna& c, bool inverso);

// Positions whose parity agrees with parity pattern p (1..11), 0..6; a
// position marked "any" never agrees.
std::int32_t contaPatternPari(const Colonna& c,
                              std::span<const std::array<std::uint8_t, 7>> PatternPariDispari,
                              int p);

// The value of code 23..37 or 51..61 (-1 for any other code).
std::int32_t valoreParita(int codice, const Colonna& c, const ContestoValori& ctx);

}  // namespace klb
