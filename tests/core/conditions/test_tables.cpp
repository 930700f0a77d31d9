/*
 * Pins down what newly constructed condition and filter tables contain before anything is loaded
 * or edited. Both tests only read defaults, so a failure means that a new system would start with
 * different conditions.
 */
#include <gtest/gtest.h>

#include "core/session/services.h"
#include "core/session/session.h"

namespace klb {

TEST(TabelleCondizioni, NewSystemDefaults) {
    TabelleCondizioni t;
    for (int c = 0; c <= kMaxCodice; ++c) EXPECT_EQ(t.CondAttiva[c], 0);
    for (int s = 0; s <= 10; ++s) {
        EXPECT_EQ(t.StatoCondSequele[s][0], 0);
        // State 3 marks an unused place, so a new sequela is empty.
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.StatoCondSequele[s][k], 3);
    }
    // 2 leaves a position free, so a new pattern fixes no parity.
    for (int p = 1; p <= 11; ++p)
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.PatternPariDispari[p][k], 2);
    EXPECT_EQ(lettereLiv()[0], "--");
    // Levels 1 to 20 have one letter padded to two characters; from 21 the letters are doubled.
    EXPECT_EQ(lettereLiv()[20], "V ");
    EXPECT_EQ(lettereLiv()[21], "AA");
    EXPECT_EQ(lettereLiv()[40], "VV");
}

TEST(FiltriSistema, NewSystemDefaults) {
    FiltriSistema f;
    EXPECT_EQ(f.colonne.NumColFiltro, 0);
    // These arrays are used from index 1, hence the extra entry.
    EXPECT_EQ(f.colonne.ColFiltroNumeri.size(), 2u);
    EXPECT_EQ(f.colonne.ColFiltroRecupero.size(), static_cast<std::size_t>(kMaxColFiltro + 1));
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(f.colonne.UgualiPuntiMax[k], kNessunLimite);
        EXPECT_EQ(f.colonne.UgualiConsMax[k], kNessunLimite);
        EXPECT_EQ(f.colonne.UgualiPuntiMin[k], 0);
    }
    for (int q = 1; q <= kMaxQuadri; ++q) EXPECT_EQ(f.quadri.ColonneQuadro[q].size(), 1u);
    EXPECT_EQ(f.quadri.QuadroColPunti.size(), static_cast<std::size_t>(kMaxQuadri + 1));
}

}  // namespace klb
