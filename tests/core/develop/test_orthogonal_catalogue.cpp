// "Sviluppo Ortogonale" on twenty numbers with each guarantee of the six-number
// catalogue families: when the catalogue holds the table for the forecast, the
// development is that table, column for column, and the status shows its count.
#include <gtest/gtest.h>

#include <string>

#include "core/develop/develop_now.h"
#include "core/develop/engine.h"
#include "core/develop/orthogonal_codes.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/session/session.h"
#include "core/testutil.h"

namespace klb {
namespace {

TEST(OrthogonalCatalogue, TwentyNumbersTakeTheCatalogueTable) {
    int adottate = 0;
    for (int codice : {12, 10, 7, 3, 9, 2, 5, 1}) {
        const CodiceOrtogonaleInfo& g = kCodiciOrtogonali[static_cast<std::size_t>(codice)];
        const std::string chiave = "O6N20F0G" + std::to_string(g.punti) + std::to_string(g.numeri);
        SCOPED_TRACE(chiave);
        test::TempDataRoot root;
        Sessione s(root.root());
        s.MaxColonne = 100000;
        // Numbers 1..20: position p plays number p.
        for (int x = 1; x <= 20; ++x)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(x)] = 1;
        s.sistema.CodiceOrtogonale = codice;
        const EsitoSviluppaOra esito = sviluppaOra(s);
        ASSERT_FALSE(esito.interrotto);
        ASSERT_GT(s.sistema.NumColonne, 0);
        EXPECT_EQ(s.sistema.TipoSistema, "Ortogonale " + std::string(g.etichetta));

        // Whatever the road, the system keeps its guarantee.
        std::vector<std::string> stringhe;
        for (int j = 1; j <= s.sistema.NumColonne; ++j) {
            const Colonna c = s.MatriceColonne_.leggi(j);
            stringhe.push_back(stringaColonna({c.begin(), c.end()}));
        }
        EsitoVerifica v;
        const TabellaLetta t = LeggiTabella(stringhe, 20, 6, v);
        ASSERT_TRUE(v.ok) << v.errori.front();
        EXPECT_TRUE(garanziaTSeM(t, g.punti, g.numeri));

        const RisultatoRidotto r = apriRidProgramma(chiave, 0, root.root());
        if (!r.trovato()) continue;  // a table kept outside the program: the system is built
        ++adottate;
        EXPECT_EQ(s.sistema.NumColonne, r.conteggio);
        EXPECT_EQ(stringhe.size(), r.TabellaRidotto.size());
        for (std::size_t i = 0; i < stringhe.size() && i < r.TabellaRidotto.size(); ++i) {
            std::vector<int> a, b;
            posizioniColonna(stringhe[i], a);
            posizioniColonna(r.TabellaRidotto[i], b);
            EXPECT_EQ(a, b) << "column " << i + 1;
        }
    }
    // 2 if 3, 2 if 4 and 2 if 5 have their twenty-number tables built in.
    EXPECT_GE(adottate, 3);
}

}  // namespace
}  // namespace klb
