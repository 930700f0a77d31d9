// The 37 properties of "Nati stanchi": their values on worked columns, the
// archive figures of one pass, the order of the listed rows and the strike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_state.h"
#include "core/archive/delay_scans.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/condition_windows/nati_stanchi.h"
#include "core/conditions/tables.h"
#include "core/conditions/values.h"
#include "core/develop/distribution.h"
#include "core/filters/filter_tables.h"
#include "core/system/system_state.h"
#include "core/testutil.h"

namespace klb {
namespace {

// Goes from the kind to its condition code and asks the engine for the value. The kind must exist:
// the lookup returns a null pointer for numbers such as 31 and 33, and it is dereferenced
// unchecked.
int valore(int tipo, const Colonna& c, const ContestoValori& ctx) {
    return static_cast<int>(valoreCondizione(tipoNatiStanchi(tipo)->codice, c, ctx));
}

// Kinds run from 1 to 40 with gaps, so a kind number, its position in the table and its condition
// code are three different things. Mixing them up reads the wrong row without any error.
TEST(NatiStanchi, TableHasTheThirtySevenKindsAndTheirCodes) {
    const auto& t = tipiNatiStanchi();
    EXPECT_EQ(t.front().tipo, 1);
    EXPECT_EQ(t.back().tipo, 40);
    EXPECT_EQ(tipoNatiStanchi(31), nullptr);
    EXPECT_EQ(tipoNatiStanchi(33), nullptr);
    EXPECT_EQ(tipoNatiStanchi(23)->codice, 34);
    EXPECT_EQ(tipoNatiStanchi(39)->codice, 50);
    EXPECT_EQ(tipoNatiStanchi(40)->codice, 62);
    EXPECT_STREQ(tipoNatiStanchi(40)->etichetta, "Unità Differenti");
}

TEST(NatiStanchi, ValuesOfWorkedColumns) {
    // A context without forecast or marks is enough here, because the kinds in the table below
    // depend on the column alone.
    ContestoValori vuoto;
    struct Caso {
        Colonna c;
        std::map<int, int> attesi;
    };
    // The map goes from kind, not condition code, to expected value. For example, kind 40 counts
    // different final digits: 1, 10, 20, 30, 40, 90 end only in 1 and 0, so it gives 2.
    const std::vector<Caso> casi = {
        {{1, 2, 3, 4, 5, 6},
         {{1, 3},
          {3, 3},
          {2, 1},
          {4, 1},
          {7, 5},
          {6, 4},
          {5, 3},
          {8, 3},
          {12, 1},
          {27, 0},
          {28, 0},
          {29, 0},
          {30, 0},
          {15, 5},
          {18, 5}}},
        // Kind 14 is its condition's value as the engine counts it, so the
        // system's count and the archive's figures measure one property.
        {{2, 4, 6, 8, 10, 12}, {{13, 5}, {14, 3}, {19, 5}, {21, 1}, {22, 0}, {9, 6}}},
        {{1, 10, 20, 30, 40, 90}, {{34, 5}, {40, 2}}},
        {{2, 4, 6, 8, 10, 12}, {{23, 4}, {24, 5}, {25, 3}, {26, 5}}},
        {{1, 3, 5, 7, 10, 12}, {{23, 3}, {24, 3}, {25, 5}, {26, 1}}},
    };
    // The column's first number is converted to int in the message because a byte would be printed
    // as a character.
    for (const Caso& k : casi)
        for (const auto& [tipo, atteso] : k.attesi)
            EXPECT_EQ(valore(tipo, k.c, vuoto), atteso)
                << "tipo " << tipo << " colonna " << int(k.c[0]);
    // The forecast's links and the marks: none set gives 0.
    for (int tipo : {35, 36, 37, 38, 39}) EXPECT_EQ(valore(tipo, {1, 2, 3, 4, 5, 6}, vuoto), 0);
    std::array<std::int32_t, 91> stati{};
    for (int n : {3, 4, 5, 6, 20}) stati[static_cast<std::size_t>(n)] = 1;
    ContestoValori ctx;
    // Played numbers are linked to the next played one, so 3, 4, 5, 6, 20 form one chain. It
    // contains 4 runs of two, 3 of three and 2 of four, matching kinds 39, 38 and 37; 40 is not
    // played and adds nothing.
    impostaPronostico(ctx, stati);
    // 3 4 5 6 linked in a row, 20 after 6 (no played number between).
    EXPECT_EQ(valore(39, {3, 4, 5, 6, 20, 40}, ctx), 4);
    EXPECT_EQ(valore(38, {3, 4, 5, 6, 20, 40}, ctx), 3);
    EXPECT_EQ(valore(37, {3, 4, 5, 6, 20, 40}, ctx), 2);
    // With 92 entries, the index after number 90 also exists. Numbers 10 and 30 are the marked
    // ones in the column, hence 2 for kind 35.
    std::array<std::int32_t, 92> segni{};
    segni[10] = 1;
    segni[30] = 1;
    ctx.UguVertNumeri = segni;
    EXPECT_EQ(valore(35, {10, 11, 29, 30, 50, 60}, ctx), 2);
    EXPECT_EQ(valore(36, {10, 11, 29, 30, 50, 60}, ctx), 2);  // 11 and 29 beside a mark
}

TEST(NatiStanchi, SystemCountsAreTheDevelopmentRowsOfEachKind) {
    // D read from the development's counters (row kind - 1) is the count of
    // columns whose condition value is v, for every one of the 37 kinds.
    TabelleCondizioni cond;
    cond.UguVertNumeri[7] = 1;
    cond.UguVertNumeri[40] = 1;
    ColonneFiltro filtri;
    std::array<std::int32_t, 91> stati{};
    // Playing 1 to 30 and marking two numbers gives the forecast and mark kinds something to
    // count, so they are not compared on zeros alone.
    for (int n = 1; n <= 30; ++n) stati[static_cast<std::size_t>(n)] = 1;
    std::array<std::int32_t, 91> ritardi{};
    const std::vector<std::int32_t> ambi;
    const ParametriConteggio p = parametriConteggio(cond, filtri, stati, ritardi, ambi);
    // A fixed seed makes the columns the same on each run, so a failure can be reproduced.
    PortableRandom rnd(7);
    std::vector<std::uint8_t> colonne;
    for (int i = 0; i < 400; ++i) {
        std::array<bool, 91> preso{};
        std::vector<std::uint8_t> c;
        while (c.size() < 6) {
            // Even columns draw from 1 to 30 only, which makes neighbouring and played numbers
            // frequent; odd ones use the full 1 to 90. A repeated number is skipped and drawn
            // again until six differ.
            const int x = 1 + static_cast<int>(rnd.below(i % 2 ? 90 : 30));
            if (!preso[static_cast<std::size_t>(x)]) {
                preso[static_cast<std::size_t>(x)] = true;
                c.push_back(static_cast<std::uint8_t>(x));
            }
        }
        std::sort(c.begin(), c.end());
        // Columns are stored flat, six bytes each and sorted, so column i starts at byte i * 6.
        // The loop below rebuilds them from that offset.
        colonne.insert(colonne.end(), c.begin(), c.end());
    }
    TabelleSviluppo t;
    ASSERT_TRUE(contaColonne(t, colonne.data(), 400, p, 2));
    // This context must carry the same forecast and marks that went into the counting parameters;
    // otherwise the two sides would measure different properties.
    ContestoValori ctx;
    impostaPronostico(ctx, stati);
    ctx.UguVertNumeri = cond.UguVertNumeri;
    for (const TipoNatiStanchi& k : tipiNatiStanchi()) {
        std::array<std::int32_t, 7> attesi{};
        for (std::size_t i = 0; i < 400; ++i) {
            const Colonna c{colonne[i * 6],     colonne[i * 6 + 1], colonne[i * 6 + 2],
                            colonne[i * 6 + 3], colonne[i * 6 + 4], colonne[i * 6 + 5]};
            // The condition value is used directly as the index of seven counters, so every kind
            // has to stay within 0 to 6.
            ++attesi[static_cast<std::size_t>(valoreCondizione(k.codice, c, ctx))];
        }
        // The development's rows follow the kind number minus 1, not the position in the table,
        // and leave unused rows where kinds are missing.
        EXPECT_EQ(t.DistrSistemaVarie[static_cast<std::size_t>(k.tipo - 1)], attesi) << k.etichetta;
    }
}

TEST(NatiStanchi, ArchiveFiguresInOnePassEqualOnePassPerKind) {
    PortableRandom rnd(3);
    std::vector<Estrazione> draws(300);
    for (Estrazione& e : draws) {
        std::array<bool, 91> preso{};
        // The counter advances only when a new number is stored, so a repeat costs another attempt
        // but never leaves a gap in the draw.
        for (int k = 0; k < 6;) {
            const int x = 1 + static_cast<int>(rnd.below(90));
            if (preso[static_cast<std::size_t>(x)]) continue;
            preso[static_cast<std::size_t>(x)] = true;
            e.numeri[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(x);
        }
        std::sort(e.numeri.begin(), e.numeri.end());
    }
    ContestoValori ctx;
    const auto tutte = figureNatiStanchi(draws, ctx);
    // The figures are flat with seven per kind, ordered by table position: value x of the kind at
    // position i is at i * 7 + x. This differs from the system counts, which go by kind number.
    ASSERT_EQ(tutte.size(), 37u * 7u);
    for (std::size_t i = 0; i < tipiNatiStanchi().size(); ++i) {
        std::vector<int> v;
        for (const Estrazione& e : draws)
            v.push_back(
                static_cast<int>(valoreCondizione(tipiNatiStanchi()[i].codice, e.numeri, ctx)));
        // Recomputes one kind from its own history of values, in draw order because delays depend
        // on it. This is the slow reference for the single pass.
        const auto una = calcolaStatisticaUscite(v, 1, 7);
        for (int x = 0; x < 7; ++x) {
            const auto& a = tutte[i * 7 + static_cast<std::size_t>(x)];
            const auto& b = una[static_cast<std::size_t>(x)];
            EXPECT_EQ(a.Usciti, b.Usciti);
            EXPECT_EQ(a.Ritardo, b.Ritardo);
            EXPECT_EQ(a.RitMax, b.RitMax);
            EXPECT_EQ(a.Ciclo, b.Ciclo);
        }
    }
}

// The window's threshold loop, step by step and without its repetition cap.
std::vector<std::pair<int, int>> cicloSoglia(const std::vector<std::array<std::int32_t, 7>>& D,
                                             const std::vector<StatisticaUscite>& f) {
    struct P {
        int tipo, v;
        std::int32_t d;
        double peso;
    };
    std::vector<P> coppie;
    double massimo = 0;
    std::size_t c = 0;
    // Pairs are gathered in table order and then by value. That order decides between pairs that
    // pass the threshold at the same step, so it must not change.
    for (std::size_t i = 0; i < tipiNatiStanchi().size(); ++i)
        for (int v = 0; v <= 6; ++v) {
            const int tipo = tipiNatiStanchi()[i].tipo;
            const std::int32_t d =
                D[static_cast<std::size_t>(tipo - 1)][static_cast<std::size_t>(v)];
            const double peso = pesoNatiStanchi(d, f[i * 7 + static_cast<std::size_t>(v)].Usciti);
            massimo = std::max(massimo, peso);
            // Counts the pairs that can be listed at all. The limit 0.001 equals the last
            // threshold tried, 10 / 10000, so anything at or below it would never come out.
            if (d >= 1 && peso > 0.001) ++c;
            coppie.push_back({tipo, v, d, peso});
        }
    std::vector<std::pair<int, int>> out;
    if (c == 0) return out;
    // The start is the rounded top weight, or the number of listable pairs if that is larger. The
    // threshold is kept as an integer in ten-thousandths, so repeated subtraction gathers no
    // rounding error.
    double m = std::nearbyint(massimo);
    if (m < static_cast<double>(c)) m = static_cast<double>(c);
    std::int64_t t = static_cast<std::int64_t>(m) * 10000;
    for (;;) {
        // Above 100 the threshold falls by 10 at a time, then by 0.001. Weights caught in one step
        // come out in table order: from 250 the first threshold is 240, so 245 precedes 250 if its
        // kind comes first.
        t -= t > 1000000 ? 100000 : 10;
        if (t < 10) break;
        for (P& p : coppie)
            if (p.d >= 1 && p.peso > static_cast<double>(t) / 10000) {
                out.emplace_back(p.tipo, p.v);
                // A zero weight can no longer exceed a threshold, so each pair is listed once.
                p.peso = 0;
            }
    }
    return out;
}

TEST(NatiStanchi, RowsComeInTheThresholdLoopsOrder) {
    std::vector<std::array<std::int32_t, 7>> D(42);
    std::vector<StatisticaUscite> f(37 * 7);
    // Weight 25 (200 columns, 40 draws) before 1.25 (100 columns, 400 draws).
    D[0][3] = 200;
    f[3].Usciti = 40;
    D[2][2] = 100;
    f[2 * 7 + 2].Usciti = 400;
    D[4][0] = 0;  // never listed
    f[4 * 7].Usciti = 1;
    auto r = righeNatiStanchi(D, f);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].tipo, 1);
    EXPECT_DOUBLE_EQ(r[0].peso, 25.0);
    EXPECT_EQ(r[1].tipo, 3);
    EXPECT_EQ(r[1].rango, 2);

    // Random systems, weights from huge to tiny: the same rows in the same
    // order as the loop, a weight over 9,000,100 included (every row listed).
    PortableRandom rnd(11);
    for (int prova = 0; prova < 4; ++prova) {
        // Both tables are cleared first, because pairs skipped below would otherwise keep the
        // numbers of the previous round.
        for (auto& riga : D) riga.fill(0);
        for (auto& x : f) x = StatisticaUscite{};
        for (std::size_t i = 0; i < 37; ++i)
            for (int v = 0; v <= 6; ++v) {
                const int tipo = tipiNatiStanchi()[i].tipo;
                if (rnd.below(3) == 0) continue;
                D[static_cast<std::size_t>(tipo - 1)][static_cast<std::size_t>(v)] =
                    static_cast<std::int32_t>(rnd.below(prova == 3 ? 2000000 : 3000));
                // Zero is among the possible draw counts, so pairs with columns in the system but
                // no past draw are covered too.
                f[i * 7 + static_cast<std::size_t>(v)].Usciti =
                    static_cast<std::int32_t>(rnd.below(500));
            }
        const auto righe = righeNatiStanchi(D, f);
        const auto attese = cicloSoglia(D, f);
        // Sizes are asserted first because the loop indexes both lists. Only kind and value are
        // compared, which is enough to fix the order.
        ASSERT_EQ(righe.size(), attese.size()) << prova;
        for (std::size_t i = 0; i < righe.size(); ++i) {
            EXPECT_EQ(righe[i].tipo, attese[i].first) << prova << " " << i;
            EXPECT_EQ(righe[i].valore, attese[i].second) << prova << " " << i;
        }
    }
}

TEST(NatiStanchi, StrikeEditsOnlyTheKindsCondition) {
    struct Caso {
        int tipo, valore;
        std::array<std::uint8_t, 7> attesi;
    };
    const std::vector<Caso> casi = {
        {12, 2, {1, 1, 0, 1, 1, 1, 1}},  // "Gemelli"
        {28, 4, {1, 1, 1, 1, 0, 9, 9}},  // "Sequenze due": 5 and 6 untouched
        {29, 1, {1, 0, 1, 9, 9, 9, 9}},  // "Sequenze tre": 3..6 untouched
    };
    for (const Caso& k : casi) {
        TabelleCondizioni t;
        const auto c = static_cast<std::size_t>(tipoNatiStanchi(k.tipo)->codice);
        // 9 is not a state the strike writes, so any 9 left afterwards marks an entry it did not
        // touch.
        t.StatoCondStruttura[c].fill(9);
        t.LivelliCondStruttura[c][1] = 3;
        ASSERT_TRUE(togliValoreNatiStanchi(t, k.tipo, k.valore));
        // A condition out of play is put in play with all its possible values accepted except the
        // struck one. For kind 28, values 0 to 4 are written and 4 is turned off; levels are kept.
        EXPECT_EQ(t.StatoCondStruttura[c], k.attesi) << k.tipo;
        EXPECT_EQ(t.CondAttiva[c], 1);
        EXPECT_EQ(t.LivelliCondStruttura[c][1], 3);
    }
    // In play already: only the value goes off (a recovery value too).
    TabelleCondizioni t;
    t.CondAttiva[62] = 1;
    // Values 0 and 4 are already off and must stay off: accepting everything is done only when the
    // condition first enters play. Value 2 goes from recovery to off.
    t.StatoCondStruttura[62] = {0, 1, 2, 1, 0, 1, 1};
    ASSERT_TRUE(togliValoreNatiStanchi(t, 40, 2));
    EXPECT_EQ(t.StatoCondStruttura[62], (std::array<std::uint8_t, 7>{0, 1, 0, 1, 0, 1, 1}));
    // Kind 31 does not exist, so the strike returns false instead of following a null lookup.
    EXPECT_FALSE(togliValoreNatiStanchi(t, 31, 0));
}

TEST(NatiStanchi, RefusalAndSelectionNotice) {
    SistemaCorrente s;
    EXPECT_TRUE(natiStanchiRifiutati(s, 0));  // no column
    s.NumColonne = 10;
    s.ColonneCaricate = 10;
    EXPECT_FALSE(natiStanchiRifiutati(s, 0));
    EXPECT_TRUE(natiStanchiRifiutati(s, 2));  // difference between columns
    // The second argument is back to 0, so this refusal comes from the orthogonal code alone.
    s.CodiceOrtogonale = 3;
    EXPECT_TRUE(natiStanchiRifiutati(s, 0));
    // This system has no columns either, yet it is accepted, so the loading state takes precedence
    // over the empty check.
    SistemaCorrente riaperto;
    riaperto.StatoCaricamentoSistema = 1;  // opened for re-elaboration: always listed
    EXPECT_FALSE(natiStanchiRifiutati(riaperto, 0));

    StatoArchivio a;
    EXPECT_NE(avvisoSelezioneNatiStanchi(a).find("Nessuna estrazione"), std::string::npos);
    a.selezione.resize(3);
    a.NumColVincenti = 3;
    EXPECT_EQ(avvisoSelezioneNatiStanchi(a), "");
    // The three draws are still there, but a read error is returned word for word in place of the
    // empty notice.
    a.erroreSelezione = "vrel\\archivio2.cna: riga 4 danneggiata";
    EXPECT_EQ(avvisoSelezioneNatiStanchi(a), a.erroreSelezione);
}

// A selection read in part: the scans count the draws read, and the lines
// left out are what the window names.
TEST(NatiStanchi, ASelectionWithLinesLeftOutIsNamed) {
    test::TempDataRoot t;
    // The second line starts with letters where a number is expected, so it is left out while the
    // lines around it are still read.
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileSelezione),
                               {"10-20-30-40-50-600101-01-2020", "xx-21-31-41-51-610102-01-2020",
                                "10-21-32-43-54-650103-01-2020"}));
    StatoArchivio a;
    // The scan returns false when a line is left out, but it still fills in the figures from the
    // two good draws. A false result therefore does not mean that the state is empty.
    EXPECT_FALSE(eseguiScansioniArchivio(t.root(), a));
    EXPECT_EQ(a.NumColVincenti, 2);
    EXPECT_NE(avvisoSelezioneNatiStanchi(a).find("alla riga 2"), std::string::npos)
        << avvisoSelezioneNatiStanchi(a);
}

}  // namespace
}  // namespace klb
