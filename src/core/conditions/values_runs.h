#pragma once
// Runs of consecutive numbers (codes 38 to 41, 63, 64), numbers marked from
// the compared winning columns (46, 47) and runs of neighbours in the list of
// numbers in play (48 to 50).
#include <array>
#include <cstdint>
#include <span>

#include "core/base/column_store.h"
#include "core/conditions/values_context.h"

namespace klb {

// `contaSequenze``: maximal runs of consecutive numbers of exactly 1..4
// numbers (index 1..4); runs of 5 or 6 count nowhere.
std::array<std::int32_t, 5> contaSequenze(const Colonna& c);

// `contaConsecutivi``: numbers that have a consecutive neighbour in the column
// (1 when none) and the longest run (1 when none).
struct Consecutivi {
    std::int32_t ConsecutiviTotali = 1;
    std::int32_t ConsecutiviMax = 1;
};
Consecutivi contaConsecutivi(const Colonna& c);

// Code 46: numbers n with UguVertNumeri(n) >= 1.
std::int32_t contaMarcati(const Colonna& c, std::span<const std::int32_t> UguVertNumeri);
// Code 47: numbers n with UguVertNumeri(n - 1) or UguVertNumeri(n + 1) >= 1.
std::int32_t contaVicinoMarcati(const Colonna& c, std::span<const std::int32_t> UguVertNumeri);

// Codes 48 to 50: groups of `lunghezza` (4, 3, 2) adjacent positions whose
// numbers take successive places among the numbers in play.
std::int32_t consecutiviPronostico(const Colonna& c, const std::array<std::uint8_t, 91>& posto,
                                   int lunghezza);

// The value of code 38..41, 46..50, 63, 64 (-1 for any other code).
std::int32_t valoreSequenze(int codice, const Colonna& c, const ContestoValori& ctx);

}  // namespace klb
