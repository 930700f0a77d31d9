// The count-condition windows' data: their rows and codes, the windows the
// codes open, the per-value and per-year archive figures of a count on a
// hand-checked archive, and the marking rules of the remainders and drags.
#include <gtest/gtest.h>

#include "core/archive/archive_file.h"
#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "core/condition_windows/condition_windows.h"
#include "core/condition_windows/count_windows.h"
#include "core/conditions/values.h"
#include "core/conditions/values_structure.h"
#include "core/develop/distribution.h"
#include "core/testutil.h"

using namespace klb;

namespace {
std::string riga(std::array<int, 6> n, int anno) {
    std::string s;
    for (int k = 0; k < 6; ++k)
        s += test::dueCifre(n[static_cast<std::size_t>(k)]) + (k < 5 ? "-" : "");
    return s + "07" + "12-03-" + std::to_string(anno) + "01";
}
const std::array<std::int32_t, 91> kNessunPronostico{};
ParametriStatistiche parametri(FinestraConteggio f, int codice,
                               const std::array<std::int32_t, 91>& pronostico = kNessunPronostico) {
    return statisticheConteggio(
        f, descrizioneConteggio(f, codice),
        [&pronostico]() -> const std::array<std::int32_t, 91>& { return pronostico; });
}
std::vector<int> codici(const DescrizioneCondizione& d) {
    std::vector<int> v;
    for (const auto& r : d.righe) v.push_back(r.codice);
    return v;
}
}  // namespace

TEST(CountWindows, RowsCodesAndTheWindowOfEachCode) {
    const auto s1 = descrizioneConteggio(FinestraConteggio::Sequele1);
    ASSERT_EQ(s1.numeroRighe(), 28);
    EXPECT_EQ(s1.righe[13].testo, "Ponte Passo n");
    EXPECT_EQ(codici(s1).back(), 64);
    EXPECT_EQ(s1.righe[22].codice, 45);
    EXPECT_EQ(s1.titolo.size(), 171u);
    EXPECT_EQ(codici(descrizioneConteggio(FinestraConteggio::Resti)),
              (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107}));
    // Either code of a pair opens the pair; any code of a group its group.
    const auto bracci = descrizioneConteggio(FinestraConteggio::Parita, 37);
    EXPECT_EQ(codici(bracci), (std::vector<int>{36, 37}));
    EXPECT_EQ(bracci.righe[1].testo, "Bracci inverso");
    EXPECT_EQ(descrizioneConteggio(FinestraConteggio::Parita, 63).titolo, "Consecutivita Tot");
    const auto simm = descrizioneConteggio(FinestraConteggio::Sequenze, 10);
    EXPECT_EQ(codici(simm), (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(simm.titolo, "Simmetria:");
    EXPECT_EQ(righeGruppo(9)[3], "-----------------");
    EXPECT_EQ(codici(descrizioneConteggio(FinestraConteggio::Sequenze, 41)).front(), 38);
    EXPECT_EQ(conteggioMassimo(40), 2);
    EXPECT_EQ(conteggioMassimo(38), 6);

    struct Caso {
        int codice;
        const char* finestra;
        int indice;
    };
    for (const Caso& c :
         {Caso{103, "CondResti", 1}, Caso{12, "CondizSola", 12}, Caso{2, "ConBuconero", 1},
          Caso{14, "ConBuconero", 13}, Caso{37, "ConBuconero", 36}, Caso{64, "ConBuconero", 63},
          Caso{10, "CondizSequenze", 10}, Caso{49, "CondizSequenze", 49},
          Caso{41, "CondizSequenze", 41}}) {
        const auto f = finestraDelCodice(c.codice);
        ASSERT_TRUE(f) << c.codice;
        EXPECT_EQ(f->finestra, c.finestra) << c.codice;
        EXPECT_EQ(f->indice, c.indice) << c.codice;
    }
}

// 100 draws: the first has six consecutive numbers (Consecutivi Max 6), the
// other 99 none (1); 50 draws in 2001, 50 in 2002.
TEST(CountWindows, ArchiveFiguresPerValueAndPerYear) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    std::vector<std::string> righe{riga({1, 2, 3, 4, 5, 6}, 2001)};
    for (int k = 2; k <= 100; ++k) {
        const int a = k % 40 + 1;
        righe.push_back(riga({a, a + 10, a + 20, a + 30, a + 40, a + 48}, k <= 50 ? 2001 : 2002));
    }
    ASSERT_TRUE(writeTextLines(f, righe));
    const auto p = parametri(FinestraConteggio::Parita, 63);
    const StatisticheCondizione st =
        statisticheCondizione(f, 100, 1, p.primo, p.ultimo, p.valori, p.larghezzaMedia);
    ASSERT_EQ(st.N, 100);
    const RigaStatistica& sei = st.righe[6];
    EXPECT_EQ(sei.usciti, 1);
    EXPECT_EQ(sei.ritardo, 99);
    EXPECT_EQ(sei.ritMax, 0);  // the run before the first occurrence is empty
    EXPECT_EQ(sei.frequenza, "100,00");
    EXPECT_EQ(sei.ciclo, "0,99");
    EXPECT_EQ(sei.livelloCiclo, 0);
    const RigaStatistica& uno = st.righe[1];
    EXPECT_EQ(uno.usciti, 99);
    EXPECT_EQ(uno.ritardo, 0);
    EXPECT_EQ(uno.ritMax, 1);
    EXPECT_EQ(uno.frequenza, "1,01");
    EXPECT_EQ(st.righe[0].ritardo, 100);  // never drawn: N
    ASSERT_EQ(st.anni.size(), 2u);
    EXPECT_EQ(st.anni[0].conteggi[6], 1);
    EXPECT_EQ(st.anni[0].conteggi[1], 49);
    EXPECT_EQ(st.anni[1].conteggi[1], 50);
    EXPECT_EQ(st.media[1], "49,50");
    EXPECT_EQ(st.media[6], "0,50");
    // The structural window keeps four characters, the remainders five.
    const auto s1 = parametri(FinestraConteggio::Sequele1, 0);
    EXPECT_EQ(statisticheCondizione(f, 100, 27, 0, 6, s1.valori, s1.larghezzaMedia).media[1],
              "49,5");
    EXPECT_EQ(parametri(FinestraConteggio::Resti, 0).larghezzaMedia, 5);

    // An empty selection: N = 0, no division, no year rows.
    const auto vuoto = dir.path() / "vuoto.cna";
    ASSERT_TRUE(writeTextLines(vuoto, {}));
    const StatisticheCondizione z = statisticheCondizione(vuoto, 100, 1, 0, 6, p.valori, 6);
    EXPECT_EQ(z.N, 0);
    EXPECT_EQ(z.righe[3].ritardo, 0);
    EXPECT_EQ(z.righe[3].frequenza, "0,00");
    EXPECT_TRUE(z.anni.empty());
    EXPECT_TRUE(z.media.empty());
}

TEST(CountWindows, DrawValuesComeFromTheOneEvaluator) {
    // Remainders of 1..6 (S = 21) and 85..90 (S = 525) for the divisors 2..9.
    const auto resti = parametri(FinestraConteggio::Resti, 0);
    Estrazione a, b;
    a.numeri = {1, 2, 3, 4, 5, 6};
    b.numeri = {85, 86, 87, 88, 89, 90};
    const std::vector<Estrazione> due{a, b};
    const int attesi[2][8] = {{1, 0, 1, 1, 3, 0, 5, 3}, {1, 0, 1, 0, 3, 0, 5, 3}};
    for (int r = 0; r < 8; ++r) {
        const auto v = resti.valori(r, due);
        EXPECT_EQ(v[0], attesi[0][r]) << r;
        EXPECT_EQ(v[1], attesi[1][r]) << r;
    }
    // Codes 48..50 read the forecast: 13 not in play breaks the windows.
    std::array<std::int32_t, 91> pronostico{};
    for (int n : {5, 9, 12, 30, 31, 40}) pronostico[static_cast<std::size_t>(n)] = 1;
    const auto cons = parametri(FinestraConteggio::Sequenze, 48, pronostico);
    Estrazione c, d;
    c.numeri = {5, 9, 12, 30, 31, 40};
    d.numeri = {5, 9, 13, 30, 31, 40};
    const std::vector<Estrazione> cd{c, d};
    EXPECT_EQ(cons.valori(0, cd), (std::vector<int>{3, 0}));
    EXPECT_EQ(cons.valori(1, cd), (std::vector<int>{4, 1}));
    EXPECT_EQ(cons.valori(2, cd), (std::vector<int>{5, 3}));

    // "Ponte Passo n" counts what the engine tests, draw by draw: disjoint
    // bridges, so 2 4 6 8 10 12 gives 3, not one chain.
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    auto righe = test::archivioSintetico(400, 7);
    righe.push_back(riga({2, 4, 6, 8, 10, 12}, 2001));
    righe.push_back(riga({1, 3, 5, 7, 20, 40}, 2001));
    ASSERT_TRUE(writeTextLines(f, righe));
    const LetturaEstrazioni l = leggiEstrazioni(f, "archivio2.cna");
    ASSERT_TRUE(l.completa());
    const auto ponte = parametri(FinestraConteggio::Parita, 14);
    const auto v = ponte.valori(1, l.estrazioni);
    ASSERT_EQ(v.size(), l.estrazioni.size());
    ContestoValori ctx;
    ValoriColonna tutti;
    for (std::size_t i = 0; i < v.size(); ++i) {
        calcolaValori(l.estrazioni[i].numeri, ctx, tutti);
        ASSERT_EQ(v[i], tutti.valore[14]) << i;
    }
    EXPECT_EQ(v[v.size() - 2], 3);
    EXPECT_EQ(v.back(), 2);
}

TEST(CountWindows, DistributionReadsTheCountersOfTheRowsCode) {
    TabelleSviluppo t;
    t.DistrSistemaVarie[25][4] = 7;  // code 37
    t.DistrSistemaVarie[33][2] = 9;  // code 45
    t.DistrSistemaVarie[28][1] = 5;  // code 40
    t.DistrSistemaResto[3][2] = 11;  // divisor 3, remainder 2
    t.DistrSistemaResto[3][3] = 99;  // no remainder of 3: never shown
    EXPECT_EQ(parametri(FinestraConteggio::Parita, 36).distribuzione(t, 1, 4), 7);
    EXPECT_EQ(parametri(FinestraConteggio::Sequele1, 0).distribuzione(t, 22, 2), 9);
    EXPECT_EQ(parametri(FinestraConteggio::Sequenze, 38).distribuzione(t, 2, 1), 5);
    const auto resti = parametri(FinestraConteggio::Resti, 0);
    EXPECT_EQ(resti.distribuzione(t, 1, 2), 11);
    EXPECT_EQ(resti.distribuzione(t, 1, 3), 0);
}

TEST(CountWindows, RemainderMarkingAndDrags) {
    TabelleCondizioni t;
    struct Passo {
        int riga, v, modo, tipo;  // tipo: the button's kind before the step
        int stato;                // -1: the cell cannot be marked
    };
    // On "Diviso 2" only 0 and 1 are remainders. Right click on an accepted
    // cell makes it recovery, again off; a left click on recovery accepts;
    // "R" (2) always ends in recovery, "C" (3) off, "S" (1) accepted.
    const Passo passi[] = {
        {0, 2, 0, 1, -1}, {0, 1, 0, 1, 1}, {0, 1, 0, 2, 2}, {0, 1, 0, 2, 0}, {0, 1, 2, 1, 2},
        {0, 1, 0, 1, 1},  {0, 1, 2, 1, 2}, {0, 1, 3, 2, 0}, {7, 8, 1, 2, 1}, {7, 9, 1, 1, -1},
    };
    t.LivelliCondValore[0] = 4;
    for (const Passo& p : passi) {
        int tipo = p.tipo;
        const bool ok = cambiaStatoResto(t, p.riga, p.v, p.modo, tipo);
        EXPECT_EQ(ok, p.stato >= 0) << p.riga << " " << p.v;
        if (ok)
            EXPECT_EQ(
                t.StatoCondResti[static_cast<std::size_t>(p.riga)][static_cast<std::size_t>(p.v)],
                p.stato);
    }
    EXPECT_EQ(t.LivelliCondValore[0], 4);  // a level belongs to the row

    // Drags: left accepts, right clears; a count leaving recovery loses its
    // level, a remainder keeps its row's.
    const auto resti = descrizioneConteggio(FinestraConteggio::Resti);
    t.StatoCondResti[0][0] = 2;
    EXPECT_TRUE(trascinaValore(resti, t, 0, 0, true));
    EXPECT_EQ(t.StatoCondResti[0][0], 1);
    EXPECT_EQ(t.LivelliCondValore[0], 4);
    EXPECT_FALSE(trascinaValore(resti, t, 0, 0, true));
    const auto gem = descrizioneConteggio(FinestraConteggio::Gemelli);
    t.StatoCondStruttura[12][3] = 2;
    t.LivelliCondStruttura[12][3] = 21;
    EXPECT_TRUE(trascinaValore(gem, t, 0, 3, false));
    EXPECT_EQ(t.StatoCondStruttura[12][3], 0);
    EXPECT_EQ(t.LivelliCondStruttura[12][3], 0);
}

TEST(CountWindows, RemainderRowsUnderTheFrameRules) {
    const auto d = descrizioneConteggio(FinestraConteggio::Resti);
    TabelleCondizioni t;
    t.CondAttiva[101] = 1;  // in play, nothing marked, no level
    t.StatoCondResti[2][3] = 2;
    t.CondAttiva[102] = 1;
    t.LivelliCondValore[5] = 7;  // "Diviso 7": a level but no recovery
    const TabelleCondizioni copia = t;
    attivaRigheVuote(d, t);
    for (int c = 100; c <= 107; ++c) EXPECT_EQ(t.CondAttiva[static_cast<std::size_t>(c)], 1) << c;
    // A recovery under the row's level 0 is asked about.
    const auto p = cercaRecuperoSenzaLivello(d, t);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->riga, 2);
    EXPECT_EQ(p->valore, 3);
    t.LivelliCondValore[2] = 1;
    EXPECT_FALSE(cercaRecuperoSenzaLivello(d, t));
    EXPECT_TRUE(confermaCondizione(d, t, copia));
    EXPECT_EQ(t.LivelliCondValore[5], 0);  // no recovery: the level goes
    EXPECT_EQ(t.CondAttiva[101], 0);       // no value: out of play
    EXPECT_EQ(t.CondAttiva[102], 1);
}
