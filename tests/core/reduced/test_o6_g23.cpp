// The six-number orthogonal 2-if-3 family: every key against its count, split,
// text form, order and guarantee; the small tables against their quoted
// strings; the column groups against their stated structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/o6_g23.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

// One row per key. The parts a and b add up to n, but their order is not fixed: 49 is written 18 +
// 31 and 50 is 31 + 19, so code that compares sides has to order them first.
struct ChiaveAttesa {
    int n, colonne, a, b;  // count and the split used
};

// One row for each n from 9 to 90, 82 in all. Two parts are enough because of any three positions
// two fall in the same part, and the pair covering of that part puts them in one column. On 12 the
// parts 6 + 6 need one column each, hence 2.
const ChiaveAttesa kChiavi[] = {
    {9, 2, 6, 3},      {10, 2, 6, 4},     {11, 2, 6, 5},     {12, 2, 6, 6},     {13, 4, 6, 7},
    {14, 4, 6, 8},     {15, 4, 6, 9},     {16, 5, 6, 10},    {17, 6, 8, 9},     {18, 6, 9, 9},
    {19, 7, 9, 10},    {20, 8, 10, 10},   {21, 9, 9, 12},    {22, 10, 9, 13},   {23, 10, 9, 14},
    {24, 11, 10, 14},  {25, 13, 11, 14},  {26, 13, 12, 14},  {27, 14, 13, 14},  {28, 14, 14, 14},
    {29, 17, 14, 15},  {30, 17, 14, 16},  {31, 19, 14, 17},  {32, 19, 14, 18},  {33, 22, 14, 19},
    {34, 22, 16, 18},  {35, 24, 14, 21},  {36, 24, 18, 18},  {37, 27, 18, 19},  {38, 28, 18, 20},
    {39, 29, 18, 21},  {40, 31, 18, 22},  {41, 33, 18, 23},  {42, 34, 18, 24},  {43, 35, 18, 25},
    {44, 36, 18, 26},  {45, 38, 14, 31},  {46, 40, 20, 26},  {47, 41, 21, 26},  {48, 43, 22, 26},
    {49, 43, 18, 31},  {50, 46, 31, 19},  {51, 47, 26, 25},  {52, 48, 26, 26},  {53, 50, 31, 22},
    {54, 52, 28, 26},  {55, 53, 31, 24},  {56, 54, 25, 31},  {57, 55, 26, 31},  {58, 58, 27, 31},
    {59, 59, 31, 28},  {60, 61, 31, 29},  {61, 62, 31, 30},  {62, 62, 31, 31},  {63, 69, 31, 32},
    {64, 70, 31, 33},  {65, 71, 31, 34},  {66, 73, 31, 35},  {67, 78, 31, 36},  {68, 80, 34, 34},
    {69, 82, 34, 35},  {70, 84, 35, 35},  {71, 86, 31, 40},  {72, 90, 31, 41},  {73, 94, 31, 42},
    {74, 95, 34, 40},  {75, 97, 35, 40},  {76, 101, 35, 41}, {77, 104, 31, 46}, {78, 107, 35, 43},
    {79, 109, 35, 44}, {80, 110, 40, 40}, {81, 114, 40, 41}, {82, 118, 41, 41}, {83, 120, 40, 43},
    {84, 122, 40, 44}, {85, 125, 40, 45}, {86, 128, 40, 46}, {87, 132, 41, 46}, {88, 134, 44, 44},
    {89, 137, 40, 49}, {90, 140, 44, 46},
};

// Counts of the 2-if-2 tables (one column up to 6 numbers).
const int kC[91] = {1,   1,   1,   1,   1,   1,   1,   3,   3,   3,   4,   6,   6,   7,   7,   10,
                    10,  12,  12,  15,  16,  17,  19,  21,  22,  23,  24,  27,  28,  30,  31,  31,
                    38,  39,  40,  42,  47,  50,  52,  54,  55,  59,  63,  65,  67,  70,  73,  79,
                    81,  82,  87,  93,  96,  98,  99,  105, 110, 114, 117, 119, 128, 132, 135, 140,
                    142, 143, 143, 157, 160, 163, 172, 177, 180, 185, 186, 190, 190, 206, 209, 211,
                    216, 218, 233, 236, 243, 252, 259, 261, 264, 267, 273};

// The number is padded to two digits, so 9 gives O6N09F0G23V01.
std::string chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O6N%02dF0G23V01", n);
    return b;
}

// The tables on the 2-if-2 tables shipped above their count (on 46 numbers),
// and on 90 the renaming of the covering that came before it, copertura46B,
// stand above theirs too: the count shipped, from the catalogue index.
int conteggioAtteso(const ChiaveAttesa& k) { return test::colonneSpedite(chiave(k.n), k.colonne); }

// The optional is empty when the catalogue has no table under the key. Some tests require a value
// and others leave their check out when there is none.
std::optional<std::vector<std::string>> tabella(int n) { return tabellaCatalogo(chiave(n)); }

// A reading error is a non-fatal failure: the caller still receives the table and goes on. The
// first error text is evaluated only when the check fails, so an empty error list does no harm on
// good input.
TabellaLetta leggi(const std::vector<std::string>& s, int n) {
    EsitoVerifica e;
    TabellaLetta t = LeggiTabella(s, n, 6, e);
    EXPECT_TRUE(e.ok) << e.errori.front();
    return t;
}

// In these tests col also takes brace lists of positions; the explicit string_view selects the
// reading from text.
Colonna colonna(const std::string& s) { return col(std::string_view(s)); }

// These six tables write a one-digit position as zero and digit. The same six are listed with
// their lower parts in RangesCarryTheirSources, so a change here has to be made there too.
bool conZeri(int n) { return n == 61 || n == 65 || n == 68 || n == 69 || n == 74 || n == 85; }

// Sizes of the two sides of the graph of pairs that share no column, when it
// is connected and two-coloured; nullopt otherwise.
std::optional<std::pair<int, int>> latiSenzaColonna(const TabellaLetta& t) {
    // Colours the graph depth first from position 1, with an edge wherever a pair has multiplicity
    // zero. On 12 the two columns are disjoint, so each position of one has an edge to each of the
    // other and the result is (6, 6).
    const auto m = molteplicitaCoppie(t);
    std::vector<int> colore(static_cast<std::size_t>(t.n + 1), -1);
    std::vector<int> pila = {1};
    colore[1] = 0;
    while (!pila.empty()) {
        const int a = pila.back();
        pila.pop_back();
        for (int b = 1; b <= t.n; ++b) {
            // Pairs are stored flat with the smaller position first and a stride of 91, which
            // leaves room for positions up to 90: the pair 3 and 7 is at 3 * 91 + 7 = 280. A
            // non-zero entry means the two share a column, so there is no edge.
            if (b == a || m[static_cast<std::size_t>(std::min(a, b) * 91 + std::max(a, b))])
                continue;
            // The reference lets the new colour be written in place. A position is pushed once,
            // when it gets its colour, so the walk ends after at most n positions.
            auto& cb = colore[static_cast<std::size_t>(b)];
            if (cb < 0) {
                cb = 1 - colore[static_cast<std::size_t>(a)];
                pila.push_back(b);
            } else if (cb == colore[static_cast<std::size_t>(a)]) {
                // Two joined positions with the same colour close an odd cycle, and no division
                // into two sides exists.
                return std::nullopt;
            }
        }
    }
    int lati[2] = {0, 0};
    for (int p = 1; p <= t.n; ++p) {
        // A position the walk never reached means the graph is not connected, so the sides are not
        // determined. On 9 this happens at once: position 1 stands in both columns and meets all
        // the others, so it has no edge.
        if (colore[static_cast<std::size_t>(p)] < 0) return std::nullopt;
        ++lati[colore[static_cast<std::size_t>(p)]];
    }
    // Smaller side first, so the result can be compared with a split written in either order.
    return std::pair{std::min(lati[0], lati[1]), std::max(lati[0], lati[1])};
}

}  // namespace

// Checks the expected rows against the arithmetic of kC first, then the shipped table against the
// row. The trace names the key in each failure message.
TEST(O6G23, EveryKeyKeepsItsCountSplitFormOrderAndGuarantee) {
    int costruite = 0;
    for (const ChiaveAttesa& k : kChiavi) {
        SCOPED_TRACE(chiave(k.n));
        // The count is the least of C(a) + C(n - a), reached by the split used.
        int minimo = 1 << 20;
        // Tries each split in both orders; a and n - a stay between 1 and 89, inside kC. On 16 the
        // split 6 + 10 gives 1 + 4 = 5, while 8 + 8 gives 3 + 3 = 6 and 7 + 9 the same, so 5 is
        // the least.
        for (int a = 1; a < k.n; ++a) minimo = std::min(minimo, kC[a] + kC[k.n - a]);
        EXPECT_EQ(k.colonne, minimo);
        // The least can be reached by more than one split: on 14 both 6 + 8 and 5 + 9 give 4. The
        // row names the one in use, and the sides found further down are compared with it.
        EXPECT_EQ(kC[k.a] + kC[k.b], k.colonne);

        auto s = tabella(k.n);
        // A missing table ends the whole test here, so the keys after it are not looked at in that
        // run.
        ASSERT_TRUE(s) << "not available";
        ++costruite;
        // The count shipped may stand above the least count, so it is taken from conteggioAtteso
        // and not from the row directly.
        ASSERT_EQ(static_cast<int>(s->size()), conteggioAtteso(k));
        TabellaLetta t = leggi(*s, k.n);
        EXPECT_TRUE(garanziaTSeM(t, 2, 3));
        // Three positions need not share a column. On 12, positions 1 and 3 stand in one column
        // and 2 in the other. The negative answer also shows that the check can tell the two
        // guarantees apart.
        EXPECT_FALSE(garanziaTSeM(t, 3, 3));
        auto g = gradiPosizioni(t);
        // Entry 0 belongs to no position and is left out of the range; counting it could make the
        // least degree zero.
        EXPECT_GT(*std::min_element(g.begin() + 1, g.begin() + k.n + 1), 0);
        // On these three keys the order is not asserted. On 60 the rows with high positions come
        // first: row 1 is 32 33 39 51 53 58, and row 31 begins with 2 3 5.
        if (k.n != 60 && k.n != 61 && k.n != 65) {
            EXPECT_TRUE(inOrdineLessicografico(t));
        }
        // Text form: 12 characters, a one-digit position as digit and blank (or
        // zero and digit in six tables); no trailing blank but on 10 and 16.
        int conBlank = 0;
        // Each position takes two characters, so "1 3 5 9 1012" reads 1, 3, 5, 9, 10, 12. A
        // trailing blank needs a last position below 10, which in a sorted column means that all
        // six are below 10.
        for (const auto& x : *s) {
            // The two rows on 9 end in a one-digit position and are stored without the closing
            // blank, hence 11 characters; the checks on 12 characters must not run on them.
            if (k.n == 9) {
                EXPECT_EQ(x.size(), 11u) << x;
                continue;
            }
            // The length is required before the first and last characters are read, as front and
            // back need a non-empty string.
            ASSERT_EQ(x.size(), 12u) << x;
            if (x.back() == ' ') ++conBlank;
            if (conZeri(k.n))
                EXPECT_EQ(x.find(' '), std::string::npos) << x;
            else
                EXPECT_NE(x.front(), '0') << x;
        }
        EXPECT_EQ(conBlank, k.n == 10 || k.n == 16 ? 1 : 0);
        // The pairs that share no column run between the two parts.
        if (auto lati = latiSenzaColonna(t))
            EXPECT_EQ(*lati, std::pair(std::min(k.a, k.b), std::max(k.a, k.b)));
        else
            EXPECT_LE(k.n, 11);
    }
    // As a missing table would already have ended the test, this fixes the number of rows in
    // kChiavi: 9 to 90 is 82 keys.
    EXPECT_EQ(costruite, 82);
}

// The comparison is of exact text, so row order and padding count as well as content. A table with
// the same guarantee but other columns, or with its rows in another order, fails here.
TEST(O6G23, SmallTablesEqualTheirQuotedColumns) {
    const std::map<int, std::vector<std::string>> attese = {
        {9, {"1 2 3 4 5 6", "1 2 3 7 8 9"}},
        {10, {"1 2 3 4 5 6 ", "1 2 7 8 9 10"}},
        {11, {"1 2 7 8 9 10", "2 3 4 5 6 11"}},
        {12, {"1 3 5 9 1012", "2 4 6 7 8 11"}},
        {13, {"1 2 4 5 7 12", "1 4 6 7 8 10", "1 6 7 8 1012", "2 3 5 9 1113"}},
        {14, {"1 3 7 9 1112", "1 4 5 6 7 11", "2 4 8 101314", "3 5 6 9 1112"}},
        {15, {"1 2 6 8 9 10", "1 3 6 7 9 15", "2 3 7 8 1015", "4 5 11121314"}},
        {16, {"1 2 3 6 7 9 ", "1 3 7 8 9 15", "1 3 7 9 1216", "2 6 8 121516", "4 5 10111314"}},
        {17,
         {"1 6 9 111316", "1 1112131416", "2 3 7 8 1517", "2 4 5 101517", "3 4 5 7 8 10",
          "6 9 10121415"}},
        {18,
         {"1 6 7 101318", "1 8 11131718", "2 3 4 141516", "2 3 5 9 1216", "4 5 9 121415",
          "6 7 8 101117"}},
        {19,
         {"1 3 7 8 9 17", "1 8 12151619", "2 4 5 101118", "2 4 6 131418", "3 7 9 121517",
          "3 7 9 161719", "5 6 10111314"}},
        {20,
         {"1 3 4 7 1013", "1 3 8 101320", "1 3 10111317", "2 5 6 121418", "2 9 15161819",
          "4 7 8 111720", "5 6 9 121415", "5 6 12141619"}},
        {21,
         {"1 3 7 8 1221", "1 8 9 172021", "1 8 12151619", "2 4 5 101118", "2 4 6 131418",
          "3 7 9 161719", "3 1516192021", "5 6 10111314", "7 9 12151720"}},
        {22,
         {"1 3 7 8 1222", "1 7 12192021", "1 8 9 172021", "1 8 12151619", "2 4 5 101118",
          "2 4 6 131418", "3 7 9 171922", "3 1516202122", "5 6 10111314", "7 9 12151617"}},
        {23,
         {"1 3 8 122223", "1 7 8 151619", "1 8 9 172021", "2 4 5 101118", "2 4 6 131418",
          "3 7 9 171922", "3 1516202122", "5 6 10111314", "7 1219202123", "9 1215161723"}},
        {24,
         {"1 3 12161820", "1 5 8 101420", "2 4 7 9 1315", "2 6 13172324", "2 1113192122",
          "3 5 8 121618", "3 1012141618", "4 6 9 171922", "4 9 11212324", "6 7 11151721",
          "7 1519222324"}},
        {25,
         {"1 2 3 4 5 22", "1 3 8 122324", "1 7 8 151619", "1 8 9 172021", "2 4 5 6 1418",
          "2 6 11141822", "2 1013141825", "3 7 9 171924", "3 1516202124", "4 5 10111325",
          "5 6 10132225", "7 1219202123", "9 1215161723"}},
        {26,
         {"1 3 8 122324", "1 7 8 151619", "1 8 9 172021", "2 4 5 112226", "2 6 11141822",
          "2 1013141825", "3 7 9 171924", "3 1516202124", "4 5 6 141826", "4 1011132526",
          "5 6 10132225", "7 1219202123", "9 1215161723"}},
        {27,
         {"1 2 9 121516", "1 6 7 152225", "1 1315171923", "2 6 12172325", "2 7 12131922",
          "3 4 8 141826", "3 5 18202124", "3 1011182627", "4 5 11142027", "4 8 10212427",
          "5 8 10112026", "6 9 13161925", "7 9 16172223", "101114212426"}},
        {28,
         {"1 4 8 161926", "1 7 13142628", "1 9 15202526", "2 3 11172223", "2 5 17182427",
          "2 6 10121721", "3 5 10112127", "3 6 11121824", "4 7 9 192028", "4 1314151925",
          "5 6 12222327", "7 8 15162528", "8 9 13141620", "101821222324"}},
        {29,
         {"1 2 3 131418", "1 2 5 6 1113", "1 2 10141825", "1 4 5 6 2526", "1 1322252829",
          "2 4 22262829", "3 7 9 171924", "3 8 12232427", "3 1516202124", "4 5 6 141826",
          "4 1011132526", "5 6 10222829", "7 8 15161927", "7 1219202123", "8 9 17202127",
          "9 1215161723", "111418222829"}},
        {30,
         {"1 3 6 141623", "1 7 23252728", "1 8 9 152326", "2 4 11121822", "2 5 10192124",
          "2 1317202930", "3 7 8 142627", "3 9 14152528", "4 5 12172129", "4 1012131920",
          "4 1112222430", "5 1018192130", "5 1113202122", "6 7 9 151627", "6 8 16252628",
          "101117192229", "131718202429"}},
    };
    for (const auto& [n, righe] : attese) {
        auto s = tabella(n);
        ASSERT_TRUE(s) << n;
        EXPECT_EQ(*s, righe) << n;
    }
}

// The rows are 1 2 with 3 to 6 and 1 2 with 7 to 10. Of five positions, if neither 1 nor 2 is
// taken, one group of four holds at least three; with one of them, the other four leave two in a
// group, plus that one; with both, the other three leave two in a group, making four.
TEST(O6G23, TenNumberTableAnswersBothKeys) {
    test::TempDataRoot d;
    auto a = apriRidProgramma("O6N10F0G23V01", 0, d.root());
    auto b = apriRidProgramma("O6N10F0G35V01", 0, d.root());
    ASSERT_TRUE(a.trovato());
    ASSERT_TRUE(b.trovato());
    EXPECT_EQ(a.conteggio, 2);
    EXPECT_EQ(a.TabellaRidotto, b.TabellaRidotto);
    // Among any five of the ten positions three share a column.
    EXPECT_TRUE(garanziaTSeM(leggi(b.TabellaRidotto, 10), 3, 5));
}

// Many of these rows stand where the two parts join. On 68, the covering of 34 has 40 columns, so
// row 40 ends at 34 and row 41 starts at 35; on 66 the join is between rows 31 and 32.
TEST(O6G23, ElementsTheTablesAreKnownBy) {
    struct Riga {
        int n, elemento;  // 1-based
        const char* testo;
    } righe[] = {
        {31, 1, "1 2 3 4 2629"},   {31, 2, "1 2 10131418"},   {34, 1, "1 2 3 4 8 11"},
        {34, 11, "171819213334"},  {45, 8, "151618232733"},   {50, 1, "1 2 4 9 1319"},
        {60, 1, "323339515358"},   {60, 30, "454748495860"},  {60, 31, "2 3 5 101420"},
        {60, 61, "1 2 4 9 1319"},  {61, 1, "020305101420"},   {61, 31, "010204091319"},
        {61, 32, "333436414551"},  {61, 62, "323335404450"},  {65, 1, "020305101420"},
        {66, 31, "181921222631"},  {66, 32, "323344455860"},  {68, 1, "010203043334"},
        {68, 40, "293031323334"},  {68, 41, "353637386768"},  {84, 55, "343536383940"},
        {84, 56, "414248515565"},  {85, 1, "010203101112"},   {89, 56, "414253617485"},
        {90, 1, "1 2 19202139"},   {90, 12, "1 2 42464748"},  {90, 13, "3 4 5 6 6162"},
        {90, 83, "186768708183"},  {90, 84, "192021222324"},  {90, 138, "555657585960"},
        {90, 139, "636670727487"}, {90, 140, "656873808589"},
    };
    for (const Riga& r : righe) {
        auto s = tabella(r.n);
        ASSERT_TRUE(s) << r.n;
        // A row of the second half of a table shipped above the count stands
        // as far from its end.
        int elemento = r.elemento;
        // Rows up to half the least count are numbered from the start, later ones keep their
        // distance from the end. On 90 the half is 70: if two more columns were shipped, row 140
        // would be looked for at 142 while row 13 stayed at 13. With no extra columns the shift is
        // zero.
        for (const ChiaveAttesa& k : kChiavi)
            if (k.n == r.n && elemento > k.colonne / 2) elemento += conteggioAtteso(k) - k.colonne;
        // The position is computed, so it is checked against the size before it is used as an
        // index.
        ASSERT_GE(static_cast<int>(s->size()), elemento) << r.n;
        EXPECT_EQ((*s)[static_cast<std::size_t>(elemento - 1)], r.testo)
            << r.n << " element " << r.elemento;
    }
}

TEST(O6G23, RangesCarryTheirSources) {
    // 45: the 2-if-2 tables on 14 and on 31 raised by 14; 62: piano31A twice.
    auto t45 = tabella(45);
    ASSERT_TRUE(t45);
    // The first part takes positions 1 to 14, and raising the second by 14 puts it on 15 to 45, so
    // the parts do not overlap. The 7 + 31 columns make the 38 of the key.
    Colonne atteso = coperturaCoppie(14);
    Accoda(atteso, Alza(coperturaCoppie(31), 14));
    ordinaLessicografico(atteso);
    EXPECT_EQ(*t45, formatta(atteso, false));
    auto t62 = tabella(62);
    ASSERT_TRUE(t62);
    atteso = gruppoO6G23("Piano31A");
    // Alza has built its raised copy before Accoda starts to append, so the plane is doubled once,
    // to 62 columns. No sort follows: the raised columns start at 32 or above and so come after
    // those of the first plane.
    Accoda(atteso, Alza(atteso, 31));
    EXPECT_EQ(*t62, formatta(atteso, false));
    // Texts with a leading zero: those of the lower range that hold a one-digit
    // position (27 of the cyclic plane on 31; on 34 and 40 as the tables have them).
    auto aUnaCifra = [](const Colonne& c) {
        // Looks at the first position alone, which relies on the columns being sorted: if the
        // smallest is above 9, so are the rest.
        return static_cast<int>(
            std::count_if(c.begin(), c.end(), [](const Colonna& v) { return v.front() <= 9; }));
    };
    EXPECT_EQ(aUnaCifra(coperturaCoppie(31)), 27);
    // Each pair gives the key and the size of its lower part. The upper part starts above 31, 34
    // or 40, so it adds no text with a leading zero and the lower covering alone decides the
    // number.
    for (auto [n, basso] : {std::pair{61, 31}, {65, 31}, {68, 34}, {69, 34}, {74, 34}, {85, 40}}) {
        auto s = tabella(n);
        if (!s) continue;
        int conZero = 0;
        for (const auto& x : *s) conZero += x.front() == '0';
        EXPECT_EQ(conZero, aUnaCifra(coperturaCoppie(basso))) << n;
    }
    // 80: the 2-if-2 table on 40 twice; element 56 its first column raised by 40.
    if (auto s = tabella(80)) {
        // Index 55 is element 56. The covering of 40 has 55 columns, so this is the first column
        // of the second copy.
        const Colonne c40 = coperturaCoppie(40);
        EXPECT_EQ(colonna((*s)[55]), Alza(c40, 40).front());
    }
    // 90: twin pairs (1 2) (3 4) (5 6) together in 12 columns, never apart.
    if (auto s = tabella(90)) {
        TabellaLetta t = leggi(*s, 90);
        // The three equal counts together show the twins: if one of the two stood in a column
        // without the other, its own count would exceed that of the pair.
        for (int p : {1, 3, 5}) {
            EXPECT_EQ(Molteplicita(t, {p, p + 1}), 12);
            EXPECT_EQ(Molteplicita(t, {p}), 12);
            EXPECT_EQ(Molteplicita(t, {p + 1}), 12);
        }
    }
    // 89: position 71 stands in 12 columns.
    if (auto s = tabella(89)) {
        EXPECT_EQ(Molteplicita(leggi(*s, 89), {71}), 12);
    }
}

// Molteplicita counts the columns that hold all the listed positions, so a list of one gives the
// degree, two the meetings of a pair, and six whether a column is present.
TEST(O6G23, FilledUpAndSharedColumns) {
    // 9: 1, 2, 3 in both columns, 4..6 in the first only, 7..9 in the second.
    TabellaLetta t9 = leggi(*tabella(9), 9);
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(Molteplicita(t9, {p}), p <= 3 ? 2 : 1) << p;
    // 12: two disjoint columns.
    TabellaLetta t12 = leggi(*tabella(12), 12);
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(Molteplicita(t12, {p}), 1) << p;
    // 25: 1 and 2 meet only in the filled-up column; 26: never.
    TabellaLetta t25 = leggi(*tabella(25), 25);
    EXPECT_EQ(Molteplicita(t25, {1, 2}), 1);
    // This column contains both 1 and 2, so with a count of one for the pair it has to be the one
    // where they meet.
    EXPECT_EQ(Molteplicita(t25, {1, 2, 3, 4, 5, 22}), 1);
    EXPECT_EQ(Molteplicita(leggi(*tabella(26), 26), {1, 2}), 0);
    // The seven columns on the 14-position part of 32 are those of 33 and 35,
    // and those of 31 with 3 in place of 32.
    const std::vector<int> parte = {7, 8, 9, 12, 15, 16, 17, 19, 20, 21, 23, 24, 27, 32};
    // Collects the columns that lie wholly inside the part, after renaming al32 to 32. Passing 32
    // changes nothing; on 31 numbers, where no 32 exists, passing 3 cannot produce a duplicate.
    // The sort is needed because a renamed 3 leaves 32 ahead of smaller positions, and the sets
    // compare columns element by element.
    auto sette = [&](int n, int al32) {
        std::set<Colonna> out;
        // The optional is held in a variable so that its rows outlive the loop; looping over the
        // dereferenced temporary would leave references to destroyed strings.
        const auto testi = tabella(n);
        for (const auto& s : *testi) {
            Colonna c = colonna(s);
            std::replace(c.begin(), c.end(), al32, 32);
            std::sort(c.begin(), c.end());
            if (std::all_of(c.begin(), c.end(), [&](int p) {
                    return std::find(parte.begin(), parte.end(), p) != parte.end();
                }))
                out.insert(c);
        }
        return out;
    };
    const auto s32 = sette(32, 32);
    // Seven is the count of the 2-if-2 table on 14 positions, so the part is covered by these
    // columns alone.
    EXPECT_EQ(s32.size(), 7u);
    EXPECT_EQ(sette(33, 32), s32);
    EXPECT_EQ(sette(35, 32), s32);
    EXPECT_EQ(sette(31, 3), s32);
    // Twin pairs of the doubled plane stand in the same three columns.
    TabellaLetta t32 = leggi(*tabella(32), 32);
    // Three of the pairs lie inside the 14-position part and two, 1-10 and 30-31, in the other.
    // Equal counts for the pair and for each of its members mean that neither appears without the
    // other.
    for (auto [a, b] : {std::pair{7, 19}, {8, 27}, {24, 32}, {1, 10}, {30, 31}}) {
        EXPECT_EQ(Molteplicita(t32, {a, b}), Molteplicita(t32, {a}));
        EXPECT_EQ(Molteplicita(t32, {a}), Molteplicita(t32, {b}));
    }
}

// Each group covers all pairs on s positions, and its count equals kC[s]: 15 on 19, 38 on 32, 82
// on 49. One can therefore replace another covering of the same size in a table without changing
// the total.
TEST(O6G23, ColumnGroupsKeepTheirStructure) {
    struct Gruppo {
        const char* nome;
        int s, colonne;
        const char *primo, *ultimo;  // stored texts of the first and last column
    } gruppi[] = {
        {"Piano31A", 31, 31, "1 2 15182030", nullptr},
        {"Piano31B", 31, 31, "1 2 5 152031", "181921222631"},
        {"Copertura19B", 19, 15, "1 2 9 121315", "6 8 11121418"},
        {"Copertura22B", 22, 19, "1 2 3 9 1114", nullptr},
        {"Copertura24B", 24, 22, "1 2 10141820", "151618212224"},
        {"Copertura25B", 25, 23, "1 2 9 121315", "111315172425"},
        {"Copertura26B", 26, 24, "1 2 3 162223", "121416181921"},
        {"Copertura28B", 28, 28, "1 2 10182022", nullptr},
        {"Copertura32B", 32, 38, nullptr, nullptr},
        {"Copertura33B", 33, 39, "1 2 4 6 1126", "232526313233"},
        {"Copertura35B", 35, 42, "1 2 13142729", "181923293135"},
        {"Copertura43B", 43, 65, "1 2 3 4 5 14", "232728314043"},
        {"Copertura44B", 44, 67, "1 2 8 111525", "252935404344"},
        {"Copertura44C", 44, 67, nullptr, nullptr},
        {"Copertura49B", 49, 82, "1 2 13213445", nullptr},
    };
    for (const Gruppo& g : gruppi) {
        SCOPED_TRACE(g.nome);
        const Colonne c = gruppoO6G23(g.nome);
        ASSERT_EQ(static_cast<int>(c.size()), g.colonne);
        const auto testi = formatta(c, false);
        TabellaLetta t = leggi(testi, g.s);
        EXPECT_TRUE(garanziaTSeM(t, 2, 2));
        EXPECT_TRUE(inOrdineLessicografico(t));
        // A null text means that none is quoted for that column. The guard is needed because
        // comparing a string with a null pointer is undefined.
        if (g.primo) {
            EXPECT_EQ(testi.front(), g.primo);
        }
        if (g.ultimo) {
            EXPECT_EQ(testi.back(), g.ultimo);
        }
    }
    // The planes: every pair exactly once; piano31A holds (26 .. 31); piano31B
    // is neither the cyclic plane nor invariant under p -> p + 1.
    for (const char* nome : {"Piano31A", "Piano31B"}) {
        TabellaLetta t = leggi(formatta(gruppoO6G23(nome), false), 31);
        // Here the guarantee and the count leave no slack: 31 columns hold 15 pairs each, 465 in
        // all, which is the number of pairs of 31 positions. No pair can repeat without another
        // being missed.
        EXPECT_EQ(incidenzeOltreUna(t), 0) << nome;
    }
    const Colonne a = gruppoO6G23("Piano31A");
    EXPECT_TRUE(std::count(a.begin(), a.end(), col({26, 27, 28, 29, 30, 31})));
    const Colonne b = gruppoO6G23("Piano31B");
    // Sets are compared so that a mere difference in column order does not make the two planes
    // count as different.
    std::set<Colonna> ciclico;
    for (auto c : coperturaCoppie(31)) ciclico.insert(c);
    EXPECT_NE(std::set<Colonna>(b.begin(), b.end()), ciclico);
    std::set<Colonna> spostato;
    for (auto c : b) {
        // Moves each position up by one and 31 back to 1. The sort must follow, since a column
        // ending in 31 now has its smallest position last.
        for (int& p : c) p = p % 31 + 1;
        std::sort(c.begin(), c.end());
        spostato.insert(c);
    }
    EXPECT_NE(std::set<Colonna>(b.begin(), b.end()), spostato);
    // copertura32B: a plane on the positions other than 19, and seven columns
    // through 19; 2, 9, 15 and 29 in 8 columns, the others in 7.
    TabellaLetta t32 = leggi(formatta(gruppoO6G23("Copertura32B"), false), 32);
    // In the plane each of the 31 other positions stands in 30 / 5 = 6 columns. The seven columns
    // through 19 offer 35 places to those 31, so each gets one and four get a second: 7 columns
    // for most, 8 for the four named.
    EXPECT_EQ(Molteplicita(t32, {19}), 7);
    EXPECT_EQ(Molteplicita(t32, {1, 2, 4, 19, 24, 29}), 1);
    for (int p = 1; p <= 32; ++p) {
        if (p != 19) {
            EXPECT_EQ(Molteplicita(t32, {p}), p == 2 || p == 9 || p == 15 || p == 29 ? 8 : 7) << p;
        }
    }
    // Copertura26B holds its two stated columns.
    const Colonne c26 = gruppoO6G23("Copertura26B");
    for (auto c : {col({7, 11, 19, 20, 21, 22}), col({7, 11, 19, 21, 23, 24})})
        EXPECT_TRUE(std::count(c26.begin(), c26.end(), c));
    // Copertura35B shares no column with the 2-if-2 table on 35.
    TabellaLetta t35 = leggi(formatta(gruppoO6G23("Copertura35B"), false), 35);
    // Both tables have 42 columns and the same guarantee, so the checks above would not notice if
    // one were returned for the other.
    EXPECT_EQ(colonneInComune(t35, leggi(formatta(coperturaCoppie(35), false), 35)), 0);
    // copertura44C: (1 2) in 12 columns, every other position in 9; 48 pairs
    // twice; the stated columns.
    TabellaLetta t44 = leggi(formatta(gruppoO6G23("Copertura44C"), false), 44);
    // Twelve columns with both 1 and 2 settle their degrees too. The 67 columns have 402 places,
    // the other 42 positions use 378 at 9 each, and the 24 left are just these twelve pairs, so 1
    // and 2 never stand apart.
    EXPECT_EQ(Molteplicita(t44, {1, 2}), 12);
    for (int p = 3; p <= 44; ++p) EXPECT_EQ(Molteplicita(t44, {p}), 9) << p;
    for (auto c : {col({3, 9, 15, 27, 33, 39}), col({9, 16, 23, 30, 37, 44}),
                   col({1, 2, 3, 4, 5, 23}), col({1, 2, 6, 7, 8, 23}), col({3, 4, 5, 6, 7, 8})})
        EXPECT_EQ(Molteplicita(t44, c), 1);
    // The pair 1-2 is in 12 columns and counts 11 times beyond the first; the 48 double pairs
    // count once each. The total agrees with 67 * 15 = 1005 pairs held against 946 to cover, a
    // surplus of 59.
    EXPECT_EQ(incidenzeOltreUna(t44), 11 + 48);
    // copertura49B: 31 in 12 columns, the others in 10; 54 pairs twice.
    TabellaLetta t49 = leggi(formatta(gruppoO6G23("Copertura49B"), false), 49);
    // The degrees fill the table exactly: 12 + 48 * 10 = 492 places, which is 82 columns of six.
    for (int p = 1; p <= 49; ++p) EXPECT_EQ(Molteplicita(t49, {p}), p == 31 ? 12 : 10) << p;
    // The surplus is 82 * 15 = 1230 pairs held less the 1176 pairs of 49 positions, which gives
    // 54.
    EXPECT_EQ(incidenzeOltreUna(t49), 54);
    for (auto c :
         {col({1, 3, 8, 11, 16, 31}), col({1, 11, 14, 22, 31, 41}), col({3, 8, 14, 16, 22, 41})})
        EXPECT_EQ(Molteplicita(t49, c), 1);
}
