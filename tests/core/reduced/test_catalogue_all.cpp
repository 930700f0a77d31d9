// Every key of the six indexes whose table this program has: the columns read
// as the key's core (k - f positions within 1..nn) and meet its guarantee.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/dispatch.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/catalogue_index_testutil.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"

using namespace klb;

TEST(Catalogue, EveryAnsweredKeyMeetsItsGuarantee) {
    std::map<std::string, std::vector<std::string>> cache;
    int verificate = 0;
    for (const auto& ix : catalogue::Indici()) {
        for (const auto& codice : ix.codici()) {
            const catalogue::Voce* v = ix.cerca(codice);
            ASSERT_NE(v, nullptr);
            if (v->tipo != catalogue::Produttore::Tabella) continue;
            auto it = cache.find(v->tabella);
            if (it == cache.end()) {
                auto t = catalogue::tabellaCatalogo(v->tabella);
                if (!t) continue;  // not built yet: answers "not available"
                it = cache.emplace(v->tabella, std::move(*t)).first;
            }
            const std::string nucleo = codiceNucleo(codice);
            const int k = nucleo[1] - '0';
            const int nn = (nucleo[3] - '0') * 10 + (nucleo[4] - '0');
            const int t = nucleo[8] - '0', m = nucleo[9] - '0';
            SCOPED_TRACE(codice + " -> " + v->tabella);
            EsitoVerifica e;
            if (codice[1] == '6' && codice[6] == '2' && codice.substr(8, 2) == "33") {
                // Two fixed numbers, 3 if 3: the table numbers its own positions
                // 3..N + 2 and must hold every one of them.
                TabellaLetta tab = LeggiTabella(it->second, nn + 2, 4, e);
                ASSERT_TRUE(e.ok) << e.errori.front();
                EXPECT_EQ(tab.colonne.size(), static_cast<std::size_t>((nn + 3) / 4));
                const auto gradi = gradiPosizioni(tab);
                for (int p = 1; p <= nn + 2; ++p) EXPECT_EQ(gradi[p] > 0, p > 2) << p;
                ++verificate;
                continue;
            }
            // The 18-number 3-if-3 variant holds 20 columns twice by design.
            const bool ripetute = v->tabella == "O6N18F0G33V02";
            TabellaLetta tab = LeggiTabella(it->second, nn, k, e, ripetute);
            ASSERT_TRUE(e.ok) << e.errori.front();
            EXPECT_TRUE(garanziaTSeM(tab, t, m));
            ++verificate;
        }
    }
    EXPECT_GT(verificate, 40);
}

TEST(Catalogue, AvailableTablesAreReachable) {
    // Every built table is the target of some key.
    std::map<std::string, int> bersagli;
    for (const auto& ix : catalogue::Indici())
        for (const auto& c : ix.codici())
            if (const auto* v = ix.cerca(c); v->tipo == catalogue::Produttore::Tabella)
                ++bersagli[v->tabella];
    for (const auto& nome : catalogue::tabelleDisponibili())
        EXPECT_TRUE(bersagli.count(nome)) << nome;
}

// The catalogue index, where every family's test takes the count shipped of a
// table off its stated count or shape: each row's count is the table's as the
// program builds it, and a table stands above its count, lacks a shape, or
// stands below its count with every column once where the stated table held
// one twice.
TEST(Catalogue, IndexCountsAreTheTables) {
    const auto& indice = test::indiceCatalogo();
    ASSERT_GE(indice.size(), 10u) << "no rows read from " << KLB_CATALOGUE_INDEX;
    int sopra = 0, sotto = 0;
    for (const auto& [chiave, v] : indice) {
        SCOPED_TRACE(chiave);
        const auto colonne = catalogue::ColonneDi(chiave);
        EXPECT_EQ(static_cast<int>(colonne.size()), v.spedite);
        if (v.spedite <= v.dichiarate) EXPECT_FALSE(v.nota.empty());
        if (v.spedite < v.dichiarate) {
            EXPECT_EQ(std::set<catalogue::Colonna>(colonne.begin(), colonne.end()).size(),
                      colonne.size());
            ++sotto;
        }
        sopra += v.spedite > v.dichiarate;
    }
    EXPECT_GT(sopra, 0);
    EXPECT_GT(sotto, 0);
}
