// The three- and four-number orthogonal 2-if-2 families: counts, the pair
// multiplicity shapes, the constructions' telling columns and the tables built
// on the one for a number fewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/dispatch.h"
#include "core/reduced/catalogue/o4_coverings.h"
#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// Builds the thirteen-character key of the k-number 2-if-2 table on n numbers, with no fixed
// numbers and version 1: k = 3 and n = 4 give O3N04F0G22V01.
std::string Chiave(int k, int n) {
    char b[16];
    std::snprintf(b, sizeof b, "O%dN%02dF0G22V01", k, n);
    return b;
}

// A key that is not found comes back as an empty list, which the count test for triples takes as
// "not built". Check the size before taking the first or last element where a table may be absent.
std::vector<std::string> Colonne(int k, int n) {
    test::TempDataRoot d;
    auto r = cercaRidottoCatalogo(Chiave(k, n), d.root());
    return r.trovato() ? r.TabellaRidotto : std::vector<std::string>{};
}

// Turns the strings into columns of k positions on n numbers. A reading error is recorded with its
// first message, but the test goes on with whatever was read.
TabellaLetta Leggi(const std::vector<std::string>& s, int n, int k) {
    EsitoVerifica e;
    auto t = LeggiTabella(s, n, k, e);
    EXPECT_TRUE(e.ok) << (e.errori.empty() ? "" : e.errori.front());
    return t;
}

// Pairs by how many columns hold them (pairs in none left out).
std::map<int, int> Molteplicita(const TabellaLetta& t) {
    // A pair that no column holds is counted under key 0, so a map without that key means that
    // every pair is covered.
    std::map<int, int> m;
    // The counts lie in one flat array with rows of 91, the pair a < b at a * 91 + b; positions go
    // up to 90, so two pairs never share an element.
    const auto c = molteplicitaCoppie(t);
    for (int a = 1; a <= t.n; ++a)
        for (int b = a + 1; b <= t.n; ++b) ++m[c[static_cast<std::size_t>(a * 91 + b)]];
    return m;
}

// Two characters a position, the last field's blank dropped.
void Forma(const std::string& x) {
    std::vector<int> p;
    ASSERT_TRUE(posizioniColonna(x, p)) << x;
    // "2 3 5" has five characters, since its last position is a single digit, and "1 1011", which
    // is 1 10 11, has six.
    EXPECT_EQ(x.size(), 2 * p.size() - (p.back() < 10 ? 1 : 0)) << '"' << x << '"';
}

// Takes the elements from da up to but not including a, both counted from 0. The bounds are not
// checked here, so a caller has to know that the list is long enough.
std::vector<std::string> Parte(const std::vector<std::string>& v, std::size_t da, std::size_t a) {
    return {v.begin() + static_cast<long>(da), v.begin() + static_cast<long>(a)};
}

}  // namespace

TEST(Triples, CountsAndPairShapes) {
    // Indexed by n itself, hence the four zeros in front. The counts are n / 3 times the columns
    // each position needs, rounded up: 8 numbers need four columns each, and 32 / 3 gives 11.
    const int conteggio[37] = {0,   0,   0,   0,   3,   4,   6,   7,   11,  12,  17, 19, 24,
                               26,  33,  35,  43,  46,  54,  57,  67,  70,  81,  85, 96, 100,
                               113, 117, 131, 136, 150, 155, 171, 176, 193, 199, 216};
    int costruite = 0;
    for (int n = 4; n <= 36; ++n) {
        const auto s = Colonne(3, n);
        if (s.empty()) continue;  // not built: "not available"
        SCOPED_TRACE(n);
        ++costruite;
        ASSERT_EQ(s.size(), static_cast<std::size_t>(conteggio[n]));
        for (const auto& x : s) Forma(x);
        const auto t = Leggi(s, n, 3);
        const auto m = Molteplicita(t);
        // With key 0 absent, no pair is left out; the branches below then say where the surplus
        // pairs fall.
        EXPECT_EQ(m.count(0), 0u);
        const auto g = gradiPosizioni(t);
        if (n % 6 == 1 || n % 6 == 3) {
            EXPECT_EQ(m.size(), 1u);  // Steiner: every pair once
        } else if (n % 6 == 5) {
            // The surplus is two and falls on one pair: 19 columns on 11 numbers hold 57 pairs
            // where 55 exist, so one pair is held three times.
            EXPECT_EQ(m.at(3), 1);
        } else if (n % 6 == 0) {
            // With n even, a position has an odd number of partners and repeats one of them. On 12
            // numbers, 24 columns hold 72 pairs for 66, which leaves six doubled pairs, one for
            // each two positions.
            EXPECT_EQ(m.at(2), n / 2);
            for (int p = 1; p <= n; ++p) EXPECT_EQ(g[p], n / 2) << p;
        } else {
            // One surplus pair more than in the case above: 43 columns on 16 numbers hold 129
            // pairs for 120, so nine are doubled, and a single position lies in nine columns
            // instead of eight.
            EXPECT_EQ(m.at(2), n / 2 + 1);
            EXPECT_EQ(std::count(g.begin() + 1, g.begin() + n + 1, n / 2 + 1), 1);
        }
    }
    // Sizes without a table are skipped above, so this floor keeps the test from passing on an
    // almost empty family; 33 sizes are tried.
    EXPECT_GE(costruite, 20);
}

TEST(Triples, GivenAndDerivedTables) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Colonne(3, 4), (V{"1 2 3", "1 2 4", "1 3 4"}));
    EXPECT_EQ(Colonne(3, 6), (V{"2 3 5", "3 4 6", "1 4 5", "2 5 6", "1 3 6", "1 2 4"}));
    EXPECT_EQ(Colonne(3, 7), (V{"1 2 3", "1 4 5", "1 6 7", "2 4 6", "2 5 7", "3 5 6", "3 4 7"}));
    const auto t15 = Colonne(3, 15);
    EXPECT_EQ(Parte(t15, 0, 5), (V{"1 2 3", "1 4 5", "1 6 7", "1 8 9", "1 1011"}));
    EXPECT_EQ(t15.back(), "7 1112");
    const auto t16 = Colonne(3, 16);
    // The table on 16 keeps the 35 columns on 15 in front and adds eight that join 16 to the
    // others two at a time. As 15 is odd, the last one takes 1 a second time.
    EXPECT_EQ(Parte(t16, 0, 35), t15);
    EXPECT_EQ(Parte(t16, 35, 43),
              (V{"1 2 16", "3 4 16", "5 6 16", "7 8 16", "9 1016", "111216", "131416", "1 1516"}));
    const auto t27 = Colonne(3, 27);
    EXPECT_EQ(Parte(t27, 0, 10), (V{"1 6 8", "2 4 9", "3 5 7", "101517", "111318", "121416",
                                    "192426", "202227", "212325", "1 1019"}));
    // The 117 columns on 27 come in 13 runs of nine. Nine columns have 27 places, so 27 different
    // positions mean that each run uses every position exactly once.
    for (std::size_t r = 0; r < 13; ++r) {
        std::set<int> visti;
        for (std::size_t i = 9 * r; i < 9 * r + 9; ++i) {
            std::vector<int> p;
            posizioniColonna(t27[i], p);
            visti.insert(p.begin(), p.end());
        }
        EXPECT_EQ(visti.size(), 27u) << r;
    }
    // 28 is built like 16: the columns on 27 come first, unchanged.
    EXPECT_EQ(Parte(Colonne(3, 28), 0, 117), t27);
    const auto t31 = Colonne(3, 31), t32 = Colonne(3, 32);
    EXPECT_EQ(Parte(t32, 0, 155), t31);
    // Element 155, counted from 0, is the first of the 16 columns added for position 32.
    EXPECT_EQ(t32[155], "1 2 32");
    EXPECT_EQ(t32.back(), "1 3132");
    // The extension of 13 starts from another system than the table on 13.
    const auto t13 = Colonne(3, 13), t14 = Colonne(3, 14);
    // Compared as sets, so that a mere change of order would not count as another system.
    EXPECT_NE(std::set<std::string>(t14.begin(), t14.begin() + 26),
              std::set<std::string>(t13.begin(), t13.end()));
    EXPECT_EQ(t14.back(), "1 1314");
    const auto t33 = Colonne(3, 33);
    ASSERT_EQ(t33.size(), 176u);
    // Position 1 meets its 32 partners two at a time in 16 columns, so element 15 is the last
    // column that starts with 1 and the next one opens the columns of 2.
    EXPECT_EQ(Parte(t33, 15, 20), (V{"1 3233", "2 4 12", "2 5 32", "2 6 18", "2 7 9"}));
    EXPECT_TRUE(inOrdineLessicografico(Leggi(t33, 33, 3)));
}

TEST(Quadruples, CountsAndGuarantee) {
    // A column of four holds six pairs, so some counts leave no room for a repeat: 13 columns on
    // 13 numbers hold exactly the 78 pairs, and 130 on 40 hold exactly the 780.
    const std::map<int, int> conteggio = {
        {5, 3},    {6, 3},    {7, 5},    {8, 6},    {9, 8},    {10, 9},   {11, 11},  {12, 12},
        {13, 13},  {14, 18},  {15, 19},  {16, 20},  {17, 26},  {18, 27},  {19, 31},  {20, 35},
        {21, 37},  {22, 39},  {23, 46},  {24, 48},  {33, 91},  {34, 96},  {35, 105}, {25, 50},
        {26, 59},  {27, 61},  {28, 63},  {29, 73},  {30, 75},  {36, 108}, {37, 111}, {40, 130},
        {31, 78},  {32, 88},  {38, 124}, {39, 128}, {41, 144}, {42, 147}, {43, 151}, {44, 165},
        {45, 169}, {46, 173}, {47, 188}, {48, 192}, {49, 196}, {50, 213}, {51, 217}, {52, 221},
        {53, 239}, {54, 243}, {55, 249}, {56, 266}, {57, 272}, {58, 276}, {59, 295}, {60, 300}};
    for (auto [n, c] : conteggio) {
        SCOPED_TRACE(n);
        const auto s = Colonne(4, n);
        // 39 ships above its stated count: the count shipped, from the catalogue index.
        char k[32];
        std::snprintf(k, sizeof k, "O4N%02dF0G22V01", n);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(test::colonneSpedite(k, c)));
        for (const auto& x : s) Forma(x);
        const auto t = Leggi(s, n, 4);
        // The right number of columns proves nothing about cover, so the guarantee itself is
        // checked: any two positions have to lie together in some column.
        EXPECT_TRUE(garanziaTSeM(t, 2, 2));
    }
}

TEST(Quadruples, TellingColumnsAndShapes) {
    // Single columns at fixed places pin both the content of a table and its order, so reordering
    // a table breaks these rows even when its guarantee still holds.
    struct Caso {
        int n;
        std::size_t elemento;  // 1-based; 0 the last
        const char* colonna;
    } casi[] = {
        {11, 1, "2 3 4 7"},
        {11, 11, "1 2 3 6"},
        {13, 1, "2 3 5 11"},
        {27, 61, "1 2 3 4"},
        {46, 1, "1 2 3 4"},
        {46, 173, "37404244"},
        {47, 1, "1 2 4 8"},
        {47, 188, "40414347"},
        {48, 192, "40434447"},
        {49, 196, "41424449"},
        {50, 1, "1 2 3 50"},
        {50, 213, "47484950"},
        {51, 1, "1 2 3 11"},
        {51, 5, "1 101250"},
        {51, 6, "1 132537"},
        {51, 190, "26495051"},
        {51, 217, "43444548"},
        {52, 14, "1 183552"},
        {52, 221, "43444651"},
        {53, 1, "1 2 3 53"},
        {53, 238, "49505153"},
        {54, 1, "1 2 7 8"},
        {54, 6, "1 142740"},
        {54, 188, "13265354"},
        {54, 225, "39525354"},
        {54, 243, "47505154"},
        {55, 2, "1 5 9 13"},
        {55, 3, "1 6 1155"},
        {55, 189, "13535455"},
        {55, 249, "52535455"},
        {56, 4, "1 7 8 9"},
        {56, 19, "1 284256"},
        {56, 20, "2 5 1619"},
        {56, 237, "30334447"},
        {56, 266, "51525355"},
        {57, 2, "1 3 1314"},
        {57, 4, "1 6 1257"},
        {57, 6, "1 101213"},
        {57, 185, "12264054"},
        {57, 272, "49525657"},
        {58, 2, "1 5 9 13"},
        {58, 276, "55565758"},
        {59, 1, "1 2 2728"},
        {59, 4, "1 3 7 11"},
        {59, 295, "51525354"},
        {60, 5, "1 6 1531"},
        {60, 300, "39404760"},
        {25, 1, "1 9 1725"},
        {25, 2, "3 8 1519"},
        {25, 50, "5 7 9 22"},
        {26, 59, "9 112526"},
        {19, 1, "1 161819"},
        {19, 2, "13151719"},
        {19, 31, "3 5 8 10"},
        {20, 1, "3 6 1720"},
        {20, 2, "11151619"},
        {20, 35, "4 5 9 18"},
        {21, 1, "1 4 1619"},
        {21, 2, "4 101317"},
        {21, 37, "5 192021"},
        // 31: nine of its telling columns (its first, the four through 2 and 3, the
        // last); 32 from it by rule; 38 and 41 as a Steiner system and a position
        // more; 39 one column above its stated count, its telling columns all kept.
        {31, 1, "2 3 8 9"},
        {31, 2, "2 3 1011"},
        {31, 3, "4 5 1213"},
        {31, 7, "2 3 4 7"},
        {31, 8, "2 3 5 6"},
        {31, 78, "11151631"},
        {32, 1, "2 8 9 32"},
        {32, 12, "2 3 1011"},
        {32, 88, "11151631"},
        {38, 1, "1 2 3 4"},
        {38, 2, "1 2 3637"},
        {38, 3, "1 5 8 23"},
        {38, 4, "1 6 2124"},
        {38, 124, "23262731"},
        {39, 6, "1 171819"},
        {39, 0, "30313435"},
        {41, 1, "1 2 3 4"},
        {41, 2, "1 5 6 7"},
        {41, 3, "1 6 1031"},
        {41, 144, "30323537"},
    };
    for (const auto& c : casi) {
        const auto s = Colonne(4, c.n);
        // The maximum with 1 matters for element 0, which means the last column: an empty table
        // must stop here before back() is called.
        ASSERT_GE(s.size(), std::max<std::size_t>(c.elemento, 1)) << c.n;
        EXPECT_EQ(c.elemento ? s[c.elemento - 1] : s.back(), c.colonna)
            << c.n << " #" << c.elemento;
    }
    // 27's first column shown the way it is stored.
    EXPECT_EQ(Colonne(4, 27).front(), "4 102627");

    std::vector<std::string> per40;
    // The last field of a four-number column starts at character 6, so this picks the columns
    // whose highest position is 40.
    for (const auto& x : Colonne(4, 40))
        if (x.substr(6) == "40") per40.push_back(x);
    // Position 40 has 39 partners and meets three in each column, which makes 13 columns when no
    // pair repeats.
    ASSERT_EQ(per40.size(), 13u);
    EXPECT_EQ(per40.front(), "1 142740");
    EXPECT_EQ(per40.back(), "13263940");
    const auto t40 = Leggi(Colonne(4, 40), 40, 4);
    EXPECT_EQ(Molteplicita(t40).size(), 1u);  // every pair exactly once
    const auto t43 = Leggi(Colonne(4, 43), 43, 4);
    const auto m43 = molteplicitaCoppie(t43);
    // One pair carries the whole surplus: 151 columns hold 906 pairs, and 902 held once plus one
    // held four times give the same sum for the 903 pairs that exist.
    EXPECT_EQ(m43[42 * 91 + 43], 4);
    EXPECT_EQ(Molteplicita(t43), (std::map<int, int>{{1, 902}, {4, 1}}));
    const auto s49 = Colonne(4, 49), s50 = Colonne(4, 50);
    std::set<std::string> senza50;
    for (const auto& x : s50)
        if (x.substr(6) != "50") senza50.insert(x);
    // Without the columns that end in 50, the table on 50 is the one on 49, though not necessarily
    // in its order, hence the sets.
    EXPECT_EQ(senza50, std::set<std::string>(s49.begin(), s49.end()));
    // Position 50 has 49 partners to meet, three in a column: 16 columns reach only 48, so 17 are
    // needed.
    EXPECT_EQ(s50.size(), s49.size() + 17);
    const auto s28 = Colonne(4, 28), s29 = Colonne(4, 29);
    // Read backwards after skipping its last ten columns, the table on 29 gives the one on 28: its
    // first 63 columns are those in reverse order, and the ten for position 29 follow.
    EXPECT_EQ(std::vector<std::string>(s29.rbegin() + 10, s29.rend()), s28);
    // A single key means that all pairs are held equally often. With 63 columns of six pairs for
    // 378 pairs, that can only be once.
    EXPECT_EQ(Molteplicita(Leggi(s28, 28, 4)).size(), 1u);
    EXPECT_EQ(Molteplicita(Leggi(Colonne(4, 37), 37, 4)).size(), 1u);
    const auto s25 = Colonne(4, 25), s26 = Colonne(4, 26);
    EXPECT_EQ(Molteplicita(Leggi(s25, 25, 4)).size(), 1u);
    // Here the smaller table stays in front in its own order, and nine columns for position 26
    // follow its 50.
    EXPECT_EQ(std::vector<std::string>(s26.begin(), s26.begin() + 50), s25);

    // 19 in descending colexicographic order, 23 ascending.
    auto colex = [](const std::vector<int>& a, const std::vector<int>& b) {
        // Compares from the last position backwards, so the highest number of a column decides
        // first and the lowest last.
        return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    };
    auto c19 = Leggi(Colonne(4, 19), 19, 4).colonne, c23 = Leggi(Colonne(4, 23), 23, 4).colonne;
    // Sorted when walked from the end means descending from the front.
    EXPECT_TRUE(std::is_sorted(c19.rbegin(), c19.rend(), colex));
    EXPECT_TRUE(std::is_sorted(c23.begin(), c23.end(), colex));

    // With two fixed numbers the 13-number table's first column is 1 2 4 5 7 13.
    test::TempDataRoot d;
    // The core of this key is the four-number table on 13, whose first column is 2 3 5 11. Raised
    // by two behind the fixed 1 and 2, it becomes 4 5 7 13.
    auto r = apriRidProgramma("O6N13F2G44V01", 2, d.root());
    ASSERT_TRUE(r.trovato());
    std::vector<int> p;
    ASSERT_TRUE(posizioniColonna(r.TabellaRidotto.front(), p));
    EXPECT_EQ(p, (std::vector<int>{1, 2, 4, 5, 7, 13}));
}

namespace {

using Righe = std::vector<std::string>;

// The 2-if-2 tables on 37 to 42 numbers: each the least pair covering, its
// pairs held more than once, its quoted rows (from a 1-based element on) and
// its five-character literals.
struct Copertura {
    int n;
    std::size_t colonne;
    std::vector<std::pair<int, int>> oltre;  // one entry per column beyond one
    std::vector<std::pair<std::size_t, Righe>> righe;
    std::set<std::string> corte;
};

// The columns through position 1 when it meets its partners in order: 1 2 3, then 1 4 5, up to n.
// For 37 that makes 18 rows, which is why the next quoted rows start at element 19.
Righe apertura(int n) {
    Righe r;
    for (int k = 1; 2 * k + 1 <= n; ++k) r.push_back(stringaColonna({1, 2 * k, 2 * k + 1}));
    return r;
}

const std::vector<Copertura>& coperture() {
    // Built once, on the first call, and then shared by reference. A pair listed twice in oltre
    // stands for two columns too many: on 41 numbers, 13 with 22 is held three times.
    static const std::vector<Copertura> c = {
        {37,
         222,
         {},
         {{1, apertura(37)},
          {19,
           {"2 4 25", "2 5 6", "2 7 11", "2 8 23", "2 9 29", "2 1033", "2 1236", "2 1334", "2 1424",
            "2 1527", "2 1621", "2 1726", "2 1822", "2 1935", "2 2037", "2 2830", "2 3132"}},
          {218, {"262933", "263537", "272836", "273135", "303337"}}},
         {"1 2 3", "1 4 5", "1 6 7", "1 8 9", "2 5 6"}},
        {38,
         241,
         {{20, 23}, {20, 34}, {20, 38}, {1, 11},  {2, 4},   {3, 31},  {5, 29},
          {6, 36},  {7, 13},  {8, 16},  {9, 33},  {10, 30}, {12, 14}, {15, 26},
          {17, 32}, {18, 28}, {19, 27}, {21, 35}, {22, 24}, {25, 37}},
         {{1,
           {"1 2 3", "1 4 5", "1 6 7", "1 8 9", "1 1011", "1 1138", "1 1213", "1 1415", "1 1629",
            "1 1721", "1 1819", "1 2023", "1 2233", "1 2437", "1 2528", "1 2630", "1 2732",
            "1 3136", "1 3435"}},
          {20,
           {"2 4 16", "2 4 26", "2 5 18", "2 6 28", "2 7 19", "2 8 37", "2 9 12", "2 1025",
            "2 1124", "2 1332", "2 1433", "2 1535", "2 1720", "2 2123", "2 2236", "2 2738",
            "2 2931", "2 3034"}},
          {237, {"282934", "293738", "303133", "313234", "323537"}}},
         {"1 2 3", "1 4 5", "1 6 7", "1 8 9"}},
        {39,
         247,
         {},
         {{1, apertura(39)},
          {20,
           {"2 4 25", "2 5 30", "2 6 37", "2 7 12", "2 8 18", "2 9 26", "2 1019", "2 1127",
            "2 1324", "2 1431", "2 1529", "2 1635", "2 1733", "2 2022", "2 2134", "2 2339",
            "2 2832", "2 3638"}},
          {243, {"293037", "293436", "303238", "313234", "313539"}}},
         {"1 2 3", "1 4 5", "1 6 7", "1 8 9"}},
        {40,
         267,
         {{17, 30}, {21, 30}, {30, 35}, {1, 12},  {2, 24},  {3, 4},   {5, 6},
          {7, 14},  {8, 22},  {9, 16},  {10, 28}, {11, 38}, {13, 20}, {15, 34},
          {18, 19}, {23, 37}, {25, 26}, {27, 39}, {29, 32}, {31, 36}, {33, 40}},
         {{1, {"1 2 3",  "1 4 5",  "1 6 7",  "1 8 9",  "1 1011", "1 1213", "1 1232",
               "1 1425", "1 1519", "1 1630", "1 1727", "1 1824", "1 2038", "1 2131",
               "1 2229", "1 2336", "1 2628", "1 3340", "1 3437", "1 3539"}},
          {21,
           {"2 4 8", "2 5 9", "2 6 36", "2 7 32", "2 1015", "2 1123", "2 1224", "2 1326", "2 1417",
            "2 1635"}},
          {34, {"2 2130"}},
          {53, {"3 1730"}},
          {73, {"4 3035"}},
          {187, {"133035"}},
          {217, {"173039"}},
          {241, {"213034"}},
          {263, {"293236", "293840", "313440", "333439", "353637"}}},
         {"1 2 3", "1 4 5", "1 6 7", "1 8 9", "2 4 8", "2 5 9"}},
        {41,
         274,
         {{13, 22}, {13, 22}},
         {{1, apertura(41)},
          {21,
           {"2 4 22", "2 5 15", "2 6 25", "2 7 24", "2 8 30", "2 9 40", "2 1027", "2 1112",
            "2 1314", "2 1635"}},
          {183, {"131822"}},
          {186, {"132227", "132239"}},
          {270, {"293235", "323740", "323941", "343641", "353738"}}},
         {"1 2 3", "1 4 5", "1 6 7", "1 8 9"}},
        {42,
         294,
         {{1, 8},   {2, 23},  {3, 14},  {4, 39},  {5, 30},  {6, 18},  {7, 42},
          {9, 26},  {10, 41}, {11, 16}, {12, 35}, {13, 40}, {15, 28}, {17, 19},
          {20, 22}, {21, 27}, {24, 25}, {29, 37}, {31, 33}, {32, 34}, {36, 38}},
         {{1, {"1 2 3",  "1 4 5",  "1 6 7",  "1 8 9",  "1 8 22", "1 1027", "1 1135",
               "1 1220", "1 1341", "1 1417", "1 1516", "1 1828", "1 1937", "1 2131",
               "1 2326", "1 2432", "1 2530", "1 2938", "1 3336", "1 3442", "1 3940"}},
          {22,
           {"2 4 40", "2 5 7", "2 6 11", "2 8 23", "2 9 18", "2 1020", "2 1234", "2 1317", "2 1433",
            "2 1531"}},
          {290, {"313841", "333440", "343839", "363840", "363941"}}},
         {"1 2 3", "1 4 5", "1 6 7", "1 8 9", "2 5 7"}},
    };
    return c;
}

// "a b;c d;..." as pairs.
std::vector<std::pair<int, int>> coppieDa(const std::string& s) {
    std::vector<std::pair<int, int>> out;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = s.find(';', i);
        // The last pair has no ';' after it, so it runs to the end of the string.
        if (j == std::string::npos) j = s.size();
        int a = 0, b = 0;
        // A piece that does not hold two numbers is dropped without a word, so a slip in a list
        // shows up only later, when the sets of pairs differ.
        if (std::sscanf(s.substr(i, j - i).c_str(), "%d %d", &a, &b) == 2) out.push_back({a, b});
        // After the last pair this points past the end, which ends the loop.
        i = j + 1;
    }
    return out;
}

// What a searched table binds: order, its quoted first and last columns, pairs
// by multiplicity, the column counts per position.
struct Forma4 {
    int n;
    bool lessicografico;
    std::vector<std::string> primi, ultimi;
    std::map<int, int> coppie;     // pairs by the columns that hold them
    // Exactly two values are expected here, least first, since Verifica reads elements 0 and 1
    // directly.
    std::vector<int> grado;        // least and most columns per position
    std::vector<int> piu;          // the positions with the most (empty: not stated)
    // With volte at 0 the check of this pair is left out, as it is for the doubled pairs when
    // doppie is null.
    int a = 0, b = 0, volte = 0;   // a pair held more than twice, and how often
    const char* doppie = nullptr;  // the pairs in two columns, when stated
};

void Verifica(const Forma4& f, const std::vector<std::string>& s) {
    SCOPED_TRACE(f.n);
    const auto t = Leggi(s, f.n, 4);
    // Has to come before the two slices below, which do not check their bounds; the assertion
    // leaves only this function, so the other tables are still checked.
    ASSERT_GE(s.size(), f.primi.size() + f.ultimi.size());
    EXPECT_EQ(Parte(s, 0, f.primi.size()), f.primi);
    EXPECT_EQ(Parte(s, s.size() - f.ultimi.size(), s.size()), f.ultimi);
    if (f.lessicografico) EXPECT_TRUE(inOrdineLessicografico(t));
    // A set as large as the list means that no column comes twice.
    EXPECT_EQ(std::set<std::string>(s.begin(), s.end()).size(), s.size());
    // The whole map is compared, so a pair left uncovered would fail as well, by adding a key 0.
    EXPECT_EQ(Molteplicita(t), f.coppie);
    if (f.volte)
        EXPECT_EQ(molteplicitaCoppie(t)[static_cast<std::size_t>(f.a * 91 + f.b)], f.volte);
    const auto g = gradiPosizioni(t);
    std::vector<int> piu;
    for (int p = 1; p <= f.n; ++p) {
        EXPECT_GE(g[static_cast<std::size_t>(p)], f.grado[0]) << p;
        EXPECT_LE(g[static_cast<std::size_t>(p)], f.grado[1]) << p;
        // When least and most are equal, no position stands out, and the list stays empty instead
        // of naming them all.
        if (g[static_cast<std::size_t>(p)] == f.grado[1] && f.grado[1] > f.grado[0])
            piu.push_back(p);
    }
    // An empty list in the statement means that nothing was said, so the positions found are not
    // compared.
    if (!f.piu.empty()) EXPECT_EQ(piu, f.piu);
    if (f.doppie) {
        std::set<std::pair<int, int>> viste, attese;
        for (auto q : coppieDa(f.doppie)) attese.insert(q);
        const auto m = molteplicitaCoppie(t);
        for (int a = 1; a <= f.n; ++a)
            for (int b = a + 1; b <= f.n; ++b)
                if (m[static_cast<std::size_t>(a * 91 + b)] == 2) viste.insert({a, b});
        // Equal sets work both ways: a stated pair must be doubled, and a doubled pair must be
        // stated.
        EXPECT_EQ(viste, attese);
    }
}

}  // namespace

TEST(Triples, LeastCoveringsOn37To42) {
    for (const auto& c : coperture()) {
        SCOPED_TRACE(c.n);
        const auto s = Colonne(3, c.n);
        // The formula below rounds n times n / 2, divided by 3, upwards: each position needs at
        // least n / 2 columns, halves dropped. For 38 that is 722 / 3, so 241.
        ASSERT_EQ(s.size(), c.colonne);
        // The least count: the Schonheim number.
        EXPECT_EQ(c.colonne, static_cast<std::size_t>((c.n * (c.n / 2) + 2) / 3));
        for (const auto& x : s) Forma(x);
        std::set<std::string> corte;
        // Five characters mean three single digits, so these are the columns that stay below 10.
        for (const auto& x : s)
            if (x.size() == 5) corte.insert(x);
        EXPECT_EQ(corte, c.corte);

        const auto t = Leggi(s, c.n, 3);
        EXPECT_TRUE(inOrdineLessicografico(t));
        // Every pair once, but for the listed ones; a position's columns
        // follow from its pairs.
        std::map<std::pair<int, int>, int> oltre;
        // Repeated entries add up, which lets the same list describe a pair held three times.
        for (const auto& p : c.oltre) ++oltre[p];
        const auto m = molteplicitaCoppie(t);
        std::vector<int> grado(static_cast<std::size_t>(c.n + 1), 0);
        for (int a = 1; a <= c.n; ++a)
            for (int b = a + 1; b <= c.n; ++b) {
                const auto it = oltre.find({a, b});
                const int atteso = 1 + (it == oltre.end() ? 0 : it->second);
                EXPECT_EQ(m[static_cast<std::size_t>(a * 91 + b)], atteso) << a << ' ' << b;
                grado[static_cast<std::size_t>(a)] += atteso;
                grado[static_cast<std::size_t>(b)] += atteso;
            }
        const auto g = gradiPosizioni(t);
        // Each column through a position holds two of its pairs, so the expected pair total is
        // twice its columns. On 41 numbers, position 13 has 40 pairs and two surplus ones: 42, so
        // 21 columns.
        for (int p = 1; p <= c.n; ++p) EXPECT_EQ(2 * g[p], grado[static_cast<std::size_t>(p)]) << p;

        for (const auto& [da, righe] : c.righe) {
            // The quoted places count from 1 and the slice from 0, hence da - 1; this check keeps
            // the slice inside the table.
            ASSERT_LE(da - 1 + righe.size(), s.size());
            EXPECT_EQ(Parte(s, da - 1, da - 1 + righe.size()), righe) << "from element " << da;
        }
    }
}

TEST(Triples, CoveringsPositionCountsAsStated) {
    // Columns through each position: the base count and the positions above it.
    struct Caso {
        // The higher counts follow from the repeated pairs: on 38 numbers, position 20 has three
        // of them, and 37 + 3 makes 20 columns, while the other positions have one and 19 columns.
        int n, base;
        std::set<int> oltre;
    } casi[] = {{37, 18, {}},   {38, 19, {20}},     {39, 19, {}},
                {40, 20, {30}}, {41, 20, {13, 22}}, {42, 21, {}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        const auto g = gradiPosizioni(Leggi(Colonne(3, c.n), c.n, 3));
        for (int p = 1; p <= c.n; ++p) EXPECT_EQ(g[p], c.base + (c.oltre.count(p) ? 1 : 0)) << p;
    }
    // In the Steiner systems the one column with 36 and 37 opens with 1.
    int con3637 = 0;
    // Only the ending is compared, after a one-digit first position; that this digit is 1 is fixed
    // by the opening rows quoted for 37 above.
    for (const auto& x : Colonne(3, 37)) con3637 += x.size() == 6 && x.substr(2) == "3637";
    EXPECT_EQ(con3637, 1);
}

TEST(Triples, CoveringsOn37To42ThroughEveryKey) {
    test::TempDataRoot d;
    for (int n = 37; n <= 42; ++n) {
        SCOPED_TRACE(n);
        const auto nucleo = Colonne(3, n);
        ASSERT_FALSE(nucleo.empty());
        // Each fixed number adds one to the column size and to both guarantee digits, so O4 with
        // F1 and G33, O5 with F2 and G44, and O6 with F3 and G55 share one core, the three-number
        // table.
        for (int f = 1; f <= 3; ++f) {
            char k[16];
            std::snprintf(k, sizeof k, "O%dN%02dF%dG%d%dV01", 3 + f, n, f, 2 + f, 2 + f);
            auto r = cercaRidottoCatalogo(k, d.root());
            ASSERT_TRUE(r.trovato()) << k;
            // The catalogue lookup hands back the core table as it is; fixed positions are added
            // only by apriRidProgramma, as the next part shows.
            EXPECT_EQ(r.TabellaRidotto, nucleo) << k;
        }
    }
    // A development of six numbers: three fixed positions in front, the
    // table's raised by three.
    auto r = apriRidProgramma("O6N41F3G55V01", 3, d.root());
    ASSERT_TRUE(r.trovato());
    ASSERT_EQ(r.conteggio, 274);
    EXPECT_EQ(Colonne(3, 41)[19], "1 4041");
    std::vector<int> p;
    ASSERT_TRUE(posizioniColonna(r.TabellaRidotto[19], p));
    // The column 1 40 41, raised by three, becomes 4 43 44 behind the fixed 1 2 3.
    EXPECT_EQ(p, (std::vector<int>{1, 2, 3, 4, 43, 44}));
    auto r39 = apriRidProgramma("O6N39F3G55V01", 3, d.root());
    ASSERT_TRUE(r39.trovato());
    EXPECT_EQ(r39.conteggio, 247);
    EXPECT_EQ(apriRidProgramma("O5N38F2G44V01", 2, d.root()).conteggio, 241);
    EXPECT_EQ(apriRidProgramma("O4N42F1G33V01", 1, d.root()).conteggio, 294);
    // Past 42 the family's keys go to the external files.
    for (const char* k : {"O3N43F0G22V01", "O6N43F3G55V01"}) {
        // The key is still known to the index, but its entry names a file instead of a table,
        // which is different from a key that is not found.
        const auto* v = catalogue::Indici()[catalogue::Tre].cerca(k);
        ASSERT_NE(v, nullptr) << k;
        EXPECT_EQ(v->tipo, catalogue::Produttore::FileEsterno) << k;
    }
}

// The four-number tables found by search: what each one's statement binds.
TEST(Quadruples, SearchedTablesKeepTheirShapes) {
    // The multiplicities add up in two ways, a quick test for a new row. On 33 numbers, 510 and 18
    // make the 528 pairs, and 510 plus twice 18 makes the 546 that 91 columns hold.
    const Forma4 forme[] = {
        {22,
         true,
         {"1 2 3 4", "1 2 5 6", "1 2 7 8", "1 2 9 10"},
         {"13141920"},
         {{1, 230}, {4, 1}},
         {7, 8},
         {1, 2},
         1,
         2,
         4},
        // 24: the twelve doubled pairs are disjoint and cover every position.
        {24,
         false,
         {"1 2 4 13", "1 2 5 14"},
         {"12151619"},
         {{1, 264}, {2, 12}},
         {8, 8},
         {},
         0,
         0,
         0,
         "1 2;3 12;4 5;6 7;8 9;10 11;13 14;15 16;17 22;18 23;19 24;20 21"},
        {33, true, {"1 2 1926", "1 3 8 13"}, {"21243031"}, {{1, 510}, {2, 18}}, {11, 12}, {}},
        {34,
         true,
         {"1 2 3 4", "1 5 6 7", "1 8 9 10", "1 111213", "1 141516", "1 171819", "1 202122",
          "1 232425", "1 262728", "1 293031", "1 323334"},
         {"22252630"},
         {{1, 546}, {2, 15}},
         {11, 12},
         {}},
        {35, true, {"1 2 3 4", "1 5 6 7"}, {"29323334"}, {{1, 560}, {2, 35}}, {12, 12}, {}},
    };
    for (const auto& f : forme) Verifica(f, Colonne(4, f.n));
}

// The pair coverings of the 2-if-3 family given by their ends, their doubled
// pairs and the positions in one column more.
TEST(Quadruples, PairCoveringsOfTheirStatedShape) {
    struct Caso {
        int v, c;
        std::vector<catalogue::Colonna> capi;  // first three, last three
        const char* doppie;                    // the pairs in two columns
        // These follow from the repeated pairs. On 27 numbers, position 4 is in four doubled
        // pairs, and 26 + 4 partners at three a column need 10 columns; the others have 26 + 1 and
        // need 9.
        std::vector<int> piu;                  // positions in one column more
        int a = 0, b = 0, volte = 0;           // a pair in more than two
    };
    const Caso casi[] = {
        {25,
         50,
         {{1, 2, 4, 24},
          {1, 3, 8, 14},
          {1, 5, 16, 18},
          {14, 15, 18, 21},
          {14, 17, 22, 24},
          {15, 16, 19, 22}},
         "",
         {}},
        {27,
         61,
         {{1, 2, 17, 23},
          {1, 3, 20, 24},
          {1, 4, 18, 26},
          {15, 16, 17, 27},
          {18, 19, 23, 27},
          {21, 24, 26, 27}},
         "1 13;2 20;3 15;4 10;4 16;4 19;4 22;5 8;6 7;9 23;11 25;12 14;17 18;21 27;24 26",
         {4}},
        {28,
         63,
         {{1, 2, 14, 23},
          {1, 3, 5, 9},
          {1, 4, 8, 13},
          {14, 16, 22, 25},
          {15, 20, 24, 26},
          {18, 21, 24, 28}},
         "",
         {}},
        {31,
         78,
         {{1, 2, 20, 24},
          {1, 3, 10, 12},
          {1, 4, 9, 30},
          {18, 22, 23, 25},
          {19, 21, 27, 30},
          {23, 24, 26, 28}},
         "",
         {5, 18},
         5,
         18,
         4},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.v);
        // Taken straight from the construction, without a key or the lookup.
        const catalogue::Colonne c = catalogue::quattro::coperturaCoppie(k.v);
        ASSERT_EQ(static_cast<int>(c.size()), k.c);
        // Written out as strings so that the same reader and checks serve here as for the
        // catalogue tables.
        const auto t = Leggi(catalogue::formatta(c, false), k.v, 4);
        EXPECT_TRUE(inOrdineLessicografico(t));
        EXPECT_EQ(std::set<catalogue::Colonna>(c.begin(), c.end()).size(), c.size());
        // The first three and last three columns; the size asserted above makes these subscripts
        // valid.
        EXPECT_EQ((std::vector<catalogue::Colonna>{c[0], c[1], c[2], c[c.size() - 3],
                                                   c[c.size() - 2], c.back()}),
                  k.capi);
        const auto m = molteplicitaCoppie(t);
        std::set<std::pair<int, int>> doppie, attese;
        for (auto q : coppieDa(k.doppie)) attese.insert(q);
        for (int a = 1; a <= k.v; ++a)
            for (int b = a + 1; b <= k.v; ++b) {
                const int x = m[static_cast<std::size_t>(a * 91 + b)];
                // The pair held more often is checked by itself and then skipped, since it would
                // break the limit of two below. Where no such pair is given, a and b are 0 and
                // never match.
                if (a == k.a && b == k.b) {
                    EXPECT_EQ(x, k.volte);
                    continue;
                }
                EXPECT_GE(x, 1) << a << "," << b;
                EXPECT_LE(x, 2) << a << "," << b;
                if (x == 2) doppie.insert({a, b});
            }
        EXPECT_EQ(doppie, attese);
        const auto g = gradiPosizioni(t);
        // The least count over the positions; element 0 belongs to no position and would spoil the
        // minimum.
        const int base = *std::min_element(g.begin() + 1, g.begin() + k.v + 1);
        std::vector<int> piu;
        for (int p = 1; p <= k.v; ++p)
            if (g[static_cast<std::size_t>(p)] > base) {
                EXPECT_EQ(g[static_cast<std::size_t>(p)], base + 1) << p;
                piu.push_back(p);
            }
        // Positions were collected in rising order, so the stated list has to be written that way
        // too.
        EXPECT_EQ(piu, k.piu);
    }
    // The four columns of 31 that hold 5 with 18.
    std::vector<catalogue::Colonna> con518;
    // These four columns explain the surplus on 31 numbers: 78 columns hold 468 pairs for 465, and
    // one pair held four times takes all three extra places.
    for (const auto& x : catalogue::quattro::coperturaCoppie(31))
        if (std::count(x.begin(), x.end(), 5) && std::count(x.begin(), x.end(), 18))
            con518.push_back(x);
    EXPECT_EQ(con518, (std::vector<catalogue::Colonna>{
                          {1, 5, 18, 28}, {5, 9, 17, 18}, {5, 10, 18, 27}, {5, 12, 16, 18}}));
}
