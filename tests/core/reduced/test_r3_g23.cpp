// The three-number reduced 2-if-3 tables given whole and the one built on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// Reads 2-if-3 tables by key and checks them first against literals, then by recomputing which
// pairs they cover. Colonne turns a key that is not found into an empty list without recording a
// failure, so the checks on size or content have to report it. The structural tests parse the
// strings with LeggiTabella, which reports through e, and then count the columns holding each
// pair. They rest on one idea: the positions split into two groups, and of any three positions two
// share a group, so covering the pairs inside the groups is enough.
std::vector<std::string> Colonne(const char* chiave) {
    test::TempDataRoot d;
    auto r = cercaRidottoCatalogo(chiave, d.root());
    return r.trovato() ? r.TabellaRidotto : std::vector<std::string>{};
}

}  // namespace

TEST(TwoIfThree, FigureTable) {
    // First and last column are both checked because the stored order need not be numeric: the
    // table on 7 starts with "4 5 7" and ends with "3 6 7".
    struct Caso {
        const char* chiave;
        std::size_t conteggio;
        const char* prima;
        const char* ultima;
    } casi[] = {
        {"R3N05F0G23V01", 2, "1 2 3", "1 4 5"},    {"R6N05F3G56V01", 2, "1 2 3", "1 4 5"},
        {"R3N06F0G23V01", 2, "1 2 3", "4 5 6"},    {"R3N07F0G23V01", 4, "4 5 7", "3 6 7"},
        {"R3N08F0G23V01", 5, "3 4 5", "3 4 7"},    {"R3N09F0G23V01", 7, "2 3 6", "5 7 9"},
        {"R3N10F0G23V01", 8, "2 7 10", "2 9 10"},  {"R3N11F0G23V01", 10, "2 6 8", "2 4 11"},
        {"R3N12F0G23V01", 11, "1 2 8", "2 4 7"},   {"R3N13F0G23V01", 13, "2 6 13", "8 1012"},
        {"R3N14F0G23V01", 14, "2 6 14", "111314"}, {"R3N18F0G23V01", 24, "2 6 10", "1 2 11"},
        {"R3N19F0G23V01", 29, "2 6 10", "7 1819"},
    };
    for (const auto& c : casi) {
        const auto t = Colonne(c.chiave);
        ASSERT_EQ(t.size(), c.conteggio) << c.chiave;
        EXPECT_EQ(t.front(), c.prima) << c.chiave;
        EXPECT_EQ(t.back(), c.ultima) << c.chiave;
    }
    const auto t18 = Colonne("R3N18F0G23V01"), t19 = Colonne("R3N19F0G23V01");
    // The loop asserted 24 and 29 columns for these keys, so the range is valid: the table on 19
    // is the one on 18 followed by five more columns.
    EXPECT_EQ(std::vector<std::string>(t19.begin(), t19.begin() + 24), t18);
    // Of three numbers drawn from four at most one is the 4, so two are in "1 2 3" and one column
    // is enough.
    EXPECT_EQ(Colonne("R3N04F0G23V01"), std::vector<std::string>{"1 2 3"});
}

TEST(TwoIfThree, UncoveredPairsAreTheCrossPairsOfTheGroups) {
    // In the 14-number table the pairs in no column are exactly the 49
    // between its two groups of seven; every other pair lies in one column.
    EsitoVerifica e;
    const auto t = LeggiTabella(Colonne("R3N14F0G23V01"), 14, 3, e);
    ASSERT_TRUE(e.ok);
    const auto m = molteplicitaCoppie(t);
    // Entry 0 is filler so that positions index directly; the true entries are 1, 5, 7, 8, 9, 10
    // and 12. Each group has 21 inner pairs, and 14 columns of three pairs cover 42, just enough
    // for each inner pair once.
    const std::vector<bool> inA = {false, true, false, false, false, true,  false, true,
                                   true,  true, true,  false, true,  false, false};
    // Counts are stored 91 to a row with the smaller position first: the pair 1 2 is at 1 * 91 + 2
    // = 93.
    for (int a = 1; a <= 14; ++a)
        for (int b = a + 1; b <= 14; ++b)
            EXPECT_EQ(m[static_cast<std::size_t>(a * 91 + b)], inA[a] == inA[b] ? 1 : 0)
                << a << ' ' << b;
}

TEST(TwoIfThree, GroupTablesCountsCrossingAndOrder) {
    struct Caso {
        int n, conteggio;
        const char* incrocio;
        // Counted from 1; 0 leaves the place unchecked. For 51 and 55 a crossing column is named
        // without a place, so only its single presence is tested.
        int posto;
    } casi[] = {{15, 18, "2 5 15", 16}, {16, 19, "", 0},  {17, 23, "2 1012", 15}, {20, 31, "", 0},
                {21, 36, "9 1621", 34}, {22, 38, "", 0},  {23, 43, "", 0},        {24, 45, "", 0},
                {25, 50, "", 0},        {26, 52, "", 0},  {27, 59, "", 0},        {28, 61, "", 0},
                {29, 70, "2 1016", 2},  {30, 70, "", 0},  {31, 78, "273031", 78}, {32, 81, "", 0},
                {33, 89, "122732", 39}, {34, 92, "", 0},  {35, 100, "", 0},       {36, 103, "", 0},
                {37, 111, "", 0},       {38, 114, "", 0}, {39, 124, "", 0},       {40, 127, "", 0},
                {41, 137, "", 0},       {42, 140, "", 0}, {43, 151, "", 0},       {44, 155, "", 0},
                {45, 166, "", 0},       {46, 170, "", 0}, {47, 181, "", 0},       {48, 185, "", 0},
                {49, 196, "", 0},       {50, 200, "", 0}, {51, 213, "3 3645", 0}, {52, 217, "", 0},
                {53, 230, "", 0},       {54, 234, "", 0}, {55, 248, "152146", 0}, {56, 253, "", 0},
                {57, 267, "", 0},       {58, 272, "", 0}, {59, 286, "", 0},       {60, 291, "", 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        // The key has 13 characters, so it fits with its terminator.
        char k[16];
        std::snprintf(k, sizeof k, "R3N%02dF0G23V01", c.n);
        const auto s = Colonne(k);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(c.conteggio));
        EsitoVerifica e;
        const auto t = LeggiTabella(s, c.n, 3, e);
        ASSERT_TRUE(e.ok) << e.errori.front();
        EXPECT_TRUE(garanziaTSeM(t, 2, 3));
        if (c.posto) EXPECT_EQ(s[static_cast<std::size_t>(c.posto - 1)], c.incrocio);
        if (*c.incrocio) EXPECT_EQ(std::count(s.begin(), s.end(), c.incrocio), 1);
        if (c.n >= 36) EXPECT_TRUE(inOrdineLessicografico(t));
        // Pairs in no column: all across the two groups but the crossing ones.
        const auto m = molteplicitaCoppie(t);
        // -1 marks a position not reached yet and 0 one in group A; whatever is still -1 after the
        // loop belongs to the other group.
        std::vector<int> lato(static_cast<std::size_t>(c.n + 1), -1);
        lato[1] = 0;
        // A newly reached position can link to ones the scan has already passed, so passes repeat
        // until one adds nothing. Each further pass needs a new position, which bounds them by n.
        for (bool cambia = true; cambia;) {  // group A: reached from 1 by covered pairs
            cambia = false;
            for (int a = 1; a <= c.n; ++a)
                for (int b = 1; b <= c.n; ++b)
                    if (a != b && lato[a] == 0 && lato[b] < 0 &&
                        m[static_cast<std::size_t>(std::min(a, b) * 91 + std::max(a, b))] > 0) {
                        std::vector<int> p;
                        posizioniColonna(c.incrocio, p);
                        // A pair inside the crossing column does not count as a link. Following it
                        // would pull the other group into A, a would reach n, and the expected
                        // count below would drop to -2.
                        const bool croce =
                            std::count(p.begin(), p.end(), a) && std::count(p.begin(), p.end(), b);
                        if (!croce) lato[b] = 0, cambia = true;
                    }
        }
        int scoperte = 0, a = 0;
        for (int p = 1; p <= c.n; ++p) a += lato[p] == 0;
        for (int x = 1; x <= c.n; ++x)
            for (int y = x + 1; y <= c.n; ++y)
                scoperte += m[static_cast<std::size_t>(x * 91 + y)] == 0;
        // A crossing column has two positions in one group and one in the other, so it covers two
        // of the a * (n - a) cross pairs. Groups of 7 and 8, for example, would leave 56 - 2 = 54.
        EXPECT_EQ(scoperte, a * (c.n - a) - (*c.incrocio ? 2 : 0));
    }
    const auto t20 = Colonne("R3N20F0G23V01"), t21 = Colonne("R3N21F0G23V01");
    // The 13th column on 20 has moved to 32nd place on 21, whose own 13th uses position 21, which
    // the smaller table does not have.
    EXPECT_EQ(t21[31], t20[12]);
    EXPECT_EQ(t21[12], "6 1921");
    const auto t30 = Colonne("R3N30F0G23V01"), t31 = Colonne("R3N31F0G23V01");
    // The table on 31 keeps all 70 columns in place and adds eight, the crossing column last as
    // the 78th.
    EXPECT_EQ(std::vector<std::string>(t31.begin(), t31.begin() + 70), t30);
}
