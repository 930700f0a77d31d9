/*
 * Checks reduced systems from the stored name list to the current system, then the forecast
 * board's marking and random-fill rules. A name such as O6N07F1G33V01 is split into a table row,
 * matched to a forecast through its key N07F1, loaded into columns and finally adopted, and the
 * outcome code decides whether adoption writes anything. The cases share one convention: the state
 * array is indexed by the number itself, with 0 for unplayed, 1 for in play and 2 for fixed.
 */
#include <gtest/gtest.h>

#include "../testutil.h"
#include "core/base/settings.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/reduced/name_list.h"
#include "core/retail/counter_file.h"
#include "core/retail/forecast_panel.h"
#include "core/retail/immediate.h"
#include "core/system/forecast.h"  // the marking rule the boards share
#include "core/system/system_files.h"
#include "core/system/system_state.h"

using namespace klb;
using namespace klb::retail;

namespace {

// The fixed numbers are written second, so a number given in both lists ends up as 2.
StatiNumeri stati(std::initializer_list<int> inGioco, std::initializer_list<int> fisse = {}) {
    StatiNumeri s{};
    for (int n : inGioco) s[static_cast<std::size_t>(n)] = 1;
    for (int n : fisse) s[static_cast<std::size_t>(n)] = 2;
    return s;
}

}  // namespace

TEST(ImmediateList, KeyPartAndFittingEntries) {
    EXPECT_EQ(parteChiave({7, 1}), "N07F1");
    EXPECT_EQ(parteChiave({12, 0}), "N12F0");
    const std::vector<std::string> nomi = {
        "O6N07F1G33V01     12  ", "R5N07F1G44V01      9  ", "O6N08F1G33V01     20  ", "short",
        "R6N07F1G46V02      3  ",
    };
    auto elenco = caricaElencoRidotti(nomi);
    ASSERT_EQ(elenco.size(), 4u);  // entries of 10 characters or fewer are ignored
    // Row 0 is cut from O6N07F1G33V01: N07 gives "07", F1 gives "1", V01 gives "01", G33 becomes
    // "3 su 3 Num." and the leading O becomes "Ortogonale".
    EXPECT_EQ(elenco[0][0], "07");
    EXPECT_EQ(elenco[0][1], "1");
    EXPECT_EQ(elenco[0][2], "01");
    EXPECT_EQ(elenco[0][3], "3 su 3 Num.");
    EXPECT_EQ(elenco[0][4], " 12");
    EXPECT_EQ(elenco[0][7], "Ortogonale");
    EXPECT_EQ(elenco[3][7], "Ridotto");
    EXPECT_TRUE(rigaOrtogonale(elenco[0]));
    EXPECT_FALSE(rigaOrtogonale(elenco[3]));
    EXPECT_EQ(colonneRiga(elenco[0]), 12);
    EXPECT_EQ(colonneRiga(elenco[3]), 3);
    // The key alone does not decide the match: row 1 carries N07F1 too, but its name starts with
    // R5, so only rows 0 and 3 remain.
    auto c = ridottiCompatibili(elenco, "N07F1", false);
    EXPECT_TRUE(c.adatti);
    EXPECT_EQ(c.righe, (std::vector<std::size_t>{0, 3}));  // R5N07F1 is not a six-number system
    // Nothing fits: an empty forecast browses the real entries, a forecast of
    // fixed numbers only lists nothing.
    auto vuoto = ridottiCompatibili(elenco, "N00F0", true);
    EXPECT_FALSE(vuoto.adatti);
    EXPECT_EQ(vuoto.righe.size(), 4u);
    EXPECT_TRUE(ridottiCompatibili(elenco, "N00F2", false).righe.empty());
    // Sorting compares counts by value: as text " 9" would lead the descending order, yet " 20"
    // does. The rows move inside the list, so indexes returned by an earlier match no longer point
    // at the same rows.
    ordinaRighe(elenco, 4, true);
    EXPECT_EQ(elenco[0][4], " 20");
    ordinaRighe(elenco, 7, false);  // the unlabelled columns sort on the count
    EXPECT_EQ(elenco[0][4], " 3");
}

TEST(ImmediateList, EveryListedKeyResolvesOnAFittingForecast) {
    test::TempDataRoot d;
    const auto& nomi = elencoNomiRidotti();
    ASSERT_FALSE(nomi.empty());
    auto elenco = caricaElencoRidotti(nomi);
    // Without a minimum size the loop below could pass while checking next to nothing.
    ASSERT_GT(elenco.size(), 100u);
    for (const RigaRidotto& r : elenco) {
        const std::string& nome = r[5];
        const int n = std::stoi(nome.substr(3, 2)), f = nome[6] - '0';
        // A forecast has only the numbers 1 to 90, so a larger system cannot be laid out.
        if (n + f > 90) continue;
        StatiNumeri s{};
        // Fixed numbers take 1..f and the others f+1..f+n, so the groups never overlap: N07F1
        // marks 1 as fixed and 2 to 8 as in play.
        for (int k = 1; k <= f; ++k) s[static_cast<std::size_t>(k)] = 2;
        for (int k = f + 1; k <= f + n; ++k) s[static_cast<std::size_t>(k)] = 1;
        auto c = caricaRidotto(nome, r[7] == "Ortogonale", nome.substr(2, 5), s, d.root());
        ASSERT_EQ(c.esito, RidottoCaricato::Esito::Ok) << nome << " " << c.righe.size();
        // The name's count is padded with blanks on the left; they are stripped because to_string
        // writes none.
        EXPECT_EQ(std::to_string(c.colonne.size()),
                  nome.substr(14, 6).substr(nome.substr(14, 6).find_first_not_of(' ')))
            << nome;
        for (const Colonna& col : c.colonne)
            for (int k = 1; k <= f; ++k)
                EXPECT_NE(std::find(col.begin(), col.end(), k), col.end()) << nome;
    }
}

TEST(ImmediateLoad, RefusalsChangeNothing) {
    test::TempDataRoot d;
    auto s7 = stati({1, 2, 3, 4, 5, 6, 7});
    // The name needs eight numbers (N08) while the forecast key offers seven (N07), so the load is
    // refused with four lines of explanation and no columns.
    auto r = caricaRidotto("O6N08F0G22V01     14  ", true, "N07F0", s7, d.root());
    EXPECT_EQ(r.esito, RidottoCaricato::Esito::NonCompatibile);
    EXPECT_EQ(r.titolo, "Ridotto non compatibile:");
    ASSERT_EQ(r.righe.size(), 4u);
    EXPECT_TRUE(r.colonne.empty());
    auto x = caricaRidotto("R6N07F0G26V09", false, "N07F0", s7, d.root());  // no such system
    EXPECT_EQ(x.esito, RidottoCaricato::Esito::NonDisponibile);

    Impostazioni imp;
    SistemaCorrente sys;
    MatriceColonne m;
    TabelleCondizioni cond;
    FiltriSistema filtri;
    StatoPronostico p;
    sys.NomeSistema = "mio";
    // Set beforehand so that an adoption which wrongly wrote the refused result would show.
    sys.GaranziaSistema = 3;
    SistemaConFile sf{d.root(), imp, sys, m, 1000, cond, filtri};
    adottaRidotto(sf, p, r, s7, 2);
    EXPECT_EQ(sys.GaranziaSistema, 3);
    EXPECT_EQ(sys.NumColonne, 0);
    EXPECT_EQ(sys.SistemaModificato, 0);
}

TEST(ImmediateLoad, AdoptedOrthogonalSystemBecomesTheCurrentSystem) {
    test::TempDataRoot d;
    auto s = stati({5, 12, 40, 77, 80, 88, 89, 90, 1, 2});
    auto r = caricaRidotto("O6N10F0G33V01      10  ", true, "N10F0", s, d.root());
    ASSERT_EQ(r.esito, RidottoCaricato::Esito::Ok) << (r.righe.empty() ? "" : r.righe[0]);
    ASSERT_EQ(r.colonne.size(), 10u);
    for (const Colonna& c : r.colonne) {
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        // A number outside the forecast would have state 0 here, and a fixed one 2.
        for (std::uint8_t n : c) EXPECT_EQ(s[n], 1);  // only forecast numbers
    }
    Impostazioni imp;
    SistemaCorrente sys;
    MatriceColonne m;
    TabelleCondizioni cond;
    FiltriSistema filtri;
    StatoPronostico p;
    sys.NomeSistema = "mio";
    // The bundle refers to these locals rather than copying them, so they must outlive it, and the
    // checks read the adopted values straight from sys and m.
    SistemaConFile sf{d.root(), imp, sys, m, 1000, cond, filtri};
    adottaRidotto(sf, p, r, s, 4);
    EXPECT_EQ(sys.NumColonne, 10);
    EXPECT_EQ(sys.ColonneFinali, sys.NumColonne);
    EXPECT_EQ(sys.CodiceOrtogonale, 3);  // 3 if 3
    EXPECT_EQ(sys.GaranziaSistema, 3);
    EXPECT_EQ(sys.TipoSviluppo, 4);
    EXPECT_EQ(sys.QuoteSistema, 4);
    EXPECT_EQ(sys.NomeSistema, "mio");
    EXPECT_EQ(sys.TipoSistema, "Ridotto Gar. di 1 '3' con 3 N\xC2\xB0");
    EXPECT_EQ(sys.StatoNumeriPronostico[90], 1);
    // The matrix counts columns from 1, the loaded vector from 0.
    EXPECT_EQ(m.leggi(1), r.colonne[0]);
    // With a fixed number it stands in every column.
    auto f = stati({5, 12, 40, 77, 80, 88, 89}, {3});
    // The bare name, without the padded column count, is enough to load a system.
    auto g = caricaRidotto("O6N07F1G12V01", true, "N07F1", f, d.root());
    ASSERT_EQ(g.esito, RidottoCaricato::Esito::Ok);
    // Looking at the first place suffices because 3 is lower than the other forecast numbers,
    // which start at 5, and columns come sorted.
    for (const Colonna& c : g.colonne) EXPECT_EQ(c[0], 3);
}

TEST(ImmediateOutputs, RecordAndBlock) {
    RidottoCaricato r;
    r.esito = RidottoCaricato::Esito::Ok;
    r.t = 4, r.m = 5, r.vincenti = 1, r.ortogonale = true;
    r.colonne = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 12}};
    DatiVendita d;
    d.stati = stati({1, 2, 3, 4, 5, 12});
    d.nome = 41, d.quote = 3, d.costo = "2,00";
    auto rec = recordCedolinaRidotto(r, d);
    EXPECT_EQ(rec.descrizione, "Ridotto Gar. di 1 '4' con 5 N\xC2\xB0");
    EXPECT_EQ(rigaConteggi(rec.conteggi), " 6  2  0  4  0  41  3  0  0 ");
    auto b = bloccoRidotto(r, d);
    EXPECT_EQ(b.testa.descrizione, "Ortogonale Garanzia 4");
    // Same counters as the slip record except the seventh, where the slip carries the 3 from
    // d.quote and the block has 0.
    EXPECT_EQ(rigaConteggi(b.testa.conteggi), " 6  2  0  4  0  41  0  0  0 ");
    ASSERT_EQ(b.corpo.size(), 2u);
    // Each number brings its own leading blank and another blank separates them, so 12 follows two
    // blanks instead of being aligned to a width.
    EXPECT_EQ(b.corpo[1], " 1  2  3  4  5  12");
    EXPECT_EQ(descrizioneBlocco(false, 5), "Ridotto Garanzia 5");
    struct Caso {
        int t, m, codice;
    };
    // A pair with no code of its own, here 3 if 6, gives 0.
    for (const Caso& c :
         {Caso{5, 5, 1}, Caso{2, 3, 12}, Caso{4, 5, 5}, Caso{2, 2, 4}, Caso{3, 6, 0}})
        EXPECT_EQ(codiceOrtogonaleDi(c.t, c.m), c.codice) << c.t << c.m;
}

TEST(ForecastBoard, MarkingRuleKeysAndTypingOrder) {
    struct Caso {
        int prima, modo, fisseGia, dopo;
    };
    // With four numbers fixed elsewhere (limit 4) a fixed mark is refused.
    const Caso casi[] = {
        {0, 5, 0, 1}, {1, 5, 0, 0}, {2, 5, 0, 0}, {0, 0, 0, 2}, {1, 0, 0, 0}, {0, 0, 4, 0},
        {2, 0, 0, 0}, {2, 1, 0, 1}, {0, 2, 4, 0}, {1, 2, 0, 2}, {1, 2, 4, 1}, {2, 3, 0, 0},
    };
    // Modes 0 and 5 toggle: an unmarked number becomes 2 or 1, a marked one goes back to 0. A
    // refused fixed mark leaves the old state, so {1, 2, 4, 1} stays 1.
    for (const Caso& c : casi) {
        StatiNumeri s{};
        // The numbers already fixed sit at 80 to 83, clear of the tested number 10.
        for (int k = 0; k < c.fisseGia; ++k) s[static_cast<std::size_t>(80 + k)] = 2;
        s[10] = c.prima;
        applicaAzione(s, c.modo, 10, 4);
        EXPECT_EQ(s[10], c.dopo) << c.prima << " mode " << c.modo << " fixed " << c.fisseGia;
    }
    // Either letter case is accepted, and the codes match the modes applied above; -1 means the
    // key has no action.
    EXPECT_EQ(klb::azioneDaTasto(U's'), 1);
    EXPECT_EQ(klb::azioneDaTasto(U'F'), 2);
    EXPECT_EQ(klb::azioneDaTasto(U'\b'), 3);
    EXPECT_EQ(klb::azioneDaTasto(U'x'), -1);
    EXPECT_EQ(klb::numeroSeguente(90), 1);
    EXPECT_EQ(klb::numeroSeguente(10), 11);
    // Quantities are capped at 90, and empty text counts as 0.
    for (auto [t, v] : std::vector<std::pair<std::string, int>>{
             {"95", 90}, {"0", 0}, {"", 0}, {"45", 45}, {"7", 7}})
        EXPECT_EQ(quantitaDaTesto(t), v) << t;
}

TEST(ForecastBoard, RandomForecastKeepsTheFixedNumbers) {
    StatiNumeri s = stati({1, 2, 3}, {10, 20, 30, 40});
    // The 10 asked for are numbers in play, on top of the four fixed ones.
    ASSERT_TRUE(pronosticoCasuale(s, 10, 99));
    auto c = contaPronostico(s);
    EXPECT_EQ(c.inGioco, 10);
    EXPECT_EQ(c.fisse, 4);
    EXPECT_EQ(s[40], 2);
    StatiNumeri t = stati({}, {1, 2, 3});
    // 88 plus the three fixed would make 91 numbers, so the request is refused and the forecast
    // stays as it was.
    EXPECT_FALSE(pronosticoCasuale(t, 88, 1));
    EXPECT_EQ(contaPronostico(t).giocati(), 3);
    StatiNumeri tutti{};
    // Multiples of ten are fixed, giving 9 fixed and 81 in play with none free. Adding therefore
    // fails, and removing one takes it from those in play, leaving 80.
    for (int n = 1; n <= 90; ++n) tutti[static_cast<std::size_t>(n)] = n % 10 == 0 ? 2 : 1;
    EXPECT_FALSE(aggiungiCasuale(tutti, 1));
    ASSERT_TRUE(togliCasuale(tutti, 1));
    EXPECT_EQ(contaPronostico(tutti).fisse, 9);
    EXPECT_EQ(contaPronostico(tutti).inGioco, 80);
}
