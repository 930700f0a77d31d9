#pragma once
// Random filter columns of 15 numbers refusing 5 and 6 points (and, when
// asked, accepting every consecutive score), in play: every column is scored
// on all of them. Shared by the engine and forecast benches.
#include "core/base/portable_random.h"
#include "core/develop/engine.h"

namespace klb::bench {

// `numeri`: the filter columns draw from 1..numeri; `seme`: another set.
inline void filtriCasuali(DatiSviluppo& r, int quante, bool consecutivi, int numeri = 90,
                          std::uint64_t seme = PortableRandom::kDefaultSeed) {
    auto& f = r.filtri.colonne;
    f.NumColFiltro = quante;
    f.dimensiona(quante);
    PortableRandom rnd(seme);
    for (int c = 1; c <= quante; ++c) {
        int messi = 0;
        while (messi < 15) {
            const int n = 1 + static_cast<int>(rnd.below(static_cast<std::uint64_t>(numeri)));
            if (f.ColFiltroNumeri[c][n]) continue;
            f.ColFiltroNumeri[c][n] = 1;
            ++messi;
        }
        for (int v = 0; v <= 4; ++v) f.ColFiltroPunti[c][v] = 1;
        if (consecutivi)
            for (int v = 0; v <= 6; ++v) f.ColFiltroConsecutivi[c][v] = 1;
    }
    r.condizioni.CondAttiva[0] = 1;
}

}  // namespace klb::bench
