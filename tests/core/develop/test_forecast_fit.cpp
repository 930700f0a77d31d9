// Fitting reduced systems written in positions onto the forecast.
#include <gtest/gtest.h>

#include "core/develop/reduced_fit.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/testutil.h"

using namespace klb;

namespace {
// Numbers in neither list stay 0. The fixed loop runs last, so a number given in both lists ends
// as 2. The range is not checked: each n must be a valid index.
StatiPronostico stati(std::initializer_list<int> inGioco, std::initializer_list<int> fissi = {}) {
    StatiPronostico s{};
    for (int n : inGioco) s[n] = 1;
    for (int n : fissi) s[n] = 2;
    return s;
}

// A column as a set of positions: the order of the arguments and any repeats are lost.
MappaPosizioni mappa(std::initializer_list<int> pos) {
    MappaPosizioni m{};
    for (int p : pos) m[p] = 1;
    return m;
}

// The braces refuse a narrowing from int, hence the casts. Nothing is sorted here, so expected
// columns must be written in ascending order.
Colonna col(int a, int b, int c, int d, int e, int f) {
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
            static_cast<std::uint8_t>(e), static_cast<std::uint8_t>(f)};
}

// The seven columns of the integral system on seven positions.
const std::vector<std::string> kSette = {"7",
                                         "7",
                                         "0",
                                         "5",
                                         "*",
                                         " 1  2  3  4  5  6 ",
                                         " 1  2  3  4  5  7 ",
                                         " 1  2  3  4  6  7 ",
                                         " 1  2  3  5  6  7 ",
                                         " 1  2  4  5  6  7 ",
                                         " 1  3  4  5  6  7 ",
                                         " 2  3  4  5  6  7 "};
}  // namespace

TEST(AdattaRidotto, PositionsThatAreForecastNumbersKeepThem) {
    // First column 1..6, then columns that bring in position 7.
    std::vector<MappaPosizioni> m = {mappa({1, 2, 3, 4, 5, 6}), mappa({1, 2, 3, 4, 5, 7}),
                                     mappa({2, 3, 4, 5, 6, 7})};
    // Seven positions meet seven numbers. Once 3 and 5 hold their own positions, the free ones 1,
    // 2, 4, 6, 7 take the other numbers in ascending order.
    auto r = adattaRidotto(m, stati({3, 5, 10, 20, 33, 47, 60}));
    ASSERT_TRUE(r);
    // 3 and 5 stay; 10->1, 20->2, 33->4, 47->6, 60->7.
    EXPECT_EQ((*r)[0], col(3, 5, 10, 20, 33, 47));
    // Positions 1 2 3 4 5 7 give 10, 20, 3, 33, 5, 60; the result is ordered by number, not by
    // position.
    EXPECT_EQ((*r)[1], col(3, 5, 10, 20, 33, 60));
    EXPECT_EQ((*r)[2], col(3, 5, 20, 33, 47, 60));
}

TEST(AdattaRidotto, FixedNumbersTakeTheFirstPositions) {
    std::vector<MappaPosizioni> m = {mappa({1, 2, 3, 4, 5, 6}), mappa({1, 2, 3, 4, 5, 7}),
                                     mappa({1, 2, 4, 5, 6, 7})};
    // 7 is both a fixed number and a position. Position 7 is not in the first column, so keeping
    // it there would lose the fixed number; positions 1 and 2 are in all three columns.
    auto r = adattaRidotto(m, stati({10, 20, 30, 40, 50}, {7, 81}));
    ASSERT_TRUE(r);
    for (const Colonna& c : *r) {
        EXPECT_NE(std::find(c.begin(), c.end(), 7), c.end());
        EXPECT_NE(std::find(c.begin(), c.end(), 81), c.end());
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
    }
}

TEST(AdattaRidotto, OneColumnIsFixedThenSmallestInPlay) {
    std::vector<MappaPosizioni> m = {mappa({1, 2, 3, 4, 5, 6})};
    // Eight numbers for six positions: 88 takes one place, the five smallest in play take the
    // rest, and 60 and 70 are left out.
    auto r = adattaRidotto(m, stati({2, 9, 11, 40, 50, 60, 70}, {88}));
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[0], col(2, 9, 11, 40, 50, 88));
}

TEST(AdattaRidotto, MorePositionsThanNumbersFails) {
    std::vector<MappaPosizioni> m2 = {mappa({1, 2, 3, 4, 5, 6}), mappa({1, 2, 3, 7, 8, 9})};
    // The two columns use nine different positions, 1 to 9, against seven numbers.
    EXPECT_FALSE(adattaRidotto(m2, stati({10, 20, 30, 40, 50, 60, 70})));
    // Having no columns also gives no result, even with enough numbers.
    EXPECT_FALSE(adattaRidotto({}, stati({1, 2, 3, 4, 5, 6})));
}

TEST(RidottoPersonale, SevenPositionsMapInFileOrder) {
    auto r = mappaRidottoPersonale(kSette, stati({3, 8, 15, 22, 40, 61, 90}));
    ASSERT_EQ(r.esito, EsitoInserimentoRidotto::Inserito);
    ASSERT_EQ(r.colonne.size(), 7u);
    EXPECT_EQ(r.colonne.front(), col(3, 8, 15, 22, 40, 61));
    // 3 is a position and a forecast number, so it keeps position 3, and positions 1, 2, 4, 5, 6,
    // 7 take 8, 15, 22, 40, 61, 90. The last line, 2 to 7, therefore yields 15, 3, 22, 40, 61, 90,
    // without the 8.
    EXPECT_EQ(r.colonne.back(), col(3, 15, 22, 40, 61, 90));
    EXPECT_EQ(r.garanzia, 5);
}

TEST(RidottoPersonale, RefusalsLeaveNoColumns) {
    const auto forecast = stati({3, 8, 15, 22, 40, 61, 90});
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        StatiPronostico st;
        EsitoInserimentoRidotto esito;
    };
    auto with = [&](std::vector<std::string> l, std::size_t i, std::string v) {
        l[i] = std::move(v);
        return l;
    };
    // Position 12 is merely outside the seven and gives Inesistente, while 150 gives Manomesso.
    const Case cases[] = {
        {"numbers differ", with(kSette, 1, "10"), forecast, EsitoInserimentoRidotto::Inesistente},
        {"fixed differ", with(kSette, 2, "1"), forecast, EsitoInserimentoRidotto::Inesistente},
        {"too many columns", with(kSette, 0, "15001"), forecast,
         EsitoInserimentoRidotto::Manomesso},
        {"missing star", with(kSette, 4, "x"), forecast, EsitoInserimentoRidotto::Inesistente},
        {"short file", {"7", "7", "0"}, forecast, EsitoInserimentoRidotto::Inesistente},
        {"position 12 on 7", with(kSette, 11, " 1  3  4  5  6 12 "), forecast,
         EsitoInserimentoRidotto::Inesistente},
        {"position 150", with(kSette, 11, " 1  3  4  5  6 150 "), forecast,
         EsitoInserimentoRidotto::Manomesso},
        {"missing column", std::vector<std::string>(kSette.begin(), kSette.end() - 1), forecast,
         EsitoInserimentoRidotto::Inesistente},
    };
    for (const Case& c : cases) {
        auto r = mappaRidottoPersonale(c.lines, c.st);
        EXPECT_EQ(r.esito, c.esito) << c.what;
        EXPECT_TRUE(r.colonne.empty()) << c.what;
    }
}

TEST(RidottoPersonale, FixedPositionsArePresentInEveryColumn) {
    // Position 1 stands in every column at place 1: the fixed number goes there.
    const std::vector<std::string> lines = {
        "3", "8", "1", "3", "*", " 1  2  3  4  5  6 ", " 1  2  3  4  7  8 ", " 1  5  6  7  8  2 "};
    // Seven numbers in play and one fixed match the 8 and the 1 declared in the file. The last
    // line is not in ascending order and is accepted all the same.
    auto r = mappaRidottoPersonale(lines, stati({10, 20, 30, 40, 50, 60, 70}, {85}));
    ASSERT_EQ(r.esito, EsitoInserimentoRidotto::Inserito);
    // 85 is the highest forecast number, so in a sorted column it can only be last.
    for (const Colonna& c : r.colonne) EXPECT_EQ(c[5], 85);
    // A declared fixed count without a position in every column is refused.
    std::vector<std::string> bad = kSette;
    bad[2] = "1";
    // Six in play plus one fixed still make seven, so both declared counts agree. Each of the
    // seven columns leaves out a different position, so no position is in all of them.
    auto r2 = mappaRidottoPersonale(bad, stati({10, 20, 30, 40, 50, 60}, {85}));
    EXPECT_EQ(r2.esito, EsitoInserimentoRidotto::Inesistente);
}

TEST(RidottoPersonale, InsertionReplacesColumnsAndCounts) {
    test::TempDataRoot dir;
    Sessione s(dir.root());
    avvioSessione(s, 60000000.0, {});
    s.sistema.StatoNumeriPronostico = stati({3, 8, 15, 22, 40, 61, 90});
    test::writeFile(dir.root().resolve("ridotti\\mio.rid"), [] {
        std::string t;
        for (const auto& l : kSette) t += l + "\r\n";
        return t;
    }());
    auto r = leggiRidottoPersonale(dir.root().resolve("ridotti\\mio.rid"),
                                   s.sistema.StatoNumeriPronostico);
    ASSERT_EQ(r.esito, EsitoInserimentoRidotto::Inserito);
    // Nonzero values, without which the zeros checked below would prove nothing.
    s.opzioniSviluppo.DifferenzaColonne = 3;
    s.opzioniSviluppo.DifferenzaColonneAttiva = 1;
    applicaRidottoPersonale(s, r);
    // An inserted system is not developed: the column difference goes off.
    EXPECT_EQ(s.opzioniSviluppo.DifferenzaColonne, 0);
    EXPECT_EQ(s.opzioniSviluppo.DifferenzaColonneAttiva, 0);
    EXPECT_EQ(s.sistema.NumColonne, 7);
    EXPECT_EQ(s.sistema.ColonneFinali, 7);
    EXPECT_EQ(s.sistema.GaranziaSistema, 5);
    // Guarantee 5 gives type 2; with 3 to 4 and 6 to 1 checked below, each pair adds up to 7.
    EXPECT_EQ(s.sistema.TipoSviluppo, 2);
    EXPECT_EQ(s.sistema.SistemaModificato, 1);
    EXPECT_EQ(s.MatriceColonne_.leggi(1), col(3, 8, 15, 22, 40, 61));
    EXPECT_EQ(s.MatriceColonne_.leggi(7), col(3, 15, 22, 40, 61, 90));
    EXPECT_EQ(tipoSviluppoDaGaranzia(3), 4);
    EXPECT_EQ(tipoSviluppoDaGaranzia(6), 1);
}
