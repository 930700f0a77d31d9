// The six-number orthogonal 3-if-4 family (9 to 39 numbers): every key against
// the figures it promises, the quoted tables string for string, and the stated
// builds of the tables that have one. A key whose table is not built yet must
// answer "not available", never an empty table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

enum class Ordine { Elencato, Crescente, UltimaPosizione };

struct Voce {
    int n, colonne;
    std::array<int, 6> curva;
    int usoMin, usoMax;
    Ordine ordine;
    const char *prima, *ultima;
};

constexpr std::array<int, 6> kPiccole{1, 1, 2, 3, 3, 4};
constexpr std::array<int, 6> kCurva{1, 2, 2, 3, 3, 3};

const Voce kVoci[] = {
    {9, 3, kPiccole, 1, 3, Ordine::Elencato, "1 2 3 4 6 9 ", "1 2 5 7 8 9 "},
    {10, 4, kPiccole, 1, 3, Ordine::Elencato, "1 3 4 5 7 10", "1 2 4 6 8 9 "},
    {11, 5, kPiccole, 2, 3, Ordine::Elencato, "1 2 4 5 6 7 ", "1 2 3 7 9 11"},
    {12, 6, kCurva, 3, 3, Ordine::Elencato, "4 6 7 9 1011", "1 4 5 9 1011"},
    {13, 9, kCurva, 4, 5, Ordine::Elencato, "2 5 6 7 1012", "4 6 7 8 1013"},
    {14, 11, kCurva, 4, 5, Ordine::Elencato, "1 2 4 5 7 8 ", "7 8 9 101314"},
    {15, 14, kCurva, 5, 6, Ordine::Crescente, "1 2 4 8 1115", "4 7 8 101115"},
    {16, 16, kCurva, 6, 6, Ordine::Crescente, "1 2 3 7 8 12", "8 9 11121315"},
    {17, 20, kCurva, 7, 8, Ordine::Crescente, "1 2 3 101516", "7 8 12151617"},
    // From here on the usage is the stored tables' and binds no substitute.
    {18, 24, kCurva, 0, 0, Ordine::Crescente, "1 2 5 8 1015", "7 9 11121315"},
    {19, 30, kCurva, 0, 0, Ordine::Crescente, "1 2 4 5 1416", "8 1011131617"},
    {20, 35, kCurva, 0, 0, Ordine::Crescente, "1 2 3 6 1719", "8 9 12141920"},
    {21, 40, kCurva, 0, 0, Ordine::Crescente, "1 2 4 131417", "111213141921"},
    {22, 46, kCurva, 0, 0, Ordine::Crescente, "1 2 3 6 7 12", "101118192022"},
    {23, 54, kCurva, 0, 0, Ordine::Crescente, "1 2 3 9 1113", "101112131820"},
    {24, 61, kCurva, 0, 0, Ordine::Crescente, "1 2 6 172224", "151617181922"},
    {25, 68, kCurva, 0, 0, Ordine::Crescente, "1 2 3 122223", "131820222425"},
    {26, 76, kCurva, 0, 0, Ordine::Crescente, "1 2 4 8 1316", "151921232426"},
    {27, 86, kCurva, 0, 0, Ordine::Crescente, "1 2 4 5 1925", "141619202127"},
    {28, 97, kCurva, 0, 0, Ordine::Crescente, "1 2 4 9 1022", "141617212226"},
    {29, 109, kCurva, 0, 0, Ordine::Crescente, "1 2 4 5 1329", "141720212223"},
    {30, 123, kCurva, 0, 0, Ordine::Crescente, "1 2 3 9 1011", "152022272830"},
    {31, 139, kCurva, 0, 0, Ordine::Crescente, "1 2 3 121328", "182122232528"},
    {32, 153, kCurva, 0, 0, Ordine::Crescente, "1 2 4 6 1920", "192122242526"},
    {33, 174, kCurva, 0, 0, Ordine::Crescente, "1 2 5 8 1726", "192223273132"},
    {34, 188, kCurva, 0, 0, Ordine::UltimaPosizione, "2 4 5 6 9 10", "6 7 8 323334"},
    {35, 198, kCurva, 0, 0, Ordine::Crescente, "1 2 5 6 9 11", "242527293133"},
    {36, 219, kCurva, 0, 0, Ordine::Crescente, "1 2 3 5 1421", "212223242932"},
    {37, 239, kCurva, 0, 0, Ordine::Crescente, "1 2 3 101113", "252728293237"},
    {38, 255, kCurva, 0, 0, Ordine::Crescente, "1 2 3 122223", "202225263536"},
    {39, 264, kCurva, 0, 0, Ordine::Crescente, "1 2 3 4 1925", "212324253137"},
};

// The telling columns of the larger tables at their element numbers
// (negative counts from the end).
struct Riga {
    int n, elemento;
    const char* stringa;
};
const Riga kRighe[] = {
    {18, 2, "1 2 6 121415"}, {18, 3, "1 2 8 121417"}, {18, -2, "7 8 10121618"},
    {19, 2, "1 2 6 101119"}, {19, 3, "1 3 8 9 1314"}, {19, -2, "7 8 10131819"},
    {20, 2, "1 2 3 7 1617"}, {20, 3, "1 2 5 7 1319"}, {20, -2, "8 9 11131517"},
    {21, 2, "1 2 6 111819"}, {21, 3, "1 3 4 5 1519"}, {21, -2, "9 1011151621"},
    {22, 2, "1 2 5 6 1314"}, {22, 3, "1 2 7 151622"}, {22, -2, "7 9 14151821"},
    {23, 2, "1 2 6 172023"}, {23, 3, "1 3 9 101621"}, {23, -2, "9 1417182122"},
    {24, 2, "1 2 7 121417"}, {24, 3, "1 3 4 101115"}, {24, -2, "101216172223"},
    {25, 2, "1 2 5 202324"}, {25, 3, "1 2 6 9 2123"}, {25, -2, "131416192325"},
    {26, 2, "1 2 5 9 1724"}, {26, 3, "1 2 5 161821"}, {26, -2, "131618202125"},
    {27, 2, "1 2 6 9 1119"}, {27, 3, "1 2 10212223"}, {27, -2, "131920212326"},
    {28, 2, "1 2 7 101517"}, {28, 3, "1 2 11142024"}, {28, -2, "141516192028"},
    {29, 2, "1 2 6 212628"}, {29, 3, "1 2 14162324"}, {29, -2, "131421242829"},
    {30, 2, "1 2 3 9 1420"}, {30, 3, "1 2 3 9 1516"}, {30, -2, "151619222629"},
    {31, 2, "1 2 3 142129"}, {31, 3, "1 2 3 152527"}, {31, -2, "152425273031"},
    {32, 2, "1 2 6 172325"}, {32, 3, "1 2 7 132029"}, {32, -2, "182324262830"},
    {33, 2, "1 2 6 122223"}, {33, 3, "1 2 9 101820"}, {33, -2, "171921222429"},
    {34, 2, "3 5 7 8 9 10"}, {34, 3, "2 4 5 6 1112"}, {34, -2, "4 5 6 163334"},
    {35, 2, "1 2 5 102226"}, {35, 3, "1 2 6 131627"}, {35, -2, "232426273435"},
    {36, 2, "1 2 4 8 1823"}, {36, 3, "1 2 5 7 1624"}, {36, -2, "202123242534"},
    {37, 2, "1 2 3 152225"}, {37, 3, "1 2 4 121337"}, {37, -2, "232430323637"},
    {38, 2, "1 2 4 5 9 26"}, {38, 3, "1 2 4 101617"}, {38, -2, "202225263132"},
    {39, 2, "1 2 4 101420"}, {39, 3, "1 2 5 7 1521"}, {39, -2, "202225263036"},
};

// The tables quoted whole, in element order.
const std::map<int, std::vector<std::string>> kQuotate = {
    {9, {"1 2 3 4 6 9 ", "2 3 4 5 7 8 ", "1 2 5 7 8 9 "}},
    {10, {"1 3 4 5 7 10", "2 6 7 8 9 10", "2 4 5 6 8 9 ", "1 2 4 6 8 9 "}},
    {11, {"1 2 4 5 6 7 ", "4 5 6 8 1011", "2 3 7 8 9 10", "1 3 4 5 6 9 ", "1 2 3 7 9 11"}},
    {12,
     {"4 6 7 9 1011", "2 3 8 9 1112", "2 3 4 8 1012", "1 3 5 6 7 12", "1 2 5 6 7 8 ",
      "1 4 5 9 1011"}},
    {13,
     {"2 5 6 7 1012", "2 3 6 7 1113", "3 4 5 8 1112", "1 3 5 6 7 9 ", "1 5 9 101213",
      "1 2 4 8 9 13", "1 2 3 9 1011", "1 4 8 9 1112", "4 6 7 8 1013"}},
    {14,
     {"1 2 4 5 7 8 ", "1 3 4 6 7 8 ", "2 3 5 6 7 8 ", "1 2 5 6 9 10", "1 3 4 5 9 10",
      "2 3 4 6 9 10", "1 2 11121314", "3 4 11121314", "5 6 11121314", "7 8 9 101112",
      "7 8 9 101314"}},
    {15,
     {"1 2 4 8 1115", "1 2 7 9 1314", "1 3 5 101314", "1 3 6 7 9 10", "1 4 5 6 1215",
      "1 5 7 8 1112", "2 3 5 6 7 14", "2 3 9 101214", "2 5 6 9 1013", "3 4 7 121315",
      "3 6 8 111213", "4 5 8 9 1115", "4 6 8 111415", "4 7 8 101115"}},
    {16,
     {"1 2 3 7 8 12", "1 2 4 101112", "1 2 5 6 1316", "1 3 4 131415", "1 5 8 9 1014",
      "1 6 7 111516", "2 3 6 9 1114", "2 4 5 7 9 15", "2 8 10141516", "3 4 5 8 1116",
      "3 5 6 101215", "3 7 9 101316", "4 6 7 8 1013", "4 6 9 121416", "5 7 11121314",
      "8 9 11121315"}},
    {17, {"1 2 3 101516", "1 2 5 7 9 13", "1 3 6 121317", "1 4 6 9 1416", "1 4 7 101117",
          "1 4 8 9 1315", "1 5 8 111214", "2 3 7 9 1214", "2 4 5 141517", "2 4 10121316",
          "2 5 7 101416", "2 6 8 9 1117", "3 4 5 6 7 8 ", "3 4 9 111215", "3 5 11131617",
          "3 8 10131417", "5 6 9 101215", "6 7 11131415", "6 8 9 101116", "7 8 12151617"}},
};

std::string chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O6N%02dF0G34V01", n);
    return b;
}

// Largest number of the positions of `s` that one column holds.
int punteggio(const TabellaLetta& t, const std::vector<int>& s) {
    int best = 0;
    for (const auto& c : t.colonne) {
        int x = 0;
        for (int p : s) x += std::binary_search(c.begin(), c.end(), p);
        best = std::max(best, x);
    }
    return best;
}

// Calls f on every m-set of 1..n.
void perOgniInsieme(int n, int m, const std::function<void(const std::vector<int>&)>& f) {
    std::vector<int> s(static_cast<std::size_t>(m));
    std::function<void(int, int)> rec = [&](int da, int i) {
        if (i == m) return f(s);
        for (int p = da; p <= n - (m - i) + 1; ++p)
            s[static_cast<std::size_t>(i)] = p, rec(p + 1, i + 1);
    };
    rec(1, 0);
}

struct O6G34 : ::testing::Test {
    test::TempDataRoot d;
    RisultatoRidotto cerca(int n) { return cercaRidottoCatalogo(chiave(n), d.root()); }
    // The table read back, or nullopt when it is not built.
    std::optional<TabellaLetta> leggi(int n) {
        auto r = cerca(n);
        if (!r.trovato()) return std::nullopt;
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(r.TabellaRidotto, n, 6, e);
        EXPECT_TRUE(e.ok) << e.errori.front();
        return t;
    }
};

// Sizes whose count no search has reached stand above it by a few columns,
// every other property kept; some of them, and some at their count, are free
// of the telling columns (none with them came): they keep the order, the
// guarantee curve and no column to spare. Both from the catalogue index.
// Every key must be found: a table that goes missing is a fault, not a gap.
bool libera(int n) { return test::senza(chiave(n), "telling columns"); }

}  // namespace

TEST_F(O6G34, EveryKeyKeepsItsFigures) {
    for (const Voce& v : kVoci) {
        SCOPED_TRACE(chiave(v.n));
        auto r = cerca(v.n);
        ASSERT_TRUE(r.trovato()) << r.messaggio;
        const auto& s = r.TabellaRidotto;
        const int colonne = test::colonneSpedite(chiave(v.n), v.colonne);
        EXPECT_GE(colonne, v.colonne);
        ASSERT_EQ(r.conteggio, colonne);
        ASSERT_EQ(static_cast<int>(s.size()), colonne);
        if (!libera(v.n)) {
            EXPECT_EQ(s.front(), v.prima);
            EXPECT_EQ(s.back(), v.ultima);
        }
        // Twelve characters always: a last one-digit field keeps its blank.
        for (const auto& c : s) EXPECT_EQ(c.size(), 12u) << c;
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(s, v.n, 6, e);
        ASSERT_TRUE(e.ok) << e.errori.front();
        // The curve binds both ways: 3 if 4 holds, and nothing beyond it.
        EXPECT_EQ(curvaGaranzia(t), v.curva);
        EXPECT_EQ(colonnaSuperflua(t, 3, 4), -1) << "a column can go";
        auto g = gradiPosizioni(t);
        const int lo = *std::min_element(g.begin() + 1, g.begin() + v.n + 1);
        const int hi = *std::max_element(g.begin() + 1, g.begin() + v.n + 1);
        EXPECT_GE(lo, 1);
        if (v.usoMax) {
            EXPECT_EQ(lo, v.usoMin);
            EXPECT_EQ(hi, v.usoMax);
        }
        auto ordinate = t.colonne;
        if (v.ordine == Ordine::Crescente) EXPECT_TRUE(inOrdineLessicografico(t));
        if (v.ordine == Ordine::UltimaPosizione)
            EXPECT_TRUE(std::is_sorted(t.colonne.begin(), t.colonne.end(), [](auto a, auto b) {
                return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
            }));
        // A list of its own: no column of the table for one number fewer.
        if (auto prima = leggi(v.n - 1)) EXPECT_EQ(colonneInComune(*prima, t), 0);
    }
}

TEST_F(O6G34, TellingColumnsStandAtTheirElements) {
    for (const Riga& r : kRighe) {
        if (libera(r.n)) continue;
        auto res = cerca(r.n);
        ASSERT_TRUE(res.trovato()) << r.n;
        const auto& t = res.TabellaRidotto;
        const int i = r.elemento > 0 ? r.elemento - 1 : static_cast<int>(t.size()) + r.elemento;
        ASSERT_GE(i, 0);
        ASSERT_LT(i, static_cast<int>(t.size()));
        EXPECT_EQ(t[static_cast<std::size_t>(i)], r.stringa) << r.n << " element " << r.elemento;
    }
}

TEST_F(O6G34, QuotedTablesStringForString) {
    for (const auto& [n, colonne] : kQuotate) {
        auto r = cerca(n);
        ASSERT_TRUE(r.trovato()) << n;
        EXPECT_EQ(r.TabellaRidotto, colonne) << n;
    }
    // The lookup of a development: a ten-character key gets "V01".
    auto r = apriRidProgramma("O6N09F0G34", 0, d.root());
    ASSERT_TRUE(r.trovato());
    EXPECT_EQ(r.conteggio, 3);
    EXPECT_EQ(r.TabellaRidotto, kQuotate.at(9));
}

TEST_F(O6G34, SmallTablesWorstSetsPairsAndUsage) {
    // Sets of four lying whole in a column, and with exactly three in the best.
    for (auto [n, intere, tre] : {std::array<int, 3>{9, 44, 82}, {12, 87, 408}}) {
        auto t = *leggi(n);
        int a = 0, b = 0;
        perOgniInsieme(n, 4, [&](const std::vector<int>& s) {
            const int p = punteggio(t, s);
            a += p == 4, b += p == 3;
        });
        EXPECT_EQ(a, intere) << n;
        EXPECT_EQ(b, tre) << n;
    }
    // Pairs sharing no column exist below 12 numbers only.
    const std::map<int, std::set<std::pair<int, int>>> senza = {
        {9, {{5, 6}, {6, 7}, {6, 8}}},
        {10, {{2, 3}, {3, 6}, {3, 8}, {3, 9}}},
        {11, {{1, 8}, {1, 10}}},
    };
    for (int n = 9; n <= 12; ++n) {
        auto t = *leggi(n);
        auto m = molteplicitaCoppie(t);
        std::set<std::pair<int, int>> vuote;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                if (m[static_cast<std::size_t>(a * 91 + b)] == 0) vuote.insert({a, b});
        const auto attese = n < 12 ? senza.at(n) : std::set<std::pair<int, int>>{};
        EXPECT_EQ(vuote, attese) << n;
    }
    auto g9 = gradiPosizioni(*leggi(9));
    EXPECT_EQ(g9[6], 1);
    EXPECT_EQ(g9[2], 3);
    for (auto [n, uso] : {std::pair{12, 3}, {16, 6}}) {
        auto g = gradiPosizioni(*leggi(n));
        for (int p = 1; p <= n; ++p)
            EXPECT_EQ(g[static_cast<std::size_t>(p)], uso) << n << " " << p;
    }
}

TEST_F(O6G34, SmallTablesKeepTheirBuilds) {
    // 12: six pairs always together, each in three columns, every two pairs
    // sharing a column.
    auto t12 = *leggi(12);
    const int coppie[6][2] = {{1, 5}, {2, 8}, {3, 12}, {4, 10}, {6, 7}, {9, 11}};
    for (const auto& c : t12.colonne)
        for (const auto& q : coppie)
            EXPECT_EQ(std::binary_search(c.begin(), c.end(), q[0]),
                      std::binary_search(c.begin(), c.end(), q[1]));
    for (const auto& a : coppie)
        for (const auto& b : coppie)
            if (&a < &b) EXPECT_GE(Molteplicita(t12, {a[0], b[0]}), 1);
    // 14: columns 7 to 9 are 11 to 14 with one pair of 1..6.
    auto t14 = *leggi(14);
    EXPECT_EQ(t14.colonne[6], (std::vector<int>{1, 2, 11, 12, 13, 14}));
    EXPECT_EQ(t14.colonne[8], (std::vector<int>{5, 6, 11, 12, 13, 14}));
    // 16: two columns share two positions, except six pairs sharing one and
    // six sharing three; likewise pairs of positions.
    auto t16 = *leggi(16);
    std::map<int, int> comuni;
    for (std::size_t i = 0; i < t16.colonne.size(); ++i)
        for (std::size_t j = i + 1; j < t16.colonne.size(); ++j) {
            std::vector<int> x;
            std::set_intersection(t16.colonne[i].begin(), t16.colonne[i].end(),
                                  t16.colonne[j].begin(), t16.colonne[j].end(),
                                  std::back_inserter(x));
            ++comuni[static_cast<int>(x.size())];
        }
    EXPECT_EQ(comuni, (std::map<int, int>{{1, 6}, {2, 120 - 12}, {3, 6}}));
    auto m16 = molteplicitaCoppie(t16);
    std::map<int, int> volte;
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b) ++volte[m16[static_cast<std::size_t>(a * 91 + b)]];
    EXPECT_EQ(volte, (std::map<int, int>{{1, 6}, {2, 120 - 12}, {3, 6}}));
}

namespace {

// Columns made only of positions lo..hi, and whether every three of those
// positions stand in exactly one of them (a Steiner system S(3,6,v)).
std::vector<std::vector<int>> dentro(const TabellaLetta& t, const std::set<int>& punti) {
    std::vector<std::vector<int>> out;
    for (const auto& c : t.colonne)
        if (std::all_of(c.begin(), c.end(), [&](int p) { return punti.count(p); }))
            out.push_back(c);
    return out;
}
bool steiner3(const std::vector<std::vector<int>>& blocchi, const std::set<int>& punti) {
    std::map<std::array<int, 3>, int> volte;
    for (const auto& b : blocchi)
        for (std::size_t i = 0; i < b.size(); ++i)
            for (std::size_t j = i + 1; j < b.size(); ++j)
                for (std::size_t k = j + 1; k < b.size(); ++k) ++volte[{b[i], b[j], b[k]}];
    const std::size_t v = punti.size();
    if (volte.size() != v * (v - 1) * (v - 2) / 6) return false;
    return std::all_of(volte.begin(), volte.end(), [](const auto& x) { return x.second == 1; });
}
// Four-position sets on `punti` that hold every two of them exactly once.
bool piano(const std::vector<std::vector<int>>& linee, const std::vector<int>& punti) {
    std::map<std::pair<int, int>, int> volte;
    for (const auto& l : linee) {
        if (l.size() != 4) return false;
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = i + 1; j < 4; ++j) ++volte[{l[i], l[j]}];
    }
    const std::size_t v = punti.size();
    return volte.size() == v * (v - 1) / 2 &&
           std::all_of(volte.begin(), volte.end(), [](const auto& x) { return x.second == 1; });
}
// The other positions of the columns holding all of `con` and otherwise only
// positions of lo..hi.
std::vector<std::vector<int>> conTutti(const TabellaLetta& t, const std::vector<int>& con, int lo,
                                       int hi) {
    std::vector<std::vector<int>> out;
    for (const auto& c : t.colonne) {
        std::vector<int> r;
        int presi = 0;
        for (int p : c) {
            if (std::find(con.begin(), con.end(), p) != con.end())
                ++presi;
            else if (p >= lo && p <= hi)
                r.push_back(p);
        }
        if (presi == static_cast<int>(con.size()) && r.size() + con.size() == c.size())
            out.push_back(r);
    }
    return out;
}
std::set<int> intervallo(int lo, int hi) {
    std::set<int> s;
    for (int p = lo; p <= hi; ++p) s.insert(p);
    return s;
}

}  // namespace

TEST_F(O6G34, ThirtyFiveNumbersKeepTheirBuild) {
    auto t = leggi(35);
    if (!t) GTEST_SKIP() << "not built";
    // A Steiner system S(3,6,22) on 14..35; 30..35 stand in 28 columns each.
    auto alti = dentro(*t, intervallo(14, 35));
    EXPECT_EQ(alti.size(), 77u);
    EXPECT_TRUE(steiner3(alti, intervallo(14, 35)));
    auto g = gradiPosizioni(*t);
    for (int p = 30; p <= 35; ++p) EXPECT_EQ(g[static_cast<std::size_t>(p)], 28) << p;
    // Seven pairs, each with the lines of a projective plane of order 3 on 1..13.
    std::vector<int> tredici;
    for (int p = 1; p <= 13; ++p) tredici.push_back(p);
    for (auto [a, b] :
         {std::pair{14, 20}, {15, 24}, {16, 27}, {17, 18}, {19, 25}, {21, 23}, {22, 26}})
        EXPECT_TRUE(piano(conTutti(*t, {a, b}, 1, 13), tredici)) << a << " " << b;
    // 28 and 29: such a plane but the line 9 11 12 13, which goes with 30-33,
    // 31-35 and 32-34 instead.
    auto l28 = conTutti(*t, {28, 29}, 1, 13);
    EXPECT_EQ(l28.size(), 12u);
    l28.push_back({9, 11, 12, 13});
    EXPECT_TRUE(piano(l28, tredici));
    for (auto [a, b] : {std::pair{30, 33}, {31, 35}, {32, 34}})
        EXPECT_EQ(Molteplicita(*t, {9, 11, 12, 13, a, b}), 1);
    // Four sets of three, each with a parallel class of an affine plane on
    // 1..8 and 10: together every two of the nine once.
    std::vector<std::vector<int>> affini;
    for (auto terna : {std::array<int, 3>{30, 31, 34}, {30, 32, 35}, {31, 32, 33}, {33, 34, 35}}) {
        std::set<int> classe;
        for (const auto& r : conTutti(*t, {terna[0], terna[1], terna[2]}, 1, 13)) {
            EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](int p) { return p <= 10 && p != 9; }));
            classe.insert(r.begin(), r.end());
            affini.push_back(r);
        }
        EXPECT_EQ(classe.size(), 9u);
    }
    std::map<std::pair<int, int>, int> volte;
    for (const auto& r : affini)
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                ++volte[{r[static_cast<std::size_t>(i)], r[static_cast<std::size_t>(j)]}];
    EXPECT_EQ(volte.size(), 36u);
    for (const char* sei : {"1 2 5 6 9 11", "1 3 4 7 9 11", "2 3 4 8 1213"}) {
        std::vector<int> p;
        posizioniColonna(sei, p);
        EXPECT_EQ(Molteplicita(*t, p), 1) << sei;
    }
    EXPECT_EQ(t->colonne.size(), 91u + 12 + 3 + 12 + 3 + 77);
}

TEST_F(O6G34, ThirtyThreeAndThirtyFourHoldAnInversivePlane) {
    // 130 columns hold none of the named positions and form an S(3,6,26) on
    // the 26 others; every other column holds some of them.
    const std::map<int, std::set<int>> fuori = {{33, {3, 4, 7, 13, 14, 28, 30}},
                                                {34, {2, 3, 4, 5, 6, 7, 8, 34}}};
    int viste = 0;
    for (const auto& [n, speciali] : fuori) {
        auto t = leggi(n);
        if (!t) continue;
        ++viste;
        std::set<int> altri;
        for (int p = 1; p <= n; ++p)
            if (!speciali.count(p)) altri.insert(p);
        auto blocchi = dentro(*t, altri);
        EXPECT_EQ(blocchi.size(), 130u) << n;
        EXPECT_TRUE(steiner3(blocchi, altri)) << n;
        auto g = gradiPosizioni(*t);
        for (int p : altri) EXPECT_GE(g[static_cast<std::size_t>(p)], 30) << n << " " << p;
    }
    if (!viste) GTEST_SKIP() << "not built";
}

TEST_F(O6G34, ThirtySixNumbersKeepTheirBlocks) {
    auto t = leggi(36);
    if (!t) GTEST_SKIP() << "not built";
    // Four positions of a block and a pair of the next, 73 for each block.
    const int coppie[6][2] = {{1, 10}, {2, 9}, {3, 7}, {4, 12}, {5, 8}, {6, 11}};
    std::map<int, int> perBlocco;
    for (const auto& c : t->colonne) {
        std::map<int, std::vector<int>> parti;
        for (int p : c) parti[(p - 1) / 12].push_back((p - 1) % 12 + 1);
        ASSERT_EQ(parti.size(), 2u) << "a column meets one block or three";
        int quattro = -1, due = -1;
        for (const auto& [b, v] : parti) (v.size() == 4 ? quattro : due) = b;
        ASSERT_GE(quattro, 0);
        ASSERT_GE(due, 0);
        EXPECT_EQ(due, (quattro + 1) % 3);
        const auto& q = parti[due];
        EXPECT_TRUE(std::any_of(std::begin(coppie), std::end(coppie),
                                [&](const int* k) { return q[0] == k[0] && q[1] == k[1]; }));
        ++perBlocco[quattro];
    }
    EXPECT_EQ(perBlocco, (std::map<int, int>{{0, 73}, {1, 73}, {2, 73}}));
    EXPECT_EQ(Molteplicita(*t, {1, 13, 25}), 0);
    // Every two positions in four columns at least.
    auto m = molteplicitaCoppie(*t);
    for (int a = 1; a <= 36; ++a)
        for (int b = a + 1; b <= 36; ++b)
            EXPECT_GE(m[static_cast<std::size_t>(a * 91 + b)], 4) << a << " " << b;
    // Adding 12 (37 to 48 becoming 1 to 12) carries the table onto itself:
    // element 1 becomes element 147.
    std::set<std::vector<int>> tutte(t->colonne.begin(), t->colonne.end()), spostate;
    for (auto c : t->colonne) {
        for (int& p : c) p = (p + 11) % 36 + 1;
        std::sort(c.begin(), c.end());
        spostate.insert(c);
    }
    EXPECT_EQ(spostate, tutte);
    EXPECT_EQ(cerca(36).TabellaRidotto[146], "131415172633");
}

TEST_F(O6G34, ThirtyNineNumbersKeepTheirPlanes) {
    auto t = leggi(39);
    if (!t) GTEST_SKIP() << "not built";
    // Blocks 1-13, 14-26, 27-39; for each pair b+i, b+i+6 of the next block,
    // 13 columns holding it with the lines of a projective plane on the block,
    // the first four the cyclic planes of the named base sets.
    const std::vector<std::vector<int>> basi{
        {0, 1, 3, 9}, {0, 1, 4, 6}, {0, 1, 5, 11}, {0, 1, 8, 10}};
    for (int b = 0; b < 3; ++b) {
        const int da = 13 * b, prossimo = 13 * ((b + 1) % 3);
        std::vector<int> blocco;
        for (int p = 1; p <= 13; ++p) blocco.push_back(da + p);
        for (int i = 1; i <= 6; ++i) {
            auto linee = conTutti(*t, {prossimo + i, prossimo + i + 6}, da + 1, da + 13);
            EXPECT_TRUE(piano(linee, blocco)) << b << " " << i;
            if (i > 4) continue;
            std::set<std::vector<int>> attese;
            for (int k = 0; k < 13; ++k) {
                std::vector<int> l;
                for (int x : basi[static_cast<std::size_t>(i - 1)])
                    l.push_back(da + (x + k) % 13 + 1);
                std::sort(l.begin(), l.end());
                attese.insert(l);
            }
            EXPECT_EQ(std::set<std::vector<int>>(linee.begin(), linee.end()), attese)
                << b << " " << i;
        }
        // Ten columns of five positions of the block and the next one's single.
        EXPECT_EQ(conTutti(*t, {prossimo + 13}, da + 1, da + 13).size(), 10u);
    }
    EXPECT_EQ(Molteplicita(*t, {1, 14, 27}), 0);
    EXPECT_EQ(Molteplicita(*t, {1, 4, 7}), 0);
    for (const auto& c : t->colonne) {
        std::set<int> blocchi;
        for (int p : c) blocchi.insert((p - 1) / 13);
        EXPECT_LT(blocchi.size(), 3u);
    }
    for (auto c :
         {std::vector<int>{1, 2, 4, 10, 14, 20}, {2, 3, 5, 11, 14, 20}, {3, 4, 6, 12, 14, 20}})
        EXPECT_EQ(Molteplicita(*t, c), 1);
}
