// The incremental form against the plain functions on every column of a
// system of 20 numbers, walked in the engine's lexicographic order.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/portable_random.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_incremental.h"
#include "values_testutil.h"

namespace klb {
namespace {

// Holds a system of 20 numbers with the tables that the value functions read. The conditions are
// set by hand, while delays, amounts and picchetto tables are drawn from a generator, so two forms
// of the same calculation are unlikely to agree by chance.
struct Sistema20 : ::testing::Test {
    // Runs of consecutive numbers, 1 and 90, tens and their neighbours, and
    // gaps in the forecast.
    const std::vector<int> numeri{1,  2,  3,  4,  5,  9,  10, 11, 19, 20,
                                  22, 24, 45, 46, 47, 60, 80, 88, 89, 90};
    test::Righe7 seq, pat;
    test::TabellePicchetto pic;
    // stato comes first because the vectors after it are copied from it while it is still all
    // zeros.
    std::vector<std::int32_t> stato = std::vector<std::int32_t>(91, 0), rit = stato, amb = stato,
                              usciti = stato, ritardo = stato, ritMax = stato,
                              ugu = std::vector<std::int32_t>(92, 0),
                              ambi = std::vector<std::int32_t>(9091, 0);
    std::vector<Currency> intervallo = std::vector<Currency>(91), rapporto = intervallo,
                          perc = intervallo;
    ContestoValori ctx;

    void SetUp() override {
        test::impostaSequela(seq, 1, {1});
        test::impostaSequela(seq, 2, {1, 0});
        test::impostaSequela(seq, 3, {0, 2, 0});
        test::impostaSequela(seq, 7, {2, 2, 2, 2, 2, 2});
        test::impostaSequela(seq, 11, {0, 0, 1, 1});
        test::impostaPattern(pat, 1, {1, 0, 1, 0, 1, 0});
        test::impostaPattern(pat, 2, {1, 2, 2, 2, 2, 0});
        test::impostaPattern(pat, 11, {0, 0, 0, 1, 1, 1});
        // The start value is fixed and the draws below follow a fixed order. Adding or moving a
        // draw changes the tables from that point on.
        PortableRandom rnd(12345);
        for (int n = 1; n <= 90; ++n) {
            rit[n] = static_cast<std::int32_t>(rnd.below(200));
            amb[n] = static_cast<std::int32_t>(rnd.below(80));
            usciti[n] = static_cast<std::int32_t>(rnd.below(1000));
            ritardo[n] = static_cast<std::int32_t>(rnd.below(100));
            ritMax[n] = static_cast<std::int32_t>(rnd.below(400));
            intervallo[n] = Currency::fromUnits(static_cast<std::int64_t>(rnd.below(200000)));
            rapporto[n] = Currency::fromUnits(static_cast<std::int64_t>(rnd.below(50000)));
            perc[n] = Currency::fromUnits(static_cast<std::int64_t>(rnd.below(300000)));
            for (int k = 1; k <= 3; ++k)
                pic.numeri[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)] =
                    rnd.below(2) ? 1 : 0;
            for (int p = 0; p < 10; ++p)
                pic.valori[static_cast<std::size_t>(p + 1)][static_cast<std::size_t>(n)] =
                    static_cast<std::int32_t>(rnd.below(10000));
            // Only the cell with the smaller number first is filled, the mirrored one stays 0. A
            // lookup with the pair reversed would therefore read 0 and show up as a difference.
            for (int b = n + 1; b <= 90; ++b)
                ambi[static_cast<std::size_t>(100 * n + b)] =
                    static_cast<std::int32_t>(rnd.below(5001));
        }
        for (int n : {3, 10, 46, 89}) ugu[n] = n;
        for (int n : numeri) stato[n] = 1;
        // Must follow the loop above, which would otherwise set 45 back to 1. One number thus
        // differs in state from the rest of the forecast.
        stato[45] = 2;
        // Filter columns 2 and 3 take their values from picchetto 4 and 10, whose rows differ from
        // the column numbers, so mixing up the two indexes would be noticed.
        pic.della[2] = 4;
        pic.della[3] = 10;
        ctx.StatoCondSequele = seq;
        ctx.PatternPariDispari = pat;
        ctx.RitardoNumeri = rit;
        ctx.RitardoAmbate = amb;
        ctx.RitardoAmbi = ambi;
        ctx.UguVertNumeri = ugu;
        ctx.RitVariUsciti = usciti;
        ctx.RitVariIntervallo = intervallo;
        ctx.RitVariRitardo = ritardo;
        ctx.RitVariRitardoMax = ritMax;
        ctx.RitVariRapporto = rapporto;
        ctx.RitVariPercUscita = perc;
        pic.collega(ctx, 3);
        // Needs stato complete, which is why it comes after the forecast has been written.
        impostaPronostico(ctx, stato);
    }
};

TEST_F(Sistema20, IncrementalFormEqualsThePlainFunctionsOnEveryColumn) {
    // One object is carried through the whole walk. A contribution not taken back properly when a
    // number is replaced would therefore spoil later columns and be counted there.
    ValoriIncrementali inc(ctx);
    // Also reused without being reset, so calcolaValori has to overwrite what the previous column
    // left.
    ValoriColonna tutti;
    const int n = static_cast<int>(numeri.size());
    int colonne = 0, differenze = 0;
    // Cell 0 is unused, so i[k] belongs to position k as poni counts it.
    int i[7];
    // The engine's six nested loops, placing a number only when its loop moves.
    for (i[1] = 0; i[1] < n - 5; ++i[1]) {
        // When an outer position moves, the inner ones still hold the previous numbers until their
        // own loops place them. Values are read only after poni(6), when the six positions again
        // form one ascending column.
        inc.poni(1, numeri[i[1]]);
        for (i[2] = i[1] + 1; i[2] < n - 4; ++i[2]) {
            inc.poni(2, numeri[i[2]]);
            for (i[3] = i[2] + 1; i[3] < n - 3; ++i[3]) {
                inc.poni(3, numeri[i[3]]);
                for (i[4] = i[3] + 1; i[4] < n - 2; ++i[4]) {
                    inc.poni(4, numeri[i[4]]);
                    for (i[5] = i[4] + 1; i[5] < n - 1; ++i[5]) {
                        inc.poni(5, numeri[i[5]]);
                        for (i[6] = i[5] + 1; i[6] < n; ++i[6]) {
                            inc.poni(6, numeri[i[6]]);
                            const Colonna c = inc.colonna();
                            ++colonne;
                            calcolaValori(c, ctx, tutti);
                            for (auto code : codiciConValore()) {
                                const auto atteso = valoreCondizione(code, c, ctx);
                                // Three results are compared for each code: the incremental one,
                                // the one from calcolaValori and the single function, which serves
                                // as reference.
                                if (inc.valore(code) != atteso || tutti.valore[code] != atteso) {
                                    // Every mismatch is counted, but only the first nine print a
                                    // message, so that one wrong code does not flood the output
                                    // over thousands of columns.
                                    if (++differenze < 10)
                                        ADD_FAILURE()
                                            << "code " << int(code) << " column " << int(c[0])
                                            << ' ' << int(c[1]) << ' ' << int(c[2]) << ' '
                                            << int(c[3]) << ' ' << int(c[4]) << ' ' << int(c[5])
                                            << ": " << inc.valore(code) << ' ' << tutti.valore[code]
                                            << " vs " << atteso;
                                }
                            }
                            // A comparison adds 1 when the results differ. These structured
                            // results have no message of their own and show up only in the final
                            // count.
                            differenze += inc.fisse() != fisseInColonna(c, ctx);
                            differenze += inc.valoriRitardiVari() != valoriRitardiVari(c, ctx);
                            differenze += inc.ritardiAmbi() != ritardiAmbi(c, ctx.RitardoAmbi);
                            for (int k = 1; k <= 3; ++k)
                                differenze += inc.valorePicchetto(k) != valorePicchetto(c, ctx, k);
                        }
                    }
                }
            }
        }
    }
    // 20 numbers taken 6 at a time give 38760 columns. Without this check a wrong loop bound could
    // skip columns and still leave zero differences.
    EXPECT_EQ(colonne, 38760);
    EXPECT_EQ(differenze, 0);
}

// With no tables attached, the incremental form must fall back to the same values as the plain
// functions. Positions run from 1 and column cells from 0, hence c[k - 1].
TEST_F(Sistema20, EmptyContextStillAgrees) {
    ContestoValori vuoto;
    ValoriIncrementali inc(vuoto);
    const Colonna c = test::col({1, 9, 10, 45, 89, 90});
    for (int k = 1; k <= 6; ++k) inc.poni(k, c[k - 1]);
    for (auto code : codiciConValore())
        EXPECT_EQ(inc.valore(code), valoreCondizione(code, c, vuoto)) << int(code);
    // Codes without a value return the marker kNessunValore, both inside the range of codes (42)
    // and far beyond it (999).
    EXPECT_EQ(inc.valore(42), kNessunValore);
    EXPECT_EQ(inc.valore(999), kNessunValore);
    EXPECT_EQ(inc.valorePicchetto(1), 0);
}

}  // namespace
}  // namespace klb
