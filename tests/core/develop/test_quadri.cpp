/*
 * Checks the pass rule of compiled quadri against small tables worked out by hand, together with
 * the number set, the opened limits and the pair sums it sits beside. Each table goes through
 * `compila`, and `verifica` then judges one column of six numbers. A failing AND quadro rejects
 * the column at once, while OR quadri are only counted and that count is looked up in a table of
 * accepted counts. A stop request gives a third outcome, neither pass nor rejection.
 */
#include <gtest/gtest.h>

#include <array>
#include <stop_token>
#include <vector>

#include "core/conditions/values_sums.h"
#include "core/develop/quadri_check.h"

using namespace klb;

namespace {

Insieme90 set(std::initializer_list<int> n) { return Insieme90::da(n.begin(), n.end()); }

// Bit h of a mask says whether h hits score, so 1u << 3 scores on exactly three hits and 0 on
// none.
constexpr std::uint8_t kTutti = 0x7F;  // every hit count 0..6 scores

// Field order matters, as the cases fill it by position. Both ranges include their ends:
// colMin..colMax bounds how many filter columns score, pMin..pMax the hits summed over the filter
// columns.
struct Quadro {
    int numero;
    bool andMode;
    std::int16_t colMin, colMax, pMin, pMax;
    std::vector<std::pair<Insieme90, std::uint8_t>> colonne;
};

// `numOr` is not derived from `qs`, so a case must pass the number of its OR quadri itself.
QuadriCompilati compila(const std::vector<Quadro>& qs, int numOr,
                        std::array<std::uint8_t, 21> acc = {}) {
    QuadriCompilati c;
    for (const auto& q : qs) {
        // Opens the quadro that the following `aggiungiColonna` calls fill, so it must come before
        // them.
        c.iniziaQuadro(q.numero, q.andMode, q.colMin, q.colMax, q.pMin, q.pMax);
        for (auto [s, p] : q.colonne) c.aggiungiColonna(s, p);
    }
    c.impostaOr(numOr, acc);
    return c;
}

}  // namespace

TEST(Insieme90, BoundsAndCount) {
    // Of the seven numbers, 0, 91 and -3 lie outside 1..90 and are dropped without an error,
    // leaving four.
    Insieme90 s = set({1, 64, 65, 90, 0, 91, -3});
    EXPECT_EQ(s.conta(), 4);
    EXPECT_TRUE(s.contiene(64));
    EXPECT_TRUE(s.contiene(65));
    EXPECT_FALSE(s.contiene(0));
    EXPECT_FALSE(s.contiene(91));
    EXPECT_EQ(Insieme90::comuni(s, set({1, 2, 90})), 2);
}

TEST(VerificaQuadri, TableOfCases) {
    const Insieme90 col = set({1, 2, 3, 4, 5, 6});
    const Insieme90 fc123 = set({1, 2, 3, 40});       // 3 hits
    const Insieme90 fcNone = set({50, 60, 70});       // 0 hits
    const Insieme90 fcAll = set({1, 2, 3, 4, 5, 6});  // 6 hits
    std::array<std::uint8_t, 21> only0{};
    only0[0] = 1;
    std::array<std::uint8_t, 21> only1{};
    only1[1] = 1;
    std::array<std::uint8_t, 21> none{};

    struct Case {
        const char* name;
        std::vector<Quadro> qs;
        int numOr;
        std::array<std::uint8_t, 21> acc;
        VerdettoQuadri verdict;
        int orPassed;
    };
    // Worked through, "AND fails on scored columns" has one scoring column (three hits, bit 3 set)
    // against a minimum of 2, hence Scarta. The quadro numbered 21 could not meet its 5..5 bounds
    // with one column and three hits, so its pass shows it was ignored.
    const std::vector<Case> cases = {
        {"AND passes on both bounds",
         {{1, true, 1, 1, 3, 3, {{fc123, 1u << 3}, {fcNone, 0}}}},
         0,
         none,
         VerdettoQuadri::Passa,
         0},
        {"AND fails on scored columns",
         {{1, true, 2, 10, 0, 10, {{fc123, 1u << 3}, {fcNone, 0}}}},
         0,
         none,
         VerdettoQuadri::Scarta,
         0},
        {"AND fails on total hits",
         {{1, true, 0, 10, 4, 10, {{fc123, kTutti}}}},
         0,
         none,
         VerdettoQuadri::Scarta,
         0},
        {"empty quadro passes when 0 is inside both bounds",
         {{3, true, 0, 5, 0, 5, {}}},
         0,
         none,
         VerdettoQuadri::Passa,
         0},
        {"empty quadro fails when a minimum is 1",
         {{3, true, 0, 5, 1, 5, {}}},
         0,
         none,
         VerdettoQuadri::Scarta,
         0},
        {"six hits are a valid index",
         {{1, true, 1, 1, 6, 6, {{fcAll, 1u << 6}}}},
         0,
         none,
         VerdettoQuadri::Passa,
         0},
        {"OR counted before a failing AND: still rejected",
         {{1, false, 0, 9, 0, 9, {{fc123, kTutti}}}, {2, true, 5, 9, 0, 9, {{fc123, kTutti}}}},
         1,
         only1,
         VerdettoQuadri::Scarta,
         0},
        {"OR none passes, zero accepted",
         {{1, false, 5, 9, 0, 9, {{fc123, kTutti}}}},
         1,
         only0,
         VerdettoQuadri::Passa,
         0},
        {"OR one passes, one accepted",
         {{1, false, 1, 1, 0, 9, {{fc123, kTutti}}}},
         1,
         only1,
         VerdettoQuadri::Passa,
         1},
        {"OR with nothing accepted rejects all",
         {{1, false, 0, 9, 0, 9, {{fc123, kTutti}}}},
         1,
         none,
         VerdettoQuadri::Scarta,
         0},
        {"only AND quadri: the OR table is not consulted",
         {{1, true, 0, 9, 0, 9, {{fc123, kTutti}}}},
         0,
         none,
         VerdettoQuadri::Passa,
         0},
        {"quadro number out of range is skipped",
         {{21, true, 5, 5, 5, 5, {{fc123, kTutti}}}},
         0,
         none,
         VerdettoQuadri::Passa,
         0},
        {"negative bounds compare signed",
         {{1, true, -5, -1, 0, 9, {}}},
         0,
         none,
         VerdettoQuadri::Scarta,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = compila(c.qs, c.numOr, c.acc);
        EsitoQuadri e = q.verifica(col);
        EXPECT_EQ(e.verdetto, c.verdict);
        // The OR count is compared only on a pass; a rejection may come before the count is
        // complete.
        if (c.verdict == VerdettoQuadri::Passa) EXPECT_EQ(e.quadriOrPassati, c.orPassed);
    }
}

TEST(VerificaQuadri, InterruptedIsNeverAPass) {
    const Insieme90 col = set({1, 2, 3, 4, 5, 6});
    std::array<std::uint8_t, 21> all{};
    all.fill(1);
    // Every quadro would pass: only the stop request decides.
    auto q = compila(
        {{1, false, 0, 9, 0, 9, {{col, kTutti}}}, {2, true, 0, 9, 0, 99, {{col, kTutti}}}}, 1, all);
    // Stopped before the check starts, so the outcome does not depend on timing.
    std::stop_source src;
    src.request_stop();
    EsitoQuadri e = q.verifica(col, src.get_token());
    EXPECT_TRUE(e.interrotto());
    EXPECT_FALSE(e.passa());
    EXPECT_FALSE(e.scarta());
    // The same quadri without a token pass, so the interruption left nothing behind in them.
    EXPECT_TRUE(q.verifica(col).passa());
}

// A maximum of 0 means no upper limit and opens to 10000; other values stay, so opening a limit
// twice changes nothing.
TEST(VerificaQuadri, OpenedLimits) {
    EXPECT_EQ(limiteAperto(0), 10000);
    EXPECT_EQ(limiteAperto(7), 7);
    EXPECT_EQ(limiteAperto(10000), 10000);
}

TEST(DifferenzeSomme, Examples) {
    struct C {
        std::array<int, 6> x;
        int a, b, c;
    };
    // Pairs run from the outside in. The first row gives 3+87=90, 11+61=72 and 25+40=65, whose
    // differences are 18, 7 and 25: a is the smallest, b the largest, and c the middle pair's sum.
    // The last row's sums 91, 91 and 7 give 0, 84 and 7.
    for (const C& c : std::vector<C>{{{3, 11, 25, 40, 61, 87}, 7, 25, 65},
                                     {{1, 2, 3, 4, 5, 6}, 0, 0, 7},
                                     {{1, 2, 3, 88, 89, 90}, 0, 0, 91},
                                     {{1, 2, 3, 4, 89, 90}, 0, 84, 7}}) {
        Colonna col{};
        for (int k = 0; k < 6; ++k)
            col[static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(c.x[static_cast<std::size_t>(k)]);
        const SommeCoppie d = differenzeSomme(col);
        EXPECT_EQ(d.SommaCoppiaA, c.a);
        EXPECT_EQ(d.SommaCoppiaB, c.b);
        EXPECT_EQ(d.SommaCoppiaC, c.c);
    }
}
