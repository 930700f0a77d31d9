// The win distribution: the counts of every outcome of k drawn numbers, the
// two classifiers, the rows, the kept table, the exports and the report.
#include <gtest/gtest.h>

#include <random>

#include "core/analysis/win_distribution.h"
#include "core/base/binomial.h"
#include "core/preview/easy_print.h"
#include "core/testutil.h"

#ifdef KLB_HAVE_MINIZIP
#include <unzip.h>
#endif

namespace klb::analysis {
namespace {

// Test fixture: a column store filled from a list, with n as the position of the last column. The
// requests built by dati() point into this store, so a Colonne has to outlive the DatiVincite made
// from it.
struct Colonne {
    MatriceColonne store;
    std::int32_t n = 0;
    explicit Colonne(const std::vector<Colonna>& col) {
        // One place more than the columns, so an empty list still asks for one.
        EXPECT_TRUE(store.alloca(static_cast<std::int32_t>(col.size() + 1)));
        // Positions in the store start at 1. The increment comes before the write, so n ends both
        // as the last position and as the number of columns.
        for (const Colonna& c : col) store.scrivi(++n, c);
    }
    // Asks for the whole store, positions 1 to n. The tests vary the fixed numbers, the method and
    // the thread count; the two vectors are taken by value and moved, so the caller's lists stay
    // as they were.
    DatiVincite dati(std::vector<int> numeri, std::vector<int> fisse = {},
                     MetodoConteggio m = MetodoConteggio::Automatico, unsigned thread = 0) const {
        DatiVincite d;
        d.store = &store;
        d.prima = 1;
        d.ultima = n;
        d.numeri = std::move(numeri);
        d.capogiochi = std::move(fisse);
        d.metodo = m;
        d.thread = thread;
        return d;
    }
};

std::vector<int> daUnoA(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

// Prepares and counts a single k. A count that gives no result is recorded as a failure and
// replaced by empty totals, so the caller's comparisons still run instead of reading an empty
// optional.
TotaliVincite conta(const DatiVincite& d, int k, ModoClassi modo = ModoClassi::Completa) {
    auto t = contaVincite(preparaVincite(d), k, modo);
    EXPECT_TRUE(t);
    return t ? *t : TotaliVincite{};
}

// Built at the first call and kept until the program ends, so requests pointing into its store
// stay valid in every test that uses it.
const Colonne& esempio() {
    static const Colonne c(
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}, {1, 4, 7, 8, 9, 10}});
    return c;
}

// The worked example: rows 1..10 for one and two drawn numbers, the same
// by the plain scan and by the subset counts, on one thread or several.
TEST(DistribuzioneVincite, EsempioRigheUnoEDue) {
    using A = std::array<std::string, 8>;
    // One drawn number: 1, 4, 7, 8 and 9 are in three columns each (50%), 2, 3, 5 and 6 in two
    // (40%), 10 in one (10%). Two drawn numbers make 45 pairs: 3 of them, such as 7-8, are
    // together in three columns, 3/45 = 06.667. Only 10 with 2, 3, 5 or 6 never share a column,
    // 4/45 = 08.889, so the closing row gives 91.111 to the pairs with a two.
    const std::vector<A> attese = {
        {"Uno", "", "", "", "", "", " 3", "50.000"},
        {"Uno", "", "", "", "", "", " 2", "40.000"},
        {"Uno", "", "", "", "", "", " 1", "10.000"},
        {"Di Fare..", "", "", "", "", "", "100.000", "00.000"},
        {"", "", "", "", "", "", "", ""},
        {"Due", "", "", "", "", " 3", " 0", "06.667"},
        {"Due", "", "", "", "", " 2", " 0-2", "28.889"},
        {"Due", "", "", "", "", " 1", " 2-3", "55.556"},
        {"Due", "", "", "", "", "", " 3", "08.889"},
        {"Di Fare..", "", "", "", "", "91.111", "08.889", "00.000"},
    };
    for (auto m : {MetodoConteggio::Scansione, MetodoConteggio::Inclusione})
        for (unsigned th : {1u, 4u}) {
            int stadi = 0;
            // Only the first ten rows are compared, so the size is asserted before they are
            // indexed. stadi counts the stages completed, here all six.
            const auto righe =
                distribuzioneVincite(esempio().dati(daUnoA(10), {}, m, th), '.', &stadi);
            EXPECT_EQ(stadi, 6);
            ASSERT_GE(righe.size(), attese.size());
            for (std::size_t i = 0; i < attese.size(); ++i)
                EXPECT_EQ(righe[i].celle, attese[i]) << i;
            EXPECT_EQ(righe[4].tipo, TipoRiga::Separatore);
            EXPECT_EQ(righe[3].tipo, TipoRiga::Chiusura);
            // A complete chain ends with the trailing separator.
            EXPECT_EQ(righe.back().tipo, TipoRiga::Separatore);
            // The added 1 is the title row. 125 rows with the titles is also the most that the
            // kept table accepts, see TabellaConservata.
            EXPECT_LE(righe.size() + 1, 125u);
        }
}

TEST(DistribuzioneVincite, Testi) {
    // A share has at least two whole digits and three decimals: 1/19 gives 05.263. The separator
    // is a point unless another is passed.
    EXPECT_EQ(testoQuota(7, 7), "100.000");
    EXPECT_EQ(testoQuota(0, 7), "00.000");
    EXPECT_EQ(testoQuota(1, 19), "05.263");
    EXPECT_EQ(testoQuota(1, 19, ','), "05,263");
    // A range starts with a blank, and equal bounds shrink to a single value.
    EXPECT_EQ(testoIntervallo(5, 12), " 5-12");
    EXPECT_EQ(testoIntervallo(4, 4), " 4");
    EXPECT_EQ(testoIntervallo(25000, 32000), " 25000-32000");
}

// Fixed numbers: the first min(f, k) are required, whatever f.
TEST(DistribuzioneVincite, Capogiochi) {
    const Colonne& c = esempio();
    // With r = min(f, k) required numbers, all in the system, the outcomes are the ways to choose
    // the other k - r from the remaining 10 - r. For {3, 5} and k = 3 that is one number out of 8,
    // so 8. For {3, 50} and k = 1 only the 3 is required, so the 50 does no harm; with k = 2 it
    // leaves no outcome.
    struct Caso {
        std::vector<int> fisse;
        int k;
        std::int64_t esiti;
    } casi[] = {
        {{}, 2, 45},
        {{3}, 1, 1},
        {{3}, 2, 9},
        {{3, 5}, 2, 1},
        {{3, 5}, 3, 8},
        {{1, 2, 3, 4, 5}, 5, 1},
        {{1, 2, 3, 4, 5}, 6, 5},
        {{1, 2, 3, 4, 5, 6, 7}, 6, 1},  // seven fixed numbers: no failure
        {{3, 50}, 2, 0},                // a fixed number outside the system
        {{3, 50}, 1, 1},
    };
    for (const Caso& k : casi) {
        for (auto m : {MetodoConteggio::Scansione, MetodoConteggio::Inclusione}) {
            // The number announced beforehand and the number really counted must both match, with
            // either method.
            const auto d = c.dati(daUnoA(10), k.fisse, m);
            EXPECT_EQ(esitiDaContare(preparaVincite(d), k.k), k.esiti);
            EXPECT_EQ(conta(d, k.k).contati, k.esiti) << k.k << " " << k.fisse.size();
        }
    }
    // With one fixed number, one drawn number: the outcome {3} alone.
    const auto t = conta(c.dati(daUnoA(10), {3}), 1);
    EXPECT_EQ(t.classi[1][3].conto, 1);  // two columns hold 3
}

// A column stored twice: the outcome equal to it has two columns with six
// hits, the first class row of six drawn numbers.
TEST(DistribuzioneVincite, ColonnaDoppia) {
    // Six out of seven numbers give 7 outcomes. 1..6 hits the doubled column twice with six and
    // the third column with five. 1..5 with 7 gives one six and two fives. The other five outcomes
    // give three fives each.
    const Colonne c({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}});
    for (auto m : {MetodoConteggio::Scansione, MetodoConteggio::Inclusione}) {
        const auto t = conta(c.dati(daUnoA(7), {}, m), 6);
        EXPECT_EQ(t.contati, 7);
        const ClasseVincite& doppia = t.classi[6][0];
        EXPECT_EQ(doppia.conto, 1);
        EXPECT_EQ(doppia.minimo[6], 2);
        EXPECT_EQ(doppia.minimo[5], 1);
        EXPECT_EQ(t.classi[6][3].conto, 1);  // {1..5,7}: one six, and the pair of fives
        // Row 0 is the separator that opens the block, so the first class is row 1. Cell 1 holds
        // the sixes and cell 2 the fives.
        const auto righe = righeVincite(t);
        EXPECT_EQ(righe[1].celle[1], " 2");
        EXPECT_EQ(righe[1].celle[2], " 1");
    }
}

// The columns window's classes (levels k..2) on the integral system of the
// seven numbers 1..7: one class per k holding every outcome.
TEST(DistribuzioneVincite, ClassiDaDueSistemaIntegraleDiSette) {
    std::vector<Colonna> col;
    // Each of the seven columns leaves out one number. Of k drawn numbers, the 7 - k columns that
    // leave out none of them hit all k, and the other k columns hit k - 1. For k = 3 that is 4
    // threes and 3 twos, and nothing lower.
    for (int via = 7; via >= 1; --via) {
        Colonna c{};
        int j = 0;
        // j moves only when a number is kept, so six ascending numbers fill the column exactly.
        for (int x = 1; x <= 7; ++x)
            if (x != via) c[static_cast<std::size_t>(j++)] = static_cast<std::uint8_t>(x);
        col.push_back(c);
    }
    const Colonne c(col);
    struct Caso {
        int k;
        std::vector<std::int64_t> perLivello;  // c_k .. c_2
    } casi[] = {{3, {4, 3}}, {4, {3, 4, 0}}, {5, {2, 5, 0, 0}}, {6, {1, 6, 0, 0, 0}}};
    for (auto m : {MetodoConteggio::Scansione, MetodoConteggio::Inclusione})
        for (const Caso& k : casi) {
            const auto t = conta(c.dati(daUnoA(7), {}, m), k.k, ModoClassi::DaDue);
            EXPECT_EQ(t.contati, binomiale(7, k.k));
            EXPECT_EQ(t.senzaVincite, 0);
            // The slot follows from the count at the highest level: four columns with k hits give
            // slot 1, a single one gives slot 4.
            const int slot = 5 - static_cast<int>(k.perLivello[0]);
            const ClasseVincite& cl =
                t.classi[static_cast<std::size_t>(k.k)][static_cast<std::size_t>(slot)];
            EXPECT_EQ(cl.conto, t.contati) << k.k;
            // Minimum and maximum must coincide at each level, because all outcomes of the same k
            // have the same counts.
            for (std::size_t i = 0; i < k.perLivello.size(); ++i) {
                const int l = k.k - static_cast<int>(i);
                EXPECT_EQ(cl.minimo[static_cast<std::size_t>(l)], k.perLivello[i])
                    << k.k << " " << l;
                EXPECT_EQ(cl.massimo[static_cast<std::size_t>(l)], k.perLivello[i])
                    << k.k << " " << l;
            }
            EXPECT_EQ(cl.minimo[1], 0);  // level 1 is not tallied
        }
}

// The subset counts equal the plain scan, on one thread and on several, on
// random systems: duplicates, numbers outside the system, fixed numbers.
TEST(DistribuzioneVincite, InclusioneUgualeAllaScansione) {
    // A fixed seed, and plain remainders instead of library distributions, keep the sixty cases
    // the same on every run.
    std::mt19937 rng(52);
    for (int caso = 0; caso < 60; ++caso) {
        const int n = 6 + static_cast<int>(rng() % 15);
        std::vector<int> numeri;
        // Goes up through 1..90 taking about one number in three. A number is forced in when those
        // after it are too few to complete n: at x = 89 with two still needed, 89 and then 90 are
        // taken. The list is therefore ascending and has exactly n numbers.
        for (int x = 1; x <= 90 && static_cast<int>(numeri.size()) < n; ++x)
            if (rng() % 3 == 0 || 90 - x < n - static_cast<int>(numeri.size())) numeri.push_back(x);
        std::vector<Colonna> col;
        const int quante = 1 + static_cast<int>(rng() % 40);
        for (int j = 0; j < quante; ++j) {
            Colonna c{};
            std::vector<int> presi;
            // Repeated draws are discarded until six different numbers are found. The loop can end
            // because the system has at least six.
            while (presi.size() < 6) {
                // Mostly system numbers, some from outside.
                const int x = rng() % 5 == 0 ? 1 + static_cast<int>(rng() % 90)
                                             : numeri[rng() % numeri.size()];
                if (std::find(presi.begin(), presi.end(), x) == presi.end()) presi.push_back(x);
            }
            std::sort(presi.begin(), presi.end());
            for (int i = 0; i < 6; ++i)
                c[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(presi[static_cast<std::size_t>(i)]);
            col.push_back(c);
            if (rng() % 6 == 0) col.push_back(c);  // duplicates
        }
        const Colonne c(col);
        std::vector<int> fisse;
        // The three fixed numbers are deliberately not in ascending order. Index 3 exists because
        // n is at least 6.
        if (caso % 3 == 1) fisse = {numeri[1]};
        if (caso % 3 == 2) fisse = {numeri[0], numeri[3], numeri[2]};
        // Runs for cases 9, 19, up to 59, where caso % 5 is 4, so the number added is 87.
        if (caso % 10 == 9) fisse.push_back(91 - (caso % 5));  // maybe outside
        // The remainders are linked: cases without a base fixed number get k = 1 or 4, those with
        // one get 2 or 5, those with three get 3 or 6. The classes from two up fall on odd cases
        // only, hence on even k. Changing one divisor changes which combinations are covered.
        const int k = 1 + caso % 6;
        const auto modo = caso % 4 == 3 ? ModoClassi::DaDue : ModoClassi::Completa;
        // The reference is the plain scan on one thread. The other runs must equal it in the whole
        // totals, not just in the number of outcomes.
        const auto rif = conta(c.dati(numeri, fisse, MetodoConteggio::Scansione, 1), k, modo);
        for (unsigned th : {1u, 3u}) {
            EXPECT_EQ(conta(c.dati(numeri, fisse, MetodoConteggio::Inclusione, th), k, modo), rif)
                << "caso " << caso << " n " << n << " k " << k;
            EXPECT_EQ(conta(c.dati(numeri, fisse, MetodoConteggio::Scansione, th), k, modo), rif);
        }
    }
}

// A stop during three drawn numbers keeps the rows of one and two; fewer
// system numbers than k give the opening and a bare closing row.
TEST(DistribuzioneVincite, FermoEPochiNumeri) {
    std::stop_source ss;
    int stadi = -1;
    const auto righe = distribuzioneVincite(
        esempio().dati(daUnoA(10), {}, MetodoConteggio::Scansione, 2), '.', &stadi,
        [&](const ProgressReport& r) {
            // The stop depends on the exact progress text of the third stage. If that wording
            // changes, the stop is never requested and the chain runs to six.
            if (r.text == "3  Su  6") ss.request_stop();
        },
        ss.get_token());
    EXPECT_EQ(stadi, 2);
    // Four rows for one number, the separator and five rows for two. The interrupted stage leaves
    // nothing behind, not even its separator.
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe.back().celle[0], "Di Fare..");

    const Colonne c({{1, 2, 3, 4, 5, 6}});
    const auto poche = distribuzioneVincite(c.dati({1, 2, 3, 4}), '.', &stadi);
    EXPECT_EQ(stadi, 6);  // the chain goes on
    // k = 5: the separator, then "Di Fare.." with no share.
    std::vector<RigaVincite> cinque;
    // A closing row with an empty last cell marks a k without outcomes: four system numbers cannot
    // give five or six drawn ones.
    for (std::size_t i = 0; i < poche.size(); ++i)
        if (poche[i].tipo == TipoRiga::Chiusura && poche[i].celle[7].empty())
            cinque.push_back(poche[i]);
    ASSERT_EQ(cinque.size(), 2u);  // k = 5 and k = 6
    EXPECT_EQ(poche.back().tipo, TipoRiga::Separatore);
    EXPECT_EQ(poche[poche.size() - 2].celle, (std::array<std::string, 8>{"Di Fare.."}));
}

TEST(DistribuzioneVincite, TabellaConservata) {
    const Colonne& c = esempio();
    std::array<std::int32_t, 91> prev{};
    for (int i = 1; i <= 10; ++i) prev[static_cast<std::size_t>(i)] = 1;
    // The print covers the column range, the numbers in play and the option flag. The checks below
    // change one of these at a time.
    const auto imp = improntaVincite(c.store, 1, c.n, prev, false);
    DistribuzioneVinciteSalvata s;
    EXPECT_FALSE(s.conserva(std::vector<RigaVincite>(125), false, imp));  // 126 with the titles
    EXPECT_FALSE(s.valida());
    ASSERT_TRUE(s.conserva(std::vector<RigaVincite>(124), false, imp));
    EXPECT_TRUE(s.per(imp, false));
    EXPECT_FALSE(s.per(imp, true));  // made without the option
    prev[11] = 1;
    EXPECT_FALSE(s.per(improntaVincite(c.store, 1, c.n, prev, false), false));
    // Put back, so that the next mismatch comes from the shorter column range alone.
    prev[11] = 0;
    EXPECT_FALSE(s.per(improntaVincite(c.store, 1, c.n - 1, prev, false), false));
    s.svuota();
    EXPECT_FALSE(s.per(imp, false));
}

// Three rows for the export tests: a range that could be mistaken for a number or a date, a text
// longer than a field of the text file, and a separator whose "x" must not appear there.
std::vector<RigaVincite> piccola() {
    RigaVincite a;
    a.celle = {"Uno", "", "", "", "", " 0-2", " 3", "50.000"};
    RigaVincite lunga;
    lunga.celle = {"Di Fare..", "12345678901234567890", "", "", "", "", "100.000", "00.000"};
    lunga.tipo = TipoRiga::Chiusura;
    RigaVincite sep;
    sep.celle = {"  ", "x"};  // blanks only in column 0: a separator
    sep.tipo = TipoRiga::Separatore;
    return {a, lunga, sep};
}

TEST(DistribuzioneVincite, TestoByteAByte) {
    test::TempDir dir;
    const auto f = dir.path() / "dist.txt";
    std::string errore;
    ASSERT_TRUE(salvaVinciteTesto(f, piccola(), &errore)) << errore;
    // A field is exactly 15 characters: short texts are padded, long ones cut. The title "Numeri
    // Indovinati" loses its last two letters, and the twenty digits stop at the fifteenth.
    auto campo = [](std::string s) {
        s.resize(15, ' ');
        return s;
    };
    std::string atteso = intestazioneVincite() + "\r\n\r\n" + std::string(47, ' ') +
                         "Distribuzione Vincite\r\n \r\n";
    atteso += "Numeri Indovina" + campo("Sei") + campo("Cinque") + campo("Quattro") + campo("Tre") +
              campo("Due") + campo("Uno") + campo("Per%") + "\r\n";
    atteso += campo("Uno") + campo("") + campo("") + campo("") + campo("") + campo(" 0-2") +
              campo(" 3") + campo("50.000") + "\r\n";
    atteso += campo("Di Fare..") + "123456789012345" + campo("") + campo("") + campo("") +
              campo("") + campo("100.000") + campo("00.000") + "\r\n";
    // The separator is one run of 111 dashes, shorter than the 120 characters of eight fields.
    atteso += std::string(111, '-') + "\r\n";
    EXPECT_EQ(test::readFile(f), atteso);
    EXPECT_TRUE(intestazioneVincite().starts_with("KLB-Marvesoft   Estralia   Versione: "));
    // A failed save names the file and leaves nothing.
    test::writeFile(dir.path() / "file", "x");
    // A regular file stands where a folder is needed, so the save fails whatever the user's
    // permissions.
    EXPECT_FALSE(salvaVinciteTesto(dir.path() / "file" / "x.txt", piccola(), &errore));
    EXPECT_NE(errore.find("x.txt"), std::string::npos);
}

#ifdef KLB_HAVE_MINIZIP
// Returns the text of one entry of the archive, or an empty string if the archive or the entry
// cannot be opened. Callers have to check for empty before searching for something that should be
// absent.
std::string leggiZip(const std::filesystem::path& f, const char* nome) {
    unzFile z = unzOpen(f.string().c_str());
    if (!z) return {};
    std::string out;
    if (unzLocateFile(z, nome, 0) == UNZ_OK && unzOpenCurrentFile(z) == UNZ_OK) {
        char buf[4096];
        int n;
        // Zero is the end of the entry and a negative value an error. Both end the loop, and what
        // was read so far is returned.
        while ((n = unzReadCurrentFile(z, buf, sizeof buf)) > 0)
            out.append(buf, static_cast<std::size_t>(n));
        unzCloseCurrentFile(z);
    }
    unzClose(z);
    return out;
}
#endif

TEST(DistribuzioneVincite, CartellaRilettura) {
    test::TempDir dir;
    const auto f = dir.path() / "dist.xlsx";
    test::writeFile(f, "vecchio");  // replaced
    std::string errore;
    // A failed export names its file.
    test::writeFile(dir.path() / "file", "x");
    EXPECT_FALSE(salvaVinciteXlsx(dir.path() / "file" / "d.xlsx", piccola(), &errore));
    EXPECT_NE(errore.find("d.xlsx"), std::string::npos);
    ASSERT_TRUE(salvaVinciteXlsx(f, piccola(), &errore)) << errore;
    EXPECT_EQ(test::readFile(f).substr(0, 2), "PK");
#ifdef KLB_HAVE_MINIZIP
    const std::string condivise = leggiZip(f, "xl/sharedStrings.xml");
    const std::string foglio = leggiZip(f, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(foglio.empty());
    for (const char* t : {"Numeri Indovinati", "Per%", " 0-2", "--------", "12345678901234567890"})
        EXPECT_NE(condivise.find(t), std::string::npos) << t;
    // Every filled cell is a string: "0-2" stays text.
    std::size_t valori = 0, stringhe = 0;
    // Walks the cell tags of the sheet. Self-closing tags are blank cells and are not counted; the
    // others must carry the shared string type.
    for (std::size_t p = 0; (p = foglio.find("<c r=", p)) != std::string::npos; ++p) {
        const std::size_t fine = foglio.find('>', p);
        const std::string cella = foglio.substr(p, fine - p);
        if (foglio.compare(fine - 1, 1, "/") == 0) continue;  // a blank cell
        ++valori;
        if (cella.find("t=\"s\"") != std::string::npos) ++stringhe;
    }
    // Eight titles, four filled texts in each of the two data rows, and eight cells of dashes in
    // the separator.
    EXPECT_EQ(valori, 8u + 4u + 4u + 8u);  // empty texts stay blank cells
    EXPECT_EQ(stringhe, valori);
    EXPECT_NE(foglio.find("<c r=\"A4\""), std::string::npos);      // the separator row
    EXPECT_NE(foglio.find("<row r=\"1432\""), std::string::npos);  // formats to 1432
    EXPECT_EQ(foglio.find("<row r=\"1433\""), std::string::npos);
#else
    // The checks above have already run; only the reading back is left out.
    GTEST_SKIP() << "minizip not available: the workbook is not read back";
#endif
}

TEST(DistribuzioneVincite, Stampa) {
    // In print a cell keeps six characters, so "Quattro" becomes "Quattr". The line is 105
    // characters wide in all.
    EXPECT_EQ(rigaStampaVincite(titoliVincite()),
              "   |    Numeri     Sei         Cinque       Quattr       Tre          Due          "
              "Uno          Per%    |");
    EXPECT_EQ(rigaStampaVincite(titoliVincite()).size(), 105u);
    RigaVincite r;
    r.celle = {"Di Fare..", "100.000", " 12345-99999", "", "", "", "", "00.000"};
    const std::string l = rigaStampaVincite(r.celle);
    EXPECT_EQ(l.substr(8, 6), "Di Far");
    EXPECT_EQ(l.substr(19, 6), "100.00");
    EXPECT_EQ(l.substr(31, 6), " 12345");
    // A whole chain fits one page; a longer table goes on to a second.
    const auto righe = distribuzioneVincite(esempio().dati(daUnoA(10)), '.');
    // The preview mode is set before printing, and the pages are counted after endDoc has closed
    // the document.
    preview::EasyPrint una;
    una.setAnteprima(true);
    stampaVincite(una, righe, "prova", "venerdì 18 dicembre  2026");
    una.endDoc();
    EXPECT_EQ(una.pagineTotAnteprima(), 1);
    preview::EasyPrint due;
    due.setAnteprima(true);
    // 124 rows is the longest table that can be kept, so this is the largest one to print from
    // there.
    std::vector<RigaVincite> lunga(124, r);
    stampaVincite(due, lunga, "prova", "oggi");
    due.endDoc();
    EXPECT_EQ(due.pagineTotAnteprima(), 2);
}

}  // namespace
}  // namespace klb::analysis
