/*
 * Checks how counter slips are sized, named and generated, first through the cost and cycling
 * helpers, then through whole runs of generaBanco. A run takes the state of each number (0 not
 * played, 1 played, 2 fixed) and a ParametriBanco, leaves its blocks as text in the cpova of a
 * GenerazioneBanco, and returns the count generated with any notice. The tests parse those blocks
 * back and compare them with the request. Progressive names also live in GenerazioneBanco, so a
 * run that must start afresh needs its own.
 */
#include <gtest/gtest.h>

#include "../testutil.h"
#include "core/base/contest_counter.h"
#include "core/base/cost_text.h"
#include "core/print/slip_run.h"
#include "core/retail/counter_file.h"
#include "core/retail/counter_generation.h"
#include "core/retail/forecast_panel.h"

using namespace klb;
using namespace klb::retail;

TEST(CounterParameters, SlipCostsAndTheirPanels) {
    const auto& c = costiSchedina();
    EXPECT_EQ(c[1], 2);
    EXPECT_EQ(c[37], 77);
    // Slot 0 is not part of the table: costs run from index 1 to 37, so the order is checked from
    // the second element.
    EXPECT_TRUE(std::is_sorted(c.begin() + 1, c.end()));
    struct Caso {
        int costo;
        std::array<int, 6> pannelli;
    };
    // Slots 1 to 5 say how many numbers each panel plays, largest first; slot 0 stays zero. Panels
    // of 6, 7 and 8 numbers hold 1, 7 and 28 columns, so 36 splits into 28 + 7 + 1. No slip costs
    // 30, which gives all zeros.
    const Caso casi[] = {
        {2, {0, 6, 6, 0, 0, 0}},
        {5, {0, 6, 6, 6, 6, 6}},
        {7, {0, 7, 0, 0, 0, 0}},
        {28, {0, 7, 7, 7, 7, 0}},
        {29, {0, 7, 7, 7, 7, 6}},
        {36, {0, 8, 7, 6, 0, 0}},
        {56, {0, 8, 7, 7, 7, 7}},
        {57, {0, 8, 8, 6, 0, 0}},
        {65, {0, 8, 8, 7, 6, 6}},
        {77, {0, 8, 8, 7, 7, 7}},
        {30, {}},
    };
    for (const Caso& k : casi) EXPECT_EQ(pannelliCosto(k.costo), k.pannelli) << k.costo;
    // Every table cost is the sum of its panels' columns.
    for (int i = 1; i <= 37; ++i) {
        int somma = 0;
        for (int p : pannelliCosto(c[static_cast<std::size_t>(i)]))
            somma += p == 6 ? 1 : p == 7 ? 7 : p == 8 ? 28 : 0;
        EXPECT_EQ(somma, c[static_cast<std::size_t>(i)]);
    }
}

TEST(CounterParameters, CyclesOfCostsAndSizes) {
    // Starting one below the minimum makes the first step land on it. prossimoValore advances v in
    // place and wraps past the maximum; componiSchedina returns the cost really used, which feeds
    // the next step. Between 63 and 70, 65 steps to 66, which is no table cost, so 70 comes back
    // and the next step wraps to 63.
    auto ciclo = [](int minimo, int massimo, int quanti) {
        std::vector<int> out;
        int v = minimo - 1;
        for (int i = 0; i < quanti; ++i) {
            prossimoValore(v, false, 0, minimo, massimo);
            std::array<int, 6> p{};
            v = componiSchedina(v, minimo, massimo, p);
            out.push_back(v);
        }
        return out;
    };
    EXPECT_EQ(ciclo(63, 70, 6), (std::vector<int>{63, 64, 65, 70, 63, 64}));
    EXPECT_EQ(ciclo(5, 8, 5), (std::vector<int>{5, 7, 8, 5, 7}));
    EXPECT_EQ(ciclo(28, 29, 3), (std::vector<int>{28, 29, 28}));
    int n = 8;
    std::vector<int> dimensioni;
    // n is never assigned here, yet the sizes advance: prossimoValore updates its argument as well
    // as returning it. Sizes take every value in the range, with no cost table to skip through.
    for (int i = 0; i < 4; ++i) dimensioni.push_back(prossimoValore(n, false, 0, 9, 11));
    EXPECT_EQ(dimensioni, (std::vector<int>{9, 10, 11, 9}));
    // The number count is padded to two digits, and the pair after G is the guarantee and its
    // condition: a reduced 5 if 6 ends in 56, an orthogonal 4 if 4 in 44.
    EXPECT_EQ(codiceBanco(false, 7, 2, 5), "R6N07F2G56");
    EXPECT_EQ(codiceBanco(true, 12, 0, 4), "O6N12F0G44");
    EXPECT_EQ(descrizioneBanco(true, 3), "Ridotto Gar. di 1 '3' con 3 N\xC2\xB0");
}

namespace {

// Each test gets a new fixture with 1 to 30 in the forecast, 7 and 8 of them fixed, so changing pr
// or g in one test does not reach the next.
struct Generazione : ::testing::Test {
    test::TempDataRoot d;
    preview::cPrinterPreview doc;
    print::GenerazioneBanco g;
    print::OpzioniBanco o;
    print::DatiRicevuta ricevuta;
    StatiNumeri pr{};
    void SetUp() override {
        ASSERT_TRUE(print::apriDocumentoStampa(doc, preview::InfoStampante::a4()));
        o.CostoColonna = Currency::fromUnits(5000);
        combinazioniSei(o.TabellaCombinazioni_);
        for (int n = 1; n <= 30; ++n) pr[static_cast<std::size_t>(n)] = 1;
        pr[7] = pr[8] = 2;
    }
    std::vector<BloccoSistema> blocchi() { return leggiBlocchi(g.cpova); }
};

}  // namespace

TEST_F(Generazione, OrthogonalSystemsCycleTheirSizesWithTheFixedNumbers) {
    pr[7] = pr[8] = 1;  // the five-if-five family is built without fixed numbers
    ParametriBanco p;
    p.tipo = TipoBanco::Ridotti;
    p.ortogonale = true;
    p.garanzia = 5;
    p.sistemi = 4;
    p.numeriMinMax = true;
    p.numeriMin = 9, p.numeriMax = 11;
    // Names count on from this value, so the first system is N2.
    g.NumeroProgressivoStampa = 1;  // after "Azzera Nomi"
    auto e = generaBanco(pr, p, g, o, doc, ricevuta, d.root());
    EXPECT_EQ(e.generati, 4) << e.titolo;
    EXPECT_TRUE(e.titolo.empty());
    auto bb = blocchi();
    ASSERT_EQ(bb.size(), 4u);
    const int dimensioni[] = {9, 10, 11, 9};
    for (std::size_t i = 0; i < bb.size(); ++i) {
        // The header must agree with the block itself: conteggi[1] with the numbers played in its
        // states, conteggi[2] with the columns that follow.
        EXPECT_EQ(bb[i].testa.conteggi[1], dimensioni[i]);
        EXPECT_EQ(contaPronostico(bb[i].testa.stati).giocati(), dimensioni[i]);
        EXPECT_EQ(static_cast<std::int32_t>(colonneBlocco(bb[i]).size()), bb[i].testa.conteggi[2]);
        EXPECT_EQ(bb[i].testa.descrizione, "Ridotto Gar. di 1 '5' con 5 N\xC2\xB0");
        for (const Colonna& c : colonneBlocco(bb[i]))
            for (std::uint8_t n : c) EXPECT_NE(bb[i].testa.stati[n], 0);
    }
    EXPECT_EQ(g.righe[0][0], "N2");
    EXPECT_EQ(e.prono.size(), 4u);
    EXPECT_EQ(e.prono[0], rigaStati(bb[0].testa.stati));
}

TEST_F(Generazione, OneLookupPerKeyGivesTheSameBlocks) {
    ParametriBanco p;
    p.tipo = TipoBanco::Ridotti;
    p.ortogonale = true;
    p.garanzia = 4;
    p.sistemi = 6;
    p.numeri = 10;
    p.seme = 42;
    pr[7] = pr[8] = 1;  // the catalogue's orthogonal systems have no fixed numbers
    auto e1 = generaBanco(pr, p, g, o, doc, ricevuta, d.root());
    // Kept as the reference. The second run has a new GenerazioneBanco and document and the same
    // seed, so only the lookup mode differs and the text must match byte for byte.
    const auto prima = g.cpova;
    print::GenerazioneBanco h;
    preview::cPrinterPreview doc2;
    ASSERT_TRUE(print::apriDocumentoStampa(doc2, preview::InfoStampante::a4()));
    p.unaRicercaPerChiave = false;
    auto e2 = generaBanco(pr, p, h, o, doc2, ricevuta, d.root());
    EXPECT_EQ(e1.generati, e2.generati);
    EXPECT_EQ(e1.generati, 6);
    EXPECT_EQ(prima, h.cpova);
}

TEST_F(Generazione, MissingCatalogueSystemsAreCountedInTheNotice) {
    ParametriBanco p;
    p.tipo = TipoBanco::Ridotti;
    p.garanzia = 5;  // reduced 5 if 6 with two fixed numbers on 27 more: an external file
    p.numeri = p.numeriMin = p.numeriMax = 29;
    p.sistemi = 3;
    auto e = generaBanco(pr, p, g, o, doc, ricevuta, d.root());
    EXPECT_EQ(e.generati, 0);
    EXPECT_EQ(e.titolo, "Presenze non Sufficienti:");
    EXPECT_EQ(e.righe[0], "Sistemi generati 0 Su 3");
    p.numeri = 40;  // more numbers than the forecast has
    auto f = generaBanco(pr, p, g, o, doc, ricevuta, d.root());
    EXPECT_EQ(f.titolo, "Numeri Insufficienti:");
    EXPECT_TRUE(f.tornaImpostazioni);
}

TEST_F(Generazione, IntegralAndSingleSlips) {
    ParametriBanco p;
    p.tipo = TipoBanco::Integrali;
    p.sistemi = 3;
    p.numeri = 9;
    auto e = generaBanco(pr, p, g, o, doc, ricevuta, d.root());
    EXPECT_EQ(e.generati, 3);
    for (const auto& b : blocchi()) {
        EXPECT_EQ(b.testa.descrizione, "Integrale");
        ASSERT_EQ(b.corpo.size(), 1u);
        // An integral block is a single row of its nine numbers; both fixed ones must be there
        // whichever others were chosen.
        EXPECT_NE(b.corpo[0].find(" 7  8 "), std::string::npos);
    }
    EXPECT_EQ(e.prono.size(), 3u);

    print::GenerazioneBanco h;
    ParametriBanco q;
    q.tipo = TipoBanco::Singole;
    q.sistemi = 5;
    q.costoMinMax = true;
    q.costoMin = 28, q.costoMax = 36;
    auto s = generaBanco(pr, q, h, o, doc, ricevuta, d.root());
    EXPECT_EQ(s.generati, 5);
    EXPECT_TRUE(s.prono.empty());
    // The table costs from 28 to 36 are 28, 29, 35 and 36, so the fifth slip begins the cycle
    // again.
    const int costi[] = {28, 29, 35, 36, 28};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(h.ColonneSchedineBanco[static_cast<std::size_t>(i)], costi[i - 1]);
        const auto& sch = h.SchedineBanco[static_cast<std::size_t>(i)];
        for (int j = 1; j <= 5; ++j) {
            // A zero first number marks an unused panel. The others must differ from every earlier
            // panel of the slip, and each holds the fixed 7 exactly once.
            if (sch[static_cast<std::size_t>(j)][1] == 0) continue;
            for (int a = 1; a < j; ++a)
                EXPECT_FALSE(std::equal(sch[static_cast<std::size_t>(a)].begin() + 1,
                                        sch[static_cast<std::size_t>(a)].begin() + 11,
                                        sch[static_cast<std::size_t>(j)].begin() + 1));
            EXPECT_EQ(std::count(sch[static_cast<std::size_t>(j)].begin() + 1,
                                 sch[static_cast<std::size_t>(j)].end(), 7),
                      1);
        }
    }
    // Too few numbers for one slip's cost: the amounts are compared.
    StatiNumeri sei{};
    for (int n = 1; n <= 6; ++n) sei[static_cast<std::size_t>(n)] = 1;
    print::GenerazioneBanco k;
    q.costoMinMax = false;
    // Two columns take two different panels of six, but six numbers make only one combination.
    // Clearing the sixth leaves five, too few for even one panel.
    q.costoFisso = 2;
    EXPECT_EQ(generaBanco(sei, q, k, o, doc, ricevuta, d.root()).titolo, "Numeri Insufficienti:");
    sei[6] = 0;
    EXPECT_EQ(generaBanco(sei, q, k, o, doc, ricevuta, d.root()).titolo, "Numeri Insufficienti:");
}

TEST_F(Generazione, AStopEndsTheRunWithoutNotice) {
    ParametriBanco p;
    p.tipo = TipoBanco::Ridotti;
    p.ortogonale = true;
    p.garanzia = 4;
    p.sistemi = 10;
    p.numeri = 12;
    pr[7] = pr[8] = 1;
    std::stop_source stop;
    // Requested before the run starts, so at most one system may still come out. Ten were asked
    // for, yet the shortfall raises no title: fermato alone reports it.
    stop.request_stop();
    auto e = generaBanco(pr, p, g, o, doc, ricevuta, d.root(), {}, stop.get_token());
    EXPECT_TRUE(e.fermato);
    EXPECT_LE(e.generati, 1);
    EXPECT_TRUE(e.titolo.empty());
}
