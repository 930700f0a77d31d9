// The six-number orthogonal 4-if-5 family: every key against the figures its
// table promises (count, text form, order, curve both ways, usage, worst
// sets, spare columns), the telling rows, and the balance of the ruled tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// Kept apart from kNonDetto so that a row can state that all columns are spare without skipping
// the check. The number to expect is then taken from the shipped count instead of from this field.
constexpr int kOgni = -1;      // every column can be spared
constexpr int kNonDetto = -2;  // figure not held for a table of our own columns

// One row of expectations per key. EveryKeyKeepsItsFigures walks these rows, and TellingRows reads
// chiave and colonne again to place the last elements, so a changed colonne moves the rows looked
// up there too.
struct Tavola {
    const char* chiave;
    int n, colonne;
    // Entry i is the score guaranteed with i + 1 numbers. The fifth entry is the 4-if-5 promise
    // itself, and the third tells whether three numbers score 2 or 3 at worst.
    std::array<int, 6> curva;
    // With equal usage the figure follows from the count: 81 columns of six over 18 numbers give
    // 81 * 6 / 18 = 27 for both fields.
    int usoMin, usoMax;  // kNonDetto: columns of our own search
    bool spazio;         // a last one-digit field keeps its blank
    bool ascendente;
    // Goes with the curve: a table on curve B guarantees 3 with three numbers, so it has 0 here,
    // while a nonzero figure belongs to curve A.
    int due3;  // sets of three scoring 2
    // Counts of the sets of four scoring at most 3, of five scoring at most 4 and of six scoring
    // at most 4. For 13 numbers, variant 02, 26 columns hold 26 * 15 = 390 different sets of four
    // out of 715, which leaves the 325 listed.
    long long peggiori4, peggiori5, peggiori6;
    // Best score guaranteed with seven and with eight numbers. The check just asks whether 5 is
    // reached, so 4 here means that the 5 guarantee must fail.
    int punti7, punti8;
    int superflue;  // spare columns (kOgni: every one)
};

// A and B differ in the third entry alone: 2 against 3 points guaranteed with three numbers.
constexpr std::array<int, 6> A{1, 2, 2, 3, 4, 4};
constexpr std::array<int, 6> B{1, 2, 3, 3, 4, 4};
constexpr int X = kNonDetto;

// Tables of our own searched columns keep count, telling rows, order, form and
// curve; the catalogue's usage and worst sets are those of its own columns.
// The table for 22 numbers is built on the catalogue's structure and keeps them all.
const Tavola kTavole[] = {
    {"O6N10F0G45V01", 10, 7, A, 4, 5, false, true, 24, 119, 212, 67, 5, 5, 0},
    {"O6N10F0G45V02", 10, 10, B, 6, 6, false, true, 0, 100, 200, 100, 5, 5, kOgni},
    {"O6N11F0G45V01", 11, 10, A, 5, 6, false, true, 25, 196, 404, 198, 4, 5, 0},
    {"O6N11F0G45V02", 11, 17, A, 9, 10, false, true, 2, 114, 361, 79, 5, 5, kOgni},
    {"O6N12F0G45V01", 12, 14, A, 7, 7, false, true, 16, 288, 708, 418, 4, 5, 0},
    {"O6N12F0G45V06", 12, 44, B, 22, 22, false, true, 0, 12, 528, 8, 5, 5, kOgni},
    {"O6N13F0G45V01", 13, 21, A, X, X, false, true, X, X, X, X, X, X, 0},
    {"O6N13F0G45V02", 13, 26, B, 12, 12, false, true, 0, 325, 1131, 598, 5, 5, 0},
    {"O6N14F0G45V01", 14, 29, A, X, X, false, true, X, X, X, X, X, X, 0},
    {"O6N14F0G45V02", 14, 49, B, 21, 21, false, true, 0, 343, 1708, 910, 4, 5, 14},
    {"O6N14F0G45V06", 14, 91, B, 39, 39, false, true, 0, 182, 1456, 728, 5, 5, kOgni},
    {"O6N15F0G45V01", 15, 40, B, X, X, true, true, 0, X, X, X, X, X, 0},
    {"O6N15F0G45V02", 15, 68, B, X, X, false, true, 0, X, X, X, X, X, X},
    {"O6N16F0G45V01", 16, 52, B, X, X, false, true, 0, X, X, X, X, X, 0},
    {"O6N17F0G45V01", 17, 66, B, X, X, true, true, 0, X, X, X, X, X, 0},
    {"O6N17F0G45V03", 17, 136, B, 48, 48, false, true, 0, 612, 5372, 4896, 4, 5, kOgni},
    {"O6N18F0G45V01", 18, 81, B, 27, 27, true, true, 0, 1980, 8100, 13350, 4, 4, 0},
    {"O6N19F0G45V01", 19, 111, B, X, X, false, true, 0, X, X, X, X, X, 0},
    {"O6N20F0G45V01", 20, 139, B, X, X, true, true, 0, X, X, X, X, X, 0},
    {"O6N21F0G45V01", 21, 169, B, X, X, true, true, 0, X, X, X, X, X, 0},
    {"O6N22F0G45V01", 22, 189, B, 37, 53, true, false, 0, 4720, 25200, 57960, 4, 4, 0},
    {"O6N23F0G45V01", 23, 229, B, 40, 62, true, true, 0, 5562, 32296, 77979, 4, 4, 0},
    {"O6N24F0G45V01", 24, 267, B, 57, 69, true, true, 0, 6954, 40950, 107310, 4, 4, 0},
};

// A table shipped above the count (no search reached it) keeps the curve, the
// form, the order and the telling rows, the last ones standing last: the
// count shipped, from the catalogue index.
int conteggioAtteso(const Tavola& v) { return test::colonneSpedite(v.chiave, v.colonne); }

// What one catalogue lookup gives: the raw strings for the form and row checks, and the parsed
// table for the combinatorial ones. Both keep the same element order, so an index into one serves
// for the other.
struct Letta {
    bool disponibile = true;
    std::vector<std::string> stringhe;
    TabellaLetta t;
};

// Looks the key up under a temporary data root and parses the strings as columns of six over n
// positions. Problems are recorded with EXPECT, not ASSERT, because the function returns a value;
// a missing key comes back with disponibile false, which lets a caller skip it.
Letta leggi(const std::string& chiave, int n) {
    test::TempDataRoot d;
    auto r = cercaRidottoCatalogo(chiave, d.root());
    Letta l;
    l.disponibile = r.trovato();
    EXPECT_TRUE(r.trovato()) << chiave;
    EXPECT_EQ(r.conteggio, static_cast<int>(r.TabellaRidotto.size()));
    l.stringhe = r.TabellaRidotto;
    EsitoVerifica e;
    l.t = LeggiTabella(l.stringhe, n, 6, e);
    EXPECT_TRUE(e.ok) << chiave << ": " << (e.errori.empty() ? "" : e.errori.front());
    return l;
}

// Loads a key on first use and hands out the cached copy afterwards, so a failed load is reported
// once, in the test that asks first. The references stay valid while other keys are added, since
// std::map does not move its nodes; tests rely on this when they hold two tables together.
const Letta& tabella(const std::string& chiave) {
    static std::map<std::string, Letta> cache;
    auto it = cache.find(chiave);
    if (it == cache.end()) {
        // The number count is read from the key: characters 3 and 4 of "O6N10F0G45V01" are "10".
        // The key must keep this layout, as std::stoi throws on text that is not a number.
        const int n = std::stoi(chiave.substr(3, 2));
        it = cache.emplace(chiave, leggi(chiave, n)).first;
    }
    return it->second;
}

}  // namespace

// Checks the figures from the cheap ones to the costly ones, leaving out those marked X.
// SCOPED_TRACE adds the key to each failure message, without which a failing number could not be
// tied to its row.
TEST(O6G45, EveryKeyKeepsItsFigures) {
    for (const Tavola& v : kTavole) {
        SCOPED_TRACE(v.chiave);
        const Letta& l = tabella(v.chiave);
        if (!l.disponibile) continue;
        const TabellaLetta& t = l.t;
        // ASSERT leaves the whole test, not just this key, so after a wrong count the following
        // rows are not examined.
        ASSERT_EQ(static_cast<int>(l.stringhe.size()), conteggioAtteso(v));
        // Form: 12 characters, or 11 where a last one-digit field drops its blank.
        for (const auto& s : l.stringhe) {
            // Must come before the next line, which looks at the twelfth character.
            ASSERT_GE(s.size(), 11u);
            // A string of 11 characters has dropped the blank of its last field, and one of 12
            // ending in a blank has kept it; both end in a one-digit number. "1 2 3 4 5 6" is
            // right for the 10-number table and "1 2 3 4 5 6 " for the 18-number one, where spazio
            // is set.
            const bool unaCifra = s.size() == 11 || s[11] == ' ';
            EXPECT_EQ(s.size(), unaCifra && !v.spazio ? 11u : 12u) << s;
        }
        // The 22-number table is the one row with ascendente false: its element 46 starts with 1 2
        // 19 while element 54 starts with 1 2 4.
        if (v.ascendente) EXPECT_TRUE(inOrdineLessicografico(t));
        EXPECT_EQ(curvaGaranzia(t), v.curva);
        EXPECT_TRUE(garanziaTSeM(t, 4, 5));
        // Collects the distinct positions over all columns; a size below n would mean that some
        // number of the system is never played.
        std::set<int> usate;
        for (const auto& c : t.colonne) usate.insert(c.begin(), c.end());
        EXPECT_EQ(static_cast<int>(usate.size()), v.n);
        if (v.usoMin != X) {
            auto g = gradiPosizioni(t);
            // The usage vector is indexed by position, so entry 0 is left out and the range covers
            // positions 1 to n.
            EXPECT_EQ(*std::min_element(g.begin() + 1, g.begin() + v.n + 1), v.usoMin);
            EXPECT_EQ(*std::max_element(g.begin() + 1, g.begin() + v.n + 1), v.usoMax);
        }
        if (v.due3 != X) EXPECT_EQ(insiemiConAlPiu(t, 3, 2), v.due3);
        if (v.peggiori4 != X) {
            EXPECT_EQ(insiemiConAlPiu(t, 4, 3), v.peggiori4);
            EXPECT_EQ(insiemiConAlPiu(t, 5, 4), v.peggiori5);
            EXPECT_EQ(insiemiConAlPiu(t, 6, 4), v.peggiori6);
            // Compares two yes/no answers, so the test also fails when a table guarantees more
            // than its row says. For O6N11F0G45V01 the 5 must be missed with seven numbers and
            // reached with eight.
            EXPECT_EQ(garanziaTSeM(t, 5, 7), v.punti7 == 5);
            EXPECT_EQ(garanziaTSeM(t, 5, 8), v.punti8 == 5);
        }
        if (v.superflue != X) {
            // One flag per column, false where the column can be spared for 4 if 5. Each flag
            // concerns that column taken alone: where all are false, it does not follow that
            // several can go together.
            const auto necessarie = colonneNecessarie(t, 4, 5);
            const int spare =
                static_cast<int>(std::count(necessarie.begin(), necessarie.end(), false));
            // With kOgni the expected number follows the shipped count, so it still holds when the
            // table ships with more columns than its row lists.
            EXPECT_EQ(spare, v.superflue == kOgni ? conteggioAtteso(v) : v.superflue);
        }
    }
}

// Compares chosen elements, mostly the first and last ones, with their exact text. This catches a
// reordering or a changed column that leaves counts and guarantees intact.
TEST(O6G45, TellingRows) {
    struct Riga {
        const char* chiave;
        int elemento;  // 1-based
        // Six fields of two characters, left-aligned and without separators: "1 2 3 4 1011" reads
        // 1, 2, 3, 4, 10, 11.
        const char* stringa;
    } righe[] = {
        {"O6N10F0G45V01", 1, "1 2 3 4 5 6"},    {"O6N10F0G45V01", 3, "1 2 4 5 7 10"},
        {"O6N10F0G45V01", 7, "4 5 6 7 8 9"},    {"O6N10F0G45V02", 1, "1 2 3 5 7 9"},
        {"O6N10F0G45V02", 10, "2 4 6 8 9 10"},  {"O6N11F0G45V01", 1, "1 2 3 4 5 7"},
        {"O6N11F0G45V01", 10, "3 5 6 7 9 11"},  {"O6N11F0G45V02", 5, "1 3 4 6 7 8"},
        {"O6N11F0G45V02", 17, "4 5 7 8 9 10"},  {"O6N12F0G45V01", 1, "1 2 3 4 1011"},
        {"O6N12F0G45V01", 14, "3 7 8 9 1011"},  {"O6N12F0G45V06", 1, "1 2 3 4 5 6"},
        {"O6N12F0G45V06", 22, "1 5 6 7 8 11"},  {"O6N12F0G45V06", 23, "2 3 4 9 1012"},
        {"O6N12F0G45V06", 44, "7 8 9 101112"},  {"O6N13F0G45V02", 1, "1 2 3 4 5 13"},
        {"O6N13F0G45V02", 2, "1 2 3 8 9 11"},   {"O6N13F0G45V02", 3, "1 2 4 6 1011"},
        {"O6N13F0G45V02", 25, "5 6 7 101213"},  {"O6N13F0G45V02", 26, "6 7 8 9 1011"},
        {"O6N14F0G45V02", 1, "1 2 3 4 5 9"},    {"O6N14F0G45V02", 2, "1 2 3 4 8 14"},
        {"O6N14F0G45V02", 3, "1 2 3 6 7 9"},    {"O6N14F0G45V02", 48, "6 7 8 9 1014"},
        {"O6N14F0G45V02", 49, "6 7 8 111214"},  {"O6N14F0G45V06", 1, "1 2 3 5 6 9"},
        {"O6N14F0G45V06", 2, "1 2 3 5 8 10"},   {"O6N14F0G45V06", 3, "1 2 3 7 9 12"},
        {"O6N14F0G45V06", 90, "6 7 9 111214"},  {"O6N14F0G45V06", 91, "7 8 10121314"},
        {"O6N17F0G45V03", 1, "1 2 3 4 6 16"},   {"O6N17F0G45V03", 2, "1 2 3 5 1517"},
        {"O6N17F0G45V03", 3, "1 2 3 8 9 10"},   {"O6N17F0G45V03", 135, "9 1112131416"},
        {"O6N17F0G45V03", 136, "101213141517"}, {"O6N18F0G45V01", 1, "1 2 3 4 5 6 "},
        {"O6N18F0G45V01", 2, "1 2 3 7 8 9 "},   {"O6N18F0G45V01", 3, "1 2 3 101112"},
        {"O6N18F0G45V01", 80, "101112161718"},  {"O6N18F0G45V01", 81, "131415161718"},
        {"O6N13F0G45V01", 1, "1 2 3 4 9 10"},   {"O6N13F0G45V01", 2, "1 2 4 8 1113"},
        {"O6N13F0G45V01", 3, "1 2 5 6 7 12"},   {"O6N13F0G45V01", 20, "3 8 9 101113"},
        {"O6N13F0G45V01", 21, "4 5 9 111213"},  {"O6N14F0G45V01", 1, "1 2 3 6 7 12"},
        {"O6N14F0G45V01", 2, "1 2 4 6 7 10"},   {"O6N14F0G45V01", 3, "1 2 5 9 1113"},
        {"O6N14F0G45V01", 28, "5 6 7 9 1113"},  {"O6N14F0G45V01", 29, "6 7 8 9 1114"},
        {"O6N15F0G45V01", 1, "1 2 3 6 7 11"},   {"O6N15F0G45V01", 2, "1 2 3 6 8 11"},
        {"O6N15F0G45V01", 3, "1 2 4 6 9 15"},   {"O6N15F0G45V01", 39, "5 7 8 111314"},
        {"O6N15F0G45V01", 40, "9 1012131415"},  {"O6N15F0G45V02", 1, "1 2 3 4 6 15"},
        {"O6N15F0G45V02", 2, "1 2 3 5 7 9"},    {"O6N15F0G45V02", 3, "1 2 3 101213"},
        {"O6N15F0G45V02", 67, "6 9 10121314"},  {"O6N15F0G45V02", 68, "7 1112131415"},
        {"O6N16F0G45V01", 1, "1 2 3 5 7 10"},   {"O6N16F0G45V01", 2, "1 2 3 5 9 13"},
        {"O6N16F0G45V01", 3, "1 2 3 9 1114"},   {"O6N16F0G45V01", 51, "6 8 11141516"},
        {"O6N16F0G45V01", 52, "7 8 9 111316"},  {"O6N17F0G45V01", 1, "1 2 3 8 1113"},
        {"O6N17F0G45V01", 2, "1 2 4 5 6 9 "},   {"O6N17F0G45V01", 3, "1 2 4 7 1015"},
        {"O6N17F0G45V01", 65, "7 1113141517"},  {"O6N17F0G45V01", 66, "9 1011131416"},
        {"O6N19F0G45V01", 1, "1 2 3 4 1016"},   {"O6N19F0G45V01", 2, "1 2 3 7 1114"},
        {"O6N19F0G45V01", 3, "1 2 3 111516"},   {"O6N19F0G45V01", 110, "111316171819"},
        {"O6N19F0G45V01", 111, "121314151619"}, {"O6N20F0G45V01", 1, "1 2 3 5 1518"},
        {"O6N20F0G45V01", 2, "1 2 3 6 1113"},   {"O6N20F0G45V01", 3, "1 2 3 6 1218"},
        {"O6N20F0G45V01", 138, "101112151920"}, {"O6N20F0G45V01", 139, "101315181920"},
        {"O6N21F0G45V01", 1, "1 2 3 4 9 13"},   {"O6N21F0G45V01", 2, "1 2 3 5 1217"},
        {"O6N21F0G45V01", 3, "1 2 3 9 1920"},   {"O6N21F0G45V01", 168, "101314151621"},
        {"O6N21F0G45V01", 169, "121516181920"}, {"O6N22F0G45V01", 1, "1 2 9 101112"},
        {"O6N22F0G45V01", 2, "1 2 14151618"},   {"O6N22F0G45V01", 3, "1 3 4 9 1419"},
        {"O6N22F0G45V01", 4, "1 3 8 121622"},   {"O6N22F0G45V01", 5, "1 5 7 9 1522"},
        {"O6N22F0G45V01", 6, "1 6 11131422"},   {"O6N22F0G45V01", 34, "1 4 10171822"},
        {"O6N22F0G45V01", 46, "1 2 19202122"},  {"O6N22F0G45V01", 54, "1 2 4 6 7 8 "},
        {"O6N22F0G45V01", 187, "4 6 10131417"}, {"O6N22F0G45V01", 188, "4 1017192021"},
        {"O6N22F0G45V01", 189, "2 1113142021"}, {"O6N23F0G45V01", 1, "1 2 3 5 9 13"},
        {"O6N23F0G45V01", 2, "1 2 3 6 1021"},   {"O6N23F0G45V01", 3, "1 2 3 192223"},
        {"O6N23F0G45V01", 228, "121517181921"}, {"O6N23F0G45V01", 229, "131516192123"},
        {"O6N24F0G45V01", 1, "1 2 3 5 2021"},   {"O6N24F0G45V01", 2, "1 2 3 101423"},
        {"O6N24F0G45V01", 3, "1 2 3 111522"},   {"O6N24F0G45V01", 266, "111517181924"},
        {"O6N24F0G45V01", 267, "121317182022"},
    };
    for (const auto& r : righe) {
        if (!tabella(r.chiave).disponibile) continue;
        const auto& s = tabella(r.chiave).stringhe;
        // A row of the tail of a table shipped above the count stands as far
        // from its end.
        int elemento = r.elemento;
        // Elements past the middle of the listed count are measured from the end. With 40 columns
        // listed and, say, 42 shipped, element 39 becomes 39 + 2 = 41, still the last but one;
        // element 3 stays where it is. When both counts agree the shift is 0.
        for (const Tavola& v : kTavole)
            if (std::string(v.chiave) == r.chiave && elemento > v.colonne / 2)
                elemento += conteggioAtteso(v) - v.colonne;
        // Guards the index below: a table that is too short must stop the test here rather than
        // read past the vector.
        ASSERT_LE(elemento, static_cast<int>(s.size())) << r.chiave;
        EXPECT_EQ(s[static_cast<std::size_t>(elemento - 1)], r.stringa)
            << r.chiave << " element " << r.elemento;
    }
}

TEST(O6G45, BalanceOfTheRuledVariants) {
    // Every t-set of positions: the least and greatest multiplicity.
    auto estremi = [](const TabellaLetta& t, int k) {
        // The least value starts above any possible multiplicity, and the greatest at 0, so the
        // first set visited replaces the former.
        int lo = 1 << 30, hi = 0;
        std::vector<int> s;
        // Depth-first walk over the sets of k positions, with s as the current partial set. A
        // lambda cannot name itself, so it receives itself as the argument self.
        auto visita = [&](auto&& self, int da) -> void {
            if (static_cast<int>(s.size()) == k) {
                const int m = Molteplicita(t, s);
                lo = std::min(lo, m), hi = std::max(hi, m);
                return;
            }
            for (int p = da; p <= t.n; ++p) {
                s.push_back(p);
                // Going on from p + 1 keeps s ascending, so a set is visited once and not in each
                // of its orders. The pop that follows restores s for the next p.
                self(self, p + 1);
                s.pop_back();
            }
        };
        visita(visita, 1);
        return std::pair{lo, hi};
    };
    // Least and greatest number of columns holding a pair and a set of three. Equal bounds mean
    // perfect balance, and the figure can be derived: for 12 numbers, 44 columns with 15 pairs
    // each over 66 pairs give 10, and 44 * 20 / 220 = 4 for sets of three.
    struct Bilancio {
        const char* chiave;
        std::pair<int, int> coppie, terne;
    } righe[] = {
        {"O6N12F0G45V06", {10, 10}, {4, 4}}, {"O6N13F0G45V02", {5, 5}, {1, 2}},
        {"O6N14F0G45V02", {7, 9}, {2, 4}},   {"O6N14F0G45V06", {15, 15}, {5, 5}},
        {"O6N17F0G45V03", {15, 15}, {4, 4}},
    };
    for (const auto& b : righe) {
        SCOPED_TRACE(b.chiave);
        const auto& t = tabella(b.chiave).t;
        EXPECT_EQ(estremi(t, 2), b.coppie);
        EXPECT_EQ(estremi(t, 3), b.terne);
    }
    // 13 numbers: 52 sets of three in one column, no four in two; 13 pairs of
    // disjoint columns, each leaving out a different position.
    const auto& t13 = tabella("O6N13F0G45V02").t;
    // No set of three scores 2 or less, so each stands in some column. With 52 of the 286 in one
    // column and the other 234 in two, the total is 52 + 468 = 520, which is 26 columns of 20
    // sets.
    EXPECT_EQ(insiemiConAlPiu(t13, 3, 2), 0);
    int inUna = 0;
    for (int a = 1; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b)
            for (int c = b + 1; c <= 13; ++c) inUna += Molteplicita(t13, {a, b, c}) == 1;
    EXPECT_EQ(inUna, 52);
    // A maximum of 1 says that two columns share at most three positions.
    EXPECT_EQ(estremi(t13, 4).second, 1);
    std::set<int> lasciate;
    for (std::size_t i = 0; i < t13.colonne.size(); ++i)
        for (std::size_t j = i + 1; j < t13.colonne.size(); ++j) {
            std::set<int> u(t13.colonne[i].begin(), t13.colonne[i].end());
            u.insert(t13.colonne[j].begin(), t13.colonne[j].end());
            // Two columns of six give 12 distinct positions just when they are disjoint. One of
            // the 13 is then missing, and the set gathers which; a final size of 13 means that
            // every position is left out by some pair.
            if (u.size() != 12) continue;
            for (int p = 1; p <= 13; ++p)
                if (!u.count(p)) lasciate.insert(p);
        }
    EXPECT_EQ(lasciate.size(), 13u);
    // Eight numbers that score exactly 5, so the 5-if-8 guarantee of this table is met here
    // without being exceeded.
    EXPECT_EQ(Punteggio(t13, {1, 2, 3, 5, 10, 11, 12, 13}), 5);
    // 17 numbers: four positions stand in no column, one or three.
    const auto& t17 = tabella("O6N17F0G45V03").t;
    // Looks at the sets of four that contain 1 and 2, and keeps the distinct multiplicities.
    // Comparing the whole set demands that 0, 1 and 3 all occur and that 2 does not.
    std::set<int> quadruple;
    for (int c = 3; c <= 17; ++c)
        for (int d = c + 1; d <= 17; ++d) quadruple.insert(Molteplicita(t17, {1, 2, c, d}));
    EXPECT_EQ(quadruple, (std::set<int>{0, 1, 3}));
    // 18 numbers: unions of two groups at elements 1-5 and 72-81; pairs by place.
    const auto& l18 = tabella("O6N18F0G45V01");
    // The groups are 1-3, 4-6 and so on up to 16-18, so a group starts where the remainder by 3 is
    // 1. Element 2, "1 2 3 7 8 9 ", joins the groups starting at 1 and 7. Six groups make 15
    // pairs, as many as the elements listed.
    for (int e : {1, 2, 3, 4, 5, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81}) {
        const auto& c = l18.t.colonne[static_cast<std::size_t>(e - 1)];
        EXPECT_TRUE(c[0] % 3 == 1 && c[1] == c[0] + 1 && c[2] == c[0] + 2 && c[3] % 3 == 1 &&
                    c[4] == c[3] + 1 && c[5] == c[3] + 2)
            << e;
    }
    // The pair counts lie in a flat table with rows of 91, so the pair a, b is at a * 91 + b.
    auto m18 = molteplicitaCoppie(l18.t);
    // Position 4 has the same place in its group as 1, position 5 another place, and position 2
    // shares the group of 1. If these counts hold for all such pairs, 5 * 11 + 10 * 7 + 2 * 5 =
    // 135, which is the usage 27 times the five companions in a column.
    EXPECT_EQ(m18[1 * 91 + 4], 11);
    EXPECT_EQ(m18[1 * 91 + 5], 7);
    EXPECT_EQ(m18[1 * 91 + 2], 5);
    // 12 numbers, variant 06: elements 1-22 hold position 1, element 45 - i the rest.
    const auto& t12 = tabella("O6N12F0G45V06").t;
    for (int i = 1; i <= 22; ++i) {
        const auto& a = t12.colonne[static_cast<std::size_t>(i - 1)];
        // Index 44 - i is element 45 - i. Element 22, "1 5 6 7 8 11", meets element 23, "2 3 4 9
        // 1012", and together they cover all 12 positions.
        const auto& b = t12.colonne[static_cast<std::size_t>(44 - i)];
        EXPECT_EQ(a[0], 1);
        std::set<int> u(a.begin(), a.end());
        u.insert(b.begin(), b.end());
        EXPECT_EQ(u.size(), 12u) << i;
    }
    // One of the 12 sets of four that no column contains; the six numbers on the next line are one
    // of the 8 sets of six that stop at 4.
    EXPECT_EQ(Punteggio(t12, {1, 3, 4, 12}), 3);
    EXPECT_EQ(Punteggio(t12, {1, 2, 3, 5, 7, 8}), 4);
}

TEST(O6G45, EdgeSetsAndNeighbours) {
    // Sets of three that score 2.
    const auto& t10 = tabella("O6N10F0G45V01").t;
    // One of the 24 sets of three that this table's row counts as scoring 2.
    EXPECT_EQ(Punteggio(t10, {1, 4, 8}), 2);
    const auto& t11 = tabella("O6N11F0G45V02").t;
    // This set and the next are the two that due3 counts for this table, so together they name all
    // its sets of three scoring 2.
    EXPECT_EQ(Punteggio(t11, {5, 6, 8}), 2);
    EXPECT_EQ(Punteggio(t11, {9, 10, 11}), 2);
    // Five positions with exactly four in their best column.
    for (const char* k : {"O6N10F0G45V02", "O6N17F0G45V03"})
        EXPECT_EQ(Punteggio(tabella(k).t, {1, 2, 3, 4, 5}), 4) << k;
    // Every variant guarantees 5 if 8.
    for (const char* k : {"O6N10F0G45V02", "O6N11F0G45V02", "O6N12F0G45V06", "O6N13F0G45V02",
                          "O6N14F0G45V02", "O6N14F0G45V06", "O6N17F0G45V03"})
        EXPECT_TRUE(garanziaTSeM(tabella(k).t, 5, 8)) << k;
    // Variants share no column with the variant-01 table (one for 12 numbers).
    EXPECT_EQ(colonneInComune(tabella("O6N10F0G45V01").t, tabella("O6N10F0G45V02").t), 0);
    EXPECT_EQ(colonneInComune(tabella("O6N11F0G45V01").t, tabella("O6N11F0G45V02").t), 0);
    EXPECT_EQ(colonneInComune(tabella("O6N12F0G45V01").t, tabella("O6N12F0G45V06").t), 1);
    EXPECT_EQ(colonneInComune(tabella("O6N14F0G45V02").t, tabella("O6N14F0G45V06").t), 0);
    // Tables for neighbouring number counts share no column either, so the larger is not the
    // smaller one with columns added.
    EXPECT_EQ(colonneInComune(tabella("O6N10F0G45V01").t, tabella("O6N11F0G45V01").t), 0);
    EXPECT_EQ(colonneInComune(tabella("O6N11F0G45V01").t, tabella("O6N12F0G45V01").t), 0);
    EXPECT_EQ(colonneInComune(tabella("O6N23F0G45V01").t, tabella("O6N24F0G45V01").t), 0);
    // The 4-if-5 keys of 8 and 9 numbers land on the three-column tables; the
    // one for 9 numbers is elements 1, 2 and 7 of the table for 10.
    test::TempDataRoot d;
    for (const char* n : {"08", "09"}) {
        auto a = cercaRidottoCatalogo(std::string("O6N") + n + "F0G45V01", d.root());
        auto b = cercaRidottoCatalogo(std::string("O6N") + n + "F0G22V01", d.root());
        // Without the G22 table there is nothing to compare with, so that number count is skipped.
        if (!b.trovato()) continue;
        EXPECT_EQ(a.TabellaRidotto, b.TabellaRidotto) << n;
    }
    auto nove = cercaRidottoCatalogo("O6N09F0G45V01", d.root());
    if (nove.trovato()) {
        const auto& s10 = tabella("O6N10F0G45V01").stringhe;
        // Indices 0, 1 and 6 are elements 1, 2 and 7. The strings are compared as text, so blanks
        // count as well as numbers.
        EXPECT_EQ(nove.TabellaRidotto, (std::vector<std::string>{s10[0], s10[1], s10[6]}));
    }
}

TEST(O6G45, TablesOnAPlane) {
    const auto& t24 = tabella("O6N24F0G45V01").t;
    const auto& t23 = tabella("O6N23F0G45V01").t;
    // Usage of every position, as the catalogue gives it.
    auto usi = [](const TabellaLetta& t, std::map<int, std::vector<int>> attesi) {
        // Each entry of attesi maps a usage to the positions that have it, so a failure prints the
        // position concerned.
        auto g = gradiPosizioni(t);
        for (const auto& [u, ps] : attesi)
            for (int p : ps) EXPECT_EQ(g[static_cast<std::size_t>(p)], u) << p;
    };
    // The three lists cover all 24 positions, and 3 * 57 + 9 * 67 + 12 * 69 = 1602 places, which
    // is 267 columns of six.
    usi(t24, {{57, {8, 16, 24}},
              {67, {1, 3, 5, 6, 12, 15, 17, 18, 23}},
              {69, {2, 4, 7, 9, 10, 11, 13, 14, 19, 20, 21, 22}}});
    // Here 2 * 40 + 8 * 61 + 13 * 62 = 1374 places, which is 229 columns of six.
    usi(t23, {{40, {4, 8}},
              {61, {3, 5, 6, 13, 17, 18, 19, 23}},
              {62, {1, 2, 7, 9, 10, 11, 12, 14, 15, 16, 20, 21, 22}}});
    // The extra positions stand together only with the companion sets.
    auto extra = [](const TabellaLetta& t, std::vector<int> e, int insieme) {
        int tutte = 0;
        for (const auto& c : t.colonne) {
            int k = 0;
            // Adds 1 when the position is in the column, so k is the number of extra positions
            // that this column holds.
            for (int p : e) k += std::count(c.begin(), c.end(), p) > 0;
            // A column holds all the extra positions or at most one. With the two positions of the
            // 23-number table the other branch cannot fail, and the count of full columns is the
            // real check.
            if (k == static_cast<int>(e.size()))
                ++tutte;
            else
                EXPECT_LE(k, 1);
        }
        EXPECT_EQ(tutte, insieme);
    };
    // Position 8 is used 57 times, so it stands in 36 columns with 16 and 24 and in 21 without
    // them. In the 23-number table the same split is 19 and 21 out of 40.
    extra(t24, {8, 16, 24}, 36);
    extra(t23, {4, 8}, 19);
    for (const TabellaLetta* t : {&t23, &t24}) {
        EXPECT_EQ(Punteggio(*t, {1, 2, 3, 4, 5, 6}), 4);
        // Positions 1 to 4 share no column, so the 4 points scored above come from another four of
        // the six numbers.
        EXPECT_EQ(Molteplicita(*t, {1, 2, 3, 4}), 0);
    }
    // A set of eight that stops at 4: this is what a 4 in punti8 stands for in the rows of 23 and
    // 24 numbers.
    EXPECT_EQ(Punteggio(t23, {1, 2, 3, 4, 5, 6, 11, 18}), 4);
    EXPECT_EQ(Punteggio(t24, {1, 2, 3, 4, 5, 6, 7, 11}), 4);
}

// Positions 2 to 21 form five groups of four, and 1 and 22 are the ends. The test first checks how
// often pairs meet according to this division, then sorts the columns by it.
TEST(O6G45, TwentyTwoNumbersOnFiveGroupsAndTwoEnds) {
    const auto& t = tabella("O6N22F0G45V01").t;
    const std::vector<std::vector<int>> gruppi = {
        {2, 19, 20, 21}, {3, 8, 12, 16}, {4, 10, 17, 18}, {5, 7, 9, 15}, {6, 11, 13, 14}};
    std::map<int, int> gruppo;
    for (int g = 0; g < 5; ++g)
        for (int p : gruppi[static_cast<std::size_t>(g)]) gruppo[p] = g;
    auto m = molteplicitaCoppie(t);
    // With the 9 meetings checked below for each of the 20 middle positions, position 1 has 5 + 20
    // * 9 = 185 companions, which is 37 columns of five companions: the least usage in this
    // table's row.
    EXPECT_EQ(m[1 * 91 + 22], 5);
    for (int a = 2; a <= 21; ++a) {
        EXPECT_EQ(m[static_cast<std::size_t>(1 * 91 + a)], 9) << a;
        EXPECT_EQ(m[static_cast<std::size_t>(a * 91 + 22)], 9) << a;
        for (int b = a + 1; b <= 21; ++b) {
            const int x = m[static_cast<std::size_t>(a * 91 + b)];
            if (gruppo[a] == gruppo[b])
                EXPECT_EQ(x, 17) << a << " " << b;
            else
                EXPECT_TRUE(x == 12 || x == 13) << a << " " << b;
        }
    }
    // Four kinds of columns by how they meet the ends and the groups.
    int tipo[4] = {0, 0, 0, 0};
    for (const auto& c : t.colonne) {
        int estremi = 0;
        std::map<int, int> per;
        // Splits the column into its count of ends and, for the other positions, a count per
        // group; the size of per is then the number of groups touched.
        for (int p : c) (p == 1 || p == 22) ? ++estremi : ++per[gruppo[p]];
        if (estremi == 2)
            ++tipo[0];
        else if (estremi == 1)
            tipo[1] += per.size() == 5;
        else if (per.size() == 3)
            ++tipo[2];
        else if (per.size() == 2)
            ++tipo[3];
    }
    // The four totals add up to 5 + 64 + 80 + 40 = 189, the listed count of the table, so at that
    // count no column falls outside the four kinds.
    EXPECT_EQ(tipo[0], 5);
    EXPECT_EQ(tipo[1], 64);
    EXPECT_EQ(tipo[2], 80);
    EXPECT_EQ(tipo[3], 40);
}
