// The check of a developed crossword against a draw: the classes, the rows
// per grid line through the developed-crossword index, and a damaged index.
#include <gtest/gtest.h>

#include "core/crossword/check.h"
#include "core/crossword/crossword_testutil.h"
#include "core/crossword/develop.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "core/testutil.h"

namespace klb {
namespace {

analysis::ColonnaSpoglio estrazione(std::initializer_list<int> numeri, int jolly = 0) {
    analysis::ColonnaSpoglio c;
    for (int n : numeri) c.ConteggiPunti[static_cast<std::size_t>(n)] = 1;
    if (jolly) {
        c.ConteggiPunti[static_cast<std::size_t>(jolly)] = 2;
        c.ConteggiPunti[0] = jolly;
    }
    return c;
}

struct Store {
    MatriceColonne m;
    std::int32_t n = 0;
    explicit Store(const std::vector<Colonna>& v) {
        m.alloca(static_cast<std::int32_t>(v.size()) + 1);
        for (const Colonna& c : v) m.scrivi(++n, c);
    }
};

EsitoSpoglioCruciverba spoglia(const Store& s, const SistemaCruciverba* indice,
                               const analysis::ColonnaSpoglio& e) {
    RichiestaSpoglioCruciverba r;
    r.store = &s.m;
    r.colonne = s.n;
    r.indice = indice;
    r.estrazione = e;
    return eseguiSpoglio(r);
}

TEST(CrosswordCheck, ClassOfEachColumn) {
    // Draw 1..6 with the Jolly 7.
    const auto draw = estrazione({1, 2, 3, 4, 5, 6}, 7);
    struct Caso {
        Colonna c;
        int classe;
    } casi[] = {
        {{1, 2, 3, 4, 5, 7}, analysis::kPunti5Jolly},  // five and the Jolly
        {{1, 2, 3, 4, 7, 80}, 4},                      // the Jolly is never a hit
        {{1, 2, 3, 4, 5, 80}, analysis::kPunti5},
        {{1, 2, 3, 4, 5, 6}, analysis::kPunti6},
        {{7, 80, 81, 82, 83, 84}, 0},
        {{1, 2, 3, 80, 81, 82}, 3},
    };
    for (const Caso& k : casi) {
        Store s({k.c});
        const EsitoSpoglioCruciverba e = spoglia(s, nullptr, draw);
        analysis::Totali atteso{};
        atteso[static_cast<std::size_t>(k.classe)] = 1;
        EXPECT_EQ(e.totali, atteso) << int(k.c[4]) << " " << int(k.c[5]);
    }
    // Without a Jolly five hits are always "5".
    Store s({{1, 2, 3, 4, 5, 7}});
    EXPECT_EQ(spoglia(s, nullptr, estrazione({1, 2, 3, 4, 5, 6})).totali[analysis::kPunti5], 1);
}

// Two sections: line 1 of section 1 holds columns 1..2, line 4 of section 2
// columns 3..5.
constexpr const char* kIndice =
    "1000          0\r\n"
    " 1             3 \r\n"
    "Sistema Integrale                            Numeri 6  +  0 Fisse     \r\n"
    "2000          0\r\n"
    " 4             6 \r\n"
    "  Sistema Ridotto Garanzia 5 su 6 Numeri     Numeri 8  +  1 Fisse     \r\n";

TEST(CrosswordCheck, RowsPerGridLine) {
    const SistemaCruciverba ix = leggiSistemaCruciverba(kIndice);
    ASSERT_EQ(ix.voci.size(), 4u);
    ASSERT_EQ(ix.descrizioni.size(), 2u);
    EXPECT_EQ(ix.descrizioni[1].substr(0, 7), "Sistema");  // leading blanks dropped
    Store s({{1, 2, 3, 80, 81, 82},
             {50, 51, 52, 53, 54, 55},  // line 1: a 3, then nothing
             {1, 2, 3, 4, 5, 9},
             {1, 2, 3, 4, 5, 6},
             {60, 61, 62, 63, 64, 65}});
    const EsitoSpoglioCruciverba e = spoglia(s, &ix, estrazione({1, 2, 3, 4, 5, 6}, 9));
    ASSERT_EQ(e.righe.size(), 2u);
    EXPECT_EQ(e.righe[0].punti, (std::array<std::int64_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(e.righe[0].linea, 1);
    EXPECT_EQ(e.righe[0].sezione, 1);
    // The last row is written after the last column.
    EXPECT_EQ(e.righe[1].punti, (std::array<std::int64_t, 5>{0, 0, 0, 1, 1}));
    EXPECT_EQ(e.righe[1].linea, 4);
    EXPECT_EQ(e.righe[1].sezione, 2);
    EXPECT_FALSE(e.indiceErrato);

    // A line below three hits still gets its row, all zero.
    Store basso({{70, 71, 72, 73, 74, 75},
                 {70, 71, 72, 73, 74, 76},
                 {1, 70, 71, 72, 73, 74},
                 {70, 71, 72, 73, 74, 77},
                 {70, 71, 72, 73, 74, 78}});
    const EsitoSpoglioCruciverba z = spoglia(basso, &ix, estrazione({1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(z.righe.size(), 2u);
    EXPECT_EQ(z.righe[0].punti, (std::array<std::int64_t, 5>{}));
    EXPECT_EQ(z.totali[0], 4);
    EXPECT_EQ(z.totali[1], 1);
}

TEST(CrosswordCheck, IndexThatDoesNotMatchGivesTotalsOnly) {
    Store cinque({{1, 2, 3, 4, 5, 6},
                  {1, 2, 3, 4, 5, 7},
                  {1, 2, 3, 4, 5, 8},
                  {1, 2, 3, 4, 5, 9},
                  {1, 2, 3, 4, 5, 10}});
    Store tre({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 8}});
    const std::string buono = kIndice;
    struct Guasto {
        std::string testo;
        const char* motivo;  // what the message says after the file's name
    };
    const Guasto damaged[] = {
        {"", ": file vuoto"},
        {" \r\n\r\n", ": file vuoto"},
        {buono.substr(0, buono.find(" 4 ") + 3),
         ", riga 5: voce interrotta"},  // cut inside the last entry
        {"1000 0\r\n x 3\r\nSistema\r\n", ", riga 2: valore non numerico \"x\""},
        {"\x89PNG\r\n\x1a\n", ", riga 1: valore non numerico"},  // not an index at all
        {"1000 0\r\n 1 6\r\n", ", riga 2: manca la descrizione della linea 1"},
        {" 1 3\r\nSistema\r\n", ", riga 1: linea fuori da ogni sezione"},
        {"1000 0\r\n 1 3\r\nA\r\n 2 3\r\nB\r\n 3 6\r\nC\r\n", ", riga 4: linea 2 senza colonne"},
        {"1000 0\r\n9000 0\r\n", ", riga 2: sezione non valida 9000"},
        {"1000 0\r\n2000 0\r\n", ": nessuna linea"},
    };
    for (const Guasto& g : damaged) {
        const SistemaCruciverba ix = leggiSistemaCruciverba(g.testo);
        const EsitoSpoglioCruciverba e = spoglia(cinque, &ix, estrazione({1, 2, 3, 4, 5, 6}));
        EXPECT_TRUE(e.righe.empty()) << g.testo;
        EXPECT_TRUE(e.indiceErrato) << g.testo;
        EXPECT_EQ(e.motivoIndice.rfind(std::string("andor\\nomecruc.s2k") + g.motivo, 0), 0u)
            << e.motivoIndice;
        EXPECT_EQ(e.totali[analysis::kPunti6], 1) << g.testo;
        EXPECT_EQ(e.totali[analysis::kPunti5], 4) << g.testo;
    }
    // Fewer columns than the index describes: no rows either.
    const SistemaCruciverba ix = leggiSistemaCruciverba(kIndice);
    EXPECT_EQ(spoglia(tre, &ix, estrazione({1})).motivoIndice,
              "andor\\nomecruc.s2k: descrive 5 colonne, il cruciverba ne ha 3");
    // A missing file.
    test::TempDataRoot root;
    EXPECT_EQ(erroreIndice(LeggiSistemaCruciverba(root.root()), 5),
              "andor\\nomecruc.s2k: file mancante o illeggibile");
    // No columns: nothing to group, nothing wrong.
    Store vuoto({});
    const EsitoSpoglioCruciverba e = spoglia(vuoto, &ix, estrazione({1}));
    EXPECT_FALSE(e.indiceErrato);
    EXPECT_TRUE(e.righe.empty());
    EXPECT_EQ(e.totali, analysis::Totali{});
}

TEST(CrosswordCheck, IndexWrittenByTheDevelopmentGroupsItsColumns) {
    // 6 x 7, main diagonals off: 7 vertical lines of 6 and 6 horizontal of 7,
    // all integral: 7 x 1 + 6 x 7 columns.
    StatoCruciverba g = test::grigliaDistinta(6, 7);
    RichiestaCruciverba req;
    req.schema = g;
    req.MaxColonne = 1000;
    req.totalePrevisto = totaliColonne(g, contaSistemi(g)).totale;
    req.thread = 1;
    const RisultatoCruciverba r = sviluppaCruciverba(req);
    ASSERT_TRUE(r.completo());
    const SistemaCruciverba ix = leggiSistemaCruciverba(r.s2k);
    EXPECT_FALSE(ix.troncato);
    ASSERT_TRUE(indiceCopreColonne(ix, r.NumColonne));
    // Six numbers of the grid's first row drawn: the one 6 is on that
    // horizontal line (section 2, line 1).
    analysis::ColonnaSpoglio draw;
    for (int c = 0; c < 6; ++c)
        draw.ConteggiPunti[static_cast<std::size_t>(g.cellaValore(0, c))] = 1;
    RichiestaSpoglioCruciverba q;
    q.store = &r.store;
    q.colonne = r.NumColonne;
    q.indice = &ix;
    q.estrazione = draw;
    const EsitoSpoglioCruciverba e = eseguiSpoglio(q);
    ASSERT_EQ(e.righe.size(), 13u);
    EXPECT_EQ(e.righe.size(), ix.descrizioni.size());
    EXPECT_EQ(e.totali[analysis::kPunti6], 1);
    int sei = 0;
    for (const RigaLineaSpoglio& x : e.righe)
        if (x.punti[4] == 1) {
            ++sei;
            EXPECT_EQ(x.sezione, 2);  // rows are the second section
            EXPECT_EQ(x.linea, 1);
        }
    EXPECT_EQ(sei, 1);
}

TEST(CrosswordCheck, StopDuringTheSlowDownKeepsWhatWasReached) {
    Store s({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 8}});
    std::stop_source fonte;
    int visti = 0;
    RichiestaSpoglioCruciverba r;
    r.store = &s.m;
    r.colonne = s.n;
    r.estrazione = estrazione({1, 2, 3, 4, 5, 6});
    // Two short waits, then one of an hour: only the stop ends it.
    r.rallentamento = [&] { return visti >= 2 ? 3600.0 : 0.05; };
    r.avanzamento = [&](const EsitoSpoglioCruciverba& e) {
        visti = static_cast<int>(e.colonne);
        if (e.colonne == 2) fonte.request_stop();
    };
    const EsitoSpoglioCruciverba e = eseguiSpoglio(r, fonte.get_token());
    EXPECT_TRUE(e.fermato);
    EXPECT_EQ(e.colonne, 2);
    EXPECT_EQ(visti, 2);
}

}  // namespace
}  // namespace klb
