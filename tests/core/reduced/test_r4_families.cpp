// The four-number reduced families 1 if 4, 3 if 4 and 2 if 4: counts, the
// positions left out, the stored orders, the guarantee and no column to spare,
// and the three keys of each table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/dispatch.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

std::vector<std::string> tab(const char* tm, int n) {
    char b[32];
    std::snprintf(b, sizeof b, "R4N%02dF0G%sV01", n, tm);
    auto t = catalogue::tabellaCatalogo(b);
    return t ? *t : std::vector<std::string>{};
}

TabellaLetta Leggi(const std::vector<std::string>& t, int n) {
    EsitoVerifica e;
    TabellaLetta l = LeggiTabella(t, n, 4, e);
    EXPECT_TRUE(e.ok) << e.errori.front();
    return l;
}

std::vector<std::string> Cerca(const char* k) {
    test::TempDataRoot d;
    const auto r = cercaRidottoCatalogo(k, d.root());
    EXPECT_TRUE(r.trovato()) << k;
    return r.TabellaRidotto;
}

}  // namespace

TEST(R4G14, GroupsOfFourWithTheLastThirdFromTheEnd) {
    for (int c = 2; c <= 22; ++c) {
        SCOPED_TRACE(c);
        const auto t = tab("14", 4 * c);
        ASSERT_EQ(static_cast<int>(t.size()), c);
        for (const auto& s : t) EXPECT_EQ(s.size(), 8u) << s;
        const TabellaLetta l = Leggi(t, 4 * c + 3);
        EXPECT_EQ(l.colonne[static_cast<std::size_t>(std::max(2, c - 2) - 1)].back(), 4 * c);
        EXPECT_TRUE(garanziaTSeM(l, 1, 4));
        EXPECT_EQ(colonnaSuperflua(l, 1, 4), -1);
    }
    EXPECT_EQ(Cerca("R4N11F0G14V01"), (std::vector<std::string>{"1 2 3 4 ", "5 6 7 8 "}));
    EXPECT_EQ(Cerca("R4N12F0G14V01"),
              (std::vector<std::string>{"1 2 3 4 ", "9 101112", "5 6 7 8 "}));
    for (const char* k : {"R4N90F0G14V01", "R5N89F1G25V01", "R6N88F2G36V01"}) {
        const auto t = Cerca(k);
        ASSERT_EQ(t.size(), 22u);
        EXPECT_EQ(std::vector<std::string>(t.begin() + 19, t.end()),
                  (std::vector<std::string>{"85868788", "77787980", "81828384"}));
    }
    test::TempDataRoot d;
    EXPECT_EQ(cercaRidottoCatalogo("R4N07F0G14V01", d.root()).TabellaRidotto,
              (std::vector<std::string>{"1 2 3 4"}));
}

TEST(R4G34, TablesOn6To15) {
    const int conta[] = {3, 4, 6, 9, 14, 19, 26, 33, 42, 52};
    for (int n = 6; n <= 15; ++n) {
        SCOPED_TRACE(n);
        const auto t = tab("34", n);
        ASSERT_EQ(static_cast<int>(t.size()), conta[n - 6]);
        const TabellaLetta l = Leggi(t, n);
        EXPECT_TRUE(inOrdineLessicografico(l));
        EXPECT_TRUE(garanziaTSeM(l, 3, 4));
        EXPECT_EQ(colonnaSuperflua(l, 3, 4), -1);
        const auto g = gradiPosizioni(l);
        for (int p = 1; p <= n; ++p) EXPECT_GT(g[static_cast<std::size_t>(p)], 0);
    }
    // On 6, each of three sets of four finds three members in one column only.
    const TabellaLetta l6 = Leggi(tab("34", 6), 6);
    auto sole = [&](std::vector<int> s) {
        std::vector<int> dove;
        for (std::size_t j = 0; j < l6.colonne.size(); ++j) {
            int k = 0;
            for (int x : s) k += std::count(l6.colonne[j].begin(), l6.colonne[j].end(), x) > 0;
            if (k >= 3) dove.push_back(static_cast<int>(j));
        }
        return dove;
    };
    EXPECT_EQ(sole({1, 2, 3, 5}), std::vector<int>{0});
    EXPECT_EQ(sole({1, 3, 4, 5}), std::vector<int>{1});
    EXPECT_EQ(sole({2, 3, 4, 5}), std::vector<int>{2});
    EXPECT_EQ(sole({1, 2, 3, 6}), (std::vector<int>{0, 1, 2}));
    const auto t12 = tab("34", 12);
    EXPECT_EQ(t12[13], "2 7 9 12");
    EXPECT_EQ(t12[14], "2 101112");
    // 16 to 26: the count, every position used, the order and the guarantee;
    // 21, 23 and 25 (three blocks, every apex a Steiner system) also have no
    // column to spare.
    const int conta16[] = {64, 77, 93, 110, 128, 147, 173, 196, 231, 255, 295};
    int fatte = 0;
    for (int n = 16; n <= 26; ++n) {
        SCOPED_TRACE(n);
        const auto t = tab("34", n);
        if (t.empty()) continue;  // still searched for: "not available"
        ++fatte;
        ASSERT_EQ(static_cast<int>(t.size()), conta16[n - 16]);
        const TabellaLetta l = Leggi(t, n);
        EXPECT_TRUE(inOrdineLessicografico(l));
        EXPECT_TRUE(garanziaTSeM(l, 3, 4));
        const auto g = gradiPosizioni(l);
        for (int p = 1; p <= n; ++p) EXPECT_GT(g[static_cast<std::size_t>(p)], 0) << p;
        if (n == 21 || n == 23 || n == 25) EXPECT_EQ(colonnaSuperflua(l, 3, 4), -1);
    }
    EXPECT_GE(fatte, 11);
    for (const char* k : {"R4N26F0G34V01", "R5N26F1G45V01", "R6N26F2G56V01"}) {
        const auto t = Cerca(k);
        ASSERT_EQ(t.size(), 295u) << k;
        EXPECT_EQ(t.front(), "1 2 3 10") << k;
    }
}

TEST(R4G24, TablesOn7To26) {
    struct Riga {
        int n, c;
        const char* primo;
        const char* ultimo;
    };
    const Riga righe[] = {
        {7, 2, "1 2 3 4", "4 5 6 7"},     {8, 2, "1 2 3 4", "1 5 6 7"},
        {9, 2, "1 2 3 7", "4 5 6 8"},     {10, 3, "1 2 3 4", "1 8 9 10"},
        {11, 3, "1 2 3 4", "5 9 1011"},   {12, 3, "2 3 4 5", "9 101112"},
        {13, 5, "1 2 3 4", "10111213"},   {14, 5, "1 2 3 4", "6 121314"},
        {15, 7, "1 2 3 4", "12131415"},   {16, 7, "1 2 3 4", "13141516"},
        {17, 9, "1 2 3 4", "13141617"},   {18, 9, "1 2 3 4", "15161718"},
        {19, 11, "1 101119", "10151719"}, {20, 12, "1 2 3 4", "17181920"},
        {21, 14, "1 2 3 4", "18192021"},  {22, 15, "1 2 3 4", "19202122"},
        {23, 17, "1 2 3 4", "20212223"},  {24, 18, "3 4 5 6", "18192223"},
        {25, 19, "1 2 3 4", "13172223"},  {26, 26, "3 5 7 10", "23242526"},
    };
    for (const auto& r : righe) {
        SCOPED_TRACE(r.n);
        const auto t = tab("24", r.n);
        ASSERT_EQ(static_cast<int>(t.size()), r.c);
        EXPECT_EQ(t.front(), r.primo);
        EXPECT_EQ(t.back(), r.ultimo);
        const TabellaLetta l = Leggi(t, r.n);
        EXPECT_TRUE(garanziaTSeM(l, 2, 4));
        EXPECT_EQ(garanziaTSeM(l, 2, 3), r.n == 7 || r.n == 26);
        const auto g = gradiPosizioni(l);
        for (int p = 1; p <= r.n; ++p)
            EXPECT_EQ(g[static_cast<std::size_t>(p)] == 0,
                      (r.n == 8 && p == 8) || (r.n == 9 && p == 9))
                << p;
        const bool lex = r.n <= 11 || r.n == 13 || (r.n >= 15 && r.n <= 19);
        EXPECT_EQ(inOrdineLessicografico(l), lex);
    }
    for (const char* k : {"R4N07F0G24V01", "R5N07F1G35V01", "R6N07F2G46V01"})
        EXPECT_EQ(Cerca(k), (std::vector<std::string>{"1 2 3 4", "4 5 6 7"})) << k;
    test::TempDataRoot d;
    // The fixed numbers in front keep each field's blank: 12 characters.
    const auto r = apriRidProgramma("R6N09F2G46V01", 2, d.root());
    ASSERT_TRUE(r.trovato());
    EXPECT_EQ(r.TabellaRidotto, (std::vector<std::string>{"1 2 3 4 5 9 ", "1 2 6 7 8 10"}));
    EXPECT_EQ(cercaRidottoCatalogo("R4N06F0G24V01", d.root()).TabellaRidotto,
              (std::vector<std::string>{"1 2 3 4"}));
}

namespace {

// Groups of a table: positions linked by chains of columns (0 for none).
int Gruppi(const TabellaLetta& l) {
    std::vector<int> su(static_cast<std::size_t>(l.n + 1));
    for (int p = 0; p <= l.n; ++p) su[static_cast<std::size_t>(p)] = p;
    auto radice = [&](int p) {
        while (su[static_cast<std::size_t>(p)] != p) p = su[static_cast<std::size_t>(p)];
        return p;
    };
    for (const auto& c : l.colonne)
        for (int p : c) su[static_cast<std::size_t>(radice(p))] = radice(c.front());
    int g = 0;
    const auto gradi = gradiPosizioni(l);
    for (int p = 1; p <= l.n; ++p) g += gradi[static_cast<std::size_t>(p)] > 0 && radice(p) == p;
    return g;
}

// The columns of `t` within the positions of `s`, with position `da` read as `a`.
std::vector<std::vector<int>> Dentro(const TabellaLetta& t, std::vector<int> s, int da = 0,
                                     int a = 0) {
    std::vector<std::vector<int>> out;
    for (auto c : t.colonne) {
        if (!std::all_of(c.begin(), c.end(),
                         [&](int p) { return std::find(s.begin(), s.end(), p) != s.end(); }))
            continue;
        for (int& p : c)
            if (p == da) p = a;
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// 27 to 50: three sections, each pairwise joined, merged into fewer groups only
// by the crossing columns; growth by one position; shared section designs.
TEST(R4G24, TablesOn27To50BySections) {
    const int conta[] = {22, 24, 25, 27, 28, 29, 31, 32, 34, 35, 37, 38,
                         39, 44, 45, 46, 51, 52, 53, 58, 59, 60, 66, 67};
    std::map<int, TabellaLetta> t;
    for (int n = 27; n <= 50; ++n) {
        SCOPED_TRACE(n);
        const auto s = tab("24", n);
        ASSERT_EQ(static_cast<int>(s.size()), conta[n - 27]);
        const TabellaLetta l = Leggi(s, n);
        EXPECT_TRUE(inOrdineLessicografico(l));
        EXPECT_TRUE(garanziaTSeM(l, 2, 4));
        EXPECT_FALSE(garanziaTSeM(l, 2, 3));
        const auto g = gradiPosizioni(l);
        for (int p = 1; p <= n; ++p) EXPECT_GT(g[static_cast<std::size_t>(p)], 0) << p;
        const bool esatta = n == 39 || n == 42 || n == 45 || n == 48;
        EXPECT_EQ(incidenzeOltreUna(l) == 0, esatta);
        const bool due = n == 28 || n == 40 || n == 43 || n == 44 || n == 47 || n == 49;
        EXPECT_EQ(Gruppi(l), n == 30 || n == 46 ? 1 : due ? 2 : 3);
        t.emplace(n, l);
    }
    // The crossing columns as they stand, the 40-number table first with its own.
    EXPECT_EQ(tab("24", 40).front(), "1 2 3940");
    for (auto [n, c] :
         {std::pair{28, "8 9 1826"}, std::pair{30, "3 4 2126"}, std::pair{43, "1 2 1425"},
          std::pair{44, "14253438"}, std::pair{46, "1 2 3746"}, std::pair{47, "2 3 4 32"},
          std::pair{49, "39404149"}}) {
        const auto s = tab("24", n);
        EXPECT_NE(std::find(s.begin(), s.end(), c), s.end()) << n << " " << c;
    }
    // Growth: 40, 46 and 49 hold the table one smaller and five or six columns more.
    for (int n : {40, 46, 49}) {
        const auto a = tab("24", n - 1), b = tab("24", n);
        for (const auto& c : a) EXPECT_NE(std::find(b.begin(), b.end(), c), b.end()) << n << c;
    }
    // One design per shared section: Y of 33 is Y of 36 with 1 for 36, Z of 36
    // is Z of 38 with 1 for 37, X of 16 positions the same from 42 to 48.
    const std::vector<int> y13 = {2, 5, 6, 8, 13, 14, 19, 23, 24, 25, 27, 31, 36};
    std::vector<int> y33 = y13;
    y33.back() = 1;
    EXPECT_EQ(Dentro(t.at(33), y33), Dentro(t.at(36), y13, 36, 1));
    EXPECT_EQ(Dentro(t.at(35), y33), Dentro(t.at(42), y13, 36, 1));
    const std::vector<int> z13 = {3, 4, 7, 9, 12, 17, 26, 28, 29, 32, 34, 35, 37};
    std::vector<int> z36 = z13;
    z36.back() = 1;
    EXPECT_EQ(Dentro(t.at(36), z36), Dentro(t.at(38), z13, 37, 1));
    const std::vector<int> x16 = {1, 10, 11, 15, 16, 18, 20, 21, 22, 30, 33, 38, 39, 40, 41, 42};
    EXPECT_EQ(Dentro(t.at(42), x16).size(), 20u);
    EXPECT_EQ(Dentro(t.at(42), x16), Dentro(t.at(48), x16));
    // The 41-number X of 15 positions: position 1 in six columns, the others in five.
    const auto g41 = gradiPosizioni(t.at(41));
    EXPECT_EQ(g41[1], 6);
    EXPECT_EQ(g41[10], 5);
}

// 51 to 90: a leading group on 1..k (16: the affine plane in its coordinates),
// then one trailing layout, the same list in every table that has it; from 76
// three runs of designs moved along.
TEST(R4G24, TablesOn51To90ByLeadingGroupAndLayout) {
    const int conta[] = {71,  74,  77,  79,  84,  86,  90,  93,  96,  98,  103, 105, 109, 113,
                         115, 117, 124, 126, 128, 135, 137, 139, 146, 148, 150, 159, 161, 163,
                         172, 174, 176, 185, 187, 189, 199, 201, 204, 213, 216, 219};
    int fatte = 0;
    std::map<int, std::vector<std::string>> t;
    for (int n = 51; n <= 90; ++n) {
        SCOPED_TRACE(n);
        const auto s = tab("24", n);
        if (s.empty()) continue;  // a design still searched for: "not available"
        ++fatte;
        ASSERT_EQ(static_cast<int>(s.size()), conta[n - 51]);
        const TabellaLetta l = Leggi(s, n);
        EXPECT_TRUE(inOrdineLessicografico(l));
        EXPECT_TRUE(garanziaTSeM(l, 2, 4));
        EXPECT_FALSE(garanziaTSeM(l, 2, 3));
        EXPECT_EQ(Gruppi(l), n == 53 ? 2 : 3);
        const auto g = gradiPosizioni(l);
        for (int p = 1; p <= n; ++p) EXPECT_GT(g[static_cast<std::size_t>(p)], 0) << p;
        const bool piano = n <= 63 && n != 58 && n != 61 && n != 62;
        EXPECT_EQ(s.front().substr(0, 4), "1 2 ");
        if (piano) {
            EXPECT_EQ(s.front(), "1 2 8 16");
            EXPECT_EQ(s[10], "3 5 6 11");
            EXPECT_EQ(s[11], "3 101316");
            EXPECT_EQ(s[19], "11121516");
        }
        t.emplace(n, s);
    }
    EXPECT_EQ(fatte, 40);  // every table of 51 to 90 answers
    // One layout, two leading groups: the trailing columns of 58, 61 and 62 are
    // those of 56, 59 and 60 raised by two.
    auto coda = [&](int n, int k) {
        catalogue::Colonne c;
        for (const auto& s : t.at(n)) {
            catalogue::Colonna x = catalogue::col(s);
            if (x.front() > k) c.push_back(x);
        }
        return c;
    };
    struct Coppia {
        int a, ka, b, kb;
    };
    for (auto [a, ka, b, kb] :
         {Coppia{56, 16, 58, 18}, Coppia{59, 16, 61, 18}, Coppia{60, 16, 62, 18},
          Coppia{60, 16, 64, 20}, Coppia{64, 20, 66, 22}, Coppia{63, 16, 68, 21},
          Coppia{70, 20, 71, 21}, Coppia{70, 20, 72, 22}, Coppia{72, 22, 75, 25}})
        if (t.count(a) && t.count(b))
            EXPECT_EQ(catalogue::Alza(coda(a, ka), kb - ka), coda(b, kb)) << b;
    // One leading group per k: 65, 68 and 71 share their first 37 columns.
    for (int n : {68, 71})
        if (t.count(65) && t.count(n))
            EXPECT_EQ(std::vector<std::string>(t.at(65).begin(), t.at(65).begin() + 37),
                      std::vector<std::string>(t.at(n).begin(), t.at(n).begin() + 37));
    // The stated twice- and four-times-joined pairs of some groups.
    auto volte = [&](int n, int a, int b) { return Molteplicita(Leggi(t.at(n), n), {a, b}); };
    EXPECT_EQ(volte(58, 1, 8), 2);
    EXPECT_EQ(volte(58, 13, 15), 2);
    EXPECT_EQ(volte(58, 1, 2), 1);
    EXPECT_EQ(volte(51, 17, 23), 2);
    EXPECT_EQ(volte(51, 49, 51), 2);
    EXPECT_EQ(volte(51, 17, 18), 1);
    EXPECT_EQ(volte(57, 29, 57), 3);
    EXPECT_EQ(volte(57, 50, 54), 2);
    EXPECT_EQ(volte(57, 27, 52), 4);
    EXPECT_EQ(volte(55, 55, 46), 2);
    // 53: one trailing group of two sections, joined only by "18253035".
    EXPECT_EQ(volte(53, 18, 30), 1);
    EXPECT_EQ(volte(53, 17, 30), 0);
    EXPECT_EQ(volte(53, 18, 25), 1);
    EXPECT_EQ(volte(53, 17, 44), 2);
    EXPECT_EQ(gradiPosizioni(Leggi(t.at(53), 53))[35], 7);
    EXPECT_EQ(volte(55, 45, 53), 2);
    EXPECT_EQ(volte(59, 23, 56), 4);
    EXPECT_EQ(volte(60, 44, 57), 4);
    EXPECT_EQ(volte(63, 28, 52), 4);
    EXPECT_EQ(volte(66, 3, 12), 4);
    EXPECT_EQ(volte(64, 20, 15), 2);
    EXPECT_EQ(volte(64, 16, 2), 2);
    EXPECT_EQ(volte(64, 1, 2), 1);
    EXPECT_EQ(volte(65, 13, 19), 2);
    EXPECT_EQ(volte(65, 16, 20), 2);
    EXPECT_EQ(gradiPosizioni(Leggi(t.at(65), 65))[13], 8);
    // 73: the 23 twice-joined pairs close into the stated cycle, 18 back to 1.
    EXPECT_EQ(volte(73, 1, 12), 2);
    EXPECT_EQ(volte(73, 18, 1), 2);
    EXPECT_EQ(volte(73, 1, 3), 1);
    EXPECT_EQ(incidenzeOltreUna(Leggi(t.at(75), 75)), 0);
    // 78: two 25-position exact coverings and the 28-position one; 84 three of
    // those; 88 the 30-position covering twice (15 pairs twice each) around one.
    EXPECT_EQ(incidenzeOltreUna(Leggi(t.at(78), 78)), 0);
    EXPECT_EQ(incidenzeOltreUna(Leggi(t.at(84), 84)), 0);
    EXPECT_EQ(incidenzeOltreUna(Leggi(t.at(88), 88)), 30);
    EXPECT_EQ(volte(88, 1, 28), 2);
    EXPECT_EQ(volte(88, 59, 86), 2);
    EXPECT_EQ(std::vector<std::string>(t.at(84).begin(), t.at(84).begin() + 126),
              std::vector<std::string>(t.at(86).begin(), t.at(86).begin() + 126));
    EXPECT_EQ(coda(84, 56), catalogue::Alza(coda(81, 53), 3));
    // The 27-position design: 80 and 82 open with the same 61 columns, 82 holds
    // them again raised by 27; its position 4 in ten columns.
    EXPECT_EQ(std::vector<std::string>(t.at(80).begin(), t.at(80).begin() + 61),
              std::vector<std::string>(t.at(82).begin(), t.at(82).begin() + 61));
    EXPECT_EQ(coda(82, 54), catalogue::Alza(coda(84, 56), -2));
    EXPECT_EQ(gradiPosizioni(Leggi(t.at(82), 82))[31], 10);
    EXPECT_EQ(incidenzeOltreUna(Leggi(t.at(82), 82)), 30);
    // One list per design: 74 and 76 open with the same 48 columns, which 77
    // holds raised by 25.
    if (t.count(74) && t.count(76) && t.count(77)) {
        EXPECT_EQ(std::vector<std::string>(t.at(74).begin(), t.at(74).begin() + 48),
                  std::vector<std::string>(t.at(76).begin(), t.at(76).begin() + 48));
        catalogue::Colonne a, b;
        for (int i = 0; i < 48; ++i)
            a.push_back(catalogue::col(t.at(74)[static_cast<std::size_t>(i)]));
        for (int i = 50; i < 98; ++i)
            b.push_back(catalogue::col(t.at(77)[static_cast<std::size_t>(i)]));
        EXPECT_EQ(catalogue::Alza(a, 25), b);
        EXPECT_EQ(volte(74, 13, 24), 2);
        EXPECT_EQ(volte(74, 1, 2), 1);
    }
    if (t.count(77)) {
        // The 28-position exact covering at offset 49: every position in nine columns.
        const TabellaLetta l = Leggi(t.at(77), 77);
        EXPECT_EQ(gradiPosizioni(l)[50], 9);
        EXPECT_EQ(Molteplicita(l, {50, 77}), 1);
    }
    // 54: two planes and the 22-position design, whose one pair is in four columns.
    EXPECT_EQ(incidenzeOltreUna(Leggi(t.at(54), 54)), 3);
    EXPECT_EQ(gradiPosizioni(Leggi(t.at(63), 63))[18], 8);  // the 25-position exact covering
}

// The runs of 76 to 90: the columns of the shared 28- and 31-position designs
// at the elements where each table shows them (one list, moved along or
// renumbered onto the table's positions), and the three keys of the largest.
TEST(R4G24, RunsOn76To90ShowTheirDesignsColumns) {
    struct Riga {
        int n, elemento;
        const char* colonna;
    };
    const Riga righe[] = {
        {76, 97, "49506271"},  {76, 98, "49515357"},  {76, 159, "66697276"}, {77, 99, "50516372"},
        {77, 161, "67707377"}, {78, 101, "51526473"}, {78, 102, "51535559"}, {78, 163, "68717478"},
        {81, 1, "1 2 1423"},   {81, 2, "1 3 5 9"},    {81, 63, "18212428"},  {81, 176, "71747781"},
        {83, 1, "1 2 1423"},   {83, 2, "1 3 5 9"},    {83, 63, "18212428"},  {83, 64, "29304551"},
        {83, 124, "49525455"}, {83, 125, "56576978"}, {83, 187, "73767983"}, {84, 2, "1 3 5 9"},
        {84, 64, "29304251"},  {84, 65, "29313337"},  {84, 126, "46495256"}, {84, 127, "57587079"},
        {84, 189, "74778084"}, {86, 127, "57587983"}, {86, 201, "76787980"}, {87, 1, "1 2 1423"},
        {87, 2, "1 3 5 9"},    {87, 5, "1 7 2127"},   {87, 6, "1 102628"},   {87, 63, "18212428"},
        {87, 64, "29304251"},  {87, 126, "46495256"}, {87, 127, "57587680"}, {87, 204, "79808284"},
        {89, 1, "1 2 2327"},   {89, 75, "20222324"},  {89, 76, "31324453"},  {89, 138, "48515458"},
        {89, 139, "59607882"}, {89, 216, "81828486"}, {90, 1, "1 2 3738"},   {90, 4, "1 2 4344"},
        {90, 5, "1 5 6 7"},    {90, 19, "3 4 8 9"},   {90, 22, "3 4 1415"},  {90, 36, "4 343536"},
        {90, 120, "22283335"}, {90, 156, "49525559"}, {90, 157, "63648687"}, {90, 219, "87888990"},
    };
    std::map<int, std::vector<std::string>> t;
    for (const auto& r : righe) {
        if (!t.count(r.n)) t.emplace(r.n, tab("24", r.n));
        const auto& s = t.at(r.n);
        ASSERT_GE(s.size(), static_cast<std::size_t>(r.elemento)) << r.n;
        EXPECT_EQ(s[static_cast<std::size_t>(r.elemento - 1)], r.colonna)
            << r.n << " " << r.elemento;
    }
    // The pair in four columns of the 31-position design, at offsets 56 and 58.
    auto ha = [&](int n, const char* c) {
        const auto& s = t.at(n);
        return std::find(s.begin(), s.end(), c) != s.end();
    };
    for (const char* c : {"57617484", "61657374", "61667483", "61687274"})
        EXPECT_TRUE(ha(87, c)) << c;
    for (const char* c : {"59637686", "63677576", "63687685", "63707476"})
        EXPECT_TRUE(ha(89, c)) << c;
    // 87 opens with the 126 columns of 86, 89 with the 138 of 88; 89 closes
    // with the last group of 87 raised by two.
    for (auto [a, b, k] : {std::tuple{86, 87, 126}, std::tuple{88, 89, 138}}) {
        const auto x = tab("24", a), y = tab("24", b);
        ASSERT_GE(y.size(), static_cast<std::size_t>(k));
        EXPECT_EQ(std::vector<std::string>(x.begin(), x.begin() + k),
                  std::vector<std::string>(y.begin(), y.begin() + k))
            << b;
    }
    catalogue::Colonne g87, g89;
    for (int i = 126; i < 204; ++i)
        g87.push_back(catalogue::col(t.at(87)[static_cast<std::size_t>(i)]));
    for (int i = 138; i < 216; ++i)
        g89.push_back(catalogue::col(t.at(89)[static_cast<std::size_t>(i)]));
    EXPECT_EQ(catalogue::Alza(g87, 2), g89);
    // 90: two renumbered copies of the 31-position design, group 1 on 1, 2,
    // 5 to 7 and 37 to 62 and group 2 on 3, 4 and 8 to 36, each filling the
    // element ranges the numeric order gives them; their pairs 1 2 and 3 4 in
    // four columns; the 28-position design renumbered, sharing no column with
    // it moved by 62.
    const TabellaLetta l90 = Leggi(t.at(90), 90);
    auto gruppo90 = [](int p) {
        return p >= 63 ? 3 : (p <= 2 || (p >= 5 && p <= 7) || p >= 37) ? 1 : 2;
    };
    for (std::size_t i = 0; i < l90.colonne.size(); ++i) {
        const int e = static_cast<int>(i) + 1;
        const int atteso = e <= 18 || (e >= 37 && e <= 60) || (e >= 121 && e <= 156) ? 1
                           : e <= 120                                                ? 2
                                                                                     : 3;
        for (int p : l90.colonne[i]) EXPECT_EQ(gruppo90(p), atteso) << e << " " << p;
    }
    EXPECT_EQ(Molteplicita(l90, {1, 2}), 4);
    EXPECT_EQ(Molteplicita(l90, {3, 4}), 4);
    EXPECT_EQ(Molteplicita(l90, {1, 3}), 0);
    EXPECT_EQ(Molteplicita(l90, {2, 4}), 0);
    EXPECT_EQ(incidenzeOltreUna(l90), 6);
    catalogue::Colonne mosso, g3;
    const auto t84 = tab("24", 84);  // the 28-position design at offset 56
    for (int i = 126; i < 189; ++i)
        mosso.push_back(catalogue::col(t84[static_cast<std::size_t>(i)]));
    mosso = catalogue::Alza(mosso, 6);
    for (int i = 156; i < 219; ++i)
        g3.push_back(catalogue::col(t.at(90)[static_cast<std::size_t>(i)]));
    for (const auto& c : g3) EXPECT_EQ(std::find(mosso.begin(), mosso.end(), c), mosso.end());
    for (const char* k : {"R4N90F0G24V01", "R5N90F1G35V01", "R6N90F2G46V01"}) {
        const auto r = Cerca(k);
        ASSERT_EQ(r.size(), 219u) << k;
    }
    // The only columns on positions 1 to 9 (the seven-character strings),
    // with their elements.
    using Corte = std::vector<std::pair<int, std::string>>;
    const Corte nessuna, g28 = {{2, "1 3 5 9"}}, g27 = {{10, "2 3 5 7"}};
    const std::map<int, Corte> corte = {{77, nessuna},
                                        {78, nessuna},
                                        {80, g27},
                                        {81, g28},
                                        {82, g27},
                                        {83, g28},
                                        {84, g28},
                                        {85, g28},
                                        {86, g28},
                                        {87, g28},
                                        {88, nessuna},
                                        {89, nessuna},
                                        {90, {{5, "1 5 6 7"}, {19, "3 4 8 9"}}}};
    for (const auto& [n, attese] : corte) {
        const auto s = tab("24", n);
        Corte viste;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i].size() == 7) viste.emplace_back(static_cast<int>(i) + 1, s[i]);
        EXPECT_EQ(viste, attese) << n;
    }
}

// Every key of the five four-number families in the four-number index, with
// no, one and two fixed numbers, reaches the one table of its core.
TEST(FourNumberKeys, EachKeyReachesOneTable) {
    const auto& ix = catalogue::Indici()[catalogue::Quattro];
    struct Famiglia {
        char l;
        int t, m, da, a;
        int tabellaDa, tabellaA;
    };
    const Famiglia famiglie[] = {{'O', 2, 3, 6, 85, 6, 85},
                                 {'O', 3, 3, 5, 20, 5, 20},
                                 {'R', 1, 4, 8, 90, 8, 90},
                                 {'R', 3, 4, 6, 26, 6, 26},
                                 {'R', 2, 4, 7, 90, 7, 90}};
    int chiavi = 0;
    for (const auto& f : famiglie)
        for (int n = f.da; n <= f.a; ++n)
            for (int F = 0; F <= 2; ++F) {
                if (f.t == 1 && n + F > 90) continue;
                char k[32], nome[32];
                std::snprintf(k, sizeof k, "%c%dN%02dF%dG%d%dV01", f.l, 4 + F, n, F, f.t + F,
                              f.m + F);
                const int tn = f.t == 1 ? std::min(88, n / 4 * 4) : n;
                std::snprintf(nome, sizeof nome, "%c4N%02dF0G%d%dV01", f.l, tn, f.t, f.m);
                const catalogue::Voce* v = ix.cerca(k);
                if (f.t == 2 && f.m == 3 && n == 19) {
                    EXPECT_EQ(v, nullptr) << k;
                    continue;
                }
                ASSERT_NE(v, nullptr) << k;
                EXPECT_EQ(v->tipo, catalogue::Produttore::Tabella) << k;
                EXPECT_EQ(v->tabella, nome) << k;
                ++chiavi;
            }
    EXPECT_GT(chiavi, 800);
}
