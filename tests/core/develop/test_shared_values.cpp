// The engine's measures, its parity and gap tables and the distribution
// counters read the one condition evaluator: on every column of a 20-number
// forecast they must give exactly what valoreCondizione gives.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/archive/archive_state.h"
#include "core/base/portable_random.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_features.h"
#include "core/conditions/values_incremental.h"
#include "core/develop/distribution.h"
#include "core/develop/engine_plan.h"

namespace klb {
namespace {

// One set of made-up sources served in two shapes: contesto() fills the context the evaluator
// reads, conteggio() gives the counters addresses of the same tables. Both routes must see the
// same figures, or the comparisons below would mean nothing.
struct Fonti {
    std::array<std::int32_t, 91> stato{}, ritardi{}, ambate{};
    std::vector<std::int32_t> ambi = std::vector<std::int32_t>(kIndiciAmbi, 0);
    TabellaPattern pattern{};
    TabellaSequele sequele{};
    Fonti() {
        // A single generator feeds every table in turn, so moving or resizing one loop changes the
        // figures drawn after it.
        PortableRandom rnd;
        for (int n = 1; n <= 20; ++n) stato[static_cast<std::size_t>(n)] = 1;
        for (int n = 1; n <= 90; ++n) {
            ritardi[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(rnd.below(120));
            ambate[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(rnd.below(70));
        }
        // The range runs past 5000 on purpose of coverage: the distribution test leaves out pair
        // delays above 5000, so both sides of that limit need to occur.
        for (auto& d : ambi) d = static_cast<std::int32_t>(rnd.below(6000));
        for (int p = 1; p <= 11; ++p)
            for (int i = 1; i <= 6; ++i)
                pattern[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(rnd.below(3));
        for (int q = 0; q < 11; ++q) {
            // Cell 0 of a sequence is set apart from cells 1 to 6 and stays within 1..6: q = 5
            // gives 6, q = 6 starts again at 1, q = 10 gives 5.
            sequele[static_cast<std::size_t>(q)][0] = static_cast<std::uint8_t>(1 + q % 6);
            for (int i = 1; i <= 6; ++i)
                sequele[static_cast<std::size_t>(q)][static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(rnd.below(4));
        }
    }
    ContestoValori contesto() const {
        ContestoValori ctx;
        impostaPronostico(ctx, stato);
        ctx.RitardoNumeri = ritardi;
        ctx.RitardoAmbate = ambate;
        ctx.RitardoAmbi = ambi;
        ctx.PatternPariDispari = pattern;
        ctx.StatoCondSequele = sequele;
        return ctx;
    }
    FontiConteggio conteggio() const {
        // These are addresses inside this object, in the order the aggregate expects, so the Fonti
        // must outlive whatever reads them.
        return {&pattern, &sequele, &ritardi, &ambate, ambi.data()};
    }
};

// Every six-number column of 1..20, once each and ascending. The upper bounds leave room for the
// numbers still to come: the first stops at 15 because five larger ones must follow.
std::vector<Colonna> colonneDa1a20() {
    std::vector<Colonna> v;
    Colonna c{};
    for (c[0] = 1; c[0] <= 15; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 16; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 17; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 18; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 19; ++c[4])
                        for (c[5] = c[4] + 1; c[5] <= 20; ++c[5]) v.push_back(c);
    return v;
}

TEST(SharedValues, EngineMeasuresAndTablesEqualTheEvaluator) {
    const Fonti f;
    const ContestoValori ctx = f.contesto();
    const std::vector<Colonna> tutte = colonneDa1a20();
    // 38760 is the number of ways to choose 6 of 20, so a wrong loop bound stops the test here.
    ASSERT_EQ(tutte.size(), 38760u);
    std::array<std::uint8_t, 91> fisso{};
    // One object serves all the columns: positions 1 to 5 are overwritten for each, so nothing of
    // the previous column may survive in its answers.
    ValoriIncrementali prefisso(ctx);
    for (const Colonna& col : tutte) {
        // The codes judged per prefix: the first five numbers and whether the
        // sixth keeps the value.
        for (int k = 0; k < 5; ++k) prefisso.poni(k + 1, col[static_cast<std::size_t>(k)]);
        for (int code : {12, 45, 62}) {
            ASSERT_TRUE(ValoriIncrementali::codiceDelSesto(code));
            const auto s = prefisso.sestoNumero(code);
            const int n = col[5];
            // The mask holds number n at bit n - 1, in words of 64: 20 is bit 19 of word 0, while
            // 65 would be bit 0 of word 1.
            const bool uguale = (s.uguale[(n - 1) >> 6] >> ((n - 1) & 63)) & 1;
            // For these codes the sixth number either leaves the prefix's value alone or raises it
            // by exactly one.
            ASSERT_EQ(s.base + (uguale ? 0 : 1), valoreCondizione(code, col, ctx)) << code;
        }
        CandidatoCorrente c;
        ASSERT_TRUE(candidatoDi(col, fisso, c));
        // Codes outside the three families are evaluated but compared with nothing. The checks are
        // independent, so a code in two families is tested by both routes.
        for (int code = 0; code <= kUltimoCodice; ++code) {
            const std::int64_t atteso = valoreCondizione(code, col, ctx);
            if (codiceDaTratti(code)) {
                VoceCondizione v;
                v.codice = static_cast<std::int16_t>(code);
                ASSERT_EQ(PianoSviluppo::misura(v, c), atteso) << code;
            }
            // The tables are built on one representative column per pattern.
            if (codiceDiParita(code))
                ASSERT_EQ(valoreCondizione(code, colonnaDiParita(c.tratti.maskPari), ctx), atteso)
                    << code;
            // The same demand for gap codes: two columns with one signature must have one value,
            // whatever their numbers.
            if (codiceDiGap(code))
                ASSERT_EQ(valoreCondizione(code, colonnaDiFirma(c.tratti.firma), ctx), atteso)
                    << code;
        }
    }
}

TEST(SharedValues, DistributionCountsEqualTheEvaluator) {
    const Fonti f;
    const ContestoValori ctx = f.contesto();
    const std::vector<Colonna> tutte = colonneDa1a20();
    auto contate = std::make_unique<TabelleSviluppo>();
    auto attese = std::make_unique<TabelleSviluppo>();
    // Both sets start from zero because counting only ever adds to the cells.
    contate->azzera();
    attese->azzera();
    const int np = 11, ns = 11;
    // The context is built from addresses inside f, which therefore has to stay alive until the
    // counting loop ends.
    const ContestoConteggio k =
        contestoConteggio(posizioniPronostico(f.stato), np, ns, f.conteggio());
    for (const Colonna& col : tutte) contaValoriSviluppo(*contate, col.data(), k);

    // The expected tables, cell by cell from valoreCondizione.
    auto cella = [](auto& riga, std::int64_t v) {
        if (v >= 0 && static_cast<std::size_t>(v) < riga.size())
            ++riga[static_cast<std::size_t>(v)];
    };
    TabelleSviluppo& a = *attese;
    for (const Colonna& col : tutte) {
        auto val = [&](int code) { return valoreCondizione(code, col, ctx); };
        // Codes are packed into rows with shifting offsets: 1..22 go to rows 0..21, 34..41 to
        // 22..29, then 45, 48, 49 and 50 to 33, 36, 37 and 38, and 62..64 to 39..41. Rows skipped
        // here must stay zero in the counters too.
        for (int code = 1; code <= 22; ++code) cella(a.DistrSistemaVarie[code - 1], val(code));
        for (int code = 34; code <= 41; ++code) cella(a.DistrSistemaVarie[code - 12], val(code));
        for (int code : {45, 48, 49, 50}) cella(a.DistrSistemaVarie[code - 12], val(code));
        for (int code = 62; code <= 64; ++code) cella(a.DistrSistemaVarie[code - 23], val(code));
        // Row 0 counts the numbers themselves, so each column adds six to it.
        for (auto n : col) cella(a.DistrSistemaCondizioni[0], n);
        const std::pair<int, int> colonne[] = {{1, 117}, {2, 115}, {3, 116}, {10, 118}};
        for (auto [c, code] : colonne) cella(a.DistrSistemaCondizioni[c], val(code));
        for (int p = 0; p < 6; ++p) cella(a.DistrSistemaCondizioni[4 + p], val(119 + p));
        for (int s = 0; s < 3; ++s) cella(a.DistrSistemaCondizioni[12 + s], val(125 + s));
        for (int d = 0; d < 15; ++d) cella(a.DistrSistemaCondizioni[15 + d], val(145 + d));
        for (int m = 2; m <= 9; ++m) cella(a.DistrSistemaResto[m], val(98 + m));
        for (int s = 0; s < 4; ++s) cella(a.DistrSistemaSomme[s], val(111 + s));
        // The layout is turned round here: the value is the first index and the second tells code
        // 108 from 109.
        ++a.DistrDiffSomme[static_cast<std::size_t>(val(108))][0];
        ++a.DistrDiffSomme[static_cast<std::size_t>(val(109))][1];
        cella(a.DistrDecUniDiff, val(79));
        for (int s = 0; s < 3; ++s) cella(a.DistrSistemaDecUnita[s], val(128 + s));
        // Row 10 takes code 110, while rows 0 to 9 take codes 131 to 140.
        cella(a.DistrSistemaCifre[10], val(110));
        for (int d = 0; d < 10; ++d) cella(a.DistrSistemaCifre[d], val(131 + d));
        // Rows count from 1 in this table and the next: p = 1..11 reads codes 51..61, q = 1..11
        // reads codes 23..33.
        for (int p = 1; p <= np; ++p) cella(a.DistrSistemaCondizTre[p], val(50 + p));
        for (int q = 1; q <= ns; ++q) cella(a.DistrSistemaSequele[q], val(22 + q));
        if (val(141) <= 300) cella(a.DistrAmbata, val(141));
        const auto d = ritardiAmbi(col, ctx.RitardoAmbi);
        // Six numbers make 15 pairs, numbered from 1. A delay of exactly 5000 is still counted.
        for (int coppia = 1; coppia <= 15; ++coppia)
            if (d[coppia] <= 5000) ++a.ambo(coppia, static_cast<int>(d[coppia]));
    }
    // Whole tables are compared, so a count in a cell that no line above fills fails as well.
    EXPECT_TRUE(*contate == *attese);
    // Spot checks that the fixture reaches the cells it means to.
    EXPECT_GT(a.DistrSistemaSomme[3][100] + a.DistrSistemaSomme[3][200], 0);
    EXPECT_GT(a.DistrAmbata[150], 0);
}

}  // namespace
}  // namespace klb
