#pragma once
// The 28 structural conditions of the count-type window, each accepting the
// counts a column usually has, so most columns walk the whole chain: the
// condition set the engine and recalculation benches share.
#include "core/conditions/tables.h"

namespace klb::bench {

inline void condizioniStrutturali(TabelleCondizioni& t) {
    for (int code = 1; code <= 22; ++code) {
        t.CondAttiva[code] = 1;
        for (int v = 0; v <= 6; ++v) t.StatoCondStruttura[code][v] = 1;
        t.StatoCondStruttura[code][6] = 0;
    }
    for (int code : {38, 39, 40, 41, 62, 63}) {
        t.CondAttiva[code] = 1;
        for (int v = 0; v <= 6; ++v) t.StatoCondStruttura[code][v] = 1;
    }
    t.StatoCondStruttura[1][6] = 1;
    t.StatoCondStruttura[3][6] = 1;
}

}  // namespace klb::bench
