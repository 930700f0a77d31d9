// Conditions set the way the condition windows set them (sums, distances,
// an even/odd pattern, an even/odd sequence) develop into exactly the
// columns that a plain filter with the one evaluator keeps.
#include <gtest/gtest.h>

#include <vector>

#include "core/condition_windows/condition_dialog.h"
#include "core/condition_windows/pattern_windows.h"
#include "core/condition_windows/value_windows.h"
#include "core/conditions/values.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine_reference.h"
#include "core/testutil.h"

using namespace klb;
using riferimento::Col;

TEST(ConditionWindowsDevelop, DevelopedSystemEqualsTheBruteForceFilter) {
    test::TempDir dir;
    DatiSviluppo r;
    for (int n = 3; n <= 18; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    r.thread = 2;
    r.fileLavoro = dir.path() / "klb.klb";
    TabelleCondizioni& t = r.condizioni;

    // The windows open: every empty row shows in play.
    const FinestraValori somme = finestraSomme();
    const FinestraValori dist = finestraDistanze();
    const DescrizioneCondizione pat = descrizioneSchemi(TipoSchema::Pattern);
    const DescrizioneCondizione seq = descrizioneSchemi(TipoSchema::Sequela);
    const TabelleCondizioni copia = t;
    for (const DescrizioneCondizione* d : {&somme.d, &dist.d, &pat, &seq}) attivaRigheVuote(*d, t);

    // Sums: "Somma totale" 60..75 through the grid, "Somma pari" refused at
    // 0 through a single cell left unmarked after "T".
    for (int v = 60; v <= 75; ++v) segnaValore(somme.d, t, 0, v, kSegna, kModoPresenze);
    comandoMassa(somme.d, somme.g, t, 1, 5, kModoPresenze, {}, false);
    segnaValore(somme.d, t, 1, 0, kTogli, kModoPresenze);
    // Distances: the smallest gap 1 or 2, the extreme 8..13 via a header row.
    for (int v = 1; v <= 2; ++v) segnaValore(dist.d, t, 1, v, kSegna, kModoPresenze);
    for (int v = 8; v <= 13; ++v) segnaValore(dist.d, t, 0, v, kSegna, kModoPresenze);
    // Pattern 3: even at position 1, odd at 6; 1 or 2 matches accepted.
    cellaSchema(t, TipoSchema::Pattern, 2, 1) = cambiaParitaPattern(2, 1);
    cellaSchema(t, TipoSchema::Pattern, 2, 6) = cambiaParitaPattern(2, 2);
    segnaValoreSchema(pat, t, 2, 1, 1);
    segnaValoreSchema(pat, t, 2, 2, 1);
    // Sequence 1: "P", "D": at most two occurrences.
    int modo = 1;
    ASSERT_TRUE(cambiaParitaSequela(t, 0, 1, modo));
    modo = 2;
    ASSERT_TRUE(cambiaParitaSequela(t, 0, 2, modo));
    for (int v = 0; v <= 2; ++v) segnaValoreSchema(seq, t, 0, v, 1);

    // What "OK" leaves: rows without values out of play, packing, lengths.
    compattaSchemi(pat, t, TipoSchema::Pattern);
    compattaSchemi(seq, t, TipoSchema::Sequela);
    aggiornaLunghezze(t);
    for (const DescrizioneCondizione* d : {&somme.d, &dist.d, &pat, &seq})
        EXPECT_TRUE(confermaCondizione(*d, t, copia));
    for (int c : {111, 112, 115, 116, 53, 23})
        ASSERT_EQ(t.CondAttiva[static_cast<std::size_t>(c)], 1) << c;
    ASSERT_EQ(t.CondAttiva[113], 0);

    const EsitoSviluppo e =
        sviluppaSistema(r, [](std::string_view, int) { return RisultatoRidotto{}; });
    ASSERT_FALSE(e.interrotto);

    ContestoValori ctx;
    ctx.StatoCondSequele = t.StatoCondSequele;
    ctx.PatternPariDispari = t.PatternPariDispari;
    auto stato = [&](int codice, std::int64_t v) -> int {
        switch (codice) {
            case 111:
            case 112:
                return t.StatoCondSomme[static_cast<std::size_t>(codice - 110)]
                                       [static_cast<std::size_t>(v)];
            case 115:
            case 116:
                return t.StatoCondDistanze[static_cast<std::size_t>(codice - 115)]
                                          [static_cast<std::size_t>(v)];
            default:
                return t.StatoCondStruttura[static_cast<std::size_t>(codice)]
                                           [static_cast<std::size_t>(v)];
        }
    };
    std::vector<Col> attese;
    for (const Col& k : riferimento::tutte(r)) {
        const Colonna c{std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                        std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])};
        bool passa = true;
        for (int codice : {111, 112, 115, 116, 53, 23})
            passa = passa && stato(codice, valoreCondizione(codice, c, ctx)) == 1;
        if (passa) attese.push_back(k);
    }
    ASSERT_FALSE(attese.empty());
    EXPECT_LT(attese.size(), riferimento::tutte(r).size());
    auto trovate = riferimento::colonneStore(e);
    std::sort(trovate.begin(), trovate.end());
    EXPECT_EQ(trovate, attese);
}
