// The back-test over the archive: tallies per row, kept draws, forecast hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/archive_synth.h"
#include "core/backtest/backtest.h"
#include "core/base/textfile.h"
#include "core/check/column_check.h"
#include "core/check/debug_rows.h"
#include "core/conditions/values.h"
#include "core/conditions/values_tables.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine.h"

namespace klb {
namespace {

// Exercises a back-test that runs conditions and filters over past draws and tallies, row by row,
// how many draws each one refuses. The tests that run it start from the settings built here, with
// 1 to `inGioco` in play and fixed delays, switch on a condition or group, and pass draws to
// `rendimentoSuArchivio` or a file to `rendimentoSuSelezione`. The result carries the rows, the
// 1-based numbers of the kept draws and the forecast hits. The four draws of `kQuattro` are small
// enough to work out expected figures by hand, while the last test compares a generated archive
// with the column judge.
DatiSviluppo base(int inGioco = 12) {
    DatiSviluppo r;
    for (int n = 1; n <= inGioco; ++n) r.StatoNumeriPronostico[n] = 1;
    for (int n = 1; n <= 90; ++n) {
        r.ritardi.RitardoNumeri[n] = (n * 7) % 23;
        r.condizioni.RitardoAmbate[n] = (n * 11) % 40;
    }
    r.ritardi.RitardoAmbi.assign(9100, 0);
    return r;
}

// Both ends are included: 2 and 4 set s[2], s[3] and s[4]. Nothing checks the range, so the table
// behind `s` must hold at least a + 1 entries.
void stati(std::uint8_t* s, int da, int a, int stato = 1) {
    for (int v = da; v <= a; ++v) s[v] = static_cast<std::uint8_t>(stato);
}

// Even counts 3, 6, 0, 2; forecast hits (1..12 in play) 6, 6, 6, 1.
const std::vector<Colonna> kQuattro = {
    {1, 2, 3, 4, 5, 6}, {2, 4, 6, 8, 10, 12}, {1, 3, 5, 7, 9, 11}, {10, 20, 31, 41, 55, 89}};

// Code 1 (even count) accepts 2..4: draws 2 and 3 fail it.
void pariDueQuattro(DatiSviluppo& r) {
    r.condizioni.CondAttiva[1] = 1;
    // The table is indexed by the even count itself. Of the counts 3, 6, 0 and 2 in `kQuattro`,
    // only 3 and 2 fall inside, which is why draws 1 and 4 are the ones kept wherever this
    // condition decides alone.
    stati(r.condizioni.StatoCondStruttura[1].data(), 2, 4);
}

// 0 and 6 even numbers as recoveries at level 1: draws 2 and 3 recover.
void recuperoZeroSei(DatiSviluppo& r) {
    pariDueQuattro(r);
    auto& t = r.condizioni;
    // State 2 marks a recovery: the value is not refused outright but counts towards the level
    // given on the next line. Counts 1 and 5 stay refused. The caller still has to set the bounds
    // of level 1, as they decide whether a recovering draw is kept.
    t.StatoCondStruttura[1][0] = t.StatoCondStruttura[1][6] = 2;
    t.LivelliCondStruttura[1][0] = t.LivelliCondStruttura[1][6] = 1;
}

// Name and code are both needed, because different rows share a code: "Fisse" and "Colonne Filtro"
// both carry `kRigaFiltriRend`. The pointer leads into `r.righe`, so `r` must outlive it. It is
// null when no row matches.
const RigaRendimento* riga(const RendimentoArchivio& r, const std::string& nome, int codice) {
    for (const RigaRendimento& x : r.righe)
        if (x.nome == nome && x.codice == codice) return &x;
    return nullptr;
}

// One scenario: `prepara` changes fresh settings, then the row found by `rigaNome` and
// `rigaCodice` must show `sbagliata` refused draws. `accettate` lists the kept draws, numbered
// from 1 in ascending order.
struct Caso {
    const char* nome;
    std::function<void(DatiSviluppo&)> prepara;
    std::string rigaNome;
    int rigaCodice;
    std::int32_t sbagliata;
    std::vector<std::int32_t> accettate;
};

TEST(Rendimento, TalliesPerRowAndKeptDraws) {
    const Caso casi[] = {
        {"a count condition", pariDueQuattro, "Segni Pari", 1, 2, {1, 4}},
        {"a recovery inside its level bounds",
         [](DatiSviluppo& r) {
             recuperoZeroSei(r);
             auto& t = r.condizioni;
             // One recovery at level 1 is now allowed. Draws 2 and 3 use it for their 6 and 0 even
             // numbers, so the condition's row shows no failure and all four draws are kept.
             t.LivelliMax1[1] = 1;
         },
         "Segni Pari",
         1,
         0,
         {1, 2, 3, 4}},
        {"a recovery out of its level bounds",
         [](DatiSviluppo& r) {
             recuperoZeroSei(r);
             auto& t = r.condizioni;
             t.LivelliMin1[1] = 1;  // a recovery is required
             // Draws 1 and 4, with 3 and 2 even numbers, are accepted without a recovery, so their
             // total of 0 is below the minimum of 1. They fail on the level row, and only the
             // recovering draws 2 and 3 remain.
             t.LivelliMax1[1] = 1;
         },
         "Livelli A ",
         kRigaLivelliRend,
         2,
         {2, 3}},
        {"a mixed group over the level",
         [](DatiSviluppo& r) {
             recuperoZeroSei(r);
             auto& t = r.condizioni;
             // The level's own ceiling lets the single recovery of draws 2 and 3 through, so that
             // what refuses them is the mixed group, whose ceiling is 0.
             t.LivelliMax1[1] = 1;
             t.LivelliIncrocio[1][1] = 1;
             t.LivelliMax2[1] = 0;  // the group allows none
         },
         "Livelli Mescolati N° 1",
         kRigaMescolatiRend,
         2,
         {1, 4}},
        // A failed member only feeds its link: within the link's tolerance the
        // draw is kept, as a development keeps such a column.
        {"a failing link member within the link's tolerance",
         [](DatiSviluppo& r) {
             pariDueQuattro(r);
             auto& t = r.condizioni;
             t.LinkAttiva[1] = 1;
             // The first index is the condition code and the second the link, so this puts the
             // even count in link 1.
             t.LinkCondizioni[1][1] = 1;
             // First index 2 holds the upper bound on errors. Draws 2 and 3 bring one error each
             // to link 1, which is within 1, so neither is refused.
             t.ErroriAmmessiLink[2][1] = 1;
         },
         "Link",
         kRigaLinkRend,
         0,
         {1, 2, 3, 4}},
        {"a link out of its range",
         [](DatiSviluppo& r) {
             pariDueQuattro(r);
             auto& t = r.condizioni;
             t.LinkAttiva[1] = 1;
             // The link is the same as in the case before, but its error tolerance is not raised.
             // The one error of draws 2 and 3 now costs them their place, and the row over all
             // links counts both.
             t.LinkCondizioni[1][1] = 1;
         },
         "Errori ammessi tra tutte le Link",
         kRigaLinkRend,
         2,
         {1, 4}},
        {"a points quadro",
         [](DatiSviluppo& r) {
             auto& t = r.condizioni;
             t.CondAttiva[1] = 1;
             // Every possible even count is accepted, so the condition refuses nothing and the
             // quadro alone decides.
             stati(t.StatoCondStruttura[1].data(), 0, 6);
             t.QuadroPuntiAttivo[1] = 1;
             t.PuntiCondizioni[1][1] = 1;
             t.PuntiIndovinatiQuadro[1][1] = 3;
             // Indices 1 and 2 are the lower and upper bound of quadro 1, here 3 to 6. The even
             // counts 3 and 6 of draws 1 and 2 lie inside, while 0 and 2 of draws 3 and 4 do not.
             t.PuntiIndovinatiQuadro[2][1] = 6;
         },
         "Link Punti",
         kRigaPuntiRend,
         2,
         {1, 2}},
        {"the fixed numbers",
         [](DatiSviluppo& r) { r.StatoNumeriPronostico[2] = 2; },
         "Fisse",
         kRigaFiltriRend,
         2,
         {1, 2}},
        {"a filter column",
         [](DatiSviluppo& r) {
             r.condizioni.CondAttiva[0] = 1;
             ColonneFiltro& f = r.filtri.colonne;
             f.NumColFiltro = 1;
             // Filter columns are numbered from 1. The tables are sized before row 1 is written.
             f.dimensiona(1);
             for (int n = 1; n <= 6; ++n) f.ColFiltroNumeri[1][n] = 1;
             // The filter column holds 1 to 6 and wants 3 to 6 hits. The draws score 6, 3, 3 and
             // 0, so only draw 4 fails.
             stati(f.ColFiltroPunti[1].data(), 3, 6);
         },
         "Colonne Filtro",
         kRigaFiltriRend,
         1,
         {1, 2, 3}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case gets its own settings, as any condition left on by the case before would
        // change the kept draws.
        DatiSviluppo d = base();
        c.prepara(d);
        const RendimentoArchivio r = rendimentoSuArchivio(d, kQuattro, 4);
        ASSERT_TRUE(r.riuscito);
        EXPECT_EQ(r.EstrazioniEsaminate, 4);
        EXPECT_EQ(r.accettate, c.accettate);
        EXPECT_EQ(r.EstrazioniAccettate, static_cast<std::int32_t>(c.accettate.size()));
        const RigaRendimento* x = riga(r, c.rigaNome, c.rigaCodice);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->sbagliata, c.sbagliata);
        // Each draw lands in exactly one of the two tallies of a row, so together they make the 4
        // draws examined.
        EXPECT_EQ(x->indovinata, 4 - c.sbagliata);
    }
}

TEST(Rendimento, AnAndOrQuadroRejectsAndIsCountedOnItsRow) {
    DatiSviluppo d = base();
    QuadriAndOr& q = d.filtri.quadri;
    q.QuadroAttivo[1] = 1;
    q.QuadroModo[1] = 1;
    q.QuadroNumColonne[1] = 1;
    // Columns count from 1, so one column needs two slots and slot 0 stays unused.
    q.ColonneQuadro[1].resize(2);
    for (int n = 1; n <= 12; ++n) q.ColonneQuadro[1][1][n] = 1;
    // The index is the number of hits, 0 to 6, and only 6 is accepted. Draws 1 to 3 lie wholly
    // within 1 to 12. Draw 4 has only the 10, scores 1 and leaves the quadro below its minimum of
    // one matching column.
    q.QuadroColPunti[1][1] = {0, 0, 0, 0, 0, 0, 1};  // all six of 1..12
    q.QuadroColMin[1] = 1;
    const RendimentoArchivio r = rendimentoSuArchivio(d, kQuattro, 4);
    const RigaRendimento* x = riga(r, "Quardi And Or", kRigaQuadriRend);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->sbagliata, 1);
    EXPECT_EQ(r.accettate, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(Rendimento, NothingInPlayKeepsEveryDrawAndWritesNoRow) {
    // `base()` still puts 1 to 12 in play, yet draw 4 is kept with a single hit: the forecast
    // numbers alone refuse nothing.
    const RendimentoArchivio r = rendimentoSuArchivio(base(), kQuattro, 4);
    EXPECT_EQ(r.EstrazioniAccettate, 4);
    EXPECT_TRUE(r.righe.empty());
    EXPECT_EQ(testoRiepilogo(r),
              "Quante vincite avremmo realizzate con tutti i 90 numeri, e con tutte le "
              "condizioni che abbiamo inserito: 4");
}

TEST(Rendimento, RowsFollowTheCodesThenTheGroups) {
    DatiSviluppo d = base();
    pariDueQuattro(d);
    d.condizioni.CondAttiva[42] = 1;  // in play but nameless and never judged
    d.condizioni.CondAttiva[111] = 1;
    // The sums of the four draws are 21, 42, 36 and 246, all inside this range. The row must
    // appear because the condition is on, not because it refuses something.
    stati(d.condizioni.StatoCondSomme[1].data(), 0, 300);
    // State 2 makes 1 a fixed number, which brings in the group row with code 501 after the
    // condition codes.
    d.StatoNumeriPronostico[1] = 2;
    const RendimentoArchivio r = rendimentoSuArchivio(d, kQuattro, 4);
    std::vector<std::pair<std::string, int>> righe;
    for (const auto& x : r.righe) righe.emplace_back(x.nome, x.codice);
    EXPECT_EQ(righe, (std::vector<std::pair<std::string, int>>{
                         {"Segni Pari", 1}, {"", 42}, {"Somma Totale", 111}, {"Fisse", 501}}));
    EXPECT_EQ(r.righe[1].sbagliata, 0);
}

TEST(Rendimento, ForecastHitsAndTheirDelays) {
    // Hits 6, 6, 6, 1 and N = 10: six hits last at draw 3, one hit at draw 4.
    const RendimentoArchivio r = rendimentoSuArchivio(base(), kQuattro, 10);
    EXPECT_EQ(r.UsciteK, (std::array<std::int32_t, 7>{0, 1, 0, 0, 0, 0, 3}));
    // The delay is N minus the number of the last draw with that many hits: 10 - 3 = 7 for six
    // hits and 10 - 4 = 6 for one. A count that never came shows the whole N.
    EXPECT_EQ(r.RitardoK, (std::array<std::int32_t, 7>{10, 6, 10, 10, 10, 10, 7}));
    // k = 1 waited three draws before its draw came; k = 6 never waited.
    EXPECT_EQ(r.RitardoMaxK[1], 3);
    EXPECT_EQ(r.RitardoMaxK[6], 0);
    const auto righe = righeUscite(r);
    EXPECT_EQ(righe[0].valore, "0 =");
    EXPECT_EQ(righe[0].usciti, " 0");
    // With no occurrence there is nothing to divide N by, so frequency and cycle both read zero.
    EXPECT_EQ(righe[0].frequenza, "0,00");
    EXPECT_EQ(righe[0].ritardo, " 10");
    EXPECT_EQ(righe[0].ciclo, "0,00");
    EXPECT_EQ(righe[0].colore, RigaUscite::Colore::Normale);
}

// Frequency is N divided by the occurrences, and the cycle is the delay divided by that frequency:
// 1000 / 300 gives 3,33 and 7 × 300 / 1000 gives 2,10. The cycle text is cut to four characters,
// so 123,00 becomes "123,", while the frequency keeps all of "10,00". The colour follows the
// cycle: 2,10 is red, 1,50 orange and 0,50 normal.
TEST(Rendimento, HitStatisticsFormatsAndColours) {
    struct {
        std::int32_t N, usciti, ritardo;
        const char *frequenza, *ciclo;
        RigaUscite::Colore colore;
    } casi[] = {
        {1000, 300, 7, "3,33", "2,10", RigaUscite::Colore::Rosso},
        {1000, 1000, 123, "1,00", "123,", RigaUscite::Colore::Rosso},
        {1000, 500, 3, "2,00", "1,50", RigaUscite::Colore::Arancio},
        {1000, 100, 5, "10,00", "0,50", RigaUscite::Colore::Normale},
    };
    for (const auto& c : casi) {
        RendimentoArchivio r;
        r.N = c.N;
        // Only the slot for two hits is filled, as each output row is derived from the tallies at
        // its own index.
        r.UsciteK[2] = c.usciti;
        r.RitardoK[2] = c.ritardo;
        const RigaUscite x = righeUscite(r)[2];
        EXPECT_EQ(x.frequenza, c.frequenza);
        EXPECT_EQ(x.ciclo, c.ciclo);
        EXPECT_EQ(x.colore, c.colore) << c.ciclo;
    }
}

TEST(Rendimento, ReadsAtMostNDrawsAndSortsEachDraw) {
    DatiSviluppo d = base();
    pariDueQuattro(d);
    std::vector<Colonna> v = kQuattro;
    v[3] = {89, 55, 41, 31, 20, 10};  // written out of order
    RendimentoArchivio r = rendimentoSuArchivio(d, v, 4);
    EXPECT_EQ(r.accettate, (std::vector<std::int32_t>{1, 4}));
    // Only draws 1 and 2 are read, and draw 2 fails with six even numbers.
    r = rendimentoSuArchivio(d, v, 2);
    EXPECT_EQ(r.EstrazioniEsaminate, 2);
    EXPECT_EQ(r.accettate, (std::vector<std::int32_t>{1}));
}

TEST(Rendimento, FailuresAndStopLeaveNoTallies) {
    const DatiSviluppo d = base();
    const auto dir = std::filesystem::temp_directory_path() / "klb_backtest_test";
    std::filesystem::create_directories(dir);
    RendimentoArchivio r = rendimentoSuSelezione(d, dir / "manca.cna", 10);
    EXPECT_FALSE(r.riuscito);
    EXPECT_FALSE(r.errore.empty());

    // The 99 in the second line is outside 1 to 90, so a run that reaches that line must fail as a
    // whole.
    ASSERT_TRUE(writeTextLines(dir / "guasto.cna",
                               {"01-02-03-04-05-0607-01-1990", "01-02-03-04-05-9907-01-1990"}));
    r = rendimentoSuSelezione(d, dir / "guasto.cna", 10);
    EXPECT_FALSE(r.riuscito);
    EXPECT_NE(r.errore.find('2'), std::string::npos) << r.errore;
    // The damaged line lies past the draws read: no harm.
    r = rendimentoSuSelezione(d, dir / "guasto.cna", 1);
    EXPECT_TRUE(r.riuscito) << r.errore;

    r = rendimentoSuArchivio(d, {{1, 1, 2, 3, 4, 5}}, 1);  // a repeated number
    EXPECT_FALSE(r.riuscito);

    std::stop_source stop;
    // Stopping before the call makes the outcome independent of timing: no draw is examined. An
    // interrupted run is also not a successful one, so both flags are checked.
    stop.request_stop();
    r = rendimentoSuArchivio(d, kQuattro, 4, {}, stop.get_token());
    EXPECT_TRUE(r.interrotto);
    EXPECT_FALSE(r.riuscito);
    EXPECT_EQ(r.EstrazioniEsaminate, 0);
    std::filesystem::remove_all(dir);
}

TEST(Rendimento, RowCodesOpenTheirWindows) {
    // Group and special rows are translated to a window code, and 502 and 503 share one window.
    // Plain condition codes such as 78 map to themselves. Codes without a window give 0.
    const std::map<int, int> casi = {{501, kRigaFiltri},
                                     {502, kRigaLivelli},
                                     {503, kRigaLivelli},
                                     {504, kRigaLink},
                                     {505, kRigaPunti},
                                     {506, kRigaQuadri},
                                     {141, kRigaAmbata},
                                     {142, kRigaAmbo},
                                     {143, kRigaPicchetto},
                                     {78, 78},
                                     {1, 1},
                                     {160, 160},
                                     {111, 111},
                                     {88, 0},
                                     {99, 0},
                                     {0, 0},
                                     {600, 0}};
    for (auto [codice, atteso] : casi) EXPECT_EQ(codiceRigaDellaRiga(codice), atteso) << codice;
}

// On a generated archive the kept draws are those a development keeps, and
// each condition's "Sbagliata" is a plain count of the draws it refuses.
TEST(Rendimento, KeptDrawsEqualTheEngineOnAGeneratedArchive) {
    const std::vector<Colonna> draws = test::colonneSintetiche(1500, 7);
    DatiSviluppo d = base(45);
    auto& t = d.condizioni;
    // A given number appears in about 6 / 90 of draws, so this alone cuts 1500 draws to roughly
    // 100.
    d.StatoNumeriPronostico[7] = 2;
    pariDueQuattro(d);
    t.StatoCondStruttura[1][5] = 2;
    t.LivelliCondStruttura[1][5] = 1;
    t.LivelliMax1[1] = 1;
    t.CondAttiva[7] = 1;  // consecutive pairs: 0 or 1
    stati(t.StatoCondStruttura[7].data(), 0, 1);
    t.CondAttiva[111] = 1;  // sum 180..370
    stati(t.StatoCondSomme[1].data(), 180, 370);
    t.CondAttiva[115] = 1;  // extreme distance 40..85, in link 1
    stati(t.StatoCondDistanze[0].data(), 40, 85);
    t.LinkAttiva[1] = 1;
    t.LinkCondizioni[115][1] = t.LinkCondizioni[7][1] = 1;
    // Codes 7 and 115 share link 1. A draw that fails one of them stays within the tolerance,
    // while one that fails both does not.
    t.ErroriAmmessiLink[2][1] = 1;
    t.ErroriTraLinkA = 0;
    t.CondAttiva[100] = 1;  // remainder by 2: either
    t.StatoCondResti[0][0] = 1;
    t.StatoCondResti[0][1] = 2;
    t.LivelliCondValore[0] = 2;
    // Remainder 1 is a recovery at level 2. The wide ceiling keeps that level from refusing draws,
    // so code 100 stays a condition with a row but no failures.
    t.LivelliMax1[2] = 400;

    const RendimentoArchivio r = rendimentoSuArchivio(d, draws, 1500);
    ASSERT_TRUE(r.riuscito);

    const OpzioniPiano opz = opzioniPiano(d);
    const VerificaColonna check(t, d.filtri, opz);
    // The judge works from the plan built out of the same conditions, filters and options, so both
    // sides answer the same question by separate routes.
    GiudiceColonne giudice(check.piano(), d.StatoNumeriPronostico);
    std::vector<std::int32_t> attese;
    std::map<int, std::int32_t> sbagliate;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (giudice.accetta(draws[i])) attese.push_back(static_cast<std::int32_t>(i + 1));
        for (int code : {1, 7, 100, 111, 115}) {
            const auto s =
                statoDelValore(code, valoreCondizione(code, draws[i], check.contesto()), t);
            // A recovery is not a failure of its condition, even if a level later drops the draw.
            // Every condition is counted on every draw, including those another condition has
            // already refused, so the back-test's tallies must not stop at the first refusal.
            sbagliate[code] += s.stato != kStatoAccettato && s.stato != kStatoRecupero;
        }
    }
    EXPECT_EQ(r.accettate, attese);
    // These bounds stop the comparison from passing on an empty list or on one where hardly
    // anything was refused.
    EXPECT_GT(attese.size(), 10u);
    EXPECT_LT(attese.size(), 1400u);
    for (const auto& x : r.righe)
        if (x.codice < 500) {
            EXPECT_EQ(x.sbagliata, sbagliate[x.codice]) << x.codice;
            if (x.codice != 100) EXPECT_GT(x.sbagliata, 0) << x.codice;  // 100 never refuses
        }
}

}  // namespace
}  // namespace klb
