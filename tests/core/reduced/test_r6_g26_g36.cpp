// The six-number reduced 2-if-6 and 3-if-6 families: counts, order, the
// guarantee and nothing stronger, no column to spare, the stored tables and
// the groups the larger 2-if-6 tables are made of.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

std::string chiave(const char* forma, int n) {
    char b[32];
    std::snprintf(b, sizeof b, forma, n);
    return b;
}

struct Ridotti : ::testing::Test {
    test::TempDataRoot d;
    RisultatoRidotto cerca(const std::string& k) { return cercaRidottoCatalogo(k, d.root()); }
    std::vector<std::string> s26(int n) {
        return cerca(chiave("R6N%02dF0G26V01", n)).TabellaRidotto;
    }
    TabellaLetta leggi(const std::vector<std::string>& s, int n) {
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(s, n, 6, e);
        EXPECT_TRUE(e.ok) << e.errori.front();
        return t;
    }
};

// Columns of the 2-if-6 table on 13 + i numbers.
const int kConteggi26[] = {2,  2,  2,  3,  3,  3,  3,  3,  4,  4,  4,  4,  4,  5,  5,  5,
                           5,  5,  7,  7,  7,  8,  9,  9,  10, 11, 11, 12, 13, 13, 14, 15,
                           15, 16, 17, 18, 19, 19, 20, 21, 22, 23, 23, 24, 25, 26, 27, 27,
                           28, 29, 30, 31, 31, 32, 34, 34, 35, 35, 38, 38, 40, 40, 43, 43,
                           45, 45, 48, 48, 50, 50, 53, 53, 55, 55, 58, 58, 60, 60};

const int kConteggi36[] = {2,   2,   2,   2,   4,   4,   5,   6,   7,   9,   10,  13,  15,
                           17,  20,  22,  25,  27,  31,  35,  39,  45,  49,  55,  59,  65,
                           70,  76,  83,  88,  94,  102, 109, 116, 123, 131, 138, 145, 153,
                           163, 174, 186, 200, 216, 227, 239, 253, 269, 283};

}  // namespace

TEST_F(Ridotti, TwoIfSixEveryKey) {
    for (int n = 13; n <= 90; ++n) {
        SCOPED_TRACE(n);
        auto r = cerca(chiave("R6N%02dF0G26V01", n));
        ASSERT_TRUE(r.trovato());
        const int massimo = kConteggi26[n - 13];
        // Where the groups are stated the count is the stated one.
        if (n <= 31 || n == 47 || n >= 64)
            EXPECT_EQ(r.conteggio, massimo);
        else
            EXPECT_LE(r.conteggio, massimo);
        for (const auto& s : r.TabellaRidotto) EXPECT_EQ(s.size(), 12u) << s;
        TabellaLetta t = leggi(r.TabellaRidotto, n);
        EXPECT_TRUE(inOrdineLessicografico(t));
        EXPECT_TRUE(garanziaTSeM(t, 2, 6));
        EXPECT_FALSE(garanziaTSeM(t, 2, 5));
        auto g = gradiPosizioni(t);
        const int minimo = *std::min_element(g.begin() + 1, g.begin() + n + 1);
        EXPECT_EQ(minimo > 0, n >= 26) << "every position used from 26 on";
        if (n >= 72) EXPECT_GE(minimo, 3);
    }
}

TEST_F(Ridotti, TwoIfSixTellingTables) {
    EXPECT_EQ(s26(13), (std::vector<std::string>{"1 2 3 7 1113", "3 5 6 9 1013"}));
    TabellaLetta t13 = leggi(s26(13), 13);
    for (int p : {4, 8, 12}) EXPECT_EQ(gradiPosizioni(t13)[static_cast<std::size_t>(p)], 0);
    EXPECT_EQ(Punteggio(t13, {1, 4, 5, 8, 12}), 1);
    EXPECT_EQ(s26(17).front(), "1 2 3 5 7 9 ");
    auto g30 = gradiPosizioni(leggi(s26(30), 30));
    for (int p = 1; p <= 30; ++p) EXPECT_EQ(g30[static_cast<std::size_t>(p)], 1);
    const auto a30 = s26(30), a31 = s26(31);
    for (const auto& c : a30) EXPECT_NE(std::find(a31.begin(), a31.end(), c), a31.end()) << c;
    // Degrees of the tables on runs of one length.
    for (auto [n, grado] : {std::pair{68, 3}, {70, 3}, {90, 4}}) {
        auto g = gradiPosizioni(leggi(s26(n), n));
        for (int p = 1; p <= n; ++p)
            EXPECT_EQ(g[static_cast<std::size_t>(p)], grado) << n << " " << p;
    }
    const auto a90 = s26(90);
    ASSERT_EQ(a90.size(), 60u);
    EXPECT_EQ(a90[0], "1 2 3 4 5 6 ");
    EXPECT_EQ(a90[11], "4 5 13141516");
    EXPECT_EQ(a90[12], "192021222324");
    EXPECT_EQ(a90.back(), "767785868788");
    // Odd tables 69..85 are the next even one lowered, past a first group of 13.
    const auto a73 = s26(73), a74 = s26(74);
    ASSERT_EQ(a73.size(), 40u);
    ASSERT_EQ(a74.size(), 40u);
    for (std::size_t i = 7; i < a73.size(); ++i) {
        std::vector<int> p;
        ASSERT_TRUE(posizioniColonna(a74[i], p));
        for (int& x : p) --x;
        EXPECT_EQ(a73[i], stringaColonna(p, true));
    }
    EXPECT_EQ(s26(71)[0], "1 2 6 7 8 13");
    EXPECT_EQ(s26(86)[6], "5 7 8 101112");
    // Without any column a table of the largest sizes loses its guarantee.
    for (int n : {72}) EXPECT_EQ(colonnaSuperflua(leggi(s26(n), n), 2, 6), -1) << n;
}

TEST_F(Ridotti, ThreeIfSixEveryKey) {
    for (int n = 10; n <= 58; ++n) {
        SCOPED_TRACE(n);
        const std::string k = chiave("R6N%02dF0G36V01", n);
        auto r = cerca(k);
        ASSERT_TRUE(r.trovato()) << r.messaggio;
        // A table above the count (from the catalogue index): its 3-if-4 part is
        // a table above its own count, or stands for a design of the stated size
        // that no search has reached.
        const int colonne = test::colonneSpedite(k, kConteggi36[n - 10]);
        EXPECT_GE(colonne, kConteggi36[n - 10]);
        ASSERT_EQ(r.conteggio, colonne);
        for (const auto& s : r.TabellaRidotto) EXPECT_EQ(s.size(), 12u) << s;
        TabellaLetta t = leggi(r.TabellaRidotto, n);
        EXPECT_TRUE(inOrdineLessicografico(t));
        EXPECT_TRUE(garanziaTSeM(t, 3, 6));
        EXPECT_FALSE(garanziaTSeM(t, 4, 6));
        EXPECT_FALSE(garanziaTSeM(t, 3, 5));
        EXPECT_FALSE(garanziaTSeM(t, 2, 2));
        EXPECT_EQ(garanziaTSeM(t, 2, 3), n == 18 || n >= 20);
        EXPECT_EQ(colonnaSuperflua(t, 3, 6), -1);
        // Position 7 stands in no column of the two-column tables.
        EXPECT_EQ(gradiPosizioni(t)[7] == 0, n <= 13);
        // No column in common with the 4-if-6 table of the same size.
        if (n <= 27) {
            auto q = cerca(chiave("R6N%02dF0G46V01", n));
            for (const auto& s : q.TabellaRidotto) {
                std::vector<int> p;
                ASSERT_TRUE(posizioniColonna(s, p));
                EXPECT_EQ(std::count(r.TabellaRidotto.begin(), r.TabellaRidotto.end(),
                                     stringaColonna(p, true)),
                          0);
            }
        }
    }
    // Of the tables on 10 to 44 only 10 and 11, 12 and 13, 29 and 32 share a
    // column: tables that hold the same part must place it apart.
    std::map<std::string, std::vector<int>> dove;
    for (int n = 10; n <= 44; ++n)
        for (const auto& s : cerca(chiave("R6N%02dF0G36V01", n)).TabellaRidotto)
            dove[s].push_back(n);
    for (const auto& [s, ns] : dove) {
        if (ns.size() < 2) continue;
        const std::vector<std::vector<int>> coppie = {{10, 11}, {12, 13}, {29, 32}};
        std::string dove_s;
        for (const int n : ns) dove_s += " " + std::to_string(n);
        EXPECT_TRUE(std::find(coppie.begin(), coppie.end(), ns) != coppie.end())
            << s << " in" << dove_s;
    }
    // From 45 on, neighbours share no column, nor do the tables on 52 to 56,
    // but 58 holds the 3-if-3 part of 57.
    std::map<int, std::set<std::string>> grandi;
    for (int n = 45; n <= 58; ++n) {
        const auto t = cerca(chiave("R6N%02dF0G36V01", n)).TabellaRidotto;
        grandi[n] = std::set<std::string>(t.begin(), t.end());
    }
    for (const auto& [n, a] : grandi)
        for (const auto& [o, b] : grandi) {
            const bool vicini = o == n + 1 && n != 57, insieme = n >= 52 && o > n && o <= 56;
            if (!vicini && !insieme) continue;
            for (const auto& s : a) EXPECT_EQ(b.count(s), 0u) << s << " in " << n << " and " << o;
        }
    // 56: its 3-if-3 part on the stated positions, so no column holds 1 and 2.
    for (const auto& s : grandi[56]) {
        std::vector<int> p;
        ASSERT_TRUE(posizioniColonna(s, p));
        EXPECT_FALSE(p[0] == 1 && p[1] == 2) << s;
    }
    // 57: the S(3,6,26) on 1..26 renamed onto the columns it opens with, then
    // the 3-if-4 table on 31 raised by 26, column for column.
    const auto t57 = cerca("R6N57F0G36V01").TabellaRidotto;
    ASSERT_EQ(t57.size(), 269u);
    EXPECT_EQ(std::vector<std::string>(t57.begin(), t57.begin() + 3),
              (std::vector<std::string>{"1 2 3 171821", "1 2 4 9 2324", "1 2 5 6 1319"}));
    EXPECT_EQ(t57[130], "272829383954");
    EXPECT_EQ(t57.back(), "444748495154");
    auto t10 = cerca("R6N10F0G36V01").TabellaRidotto;
    EXPECT_EQ(t10, (std::vector<std::string>{"1 2 3 4 6 10", "1 2 5 8 9 10"}));
    EXPECT_EQ(cerca("R6N11F0G36V01").TabellaRidotto[0], "1 2 5 8 9 10");
    EXPECT_EQ(cerca("R6N13F0G36V01").TabellaRidotto[1], "2 5 8 9 1012");
    EsitoVerifica e;
    EXPECT_EQ(Punteggio(LeggiTabella(t10, 10, 6, e), {3, 4, 5, 6, 7, 8}), 3);
}

// The columns the larger 3-if-6 tables show at their ends, and where their
// parts stand: each table's own renumbering of the parts it shares with others.
TEST_F(Ridotti, ThreeIfSixTellingRows) {
    struct Riga {
        int n, indice;  // from the end when negative (-1 the last)
        const char* colonna;
    };
    const Riga righe[] = {
        {20, 0, "1 2 4 6 1019"},  {20, 1, "1 2 10121619"},  {20, -1, "8 9 11131517"},
        {21, 0, "1 3 4 6 1220"},  {21, -1, "7 8 10111618"}, {22, 0, "1 2 7 101522"},
        {22, -1, "8 9 11121820"}, {23, 0, "1 2 3 202122"},  {23, -1, "8 1315181923"},
        {24, 0, "1 3 4 131518"},  {24, -1, "9 1119202324"}, {27, 0, "1 2 3 4 2226"},
        {27, -1, "142122242526"}, {30, 0, "1 4 6 141624"},  {30, -1, "182021232930"},
        {56, 0, "1 3 4 194050"},  {56, 1, "1 3 12153751"},  {56, 2, "1 3 29444648"},
        {56, -1, "404448515253"},
    };
    for (const Riga& r : righe) {
        const auto t = cerca(chiave("R6N%02dF0G36V01", r.n)).TabellaRidotto;
        ASSERT_GT(t.size(), 2u) << r.n;
        const std::size_t i = r.indice >= 0 ? static_cast<std::size_t>(r.indice)
                                            : t.size() - static_cast<std::size_t>(-r.indice);
        EXPECT_EQ(t[i], r.colonna) << r.n << " at " << r.indice;
    }
    // The column 29 has in common with 32, and the cut columns of 30: the
    // columns of its 3-if-3 part that keep four positions of the part each.
    const std::pair<int, const char*> tiene[] = {
        {29, "212425262728"}, {30, "1 6 7 101319"}, {30, "4 8 10142530"}, {30, "101617222430"}};
    for (const auto& [n, s] : tiene) {
        const auto t = cerca(chiave("R6N%02dF0G36V01", n)).TabellaRidotto;
        EXPECT_NE(std::find(t.begin(), t.end(), s), t.end()) << n << " " << s;
    }

    // The 3-if-3 part on its stated positions: as many columns within them as
    // the part has, every other column clear of them but the cut ones, which
    // keep four of them. The eight-position part is four columns, each the
    // eight less one of the stated pairs.
    struct Gruppo {
        int n;
        std::vector<int> posizioni;
        std::size_t colonne, tagliate;
        bool coppie;  // posizioni read two by two as the pairs
    };
    const Gruppo gruppi[] = {
        {19, {14, 16, 5, 15, 2, 6, 1, 18}, 4, 0, true},
        {20, {12, 16, 4, 6, 2, 19, 1, 10}, 4, 0, true},
        {23, {6, 7, 8, 9, 11, 13, 14, 15, 18, 19, 23}, 11, 0, false},
        {30, {1, 4, 6, 7, 8, 14, 16, 17, 19, 22, 24, 25}, 12, 3, false},
    };
    for (const Gruppo& g : gruppi) {
        SCOPED_TRACE(g.n);
        const std::set<int> dentro(g.posizioni.begin(), g.posizioni.end());
        std::set<std::set<int>> parte;
        std::size_t tagliate = 0;
        for (const auto& s : cerca(chiave("R6N%02dF0G36V01", g.n)).TabellaRidotto) {
            std::vector<int> p;
            ASSERT_TRUE(posizioniColonna(s, p));
            const auto quante =
                std::count_if(p.begin(), p.end(), [&](int x) { return dentro.count(x) > 0; });
            EXPECT_TRUE(quante == 0 || quante == 6 || (quante == 4 && g.tagliate > 0)) << s;
            if (quante == 6) parte.insert(std::set<int>(p.begin(), p.end()));
            tagliate += quante == 4;
        }
        EXPECT_EQ(parte.size(), g.colonne);
        EXPECT_EQ(tagliate, g.tagliate);
        if (!g.coppie) continue;
        for (std::size_t i = 0; i < g.posizioni.size(); i += 2) {
            std::set<int> meno = dentro;
            meno.erase(g.posizioni[i]);
            meno.erase(g.posizioni[i + 1]);
            EXPECT_EQ(parte.count(meno), 1u) << g.posizioni[i] << " " << g.posizioni[i + 1];
        }
    }
}
