// Delay scans of the working selection and the archive-derived tables.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/archive/archive_tables.h"
#include "core/archive/delay_scans.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "core/condition_windows/condition_dialog.h"
#include "core/condition_windows/digit_windows.h"
#include "core/stats/archive_figures.h"
#include "core/stats/forecast_stats.h"
#include "core/testutil.h"

namespace klb {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDataRoot;
using test::writeFile;

// Expected figures are made as Currency, the type of the table entries, so the comparisons in
// these tests are exact and need no tolerance for doubles.
Currency cur(double v) { return Currency::fromDoubleChecked(v).value(); }

// The scans run on a copy under the temporary root, so no test writes to the fixture itself. A
// file already standing at that path is replaced.
void copiaFixture(const TempDataRoot& t, const char* name, const char* rel) {
    fs::copy_file(fs::path(KLB_FIXTURES_DIR) / "archive" / name, t.root().resolve(rel),
                  fs::copy_options::overwrite_existing);
}

// Ten draws made by hand: 7 at positions 3 and 7, 9 only at position 1, the
// pair 5-12 in the latest draw.
TEST(DelayScans, HandCheckedSelectionOfTenDraws) {
    TempDataRoot t;
    copiaFixture(t, "ritardi10.cna", kFileSelezione);
    StatoArchivio s;
    ASSERT_TRUE(eseguiScansioniArchivio(t.root(), s)) << s.erroreScansione;
    EXPECT_EQ(s.NumColVincenti, 10);
    ASSERT_EQ(s.selezione.size(), 10u);
    EXPECT_EQ(s.selezione[2].numeri, (Colonna{3, 7, 22, 32, 42, 52}));

    // A delay is the number of draws after the last one that holds the number: 7 was last at
    // position 7 of 10, so 3; 9 at position 1, so 9. A number never drawn gets the count of draws,
    // 10. Slot 0 stands for no number and stays 0.
    EXPECT_EQ(s.RitardoAmbate[0], 0);
    EXPECT_EQ(s.RitardoAmbate[7], 3);
    EXPECT_EQ(s.RitardoAmbate[9], 9);
    EXPECT_EQ(s.RitardoAmbate[5], 0);
    EXPECT_EQ(s.RitardoAmbate[90], 10);

    // A pair's index is the lower number times 100 plus the higher: 5-12 is 512 and 3-7 is 307,
    // last together at position 3, so 10 - 3 = 7. The reversed index 1205 is not filled by the
    // pair and keeps the count of draws.
    EXPECT_EQ(s.RitardoAmbi[0], 0);
    EXPECT_EQ(s.RitardoAmbi[512], 0);
    EXPECT_EQ(s.RitardoAmbi[1205], 10);
    EXPECT_EQ(s.RitardoAmbi[307], 7);
    EXPECT_EQ(s.RitardoAmbi[100], 10);  // no pair

    // Number 7 comes out 2 times in 10 draws: interval 10 / 2 = 5, share 20 percent, ratio of
    // current delay to interval 3 / 5 = 0.6. The longest run is 3, the draws at positions 4 to 6
    // between its two appearances.
    EXPECT_EQ(s.RitVariUsciti[7], 2);
    EXPECT_EQ(s.RitVariIntervallo[7], cur(5.0));
    EXPECT_EQ(s.RitVariRitardo[7], 3);
    EXPECT_EQ(s.RitVariRitardoMax[7], 3);
    EXPECT_EQ(s.RitVariRapporto[7], cur(0.6));
    EXPECT_EQ(s.RitVariPercUscita[7], cur(20.0));

    // The run still open at the end does not enter the longest delay: 9 has waited 9 draws since
    // position 1, yet its maximum is 0. With an interval of 10 / 1, the ratio is 9 / 10.
    EXPECT_EQ(s.RitVariUsciti[9], 1);
    EXPECT_EQ(s.RitVariRitardoMax[9], 0);
    EXPECT_EQ(s.RitVariRitardo[9], 9);
    EXPECT_EQ(s.RitVariRapporto[9], cur(0.9));
    EXPECT_EQ(s.RitVariPercUscita[9], cur(10.0));

    EXPECT_EQ(s.RitVariUsciti[90], 0);  // never drawn
    EXPECT_EQ(s.RitVariRitardo[90], 10);
    // With no appearance there is nothing to divide by, so the interval stays zero while the delay
    // still counts all ten draws.
    EXPECT_EQ(s.RitVariIntervallo[90], Currency{});
    EXPECT_EQ(s.RitardoNumeri[7], 3);
    EXPECT_EQ(s.RitardoNumeri[90], 10);
}

TEST(DelayScans, ConsecutiveDrawsGiveARunOfZero) {
    std::vector<Estrazione> d(4);
    d[0].numeri = {1, 2, 3, 4, 5, 6};
    d[1].numeri = {1, 2, 3, 4, 5, 6};
    d[2].numeri = {10, 20, 30, 40, 50, 60};
    d[3].numeri = {1, 20, 30, 40, 50, 60};
    StatoArchivio s;
    calcolaRitardiVari(d, s);
    // Number 1 is in the first, second and fourth draws, so its longest run is the single draw
    // d[2].
    EXPECT_EQ(s.RitVariRitardoMax[1], 1);
    EXPECT_EQ(s.RitVariRitardoMax[2], 0);
    // The wait before a first appearance counts: 20 misses d[0] and d[1], which makes 2. Number 2
    // misses the last two draws instead, and that open run shows only in its current delay.
    EXPECT_EQ(s.RitVariRitardoMax[20], 2);
    EXPECT_EQ(s.RitVariRitardo[2], 2);
    // 4 / 3 = 1.3333 as currency; delay 0 of number 1 gives a ratio of 0.
    EXPECT_EQ(s.RitVariIntervallo[1], cur(1.33));
    EXPECT_EQ(s.RitVariPercUscita[1], cur(75.0));
    // Two decimals as the "###0.00" text shows them: halves go up.
    EXPECT_EQ(arrotondaDueDecimali(Currency::fromUnits(11250)), Currency::fromUnits(11300));
    // Currency units are ten-thousandths: 1.1250 becomes 1.13, while 1.1249 falls to 1.12.
    EXPECT_EQ(arrotondaDueDecimali(Currency::fromUnits(11249)), Currency::fromUnits(11200));
}

TEST(DelayScans, EmptyOrMissingSelectionGivesZeros) {
    TempDataRoot t;
    StatoArchivio s;
    // Leftover values are put in first, so the zeros checked below show that a scan clears the
    // tables even when it has nothing to read.
    s.RitardoAmbate[5] = 7;
    s.RitVariPercUscita[5] = cur(3);
    // A missing selection is not a failed scan: the call returns true, and the reason goes to
    // erroreSelezione instead of erroreScansione.
    ASSERT_TRUE(eseguiScansioniArchivio(t.root(), s));
    EXPECT_EQ(s.NumColVincenti, 0);
    for (int n = 0; n <= 90; ++n) {
        EXPECT_EQ(s.RitardoAmbate[n], 0);
        EXPECT_EQ(s.RitVariPercUscita[n], Currency{});
        EXPECT_EQ(s.RitVariRitardo[n], 0);
        EXPECT_EQ(s.RitardoNumeri[n], 0);
    }
    for (auto v : s.RitardoAmbi) EXPECT_EQ(v, 0);
    // No archive yet: the windows say where the draws come from.
    EXPECT_EQ(s.erroreSelezione, avvisoNessunaEstrazione(t.root()));
    EXPECT_NE(s.erroreSelezione.find("\"Aggiornamento archivio\" (F9)"), std::string::npos);
    // A selection that exists but is empty is a valid one with no draws, so the earlier message
    // must also be cleared.
    writeFile(t.root().resolve(kFileSelezione), "");
    ASSERT_TRUE(eseguiScansioniArchivio(t.root(), s));
    EXPECT_EQ(s.NumColVincenti, 0);
    EXPECT_EQ(s.erroreSelezione, "");
    // An archive whose selection went missing is another fault: the file is named.
    fs::remove(t.root().resolve(kFileSelezione));
    writeFile(t.root().resolve(kFileArchivio), "10-20-30-40-50-600101-01-2020\r\n");
    eseguiScansioniArchivio(t.root(), s);
    EXPECT_EQ(s.erroreSelezione, "Il file vrel\\archivio2.cna manca o non si può leggere.");
}

TEST(DelayScans, OnlyTheLast5000DrawsCountAndAShrunkSelectionLeavesNothingBehind) {
    TempDataRoot t;
    auto lines = test::archivioSintetico(6000, 3);
    // Number 90 only in the first 1000 lines, last on line 999.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The result is dereferenced without a check, which relies on every generated line being
        // well formed.
        auto e = *analizzaRiga(lines[i]);
        bool has90 = false;
        for (auto& v : e.numeri) has90 |= v == 90;
        if (i < 1000 && i % 2 == 0) {
            e.numeri = {1, 2, 3, 4, 5, 90};
        } else if (i >= 1000 && has90) {
            e.numeri[5] = e.numeri[4] < 89 ? 89 : e.numeri[5];
            if (e.numeri[4] >= 89) e.numeri = {11, 22, 33, 44, 55, 66};
        }
        lines[i] = formattaRigaArchivio(e);
    }
    writeTextLines(t.root().resolve(kFileSelezione), lines);
    StatoArchivio s;
    ASSERT_TRUE(eseguiScansioniArchivio(t.root(), s)) << s.erroreScansione;
    EXPECT_EQ(s.NumColVincenti, 6000);
    EXPECT_EQ(s.RitardoAmbate[90], 5000);
    EXPECT_EQ(s.RitVariUsciti[90], 0);
    EXPECT_EQ(s.RitVariRitardo[90], 5000);
    EXPECT_EQ(s.RitardoNumeri[90], 5001);  // over the whole selection

    // The same state is used again on a single draw, so any entry surviving from the 6000 draws
    // would break the limits below: shares of 0 or 100, delays of at most 1, six appearances in
    // total.
    writeTextLines(t.root().resolve(kFileSelezione), {lines.back()});
    ASSERT_TRUE(eseguiScansioniArchivio(t.root(), s));
    EXPECT_EQ(s.NumColVincenti, 1);
    int drawn = 0;
    for (int n = 1; n <= 90; ++n) {
        drawn += s.RitVariUsciti[n];
        EXPECT_TRUE(s.RitVariPercUscita[n] == Currency{} || s.RitVariPercUscita[n] == cur(100));
        EXPECT_LE(s.RitardoAmbate[n], 1);
    }
    EXPECT_EQ(drawn, 6);
}

// A damaged line is left out of every scan and named: the tables are those
// of the selection without it, whether it lies before the last 5000 draws
// (line 3 of 5003) or inside them (line 4); NumColVincenti is the draws.
TEST(DelayScans, ADamagedLineIsLeftOutOfEveryScanAndNamed) {
    TempDataRoot t;
    const auto lines = test::archivioSintetico(5003, 5);
    for (std::size_t riga : {3u, 4u}) {
        SCOPED_TRACE(riga);
        auto senza = lines;
        senza.erase(senza.begin() + static_cast<std::ptrdiff_t>(riga - 1));
        writeTextLines(t.root().resolve(kFileSelezione), senza);
        StatoArchivio atteso;
        ASSERT_TRUE(eseguiScansioniArchivio(t.root(), atteso));
        auto danneggiate = lines;
        // The sixth number is 97, above 90, which is enough to damage the line though its layout
        // is intact.
        danneggiate[riga - 1] = "01-02-03-04-05-979002-05-1874";
        writeTextLines(t.root().resolve(kFileSelezione), danneggiate);
        StatoArchivio s;
        // The stale 42 must be gone afterwards: the call returns false, but it still fills the
        // tables from the good lines.
        s.RitVariUsciti[1] = 42;
        EXPECT_FALSE(eseguiScansioniArchivio(t.root(), s));
        EXPECT_NE(s.erroreScansione.find("vrel\\archivio2.cna è danneggiato alla riga " +
                                         std::to_string(riga)),
                  std::string::npos)
            << s.erroreScansione;
        EXPECT_EQ(s.NumColVincenti, 5002);
        EXPECT_EQ(s.RitardoAmbate, atteso.RitardoAmbate);
        EXPECT_EQ(s.RitardoAmbi, atteso.RitardoAmbi);
        EXPECT_EQ(s.RitVariUsciti, atteso.RitVariUsciti);
        EXPECT_EQ(s.RitVariRapporto, atteso.RitVariRapporto);
        EXPECT_EQ(s.RitardoNumeri, atteso.RitardoNumeri);
        // A good selection afterwards clears the report.
        writeTextLines(t.root().resolve(kFileSelezione), lines);
        EXPECT_TRUE(eseguiScansioniArchivio(t.root(), s));
        EXPECT_TRUE(s.erroreScansione.empty());
        EXPECT_EQ(s.NumColVincenti, 5003);
    }
}

// The same selection gives the same draws to every reader of it: the scans,
// the forecast's statistics and a condition window's figures, with an empty
// line inside, one at the end, and a damaged line (named by each).
TEST(DelayScans, EveryReaderOfTheSelectionCountsTheSameDraws) {
    const auto d = test::archivioSintetico(10);
    // Copies the ten draws and inserts the text after line `dopo` and, if given, after line
    // `dopo2`. The default 0 matches no line, since the comparison starts at 1.
    auto con = [&](std::size_t dopo, const std::string& testo, std::size_t dopo2 = 0) {
        std::vector<std::string> r;
        for (std::size_t i = 0; i < d.size(); ++i) {
            r.push_back(d[i]);
            if (i + 1 == dopo || i + 1 == dopo2) r.push_back(testo);
        }
        return r;
    };
    auto danneggiata = d;
    danneggiata[4] = "01-02-03-04-05-979002-05-1874";
    // An empty line counts as a draw and a damaged one does not: two empty lines give 12, one at
    // the end gives 11, one damaged line out of ten leaves 9.
    const struct {
        const char* nome;
        std::vector<std::string> righe;
        std::int32_t estrazioni;
        const char* danno;
    } casi[] = {{"vuote dentro", con(3, "", 7), 12, nullptr},
                {"vuota in fondo", con(10, ""), 11, nullptr},
                {"riga danneggiata", danneggiata, 9, "alla riga 5"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TempDataRoot t;
        ASSERT_TRUE(writeTextLines(t.root().resolve(kFileSelezione), c.righe));
        StatoArchivio s;
        EXPECT_EQ(eseguiScansioniArchivio(t.root(), s), c.danno == nullptr);
        EXPECT_EQ(s.NumColVincenti, c.estrazioni);
        EXPECT_EQ(s.selezione.size(), static_cast<std::size_t>(c.estrazioni));
        std::string errore;
        const auto previsione = leggiArchivioLavoro(t.root(), &errore);
        // A damaged line still yields the remaining draws here; the fault is told only through
        // `errore`.
        ASSERT_TRUE(previsione);
        EXPECT_EQ(previsione->size(), static_cast<std::size_t>(c.estrazioni));
        const ParametriStatistiche st = finestraNumeroCifre().st;
        ArchivioStatistiche a;
        // The draw count from the scan is passed in, so the scan has to run first.
        const StatisticheCondizione fig =
            a.statistiche(t.root(), s.NumColVincenti, 0, st.primo, st.ultimo, st.valori, 6);
        EXPECT_EQ(fig.N, c.estrazioni);
        EXPECT_FALSE(fig.media.empty());
        for (const std::string* m :
             std::initializer_list<const std::string*>{&s.erroreScansione, &errore, &fig.errore}) {
            if (c.danno)
                EXPECT_NE(m->find(c.danno), std::string::npos) << *m;
            else
                EXPECT_TRUE(m->empty()) << *m;
        }
    }
}

// A damaged line of the selection is named and left out by every reader:
// the statistics count the same draws as the delays.
TEST(DelayScans, ADamagedLineIsLeftOutByEveryReader) {
    TempDataRoot t;
    writeTextLines(t.root().resolve(kFileSelezione),
                   {"10-20-30-40-50-600101-01-2020", "11-21-31-41-51-950102-01-2020",
                    "10-21-32-43-54-650103-01-2020"});
    StatoArchivio s;
    EXPECT_FALSE(eseguiScansioniArchivio(t.root(), s));
    // The same fault is worded twice: this message speaks of a line not counted, the scan's of a
    // line left out and how many others remain.
    EXPECT_EQ(s.erroreSelezione,
              "Il file vrel\\archivio2.cna è danneggiato alla riga 2: numero 95 non valido. La "
              "riga non è contata.");
    EXPECT_EQ(s.erroreScansione,
              "Il file vrel\\archivio2.cna è danneggiato alla riga 2: numero 95 non valido. La "
              "riga è lasciata fuori dalla selezione, che tiene le altre 2 righe.");
    EXPECT_EQ(s.NumColVincenti, 2);
    ASSERT_EQ(s.selezione.size(), 2u);
    // The line number still refers to the file, so it jumps from 1 to 3, while the second draw
    // kept has concorso 2.
    EXPECT_EQ(s.selezione[1].riga, 3u);
    EXPECT_EQ(s.selezione[1].concorso, 2);
    // Number 10 is in both good lines, 11 only in the damaged one, and 20 only in the first. The
    // delay of 20 is therefore 1, not 2, as the damaged line does not count as a draw.
    const auto f = frequenza90(s.selezione);
    EXPECT_EQ(f[10].Usciti, 2);
    EXPECT_EQ(f[11].Usciti, 0);
    EXPECT_EQ(f[20].Usciti, 1);
    EXPECT_EQ(s.RitardoNumeri[20], 1);
}

// Every draw becomes a column, an empty line a column of 18 blanks; a line
// cut short is damaged and gives none.
TEST(ArchiveTables, PseudoSystemArchivio) {
    TempDataRoot t;
    writeFile(t.root().resolve(kFileArchivio),
              "05-12-33-45-67-891502-05-200907      1.234.567\r\n\r\n01-02-03\r\n"
              "01-02-03-04-05-069002-05-1874\r\n");
    ASSERT_TRUE(convertiArchivioInSistema(t.root()));
    EXPECT_EQ(readFile(t.root().resolve("klb\\archivio.cna")),
              "05 12 33 45 67 89 \r\n" + std::string(18, ' ') + "\r\n01 02 03 04 05 06 \r\n");
    const std::string qdf = readFile(t.root().resolve("klb\\archivio.qdf"));
    std::string header;
    // The header has twenty fields of three characters. The 3 is the number of columns written,
    // with the short line not counted; the sixth field drops to 0 for the empty archive below.
    for (int i = 1; i <= 20; ++i) header += (i == 6 || i == 8 || i == 9) ? " 3 " : " 0 ";
    std::string ones;
    for (int i = 0; i < 90; ++i) ones += " 1 ";
    EXPECT_EQ(qdf, header + "\r\n" + ones + "\r\nSistema Colonnare\r\n");

    // Converting again must replace both files, so no column of the earlier archive remains.
    writeFile(t.root().resolve(kFileArchivio), "");
    ASSERT_TRUE(convertiArchivioInSistema(t.root()));
    EXPECT_EQ(readFile(t.root().resolve("klb\\archivio.cna")), "");
    EXPECT_EQ(readFile(t.root().resolve("klb\\archivio.qdf")).substr(0, 18), " 0  0  0  0  0  0 ");
}

TEST(ArchiveTables, CurrentDelayOfEachNumber) {
    std::vector<Estrazione> one(1);
    one[0].numeri = {1, 2, 3, 4, 5, 6};
    auto r = calcolaRitardiNumeri(one);
    EXPECT_EQ(r[3], 0);
    EXPECT_EQ(r[7], 1);
    std::vector<Estrazione> many(250);
    for (auto& e : many) e.numeri = {1, 2, 3, 4, 5, 6};
    // A number absent from every draw has a delay equal to the number of draws, and with no draws
    // at all that gives 0.
    EXPECT_EQ(calcolaRitardiNumeri(many)[90], 250);
    EXPECT_EQ(calcolaRitardiNumeri({})[1], 0);
}

}  // namespace
}  // namespace klb
