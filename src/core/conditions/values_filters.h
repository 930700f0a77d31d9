#pragma once
// The score of a column on one filter column (condition 0): the numbers it
// shares with the filter column ("Punti") and the longest chain of them that
// follow one another in the filter column's own ascending list
// ("Consecutivi").
#include <cstdint>
#include <span>

#include "core/base/column_store.h"

namespace klb {

struct PunteggioFiltro {
    std::int32_t punti = 0;
    std::int32_t consecutivi = 0;
};

// `membri`: one byte per number, index 1..90, 1 when the number belongs to
// the filter column (the row of `ColFiltroNumeri` of that filter column).
PunteggioFiltro punteggioFiltro(const Colonna& c, std::span<const std::uint8_t> membri);

}  // namespace klb
