#pragma once
// The score of a column on one filter column (condition 0): the numbers it
// shares with the filter column ("Punti") and the longest chain of them that
// follow one another in the filter column's own ascending list
// ("Consecutivi").
#include <array>
#include <cstdint>
#include <span>

#include "core/base/column_store.h"

namespace klb {

struct PunteggioFiltro {
    std::int32_t punti = 0;
    std::int32_t consecutivi = 0;
};

// The score kept number by number, the column's numbers ascending: points,
// the chain ending at the last hit, the best chain, and the place in the
// filter column of the last hit (0: none yet).
struct PunteggioParziale {
    std::uint8_t punti = 0, catena = 0, migliore = 0, ultimo = 0;
};
// Adds a number whose place in the filter column's ascending list is
// `posto` (1..; 0 = not in it). The chain goes on only when no member of
// the filter column was skipped since the last hit.
constexpr void aggiungiAlPunteggio(PunteggioParziale& s, int posto) {
    if (posto <= 0) return;
    ++s.punti;
    s.catena = static_cast<std::uint8_t>(s.ultimo != 0 && posto == s.ultimo + 1 ? s.catena + 1 : 1);
    if (s.catena > s.migliore) s.migliore = s.catena;
    s.ultimo = static_cast<std::uint8_t>(posto);
}

// Place (1..) of each number 1..90 in the filter column's ascending list, 0
// for a number not in it. `membri`: one byte per number, index 1..90, 1 when
// the number belongs to the filter column (its row of `ColFiltroNumeri`).
using RanghiFiltro = std::array<std::uint8_t, 91>;
RanghiFiltro ranghiFiltro(std::span<const std::uint8_t> membri);

// The score of a column (numbers ascending) from the places of its numbers:
// the one definition, which the engine calls with places it keeps per run.
// Inline: the engine calls it in its hot loop.
inline PunteggioFiltro punteggioSuRanghi(std::span<const std::uint8_t, 6> colonna,
                                         const RanghiFiltro& rango) {
    PunteggioParziale s;
    for (auto n : colonna)
        if (n <= 90) aggiungiAlPunteggio(s, rango[n]);
    return {s.punti, s.migliore};
}
inline PunteggioFiltro punteggioFiltro(const Colonna& c, std::span<const std::uint8_t> membri) {
    return punteggioSuRanghi(c, ranghiFiltro(membri));
}

}  // namespace klb
