// The bit-counting kernels on their portable build, as a processor without
// the popcount instruction runs them, against the build for the instruction
// (where this processor has it; else both runs are portable and the answers
// are checked against plain counts alone).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/base/popcount.h"
#include "core/base/portable_random.h"
#include "core/develop/engine.h"
#include "core/develop/quadri_check.h"

namespace klb {
namespace {

struct PopcountPortabile : ::testing::Test {
    void TearDown() override { setPopcountInstruction(true); }

    // `f` run on the instruction's build and on the portable one.
    template <class F>
    auto suEntrambi(F f) {
        setPopcountInstruction(true);
        auto istruzione = f();
        setPopcountInstruction(false);
        EXPECT_FALSE(popcountInstruction());
        auto portabile = f();
        setPopcountInstruction(true);
        return std::pair{istruzione, portabile};
    }
};

TEST_F(PopcountPortabile, SwitchAndTables) {
    // Words the compiler cannot see (read through a volatile, drawn at run
    // time), counted by each build against a count bit by bit: a constant
    // would be counted while compiling, and the builds never run.
    volatile std::uint64_t fisse[] = {0xF0F0000000000001, ~std::uint64_t{0}, 0,
                                      std::uint64_t{1} << 63};
    std::vector<std::uint64_t> parole(std::begin(fisse), std::end(fisse));
    PortableRandom rnd(3);
    for (int i = 0; i < 200; ++i) parole.push_back(rnd.nextU64() & rnd.nextU64());
    auto bitPerBit = [](std::uint64_t x) {
        int bits = 0;
        for (; x; x >>= 1) bits += static_cast<int>(x & 1);
        return bits;
    };
    auto contaTutte = [&parole] {
        std::vector<int> v;
        for (const std::uint64_t x : parole) v.push_back(std::popcount(x));
        return v;
    };
    std::vector<int> attese;
    for (const std::uint64_t x : parole) attese.push_back(bitPerBit(x));
    ASSERT_EQ(attese[0], 9);
    ASSERT_EQ(attese[1], 64);
    setPopcountInstruction(false);
    EXPECT_FALSE(popcountInstruction());
    EXPECT_EQ(withPopcount(contaTutte), attese);
    setPopcountInstruction(true);
    EXPECT_EQ(popcountInstruction(), processorHasPopcount());
    EXPECT_EQ(withPopcount(contaTutte), attese);
    for (unsigned m = 0; m < 4096; ++m) {
        int bits = 0;
        for (unsigned x = m; x; x >>= 1) bits += static_cast<int>(x & 1);
        ASSERT_EQ(bits12(m), bits) << m;
        if (m < 64) ASSERT_EQ(bits6(m), bits) << m;
    }
}

TEST_F(PopcountPortabile, QuadriGiveTheSameVerdicts) {
    // Two quadri of 30 filter columns of 12 numbers: an AND one bounded on
    // points, an OR one on scored columns, so that columns pass and fail.
    PortableRandom rnd(7);
    auto casuale = [&](int quanti) {
        Insieme90 s;
        while (s.conta() < quanti) s.aggiungi(1 + static_cast<int>(rnd.below(90)));
        return s;
    };
    QuadriCompilati q;
    q.iniziaQuadro(1, true, 0, 30, 0, 26);
    for (int c = 0; c < 30; ++c) q.aggiungiColonna(casuale(12), 0x7F);
    q.iniziaQuadro(2, false, 3, 30, 0, kLimiteQuadroAperto);
    for (int c = 0; c < 30; ++c) q.aggiungiColonna(casuale(12), 0x7C);  // 2 or more hits score
    std::array<std::uint8_t, 21> accettati{};
    accettati[1] = 1;
    q.impostaOr(1, accettati);
    std::vector<Insieme90> colonne;
    for (int i = 0; i < 3000; ++i) colonne.push_back(casuale(6));
    const auto [istruzione, portabile] = suEntrambi([&] {
        std::vector<int> v;
        for (const Insieme90& c : colonne) {
            const EsitoQuadri e = q.verifica(c);
            v.push_back(static_cast<int>(e.verdetto) * 100 + e.quadriOrPassati);
        }
        return v;
    });
    EXPECT_EQ(istruzione, portabile);
    int passate = 0;
    for (int x : portabile) passate += x < 100;
    EXPECT_GT(passate, 0);
    EXPECT_LT(passate, 3000);
}

TEST_F(PopcountPortabile, DevelopmentKeepsTheSameColumns) {
    // 18 numbers under filter columns by points and by consecutives and the
    // count of different gaps (judged from the prefix and one by one).
    DatiSviluppo r;
    for (int n = 1; n <= 18; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    auto& f = r.filtri.colonne;
    f.NumColFiltro = 6;
    f.dimensiona(6);
    PortableRandom rnd(11);
    for (int c = 1; c <= 6; ++c) {
        for (int messi = 0; messi < 9;) {
            const auto n = static_cast<std::size_t>(1 + rnd.below(18));
            if (f.ColFiltroNumeri[c][n]) continue;
            f.ColFiltroNumeri[c][n] = 1;
            ++messi;
        }
        for (int v = 1; v <= 4; ++v) f.ColFiltroPunti[c][v] = 1;
        if (c % 2 == 0)
            for (int v = 0; v <= 3; ++v) f.ColFiltroConsecutivi[c][v] = 1;
    }
    r.condizioni.CondAttiva[0] = 1;
    r.condizioni.CondAttiva[12] = 1;
    for (int v = 2; v <= 4; ++v) r.condizioni.StatoCondStruttura[12][v] = 1;
    const auto [istruzione, portabile] = suEntrambi([&] {
        const EsitoSviluppo e = sviluppaColonne(r);
        std::vector<Colonna> v;
        for (std::int32_t i = 1; i <= e.NumColonne; ++i) {
            const std::uint8_t* c = e.store.colonna(i);
            v.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
        }
        return v;
    });
    EXPECT_EQ(istruzione, portabile);
    EXPECT_GT(portabile.size(), 0u);
    EXPECT_LT(portabile.size(), 18564u);
}

}  // namespace
}  // namespace klb
