// The delay windows' core: typed values, the checks of the rows of limits,
// the pair-delay rule at its edges, and the archive statistics computed in
// one pass against a walk back over the earlier draws.
#include <gtest/gtest.h>

#include <vector>

#include "core/condition_windows/delay_windows.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_distances.h"
#include "core/conditions/values_testutil.h"
#include "core/estrazioni_testutil.h"

namespace klb {
namespace {

using test::col;

TEST(normalizzaValore, Table) {
    const std::pair<const char*, const char*> casi[] = {
        {"0007", "7"},  {"12.345", "12,34"}, {".5", "0,5"},      {"", "0"},
        {"   ", "0"},   {"0,5", "0,5"},      {",25", "0,25"},    {"007,5", "7,5"},
        {" 12 ", "12"}, {"1,2,3", "1,2,"},   {"10000", "10000"}, {"000", "0"}};
    for (const auto& [in, out] : casi) EXPECT_EQ(normalizzaValore(in), out) << '"' << in << '"';
}

TEST(ValoreDigitato, CommitRules) {
    struct Caso {
        const char* in;
        std::int64_t tetto;
        const char* sost;
        const char* testo;
        std::int64_t centesimi;
    };
    const Caso casi[] = {
        {"10001", 10000, "9999", "9999", 999900},
        {"10000", 10000, "9999", "10000", 1000000},
        {"12345", 10000, "9999", "9999", 999900},
        {"0007", 10000, "9999", "7", 700},
        {"", 10000, "9999", "0", 0},
        {"0,00", 10000, "9999", "0", 0},
        {"12,345", 10000, "9999", "12,34", 1234},
        {",5", 10000, "9999", "0,5", 50},
        {"10000,5", 10000, "9999", "10000,5", 1000050},
        {"150000", 100000, "99999", "99999", 9999900},
        {"100000", 100000, "99999", "100000", 10000000},
        {"12345678", 10000, "9999", "9999", 999900},  // cut to seven characters first
    };
    for (const auto& k : casi) {
        const auto v = valoreDigitato(k.in, k.tetto, k.sost);
        ASSERT_TRUE(v) << k.in;
        EXPECT_EQ(v->testo, k.testo) << k.in;
        EXPECT_EQ(v->centesimi, k.centesimi) << k.in;
    }
    EXPECT_FALSE(valoreDigitato("12a"));
    EXPECT_FALSE(valoreDigitato("abc"));
    EXPECT_EQ(testoCentesimi(1250), "12,5");
    EXPECT_EQ(testoCentesimi(5), "0,05");
    EXPECT_EQ(testoCentesimi(100), "1");
}

// What the floating editors take: digits within the field's limits, or a
// message naming what is refused.
TEST(ControllaDigitato, AcceptsTheFieldOrSaysWhy) {
    struct Caso {
        const char* in;
        std::int64_t massimo;
        bool decimali;
        const char* testo;  // nullptr: refused
        std::int64_t centesimi;
        const char* errore;
    };
    const Caso casi[] = {
        {"0007", 10000, false, "7", 700, ""},
        {"", 10000, false, "0", 0, ""},
        {" 12 ", 10000, false, "12", 1200, ""},
        {"10000", 10000, false, "10000", 1000000, ""},
        {"00000012", 10000, false, "12", 1200, ""},  // long, but within the field
        {"10000,5", 10000, true, "10000,5", 1000050, ""},
        {",25", 10000, true, "0,25", 25, ""},
        {"150000", 100000, false, nullptr, 0, "Valore troppo alto: 150000 (massimo 100000)"},
        {"10001", 10000, false, nullptr, 0, "Valore troppo alto: 10001 (massimo 10000)"},
        {"99999", 10000, false, nullptr, 0, "Valore troppo alto: 99999 (massimo 10000)"},
        {"abc", 10000, false, nullptr, 0, "Carattere non ammesso: \"a\" (solo cifre)"},
        {"-5", 10000, false, nullptr, 0, "Carattere non ammesso: \"-\" (solo cifre)"},
        {"1x2", 10000, false, nullptr, 0, "Carattere non ammesso: \"x\" (solo cifre)"},
        {"1,5", 10000, false, nullptr, 0, "Carattere non ammesso: \",\" (solo cifre)"},
        {"1,5,", 10000, true, nullptr, 0,
         "Carattere non ammesso: \",\" (solo cifre e una virgola)"},
        {"2\xC3\xA8", 10000, false, nullptr, 0, "Carattere non ammesso: \"\xC3\xA8\" (solo cifre)"},
        {"12,345", 10000, true, nullptr, 0, "Al massimo due decimali"},
    };
    for (const Caso& k : casi) {
        const ControlloDigitato c = controllaDigitato(k.in, k.massimo, k.decimali);
        EXPECT_EQ(c.errore, k.errore) << k.in;
        ASSERT_EQ(c.valore.has_value(), k.testo != nullptr) << k.in;
        if (!k.testo) continue;
        EXPECT_EQ(c.valore->testo, k.testo) << k.in;
        EXPECT_EQ(c.valore->centesimi, k.centesimi) << k.in;
        EXPECT_EQ(c.valore->intero, k.centesimi / 100) << k.in;
    }
}

// Code 142 at the edges of its ranges (one row, the pair 1-2 of the column
// 1 2 ...; every other row empty, so untested).
TEST(RitardoAmbiRegola, RangeEdges) {
    struct Caso {
        const char* perche;
        std::int32_t ritardo;
        std::array<std::int32_t, 9> riga;
        std::int32_t livello;
        bool passa;
        int recuperoAlLivello;  // -1 none
    };
    const Caso casi[] = {
        {"0..10 holds 0", 0, {0, 0, 10}, 0, true, -1},
        {"0..10 holds 10", 10, {0, 0, 10}, 0, true, -1},
        {"0..10 refuses 11", 11, {0, 0, 10}, 0, false, -1},
        {"another range holds 11", 11, {0, 0, 10, 0, 0, 11, 20}, 0, true, -1},
        {"range 2 and recovery: plain pass", 15, {0, 0, 5, 10, 20, 0, 0, 12, 18}, 4, true, -1},
        {"recovery only", 15, {0, 0, 5, 0, 0, 0, 0, 12, 18}, 4, true, 4},
        {"recovery at level 0 passes", 15, {0, 0, 5, 0, 0, 0, 0, 12, 18}, 0, true, 0},
        {"outside every range", 30, {0, 0, 5, 0, 0, 0, 0, 12, 18}, 4, false, -1},
        {"Min only: not in use", 30, {0, 40, 0}, 0, true, -1},
        {"all-zero row untested", 1234, {}, 0, true, -1},
    };
    for (const auto& k : casi) {
        std::vector<std::int32_t> ambi(9091, 0);
        ambi[102] = k.ritardo;
        std::vector<std::array<std::int32_t, 9>> limiti(16);
        std::vector<std::int32_t> livelli(16, 0);
        limiti[1] = k.riga;
        livelli[1] = k.livello;
        std::vector<std::int32_t> recuperi(41, 0);
        ContestoValori ctx;
        ctx.RitardoAmbi = ambi;
        EXPECT_EQ(verificaRitardoAmbi(col({1, 2, 3, 4, 5, 6}), ctx, limiti, livelli, recuperi),
                  k.passa)
            << k.perche;
        for (int l = 0; l <= 40; ++l)
            EXPECT_EQ(recuperi[static_cast<std::size_t>(l)], l == k.recuperoAlLivello ? 1 : 0)
                << k.perche;
    }
}

TEST(ControlliLimiti, MessagesAndRows) {
    std::vector<std::array<std::int32_t, 9>> r(16);
    EXPECT_FALSE(intervalliInvertiti(r));
    EXPECT_FALSE(limitiErrati(r));
    r[2][3] = 7;  // range 2 of "Ritardo Ambo 1-3": Min 7, Max 5
    r[2][4] = 5;
    auto e = intervalliInvertiti(r);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->riga, 2);
    EXPECT_EQ(e->titolo, "Errore:");
    EXPECT_EQ(e->testo,
              "Errore di intervalli..\nErrore di inserimento somma ammessa\n"
              "il valore Minimo è superiore a quello Massimo\n");
    r[2][4] = 0;  // Min 5 with Max 0 passes the first check, not the second
    r[2][3] = 5;
    EXPECT_FALSE(intervalliInvertiti(r));
    e = limitiErrati(r);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->riga, 2);
    EXPECT_EQ(e->testo.substr(0, e->testo.find('\n')), "Nella colonna N\xC2\xB0 3");

    // Currency rows (Ritardi Vari) follow the same rules.
    std::vector<std::array<Currency, 9>> rv(6);
    rv[4][1] = Currency::fromWhole(10);
    rv[4][2] = Currency::fromWhole(5);
    ASSERT_TRUE(intervalliInvertiti(rv));
    EXPECT_EQ(intervalliInvertiti(rv)->riga, 4);
}

TEST(ControlliLimiti, RecoveryWithoutLevelAskedRowByRow) {
    std::vector<std::array<std::int32_t, 9>> r(16);
    std::vector<std::int32_t> l(16, 0);
    r[1][8] = 10;  // recovery 0..10, no level
    r[5][7] = 2;
    r[5][8] = 9;
    l[7] = 12;  // a level without recovery values goes back to 0
    std::vector<int> chiesti;
    EXPECT_TRUE(livelliRecupero(r, l, [&](int row) {
        chiesti.push_back(row);
        return false;  // "No": the row keeps level 0
    }));
    EXPECT_EQ(chiesti, (std::vector<int>{1, 5}));
    EXPECT_EQ(l[7], 0);
    EXPECT_FALSE(livelliRecupero(r, l, [](int row) { return row == 5; }));
}

// --- statistics ---------------------------------------------------------

// A small pool makes repeats and short delays frequent.
std::vector<Estrazione> estrazioniCasuali(int n, std::uint64_t seme) {
    return test::estrazioniCasuali(n, seme, 20);
}

// The walk back from draw j - 1 to draw 1, as the delays were first defined.
std::int32_t ritardoIndietro(const std::vector<Estrazione>& f, std::size_t j, int a, int b) {
    for (std::size_t m = j - 1; m >= 1; --m) {
        const Colonna& c = f[m - 1].numeri;
        const bool ha = std::find(c.begin(), c.end(), a) != c.end() &&
                        (b == 0 || std::find(c.begin(), c.end(), b) != c.end());
        if (ha) return static_cast<std::int32_t>(j - 1 - m);
    }
    return static_cast<std::int32_t>(j - 1);
}

TEST(StatisticheRitardi, OnePassEqualsTheBackwardWalk) {
    const auto f = estrazioniCasuali(400, 7);
    const auto amb = ritardiAmbateEstrazioni(f);
    const auto ambi = ritardiAmbiEstrazioni(f);
    for (std::size_t j = 2; j <= f.size(); ++j) {
        const Colonna& c = f[j - 1].numeri;
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(amb[j - 1][static_cast<std::size_t>(i)], ritardoIndietro(f, j, c[i], 0)) << j;
        for (int k = 0; k < 15; ++k) {
            const auto p = kCoppiePosizioni[static_cast<std::size_t>(k)];
            ASSERT_EQ(ambi[j - 1][static_cast<std::size_t>(k)],
                      ritardoIndietro(f, j, c[p.i - 1], c[p.j - 1]))
                << j << " pair " << k;
        }
    }
}

// A draw's delay sum is the one a developed column equal to it would have
// had before it came out: the archive's own delay scan over the draws
// before it gives the same sum.
TEST(StatisticheRitardi, PastDrawsTakeTheConditionsOwnDelays) {
    const auto f = estrazioniCasuali(60, 11);
    const auto amb = ritardiAmbateEstrazioni(f);
    for (std::size_t j = 2; j <= f.size(); ++j) {
        std::array<std::int32_t, 91> last{};
        for (std::size_t m = 1; m < j; ++m)
            for (auto n : f[m - 1].numeri) last[n] = static_cast<std::int32_t>(m);
        for (int i = 0; i < 6; ++i) {
            const auto n = f[j - 1].numeri[static_cast<std::size_t>(i)];
            const std::int32_t scan = static_cast<std::int32_t>(j - 1) - last[n];  // RitardoAmbate
            EXPECT_EQ(amb[j - 1][static_cast<std::size_t>(i)], scan);
        }
    }
}

TEST(StatisticheRitardi, AmbataFiguresOnAFixture) {
    // Draw 3 repeats draw 2: not counted, but time goes on.
    std::vector<Estrazione> f(5);
    f[0].numeri = col({1, 2, 3, 4, 5, 6});
    f[1].numeri = col({1, 2, 3, 7, 8, 9});     // 0+0+0+1+1+1 = 3
    f[2].numeri = col({1, 2, 3, 7, 8, 9});     // repeat: value 0, not counted
    f[3].numeri = col({4, 5, 6, 10, 11, 12});  // 2+2+2+3+3+3 = 15
    f[4].numeri = col({1, 2, 3, 4, 5, 6});     // 1+1+1+0+0+0 = 3
    f[4].data = "03-01-2026";
    const auto st = statisticheAmbata(f);
    EXPECT_EQ(st.N, 5);
    ASSERT_EQ(st.righe.size(), 301u);
    EXPECT_EQ(st.righe[0].usciti, 0);
    EXPECT_EQ(st.righe[0].ritardo, 5);
    EXPECT_EQ(st.righe[3].usciti, 2);
    EXPECT_EQ(st.righe[3].ritardo, 1);  // the value of the last draw shows 1
    EXPECT_EQ(st.righe[3].ritMax, 1);   // one counted draw between its two
    EXPECT_EQ(st.righe[15].usciti, 1);
    EXPECT_EQ(st.righe[15].ritardo, 2);
    EXPECT_EQ(st.righe[15].ritMax, 1);  // the run from the window's start
    EXPECT_EQ(st.righe[3].frequenza, "2,50");
    EXPECT_EQ(st.righe[3].percentuale, "40,0");
    EXPECT_EQ(st.etichette, (std::vector<std::int64_t>{1, 1, 1, 0, 0, 0, 3}));
    EXPECT_EQ(st.ultimaNumeri, "01-02-03-04-05-06");
    EXPECT_EQ(st.ultimaData, "03-01-2026");
    EXPECT_FALSE(st.finestraRidotta);

    const auto vuota = statisticheAmbata({});
    EXPECT_EQ(vuota.righe[10].ritardo, 0);
    EXPECT_EQ(vuota.etichette, std::vector<std::int64_t>(7, 0));
}

TEST(StatisticheRitardi, PairGridHasRowZeroAndTheWindowOf5000) {
    std::vector<Estrazione> f(3);
    f[0].numeri = col({1, 2, 3, 4, 5, 6});
    f[1].numeri = col({1, 2, 7, 8, 9, 10});     // pair 1-2 (1 2) was in the draw before: 0
    f[2].numeri = col({1, 7, 20, 30, 40, 50});  // pair 1-2 (1 7): 0; pair 1-3 (1 20): 2
    const auto st = statisticheAmbo(f, 1);
    ASSERT_EQ(st.righe.size(), 3001u);
    EXPECT_EQ(st.righe[0].usciti, 2);
    EXPECT_EQ(st.righe[0].ritardo, 1);
    EXPECT_EQ(st.etichette[0], 0);
    EXPECT_EQ(st.etichette[1], 2);
    const auto big = estrazioniCasuali(5003, 3);
    const auto s2 = statisticheAmbo(big, 15);
    EXPECT_TRUE(s2.finestraRidotta);
    EXPECT_EQ(s2.N, 5000);
    std::int64_t contate = 0;
    for (const auto& r : s2.righe) contate += r.usciti;
    EXPECT_EQ(contate, 4999);  // every draw but the first of the window
}

TEST(StatisticheRitardi, RitardiVariRowsFollowTheScan) {
    std::vector<Estrazione> f(3);
    f[0].numeri = col({1, 2, 3, 4, 5, 6});
    f[1].numeri = col({1, 7, 8, 9, 10, 11});
    f[2].numeri = col({1, 2, 12, 13, 14, 15});
    const auto r = statisticheRitardiVari(f);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].celle[0], "1");
    EXPECT_EQ(r[0].celle[1], "01-02-03-04-05-06");
    EXPECT_EQ(r[0].celle[2], " 6");  // six first appearances
    EXPECT_EQ(r[0].celle[3], "18");  // 6 x 3 / 1
    EXPECT_EQ(r[0].celle[5], " 0");
    EXPECT_EQ(r[2].celle[2], " 9");  // 1 thrice, 2 twice, four first ones
    EXPECT_EQ(r[2].celle[5], " 9");  // 2 waited 1; 12..15 waited 2 each; 1 none
    EXPECT_EQ(r[2].celle[4], " 0");  // every number of the last draw has delay 0
    EXPECT_EQ(r[0].celle[4], " 8");  // 3, 4, 5, 6 wait 2 draws each
    EXPECT_TRUE(statisticheRitardiVari({}).empty());
}

}  // namespace
}  // namespace klb
