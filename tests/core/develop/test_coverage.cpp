/*
 * Checks several implementations of one question against each other: whether the columns already
 * kept cover a candidate. A candidate is covered when each group of m of its numbers has more than
 * soglia numbers in common with some kept column. Random columns go through the row scan, the
 * index and the engine's index with fixed numbers, and the answers must agree. Kept columns are
 * numbered from 1, and an index must be given the same columns as the store it is compared with.
 * The elimination of covered columns is checked against a plain version written out in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/base/portable_random.h"
#include "core/develop/coverage.h"
#include "core/develop/engine_subsets.h"

using namespace klb;

namespace {

// Returns six different ascending numbers from 1..n. n must be at least 6, or the loop cannot end.
Colonna colonnaCasuale(PortableRandom& r, int n) {
    std::array<int, 6> c{};
    for (int i = 0; i < 6;) {
        int x = static_cast<int>(r.below(static_cast<std::uint64_t>(n))) + 1;
        // A repeated number does not advance i, so that place is drawn again.
        if (std::find(c.begin(), c.begin() + i, x) == c.begin() + i) c[i++] = x;
    }
    std::sort(c.begin(), c.end());
    Colonna out{};
    for (int i = 0; i < 6; ++i) out[i] = static_cast<std::uint8_t>(c[i]);
    return out;
}

// (m, soglia) of every orthogonal code.
const std::vector<std::pair<int, int>> kCodici = {{5, 4}, {4, 3}, {3, 2}, {2, 1}, {5, 3},
                                                  {5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1},
                                                  {4, 0}, {3, 1}, {3, 0}, {2, 0}};

}  // namespace

TEST(Copertura, PartExamples) {
    MatriceColonne store;
    ASSERT_TRUE(store.alloca(10));
    const Colonna cand{1, 2, 3, 4, 5, 6};
    // Shares 1..5 with the candidate and differs in the last number, which makes the result depend
    // on the threshold.
    store.scrivi(1, {1, 2, 3, 4, 5, 7});
    // Nothing kept: never covered.
    EXPECT_FALSE(coperturaDiretta(cand.data(), store, 0, 5, 4));
    EXPECT_FALSE(IndiceCopertura(5, 4).coperta(cand.data()));
    // Code 1 (5 if 5): group 1-2-3-4-6 shares only 4.
    IndiceCopertura c1(5, 4);
    c1.aggiungi(store.colonna(1));
    EXPECT_FALSE(c1.coperta(cand.data()));
    EXPECT_FALSE(coperturaDiretta(cand.data(), store, 1, 5, 4));
    // Code 5 (4 if 5): every group shares at least four.
    IndiceCopertura c5(5, 3);
    c5.aggiungi(store.colonna(1));
    EXPECT_TRUE(c5.coperta(cand.data()));
    EXPECT_TRUE(coperturaDiretta(cand.data(), store, 1, 5, 3));
    // A candidate equal to a kept column is always covered.
    EXPECT_TRUE(c1.coperta(store.colonna(1)));
}

TEST(Copertura, IndexEqualsRowScanOnRandomSystems) {
    PortableRandom r;
    for (auto [m, soglia] : kCodici) {
        SCOPED_TRACE(testing::Message() << "m=" << m << " soglia=" << soglia);
        // Few numbers make the columns overlap often, many make it rare, so both answers get
        // exercised.
        for (int n : {9, 14, 30}) {
            MatriceColonne store;
            ASSERT_TRUE(store.alloca(200));
            IndiceCopertura idx(m, soglia);
            std::int32_t kept = 0;
            for (int i = 0; i < 150; ++i) {
                Colonna c = colonnaCasuale(r, n);
                // Both answers are taken before the candidate is stored; afterwards it would cover
                // itself.
                const bool a = idx.coperta(c.data());
                const bool b = coperturaDiretta(c.data(), store, kept, m, soglia);
                ASSERT_EQ(a, b) << "candidate " << i;
                if (!a) {
                    // Store and index grow together. If one missed a column, later candidates
                    // would be judged against different sets.
                    store.scrivi(++kept, c);
                    idx.aggiungi(c.data());
                }
            }
        }
    }
}

TEST(Verifica, RemovedRowsAndOwnRow) {
    MatriceColonne store;
    ASSERT_TRUE(store.alloca(10));
    store.scrivi(1, {1, 2, 3, 4, 5, 6});
    // Only the own row: not covered.
    EXPECT_FALSE(verificaDiretta(store.colonna(1), store, 1, 1, 2, 1));
    // A removed row (first number 0) covers nothing even with the others set.
    store.scrivi(2, {0, 2, 3, 4, 5, 6});
    // If row 2 were read, it would cover: every pair from 1..6 holds at least one of 2..6, and
    // threshold 0 asks for a single common number. The 0 in first place must exclude it.
    EXPECT_FALSE(verificaDiretta(store.colonna(1), store, 2, 1, 2, 0));
}

TEST(Verifica, ThinningEqualsPlainElimination) {
    PortableRandom r;
    // Codes 1 to 4 are those with soglia = m - 1, where a single kept column must contain the
    // whole group.
    for (int code = 1; code <= 4; ++code) {
        const auto [m, soglia] = kCodici[static_cast<std::size_t>(code - 1)];
        for (int n : {8, 12, 20}) {
            SCOPED_TRACE(testing::Message() << "code " << code << " n " << n);
            const int rows = 60;
            MatriceColonne a, b;
            ASSERT_TRUE(a.alloca(rows));
            ASSERT_TRUE(b.alloca(rows));
            for (int j = 1; j <= rows; ++j) {
                Colonna c = colonnaCasuale(r, n);
                a.scrivi(j, c);
                b.scrivi(j, c);
            }
            // The plain elimination: last row first, mark with 0, compact.
            std::int32_t nb = rows;
            std::vector<Colonna> attese;
            // A marked row covers nothing from then on. Of two columns that cover each other just
            // the later one goes, and marking at the end instead would lose both.
            for (std::int32_t j = rows; j >= 1; --j) {
                Colonna own = b.leggi(j);
                if (verificaDiretta(own.data(), b, rows, j, m, soglia)) b.colonna(j)[0] = 0;
            }
            // The rows that remain keep their order, which the row-by-row comparison below
            // requires.
            for (std::int32_t j = 1; j <= rows; ++j)
                if (b.colonna(j)[0] != 0) attese.push_back(b.leggi(j));
            nb = static_cast<std::int32_t>(attese.size());

            std::int32_t na = rows;
            // na is lowered to the number of rows left, while the return value is the number
            // removed.
            const std::int32_t tolte = eliminaColonneCoperte(a, na, m, soglia);
            EXPECT_EQ(na, nb);
            EXPECT_EQ(tolte, rows - nb);
            for (std::int32_t j = 1; j <= na; ++j) EXPECT_EQ(a.leggi(j), attese[j - 1]);
        }
    }
}

TEST(Verifica, TwoEqualColumnsLoseOne) {
    MatriceColonne s;
    ASSERT_TRUE(s.alloca(5));
    s.scrivi(1, {1, 2, 3, 4, 5, 6});
    s.scrivi(2, {1, 2, 3, 4, 5, 6});
    s.scrivi(3, {10, 20, 30, 40, 50, 60});
    std::int32_t n = 3;
    // Row 2 is examined before row 1 and removed; row 1 then has no equal left and stays, and row
    // 3 moves up to 2.
    EXPECT_EQ(eliminaColonneCoperte(s, n, 5, 4), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(s.leggi(1), (Colonna{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.leggi(2), (Colonna{10, 20, 30, 40, 50, 60}));
}

TEST(Verifica, StopLeavesStoreUnchanged) {
    MatriceColonne s;
    ASSERT_TRUE(s.alloca(2100));
    PortableRandom r;
    for (int j = 1; j <= 2048; ++j) s.scrivi(j, colonnaCasuale(r, 10));
    std::stop_source src;
    src.request_stop();
    std::int32_t n = 2048;
    const Colonna primo = s.leggi(1);
    // With the stop already requested the result is -1, which cannot be taken for a number of
    // removed columns, and the count stays at 2048.
    EXPECT_EQ(eliminaColonneCoperte(s, n, 2, 1, src.get_token()), -1);
    EXPECT_EQ(n, 2048);
    EXPECT_EQ(s.leggi(1), primo);
}

// The engine's index with fixed numbers, whole columns and by prefix, against
// the plain count of the groups that hold the fixed numbers (all the fixed
// ones, or only fixed ones where there are more than m).
TEST(Copertura, FixedNumbersCountOnlyTheirGroups) {
    PortableRandom r;
    for (auto [m, soglia] : kCodici) {
        const int t = soglia + 1;
        SCOPED_TRACE(testing::Message() << "m=" << m << " t=" << t);
        // Sets of none, one, three and four fixed numbers. The random columns need not contain
        // them, so the number of fixed places varies from one candidate to the next.
        for (const Insieme90& fisse :
             {Insieme90{}, Insieme90{1u << 2, 0}, Insieme90{0x0105, 0}, Insieme90{0x1111, 0}}) {
            IndiceCopertura90 indice(t);
            std::vector<Colonna> tenute;
            int coperte = 0;
            for (int i = 0; i < 300; ++i) {
                const Colonna c = colonnaCasuale(r, 16);
                // A mask of six bits, one for each position of the candidate, laid out like g
                // below.
                const std::uint8_t f = postiFissi(c.data(), fisse);
                bool attesa = true;
                // g runs through the subsets of the six positions, and the search ends at the
                // first group that no kept column covers.
                for (unsigned g = 0; g < 64 && attesa; ++g) {
                    if (std::popcount(g) != m) continue;
                    const int nf = std::popcount(unsigned{f});
                    // For m = 3, two fixed places leave the 4 groups that hold both and one other;
                    // four fixed places leave the C(4, 3) = 4 groups made of fixed ones alone.
                    if (nf <= m ? (g & f) != f : (g & ~unsigned{f}) != 0) continue;
                    bool coperto = false;
                    for (const Colonna& k : tenute) {
                        int comuni = 0;
                        for (int p = 0; p < 6; ++p)
                            if (g >> p & 1)
                                comuni += static_cast<int>(std::count(k.begin(), k.end(), c[p]));
                        coperto = coperto || comuni >= t;
                    }
                    attesa = coperto;
                }
                ASSERT_EQ(indice.coperta(c.data(), m, f), attesa) << "candidate " << i;
                // The prefix form is prepared once and then asked about the sixth number, so it is
                // compared just where that place is not fixed. A failed preparation counts as not
                // covered.
                if (!(f >> 5 & 1)) {
                    CoperturaPrefisso prefisso;
                    const bool pronto = prefisso.prepara(indice, c.data(), m, f);
                    ASSERT_EQ(pronto && prefisso.coperta(c[5]), attesa) << "candidate " << i;
                }
                coperte += attesa;
                if (!attesa) {
                    tenute.push_back(c);
                    indice.aggiungi(c.data());
                }
            }
            // Makes sure that each combination met covered candidates, since agreement on "not
            // covered" alone would prove little.
            EXPECT_GT(coperte, 0);
        }
    }
}
