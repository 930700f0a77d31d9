// The six-number orthogonal 3-if-3 family: every key against the figures it
// promises (count, strings, order, guarantee curve both ways, how often every
// triple is held), and the ruled tables against their quoted columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/o6_g33.h"
#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

enum class Ordine { Elencato, Crescente, Libero };

struct Voce33 {
    const char* chiave;
    int n, colonne, minimo;  // minimo: fewest columns holding a triple
    std::array<int, 6> curva;
    Ordine ordine;
};

constexpr std::array<int, 6> curva(int h4, int h5, int h6) { return {1, 2, 3, h4, h5, h6}; }

const Voce33 kVoci[] = {
    {"O6N07F0G33V01", 7, 4, 1, curva(3, 4, 5), Ordine::Elencato},
    {"O6N08F0G33V01", 8, 4, 1, curva(3, 4, 5), Ordine::Crescente},
    {"O6N09F0G33V01", 9, 7, 1, curva(3, 4, 5), Ordine::Crescente},
    {"O6N10F0G33V01", 10, 10, 1, curva(3, 3, 4), Ordine::Crescente},
    {"O6N10F0G33V05", 10, 30, 5, curva(4, 4, 5), Ordine::Crescente},
    {"O6N11F0G33V01", 11, 11, 1, curva(3, 3, 4), Ordine::Crescente},
    {"O6N11F0G33V02", 11, 20, 2, curva(3, 4, 4), Ordine::Crescente},
    {"O6N11F0G33V08", 11, 66, 8, curva(4, 4, 5), Ordine::Crescente},
    {"O6N12F0G33V01", 12, 15, 1, curva(3, 3, 4), Ordine::Crescente},
    {"O6N12F0G33V02", 12, 22, 2, curva(3, 4, 4), Ordine::Crescente},
    {"O6N13F0G33V01", 13, 21, 1, curva(3, 3, 4), Ordine::Crescente},
    {"O6N13F0G33V02", 13, 34, 2, curva(3, 4, 4), Ordine::Crescente},
    {"O6N14F0G33V01", 14, 25, 1, curva(3, 3, 4), Ordine::Crescente},
    {"O6N15F0G33V01", 15, 31, 1, curva(3, 3, 4), Ordine::Crescente},
    {"O6N15F0G33V03", 15, 70, 3, curva(3, 3, 4), Ordine::Crescente},
    {"O6N16F0G33V01", 16, 38, 1, curva(3, 3, 3), Ordine::Crescente},
    {"O6N16F0G33V02", 16, 69, 2, curva(3, 3, 4), Ordine::Crescente},
    {"O6N17F0G33V01", 17, 44, 1, curva(3, 3, 4), Ordine::Crescente},
    {"O6N18F0G33V01", 18, 48, 1, curva(3, 3, 4), Ordine::Crescente},
    {"O6N18F0G33V02", 18, 88, 2, curva(3, 3, 4), Ordine::Crescente},
    {"O6N19F0G33V01", 19, 60, 1, curva(3, 3, 4), Ordine::Crescente},
    {"O6N20F0G33V01", 20, 71, 1, curva(3, 3, 3), Ordine::Libero},
    {"O6N21F0G33V01", 21, 77, 1, curva(3, 3, 3), Ordine::Elencato},
    {"O6N22F0G33V01", 22, 77, 1, curva(3, 3, 3), Ordine::Crescente},
    {"O6N23F0G33V01", 23, 104, 1, curva(3, 3, 3), Ordine::Elencato},
    {"O6N24F0G33V01", 24, 116, 1, curva(3, 3, 3), Ordine::Elencato},
    {"O6N25F0G33V01", 25, 130, 1, curva(3, 3, 3), Ordine::Crescente},
    {"O6N26F0G33V01", 26, 130, 1, curva(3, 3, 3), Ordine::Crescente},
    {"O6N27F0G33V01", 27, 167, 1, curva(3, 3, 3), Ordine::Elencato},
    {"O6N28F0G33V01", 28, 185, 1, curva(3, 3, 3), Ordine::Crescente},
    {"O6N29F0G33V01", 29, 217, 1, curva(3, 3, 3), Ordine::Crescente},
    {"O6N30F0G33V01", 30, 225, 1, curva(3, 3, 3), Ordine::Crescente},
    {"O6N31F0G33V01", 31, 273, 1, curva(3, 3, 3), Ordine::Elencato},
    {"O6N32F0G33V01", 32, 300, 1, curva(3, 3, 3), Ordine::Elencato},
};

// A table shipped above the count (no search reached it) keeps every other
// figure, the telling rows at the head and the tail: the count shipped, from
// the catalogue index.
int conteggioAtteso(const Voce33& v) { return test::colonneSpedite(v.chiave, v.colonne); }

std::vector<std::string> colonneDi(const std::string& chiave) {
    test::TempDataRoot d;
    auto r = cercaRidottoCatalogo(chiave, d.root());
    if (!r.trovato()) return {};
    EXPECT_EQ(r.conteggio, static_cast<std::int32_t>(r.TabellaRidotto.size()));
    return r.TabellaRidotto;
}

TabellaLetta leggi(const std::vector<std::string>& s, int n) {
    EsitoVerifica e;
    TabellaLetta t = LeggiTabella(s, n, 6, e);
    EXPECT_TRUE(e.ok) << e.errori.front();
    return t;
}

// How many triples of 1..n lie in exactly k columns, by k (a column that
// stands twice counting twice).
std::map<int, int> tripleStrati(const std::vector<std::string>& s, int n) {
    std::map<std::array<int, 3>, int> conta;
    for (const auto& x : s) {
        const Colonna c = col(x);
        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t j = i + 1; j < 6; ++j)
                for (std::size_t k = j + 1; k < 6; ++k) ++conta[{c[i], c[j], c[k]}];
    }
    std::map<int, int> strati;
    const int tutte = n * (n - 1) * (n - 2) / 6;
    if (tutte > static_cast<int>(conta.size())) strati[0] = tutte - static_cast<int>(conta.size());
    for (const auto& [_, k] : conta) ++strati[k];
    return strati;
}

// Reads a table that may hold one column twice in a row (the 18-number
// variant): the doubles dropped, the columns read, the doubles counted.
TabellaLetta leggiConRipetute(const std::vector<std::string>& s, int n, int& ripetute) {
    std::vector<std::string> uniche;
    ripetute = 0;
    for (const auto& x : s)
        if (!uniche.empty() && uniche.back() == x)
            ++ripetute;
        else
            uniche.push_back(x);
    return leggi(uniche, n);
}

// Every k-set of 1..v, ascending.
Colonne tutti(int v, int k) {
    Colonne out;
    Colonna c;
    auto scegli = [&](auto&& self, int da) -> void {
        if (static_cast<int>(c.size()) == k) {
            out.push_back(c);
            return;
        }
        for (int p = da; p <= v; ++p) {
            c.push_back(p);
            self(self, p + 1);
            c.pop_back();
        }
    };
    scegli(scegli, 1);
    return out;
}

// Columns i..j (1-based, both included) of a table.
std::vector<std::string> tratto(const std::vector<std::string>& s, std::size_t i, std::size_t j) {
    return {s.begin() + static_cast<std::ptrdiff_t>(i - 1),
            s.begin() + static_cast<std::ptrdiff_t>(j)};
}

// Telling rows: element i (1-based) of a table holds exactly this string.
using Righe = std::vector<std::pair<std::size_t, const char*>>;
void controllaRighe(const std::vector<std::string>& s, const Righe& righe) {
    for (const auto& [i, x] : righe) {
        ASSERT_LE(i, s.size());
        EXPECT_EQ(s[i - 1], x) << "element " << i;
    }
}

int comuni(const Colonna& a, const Colonna& b) {
    int n = 0;
    for (int p : a) n += std::binary_search(b.begin(), b.end(), p);
    return n;
}

bool perUltima(const std::vector<int>& a, const std::vector<int>& b) {
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

}  // namespace

TEST(O6G33, EveryKeyKeepsItsFigures) {
    int costruite = 0;
    for (const Voce33& v : kVoci) {
        SCOPED_TRACE(v.chiave);
        const auto s = colonneDi(v.chiave);
        if (s.empty()) {
            ADD_FAILURE() << "not available";
            continue;
        }
        ++costruite;
        ASSERT_EQ(static_cast<int>(s.size()), conteggioAtteso(v));
        int ripetute = 0;
        TabellaLetta t = leggiConRipetute(s, v.n, ripetute);
        EXPECT_EQ(ripetute, std::string(v.chiave) == "O6N18F0G33V02" ? 20 : 0);
        EXPECT_EQ(curvaGaranzia(t), v.curva);
        // Every position used and none above n.
        auto g = gradiPosizioni(t);
        EXPECT_GE(*std::min_element(g.begin() + 1, g.begin() + v.n + 1), 1);
        // The fewest columns holding a triple is the variant number (a
        // repeated column counting twice).
        auto strati = tripleStrati(s, v.n);
        EXPECT_EQ(strati.begin()->first, v.minimo);
        if (v.ordine == Ordine::Crescente) {
            Colonne c;
            for (const auto& x : s) c.push_back(col(x));
            EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        }
        // Form: on up to 26 numbers a last one-digit field drops its blank,
        // save the first column on 21 and 22 numbers; from 27 on it keeps it.
        for (std::size_t i = 0; i < s.size(); ++i) {
            const bool unaCifra = s[i][10] != ' ' && (s[i].size() == 11 || s[i][11] == ' ');
            if (!unaCifra) {
                EXPECT_EQ(s[i].size(), 12u) << s[i];
            } else if (v.n >= 27 || (i == 0 && (v.n == 21 || v.n == 22))) {
                EXPECT_EQ(s[i].size(), 12u) << s[i];
            } else {
                EXPECT_EQ(s[i].size(), 11u) << s[i];
            }
        }
    }
    EXPECT_GE(costruite, 25);
}

TEST(O6G33, AliasAndVariantsLandOnTheirTables) {
    const auto otto = colonneDi("O6N11F0G33V08");
    ASSERT_EQ(otto.size(), 66u);
    EXPECT_EQ(colonneDi("O6N11F0G44V03"), otto);
    // A key without a table of its variant answers nothing of this family.
    EXPECT_TRUE(colonneDi("O6N14F0G33V02").empty());
    // Every set of four positions lies in exactly three columns: 4 if 4 thrice.
    TabellaLetta t = leggi(otto, 11);
    EXPECT_EQ(insiemiConAlPiu(t, 4, 3), 0);
    std::vector<int> q{1, 2, 3, 4};
    EXPECT_EQ(Molteplicita(t, q), 3);
    EXPECT_EQ(Molteplicita(t, {1, 2}), 18);
    EXPECT_EQ(gradiPosizioni(t)[5], 36);
    EXPECT_EQ(tripleStrati(otto, 11), (std::map<int, int>{{8, 165}}));
}

TEST(O6G33, QuotedTablesFollowTheirRules) {
    // The 8- and 11-number tables are first-fit selections over the ascending
    // sets of six with at most 4 and 3 positions in common.
    EXPECT_EQ(formatta(primaScelta(tutti(8, 6), 4), false), colonneDi("O6N08F0G33V01"));
    const auto undici = colonneDi("O6N11F0G33V01");
    EXPECT_EQ(formatta(primaScelta(tutti(11, 6), 3), false), undici);
    TabellaLetta t = leggi(undici, 11);
    for (const auto& a : t.colonne)
        for (const auto& b : t.colonne)
            if (a != b) {
                EXPECT_EQ(comuni(a, b), 3);
            }
    const auto m = molteplicitaCoppie(t);
    for (int a = 1; a <= 11; ++a)
        for (int b = a + 1; b <= 11; ++b) EXPECT_EQ(m[static_cast<std::size_t>(a * 91 + b)], 3);
    const auto sette = colonneDi("O6N07F0G33V01");
    ASSERT_EQ(sette.size(), 4u);
    EXPECT_EQ(sette[0], "1 2 3 4 5 7");
    EXPECT_EQ(sette[1], "1 2 3 4 5 6");
}

TEST(O6G33, VariantsHoldTheirTriplesAsStated) {
    // 10 numbers: every triple five times, every 4-set two or three times.
    TabellaLetta dieci = leggi(colonneDi("O6N10F0G33V05"), 10);
    EXPECT_EQ(tripleStrati(colonneDi("O6N10F0G33V05"), 10), (std::map<int, int>{{5, 120}}));
    for (const auto& q : tutti(10, 4)) {
        const int k = Molteplicita(dieci, q);
        EXPECT_TRUE(k == 2 || k == 3);
    }
    // 12 numbers: every triple twice; complements pair up, others share three.
    TabellaLetta dodici = leggi(colonneDi("O6N12F0G33V02"), 12);
    EXPECT_EQ(tripleStrati(colonneDi("O6N12F0G33V02"), 12), (std::map<int, int>{{2, 220}}));
    for (const auto& a : dodici.colonne)
        for (const auto& b : dodici.colonne)
            if (a != b) {
                EXPECT_TRUE(comuni(a, b) == 0 || comuni(a, b) == 3);
            }
    // 11 and 13 numbers: two to four, two to five.
    auto strati = tripleStrati(colonneDi("O6N11F0G33V02"), 11);
    EXPECT_EQ(strati.begin()->first, 2);
    EXPECT_EQ(strati.rbegin()->first, 4);
    strati = tripleStrati(colonneDi("O6N13F0G33V02"), 13);
    EXPECT_EQ(strati.rbegin()->first, 5);
}

TEST(O6G33, EighteenVariantDoublesTheAffineLines) {
    const auto s = colonneDi("O6N18F0G33V02");
    ASSERT_EQ(s.size(), 88u);
    controllaRighe(
        s, {{1, "1 2 3 161718"}, {2, "1 2 3 161718"}, {87, "131415161718"}, {88, "131415161718"}});
    // Every triple twice, save one of 1..16 with 17 and 18: ten times.
    const auto strati = tripleStrati(s, 18);
    EXPECT_EQ(strati, (std::map<int, int>{{2, 816 - 16}, {10, 16}}));
    // The 48 columns on 1..16: three groups of 16, each with every pair twice
    // and two columns sharing exactly two positions.
    Colonne resto;
    Colonne linee;
    for (const auto& x : s) {
        Colonna c = col(x);
        if (c.back() <= 16)
            resto.push_back(c);
        else
            linee.push_back(c);
    }
    ASSERT_EQ(resto.size(), 48u);
    std::vector<int> gruppo(48, -1);
    int gruppi = 0;
    for (std::size_t i = 0; i < 48; ++i) {
        if (gruppo[i] >= 0) continue;
        // A biplane's blocks meet pairwise in two: grow the group by that.
        std::vector<std::size_t> g{i};
        for (std::size_t j = i + 1; j < 48; ++j) {
            bool tutti2 = gruppo[j] < 0;
            for (std::size_t k : g) tutti2 = tutti2 && comuni(resto[k], resto[j]) == 2;
            if (tutti2) g.push_back(j);
        }
        EXPECT_EQ(g.size(), 16u);
        for (std::size_t k : g) gruppo[k] = gruppi;
        ++gruppi;
    }
    EXPECT_EQ(gruppi, 3);
    // No column of the 48 holds three positions of one line.
    for (const auto& c : resto)
        for (const auto& l : linee) EXPECT_LE(comuni(c, l), 2);
}

TEST(O6G33, SteinerTablesOnTwentyOneToTwentySix) {
    const auto s22 = colonneDi("O6N22F0G33V01");
    ASSERT_EQ(s22.size(), 77u);
    EXPECT_EQ(s22.front(), "1 2 3 4 5 6 ");
    EXPECT_EQ(s22.back(), "131416172022");
    TabellaLetta t22 = leggi(s22, 22);
    EXPECT_EQ(tripleStrati(s22, 22), (std::map<int, int>{{1, 1540}}));
    std::vector<std::string> con12;
    for (const auto& x : s22)
        if (x.substr(0, 4) == "1 2 ") con12.push_back(x);
    EXPECT_EQ(con12, (std::vector<std::string>{"1 2 3 4 5 6 ", "1 2 7 8 9 10", "1 2 11121314",
                                               "1 2 15161718", "1 2 19202122"}));
    for (const auto& a : t22.colonne)
        for (const auto& b : t22.colonne)
            if (a != b) {
                EXPECT_TRUE(comuni(a, b) == 0 || comuni(a, b) == 2);
            }

    const auto s21 = colonneDi("O6N21F0G33V01");
    ASSERT_EQ(s21.size(), 77u);
    controllaRighe(
        s21,
        {{1, "1 2 3 4 5 6 "}, {56, "9 1016182021"}, {57, "1 3 6 121315"}, {77, "1 1314192021"}});
    auto c21 = leggi(s21, 21).colonne;
    EXPECT_TRUE(std::is_sorted(c21.begin(), c21.begin() + 56, perUltima));
    EXPECT_TRUE(std::is_sorted(c21.begin() + 56, c21.end(), perUltima));
    for (std::size_t i = 56; i < 77; ++i) EXPECT_EQ(c21[i][0], 1);

    const auto s23 = colonneDi("O6N23F0G33V01");
    const auto s24 = colonneDi("O6N24F0G33V01");
    ASSERT_EQ(s23.size(), 104u);
    ASSERT_EQ(s24.size(), 116u);
    EXPECT_EQ(s23[0], "1 2 3 4 5 6");
    EXPECT_EQ(s24[0], "1 2 3 4 5 6");
    EXPECT_EQ(tratto(s23, 2, 77), tratto(s22, 2, 77));
    EXPECT_EQ(tratto(s24, 1, 77), tratto(s23, 1, 77));
    controllaRighe(s23, {{78, "1 2 3 4 5 23"}, {98, "5 9 10161923"}});
    EXPECT_EQ(tratto(s23, 99, 104),
              (std::vector<std::string>{"1 2 3 4 2223", "5 6 7 8 2223", "9 1011122223",
                                        "131415162223", "171819202223", "1 2 3 212223"}));
    // The 21 columns through 23 alone: a projective plane on 1..21.
    TabellaLetta piano = leggi(tratto(s23, 78, 98), 23);
    const auto mp = molteplicitaCoppie(piano);
    for (int a = 1; a <= 21; ++a)
        for (int b = a + 1; b <= 21; ++b) EXPECT_EQ(mp[static_cast<std::size_t>(a * 91 + b)], 1);
    // 24 numbers: the added sets of four hold every pair of 1..22 once, 1 2 four times.
    controllaRighe(s24, {{78, "1 2 3 4 2324"}, {116, "131419202324"}});
    const auto m24 = molteplicitaCoppie(leggi(tratto(s24, 78, 116), 24));
    for (int a = 1; a <= 22; ++a)
        for (int b = a + 1; b <= 22; ++b)
            EXPECT_EQ(m24[static_cast<std::size_t>(a * 91 + b)], a == 1 && b == 2 ? 4 : 1);

    const auto s26 = colonneDi("O6N26F0G33V01");
    TabellaLetta t26 = leggi(s26, 26);
    EXPECT_EQ(tripleStrati(s26, 26), (std::map<int, int>{{1, 2600}}));
    const auto g26 = gradiPosizioni(t26);
    EXPECT_EQ(*std::min_element(g26.begin() + 1, g26.begin() + 27), 30);
    EXPECT_EQ(*std::max_element(g26.begin() + 1, g26.begin() + 27), 30);
    // 25 numbers: 26 replaced in the columns that held it, nothing else.
    TabellaLetta t25 = leggi(colonneDi("O6N25F0G33V01"), 25);
    int uguali = 0;
    for (const auto& c : t25.colonne)
        uguali += std::binary_search(t26.colonne.begin(), t26.colonne.end(), c);
    EXPECT_EQ(uguali, 100);
}

TEST(O6G33, TwentySevenIsASteinerSystemAndTheGridLines) {
    const auto s = colonneDi("O6N27F0G33V01");
    ASSERT_EQ(s.size(), 167u);
    controllaRighe(s, {{1, "101316202126"},
                       {2, "5 1115232526"},
                       {3, "3 6 16182326"},
                       {129, "1 4 5 6 1718"},
                       {130, "1 2 3 141516"},
                       {131, "1 7 13192527"},
                       {146, "1 2 3 4 5 27"},
                       {160, "5 7 14162327"},
                       {161, "1 2 3 4 2627"},
                       {166, "212223242627"},
                       {167, "141724252627"}});
    TabellaLetta steiner = leggi(tratto(s, 1, 130), 26);
    EXPECT_EQ(tripleStrati(tratto(s, 1, 130), 26), (std::map<int, int>{{1, 2600}}));
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(steiner.colonne[i].back(), 26);
    TabellaLetta t = leggi(s, 27);
    EXPECT_EQ(tripleStrati(s, 27), (std::map<int, int>{{1, 2525}, {2, 385}, {3, 15}}));
    const auto g = gradiPosizioni(t);
    for (int p = 1; p <= 27; ++p)
        EXPECT_EQ(g[static_cast<std::size_t>(p)], p == 14 || p == 17 || p == 24 ? 38 : 37);
}

TEST(O6G33, ThirtyToThirtyTwoAsGiven) {
    const auto s30 = colonneDi("O6N30F0G33V01");
    const auto s31 = colonneDi("O6N31F0G33V01");
    const auto s32 = colonneDi("O6N32F0G33V01");
    ASSERT_EQ(s30.size(), 225u);
    ASSERT_EQ(s31.size(), 273u);
    ASSERT_EQ(s32.size(), 300u);
    controllaRighe(s30, {{1, "1 2 3 282930"},
                         {2, "1 2 4 6 1121"},
                         {3, "1 2 5 161827"},
                         {224, "142021232629"},
                         {225, "172123252729"}});
    EXPECT_EQ(tratto(s31, 1, 225), s30);
    EXPECT_EQ(tratto(s32, 1, 225), s30);
    controllaRighe(s31, {{226, "151618223031"}, {273, "1 2 6 262931"}});
    controllaRighe(s32, {{226, "1 8 16233132"},
                         {227, "2 9 17243132"},
                         {228, "3 1018253132"},
                         {299, "3 9 29303132"},
                         {300, "1 4 10303132"}});

    TabellaLetta t30 = leggi(s30, 30), t31 = leggi(s31, 31), t32 = leggi(s32, 32);
    // The mirror p -> 31 - p carries the 30-number table onto itself.
    std::vector<int> specchio;
    for (int p = 1; p <= 30; ++p) specchio.push_back(31 - p);
    Colonne a = t30.colonne, b = Rinumera(t30.colonne, specchio);
    ordinaLessicografico(b);
    EXPECT_EQ(a, b);
    auto c31 = t31.colonne;
    EXPECT_TRUE(std::is_sorted(c31.begin() + 225, c31.end(), std::greater<>()));
    for (std::size_t i = 0; i < 300; ++i) {
        const bool sopra = i >= 225;
        EXPECT_EQ(std::count(t32.colonne[i].begin(), t32.colonne[i].end(), 31) == 1, sopra);
        EXPECT_EQ(std::count(t32.colonne[i].begin(), t32.colonne[i].end(), 32) == 1, sopra);
        if (i < 273) {
            EXPECT_EQ(t31.colonne[i].back() == 31, sopra);
        }
    }
    struct Cifre {
        const TabellaLetta* t;
        const std::vector<std::string>* s;
        std::map<int, int> strati;
        int gradoBasso, gradoAlto;  // positions 1..30, then above 30
        long long peggiori[3];      // sets of 4, 5, 6 with at most 3 in a column
    } cifre[] = {
        {&t30, &s30, {{1, 3990}, {5, 30}, {9, 40}}, 45, 45, {24030, 75816, 67180}},
        {&t31,
         &s31,
         {{1, 3908}, {2, 517}, {5, 27}, {6, 3}, {9, 35}, {10, 5}},
         53,
         48,
         {27397, 86225, 73986}},
        {&t32,
         &s32,
         {{1, 4533}, {2, 327}, {5, 29}, {6, 1}, {9, 38}, {10, 32}},
         55,
         75,
         {31481, 109024, 124030}},
    };
    for (const auto& c : cifre) {
        SCOPED_TRACE(c.t->n);
        EXPECT_EQ(tripleStrati(*c.s, c.t->n), c.strati);
        const auto g = gradiPosizioni(*c.t);
        for (int p = 1; p <= c.t->n; ++p)
            EXPECT_EQ(g[static_cast<std::size_t>(p)], p <= 30 ? c.gradoBasso : c.gradoAlto) << p;
        for (int m = 4; m <= 6; ++m) EXPECT_EQ(insiemiConAlPiu(*c.t, m, 3), c.peggiori[m - 4]) << m;
    }
}

TEST(O6G33, WorstSetsCountedByBruteForce) {
    // The counts of sets that score at most s, and exactly s, agree with a
    // direct count.
    TabellaLetta t = leggi(colonneDi("O6N10F0G33V01"), 10);
    for (int m = 3; m <= 6; ++m) {
        std::map<int, long long> perPunteggio;
        for (const auto& x : tutti(10, m)) {
            int meglio = 0;
            for (const auto& c : t.colonne) meglio = std::max(meglio, comuni(x, c));
            ++perPunteggio[meglio];
        }
        long long finoA = 0;
        for (int s = 0; s <= m; ++s) {
            finoA += perPunteggio[s];
            EXPECT_EQ(insiemiConAlPiu(t, m, s), finoA) << m << " " << s;
            EXPECT_EQ(insiemiConPunteggio(t, m, s), perPunteggio[s]) << m << " " << s;
        }
    }
}

TEST(O6G33, TwentyEightAndTwentyNineKeepTheirTellingRows) {
    // The head rows, and the last two rows last whatever the count shipped;
    // both tables ship.
    struct Caso {
        const char* chiave;
        Righe testa;
    };
    for (const Caso& k :
         {Caso{"O6N28F0G33V01", {{1, "1 2 3 4 5 6 "}, {2, "1 2 3 7 1820"}, {3, "1 2 4 5 7 8 "}}},
          Caso{"O6N29F0G33V01", {{1, "1 2 3 4 5 6 "}, {2, "1 2 4 5 7 8 "}, {3, "1 2 9 101112"}}}}) {
        SCOPED_TRACE(k.chiave);
        const auto s = colonneDi(k.chiave);
        ASSERT_FALSE(s.empty()) << "not in the catalogue";
        Righe righe = k.testa;
        righe.push_back({s.size() - 1, "182021232627"});
        righe.push_back({s.size(), "192023242528"});
        controllaRighe(s, righe);
    }
}
