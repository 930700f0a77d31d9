// Condition sheets of the archive profile and the insertion of a profile.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/backtest/sheet.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/testutil.h"

namespace klb {
namespace {

std::filesystem::path giocate(const test::TempDataRoot& t, const std::string& f) {
    return t.root().resolve("giocate") / f;
}

TEST(Scheda, ReadingKeepsWhatItCanAndLeavesTheRestOn) {
    test::TempDataRoot t;
    struct {
        const char* contenuto;
        std::vector<int> spente;  // properties off
    } casi[] = {
        {"", {}},                                                             // empty file
        {" 0 \r\n 0\r\n1\r\n 0 \r\n 7 \r\n", {3, 5}},                         // 7 counts as off
        {"1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // short file
        {"x\n-1\n256\n 1 \n", {4}},  // not numbers 0..255 stay on
    };
    for (const auto& c : casi) {
        test::writeFile(giocate(t, "prova.cne"), c.contenuto);
        const FlagScheda f = leggiScheda(t.root(), "prova");
        const auto spente = proprietaSpente(f);
        for (int k = 1; k <= kProprietaProfilo; ++k) {
            const bool attesa = std::find(c.spente.begin(), c.spente.end(), k) != c.spente.end();
            EXPECT_EQ(spente[static_cast<std::size_t>(k)], attesa) << c.contenuto << " k=" << k;
        }
    }
    // A missing file switches everything on; names are found without regard to case.
    EXPECT_EQ(leggiScheda(t.root(), "assente"), FlagScheda{});
    test::writeFile(giocate(t, "Alfa.CNE"), "1\n");
    EXPECT_EQ(leggiScheda(t.root(), "alfa")[1], 1);
}

TEST(Scheda, RoundTripKeepsLines29And30) {
    test::TempDataRoot t;
    std::string righe;
    for (int k = 1; k <= 28; ++k) righe += (k % 3 == 0 ? " 1 \r\n" : " 0 \r\n");
    righe += " 9 \r\n 0 \r\n";  // 29 and 30: no property reads them
    test::writeFile(giocate(t, "tris.cne"), righe);
    const FlagScheda f = leggiScheda(t.root(), "tris");
    EXPECT_EQ(f[29], 1);
    EXPECT_EQ(f[30], 0);
    std::string errore;
    ASSERT_TRUE(salvaScheda(t.root(), "copia", f, &errore)) << errore;
    EXPECT_EQ(leggiScheda(t.root(), "copia"), f);
    const auto scritte = readTextLines(giocate(t, "copia.cne"));
    ASSERT_TRUE(scritte);
    ASSERT_EQ(scritte->size(), 30u);
    EXPECT_EQ((*scritte)[2], " 1 ");
    EXPECT_EQ((*scritte)[28], " 1 ");
    EXPECT_EQ((*scritte)[29], " 0 ");
}

TEST(Scheda, FailedSaveIsReportedAndKeepsTheOldFile) {
    test::TempDataRoot t;
    FlagScheda f{};
    f[1] = 1;
    ASSERT_TRUE(salvaScheda(t.root(), "uno", f));
    std::string errore;
    EXPECT_FALSE(salvaScheda(t.root(), "../fuori", f, &errore));
    EXPECT_FALSE(errore.empty());
    // A file that cannot be replaced (a folder in its place) is a reported failure.
    std::filesystem::create_directories(giocate(t, "cartella.cne"));
    errore.clear();
    EXPECT_FALSE(salvaScheda(t.root(), "cartella", f, &errore));
    EXPECT_FALSE(errore.empty());
    EXPECT_EQ(leggiScheda(t.root(), "uno")[1], 1);
}

TEST(Scheda, NewNamesListAndDelete) {
    test::TempDataRoot t;
    EXPECT_EQ(nuovoNomeScheda(t.root()), "scheda0");
    ASSERT_TRUE(salvaScheda(t.root(), "scheda0", {}));
    ASSERT_TRUE(salvaScheda(t.root(), "scheda1", {}));
    ASSERT_TRUE(salvaScheda(t.root(), "scheda3", {}));
    EXPECT_EQ(nuovoNomeScheda(t.root()), "scheda2");
    test::writeFile(giocate(t, "Alfa.CNE"), "");
    test::writeFile(giocate(t, "note.txt"), "");
    EXPECT_EQ(elencaSchede(t.root()),
              (std::vector<std::string>{"alfa", "scheda0", "scheda1", "scheda3"}));
    EXPECT_TRUE(eliminaScheda(t.root(), "alfa"));
    EXPECT_FALSE(esisteScheda(t.root(), "alfa"));
    EXPECT_TRUE(eliminaScheda(t.root(), "alfa"));  // already gone: nothing to fail
    std::string errore;
    EXPECT_FALSE(eliminaScheda(t.root(), "..", &errore));
}

TEST(Scheda, InsertionAcceptsTheProfilesValuesOnly) {
    // Profiles of "Segni Pari", "Numero di Cifre" and "Decine Differenti".
    ProfiloArchivio r;
    r.riuscito = true;
    r.proprieta = {1, 23, 24};
    r.profili = {{5, {3, 7, 4}}, {2, {2, 6, 4}}};
    TabelleCondizioni t;
    t.StatoCondStruttura[1][5] = 1;   // already accepted: stays
    t.StatoCondStruttura[45][4] = 2;  // in recovery: becomes accepted
    t.LivelliCondStruttura[45][4] = 3;
    inserisciProfilo(t, r, 0);
    EXPECT_EQ(t.CondAttiva[1], 1);
    EXPECT_EQ(t.CondAttiva[110], 1);
    EXPECT_EQ(t.CondAttiva[45], 1);
    EXPECT_EQ(t.StatoCondStruttura[1][3], 1);
    EXPECT_EQ(t.StatoCondStruttura[1][5], 1);
    EXPECT_EQ(t.StatoCondStruttura[1][2], 0);
    EXPECT_EQ(t.StatoNumeroCifre[7], 1);
    EXPECT_EQ(t.StatoCondStruttura[45][4], 1);
    EXPECT_EQ(t.LivelliCondStruttura[45][4], 3);
    EXPECT_EQ(t.CondAttiva[2], 0);  // a property not shown is not touched
    // A second profile adds to the first.
    inserisciProfilo(t, r, 1);
    EXPECT_EQ(t.StatoCondStruttura[1][2], 1);
    EXPECT_EQ(t.StatoCondStruttura[1][3], 1);
    EXPECT_EQ(t.StatoNumeroCifre[6], 1);
    // No such profile, or a value outside its table: nothing written.
    TabelleCondizioni vuote;
    inserisciProfilo(vuote, r, 2);
    r.profili[0].valori = {9, 11, 4};
    inserisciProfilo(vuote, r, 0);
    EXPECT_EQ(vuote.CondAttiva[1], 0);
    EXPECT_EQ(vuote.CondAttiva[110], 0);
    EXPECT_EQ(vuote.CondAttiva[45], 1);
}

}  // namespace
}  // namespace klb
