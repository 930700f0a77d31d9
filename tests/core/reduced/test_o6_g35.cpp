// The six-number orthogonal 3-if-5 family (variant 01): every key against the
// figures it promises, the stated compositions and the tables' telling
// entries. A key whose table is not built answers "not available".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "core/reduced/catalogue/o6_g35.h"
#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

struct Voce {
    int n, colonne;
    const char *prima, *ultima;
};

// Interleaved tables (19 to 22, 24, 40 to 43) number their parts their own
// way: their first and last columns are this build's.
const Voce kVoci[] = {
    {9, 2, "1 2 3 4 5 6 ", "1 2 3 7 8 9 "},
    {11, 2, "1 2 3 4 5 6 ", "1 7 8 9 1011"},
    {12, 2, "1 2 3 4 5 6 ", "7 8 9 101112"},
    {13, 5, "1 2 3 4 5 6 ", "8 9 10111213"},
    {14, 5, "1 2 3 4 5 6 ", "9 1011121314"},
    {15, 7, "1 2 3 4 5 10", "5 6 7 111213"},
    {16, 8, "1 2 3 4 5 6 ", "111213141516"},
    {17, 11, "1 2 3 4 5 6 ", "121314151617"},
    {18, 12, "1 2 10151617", "6 9 10121415"},
    {19, 15, nullptr, nullptr},
    {20, 18, nullptr, nullptr},
    {21, 21, nullptr, nullptr},
    {22, 22, nullptr, nullptr},
    {23, 26, "1 3 5 7 1320", "111215161819"},
    {24, 30, nullptr, nullptr},
    {25, 34, nullptr, nullptr},
    {26, 39, nullptr, nullptr},
    {27, 45, "1 2 3 4 5 6 ", "161924252627"},
    {28, 49, "1 2 3 4 5 6 ", "202122242628"},
    {29, 55, "1 2 3 4 5 6 ", nullptr},
    {30, 61, nullptr, nullptr},
    {31, 68, "1 2 3 4 5 7 ", "222728293031"},
    {32, 74, nullptr, "172023262932"},
    {33, 80, nullptr, "182124273033"},
    {34, 86, nullptr, nullptr},
    {35, 92, nullptr, nullptr},
    {36, 96, nullptr, nullptr},
    {37, 108, "1 2 3 4 5 6", nullptr},
    {39, 121, "1 2 3 4 5 6", nullptr},
    {40, 125, nullptr, nullptr},
    {41, 137, nullptr, nullptr},
    {42, 148, nullptr, nullptr},
    {43, 154, nullptr, nullptr},
    {44, 154, "1 2 3 4 5 6 ", "353638394244"},
    {45, 181, "1 2 3 4 5 6 ", nullptr},
    {46, 193, "1 2 3 4 5 6 ", nullptr},
    {47, 207, nullptr, nullptr},
    {48, 207, "1 2 3 4 5 6 ", "373839414748"},
    {49, 234, nullptr, nullptr},
    {50, 246, nullptr, nullptr},
    {51, 260, nullptr, nullptr},
    {52, 260, nullptr, nullptr},
    {53, 297, "1 2 3 4 5 6 ", "474849505253"},
};

// Joined tables whose parts no search has given yet.
const std::set<int> kLasciate = {};
// Tables whose order follows their parts rather than the numeric one.
const std::set<int> kOrdineProprio = {17, 32, 33, 34, 45, 46, 47, 49, 50};

std::string chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O6N%02dF0G35V01", n);
    return b;
}

struct O6G35 : ::testing::Test {
    test::TempDataRoot d;
    RisultatoRidotto cerca(int n) { return cercaRidottoCatalogo(chiave(n), d.root()); }
    std::vector<std::string> stringhe(int n) {
        auto r = cerca(n);
        EXPECT_TRUE(r.trovato()) << n;
        return r.TabellaRidotto;
    }
    TabellaLetta leggi(int n) {
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(stringhe(n), n, 6, e);
        EXPECT_TRUE(e.ok) << e.errori.front();
        return t;
    }
};

}  // namespace

TEST_F(O6G35, EveryKeyKeepsItsFigures) {
    for (const Voce& v : kVoci) {
        SCOPED_TRACE(chiave(v.n));
        auto r = cerca(v.n);
        EXPECT_EQ(r.trovato(), !kLasciate.count(v.n));
        if (!r.trovato()) {
            EXPECT_EQ(r.esito, EsitoRidotto::NonDisponibile);
            EXPECT_TRUE(r.TabellaRidotto.empty());
            continue;
        }
        const auto& s = r.TabellaRidotto;
        const int colonne = test::colonneSpedite(chiave(v.n), v.colonne);
        ASSERT_EQ(r.conteggio, colonne);
        ASSERT_EQ(static_cast<int>(s.size()), colonne);
        if (v.prima) EXPECT_EQ(s.front(), v.prima);
        if (v.ultima) EXPECT_EQ(s.back(), v.ultima);
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_EQ(s[i].size(), i == 0 && (v.n == 37 || v.n == 39) ? 11u : 12u) << s[i];
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(s, v.n, 6, e);
        ASSERT_TRUE(e.ok) << e.errori.front();
        // 3 if 5 brings 1 if 2, 2 if 3, 2 if 4 and 3 if 6 with it.
        EXPECT_TRUE(garanziaTSeM(t, 3, 5));
        EXPECT_FALSE(garanziaTSeM(t, 3, 4));
        EXPECT_FALSE(garanziaTSeM(t, 4, 5));
        // Only the doubled affine plane on 18 gives 2 if 2.
        EXPECT_EQ(garanziaTSeM(t, 2, 2), v.n == 18);
        if (!kOrdineProprio.count(v.n)) EXPECT_TRUE(inOrdineLessicografico(t));
    }
}

TEST_F(O6G35, UnknownAndBorrowedKeys) {
    // No key for 38 numbers nor below 9.
    EXPECT_EQ(cercaRidottoCatalogo("O6N38F0G35V01", d.root()).esito, EsitoRidotto::NonTrovato);
    EXPECT_EQ(cercaRidottoCatalogo("O6N08F0G35V01", d.root()).esito, EsitoRidotto::NonTrovato);
    // Ten numbers: the 2-if-3 table's two columns.
    auto r = cercaRidottoCatalogo("O6N10F0G35V01", d.root());
    ASSERT_TRUE(r.trovato());
    ASSERT_EQ(r.conteggio, 2);
    std::vector<int> p;
    ASSERT_TRUE(posizioniColonna(r.TabellaRidotto[1], p));
    EXPECT_EQ(p, (std::vector<int>{1, 2, 7, 8, 9, 10}));
}

TEST_F(O6G35, TellingEntries) {
    // 32 and 33 end on the last two rows of D18A, its last column once: no
    // column stands twice.
    auto s32 = stringhe(32), s33 = stringhe(33);
    ASSERT_EQ(s32.size(), 73u);
    ASSERT_EQ(s33.size(), 79u);
    EXPECT_EQ(s32[71], "172022252730");
    EXPECT_EQ(s33[77], "182123262831");
    for (const auto* s : {&s32, &s33})
        EXPECT_EQ(std::set<std::string>(s->begin(), s->end()).size(), s->size());
    auto s45 = stringhe(45);
    EXPECT_EQ(s45[117], "242831333743");
    EXPECT_EQ(s45[118], "242830364042");
    auto s44 = stringhe(44), s46 = stringhe(46);
    EXPECT_EQ(s46[154], "232425264546");
    EXPECT_TRUE(std::equal(s44.begin(), s44.end(), s46.begin()));
    EXPECT_EQ(stringhe(50)[77], "1 2 3 4 2324");
    auto s52 = stringhe(52), s53 = stringhe(53);
    EXPECT_TRUE(std::equal(s52.begin(), s52.begin() + 131, s53.begin()));
    EXPECT_EQ(s53[131], "272829303153");
    EXPECT_EQ(stringhe(17)[2], "1 2 3 4 5 9 ");
    // 23 numbers: the joining column holds the four positions whose triples
    // the second part leaves out, and only it holds them.
    EsitoVerifica e;
    TabellaLetta t23 = LeggiTabella(stringhe(23), 23, 6, e);
    EXPECT_EQ(Molteplicita(t23, {4, 6, 11}), 1);
    EXPECT_EQ(Molteplicita(t23, {4, 6, 11, 23}), 1);
    // The 45-number table holds the 44-number one and 27 columns with 45.
    std::set<std::string> a44(s44.begin(), s44.end());
    int con45 = 0;
    for (const auto& c : s45) con45 += a44.count(c) ? 0 : 1;
    EXPECT_EQ(con45, 27);
}

TEST_F(O6G35, SharedPositionAndDisjointNeighbours) {
    TabellaLetta t43 = leggi(43), t44 = leggi(44);
    EXPECT_EQ(colonneInComune(t43, t44), 0);
    auto g = gradiPosizioni(t43);
    for (int p = 1; p <= 43; ++p) EXPECT_EQ(g[static_cast<std::size_t>(p)], p == 15 ? 42 : 21) << p;
    // The 49-number table is the 48-number one with 23..48 raised by one.
    auto s48 = stringhe(48), s49 = stringhe(49);
    std::set<std::string> a49(s49.begin(), s49.end());
    for (const auto& s : s48) {
        std::vector<int> p;
        ASSERT_TRUE(posizioniColonna(s, p));
        for (int& x : p)
            if (x >= 23) ++x;
        EXPECT_TRUE(a49.count(stringaColonna(p, true))) << s;
    }
}

TEST(O6G35Blocks, DesignsKeepTheirStatedFigures) {
    using namespace catalogue;
    // Every three positions in exactly one column: S(3,6,26) and the derived ones.
    auto leggi = [](const Colonne& c, int v) {
        EsitoVerifica e;
        auto t = LeggiTabella(formatta(c, true), v, 6, e);
        EXPECT_TRUE(e.ok) << e.errori.front();
        return t;
    };
    auto a26 = o6G35Blocco("A26");
    ASSERT_EQ(a26.size(), 130u);
    EXPECT_NE(std::find(a26.begin(), a26.end(), Colonna{2, 3, 7, 8, 15, 25}), a26.end());
    EXPECT_EQ(Molteplicita(leggi(a26, 26), {1, 2, 3}), 1);
    EXPECT_TRUE(garanziaTSeM(leggi(o6G35Blocco("B26"), 26), 3, 3));
    auto b26 = formatta(o6G35Blocco("B26"), true);
    EXPECT_EQ(b26[1], "1 2 7 121722");
    EXPECT_EQ(b26[2], "1 2 8 131823");
    for (auto [nome, v, c] : {std::tuple{"D8", 8, 4},
                              {"D9", 9, 7},
                              {"D11", 11, 11},
                              {"D18A", 18, 48},
                              {"D18B", 18, 48},
                              {"D21", 21, 77},
                              {"D23", 23, 104},
                              {"D25", 25, 130},
                              {"D27", 27, 167}}) {
        SCOPED_TRACE(nome);
        auto d = o6G35Blocco(nome);
        EXPECT_EQ(static_cast<int>(d.size()), c);
        EXPECT_TRUE(garanziaTSeM(leggi(d, v), 3, 3));
    }
    auto g21 = gradiPosizioni(leggi(o6G35Blocco("D21"), 21));
    for (int p = 1; p <= 21; ++p) EXPECT_EQ(g21[static_cast<std::size_t>(p)], 22);
    auto d23 = o6G35Blocco("D23");
    EXPECT_EQ(d23[40], (Colonna{2, 6, 9, 11, 15, 21}));
    EXPECT_EQ(d23[41], (Colonna{2, 6, 8, 14, 18, 20}));
}

// The repeated-hit variants: two blocks, every triple of a block in two or
// three columns, so five positions split three and two score three points in
// two or three columns.
TEST_F(O6G35, VariantsRepeatTheHit) {
    struct Variante {
        const char* chiave;
        int n, a, colonne, volte;
        const char *secondoBlocco, *ultima;
    };
    const Variante kVarianti[] = {
        {"O6N26F0G35V02", 26, 14, 64, 2, "151617181920", "212223242526"},
        {"O6N28F0G35V02", 28, 14, 84, 2, "151617182224", "212223252627"},
        {"O6N30F0G35V03", 30, 15, 140, 3, "161718192128", "232527282930"},
        {"O6N31F0G35V03", 31, 16, 166, 3, "171819212831", "232527282930"},
    };
    for (const auto& v : kVarianti) {
        SCOPED_TRACE(v.chiave);
        auto r = cercaRidottoCatalogo(v.chiave, d.root());
        ASSERT_TRUE(r.trovato());
        ASSERT_EQ(r.conteggio, v.colonne);
        const auto& s = r.TabellaRidotto;
        if (v.secondoBlocco) {
            // The first column of the second block follows the first block's.
            std::vector<int> p;
            std::size_t i = 0;
            while (posizioniColonna(s[i], p) && p.front() <= v.a) ++i;
            EXPECT_EQ(s[i], v.secondoBlocco);
        }
        if (v.ultima) EXPECT_EQ(s.back(), v.ultima);
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(s, v.n, 6, e);
        ASSERT_TRUE(e.ok) << e.errori.front();
        EXPECT_TRUE(inOrdineLessicografico(t));
        EXPECT_TRUE(garanziaTSeM(t, 3, 5));
        EXPECT_FALSE(garanziaTSeM(t, 3, 4));
        EXPECT_FALSE(garanziaTSeM(t, 2, 2));
        // Every triple of a block in at least `volte` columns; none across.
        for (int b = 0; b < 2; ++b) {
            const int da = b == 0 ? 1 : v.a + 1, a = b == 0 ? v.a : v.n;
            int minimo = 1000;
            for (int x = da; x <= a; ++x)
                for (int y = x + 1; y <= a; ++y)
                    for (int z = y + 1; z <= a; ++z)
                        minimo = std::min(minimo, Molteplicita(t, {x, y, z}));
            EXPECT_EQ(minimo, v.volte);
        }
        EXPECT_EQ(Molteplicita(t, {1, v.n}), 0);
    }
    // W14: the seven pairs in six columns, the others in seven.
    EsitoVerifica e;
    TabellaLetta w =
        LeggiTabella(catalogue::formatta(catalogue::o6G35Blocco("W14"), true), 14, 6, e);
    ASSERT_EQ(w.colonne.size(), 42u);
    const std::set<std::pair<int, int>> sei = {{1, 12}, {2, 8},  {3, 14}, {4, 7},
                                               {5, 10}, {6, 13}, {9, 11}};
    for (int x = 1; x <= 14; ++x)
        for (int y = x + 1; y <= 14; ++y)
            EXPECT_EQ(Molteplicita(w, {x, y}), sei.count({x, y}) ? 6 : 7) << x << " " << y;
    EXPECT_EQ(catalogue::formatta(catalogue::o6G35Blocco("W14"), true)[1], "1 2 3 5 6 12");
}

// 31 numbers, variant 03: W16 on 1..16 (every pair in exactly 12 columns,
// every triple in three or four) and w15b raised by 16.
TEST_F(O6G35, Variant31HoldsW16AndW15b) {
    auto r = cercaRidottoCatalogo("O6N31F0G35V03", d.root());
    ASSERT_TRUE(r.trovato());
    const auto& s = r.TabellaRidotto;
    ASSERT_EQ(s.size(), 166u);
    EXPECT_EQ(s[0], "1 2 3 4 5 12");
    EXPECT_EQ(s[1], "1 2 3 7 9 13");
    EsitoVerifica e;
    TabellaLetta t = LeggiTabella(s, 31, 6, e);
    ASSERT_TRUE(e.ok) << e.errori.front();
    auto g = gradiPosizioni(t);
    for (int p = 1; p <= 31; ++p) EXPECT_EQ(g[static_cast<std::size_t>(p)], p <= 16 ? 36 : 28) << p;
    int quattro = 0;
    for (int x = 1; x <= 16; ++x)
        for (int y = x + 1; y <= 16; ++y) {
            EXPECT_EQ(Molteplicita(t, {x, y}), 12) << x << " " << y;
            for (int z = y + 1; z <= 16; ++z) {
                const int m = Molteplicita(t, {x, y, z});
                EXPECT_TRUE(m == 3 || m == 4) << x << " " << y << " " << z;
                quattro += m == 4;
            }
        }
    EXPECT_EQ(quattro, 240);
    // w15b is the design of W15 (the 30-number table's first block) renumbered.
    auto w15b = catalogue::formatta(catalogue::o6G35Blocco("W15b"), true);
    ASSERT_EQ(w15b.size(), 70u);
    EXPECT_EQ(w15b[0], "1 2 3 5 1215");
    EXPECT_EQ(w15b[1], "1 2 3 6 9 10");
    EXPECT_EQ(w15b.back(), "7 9 11121314");
}

// The parts of the joined tables: every triple of their positions in a column
// but the named ones, which no column holds.
TEST(O6G35Blocks, PartsLeaveOutOnlyTheirNamedTriples) {
    using T = std::array<int, 3>;
    struct Parte {
        const char* nome;
        int v, colonne;
        std::vector<T> lasciate;
        const char* prima;
    };
    const Parte kParti[] = {
        {"H14", 14, 24, {{1, 5, 9}}, "1 2 3 4 5 6 "},
        {"H14b", 14, 24, {{3, 4, 6}}, "1 2 3 5 7 10"},
        {"H15", 15, 30, {{6, 8, 14}}, "1 2 3 9 1014"},
        {"H17", 17, 43, {{4, 5, 9}}, "1 2 3 4 5 7 "},
        {"P25",
         13,
         19,
         {{1, 9, 13}, {2, 9, 13}, {3, 9, 13}, {4, 9, 13}, {8, 9, 13}, {9, 11, 13}, {9, 12, 13}},
         nullptr},
        {"P26", 14, 24, {{1, 9, 14}, {2, 9, 14}}, nullptr},
    };
    for (const auto& p : kParti) {
        SCOPED_TRACE(p.nome);
        const auto c = catalogue::o6G35Blocco(p.nome);
        ASSERT_EQ(static_cast<int>(c.size()), p.colonne);
        const auto s = catalogue::formatta(c, true);
        if (p.prima) EXPECT_EQ(s.front(), p.prima);
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(s, p.v, 6, e);
        ASSERT_TRUE(e.ok) << e.errori.front();
        EXPECT_TRUE(inOrdineLessicografico(t));
        for (int x = 1; x <= p.v; ++x)
            for (int y = x + 1; y <= p.v; ++y)
                for (int z = y + 1; z <= p.v; ++z) {
                    const bool lasciata = std::find(p.lasciate.begin(), p.lasciate.end(),
                                                    T{x, y, z}) != p.lasciate.end();
                    EXPECT_EQ(Molteplicita(t, {x, y, z}) == 0, lasciata)
                        << x << " " << y << " " << z;
                }
    }
    // H14b is not H14 renumbered: their pair multiplicities differ.
    auto coppie = [](const char* nome) {
        EsitoVerifica e;
        TabellaLetta t =
            LeggiTabella(catalogue::formatta(catalogue::o6G35Blocco(nome), true), 14, 6, e);
        std::multiset<int> m;
        for (int x = 1; x <= 14; ++x)
            for (int y = x + 1; y <= 14; ++y) m.insert(Molteplicita(t, {x, y}));
        return m;
    };
    EXPECT_NE(coppie("H14"), coppie("H14b"));
}

// The joined tables: a left-out triple of a part lies only in joining columns,
// and the tables of 28 and 30 numbers turn into themselves by half a turn.
TEST_F(O6G35, JoinedTablesHoldTheirJoiningColumns) {
    struct Unita {
        int n;
        std::vector<const char*> giunte;
        std::vector<std::vector<int>> lasciate;
    };
    const Unita kUnite[] = {
        {25,
         {"3 5 11121825", "4 7 9 182225", "8 1016212325"},
         {{1, 18, 25},
          {2, 18, 25},
          {6, 18, 25},
          {13, 18, 25},
          {17, 18, 25},
          {18, 20, 25},
          {18, 24, 25}}},
        {26, {"4 9 18192123", "9 1415172425", "9 1416202226"}, {{1, 9, 14}, {2, 9, 14}}},
        {27, {"1 2 3 4 5 6 ", "2 1920212223", "161924252627"}, {{1, 2, 19}}},
        {28, {"1 5 9 151923"}, {{1, 5, 9}, {15, 19, 23}}},
        {29, {"1 5 9 202228"}, {{1, 5, 9}, {20, 22, 28}}},
        {30, {"6 8 14212329"}, {{6, 8, 14}, {21, 23, 29}}},
        {31, {"4 5 9 202123"}, {{4, 5, 9}, {20, 21, 23}}},
    };
    for (const auto& u : kUnite) {
        SCOPED_TRACE(u.n);
        const auto s = stringhe(u.n);
        std::set<std::string> giunte(u.giunte.begin(), u.giunte.end());
        for (const auto& g : giunte) EXPECT_NE(std::find(s.begin(), s.end(), g), s.end()) << g;
        for (const auto& l : u.lasciate)
            for (const auto& c : s) {
                std::vector<int> p;
                ASSERT_TRUE(posizioniColonna(c, p));
                if (std::includes(p.begin(), p.end(), l.begin(), l.end()))
                    EXPECT_TRUE(giunte.count(c)) << c;
            }
    }
    EXPECT_EQ(stringhe(28)[7], "1 5 9 151923");
    // Half a turn: p becomes p + 14 modulo 28 (p + 15 modulo 30).
    for (int n : {28, 30}) {
        const auto s = stringhe(n);
        std::set<std::string> tutte(s.begin(), s.end());
        for (const auto& c : s) {
            std::vector<int> p;
            ASSERT_TRUE(posizioniColonna(c, p));
            for (int& x : p) x = (x + n / 2 - 1) % n + 1;
            std::sort(p.begin(), p.end());
            EXPECT_TRUE(tutte.count(stringaColonna(p, true))) << n << " " << c;
        }
    }
    // The 28- and 29-number tables share H14 on 1..14.
    auto sotto15 = [&](int n) {
        std::set<std::string> out;
        for (const auto& c : stringhe(n)) {
            std::vector<int> p;
            if (posizioniColonna(c, p) && p.back() <= 14) out.insert(c);
        }
        return out;
    };
    EXPECT_EQ(sotto15(28), sotto15(29));
    EXPECT_EQ(sotto15(28).size(), 24u);
}

// Columns wholly below 10 are stored with 11 characters, every other with 12.
TEST_F(O6G35, VariantsStoreShortLiteralsBelowTen) {
    struct Corte {
        const char* chiave;
        std::map<std::size_t, std::string> brevi;
    };
    const Corte kCorti[] = {
        {"O6N30F0G35V03", {{1, "1 2 3 5 8 9"}, {37, "2 4 6 7 8 9"}}},
        {"O6N31F0G35V03", {{24, "1 4 6 7 8 9"}}},
    };
    for (const auto& c : kCorti) {
        SCOPED_TRACE(c.chiave);
        const auto s = cercaRidottoCatalogo(c.chiave, d.root()).TabellaRidotto;
        ASSERT_FALSE(s.empty());
        for (std::size_t i = 0; i < s.size(); ++i) {
            auto b = c.brevi.find(i);
            if (b != c.brevi.end())
                EXPECT_EQ(s[i], b->second) << i;
            else
                EXPECT_EQ(s[i].size(), 12u) << i << " " << s[i];
        }
    }
    // The 30- and 31-number tables end with the same column.
    EXPECT_EQ(cercaRidottoCatalogo("O6N30F0G35V03", d.root()).TabellaRidotto.back(),
              cercaRidottoCatalogo("O6N31F0G35V03", d.root()).TabellaRidotto.back());
}
