// The six-number orthogonal 4-if-4 and 5-if-5 families and the two
// three-column tables for 8 and 9 numbers: every key against the figures it
// promises, the quoted tables against their strings, and the structure of
// the tables built on designs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "core/reduced/catalogue/dispatch.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// How a table's rows are checked for order. Crescente asks for ascending columns once the pairs in
// scambi have been put back, PrimeCinque compares the first five positions and leaves the sixth
// free, and Nessuno makes no check, as for the 15-number table, whose second column begins with 1
// after a first that begins with 3.
enum class Ordine { Crescente, PrimeCinque, Nessuno };

// What one key promises. The fields hang together: the positions' uses add up to six times the
// columns, so the 16-number table has 152 * 6 = 912 = 16 * 57 and its smallest and largest use
// must both be 57. A change to one figure usually forces another.
struct Figure {
    const char* chiave;
    int n, colonne;
    // The curve h(1) to h(6) joined by blanks, entry m being the best score that any m positions
    // are sure of. A 4-if-4 key shows 4 in fourth place, a 5-if-5 key 5 in fifth; the three-column
    // tables reach 4 only at the fifth entry.
    const char* curva;
    int usoMin, usoMax;
    Ordine ordine;
    std::vector<int> scambi;  // element e and e + 1 stand in reverse order
    const char *prima, *ultima;
    // A negative value means the number is not checked for this table.
    int corte;  // column strings of 11 characters
};

// Drives both the test of the figures and the index test, so a new row needs a table that can be
// opened and an entry in the six-number index under its own name.
const Figure kFigure[] = {
    {"O6N07F0G44V01",
     7,
     5,
     "1 2 3 4 4 5",
     4,
     5,
     Ordine::Crescente,
     {1},
     "1 2 3 4 5 7",
     "1 2 4 5 6 7",
     5},
    {"O6N08F0G44V01",
     8,
     7,
     "1 2 3 4 4 5",
     5,
     6,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 6",
     "3 4 5 6 7 8",
     7},
    {"O6N09F0G44V01",
     9,
     12,
     "1 2 3 4 4 5",
     8,
     8,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 9",
     "3 4 5 7 8 9",
     12},
    {"O6N10F0G44V01",
     10,
     20,
     "1 2 3 4 4 4",
     12,
     12,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 10",
     "4 5 6 7 9 10",
     8},
    {"O6N10F0G44V02",
     10,
     30,
     "1 2 3 4 4 5",
     18,
     18,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 7",
     "5 6 7 8 9 10",
     12},
    {"O6N11F0G44V01",
     11,
     32,
     "1 2 3 4 4 4",
     17,
     18,
     Ordine::Crescente,
     {},
     "1 2 3 4 6 11",
     "5 7 8 9 1011",
     -1},
    {"O6N11F0G44V02",
     11,
     55,
     "1 2 3 4 4 5",
     30,
     30,
     Ordine::Crescente,
     {},
     "1 2 3 4 6 10",
     "5 6 7 9 1011",
     10},
    {"O6N12F0G44V01",
     12,
     41,
     "1 2 3 4 4 4",
     20,
     21,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 6",
     "7 8 9 101112",
     4},
    {"O6N12F0G44V02",
     12,
     76,
     "1 2 3 4 4 4",
     36,
     40,
     Ordine::Crescente,
     {3, 9, 15},
     "1 2 3 4 5 7",
     "6 8 9 101112",
     8},
    {"O6N13F0G44V01",
     13,
     66,
     "1 2 3 4 4 4",
     30,
     32,
     Ordine::Crescente,
     {3},
     "1 2 3 4 5 8",
     "6 7 8 9 1113",
     -1},
    {"O6N14F0G44V01",
     14,
     80,
     "1 2 3 4 4 4",
     34,
     35,
     Ordine::Crescente,
     {},
     "1 2 3 4 6 8",
     "9 1011121314",
     6},
    {"O6N15F0G44V01",
     15,
     117,
     "1 2 3 4 4 4",
     45,
     52,
     Ordine::Nessuno,
     {},
     "3 5 7 8 1112",
     "2 3 6 8 1114",
     -1},
    {"O6N16F0G44V01",
     16,
     152,
     "1 2 3 4 4 4",
     57,
     57,
     Ordine::Crescente,
     {},
     "1 2 3 4 9 11",
     "9 1012131416",
     2},
    {"O6N17F0G44V01",
     17,
     188,
     "1 2 3 4 4 4",
     65,
     68,
     Ordine::Crescente,
     {20, 154},
     "1 2 3 4 1115",
     "9 1114151617",
     2},
    {"O6N18F0G44V01",
     18,
     236,
     "1 2 3 4 4 4",
     68,
     80,
     Ordine::Crescente,
     {112},
     "1 2 3 4 1115",
     "9 1114151618",
     2},
    {"O6N07F0G55V01",
     7,
     6,
     "1 2 3 4 5 5",
     5,
     6,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 6",
     "2 3 4 5 6 7",
     6},
    {"O6N08F0G55V01",
     8,
     12,
     "1 2 3 4 5 5",
     9,
     9,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 6",
     "3 4 5 6 7 8",
     12},
    {"O6N09F0G55V01",
     9,
     30,
     "1 2 3 4 5 5",
     20,
     20,
     Ordine::PrimeCinque,
     {},
     "1 2 3 4 5 7",
     "3 4 5 6 8 9",
     30},
    {"O6N10F0G55V01",
     10,
     50,
     "1 2 3 4 5 5",
     30,
     30,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 6",
     "4 6 7 8 9 10",
     20},
    {"O6N11F0G55V01",
     11,
     100,
     "1 2 3 4 5 5",
     51,
     58,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 9",
     "5 7 8 9 1011",
     -1},
    {"O6N12F0G55V01",
     12,
     132,
     "1 2 3 4 5 5",
     66,
     66,
     Ordine::Nessuno,
     {},
     "1 2 5 7 8 10",
     "2 3 4 7 9 11",
     12},
    {"O6N13F0G55V01",
     13,
     245,
     "1 2 3 4 5 5",
     113,
     114,
     Ordine::PrimeCinque,
     {},
     "1 2 3 4 5 6",
     "7 8 9 111213",
     12},
    {"O6N08F0G22V01",
     8,
     3,
     "1 2 2 3 4 4",
     2,
     3,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 6",
     "1 2 5 6 7 8",
     3},
    {"O6N09F0G22V01",
     9,
     3,
     "1 2 2 3 4 4",
     2,
     2,
     Ordine::Crescente,
     {},
     "1 2 3 4 5 6",
     "4 5 6 7 8 9",
     3},
};

// Opens the key on a fresh temporary data root, so no call depends on what another left behind.
// Whether the table was found is not checked here; a failure shows up in the caller's comparison.
// The first column is element 0 of the result, unlike the tables that riempiTabella fills, where
// it is element 1.
std::vector<std::string> colonneDi(const std::string& chiave) {
    test::TempDataRoot d;
    return cercaRidottoCatalogo(chiave, d.root()).TabellaRidotto;
}

// Reads strings of six positions within 1..n. A reading error is recorded as a non-fatal failure
// and the table is still returned, so the caller's own checks run as well and may fail in its
// wake.
TabellaLetta leggi(const std::vector<std::string>& s, int n) {
    EsitoVerifica e;
    auto t = LeggiTabella(s, n, 6, e);
    EXPECT_TRUE(e.ok) << (e.errori.empty() ? "" : e.errori.front());
    return t;
}

TabellaLetta tabella(const std::string& chiave, int n) { return leggi(colonneDi(chiave), n); }

std::string curva(const TabellaLetta& t) {
    std::string s;
    for (int h : curvaGaranzia(t)) s += (s.empty() ? "" : " ") + std::to_string(h);
    return s;
}

std::vector<int> pos(const std::string& s) {
    std::vector<int> p;
    posizioniColonna(s, p);
    return p;
}

// How many sets of `k` positions of 1..n lie in exactly j columns, j = 1.. .
std::map<int, int> molteplicita(const TabellaLetta& t, int k) {
    // A set that no column holds is counted under key 0. The callers compare whole maps, so an
    // expected map without a 0 also proves that every set of k positions is covered.
    std::map<int, int> m;
    std::vector<int> s;
    // The lambda receives itself as a parameter because it has no name to call inside its own
    // body, and the stated return type is what lets it recurse before its type would be deduced.
    // Starting each level at da keeps s ascending, so each set is visited once: for n = 3 and k =
    // 2 they are 1 2, 1 3 and 2 3.
    auto visita = [&](auto&& self, int da) -> void {
        if (static_cast<int>(s.size()) == k) {
            ++m[Molteplicita(t, s)];
            return;
        }
        for (int p = da; p <= t.n; ++p) {
            s.push_back(p);
            self(self, p + 1);
            // Undoes the push so that the one shared vector serves every branch.
            s.pop_back();
        }
    };
    visita(visita, 1);
    return m;
}

// The degrees are indexed by position from 1. Cutting out elements 1 to n makes element 0 of the
// result the use of position 1 and keeps anything outside that range out of the minimum and
// maximum.
std::vector<int> usi(const TabellaLetta& t) {
    auto g = gradiPosizioni(t);
    return std::vector<int>(g.begin() + 1, g.begin() + t.n + 1);
}

}  // namespace

// Tables whose columns this program does not have yet answer "not available".
static bool disponibile(const char* chiave) {
    return catalogue::tabellaCatalogo(chiave).has_value();
}

TEST(O6G44G55, EveryKeyKeepsItsFigures) {
    int costruite = 0;
    for (const Figure& f : kFigure) {
        SCOPED_TRACE(f.chiave);
        test::TempDataRoot d;
        auto r = cercaRidottoCatalogo(f.chiave, d.root());
        // A table without columns must say so rather than answer with an empty one. It is then
        // skipped and not counted, so the comparison of costruite at the end still fails for it.
        if (!disponibile(f.chiave)) {
            EXPECT_EQ(r.esito, EsitoRidotto::NonDisponibile);
            continue;
        }
        ++costruite;
        ASSERT_TRUE(r.trovato());
        const auto& s = r.TabellaRidotto;
        EXPECT_EQ(r.conteggio, f.colonne);
        // Fatal on purpose: front, back and the dereferenced minimum below need a table that is
        // not empty and has the expected size.
        ASSERT_EQ(static_cast<int>(s.size()), f.colonne);
        const TabellaLetta t = leggi(s, f.n);
        // The curve binds both ways: the guarantee of the key and no more.
        EXPECT_EQ(curva(t), f.curva);
        // Both ends must be reached, not merely respected. With 5 columns on 7 numbers there are
        // 30 places to share out, a little over 4 each, hence uses of 4 and 5.
        const auto u = usi(t);
        EXPECT_EQ(*std::min_element(u.begin(), u.end()), f.usoMin);
        EXPECT_EQ(*std::max_element(u.begin(), u.end()), f.usoMax);
        EXPECT_EQ(s.front(), f.prima);
        EXPECT_EQ(s.back(), f.ultima);
        // 11 characters exactly when the sixth position is below 10.
        int corte = 0;
        for (const auto& c : s) {
            // Each position takes two characters, a single digit being followed by a blank, and
            // the blank after the last one is dropped. So 1 2 3 4 5 7 has 5 * 2 + 1 = 11
            // characters, and the same column ending in 10 has 12.
            EXPECT_EQ(c.size(), pos(c).back() < 10 ? 11u : 12u) << c;
            EXPECT_NE(c.back(), ' ') << c;
            corte += c.size() == 11;
        }
        if (f.corte >= 0) EXPECT_EQ(corte, f.corte);
        // A copy, because the swaps below change it. The order is judged on numbers and not on
        // strings: as text, a column ending in 10 would sort before the same column ending in 7.
        std::vector<std::vector<int>> c = t.colonne;
        if (f.ordine == Ordine::Crescente) {
            // Each e is 1-based, so the pair sits at indices e - 1 and e. For variant 02 on 12
            // numbers, e = 3 means that 1 2 3 5 6 9 stands before 1 2 3 5 6 8. The pair must
            // really be reversed, and once all the pairs are swapped back the whole table must be
            // ascending, which proves that no other pair is out of place.
            for (int e : f.scambi) {
                EXPECT_GT(c[static_cast<std::size_t>(e - 1)], c[static_cast<std::size_t>(e)]) << e;
                std::swap(c[static_cast<std::size_t>(e - 1)], c[static_cast<std::size_t>(e)]);
            }
            EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        } else if (f.ordine == Ordine::PrimeCinque) {
            // Equal prefixes are allowed, hence less-or-equal. In the 9-number 5-if-5 table 1 2 3
            // 4 6 8 stands before 1 2 3 4 6 7: the first five agree, so the reversed sixth passes
            // here.
            for (std::size_t i = 1; i < c.size(); ++i)
                EXPECT_LE(std::vector<int>(c[i - 1].begin(), c[i - 1].begin() + 5),
                          std::vector<int>(c[i].begin(), c[i].begin() + 5))
                    << i;
        }
    }
    // Every table of both families is built now.
    EXPECT_EQ(costruite, static_cast<int>(std::size(kFigure)));
}

// Samples single columns of tables too long to quote whole, mostly near the two ends and at the
// reversed pairs, where a wrong order or a shifted element would show.
TEST(O6G44G55, TellingColumnsStandAtTheirPlaces) {
    struct Riga {
        const char* chiave;
        int elemento;  // 1-based; negative counts from the end
        const char* stringa;
    } righe[] = {
        {"O6N10F0G44V02", 2, "1 2 3 4 6 8"},    {"O6N10F0G44V02", 3, "1 2 3 4 9 10"},
        {"O6N10F0G44V02", -2, "3 4 6 8 9 10"},  {"O6N11F0G44V01", 2, "1 2 3 5 6 8"},
        {"O6N11F0G44V01", 3, "1 2 3 6 7 10"},   {"O6N11F0G44V01", -2, "4 5 6 7 8 10"},
        {"O6N12F0G44V02", 2, "1 2 3 4 9 12"},   {"O6N12F0G44V02", 3, "1 2 3 5 6 9"},
        {"O6N12F0G44V02", 4, "1 2 3 5 6 8"},    {"O6N12F0G44V02", 9, "1 2 4 6 7 9"},
        {"O6N12F0G44V02", 10, "1 2 4 6 7 8"},   {"O6N12F0G44V02", 15, "1 2 6 8 1012"},
        {"O6N12F0G44V02", 16, "1 2 6 8 1011"},  {"O6N12F0G44V02", -2, "5 6 7 8 9 12"},
        {"O6N13F0G44V01", 2, "1 2 3 5 6 8"},    {"O6N13F0G44V01", 3, "1 2 3 7 9 12"},
        {"O6N13F0G44V01", 4, "1 2 3 7 9 10"},   {"O6N13F0G44V01", -2, "5 8 10111213"},
        {"O6N14F0G44V01", 2, "1 2 3 5 1113"},   {"O6N14F0G44V01", 3, "1 2 3 5 1214"},
        {"O6N14F0G44V01", -2, "7 8 11121314"},  {"O6N15F0G44V01", 2, "1 6 9 101213"},
        {"O6N15F0G44V01", 3, "1 5 7 9 1013"},   {"O6N15F0G44V01", -2, "1 7 9 101315"},
        {"O6N17F0G44V01", 2, "1 2 3 5 1214"},   {"O6N17F0G44V01", 3, "1 2 3 6 1315"},
        {"O6N17F0G44V01", -2, "8 1213141516"},  {"O6N18F0G44V01", 2, "1 2 3 5 1214"},
        {"O6N18F0G44V01", 3, "1 2 3 6 1315"},   {"O6N18F0G44V01", -2, "9 1114151617"},
        {"O6N18F0G44V01", 112, "2 5 6 8 1218"}, {"O6N18F0G44V01", 113, "2 5 6 8 1217"},
        {"O6N11F0G55V01", 2, "1 2 3 4 5 11"},   {"O6N11F0G55V01", 3, "1 2 3 4 6 10"},
        {"O6N11F0G55V01", -2, "5 6 7 8 1011"},  {"O6N12F0G55V01", 2, "1 3 6 9 1012"},
        {"O6N12F0G55V01", 3, "1 2 5 7 9 11"},   {"O6N12F0G55V01", -2, "1 3 4 6 1011"},
        {"O6N13F0G55V01", 2, "1 2 3 4 7 9"},    {"O6N13F0G55V01", 3, "1 2 3 4 8 11"},
        {"O6N13F0G55V01", -2, "7 8 9 101112"},
    };
    // Each table is opened once, however many rows ask for it. An empty entry stands for one not
    // read yet.
    std::map<std::string, std::vector<std::string>> cache;
    for (const auto& r : righe) {
        if (!disponibile(r.chiave)) continue;
        auto& t = cache[r.chiave];
        if (t.empty()) t = colonneDi(r.chiave);
        // Turns the element into an index: 2 gives 1, and -2 in a table of 30 columns gives 28,
        // the last but one. An element of 0 would give the size itself and be stopped by the upper
        // bound below, before the unchecked indexing.
        const int i = r.elemento > 0 ? r.elemento - 1 : static_cast<int>(t.size()) + r.elemento;
        ASSERT_GE(i, 0);
        ASSERT_LT(i, static_cast<int>(t.size()));
        EXPECT_EQ(t[static_cast<std::size_t>(i)], r.stringa) << r.chiave << " " << r.elemento;
    }
}

TEST(O6G44G55, QuotedTablesWhole) {
    const std::map<std::string, std::vector<std::string>> quotate = {
        {"O6N07F0G44V01",
         {"1 2 3 4 5 7", "1 2 3 4 5 6", "1 2 3 4 6 7", "1 2 3 5 6 7", "1 2 4 5 6 7"}},
        {"O6N08F0G44V01",
         {"1 2 3 4 5 6", "1 2 3 4 5 7", "1 2 3 4 5 8", "1 2 3 6 7 8", "1 4 5 6 7 8", "2 4 5 6 7 8",
          "3 4 5 6 7 8"}},
        {"O6N09F0G44V01",
         {"1 2 3 4 5 9", "1 2 3 5 6 8", "1 2 3 7 8 9", "1 2 4 5 7 8", "1 2 4 6 7 9", "1 3 4 5 6 7",
          "1 3 4 6 8 9", "1 5 6 7 8 9", "2 3 4 6 7 8", "2 3 5 6 7 9", "2 4 5 6 8 9",
          "3 4 5 7 8 9"}},
        {"O6N10F0G44V01",
         {"1 2 3 4 5 10", "1 2 3 6 7 9",  "1 2 3 6 8 10", "1 2 4 6 8 9",  "1 2 4 7 9 10",
          "1 2 5 6 9 10", "1 2 5 7 8 10", "1 3 4 5 6 8",  "1 3 4 5 7 9",  "1 3 7 8 9 10",
          "1 4 6 7 8 10", "1 5 6 7 8 9",  "2 3 4 5 6 9",  "2 3 4 6 7 10", "2 3 4 8 9 10",
          "2 3 5 6 7 8",  "2 4 5 7 8 9",  "3 4 5 7 8 10", "3 5 6 8 9 10", "4 5 6 7 9 10"}},
        {"O6N07F0G55V01",
         {"1 2 3 4 5 6", "1 2 3 4 5 7", "1 2 3 5 6 7", "1 2 4 5 6 7", "1 3 4 5 6 7",
          "2 3 4 5 6 7"}},
        {"O6N08F0G55V01",
         {"1 2 3 4 5 6", "1 2 3 4 5 7", "1 2 3 4 5 8", "1 2 3 4 6 7", "1 2 3 4 6 8", "1 2 3 4 7 8",
          "1 2 5 6 7 8", "1 3 5 6 7 8", "1 4 5 6 7 8", "2 3 5 6 7 8", "2 4 5 6 7 8",
          "3 4 5 6 7 8"}},
        {"O6N08F0G22V01", {"1 2 3 4 5 6", "1 2 3 4 7 8", "1 2 5 6 7 8"}},
        {"O6N09F0G22V01", {"1 2 3 4 5 6", "1 2 3 7 8 9", "4 5 6 7 8 9"}},
    };
    // Compares number, order and exact text of the columns, so a stray trailing blank or two
    // exchanged rows fail as surely as a wrong position.
    for (const auto& [k, v] : quotate) EXPECT_EQ(colonneDi(k), v) << k;
    // The first three columns of the tables quoted only in part.
    const std::map<std::string, std::vector<std::string>> teste = {
        {"O6N10F0G44V02", {"1 2 3 4 5 7", "1 2 3 4 6 8", "1 2 3 4 9 10"}},
        {"O6N11F0G44V02", {"1 2 3 4 6 10"}},
        {"O6N12F0G44V01", {"1 2 3 4 5 6"}},
        {"O6N16F0G44V01", {"1 2 3 4 9 11"}},
        {"O6N17F0G44V01", {"1 2 3 4 1115", "1 2 3 5 1214", "1 2 3 6 1315"}},
        {"O6N09F0G55V01", {"1 2 3 4 5 7", "1 2 3 4 5 8", "1 2 3 4 6 8", "1 2 3 4 6 7"}},
        {"O6N10F0G55V01", {"1 2 3 4 5 6"}},
    };
    for (const auto& [k, v] : teste) {
        const auto t = colonneDi(k);
        // Must be fatal: the copy below takes v.size() elements from the front and would run past
        // the end of a shorter table.
        ASSERT_GE(t.size(), v.size());
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + static_cast<long>(v.size())), v)
            << k;
    }
    // The twenty columns of lines with 17 and one more position, at their elements.
    const auto t17 = colonneDi("O6N17F0G44V01");
    const char* linee17[] = {"1 2 5 6 1317", "1 2 9 101117", "1 3 7 121417", "1 4 5 8 1417",
                             "1 4 7 151617", "2 3 8 101617", "2 4 9 141617", "2 5 7 111217",
                             "2 5 9 141517", "2 6 10141517", "2 8 12131517", "3 4 8 111517",
                             "3 5 6 7 1317", "3 9 10131617", "4 6 8 111617", "4 6 9 111217",
                             "4 7 10131617", "5 6 10121617", "5 7 8 9 1417", "5 8 11131417"};
    // Runs in parallel with linee17 and counts from 1: the first entry, 11, puts 1 2 5 6 1317 at
    // index 10. A new entry needs its partner at the same place and a new bound in the loop.
    const int elementi[] = {11,  20,  33,  41,  46,  78,  89,  96,  99,  106,
                            110, 121, 127, 142, 152, 154, 160, 165, 169, 174};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(t17[static_cast<std::size_t>(elementi[i] - 1)], linee17[i]) << elementi[i];
    // These are elements 21 and 155, the second halves of the two reversed pairs of this table.
    // Elements 20 and 154 end in 17 and their successors differ only in ending in 14, so together
    // with the list above both halves of each pair are pinned.
    EXPECT_EQ(t17[20], "1 2 9 101114");
    EXPECT_EQ(t17[154], "4 6 9 111214");
}

TEST(O6G44G55, UsageByPosition) {
    // Each key maps to how many numbers it plays and to the uses from position 1 on. Every row
    // must add up to six times the columns: for 18 numbers 16 * 80 + 2 * 68 = 1416 = 236 * 6.
    const std::map<std::string, std::pair<int, std::vector<int>>> righe = {
        {"O6N07F0G44V01", {7, {5, 5, 4, 4, 4, 4, 4}}},
        {"O6N08F0G44V01", {8, {5, 5, 5, 6, 6, 5, 5, 5}}},
        {"O6N12F0G44V01", {12, {21, 20, 20, 21, 20, 21, 20, 21, 20, 21, 21, 20}}},
        {"O6N14F0G44V01", {14, {34, 34, 34, 34, 34, 34, 34, 34, 34, 34, 35, 35, 35, 35}}},
        {"O6N17F0G44V01",
         {17, {65, 68, 65, 67, 68, 66, 66, 67, 66, 66, 66, 65, 66, 67, 65, 67, 68}}},
        {"O6N18F0G44V01",
         {18, {80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 68, 68}}},
        {"O6N07F0G55V01", {7, {5, 5, 5, 5, 6, 5, 5}}},
        {"O6N08F0G22V01", {8, {3, 3, 2, 2, 2, 2, 2, 2}}},
    };
    for (const auto& [k, r] : righe) EXPECT_EQ(usi(tabella(k, r.first)), r.second) << k;
    // Position 7 in one more column than the others.
    auto u13 = usi(tabella("O6N13F0G55V01", 13));
    // The 245 columns fill 1470 places, and 13 * 113 = 1469 leaves exactly one over.
    EXPECT_EQ(std::count(u13.begin(), u13.end(), 114), 1);
}

TEST(O6G44G55, MultiplicitiesAndWorstSets) {
    struct Riga {
        const char* chiave;
        int n, k;  // sets of k positions
        // Two sums tie a row together. For variant 01 on 10 numbers, 135 + 60 + 15 = 210 is every
        // set of four, and 135 + 2 * 60 + 3 * 15 = 300 is 20 columns times the 15 fours in each.
        // With k = 5 a column holds 6 sets instead.
        std::map<int, int> molteplicita;
        long long peggiori5, peggiori6;  // sets scoring h(5), h(6); -1 when not stated
    } righe[] = {
        {"O6N07F0G44V01", 7, 4, {{1, 5}, {2, 20}, {3, 10}}, 1, 2},
        {"O6N08F0G44V01", 8, 4, {{1, 45}, {2, 15}, {3, 10}}, 18, 21},
        {"O6N09F0G44V01", 9, 4, {{1, 72}, {2, 54}}, 54, 72},
        {"O6N10F0G44V01", 10, 4, {{1, 135}, {2, 60}, {3, 15}}, 132, 10},
        {"O6N10F0G44V02", 10, 4, {{2, 180}, {3, 30}}, 72, 180},
        {"O6N11F0G44V02", 11, 4, {{2, 165}, {3, 165}}, 132, 407},
        {"O6N12F0G44V01", 12, 4, {{1, 405}, {2, 75}, {4, 15}}, 546, 1},
        {"O6N12F0G44V02",
         12,
         4,
         {{2, 430}, {3, 20}, {4, 14}, {5, 26}, {6, 2}, {7, 2}, {8, 1}},
         381,
         4},
        {"O6N16F0G44V01", 16, 4, {{1, 1440}, {2, 368}, {6, 4}, {10, 8}}, 3520, 832},
        {"O6N14F0G44V01", 14, 4, {{1, 870}, {2, 95}, {3, 20}, {5, 16}}, 1522, 343},
        {"O6N17F0G44V01", 17, 4, {{1, 2051}, {2, 299}, {3, 9}, {4, 1}, {7, 20}}, 5080, 2513},
        {"O6N18F0G44V01", 18, 4, {{1, 2680}, {2, 360}, {7, 20}}, 7200, 4360},
        {"O6N07F0G55V01", 7, 5, {{1, 6}, {2, 15}}, 0, 1},
        {"O6N08F0G55V01", 8, 5, {{1, 48}, {3, 8}}, 0, 16},
        {"O6N09F0G55V01", 9, 5, {{1, 87}, {2, 30}, {3, 3}, {4, 6}}, 0, 54},
        {"O6N10F0G55V01", 10, 5, {{1, 230}, {3, 20}, {5, 2}}, 0, 160},
        {"O6N12F0G55V01", 12, 5, {{1, 792}}, 0, 792},
    };
    for (const auto& r : righe) {
        SCOPED_TRACE(r.chiave);
        const TabellaLetta t = tabella(r.chiave, r.n);
        EXPECT_EQ(molteplicita(t, r.k), r.molteplicita);
        // The curve counts from 0 here, so h[4] belongs to sets of five and h[5] to sets of six.
        const auto h = curvaGaranzia(t);
        // A 5-if-5 table's worst sets of five are none (every set is held).
        if (r.peggiori5 >= 0)
            EXPECT_EQ(h[4] == 5 ? 0 : insiemiConPunteggio(t, 5, h[4]), r.peggiori5);
        if (r.peggiori6 >= 0) EXPECT_EQ(insiemiConPunteggio(t, 6, h[5]), r.peggiori6);
    }
    // Every table's worst sets of six that are not columns score five.
    for (const char* k : {"O6N11F0G55V01", "O6N13F0G55V01"}) {
        // Takes the last digit of the number from the key and adds 10, which works only for keys
        // on 10 to 19 numbers: character 4 of O6N13F0G55V01 is 3, giving 13.
        const int n = k[4] - '0' + 10;
        const auto t = tabella(k, n);
        // There are 462 sets of six out of 11 and 1716 out of 13. A column scores six and so is
        // not among those scoring five; adding the columns must therefore give every set, 362 +
        // 100 for 11 numbers.
        EXPECT_EQ(insiemiConPunteggio(t, 6, 5) + static_cast<long long>(t.colonne.size()),
                  n == 11 ? 462 : 1716)
            << k;
    }
}

TEST(O6G44G55, NamedSetsOfSix) {
    // The sets of six with no more than four in one column, where stated whole.
    struct Riga {
        const char* chiave;
        int n;
        std::vector<std::vector<int>> insiemi;
    } righe[] = {
        {"O6N10F0G44V01",
         10,
         {{1, 2, 3, 4, 7, 8},
          {1, 2, 3, 5, 8, 9},
          {1, 2, 4, 5, 6, 7},
          {1, 3, 4, 6, 9, 10},
          {1, 3, 5, 6, 7, 10},
          {1, 4, 5, 8, 9, 10},
          {2, 3, 5, 7, 9, 10},
          {2, 4, 5, 6, 8, 10},
          {2, 6, 7, 8, 9, 10},
          {3, 4, 6, 7, 8, 9}}},
        {"O6N12F0G44V01", 12, {{1, 4, 6, 8, 10, 11}}},
        {"O6N12F0G44V02",
         12,
         {{1, 3, 5, 6, 10, 11}, {1, 4, 6, 7, 10, 11}, {2, 3, 5, 8, 9, 12}, {2, 4, 7, 8, 9, 12}}},
    };
    for (const auto& r : righe) {
        const auto t = tabella(r.chiave, r.n);
        // The count and the scores work together: if exactly this many sets score four and each
        // listed one does, the list is complete, provided it names no set twice.
        EXPECT_EQ(insiemiConPunteggio(t, 6, 4), static_cast<long long>(r.insiemi.size()))
            << r.chiave;
        for (const auto& s : r.insiemi) EXPECT_EQ(Punteggio(t, s), 4) << r.chiave;
    }
    const auto t7 = tabella("O6N07F0G44V01", 7);
    // Each of the five columns leaves out exactly one of 3 to 7, so this set loses one number in
    // every column. The two sets of six that follow are the only ones that are not columns.
    EXPECT_EQ(Punteggio(t7, {3, 4, 5, 6, 7}), 4);
    EXPECT_EQ(Punteggio(t7, {1, 3, 4, 5, 6, 7}), 5);
    EXPECT_EQ(Punteggio(t7, {2, 3, 4, 5, 6, 7}), 5);
    const auto t12 = tabella("O6N12F0G44V01", 12);
    EXPECT_EQ(Molteplicita(t12, {1, 2, 3, 4}), 4);
    // The single set of four that lies in eight columns, as the last entry of this table's
    // multiplicities says.
    EXPECT_EQ(Molteplicita(tabella("O6N12F0G44V02", 12), {3, 4, 5, 7}), 8);
    const auto t55 = tabella("O6N07F0G55V01", 7);
    EXPECT_EQ(Punteggio(t55, {1, 2, 3, 4, 6, 7}), 5);
    const auto t10 = tabella("O6N10F0G55V01", 10);
    // The two sets of five held five times are complements of each other within 1..10.
    EXPECT_EQ(Molteplicita(t10, {1, 2, 4, 7, 10}), 5);
    EXPECT_EQ(Molteplicita(t10, {3, 5, 6, 8, 9}), 5);
}

// The tables built on designs keep the structure they are built on.
TEST(O6G44G55, DesignStructure) {
    // 10 numbers, variant 02: the lacking sets of four hold every three
    // positions once (a Steiner quadruple system).
    {
        const auto t = tabella("O6N10F0G44V02", 10);
        // Thirty columns leave out four positions each, and a four has 4 threes, so 120 are
        // counted. As there are just 120 threes out of 10, finding 120 different ones means each
        // occurs once. The search for the lacking positions relies on ascending columns, and it
        // yields them ascending, so one three has one key.
        std::map<std::vector<int>, int> tre;
        for (const auto& c : t.colonne) {
            std::vector<int> manca;
            for (int p = 1; p <= 10; ++p)
                if (!std::binary_search(c.begin(), c.end(), p)) manca.push_back(p);
            ASSERT_EQ(manca.size(), 4u);
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j)
                    for (int k = j + 1; k < 4; ++k) ++tre[{manca[i], manca[j], manca[k]}];
        }
        EXPECT_EQ(tre.size(), 120u);
        for (const auto& [s, n] : tre) EXPECT_EQ(n, 1);
    }
    // Adding 1 to every position maps the cyclic tables onto themselves.
    for (auto [k, n] : {std::pair{"O6N11F0G44V02", 11}, std::pair{"O6N16F0G44V01", 16}}) {
        const auto t = tabella(k, n);
        std::set<std::vector<int>> tutte(t.colonne.begin(), t.colonne.end());
        for (auto c : t.colonne) {
            // Wraps the last position round to 1. On 16 numbers 9 10 12 13 14 16 becomes 10 11 13
            // 14 15 1, which has to be sorted again before it can be found among the columns.
            // Different columns have different images, so if every image is present the table is
            // mapped onto itself.
            for (int& p : c) p = p % n + 1;
            std::sort(c.begin(), c.end());
            EXPECT_TRUE(tutte.count(c)) << k;
        }
    }
    // 12 numbers, variant 02: every set of four in two columns at least.
    EXPECT_EQ(molteplicita(tabella("O6N12F0G44V02", 12), 4).count(1), 0u);
    // 14 numbers: by how many of 11..14 a column holds.
    {
        const auto t = tabella("O6N14F0G44V01", 14);
        std::map<int, int> perQuanti;
        std::map<std::vector<int>, std::vector<std::vector<int>>> perCoppia;
        for (const auto& c : t.colonne) {
            std::vector<int> alti, bassi;
            for (int p : c) (p > 10 ? alti : bassi).push_back(p);
            ++perQuanti[static_cast<int>(alti.size())];
            if (alti.size() == 4) {
                ASSERT_EQ(bassi.size(), 2u);
                // The two low positions form one of the couples 1 2, 3 4, 5 6, 7 8 and 9 10: the
                // first is odd and the second follows it.
                EXPECT_EQ(bassi[0] % 2, 1);
                EXPECT_EQ(bassi[1], bassi[0] + 1);
            }
            if (alti.size() == 2) perCoppia[alti].push_back(bassi);
        }
        EXPECT_EQ(perQuanti, (std::map<int, int>{{0, 15}, {2, 60}, {4, 5}}));
        // The pairs of 11..14 fall into three ways of splitting the four numbers in two, and both
        // halves of a split carry the same low fours, in the same order, since lists are compared.
        EXPECT_EQ((perCoppia[{11, 12}]), (perCoppia[{13, 14}]));
        EXPECT_EQ((perCoppia[{11, 13}]), (perCoppia[{12, 14}]));
        EXPECT_EQ((perCoppia[{11, 14}]), (perCoppia[{12, 13}]));
        // The low fours beside 11 12 may hold neighbours such as 2 3 but not a couple such as 3 4,
        // which starts with an odd number.
        for (const auto& s : perCoppia[{11, 12}])
            for (std::size_t i = 0; i + 1 < s.size(); ++i)
                EXPECT_FALSE(s[i] % 2 == 1 && s[i + 1] == s[i] + 1) << "a couple with 11 12";
    }
    // 17 and 18 numbers: every two positions of 1..16 with 17 and 18 once; the
    // 120 columns within 1..16 the same in both; 168 columns shared.
    {
        const auto t18 = tabella("O6N18F0G44V01", 18);
        const auto t17 = tabella("O6N17F0G44V01", 17);
        // The shared columns are the 120 within 1..16 and 48 that hold 17 without 18. The
        // 17-number table has 20 more, the lines with 17, which makes its 188.
        EXPECT_EQ(colonneInComune(t17, t18), 168);
        auto dentro = [](const TabellaLetta& t) {
            std::set<std::vector<int>> s;
            for (const auto& c : t.colonne)
                if (c.back() <= 16) s.insert(c);
            return s;
        };
        EXPECT_EQ(dentro(t17).size(), 120u);
        EXPECT_EQ(dentro(t17), dentro(t18));
        // A column with both 17 and 18 holds four other positions and so six pairs. The 120 pairs
        // of 1..16, each met once, therefore take 20 such columns.
        for (int a = 1; a <= 16; ++a)
            for (int b = a + 1; b <= 16; ++b) ASSERT_EQ(Molteplicita(t18, {a, b, 17, 18}), 1);
    }
    // 12 numbers, 5 if 5: a Steiner system S(5,6,12), closed under complements.
    {
        const auto t = tabella("O6N12F0G55V01", 12);
        EXPECT_EQ(molteplicita(t, 5), (std::map<int, int>{{1, 792}}));
        std::set<std::vector<int>> tutte(t.colonne.begin(), t.colonne.end());
        for (const auto& c : t.colonne) {
            // Filled in ascending order, so it can be looked up among the columns without sorting.
            std::vector<int> resto;
            for (int p = 1; p <= 12; ++p)
                if (!std::binary_search(c.begin(), c.end(), p)) resto.push_back(p);
            EXPECT_TRUE(tutte.count(resto));
        }
    }
    // 13 numbers, 5 if 5: the columns without 13 an S(5,6,12); the others, less
    // 13, hold every set of four of 1..12.
    {
        const auto t = tabella("O6N13F0G55V01", 13);
        std::vector<std::string> senza, con;
        for (const auto& c : t.colonne) {
            if (c.back() == 13) {
                // Dropping 13 leaves five positions, so these strings cannot go through leggi,
                // which expects six, and are read below with a width of five.
                con.push_back(stringaColonna(std::vector<int>(c.begin(), c.end() - 1)));
            } else {
                senza.push_back(stringaColonna(c));
            }
        }
        EXPECT_EQ(senza.size(), 132u);
        EXPECT_EQ(con.size(), 113u);
        EXPECT_EQ(molteplicita(leggi(senza, 12), 5), (std::map<int, int>{{1, 792}}));
        EsitoVerifica e;
        const auto cinque = LeggiTabella(con, 12, 5, e);
        ASSERT_TRUE(e.ok);
        // Together the two parts give 5 if 5 on 13 numbers. Five positions without 13 lie in a
        // column of the first part; five with 13 leave four within 1..12, which must lie in one of
        // these fives, to which 13 is then added back.
        EXPECT_TRUE(garanziaTSeM(cinque, 4, 4));
    }
}

// Every key of both families and of the three-column tables reaches its own
// table through the lookup, and the aliases land on one table.
TEST(O6G44G55, KeysAndAliases) {
    test::TempDataRoot d;
    // Each alias on the left must return the very columns of the table on the right, not merely a
    // table with the same guarantee.
    const std::map<std::string, std::string> alias = {
        {"O6N08F0G45V01", "O6N08F0G22V01"},
        {"O6N09F0G45V01", "O6N09F0G22V01"},
        {"R6N09F0G46V01", "O6N09F0G22V01"},
    };
    for (const auto& [a, t] : alias) {
        auto r = apriRidProgramma(a, 0, d.root());
        ASSERT_TRUE(r.trovato()) << a;
        EXPECT_EQ(r.TabellaRidotto, colonneDi(t)) << a;
        EXPECT_EQ(r.conteggio, 3);
    }
    // R6N09F0G46V01 stands in the second six-number index only.
    const auto& ix = catalogue::Indici();
    EXPECT_NE(ix[catalogue::Sei2].cerca("R6N09F0G46V01"), nullptr);
    EXPECT_EQ(ix[catalogue::Sei].cerca("R6N09F0G46V01"), nullptr);
    // A short key is completed with V01.
    auto corta = apriRidProgramma("O6N07F0G55", 0, d.root());
    ASSERT_TRUE(corta.trovato());
    EXPECT_EQ(corta.conteggio, 6);
    // The 4-if-4 variant 03 on 11 numbers is a 3-if-3 table, not one of these.
    const auto* v03 = ix[catalogue::Sei].cerca("O6N11F0G44V03");
    ASSERT_NE(v03, nullptr);
    EXPECT_EQ(v03->tabella, "O6N11F0G33V08");
    // Every key of the two families answers with its own table.
    for (const Figure& f : kFigure) {
        const auto* v = ix[catalogue::Sei].cerca(f.chiave);
        ASSERT_NE(v, nullptr) << f.chiave;
        // The entry must name the key itself. An alias to another table would still open but fails
        // here.
        EXPECT_EQ(v->tabella, f.chiave);
    }
}

TEST(O6G44G55, ThreeColumnTablesMeetEveryKeyWithNothingToSpare) {
    struct Riga {
        const char* chiave;
        int n, t, m;
        // The sets of m that score exactly t, which shows that the guarantee has nothing to spare.
        // For 4 if 6 on 9 numbers there are 84 sets: 27 score four, 54 score five and 3 are the
        // columns.
        long long peggiori;
    } righe[] = {
        {"O6N08F0G22V01", 8, 2, 2, 28}, {"O6N08F0G45V01", 8, 4, 5, 38},
        {"O6N09F0G22V01", 9, 2, 2, 36}, {"O6N09F0G45V01", 9, 4, 5, 108},
        {"R6N09F0G46V01", 9, 4, 6, 27},
    };
    test::TempDataRoot d;
    for (const auto& r : righe) {
        SCOPED_TRACE(r.chiave);
        const auto t = leggi(apriRidProgramma(r.chiave, 0, d.root()).TabellaRidotto, r.n);
        EXPECT_TRUE(garanziaTSeM(t, r.t, r.m));
        EXPECT_EQ(insiemiConPunteggio(t, r.m, r.t), r.peggiori);
        // No column can be spared.
        EXPECT_EQ(colonnaSuperflua(t, r.t, r.m), -1);
    }
    const auto t8 = tabella("O6N08F0G22V01", 8);
    // Every column is 1 2 with two of the couples 3 4, 5 6 and 7 8. A set of three scores only two
    // when it takes one number from each couple, which gives 2 * 2 * 2 = 8 sets, 3 5 7 among them.
    EXPECT_EQ(insiemiConPunteggio(t8, 3, 2), 8);
    EXPECT_EQ(insiemiConPunteggio(t8, 4, 3), 28);
    EXPECT_EQ(insiemiConPunteggio(t8, 6, 4), 1);
    EXPECT_EQ(Punteggio(t8, {3, 4, 5, 6, 7, 8}), 4);
    EXPECT_EQ(Punteggio(t8, {3, 5, 7}), 2);
    EXPECT_EQ(molteplicita(t8, 2), (std::map<int, int>{{1, 12}, {2, 15}, {3, 1}}));
    const auto t9 = tabella("O6N09F0G22V01", 9);
    // The columns join two of the blocks 1 2 3, 4 5 6 and 7 8 9. One number from each block gives
    // 3 * 3 * 3 = 27 sets of three that score two. Pairs inside a block lie in two columns, pairs
    // across blocks in one, hence the 9 and the 27 below.
    EXPECT_EQ(insiemiConPunteggio(t9, 3, 2), 27);
    EXPECT_EQ(insiemiConPunteggio(t9, 4, 3), 81);
    EXPECT_EQ(insiemiConPunteggio(t9, 5, 5), 18);
    EXPECT_EQ(insiemiConPunteggio(t9, 6, 5), 54);
    EXPECT_EQ(Punteggio(t9, {1, 2, 4, 5, 7, 8}), 4);
    EXPECT_EQ(Punteggio(t9, {1, 4, 7}), 2);
    EXPECT_EQ(molteplicita(t9, 2), (std::map<int, int>{{1, 27}, {2, 9}}));
    EXPECT_EQ(colonneInComune(t8, t9), 1);
}

TEST(O6G44G55, FillStopsAtTheEndOfAShortTable) {
    const auto colonne = colonneDi("O6N07F0G55V01");
    ASSERT_EQ(colonne.size(), 6u);
    // Element 0 stays empty, so five elements have room for four of the six columns.
    std::vector<std::string> corta(5);  // elements 0 to 4
    std::int32_t conteggio = 99;
    EXPECT_FALSE(catalogue::riempiTabella(corta, colonne, conteggio));
    // The starting value 99 shows that a failed fill leaves the count alone, although the columns
    // that fitted have already been written.
    EXPECT_EQ(conteggio, 99);
    EXPECT_EQ(corta[0], "");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(corta[static_cast<std::size_t>(i)], colonne[static_cast<std::size_t>(i - 1)]);
    std::vector<std::string> assente;  // no element at all: nothing written
    EXPECT_FALSE(catalogue::riempiTabella(assente, colonne, conteggio));
    EXPECT_TRUE(assente.empty());
    EXPECT_EQ(conteggio, 99);
    // Twice on fresh tables: the same elements and count; 0 and c + 1 empty.
    std::vector<std::string> a(200001), b(200001);
    std::int32_t ca = 0, cb = 0;
    EXPECT_TRUE(catalogue::riempiTabella(a, colonne, ca));
    EXPECT_TRUE(catalogue::riempiTabella(b, colonne, cb));
    EXPECT_EQ(a, b);
    EXPECT_EQ(ca, 6);
    EXPECT_EQ(cb, 6);
    EXPECT_EQ(a[0], "");
    // The element after the sixth column is empty, so a reader going through the table from 1
    // finds its end there.
    EXPECT_EQ(a[7], "");
    // Field by field, both string forms read the same six positions.
    EXPECT_EQ(pos("1 2 3 4 5 6"), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // With its trailing blank the string has all 12 characters; the reader takes it as well as the
    // trimmed form. When every position has two digits no blank is left, and only the fixed width
    // of two separates them.
    EXPECT_EQ(pos("1 2 3 4 6 9 "), (std::vector<int>{1, 2, 3, 4, 6, 9}));
    EXPECT_EQ(pos("101316202126"), (std::vector<int>{10, 13, 16, 20, 21, 26}));
}
