// The digit, past-draw, tens-and-units, distance and difference windows:
// their descriptions under the frame's rules, their archive figures, the set
// of recently drawn numbers and its comparison-count file.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/archive/archive_file.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/condition_windows/condition_windows.h"
#include "core/condition_windows/digit_windows.h"
#include "core/conditions/values_runs.h"
#include "core/testutil.h"

using namespace klb;

namespace {
// A selection line: six numbers, Jolly, date, SuperStar; year 0 is blank.
std::string riga(std::array<int, 6> n, int anno) {
    char b[64];
    std::snprintf(b, sizeof b, "%02d-%02d-%02d-%02d-%02d-%02d07", n[0], n[1], n[2], n[3], n[4],
                  n[5]);
    std::string s = b;
    s += anno > 0 ? "01-01-" + std::to_string(anno) : std::string(10, ' ');
    return s + "01";
}

StatisticheCondizione figure(const std::filesystem::path& f, const ParametriStatistiche& st, int r,
                             int massimo = 100) {
    ArchivioStatistiche a;
    return a.statistiche(f, massimo, r, st.primo, st.ultimo, st.valori, st.larghezzaMedia);
}
}  // namespace

TEST(DigitWindows, DigitPresenceFigures) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    ASSERT_TRUE(writeTextLines(
        f, {riga({1, 10, 20, 30, 40, 90}, 2020), riga({2, 11, 23, 34, 45, 56}, 2020),
            riga({3, 12, 24, 35, 46, 58}, 2021), riga({7, 17, 28, 39, 48, 68}, 2021)}));
    const FinestraConteggi w = finestraPresenzaCifre();
    const StatisticheCondizione sette = figure(f, w.st, 7);
    ASSERT_EQ(sette.righe.size(), 8u);
    EXPECT_EQ(sette.N, 4);
    // Two 7s only in the last draw: no delay, the longest absence before it.
    EXPECT_EQ(sette.righe[2].usciti, 1);
    EXPECT_EQ(sette.righe[2].ritardo, 0);
    EXPECT_EQ(sette.righe[2].ritMax, 3);
    // Never seen: delay N, no longest absence, zero figures.
    EXPECT_EQ(sette.righe[7].ritardo, 4);
    EXPECT_EQ(sette.righe[7].ritMax, 0);
    EXPECT_EQ(sette.righe[7].frequenza, "0,00");
    EXPECT_EQ(sette.righe[7].ciclo, "0,00");
    // No 7 in draws 1..3: delay 1 over a mean interval of 4/3.
    EXPECT_EQ(sette.righe[0].usciti, 3);
    EXPECT_EQ(sette.righe[0].livelloCiclo, 0);
    // Ciclo 1.00 from two draws of four, the last two draws ago: orange.
    const StatisticheCondizione zero = figure(f, w.st, 0);
    EXPECT_EQ(zero.righe[5].usciti, 1);  // 01 10 20 30 40 90: the leading zero of 01 does not count
    EXPECT_EQ(zero.righe[0].usciti, 3);  // 07 has no zero: no tens digit
    const StatisticheCondizione uno = figure(f, w.st, 1);  // two 1s in draws 1 and 2
    EXPECT_EQ(uno.righe[2].ciclo, "1,00");
    EXPECT_EQ(uno.righe[2].livelloCiclo, 1);
    // Years and their mean, "Media" cut to six characters.
    ASSERT_EQ(sette.anni.size(), 2u);
    EXPECT_EQ(sette.anni[1].anno, "2021");
    EXPECT_EQ(sette.anni[1].conteggi[2], 1);
    EXPECT_EQ(sette.media[0], "1,50");
    // Only the first N draws are read.
    EXPECT_EQ(figure(f, w.st, 7, 3).righe[2].usciti, 0);
}

TEST(DigitWindows, BlankYearEndsTheReadingWithoutMean) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    ASSERT_TRUE(writeTextLines(f, {riga({1, 2, 3, 4, 5, 6}, 2020), riga({1, 2, 3, 4, 5, 7}, 2021),
                                   riga({1, 2, 3, 4, 5, 8}, 0), riga({1, 2, 3, 4, 5, 9}, 2022)}));
    const StatisticheCondizione st = figure(f, finestraNumeroCifre().st, 0);
    EXPECT_EQ(st.N, 3);  // the blank-year draw is counted, the next one is not read
    ASSERT_EQ(st.anni.size(), 2u);
    EXPECT_TRUE(st.media.empty());
    EXPECT_EQ(st.righe[6].usciti, 3);  // 1..6, 1..5 7, 1..5 8: six digits each
}

// An empty draw has no year and ends nothing: every year row and "Media".
TEST(DigitWindows, AnEmptyDrawIsNoYearAndEndsNothing) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    std::vector<std::string> righe;
    for (int i = 0; i < 30; ++i) {
        righe.push_back(riga({1, 2, 3, 4, 5, 6 + i}, 2020 + i / 10));
        if (i == 2) righe.push_back("");
    }
    ASSERT_TRUE(writeTextLines(f, righe));
    const StatisticheCondizione st = figure(f, finestraNumeroCifre().st, 0);
    EXPECT_EQ(st.N, 31);  // a draw all the same
    ASSERT_EQ(st.anni.size(), 3u);
    for (const ConteggioAnno& a : st.anni) {
        std::int32_t draws = 0;
        for (std::int32_t c : a.conteggi) draws += c;
        EXPECT_EQ(draws, 10) << a.anno;
    }
    EXPECT_EQ(st.anni[2].anno, "2022");
    // It is counted under the value of its blanks, as every draw is, but it
    // is in no year row: the rows leave out that one draw, and "Media" is
    // each value's "Usciti" over the three years.
    ASSERT_EQ(st.media.size(), st.righe.size());
    std::int32_t fuoriAnno = 0;
    for (std::size_t k = 0; k < st.righe.size(); ++k) {
        std::int32_t anni = 0;
        for (const ConteggioAnno& a : st.anni) anni += a.conteggi[k];
        EXPECT_LE(anni, st.righe[k].usciti) << k;
        fuoriAnno += st.righe[k].usciti - anni;
        char attesa[16];
        std::snprintf(attesa, sizeof attesa, "%.2f", st.righe[k].usciti / 3.0);
        std::string t = attesa;
        t[t.find('.')] = ',';
        EXPECT_EQ(st.media[k], t) << k;
    }
    EXPECT_EQ(fuoriAnno, 1);
    EXPECT_EQ(st.righe[6].usciti, 15);
    EXPECT_EQ(st.media[6], "5,00");
    EXPECT_EQ(st.righe[6].frequenza, "2,07");  // 31 draws over 15
}

TEST(DigitWindows, DistanceFiguresOfTheTenDrawExample) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    std::vector<std::string> righe;
    for (int i = 1; i <= 10; ++i)
        righe.push_back(i == 3 || i == 5 ? riga({10, 15, 30, 40, 50, 60}, 2020)
                                         : riga({10, 11, 30, 40, 50, 60}, 2020));
    ASSERT_TRUE(writeTextLines(f, righe));
    const FinestraValori w = finestraDistNumeri();
    ArchivioStatistiche a;
    const StatisticheCondizione st = a.statistiche(f, 10, 0, w.st.primo, w.st.ultimo, w.st.valori);
    const RigaStatistica& r = st.righe[5 - 1];  // values from 1
    EXPECT_EQ(r.valore, 5);
    EXPECT_EQ(r.usciti, 2);
    EXPECT_EQ(r.ritardo, 5);
    EXPECT_EQ(r.ritMax, 2);
    EXPECT_EQ(r.frequenza, "5,00");
    EXPECT_EQ(r.ciclo, "1,00");
    EXPECT_EQ(r.livelloCiclo, 1);
    EXPECT_EQ(r.percentuale, "20,0");
    EXPECT_EQ(st.righe.back().valore, 90);
    // Another sub-condition reads the kept draws, not the file again.
    a.statistiche(f, 10, 14, w.st.primo, w.st.ultimo, w.st.valori);
    EXPECT_EQ(a.letture(), 1);
    // A changed selection is read again.
    righe.pop_back();
    ASSERT_TRUE(writeTextLines(f, righe));
    EXPECT_EQ(a.statistiche(f, 10, 0, w.st.primo, w.st.ultimo, w.st.valori).N, 9);
    EXPECT_EQ(a.letture(), 2);
}

TEST(DigitWindows, PastDrawBlocks) {
    std::vector<Estrazione> e(10);
    const std::array<Colonna, 10> n = {Colonna{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12},
                                       {1, 2, 3, 20, 21, 22},     {30, 31, 32, 33, 34, 35},
                                       {40, 41, 42, 43, 44, 45},  {30, 41, 50, 60, 70, 80},
                                       {1, 2, 3, 4, 5, 6},        {1, 2, 3, 4, 5, 6},
                                       {7, 8, 9, 10, 11, 12},     {1, 2, 3, 4, 5, 6}};
    for (std::size_t i = 0; i < e.size(); ++i) e[i].numeri = n[i];
    struct Caso {
        int riga, da, a, c;
        std::vector<int> attesi;  // value per draw, -1 not valued
    };
    const std::vector<Caso> casi = {
        {0,
         1,
         10,
         3,
         {-1, -1, 3, -1, -1, 2, -1, -1, 0, -1}},  // draws 3, 6, 9 against the two before
        {1, 1, 10, 3, {-1, -1, 3, -1, -1, 2, -1, -1, 1, -1}},   // draw 9: only 7, beside 6
        {0, 5, 10, 3, {-1, -1, -1, -1, -1, 2, -1, -1, 0, -1}},  // the first block starts at draw 4
        {0, 5, 5, 3, std::vector<int>(10, -1)},                 // too short for one block
        {0,
         1,
         10,
         2,
         {-1, 0, -1, 0, -1, 1, -1, 6, -1, 0}},  // pairs: each second draw against the first
    };
    for (const Caso& c : casi) {
        const std::vector<int> v = valutaUguVert(e, c.riga, c.da, c.a, c.c);
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(v[i] == kNonValutata ? -1 : v[i], c.attesi[i])
                << c.riga << " " << c.da << " " << c.c << " draw " << i + 1;
    }
    // The comparison grid: the draws 8..10 with A = 10 and C = 3; A below C reads up to C.
    EXPECT_EQ(colonneConfronto(e, 10, 3).size(), 3u);
    EXPECT_EQ(colonneConfronto(e, 10, 3).back(), n[9]);
    EXPECT_EQ(colonneConfronto(e, 1, 3).back(), n[2]);
}

TEST(DigitWindows, PastDrawFiguresCountOnlyTheValuedDraws) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    std::vector<std::string> righe;
    for (int i = 1; i <= 10; ++i)
        righe.push_back(riga({1, 2, 3, 4, 5, 6 + (i % 3 == 0 ? 0 : i)}, 2019 + i / 5));
    ASSERT_TRUE(writeTextLines(f, righe));
    const FinestraConteggi w = finestraUguVerticale();
    ValoriEstrazioni blocchi = [](int r, std::span<const Estrazione> e) {
        return valutaUguVert(e, r, 1, 10, 3);
    };
    ArchivioStatistiche a;
    const StatisticheCondizione st = a.statistiche(f, 10, 0, 0, 6, blocchi, w.st.larghezzaMedia);
    EXPECT_EQ(st.N, 3);  // draws 3, 6, 9
    // Draws 3, 6 and 9 each share 1..5 with the draws before: value 5 three times.
    EXPECT_EQ(st.righe[5].usciti, 3);
    EXPECT_EQ(st.righe[5].ritardo, 0);
    EXPECT_EQ(st.righe[5].frequenza, "1,00");
    EXPECT_EQ(st.righe[6].ritardo, 3);  // never valued: the valued draws
    ASSERT_EQ(st.anni.size(), 2u);      // 2019 (draws 3) and 2020 (6, 9)
    EXPECT_EQ(st.anni[1].conteggi[5], 2);
    EXPECT_EQ(st.media[5], "1,50");
}

TEST(DigitWindows, RecentNumbersSet) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    ASSERT_TRUE(
        writeTextLines(f, {riga({10, 20, 30, 40, 50, 60}, 2020), riga({1, 2, 3, 4, 5, 90}, 2020),
                           riga({70, 71, 72, 73, 74, 75}, 2020)}));
    TabelleCondizioni t;
    // The last of the first two draws.
    EXPECT_EQ(caricaUguVertNumeri(f, 1, 2, t), "");
    EXPECT_EQ(t.UguVertEstrazioni, 1);
    EXPECT_EQ(t.UguVertNumeri[90], 90);
    EXPECT_EQ(t.UguVertNumeri[10], 0);
    EXPECT_EQ(t.UguVertNumeri[70], 0);
    const Colonna c{1, 2, 3, 88, 89, 90};
    EXPECT_EQ(contaMarcati(c, t.UguVertNumeri), 4);
    EXPECT_EQ(contaVicinoMarcati(c, t.UguVertNumeri), 4);
    // N above the draws: every number of them.
    EXPECT_EQ(caricaUguVertNumeri(f, 10, 3, t), "");
    EXPECT_EQ(t.UguVertNumeri[10], 10);
    EXPECT_EQ(t.UguVertNumeri[75], 75);
    EXPECT_EQ(t.UguVertNumeri[0] + t.UguVertNumeri[91], 0);
    // An unreadable selection keeps the set and says which file.
    const auto prima = t.UguVertNumeri;
    const std::string errore = caricaUguVertNumeri(dir.path() / "manca.cna", 3, 3, t);
    EXPECT_NE(errore.find("manca.cna"), std::string::npos);
    EXPECT_EQ(t.UguVertNumeri, prima);
    // A damaged line among the draws read keeps it too, naming the line.
    ASSERT_TRUE(writeTextLines(f, {riga({10, 20, 30, 40, 50, 60}, 2020), "99-98-97-96-95-9407"}));
    EXPECT_NE(caricaUguVertNumeri(f, 3, 2, t).find("2"), std::string::npos);
    EXPECT_EQ(t.UguVertNumeri, prima);
}

TEST(DigitWindows, ComparisonCountFile) {
    test::TempDir dir;
    const DataRoot dati(dir.path());
    std::filesystem::create_directories(dir.path() / "vrel");
    EXPECT_EQ(leggiDistInVert(dati), 3);  // missing
    for (auto [testo, atteso] : std::vector<std::pair<const char*, int>>{
             {" 5 ", 5}, {"12", 11}, {"0", 3}, {"1", 2}, {"", 3}, {"x", 3}}) {
        ASSERT_TRUE(writeTextLines(dati.resolve(kFileDistInVert), {testo}));
        EXPECT_EQ(leggiDistInVert(dati), atteso) << testo;
    }
    ASSERT_TRUE(salvaDistInVert(dati, 7));
    EXPECT_EQ(readFileBytes(dati.resolve(kFileDistInVert)).value_or(""), " 7 \r\n");
}

TEST(DigitWindows, RowsOfDifferentLengthsStayInTheirTables) {
    const FinestraConteggi w = finestraDecUniDiff();
    TabelleCondizioni t, copia;
    t.StatoCondStruttura[46][0] = 1;  // the next code's first cell, right after 45's last
    t.StatoCondStruttura[63][0] = 2;
    t.LivelliCondStruttura[46][0] = 5;
    azzeraRiga(w.d, t, 0);
    azzeraRiga(w.d, t, 1);
    EXPECT_EQ(t.StatoCondStruttura[46][0], 1);
    EXPECT_EQ(t.StatoCondStruttura[63][0], 2);
    segnaValore(w.d, t, 0, 7, kSegna, kModoPresenze);  // no value 7 of the tens
    segnaValore(w.d, t, 2, 12, kSegna, kModoRecupero);
    EXPECT_EQ(t.StatoCondStruttura[46][0], 1);
    EXPECT_EQ(t.StatoDecUniDiff[12], 2);
    EXPECT_TRUE(cercaRecuperoSenzaLivello(w.d, t).has_value());
    EXPECT_TRUE(confermaCondizione(w.d, t, copia));
    EXPECT_EQ(t.LivelliCondStruttura[46][0], 5);
    EXPECT_EQ(t.CondAttiva[79], 0);  // the box was never ticked
    copiaCondizione(w.d, t, copia);
    EXPECT_EQ(t.StatoDecUniDiff[12], 0);
    EXPECT_EQ(t.StatoCondStruttura[46][0], 1);
}

TEST(DigitWindows, RecentNumbersAreRestoredAndCompared) {
    const FinestraConteggi w = finestraUguVerticale();
    TabelleCondizioni t, copia;
    copia.UguVertNumeri[5] = 5;
    t.UguVertNumeri[7] = 7;
    t.UguVertEstrazioni = 4;
    // A new set alone is a change.
    EXPECT_TRUE(cambiata(w.d, t, copia));
    copiaCondizione(w.d, t, copia);
    EXPECT_EQ(t.UguVertNumeri, copia.UguVertNumeri);
    EXPECT_EQ(t.UguVertEstrazioni, 4);  // the count is not put back
    EXPECT_FALSE(cambiata(w.d, t, copia));
    // Per-value levels of both rows.
    segnaValore(w.d, t, 1, 3, kSegna, kModoRecupero);
    w.d.impostaLivello(t, 1, 3, 9);
    EXPECT_EQ(t.StatoCondStruttura[47][3], 2);
    EXPECT_EQ(t.LivelliCondStruttura[47][3], 9);
}

TEST(DigitWindows, EveryWindowKeepsItsOwnCells) {
    // Each (row, value) of a description reaches a cell of its own, and the
    // window's copy puts back every cell its marking touched.
    std::vector<std::pair<std::string, DescrizioneCondizione>> ds;
    for (auto* fc : {&finestraPresenzaCifre, &finestraNumeroCifre, &finestraUguVerticale,
                     &finestraCifrePerCasella, &finestraDecUniDiff})
        ds.emplace_back("", fc().d);
    for (auto* fv : {&finestraDecUnita, &finestraDiffSomme, &finestraDistNumeri})
        ds.emplace_back("", fv().d);
    for (const auto& [_, d] : ds) {
        TabelleCondizioni t;
        int segnati = 0;
        for (int r = 0; r < d.numeroRighe(); ++r)
            for (int v = d.minValore; v <= d.ultimoValore(r); ++v) {
                ASSERT_EQ(*d.stato(t, r, v), 0) << d.finestra << " " << r << " " << v;
                segnaValore(d, t, r, v, kSegna, kModoPresenze);
                ++segnati;
                if (d.livelli == LivelloDi::Valore) {
                    d.impostaLivello(t, r, v, 3);
                    EXPECT_EQ(d.livello(t, r, v), 3);
                }
            }
        TabelleCondizioni vuote;
        copiaCondizione(d, t, vuote);
        EXPECT_TRUE(t == vuote) << d.finestra;
        EXPECT_GT(segnati, 0);
    }
}

TEST(DigitWindows, CodesFindTheirWindow) {
    struct Caso {
        int codice;
        const char* finestra;
        int indice;
    };
    for (const Caso& c :
         {Caso{131, "CondizCifre", 1}, Caso{140, "CondizCifre", 1}, Caso{110, "CondizCifree", 110},
          Caso{47, "CondizUguVerticale", 46}, Caso{93, "CondizCifrePerCasella", 88},
          Caso{62, "ConDecPiuUniDiff", 0}, Caso{79, "ConDecPiuUniDiff", 0},
          Caso{129, "CondDecUnita", 1}, Caso{108, "DiffTraSomme", 0}, Caso{109, "DiffTraSomme", 1},
          Caso{145, "Condizioni4", 1}, Caso{159, "Condizioni4", 15}}) {
        const auto f = finestraDelCodice(c.codice);
        ASSERT_TRUE(f) << c.codice;
        EXPECT_EQ(f->finestra, c.finestra);
        EXPECT_EQ(f->indice, c.indice);
    }
}

TEST(DigitWindows, TextExportByteForByte) {
    test::TempDir dir;
    const TabellaTesti t = {
        {"Distr.Sistema", "Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo", "%Uscit"},
        {"12", "0", " 2", "5,00", " 5", " 2", "1,00", "20,0"}};
    const int larghezze[] = {16, 15, 15, 15, 15, 15, 10, 10};
    const auto f = dir.path() / "diff.txt";
    ASSERT_TRUE(salvaStatisticheTesto(f, t, larghezze, nullptr));
    const std::string attesi =
        rigaVersione() + "\r\n\r\n\r\n" +
        "Distr.Sistema   Val.           Usciti         Frequenza      Ritardo        "
        "Rit.Max        Ciclo     %Uscit    \r\n"
        "12              0               2             5,00            5             "
        " 2             1,00      20,0      \r\n";
    EXPECT_EQ(readFileBytes(f).value_or(""), attesi);
}
