// Counts set the way the count-condition windows set them (a remainder, a
// parity pair, a vortex, a sequence and the twins) develop into exactly the
// columns that a plain filter with the one evaluator keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/condition_windows/count_windows.h"
#include "core/condition_windows/pattern_windows.h"
#include "core/conditions/values.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine_reference.h"
#include "core/testutil.h"

using namespace klb;
using riferimento::Col;

TEST(CountWindowsDevelop, DevelopedSystemEqualsTheBruteForceFilter) {
    test::TempDir dir;
    DatiSviluppo r;
    // 3..20 are 18 numbers, C(18, 6) = 18564 columns, few enough to check one by one.
    for (int n = 3; n <= 20; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    r.thread = 2;
    r.fileLavoro = dir.path() / "klb.klb";
    TabelleCondizioni& t = r.condizioni;

    const auto resti = descrizioneConteggio(FinestraConteggio::Resti);
    // The second argument is not the condition code: 2 leads to code 1 and 40 to code 38, as the
    // checks on CondAttiva show.
    const auto pari = descrizioneConteggio(FinestraConteggio::Parita, 2);
    const auto vortice = descrizioneConteggio(FinestraConteggio::Parita, 34);
    const auto sequenze = descrizioneConteggio(FinestraConteggio::Sequenze, 40);
    const auto gemelli = descrizioneConteggio(FinestraConteggio::Gemelli);
    const std::vector<const DescrizioneCondizione*> finestre{&resti, &pari, &vortice, &sequenze,
                                                             &gemelli};
    // Taken before the rows are put in play, so that confirming has the tables as they were before
    // the windows opened.
    const TabelleCondizioni copia = t;
    for (const auto* d : finestre) attivaRigheVuote(*d, t);

    // "Diviso 3": remainders 0 and 2 ("S" on 0, a left click on 2).
    int tipo = 1;
    // Row 1 is the division by 3, condition 101; remainder 1 stays unmarked and is therefore
    // refused.
    ASSERT_TRUE(cambiaStatoResto(t, 1, 0, 1, tipo));
    ASSERT_TRUE(cambiaStatoResto(t, 1, 2, 0, tipo));
    // "Pari" 2..4; "Vortice diretto" 3 or 4; "Sequenze uno" 2..4; "Gemelli" 3..5.
    for (int v = 2; v <= 4; ++v) segnaValoreSchema(pari, t, 0, v, 1);
    for (int v = 3; v <= 4; ++v) segnaValoreSchema(vortice, t, 0, v, 0);
    for (int v = 2; v <= 4; ++v) segnaValoreSchema(sequenze, t, 0, v, 1);
    for (int v = 3; v <= 5; ++v) segnaValoreSchema(gemelli, t, 0, v, 1);
    for (const auto* d : finestre) EXPECT_TRUE(confermaCondizione(*d, t, copia));
    const int codici[] = {101, 1, 34, 38, 12};
    for (int c : codici) ASSERT_EQ(t.CondAttiva[static_cast<std::size_t>(c)], 1) << c;
    // Rows left without values must go out of play again. The plain filter below ignores these
    // codes, so an active one would make the two sides judge by different conditions.
    for (int c : {100, 2, 35, 39, 40, 41})
        ASSERT_EQ(t.CondAttiva[static_cast<std::size_t>(c)], 0) << c;

    const EsitoSviluppo e =
        sviluppaSistema(r, [](std::string_view, int) { return RisultatoRidotto{}; });
    ASSERT_FALSE(e.interrotto);

    ContestoValori ctx;
    // Remainders have a table of their own, with row 1 for code 101; the other four codes index
    // their row directly.
    auto accettato = [&](int codice, std::int64_t v) {
        if (codice == 101) return t.StatoCondResti[1][static_cast<std::size_t>(v)] == 1;
        return t.StatoCondStruttura[static_cast<std::size_t>(codice)]
                                   [static_cast<std::size_t>(v)] == 1;
    };
    std::vector<Col> attese;
    const auto tutte = riferimento::tutte(r);
    for (const Col& k : tutte) {
        const Colonna c{std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                        std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])};
        bool passa = true;
        for (int codice : codici)
            passa = passa && accettato(codice, valoreCondizione(codice, c, ctx));
        if (passa) attese.push_back(k);
    }
    ASSERT_FALSE(attese.empty());
    // With fewer than half of the columns kept, a development that ignored the conditions could
    // not pass.
    EXPECT_LT(attese.size(), tutte.size() / 2);
    auto trovate = riferimento::colonneStore(e);
    // The store may hold the columns in another order. The expected list is not sorted, so the
    // comparison relies on tutte giving ascending columns.
    std::sort(trovate.begin(), trovate.end());
    EXPECT_EQ(trovate, attese);
}
