#pragma once
// One evaluator of conditions: the value of every condition code of a column,
// as the development engine, the reduced development, the recalculation, the
// forecast, the single-column check, the back-test and the statistics all
// need it. The families live in values_*.h; this is the dispatcher over them.
//
// Codes with one value per column: 1..41, 45..64 (51..61 the parity
// patterns), 79, 88..99, 100..141, 145..159. Codes 78, 142 and 143 have a
// value per row or per filter column (values_delays.h), condition 0 a score
// per filter column (values_filters.h); codes 42..44 have no test.
#include <array>
#include <cstdint>
#include <span>

#include "core/base/column_store.h"
#include "core/conditions/values_context.h"

namespace klb {

constexpr std::int64_t kNessunValore = -1;
constexpr int kUltimoCodice = 200;

// True for a code that has one value per column.
bool codiceConValore(int codice);
// Every such code, ascending.
std::span<const std::uint8_t> codiciConValore();

// `valoreCondizione`: the value of `codice` on the column (six ascending
// numbers 1..90), kNessunValore for a code without one value. Code 114 and
// 141 give the raw delay sums (see classeSommaRitardi and esitoAmbata).
std::int64_t valoreCondizione(int codice, const Colonna& c, const ContestoValori& ctx);

// Every single value of a column at once, sharing the features between codes
// (the single-column check, the distribution counters, the statistics).
struct ValoriColonna {
    std::array<std::int64_t, kUltimoCodice + 1> valore;  // kNessunValore where none
};
void calcolaValori(const Colonna& c, const ContestoValori& ctx, ValoriColonna& out);

}  // namespace klb
