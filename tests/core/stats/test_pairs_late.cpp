/*
 * Checks the figures, row order, text and page counts of the pair and triple tables, then the
 * choice, hit counts, loading and copying of late numbers. Small hand-made draws give figures that
 * can be worked out on paper, while the larger random selections are compared with plain reference
 * walks from the test namespace. Tables keep their headings in row 0 of testi, so data starts at
 * row 1, and livelli has no entry for the headings. Contests are numbered from 1, the vectors that
 * hold them from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/archive/archive_file.h"
#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/estrazioni_testutil.h"
#include "core/filters/filter_tables.h"
#include "core/preview/easy_print.h"
#include "core/stats/late_numbers.h"
#include "core/stats/pairs_late_walks.h"
#include "core/stats/pairs_triples.h"
#include "core/testutil.h"

namespace klb {
namespace {

Estrazione draw(std::array<int, 6> n, std::string data = "01-01-2020") {
    Estrazione e;
    e.data = std::move(data);
    std::sort(n.begin(), n.end());
    for (std::size_t i = 0; i < 6; ++i) e.numeri[i] = static_cast<std::uint8_t>(n[i]);
    return e;
}

// Ten draws with 5 and 17 together at positions 3 and 8 only.
std::vector<Estrazione> dieciConCinqueDiciassette() {
    // 5 is in each of the ten draws, so a count of 5 alone would give 10 and not 2. 44 + p runs
    // from 45 to 54 and stays clear of 40..43.
    std::vector<Estrazione> v;
    for (int p = 1; p <= 10; ++p)
        v.push_back(p == 3 || p == 8 ? draw({5, 17, 60, 61, 62, 63})
                                     : draw({5, 40, 41, 42, 43, 44 + p}));
    return v;
}

// Searches by the first column from row 0, headings included. The pointer leads into t and is good
// only while that table lives; nullptr means no such row.
const std::vector<std::string>* riga(const TabellaStatistica& t, const std::string& testo) {
    for (const auto& r : t.testi)
        if (r[0] == testo) return &r;
    return nullptr;
}

TEST(AmbiTerni, FigureDiUnaCoppia) {
    const auto sel = dieciConCinqueDiciassette();
    // N 10 with hits at 3 and 8: Frequenza 10 / 2 = 5,00, Ritardo 10 - 8 = 2, Rit Max the longer
    // of the closed gaps 2 (draws 1 and 2) and 4 (draws 4 to 7), Ciclo 2 / 5,00 = 0,40.
    const std::vector<std::string> attese = {"2", "5,00", "2", "4", "0,40"};
    // The chosen number is written first, so 17 gives 17,05; with 5 or with kTuttiGliAmbi the same
    // pair reads 05,17.
    struct {
        int segno;
        const char* testo;
    } casi[] = {{17, "17,05"}, {5, "05,17"}, {kTuttiGliAmbi, "05,17"}};
    for (const auto& c : casi) {
        const auto t = tabellaAmbi(sel, c.segno);
        const auto* r = riga(t, c.testo);
        ASSERT_NE(r, nullptr) << c.testo;
        EXPECT_EQ(std::vector<std::string>(r->begin() + 1, r->end()), attese) << c.segno;
        // r minus the table's start is the row's index, and one less because the headings have no
        // level. A Ciclo of 0,40 lies below 1, hence level 0.
        EXPECT_EQ(t.livelli[static_cast<std::size_t>(r - t.testi.data() - 1)], 0);
    }
    // Never out, and the empty selection: zeros, Ritardo N.
    EXPECT_EQ(*riga(tabellaAmbi(sel, 17), "17,90"),
              (std::vector<std::string>{"17,90", "0", "0,00", "10", "0", "0,00"}));
    EXPECT_EQ(*riga(tabellaTerni({}, 17), "17-05-33"),
              (std::vector<std::string>{"17-05-33", "0", "0,00", "0", "0", "0,00"}));
    // Out only in the last draw: Ritardo 0, Rit Max N - 1.
    auto ultimo = sel;
    ultimo.back() = draw({5, 17, 33, 1, 2, 3});
    EXPECT_EQ(*riga(tabellaTerni(ultimo, 17), "17-05-33"),
              (std::vector<std::string>{"17-05-33", "1", "10,00", "0", "9", "0,00"}));
}

TEST(AmbiTerni, RigheInOrdine) {
    const auto sel = test::estrazioniCasuali(40, 3);
    struct {
        // One row of headings is added to each count: 89 partners of one number, 90 x 89 / 2 =
        // 4005 pairs, 89 x 88 / 2 = 3916 triples sharing one number. With head 90 the partners
        // still rise, so the last row is 90-88-89.
        TabellaStatistica t;
        std::size_t righe;
        const char *prima, *ultima;
    } casi[] = {
        {tabellaAmbi(sel, 90), 90, "90,01", "90,89"},
        {tabellaAmbi(sel, 1), 90, "01,02", "01,90"},
        {tabellaAmbi(sel, kTuttiGliAmbi), 4006, "01,02", "89,90"},
        {tabellaTerni(sel, 1), 3917, "01-02-03", "01-89-90"},
        {tabellaTerni(sel, 90), 3917, "90-01-02", "90-88-89"},
        {tabellaTerniVuota(12), 3917, "12-01-02", "12-89-90"},
        {tabellaAmbiVuota(kTuttiGliAmbi), 4006, "01,02", "89,90"},
    };
    for (const auto& c : casi) {
        ASSERT_EQ(c.t.testi.size(), c.righe) << c.prima;
        EXPECT_EQ(c.t.testi[1][0], c.prima);
        EXPECT_EQ(c.t.testi.back()[0], c.ultima);
        EXPECT_EQ(c.t.livelli.size(), c.righe - 1);
    }
    EXPECT_EQ(
        tabellaAmbi(sel, 1).testi[0],
        (std::vector<std::string>{"Ambi", "Usciti", "Frequenza", "Ritardo", "Rit Max", "Ciclo"}));
    EXPECT_EQ(tabellaTerni(sel, 1).testi[0][0], "Terni");
    // The bare table has the combinations only.
    EXPECT_EQ(tabellaTerniVuota(12).testi[1][1], "");
}

// Every figure equals the plain walk of every pair against every draw, and
// of every triple of a number against that number's draws.
TEST(AmbiTerni, UgualiAlCammino) {
    const auto sel =
        test::estrazioniCasuali(600, 11, 30);  // a small pool: many pairs and triples out
    // Drops the headings and the combination's text, so the comparison also depends on both sides
    // listing the combinations in the same order.
    auto figure = [](const TabellaStatistica& t) {
        std::vector<std::vector<std::string>> v;
        for (std::size_t r = 1; r < t.testi.size(); ++r)
            v.emplace_back(t.testi[r].begin() + 1, t.testi[r].end());
        return v;
    };
    auto testi = [](const std::vector<StatisticaUscite>& f) {
        std::vector<std::vector<std::string>> v;
        for (const auto& x : f)
            v.push_back({std::to_string(x.Usciti), testoDueDecimali(x.Frequenza),
                         std::to_string(x.Ritardo), std::to_string(x.RitMax),
                         testoDueDecimali(x.Ciclo)});
        return v;
    };
    EXPECT_EQ(figure(tabellaAmbi(sel, kTuttiGliAmbi)), testi(test::camminoTuttiGliAmbi(sel)));
    // With 1 the partners are all higher, with 90 all lower, and 17 has them on both sides.
    for (int x : {1, 17, 90})
        EXPECT_EQ(figure(tabellaTerni(sel, x)), testi(test::camminoTerni(sel, x))) << x;
}

// Positions beyond 32767 are counted as they are.
TEST(AmbiTerni, OltreTrentaduemilaEstrazioni) {
    // 07,08 comes out at indexes 35000 and 39998. The first hit closes a gap of 35000 draws,
    // beyond a signed 16-bit value, and the second one of 4997; the single draw after it is the
    // Ritardo. Ciclo is 1 / 20000, which prints as 0,00.
    std::vector<Estrazione> sel(40000, draw({1, 2, 3, 4, 5, 6}));
    sel[39998] = draw({7, 8, 9, 10, 11, 12});
    sel[35000] = draw({7, 8, 20, 21, 22, 23});
    const auto t = tabellaAmbi(sel, 7);
    EXPECT_EQ(*riga(t, "07,08"),
              (std::vector<std::string>{"07,08", "2", "20000,00", "1", "35000", "0,00"}));
}

std::vector<std::string> righeTesto(const TabellaStatistica& t, const LayoutTabella& l) {
    return righeTestoTabella(t.testi, l.testo);
}

TEST(AmbiTerni, Esportazioni) {
    const auto sel = test::estrazioniCasuali(30, 5);
    {
        const auto t = tabellaAmbi(sel, 7);
        const auto r = righeTesto(t, layoutAmbi(7));
        ASSERT_EQ(r.size(), 4u + 90u);
        EXPECT_EQ(r[0], rigaVersioneEstralia());
        EXPECT_EQ(r[2], std::string(47, ' ') + "Statistiche sugli Ambi");
        EXPECT_EQ(r[1] + r[3], "");
        EXPECT_EQ(r[4].size(), 97u);
        EXPECT_EQ(r[4].substr(0, 16), "Ambi        Usci");
        EXPECT_EQ(r[5].substr(0, 12), "07,01       ");
        const std::string stampata = formattaRiga(t.testi[1], layoutAmbi(7).stampa.riga);
        EXPECT_EQ(stampata.size(), 105u);
        EXPECT_EQ(stampata.substr(0, 12), "   |  07,01 ");
        EXPECT_EQ(stampata.substr(103), " |");
        // The number brings a blank of its own, so two blanks stand before 7 and one before Tutti.
        EXPECT_EQ(layoutAmbi(7).stampa.sottotitolo.testo, "Analisi sul numero  7");
        EXPECT_EQ(layoutAmbi(kTuttiGliAmbi).stampa.sottotitolo.testo, "Analisi sul numero Tutti");
        const std::string box = layoutAmbi(7).stampa.testa[1].testo;
        ASSERT_EQ(box.size(), 102u);
        // find gives the first occurrence, and npos for a missing word, so each check covers both
        // presence and column.
        for (auto [parola, pos] :
             std::initializer_list<std::pair<const char*, std::size_t>>{{"Val", 3},
                                                                        {"Usciti", 12},
                                                                        {"Frequenza", 31},
                                                                        {"Ritardo", 53},
                                                                        {"Rit.Max", 74},
                                                                        {"Ciclo", 94}})
            EXPECT_EQ(box.find(parola), pos) << parola;
    }
    {
        const auto t = tabellaTerni(sel, 12);
        const auto l = layoutTerni(12);
        const auto r = righeTesto(t, l);
        ASSERT_EQ(r.size(), 4u + 3917u);
        EXPECT_EQ(r[3], std::string(51, ' ') + "Del Segno?  12");
        EXPECT_EQ(r[4].size(), 90u);
        EXPECT_EQ(formattaRiga(t.testi[1], l.stampa.riga).size(), 114u);
        const std::string semplice = l.stampa.testa[1].testo;
        EXPECT_EQ(semplice.size(), 100u);
        for (auto [parola, pos] :
             std::initializer_list<std::pair<const char*, std::size_t>>{{"Val", 8},
                                                                        {"Usciti", 22},
                                                                        {"Frequenza", 41},
                                                                        {"Ritardo", 60},
                                                                        {"Rit.Max", 78},
                                                                        {"Ciclo", 95}})
            EXPECT_EQ(semplice.find(parola), pos) << parola;
    }
    // Pages: 89 rows on one, all pairs on 45, every triple on 44.
    struct {
        // At 89 rows a page, 4005 pairs fill 45 pages and 3916 triples fill 44 with no row left
        // over, so one row less per page would add a page.
        TabellaStatistica t;
        LayoutStampaTabella l;
        int pagine;
    } casi[] = {{tabellaAmbi(sel, 7), layoutAmbi(7).stampa, 1},
                {tabellaAmbi(sel, kTuttiGliAmbi), layoutAmbi(kTuttiGliAmbi).stampa, 45},
                {tabellaTerni(sel, 12), layoutTerni(12).stampa, 44}};
    for (const auto& c : casi) {
        preview::EasyPrint ep;
        ep.setAnteprima(true);
        stampaTabella(ep, c.t.testi, c.l);
        ep.endDoc();
        EXPECT_EQ(ep.pagineTotAnteprima(), c.pagine);
    }
}

// --- late numbers -------------------------------------------------------------

TEST(Ritardatari, SceltaEConversione) {
    // Longest delay first, and on equal delays the lower number: 7 before 12 at 9, then 3, while
    // 50 with the same delay 4 no longer fits in three. Numbers not set here keep delay 0.
    RitardiNumeri r{};
    r[12] = 9;
    r[7] = 9;
    r[50] = 4;
    r[3] = 4;
    const auto s = sceltaRitardatari(r, 3);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].numero, 7);
    EXPECT_EQ(s[1].numero, 12);
    EXPECT_EQ(s[2].numero, 3);
    EXPECT_EQ(s[2].ritardo, 4);
    // A delay of 0 is never chosen.
    EXPECT_EQ(sceltaRitardatari(r, 10).size(), 4u);

    // With n = 10 the result is 10 - x once that is at most 6, the numbers in a draw: 4 gives 6.
    // For x up to 3 it would be 7 or more, and x comes back as it is.
    const int attesi[11] = {0, 1, 2, 3, 6, 5, 4, 3, 2, 1, 0};  // x = 0..10, n = 10
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(ritardatariUsciti(x, 10), attesi[x]) << x;
    EXPECT_EQ(ritardatariUsciti(1, 3), 2);
    EXPECT_EQ(ritardatariUsciti(5, 2), 5);  // n out of range: unchanged
    EXPECT_EQ(ritardatariUsciti(31, 30), 31);
}

// At every contest: a number never drawn has the contest's place as delay,
// the current list holds no number the contest drew, and the hits equal the
// previous late numbers drawn, the marked positions and n minus the common.
TEST(Ritardatari, ConcorsoMostrato) {
    const auto c = test::estrazioniCasuali(300, 21);
    for (int n : {3, 10, 30})
        for (int k = 1; k <= 300; k += 7) {
            const auto r = calcolaRitardatari(c, k, n);
            // A draw leaves 84 numbers with a delay of at least 1, so even n = 30 can be filled at
            // contest 1.
            ASSERT_EQ(r.correnti.size(), static_cast<std::size_t>(n));
            for (const auto& x : r.correnti)
                for (std::uint8_t d : c[static_cast<std::size_t>(k - 1)].numeri)
                    EXPECT_NE(x.numero, d);
            if (k == 1) {
                EXPECT_FALSE(r.conPrecedente);
                EXPECT_TRUE(r.precedenti.empty());
                EXPECT_EQ(r.correnti[0].ritardo, 1);  // the lowest numbers not drawn
                continue;
            }
            const int marcati = static_cast<int>(
                std::count(r.precedentiUsciti.begin(), r.precedentiUsciti.end(), true));
            const int posizioni = static_cast<int>(
                std::count(r.posizioniUscite.begin(), r.posizioniUscite.end(), true));
            // Late numbers that are not drawn all age by one and keep their order, so they stay in
            // the current list; those drawn fall to delay 0 and leave. The numbers common to both
            // lists are therefore the previous ones not drawn.
            int comuni = 0;
            for (const auto& p : r.precedenti)
                for (const auto& q : r.correnti) comuni += p.numero == q.numero;
            EXPECT_EQ(r.usciti, marcati);
            EXPECT_EQ(r.usciti, posizioni);
            EXPECT_EQ(r.usciti, n - comuni);
            EXPECT_LE(r.usciti, 6);
        }
    // Never drawn up to contest k: delay k.
    std::vector<Estrazione> v;
    // The draws use 1..5, 10..16 and 20..23, so 6 is the lowest of the numbers left out, which all
    // tie at delay 20.
    for (int i = 0; i < 20; ++i) v.push_back(draw({1 + i % 5, 10 + i % 7, 20, 21, 22, 23}));
    const auto r = calcolaRitardatari(v, 20, 10);
    EXPECT_EQ(r.correnti[0].numero, 6);  // the lowest number never drawn
    EXPECT_EQ(r.correnti[0].ritardo, 20);
}

TEST(Ritardatari, AnalisiUgualeAlCammino) {
    const auto c = test::estrazioniCasuali(700, 33);
    struct {
        // ritroso is the number of contests before da, capped at 150: da 100 gives 99, da 200
        // gives 150 and not 199. da equal to a is a range of one contest.
        int da, a, n, ritroso;
    } casi[] = {{1, 700, 10, 0}, {100, 700, 10, 99}, {200, 650, 30, 150}, {200, 200, 3, 150},
                {1, 1, 6, 0},    {2, 40, 6, 1},      {151, 700, 3, 150},  {500, 700, 17, 150}};
    for (const auto& k : casi) {
        const auto r = analisiRitardiConcorsi(c, k.da, k.a, k.n);
        EXPECT_EQ(r.vincite, test::camminoRitardi(c, k.da, k.a, k.n))
            << k.da << ".." << k.a << " n " << k.n;
        EXPECT_EQ(r.ritroso, k.ritroso);
        EXPECT_EQ(r.esaminate, k.a - k.da + 1);
        // Each contest examined falls under one hit count, except contest 1, so the range 1..1
        // examines one contest and sums to 0.
        std::int32_t somma = 0;
        for (auto x : r.vincite) somma += x;
        EXPECT_EQ(somma, r.esaminate - (k.da == 1 ? 1 : 0))
            << "the first contest has no previous list";
    }
}

// n = 3: a contest that draws two of the three late numbers counts under 2.
TEST(Ritardatari, DueDiTreUsciti) {
    std::vector<Estrazione> v;
    for (int i = 0; i < 10; ++i) v.push_back(draw({10, 11, 12, 13, 14, 15}));
    // Late numbers after these: 1, 2, 3 (delay 10). The next draws 1 and 3.
    v.push_back(draw({1, 3, 12, 13, 14, 15}));
    // Only contest 11 is examined; the ten before it build the list. Afterwards the list is 2, 4,
    // 5, which shares one number with 1, 2, 3, so the hits are 3 - 1 = 2 and not the 1 in common.
    const auto r = analisiRitardiConcorsi(v, 11, 11, 3);
    EXPECT_EQ(r.vincite, (std::array<std::int32_t, 7>{0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(calcolaRitardatari(v, 11, 3).usciti, 2);
}

TEST(Ritardatari, CaricamentoArchivio) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio.cna";
    // Line i has a date of its own.
    auto data = [](int i) {
        return test::dueCifre(i % 28 + 1) + "-" + test::dueCifre(i / 28 % 12 + 1) + "-" +
               std::to_string(1000 + i / 336);
    };
    auto righe = [&](int n) {
        std::vector<std::string> v;
        for (int i = 1; i <= n; ++i)
            v.push_back("01-02-03-04-05-0607" + data(i) +
                        "08      Montepremi 1.000,50 Jackpot 2,00");
        return v;
    };
    ASSERT_TRUE(writeTextLines(f, righe(12500)));
    auto a = caricaArchivioRitardi(f, "archivio.cna");
    ASSERT_EQ(a.concorsi.size(), 12000u);           // a prize's comma does not split a draw
    EXPECT_EQ(a.concorsi.front().data, data(501));  // lines 501 on
    EXPECT_EQ(a.concorsi.back().data, data(12500));
    EXPECT_TRUE(a.problema.empty());
    ASSERT_TRUE(writeTextLines(f, righe(800)));
    EXPECT_EQ(caricaArchivioRitardi(f, "archivio.cna").concorsi.size(), 800u);
    // A damaged line: every other draw, and the message naming it.
    auto v = righe(50);
    v[29] = "01-02-03-04-05-9907";
    ASSERT_TRUE(writeTextLines(f, v));
    a = caricaArchivioRitardi(f, "archivio.cna");
    EXPECT_EQ(a.concorsi.size(), 49u);
    EXPECT_EQ(a.concorsi[29].data, data(31));
    EXPECT_NE(a.problema.find("riga 30"), std::string::npos) << a.problema;
    a = caricaArchivioRitardi(dir.path() / "manca.cna", "manca.cna");
    EXPECT_TRUE(a.mancante);
    EXPECT_FALSE(a.problema.empty());
}

TEST(Ritardatari, Copie) {
    const std::vector<int> numeri = {4, 9, 77};
    const auto stati = pronosticoRitardatari(numeri);
    EXPECT_EQ(std::count(stati.begin(), stati.end(), 1), 3);
    EXPECT_EQ(stati[77], 1);

    struct {
        // With no column in use the numbers open column 1; with three in use they go into column
        // 3, the last one, and no fourth is opened.
        std::int32_t inUso, colonna;
    } casi[] = {{0, 1}, {3, 3}};
    for (const auto& c : casi) {
        ColonneFiltro f;
        f.NumColFiltro = c.inUso;
        if (c.inUso) {
            f.dimensiona(c.inUso);
            f.ColFiltroNumeri[static_cast<std::size_t>(c.inUso)][50] = 1;
            f.ColFiltroPunti[static_cast<std::size_t>(c.inUso)][2] = 1;
        }
        TabelleCondizioni t;
        aggiungiAColonnaFiltro(f, t, numeri);
        EXPECT_EQ(f.NumColFiltro, c.colonna);
        // Columns count from 1, so this size leaves room for index 0 and for one column beyond the
        // one written.
        ASSERT_GE(f.ColFiltroNumeri.size(), static_cast<std::size_t>(c.colonna) + 2);
        const auto& col = f.ColFiltroNumeri[static_cast<std::size_t>(c.colonna)];
        EXPECT_EQ(col[4] + col[9] + col[77], 3);
        EXPECT_EQ(col[50], c.inUso ? 1 : 0);  // its own numbers stay
        if (c.inUso) EXPECT_EQ(f.ColFiltroPunti[static_cast<std::size_t>(c.colonna)][2], 1);
        EXPECT_EQ(t.CondAttiva[0], 1);
    }
}

}  // namespace
}  // namespace klb
