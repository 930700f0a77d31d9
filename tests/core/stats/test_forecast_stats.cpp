// Forecast window statistics over a small working selection.
#include <gtest/gtest.h>

#include "core/archive/working_selection.h"
#include "core/stats/forecast_stats.h"
#include "core/testutil.h"

using namespace klb;

namespace {
std::vector<NumeriEstratti> fixtureDraws() {
    test::TempDataRoot dir;
    test::writeFile(dir.root().resolve("vrel\\archivio2.cna"),
                    test::readFile(std::filesystem::path(KLB_FIXTURES_DIR) / "system" / "archive" /
                                   "archivio2.cna"));
    std::string err;
    auto d = leggiArchivioLavoro(dir.root(), &err);
    EXPECT_TRUE(d) << err;
    return d.value_or(std::vector<NumeriEstratti>{});
}
}  // namespace

TEST(ForecastStats, FrequencyOfNumbers) {
    const auto draws = fixtureDraws();
    ASSERT_EQ(draws.size(), 5u);
    const auto t = frequenzaNumeri(draws);
    // 1: draws 1, 3, 5 (of 5).
    EXPECT_EQ(t[1].Usciti, 3);
    EXPECT_EQ(t[1].Ritardo, 0);
    EXPECT_EQ(t[1].RitMax, 1);
    EXPECT_DOUBLE_EQ(t[1].Frequenza.toDouble(), 1.6667);
    // 43: only in the last draw -> Rit.Max N - 1, Frequenza N, Ciclo 0.
    EXPECT_EQ(t[43].Usciti, 1);
    EXPECT_EQ(t[43].Ritardo, 0);
    EXPECT_EQ(t[43].RitMax, 4);
    EXPECT_DOUBLE_EQ(t[43].Frequenza.toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(t[43].Ciclo.toDouble(), 0.0);
    // 4: only in the first draw -> Ritardo N - 1, Rit.Max 0.
    EXPECT_EQ(t[4].Ritardo, 4);
    EXPECT_EQ(t[4].RitMax, 0);
    EXPECT_DOUBLE_EQ(t[4].Ciclo.toDouble(), 0.8);
    // Never drawn: Ritardo N, everything else 0.
    EXPECT_EQ(t[90].Usciti, 0);
    EXPECT_EQ(t[90].Ritardo, 5);
    EXPECT_EQ(t[90].RitMax, 0);
    EXPECT_DOUBLE_EQ(t[90].Ciclo.toDouble(), 0.0);
}

TEST(ForecastStats, ForecastCounts) {
    const auto draws = fixtureDraws();
    std::array<std::int32_t, 91> st{};
    auto t = statistichePronostico(draws, st);
    EXPECT_EQ(t[0].Usciti, 5);
    EXPECT_EQ(t[0].Ritardo, 0);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(t[k].Ritardo, 5);
    st[1] = 1;
    st[2] = 2;  // a fixed number counts like one in play
    t = statistichePronostico(draws, st);
    EXPECT_EQ(t[2].Usciti, 2);  // draws 1 and 5
    EXPECT_EQ(t[1].Usciti, 2);  // draws 3 and 4
    EXPECT_EQ(t[0].Usciti, 1);
    EXPECT_EQ(t[0].Ritardo, 3);
    EXPECT_EQ(t[2].Ritardo, 0);
    EXPECT_EQ(t[2].RitMax, 3);
}

TEST(ForecastStats, EmptySelectionAndBlankLines) {
    const auto t = frequenzaNumeri({});
    EXPECT_EQ(t[7].Usciti, 0);
    EXPECT_EQ(t[7].Ritardo, 0);
    EXPECT_EQ(testoDueDecimali(t[7].Frequenza), "0,00");
    // The selection's one reading: a leading mark passed over, an empty line
    // an empty draw, a damaged line named.
    test::TempDataRoot dir;
    const auto sel = dir.root().resolve("vrel\\archivio2.cna");
    test::writeFile(sel,
                    "\xEF\xBB\xBF"
                    "01-02-03-04-05-06\r\n\r\n");
    std::string err;
    const auto d = leggiArchivioLavoro(dir.root(), &err);
    ASSERT_TRUE(d) << err;
    ASSERT_EQ(d->size(), 2u);
    std::array<std::int32_t, 91> st{};
    st[5] = 1;
    EXPECT_EQ(statistichePronostico(*d, st)[0].Usciti, 1);
    // A damaged line is named and left out, the other draws are counted.
    for (const char* danno : {"01-02-95-04-05-06", "01-x2-03-04-05-06"}) {
        test::writeFile(sel, "01-02-03-04-05-06\r\n" + std::string(danno) + "\r\n");
        const auto contate = leggiArchivioLavoro(dir.root(), &err);
        ASSERT_TRUE(contate) << danno;
        EXPECT_EQ(contate->size(), 1u) << danno;
        EXPECT_NE(err.find("vrel\\archivio2.cna è danneggiato alla riga 2"), std::string::npos)
            << err;
    }
    // No selection and no archive: the one hint, naming the archive.
    const test::TempDataRoot primo;
    EXPECT_FALSE(leggiArchivioLavoro(primo.root(), &err));
    EXPECT_EQ(err, avvisoNessunaEstrazione(primo.root()));
}

TEST(ForecastStats, CicloTextAndColour) {
    struct Case {
        double v;
        const char* text;
        int cls;
    };
    const Case cases[] = {{12.5, "12,5", 2},  {1.5, "1,50", 1},  {0.999, "1,00", 1},
                          {1.999, "2,00", 2}, {0.5, "0,50", 0},  {123.45, "123,", 2},
                          {0.0, "0,00", 0},   {1.005, "1,01", 1}};
    for (const Case& c : cases) {
        const std::string t =
            testoCiclo(Currency::fromDoubleChecked(c.v).value(), kLarghezzaCicloPronostico);
        EXPECT_EQ(t, c.text) << c.v;
        EXPECT_EQ(classeCiclo(t), c.cls) << c.v;
    }
}
