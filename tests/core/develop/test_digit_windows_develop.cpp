// Conditions set the way the digit, past-draw, tens-and-units, distance and
// difference windows set them develop into exactly the columns that a plain
// filter with the one evaluator keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/condition_windows/digit_windows.h"
#include "core/conditions/values.h"
#include "core/conditions/values_tables.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine_reference.h"
#include "core/testutil.h"

using namespace klb;
using riferimento::Col;

TEST(DigitWindowsDevelop, DevelopedSystemEqualsTheBruteForceFilter) {
    test::TempDir dir;
    DatiSviluppo r;
    for (int n = 1; n <= 22; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    r.thread = 2;
    r.fileLavoro = dir.path() / "klb.klb";
    TabelleCondizioni& t = r.condizioni;
    t.UguVertNumeri[2] = 2;
    t.UguVertNumeri[7] = 7;
    t.UguVertNumeri[19] = 19;

    const FinestraConteggi cifre = finestraPresenzaCifre(), numero = finestraNumeroCifre(),
                           ugu = finestraUguVerticale(), casella = finestraCifrePerCasella(),
                           decUni = finestraDecUniDiff();
    const FinestraValori somme = finestraDecUnita(), diff = finestraDiffSomme(),
                         dist = finestraDistNumeri();
    const std::vector<const DescrizioneCondizione*> ds = {&cifre.d,  &numero.d, &ugu.d,  &casella.d,
                                                          &decUni.d, &somme.d,  &diff.d, &dist.d};
    const TabelleCondizioni copia = t;
    for (const DescrizioneCondizione* d : ds) attivaRigheVuote(*d, t);

    auto segna = [&](const DescrizioneCondizione& d, int riga, int da, int a) {
        for (int v = da; v <= a; ++v) segnaValore(d, t, riga, v, kSegna, kModoPresenze);
    };
    segna(cifre.d, 1, 1, 3);    // code 132: one to three 1s
    segna(numero.d, 0, 5, 8);   // code 110: five to eight different digits
    segna(ugu.d, 0, 0, 2);      // code 46: at most two of 2, 7, 19
    segna(ugu.d, 1, 0, 3);      // code 47: at most three beside them
    segna(casella.d, 1, 1, 6);  // code 89: units of the smallest 1..6
    segna(decUni.d, 2, 7, 10);  // code 79
    segna(somme.d, 2, 20, 60);  // code 130
    segna(diff.d, 1, 0, 15);    // code 109
    segna(dist.d, 14, 1, 6);    // code 159: "dal 5 al 6"
    // A recovery at level 1, at most 0 recoveries: refused like an off value.
    segnaValore(dist.d, t, 14, 7, kSegna, kModoRecupero);
    dist.d.impostaLivello(t, 14, 7, 1);
    t.LivelliMax1[1] = 0;

    for (const DescrizioneCondizione* d : ds) confermaCondizione(*d, t, copia);
    const std::vector<int> codici = {132, 110, 46, 47, 89, 79, 130, 109, 159};
    for (int c = 0; c <= kMaxCodice; ++c)
        ASSERT_EQ(t.CondAttiva[static_cast<std::size_t>(c)],
                  std::find(codici.begin(), codici.end(), c) != codici.end() ? 1 : 0)
            << c;

    const EsitoSviluppo e =
        sviluppaSistema(r, [](std::string_view, int) { return RisultatoRidotto{}; });
    ASSERT_FALSE(e.interrotto);

    ContestoValori ctx;
    ctx.UguVertNumeri = t.UguVertNumeri;
    std::vector<Col> attese;
    for (const Col& k : riferimento::tutte(r)) {
        const Colonna c{std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                        std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])};
        bool passa = true;
        for (int codice : codici)
            passa = passa && statoDelValore(codice, valoreCondizione(codice, c, ctx), t).stato ==
                                 kStatoAccettato;
        if (passa) attese.push_back(k);
    }
    ASSERT_FALSE(attese.empty());
    EXPECT_LT(attese.size(), riferimento::tutte(r).size() / 2);
    auto trovate = riferimento::colonneStore(e);
    std::sort(trovate.begin(), trovate.end());
    EXPECT_EQ(trovate, attese);
}
