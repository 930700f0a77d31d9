// The five figures of a value, the editor's column statistics, the full view.
#include <gtest/gtest.h>

#include "core/archive/archive_file.h"
#include "core/archive/archive_full_view.h"
#include "core/archive/archive_stats.h"
#include "core/archive/delay_scans.h"
#include "core/archive_synth.h"
#include "core/testutil.h"

namespace klb {
namespace {

// N draws carrying value 1 at the given 1-based positions and 0 elsewhere.
std::vector<StatisticaUscite> figure(int N, const std::vector<int>& posizioni) {
    std::vector<int> v(N, 0);
    for (int p : posizioni) v[p - 1] = 1;
    return calcolaStatisticaUscite(v, 1, 2);
}

TEST(ArchiveStats, FiveFiguresOfAValue) {
    struct Caso {
        int N;
        std::vector<int> pos;
        int usciti, ritardo, ritMax;
        const char *frequenza, *ciclo;
        int livello;
    };
    const Caso casi[] = {
        {10, {3, 7}, 2, 3, 3, "5,00", "0,60", 0}, {10, {1}, 1, 9, 0, "10,00", "0,90", 0},
        {10, {1, 2}, 2, 8, 0, "5,00", "1,60", 1}, {9, {1, 2, 3}, 3, 6, 0, "3,00", "2,00", 2},
        {10, {}, 0, 10, 0, "0,00", "0,00", 0},    {10, {10}, 1, 0, 9, "10,00", "0,00", 0},
        {0, {}, 0, 0, 0, "0,00", "0,00", 0},
    };
    for (const auto& c : casi) {
        auto s = figure(c.N, c.pos)[1];
        SCOPED_TRACE(testing::Message() << "N=" << c.N << " at " << c.pos.size());
        EXPECT_EQ(s.Usciti, c.usciti);
        EXPECT_EQ(s.Ritardo, c.ritardo);
        EXPECT_EQ(s.RitMax, c.ritMax);
        EXPECT_EQ(testoDueDecimali(s.Frequenza), c.frequenza);
        EXPECT_EQ(testoCiclo(s.Ciclo, 5), c.ciclo);
        EXPECT_EQ(livelloCiclo(s.Ciclo), c.livello);
    }
    // A large Ciclo is cut to the column's width but coloured on its value.
    EXPECT_EQ(testoCiclo(Currency::fromDoubleChecked(12.34).value(), 4), "12,3");
    EXPECT_EQ(testoCiclo(Currency::fromDoubleChecked(12.34).value(), 5), "12,34");
    EXPECT_EQ(livelloCiclo(Currency::fromDoubleChecked(1.996).value()), 2);  // shows as 2,00
    // Counts no archive holds: a frequency that rounds to 0 leaves the Ciclo
    // past the money type, shown whole as "fuori misura" and in red.
    const StatisticaUscite s = statisticaDa(2147483647, 1, 0, 2);
    EXPECT_EQ(testoDueDecimali(s.Frequenza), "0,00");
    EXPECT_EQ(testoCiclo(s.Ciclo, 4), kFuoriMisura);
    EXPECT_EQ(testoDueDecimali(s.Ciclo), kFuoriMisura);
    EXPECT_EQ(livelloCiclo(s.Ciclo), 2);
}

// The share of the draws and the Ciclo of a number, as every window and the
// RitardiVari tables take them.
TEST(ArchiveStats, ShareOfTheDrawsAndCiclo) {
    EXPECT_EQ(percentualeUscite(1, 3), Currency::fromUnits(333333));  // 33,3333
    EXPECT_EQ(percentualeUscite(2, 3), Currency::fromUnits(666667));
    EXPECT_EQ(percentualeUscite(3, 3), Currency::fromWhole(100));
    EXPECT_EQ(percentualeUscite(1, 0), std::nullopt);
    EXPECT_EQ(cicloDa(3, Currency::fromWhole(5)), Currency::fromUnits(6000));
    EXPECT_EQ(cicloDa(1, Currency::fromUnits(30000)), Currency::fromUnits(3333));
    EXPECT_EQ(cicloDa(1, Currency()), std::nullopt);
    EXPECT_EQ(cicloDa(0, Currency()), std::nullopt);  // 0 / 0 is no number
    EXPECT_EQ(cicloDa(7, Currency::pastRange()), std::nullopt);
}

TEST(ArchiveStats, NumbersDrawnInConsecutiveDrawsHaveNoGap) {
    // Number 5 in draws 2 and 3, number 7 in draws 1 and 4.
    const std::vector<int> v = {7, 1, 2, 3,  4,  6,  5, 8, 9, 10, 11, 12,
                                5, 8, 9, 10, 11, 12, 7, 8, 9, 10, 11, 13};
    auto s = calcolaStatisticaUscite(v, 6, 91);
    EXPECT_EQ(s[5].Usciti, 2);
    EXPECT_EQ(s[5].RitMax, 1);
    EXPECT_EQ(s[5].Ritardo, 1);
    EXPECT_EQ(s[7].RitMax, 2);
    EXPECT_EQ(s[7].Ritardo, 0);
    EXPECT_EQ(s[90].Ritardo, 4);
}

GrigliaArchivio grigliaSintetica(std::size_t n) {
    GrigliaArchivio g;
    for (const auto& r : test::archivioSintetico(n, 11)) aggiungiRigaGriglia(g, celleDaRiga(r));
    return g;
}

// A damaged line is shown, but it is no draw: the editor's statistics leave
// it out.
TEST(ArchiveStats, DamagedLineShownIsNotCounted) {
    test::TempDataRoot t;
    test::writeFile(t.root().resolve(kFileArchivio),
                    "01-02-03-04-05-06 07 01-01-2026 08\r\n12 34\r\n"
                    "11-12-13-14-15-16 17 03-01-2026 18\r\n");
    const GrigliaArchivio g = leggiArchivio(t.root());
    ASSERT_EQ(primaRigaDanneggiata(g), 2);
    ASSERT_EQ(g.righe.size(), 3u);
    const auto numeri = calcolaStatisticheColonna(g, 1, 1, 1);
    EXPECT_EQ(numeri.N, 2);
    EXPECT_EQ(numeri.valori[0].Usciti, 1);   // number 1, of the first draw
    EXPECT_EQ(numeri.valori[10].Usciti, 1);  // 11, of the last
    EXPECT_EQ(numeri.valori[11].Usciti, 1);  // 12: the last draw's, not the damaged line's
    EXPECT_EQ(numeri.valori[33].Usciti, 0);  // 34
}

TEST(ArchiveStats, ColumnVariantsAndTheirRows) {
    const GrigliaArchivio g = grigliaSintetica(50);
    struct Caso {
        int colonna;
        VarianteStatistiche variante;
        std::size_t righe;
        int primo;
    };
    const Caso casi[] = {
        {0, VarianteStatistiche::Nessuna, 0, 0},   {4, VarianteStatistiche::Nessuna, 0, 0},
        {1, VarianteStatistiche::Numeri, 90, 1},   {2, VarianteStatistiche::Valore, 91, 0},
        {53, VarianteStatistiche::Somma, 1609, 0}, {8, VarianteStatistiche::Conteggio, 91, 0},
    };
    for (const auto& c : casi) {
        auto st = calcolaStatisticheColonna(g, c.colonna, 1, 1);
        EXPECT_EQ(st.variante, c.variante) << c.colonna;
        EXPECT_EQ(st.valori.size(), c.righe) << c.colonna;
        EXPECT_EQ(st.primoValore, c.primo) << c.colonna;
    }
    // Every draw carries six numbers and one Jolly.
    auto numeri = calcolaStatisticheColonna(g, 1, 1, 1);
    int somma = 0;
    for (const auto& s : numeri.valori) somma += s.Usciti;
    EXPECT_EQ(somma, 300);
    EXPECT_EQ(numeri.titolo, "Numeri usciti   --    Num.Col.50");
    auto jolly = calcolaStatisticheColonna(g, 2, 1, 1);
    somma = 0;
    for (const auto& s : jolly.valori) somma += s.Usciti;
    EXPECT_EQ(somma, 50);
    EXPECT_EQ(jolly.valori[0].Usciti, 0);
}

TEST(ArchiveStats, ASelectedRangeCountsOnlyItsDraws) {
    const GrigliaArchivio g = grigliaSintetica(40);
    auto st = calcolaStatisticheColonna(g, 2, 19, 10);  // rows given either way
    EXPECT_EQ(st.N, 10);
    const int jolly = valoreCampo(g.righe[14].celle()[2]);  // row 15
    const auto& s = st.valori[jolly];
    EXPECT_GE(s.Usciti, 1);
    EXPECT_LE(s.Ritardo, 4);  // counted up to row 19, not to the end of the grid
}

TEST(ArchiveStats, AnEmptyGridShowsZerosEverywhere) {
    const GrigliaArchivio g;
    for (int c : {1, 2, 8, 53}) {
        auto st = calcolaStatisticheColonna(g, c, 1, 1);
        EXPECT_EQ(st.N, 0);
        for (const auto& s : st.valori) {
            EXPECT_EQ(s.Usciti, 0);
            EXPECT_EQ(s.Ritardo, 0);
            EXPECT_EQ(s.Frequenza, Currency{});
            EXPECT_EQ(s.Ciclo, Currency{});
        }
        EXPECT_TRUE(st.titolo.ends_with("   --    Num.Col.0"));
    }
}

TEST(ArchiveStats, HistogramOfACountColumn) {
    const GrigliaArchivio g = grigliaSintetica(60);
    auto st = calcolaStatisticheColonna(g, 8, 1, 1);
    ASSERT_TRUE(st.istogramma);
    int totale = 0, massimo = 0;
    for (int i = 0; i < 7; ++i) {
        totale += st.conteggio[i];
        massimo = std::max(massimo, st.conteggio[i]);
        EXPECT_EQ(st.conteggio[i], st.valori[i].Usciti);
    }
    EXPECT_EQ(totale, 60);
    EXPECT_EQ(altezzaBarra(massimo, massimo), 1100);
    EXPECT_EQ(altezzaBarra(0, massimo), 0);
    EXPECT_EQ(altezzaBarra(1, 2), 550);
    EXPECT_EQ(altezzaBarra(0, 0), 0);
}

TEST(ArchiveFullView, LinesAsTheViewShowsThem) {
    auto r = rigaVistaCompleta("05-12-33-45-67-890702-05-200945      1.234.567");
    EXPECT_EQ(r.data, "02-05-2009");
    EXPECT_EQ(r.numeri, "05-12-33-45-67-89");
    EXPECT_EQ(r.jollyStella, "07 - 45");
    EXPECT_EQ(rigaVistaCompleta("01-02-03-04-05-069002-05-1874").jollyStella, "90 - 00");
    auto marcata = rigaVistaCompleta("** 01-02-03-04-05-069002-05-1874");
    EXPECT_EQ(marcata.numeri, "01-02-03-04-05-06");
    EXPECT_EQ(marcata.data, "02-05-1874");
    EXPECT_EQ(rigaVistaCompleta("00 01-02-03-04-05-069002-05-1874").numeri, "01-02-03-04-05-06");

    test::TempDataRoot t;
    EXPECT_TRUE(caricaArchivioTutto(t.root()).empty());
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(10000)));
    auto tutte = caricaArchivioTutto(t.root());
    ASSERT_EQ(tutte.size(), 10000u);
    EXPECT_EQ(tutte.front().data, "02-01-1990");
}

// Every line of the archive is a row, in file order: a line the reading
// names is shown as it stands and marked, the others as the view shows a
// draw, and the view names the first damaged line as every reader does.
TEST(ArchiveFullView, EveryLineIsARowAndADamagedOneIsMarked) {
    const std::string d1 = "01-02-03-04-05-069002-05-1874";
    const std::string d2 = "05-12-33-45-67-890702-05-200945      1.234.567";
    struct Caso {
        const char* nome;
        std::string testo;                     // the file's bytes
        std::vector<std::size_t> danneggiate;  // lines marked (from 1)
    };
    const Caso casi[] = {
        {"clean, an empty line inside and at the end", d1 + "\r\n\r\n" + d2 + "\r\n\r\n", {}},
        {"a text line in the middle", d1 + "\r\nEstrazioni del 2009\r\n" + d2 + "\r\n", {2}},
        {"leading blanks and a number above 90",
         "  " + d1 + "\r\n" + d2 + "\r\n01-02-03-04-05-979002-05-1874\r\n",
         {1, 3}},
        {"a mark before the first draw, after a UTF-8 mark",
         "\xEF\xBB\xBF** " + d1 + "\r\n" + d2,
         {1}},
        {"the last line damaged", d1 + "\r\n" + d2 + "\r\n12 34 56", {3}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        test::TempDataRoot t;
        test::writeFile(t.root().resolve(kFileArchivio), c.testo);
        const LetturaEstrazioni l = leggiFileArchivio(t.root());
        std::string errore = "x";
        const auto vista = caricaArchivioTutto(t.root(), &errore);
        ASSERT_EQ(vista.size(), l.righe.size());
        EXPECT_EQ(errore, l.errore);
        std::vector<std::size_t> marcate;
        for (std::size_t i = 0; i < vista.size(); ++i) {
            const RigaVistaCompleta& v = vista[i];
            if (!v.danneggiata) {
                const RigaVistaCompleta attesa = rigaVistaCompleta(l.righe[i]);
                EXPECT_EQ(v.numeri, attesa.numeri);
                EXPECT_EQ(v.data, attesa.data);
                EXPECT_EQ(v.jollyStella, attesa.jollyStella);
                continue;
            }
            marcate.push_back(i + 1);
            EXPECT_EQ(v.riga, l.righe[i]);  // as it stands (the UTF-8 mark passed over)
            EXPECT_EQ(v.problema, l.dannoAllaRiga(i + 1));
            EXPECT_NE(v.problema.find("riga " + std::to_string(i + 1)), std::string::npos);
        }
        EXPECT_EQ(marcate, c.danneggiate);
        if (!c.danneggiate.empty())
            EXPECT_NE(errore.find("riga " + std::to_string(c.danneggiate.front())),
                      std::string::npos);
    }
}

}  // namespace
}  // namespace klb
