// Searched tables of the six-number 2-if-2 family whose shape is prescribed
// beyond count and guarantee: twin positions, designs they are built on,
// pair multiplicities, telling rows, and columns they must not share with
// their neighbours. Checked for the tables this program has.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"

using namespace klb;
using catalogue::Colonna;
using catalogue::Colonne;

namespace {

std::string chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O6N%02dF0G22V01", n);
    return b;
}

std::optional<std::vector<std::string>> stringhe(int n) {
    return catalogue::tabellaCatalogo(chiave(n));
}

Colonne colonne(int n) {
    Colonne c;
    if (auto s = stringhe(n))
        for (const auto& x : *s) c.push_back(catalogue::col(x));
    return c;
}

bool tiene(const Colonna& c, int p) { return std::find(c.begin(), c.end(), p) != c.end(); }

Colonne trasversali(int q) {
    Colonne t = catalogue::Trasversali(q);
    for (auto& c : t) std::sort(c.begin(), c.end());
    return t;
}

int inComune(const Colonne& a, const Colonne& b) {
    const std::set<Colonna> sb(b.begin(), b.end());
    return static_cast<int>(
        std::count_if(a.begin(), a.end(), [&](const Colonna& c) { return sb.count(c) > 0; }));
}

// Pairs held m times, by m, over positions 1..n (pairs named in `salta` left out).
std::map<int, int> profilo(const Colonne& t, int n,
                           const std::set<std::pair<int, int>>& salta = {}) {
    std::map<std::pair<int, int>, int> m;
    for (const auto& c : t)
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = i + 1; j < c.size(); ++j) ++m[{c[i], c[j]}];
    std::map<int, int> out;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (!salta.count({a, b})) ++out[m.count({a, b}) ? m[{a, b}] : 0];
    return out;
}

std::vector<int> gradi(const Colonne& t, int n) {
    std::vector<int> g(static_cast<std::size_t>(n) + 1, 0);
    for (const auto& c : t)
        for (int p : c) ++g[static_cast<std::size_t>(p)];
    return g;
}

}  // namespace

TEST(O6G22Shapes, TellingRowsAndColumnsNotShared) {
    struct Riga {
        int n;
        const char *primo, *ultimo;
        std::vector<int> senzaComuni;  // tables sharing no column with this one
    } righe[] = {
        {46, "1 2 3 253234", "212731323339", {45, 47}},
        {56, "1 2 3 4 5 46", "414243444546", {55, 57}},
        {58, "1 2 3 5 6 58", "484950515355", {57}},
        {60, "1 2 3 7 8 58", "464951535455", {61}},
    };
    for (const auto& r : righe) {
        auto s = stringhe(r.n);
        if (!s) continue;
        SCOPED_TRACE(r.n);
        EXPECT_EQ(s->front(), r.primo);
        EXPECT_EQ(s->back(), r.ultimo);
        const Colonne t = colonne(r.n);
        for (int altro : r.senzaComuni) EXPECT_EQ(inComune(t, colonne(altro)), 0) << altro;
    }
    // No column of T(7), T(8) or T(9) on 45, 46 and 56 numbers.
    for (int n : {45, 46, 56})
        for (int q : {7, 8, 9}) EXPECT_EQ(inComune(colonne(n), trasversali(q)), 0) << n << " " << q;
}

// The twins belong to the table of 73 columns; the 75 shipped in its place is
// five orbits of a cyclic group, with no pair of positions held together in
// every column: its shape is its first and last columns and those it shares
// with no other table.
// The table on 46 binds its first and last columns and, at its count of 73,
// two twin pairs: 2-34 and 11-17, each pair in the same 12 columns, and
// "2 1117343638" the one column with all four. The table shipped above the
// count lets the twins go, as the catalogue index says: the note must be true.
TEST(O6G22Shapes, FortySixTwinPairsAsTheIndexSays) {
    const Colonne t = colonne(46);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), catalogue::col("1 2 3 253234"));
    EXPECT_EQ(t.back(), catalogue::col("212731323339"));
    const bool gemelle = !test::senza(chiave(46), "twin pairs");
    int separate = 0;
    for (auto [a, b] : {std::pair{2, 34}, std::pair{11, 17}}) {
        int insieme = 0;
        for (const auto& c : t) {
            separate += tiene(c, a) != tiene(c, b);
            insieme += tiene(c, a) && tiene(c, b);
        }
        if (gemelle) EXPECT_EQ(insieme, 12) << a << " " << b;
    }
    if (!gemelle) {
        EXPECT_GT(separate, 0);
        return;
    }
    EXPECT_EQ(separate, 0);
    int tutti = 0;
    for (const auto& c : t) tutti += tiene(c, 2) && tiene(c, 11);
    EXPECT_EQ(tutti, 1);
    EXPECT_TRUE(std::find(t.begin(), t.end(), catalogue::col("2 1117343638")) != t.end());
}

TEST(O6G22Shapes, FiftySixIsRunsDesignAndHighColumns) {
    const Colonne t = colonne(56);
    if (t.empty()) GTEST_SKIP() << "not built";
    auto alti = [](const Colonna& c) {
        return std::count_if(c.begin(), c.end(), [](int p) { return p >= 46; });
    };
    auto run = [](int p) { return (p - 1) / 5; };
    int corse = 0, blocchi = 0, altre = 0;
    std::map<std::pair<int, int>, int> parti;  // pairs of 1..45 in the blocks
    std::map<std::pair<int, int>, int> alte;   // pairs of 46..56 in the high columns
    for (const auto& c : t) {
        const auto h = alti(c);
        if (h == 1 && c.back() == 46) {
            EXPECT_EQ(c, (Colonna{c[0], c[0] + 1, c[0] + 2, c[0] + 3, c[0] + 4, 46}));
            EXPECT_EQ((c[0] - 1) % 5, 0);
            ++corse;
        } else if (h == 1) {
            ++blocchi;
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j) {
                    EXPECT_NE(run(c[static_cast<std::size_t>(i)]),
                              run(c[static_cast<std::size_t>(j)]));
                    ++parti[{c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(j)]}];
                }
        } else {
            EXPECT_GE(h, 2);
            EXPECT_LE(h, 5);
            ++altre;
            for (std::size_t i = 0; i < 6; ++i)
                for (std::size_t j = i + 1; j < 6; ++j)
                    if (c[i] >= 46) ++alte[{c[i], c[j]}];
        }
    }
    EXPECT_EQ(corse, 9);
    EXPECT_EQ(blocchi, 90);
    EXPECT_EQ(altre, 11);
    for (int a = 1; a <= 45; ++a)
        for (int b = a + 1; b <= 45; ++b)
            EXPECT_EQ(parti[std::pair(a, b)], run(a) == run(b) ? 0 : 1) << a << "-" << b;
    for (int a = 46; a <= 56; ++a)
        for (int b = a + 1; b <= 56; ++b) EXPECT_GE(alte[std::pair(a, b)], 1) << a << "-" << b;
}

// 58 and 60 numbers: built on T(9). On 58 with the multiplicities and degrees
// its member table gives; on 60 only its columns of T(9) bind (the rest of its
// shape is its own: any pair covering of the count, degrees 12 to 14, on them).
TEST(O6G22Shapes, FiftyEightAndSixtyOnT9) {
    const Colonne t9 = trasversali(9);
    const Colonne n58 = colonne(58), n60 = colonne(60);
    if (n58.empty() && n60.empty()) GTEST_SKIP() << "not built";
    auto diT9 = [&](const Colonne& t) {
        Colonne o;
        for (const auto& c : t)
            if (std::find(t9.begin(), t9.end(), c) != t9.end()) o.push_back(c);
        return o;
    };
    if (!n58.empty()) {
        SCOPED_TRACE(58);
        const Colonne in = diT9(n58);
        EXPECT_EQ(in.size(), 72u);
        int via22 = 0, via36 = 0;
        for (const auto& c : t9)
            if (std::find(in.begin(), in.end(), c) == in.end()) {
                via22 += tiene(c, 22);
                via36 += tiene(c, 36);
            }
        EXPECT_EQ(via22, 5);
        EXPECT_EQ(via36, 5);
        EXPECT_TRUE(std::find(in.begin(), in.end(), catalogue::col("8 1122364253")) == in.end());
        // The multiplicities and degrees bind the table at its count of 117; the
        // one shipped above it keeps T(9) and the shared columns, and its
        // degrees stay within one of the window.
        const auto g = gradi(n58, 58);
        if (n58.size() == 117) {
            EXPECT_EQ(profilo(n58, 58), (std::map<int, int>{{1, 1653 - 78}, {2, 54}, {3, 24}}));
            for (int p = 1; p <= 58; ++p) {
                const int atteso = p == 5                                      ? 14
                                   : (p == 6 || p == 14 || p == 42 || p == 53) ? 13
                                                                               : 12;
                EXPECT_EQ(g[static_cast<std::size_t>(p)], atteso) << p;
            }
        } else {
            EXPECT_GE(*std::min_element(g.begin() + 1, g.end()), 12);
            EXPECT_LE(*std::max_element(g.begin() + 1, g.end()), 15);
        }
    }
    if (!n60.empty()) {
        SCOPED_TRACE(60);
        const Colonne in = diT9(n60);
        EXPECT_EQ(in.size(), 59u);
        int via22 = 0;
        for (const auto& c : in) {
            EXPECT_FALSE(tiene(c, 5) || tiene(c, 36)) << stringaColonna(c);
            via22 += tiene(c, 22);
            if (!n58.empty()) EXPECT_TRUE(std::find(n58.begin(), n58.end(), c) != n58.end());
        }
        // The 56 columns shared with the table on 59 are its columns of T(9)
        // away from 22, so three of those on 60 pass through 22.
        EXPECT_EQ(via22, 3);
    }
}

// The table on 85 numbers: the transversal rule on six groups of 13 but its
// column for (u, v) = (5, 12), and 84 further columns of stated shapes.
TEST(O6G22Shapes, EightyFiveIsTheRuleButOneAndShapedFurtherColumns) {
    const Colonne t = colonne(85);
    if (t.empty()) GTEST_SKIP() << "not built";
    const std::set<Colonna> tutte(t.begin(), t.end());
    auto mod = [](int v) { return ((v % 13) + 13) % 13; };
    std::set<Colonna> regola;
    for (int u = 0; u < 13; ++u)
        for (int v = 0; v < 13; ++v) {
            const Colonna c = {1 + u,           14 + v,
                               27 + mod(u + v), 40 + mod(2 * u + v),
                               53 + mod(v - u), 66 + mod(2 * u - v)};
            EXPECT_EQ(tutte.count(c), (u == 5 && v == 12) ? 0u : 1u) << u << " " << v;
            regola.insert(c);
        }
    Colonne ulteriori;
    for (const auto& c : t)
        if (!regola.count(c)) ulteriori.push_back(c);
    ASSERT_EQ(ulteriori.size(), 84u);

    std::vector<int> unGruppo(6, 0);
    int misti = 0;
    std::map<int, int> esterni;  // 79..85 in the further columns
    for (const auto& c : ulteriori) {
        std::set<int> gruppi;
        int fuori = 0;
        for (int p : c) {
            if (p <= 78)
                gruppi.insert((p - 1) / 13);
            else
                ++fuori, ++esterni[p];
        }
        if (c == catalogue::col("404144454851"))
            EXPECT_EQ(fuori, 0);
        else
            EXPECT_TRUE(fuori >= 1 && fuori <= 3) << stringaColonna(c);
        if (gruppi.size() == 1)
            ++unGruppo[static_cast<std::size_t>(*gruppi.begin())];
        else
            ++misti;
    }
    EXPECT_EQ(unGruppo, (std::vector<int>{11, 11, 10, 11, 12, 11}));
    EXPECT_EQ(misti, 18);
    for (int p = 79; p <= 85; ++p) EXPECT_EQ(esterni[p], 20) << p;

    const std::vector<int> g = gradi(t, 85);
    EXPECT_EQ(std::count(g.begin() + 1, g.begin() + 79, 17), 32);
    EXPECT_EQ(std::count(g.begin() + 1, g.begin() + 79, 18), 46);
    const std::map<int, int> pr = profilo(t, 85);
    EXPECT_EQ(pr.count(0), 0u);
    EXPECT_LE(pr.rbegin()->first, 7);
    int tra82e85 = 0;
    for (const auto& c : t) tra82e85 += tiene(c, 82) && tiene(c, 85);
    EXPECT_EQ(tra82e85, 7);

    // No column of the tables on 80 to 84 numbers, and no core set of 81.
    for (int n = 80; n <= 84; ++n) EXPECT_EQ(inComune(t, colonne(n)), 0) << n;
    for (const auto& c81 : colonne(81)) {
        if (c81[4] > 65 || c81[5] <= 65) continue;
        for (const auto& c : t)
            EXPECT_FALSE(std::includes(c.begin(), c.end(), c81.begin(), c81.begin() + 5))
                << stringaColonna(c);
    }
}
