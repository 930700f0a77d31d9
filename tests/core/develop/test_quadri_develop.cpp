// A development under AND and OR quadri built the way the quadri window
// builds them keeps exactly the columns a plain filter keeps: the pass rule
// applied to the quadro tables as they are stored, column by column.
#include <gtest/gtest.h>

#include <random>

#include "core/develop/engine.h"
#include "core/develop/engine_reference.h"
#include "core/filter_windows/quadri_sheet.h"

namespace klb {
namespace {

using namespace riferimento;

// The pass rule read straight off the tables (maxima of 0: no limit).
bool passa(const QuadriAndOr& q, const Col& c) {
    int orAttivi = 0, orPassati = 0;
    for (std::size_t k = 1; k <= 20; ++k) {
        if (q.QuadroAttivo[k] != 1) continue;
        int segnate = 0, punti = 0;
        for (int f = 1; f <= q.QuadroNumColonne[k]; ++f) {
            int h = 0;
            for (int n : c)
                h += q.ColonneQuadro[k][static_cast<std::size_t>(f)][static_cast<std::size_t>(n)] ==
                     1;
            segnate +=
                q.QuadroColPunti[k][static_cast<std::size_t>(f)][static_cast<std::size_t>(h)] == 1;
            punti += h;
        }
        const int colMax = q.QuadroColMax[k] == 0 ? 1 << 20 : q.QuadroColMax[k];
        const int puntiMax = q.QuadroPuntiMax[k] == 0 ? 1 << 20 : q.QuadroPuntiMax[k];
        const bool dentro = q.QuadroColMin[k] <= segnate && segnate <= colMax &&
                            q.QuadroPuntiMin[k] <= punti && punti <= puntiMax;
        if (q.QuadroModo[k] == 1) {
            if (!dentro) return false;
        } else {
            ++orAttivi;
            orPassati += dentro;
        }
    }
    return orAttivi == 0 || q.QuadriOrAccettati[static_cast<std::size_t>(orPassati)] == 1;
}

// A quadro of `colonne` random filter columns over 1..18, each accepting a
// random set of hit counts.
void quadroCasuale(QuadriAndOr& q, int k, int colonne, std::mt19937& g) {
    FoglioFiltro f(TipoFoglio::Quadro);
    std::uniform_int_distribution<int> numero(1, 18), quanti(3, 9), bit(0, 1);
    for (int r = 1; r <= colonne; ++r) {
        Appartenenza a{};
        for (int i = quanti(g); i > 0; --i) a[static_cast<std::size_t>(numero(g))] = 1;
        Stati7 s{};
        s[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 3)(g))] = 1;
        for (auto& x : s)
            if (bit(g) && bit(g)) x = 1;
        f[r].campo[1] = testoNumeri(a);
        f[r].campo[2] = testoStati(s, 1);
    }
    ASSERT_TRUE(costruisciQuadro(f, q, k).ok());
    q.QuadroAttivo[static_cast<std::size_t>(k)] = 1;
}

TEST(QuadriDevelopment, EqualsThePlainFilterUnderAndAndOrQuadri) {
    std::mt19937 g(20240611);
    QuadriAndOr q;
    quadroCasuale(q, 1, 12, g);  // AND: some scored, points bounded
    q.QuadroModo[1] = 1;
    q.QuadroColMin[1] = 3;
    q.QuadroPuntiMin[1] = 12;
    q.QuadroPuntiMax[1] = 24;
    quadroCasuale(q, 4, 8, g);  // OR, no upper limits
    q.QuadroColMin[4] = 3;
    quadroCasuale(q, 7, 20, g);  // OR
    q.QuadroColMin[7] = 4;
    q.QuadroColMax[7] = 12;
    quadroCasuale(q, 9, 5, g);  // switched off: plays no part
    q.QuadroAttivo[9] = 0;
    q.QuadroColMin[9] = 6;
    q.QuadriOrAccettati[1] = 1;

    for (unsigned thread : {1u, 3u}) {
        DatiSviluppo r;
        for (int n = 1; n <= 18; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        r.thread = thread;
        r.filtri.quadri = q;
        std::vector<Col> attese;
        for (const Col& c : tutte(r))
            if (passa(q, c)) attese.push_back(c);
        ASSERT_GT(attese.size(), 50u);
        ASSERT_LT(attese.size(), tutte(r).size() / 2);
        const EsitoSviluppo e = sviluppaColonne(r);
        ASSERT_FALSE(e.interrotto);
        EXPECT_EQ(colonneStore(e), attese) << thread;
    }
}

}  // namespace
}  // namespace klb
