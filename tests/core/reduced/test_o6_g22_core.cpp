// The six-number 2-if-2 tables on 80 to 84 numbers, all built on one core of
// 208 five-position sets on 1..65 in 16 classes (carried by the table on 81
// numbers): the core's own properties, the tables the rules derive from it,
// and the strings and relations the family states.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// Builds the lookup key for the tests on the shared core, which load tables through carica, pull
// out five-position sets with nucleo and compare them across neighbouring sizes. The number is not
// padded, which suits the two-digit sizes used here; a one-digit n would give a key without the
// leading zero.
std::string chiave(int n) { return "O6N" + std::to_string(n) + "F0G22V01"; }

// Keeps both forms of a table, since some checks quote rows as text and others count positions,
// pairs and shared columns.
struct Tabella {
    std::vector<std::string> stringhe;
    TabellaLetta letta;
};

// Loads a table with a data root that lives only for this call; the strings are copied into the
// result. A missing table comes back empty without a failure, so callers that depend on its
// contents should assert the row count first.
Tabella carica(int n) {
    test::TempDataRoot d;
    auto r = cercaRidottoCatalogo(chiave(n), d.root());
    Tabella t;
    if (!r.trovato()) return t;
    t.stringhe = r.TabellaRidotto;
    EsitoVerifica e;
    t.letta = LeggiTabella(t.stringhe, n, 6, e);
    EXPECT_TRUE(e.ok) << n;
    return t;
}

// Accepts the pair in either order, because the counts are kept under the smaller position first:
// 66 and 76 both ways read slot 66 * 91 + 76 = 6082.
int coppia(const std::vector<int>& m, int a, int b) {
    return m[static_cast<std::size_t>(std::min(a, b) * 91 + std::max(a, b))];
}

bool ha(const Tabella& t, const std::string& s) {
    return std::find(t.stringhe.begin(), t.stringhe.end(), s) != t.stringhe.end();
}

// Core sets of a table: its columns with exactly one position above 65, that
// position dropped, keyed by the completing position.
std::multimap<int, std::vector<int>> nucleo(const Tabella& t) {
    std::multimap<int, std::vector<int>> out;
    for (const auto& c : t.letta.colonne)
        if (c[4] <= 65 && c[5] > 65) out.emplace(c[5], std::vector<int>(c.begin(), c.begin() + 5));
    return out;
}

}  // namespace

TEST(O6G22Core, CoreSetsHoldEveryPairOnceInSixteenResolvingClasses) {
    const Tabella n81 = carica(81);
    ASSERT_EQ(n81.stringhe.size(), 218u);
    const auto core = nucleo(n81);
    ASSERT_EQ(core.size(), 208u);
    std::map<std::pair<int, int>, int> coppie;
    for (const auto& [p, s] : core)
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                ++coppie[{s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(j)]}];
    // With 208 sets of ten pairs there are 2080 incidences, and 65 * 64 / 2 is also 2080. All
    // pairs present and each counted once is therefore the only way to fill the core.
    EXPECT_EQ(coppie.size(), 65u * 64 / 2);
    for (const auto& [c, v] : coppie) EXPECT_EQ(v, 1) << c.first << "-" << c.second;
    // Thirteen sets of five give 65 places, so a union of 65 positions proves that the sets of a
    // class do not overlap. Checking the count as well excludes a class that reaches the union
    // with extra sets.
    for (int p = 66; p <= 81; ++p) {
        std::set<int> tutte;
        auto [a, b] = core.equal_range(p);
        for (auto it = a; it != b; ++it) tutte.insert(it->second.begin(), it->second.end());
        EXPECT_EQ(std::distance(a, b), 13) << p;
        EXPECT_EQ(tutte.size(), 65u) << p;
    }
    // The ten columns within 66..81 hold every pair of those positions.
    const auto m = molteplicitaCoppie(n81.letta);
    for (int a = 66; a <= 81; ++a)
        for (int b = a + 1; b <= 81; ++b) EXPECT_GE(coppia(m, a, b), 1);
    EXPECT_EQ(coppia(m, 67, 68), 4);
    // Checks the whole table, not only the core: pairs with at least one position up to 65 occur
    // once, so all repetition lies among 66 to 81.
    for (int a = 1; a <= 65; ++a)
        for (int b = a + 1; b <= 81; ++b) EXPECT_EQ(coppia(m, a, b), 1) << a << "-" << b;
}

TEST(O6G22Core, QuotedStrings) {
    struct Riga {
        int n;
        int elemento;  // 1-based; negative counts from the end
        const char* stringa;
    } righe[] = {
        {80, 1, "1 2 4 213157"},  {80, 2, "1 3 10223058"},  {80, 3, "1 5 7 243259"},
        {80, -3, "676872737680"}, {80, -2, "697273747778"}, {80, -1, "717576777880"},
        {81, 1, "1 2 5 101577"},  {81, 2, "1 3 4 6 7 72"},  {81, 3, "1 8 9 111273"},
        {81, -3, "697074757778"}, {81, -2, "717273747581"}, {81, -1, "717677787980"},
        {82, 1, "1 2 5 101577"},  {82, 2, "1 3 4 6 7 72"},  {82, 3, "1 8 9 111273"},
        {82, -3, "697074757882"}, {82, -2, "707174757781"}, {82, -1, "717679808182"},
    };
    std::map<int, Tabella> t;
    for (int n : {80, 81, 82}) t[n] = carica(n);
    for (const auto& r : righe) {
        const auto& s = t[r.n].stringhe;
        // An empty table must stop the test here, since the index below is unsigned and counting
        // back from a size of 0 would wrap. On 218 rows, element -1 becomes 217.
        ASSERT_FALSE(s.empty()) << r.n;
        const auto i = r.elemento > 0 ? static_cast<std::size_t>(r.elemento - 1)
                                      : s.size() - static_cast<std::size_t>(-r.elemento);
        EXPECT_EQ(s[i], r.stringa) << r.n << " element " << r.elemento;
    }
    // The sixteen core columns through position 1 of the table on 81 numbers.
    for (const char* c : {"1 3846474966", "1 2526272967", "1 4344454868", "1 1819202369",
                          "1 5152535470", "1 5657585971", "1 3 4 6 7 72", "1 8 9 111273",
                          "1 3940414274", "1 1314161775", "1 3435363776", "1 2 5 101577",
                          "1 6162636478", "1 3031323379", "1 5055606580", "1 2122242881"})
        EXPECT_TRUE(ha(t[81], c)) << c;
    for (const char* c : {"2 5 10157077", "1 1819202372", "1 8 9 111273", "1 6670747680"})
        EXPECT_TRUE(ha(t[80], c)) << c;
    // The class of 81 once more with 82: first and last of those thirteen.
    std::vector<std::string> con82;
    // Selects rows whose last field is 82 and whose fifth field is at most 65. Comparing text
    // works for two-digit fields, which sort as text in the same order as their numbers: in "1
    // 2122242882" the fifth field is "28".
    for (const auto& s : t[82].stringhe)
        if (s.substr(10) == "82" && s.substr(8, 2) <= "65") con82.push_back(s);
    ASSERT_EQ(con82.size(), 13u);
    EXPECT_EQ(con82.front(), "1 2122242882");
    EXPECT_EQ(con82.back(), "233741446382");
    for (int n : {80, 81, 82})
        for (const auto& s : t[n].stringhe) EXPECT_EQ(s.size(), 12u) << n << " " << s;
}

TEST(O6G22Core, FiguresOfTheRuledTables) {
    const Tabella n80 = carica(80), n82 = carica(82);
    ASSERT_EQ(n80.stringhe.size(), 216u);
    ASSERT_EQ(n82.stringhe.size(), 233u);
    auto g80 = gradiPosizioni(n80.letta), g82 = gradiPosizioni(n82.letta);
    // Position 1 and the fifteen from 66 to 80 are in 17 columns and the other 64 in 16, which
    // gives 272 + 1024 = 1296 = 216 * 6.
    for (int p = 1; p <= 80; ++p)
        EXPECT_EQ(g80[static_cast<std::size_t>(p)], p == 1 || p >= 66 ? 17 : 16) << p;
    for (int p = 1; p <= 82; ++p)
        EXPECT_EQ(g82[static_cast<std::size_t>(p)],
                  p == 66 || p == 69 || p == 70 || p == 81 ? 18 : 17)
            << p;
    const auto m80 = molteplicitaCoppie(n80.letta), m82 = molteplicitaCoppie(n82.letta);
    // Naming std::pair on the first element fixes the type of the list; the plain braces after it
    // could not be deduced alone.
    for (auto [a, b] : {std::pair{66, 70}, {67, 68}, {72, 73}, {76, 80}, {77, 78}})
        EXPECT_EQ(coppia(m80, a, b), 3) << a << "-" << b;
    for (auto [a, b] : {std::pair{67, 68}, {69, 70}, {72, 73}, {74, 75}, {79, 80}})
        EXPECT_EQ(coppia(m82, a, b), 4) << a << "-" << b;
    EXPECT_EQ(coppia(m82, 71, 81), 3);
    EXPECT_EQ(coppia(m82, 78, 81), 3);
}

TEST(O6G22Core, ColumnsInCommon) {
    const Tabella n79 = carica(79), n80 = carica(80), n81 = carica(81), n82 = carica(82);
    EXPECT_EQ(colonneInComune(n80.letta, n81.letta), 122);
    EXPECT_EQ(colonneInComune(n80.letta, n82.letta), 122);
    // The table on 81 has 218 columns, so 213 shared leaves five that do not carry over, as many
    // as the rows tested for absence next.
    EXPECT_EQ(colonneInComune(n81.letta, n82.letta), 213);
    for (const char* c :
         {"676869707681", "676872737778", "697074757778", "717273747581", "717677787980"})
        EXPECT_FALSE(ha(n82, c)) << c;
    // Pointers keep the loop from copying whole tables into the initializer list.
    for (const Tabella* t : {&n80, &n81, &n82}) {
        EXPECT_EQ(colonneInComune(n79.letta, t->letta), 1);
        EXPECT_TRUE(ha(*t, "666768697071"));
    }
}

TEST(O6G22Core, TableOn83NumbersCompletesTheClassesOtherwise) {
    const Tabella n83 = carica(83);
    ASSERT_EQ(n83.stringhe.size(), 236u);
    EXPECT_EQ(n83.stringhe.front(), "1 2 5 101574");
    EXPECT_EQ(n83.stringhe.back(), "737476777879");
    for (const char* c : {"9 1440536283", "263445476083", "2 1233496579", "6 1627525879",
                          "9 3447707982", "275265788183", "666769798083"})
        EXPECT_TRUE(ha(n83, c)) << c;
    // The same core sets as the table on 81 numbers, every class completed by
    // another position.
    const Tabella n81 = carica(81);
    // Drops the completing position, so two tables can be compared by their core sets alone. A set
    // would hide repeated entries, which is why the size of the multimap is checked as well.
    auto insieme = [](const std::multimap<int, std::vector<int>>& m) {
        std::set<std::vector<int>> s;
        for (const auto& [p, v] : m) s.insert(v);
        return s;
    };
    const auto c83 = nucleo(n83);
    EXPECT_EQ(c83.size(), 208u);
    EXPECT_EQ(insieme(c83), insieme(nucleo(n81)));
    // A class of thirteen may be shared between two positions: 11 + 2 for 82 and 83, and again 11
    // + 2 for 78 and 79.
    EXPECT_EQ(c83.count(82), 11u);
    EXPECT_EQ(c83.count(83), 2u);
    EXPECT_EQ(c83.count(78), 11u);
    EXPECT_EQ(c83.count(79), 2u);
    const auto m = molteplicitaCoppie(n83.letta);
    EXPECT_EQ(coppia(m, 79, 83), 12);
    const auto g = gradiPosizioni(n83.letta);
    for (int p = 1; p <= 83; ++p)
        EXPECT_EQ(g[static_cast<std::size_t>(p)], p == 56 ? 18 : (p == 79 || p == 83 ? 19 : 17))
            << p;
    // Equal core sets do not make equal columns. The set 1 2 5 10 15 is completed by 74 here and
    // by 77 on 81 numbers, so no full column is shared.
    for (int n : {80, 81, 82}) EXPECT_EQ(colonneInComune(n83.letta, carica(n).letta), 0) << n;
}

TEST(O6G22Core, TableOn84NumbersSplitsTheClassOf81) {
    const Tabella n84 = carica(84), n82 = carica(82), n83 = carica(83);
    ASSERT_EQ(n84.stringhe.size(), 243u);
    EXPECT_EQ(n84.stringhe.front(), "1 2 5 101577");
    EXPECT_EQ(n84.stringhe.back(), "717475777879");
    for (const char* c : {"1 2122242881", "6 1627525881", "8 1032465081", "233741446381",
                          "7 9 21497484", "7 9 49548183", "212354748283"})
        EXPECT_TRUE(ha(n84, c)) << c;
    // Three core sets completed by 83 or 84, one left out.
    EXPECT_TRUE(ha(n84, "5 4148586083"));
    EXPECT_TRUE(ha(n84, "111341546184"));
    EXPECT_TRUE(ha(n84, "2 2326365884"));
    EXPECT_FALSE(ha(n84, "7 9 21495474"));
    // One fewer than the 208 of the full core: the set 7 9 21 49 54 is the one left out.
    EXPECT_EQ(nucleo(n84).size(), 207u);
    // Only three columns hold two or more of 7, 9, 21, 49, 54.
    int conQuesti = 0;
    // The ten pairs of the missing set have to be covered some other way. Row 7 9 21 49 74 84
    // holds six of them, 7 9 49 54 81 83 adds the pairs of 54 with 7, 9 and 49, and 21 23 54 74 82
    // 83 supplies 21 with 54.
    for (const auto& c : n84.letta.colonne)
        if (std::count_if(c.begin(), c.end(), [](int p) {
                return p == 7 || p == 9 || p == 21 || p == 49 || p == 54;
            }) >= 2)
            ++conQuesti;
    EXPECT_EQ(conQuesti, 3);
    const auto m = molteplicitaCoppie(n84.letta);
    EXPECT_EQ(coppia(m, 83, 84), 16);
    EXPECT_EQ(coppia(m, 81, 83), 14);
    EXPECT_EQ(coppia(m, 81, 84), 12);
    EXPECT_EQ(coppia(m, 82, 83), 6);
    const auto g = gradiPosizioni(n84.letta);
    // Positions above the usual 17 columns. Their excess is 30, and 84 * 17 + 30 = 1458 = 243 * 6,
    // so a changed entry must be balanced by another.
    const std::map<int, int> alti{{83, 24}, {84, 23}, {81, 22}, {82, 20}, {54, 18},
                                  {63, 18}, {67, 18}, {68, 18}, {69, 18}, {73, 18},
                                  {74, 18}, {75, 18}, {77, 18}};
    for (int p = 1; p <= 84; ++p) {
        const auto it = alti.find(p);
        EXPECT_EQ(g[static_cast<std::size_t>(p)], it == alti.end() ? 17 : it->second) << p;
    }
    EXPECT_EQ(colonneInComune(n84.letta, n82.letta), 204);
    EXPECT_EQ(colonneInComune(n84.letta, n83.letta), 0);
    EXPECT_EQ(colonneInComune(n84.letta, carica(81).letta), 195);
}

TEST(O6G22Core, TableOn85HoldsNoCoreSet) {
    const Tabella n85 = carica(85);
    ASSERT_EQ(n85.stringhe.size(), 252u);
    std::set<std::vector<int>> core;
    // nucleo returns its sets by value, so they outlive the temporary table they were taken from.
    for (const auto& [p, s] : nucleo(carica(81))) core.insert(s);
    for (const auto& c : n85.letta.colonne)
        for (std::size_t drop = 0; drop < 6; ++drop) {
            std::vector<int> cinque;
            for (std::size_t i = 0; i < 6; ++i)
                if (i != drop) cinque.push_back(c[i]);
            EXPECT_FALSE(core.count(cinque));
        }
    for (int n = 80; n <= 84; ++n) EXPECT_EQ(colonneInComune(n85.letta, carica(n).letta), 0) << n;
}
