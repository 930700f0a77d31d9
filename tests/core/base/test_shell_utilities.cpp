#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/contest_counter.h"
#include "core/base/print_layout.h"
#include "core/base/slip_confirm.h"
#include "core/base/utility_services.h"
#include "core/testutil.h"

using namespace klb;
namespace fs = std::filesystem;

namespace {

const fs::path kFix = fs::path(KLB_FIXTURES_DIR) / "shell";

void copia(const test::TempDataRoot& t, const std::string& fixture, const std::string& target) {
    fs::copy_file(kFix / fixture, t.root().resolve(target), fs::copy_options::overwrite_existing);
}

// Columns 1..n with column j = (j % 90 + 1, j / 90, ...) so every one differs.
std::vector<Colonna> riempi(MatriceColonne& m, std::int32_t n) {
    std::vector<Colonna> v;
    for (std::int32_t j = 1; j <= n; ++j) {
        Colonna c{static_cast<std::uint8_t>(j % 251),
                  static_cast<std::uint8_t>(j / 251),
                  static_cast<std::uint8_t>(j % 7),
                  4,
                  5,
                  6};
        m.scrivi(j, c);
        v.push_back(c);
    }
    return v;
}

std::vector<Colonna> leggi(const MatriceColonne& m, std::int32_t n) {
    std::vector<Colonna> v;
    for (std::int32_t j = 1; j <= n; ++j) v.push_back(m.leggi(j));
    return v;
}

}  // namespace

TEST(Rimescola, IsARepeatablePermutation) {
    MatriceColonne a, b;
    ASSERT_TRUE(a.alloca(1000));
    ASSERT_TRUE(b.alloca(1000));
    const auto orig = riempi(a, 500);
    riempi(b, 500);
    rimescolaColonne(a, 500);
    rimescolaColonne(b, 500);
    const auto sa = leggi(a, 500);
    EXPECT_EQ(sa, leggi(b, 500));  // same count, same exchanges
    EXPECT_NE(sa, orig);
    auto x = sa, y = orig;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    EXPECT_EQ(x, y);                     // nothing lost, nothing doubled
    EXPECT_EQ(a.leggi(501), Colonna{});  // past NumColonne untouched

    // A second shuffle repeats the same exchanges from the new order.
    rimescolaColonne(a, 500);
    EXPECT_NE(leggi(a, 500), sa);
}

TEST(Rimescola, LimitsAndTinyStores) {
    MatriceColonne m;
    ASSERT_TRUE(m.alloca(20001));
    auto orig = riempi(m, 20001);
    rimescolaColonne(m, 20001);  // above the limit: untouched
    EXPECT_EQ(leggi(m, 20001), orig);
    rimescolaColonne(m, 20000);
    EXPECT_NE(leggi(m, 20000), std::vector<Colonna>(orig.begin(), orig.end() - 1));

    MatriceColonne t;
    ASSERT_TRUE(t.alloca(10));
    orig = riempi(t, 1);
    rimescolaColonne(t, 1);
    EXPECT_EQ(leggi(t, 1), orig);
    rimescolaColonne(t, 0);
    EXPECT_EQ(leggi(t, 1), orig);
}

TEST(NomiRidotti, ListItemsWithQuotesAndCommas) {
    test::TempDataRoot t;
    std::vector<std::string> nomi(10, "x");
    EXPECT_EQ(leggiNomiRidotti(t.root(), nomi), 0u);  // missing file: nothing filled
    EXPECT_EQ(nomi[0], "x");

    copia(t, "nomir.rid", "vrel\\nomir.rid");
    ASSERT_EQ(leggiNomiRidotti(t.root(), nomi), 6u);
    const std::vector<std::string> attesi = {
        "Ridotto 7, garanzia 3", "Ridotto 8", "Semplice 10", "Altro", "", "Ultimo"};
    EXPECT_EQ(std::vector<std::string>(nomi.begin(), nomi.begin() + 6), attesi);
    EXPECT_EQ(nomi[6], "x");  // past the last item: kept

    std::vector<std::string> poche(3);
    EXPECT_EQ(leggiNomiRidotti(t.root(), poche), 3u);  // fills the array and stops
    EXPECT_EQ(poche[2], "Semplice 10");
    EXPECT_EQ(elementiLista("a,b,c,d", 2).size(), 2u);
}

TEST(LayoutStampa, ShortPanelFileFillsTheFirstCells) {
    test::TempDataRoot t;
    copia(t, "corta.txr", "vrel\\corta.txr");
    LayoutStampa l;
    leggiPannelliTaratura(t.root(), "corta", l);
    EXPECT_EQ(l.PannelliVoci, 22);
    EXPECT_EQ(l.PannelliNumero, 5);
    // The first number of each cell is the panel's; the second is the design
    // grid's exclusion flag.
    EXPECT_EQ(l.PannelliValori[1][1], 999);
    EXPECT_EQ(l.PannelliValori[4][22], 999);
    EXPECT_EQ(l.PannelliValori[5][12], 999);  // cell 100
    EXPECT_EQ(l.PannelliValori[5][13], 0);    // past the end: untouched
    EXPECT_EQ(l.PannelliValori[22][22], 0);

    LayoutStampa vuoto;
    leggiPannelliTaratura(t.root(), "", vuoto);  // no calibration name
    leggiPannelliTaratura(t.root(), "manca", vuoto);
    EXPECT_EQ(vuoto.PannelliVoci, 0);
}

TEST(LayoutStampa, VerticalLayoutAndFactors) {
    test::TempDataRoot t;
    LayoutStampa l;
    l.SchedinaFattore1 = 9;
    copia(t, "corta.txx", "vrel\\Corta.TXX");
    leggiLayoutStampa(t.root(), "corta", l);  // no stampaver.txt: factors still read
    EXPECT_EQ(l.CaselleStampaX[1][1], 0);
    EXPECT_EQ(l.SchedinaFattore1, 5);
    EXPECT_EQ(l.SchedinaFattore2, 4);

    copia(t, "stampaver.txt", "vrel\\stampaver.txt");
    leggiLayoutStampa(t.root(), "manca", l);  // missing .txx: factors kept
    EXPECT_EQ(l.SchedinaFattore1, 5);
    EXPECT_EQ(l.CaselleStampaX[1][0], 1000);  // box 0 is filled too
    EXPECT_EQ(l.CaselleStampaY[1][0], 100);
    EXPECT_EQ(l.CaselleStampaY[3][45], -345);
    EXPECT_EQ(l.CaselleStampaX[7][90], 7090);
    EXPECT_EQ(l.CaselleStampaY[7][90], 790);
}

TEST(LayoutStampa, ShortSuperStarFileKeepsThePerSlipCount) {
    test::TempDataRoot t;
    copia(t, "superstar.txt", "vrel\\superstar.txt");
    LayoutStampa l;
    l.SuperStarPerSchedina = 3;
    l.NumeriSuperStar[60] = 1;
    leggiSuperStar(t.root(), l);
    EXPECT_EQ(l.NumeriSuperStar[0], 1);
    EXPECT_EQ(l.NumeriSuperStar[7], 1);
    EXPECT_EQ(l.NumeriSuperStar[8], 0);
    EXPECT_EQ(l.NumeriSuperStar[49], 1);
    EXPECT_EQ(l.NumeriSuperStar[60], 1);  // beyond the 50 lines: kept
    EXPECT_EQ(l.SuperStarPerSchedina, 3);

    std::string full;
    for (int n = 0; n <= 90; ++n) full += (n == 90 ? " 1 \r\n" : " 0 \r\n");
    test::writeFile(t.root().resolve("vrel\\superstar.txt"), full + " 2 \r\n");
    leggiSuperStar(t.root(), l);
    EXPECT_EQ(l.NumeriSuperStar[90], 1);
    EXPECT_EQ(l.NumeriSuperStar[7], 0);
    EXPECT_EQ(l.SuperStarPerSchedina, 2);
}

TEST(ProgressivoConcorso, RoundTripUnderOneName) {
    test::TempDataRoot t;
    EXPECT_EQ(leggiProgressivoConcorso(t.root(), 42), 1);  // first print of a contest
    ASSERT_TRUE(salvaProgressivoConcorso(t.root(), 42, 17));
    EXPECT_TRUE(fs::exists(t.root().root() / "giocate" / "c42.txt"));
    EXPECT_EQ(test::readFile(t.root().root() / "giocate" / "c42.txt"), "17\r\n");
    EXPECT_EQ(leggiProgressivoConcorso(t.root(), 42), 17);
    EXPECT_EQ(leggiProgressivoConcorso(t.root(), 43), 1);

    // A counter written elsewhere as "C7.txt" is the same counter.
    test::writeFile(t.root().root() / "giocate" / "C7.txt", "  9  \r\n");
    EXPECT_EQ(leggiProgressivoConcorso(t.root(), 7), 9);
    ASSERT_TRUE(salvaProgressivoConcorso(t.root(), 7, 10));
    EXPECT_EQ(leggiProgressivoConcorso(t.root(), 7), 10);
    EXPECT_FALSE(fs::exists(t.root().root() / "giocate" / "c7.txt"));

    for (const char* bad : {"", "abc\r\n", "\r\n"}) {
        test::writeFile(t.root().root() / "giocate" / "c5.txt", bad);
        EXPECT_EQ(leggiProgressivoConcorso(t.root(), 5), 1) << bad;
    }
}

namespace {

struct Registro {
    std::vector<MessaggioConferma> chiesti;
    std::vector<std::string> selezioni;
    std::vector<int> risposte;  // answers in order; 1 when the list runs out
    int risposta(const MessaggioConferma& m) {
        chiesti.push_back(m);
        return chiesti.size() <= risposte.size() ? risposte[chiesti.size() - 1] : 1;
    }
};

int conferma(int tipo, StampantiConferma& p, Registro& r,
             std::vector<std::string> installate = {"A", "B", "C"}) {
    return confermaStampaSchedine(
        tipo, p, [&](const MessaggioConferma& m) { return r.risposta(m); },
        [&](const std::string& nome) {
            r.selezioni.push_back(nome);
            return std::find(installate.begin(), installate.end(), nome) != installate.end()
                       ? nome
                       : p.inUso;
        },
        77);
}

}  // namespace

TEST(ConfermaStampa, KindsAndSwitches) {
    {  // kinds 0 and 1 ask once and never switch
        StampantiConferma p{"A", "B", "C"};
        Registro r;
        EXPECT_EQ(conferma(0, p, r), 1);
        ASSERT_EQ(r.chiesti.size(), 1u);
        EXPECT_EQ(r.chiesti[0].titolo, "Stampante in corso... A");
        EXPECT_EQ(r.chiesti[0].righe[0], "Accettarsi che le schedine siano inserite");
        EXPECT_TRUE(r.selezioni.empty());
    }
    {  // kind 2, one printer for both jobs: steps 1 and 3, no switch
        StampantiConferma p{"A", "A", "A"};
        Registro r;
        EXPECT_EQ(conferma(2, p, r), 1);
        ASSERT_EQ(r.chiesti.size(), 2u);
        EXPECT_EQ(r.chiesti[0].righe[3], "viene effettuata orizzontalmente.");
        EXPECT_EQ(r.chiesti[1].titolo, "Stampante in corso... A");
        EXPECT_TRUE(r.selezioni.empty());
    }
    {  // three names: receipt printer first, then the slip printer stays
        StampantiConferma p{"A", "B", "C"};
        Registro r;
        EXPECT_EQ(conferma(2, p, r), 1);
        EXPECT_EQ(r.selezioni, (std::vector<std::string>{"B", "C"}));
        EXPECT_TRUE(r.chiesti[0].caratterePiccolo);
        EXPECT_EQ(r.chiesti[0].righe[2], "Stampante Schedine Selezionata    A");
        EXPECT_EQ(r.chiesti[0].righe[3], "Stampante Cedolina Selezionata    B");
        EXPECT_EQ(r.chiesti[1].righe[3], "Stampante Cedolina Selezionata    C");
        EXPECT_EQ(p.inUso, "C");
    }
    {  // in use = slip printer: after the switch to the receipt printer the
        // slip check compares with the printer now in use and switches back
        StampantiConferma p{"C", "B", "C"};
        Registro r;
        EXPECT_EQ(conferma(2, p, r), 1);
        EXPECT_EQ(r.selezioni, (std::vector<std::string>{"B", "C"}));
        EXPECT_EQ(p.inUso, "C");
    }
    {  // Annulla at the first question: the switch stays, nothing else asked
        StampantiConferma p{"A", "B", "C"};
        Registro r;
        r.risposte = {2};
        EXPECT_EQ(conferma(2, p, r), 2);
        EXPECT_EQ(r.chiesti.size(), 1u);
        EXPECT_EQ(p.inUso, "B");
    }
    {  // a receipt printer that is not installed leaves the one in use
        StampantiConferma p{"A", "Z", "A"};
        Registro r;
        EXPECT_EQ(conferma(2, p, r), 1);
        EXPECT_EQ(r.chiesti[0].righe[3], "Stampante Cedolina Selezionata    A");
        EXPECT_EQ(r.chiesti[1].titolo, "Stampante in corso... A");
    }
    {  // unknown kinds ask nothing and keep the previous answer
        StampantiConferma p{"A", "B", "C"};
        Registro r;
        EXPECT_EQ(conferma(3, p, r), 77);
        EXPECT_TRUE(r.chiesti.empty());
    }
}
