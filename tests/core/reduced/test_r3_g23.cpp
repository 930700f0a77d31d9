// The three-number reduced 2-if-3 tables given whole and the one built on them.
#include <gtest/gtest.h>

#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

std::vector<std::string> Colonne(const char* chiave) {
    test::TempDataRoot d;
    auto r = CercaRidottoCatalogo(chiave, d.root());
    return r.trovato() ? r.TabellaRidotto : std::vector<std::string>{};
}

}  // namespace

TEST(TwoIfThree, FigureTable) {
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
    EXPECT_EQ(std::vector<std::string>(t19.begin(), t19.begin() + 24), t18);
    EXPECT_EQ(Colonne("R3N04F0G23V01"), std::vector<std::string>{"1 2 3"});
}

TEST(TwoIfThree, UncoveredPairsAreTheCrossPairsOfTheGroups) {
    // In the 14-number table the pairs in no column are exactly the 49
    // between its two groups of seven; every other pair lies in one column.
    EsitoVerifica e;
    const auto t = LeggiTabella(Colonne("R3N14F0G23V01"), 14, 3, e);
    ASSERT_TRUE(e.ok);
    const auto m = MolteplicitaCoppie(t);
    const std::vector<bool> inA = {false, true, false, false, false, true, false, true,
                                   true,  true, true,  false, true,  false, false};
    for (int a = 1; a <= 14; ++a)
        for (int b = a + 1; b <= 14; ++b)
            EXPECT_EQ(m[static_cast<std::size_t>(a * 91 + b)], inA[a] == inA[b] ? 1 : 0)
                << a << ' ' << b;
}
