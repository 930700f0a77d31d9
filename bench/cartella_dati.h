#pragma once
// The data folder of a bench program's run, made fresh (two runs at once
// each have their own) and removed at exit; the files in it are shared by
// the program's benches.
#include "core/testutil.h"

namespace klb::bench {

inline test::TempDataRoot& cartella() {
    static test::TempDataRoot c;
    return c;
}

}  // namespace klb::bench
