// Worked columns: the values the check and the column debug window show,
// for the columns whose values are known by hand.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/check/column_check.h"
#include "core/check/column_debug.h"
#include "core/conditions/values.h"
#include "core/develop/engine.h"

namespace klb {
namespace {

// A column with the values worked out by hand for it. Only the listed codes are compared, so a row
// that leaves a code out says nothing about its value.
struct Colonnina {
    Colonna c;
    std::vector<std::pair<int, std::int64_t>> attesi;  // code, value
};

// The rows share one context, so changing the forecast, the winning marks or a delay can move the
// expected values of several rows at once.
TEST(WorkedColumns, ConditionValuesOfTheCheck) {
    // Forecast 5 8 12 13 14 30 47 90, winning marks 4 13 46 88, delays of
    // 3 10 21 44 57 90 = 4 0 12 31 7 2 (the examples of the families).
    std::array<std::int32_t, 91> pronostico{}, ritardi{};
    for (int n : {5, 8, 12, 13, 14, 30, 47, 90}) pronostico[n] = 1;
    // One slot more than the other tables, but filled the same way: a number is its own index and
    // slot 0 stays 0.
    std::array<std::int32_t, 92> ugu{};
    for (int n : {4, 13, 46, 88}) ugu[n] = 1;
    // These delays belong to the row 3 10 21 44 57 90, where 4 + 0 + 12 + 31 + 7 + 2 = 56 is the
    // value of code 114.
    const int rit[6][2] = {{3, 4}, {10, 0}, {21, 12}, {44, 31}, {57, 7}, {90, 2}};
    for (auto [n, d] : rit) ritardi[n] = d;
    std::array<std::int32_t, 91> ambate{};
    // For the row 5 12 13 14 47 90 these add up to 3 + 0 + 17 + 9 + 41 + 6 = 76, the value of code
    // 141.
    const int amb[6][2] = {{5, 3}, {12, 0}, {13, 17}, {14, 9}, {47, 41}, {90, 6}};
    for (auto [n, d] : amb) ambate[n] = d;
    ContestoValori ctx;
    impostaPronostico(ctx, pronostico);
    ctx.UguVertNumeri = ugu;
    ctx.RitardoNumeri = ritardi;
    ctx.RitardoAmbate = ambate;

    // Codes 7, 6 and 5 count overlapping runs of two, three and four numbers: 10 11 12 13 50 51
    // gives 4, 2 and 1. Code 8 takes pairs that share no number, here 3. Codes 38 to 41 count
    // whole runs by their exact length, one to four, so the same column gives 0, 1, 0, 1. Code 132
    // counts digits, not numbers: in 1 10 11 21 45 90 the 11 adds two, which makes 5.
    const Colonnina casi[] = {
        // Parity family.
        {{5, 17, 33, 48, 62, 89},
         {{1, 2},
          {2, 2},
          {3, 4},
          {4, 3},
          {15, 2},
          {16, 1},
          {17, 1},
          {18, 1},
          {21, 1},
          {22, 2},
          {10, 1},
          {11, 1},
          {9, 2},
          {34, 3},
          {35, 3},
          {36, 2},
          {37, 3}}},
        {{7, 22, 35, 41, 60, 88},
         {{34, 3},
          {35, 2},
          {36, 3},
          {37, 4},
          {15, 3},
          {16, 2},
          {17, 1},
          {18, 2},
          {21, 2},
          {22, 2}}},
        {{2, 4, 6, 8, 10, 12},
         {{1, 6},
          {2, 6},
          {3, 0},
          {4, 0},
          {15, 0},
          {21, 1},
          {22, 0},
          {9, 6},
          {34, 4},
          {35, 5},
          {36, 3},
          {37, 5}}},
        {{1, 2, 5, 20, 33, 80},
         {{15, 5},
          {16, 3},
          {17, 2},
          {18, 5},
          {21, 0},
          {22, 6},
          {9, 0},
          {10, 0},
          {11, 0},
          {34, 4},
          {35, 3},
          {36, 3},
          {37, 3}}},
        // Gaps, runs and sequences.
        {{3, 4, 5, 20, 21, 60},
         {{7, 3},
          {6, 1},
          {5, 0},
          {8, 2},
          {38, 1},
          {39, 1},
          {40, 1},
          {41, 0},
          {12, 3},
          {19, 0},
          {20, 5},
          {13, 0}}},
        {{10, 11, 12, 13, 50, 51},
         {{7, 4}, {6, 2}, {5, 1}, {8, 3}, {38, 0}, {39, 1}, {40, 0}, {41, 1}}},
        {{1, 3, 5, 7, 20, 40}, {{13, 3}, {14, 2}, {12, 3}, {19, 4}, {20, 1}, {38, 6}}},
        {{1, 2, 3, 4, 5, 6}, {{7, 5}, {6, 4}, {5, 3}, {8, 3}, {38, 0}, {41, 0}, {12, 1}}},
        // Tens, units, comparisons, positions; remainders, pair sums, digits;
        // distances between numbers and the ambata sum.
        {{5, 12, 13, 14, 47, 90},
         {{45, 3},  {62, 6},  {79, 9},   {46, 1},  {47, 4},   {50, 3},   {49, 1},   {48, 0},
          {63, 3},  {64, 3},  {88, 0},   {89, 5},  {98, 9},   {99, 0},   {100, 1},  {101, 1},
          {102, 1}, {103, 1}, {104, 1},  {105, 6}, {106, 5},  {107, 1},  {108, 32}, {109, 68},
          {110, 8}, {145, 7}, {149, 85}, {150, 1}, {153, 78}, {159, 43}, {141, 76}}},
        {{7, 8, 20, 33, 34, 35}, {{63, 5}, {64, 3}}},
        // Sums, distances, positions, barycentres.
        {{3, 10, 21, 44, 57, 90},
         {{111, 225},
          {112, 144},
          {113, 81},
          {114, 56},
          {115, 87},
          {116, 7},
          {117, 33},
          {118, 17},
          {119, 3},
          {124, 90},
          {125, 37},
          {126, 48},
          {127, 27},
          {128, 21},
          {129, 15},
          {130, 36}}},
        // Digit presence.
        {{1, 10, 11, 21, 45, 90},
         {{132, 5}, {131, 2}, {133, 1}, {135, 1}, {136, 1}, {140, 1}, {134, 0}}},
        {{1, 10, 11, 12, 13, 14}, {{132, 7}}},
    };
    // Averages of the numbers lose their fraction: 3 10 21 44 57 90 sums to 225, and 225 / 6 =
    // 37.5 is expected as 37 under code 125. Pair distances go first with second, first with third
    // and so on: for 5 12 13 14 47 90, code 149 is 90 - 5 = 85 and code 150 is 13 - 12 = 1.
    for (const Colonnina& k : casi) {
        ValoriColonna v;
        calcolaValori(k.c, ctx, v);
        for (auto [code, atteso] : k.attesi)
            EXPECT_EQ(v.valore[static_cast<std::size_t>(code)], atteso)
                << "code " << code << " of column starting " << int(k.c[0]) << ' ' << int(k.c[1]);
    }
}

TEST(WorkedColumns, FilterColumnScores) {
    // Filter column {5 10 20 30}: points and consecutives of three columns.
    DatiSviluppo r;
    r.condizioni.CondAttiva[0] = 1;
    ColonneFiltro& f = r.filtri.colonne;
    f.NumColFiltro = 1;
    // Rows of the filter tables count from 1, and they are sized before row 1 is filled.
    f.dimensiona(1);
    for (int n : {5, 10, 20, 30}) f.ColFiltroNumeri[1][n] = 1;
    f.ColFiltroPunti[1][0] = f.ColFiltroConsecutivi[1][0] = 1;  // both judged
    // Derived from the settings as they stand now, so the condition and the filter have to be
    // filled in before this call.
    const OpzioniPiano opz = opzioniPiano(r);
    const VerificaColonna check(r.condizioni, r.filtri, opz);
    // Consecutives follow the order of the filter column. 5, 10 and 20 are neighbours there, so
    // they make a run of 3 although 7 parts 5 from 10 in the checked column. 5 and 20 stand side
    // by side in the second column, yet the run is 1 because the filter has 10 between them.
    const struct {
        Colonna c;
        int punti, cons;
    } casi[] = {{{5, 7, 10, 12, 20, 40}, 3, 3},
                {{5, 20, 33, 41, 52, 60}, 2, 1},
                {{1, 2, 3, 4, 6, 7}, 0, 0}};
    for (const auto& k : casi) {
        const EsitoVerificaColonna e = check.verifica(k.c);
        // Stops the test here if an entry is absent, since both are indexed below: points first,
        // then consecutives.
        ASSERT_EQ(e.voci.size(), 2u);
        EXPECT_EQ(e.voci[0].tipo, TipoVoce::FiltroPunti);
        EXPECT_EQ(e.voci[0].valore, k.punti);
        EXPECT_EQ(e.voci[1].tipo, TipoVoce::FiltroConsecutivi);
        EXPECT_EQ(e.voci[1].valore, k.cons);
    }
}

// Rows of the window have their own numbering, apart from the condition codes: the sum of the
// column is code 111 in the check and row 48 here.
TEST(WorkedColumns, NinetyValuesOfTheColumnDebugWindow) {
    std::array<std::int32_t, 91> ambate{};
    const int amb[6][2] = {{5, 3}, {12, 0}, {13, 17}, {14, 9}, {47, 41}, {90, 6}};
    for (auto [n, d] : amb) ambate[n] = d;
    ContestoValori ctx;
    ctx.RitardoAmbate = ambate;
    const auto v = valoriColonnaDebug({5, 12, 13, 14, 47, 90}, ctx);
    // The last three are the sum of all, of the even and of the odd numbers: 181 = 116 + 65.
    const std::vector<std::int64_t> righe1a50 = {
        3, 1, 3, 1, 0, 1, 2, 1, 0,  0,  0,  4, 0, 0, 5, 3, 2, 5, 0, 5, 0, 6, 4,   3,   3,
        3, 3, 0, 1, 0, 9, 6, 3, 37, 16, 21, 8, 1, 3, 1, 1, 2, 1, 0, 1, 0, 1, 181, 116, 65};
    // Starts with the three averages, cut to whole numbers: 181 / 6, 116 / 3 and 65 / 3 give 30,
    // 38 and 21. Rows 75 to 89 hold the fifteen pair distances, and row 90 the ambata sum, 76.
    const std::vector<std::int64_t> righe52a90 = {
        30, 38, 21, 85, 1, 43, 17, 5,  12, 13, 14, 47, 90, 1,  1,  1,  1,  1,  6, 5,
        1,  32, 68, 7,  8, 9,  42, 85, 1,  2,  35, 78, 1,  34, 77, 33, 76, 43, 76};
    for (std::size_t r = 1; r <= 50; ++r) EXPECT_EQ(v[r], righe1a50[r - 1]) << "row " << r;
    EXPECT_EQ(v[51], 0);  // no delays given
    for (std::size_t r = 52; r <= 90; ++r) EXPECT_EQ(v[r], righe52a90[r - 52]) << "row " << r;

    // Row 54, the average of the odd numbers, is 0 when the column has none. Row 58 rounds where
    // the averages of the numbers are cut: 89 / 5 = 17.8 gives 18.
    const struct {
        Colonna c;
        std::vector<std::pair<std::size_t, std::int64_t>> attesi;
    } altri[] = {
        {{1, 2, 3, 4, 5, 6},
         {{7, 5},
          {6, 4},
          {5, 3},
          {27, 0},
          {28, 0},
          {29, 0},
          {30, 0},
          {23, 4},
          {24, 3},
          {25, 3},
          {26, 3},
          {58, 1}}},
        {{2, 4, 6, 8, 10, 12},
         {{1, 6},
          {2, 6},
          {3, 0},
          {4, 0},
          {12, 1},
          {13, 5},
          {14, 3},
          {23, 4},
          {24, 5},
          {25, 3},
          {26, 5},
          {54, 0}}},
        // Row 58 is the check's mean distance: 8 / 5 rounds to 2.
        {{1, 2, 4, 6, 8, 9}, {{58, 2}, {23, 3}, {24, 5}}},
        {{1, 2, 3, 4, 5, 90}, {{55, 89}, {57, 85}, {58, 18}}},
    };
    for (const auto& k : altri) {
        const auto w = valoriColonnaDebug(k.c, ctx);
        for (auto [r, atteso] : k.attesi)
            EXPECT_EQ(w[r], atteso)
                << "row " << r << " of column starting " << int(k.c[0]) << ' ' << int(k.c[2]);
    }
}

}  // namespace
}  // namespace klb
