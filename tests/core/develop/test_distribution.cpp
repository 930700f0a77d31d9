#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/develop/distribution.h"

using namespace klb;

namespace {

// The value at which a single counted column landed in a row (-1: nowhere).
template <class Riga>
int cella(const Riga& r) {
    int found = -1;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i] != 0) {
            EXPECT_EQ(found, -1) << "two cells counted";
            found = static_cast<int>(i);
        }
    return found;
}

struct Contato {
    TabelleSviluppo t;
    explicit Contato(std::array<std::uint8_t, 6> c, const FontiConteggio& f = {}, int np = 0,
                     int ns = 0, PosizioniPronostico pos = {}) {
        t.azzera();
        contaValoriSviluppo(t, c.data(), pos, np, ns, f);
    }
    int varie(int code) const {
        static const std::map<int, int> row = {
            {1, 0},   {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {8, 7},
            {9, 8},   {10, 9},  {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15},
            {17, 16}, {18, 17}, {19, 18}, {20, 19}, {21, 20}, {22, 21}, {34, 22}, {35, 23},
            {36, 24}, {37, 25}, {38, 26}, {39, 27}, {40, 28}, {41, 29}, {45, 33}, {48, 36},
            {49, 37}, {50, 38}, {62, 39}, {63, 40}, {64, 41}};
        return cella(t.DistrSistemaVarie[static_cast<std::size_t>(row.at(code))]);
    }
};

}  // namespace

TEST(contaValoriSviluppo, CountTypeExamples) {
    struct Case {
        std::array<std::uint8_t, 6> col;
        std::vector<std::pair<int, int>> codes;  // code, value
        int decUniDiff;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5, 6},
         {{63, 6}, {64, 6}, {7, 5},  {6, 4},  {5, 3},  {8, 3},  {38, 0}, {39, 0}, {40, 0}, {41, 0},
          {1, 3},  {2, 1},  {15, 5}, {18, 5}, {22, 6}, {45, 1}, {62, 6}, {3, 3},  {4, 1},  {9, 0},
          {10, 0}, {11, 0}, {12, 1}, {13, 0}, {14, 0}, {16, 3}, {17, 2}, {19, 0}, {20, 5}, {21, 0}},
         7},
        {{2, 4, 6, 8, 10, 12},
         {{1, 6},
          {2, 6},
          {3, 0},
          {4, 0},
          {9, 6},
          {12, 1},
          {13, 5},
          {14, 3},
          {19, 5},
          {21, 1},
          {22, 0},
          {38, 6},
          {63, 1},
          {64, 1},
          {34, 4},
          {35, 5},
          {36, 3},
          {37, 5}},
         -2},
        {{10, 12, 14, 16, 30, 40}, {{13, 3}, {14, 2}, {12, 3}, {45, 3}}, -2},
        {{5, 20, 33, 41, 62, 90},
         {{63, 1}, {64, 1}, {38, 6}, {45, 5}, {62, 5}, {34, 3}, {35, 2}, {36, 3}, {37, 4}},
         10},
        {{1, 2, 4, 5, 7, 8}, {{63, 6}, {64, 2}, {8, 3}, {39, 3}, {11, 2}, {10, 0}}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.col[0]) << " " << int(c.col[1]) << " ..");
        Contato k(c.col);
        for (auto [code, value] : c.codes) EXPECT_EQ(k.varie(code), value) << "code " << code;
        if (c.decUniDiff != -2) EXPECT_EQ(cella(k.t.DistrDecUniDiff), c.decUniDiff);
    }
}

TEST(contaValoriSviluppo, ForecastAdjacency) {
    std::array<std::int32_t, 91> stato{};
    for (int n : {3, 9, 17, 25, 40, 77}) stato[static_cast<std::size_t>(n)] = 1;
    Contato k({3, 9, 17, 25, 40, 77}, {}, 0, 0, posizioniPronostico(stato));
    EXPECT_EQ(k.varie(50), 5);
    EXPECT_EQ(k.varie(49), 4);
    EXPECT_EQ(k.varie(48), 3);
    for (int code : {5, 6, 7, 8}) EXPECT_EQ(k.varie(code), 0);
}

TEST(contaValoriSviluppo, PatternsAndSequele) {
    TabellaPattern pat{};
    for (auto& r : pat) r.fill(2);
    pat[2] = {0, 1, 0, 1, 0, 1, 0};  // even odd even odd even odd
    TabellaSequele seq{};
    seq[0] = {1, 2, 3, 3, 3, 3, 3};  // sequela q at row q - 1: length 1, either parity
    seq[1] = {1, 1, 3, 3, 3, 3, 3};  // sequela q at row q - 1: length 1, even
    seq[2] = {6, 1, 1, 1, 1, 1, 1};  // sequela q at row q - 1: length 6, all even
    seq[3] = {0, 1, 1, 0, 0, 0, 0};  // sequela q at row q - 1: no steps: not defined
    seq[4] = {1, 2, 3, 3, 3, 3, 3};  // defined after the undefined row: still counted
    FontiConteggio f;
    f.PatternPariDispari = &pat;
    f.StatoCondSequele = &seq;
    Contato k({2, 4, 6, 9, 11, 13}, f, 2, 4);
    EXPECT_EQ(cella(k.t.DistrSistemaCondizTre[1]), 0);   // all cells 2: count 0
    EXPECT_EQ(cella(k.t.DistrSistemaCondizTre[2]), 4);   // E O E O E O vs E E E O O O
    EXPECT_EQ(cella(k.t.DistrSistemaCondizTre[3]), -1);  // beyond NumPatternPariDispari
    EXPECT_EQ(cella(k.t.DistrSistemaSequele[1]), 6);
    EXPECT_EQ(cella(k.t.DistrSistemaSequele[2]), 3);
    EXPECT_EQ(cella(k.t.DistrSistemaSequele[3]), 0);
    EXPECT_EQ(cella(k.t.DistrSistemaSequele[4]), -1);
    EXPECT_EQ(cella(k.t.DistrSistemaSequele[5]), 6);
    // Nothing counted with both counts at 0.
    Contato z({2, 4, 6, 9, 11, 13}, f, 0, 0);
    for (int p = 1; p <= 11; ++p) {
        EXPECT_EQ(cella(z.t.DistrSistemaCondizTre[static_cast<std::size_t>(p)]), -1);
        EXPECT_EQ(cella(z.t.DistrSistemaSequele[static_cast<std::size_t>(p)]), -1);
    }
}

TEST(contaValoriSviluppo, ValueTypeExamples) {
    {
        Contato k({1, 2, 3, 4, 5, 6});
        const auto& C = k.t.DistrSistemaCondizioni;
        EXPECT_EQ(cella(C[2]), 5);
        EXPECT_EQ(cella(C[3]), 1);
        EXPECT_EQ(cella(C[1]), 1);
        EXPECT_EQ(cella(C[10]), 1);
        EXPECT_EQ(cella(C[12]), 3);
        EXPECT_EQ(cella(C[13]), 4);
        EXPECT_EQ(cella(C[14]), 3);
        EXPECT_EQ(cella(k.t.DistrSistemaSomme[0]), 21);
        EXPECT_EQ(cella(k.t.DistrSistemaSomme[1]), 12);
        EXPECT_EQ(cella(k.t.DistrSistemaSomme[2]), 9);
        const int resti[] = {1, 0, 1, 1, 3, 0, 5, 3};
        for (int d = 2; d <= 9; ++d)
            EXPECT_EQ(cella(k.t.DistrSistemaResto[static_cast<std::size_t>(d)]), resti[d - 2]) << d;
        EXPECT_EQ(cella(k.t.DistrSistemaDecUnita[0]), 0);
        EXPECT_EQ(cella(k.t.DistrSistemaDecUnita[1]), 21);
        EXPECT_EQ(cella(k.t.DistrSistemaDecUnita[2]), 21);
        for (int d = 0; d <= 9; ++d)
            EXPECT_EQ(cella(k.t.DistrSistemaCifre[static_cast<std::size_t>(d)]),
                      (d >= 1 && d <= 6) ? 1 : 0);
        EXPECT_EQ(cella(k.t.DistrSistemaCifre[10]), 6);
        // Column 0 counts every number of the column.
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(C[0][static_cast<std::size_t>(n)], 1);
    }
    {
        Contato k({85, 86, 87, 88, 89, 90});
        EXPECT_EQ(cella(k.t.DistrSistemaSomme[0]), 525);
        EXPECT_EQ(cella(k.t.DistrSistemaDecUnita[0]), 49);
        EXPECT_EQ(cella(k.t.DistrSistemaDecUnita[1]), 35);
    }
    {
        Contato k({10, 20, 30, 40, 50, 60});
        EXPECT_EQ(cella(k.t.DistrSistemaCondizioni[10]), 10);
        EXPECT_EQ(cella(k.t.DistrSistemaCifre[0]), 6);
        EXPECT_EQ(cella(k.t.DistrSistemaCifre[10]), 7);
    }
    {
        Contato k({11, 22, 33, 44, 55, 66});
        for (int d = 1; d <= 6; ++d)
            EXPECT_EQ(cella(k.t.DistrSistemaCifre[static_cast<std::size_t>(d)]), 2);
        EXPECT_EQ(cella(k.t.DistrSistemaCifre[10]), 6);
        EXPECT_EQ(cella(k.t.DistrSistemaDecUnita[1]), 21);
    }
    {
        Contato k({2, 4, 6, 8, 10, 12});
        EXPECT_EQ(cella(k.t.DistrSistemaCondizioni[14]), 0);
        EXPECT_EQ(cella(k.t.DistrSistemaSomme[2]), 0);
    }
    EXPECT_EQ(cella(Contato({1, 2, 4, 7, 11, 16}).t.DistrSistemaCondizioni[10]), 3);
    EXPECT_EQ(cella(Contato({1, 3, 5, 7, 9, 20}).t.DistrSistemaCondizioni[10]), 4);
    {
        std::vector<std::int32_t> ambi(9091, 0);
        ambi[311] = 17;
        ambi[6187] = 5000;
        FontiConteggio f;
        f.RitardoAmbi = ambi.data();
        Contato k({3, 11, 25, 40, 61, 87}, f);
        EXPECT_EQ(cella(k.t.DistrDiffSomme[7]), 0);
        EXPECT_EQ(cella(k.t.DistrDiffSomme[25]), 1);
        EXPECT_EQ(cella(k.t.DistrSistemaCondizioni[15]), 8);
        EXPECT_EQ(cella(k.t.DistrSistemaCondizioni[29]), 26);
        EXPECT_EQ(k.t.ambo(1, 17), 1);
        EXPECT_EQ(k.t.ambo(15, 5000), 1);
    }
}

// One value beyond its table skips that cell only: the rest of the column,
// counted after it in the old order, is still counted.
TEST(contaValoriSviluppo, OutOfRangeSkipsOnlyThatProperty) {
    std::array<std::int32_t, 91> rit{};
    rit.fill(100);  // delay sum 600 > 525
    std::array<std::int32_t, 91> amb{};
    amb.fill(51);  // ambata sum 306 > 300
    std::vector<std::int32_t> ambi(9091, 0);
    ambi[102] = 6000;  // pair 1 2: beyond 5000
    ambi[506] = 3;     // pair 5 6
    TabellaSequele seq{};
    seq[0] = {1, 2, 3, 3, 3, 3, 3};
    FontiConteggio f;
    f.RitardoNumeri = &rit;
    f.RitardoAmbate = &amb;
    f.RitardoAmbi = ambi.data();
    f.StatoCondSequele = &seq;
    Contato k({1, 2, 3, 4, 5, 6}, f, 0, 12);  // 12 sequele: beyond 11 are ignored
    EXPECT_EQ(cella(k.t.DistrSistemaSomme[3]), -1);
    EXPECT_EQ(cella(k.t.DistrSistemaSomme[0]), 21);
    EXPECT_EQ(cella(k.t.DistrAmbata), -1);
    EXPECT_EQ(k.t.ambo(1, 0), 0);
    EXPECT_EQ(k.t.ambo(15, 3), 1);
    EXPECT_EQ(k.varie(1), 3);                         // step 11 still done
    EXPECT_EQ(cella(k.t.DistrSistemaSequele[1]), 6);  // step 14 still done
}

TEST(contaValoriSviluppo, BadColumnCountsNothingAndTablesAdd) {
    TabelleSviluppo t;
    const std::uint8_t bad[6] = {5, 4, 3, 2, 1, 0};
    contaValoriSviluppo(t, bad, {}, 0, 0, {});
    EXPECT_EQ(cella(t.DistrSistemaSomme[0]), -1);
    TabelleSviluppo a, b;
    const std::uint8_t c[6] = {1, 2, 3, 4, 5, 6};
    contaValoriSviluppo(a, c, {}, 0, 0, {});
    contaValoriSviluppo(b, c, {}, 0, 0, {});
    a.somma(b);
    EXPECT_EQ(a.DistrSistemaSomme[0][21], 2);
    a.azzera();
    EXPECT_EQ(a.DistrSistemaSomme[0][21], 0);
}

#include "core/session/session.h"
#include "core/testutil.h"

// A small developed system counted by hand: the eight columns of 1..8 that
// hold 1 and 2, counted again from the store.
TEST(contaSistemaSviluppato, CountsTheStoreByHand) {
    test::TempDataRoot tmp;
    auto s = std::make_unique<Sessione>(tmp.root());
    ASSERT_TRUE(s->MatriceColonne_.alloca(100));
    for (int n = 1; n <= 8; ++n) s->sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    std::vector<Colonna> cols;
    for (int a = 3; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            for (int c = b + 1; c <= 8; ++c)
                for (int d = c + 1; d <= 8; ++d)
                    cols.push_back({1, 2, static_cast<std::uint8_t>(a),
                                    static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
                                    static_cast<std::uint8_t>(d)});
    ASSERT_EQ(cols.size(), 15u);
    for (std::size_t j = 0; j < cols.size(); ++j)
        s->MatriceColonne_.scrivi(static_cast<std::int32_t>(j + 1), cols[j]);
    s->sistema.NumColonne = 15;
    s->tabelleSviluppo.DistrSistemaSomme[0][1] = 99;  // cleared first
    contaSistemaSviluppato(*s);
    const auto& t = s->tabelleSviluppo;
    EXPECT_EQ(t.DistrSistemaSomme[0][1], 0);
    // Every column holds 1 and 2; each of 3..8 is in C(5,3) = 10 of them.
    EXPECT_EQ(t.DistrSistemaCondizioni[0][1], 15);
    EXPECT_EQ(t.DistrSistemaCondizioni[0][2], 15);
    for (int n = 3; n <= 8; ++n)
        EXPECT_EQ(t.DistrSistemaCondizioni[0][static_cast<std::size_t>(n)], 10);
    // Sums: 1 2 3 4 5 6 is the only column at 21, 1 2 5 6 7 8 the only one at 29.
    EXPECT_EQ(t.DistrSistemaSomme[0][21], 1);
    EXPECT_EQ(t.DistrSistemaSomme[0][29], 1);
    // First position always 1, second always 2.
    EXPECT_EQ(t.DistrSistemaCondizioni[4][1], 15);
    EXPECT_EQ(t.DistrSistemaCondizioni[5][2], 15);
    // Longest run of consecutive numbers (code 64): 6 only for 1..6; the run
    // 1 2 3 4 5 with a gap before the last number: 1 2 3 4 5 7 and 1 2 3 4 5 8.
    EXPECT_EQ(t.DistrSistemaVarie[41][6], 1);
    EXPECT_EQ(t.DistrSistemaVarie[41][5], 2);
    // Every column is counted once in each row.
    std::int32_t total = 0;
    for (auto v : t.DistrSistemaVarie[0]) total += v;
    EXPECT_EQ(total, 15);
    // Adjacent in the forecast (code 50) equals gaps of 1 here: all 1..8 in play.
    for (int v = 0; v <= 6; ++v)
        EXPECT_EQ(t.DistrSistemaVarie[38][static_cast<std::size_t>(v)],
                  t.DistrSistemaVarie[6][static_cast<std::size_t>(v)]);
}

TEST(contaValoriSviluppo, EqualAndNeighbourCountsWithTheSystemsSet) {
    std::array<std::int32_t, 92> insieme{};
    insieme[10] = 10;
    insieme[20] = 20;
    FontiConteggio f;
    f.UguVertNumeri = &insieme;
    // 9 10 11 20 21 30 against {10, 20}: equal 2, beside 3.
    const Contato c({9, 10, 11, 20, 21, 30}, f);
    EXPECT_EQ(cella(c.t.DistrSistemaVarie[34]), 2);
    EXPECT_EQ(cella(c.t.DistrSistemaVarie[35]), 3);
    // Without the set nothing is counted in those rows.
    const Contato senza({9, 10, 11, 20, 21, 30});
    EXPECT_EQ(cella(senza.t.DistrSistemaVarie[34]), -1);
}
