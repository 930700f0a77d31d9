// Merge of two saved systems: plain append, "Garanzia 6", the bounded
// greedy reduction, the merged definition, and what a stop or a failure
// leaves on disk.
#include <gtest/gtest.h>

#include "core/base/atomic_file.h"
#include "core/base/popcount.h"
#include "core/base/textfile.h"
#include "core/combine/combine_support.h"
#include "core/combine/merge.h"
#include "core/system/sistemi_salvati.h"
#include "core/system/system_manager.h"

namespace klb {
namespace {

using test::C;
using test::casuali;
using test::salvato;

// Each test works in its own temporary data root. esegui joins the saved systems "uno" and "due"
// into "unito", and cna() and qdf() read that result back from disk, so a later merge in the same
// test replaces what they return.
class Unisci : public ::testing::Test {
protected:
    // The interval is a global shared by all tests, hence the 100 ms put back in TearDown. At
    // zero, a short merge need not last 100 ms before it reports progress, and the stop test
    // depends on such a report.
    void SetUp() override { combine::gIntervalloAvanzamento = std::chrono::milliseconds(0); }
    void TearDown() override {
        combine::gIntervalloAvanzamento = std::chrono::milliseconds(100);
        // Clearing here also covers a test that leaves early on a failed ASSERT with a fault still
        // set.
        setTestFault({});
    }
    const DataRoot& root() const { return d.root(); }
    EsitoUnioneSistemi esegui(ModoUnione m, const ProgressSink& p = {}, std::stop_token st = {}) {
        return unisciSistemi(root(), {"uno", "due", "unito", m}, p, st);
    }
    std::string cna() const { return test::readFile(root().resolve("klb\\unito.cna")); }
    std::string qdf() const { return test::readFile(root().resolve("klb\\unito.qdf")); }
    test::TempDataRoot d;
};

TEST_F(Unisci, PlainAppendCopiesTheLinesAsTheyAre) {
    // Written raw because the text itself is under test: the lines mix two layouts and repeat a
    // column, and an append must neither reformat nor drop them.
    const std::string uno = " 1  2  3  4  5  6\r\n1,2,3,4,5,7\r\n 1  2  3  4  5  6\r\n";
    test::writeFile(root().resolve("klb\\uno.qdf"), test::definizione(3));
    test::writeFile(root().resolve("klb\\uno.cna"), uno);
    salvato(root(), "due", {C(7, 8, 9, 10, 11, 12), C(1, 2, 3, 4, 5, 6)});
    const EsitoUnioneSistemi e = esegui(ModoUnione::Accoda);
    ASSERT_TRUE(e.fatto) << e.dettaglio;
    // Three raw lines plus two from "due" make 5. The column 1 to 6 appears three times and stays
    // three times.
    EXPECT_EQ(cna(), uno + test::righe({C(7, 8, 9, 10, 11, 12), C(1, 2, 3, 4, 5, 6)}));
    EXPECT_EQ(e.scritte, 5);
    EXPECT_EQ(e.eliminate, 0);
    const auto righe = splitLines(qdf());
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], " 0  0  0  0  0  5  0  5  5  0  0  0  0  0  0  0  0  0  0  0 ");
    EXPECT_EQ(righe[2], "Sistema Unito");
}

TEST_F(Unisci, TheFirstSystemHoldsAtMostTwentyThousandColumns) {
    salvato(root(), "uno", casuali(20001, 90, 1));
    salvato(root(), "due", casuali(3, 90, 2));
    for (ModoUnione m : {ModoUnione::Accoda, ModoUnione::Ridotto3}) {
        const EsitoUnioneSistemi e = esegui(m);
        EXPECT_FALSE(e.fatto);
        EXPECT_EQ(e.avviso.titolo, "Colonne N° =  20001");
    }
    // Only "uno" is replaced; "due" still holds its 3 columns. 20000 is the last size accepted,
    // 20001 the first refused.
    salvato(root(), "uno", casuali(20000, 90, 1));
    EXPECT_TRUE(esegui(ModoUnione::Garanzia6).fatto);
}

TEST_F(Unisci, GuaranteeSixDropsPermutedColumnsOfTheFirstOnly) {
    salvato(root(), "uno", {C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 9)});
    // The first and fourth columns are permutations of the two in "uno" and go. The repeated 7 to
    // 12 stays twice, since "due" is not compared with itself, and 1 2 3 4 5 90 shares only five
    // numbers. So 2 + 5 - 2 = 5 columns remain.
    salvato(root(), "due",
            {C(6, 5, 4, 3, 2, 1), C(7, 8, 9, 10, 11, 12), C(7, 8, 9, 10, 11, 12),
             C(5, 4, 3, 2, 1, 9), C(1, 2, 3, 4, 5, 90)});
    const EsitoUnioneSistemi e = esegui(ModoUnione::Garanzia6);
    ASSERT_TRUE(e.fatto);
    EXPECT_EQ(cna(), test::righe({C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 9), C(7, 8, 9, 10, 11, 12),
                                  C(7, 8, 9, 10, 11, 12), C(1, 2, 3, 4, 5, 90)}));
    EXPECT_EQ(e.eliminate, 2);
}

TEST_F(Unisci, ReductionTakesTheColumnOfHighestDegree) {
    // a and b share five numbers (1 to 5), b and c share five (1 2 3 4 7), a and c only four. At
    // guarantee 5 the degrees are therefore a 1, b 2, c 1.
    const Colonna a = C(1, 2, 3, 4, 5, 6), b = C(1, 2, 3, 4, 5, 7), c = C(1, 2, 3, 4, 7, 8);
    struct Caso {
        std::vector<Colonna> uno, due, attese;
        long long eliminate;
    };
    // The first two cases hold the same columns but differ in how they are split between the
    // systems, and the result changes with it: b wins when all three wait together, yet is lost
    // when a is already waiting as b is read.
    const Caso casi[] = {
        {{a, b, c}, {}, {b}, 2},   // B within the guarantee of A and C
        {{a}, {b, c}, {a, c}, 1},  // B dropped on reading, against the waiting A
        {{a, c}, {}, {a, c}, 0},   // sharing 4: both kept
        {{a, C(10, 11, 12, 13, 14, 15), b},
         {},
         {a, C(10, 11, 12, 13, 14, 15)},
         1},  // tie: the lower row
    };
    for (const Caso& k : casi) {
        salvato(root(), "uno", k.uno);
        salvato(root(), "due", k.due);
        const EsitoUnioneSistemi e = esegui(ModoUnione::Ridotto5);
        ASSERT_TRUE(e.fatto);
        EXPECT_EQ(cna(), test::righe(k.attese));
        EXPECT_EQ(e.eliminate, k.eliminate);
    }
}

TEST_F(Unisci, ReductionReachesItsGuaranteeOverSeveralFlushes) {
    salvato(root(), "uno", casuali(3000, 30, 3));
    salvato(root(), "due", casuali(6000, 30, 4));
    const EsitoUnioneSistemi e = esegui(ModoUnione::Ridotto4);
    ASSERT_TRUE(e.fatto);
    const auto righe = splitLines(cna());
    EXPECT_EQ(static_cast<long long>(righe.size()), e.scritte);
    // Each column read ends up either written or eliminated: 3000 + 6000.
    EXPECT_EQ(e.scritte + e.eliminate, 9000);
    // Columns written within 2000 of each other never share 4 numbers.
    std::vector<Insieme90> s;
    for (const auto& r : righe) s.push_back(Insieme90::daColonna(*leggiRigaColonna(r)));
    // Pairs 2000 or more rows apart are left unchecked, because the reduction is bounded and
    // promises nothing about them.
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = i + 1; j < s.size() && j < i + 2000; ++j)
            ASSERT_LT(Insieme90::comuni(s[i], s[j]), 4) << i << " " << j;
    // The scans' build without the popcount instruction writes the same.
    const std::string conIstruzione = cna();
    setPopcountInstruction(false);
    const EsitoUnioneSistemi p = esegui(ModoUnione::Ridotto4);
    // Switched back on before the next ASSERT can leave the test; otherwise later tests would run
    // with the setting off.
    setPopcountInstruction(true);
    ASSERT_TRUE(p.fatto);
    EXPECT_EQ(p.scritte, e.scritte);
    EXPECT_EQ(cna(), conIstruzione);
}

TEST_F(Unisci, MergedForecast) {
    // Index k stands for number k + 1, so f1[0] and f2[0] both speak of number 1.
    std::vector<int> f1(90, 0), f2(90, 0);
    f1[0] = 1;  // 0/1 -> 1 on number 2; 1/2 -> 2 on 1; 2/0 -> 2 on 3; 0/0 -> 0 on 4
    f2[0] = 2;
    f2[1] = 1;
    f1[2] = 2;
    salvato(root(), "uno", {C(1, 2, 3, 4, 5, 6)}, -1, f1);
    salvato(root(), "due", {C(1, 2, 3, 4, 5, 7)}, -1, f2);
    ASSERT_TRUE(esegui(ModoUnione::Accoda).fatto);
    // Four fields of three characters, for numbers 1 to 4. Each shows the greater of the two
    // forecasts: 1/2, 0/1, 2/0, 0/0.
    EXPECT_EQ(splitLines(qdf())[1].substr(0, 12), " 2  1  2  0 ");
}

TEST_F(Unisci, StopKeepsTheColumnsWrittenWithTheirDefinition) {
    salvato(root(), "uno", casuali(5000, 25, 5));
    salvato(root(), "due", casuali(5000, 25, 6));
    std::stop_source stop;
    // Waiting for accepted > 0 makes sure the stop comes when there is something to keep.
    const ProgressSink ferma = [&](const ProgressReport& r) {
        if (r.accepted > 0) stop.request_stop();
    };
    EsitoUnioneSistemi e = esegui(ModoUnione::Ridotto3, ferma, stop.get_token());
    ASSERT_TRUE(e.fatto);
    EXPECT_TRUE(e.interrotta);
    EXPECT_GT(e.scritte, 0);
    EXPECT_EQ(static_cast<long long>(splitLines(cna()).size()), e.scritte);
    // The sum is still 5000 + 5000, so columns the stop left out are counted as eliminated.
    EXPECT_EQ(e.scritte + e.eliminate, 10000);
    EXPECT_EQ(leggiTestaSistema(root(), "unito")->colonneSalvate, e.scritte);
    // The plain append stops too.
    std::stop_source subito;
    subito.request_stop();
    e = esegui(ModoUnione::Accoda, {}, subito.get_token());
    // A stop counts as a finished merge with fewer columns, even when requested before the start.
    EXPECT_TRUE(e.fatto && e.interrotta);
    EXPECT_LT(e.scritte, 10000);
    EXPECT_EQ(static_cast<long long>(splitLines(cna()).size()), e.scritte);
}

TEST_F(Unisci, FailuresLeaveTheOldMergedSystem) {
    salvato(root(), "unito", {C(1, 2, 3, 4, 5, 6)});
    const std::string vecchioCna = cna(), vecchioQdf = qdf();
    salvato(root(), "uno", casuali(10, 90, 7));
    // The 5 disagrees with the four columns saved, and every mode must refuse the merge.
    salvato(root(), "due", casuali(4, 90, 8), 5);
    for (ModoUnione m : {ModoUnione::Accoda, ModoUnione::Garanzia6, ModoUnione::Ridotto5}) {
        const EsitoUnioneSistemi e = esegui(m);
        EXPECT_FALSE(e.fatto);
        EXPECT_EQ(e.avviso.titolo, "Sistema non elaborato:");
    }
    test::writeFile(root().resolve("klb\\due.qdf"), "");
    EXPECT_EQ(esegui(ModoUnione::Accoda).avviso.titolo, "Un sistema non è stato elaborato:");
    // A valid "due" again, so that only the disk fault can make the next merge fail.
    salvato(root(), "due", casuali(4, 90, 8));
    // The fault hits the definition alone, yet the old columns file must survive too: the two
    // files change together or not at all.
    setTestFault({TestFault::Tipo::DiscoPieno, "unito.qdf"});
    EXPECT_FALSE(esegui(ModoUnione::Accoda).fatto);
    setTestFault({});
    EXPECT_EQ(cna(), vecchioCna);
    EXPECT_EQ(qdf(), vecchioQdf);
}

TEST_F(Unisci, AColumnOutsideOneToNinetyIsRefusedInEveryMode) {
    salvato(root(), "unito", {C(1, 2, 3, 4, 5, 6)});
    const std::string vecchioCna = cna();
    salvato(root(), "due", casuali(4, 90, 8));
    // This gives "uno" a definition for 3 columns. The file written next also has 3 rows, so the
    // 99 is what gets it refused, not the count.
    salvato(root(), "uno", casuali(3, 90, 7));
    test::writeFile(root().resolve("klb\\uno.cna"),
                    test::righe(casuali(2, 90, 7)) + " 1  2  3 99  5  6\r\n");
    for (ModoUnione m : {ModoUnione::Accoda, ModoUnione::Garanzia6, ModoUnione::Ridotto5}) {
        const EsitoUnioneSistemi e = esegui(m);
        EXPECT_FALSE(e.fatto);
        EXPECT_EQ(e.avviso.righe[1], "Sistema non elaborato,");
        EXPECT_NE(e.dettaglio.find("uno.cna: riga"), std::string::npos) << e.dettaglio;
    }
    EXPECT_EQ(cna(), vecchioCna);
}

TEST_F(Unisci, NameChecks) {
    struct Caso {
        std::string nome;
        bool rifiutato, ripeti;
    };
    // "UNO" is refused because names are compared without regard to case. For an accepted name
    // there is no result, so ripeti is not checked.
    for (const Caso& k :
         {Caso{"Archivio", true, false}, Caso{"UNO", true, true}, Caso{"due", true, true},
          Caso{"a/b", true, true}, Caso{"nuovo", false, false}}) {
        const auto r = controllaNomeUnione("uno", "due", k.nome);
        EXPECT_EQ(r.has_value(), k.rifiutato) << k.nome;
        if (r) {
            EXPECT_EQ(r->ripeti, k.ripeti) << k.nome;
        }
    }
    EXPECT_EQ(unisciSistemi(root(), {"uno", "UNO", "x", ModoUnione::Accoda}).avviso.righe[1],
              "Apri prima i sistemi da voler unire");
}

}  // namespace
}  // namespace klb
