/*
 * Follows a key such as R6N20F1G56V01 down to its column strings: through the full lookup, which
 * also puts the fixed numbers in front, through the catalogue lookup alone, and through the
 * indexes, generator and file loader they rest on. Three outcomes are kept apart: found, not
 * found, and known but not available because its file is missing. The tests that need files write
 * them under the ridotti folder of their own data root. The index sizes and the producers of
 * sample keys are fixed here by value, so a change to the catalogue has to be matched in these
 * numbers.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/testutil.h"

using namespace klb;

TEST(Lookup, EmptyKeysGiveTheSingleColumn) {
    test::TempDataRoot d;
    // The last two keys need one column by arithmetic: any six of seven numbers share at least
    // five with 1 2 3 4 5 6, more than the three asked for.
    for (const char* k : {"O0N00F0G00V00", "R0N00F0G00V00", "R6N07F0G36V01", "R6N06F0G56V01"}) {
        auto r = apriRidProgramma(k, 0, d.root());
        ASSERT_EQ(r.esito, EsitoRidotto::Trovato) << k;
        ASSERT_EQ(r.conteggio, 1);
        EXPECT_EQ(r.TabellaRidotto[0], "1 2 3 4 5 6");
    }
}

TEST(Lookup, UnknownKeysAreNotFound) {
    test::TempDataRoot d;
    // Keys are compared as they stand: a lower-case key and one with a blank at the end miss, just
    // like a well-formed key that is in no index.
    for (const char* k : {"r6n30f0g26v01", "R6N30F0G26V01 ", "X9N99F0G99V99"}) {
        auto r = cercaRidottoCatalogo(k, d.root());
        EXPECT_EQ(r.esito, EsitoRidotto::NonTrovato) << k;
        EXPECT_EQ(r.conteggio, 0);
    }
    EXPECT_EQ(apriRidProgramma("", 0, d.root()).esito, EsitoRidotto::NonTrovato);
}

// Each fixed number takes one from the column size and from both guarantee digits, while N, the
// letter and the version stay. With four fixed, 6, 5 and 6 become 2, 1 and 2, so R6N26F4G56V01
// gives R2N26F0G12V01.
TEST(Lookup, CoreKeyRule) {
    EXPECT_EQ(codiceNucleo("O6N06F1G33V01"), "O5N06F0G22V01");
    EXPECT_EQ(codiceNucleo("R6N20F1G56V01"), "R5N20F0G45V01");
    EXPECT_EQ(codiceNucleo("O6N40F0G34V01"), "O6N40F0G34V01");
    EXPECT_EQ(codiceNucleo("R6N26F4G56V01"), "R2N26F0G12V01");
}

// A column is read in fields of two characters, not split at blanks, which is why "010203" is 1 2
// 3. A blank after the last digit may be there or not; a letter or a number above 90 makes the
// whole column fail.
TEST(Lookup, ColumnStrings) {
    std::vector<int> p;
    ASSERT_TRUE(posizioniColonna("1 2 7 8 9 10", p));
    EXPECT_EQ(p, (std::vector<int>{1, 2, 7, 8, 9, 10}));
    ASSERT_TRUE(posizioniColonna("1 2 3 4 5 6 ", p));
    EXPECT_EQ(p.size(), 6u);
    ASSERT_TRUE(posizioniColonna("010203", p));
    EXPECT_EQ(p, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(posizioniColonna("1 2 9x", p));
    EXPECT_FALSE(posizioniColonna("1 2 91", p));
    EXPECT_EQ(stringaColonna({1, 2, 7, 8, 9, 10}), "1 2 7 8 9 10");
    EXPECT_EQ(stringaColonna({1, 2, 3}, true), "1 2 3 ");
}

TEST(Generator, OneIfTwo) {
    struct Case {
        // With f fixed numbers a column has 6 - f places left, and the count is nn divided by
        // that, rounded up: 10 numbers with 2 fixed fill columns of four, so 3 columns.
        int nn, f;
        std::size_t cols;
    } cases[] = {{6, 0, 1}, {7, 0, 2}, {12, 0, 2}, {90, 0, 15}, {90, 4, 45}, {10, 2, 3}};
    for (const auto& c : cases) {
        auto cols = catalogue::generaUnoSuDue(c.nn, c.f);
        ASSERT_EQ(cols.size(), c.cols) << c.nn << " " << c.f;
        // Positions run from 1 to 90 and index the counter directly, so it needs 91 elements and
        // element 0 stays unused.
        std::vector<int> seen(91, 0);
        std::vector<int> p;
        for (const auto& s : cols) {
            ASSERT_TRUE(posizioniColonna(s, p));
            ASSERT_EQ(static_cast<int>(p.size()), 6 - c.f);
            // Strictly rising positions also rule out a number repeated inside one column, so seen
            // counts columns and not places.
            for (std::size_t i = 1; i < p.size(); ++i) ASSERT_LT(p[i - 1], p[i]);
            for (int x : p) ++seen[x];
        }
        for (int x = 1; x <= c.nn; ++x) EXPECT_GE(seen[x], 1) << x;
        // Repeats are allowed only as padding: 12 numbers fill two columns exactly, while 7
        // numbers leave five of the twelve places to be filled again.
        if (c.nn % (6 - c.f) == 0)
            for (int x = 1; x <= c.nn; ++x) EXPECT_EQ(seen[x], 1);
        // A second call must give the same columns in the same order.
        EXPECT_EQ(cols, catalogue::generaUnoSuDue(c.nn, c.f));
    }
    test::TempDataRoot d;
    auto r = apriRidProgramma("O6N90F0G12", 0, d.root());
    ASSERT_TRUE(r.trovato());
    EXPECT_EQ(r.conteggio, 15);
    EXPECT_EQ(r.codice, "O6N90F0G12V01");
}

TEST(Lookup, FixedNumbersShiftTheCore) {
    test::TempDataRoot d;
    auto r = apriRidProgramma("O6N10F2G12V01", 2, d.root());
    ASSERT_TRUE(r.trovato());
    std::vector<int> p;
    for (const auto& s : r.TabellaRidotto) {
        ASSERT_TRUE(posizioniColonna(s, p));
        ASSERT_EQ(p.size(), 6u);
        EXPECT_EQ(p[0], 1);
        EXPECT_EQ(p[1], 2);
        EXPECT_GE(p[2], 3);
        // Ten numbers and two fixed ones make twelve positions: the core's 1 to 10 become 3 to 12.
        EXPECT_LE(p[5], 12);
    }
    // Six fixed numbers leave no free place in a six-number column. The result still reports one
    // column, so the count alone does not reveal the refusal; nonCompatibile does.
    auto refused = apriRidProgramma("O0N00F0G00V00", 6, d.root());
    EXPECT_TRUE(refused.nonCompatibile);
    EXPECT_EQ(refused.conteggio, 1);
}

TEST(ExternalFile, ReadsItemsAndRefusesDamage) {
    test::TempDataRoot d;
    auto path = d.root().resolve("ridotti/R5N20F0G45V01.cna");
    // Three ways of writing items: a bare line, a quoted one, and two on a line parted by a comma.
    test::writeFile(path, "1 2 3 4 5\r\n\"1 2 7 8 9\"\r\n3 4 5 6 7,1 2 3 4 20\r\n");
    // The key with one fixed number is first turned into its core key, so it reads the file named
    // R5N20F0G45V01.cna.
    auto f = catalogue::caricaRidottoEsterno("R6N20F1G56V01", d.root());
    ASSERT_TRUE(f.ok) << f.errore;
    EXPECT_EQ(f.colonne,
              (std::vector<std::string>{"1 2 3 4 5", "1 2 7 8 9", "3 4 5 6 7", "1 2 3 4 20"}));
    // Position 21 is a valid number for a column but lies outside this key's 20, so the file is
    // refused.
    test::writeFile(path, "1 2 3 4 21\r\n");
    f = catalogue::caricaRidottoEsterno("R5N20F0G45", d.root());
    EXPECT_FALSE(f.ok);
    EXPECT_NE(f.errore.find("R5N20F0G45V01.cna"), std::string::npos);
    test::writeFile(path, "");
    EXPECT_FALSE(catalogue::caricaRidottoEsterno("R5N20F0G45V01", d.root()).ok);
    std::filesystem::remove(path);
    f = catalogue::caricaRidottoEsterno("R5N20F0G45V01", d.root());
    EXPECT_FALSE(f.ok);
    EXPECT_NE(f.errore.find("manca"), std::string::npos);
}

TEST(Lookup, KnownKeysWithoutColumnsAreNotAvailable) {
    test::TempDataRoot d;
    auto r = apriRidProgramma("O6N33F0G33V01", 0, d.root());
    EXPECT_EQ(r.esito, EsitoRidotto::NonDisponibile);
    EXPECT_EQ(r.conteggio, 0);
    EXPECT_NE(r.messaggio.find("O6N33F0G33V01.cna"), std::string::npos);
    // The same key answers as soon as its file exists: the earlier failure is not remembered.
    test::writeFile(d.root().resolve("ridotti/O6N33F0G33V01.cna"), "1 2 3 4 5 6\r\n");
    r = apriRidProgramma("O6N33F0G33V01", 0, d.root());
    ASSERT_TRUE(r.trovato());
    EXPECT_EQ(r.TabellaRidotto, std::vector<std::string>{"1 2 3 4 5 6"});
}

#include "core/reduced/catalogue/dispatch.h"

TEST(Dispatch, IndexSizesAndOrder) {
    const auto& ix = catalogue::Indici();
    ASSERT_EQ(ix.size(), 6u);
    // The sizes stand in the order of the indexes, which the constants such as catalogue::Sei2 use
    // as subscripts below.
    const std::size_t expected[] = {369, 1094, 1635, 1538, 1200, 437};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(ix[i].codici().size(), expected[i]) << ix[i].nome();
    for (const auto& x : ix)
        for (const auto& c : x.codici()) EXPECT_EQ(c.size(), 13u) << c;
}

TEST(Dispatch, KeysAndTheirProducers) {
    using catalogue::Produttore;
    const auto& ix = catalogue::Indici();
    // A key may be served by the table of another one. Any six of eleven numbers include at least
    // five of the first ten, so the 2-if-5 table on 10 also answers 2 if 6 on 11.
    struct Case {
        int index;
        const char* key;
        Produttore kind;
        const char* table;  // for tables
    } cases[] = {
        {catalogue::Sei2, "R6N11F0G26V01", Produttore::Tabella, "O6N10F0G25V01"},
        {catalogue::Sei2, "R6N09F0G46V01", Produttore::Tabella, "O6N09F0G22V01"},
        {catalogue::Sei2, "O6N10F0G35V01", Produttore::Tabella, "O6N10F0G23V01"},
        {catalogue::Sei2, "O6N60F0G35V01", Produttore::FileEsterno, ""},
        {catalogue::Sei, "O6N08F0G45V01", Produttore::Tabella, "O6N08F0G22V01"},
        {catalogue::Sei, "O6N11F0G44V03", Produttore::Tabella, "O6N11F0G33V08"},
        {catalogue::Sei, "O6N81F0G45V01", Produttore::FileEsterno, ""},
        {catalogue::Sei, "O6N90F4G12V01", Produttore::Generatore, ""},
        {catalogue::Cinque, "R6N89F1G26V01", Produttore::Tabella, "R5N85F0G15V01"},
        {catalogue::Cinque, "R5N13F0G15V01", Produttore::Tabella, "R5N10F0G15V01"},
        {catalogue::Cinque, "O6N06F1G33V01", Produttore::Tabella, "O5N06F0G22V01"},
        {catalogue::Cinque, "O5N09F0G24V01", Produttore::Tabella, "O5N08F0G24V01"},
        {catalogue::Cinque, "O6N08F1G34V01", Produttore::Tabella, "R5N08F0G35V01"},
        {catalogue::Cinque, "R6N15F1G46V08", Produttore::Tabella, "R5N15F0G35V08"},
        {catalogue::Cinque, "O6N40F1G55V01", Produttore::FileEsterno, ""},
        {catalogue::Cinque, "R5N06F0G45V01", Produttore::ColonnaUnica, ""},
        {catalogue::Quattro, "R6N11F2G36V01", Produttore::Tabella, "R4N08F0G14V01"},
        {catalogue::Quattro, "O6N05F2G44V01", Produttore::Tabella, "O4N05F0G22V01"},
        {catalogue::Quattro, "R6N18F2G33V01", Produttore::Tabella, "O6N18F2G33V01"},
        {catalogue::Quattro, "O4N04F1G33V01", Produttore::ColonnaUnica, ""},
        {catalogue::Quattro, "O6N30F2G55V01", Produttore::FileEsterno, ""},
        {catalogue::Tre, "R3N07F0G13V01", Produttore::Tabella, "R3N06F0G13V01"},
        {catalogue::Tre, "R6N87F3G46V01", Produttore::Tabella, "R3N87F0G13V01"},
        {catalogue::Tre, "O6N10F3G55V01", Produttore::Tabella, "O3N10F0G22V01"},
        {catalogue::Tre, "R3N61F0G23V01", Produttore::FileEsterno, ""},
        {catalogue::Due, "R6N05F4G56V01", Produttore::Tabella, "R2N04F0G12V01"},
        {catalogue::Due, "R3N03F1G23V01", Produttore::ColonnaUnica, ""},
    };
    for (const auto& c : cases) {
        const catalogue::Voce* v = ix[static_cast<std::size_t>(c.index)].cerca(c.key);
        ASSERT_NE(v, nullptr) << c.key;
        EXPECT_EQ(v->tipo, c.kind) << c.key;
        if (c.kind == Produttore::Tabella) EXPECT_EQ(v->tabella, c.table) << c.key;
    }
    // Many of these lie just past the end of a family: R6N87F3G46V01 has a table above,
    // R6N88F3G46V01 is in no index.
    const char* misses[] = {"R6N10F0G26V01", "R6N06F0G36V01", "R6N68F0G46V01", "R6N89F0G46V01",
                            "R6N52F0G56V01", "O6N08F0G35V01", "O6N38F0G35V01", "O6N26F0G35V03",
                            "O6N61F0G45V01", "O6N41F0G55V01", "O6N05F1G33V01", "R6N90F1G26V01",
                            "O5N67F0G34V01", "O5N10F0G25V01", "O4N19F0G23V01", "R6N52F2G56V01",
                            "R5N90F1G25V01", "R6N89F2G36V01", "O3N49F0G22V01", "R6N88F3G46V01",
                            "R6N87F4G56V01", "R5N88F3G45V01", "O6N19F2G33V01"};
    for (const char* k : misses)
        for (const auto& x : ix) EXPECT_EQ(x.cerca(k), nullptr) << k << " in " << x.nome();
    // Keys of other core sizes miss the five-number index.
    for (const char* k : {"O6N20F2G33V01", "R6N20F4G56V01"})
        EXPECT_EQ(ix[catalogue::Cinque].cerca(k), nullptr) << k;
}

// Filling starts at element 1 and leaves element 0 alone, so the vector needs one element more
// than there are columns. The count is written only after the last column fits; on failure the
// columns already copied stay.
TEST(Filler, BoundsFailureKeepsWrittenElementsAndCount) {
    const std::vector<std::string> cols = {"1 2 3 4 5 6", "1 2 3 4 7 8", "1 2 5 6 7 8"};
    std::vector<std::string> tab(3);  // elements 0..2: the third write fails
    std::int32_t count = 77;
    EXPECT_FALSE(catalogue::riempiTabella(tab, cols, count));
    EXPECT_EQ(count, 77);
    EXPECT_EQ(tab[1], cols[0]);
    EXPECT_EQ(tab[2], cols[1]);
    EXPECT_EQ(tab[0], "");
    std::vector<std::string> only0(1);
    EXPECT_FALSE(catalogue::riempiTabella(only0, cols, count));
    EXPECT_EQ(count, 77);
    std::vector<std::string> big(10);
    EXPECT_TRUE(catalogue::riempiTabella(big, cols, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(big[3], cols[2]);
    EXPECT_EQ(big[4], "");
}

// Every key of the six indexes that the program holds itself (not a file of
// the ridotti folder) answers with a table: none is left "not available".
TEST(Lookup, EveryCompiledInKeyAnswers) {
    std::size_t chiavi = 0;
    // Missing tables are gathered in one string, so a single run names them all instead of
    // stopping at the first.
    std::string mancano;
    for (const catalogue::Indice& indice : catalogue::Indici())
        for (const std::string& k : indice.codici()) {
            const catalogue::Voce* v = indice.cerca(k);
            ASSERT_NE(v, nullptr) << k;
            if (v->tipo == catalogue::Produttore::FileEsterno) continue;
            ++chiavi;
            if (v->tipo == catalogue::Produttore::Tabella &&
                !catalogue::tabellaCatalogo(v->tabella))
                mancano += " " + k;
        }
    EXPECT_EQ(mancano, "");
    // A floor, so that the loop cannot pass by skipping nearly everything as external.
    EXPECT_GT(chiavi, 4000u);
    std::printf("%zu compiled-in keys\n", chiavi);
}
