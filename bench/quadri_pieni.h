#pragma once
// Every AND/OR quadro switched on and full (1000 filter columns of 12 random
// numbers, 1 to 3 points accepted), alternately AND and OR. Shared by the
// benches of the single-column check and of the back-test.
#include "core/base/portable_random.h"
#include "core/develop/engine.h"

namespace klb::bench {

inline void quadriPieni(QuadriAndOr& q, PortableRandom& rnd) {
    for (int k = 1; k <= kMaxQuadri; ++k) {
        const auto i = static_cast<std::size_t>(k);
        q.QuadroAttivo[i] = 1;
        q.QuadroModo[i] = k % 2;
        q.QuadroNumColonne[i] = kMaxColQuadro;
        q.ColonneQuadro[i].assign(kMaxColQuadro + 1, {});
        for (int c = 1; c <= kMaxColQuadro; ++c) {
            for (int t = 0; t < 12; ++t)
                q.ColonneQuadro[i][static_cast<std::size_t>(c)][1 + rnd.below(90)] = 1;
            q.QuadroColPunti[i][static_cast<std::size_t>(c)] = {0, 1, 1, 1, 0, 0, 0};
        }
    }
    q.QuadriOrAccettati.fill(1);
}

}  // namespace klb::bench
