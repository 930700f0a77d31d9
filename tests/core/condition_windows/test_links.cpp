// Links and points quadri: the tables the windows keep, the evaluators of a
// draw and the archive statistics.
#include <gtest/gtest.h>

#include <vector>

#include "../archive_synth.h"
#include "../testutil.h"
#include "core/condition_windows/link_stats.h"
#include "core/condition_windows/links.h"

using namespace klb;

namespace {

// The casts are needed because braces refuse to narrow an int to a byte. They also drop high bits
// silently, so callers must pass numbers from 1 to 90, and the tests here give them in ascending
// order.
Colonna col(int a, int b, int c, int d, int e, int f) {
    return {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c),
            std::uint8_t(d), std::uint8_t(e), std::uint8_t(f)};
}

// Builds archive values in memory. No file is opened, so aperto has to be set by hand; otherwise
// the statistics could take the result for a failed read. Afterwards valori[i] holds the values of
// draw i, indexed by condition code.
ValoriArchivio valoriDi(const std::vector<Colonna>& estrazioni, const TabelleCondizioni& t) {
    ValoriArchivio a;
    a.aperto = true;
    calcolaValoriArchivio(estrazioni, t, std::array<std::int32_t, 91>{}, a);
    return a;
}

// Both ends are included, and entries outside da..a keep what they had, so calls can add to one
// another. There is no bounds check: a must be a valid index of the row.
void accetta(std::span<std::uint8_t> riga, int da, int a) {
    for (int v = da; v <= a; ++v) riga[static_cast<std::size_t>(v)] = 1;
}

}  // namespace

TEST(LinkStatistics, SharesOfFailedConditionsPerDraw) {
    TabelleCondizioni t;
    for (int c : {1, 111, 115}) {
        t.CondAttiva[static_cast<std::size_t>(c)] = 1;
        // The first index is the condition code and the second the link number. The cell holds the
        // code here, while other tests store a plain 1 and the member is still recognised.
        t.LinkCondizioni[static_cast<std::size_t>(c)][1] = static_cast<std::int16_t>(c);
    }
    accetta(t.StatoCondStruttura[1], 3, 3);                           // three even numbers
    accetta(t.StatoCondSomme[1], 21, 100);                            // total sum
    accetta(t.StatoCondDistanze[0], 5, 20);                           // extreme distance
    // Draw by draw, (even numbers, sum, extreme distance) is (3, 21, 5), (3, 41, 25), (2, 22, 6)
    // and (6, 432, 40). Failures are therefore 0, 1, 1 and 3, so row 0 has 1 of 4, row 1 has 2 of
    // 4 and row 3 has 1 of 4.
    const ValoriArchivio a = valoriDi({col(1, 2, 3, 4, 5, 6),         // fails none
                                       col(1, 2, 3, 4, 5, 26),        // distance 25
                                       col(1, 2, 3, 4, 5, 7),         // two even numbers
                                       col(50, 60, 70, 80, 82, 90)},  // all three
                                      t);
    const StatisticheLink st = statisticheLink(a, t, 1);
    EXPECT_EQ(st.estrazioni, 4);
    EXPECT_EQ(st.testi[0], "25.0");
    EXPECT_EQ(st.testi[1], "50.0");
    EXPECT_EQ(st.testi[2], "0.00");
    EXPECT_EQ(st.testi[3], "25.0");
    EXPECT_EQ(st.testi[4], "0.00");

    // A link without conditions: every draw fails none.
    const StatisticheLink vuoto = statisticheLink(a, t, 2);
    // Link texts are four characters wide, so a full share reads "100." and a quarter reads
    // "25.0". The points texts follow another format.
    EXPECT_EQ(vuoto.testi[0], "100.");
    EXPECT_EQ(vuoto.testi[1], "0.00");

    // No draw at all: every row 0.00; an unreadable selection: cleared, named.
    EXPECT_EQ(statisticheLink(valoriDi({}, t), t, 1).testi[0], "0.00");
    ValoriArchivio chiuso;
    chiuso.errore = "Archivio non leggibile: archivio2.cna";
    // Row 0 must be empty here and not "0.00", which is how a failed read differs from a selection
    // that holds no draws.
    const StatisticheLink err = statisticheLink(chiuso, t, 1);
    EXPECT_EQ(err.testi[0], "");
    EXPECT_EQ(err.errore, chiuso.errore);
}

// Two decimals are kept whatever the width, unlike the link rows. 17 of 200 is 8.5 and prints
// "8.50"; a total of 0 gives "0.00" instead of a division by zero.
TEST(LinkStatistics, PercentageTexts) {
    struct Caso {
        std::int64_t n, tot;
        const char* testo;
    } casi[] = {{1, 4, "25.00"},  {1, 3, "33.33"}, {17, 200, "8.50"},
                {1, 1, "100.00"}, {0, 7, "0.00"},  {3, 0, "0.00"}};
    for (const Caso& c : casi)
        EXPECT_EQ(testoPercentuale(c.n, c.tot), c.testo) << c.n << "/" << c.tot;
}

TEST(PointsStatistics, ScoreOfAQuadroOnADraw) {
    TabelleCondizioni t;
    const int membri[] = {1, 111, 116, 130, 145};
    for (int c : membri) {
        t.CondAttiva[static_cast<std::size_t>(c)] = 1;
        t.PuntiCondizioni[static_cast<std::size_t>(c)][1] = static_cast<std::int16_t>(c);
    }
    accetta(t.StatoCondStruttura[1], 0, 6);
    accetta(t.StatoCondSomme[1], 0, 525);
    accetta(t.StatoCondDistanze[1], 0, 90);
    accetta(t.StatoCondDecUnita[2], 0, 94);
    accetta(t.StatoCondDistNumeri[1], 0, 90);
    // The draw has three even numbers (12, 14, 90), a sum of 181, a smallest gap of 1, digits
    // adding up to 37 and a first gap of 12 - 5 = 7. These are the five terms of the score 229.
    const ValoriArchivio a = valoriDi({col(5, 12, 13, 14, 47, 90)}, t);
    const std::vector<int> m = membriGiudicati(t, TipoGruppo::Punti, 1);
    ASSERT_EQ(m.size(), 5u);
    EsitoPunti e = valutaLinkPunti(t, m, a.valori[0]);
    EXPECT_TRUE(e.passa);
    EXPECT_EQ(e.punteggio, 229);  // 3 + 181 + 1 + 37 + 7

    // Refusing just the sum 181 fails the whole quadro. The score drops to 0 and not to the 48
    // points of the other four members.
    t.StatoCondSomme[1][181] = 0;
    e = valutaLinkPunti(t, m, a.valori[0]);
    EXPECT_FALSE(e.passa);
    EXPECT_EQ(e.punteggio, 0);

    // Rows are indexed by score, but a refused draw enters none of them. It is counted in scartate
    // only, so row 229 stays at " 0" although the values still add up to 229.
    StatistichePunti st = statistichePunti(a, t, 1);
    EXPECT_EQ(st.scartate, 1);
    EXPECT_EQ(st.etichetta, "Condizioni Sbagliate= 100.0%");
    EXPECT_EQ(st.testi[229], " 0");

    // An empty quadro accepts every draw with score 0.
    st = statistichePunti(a, t, 2);
    EXPECT_EQ(st.testi[0], "100.0%");
    EXPECT_EQ(st.testi[1], " 0");
    EXPECT_EQ(st.etichetta, "Condizioni Sbagliate= 0.00 %");
}

TEST(PointsStatistics, ScoresAbove3000ShowInTheOverflowRow) {
    TabelleCondizioni t;
    // Four sums and the ambata delay sum, each near the top of its table.
    for (int c : {111, 112, 113, 114}) {
        t.CondAttiva[static_cast<std::size_t>(c)] = 1;
        t.PuntiCondizioni[static_cast<std::size_t>(c)][1] = 1;
        // 525 is the largest sum six different numbers up to 90 can give (85 + 86 + 87 + 88 + 89 +
        // 90), so every possible sum is accepted.
        accetta(t.StatoCondSomme[static_cast<std::size_t>(c - 110)], 0, 525);
    }
    t.CondAttiva[141] = 1;
    t.PuntiCondizioni[141][1] = 1;
    for (auto& s : t.StatoAmbata) s = 1;
    // The two draws are placeholders. The values computed from them are overwritten below, because
    // a real 1 to 6 draw would score far too low to reach the overflow row.
    ValoriArchivio a = valoriDi({col(1, 2, 3, 4, 5, 6), col(1, 2, 3, 4, 5, 6)}, t);
    for (int c : {111, 112, 113, 114}) a.valori[0][static_cast<std::size_t>(c)] = 500;
    a.valori[0][141] = 300;  // 2300
    for (int c : {111, 112, 113, 114}) a.valori[1][static_cast<std::size_t>(c)] = 525;
    a.valori[1][141] = 300;  // 2400
    // Code 119 adds 90 to both draws, which lifts the totals to 2390 and 2490. Both are under the
    // limit, so each draw has its own row with half of the archive.
    t.CondAttiva[119] = 1;
    t.PuntiCondizioni[119][1] = 1;
    accetta(t.StatoCondCasella[1], 0, 90);
    a.valori[0][119] = 90;
    a.valori[1][119] = 90;
    StatistichePunti st = statistichePunti(a, t, 1);
    EXPECT_EQ(st.oltre, 0);
    EXPECT_EQ(st.testi[2390], "50.00%");
    // Past 3000 (a damaged table can let larger values through).
    a.valori[1][141] = 301;  // not judged: adds nothing
    // 1225 is past the end of the accepted sums. The draw must count as refused, and the value
    // must not be used to read or add anything.
    a.valori[1][111] = 525 + 700;
    t.StatoCondSomme[1][525] = 1;
    st = statistichePunti(a, t, 1);
    EXPECT_EQ(st.scartate, 1) << "a value outside its table is refused";
    a.valori[1][111] = 525;
    // Codes 120 to 124 use rows 2 to 6 of the table, after code 119 in row 1. The first draw gets
    // 0 for each of them, an accepted value that adds nothing, so it stays at 2390 while the
    // second one grows.
    for (int c : {120, 121, 122, 123, 124}) {
        t.CondAttiva[static_cast<std::size_t>(c)] = 1;
        t.PuntiCondizioni[static_cast<std::size_t>(c)][1] = 1;
        accetta(t.StatoCondCasella[static_cast<std::size_t>(c - 118)], 0, 90);
        a.valori[1][static_cast<std::size_t>(c)] = 90;
        a.valori[0][static_cast<std::size_t>(c)] = 0;
    }
    for (int c : {125, 126, 127}) {
        t.CondAttiva[static_cast<std::size_t>(c)] = 1;
        t.PuntiCondizioni[static_cast<std::size_t>(c)][1] = 1;
        accetta(t.StatoCondBaricentro[static_cast<std::size_t>(c - 124)], 0, 90);
        a.valori[1][static_cast<std::size_t>(c)] = 90;
        a.valori[0][static_cast<std::size_t>(c)] = 0;
    }
    a.valori[1][141] = 300;
    st = statistichePunti(a, t, 1);  // 2100 + 300 + 540 + 270 = 3210
    EXPECT_EQ(st.oltre, 1);
    // The row after the last regular score gathers every draw above the limit. Nothing is refused
    // this time, so the two draws share the archive equally.
    EXPECT_EQ(st.testi[kMassimoPunteggio + 1], "50.00%");
    EXPECT_EQ(st.testi[2390], "50.00%");
    EXPECT_EQ(st.scartate, 0);
}

TEST(PointsStatistics, ScoreRangeFromTheStateTables) {
    TabelleCondizioni t;
    // Code 3 is in play but not in the quadro, so it must not affect the range.
    for (int c : {1, 111, 141, 3}) t.CondAttiva[static_cast<std::size_t>(c)] = 1;
    for (int c : {1, 111, 141}) t.PuntiCondizioni[static_cast<std::size_t>(c)][1] = 1;
    accetta(t.StatoCondStruttura[1], 2, 4);
    t.StatoCondStruttura[1][3] = 2;  // a recovery value counts too
    accetta(t.StatoCondSomme[1], 100, 200);
    t.StatoAmbata[10] = 1;
    // The maximum takes the last non-zero state, and here that is a recovery value. With sums
    // judged only up to 300, the entry at 340 is ignored and the member contributes 10 to 300.
    t.StatoAmbata[300] = 2;
    t.StatoAmbata[340] = 1;  // beyond the judged sums
    IntervalloPunti r = intervalloPunti(t, 1);
    EXPECT_EQ(r.minimo, 2 + 100 + 10);
    EXPECT_EQ(r.massimo, 4 + 200 + 300);
    // A member out of play, or without accepted values, adds nothing.
    t.CondAttiva[111] = 0;
    // With 111 out of play and 141 left without accepted values, code 1 alone gives the range 2 to
    // 4.
    t.StatoAmbata.fill(0);
    r = intervalloPunti(t, 1);
    EXPECT_EQ(r.minimo, 2);
    EXPECT_EQ(r.massimo, 4);
    EXPECT_EQ(intervalloPunti(t, 2).massimo, 0);

    // The pair follows: Da above the range, A below Da.
    t.PuntiIndovinatiQuadro[1][1] = 9;
    t.PuntiIndovinatiQuadro[2][1] = 1;
    // Row 1 holds Da and row 2 holds A. Da is clamped first, 9 to 4, and then A is raised from 1
    // to 4 so it never falls below Da. The second call lifts a pair of zeros to the lower limit,
    // 2.
    limitaGruppo(t, TipoGruppo::Punti, 1, 2, 4);
    EXPECT_EQ(t.PuntiIndovinatiQuadro[1][1], 4);
    EXPECT_EQ(t.PuntiIndovinatiQuadro[2][1], 4);
    t.PuntiIndovinatiQuadro[1][1] = 0;
    t.PuntiIndovinatiQuadro[2][1] = 0;
    limitaGruppo(t, TipoGruppo::Punti, 1, 2, 4);
    EXPECT_EQ(t.PuntiIndovinatiQuadro[1][1], 2);
    EXPECT_EQ(t.PuntiIndovinatiQuadro[2][1], 2);
}

TEST(LinkTables, CompactionRenumbersAndClampsPairs) {
    TabelleCondizioni t;
    for (int c : {1, 3, 111, 112, 113, 115, 116}) t.CondAttiva[static_cast<std::size_t>(c)] = 1;
    t.LinkCondizioni[1][1] = 1;
    // Code 50 is the only member of link 2. Dropping it empties the link, so link 3 moves down to
    // number 2 and its pair (3, 5) replaces the 7 stored there.
    t.LinkCondizioni[50][2] = 50;  // out of play
    for (int c : {111, 112, 113, 115, 116}) t.LinkCondizioni[static_cast<std::size_t>(c)][3] = 1;
    t.ErroriAmmessiLink[1][3] = 3;
    t.ErroriAmmessiLink[2][3] = 5;
    t.ErroriAmmessiLink[1][2] = 7;
    compattaGruppi(t, TipoGruppo::Link);
    EXPECT_EQ(t.LinkCondizioni[50][2], 0);
    EXPECT_EQ(t.LinkCondizioni[111][2], 1);
    EXPECT_EQ(t.LinkCondizioni[111][3], 0);
    EXPECT_EQ(t.ErroriAmmessiLink[1][2], 3);
    EXPECT_EQ(t.ErroriAmmessiLink[2][2], 5);
    EXPECT_EQ(t.ErroriAmmessiLink[1][3], 0);
    EXPECT_EQ(t.LinkAttiva[2], 1);
    EXPECT_EQ(t.LinkAttiva[3], 0);

    // Two members leave play: the listing drops them and the pair is
    // lowered to the members left.
    t.CondAttiva[115] = 0;
    t.CondAttiva[116] = 0;
    const ElencoGruppo e = elencaGruppo(t, TipoGruppo::Link, 2);
    EXPECT_EQ(e.membri, (std::vector<int>{111, 112, 113}));
    // Code 1 is free for link 2 although it belongs to link 1: only membership of the listed link
    // and being in play matter. Code 50 is out of play and does not appear.
    EXPECT_EQ(e.liberi, (std::vector<int>{1, 3}));
    limitaGruppo(t, TipoGruppo::Link, 2, 0, static_cast<std::int32_t>(e.membri.size()));
    EXPECT_EQ(t.ErroriAmmessiLink[1][2], 3);
    EXPECT_EQ(t.ErroriAmmessiLink[2][2], 3);

    // Deleting link 1 brings link 2 down to 1 with its pair.
    eliminaGruppo(t, TipoGruppo::Link, 1);
    EXPECT_EQ(t.LinkCondizioni[111][1], 1);
    EXPECT_EQ(t.ErroriAmmessiLink[2][1], 3);
    EXPECT_EQ(t.LinkAttiva[1], 1);
    EXPECT_EQ(t.LinkAttiva[2], 0);
}

TEST(LinkTables, DerivedTablesAndPairs) {
    TabelleCondizioni t;
    // None of these conditions is in play, so the rebuild works from membership alone. For a
    // condition in several links the reverse table keeps the highest number, here 5.
    t.LinkCondizioni[111][2] = 111;
    t.LinkCondizioni[111][5] = 111;
    t.PuntiCondizioni[7][4] = 7;
    t.LinkDellaCondizione[9] = 3;  // stale
    ricostruisciGruppi(t);
    EXPECT_EQ(t.LinkDellaCondizione[111], 5);
    EXPECT_EQ(t.LinkDellaCondizione[9], 0);
    EXPECT_EQ(t.LinkAttiva[2] + t.LinkAttiva[5], 2);
    EXPECT_EQ(t.QuadroPuntiAttivo[4], 1);
    // Unlike the link table, this one holds a flag and not a number: condition 7 is in quadro 4,
    // yet the entry is 1.
    EXPECT_EQ(t.QuadroPuntiDellaCondizione[7], 1);

    // The limit just set wins and pushes the other one only when they would cross. Da = 7 on (2,
    // 5) drags A up to 7, while Da = 3 leaves A at 5.
    struct Caso {
        CoppiaDaA p;
        bool da;
        int v;
        CoppiaDaA atteso;
    } casi[] = {{{2, 5}, true, 7, {7, 7}}, {{4, 9}, false, 1, {1, 1}}, {{2, 5}, true, 3, {3, 5}}};
    for (const Caso& c : casi) {
        const CoppiaDaA r = impostaLimite(c.p, c.da, c.v);
        EXPECT_EQ(r.da, c.atteso.da);
        EXPECT_EQ(r.a, c.atteso.a);
    }

    TabelleCondizioni b = t;
    // This field belongs to the link side, so the points comparison must not see it. Comparing the
    // whole tables after the copy shows that nothing else differed.
    b.ErroriTraLinkA = 4;
    EXPECT_FALSE(gruppiUguali(t, b, TipoGruppo::Link));
    EXPECT_TRUE(gruppiUguali(t, b, TipoGruppo::Punti));
    copiaGruppi(b, t, TipoGruppo::Link);
    EXPECT_EQ(b, t);
}

TEST(LinkTables, NamesOfTheTwoWindows) {
    const auto& l = nomiCondizioniGruppo(TipoGruppo::Link);
    const auto& p = nomiCondizioniGruppo(TipoGruppo::Punti);
    int nominati = 0;
    // Names are indexed by condition code, and codes that have no name hold an empty string, as
    // 142 does. The comparisons below are exact, including the leading space that the link names
    // have and some points names lack.
    for (const auto& n : l) nominati += !n.empty();
    EXPECT_EQ(nominati, 119);
    EXPECT_EQ(l[23], " 1 ) Sequele Pari Dispari");
    EXPECT_EQ(p[61], " 11) Pari Dispari");
    EXPECT_EQ(l[119], " 1° Casella");
    EXPECT_EQ(p[119], "1° Casella");
    EXPECT_EQ(l[159], "Dist. Tra Numeri 5 6");
    EXPECT_TRUE(l[142].empty());
}

TEST(LinkStatistics, ValuesAreReadOncePerSelection) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    ASSERT_TRUE(test::scriviArchivioSintetico(f, 30));
    TabelleCondizioni t;
    std::array<std::int32_t, 91> pron{};
    CacheValoriArchivio cache;
    EXPECT_EQ(cache.valori(f, t, pron).valori.size(), 30u);
    // Same file, tables and array as the call before, so the stored values are served and the read
    // count stays at 1.
    cache.valori(f, t, pron);
    EXPECT_EQ(cache.letture(), 1);
    // A pattern the values read changed: read again.
    t.PatternPariDispari[1][1] = 1;
    cache.valori(f, t, pron);
    EXPECT_EQ(cache.letture(), 2);
    // A new selection.
    ASSERT_TRUE(test::scriviArchivioSintetico(f, 12, 7));
    EXPECT_EQ(cache.valori(f, t, pron).valori.size(), 12u);
    EXPECT_EQ(cache.letture(), 3);
    // Once the file is gone, the 12 draws read earlier must not be served again; the result has to
    // report the failure.
    std::filesystem::remove(f);
    const ValoriArchivio& a = cache.valori(f, t, pron);
    EXPECT_FALSE(a.aperto);
    EXPECT_FALSE(a.errore.empty());
}
