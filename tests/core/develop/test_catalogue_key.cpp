/*
 * Feeds chiaveRidotto hand-made forecasts and an in-memory catalogue, then checks which keys it
 * asks for and which columns it builds from the rows that come back. A forecast is an array of
 * states by number, and the catalogue is passed as a callback that logs each request before
 * answering. Code 0 leads to a reduced system and the codes from 1 to 14 to orthogonal ones, some
 * of them completed with random columns. The last cases cover refusal and the labels of the codes.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/develop/catalogue_key.h"

using namespace klb;

namespace {

// The two counts are separate: forecast(26, 2) fixes 1 and 2 (state 2) and puts 3..28 in play
// (state 1), which the key shows as N26F2. Index 0 stays unused, and the sum of both must not
// exceed 90 because nothing checks it.
std::array<std::int32_t, 91> forecast(int inPlay, int fixed) {
    std::array<std::int32_t, 91> s{};
    for (int n = 1; n <= fixed; ++n) s[static_cast<std::size_t>(n)] = 2;
    for (int n = fixed + 1; n <= fixed + inPlay; ++n) s[static_cast<std::size_t>(n)] = 1;
    return s;
}

TabellaCombinazioni combinazioni() {
    TabellaCombinazioni t{};
    combinazioniSei(t);
    return t;
}

// A catalogue of a few keys; every other key is not found.
struct FakeCatalogue {
    // Keyed by the complete key with its version, since fn() adds a lacking "V01" before it
    // searches.
    std::map<std::string, std::vector<std::string>> systems;
    // Holds the keys in the order of the requests, those not found included, so a test can check
    // both the number and the order of lookups.
    std::vector<std::string> asked;
    bool refuse = false;
    // The callback keeps a pointer to this object, so the catalogue must outlive it, and a copied
    // catalogue needs its own fn() to log into its own list.
    CercaCatalogo fn() {
        return [this](std::string_view k, int) {
            std::string key(k);
            // "R6N26F2G56" has 10 characters and gets the version; "R0N00F0G00V00" has 13 and
            // stays as it is.
            if (key.size() < 11) key += "V01";
            asked.push_back(key);
            RisultatoRidotto r;
            r.codice = key;
            if (key == "R0N00F0G00V00") {
                r.esito = EsitoRidotto::Trovato;
                r.TabellaRidotto = {"1 2 3 4 5 6"};
            } else if (auto it = systems.find(key); it != systems.end()) {
                r.esito = EsitoRidotto::Trovato;
                r.TabellaRidotto = it->second;
            }
            r.conteggio = static_cast<std::int32_t>(r.TabellaRidotto.size());
            // A refused system still carries its rows; a key that is not found is never marked as
            // refused.
            r.nonCompatibile = refuse && r.trovato();
            return r;
        };
    }
};

}  // namespace

TEST(chiaveRidotto, ReducedKeys) {
    struct C {
        int inPlay, fixed, g;
        std::string key;
    };
    // With 10 in play, 3 fixed and guarantee 3, the fixed numbers alone already reach the
    // guarantee, so the key falls back to the single column, as it does for six numbers in all.
    for (const C& c :
         std::vector<C>{{26, 2, 5, "R6N26F2G56V01"},
                        {30, 0, 5, "R6N30F0G56V01"},
                        {8, 0, 5, "R6N08F0G56V01"},
                        {6, 0, 5, "R0N00F0G00V00"},      // six numbers only
                        {10, 3, 3, "R0N00F0G00V00"}}) {  // guarantee not above the fixed
        FakeCatalogue cat;
        auto e = chiaveRidotto(forecast(c.inPlay, c.fixed), c.g, 0, combinazioni(), cat.fn());
        // Exactly one request: a system that is not found is not looked up again under another
        // key.
        ASSERT_EQ(cat.asked.size(), 1u);
        EXPECT_EQ(cat.asked[0], c.key);
        if (c.key == "R0N00F0G00V00") {
            // The single column: fixed numbers first, then the lowest in play.
            ASSERT_EQ(e.stato, StatoChiave::Colonne);
            ASSERT_EQ(e.colonne.size(), 1u);
            EXPECT_EQ(e.colonne[0], (Colonna{1, 2, 3, 4, 5, 6}));
        } else {
            EXPECT_EQ(e.stato, StatoChiave::NessunRidotto);
            EXPECT_EQ(e.conteggio, kNessunRidotto);
        }
    }
    EXPECT_EQ(chiaveRidotta(26, 2, 5), "R6N26F2G56");
}

TEST(chiaveRidotto, FoundSystemMapsPositionsOntoTheForecast) {
    FakeCatalogue cat;
    cat.systems["R6N08F0G56V01"] = {"1 2 3 4 5 6", "3 4 5 6 7 8"};
    // The rows hold positions in the ascending list of the forecast's numbers, not the numbers
    // themselves: position 3 is 30 here, so "3 4 5 6 7 8" becomes 30..80.
    std::array<std::int32_t, 91> s{};
    for (int n : {10, 20, 30, 40, 50, 60, 70, 80}) s[static_cast<std::size_t>(n)] = 1;
    auto e = chiaveRidotto(s, 5, 0, combinazioni(), cat.fn());
    ASSERT_EQ(e.stato, StatoChiave::Colonne);
    EXPECT_EQ(e.conteggio, 2);
    EXPECT_EQ(e.colonne[0], (Colonna{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(e.colonne[1], (Colonna{30, 40, 50, 60, 70, 80}));
}

TEST(chiaveRidotto, OrthogonalLookupsAndCompletion) {
    {
        FakeCatalogue cat;
        cat.systems["R6N10F0G56V01"] = {"1 2 3 4 5 6"};
        cat.systems["O6N10F0G55V01"] = {"1 2 3 4 5 7", "1 2 3 4 5 8"};
        auto e = chiaveRidotto(forecast(10, 0), 5, 1, combinazioni(), cat.fn());
        // The order matters: the reduced system is read first and set aside, then the orthogonal
        // one is asked for.
        EXPECT_EQ(cat.asked, (std::vector<std::string>{"R6N10F0G56V01", "O6N10F0G55V01"}));
        ASSERT_EQ(e.stato, StatoChiave::Colonne);
        EXPECT_EQ(e.StileMessaggio, 1);
        EXPECT_EQ(e.completate, 42);  // C(10, 6) / 5
        // Two orthogonal columns, one reduced and 42 random ones: 210 / 5 = 42, 45 in all.
        ASSERT_EQ(e.conteggio, 2 + 1 + 42);
        // The set-aside reduced column follows the orthogonal ones.
        EXPECT_EQ(e.colonne[2], (Colonna{1, 2, 3, 4, 5, 6}));
        for (const Colonna& c : e.colonne) {
            EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
            EXPECT_EQ(std::adjacent_find(c.begin(), c.end()), c.end());
            for (auto x : c) EXPECT_TRUE(x >= 1 && x <= 10);
        }
        // The threshold is one below the guarantee: with Gar.5 a group of five must have more than
        // 4 numbers in common with a column.
        EXPECT_EQ(e.garanzia.SogliaCopertura, 4);
        EXPECT_EQ(e.garanzia.TipoSistema, "Ortogonale Gar.5  con 5 Numeri L.6");
        // One forecast, always the same columns.
        FakeCatalogue again = cat;
        // Equal columns on a second run mean that the random completion depends on the input and
        // not on earlier calls.
        auto e2 = chiaveRidotto(forecast(10, 0), 5, 1, combinazioni(), again.fn());
        EXPECT_EQ(e2.colonne, e.colonne);
    }
    {
        FakeCatalogue cat;
        (void)chiaveRidotto(forecast(20, 0), 4, 2, combinazioni(), cat.fn());
        EXPECT_EQ(cat.asked, (std::vector<std::string>{"R6N20F0G56V01", "O6N20F0G44V01"}));
    }
    {
        FakeCatalogue cat;  // codes 5..14: one lookup, no completion
        auto e = chiaveRidotto(forecast(20, 0), 3, 6, combinazioni(), cat.fn());
        EXPECT_EQ(cat.asked, (std::vector<std::string>{"O6N20F0G35V01"}));
        EXPECT_EQ(e.conteggio, 0);
        EXPECT_EQ(e.completate, 0);
    }
    {
        FakeCatalogue cat;  // seven numbers: one random column; six: none
        // C(7, 6) / 5 = 7 / 5 gives 1 in whole numbers; C(6, 6) / 5 = 1 / 5 gives 0.
        EXPECT_EQ(chiaveRidotto(forecast(7, 0), 5, 1, combinazioni(), cat.fn()).completate, 1);
        EXPECT_EQ(chiaveRidotto(forecast(6, 0), 5, 1, combinazioni(), cat.fn()).completate, 0);
    }
    {
        // 19990 columns found: exactly 10 added; 20000: none.
        FakeCatalogue cat;
        cat.systems["O6N40F0G55V01"] = std::vector<std::string>(19990, "1 2 3 4 5 6");
        // For 40 numbers C(40, 6) / 5 = 767676, so the limit of 20000 columns decides: 20000 -
        // 19990 = 10.
        auto e = chiaveRidotto(forecast(40, 0), 5, 1, combinazioni(), cat.fn());
        EXPECT_EQ(e.completate, 10);
        EXPECT_EQ(e.conteggio, 20000);
        cat.systems["O6N40F0G55V01"].resize(20000, "1 2 3 4 5 6");
        EXPECT_EQ(chiaveRidotto(forecast(40, 0), 5, 1, combinazioni(), cat.fn()).completate, 0);
    }
}

TEST(chiaveRidotto, RefusedOrDamagedSystemsStopTheDevelopment) {
    {
        FakeCatalogue cat;
        cat.systems["R6N08F0G56V01"] = {"1 2 3 4 5 6"};
        cat.refuse = true;
        auto e = chiaveRidotto(forecast(8, 0), 5, 0, combinazioni(), cat.fn());
        EXPECT_EQ(e.stato, StatoChiave::Rifiutato);
        EXPECT_TRUE(e.colonne.empty());
        EXPECT_EQ(e.conteggio, 0);
        EXPECT_EQ(e.avvisoTitolo, "Ridotto non compatibile:");
        EXPECT_EQ(e.avvisoRighe[1], "Ridotto non compatibile al");
        EXPECT_EQ(e.avvisoRighe[2], "pronostico inserito!");
    }
    {
        FakeCatalogue cat;
        // "x4" is no number. One unreadable row discards the whole system, the good first row
        // included.
        cat.systems["R6N08F0G56V01"] = {"1 2 3 4 5 6", "1 2 x4 5 6"};
        auto e = chiaveRidotto(forecast(8, 0), 5, 0, combinazioni(), cat.fn());
        EXPECT_EQ(e.stato, StatoChiave::Rifiutato);
        EXPECT_TRUE(e.colonne.empty());
        EXPECT_EQ(e.avvisoTitolo, "Ridotto manomesso:");
    }
    {
        FakeCatalogue cat;  // a position beyond the forecast's numbers
        cat.systems["R6N08F0G56V01"] = {"1 2 3 4 5 6",
                                        "1 2 3 7 8 9"};  // nine positions, eight numbers
        auto e = chiaveRidotto(forecast(8, 0), 5, 0, combinazioni(), cat.fn());
        EXPECT_EQ(e.stato, StatoChiave::Rifiutato);
    }
}

TEST(etichettaGaranzia, Codes) {
    // Code 14 asks for 1 number in common out of 2, hence threshold 0; code 0 has no guarantee in
    // its label but still gives threshold 4.
    EXPECT_EQ(etichettaGaranzia(14).TipoSistema, "Ortogonale Gar.1  con 2 Numeri L.6");
    EXPECT_EQ(etichettaGaranzia(14).SogliaCopertura, 0);
    EXPECT_EQ(etichettaGaranzia(9).numeri, 4);
    EXPECT_EQ(etichettaGaranzia(0).SogliaCopertura, 4);
    EXPECT_EQ(etichettaGaranzia(0).TipoSistema, "Ortogonale  L.6");
}
