#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/textfile.h"
#include "core/estrazioni_testutil.h"
#include "core/stats/spy_numbers.h"
#include "core/stats/spy_reference.h"
#include "core/stats/superstar_jolly.h"
#include "core/testutil.h"

namespace klb {
namespace {

Estrazione draw(std::array<int, 6> n, int jolly = 0, int superstar = 0, std::string data = {}) {
    Estrazione e;
    for (std::size_t i = 0; i < 6; ++i) e.numeri[i] = static_cast<std::uint8_t>(n[i]);
    e.jolly = jolly;
    e.superstar = superstar;
    e.data = std::move(data);
    return e;
}

std::array<bool, 6> ticks(std::initializer_list<int> k) {
    std::array<bool, 6> t{};
    for (int x : k) t[static_cast<std::size_t>(x - 1)] = true;
    return t;
}

void attendiUguali(const RisultatoSpia& a, const RisultatoSpia& b) {
    ASSERT_EQ(a.esaminate, b.esaminate);
    for (std::size_t s = 1; s <= 90; ++s) {
        ASSERT_EQ(a.spia[s].uscite, b.spia[s].uscite) << "spy " << s;
        ASSERT_EQ(a.spia[s].numeri, b.spia[s].numeri) << "spy " << s;
        ASSERT_EQ(a.spia[s].conteggi, b.spia[s].conteggi) << "spy " << s;
    }
}

// --- spy numbers -----------------------------------------------------------

TEST(NumeriSpia, UnaPassataUgualeAlleNovantaPassate) {
    const auto draws = test::estrazioniCasuali(700, 11);
    const auto pochi = test::estrazioniCasuali(40, 5, 20);  // many ties, few numbers
    for (const auto& t : {ticks({1}), ticks({1, 2, 3}), ticks({6}), ticks({2, 4, 5}),
                          ticks({1, 2, 3, 4, 5, 6}), ticks({})})
        for (bool piu : {true, false}) {
            attendiUguali(calcolaSpia(draws, t, piu), test::camminoSpia(draws, t, piu));
            attendiUguali(calcolaSpia(pochi, t, piu), test::camminoSpia(pochi, t, piu));
        }
}

TEST(NumeriSpia, EstrazioniEsaminate) {
    // Each draw carries its own index's spy; the last three are never spy draws.
    std::vector<Estrazione> v;
    for (int i = 0; i < 1000; ++i) v.push_back(draw({1 + i % 90, 0, 0, 0, 0, 0}));
    const auto r = calcolaSpia(v, ticks({1, 2, 3}), true);
    EXPECT_EQ(r.esaminate, 997);
    std::int32_t totale = 0;
    for (std::size_t s = 1; s <= 90; ++s) totale += r.spia[s].uscite;
    EXPECT_EQ(totale, 997);
    // Draw 998 (index 997) carries 1 + 997 % 90 = 8, so spy 8 lost a draw.
    EXPECT_EQ(r.spia[8].uscite, 11);
    EXPECT_EQ(r.spia[6].uscite, 12);
    // Only the sixth: all draws but the last are spy draws, and the sixth
    // draw after them is counted only when it exists.
    const auto sesta = calcolaSpia(v, ticks({6}), true);
    EXPECT_EQ(sesta.esaminate, 999);
    EXPECT_EQ(calcolaSpia(v, {}, true).esaminate, 1000);
    const std::vector<Estrazione> due(2, draw({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(calcolaSpia(due, ticks({1, 2, 3}), true).esaminate, 0);
}

TEST(NumeriSpia, SpiaConsecutivaEUltimaSeguenteFuori) {
    const std::vector<Estrazione> v = {draw({17, 20, 30, 40, 50, 60}),
                                       draw({17, 21, 31, 41, 51, 61}), draw({1, 2, 3, 4, 5, 6})};
    const auto r = calcolaSpia(v, ticks({1}), true);
    EXPECT_EQ(r.esaminate, 2);
    const ClassificaSpia& c = r.spia[17];
    EXPECT_EQ(c.uscite, 2);
    // 17 itself counted from draw 2; draw 3 counted for the second appearance.
    EXPECT_EQ(c.numeri, (std::array<int, 10>{1, 2, 3, 4, 5, 6, 17, 21, 31, 41}));
    EXPECT_EQ(c.conteggi, (std::array<std::int32_t, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // With the second draw after ticked too, only the first appearance is a
    // spy draw, and both its following draws count.
    const auto r2 = calcolaSpia(v, ticks({1, 2}), true);
    EXPECT_EQ(r2.esaminate, 1);
    EXPECT_EQ(r2.spia[17].uscite, 1);
    EXPECT_EQ(r2.spia[17].conteggi[0], 1);
    EXPECT_EQ(r2.spia[17].numeri[0], 1);
}

TEST(NumeriSpia, ClassificaPariMaiUscitaEPostiVuoti) {
    std::array<std::int32_t, 91> c{};
    c[40] = 3;
    c[12] = 3;
    c[5] = 1;
    ClassificaSpia piu, meno, vuota, vuotaMeno;
    classificaSpia(c, true, piu);
    EXPECT_EQ(piu.numeri, (std::array<int, 10>{12, 40, 5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(piu.conteggi, (std::array<std::int32_t, 10>{3, 3, 1, 0, 0, 0, 0, 0, 0, 0}));
    classificaSpia(c, false, meno);
    EXPECT_EQ(meno.numeri, (std::array<int, 10>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
    classificaSpia({}, true, vuota);
    EXPECT_EQ(vuota.numeri, (std::array<int, 10>{}));
    classificaSpia({}, false, vuotaMeno);
    EXPECT_EQ(vuotaMeno.numeri, (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // A count above the old sentinel never brings a taken number back.
    std::array<std::int32_t, 91> grandi;
    grandi.fill(20000);
    grandi[3] = 50;
    ClassificaSpia g;
    classificaSpia(grandi, false, g);
    EXPECT_EQ(g.numeri, (std::array<int, 10>{3, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(NumeriSpia, EstrazioniPiuRecentiEPeriodo) {
    auto v = test::estrazioniCasuali(kEstrazioniSpia + 500, 3);
    v.front().data = "01-01-1990";
    v[500].data = "02-02-2000";
    v.back().data = "03-03-2020";
    const auto usate = estrazioniSpia(v);
    ASSERT_EQ(usate.size(), static_cast<std::size_t>(kEstrazioniSpia));
    EXPECT_EQ(usate.data(), v.data() + 500);
    EXPECT_EQ(periodoSpia(usate),
              (std::array<std::string, 2>{" Dal  02-02-2000", " al  03-03-2020"}));
    EXPECT_EQ(periodoSpia({})[0], std::string(27, '-'));
    EXPECT_EQ(estrazioniSpia(std::span(v).first(10)).size(), 10u);
}

// --- SuperStar and Jolly -----------------------------------------------------

TEST(SuperStarJolly, FigureDiUnValore) {
    std::vector<Estrazione> v;
    for (int i = 1; i <= 10; ++i)
        v.push_back(draw({1, 2, 3, 4, 5, 6}, i == 3 || i == 7 ? 33 : 50 + i));
    const auto f = figureSpeciale(v, NumeroSpeciale::Jolly);
    EXPECT_EQ(f.N, 10);
    const auto t = tabellaSpeciale(f);
    ASSERT_EQ(t.testi.size(), 91u);
    EXPECT_EQ(t.testi[33], (std::vector<std::string>{" 33", " 2", "5,00", " 3", " 3", "0,60"}));
    EXPECT_EQ(t.livelli[32], 0);
    // Never out: Ritardo N; only out at the last draw: Ritardo 0, Rit.Max the draws before.
    EXPECT_EQ(t.testi[1], (std::vector<std::string>{" 1", " 0", "0,00", " 10", " 0", "0,00"}));
    EXPECT_EQ(t.testi[60][3], " 0");
    EXPECT_EQ(t.testi[60][4], " 9");
}

TEST(SuperStarJolly, SuperStarSaltaLeEstrazioniPrecedenti) {
    std::vector<Estrazione> v;
    for (int i = 0; i < 100; ++i) v.push_back(draw({1, 2, 3, 4, 5, 6}, 7, i < 40 ? 0 : 1 + i % 80));
    v[70].superstar = 0;   // a later draw without it still counts
    v[80].superstar = 95;  // out of range: counts as no value
    const auto ss = figureSpeciale(v, NumeroSpeciale::SuperStar);
    EXPECT_EQ(ss.N, 60);
    EXPECT_EQ(ss.figure[90].Ritardo, 60);  // never out
    EXPECT_EQ(ss.figure[0].Usciti, 1);
    // The draw of index 99 carries 20; 19 (index 98) is one older.
    EXPECT_EQ(ss.figure[20].Ritardo, 0);
    EXPECT_EQ(ss.figure[19].Ritardo, 1);
    const auto jo = figureSpeciale(v, NumeroSpeciale::Jolly);
    EXPECT_EQ(jo.N, 100);
    EXPECT_EQ(jo.figure[7].Usciti, 100);
    EXPECT_EQ(jo.figure[90].Ritardo, 100);
}

TEST(SuperStarJolly, SelezioneVuota) {
    for (auto q : {NumeroSpeciale::SuperStar, NumeroSpeciale::Jolly}) {
        const auto f = figureSpeciale({}, q);
        EXPECT_EQ(f.N, 0);
        const auto t = tabellaSpeciale(f);
        ASSERT_EQ(t.testi.size(), 91u);
        for (std::size_t r = 1; r <= 90; ++r) {
            EXPECT_EQ(t.testi[r][1], " 0");
            EXPECT_EQ(t.testi[r][2], "0,00");
            EXPECT_EQ(t.testi[r][3], " 0");
            EXPECT_EQ(t.testi[r][5], "0,00");
        }
        // No SuperStar in any draw: nothing counted, no division by zero.
        const std::vector<Estrazione> vecchie(5, draw({1, 2, 3, 4, 5, 6}, 9, 0));
        EXPECT_EQ(figureSpeciale(vecchie, NumeroSpeciale::SuperStar).N, 0);
    }
}

TEST(SuperStarJolly, FileDiTestoETitoli) {
    test::TempDir tmp;
    std::vector<Estrazione> v;
    for (int i = 0; i < 30; ++i) v.push_back(draw({1, 2, 3, 4, 5, 6}, 1 + i % 90, 1 + i % 12));
    for (auto q : {NumeroSpeciale::SuperStar, NumeroSpeciale::Jolly}) {
        const auto l = layoutSpeciale(q);
        const auto righe = righeTestoTabella(tabellaSpeciale(figureSpeciale(v, q)).testi, l.testo);
        ASSERT_EQ(righe.size(), 94u);
        EXPECT_EQ(righe[0], rigaVersioneEstralia());
        EXPECT_EQ(righe[1], "");
        EXPECT_EQ(righe[2], std::string(33, ' ') + titoloSpeciale(q));
        for (std::size_t r = 3; r < righe.size(); ++r) EXPECT_EQ(righe[r].size(), 90u) << r;
        EXPECT_EQ(righe[3].substr(0, 21), "Val            Usciti");
        EXPECT_EQ(l.stampa.titolo.testo, titoloSpeciale(q));
    }
    // Saved whole, and a save that cannot be made says so.
    const auto t = tabellaSpeciale(figureSpeciale(v, NumeroSpeciale::Jolly)).testi;
    std::string errore;
    EXPECT_TRUE(salvaTabellaTesto(tmp.path() / "j.txt", t,
                                  layoutSpeciale(NumeroSpeciale::Jolly).testo, &errore));
    EXPECT_FALSE(salvaTabellaTesto(tmp.path() / "j.txt" / "k.txt", t,
                                   layoutSpeciale(NumeroSpeciale::Jolly).testo, &errore));
    EXPECT_FALSE(errore.empty());
}

}  // namespace
}  // namespace klb
