// The scheme file, grid editing, the numbers used around a cell, the
// computer filling and the frequency choice.
#include <gtest/gtest.h>

#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/crossword/crossword_testutil.h"
#include "core/crossword/editing.h"
#include "core/crossword/filling.h"
#include "core/crossword/line_systems.h"
#include "core/crossword/scheme.h"
#include "core/crossword/scheme_settings.h"
#include "core/system/system_state.h"
#include "core/testutil.h"

namespace klb {
namespace {

TEST(CrosswordScheme, RoundTripAndLayout) {
    test::TempDataRoot root;
    StatoCruciverba g = test::grigliaDistinta(6, 6);
    g.imposta(2, 3, 237);
    g.imposta(4, 4, 112);
    g.GaranzieCruciverba = {0, 1, 2, 3, 4, 5, 0};
    g.TipoSistemaCruciverba[80] = 6;
    g.ModoCruciverba = 3;
    g.DiagPrincipali = 1;
    g.EliminaColonneUguali = 1;
    g.QuoteSistema = 25;
    g.SelezioneCasuale[8][9] = 2;
    g.SelezioneCasuale[0][0] = 1;
    g.Slider = {10, 20, 30};
    g.HScrQuota = 7;
    ASSERT_EQ(scriviSchema(root.root(), g, "prova"), "");
    const auto righe = readTextLines(root.root().resolve("andor\\prova.sck"));
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 107u);
    EXPECT_EQ((*righe)[0], " 6  6 ");
    RecordReader r3({(*righe)[2]});
    int valori = 0;
    while (r3.nextInt()) ++valori;
    EXPECT_EQ(valori, 37);
    EXPECT_EQ((*righe)[2].substr((*righe)[2].size() - 3), " 3 ");  // the mode ends line 3
    EXPECT_EQ((*righe)[106], "0");

    StatoCruciverba letto;
    ASSERT_EQ(leggiSchema(root.root(), "prova", letto), "");
    EXPECT_EQ(letto.GrigliaCruciverba, g.GrigliaCruciverba);
    EXPECT_EQ(letto.GaranzieCruciverba, g.GaranzieCruciverba);
    EXPECT_EQ(letto.TipoSistemaCruciverba, g.TipoSistemaCruciverba);
    EXPECT_EQ(letto.TipoSistemaCruciverba[0], 0);
    EXPECT_EQ(letto.ModoCruciverba, 3);
    EXPECT_EQ(letto.DiagPrincipali, 1);
    EXPECT_EQ(letto.EliminaColonneUguali, 1);
    EXPECT_EQ(letto.QuoteSistema, 25);
    EXPECT_EQ(letto.SelezioneCasuale, g.SelezioneCasuale);
    EXPECT_EQ(letto.Slider, g.Slider);
    EXPECT_EQ(letto.HScrQuota, 7);
    EXPECT_EQ(letto.NomeSchemaCruciverba, "prova");
    EXPECT_EQ(letto.CruciverbaDaSviluppare, 1);
}

TEST(CrosswordScheme, CorrectionsAndRefusals) {
    StatoCruciverba g = test::grigliaDistinta(6, 6);
    std::string t = testoSchema(g);
    auto righe = splitLines(t);
    auto unisci = [](const std::vector<std::string>& v, std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n && i < v.size(); ++i) s += v[i] + "\r\n";
        return s;
    };
    // Shares 0 read as 1, a selection state of 3 as 0, a slider of 95 is ignored.
    auto v = righe;
    v[6] = " 0 ";
    v[7] = " 3 ";
    v[97] = " 95  5  5 ";
    StatoCruciverba a;
    a.Slider = {1, 1, 1};
    ASSERT_EQ(leggiSchemaDaTesto(unisci(v, v.size()), a), "");
    EXPECT_EQ(a.QuoteSistema, 1);
    EXPECT_EQ(a.SelezioneCasuale[0][0], 0);
    EXPECT_EQ(a.Slider, (std::array<std::int32_t, 3>{1, 5, 5}));

    // Refused, the scheme untouched: empty, cut after line 2, cut after the
    // class kinds, a size beyond the grid, a number 95 in a cell, a letter.
    StatoCruciverba b = test::grigliaDistinta(7, 7);
    const auto prima = b.GrigliaCruciverba;
    auto cella95 = righe;
    cella95[2].replace(0, 3, " 95");
    auto lettera = righe;
    lettera[1] = " 0  x  0  0  0 ";
    for (const std::string& bad :
         {std::string(), unisci(righe, 2), unisci(righe, 4), std::string(" 46  6 \r\n"),
          unisci(cella95, 107), unisci(lettera, 107)}) {
        EXPECT_NE(leggiSchemaDaTesto(bad, b), "") << bad.substr(0, 30);
        EXPECT_EQ(b.GrigliaCruciverba, prima);
        EXPECT_EQ(b.GrigliaRighe, 7);
    }
    test::TempDataRoot root;
    test::writeFile(root.root().resolve("andor\\rotto.sck"), unisci(righe, 2));
    const std::string e = leggiSchema(root.root(), "rotto", b);
    EXPECT_NE(e.find("rotto.sck"), std::string::npos) << e;
}

TEST(CrosswordScheme, FirstFreeNameListAndDelete) {
    test::TempDataRoot root;
    StatoCruciverba g = test::grigliaDistinta(6, 8);
    EXPECT_EQ(nuovoNomeSchema(root.root()), "klb0");
    ASSERT_EQ(scriviSchema(root.root(), g, "klb0"), "");
    ASSERT_EQ(scriviSchema(root.root(), g, "klb2"), "");
    EXPECT_EQ(nuovoNomeSchema(root.root()), "klb1");
    test::writeFile(root.root().resolve("andor\\Grande.SCK"), " 9  12 \r\n");
    test::writeFile(root.root().resolve("andor\\vuoto.sck"), "");
    test::writeFile(root.root().resolve("andor\\rifiuti.sck"),
                    std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    // Damaged files are listed with what is wrong, so they can be deleted.
    const auto l = elencoSchemi(root.root());
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].nome, "grande");
    EXPECT_EQ(l[0].righe, 9);
    EXPECT_EQ(l[0].errore, "file interrotto prima di: garanzie");
    EXPECT_EQ(l[1].colonne, 8);
    EXPECT_EQ(l[1].errore, "");
    EXPECT_EQ(l[3].nome, "rifiuti");
    EXPECT_EQ(l[3].righe, 0);
    EXPECT_EQ(l[3].errore.rfind("valore non numerico", 0), 0u) << l[3].errore;
    EXPECT_EQ(l[4].nome, "vuoto");
    EXPECT_EQ(l[4].errore, "file vuoto");
    EXPECT_EQ(eliminaSchema(root.root(), "vuoto"), "");
    EXPECT_EQ(elencoSchemi(root.root()).size(), 4u);
    ASSERT_TRUE(anteprimaSchema(root.root(), "klb2"));
    EXPECT_FALSE(anteprimaSchema(root.root(), "grande"));
    EXPECT_EQ(eliminaSchema(root.root(), "klb0"), "");
    EXPECT_EQ(eliminaSchema(root.root(), "klb0"), "");
    EXPECT_EQ(nuovoNomeSchema(root.root()), "klb0");
    EXPECT_NE(scriviSchema(root.root(), g, "../fuori"), "");
    EXPECT_NE(eliminaSchema(root.root(), "../klb2"), "");
}

TEST(CrosswordScheme, RandomSelectionFile) {
    test::TempDataRoot root;
    StatoCruciverba g;
    g.SelezioneCasuale[1][2] = 2;
    g.Slider = {3, 4, 5};
    g.HScrQuota = 9;
    ASSERT_TRUE(scriviSelezioneCasuale(root.root(), g, 12));
    const auto righe = readTextLines(root.root().resolve("andor\\casual.txt"));
    ASSERT_EQ(righe->size(), 92u);
    EXPECT_EQ((*righe)[90], " 3  4  5 " + std::string(5, ' ') + " 12 ");
    StatoCruciverba h;
    std::int32_t quote = 1;
    leggiSelezioneCasuale(root.root(), h, quote);
    EXPECT_EQ(h.SelezioneCasuale, g.SelezioneCasuale);
    EXPECT_EQ(h.Slider, g.Slider);
    EXPECT_EQ(quote, 12);
    EXPECT_EQ(h.HScrQuota, 9);
    // A scroll bar of 2000 reads as 1.
    std::string bad;
    for (int k = 0; k < 90; ++k) bad += " 0 \r\n";
    test::writeFile(root.root().resolve("andor\\casual.txt"), bad + " 0  0  0  1 \r\n 2000 \r\n");
    leggiSelezioneCasuale(root.root(), h, quote);
    EXPECT_EQ(h.HScrQuota, 1);
}

// Cells along one row of a 6 x 8 grid; the rest empty.
StatoCruciverba riga(std::initializer_list<int> valori) {
    StatoCruciverba g = test::griglia(6, 8, [](int, int) { return 0; });
    int c = 0;
    for (int v : valori) g.imposta(0, c++, v);
    return g;
}

TEST(CrosswordEditing, FixedLimitAndUsedNumbers) {
    // A segment of four cells between black cells holding three fixed
    // numbers refuses a fourth, although too short for a line system.
    StatoCruciverba g = riga({200, 101, 102, 103, 0, 200, 0, 0});
    EXPECT_FALSE(inserisciNumero(g, 0, 4, 50, true).cambiato);
    EXPECT_TRUE(inserisciNumero(g, 0, 4, 50, false).cambiato);
    // Beyond the black cell the row is another segment.
    EXPECT_TRUE(inserisciNumero(g, 0, 6, 51, true).cambiato);
    // A number of the segment is refused; the same number beyond the black cell is not.
    EXPECT_FALSE(inserisciNumero(g, 0, 4, 1, false).cambiato);
    EXPECT_TRUE(inserisciNumero(g, 0, 7, 1, false).cambiato);
    // Placing the value a cell holds changes nothing and does not move on.
    const EsitoInserimento uguale = inserisciNumero(g, 0, 4, 50, false);
    EXPECT_FALSE(uguale.cambiato);
    EXPECT_FALSE(uguale.avanza);

    // Kind change of the cell's own number: 12 in play becomes 112 and back.
    StatoCruciverba k = riga({12, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(inserisciNumero(k, 0, 0, 12, true).cambiato);
    EXPECT_EQ(k.cellaValore(0, 0), 112);
    EXPECT_TRUE(inserisciNumero(k, 0, 0, 12, false).cambiato);
    EXPECT_EQ(k.cellaValore(0, 0), 12);

    // Used numbers: empty cells do not break a line; the line visited last wins.
    StatoCruciverba u = riga({200, 5, 0, 17, 200, 0, 0, 0});
    u.imposta(3, 2, 105);
    const NumeriUsati n = numeriUsati(u, 0, 2);
    EXPECT_EQ(n[17], 1);
    EXPECT_EQ(n[5], 2);  // in play in the row, fixed in the column
    EXPECT_EQ(numeriUsati(u, 0, 6)[5], 0);
}

TEST(CrosswordEditing, NumberRepeatedInALine) {
    // 6 x 6 of distinct lines: 4 stands at (0, 1), 1 at (0, 0).
    struct Caso {
        const char* cosa;
        std::vector<std::array<int, 3>> celle;  // row, column, value
        int diagPrincipali;
        std::optional<std::array<int, 5>> atteso;  // number, cell, other cell
    };
    const Caso casi[] = {
        {"none", {}, 0, std::nullopt},
        {"in a column", {{3, 1, 4}}, 0, std::array{4, 0, 1, 3, 1}},
        {"fixed counts too", {{3, 1, 104}}, 0, std::array{4, 0, 1, 3, 1}},
        {"beyond a black cell", {{3, 1, 4}, {2, 1, 200}}, 0, std::nullopt},
        {"a main diagonal switched off", {{5, 5, 1}}, 0, std::nullopt},
        {"a main diagonal switched on", {{5, 5, 1}}, 1, std::array{1, 0, 0, 5, 5}},
    };
    for (const Caso& k : casi) {
        StatoCruciverba g = test::grigliaDistinta(6, 6);
        g.DiagPrincipali = static_cast<std::uint8_t>(k.diagPrincipali);
        for (const auto& [r, c, v] : k.celle) g.imposta(r, c, v);
        const auto x = numeroRipetuto(g);
        ASSERT_EQ(x.has_value(), k.atteso.has_value()) << k.cosa;
        if (x)
            EXPECT_EQ((std::array{x->numero, x->riga, x->colonna, x->rigaAltra, x->colonnaAltra}),
                      *k.atteso)
                << k.cosa;
    }
}

TEST(CrosswordEditing, SecondaryDiagonalSegmentsOfSixCells) {
    // 8 x 8, secondary diagonals on: the down-right diagonal from (0, 2) has
    // six cells, from (0, 3) five. Three fixed numbers on each.
    StatoCruciverba g = test::griglia(8, 8, [](int, int) { return 0; });
    g.DiagSecondarie = 1;
    for (int k = 0; k < 3; ++k) {
        g.imposta(k, 2 + k, 110 + k);
        g.imposta(k, 3 + k, 120 + k);
    }
    EXPECT_FALSE(inserisciNumero(g, 4, 6, 60, true).cambiato);  // on the six-cell diagonal
    EXPECT_TRUE(inserisciNumero(g, 4, 7, 61, true).cambiato);   // on the five-cell one
}

TEST(CrosswordEditing, BlackEmptyAndAdvance) {
    StatoCruciverba g = riga({137, 37, 0, 200, 0, 0, 0, 0});
    EXPECT_TRUE(anneriscCella(g, 0, 0));
    EXPECT_TRUE(anneriscCella(g, 0, 1));
    EXPECT_TRUE(anneriscCella(g, 0, 2));
    EXPECT_FALSE(anneriscCella(g, 0, 3));
    EXPECT_EQ(g.cellaValore(0, 0), 237);
    EXPECT_EQ(g.cellaValore(0, 1), 237);
    EXPECT_EQ(g.cellaValore(0, 2), 200);
    svuotaCella(g, 0, 0);
    EXPECT_EQ(g.cellaValore(0, 0), 0);
    // Advance: past black cells, from the end of a row to the next, round to (0, 0).
    EXPECT_EQ(cellaSuccessiva(g, 0, 0), (std::pair<int, int>{0, 4}));
    EXPECT_EQ(cellaSuccessiva(g, 0, 7), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(cellaSuccessiva(g, 5, 7), (std::pair<int, int>{0, 0}));
    StatoCruciverba nero = test::griglia(6, 6, [](int, int) { return 200; });
    EXPECT_EQ(cellaSuccessiva(nero, 2, 2), (std::pair<int, int>{2, 2}));
    // Resizing empties what falls outside.
    StatoCruciverba d = test::grigliaDistinta(8, 8);
    ridimensiona(d, 7, 9);
    EXPECT_EQ(d.cellaValore(7, 0), 0);
    EXPECT_EQ(d.cellaValore(0, 8), 0);
    ridimensiona(d, 3, 40);
    EXPECT_EQ(d.GrigliaRighe, 6);
    EXPECT_EQ(d.GrigliaColonne, 25);
}

TEST(CrosswordFilling, EmptySelectionStopsAfter1301Draws) {
    StatoCruciverba g = test::grigliaDistinta(6, 6);
    g.imposta(1, 1, 200);
    PortableRandom rnd;
    const EsitoRiempimento e = riempiGriglia(g, ModoRiempimento::Pronostico, {}, rnd);
    EXPECT_FALSE(e.completo);
    EXPECT_EQ(e.estrazioni, 1301);
    EXPECT_FALSE(grigliaConNumeri(g));
    EXPECT_EQ(g.cellaValore(1, 1), 200);
}

TEST(CrosswordFilling, FillsWithoutRepeatsAndFixedFirst) {
    StatoCruciverba g = test::griglia(8, 8, [](int r, int c) { return r == c ? 200 : 0; });
    for (auto& r : g.SelezioneCasuale) r.fill(1);
    g.SelezioneCasuale[0][6] = 2;  // 7 fixed
    PortableRandom rnd;
    const EsitoRiempimento e = riempiGriglia(g, ModoRiempimento::Vuote, {}, rnd);
    ASSERT_TRUE(e.completo);
    EXPECT_TRUE(grigliaCompleta(g));
    EXPECT_EQ(g.cellaValore(0, 1), 107);  // the first empty cell takes the fixed number
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (g.cellaValore(r, c) < 200) {
                StatoCruciverba senza = g;
                const int v = g.cellaValore(r, c);
                senza.imposta(r, c, 0);
                EXPECT_EQ(numeriUsati(senza, r, c)[static_cast<std::size_t>(v > 100 ? v - 100 : v)],
                          0)
                    << r << "," << c;
            }
    // The same starting state fills the same grid.
    StatoCruciverba h = test::griglia(8, 8, [](int r, int c) { return r == c ? 200 : 0; });
    h.SelezioneCasuale = g.SelezioneCasuale;
    PortableRandom rnd2;
    riempiGriglia(h, ModoRiempimento::Vuote, {}, rnd2);
    EXPECT_EQ(h.GrigliaCruciverba, g.GrigliaCruciverba);
    // "RC" on a full grid ends complete at once.
    EXPECT_TRUE(riempiGriglia(h, ModoRiempimento::Vuote, {}, rnd2).completo);
}

TEST(CrosswordFrequency, SkipsTiesAndEmptyArchive) {
    for (auto [n, salto] : std::vector<std::pair<int, int>>{{1, 46},
                                                            {2, 45},
                                                            {3, 44},
                                                            {5, 44},
                                                            {10, 41},
                                                            {11, 40},
                                                            {20, 36},
                                                            {30, 31},
                                                            {45, 24},
                                                            {60, 16},
                                                            {88, 2},
                                                            {89, 0},
                                                            {90, 0}})
        EXPECT_EQ(saltoMediaFrequenza(n), salto) << n;

    // Number k drawn k times for k = 1..90 (ties broken by the lower number).
    std::vector<Colonna> estr;
    for (int k = 1; k <= 90; ++k)
        for (int t = 0; t < k; ++t) estr.push_back({static_cast<std::uint8_t>(k), 0, 0, 0, 0, 0});
    const auto M = static_cast<std::int32_t>(estr.size());
    SelezioneNumeri fisse{};
    fisse[0][0] = 2;  // 1 fixed
    const SelezioneNumeri s = sceltaPerFrequenza(estr, M, fisse, 2, 10, 2);
    auto preso = [&](int n) {
        return s[static_cast<std::size_t>((n - 1) / 10)][static_cast<std::size_t>((n - 1) % 10)];
    };
    EXPECT_EQ(preso(1), 2);
    EXPECT_EQ(preso(90), 1);
    EXPECT_EQ(preso(89), 1);
    EXPECT_EQ(preso(2), 1);  // least frequent among the rest
    EXPECT_EQ(preso(3), 1);
    // Medium: skip 41 of the free numbers 2..90 by count, then ten: 43..52.
    for (int n = 43; n <= 52; ++n) EXPECT_EQ(preso(n), 1) << n;
    EXPECT_EQ(preso(42), 0);
    EXPECT_EQ(preso(53), 0);

    // No draw: nothing is chosen, and a fixed 90 stays fixed.
    SelezioneNumeri f90{};
    f90[8][9] = 2;
    const SelezioneNumeri vuota = sceltaPerFrequenza({}, 0, f90, 5, 5, 5);
    EXPECT_EQ(vuota[8][9], 2);
    int scelti = 0;
    for (const auto& r : vuota)
        for (auto v : r) scelti += v == 1;
    EXPECT_EQ(scelti, 0);

    SelezioneNumeri tre{};
    EXPECT_TRUE(sceltaAmmessa(tre, 30, 30, 30));
    EXPECT_FALSE(sceltaAmmessa(tre, 30, 30, 31));
    modificaCellaCasuale(tre, 0, 0, 4);
    EXPECT_FALSE(sceltaAmmessa(tre, 30, 30, 30));
}

TEST(CrosswordFrequency, SelectionGridEditing) {
    SelezioneNumeri s{};
    for (int c = 0; c < 3; ++c) modificaCellaCasuale(s, 0, c, 2);
    EXPECT_EQ(fisseSelezione(s), 3);
    modificaCellaCasuale(s, 1, 0, 4);  // "F" with three fixed: unchanged
    EXPECT_EQ(s[1][0], 0);
    modificaCellaCasuale(s, 1, 0, 2);  // a right click with three fixed clears
    EXPECT_EQ(s[1][0], 0);
    modificaCellaCasuale(s, 1, 1, 0);
    EXPECT_EQ(s[1][1], 1);
    modificaCellaCasuale(s, 1, 1, 0);
    EXPECT_EQ(s[1][1], 0);
}

// A refused setting changes nothing, not even the mark of a scheme to develop;
// an accepted one marks it.
TEST(CrosswordSettings, RangesAndTheDevelopmentMark) {
    struct Caso {
        int modo, direzione, riga, tipo;
        bool garanzia, classe;
    } casi[] = {
        {3, 1, 1, 0, true, true},    {3, 5, 80, 6, true, true},  {3, 0, 0, 3, false, false},
        {3, 6, 81, 3, false, false}, {3, 2, 2, 7, false, false}, {3, 2, 2, -1, false, false},
        {2, 2, 2, 3, true, false},  // a class kind only in "Avanzata"
    };
    for (const Caso& c : casi) {
        StatoCruciverba g;
        g.ModoCruciverba = static_cast<std::int16_t>(c.modo);
        g.CruciverbaDaSviluppare = 0;
        EXPECT_EQ(impostaGaranzia(g, c.direzione, c.tipo), c.garanzia)
            << c.direzione << " " << c.tipo;
        EXPECT_EQ(g.CruciverbaDaSviluppare, c.garanzia ? 1 : 0);
        if (c.garanzia)
            EXPECT_EQ(g.GaranzieCruciverba[static_cast<std::size_t>(c.direzione)], c.tipo);
        g.CruciverbaDaSviluppare = 0;
        EXPECT_EQ(impostaTipoClasse(g, c.riga, c.tipo), c.classe) << c.riga << " " << c.tipo;
        EXPECT_EQ(g.CruciverbaDaSviluppare, c.classe ? 1 : 0);
    }
    StatoCruciverba g;
    g.CruciverbaDaSviluppare = 0;
    g.ColonneUgualiEliminate = 12;
    impostaEliminaUguali(g, true);
    EXPECT_EQ(g.EliminaColonneUguali, 1);
    EXPECT_EQ(g.ColonneUgualiEliminate, 0);
    EXPECT_EQ(g.CruciverbaDaSviluppare, 1);
    g.CruciverbaDaSviluppare = 0;
    impostaDiagonali(g, false, true);
    EXPECT_EQ(g.DiagSecondarie, 1);
    EXPECT_EQ(g.DiagPrincipali, 0);
    EXPECT_EQ(g.CruciverbaDaSviluppare, 1);
    SistemaCorrente s;
    impostaQuote(g, s, 40);
    EXPECT_EQ(s.QuoteSistema, 40);
    EXPECT_EQ(g.QuoteSistema, 40);
    EXPECT_EQ(g.HScrQuota, 40);
}

}  // namespace
}  // namespace klb
