// The four-number orthogonal 3-if-3 family: per table the count, the Schönheim
// bound, how many triples lie in exactly 1 to 4 columns, the columns per
// position, no column to spare, and the orders the rules give.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// The two-digit field pads small numbers with a zero, so 5 gives "O4N05F0G33V01". The thirteen
// characters and their end mark fit the buffer of 32.
std::string Chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O4N%02dF0G33V01", n);
    return b;
}

// A key without a table gives an empty list, so a missing table shows up as a wrong count.
std::vector<std::string> tab(int n) {
    auto t = catalogue::tabellaCatalogo(Chiave(n));
    return t ? *t : std::vector<std::string>{};
}

// Three nested ceilings, worked from the inside out. For 10: 8/2 is 4, 9*4/3 is 12 and 10*12/4 is
// 30, the count the table of 10 holds.
int Schonheim(int n) {
    auto su = [](long a, long b) { return (a + b - 1) / b; };
    return static_cast<int>(su(n * su((n - 1) * su(n - 2, 2), 3), 4));
}

// The four triple counts of a row add up to all triples of n, 10 for n = 5. Weighted by 1 to 4
// they give four times the column count, 4 + 2*6 = 16 = 4*4. A changed row has to keep both sums.
// A grado of 0 switches the check of the positions off.
struct Riga {
    int n, c;
    std::array<int, 4> triple;  // triples in exactly 1, 2, 3, 4 columns
    int grado;                  // columns per position, but for the exceptions
    std::map<int, int> eccezioni;
};

}  // namespace

TEST(O4G33, FiguresOfEveryTable) {
    const Riga righe[] = {
        {5, 4, {4, 6, 0, 0}, 3, {{1, 4}}},         {6, 6, {18, 0, 2, 0}, 4, {}},
        {7, 12, {25, 8, 1, 1}, 7, {{7, 6}}},       {8, 14, {56, 0, 0, 0}, 7, {}},
        {9, 25, {68, 16, 0, 0}, 11, {{2, 12}}},    {10, 30, {120, 0, 0, 0}, 12, {}},
        {11, 47, {142, 23, 0, 0}, 17, {{3, 18}}},  {12, 57, {216, 0, 4, 0}, 19, {}},
        {13, 78, {260, 26, 0, 0}, 24, {}},         {14, 91, {364, 0, 0, 0}, 26, {}},
        {15, 124, {414, 41, 0, 0}, 33, {{1, 34}}}, {16, 140, {560, 0, 0, 0}, 35, {}},
        {17, 183, {628, 52, 0, 0}, 43, {{1, 44}}}, {18, 207, {810, 0, 6, 0}, 46, {}},
        {19, 258, {906, 63, 0, 0}, 0, {}},         {20, 285, {1140, 0, 0, 0}, 57, {}},
    };
    for (const auto& r : righe) {
        SCOPED_TRACE(r.n);
        const auto t = tab(r.n);
        ASSERT_EQ(static_cast<int>(t.size()), r.c);
        // 7 and 19 are left out because each holds one column more than the bound: 12 against 11
        // and 258 against 257.
        if (r.n != 7 && r.n != 19) EXPECT_EQ(r.c, Schonheim(r.n));
        EsitoVerifica e;
        const TabellaLetta l = LeggiTabella(t, r.n, 4, e);
        ASSERT_TRUE(e.ok) << e.errori.front();
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_EQ(t[i].size(), l.colonne[i].back() < 10 ? 7u : 8u) << t[i];
        std::array<int, 5> conta{};
        for (int a = 1; a <= r.n; ++a)
            for (int b = a + 1; b <= r.n; ++b)
                for (int c = b + 1; c <= r.n; ++c) {
                    // The two bounds below stop the test before m is used as an index: conta has
                    // cells 0 to 4.
                    const int m = Molteplicita(l, {a, b, c});
                    ASSERT_GE(m, 1);
                    ASSERT_LE(m, 4);
                    ++conta[static_cast<std::size_t>(m)];
                }
        EXPECT_EQ((std::array<int, 4>{conta[1], conta[2], conta[3], conta[4]}), r.triple);
        const auto g = gradiPosizioni(l);
        for (int p = 1; p <= r.n && r.grado; ++p) {
            const auto it = r.eccezioni.find(p);
            EXPECT_EQ(g[static_cast<std::size_t>(p)],
                      it == r.eccezioni.end() ? r.grado : it->second)
                << p;
        }
        EXPECT_EQ(colonnaSuperflua(l, 3, 3), -1);
    }
}

TEST(O4G33, OrdersOfTheRules) {
    // 10: the shifts of 1 2 3 7, in the order of the shift, open the table.
    const auto t10 = tab(10);
    for (int s = 0; s < 10; ++s) {
        std::vector<int> p;
        // The shift wraps inside 1..10, so the result must be sorted before it is compared. With s
        // = 4 the positions 1 2 3 7 become 5 6 7 1 and then 1 5 6 7.
        for (int x : {1, 2, 3, 7}) p.push_back((x - 1 + s) % 10 + 1);
        std::sort(p.begin(), p.end());
        EXPECT_EQ(t10[static_cast<std::size_t>(s)], stringaColonna(p)) << s;
    }
    // 14: the 26 columns through 14 first; 15 and 17 extend 14 and 16.
    const auto t14 = tab(14), t15 = tab(15), t16 = tab(16), t17 = tab(17);
    // Each position takes two characters, so the fourth one starts at offset 6.
    for (int i = 0; i < 26; ++i) EXPECT_EQ(t14[static_cast<std::size_t>(i)].substr(6), "14");
    EXPECT_EQ(t14.front(), "1 2 5 14");
    EXPECT_EQ(t14.back(), "9 101112");
    EXPECT_TRUE(std::equal(t14.begin(), t14.end(), t15.begin()));
    EXPECT_TRUE(std::equal(t16.begin(), t16.end(), t17.begin()));
    EXPECT_EQ(t15.back(), "1 131415");
    EXPECT_EQ(std::vector<std::string>(t16.begin(), t16.begin() + 3),
              (std::vector<std::string>{"1 2 3 4", "1 2 5 6", "1 2 7 8"}));
    EXPECT_EQ(t16.back(), "13141516");
    // The 16-number table fills places 0 to 139, so place 140 holds the first column that 17 adds.
    EXPECT_EQ(t17[140], "1 2 3 17");
    EXPECT_EQ(t17[174], "7 111217");
    EXPECT_EQ(t17.back(), "1 151617");
    const auto t18 = tab(18);
    EXPECT_EQ(t18.front(), "1 2 3 5");
    EXPECT_EQ(t18.back(), "14161718");
    // 20: ties on the first position broken by the text.
    const auto t20 = tab(20);
    EXPECT_EQ(t20[0], "1 101216");
    EXPECT_EQ(t20[1], "1 101318");
    EXPECT_EQ(t20[12], "1 2 1619");
    EXPECT_EQ(t20[13], "1 2 3 5");
    EXPECT_EQ(t20[14], "1 2 4 20");
    // The first position is compared as a number: as text "10111214" would come before "9 131617".
    EXPECT_EQ(t20[261], "9 131617");
    EXPECT_EQ(t20[262], "10111214");
    EXPECT_EQ(t20.back(), "16171820");
    std::vector<int> sette;
    for (std::size_t i = 0; i < t20.size(); ++i)
        if (t20[i].size() == 7) sette.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(sette, (std::vector<int>{14, 16, 31, 40, 71, 72, 86, 118, 133, 159, 190}));
}

TEST(O4G33, KeysWithFixedNumbersAndTheTableNotBuilt) {
    test::TempDataRoot d;
    for (const char* k : {"O4N14F0G33V01", "O5N14F1G44V01", "O6N14F2G55V01"}) {
        const auto r = cercaRidottoCatalogo(k, d.root());
        ASSERT_TRUE(r.trovato()) << k;
        EXPECT_EQ(r.conteggio, 91);
    }
    // Two fixed numbers go in front and the others move up by two: "1 101216", the first column of
    // 20, becomes 1 2 3 12 14 18.
    const auto r20 = apriRidProgramma("O6N20F2G55V01", 2, d.root());
    ASSERT_TRUE(r20.trovato());
    EXPECT_EQ(r20.conteggio, 285);
    EXPECT_EQ(r20.TabellaRidotto.front(), "1 2 3 121418");
    // 19 keeps the columns its rule names.
    const auto t19 = tab(19), t18 = tab(18);
    std::size_t misti = 0;
    for (const auto& s : t18) misti += std::find(t19.begin(), t19.end(), s) != t19.end();
    EXPECT_EQ(misti, 189u + 7u);  // kinds b and c, and seven of kind a among the five per group
    EXPECT_EQ(cercaRidottoCatalogo("O4N21F0G33V01", d.root()).esito, EsitoRidotto::NonDisponibile);
}
