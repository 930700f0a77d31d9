// The archive profile: the draws taken, grouping, order and property rows.
#include <gtest/gtest.h>

#include <map>

#include "core/archive_synth.h"
#include "core/backtest/profile.h"
#include "core/base/textfile.h"
#include "core/conditions/values.h"
#include "core/testutil.h"

namespace klb {
namespace {

// Checks the archive profile, which evaluates chosen properties on each draw, groups draws with
// identical values and orders the groups by size. The helpers supply repeatable draws from a fixed
// seed and the switches that select properties. Most figures are compared with values computed
// directly by `valoreCondizione` or worked out by hand. The remaining tests cover the 7000-draw
// limit, a stop request and failures while reading a selection file.
std::vector<Colonna> sintetiche(std::size_t n) { return test::colonneSintetiche(n, 5); }

// The flags mean "off", so everything is first switched off and the listed properties are then
// cleared. Properties count from 1, hence the extra slot. For {1, 3}, only entries 1 and 3 end up
// false.
std::array<bool, kProprietaProfilo + 1> soltanto(std::initializer_list<int> accese) {
    std::array<bool, kProprietaProfilo + 1> spente{};
    spente.fill(true);
    for (int k : accese) spente[static_cast<std::size_t>(k)] = false;
    return spente;
}

TEST(Profilo, TakesTheLast7000DrawsOfTheSelection) {
    const std::vector<Colonna> draws = sintetiche(7001);
    const ContestoValori ctx;
    struct {
        std::int32_t N;
        std::int32_t prese;
        bool tagliato;
    } casi[] = {{7001, 7000, true}, {7000, 7000, false}, {10, 10, false}, {9000, 7000, true}};
    for (const auto& c : casi) {
        const ProfiloArchivio p = profiloArchivio(draws, c.N, soltanto({1}), ctx);
        EXPECT_EQ(p.prese, c.prese) << c.N;
        EXPECT_EQ(p.tagliato, c.tagliato) << c.N;
    }
    // 7001 draws skip the first: the counts are those of draws 2..7001.
    std::map<std::int64_t, std::int32_t> attese;
    // Starting at index 1 leaves out the oldest draw, the one that must fall away.
    for (std::size_t i = 1; i < draws.size(); ++i) ++attese[valoreCondizione(1, draws[i], ctx)];
    std::map<std::int64_t, std::int32_t> viste;
    for (const Profilo& x : profiloArchivio(draws, 7001, soltanto({1}), ctx).profili)
        viste[x.valori.at(0)] = x.estrazioni;
    EXPECT_EQ(viste, attese);
}

TEST(Profilo, GroupsSortByCountWithTiesInOrderOfAppearance) {
    // Even counts 3, 6, 0, 6, 0, 1: profiles 6 (2), 0 (2), 3 (1), 1 (1).
    const std::vector<Colonna> draws = {{1, 2, 3, 4, 5, 6},       {2, 4, 6, 8, 10, 12},
                                        {1, 3, 5, 7, 9, 11},      {20, 22, 24, 26, 28, 30},
                                        {11, 13, 15, 17, 19, 21}, {2, 3, 5, 7, 9, 11}};
    // Property 3 counts the odd numbers here, so each pair of values adds up to 6. The pairs
    // follow the property order: draw 1 gives {3, 3} and draw 2 gives {6, 0}.
    const ProfiloArchivio p = profiloArchivio(draws, 6, soltanto({1, 3}), ContestoValori{});
    ASSERT_TRUE(p.riuscito);
    EXPECT_EQ(p.proprieta, (std::vector<int>{1, 3}));
    std::vector<std::pair<std::int32_t, std::vector<std::int64_t>>> visti;
    for (const Profilo& x : p.profili) visti.emplace_back(x.estrazioni, x.valori);
    // {6, 0} first appears at draw 2 and {0, 6} at draw 3, so that order settles their tie at two
    // draws each. In the same way {3, 3} from draw 1 precedes {1, 5} from draw 6.
    EXPECT_EQ(visti, (std::vector<std::pair<std::int32_t, std::vector<std::int64_t>>>{
                         {2, {6, 0}}, {2, {0, 6}}, {1, {3, 3}}, {1, {1, 5}}}));
}

TEST(Profilo, PropertyRowsAreTheConditionCodes) {
    EXPECT_EQ(codiceProprieta(14), 14);  // "Ponte Passo n" is the engine's own code
    EXPECT_EQ(codiceProprieta(23), 110);
    EXPECT_EQ(codiceProprieta(24), 45);
    EXPECT_EQ(codiceProprieta(28), 37);
    EXPECT_EQ(nomeProprieta(23), "Numero di Cifre");
    EXPECT_EQ(nomeProprieta(24), "Decine Differenti");
    EXPECT_EQ(nomeProprieta(26), "Bracci diretto");
    const ProfiloArchivio p = profiloArchivio({{10, 11, 20, 79, 89, 90}, {1, 2, 3, 4, 5, 90}}, 2,
                                              soltanto({23, 24}), ContestoValori{});
    ASSERT_EQ(p.profili.size(), 2u);
    // The first draw uses six different digits, 0, 1, 2, 7, 8 and 9, and five different tens, 1,
    // 2, 7, 8 and 9.
    EXPECT_EQ(p.profili[0].valori, (std::vector<std::int64_t>{6, 5}));
    // Numbers below 10 add no ten, so only the 90 counts.
    EXPECT_EQ(p.profili[1].valori[1], 1);
}

TEST(Profilo, StopLeavesNoProfile) {
    std::stop_source s;
    // The request comes before the run, so the result cannot depend on how far it gets.
    s.request_stop();
    const ProfiloArchivio p =
        profiloArchivio(sintetiche(10), 10, soltanto({1}), ContestoValori{}, {}, s.get_token());
    EXPECT_TRUE(p.interrotto);
    EXPECT_TRUE(p.profili.empty());
}

TEST(Profilo, SelectionFileFailuresAreReported) {
    test::TempDir d;
    const auto file = d.path() / "archivio2.cna";
    // The file has not been written yet, so this run covers the missing file, and the error has to
    // name it.
    ProfiloArchivio p = profiloSuSelezione(file, 2, soltanto({1}), ContestoValori{});
    EXPECT_FALSE(p.riuscito);
    EXPECT_NE(p.errore.find("archivio2.cna"), std::string::npos);
    // A damaged second line fails a run over two draws, not one over the first.
    ASSERT_TRUE(
        writeTextLines(file, {"01-02-03-04-05-0690-02-01-1990", "01-02-03-04-05-9990-04-01-1990"}));
    p = profiloSuSelezione(file, 2, soltanto({1}), ContestoValori{});
    EXPECT_FALSE(p.riuscito);
    EXPECT_FALSE(p.errore.empty());
    // With N = 1 reading ends before the second line, so its 99 does no harm.
    p = profiloSuSelezione(file, 1, soltanto({1}), ContestoValori{});
    ASSERT_TRUE(p.riuscito);
    EXPECT_EQ(p.prese, 1);
}

}  // namespace
}  // namespace klb
