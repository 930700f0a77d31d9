// Named number groups, the statistics of a filter column, and a development
// under filter columns equal to a plain filter.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/condition_windows/condition_dialog.h"
#include "core/develop/column_forecast.h"
#include "core/develop/engine.h"
#include "core/filter_windows/filter_sheet.h"
#include "core/filter_windows/filter_stats.h"
#include "core/filters/number_groups.h"
#include "core/testutil.h"

namespace klb {
namespace {

TEST(NumberGroups, ListAndLines) {
    // Entry 0 is the list's heading and the groups start at 1, so the indices below also fix where
    // each family begins.
    const auto& e = elencoCabala();
    struct Voce {
        int indice;
        const char* nome;
    } voci[] = {{0, "Inser. Cabala"},         {1, "Cadenze 0"},     {10, "Cadenze 9"},
                {11, "CifraImpura 1"},        {109, "Gemelli 8"},   {280, "Sestine Esagonali 1"},
                {295, "Sestine di Renard 1"}, {386, "Vertibili 28"}};
    for (const Voce& v : voci) EXPECT_EQ(e[static_cast<std::size_t>(v.indice)], v.nome);
    std::vector<std::string> nomi(e.begin() + 1, e.end());
    // Sorting comes first because unique only drops neighbours. Reaching the end unchanged means
    // no two groups share a name, which matters as groups are looked up by name.
    std::sort(nomi.begin(), nomi.end());
    EXPECT_EQ(std::unique(nomi.begin(), nomi.end()), nomi.end());

    struct Riga {
        const char* nome;
        const char* numeri;
    } righe[] = {
        {"Cadenze 0", "10 20 30 40 50 60 70 80 90"},
        {"Cadenze 1", "1  11 21 31 41 51 61 71 81"},
        {"CifraPura 1", "1  11 13 15 17 19 31 51 71"},
        {"CifraImpura 1", "10 12 14 16 18 21 41 61 81"},
        {"CifraImpura 9", "10 30 50 70 90 29 49 69 89"},
        {"CifraPura 9", "9  19 39 59 79 20 40 60 80"},
        {"Cinquine di numeri dispari 1", "1  3  5  7  9"},
        {"Decine cabalistiche 1", "1  2  3  4  5  6  7  8  9  90"},
        {"Decine naturali 9", "81 82 83 84 85 86 87 88 89 90"},
        {"Controfigure 3", "3  14 25 36 47 58 69 80 11"},
        {"Controfigure 10", "10 21 32 43 54 65 76 87 88"},
        {"Controfigure 2", "2  13 24 35 46 57 68 79 90"},
        {"Quartine di cifra composta 1", "01 02 12 21"},
        {"Quartine di cifra zerata 1", "01 02 10 20"},
        {"Sestine di Renard 1", "01 02 11 22 12 21 03"},
        {"Sestine di Renard 28", "07 08 77 88 78 87 15"},
        {"Vertibili 28", "78 87"},
        {"Gemelli 1", "11"},
        {"Gemelli 3", "33"},
        {"Ottine Radicali 1", "1  2  10 11 19 20 22 29"},
        {"Quartine Simmetriche 22", "22 24 67 69"},
        {"Tricifriche 6", "6  7  8  66 77 88"},
    };
    // The text is compared exactly, so spacing, leading zeros and the order of the numbers all
    // count; some groups are not ascending.
    for (const Riga& r : righe) {
        std::string out;
        numeriCabala(r.nome, out);
        EXPECT_EQ(out, r.numeri) << r.nome;
    }
    // Every group: 1..10 distinct numbers of 1..90, read back in 3-character pieces.
    for (int i = 1; i <= kGruppiCabala; ++i) {
        const auto n = numeriGruppo(e[static_cast<std::size_t>(i)]);
        ASSERT_FALSE(n.empty()) << e[i];
        EXPECT_LE(n.size(), 10u);
        // Only the copy is sorted, since a group may list its numbers in another order, as
        // CifraImpura 9 does with 90 before 29.
        auto s = n;
        std::sort(s.begin(), s.end());
        EXPECT_EQ(std::unique(s.begin(), s.end()), s.end()) << e[i];
        EXPECT_GE(s.front(), 1);
        EXPECT_LE(s.back(), 90);
    }
    // Names must match to the letter: the heading, a missing number, a lower-case initial and a
    // trailing space all find nothing and leave the caller's text as it was.
    for (const char* nome : {"Inser. Cabala", "Cadenze", "cadenze 0", "Cadenze 0 "}) {
        std::string out = "prima";
        numeriCabala(nome, out);
        EXPECT_EQ(out, "prima") << nome;
    }
}

// The filter column's measure of each draw feeds the condition frame's figures.
TEST(FilterStats, FiguresOfTheMeasurePerDraw) {
    Appartenenza f{};
    for (int n : {1, 2, 3}) f[static_cast<std::size_t>(n)] = 1;
    std::vector<int> punti, cons;
    for (int i = 0; i < 100; ++i) {
        // Draw 1 has all three numbers of the filter, giving 3 points and 3 consecutives. The
        // other 99 have none, so they measure 0.
        const Colonna c = i == 0 ? Colonna{1, 2, 3, 40, 50, 60} : Colonna{10, 20, 30, 40, 50, 60};
        punti.push_back(misuraFiltro(c, f, 0));
        cons.push_back(misuraFiltro(c, f, 1));
    }
    // Value 3 only in draw 1 of 100: Rit.Max ignores the current delay.
    const StatisticheCondizione s = statisticheDaValori(punti, 0, 6);
    EXPECT_EQ(s.righe[3].usciti, 1);
    // The delay is the number of draws since the value last came out: 99 for the 3 of draw 1, 0
    // for the value of the last draw, and the full 100 for a 5 that never came.
    EXPECT_EQ(s.righe[3].ritardo, 99);
    EXPECT_EQ(s.righe[3].ritMax, 0);
    EXPECT_EQ(s.righe[0].ritardo, 0);
    EXPECT_EQ(s.righe[5].ritardo, 100);
    EXPECT_EQ(statisticheDaValori(cons, 0, 6).righe[3].usciti, 1);
}

TEST(FilterStats, UnreadableSelectionSaysSo) {
    test::TempDataRoot d;
    // With the archive gone, the reading must report an error and still return 91 cells, so that
    // indexing by number 1..90 holds.
    std::filesystem::remove(d.root().resolve("vrel\\archivio2.cna"));
    const FrequenzaArchivio f = frequenzaNumeriArchivio(d.root());
    EXPECT_FALSE(f.letto);
    EXPECT_FALSE(f.errore.empty());
    EXPECT_EQ(f.numeri.size(), 91u);
}

TEST(FilterStats, DistributionOfTheSystemAndOfTheForecastSamples) {
    Appartenenza f{};
    for (int n : {1, 2}) f[static_cast<std::size_t>(n)] = 1;
    MatriceColonne m;
    ASSERT_TRUE(m.alloca(10));
    m.scrivi(1, {1, 2, 3, 4, 5, 6});
    m.scrivi(2, {1, 3, 4, 5, 6, 7});
    m.scrivi(3, {3, 4, 5, 6, 7, 8});
    const DistribuzioneFiltro d = distribuzioneSistema(m, 3, f, 0);
    // The columns hold two, one and none of the numbers 1 and 2, so each of the first three cells
    // gets one.
    EXPECT_EQ(d.conteggi, (std::array<std::int64_t, 7>{1, 1, 1, 0, 0, 0, 0}));
    // The count asked for is what is judged here: it is over the cap, although the matrix has only
    // ten places.
    EXPECT_TRUE(distribuzioneSistema(m, kMaxColonneDistribuzione + 1, f, 0).troppe);
    // The last 100 samples stay all zero. They mark the end of the list and take no part in the
    // cycle, which is 1200 long.
    std::vector<Colonna> campioni(1300);
    for (int i = 0; i < 1200; ++i)
        campioni[static_cast<std::size_t>(i)] =
            i < 300 ? Colonna{1, 2, 3, 4, 5, 6} : Colonna{3, 4, 5, 6, 7, 8};
    const DistribuzioneFiltro p = distribuzionePrevisione(campioni, 5000, f, 0);
    // 5000 = 4 full cycles of 1200 (300 with 2 points each) + 200 more with 2 points.
    EXPECT_EQ(p.conteggi[2], 4 * 300 + 200);
    // The 200 steps of the last, partial cycle fall within the first 300 samples, so they add
    // nothing to 0 points: 3600 here and 1400 above make 5000.
    EXPECT_EQ(p.conteggi[0], 4 * 900);
}

// The forecast's samples are shown only while the immediate calculation
// forecasts and the estimate is 2 or more; otherwise the system's columns.
TEST(FilterStats, ForecastDistributionOnlyWhileForecastIsInEffect) {
    Appartenenza f{};
    for (int n : {1, 2}) f[static_cast<std::size_t>(n)] = 1;
    MatriceColonne m;
    ASSERT_TRUE(m.alloca(4));
    // The system's only column has neither 1 nor 2, so its distribution is a single count at 0 and
    // cannot be mistaken for the forecast's.
    m.scrivi(1, {3, 4, 5, 6, 7, 8});
    RisultatoPrevisione p;
    p.disponibile = true;
    p.TestoProgresso = 7;
    // The all-zero column ends the samples, leaving two to cycle through.
    p.ColonneLavoro = {Colonna{1, 2, 3, 4, 5, 6}, Colonna{1, 3, 4, 5, 6, 7}, Colonna{}};
    struct Caso {
        int tipo;
        std::int64_t stima;
        bool disponibile;
        bool previsione;
        std::array<std::int64_t, 7> conteggi;
    };
    const Caso casi[] = {
        {2, 7, true, true, {0, 3, 4, 0, 0, 0, 0}},    // 7 steps over 2 samples: 4 x 2 points, 3 x 1
        {2, 1, true, false, {1, 0, 0, 0, 0, 0, 0}},   // an estimate below 2: the system
        {2, 7, false, false, {1, 0, 0, 0, 0, 0, 0}},  // no forecast
        {1,
         7,
         true,
         false,
         {1, 0, 0, 0, 0, 0, 0}},  // developing: a forecast left over is not shown
    };
    for (const Caso& c : casi) {
        // Both fields are set again for every case, so no case depends on the one before.
        p.TestoProgresso = c.stima;
        p.disponibile = c.disponibile;
        const DistribuzioneMostrata d = distribuzioneInVigore(m, 1, p, c.tipo, f, 0);
        EXPECT_EQ(d.previsione, c.previsione) << c.tipo << " " << c.stima;
        EXPECT_EQ(d.colonne, c.previsione ? c.stima : 1);
        EXPECT_EQ(d.d.conteggi, c.conteggi) << c.tipo << " " << c.stima;
    }
}

// A development under filter columns built from the sheet, with recovery-free
// states on points and consecutives and bounds on equal points, keeps exactly
// the columns a plain filter over every combination keeps.
TEST(FilterDevelopment, EqualsTheBruteForceFilter) {
    FoglioFiltro f;
    auto testo = [](std::initializer_list<int> n) {
        Appartenenza a{};
        for (int x : n) a[static_cast<std::size_t>(x)] = 1;
        return testoNumeri(a);
    };
    // The four rows cover different demands: points alone, consecutives alone, both together, and
    // a last one that accepts every number of points but still counts towards the equal-points
    // bounds.
    f[1].campo[1] = testo({1, 3, 5, 7, 9, 11, 13});
    f[1].campo[2] = "0123";
    f[2].campo[1] = testo({2, 4, 6, 8, 10, 12, 14, 16});
    f[2].campo[5] = "0123";
    f[3].campo[1] = testo({1, 2, 3, 4, 15, 16});
    f[3].campo[2] = "12345";
    f[3].campo[5] = "012";
    f[4].campo[1] = testo({5, 10, 15});
    f[4].campo[2] = "0123456";
    ColonneFiltro t;
    ASSERT_TRUE(costruisciColonneFiltro(f, t, {}).ok());
    // Set after the build, on the finished table: at most two filter columns may have 2 points, at
    // least one must have 1 point, and none may have 3 consecutives.
    t.UgualiPuntiMax[2] = 2;
    t.UgualiPuntiMin[1] = 1;
    t.UgualiConsMax[3] = 0;

    DatiSviluppo r;
    for (int n = 1; n <= 16; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    // Two threads are used, yet the final comparison is in order, so dividing the work must not
    // disturb the sequence of the columns.
    r.thread = 2;
    r.condizioni.CondAttiva[0] = 1;
    r.filtri.colonne = t;
    const EsitoSviluppo e = sviluppaColonne(r);

    std::vector<Colonna> attese;
    Colonna c{};
    // Plain enumeration of the 8008 ways to choose 6 of 16, ascending, in the order the engine's
    // result must also have.
    for (c[0] = 1; c[0] <= 11; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 12; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 13; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 14; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 15; ++c[4])
                        for (c[5] = c[4] + 1; c[5] <= 16; ++c[5]) {
                            bool passa = true;
                            // For this combination, P[v] and Q[v] count how many filter columns
                            // measure v points and v consecutives.
                            std::array<int, 7> P{}, Q{};
                            for (int k = 1; k <= 4; ++k) {
                                const int p = misuraFiltro(c, t.ColFiltroNumeri[k], 0);
                                const int q = misuraFiltro(c, t.ColFiltroNumeri[k], 1);
                                ++P[p];
                                ++Q[q];
                                const auto& sp = t.ColFiltroPunti[k];
                                const auto& sq = t.ColFiltroConsecutivi[k];
                                // A filter column with all seven states at zero asks nothing.
                                // Otherwise the measured value must have state 1: 1 3 5 7 9 11 has
                                // 6 points in column 1, which accepts 0 to 3, so it is dropped.
                                if (std::any_of(sp.begin(), sp.begin() + 7,
                                                [](auto x) { return x; }) &&
                                    sp[p] != 1)
                                    passa = false;
                                if (std::any_of(sq.begin(), sq.begin() + 7,
                                                [](auto x) { return x; }) &&
                                    sq[q] != 1)
                                    passa = false;
                            }
                            // The bounds can only be judged once all four columns are counted.
                            // Both ends are included, so a maximum of 0 means that no column may
                            // have that value.
                            for (int v = 0; v <= 6; ++v)
                                passa = passa && P[v] >= t.UgualiPuntiMin[v] &&
                                        P[v] <= t.UgualiPuntiMax[v] && Q[v] >= t.UgualiConsMin[v] &&
                                        Q[v] <= t.UgualiConsMax[v];
                            if (passa) attese.push_back(c);
                        }
    std::vector<Colonna> avute;
    // The engine's store is read from 1 up to and including NumColonne.
    for (std::int32_t j = 1; j <= e.NumColonne; ++j) avute.push_back(e.store.leggi(j));
    ASSERT_FALSE(attese.empty());
    // Together with the check that something is kept, this shows that the filter really drops
    // columns; otherwise the two lists could agree without testing it.
    EXPECT_LT(attese.size(), 8008u);
    EXPECT_EQ(avute, attese);
}

}  // namespace
}  // namespace klb
