#pragma once
// Sums of a column (codes 111 to 114), the remainders of its sum (100 to 107)
// and the differences between its pair sums (108, 109).
#include <cstdint>
#include <span>

#include "core/base/column_store.h"
#include "core/conditions/values_context.h"

namespace klb {

std::int32_t sommaColonna(const Colonna& c);  // 111, 21..525
std::int32_t sommaPari(const Colonna& c);     // 112, the even numbers
std::int32_t sommaDispari(const Colonna& c);  // 113, the odd numbers
// 114: the delays of the six numbers added up; may exceed 525 (see
// classeSommaRitardi in values_state.h for how such a sum is judged). With
// `ripetutoUnaVolta` a number repeated in a damaged draw adds its delay once,
// as the archive's running count has it.
std::int64_t sommaRitardi(const Colonna& c, std::span<const std::int32_t> RitardoNumeri,
                          bool ripetutoUnaVolta = false);

// 100..107: the sum modulo 2..9.
std::int32_t restoSomma(const Colonna& c, int divisore);

// `DifferenzeSomme`: S1 = a1 + a6, S2 = a2 + a5, S3 = a3 + a4; the smallest
// (code 108) and largest (109) of their pairwise differences, and S3.
struct SommeCoppie {
    std::int32_t SommaCoppiaA = 0;
    std::int32_t SommaCoppiaB = 0;
    std::int32_t SommaCoppiaC = 0;
};
SommeCoppie differenzeSomme(const Colonna& c);

// The value of code 100..109, 111..114 (-1 for any other code); code 114 gives
// the raw delay sum.
std::int64_t valoreSomme(int codice, const Colonna& c, const ContestoValori& ctx);

}  // namespace klb
