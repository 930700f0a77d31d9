// The win graph (best score over every draw of the numbers in play) and the
// system against the archive.
#include <gtest/gtest.h>

#include <random>

#include "core/analysis/archive_compare.h"
#include "core/analysis/win_graph.h"
#include "core/archive/archive_file.h"
#include "core/base/binomial.h"
#include "core/testutil.h"

namespace klb::analysis {
namespace {

// Keeps all columns in memory, none in the working file. The constructor uses EXPECT_TRUE because
// gtest's ASSERT macros return from the function and can't be used in a constructor.
struct Sistema {
    MatriceColonne store;
    std::int32_t n = 0;
    explicit Sistema(const std::vector<Colonna>& col) {
        EXPECT_TRUE(store.alloca(static_cast<std::int32_t>(col.size() + 1)));
        // Store rows count from 1, so n is raised before each write and ends as the number of
        // columns.
        for (const Colonna& c : col) store.scrivi(++n, c);
    }
    // The result points to prev and to this object's store, so both must outlive the call that
    // uses it. A temporary forecast is fine inside the same full expression, as in the refusal
    // checks below.
    DatiGrafico dati(const std::array<std::int32_t, 91>& prev, bool capogiochi,
                     unsigned thread = 0) const {
        return {.pronostico = &prev,
                .conCapogiochi = capogiochi,
                .store = &store,
                .NumColonne = n,
                .ColonneCaricate = n,
                .thread = thread};
    }
};

// The first fisse numbers get state 2 and the others up to k state 1: pronostico(10, 2) marks 1
// and 2 as capogiochi and 3 to 10 as plain numbers.
std::array<std::int32_t, 91> pronostico(int k, int fisse = 0) {
    std::array<std::int32_t, 91> p{};
    for (int i = 1; i <= k; ++i) p[i] = i <= fisse ? 2 : 1;
    return p;
}

TEST(GraficoVincite, UnaColonnaSuSetteNumeri) {
    Sistema s({{1, 2, 3, 4, 5, 6}});
    const auto prev = pronostico(7);
    auto e = graficoVincite(s.dati(prev, false));
    ASSERT_EQ(e.errore, EsitoGrafico::Errore::Nessuno);
    // C(7, 6) = 7 draws. The one without 7 is the column itself and scores 6; each of the other
    // six swaps one of its numbers for 7 and scores 5.
    EXPECT_EQ(e.attese, 7);
    EXPECT_EQ(e.esaminate, 7);
    EXPECT_EQ(e.conti[6], 1);
    EXPECT_EQ(e.conti[5], 6);
    // Three digits before the separator, filled with zeros, and four after it: 1/7 is 014.2857.
    EXPECT_EQ(percentuale(e.conti[6], e.esaminate, 3, 4, '.'), "014.2857");
    EXPECT_EQ(percentuale(e.conti[5], e.esaminate, 3, 4, ','), "085,7143");
    EXPECT_EQ(percentuale(7, 7, 3, 4, '.'), "100.0000");
    EXPECT_EQ(percentuale(0, 7, 3, 4, '.'), "000.0000");
}

TEST(GraficoVincite, CapogiochiERifiuti) {
    Sistema s({{1, 2, 3, 4, 5, 6}});
    auto prev = pronostico(10, 2);
    auto e = graficoVincite(s.dati(prev, true));
    EXPECT_EQ(e.attese, 70);  // C(8, 4)
    EXPECT_EQ(e.esaminate, 70);
    // With the option off the numbers in state 2 are like the others, so all C(10, 6) = 210 draws
    // count.
    EXPECT_EQ(graficoVincite(s.dati(prev, false)).esaminate, 210);

    using E = EsitoGrafico::Errore;
    // Five capogiochi are refused with the option on, while the same forecast passes with it off.
    EXPECT_EQ(graficoVincite(s.dati(pronostico(10, 5), true)).errore, E::TroppiCapogiochi);
    EXPECT_EQ(graficoVincite(s.dati(pronostico(10, 5), false)).errore, E::Nessuno);
    // Five numbers in play can't make a draw of six.
    EXPECT_EQ(graficoVincite(s.dati(pronostico(5), false)).errore, E::PocheNumeri);
    auto d = s.dati(prev, false);
    d.ColonneCaricate = 2;  // one column beyond the store
    EXPECT_EQ(graficoVincite(d).errore, E::TroppeColonne);
}

TEST(GraficoVincite, IndiceUgualeAllaRicercaDiretta) {
    // Random columns on 13 numbers, some with numbers outside the forecast.
    std::mt19937 g(7);
    std::vector<Colonna> col;
    // Each column is the first six of a shuffled 1..16. Numbers 14 to 16 are outside the forecast
    // and can never be hit. The expected counts come from these same columns, so the order that
    // std::shuffle produces doesn't matter.
    for (int j = 0; j < 25; ++j) {
        std::vector<int> v(16);
        for (int i = 0; i < 16; ++i) v[i] = i + 1;
        std::shuffle(v.begin(), v.end(), g);
        Colonna c;
        for (int i = 0; i < 6; ++i) c[i] = static_cast<std::uint8_t>(v[i]);
        std::sort(c.begin(), c.end());
        col.push_back(c);
    }
    Sistema s(col);
    auto prev = pronostico(13, 2);
    for (bool capo : {false, true}) {
        std::array<std::int64_t, 7> attesi{};
        std::vector<int> c(6);
        // Each index starts above the one before, so every draw of six from 13 is met once, 1716
        // in all.
        for (c[0] = 1; c[0] <= 13; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= 13; ++c[1])
                for (c[2] = c[1] + 1; c[2] <= 13; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= 13; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= 13; ++c[4])
                            for (c[5] = c[4] + 1; c[5] <= 13; ++c[5]) {
                                // c is in rising order, so a draw holds both capogiochi exactly
                                // when it starts with 1, 2. That leaves C(11, 4) = 330 draws.
                                if (capo && (c[0] != 1 || c[1] != 2)) continue;
                                const Insieme90 d = Insieme90::da(c.begin(), c.end());
                                int best = 0;
                                for (const Colonna& k : col)
                                    best = std::max(best,
                                                    Insieme90::comuni(d, Insieme90::daColonna(k)));
                                // A draw counts once, under its best score over all columns, not
                                // once per column.
                                ++attesi[best];
                            }
        // Splitting the work among threads must not change the counts, so one and three have to
        // agree with the plain search.
        for (unsigned thread : {1u, 3u}) {
            auto e = graficoVincite(s.dati(prev, capo, thread));
            EXPECT_EQ(e.conti, attesi) << capo << " " << thread;
            EXPECT_EQ(e.esaminate, capo ? binomiale(11, 4) : binomiale(13, 6));
        }
    }
}

// The date is written as dd-mm-yyyy, so the year starts at character 6: "04-01-2024" gives 2024. A
// jolly of 0 stands for a draw without one.
Estrazione draw(Colonna n, int jolly, const std::string& data) {
    Estrazione e;
    e.numeri = n;
    e.jolly = jolly;
    e.data = data;
    e.anno = std::stoi(data.substr(6));
    return e;
}

TEST(ConfrontoArchivio, ClassiRigheAnniEStatistiche) {
    test::TempDataRoot dir;
    // Two columns; the second lives in the working column file.
    MatriceColonne store;
    ASSERT_TRUE(store.alloca(1));
    store.scrivi(1, {1, 2, 3, 4, 5, 6});
    // The temporary stream closes at the end of this statement, so the column is on disk before
    // the comparison reads it.
    std::ofstream(dir.root().resolve("klb\\klb.klb"), std::ios::binary) << " 1  2  3  4  5  7\r\n";
    const std::vector<Estrazione> x = {
        draw({1, 2, 3, 4, 5, 6}, 7, "04-01-2024"),        // 6 and 5+
        draw({10, 20, 30, 40, 50, 60}, 1, "06-01-2024"),  // nothing
        draw({1, 2, 3, 40, 50, 60}, 0, "02-01-2025"),     // two 3s
        draw({11, 21, 31, 41, 51, 61}, 0, "04-01-2025"),  // nothing
    };
    DatiConfronto d{.estrazioni = &x,
                    .store = &store,
                    .NumColonne = 1,
                    .ColonneCaricate = 2,
                    .root = &dir.root(),
                    .thread = 2};
    auto e = confrontaConArchivio(d);
    ASSERT_TRUE(e.completo);
    EXPECT_EQ(e.totali[kPunti6], 1);
    // The second column has 1 to 5 plus 7, the Jolly of the first draw.
    EXPECT_EQ(e.totali[kPunti5Jolly], 1);
    EXPECT_EQ(e.totali[3], 2);
    // Totals count columns, not draws: two columns in each of two draws. The second draw's Jolly,
    // 1, is in both columns but adds nothing without the points to go with it.
    EXPECT_EQ(e.totali[0], 4);
    ASSERT_EQ(e.estrazioniVincenti.size(), 2u);
    EXPECT_EQ(e.estrazioniVincenti[0],
              "0     1      0      0    0   1  1 - 01-02-03-04-05-06  07 [ 04-01-2024 ]");
    // The leading number counts the winning draws from 0: this is the third draw of the archive
    // but the second that won.
    EXPECT_EQ(e.estrazioniVincenti[1].substr(0, 35), "1     3      2      0    0   0  0 -");
    ASSERT_EQ(e.anni.size(), 2u);
    EXPECT_EQ(e.anni[0], "2024   0      0     0    1   1  ");
    EXPECT_EQ(e.anni[1], "2025   2      0     0    0   0  ");
    const auto& sei = e.statistiche[kPunti6];
    EXPECT_EQ(sei.usciti, " 1");
    // 4 draws over 1 win is 4,00. The 6 came in the first draw, so the delay is 3, and the cycle
    // is delay over frequency, 3 / 4 = 0,75.
    EXPECT_EQ(sei.frequenza, "4,00");
    EXPECT_EQ(sei.ritardo, " 3");
    EXPECT_EQ(sei.ritardoMax, " 3");
    EXPECT_EQ(sei.ciclo, "0,75");
    const auto& tre = e.statistiche[3];
    EXPECT_EQ(tre.ritardo, " 1");
    // The frequency divides by wins, not by winning draws: two 3s in the same draw give 4 / 2 =
    // 2,00, and a delay of 1 makes the cycle 0,50.
    EXPECT_EQ(tre.frequenza, "2,00");
    EXPECT_EQ(tre.ciclo, "0,50");
    const auto& cinque = e.statistiche[kPunti5];  // never: delays equal N
    EXPECT_EQ(cinque.usciti, " 0");
    // A class that never came has no wins to divide by; frequency and cycle are then 0,00.
    EXPECT_EQ(cinque.frequenza, "0,00");
    EXPECT_EQ(cinque.ciclo, "0,00");
    EXPECT_EQ(cinque.ritardo, " 4");
    EXPECT_EQ(cinque.ritardoMax, " 4");
    EXPECT_EQ(e.statistiche[0].ritardo, " 0");  // occurred in the last draw

    // A working file shorter than the counts: incomplete, no statistics.
    d.ColonneCaricate = 3;
    auto corto = confrontaConArchivio(d);
    EXPECT_FALSE(corto.completo);
    EXPECT_TRUE(corto.fileMancante);
    EXPECT_TRUE(corto.statistiche[0].usciti.empty());
}

}  // namespace
}  // namespace klb::analysis
