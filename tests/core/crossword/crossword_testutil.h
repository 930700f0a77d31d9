#pragma once
// Small crossword grids for the tests.
#include <functional>

#include "core/crossword/crossword_state.h"

namespace klb::test {

// An R x C grid whose cell (r, c) holds f(r, c).
inline StatoCruciverba griglia(int R, int C, const std::function<int(int, int)>& f) {
    StatoCruciverba g;
    g.GrigliaRighe = static_cast<std::uint8_t>(R);
    g.GrigliaColonne = static_cast<std::uint8_t>(C);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) g.imposta(r, c, f(r, c));
    g.ModoCruciverba = 1;
    return g;
}
// Numbers distinct along every row, column and diagonal (7 r + 3 c spread).
inline StatoCruciverba grigliaDistinta(int R, int C) {
    return griglia(R, C, [](int r, int c) { return (7 * r + 3 * c) % 90 + 1; });
}

}  // namespace klb::test
