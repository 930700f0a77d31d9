// The orthogonal development with nothing in play: the catalogue system
// adopted and mapped onto the forecast, or a system built by packing and
// greedy covering that must meet its guarantee.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/binomial.h"
#include "core/develop/develop_now.h"
#include "core/develop/engine.h"
#include "core/develop/fake_catalogue.h"
#include "core/develop/orthogonal.h"
#include "core/develop/orthogonal_codes.h"
#include "core/reduced/lookup.h"
#include "core/session/session.h"
#include "core/system/column_counters.h"
#include "core/testutil.h"

namespace klb {
namespace {

using Stati = std::array<std::int32_t, 91>;

// The index is the number itself, 1 to 90, and slot 0 stays unused. 0 means out of play, 1 in
// play, 2 fixed. Fixed numbers are written last, so one given in both lists ends up fixed.
Stati stati(std::initializer_list<int> inGioco, std::initializer_list<int> fisse = {}) {
    Stati s{};
    for (int n : inGioco) s[static_cast<std::size_t>(n)] = 1;
    for (int n : fisse) s[static_cast<std::size_t>(n)] = 2;
    return s;
}

// The orthogonal code travels in CodiceGaranzia. The column limit keeps its default, and the
// full-store case sets it itself.
DatiSviluppo dati(const Stati& s, int codice) {
    DatiSviluppo r;
    r.StatoNumeriPronostico = s;
    r.CodiceGaranzia = codice;
    return r;
}

// The store counts columns from 1, so the loop runs through NumColonne inclusive. A development
// without columns gives an empty list.
std::vector<std::vector<int>> colonne(const EsitoSviluppo& e) {
    std::vector<std::vector<int>> v;
    for (int j = 1; j <= e.NumColonne; ++j) {
        const Colonna c = e.store.leggi(j);
        v.push_back({c.begin(), c.end()});
    }
    return v;
}

// The key spells out the non-fixed count in two digits, the fixed count, then points and numbers
// drawn: 9 and 1 with code 6 give N09, F1, G35. The one-column key replaces it when six numbers
// are in play altogether, as with 6 + 0 or 5 + 1, or when the fixed numbers already reach the
// guaranteed points.
TEST(Orthogonal, CatalogueKeys) {
    struct Caso {
        int nonFissi, fisse, codice;
        const char* chiave;
    } casi[] = {
        {9, 1, 6, "O6N09F1G35"},    {12, 0, 3, "O6N12F0G33"},  {6, 0, 3, "R0N00F0G00V00"},
        {8, 1, 8, "R0N00F0G00V00"},  // the fixed number reaches the one guaranteed point
        {5, 2, 1, "O6N05F2G55"},    {30, 0, 14, "O6N30F0G12"}, {5, 1, 4, "R0N00F0G00V00"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(chiaveOrtogonale(c.nonFissi, c.fisse, c.codice), c.chiave)
            << c.nonFissi << " " << c.fisse << " " << c.codice;
}

TEST(Orthogonal, CatalogueSystemIsMappedOntoTheForecast) {
    struct Caso {
        const char* nome;
        Stati s;
        int codice;
        const char* chiave;
        std::vector<std::string> sistema;
        std::vector<std::vector<int>> attese;
    };
    // In the first case 2, 4 and 6 keep positions 2, 4 and 6, while 8, 10, 12, 14 fill 1, 3, 5, 7.
    // Column "1 2 3 4 5 7" thus becomes 8 2 10 4 12 14, then sorted. In the second, 40 and 50 take
    // positions 1 and 2, 3 keeps its own, and 1, 60, 70, 80 fill 4 to 7, so "1 2 3 4 6 7" gives 40
    // 50 3 1 70 80.
    const std::vector<Caso> casi = {
        {"equal positions keep their numbers; the rest in order of appearance",
         stati({2, 4, 6, 8, 10, 12, 14}),
         3,
         "O6N07F0G33",
         {"1 2 3 4 5 6", "1 2 3 4 5 7"},
         {{2, 4, 6, 8, 10, 12}, {2, 4, 8, 10, 12, 14}}},
        {"fixed numbers take the first positions",
         stati({1, 3, 60, 70, 80}, {40, 50}),
         1,
         "O6N05F2G55",
         {"1 2 3 4 5 6", "1 2 3 4 5 7", "1 2 3 4 6 7"},
         {{1, 3, 40, 50, 60, 70}, {1, 3, 40, 50, 60, 80}, {1, 3, 40, 50, 70, 80}}},
        {"the one-column key",
         stati({5, 9, 17, 33, 60, 88}),
         7,
         "R0N00F0G00V00",
         {},
         {{5, 9, 17, 33, 60, 88}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FintoCatalogo cat;
        if (!c.sistema.empty()) cat.sistemi[std::string(c.chiave) + "V01"] = c.sistema;
        EsitoSviluppo e = sviluppaOrtogonale(dati(c.s, c.codice), cat.fn());
        ASSERT_FALSE(e.interrotto);
        // A ten-character key is requested with its variant "V01" added. The one-column key has 13
        // characters and already ends in a variant, so it is requested unchanged.
        const std::string chiesta = std::string(c.chiave).size() < 11
                                        ? std::string(c.chiave) + "V01"
                                        : std::string(c.chiave);
        // Comparing the whole list also proves that the catalogue was asked exactly once.
        EXPECT_EQ(cat.chiesti, std::vector<std::string>{chiesta});
        EXPECT_EQ(colonne(e), c.attese);
        EXPECT_TRUE(e.adottatoCatalogo);
        // No condition: the whole integral system counts as conditioned.
        int k = 0, f = 0;
        // k counts the fixed numbers too, since they are in play, and f counts them alone. Seven
        // numbers with none fixed make 7 integral columns.
        for (int n = 1; n <= 90; ++n) {
            k += c.s[static_cast<std::size_t>(n)] >= 1;
            f += c.s[static_cast<std::size_t>(n)] == 2;
        }
        EXPECT_EQ(e.ColonneTrovate, colonneIntegrali(k, f));
        EXPECT_EQ(e.ColonneFinali, static_cast<std::int32_t>(c.attese.size()));
    }
}

TEST(Orthogonal, AdoptionBecomesTheSystemAndSetsItsOptions) {
    test::TempDataRoot root;
    Sessione s(root.root());
    s.MaxColonne = 1000;
    s.sistema.StatoNumeriPronostico = stati({2, 4, 6, 8, 10, 12, 14});
    // These three values contradict an orthogonal system on purpose: adoption must put the
    // percentage back to 100, derive the development type from the guarantee and switch the column
    // difference off.
    s.sistema.PercentualeRiduzione = 50.0f;
    s.sistema.GaranziaSistema = 3;
    s.opzioniSviluppo.DifferenzaColonneAttiva = 1;
    FintoCatalogo cat;
    cat.sistemi["O6N07F0G33V01"] = {"1 2 3 4 5 6", "1 2 3 4 5 7"};
    EsitoSviluppo e = sviluppaOrtogonale(dati(s.sistema.StatoNumeriPronostico, 3), cat.fn());
    // The result is moved into the session, so from here on the checks read only the returned
    // texts and the session.
    const TestiFinali t = applicaSviluppo(s, std::move(e));
    EXPECT_EQ(t.stato, "Colonne finali =  2");
    // The counters follow the one rule of every road: the seven integral
    // columns are the conditioned ones, and the two stand for them.
    EXPECT_EQ(t.condizionate, " 7");
    EXPECT_EQ(t.ridotte, " 2");
    EXPECT_EQ(t.rappresentate, " 7");
    // Seven represented columns over two final ones: 7 / 2 = 3.5, written with a comma and padded.
    EXPECT_EQ(t.fattore, "3,5   ");
    EXPECT_EQ(s.sistema.NumColonne, 2);
    EXPECT_EQ(s.sistema.ColonneCaricate, 2);
    EXPECT_EQ(s.sistema.ColonneTrovate, 7);
    EXPECT_EQ(s.sistema.ColonneRappresentate, 7);
    const ContatoriColonne dopo = aggiornaColonneFinali(s);  // as a reopened system shows it
    // The recomputed counters come without the leading blank that the final texts carry, so it is
    // added before comparing.
    EXPECT_EQ(" " + dopo.condizionate, t.condizionate);
    EXPECT_EQ(" " + dopo.rappresentate, t.rappresentate);
    EXPECT_EQ(s.sistema.TipoSistema, "Ortogonale Gar.3  con 3 Numeri");
    EXPECT_EQ(s.sistema.PercentualeRiduzione, 100.0f);
    EXPECT_EQ(s.sistema.TipoSviluppo, 4);  // from " Garanzia 3"
    EXPECT_EQ(s.opzioniSviluppo.DifferenzaColonneAttiva, 0);
}

TEST(Orthogonal, RefusedOrDamagedSystemsLeaveNoColumn) {
    // Eight positions for seven numbers: one position finds no number.
    {
        FintoCatalogo cat;
        // The first column maps well and only the second names position 8. The whole system is
        // still refused, so the count is 0 and not 1.
        cat.sistemi["O6N07F0G33V01"] = {"1 2 3 4 5 6", "1 2 3 4 7 8"};
        test::TempDataRoot root;
        Sessione s(root.root());
        s.MaxColonne = 100;
        s.sistema.StatoNumeriPronostico = stati({2, 4, 6, 8, 10, 12, 14});
        // A count left from an earlier system: the failed development must clear it, not leave it
        // standing.
        s.sistema.NumColonne = 5;
        EsitoSviluppo e = sviluppaOrtogonale(dati(s.sistema.StatoNumeriPronostico, 3), cat.fn());
        ASSERT_TRUE(e.interrotto);
        EXPECT_EQ(e.NumColonne, 0);
        const TestiFinali t = applicaSviluppo(s, std::move(e));
        EXPECT_EQ(t.avvisoTitolo, "Ridotto manomesso:");
        EXPECT_EQ(t.avvisoRiga1, "Ridotto manomesso, o valore cambiato con un numero non valido,");
        EXPECT_EQ(t.avvisoRiga3, "Ho provare a reinstallare il programma.");
        EXPECT_EQ(t.avvisoRiga4, "Nome ridotto = O6N07F0G33");
        EXPECT_EQ(t.stato, "Colonne finali = 0");
        EXPECT_EQ(s.sistema.NumColonne, 0);
    }
    // Six fixed numbers: the real catalogue refuses the one-column key.
    {
        test::TempDataRoot root;
        const DataRoot& d = root.root();
        // Code 1 guarantees 5 points and six fixed numbers already reach them, so the one-column
        // key is asked for although nine numbers are in play.
        EsitoSviluppo e =
            sviluppaOrtogonale(dati(stati({70, 80, 90}, {1, 2, 3, 4, 5, 6}), 1), catalogoDi(d));
        ASSERT_TRUE(e.interrotto);
        EXPECT_EQ(e.errore, ErroreSviluppo::Catalogo);
        EXPECT_EQ(e.avvisoCatalogoTitolo, "Ridotto non compatibile:");
        EXPECT_EQ(e.NumColonne, 0);
    }
}

// Brute force: every m-subset of the numbers in play that holds all the
// fixed numbers has t of its numbers in one column.
bool garantisce(const std::vector<Colonna>& cols, const std::vector<int>& numeri,
                const std::vector<int>& fisse, int t, int m) {
    // Walks the m-subsets as rising index lists in lexicographic order, starting from 0, 1, ...,
    // m-1. It needs m no greater than the count of numbers, or the first list would already run
    // past the end.
    const int n = static_cast<int>(numeri.size());
    std::vector<int> idx(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) idx[static_cast<std::size_t>(i)] = i;
    for (;;) {
        std::vector<int> s;
        for (int i : idx) s.push_back(numeri[static_cast<std::size_t>(i)]);
        // A subset lacking a fixed number is skipped, because the guarantee is promised only when
        // the fixed numbers are drawn.
        bool conFisse = true;
        for (int f : fisse) conFisse = conFisse && std::count(s.begin(), s.end(), f) == 1;
        if (conFisse) {
            bool ok = false;
            for (const Colonna& c : cols) {
                int k = 0;
                for (int x : s) k += std::count(c.begin(), c.end(), x) > 0;
                // One column with t hits settles the subset. Hits spread over several columns do
                // not add up.
                if (k >= t) {
                    ok = true;
                    break;
                }
            }
            if (!ok) return false;
        }
        // Finds the rightmost index that can still grow; position i may reach n - m + i. With n =
        // 5 and m = 3, the list 0 3 4 has its last two at their limit, so the first becomes 1 and
        // the rest restart behind it: 1 2 3.
        int i = m - 1;
        while (i >= 0 && idx[static_cast<std::size_t>(i)] == n - m + i) --i;
        // No index can grow, so the last subset has been passed without a failure.
        if (i < 0) return true;
        ++idx[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < m; ++j)
            idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
    }
}

TEST(Orthogonal, BuiltSystemsMeetTheirGuaranteeAndEqualThePlainForm) {
    for (int n = 8; n <= 14; ++n)
        for (int codice = 1; codice <= 14; ++codice)
            for (int fisse : {0, 1, 2}) {
                const CodiceOrtogonaleInfo& g = kCodiciOrtogonali[static_cast<std::size_t>(codice)];
                // Keeps to the forecasts that need a built system, with fewer fixed numbers than
                // guaranteed points.
                if (fisse >= g.punti) continue;  // the catalogue's one column answers those
                SCOPED_TRACE(::testing::Message()
                             << n << " numbers, code " << codice << ", " << fisse << " fixed");
                Stati s{};
                std::vector<int> numeri, fissi;
                for (int i = 0; i < n; ++i) {
                    // Fourteen numbers end at 3 + 13 * 6 = 81, still on the board. The gaps would
                    // expose code that confuses a number with its position.
                    const int x = 3 + i * 6;  // spread over the board
                    numeri.push_back(x);
                    s[static_cast<std::size_t>(x)] = i < fisse ? 2 : 1;
                    if (i < fisse) fissi.push_back(x);
                }
                // The third argument is the column limit, and with 0 these builds must run to
                // completion.
                const SistemaOrtogonale a = costruisciOrtogonale(s, codice, 0);
                ASSERT_EQ(a.fine, FineOrtogonale::Completo);
                ASSERT_FALSE(a.colonne.empty());
                for (const Colonna& c : a.colonne) {
                    // Order is asserted first because adjacent_find compares neighbours only: it
                    // finds every repeat just when the column is sorted.
                    ASSERT_TRUE(std::is_sorted(c.begin(), c.end()));
                    ASSERT_EQ(std::adjacent_find(c.begin(), c.end()), c.end());
                    for (auto x : c) ASSERT_GE(s[x], 1);
                    for (int f : fissi) ASSERT_NE(std::find(c.begin(), c.end(), f), c.end());
                }
                // Judged by the brute-force check above, which shares nothing with the
                // construction.
                EXPECT_TRUE(garantisce(a.colonne, numeri, fissi, g.punti, g.numeri));
                // The direct form serves as reference: the same columns in the same order, not
                // merely the same number of them.
                const SistemaOrtogonale b = costruisciOrtogonaleDiretto(s, codice, 0);
                EXPECT_EQ(a.colonne, b.colonne);
                EXPECT_EQ(a.esaminate, b.esaminate);
                // The total depends on n and the numbers drawn, not on the fixed ones: eight
                // numbers taken three at a time give 56 with 0, 1 or 2 fixed.
                EXPECT_EQ(a.esaminate, binomiale(n, g.numeri));  // every subset counts once
                // A second run must repeat the columns exactly; the develop-now test relies on
                // this when it rebuilds its expected system.
                EXPECT_EQ(costruisciOrtogonale(s, codice, 0).colonne, a.colonne);
            }
}

TEST(Orthogonal, PackingKeepsTheLexicographicallyFirstColumnsSharingAtMostOne) {
    // Code 4 on ten numbers: the first combination, then only those sharing
    // at most one number with every kept one.
    Stati s{};
    for (int x = 1; x <= 10; ++x) s[static_cast<std::size_t>(x)] = 1;
    // Ten numbers leave packing a single column: another sharing at most one number with 1 to 6
    // would need five from 7 to 10, where there are four. That column holds 15 of the 45 pairs, so
    // the covering stage has to supply the rest.
    const SistemaOrtogonale a = costruisciOrtogonale(s, 4, 0);
    ASSERT_FALSE(a.colonne.empty());
    EXPECT_EQ(a.colonne.front(), (Colonna{1, 2, 3, 4, 5, 6}));
    // Every pair, the largest number's too, lies in a column.
    for (int x = 1; x <= 10; ++x)
        for (int y = x + 1; y <= 10; ++y) {
            bool ok = false;
            for (const Colonna& c : a.colonne)
                ok = ok || (std::count(c.begin(), c.end(), x) && std::count(c.begin(), c.end(), y));
            EXPECT_TRUE(ok) << x << "-" << y;
        }
}

TEST(Orthogonal, BuiltBranchStopAndFullStoreKeepNoColumn) {
    const Stati s = stati({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    FintoCatalogo cat;  // no orthogonal system: built
    // A stop at the first progress point.
    {
        std::stop_source fermo;
        int rapporti = 0;
        // The stop is requested from inside the callback. Exactly one report therefore proves that
        // the token is looked at before the next report is sent.
        auto sink = [&](const ProgressReport& p) {
            ++rapporti;
            EXPECT_GT(p.total, 0);
            fermo.request_stop();
        };
        EsitoSviluppo e = sviluppaOrtogonale(dati(s, 3), cat.fn(), sink, fermo.get_token());
        EXPECT_EQ(rapporti, 1);
        EXPECT_TRUE(e.interrotto);
        test::TempDataRoot root;
        Sessione ses(root.root());
        ses.MaxColonne = 100;
        // A non-zero count beforehand makes the zero expected after the stop meaningful.
        ses.sistema.NumColonne = 4;
        const TestiFinali t = applicaSviluppo(ses, std::move(e));
        EXPECT_EQ(t.stato, "Colonne finali = 0");
        EXPECT_EQ(ses.sistema.NumColonne, 0);
        EXPECT_EQ(ses.sistema.ColonneFinali, 0);
    }
    // A store of three columns.
    {
        DatiSviluppo r = dati(s, 3);
        // Three columns cannot be enough: sixteen numbers have 560 triples and a column holds 20,
        // so at least 28 are needed and the limit must be hit.
        r.MaxColonne = 3;
        EsitoSviluppo e = sviluppaOrtogonale(r, cat.fn());
        ASSERT_TRUE(e.interrotto);
        test::TempDataRoot root;
        Sessione ses(root.root());
        ses.MaxColonne = 3;
        const TestiFinali t = applicaSviluppo(ses, std::move(e));
        EXPECT_EQ(t.avvisoTitolo, "Interruzione calcolo:");
        EXPECT_EQ(t.avvisoRiga2, "È stato superato il numero di");
        EXPECT_EQ(t.avvisoRiga3, "colonne accettate: 3");
        EXPECT_EQ(t.avvisoRiga4, "Calcolo interrotto");
        // The columns found before the limit are dropped too: the count is 0, not 3.
        EXPECT_EQ(ses.sistema.NumColonne, 0);
    }
}

TEST(Orthogonal, DevelopNowBuildsTheSystemWithNothingInPlay) {
    test::TempDataRoot root;
    Sessione s(root.root());
    s.MaxColonne = 100000;
    // Eight numbers: the catalogue has no 2-if-3 table below nine, so the system is built.
    for (int x = 20; x < 28; ++x) s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(x)] = 1;
    // The code is set on the session's system, where sviluppaOra finds it and takes the orthogonal
    // road as its only step.
    s.sistema.CodiceOrtogonale = 12;  // 2 points if 3
    int rapporti = 0;
    const EsitoSviluppaOra esito = sviluppaOra(s, [&](const ProgressReport&) { ++rapporti; });
    ASSERT_FALSE(esito.interrotto);
    EXPECT_EQ(esito.passi, std::vector<PassoSviluppo>{PassoSviluppo::Ortogonale});
    // Built from the same numbers, code and limit, so count and first column must match what
    // sviluppaOra left in the session.
    const SistemaOrtogonale atteso =
        costruisciOrtogonale(s.sistema.StatoNumeriPronostico, 12, s.MaxColonne);
    ASSERT_GT(s.sistema.NumColonne, 0);
    EXPECT_EQ(s.sistema.NumColonne, static_cast<std::int32_t>(atteso.colonne.size()));
    EXPECT_EQ(s.sistema.ColonneFinali, s.sistema.NumColonne);
    // Column 1 of the session's store corresponds to element 0 of the vector.
    EXPECT_EQ(s.MatriceColonne_.leggi(1), atteso.colonne.front());
    EXPECT_EQ(s.sistema.TipoSistema, "Ortogonale Gar.2  con 3 Numeri");
    EXPECT_GT(rapporti, 0);
}

}  // namespace
}  // namespace klb
