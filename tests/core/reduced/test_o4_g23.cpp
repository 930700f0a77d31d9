// The four-number orthogonal 2-if-3 family and the pair coverings its groups
// hold: counts and end columns, the two groups found by two-colouring the pairs
// in no column, the coverings' figures and rules, the lookup's three keys, and
// the tables that wait for a covering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <sstream>

#include "core/reduced/catalogue/o4_coverings.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;
using catalogue::Colonne;

namespace {

// The catalogue key for n positions, with n always at least two digits wide: 6 gives
// "O4N06F0G23V01". Without the zero a one-digit n would make a shorter key of another shape than
// the ones written out in the lookup tests below. The longest int still fits in the 32 bytes.
std::string Chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O4N%02dF0G23V01", n);
    return b;
}

// A key without a table becomes an empty vector instead of an empty optional. Callers therefore
// have to assert the size, or that the vector is not empty, before they use front(), back() or an
// index.
std::vector<std::string> tab(int n) {
    auto t = catalogue::tabellaCatalogo(Chiave(n));
    return t ? *t : std::vector<std::string>{};
}

// Two-colours the pairs that share no column from position 1; true when the
// graph is bipartite and each side has all its pairs in some column.
bool dueGruppi(const std::vector<std::string>& s, int n, std::vector<int>& lato) {
    // A table that cannot be read counts as failed, so a true result also means that the strings
    // were accepted as four-number columns on n positions.
    EsitoVerifica e;
    const TabellaLetta t = LeggiTabella(s, n, 4, e);
    if (!e.ok) return false;
    const auto m = molteplicitaCoppie(t);
    // The multiplicities lie in one flat array, 91 cells to a row, and a pair is looked up with
    // its smaller number first. The pair (5, 3) is thus read at 3 * 91 + 5 = 278. The swap lets
    // the search below ask for p and q in either order.
    auto insieme = [&](int a, int b) {
        return m[static_cast<std::size_t>(std::min(a, b) * 91 + std::max(a, b))] > 0;
    };
    // Slot 0 is unused so that positions index directly; -1 marks a position that has no side yet.
    lato.assign(static_cast<std::size_t>(n) + 1, -1);
    // The graph may fall into several parts, so each position still without a side starts a new
    // search on side 0. Position 1 is therefore always on side 0, and the tests rely on that when
    // they name the group that holds 1. On 6, positions 1 and 2 meet everybody and stand alone in
    // the graph; 3 then pulls 5 and 6 to side 1, and 5 and 6 pull 4 to side 0.
    for (int r = 1; r <= n; ++r) {
        if (lato[static_cast<std::size_t>(r)] >= 0) continue;
        lato[static_cast<std::size_t>(r)] = 0;
        std::vector<int> pila{r};
        while (!pila.empty()) {
            const int p = pila.back();
            pila.pop_back();
            for (int q = 1; q <= n; ++q) {
                // An edge is a pair that stands in no column. Pairs that do share a column put no
                // condition on the sides, so a column across both groups does no harm here.
                if (q == p || insieme(p, q)) continue;
                auto& l = lato[static_cast<std::size_t>(q)];
                if (l < 0) {
                    // Writing through the reference colours q before it is pushed, so each
                    // position enters the stack once and the search ends.
                    l = 1 - lato[static_cast<std::size_t>(p)];
                    pila.push_back(q);
                } else if (l == lato[static_cast<std::size_t>(p)]) {
                    // Two positions on one side without a common column: the graph has an odd
                    // cycle and no split into two groups exists.
                    return false;
                }
            }
        }
    }
    // Within each side every pair now has a column. Of any three positions two lie on the same
    // side, and that gives the 2-if-3 guarantee.
    return true;
}

// One expected table: n positions, c columns, and the first and last column as text. Both strings
// are null where only the count is laid down.
struct Figura {
    int n, c;
    const char* primo;
    const char* ultimo;
};

}  // namespace

TEST(O4G23, CountsEndsAndTwoGroups) {
    // In the strings a number below 10 takes a digit and a blank, a larger one two digits, and the
    // blank at the end is dropped. "1 2 1112" is thus 1, 2, 11, 12 and "9 161718" is 9, 16, 17,
    // 18. The counts are those of the two groups added up: 32 takes two groups of 16 with 20
    // columns each, which makes 40.
    const Figura righe[] = {
        {6, 2, "1 2 3 4", "1 2 5 6"},      {7, 2, "1 2 3 4", "2 5 6 7"},
        {8, 2, "1 3 5 7", "2 4 6 8"},      {9, 4, "1 2 3 6", "5 6 7 8"},
        {10, 4, "1 3 6 10", "3 6 7 8"},    {11, 6, "1 6 9 11", "3 4 8 10"},
        {12, 6, "1 2 1112", "4 5 9 10"},   {13, 8, "1 4 7 9", "7 9 1112"},
        {14, 9, "1 2 4 10", "6 7 8 14"},   {15, 11, "1 2 4 10", "7 8 1314"},
        {16, 12, "1 2 9 16", "7 8 1314"},  {17, 14, "1 2 9 16", "11121317"},
        {18, 15, "1 4 1018", "9 161718"},  {20, 18, "1 2 4 10", "6 111920"},
        {21, 19, "1 2 6 13", "18192021"},  {22, 21, "1 2 4 10", "12161921"},
        {23, 22, "1 2 4 10", "12161921"},  {24, 24, "1 2 8 15", "12161921"},
        {25, 25, "1 2 8 13", "12161921"},  {35, 51, "1 2 1024", "24252629"},
        {26, 26, "1 2 1024", "15242526"},  {27, 31, "1 2 4 27", "18242527"},
        {28, 32, "1 2 1024", "15262728"},  {29, 33, "1 2 1024", "24252629"},
        {30, 38, "1 2 1024", "24252629"},  {32, 40, "1 2 1024", "24252629"},
        {31, 39, "1 2 1024", "24252629"},  {37, 57, "1 2 2334", "20253334"},
        {42, 74, "1 2 1215", "28303135"},  {43, 76, "1 3 1440", "26313236"},
        {44, 78, "1 2 7 43", "28313941"},  {47, 89, "1 3 3046", "33344047"},
        {45, 85, "1 2 1123", "31343638"},  {50, 100, "1 2 1130", "35363940"},
        {46, 87, "1 2 2539", "31363846"},  {48, 96, "1 3 1722", "40454748"},
        {49, 98, "1 2 6 7", "33364147"},   {53, 113, "1 2 4 24", "43464953"},
        {56, 126, "1 2 1423", "46495256"}, {58, 138, "1 2 1423", "48505152"},
        {65, 174, "1 2 1423", "50566165"}, {55, 124, "1 2 1723", "45485155"},
        {57, 136, "1 2 1723", "47495051"}, {33, 46, "1 2 4 33", "26272833"},
        {34, 47, "1 2 1024", "24252629"},  {39, 64, "1 2 1439", "29303739"},
        {36, 54, "1 2 3 4", "33343536"},   {41, 70, "1 7 1625", "26293640"},
        {38, 59, "1 2 6 13", "29303536"},  {40, 66, "1 2 3 4", "31323738"},
        {60, 150, nullptr, nullptr},       {67, 186, nullptr, nullptr},
        {73, 219, nullptr, nullptr},       {74, 222, nullptr, nullptr},
        {76, 238, nullptr, nullptr},       {77, 241, nullptr, nullptr},
        {79, 258, nullptr, nullptr},       {80, 260, nullptr, nullptr},
        {81, 274, "1 2 1317", "73757681"}, {82, 277, "1 2 1317", "61687172"},
        {84, 294, "1 2 5 11", "63707374"}, {83, 281, "1 2 1317", "80818283"},
        {85, 298, "1 2 5 11", "82838485"},
    };
    for (const auto& r : righe) {
        SCOPED_TRACE(r.n);
        const auto t = tab(r.n);
        // This has to be an ASSERT, since front() and back() below need a table that is not empty.
        // It ends the whole test, so rows after the first wrong count are not looked at.
        ASSERT_EQ(static_cast<int>(t.size()), r.c);
        if (r.primo) {
            EXPECT_EQ(t.front(), r.primo);
            EXPECT_EQ(t.back(), r.ultimo);
        }
        EsitoVerifica e;
        const TabellaLetta l = LeggiTabella(t, r.n, 4, e);
        // The first error is fetched only when the assertion fails, so the error list may be empty
        // on a good table.
        ASSERT_TRUE(e.ok) << e.errori.front();
        EXPECT_TRUE(inOrdineLessicografico(l));
        // Only the last number decides the length, because the blanks between the numbers are
        // kept: "5 6 7 8" has seven characters, "1 3 6 10" has eight.
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_EQ(t[i].size(), l.colonne[i].back() < 10 ? 7u : 8u) << t[i];
        std::vector<int> lato;
        EXPECT_TRUE(dueGruppi(t, r.n, lato));
        // The two-colouring alone would not notice a position in no column. Such a position is
        // joined to all others and can form a side by itself, as long as the rest have all their
        // pairs covered. Hence the separate check that each position is used.
        const auto g = gradiPosizioni(l);
        for (int p = 1; p <= r.n; ++p) EXPECT_GT(g[static_cast<std::size_t>(p)], 0) << p;
    }
}

TEST(O4G23, GroupsOfTheSmallTablesAndColumnsAcross) {
    std::vector<int> lato;
    ASSERT_TRUE(dueGruppi(tab(8), 8, lato));
    // Odd positions are expected on side 0 and even ones on side 1, which fits the two columns "1
    // 3 5 7" and "2 4 6 8".
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(lato[static_cast<std::size_t>(p)], (p + 1) % 2) << p;
    ASSERT_TRUE(dueGruppi(tab(20), 20, lato));
    // The ten positions on the side of position 1; the other ten of the 20 must come out on side
    // 1.
    const std::set<int> primo = {1, 2, 4, 7, 8, 10, 13, 14, 15, 18};
    for (int p = 1; p <= 20; ++p)
        EXPECT_EQ(lato[static_cast<std::size_t>(p)] == 0, primo.count(p) == 1) << p;
    // 6: positions 3, 5 and 6 meet only in "1 2 5 6".
    EXPECT_EQ(tab(6), (std::vector<std::string>{"1 2 3 4", "1 2 5 6"}));
}

TEST(O4G23, SharedBlocksStandAtTheirOffsets) {
    const auto t80 = tab(80);
    // 260 is twice 130, the size of a covering of 40, so the second run starts at index 130.
    ASSERT_EQ(t80.size(), 260u);
    std::vector<int> a, b;
    posizioniColonna(t80[0], a);
    posizioniColonna(t80[130], b);
    // Raising the first column by 40 must give the column at index 130: 1, 2, 6, 34 becomes 41,
    // 42, 46, 74. The comparison is made on numbers, since raising can change how wide a number is
    // written.
    for (auto& x : a) x += 40;
    EXPECT_EQ(a, b);
    EXPECT_EQ(t80[0], "1 2 6 34");
    // 81 to 84 begin with the same run; 81 closes its upper run through 81.
    const auto t81 = tab(81), t82 = tab(82), t84 = tab(84);
    ASSERT_EQ(t81.size(), 274u);
    for (int i = 0; i < 130; ++i)
        EXPECT_EQ(t81[static_cast<std::size_t>(i)], t82[static_cast<std::size_t>(i)]);
    // Index 129 closes the lower run on 1 to 40 and index 130 opens the upper one at 41. The
    // column there is 1, 2, 13, 17 raised by 40.
    EXPECT_EQ(t81[129], "27293540");
    EXPECT_EQ(t81[130], "41425357");
    EXPECT_EQ(t81[131], "41427781");
    EXPECT_EQ(t81[133], "41438081");
    // 84 is two groups of 42 with 147 columns each. Index 146 holds the last column of the first
    // run, and index 147 holds 1, 2, 5, 11 raised by 42.
    EXPECT_EQ(t84[146], "21283132");
    EXPECT_EQ(t84[147], "43444753");
    // 76 and 77 carry the first 40-list above their cut.
    EXPECT_EQ(tab(76)[108], "37384953");
    // The cut of 77 lies after the 111 columns of the covering of 37, and 1, 2, 13, 17 raised by
    // 37 gives 38, 39, 50, 54. For 76 the same column is raised by 36 and stands after 108
    // columns.
    EXPECT_EQ(tab(77)[111], "38395054");
}

TEST(O4G23, EveryTripleHasTwoInAColumnAndNoTableOn19) {
    // The guarantee is checked here on the triples themselves, independently of the two-colouring.
    // The sizes take in small tables, interleaved ones, and the two-run tables on 80 and 81.
    for (int n : {6, 7, 9, 11, 17, 20, 27, 30, 33, 80, 81}) {
        EsitoVerifica e;
        const TabellaLetta l = LeggiTabella(tab(n), n, 4, e);
        EXPECT_TRUE(garanziaTSeM(l, 2, 3)) << n;
    }
    test::TempDataRoot d;
    // No covering or table is given for 19, so the lookup has to report NonTrovato under all three
    // forms of the key and not hand back an empty table as found.
    for (const char* k : {"O4N19F0G23V01", "O5N19F1G34V01", "O6N19F2G45V01"})
        EXPECT_EQ(cercaRidottoCatalogo(k, d.root()).esito, EsitoRidotto::NonTrovato) << k;
}

TEST(O4G23, ThreeKeysAndTheFixedNumbersInFront) {
    test::TempDataRoot d;
    // The three keys name the same 23 positions with no, one and two fixed numbers. Each fixed
    // number raises the column size and both guarantee numbers by one, so 2 if 3 becomes 3 if 4
    // and 4 if 5. The lookup returns the same four-number columns for all of them.
    for (const char* k : {"O4N23F0G23V01", "O5N23F1G34V01", "O6N23F2G45V01"}) {
        const auto r = cercaRidottoCatalogo(k, d.root());
        ASSERT_TRUE(r.trovato()) << k;
        EXPECT_EQ(r.TabellaRidotto, tab(23));
    }
    // Here the table is opened with its two fixed numbers. They take places 1 and 2 and move the
    // others up by two, so 1, 4, 10, 18 becomes 3, 6, 12, 20. The count stays at the 15 columns of
    // the table on 18.
    const auto r = apriRidProgramma("O6N18F2G45", 2, d.root());
    ASSERT_TRUE(r.trovato());
    ASSERT_EQ(r.conteggio, 15);
    EXPECT_EQ(r.TabellaRidotto.front(), "1 2 3 6 1220");  // "1 4 1018" behind 1 and 2
}

// Pair coverings: size, columns, surplus over the pairs, the pairs held more
// than once, and the exact ones.
TEST(O4G23, PairCoverings) {
    // v is the number of positions and lista picks one of the lists for that v. surplus is the sum
    // over all pairs of their multiplicity less one, and massimo is the largest multiplicity.
    struct Riga {
        int v, lista, c, surplus, massimo;
    };
    // A column holds six pairs, so surplus has to be 6c - v(v-1)/2: for 8 it is 36 - 28 = 8.
    // Surplus 0 together with massimo 1 marks an exact covering, each pair in just one column. For
    // 22 the surplus of 3 goes with a maximum of 4, so one pair takes up all of it.
    const Riga righe[] = {{4, 1, 1, 0, 1},    {8, 1, 6, 8, 3},     {13, 1, 13, 0, 1},
                          {16, 1, 20, 0, 1},  {18, 1, 27, 9, 2},   {21, 1, 37, 12, 2},
                          {22, 1, 39, 3, 4},  {23, 1, 46, 23, 2},  {25, 1, 50, 0, 1},
                          {26, 1, 59, 29, 2}, {27, 1, 61, 15, 2},  {28, 1, 63, 0, 1},
                          {30, 1, 75, 15, 2}, {36, 1, 108, 18, 2}, {37, 1, 111, 0, 1},
                          {40, 1, 130, 0, 1}, {40, 2, 130, 0, 1},  {42, 1, 147, 21, 2}};
    for (const auto& r : righe) {
        SCOPED_TRACE(std::to_string(r.v) + "/" + std::to_string(r.lista));
        const Colonne c = catalogue::quattro::coperturaCoppie(r.v, r.lista);
        ASSERT_EQ(static_cast<int>(c.size()), r.c);
        EsitoVerifica e;
        // The list goes through its text form and back, so the reader's own checks apply to it and
        // the helpers for tables can be used.
        const TabellaLetta l = LeggiTabella(catalogue::formatta(c, false), r.v, 4, e);
        ASSERT_TRUE(e.ok) << e.errori.front();
        EXPECT_TRUE(inOrdineLessicografico(l));
        const auto m = molteplicitaCoppie(l);
        int surplus = 0, massimo = 0;
        for (int a = 1; a <= r.v; ++a)
            for (int b = a + 1; b <= r.v; ++b) {
                const int x = m[static_cast<std::size_t>(a * 91 + b)];
                // This check carries the covering property. The surplus follows from the number of
                // columns alone, so a pair left out, counted as -1, would be balanced by another
                // pair held too often and the sum would not change.
                EXPECT_GT(x, 0) << a << "," << b;
                surplus += x - 1;
                massimo = std::max(massimo, x);
            }
        EXPECT_EQ(surplus, r.surplus);
        EXPECT_EQ(massimo, r.massimo);
    }
}

TEST(O4G23, CoveringRulesAndTheRenamingOf40) {
    using catalogue::col;
    // The first three and the last three columns in list order, enough to pin both the contents
    // and the sorting at the two ends. It needs a list of at least three columns.
    auto ends = [](const Colonne& c) {
        return std::vector<catalogue::Colonna>{
            c[0], c[1], c[2], c[c.size() - 3], c[c.size() - 2], c.back()};
    };
    using V = std::vector<catalogue::Colonna>;
    EXPECT_EQ(ends(catalogue::quattro::coperturaCoppie(30)), (V{{1, 2, 23, 27},
                                                                {1, 3, 13, 28},
                                                                {1, 4, 16, 28},
                                                                {17, 23, 28, 30},
                                                                {19, 24, 25, 28},
                                                                {20, 22, 23, 24}}));
    EXPECT_EQ(ends(catalogue::quattro::coperturaCoppie(36)), (V{{1, 2, 5, 7},
                                                                {1, 3, 9, 10},
                                                                {1, 4, 6, 12},
                                                                {12, 19, 26, 31},
                                                                {12, 22, 28, 32},
                                                                {12, 25, 27, 36}}));
    EXPECT_EQ(ends(catalogue::quattro::coperturaCoppie(37)), (V{{1, 2, 4, 25},
                                                                {1, 3, 24, 37},
                                                                {1, 5, 27, 33},
                                                                {21, 27, 32, 36},
                                                                {21, 34, 35, 37},
                                                                {22, 28, 33, 37}}));
    EXPECT_EQ(ends(catalogue::quattro::coperturaCoppie(42)), (V{{1, 2, 5, 11},
                                                                {1, 3, 22, 27},
                                                                {1, 4, 10, 21},
                                                                {20, 27, 30, 31},
                                                                {21, 25, 34, 36},
                                                                {21, 28, 31, 32}}));
    EXPECT_EQ(ends(catalogue::quattro::coperturaCoppie(23)), (V{{1, 2, 7, 13},
                                                                {1, 3, 5, 12},
                                                                {1, 4, 18, 23},
                                                                {11, 12, 13, 21},
                                                                {11, 18, 20, 21},
                                                                {13, 14, 17, 18}}));
    EXPECT_EQ(ends(catalogue::quattro::coperturaCoppie(25)), (V{{1, 2, 4, 24},
                                                                {1, 3, 8, 14},
                                                                {1, 5, 16, 18},
                                                                {14, 15, 18, 21},
                                                                {14, 17, 22, 24},
                                                                {15, 16, 19, 22}}));
    EXPECT_EQ(ends(catalogue::quattro::coperturaCoppie(27)), (V{{1, 2, 17, 23},
                                                                {1, 3, 20, 24},
                                                                {1, 4, 18, 26},
                                                                {15, 16, 17, 27},
                                                                {18, 19, 23, 27},
                                                                {21, 24, 26, 27}}));
    EXPECT_EQ(ends(catalogue::quattro::coperturaCoppie(28)), (V{{1, 2, 14, 23},
                                                                {1, 3, 5, 9},
                                                                {1, 4, 8, 13},
                                                                {14, 16, 22, 25},
                                                                {15, 20, 24, 26},
                                                                {18, 21, 24, 28}}));
    EXPECT_EQ(ends(catalogue::quattro::coperturaCoppie(26)), (V{{1, 2, 9, 13},
                                                                {1, 3, 14, 25},
                                                                {1, 4, 12, 16},
                                                                {13, 18, 19, 25},
                                                                {14, 18, 20, 26},
                                                                {19, 20, 21, 22}}));
    // The pairs in two columns and the positions in one column more: 23, two
    // at every position, so eight columns through each; 27, a star
    // at 4 and eleven disjoint pairs; 26, the pairs of ten triangles, two of
    // them through 13 and 25.
    {
        using Coppie = std::set<std::pair<int, int>>;
        // grado is the usual number of columns through a position, attese lists the pairs found in
        // more than one column, and in_piu names the positions with one column above grado.
        struct Doppie {
            int v, grado;
            Coppie attese;
            std::set<int> in_piu;
        };
        // The figures follow from counting. On 23 a position in eight columns has 24 places for 22
        // others, so two are repeated. On 27 nine columns give 27 places for 26 others, one
        // repeat, while position 4 with ten columns has 30 and repeats four. On 26 the usual
        // number is two repeats, and 13 and 25 have 30 places for 25 others, so five each.
        const Doppie righe[] = {
            {23,
             8,
             {{1, 12},  {1, 18},  {2, 13},  {2, 23},  {3, 12},  {3, 20},  {4, 6},  {4, 16},
              {5, 6},   {5, 22},  {7, 10},  {7, 15},  {8, 13},  {8, 20},  {9, 21}, {9, 22},
              {10, 19}, {11, 21}, {11, 23}, {14, 17}, {14, 18}, {15, 16}, {17, 19}},
             {}},
            {27,
             9,
             {{1, 13},
              {2, 20},
              {3, 15},
              {4, 10},
              {4, 16},
              {4, 19},
              {4, 22},
              {5, 8},
              {6, 7},
              {9, 23},
              {11, 25},
              {12, 14},
              {17, 18},
              {21, 27},
              {24, 26}},
             {4}},
            {26,
             9,
             {{1, 16},  {1, 23},  {2, 3},   {2, 13},  {3, 13},  {4, 8},   {4, 15},  {5, 10},
              {5, 21},  {6, 24},  {6, 25},  {7, 11},  {7, 17},  {8, 15},  {9, 12},  {9, 22},
              {10, 21}, {11, 17}, {12, 22}, {13, 18}, {13, 19}, {13, 25}, {14, 20}, {14, 26},
              {16, 23}, {18, 25}, {19, 25}, {20, 26}, {24, 25}},
             {13, 25}},
        };
        for (const auto& r : righe) {
            SCOPED_TRACE(r.v);
            const Colonne cc = catalogue::quattro::coperturaCoppie(r.v);
            Coppie doppie;
            for (int a = 1; a <= r.v; ++a)
                for (int b = a + 1; b <= r.v; ++b) {
                    // k counts the columns that hold both a and b. The count is taken from the
                    // columns directly and not through the multiplicity array, so it does not lean
                    // on that helper.
                    int k = 0;
                    for (const auto& c : cc)
                        k += std::count(c.begin(), c.end(), a) && std::count(c.begin(), c.end(), b);
                    if (k > 1) doppie.insert({a, b});
                }
            EXPECT_EQ(doppie, r.attese);
            // Slot 0 stays unused; adding up one per number in each column gives the columns
            // through each position.
            std::vector<int> grado(static_cast<std::size_t>(r.v) + 1, 0);
            for (const auto& c : cc)
                for (int p : c) ++grado[static_cast<std::size_t>(p)];
            for (int p = 1; p <= r.v; ++p)
                EXPECT_EQ(grado[static_cast<std::size_t>(p)], r.grado + (r.in_piu.count(p) ? 1 : 0))
                    << p;
        }
    }
    // In the table on 54 the first run's columns through 1 meet the numbers
    // order (element 7 before element 8), and 27 and 54 share element 65, the
    // sixth column of the list of 28 raised by 26.
    {
        // 54 is 26 and 28 put one after the other: 59 + 63 = 122 columns. Element 65 is at index
        // 64, and 65 - 59 = 6 gives the place in the second list.
        const auto t54 = tab(54);
        ASSERT_EQ(t54.size(), 122u);
        EXPECT_EQ(t54[6], "1 8 1120");
        EXPECT_EQ(t54[7], "1 152324");
        EXPECT_EQ(t54[64], "27365254");
    }
    const Colonne a = catalogue::quattro::coperturaCoppie(40, 1),
                  b = catalogue::quattro::coperturaCoppie(40, 2);
    EXPECT_EQ(ends(a), (V{{1, 2, 13, 17},
                          {1, 3, 18, 23},
                          {1, 4, 6, 32},
                          {24, 26, 32, 34},
                          {25, 32, 37, 39},
                          {27, 29, 35, 40}}));
    EXPECT_EQ(ends(b), (V{{1, 2, 6, 34},
                          {1, 3, 5, 33},
                          {1, 4, 7, 32},
                          {31, 35, 39, 40},
                          {32, 33, 34, 35},
                          {35, 36, 37, 38}}));
    // The renaming is tried on a single column: the numbers 1, 2, 13, 17 must come out as 3, 8,
    // 14, 25 in ascending order.
    EXPECT_EQ(catalogue::Rinumera({{1, 2, 13, 17}}, catalogue::quattro::rinomina40()).front(),
              (catalogue::Colonna{3, 8, 14, 25}));
    // Both lists of 40 are exact coverings of the same size. Having only one column in common
    // shows that they are two different lists and not one returned for both numbers.
    std::set<catalogue::Colonna> comuni;
    for (const auto& x : a)
        if (std::find(b.begin(), b.end(), x) != b.end()) comuni.insert(x);
    EXPECT_EQ(comuni, (std::set<catalogue::Colonna>{{6, 10, 23, 30}}));
    // The pair (1, 2) of the 22-list stands in four columns.
    int n12 = 0;
    // Columns are ascending, so a column with 1 and 2 must have them in its first two places. The
    // condition is added as 0 or 1.
    for (const auto& x : catalogue::quattro::coperturaCoppie(22)) n12 += x[0] == 1 && x[1] == 2;
    EXPECT_EQ(n12, 4);
    // Numbers as numbers: (1, 9, 13, 17) stands right before (1, 10, 12, 15).
    const Colonne c18 = catalogue::quattro::coperturaCoppie(18);
    const auto it = std::find(c18.begin(), c18.end(), catalogue::Colonna{1, 9, 13, 17});
    // The iterator has to be known as valid before the column after it is read.
    ASSERT_NE(it, c18.end());
    EXPECT_EQ(*(it + 1), (catalogue::Colonna{1, 10, 12, 15}));
    // A size without a list gives an empty covering and no error; the test of the two-run tables
    // uses this to tell whether both parts are there.
    EXPECT_TRUE(catalogue::quattro::coperturaCoppie(19).empty());
}

namespace {

// Positions given as ranges, "1-3, 6, 12-15".
std::set<int> Posizioni(const std::string& s) {
    std::set<int> out;
    std::stringstream in(s);
    std::string parte;
    // The string is cut at the commas, and the blank after a comma is skipped by the number
    // conversion. "1-3, 6" gives 1, 2, 3, 6.
    while (std::getline(in, parte, ',')) {
        int a = 0, b = 0;
        // Fewer than two numbers read means a single position, so the range is closed on itself:
        // "12" becomes 12 to 12.
        if (std::sscanf(parte.c_str(), "%d-%d", &a, &b) != 2) b = a;
        for (int x = a; x <= b; ++x) out.insert(x);
    }
    return out;
}

// The reader's error report is dropped here. The callers first assert dueGruppi on the same table,
// and that fails when the table cannot be read.
TabellaLetta letta(int n) {
    EsitoVerifica e;
    return LeggiTabella(tab(n), n, 4, e);
}

}  // namespace

// Interleaved groups each holding the covering of its size: the groups, the
// positions in eight columns, the pair in four columns at its elements, and
// no column on positions below 10 only.
TEST(O4G23, InterleavedGroupsOf42To50) {
    // primo lists the group that holds position 1. quattro gives each pair in four columns
    // together with the elements, counted from 1, at which those columns stand. doppie is the
    // number of pairs in exactly two columns over both groups.
    struct Riga {
        int n;
        const char* primo;
        int grado1, grado2;  // columns per position of each group
        std::set<int> otto;  // positions in eight columns of a group of seven
        std::vector<std::pair<std::pair<int, int>, std::vector<int>>> quattro;
        int doppie;
        int corta;  // the element of the one seven-character string, 0: none
    };
    // On 43 the groups have 22 and 21 positions with 39 and 37 columns. The 39 columns have 156
    // places, 22 * 7 + 2, so two positions, 7 and 40, stand in eight columns; the 37 have 148, 21
    // * 7 + 1, so one does, 26. The pairs held twice come from the covering of 21, 12 of them, and
    // so 42 with two such groups has 24.
    const Riga righe[] = {
        {42,
         "1-3, 6-7, 12, 14-15, 17-18, 24-26, 28, 30-31, 33, 35-36, 41-42",
         7,
         7,
         {4, 41},
         {},
         24,
         0},
        {43,
         "1, 3-4, 7, 13-14, 17, 19-22, 24-25, 29-30, 33-34, 38-42",
         7,
         7,
         {7, 26, 40},
         {{{7, 40}, {38, 39, 40, 41}}},
         12,
         0},
        {44,
         "1-3, 6-8, 10-13, 15-16, 21, 24, 29-30, 34, 36-37, 40, 42-43",
         7,
         7,
         {10, 12, 28, 41},
         {{{10, 12}, {5, 37, 48, 49}}, {{28, 41}, {69, 70, 74, 78}}},
         0,
         0},
        {45,
         "1-2, 6-9, 11-13, 15, 19-23, 26-27, 29, 33, 37, 43-44",
         7,
         8,
         {33, 37},
         {{{33, 37}, {13, 47, 57, 79}}},
         23,
         0},
        {47,
         "1, 3, 6, 10-12, 15-16, 21, 23, 25, 28, 30-31, 33-36, 40-41, 46-47",
         7,
         8,
         {12, 36},
         {{{12, 36}, {56, 63, 65, 66}}},
         0,
         0},
        {50,
         "1-7, 9-11, 16, 19, 23, 28, 30-31, 33, 35-36, 39-40, 42, 45, 49-50",
         8,
         8,
         {},
         {},
         0,
         9},
    };
    for (const auto& r : righe) {
        SCOPED_TRACE(r.n);
        const auto t = tab(r.n);
        ASSERT_FALSE(t.empty());
        std::vector<int> lato;
        ASSERT_TRUE(dueGruppi(t, r.n, lato));
        const std::set<int> primo = Posizioni(r.primo);
        for (int p = 1; p <= r.n; ++p)
            EXPECT_EQ(lato[static_cast<std::size_t>(p)] == 0, primo.count(p) == 1) << p;
        const TabellaLetta l = letta(r.n);
        const auto g = gradiPosizioni(l);
        // The list of positions in eight columns is asked first, since those positions also belong
        // to one of the groups and would otherwise be held to that group's usual number.
        for (int p = 1; p <= r.n; ++p)
            EXPECT_EQ(g[static_cast<std::size_t>(p)], r.otto.count(p)  ? 8
                                                      : primo.count(p) ? r.grado1
                                                                       : r.grado2)
                << p;
        for (const auto& [coppia, elementi] : r.quattro) {
            std::vector<int> dove;
            // The elements are gathered in table order, so the expected list has to be ascending
            // for the comparison to hold.
            for (std::size_t i = 0; i < l.colonne.size(); ++i) {
                const auto& c = l.colonne[i];
                if (std::count(c.begin(), c.end(), coppia.first) &&
                    std::count(c.begin(), c.end(), coppia.second))
                    dove.push_back(static_cast<int>(i) + 1);
            }
            EXPECT_EQ(dove, elementi) << coppia.first << "-" << coppia.second;
        }
        const auto m = molteplicitaCoppie(l);
        int doppie = 0;
        // Only a multiplicity of exactly two counts. A pair in four columns is left to the check
        // above, which is why 44 and 47 expect 0 here.
        for (int x : m) doppie += x == 2;
        EXPECT_EQ(doppie, r.doppie);
        // Elements count from 1, so a corta of 0 matches none and all strings must have eight
        // characters. On 50 the short one is element 9, "2 3 5 6", since its last number is below
        // 10.
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_EQ(t[i].size(), static_cast<int>(i) + 1 == r.corta ? 7u : 8u) << t[i];
    }
    // 42: the first group is the list of 21 on its positions in ascending order.
    EXPECT_EQ(tab(42)[3], "1 7 2842");
    EXPECT_EQ(tab(42)[4], "1 142435");
    EXPECT_EQ(tab(50)[8], "2 3 5 6");
}

// 31 and 37: a group's own columns leave three pairs open, which the one
// column across holds alone.
TEST(O4G23, OwnColumnsAndTheColumnAcross) {
    // traverso is the one column with positions of both groups, aperte the three of its positions
    // that share a group, and interne1 and interne2 the columns lying wholly inside the first and
    // the second group.
    struct Riga {
        int n;
        const char* traverso;
        std::vector<int> aperte;
        const char* primo;
        int interne1, interne2;
    };
    // The counts add up to the table: 20 + 18 + 1 = 39 on 31 and 36 + 20 + 1 = 57 on 37. On 31 the
    // open positions 3, 30, 31 belong to the second group and 1 to the first; on 37 the open 2, 9,
    // 19 are in the first group and 14 in the second.
    const Riga righe[] = {
        {31, "1 3 3031", {3, 30, 31}, "1-2, 4, 7-8, 10, 13-15, 18, 24-29", 20, 18},
        {37, "2 9 1419", {2, 9, 19}, "1-5, 7-11, 19-20, 22-23, 25, 28, 33-37", 36, 20},
    };
    for (const auto& r : righe) {
        SCOPED_TRACE(r.n);
        const auto t = tab(r.n);
        ASSERT_FALSE(t.empty());
        std::vector<int> lato;
        ASSERT_TRUE(dueGruppi(t, r.n, lato));
        const std::set<int> primo = Posizioni(r.primo);
        for (int p = 1; p <= r.n; ++p)
            EXPECT_EQ(lato[static_cast<std::size_t>(p)] == 0, primo.count(p) == 1) << p;
        int interne[2] = {0, 0}, traversi = 0;
        const TabellaLetta l = letta(r.n);
        for (std::size_t i = 0; i < l.colonne.size(); ++i) {
            // The set of sides met by a column has two members only for the column across;
            // otherwise its single member, 0 or 1, picks the counter to raise.
            std::set<int> lati;
            for (int p : l.colonne[i]) lati.insert(lato[static_cast<std::size_t>(p)]);
            if (lati.size() == 2) {
                ++traversi;
                EXPECT_EQ(t[i], r.traverso);
            } else {
                ++interne[*lati.begin()];
            }
            // The open pairs stand only in the column across.
            int aperte = 0;
            for (int p : r.aperte)
                aperte += std::count(l.colonne[i].begin(), l.colonne[i].end(), p);
            // One open position in a column is fine. Two or three would mean that a column holds
            // an open pair, and only the column across may do that.
            EXPECT_TRUE(aperte < 2 || t[i] == r.traverso) << t[i];
        }
        EXPECT_EQ(traversi, 1);
        EXPECT_EQ(interne[0], r.interne1);
        EXPECT_EQ(interne[1], r.interne2);
        for (const auto& s : t) EXPECT_EQ(s.size(), 8u) << s;
    }
}

// The tables of two runs: count, first column, the last column of the first run
// and the first of the second at their elements, last column.
TEST(O4G23, TwoRunsAndTheirMissingCoverings) {
    // a is the size of the first group, which takes positions 1 to a; the second takes a + 1 to n.
    // c is the number of columns of both runs together, and fine1 and inizio2 stand on the two
    // sides of the cut.
    struct Riga {
        int n, a, c;
        const char *primo, *fine1, *inizio2, *ultimo;
        std::vector<int> corte;  // the elements of seven characters
    };
    // 51 is split into 23 and 28 with 46 + 63 = 109 columns. The second run opens with the first
    // column of the covering of 28, 1, 2, 14, 23, raised by 23 to 24, 25, 37, 46. Short strings
    // can only come from the first run, as all numbers of the second are above a and have two
    // digits.
    const Riga righe[] = {
        {51, 23, 109, "1 2 7 13", "13141718", "24253746", "41444751", {}},
        {52, 24, 111, "1 2 6 10", "14192022", "25263847", "42454852", {}},
        {53, 25, 113, "1 2 4 24", "15161922", "26273948", "43464953", {}},
        {54, 26, 122, "1 2 9 13", "19202122", "27284049", "44475054", {}},
        {55, 27, 124, "1 2 1723", "21242627", "28294150", "45485155", {10}},
        {56, 28, 126, "1 2 1423", "18212428", "29304251", "46495256", {2}},
        {57, 27, 136, "1 2 1723", "21242627", "28295054", "47495051", {10}},
        {58, 28, 138, "1 2 1423", "18212428", "29305155", "48505152", {2}},
        {59, 28, 141, "1 2 1423", "18212428", "29304852", "51525456", {2}},
        {60, 30, 150, "1 2 2327", "20222324", "31325357", "50525354", {}},
        {61, 30, 153, "1 2 2327", "20222324", "31325054", "53545658", {}},
        {62, 31, 156, "1 2 2024", "23242628", "32335155", "54555759", {}},
        {63, 30, 166, "1 2 2327", "20222324", "31324751", "58596061", {}},
        {64, 31, 169, "1 2 2024", "23242628", "32334852", "59606162", {}},
        {65, 28, 174, "1 2 1423", "18212428", "29303253", "50566165", {2}},
        // The covering of 33 is a renamed 2-if-2 table on 33: one column inside
        // 1..9 (the stated third), not three.
        {66, 33, 182, "1 2 1721", "28293031", "34355054", "61626364", {3}},
        {67, 30, 186, "1 2 2327", "20222324", "31323455", "52586367", {}},
        {68, 31, 189, "1 2 2024", "23242628", "32333556", "53596468", {}},
        {69, 32, 199, "1 2 2832", "25303132", "33343657", "54606569", {}},
        {70, 33, 202, "1 2 1721", "28293031", "34353758", "55616670", {3}},
        {71, 34, 207, "1 2 1020", "25262734", "35363859", "56626771", {}},
        {72, 35, 216, "1 2 7 9", "29303134", "36373960", "57636872", {1}},
        {73, 36, 219, "1 2 5 7", "12252736", "37384061", "58646973", {1, 13, 24}},
        {74, 37, 222, "1 2 4 25", "22283337", "38394162", "59657074", {}},
        {75, 35, 235, "1 2 7 9", "29303134", "36374852", "62647075", {1}},
        {76, 36, 238, "1 2 5 7", "12252736", "37384953", "63657176", {1, 13, 24}},
        {77, 37, 241, "1 2 4 25", "22283337", "38395054", "64667277", {}},
        {78, 38, 254, "1 2 3 23", "25283334", "39405155", "65677378", {}},
        {79, 37, 258, "1 2 4 25", "22283337", "38394248", "58656869", {}},
    };
    int costruite = 0;
    for (const auto& r : righe) {
        SCOPED_TRACE(r.n);
        // A table can be built only when both groups have a covering. The table and the lookup
        // must agree with that in both directions: nothing is handed out with a part lacking, and
        // nothing is withheld when both are there.
        const bool parti = !catalogue::quattro::coperturaCoppie(r.a).empty() &&
                           !catalogue::quattro::coperturaCoppie(r.n - r.a).empty();
        const auto t = tab(r.n);
        ASSERT_EQ(t.empty(), !parti);
        test::TempDataRoot d;
        EXPECT_EQ(cercaRidottoCatalogo(Chiave(r.n), d.root()).trovato(), parti);
        // A row without its parts is skipped without a failure here; the count of built tables
        // after the loop is what brings it to light.
        if (!parti) continue;
        ++costruite;
        // The cut is taken from the covering itself and not from the row, so the strings around it
        // are tested at the true end of the first list.
        const int c1 = static_cast<int>(catalogue::quattro::coperturaCoppie(r.a).size());
        ASSERT_EQ(static_cast<int>(t.size()), r.c);
        EXPECT_EQ(t.front(), r.primo);
        EXPECT_EQ(t[static_cast<std::size_t>(c1 - 1)], r.fine1);
        EXPECT_EQ(t[static_cast<std::size_t>(c1)], r.inizio2);
        EXPECT_EQ(t.back(), r.ultimo);
        std::vector<int> corte;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i].size() == 7) corte.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(corte, r.corte);
    }
    // Every covering these tables take is in.
    EXPECT_EQ(costruite, static_cast<int>(std::size(righe)));
}
