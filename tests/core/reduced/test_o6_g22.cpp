// The six-number orthogonal 2-if-2 family: every built table against the
// figures its key promises, and the ruled tables against their quoted strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// Pins the expected figures of one table per row, which the first test compares with what the
// catalogue lookup returns. Tables are fetched by key as strings, parsed into columns of ascending
// positions, then measured, and the later tests follow the same path for quoted strings, shared
// columns and shape. For a table that covers every pair, oltreUna follows from the other fields as
// 15 * colonne - n * (n - 1) / 2, since six positions hold 15 pairs: on 8 numbers 3 columns give
// 45 - 28 = 17. A new row must satisfy that sum too.
struct Figure {
    int n, colonne, oltreUna, gradoMin, gradoMax;
    bool lessicografico;
};

// Count, pair incidences beyond one, position degrees, lexicographic order.
const Figure kFigure[] = {
    {8, 3, 17, 2, 3, true},       {9, 3, 9, 2, 2, true},
    {7, 3, 24, 2, 3, true},       {10, 4, 15, 2, 3, true},
    {11, 6, 35, 3, 4, false},     {12, 6, 24, 3, 3, false},
    {13, 7, 27, 3, 4, false},     {14, 7, 14, 3, 3, true},
    {15, 10, 45, 3, 5, false},    {16, 10, 30, 3, 4, false},
    {17, 12, 44, 4, 5, false},    {18, 12, 27, 4, 4, false},
    {19, 15, 54, 4, 6, false},    {20, 16, 50, 4, 6, false},
    {21, 17, 45, 4, 6, false},    {22, 19, 54, 5, 6, false},
    {23, 21, 62, 5, 6, false},    {24, 22, 54, 5, 7, false},
    {25, 23, 45, 5, 7, false},    {26, 24, 35, 5, 7, false},
    {27, 27, 54, 6, 6, false},    {28, 28, 42, 6, 6, false},
    {29, 30, 44, 6, 7, true},     {30, 31, 30, 6, 8, false},
    {31, 31, 0, 6, 6, false},     {32, 38, 74, 7, 8, false},
    {33, 39, 57, 7, 8, true},     {34, 40, 39, 7, 8, true},
    {35, 42, 35, 7, 8, true},     {36, 47, 75, 7, 9, true},
    {37, 50, 84, 8, 9, true},     {38, 52, 77, 8, 10, true},
    {39, 54, 69, 8, 11, true},    {40, 55, 45, 8, 11, true},
    {41, 59, 65, 8, 12, true},    {42, 63, 84, 9, 9, true},
    {43, 65, 72, 9, 10, true},    {44, 67, 59, 9, 12, true},
    {45, 70, 60, 9, 12, true},    {46, 73, 60, 9, 12, true},
    {47, 79, 104, 10, 11, true},  {48, 81, 87, 10, 11, true},
    {49, 82, 54, 10, 12, true},   {50, 87, 80, 10, 12, true},
    {51, 93, 120, 10, 12, true},  {52, 96, 114, 11, 12, true},
    {53, 98, 92, 11, 13, true},   {54, 99, 54, 11, 11, true},
    {55, 105, 90, 11, 12, true},  {56, 110, 110, 11, 14, true},
    {57, 114, 114, 12, 12, true}, {58, 117, 102, 12, 14, true},
    {59, 119, 74, 12, 14, true},  {60, 128, 150, 12, 14, true},
    {61, 132, 150, 12, 13, true}, {62, 135, 134, 13, 15, true},
    {63, 140, 147, 13, 17, true}, {64, 142, 114, 13, 17, true},
    {65, 143, 65, 13, 14, true},  {66, 143, 0, 13, 13, true},
    {67, 157, 144, 14, 15, true}, {68, 160, 122, 14, 17, true},
    {69, 163, 99, 14, 18, true},  {70, 172, 165, 14, 20, true},
    {71, 177, 170, 14, 16, true}, {72, 180, 144, 15, 15, true},
    {73, 185, 147, 15, 16, true}, {74, 186, 89, 15, 18, true},
    {75, 190, 75, 15, 17, true},  {76, 190, 0, 15, 15, true},
    {77, 206, 164, 16, 17, true}, {78, 209, 132, 16, 19, true},
    {79, 211, 84, 16, 18, true},  {80, 216, 80, 16, 17, true},
    {81, 218, 30, 16, 17, true},  {82, 233, 174, 17, 18, true},
    {83, 236, 137, 17, 19, true}, {84, 243, 159, 17, 24, true},
    {85, 252, 210, 17, 20, true}, {86, 259, 15 * 259 - 86 * 85 / 2, 17, 25, true},
    {87, 261, 174, 18, 18, true}, {88, 264, 132, 18, 18, true},
    {89, 267, 89, 18, 18, true},  {90, 273, 90, 18, 20, true},
};

// Pads n to two digits, so 7 gives O6N07F0G22V01 and 34 gives O6N34F0G22V01. The 13 characters and
// the terminator fit well inside the 32 bytes, and snprintf would cut rather than overrun if the
// format grew.
std::string chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O6N%02dF0G22V01", n);
    return b;
}

}  // namespace

// Walks the figures and checks the tables the catalogue can supply. Only the status NonDisponibile
// is skipped; any other failure to find a table stops the test, so a broken lookup is not mistaken
// for a table that was not built.
TEST(O6G22, EveryBuiltTableKeepsItsFigures) {
    test::TempDataRoot d;
    int costruite = 0;
    for (const Figure& f : kFigure) {
        auto r = cercaRidottoCatalogo(chiave(f.n), d.root());
        if (r.esito == EsitoRidotto::NonDisponibile) continue;
        ASSERT_TRUE(r.trovato()) << f.n;
        ++costruite;
        SCOPED_TRACE(chiave(f.n));
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(r.TabellaRidotto, f.n, 6, e);
        // The streamed message is evaluated only when the assertion fails, so errori.front() is
        // not reached after a good parse. Stopping here matters because the measures below would
        // otherwise run on a table that was not fully read.
        ASSERT_TRUE(e.ok) << e.errori.front();
        EXPECT_TRUE(garanziaTSeM(t, 2, 2));
        // A table shipped above the count in the figures (no search reached it)
        // is whole and irredundant; its multiplicities and degrees are the
        // search's own, not the figures'.
        if (const int spedite = test::colonneSpedite(chiave(f.n), f.colonne);
            spedite != f.colonne) {
            // Both checks are needed: the first ties the lookup to the shipped count, the second
            // allows a difference from the figures only upwards. A shipped table with fewer
            // columns than the figure therefore fails here.
            EXPECT_EQ(r.conteggio, spedite);
            EXPECT_GT(r.conteggio, f.colonne);
            // The result -1 stands for no column that could be dropped. With the 2 if 2 check
            // above, it shows that the longer table is still complete and carries no spare column.
            EXPECT_EQ(colonnaSuperflua(t, 2, 2), -1);
        } else {
            EXPECT_EQ(r.conteggio, f.colonne);
            EXPECT_EQ(incidenzeOltreUna(t), f.oltreUna);
            auto g = gradiPosizioni(t);
            // Degrees are indexed by position, so slot 0 belongs to no position and is left out.
            // The range stops after slot n; on 8 numbers it covers slots 1 to 8. Taking in slots
            // outside that range could spoil the minimum.
            EXPECT_EQ(*std::min_element(g.begin() + 1, g.begin() + f.n + 1), f.gradoMin);
            EXPECT_EQ(*std::max_element(g.begin() + 1, g.begin() + f.n + 1), f.gradoMax);
        }
        if (f.lessicografico) EXPECT_TRUE(inOrdineLessicografico(t));
        // A last one-digit field keeps its blank only on 42 to 54 numbers
        // (and never on 55).
        for (const auto& s : r.TabellaRidotto) {
            // A field is two characters wide, with a one-digit number followed by a blank, so six
            // fields make 12 characters. "1 2 3 4 5 6 " keeps the last blank and has 12, while "1
            // 2 3 4 5 6" has 11. The two conditions together pin both spellings to their own range
            // of n.
            if (s.size() == 12 && s.back() == ' ') EXPECT_TRUE(f.n >= 42 && f.n <= 54) << s;
            if (s.size() == 11) EXPECT_FALSE(f.n >= 42 && f.n <= 54) << s;
        }
    }
    // Skipped tables leave no failure behind, so without this floor the loop could pass having
    // checked nothing. The counter rises only after a table was found, before its contents are
    // checked.
    EXPECT_GE(costruite, 40);
}

// Unlike the test on figures, this one treats a missing table as a failure, because ASSERT_TRUE
// ends it at the first key that is not found. Strings are compared as they stand, blanks included,
// so a change in field width shows up even when the numbers are the same.
TEST(O6G22, RuledTablesEqualTheirQuotedStrings) {
    test::TempDataRoot d;
    // One quoted row of a table. The text packs six two-character fields, so "1 2 6 111213" reads
    // 1, 2, 6, 11, 12, 13. A short last field follows the blank rule for its n, which is why the
    // row for 54 ends in a blank and the one for 55 does not.
    struct Riga {
        int n;
        int elemento;  // 1-based; negative counts from the end
        const char* stringa;
    } righe[] = {
        {7, 1, "1 2 3 4 5 6"},    {7, 3, "1 2 3 4 6 7"},    {8, 3, "1 2 5 6 7 8"},
        {9, 3, "4 5 6 7 8 9"},    {10, 2, "1 2 7 8 9 10"},  {10, 4, "3 4 5 6 9 10"},
        {11, 6, "1 2 3 4 6 11"},  {13, 7, "1 2 6 111213"},  {14, 1, "1 2 3 8 9 10"},
        {14, -1, "3 5 6 101213"}, {15, 1, "1 2 3 4 5 6"},   {15, -1, "1 3 4 5 6 7"},
        {16, 1, "1 2 3 4 5 6"},   {16, -1, "6 1112131415"}, {18, 1, "2 3 4 111213"},
        {18, -1, "4 6 9 131518"}, {22, 1, "3 4 5 141516"},  {22, -1, "6 1011172122"},
        {27, -1, "1 2 5 132227"}, {28, -1, "1 4 15202228"}, {31, 1, "2 3 5 101420"},
        {31, -1, "1 2 4 9 1319"}, {30, 12, "131416212528"}, {30, 30, "1 3 5 8 1218"},
        {32, 32, "1 2 3 4 5 32"}, {32, 37, "262728293032"}, {32, 38, "7 1126273132"},
        {42, 2, "1 3 4 5 6 7 "},  {42, 10, "2 3 4 5 6 7 "}, {43, 1, "1 2 3 5 6 7 "},
        {44, 1, "1 2 3 4 4344"},  {44, 2, "1 2 3 5 6 7 "},  {44, 3, "1 8 15222936"},
        {44, -1, "394041424344"}, {49, 1, "1 2 3 4 5 49"},  {49, 2, "1 2 3 6 7 8 "},
        {49, 3, "1 9 17253341"},  {49, -1, "444546474849"}, {54, 1, "1 2 3 4 5 6 "},
        {54, 2, "1 2 3 7 8 9 "},  {54, 3, "1 1019283746"},  {54, 30, "4 5 6 7 8 9 "},
        {54, -1, "495051525354"}, {55, 1, "1 2 3 4 5 6"},   {55, 2, "1 2 3 4 7 55"},
        {55, 3, "1 2 3 4 8 9"},   {55, -1, "505152535455"}, {57, 5, "1 9 18323748"},
        {57, 6, "1 1024294050"},  {57, -1, "203233353957"}, {61, -1, "263753545660"},
        {62, -1, "223132343960"}, {65, 1, "1 2 3 4 5 7"},   {65, -1, "495152535455"},
        {66, 1, "1 2 3 4 5 66"},  {66, 6, "1 1030324247"},  {66, 41, "4 9 30405465"},
        {66, -1, "616263646566"}, {67, 2, "1 2 15284154"},  {67, 3, "1 3 16294255"},
        {67, -2, "616263646567"}, {67, -1, "626364656667"}, {68, 1, "1 2 3 4 6768"},
        {68, -1, "394457656768"}, {69, 1, "1 2 3 4 5 6"},   {69, -3, "575863676869"},
        {69, -1, "596164666769"}, {72, 1, "1 2 3 4 5 6"},   {72, -1, "636566686972"},
        {74, 1, "1 2 3 4 5 12"},  {74, -1, "666768727374"}, {75, 1, "1 2 6 144458"},
        {75, -1, "464749565774"}, {76, 3, "1 4 12486063"},  {76, -2, "424345525370"},
        {76, -1, "464749565774"}, {77, 2, "1 2 3 4 5 77"},  {77, 3, "1 7 8 9 1011"},
        {77, -2, "434446535471"}, {77, -1, "474850575875"}, {78, 2, "1 3 11153154"},
        {78, -1, "596364687778"}, {79, 2, "1 5 7 101279"},  {79, 3, "1 5 8 9 1113"},
        {79, -2, "697172737578"}, {79, -1, "697174767779"}, {86, 1, "1 2 3 7 1379"},
        {86, 2, "1 4 11128083"},  {86, 3, "1 5 6 8 9 85"},  {86, -2, "697374758284"},
        {86, -1, "727476788085"}, {87, 4, "1 5 11233787"},  {87, 5, "1 7 19338384"},
        {87, -2, "495054607286"}, {87, -1, "505155617387"}, {88, 1, "1 2 6 125770"},
        {88, 4, "1 5 11566988"},  {88, -1, "455877788288"}, {89, 1, "1 2 6 222841"},
        {89, 4, "1 5 21274089"},  {89, -1, "495054707689"}, {90, 2, "1 3 7 253885"},
        {90, 3, "1 5 23368990"},  {90, 4, "1 6 21334776"},  {90, -1, "525355597790"},
    };
    for (const auto& r : righe) {
        auto res = cercaRidottoCatalogo(chiave(r.n), d.root());
        ASSERT_TRUE(res.trovato()) << r.n;
        const auto& t = res.TabellaRidotto;
        // Turns the 1-based element into an index: 3 becomes 2, and -1 on a table of 7 columns
        // becomes 7 - 1 = 6. The size is cast to int first so that a negative element is added as
        // a signed number. An element of 0 would give the size itself and fail the upper bound
        // check below.
        const int i = r.elemento > 0 ? r.elemento - 1 : static_cast<int>(t.size()) + r.elemento;
        ASSERT_GE(i, 0);
        ASSERT_LT(i, static_cast<int>(t.size()));
        EXPECT_EQ(t[static_cast<std::size_t>(i)], r.stringa) << r.n << " element " << r.elemento;
    }
}

TEST(O6G22, Relations) {
    test::TempDataRoot d;
    // Looks up and parses one table. Neither the lookup status nor the parse result is tested
    // here, so trouble with a table has to show in the counts that follow.
    auto leggi = [&](int n) {
        EsitoVerifica e;
        return LeggiTabella(cercaRidottoCatalogo(chiave(n), d.root()).TabellaRidotto, n, 6, e);
    };
    // 31 numbers: every pair exactly once.
    auto m31 = molteplicitaCoppie(leggi(31));
    // A pair a < b sits in slot a * 91 + b. Positions go no higher than 90, so two pairs cannot
    // share a slot: (1, 2) is slot 93 and (2, 3) is slot 185. The count agrees with the figures,
    // as 31 columns of 15 pairs make 465, exactly the number of pairs among 31 positions.
    for (int a = 1; a <= 31; ++a)
        for (int b = a + 1; b <= 31; ++b) ASSERT_EQ(m31[static_cast<std::size_t>(a * 91 + b)], 1);
    EXPECT_EQ(colonneInComune(leggi(42), leggi(43)), 9);
    EXPECT_EQ(colonneInComune(leggi(43), leggi(44)), 50);
    EXPECT_EQ(colonneInComune(leggi(48 + 6), leggi(55)), 87);
    // The figures give each position of the table on 31 six columns, so 31 - 6 = 25 of them avoid
    // position 31. Those are the only ones a table on 30 numbers could contain, and the two tables
    // share them all.
    EXPECT_EQ(colonneInComune(leggi(30), leggi(31)), 25);
    // The same argument as for 30 and 31: each position on 66 numbers lies in 13 columns, which
    // leaves 143 - 13 = 130 without position 66. For 75 and 76 it gives 190 - 15 = 175.
    EXPECT_EQ(colonneInComune(leggi(65), leggi(66)), 130);
    EXPECT_EQ(colonneInComune(leggi(67), leggi(68)), 143);
    EXPECT_EQ(colonneInComune(leggi(75), leggi(76)), 175);
    EXPECT_EQ(colonneInComune(leggi(76), leggi(78)), 187);
    EXPECT_EQ(colonneInComune(leggi(77), leggi(79)), 1);
    EXPECT_EQ(colonneInComune(leggi(72), leggi(74)), 145);
    // The three-column tables also meet 4 if 5 (8, 9) and 4 if 6 (9).
    EXPECT_TRUE(garanziaTSeM(leggi(8), 4, 5));
    // On 9 numbers each position is in two of the three columns, so the three positions each
    // column lacks split the numbers into three groups of three. Five drawn numbers leave some
    // group with at most one, and the column lacking that group then holds at least four.
    EXPECT_TRUE(garanziaTSeM(leggi(9), 4, 5));
    EXPECT_TRUE(garanziaTSeM(leggi(9), 4, 6));
    // The negative case shows the limit of the previous checks. Six numbers drawn two from each
    // group of three put exactly four in every column, so 4 if 6 holds while 5 if 6 does not.
    EXPECT_FALSE(garanziaTSeM(leggi(9), 5, 6));
}

// Tables whose columns are ours (found by the search tool) keep the telling
// rows and the relations the family states; checked for those built.
TEST(O6G22, SearchedTablesKeepTellingRowsAndRelations) {
    test::TempDataRoot d;
    auto tabella = [&](int n) { return cercaRidottoCatalogo(chiave(n), d.root()); };
    // The first and last row of a table, exact to the blank: the row for 45 ends in one because 45
    // lies in the range that keeps it. These two rows do not identify a table by themselves, as 36
    // and 37 have the same pair; the relations further down tell them apart.
    struct Telling {
        int n;
        const char *first, *last;
    } righe[] = {
        {17, "1 2 3 4 5 6", "1 4 5 111217"},  {19, "4 6 8 9 1019", "2 8 14151617"},
        {20, "1 4 5 6 8 13", "3 4 5 101920"}, {21, "4 1013182021", "3 4 6 111213"},
        {23, "101113171920", "2 4 6 121720"}, {24, "6 1213181923", "1 1011131516"},
        {25, "2 3 4 6 1314", "3 1519222425"}, {26, "5 6 7 101820", "2 4 9 182326"},
        {29, "1 2 8 202227", "141617182729"}, {33, "1 2 15162131", "141518192829"},
        {34, "1 2 3 4 3334", "293031323334"}, {35, "1 2 7 132331", "141821232628"},
        {36, "1 2 14202832", "192225263336"}, {37, "1 2 14202832", "192225263336"},
        {38, "1 2 3 5 2527", "192427313436"}, {39, "1 2 14161924", "182123283133"},
        {40, "1 2 3 101112", "343536383940"}, {41, "1 2 5 102033", "313436373940"},
        {45, "1 2 3 4 5 6 ", "161823293338"}, {47, "1 2 3 4 4147", "424344454647"},
        {48, "1 2 3 8 4445", "414344464748"}, {50, "1 2 3 7 8 50", "424345474950"},
        {51, "1 2 4 6 7 50", "434446474851"}, {52, "1 2 3 5 5052", "434446485051"},
        {53, "1 2 3 5 4950", "464749515253"}, {59, "1 2 4 8 9 59", "505152535459"},
        {70, "1 2 3 4 5 66", "616263646566"}, {71, "1 2 3 5 7 11", "636566676971"},
        {85, "1 2 3 7 1379", "727476788085"},
    };
    for (const auto& r : righe) {
        auto t = tabella(r.n);
        // A table that is not available is passed over, and it must be, since front() and back()
        // need a table with at least one row. The availability test below covers the searched
        // tables on 34 to 41 and 45 numbers that would otherwise vanish here unnoticed.
        if (!t.trovato()) continue;
        EXPECT_EQ(t.TabellaRidotto.front(), r.first) << r.n;
        EXPECT_EQ(t.TabellaRidotto.back(), r.last) << r.n;
    }
    // The number of columns two tables share. A 0 is a real expectation, not a blank entry: the
    // tables on 52 and 53 must have no column in common.
    struct Rel {
        int a, b, comuni;
    } rel[] = {{36, 37, 32}, {47, 48, 57}, {49, 50, 57},  {50, 51, 57}, {51, 52, 63},
               {52, 53, 0},  {53, 54, 69}, {44, 45, 0},   {45, 46, 0},  {66, 70, 129},
               {69, 70, 0},  {70, 71, 0},  {71, 72, 120}, {58, 59, 74}, {59, 60, 56}};
    for (const auto& r : rel) {
        auto a = tabella(r.a), b = tabella(r.b);
        // Both tables have to be present before they are compared. Without this, a missing table
        // would be counted as sharing nothing, which would fail most rows and wrongly satisfy the
        // ones that expect 0.
        if (!a.trovato() || !b.trovato()) continue;
        EsitoVerifica e;
        EXPECT_EQ(colonneInComune(LeggiTabella(a.TabellaRidotto, r.a, 6, e),
                                  LeggiTabella(b.TabellaRidotto, r.b, 6, e)),
                  r.comuni)
            << r.a << " " << r.b;
    }
}

// Tables found offline must stay in the data: a lost section would quietly
// turn a key back into "not available".
TEST(O6G22, SearchedTablesOn34To45NumbersAreAvailable) {
    test::TempDataRoot d;
    // The numbers are listed one by one because 42 to 44 are covered elsewhere: the quoted strings
    // already require those tables to be found. EXPECT lets the loop go on, so one run names each
    // lost table.
    for (int n : {34, 35, 36, 37, 38, 39, 40, 41, 45})
        EXPECT_TRUE(cercaRidottoCatalogo(chiave(n), d.root()).trovato()) << n;
}

// On 34 numbers positions 33 and 34 stand only together, in the eight columns
// that join them with a group of four consecutive positions.
TEST(O6G22, TableOn34NumbersJoins33And34WithGroupsOfFour) {
    test::TempDataRoot d;
    auto r = cercaRidottoCatalogo(chiave(34), d.root());
    ASSERT_TRUE(r.trovato());
    EsitoVerifica e;
    TabellaLetta t = LeggiTabella(r.TabellaRidotto, 34, 6, e);
    ASSERT_TRUE(e.ok);
    std::vector<std::vector<int>> con33, con34;
    for (const auto& c : t.colonne) {
        if (std::count(c.begin(), c.end(), 33)) con33.push_back(c);
        if (std::count(c.begin(), c.end(), 34)) con34.push_back(c);
    }
    // Equality of the two lists compares columns and their order, so it fails as soon as one
    // column holds 33 without 34 or the reverse.
    EXPECT_EQ(con33, con34);
    std::vector<std::vector<int>> attese;
    // Builds the expected columns in table order: k = 0 gives 1 2 3 4 33 34 and k = 7 gives 29 30
    // 31 32 33 34. The groups cover 1 to 32 once, so each of those positions meets 33 and 34
    // exactly once.
    for (int k = 0; k < 8; ++k)
        attese.push_back({4 * k + 1, 4 * k + 2, 4 * k + 3, 4 * k + 4, 33, 34});
    EXPECT_EQ(con33, attese);
}

// The table on 73 numbers: the transversal columns of order 12 and 41 columns
// of our own, which keep the degrees, multiplicities and shared columns the
// family states.
TEST(O6G22, TableOn73KeepsItsShape) {
    test::TempDataRoot d;
    auto leggi = [&](int n) {
        EsitoVerifica e;
        auto r = cercaRidottoCatalogo(chiave(n), d.root());
        // A lambda that returns a value cannot use ASSERT, which leaves through a plain return.
        // EXPECT records the missing table and the parse still runs.
        EXPECT_TRUE(r.trovato()) << n;
        return LeggiTabella(r.TabellaRidotto, n, 6, e);
    };
    const auto r = cercaRidottoCatalogo(chiave(73), d.root());
    ASSERT_TRUE(r.trovato());
    const auto& s = r.TabellaRidotto;
    ASSERT_EQ(s.size(), 185u);
    EXPECT_EQ(s[0], "1 2 3 4 5 6");
    EXPECT_EQ(s[1], "1 3 7 101112");
    EXPECT_EQ(s[2], "1 3 8 9 4673");
    EXPECT_EQ(s.back(), "636465686970");

    const TabellaLetta t = leggi(73);
    // Shape of the columns: transversal, inside one group, four of a group
    // with one of another and 73, five of a group with 73, and one other.
    int trasversali = 0, quattro = 0, cinque = 0;
    // Columns inside one group, counted by group. The six groups are runs of twelve positions,
    // found by (p - 1) / 12: 1 to 12 fall in group 0, 13 to 24 in group 1 and 61 to 72 in group 5.
    // Position 73 belongs to no group.
    std::vector<int> dentro(6, 0);
    std::vector<std::vector<int>> altre;
    for (const auto& c : t.colonne) {
        std::vector<int> per(6, 0);
        for (int p : c)
            if (p <= 72) ++per[static_cast<std::size_t>((p - 1) / 12)];
        // Looking only at the last position works because columns are stored in ascending order
        // and 73 is the highest number of this table.
        const bool con73 = c.back() == 73;
        const int mx = *std::max_element(per.begin(), per.end());
        // The branches go by the largest share any group has in the column. A share of 1 without
        // 73 means six positions in six different groups. The third row, 1 3 8 9 46 73, has four
        // in group 0, one in group 3 and 73, so it is counted in quattro.
        if (mx == 1 && !con73)
            ++trasversali;
        else if (mx == 6)
            ++dentro[static_cast<std::size_t>(std::max_element(per.begin(), per.end()) -
                                              per.begin())];
        else if (mx == 4 && con73 && std::count(per.begin(), per.end(), 1) == 1)
            ++quattro;
        else if (mx == 5 && con73)
            ++cinque;
        else
            altre.push_back(c);
    }
    EXPECT_EQ(trasversali, 144);
    EXPECT_EQ(dentro, (std::vector<int>{4, 4, 4, 5, 4, 4}));
    EXPECT_EQ(quattro, 12);
    EXPECT_EQ(cinque, 3);
    // The five kinds add up to the whole table: 144 + 25 + 12 + 3 + 1 = 185. The odd column has
    // one position in group 0, three in group 2 and two in group 3, which fits none of the other
    // branches.
    EXPECT_EQ(altre, (std::vector<std::vector<int>>{{1, 25, 26, 30, 39, 45}}));

    const auto g = gradiPosizioni(t);
    // The fifteen positions in 16 columns; the rest are in 15. The sum agrees with the column
    // count: 73 * 15 + 15 = 1110 = 185 * 6.
    const std::set<int> sedici = {1, 25, 29, 30, 32, 35, 37, 38, 39, 42, 43, 45, 46, 48, 64};
    for (int p = 1; p <= 73; ++p)
        EXPECT_EQ(g[static_cast<std::size_t>(p)], sedici.count(p) ? 16 : 15) << p;
    int due = 0, tre = 0, oltre = 0;
    // Each comparison adds 0 or 1, so the loop counts pairs by how often they occur. The results
    // match the figure for 73 numbers: 75 pairs seen twice and 36 seen three times give 75 + 2 *
    // 36 = 147 incidences beyond one.
    for (int m : molteplicitaCoppie(t)) due += m == 2, tre += m == 3, oltre += m > 3;
    EXPECT_EQ(due, 75);
    EXPECT_EQ(tre, 36);
    EXPECT_EQ(oltre, 0);

    // All 144 transversal columns, and exactly one further column with each
    // of the tables on 72 and 74; none with the one on 75.
    EXPECT_EQ(colonneInComune(t, leggi(72)), 145);
    EXPECT_EQ(colonneInComune(t, leggi(74)), 145);
    EXPECT_EQ(colonneInComune(t, leggi(75)), 0);
    auto stringhe = [&](int n) {
        auto v = cercaRidottoCatalogo(chiave(n), d.root()).TabellaRidotto;
        return std::set<std::string>(v.begin(), v.end());
    };
    const auto s72 = stringhe(72), s74 = stringhe(74);
    std::vector<std::string> solo72, solo74;
    // Keeps the rows present in exactly one of the two neighbouring tables. Comparing text is
    // enough because 72, 73 and 74 all lie outside the range where a one-digit last field keeps
    // its blank.
    for (const auto& x : s)
        if (s72.count(x) != s74.count(x)) (s72.count(x) ? solo72 : solo74).push_back(x);
    EXPECT_EQ(solo72, std::vector<std::string>{"1 2 3 4 5 6"});
    EXPECT_EQ(solo74, std::vector<std::string>{"131516202124"});
}

// The tables on 63 and 64 numbers follow no rule: their telling columns, the
// position in 17 columns, the pair multiplicities and how close they stay to
// the design on 66 numbers (as it stands inside the table on 67) and to each
// other.
TEST(O6G22, TablesOn63And64KeepTheirShape) {
    test::TempDataRoot d;
    // Reads a table as sets of positions, so that columns can be compared by how many positions
    // they share.
    auto colonne = [&](int n) {
        auto r = cercaRidottoCatalogo(chiave(n), d.root());
        EXPECT_TRUE(r.trovato()) << n;
        std::vector<std::set<int>> c;
        for (const auto& s : r.TabellaRidotto) {
            const auto p = catalogue::col(s);
            c.emplace_back(p.begin(), p.end());
        }
        return c;
    };
    // Columns of `a` equal to one of `b`, and those one position away from one.
    auto vicine = [](const std::vector<std::set<int>>& a, const std::vector<std::set<int>>& b) {
        std::pair<int, int> r{0, 0};
        for (const auto& x : a) {
            int meglio = 0;
            for (const auto& y : b) {
                int comuni = 0;
                for (int p : x) comuni += static_cast<int>(y.count(p));
                meglio = std::max(meglio, comuni);
            }
            r.first += meglio == 6;
            r.second += meglio == 5;
        }
        return r;
    };
    // Dropping the columns that hold 67 leaves 157 - 14 = 143, the number of columns in the figure
    // for 66 numbers.
    std::vector<std::set<int>> n66;
    for (auto& c : colonne(67))
        if (!c.count(67)) n66.push_back(c);
    ASSERT_EQ(n66.size(), 143u);

    // Expected shape of one table. in17 is the single position in 17 columns, doppie and triple
    // count pairs seen two and three times, and senzaComuni is the size of another table that must
    // share no column. In the row for 63 the last two values are both 62, but the first is a count
    // of close columns and the second a table.
    struct Riga {
        int n;
        const char *primo, *secondo, *ultimo;
        int in17, doppie, triple, uguali66, vicine66, senzaComuni;
    } righe[] = {
        {63, "1 2 10285363", "1 3 8 395962", "313637466263", 57, 139, 4, 33, 62, 62},
        {64, "1 2 10285364", "1 3 8 395962", "313646496264", 50, 104, 5, 33, 67, 65},
    };
    for (const auto& r : righe) {
        SCOPED_TRACE(r.n);
        auto res = cercaRidottoCatalogo(chiave(r.n), d.root());
        ASSERT_TRUE(res.trovato());
        const auto& s = res.TabellaRidotto;
        EXPECT_EQ(s[0], r.primo);
        EXPECT_EQ(s[1], r.secondo);
        EXPECT_EQ(s.back(), r.ultimo);
        EsitoVerifica e;
        const TabellaLetta t = LeggiTabella(s, r.n, 6, e);
        const auto g = gradiPosizioni(t);
        // Bounds the remaining positions by 16, so the one named in the row is the only one to
        // reach 17.
        for (int p = 1; p <= r.n; ++p)
            if (p != r.in17) EXPECT_LE(g[static_cast<std::size_t>(p)], 16) << p;
        EXPECT_EQ(g[static_cast<std::size_t>(r.in17)], 17);
        int due = 0, tre = 0, oltre = 0;
        for (int m : molteplicitaCoppie(t)) due += m == 2, tre += m == 3, oltre += m > 3;
        EXPECT_EQ(due, r.doppie);
        EXPECT_EQ(tre, r.triple);
        EXPECT_EQ(oltre, 0);
        const auto v = vicine(colonne(r.n), n66);
        EXPECT_EQ(v.first, r.uguali66);
        EXPECT_EQ(v.second, r.vicine66);
        EXPECT_EQ(vicine(colonne(r.n), colonne(r.senzaComuni)).first, 0);
    }
    // The table on 64 keeps 92 columns of the one on 63, and 42 of the other
    // 48 return with one position changed.
    const auto c63 = colonne(63), c64 = colonne(64);
    std::vector<std::set<int>> altre;
    // Collects the columns of 63 that do not occur unchanged in 64: 140 - 92 = 48. Of these, 42
    // have a partner one position away, so the other six share at most four positions with any
    // column of 64.
    for (const auto& c : c63)
        if (std::find(c64.begin(), c64.end(), c) == c64.end()) altre.push_back(c);
    EXPECT_EQ(altre.size(), 48u);
    EXPECT_EQ(vicine(altre, c64).second, 42);
}

// The table on 59 numbers is built on the transversal columns of order 9:
// exactly the 72 that avoid position 22 are among its columns.
TEST(O6G22, FiftyNineHoldsTheTransversalColumnsAvoiding22) {
    test::TempDataRoot d;
    auto r = cercaRidottoCatalogo("O6N59F0G22V01", d.root());
    ASSERT_TRUE(r.trovato());
    EsitoVerifica e;
    TabellaLetta t = LeggiTabella(r.TabellaRidotto, 59, 6, e);
    ASSERT_TRUE(e.ok);
    int senza22 = 0, con22 = 0;
    // Both halves are tested because 72 hits alone would not rule out a column through 22. Each
    // lookup adds 0 or 1, so con22 must stay at 0 for the exact claim to hold.
    for (const auto& c : catalogue::Trasversali(9)) {
        const bool dentro = std::find(t.colonne.begin(), t.colonne.end(), c) != t.colonne.end();
        if (std::find(c.begin(), c.end(), 22) == c.end())
            senza22 += dentro;
        else
            con22 += dentro;
    }
    EXPECT_EQ(senza22, 72);
    EXPECT_EQ(con22, 0);
}
