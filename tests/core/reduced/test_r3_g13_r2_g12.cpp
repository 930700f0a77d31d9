// The three-number 1-if-3 and two-number 1-if-2 families: literal forms, the
// partition / perfect-matching shape of every table, the given columns, and
// the fixed-number keys that reach them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/lookup.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// Looks up reduced tables by key and checks them in two ways: chosen columns and a few whole lists
// against literals, then the shape of every table over a range of sizes. Colonne builds a data
// root for a single lookup and records a failure when the key is not found. It returns a value, so
// it cannot use a fatal assertion, and the tests assert the size before they index the result.
// partizione reads the strings back into numbers and compares them with the full range. The
// matching test also keeps each table for comparison with the next size.
std::vector<std::string> Colonne(const char* chiave) {
    test::TempDataRoot d;
    auto r = cercaRidottoCatalogo(chiave, d.root());
    EXPECT_TRUE(r.trovato()) << chiave;
    return r.TabellaRidotto;
}

// Every position 1..k*c exactly once, ascending inside a column, fixed width.
void partizione(const std::vector<std::string>& t, int k, std::size_t larghezza) {
    // Repeats stay visible: columns 1 2 3 and 3 4 5 give 1 2 3 3 4 5 against the expected 1 to 6,
    // so one comparison catches both the double and the gap.
    std::multiset<int> visti;
    for (const auto& s : t) {
        // Each number takes a two-character field and the last blank is kept: "8 1011" reads 8,
        // 10, 11. Three numbers make 6 characters, two make 4.
        EXPECT_EQ(s.size(), larghezza) << '"' << s << '"';
        std::vector<int> p;
        // A fatal failure leaves only this helper, not the calling test, whose loop goes on to the
        // next size.
        ASSERT_TRUE(posizioniColonna(s, p)) << s;
        ASSERT_EQ(p.size(), static_cast<std::size_t>(k)) << s;
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end())) << s;
        visti.insert(p.begin(), p.end());
    }
    std::multiset<int> attesi;
    for (int i = 1; i <= k * static_cast<int>(t.size()); ++i) attesi.insert(i);
    EXPECT_EQ(visti, attesi);
}

}  // namespace

TEST(OneIfThree, FigureTable) {
    // The count is the N field divided by three, rounded down, whatever the F field: N35 gives 11
    // columns, and N89 gives 29 with F0 and F1 alike.
    struct Caso {
        const char* chiave;
        std::size_t conteggio;
        std::size_t indice;  // 0-based
        const char* colonna;
    } casi[] = {
        {"R3N06F0G13V01", 2, 1, "4 5 6 "},   {"R3N08F0G13V01", 2, 0, "1 2 3 "},
        {"R3N09F0G13V01", 3, 1, "7 8 9 "},   {"R3N14F0G13V01", 4, 1, "101112"},
        {"R3N17F0G13V01", 5, 1, "131415"},   {"R6N20F3G46V01", 6, 2, "5 6 9 "},
        {"R3N35F0G13V01", 11, 10, "172628"}, {"R3N36F0G13V01", 12, 1, "4 6 7 "},
        {"R3N89F0G13V01", 29, 28, "718082"}, {"R4N89F1G24V01", 29, 28, "718082"},
        {"R6N87F3G46V01", 29, 0, "1 2 3 "},  {"R3N90F0G13V01", 30, 29, "748385"},
        {"R3N90F0G13V01", 30, 19, "586061"},
    };
    for (const auto& c : casi) {
        const auto t = Colonne(c.chiave);
        // Stops before the index below could run past the end of a short list.
        ASSERT_EQ(t.size(), c.conteggio) << c.chiave;
        EXPECT_EQ(t[c.indice], c.colonna) << c.chiave;
    }
    EXPECT_EQ(Colonne("R6N30F3G46V01"), Colonne("R3N30F0G13V01"));
    // The whole list is compared in order because it is not sorted: "5 1415" comes after "121617".
    EXPECT_EQ(
        Colonne("R3N36F0G13V01"),
        (std::vector<std::string>{"1 2 3 ", "4 6 7 ", "8 1011", "121617", "5 1415", "182133",
                                  "343536", "222324", "252627", "9 1319", "283032", "202931"}));
    test::TempDataRoot d;
    // N and F together stay within 90: 87 with three fixed numbers is found above, 88 would make
    // 91. Colonne would record this expected miss as a failure.
    EXPECT_FALSE(cercaRidottoCatalogo("R6N88F3G46V01", d.root()).trovato());
    // A single column comes without its closing blank, five characters instead of six, so the
    // width check below can only start at two columns.
    EXPECT_EQ(cercaRidottoCatalogo("R3N05F0G13V01", d.root()).TabellaRidotto,
              std::vector<std::string>{"1 2 3"});
}

TEST(OneIfThree, EveryTableIsAPartitionOfSixCharacterLiterals) {
    for (int c = 2; c <= 30; ++c) {
        SCOPED_TRACE(c);
        // The key needs two digits: 3 * c is below 10 only for c of 2 and 3, so 9 becomes 09 and
        // 12 stays.
        const std::string k =
            "R3N" + std::string(c < 4 ? "0" : "") + std::to_string(3 * c) + "F0G13V01";
        const auto t = Colonne(k.c_str());
        ASSERT_EQ(t.size(), static_cast<std::size_t>(c));
        EXPECT_EQ(t[0], "1 2 3 ");
        partizione(t, 3, 6);
    }
}

TEST(OneIfTwo, FigureTable) {
    struct Caso {
        const char* chiave;
        std::size_t conteggio;
        std::size_t indice;
        const char* colonna;
    } casi[] = {
        {"R2N05F0G12V01", 2, 1, "3 4 "},   {"R2N06F0G12V01", 3, 2, "2 5 "},
        {"R2N08F0G12V01", 4, 3, "5 8 "},   {"R2N11F0G12V01", 5, 4, "8 10"},
        {"R2N25F0G12V01", 12, 11, "2224"}, {"R2N26F0G12V01", 13, 1, "2526"},
        {"R2N62F0G12V01", 31, 1, "6162"},  {"R2N64F0G12V01", 32, 1, "5758"},
        {"R2N86F0G12V01", 43, 1, "3 4 "},  {"R2N90F0G12V01", 45, 44, "1231"},
        {"R2N89F0G12V01", 44, 1, "2627"},  {"R3N89F1G23V01", 44, 0, "1 2 "},
        {"R6N86F4G56V01", 43, 0, "1 2 "},  {"R6N05F4G56V01", 2, 0, "1 2 "},
    };
    for (const auto& c : casi) {
        const auto t = Colonne(c.chiave);
        ASSERT_EQ(t.size(), c.conteggio) << c.chiave;
        EXPECT_EQ(t[c.indice], c.colonna) << c.chiave;
    }
    EXPECT_EQ(Colonne("R2N24F0G12V01"),
              (std::vector<std::string>{"1 3 ", "4 6 ", "2 7 ", "5 9 ", "8 11", "1013", "1215",
                                        "1417", "1619", "1821", "2023", "2224"}));
    // An odd N leaves out its last number: these 13 columns use up 1 to 26, and 27 is in none.
    EXPECT_EQ(Colonne("R2N27F0G12V01"),
              (std::vector<std::string>{"1 2 ", "2526", "1622", "1223", "1011", "7 24", "8 13",
                                        "4 21", "3 20", "1718", "6 14", "9 15", "5 19"}));
    const auto t45 = Colonne("R2N90F0G12V01");
    // The loop above asserted 45 columns for this key, so the first ten exist.
    EXPECT_EQ(std::vector<std::string>(t45.begin(), t45.begin() + 10),
              (std::vector<std::string>{"1 2 ", "2526", "2324", "2122", "1920", "1718", "2739",
                                        "1516", "4244", "1443"}));
    test::TempDataRoot d;
    EXPECT_EQ(cercaRidottoCatalogo("R2N03F0G12V01", d.root()).TabellaRidotto,
              std::vector<std::string>{"1 2"});
    EXPECT_FALSE(cercaRidottoCatalogo("R6N87F4G56V01", d.root()).trovato());
}

TEST(OneIfTwo, EveryTableIsAPerfectMatchingNotCopiedFromTheOneBefore) {
    // Refilled at every size, also below 13, so that the check at 13 has the 12-column table to
    // compare with.
    std::vector<std::string> prima;
    for (int c = 2; c <= 45; ++c) {
        SCOPED_TRACE(c);
        const std::string k =
            "R2N" + std::string(c < 5 ? "0" : "") + std::to_string(2 * c) + "F0G12V01";
        const auto t = Colonne(k.c_str());
        ASSERT_EQ(t.size(), static_cast<std::size_t>(c));
        partizione(t, 2, 4);
        // From 13 columns on "1 2 " opens every table, so it is left out of the shared count. The
        // 12-column list pairs 1 with 3 and 22 with 24, and none of its pairs may return at 13;
        // later sizes may repeat up to four.
        if (c >= 13) {
            EXPECT_EQ(t[0], "1 2 ");
            int comuni = 0;
            for (const auto& s : t)
                if (s != "1 2 " && std::find(prima.begin(), prima.end(), s) != prima.end())
                    ++comuni;
            EXPECT_LE(comuni, c == 13 ? 0 : 4);
        }
        prima = t;
    }
}
