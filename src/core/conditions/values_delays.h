#pragma once
// Delay conditions of a column: "Ritardi Vari" (code 78), the ambata delay sum
// (141), the pair delays (142) and the sums over the "Somma + Somma Picchetto"
// filter columns (143). Codes 78, 142 and 143 are judged by intervals only:
// a failure rejects the column whatever the links, and a recovery counts at
// the level of the row or interval.
#include <array>
#include <cstdint>
#include <span>

#include "core/base/column_store.h"
#include "core/base/currency.h"
#include "core/conditions/values_context.h"
#include "core/conditions/values_state.h"

namespace klb {

// Code 78: the six measures summed over the column, rows 0..5 ("Usciti",
// "Frequenza", "Ritardo", "Ritardo Max", "Ciclo", "%Uscita"), fixed-point.
std::array<Currency, 6> valoriRitardiVari(const Colonna& c, const ContestoValori& ctx);

// Code 141: the delays `RitardoAmbate` of the six numbers added up (may
// exceed 300; see esitoAmbata).
std::int64_t sommaRitardoAmbate(const Colonna& c, std::span<const std::int32_t> RitardoAmbate);

// Code 142: index 0 the total of the fifteen pair delays, 1..15 the delay of
// each pair of positions in the order of kCoppiePosizioni.
std::array<std::int64_t, 16> ritardiAmbi(const Colonna& c,
                                         std::span<const std::int32_t> RitardoAmbi);

// Code 143: the sum of filter column k (1..NumColPicchetto) on the column:
// its picchetto values, or 100 x the numbers themselves for a "Somma" filter
// column, over the numbers of the column that belong to it.
std::int64_t valorePicchetto(const Colonna& c, const ContestoValori& ctx, int k);

// The bound tables, one row per row or filter column as the condition tables
// keep them: `LimitiRitVari`[row 0..5][value 1..8] (fixed-point),
// `LimitiAmbo`[row 0..15][value 1..8], `IntervalliColPicchetto`[filter column
// 1..50][interval 1..5][value 1..4] (hundredths), `LivelliColPicchetto`[filter
// column][interval 1..5]; the levels `LivelloRitVari`[row], `LivelloAmbo`[row].
using RigheLimitiRitVari = std::span<const std::array<Currency, 9>>;
using RigheLimitiAmbo = std::span<const std::array<std::int32_t, 9>>;
using IntervalliPicchetto = std::span<const std::array<std::array<std::int32_t, 5>, 6>>;
using LivelliPicchetto = std::span<const std::array<std::uint8_t, 6>>;

// Code 78 on precomputed row values: adds the recoveries to
// recuperiPerLivello; false = the column is rejected (at the first failing
// row).
bool verificaRitardiVari(const std::array<Currency, 6>& x, RigheLimitiRitVari LimitiRitVari,
                         std::span<const std::int32_t> LivelloRitVari,
                         std::span<std::int32_t> recuperiPerLivello);
// Code 142 on precomputed values (index 0 the total, 1..15 the pairs).
bool verificaRitardoAmbi(const std::array<std::int64_t, 16>& x, RigheLimitiAmbo LimitiAmbo,
                         std::span<const std::int32_t> LivelloAmbo,
                         std::span<std::int32_t> recuperiPerLivello);
// Code 143 for one filter column k with sum x: the first accepted interval
// that holds x passes it, else the first recovery interval (one recovery at
// its level). A filter column with no interval in use refuses every value.
bool verificaColonnaPicchetto(std::int64_t x, int k, IntervalliPicchetto IntervalliColPicchetto,
                              LivelliPicchetto LivelliColPicchetto,
                              std::span<std::int32_t> recuperiPerLivello);

// The same three on a column.
bool verificaRitardiVari(const Colonna& c, const ContestoValori& ctx,
                         RigheLimitiRitVari LimitiRitVari,
                         std::span<const std::int32_t> LivelloRitVari,
                         std::span<std::int32_t> recuperiPerLivello);
bool verificaRitardoAmbi(const Colonna& c, const ContestoValori& ctx, RigheLimitiAmbo LimitiAmbo,
                         std::span<const std::int32_t> LivelloAmbo,
                         std::span<std::int32_t> recuperiPerLivello);
// `verificaPicchetto``: every filter column 1..NumColPicchetto in order; the
// first one that fails rejects the column.
bool verificaPicchetto(const Colonna& c, const ContestoValori& ctx,
                       IntervalliPicchetto IntervalliColPicchetto,
                       LivelliPicchetto LivelliColPicchetto,
                       std::span<std::int32_t> recuperiPerLivello);

}  // namespace klb
