#include <gtest/gtest.h>

#include <map>

#include "../testutil.h"
#include "core/analysis/scrutiny.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/print/slip_run.h"
#include "core/reduced/name_list.h"
#include "core/retail/automatic.h"
#include "core/retail/forecast_panel.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

using namespace klb;
using namespace klb::retail;

namespace {

StatiNumeri stati(std::initializer_list<int> inGioco, std::initializer_list<int> fisse = {}) {
    StatiNumeri s{};
    for (int n : inGioco) s[static_cast<std::size_t>(n)] = 1;
    for (int n : fisse) s[static_cast<std::size_t>(n)] = 2;
    return s;
}

StatiNumeri primi(int quanti, std::initializer_list<int> fisse = {}) {
    StatiNumeri s{};
    for (int n = 1; n <= quanti; ++n) s[static_cast<std::size_t>(n)] = 1;
    for (int n : fisse) s[static_cast<std::size_t>(n)] = 2;
    return s;
}

std::vector<int> giocati(const StatiNumeri& s, int stato) {
    std::vector<int> out;
    for (int n = 1; n <= 90; ++n)
        if (s[static_cast<std::size_t>(n)] == stato) out.push_back(n);
    return out;
}

// A catalogue of hand-made systems by key.
Catalogo catalogo(std::map<std::string, std::vector<std::string>> sistemi) {
    return [sistemi](std::string_view codice, int) {
        RisultatoRidotto r;
        auto it = sistemi.find(std::string(codice));
        if (it == sistemi.end()) return r;
        r.esito = EsitoRidotto::Trovato;
        r.TabellaRidotto = it->second;
        r.conteggio = static_cast<std::int32_t>(it->second.size());
        r.codice = it->first;
        return r;
    };
}

// `n` columns over positions 1..6 (all alike: only the count matters).
std::vector<std::string> colonne(int n) { return std::vector<std::string>(n, "1 2 3 4 5 6"); }

}  // namespace

TEST(StatisticalForecast, BandsRankByFrequencyTiesToTheLowest) {
    // Frequency of n is n: rank k in ascending frequency is number k.
    std::array<std::int32_t, 91> f{};
    for (int n = 1; n <= 90; ++n) f[static_cast<std::size_t>(n)] = n;
    StatiNumeri s{};
    pronosticoStatistico(s, f, 100, 0, 10, 0);
    std::vector<int> attesi;
    for (int n = 42; n <= 51; ++n) attesi.push_back(n);
    EXPECT_EQ(giocati(s, 1), attesi);  // the 41 least frequent skipped

    struct Caso {
        int a, s;
    };
    for (const Caso c : {Caso{9, 42}, {10, 41}, {11, 40}, {0, 46}, {89, 0}, {90, 0}})
        EXPECT_EQ(saltoMediaFrequenza(c.a), c.s) << c.a;

    // Equal frequencies: the most and least frequent bands both begin low;
    // a fixed number is kept and never chosen.
    f.fill(3);
    s = stati({50, 60}, {1});
    pronosticoStatistico(s, f, 10, 2, 0, 2);
    EXPECT_EQ(giocati(s, 2), std::vector<int>{1});
    EXPECT_EQ(giocati(s, 1), (std::vector<int>{2, 3, 4, 5}));

    // Sliders at 0: only the fixed numbers stay.
    s = stati({5, 6}, {7});
    pronosticoStatistico(s, f, 10, 0, 0, 0);
    EXPECT_EQ(giocati(s, 1), std::vector<int>{});
    EXPECT_EQ(giocati(s, 2), std::vector<int>{7});
}

TEST(StatisticalForecast, EmptySelectionTakesNothingAndAFixed90StaysFixed) {
    std::array<std::int32_t, 91> f{};
    StatiNumeri s = stati({}, {90});
    pronosticoStatistico(s, f, 0, 5, 5, 5);
    EXPECT_EQ(giocati(s, 1), std::vector<int>{});
    EXPECT_EQ(giocati(s, 2), std::vector<int>{90});
    // With counts all 0 over some draws the least band takes free numbers upward.
    s = StatiNumeri{};
    pronosticoStatistico(s, f, 4, 3, 0, 2);
    EXPECT_EQ(giocati(s, 1), (std::vector<int>{1, 2}));
}

TEST(CatalogueEntry, FieldsTotalsAndNames) {
    const auto v = leggiVoce("O6N10F1G23V01     42  ");
    EXPECT_EQ(v.codice, "O6N10F1G23V01");
    EXPECT_EQ(v.nonFisse, 10);
    EXPECT_EQ(v.fisse, 1);
    EXPECT_EQ(v.numeri(), 11);
    EXPECT_EQ(v.colonne, 42);
    EXPECT_EQ(tipoSistemaVoce(v), "Garanzia 2 Punti su 3");
    EXPECT_EQ(leggiVoce("short").colonne, 0);
    const auto testi = testiVoce("O6N10F1G23V01     42  ");
    EXPECT_EQ(testi.nonFisse, "10");
    EXPECT_EQ(testi.fisse, "1");
    EXPECT_EQ(testi.garanzia, "2  punti su  3  estratti");
    EXPECT_EQ(testi.vincite, "01");
    EXPECT_EQ(testi.nome, "O6N10F1G23V01     42  ");

    // Two copies of a 12-column entry and one of a 7-column entry.
    const std::vector<Richiesta> r = {{"R6N08F0G44V01     12  ", 2, 1},
                                      {"R6N07F0G45V01      7  ", 1, 2},
                                      {"R6N09F0G44V01     30  ", 0, 3}};
    const Totali t = totaliRichieste(r, 5);
    EXPECT_EQ(t.sistemi, 3);
    EXPECT_EQ(t.colonne, 31);
    // Each sistemino on slips of its own: 3 + 3 + 2, not 31 columns by 5.
    EXPECT_EQ(t.schede, 8);
    EXPECT_EQ(totaliRichieste(r, 12).schede, 3);  // custom slips of 12 columns
    EXPECT_EQ(totaliRichieste({}, 5).schede, 0);
    // The shop's run: 1000 sistemini of 14 columns, each cut 5 + 5 + 4.
    const Totali mille = totaliRichieste({{"R6N10F0G44V01     14  ", 1000, 1}}, 5);
    EXPECT_EQ(mille.schede, 3000);

    EXPECT_EQ(nomeSistemino("rex", 1), "rex1");
    EXPECT_EQ(nomeSistemino("", 2), "KLB2");
    EXPECT_EQ(nomeSistemino("   ", 3), "KLB3");
    EXPECT_EQ(nomeSistemino(" a ", 12), " a 12");
}

TEST(Sistemini, SameEveryRunAndEachDiffersByTheDifference) {
    const auto p = primi(30);
    const std::vector<Richiesta> r = {{"R6N08F0G44V01     12  ", 20, 1}};
    const auto a = generaSistemini(p, r, 3);
    const auto b = generaSistemini(p, r, 3);
    ASSERT_FALSE(a.fermato);
    ASSERT_EQ(a.sistemini.size(), 20u);
    for (std::size_t i = 0; i < a.sistemini.size(); ++i) {
        EXPECT_EQ(a.sistemini[i].giocati, b.sistemini[i].giocati);
        EXPECT_EQ(a.sistemini[i].numeri(), 8);
        EXPECT_TRUE(a.sistemini[i].fisse.vuoto());
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(differenza(a.sistemini[i], a.sistemini[j]), 3);
    }
    // A difference of 0 or less accepts every candidate.
    EXPECT_EQ(generaSistemini(primi(8), r, 0).sistemini.size(), 20u);
    EXPECT_EQ(generaSistemini(primi(8), r, -4).sistemini.size(), 20u);
}

TEST(Sistemini, DifferenceCountsStatesOfTheCandidate) {
    Sistemino a, b;
    for (int n : {1, 2, 3, 4, 5, 6}) a.giocati.aggiungi(n), b.giocati.aggiungi(n);
    EXPECT_EQ(differenza(a, b), 0);
    b.giocati = {};
    for (int n : {1, 2, 3, 4, 5}) b.giocati.aggiungi(n);
    b.fisse.aggiungi(6);
    EXPECT_EQ(differenza(a, b), 1);  // fixed in one, played in the other
    b.giocati.aggiungi(80);          // numbers only the other holds do not count
    EXPECT_EQ(differenza(a, b), 1);
}

TEST(Sistemini, FixedNumbersRotateAndFailuresStop) {
    // Entry with one fixed number: 8 free numbers plus the fixed one.
    const std::vector<Richiesta> r = {{"R6N08F1G44V01     12  ", 4, 1}};
    const auto e = generaSistemini(primi(20, {30, 61, 7}), r, 0);
    ASSERT_EQ(e.sistemini.size(), 4u);
    const int attese[] = {7, 30, 61, 7};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(e.sistemini[i].fisse.contiene(attese[i])) << i;
        EXPECT_EQ(e.sistemini[i].fisse.conta(), 1);
        EXPECT_EQ(e.sistemini[i].giocati.conta(), 8);  // none left short
    }
    // F = 0: the forecast's fixed numbers stay out.
    const auto senza = generaSistemini(primi(20, {30}), {{"R6N08F0G44V01     12  ", 3, 1}}, 0);
    for (const auto& s : senza.sistemini)
        EXPECT_FALSE(s.fisse.contiene(30) || s.giocati.contiene(30));

    struct Caso {
        StatiNumeri p;
        std::vector<Richiesta> r;
        int d;
        const char* titolo;
        std::size_t tenuti;
        bool primaCella;
    };
    const Caso casi[] = {
        // Eight free numbers needed, seven in play (fixed ones do not help).
        {primi(7, {40, 41}),
         {{"R6N08F0G44V01     12  ", 1, 1}},
         3,
         "Pronostico Insufficiente:",
         0,
         true},
        // Two fixed asked, one marked: the first entry's sistemini stay.
        {primi(20, {40}),
         {{"R6N08F0G44V01     12  ", 2, 1}, {"R6N06F2G44V01     3  ", 1, 2}},
         0,
         "Mancano le Fisse:",
         2,
         false},
        // A difference above N rejects everything after the first.
        {primi(30), {{"R6N08F0G44V01     12  ", 2, 1}}, 9, "Pronostico Insufficiente:", 1, false},
        // More than 1000 copies in all, over every entry.
        {primi(30),
         {{"R6N08F0G44V01     12  ", 600, 1}, {"R6N07F0G44V01     5  ", 401, 2}},
         0,
         "Max 1000:",
         0,
         false},
    };
    for (const Caso& c : casi) {
        const auto f = generaSistemini(c.p, c.r, c.d);
        EXPECT_TRUE(f.fermato) << c.titolo;
        EXPECT_EQ(f.avviso.titolo, c.titolo);
        EXPECT_EQ(f.sistemini.size(), c.tenuti) << c.titolo;
        EXPECT_EQ(f.primaCella, c.primaCella) << c.titolo;
    }
    EXPECT_EQ(generaSistemini(primi(30), {{"R6N08F0G44V01     12  ", 2, 1}}, 9).avviso.righe.back(),
              "O dininuire la differenza tra sistemini.");
}

TEST(SisteminoColumns, PositionsMappedFixedFirstAndCheckedAgainstTheKey) {
    Sistemino s;
    for (int n : {3, 7, 8, 12, 20, 33, 47}) s.giocati.aggiungi(n);
    for (int n : {5, 40}) s.fisse.aggiungi(n);
    const std::string voce = "R6N07F2G44V01      3  ";
    auto cat = catalogo({{"R6N07F2G44V01", {"1 2 3 4 5 6", "1 2 7 8 9 4", "1 2 3 9 6 8"}}});
    Avviso a;
    auto c = colonneSistemino(s, voce, cat, &a);
    ASSERT_TRUE(c) << a.titolo;
    ASSERT_EQ(c->size(), 3u);
    // 1, 2 -> 5, 40; 3, 7, 8 keep their numbers; 12, 20, 33, 47 take 4, 5, 6, 9.
    EXPECT_EQ((*c)[0], (Colonna{3, 5, 12, 20, 33, 40}));
    EXPECT_EQ((*c)[1], (Colonna{5, 7, 8, 12, 40, 47}));
    EXPECT_EQ((*c)[2], (Colonna{3, 5, 8, 33, 40, 47}));

    // Ten positions for nine numbers, or a key the catalogue lacks.
    for (auto bad :
         {catalogo({{"R6N07F2G44V01", {"1 2 3 4 5 6", "5 6 7 8 9 10"}}}), catalogo({})}) {
        Avviso m;
        EXPECT_FALSE(colonneSistemino(s, voce, bad, &m));
        EXPECT_EQ(m.titolo, "Ridotto manomesso:");
        EXPECT_EQ(m.righe.back(), "Nome ridotto = R6N07F2G44V01");
    }
    // One column: the fixed numbers then the smallest played ones, sorted.
    auto uno = colonneSistemino(s, voce, catalogo({{"R6N07F2G44V01", {"9 3 7 1 5 2"}}}));
    ASSERT_TRUE(uno);
    EXPECT_EQ(uno->front(), (Colonna{3, 5, 7, 8, 12, 40}));
}

TEST(SisteminoColumns, EveryCatalogueEntryResolvesOntoItsSistemino) {
    // A few real entries with and without fixed numbers: the lookup given F
    // must cover exactly the sistemino's numbers.
    test::TempDataRoot d;
    const auto& nomi = elencoNomiRidotti();
    int provati[2] = {0, 0};  // without and with fixed numbers
    for (const std::string& voce : nomi) {
        if (voce.size() < 11) continue;
        const auto v = leggiVoce(voce);
        const int k = v.fisse > 0;
        if (v.fisse > 3 || v.numeri() > 80 || provati[k] >= 8) continue;
        StatiNumeri p = primi(v.nonFisse + 3, {80, 81, 82});
        auto e = generaSistemini(p, {{voce, 1, 1}}, 0);
        ASSERT_EQ(e.sistemini.size(), 1u) << voce;
        Avviso a;
        auto c = colonneSistemino(e.sistemini[0], voce, catalogoAutomatici(d.root()), &a);
        if (!c && a.titolo.empty()) continue;
        ASSERT_TRUE(c) << voce << " " << a.righe.back();
        EXPECT_EQ(static_cast<std::int64_t>(c->size()), v.colonne) << voce;
        // Only the sistemino's numbers, its fixed ones in every column.
        Insieme90 usati;
        const Insieme90 tutti = e.sistemini[0].giocati | e.sistemini[0].fisse;
        for (const Colonna& col : *c) {
            const Insieme90 k = Insieme90::daColonna(col);
            usati = usati | k;
            EXPECT_EQ((k & e.sistemini[0].fisse), e.sistemini[0].fisse) << voce;
        }
        EXPECT_EQ((usati & tutti), usati) << voce;
        ++provati[k];
    }
    EXPECT_GT(provati[0], 4);
    EXPECT_GT(provati[1], 0);
}

TEST(Run, ColumnsSlipsStoreAndPages) {
    // Three sistemini of 12, 7 and 25 columns, 5 columns a slip.
    const std::vector<Richiesta> r = {{"R6N06F0G44V01     12  ", 1, 1},
                                      {"R6N07F0G44V01      7  ", 1, 2},
                                      {"R6N08F0G44V01     25  ", 1, 3}};
    auto cat = catalogo({{"R6N06F0G44V01", colonne(12)},
                         {"R6N07F0G44V01", colonne(7)},
                         {"R6N08F0G44V01", colonne(25)}});
    const auto g = generaSistemini(primi(30), r, 0);
    ASSERT_EQ(g.sistemini.size(), 3u);
    std::vector<std::string> disegnati;
    auto e =
        elaboraSistemini(g.sistemini, r, "rex", 5, 100000, cat, [&](const SisteminoElaborato& s) {
            disegnati.push_back(s.nome);
            return true;
        });
    EXPECT_FALSE(e.fermato);
    EXPECT_EQ(disegnati, (std::vector<std::string>{"rex1", "rex2", "rex3"}));
    std::vector<int> sch;
    for (const auto& s : e.elaborati) sch.push_back(s.schedine);
    EXPECT_EQ(sch, (std::vector<int>{3, 2, 5}));
    EXPECT_EQ(e.colonne.size(), 44u);
    EXPECT_EQ(pagineSchedine(sch), (std::vector<int>{2, 3, 4, 6, 7, 9, 10, 11, 12, 13}));
    EXPECT_EQ(pagineFrontespizi(sch), (std::vector<int>{1, 5, 8}));
    EXPECT_EQ(pagineRistampa(sch, 2, 1, 2), (std::vector<int>{6, 7}));
    EXPECT_EQ(pagineRistampa(sch, 0, 1, 2), (std::vector<int>{1, 2}));

    // The store takes whole sistemini up to its size and says it was full.
    auto piena = elaboraSistemini(g.sistemini, r, "rex", 5, 20, cat);
    EXPECT_TRUE(piena.pieno);
    EXPECT_EQ(piena.colonne.size(), 19u);
    EXPECT_EQ(piena.elaborati.size(), 3u);

    // The second fails its mapping: the first stays, the run stops.
    auto rotto = catalogo(
        {{"R6N06F0G44V01", colonne(12)}, {"R6N07F0G44V01", {"1 2 3 4 5 6", "5 6 7 8 9 10"}}});
    auto f = elaboraSistemini(g.sistemini, r, "", 5, 100000, rotto);
    EXPECT_TRUE(f.fermato);
    EXPECT_EQ(f.elaborati.size(), 1u);
    EXPECT_EQ(f.elaborati[0].nome, "KLB1");
    EXPECT_EQ(f.colonne.size(), 12u);
    EXPECT_EQ(f.avviso.titolo, "Ridotto manomesso:");

    struct Caso {
        std::int64_t colonne;
        int perSchedina, schedine;
    };
    for (const Caso c : {Caso{11, 5, 3}, {10, 5, 2}, {0, 5, 1}, {6, 5, 2}, {17, 8, 3}, {12, 12, 1}})
        EXPECT_EQ(print::numeroSchedine(c.colonne, c.perSchedina), c.schedine) << c.colonne;
    EXPECT_EQ(analysis::colonneSchedina(0, 3, 4), 5);
    EXPECT_EQ(analysis::colonneSchedina(1, 3, 4), 12);
    EXPECT_EQ(analysis::colonneSchedina(1, 0, 4), 4);
}

TEST(Handover, RecordOfOneSistemino) {
    StatiNumeri s = stati({1, 2, 3});
    const auto r = recordSistemino(s, "O6N10F0G23V01     42  ", "21,00", "01/02/2026", "10:00");
    EXPECT_EQ(r.descrizione, "Garanzia 2 Punti su 3");
    const auto righe = righeRecord(r);
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[3], "21,00");
    EXPECT_EQ(righe[6], " 10  42  0  90  0  0  1  0  0 ");
}

TEST(SaveRun, OneSystemOfEveryColumnOpensBack) {
    test::TempDataRoot d;
    std::vector<Colonna> col(44, Colonna{1, 2, 3, 4, 5, 6});
    col[43] = Colonna{10, 20, 30, 40, 50, 60};
    const StatiNumeri p = stati({1, 2, 3, 4, 5, 6, 10, 20}, {30});
    auto e = salvaSistemini(d.root(), p, col, "auto");
    ASSERT_TRUE(e.ok) << e.errore;
    // The short definition: the count in the 6th, 8th and 9th values alone,
    // the next print zone after the 10th; the columns as printed numbers.
    const auto qdf = readTextLines(d.root().resolve("klb\\auto.qdf"));
    ASSERT_TRUE(qdf);
    ASSERT_EQ(qdf->size(), 3u);
    const std::string dieci = " 0  0  0  0  0  44  0  44  44  0 ";
    std::string zeri;
    for (int k = 0; k < 10; ++k) zeri += " 0 ";
    EXPECT_EQ((*qdf)[0], dieci + std::string(42 - dieci.size(), ' ') + zeri);
    EXPECT_EQ((*qdf)[1].substr(0, 18), " 1  1  1  1  1  1 ");
    EXPECT_EQ((*qdf)[2], "Ridotti Automatici");
    const auto cna = readTextLines(d.root().resolve("klb\\auto.cna"));
    ASSERT_TRUE(cna);
    ASSERT_EQ(cna->size(), 44u);
    EXPECT_EQ(cna->back(), " 10  20  30  40  50  60 ");
    Impostazioni imp;
    SistemaCorrente sys;
    MatriceColonne m;
    m.alloca(100);
    TabelleCondizioni t;
    FiltriSistema f;
    SistemaConFile sf{d.root(), imp, sys, m, 100, t, f};
    auto a = apriSistema(sf, "auto");
    ASSERT_TRUE(a.ok) << a.errore;
    EXPECT_EQ(sys.NumColonne, 44);
    EXPECT_EQ(sys.TipoSistema, "Ridotti Automatici");
    EXPECT_EQ(sys.StatoNumeriPronostico[30], 2);
    EXPECT_EQ(m.leggi(44), (Colonna{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(sys.ColonneFinali, 0);
    EXPECT_EQ(sys.ColonneTrovate, 44);
}

TEST(WindowState, RoundTripCommasAndDamage) {
    StatoAutomatici s;
    s.differenza = "5";
    s.filtro = 3;
    s.pronostico = stati({1, 2}, {90});
    s.perVoce[7] = {2, 2};
    s.perVoce[5500] = {1, 4};
    s.perRiga = {0, 2, 0, 1};
    const auto righe = righeStatoAutomatici(s);
    ASSERT_EQ(righe.size(), 8u);
    EXPECT_EQ(righe[1], " 3  3  3  3 ");
    std::string err;
    const auto l = leggiStatoAutomatici(righe, &err);
    EXPECT_EQ(err, "");
    EXPECT_EQ(l.differenza, "3");  // line 1 is not taken back
    EXPECT_EQ(l.filtro, 3);
    EXPECT_EQ(l.pronostico, s.pronostico);
    EXPECT_EQ(l.perVoce[7], (std::array<std::int32_t, 2>{2, 2}));
    EXPECT_EQ(l.perVoce[5500], (std::array<std::int32_t, 2>{1, 4}));
    EXPECT_EQ(l.perRiga, s.perRiga);

    // Commas separate values as blanks do; a damaged value stops the reading
    // and names its line; what came before stays.
    auto c = righe;
    c[1] = "4,4,4,4";
    c[2] = "1,1,x";
    const auto d = leggiStatoAutomatici(c, &err);
    EXPECT_EQ(d.filtro, 4);
    EXPECT_EQ(d.pronostico[1], 1);
    EXPECT_EQ(d.pronostico[2], 1);
    EXPECT_EQ(d.pronostico[3], 0);
    EXPECT_NE(err.find("riga 3"), std::string::npos) << err;
    EXPECT_EQ(leggiStatoAutomatici({}, &err).filtro, 0);
    EXPECT_EQ(err, "");
}

TEST(ViewSnapshot, TextsComeBackWholeCommasIncluded) {
    VistaAutomatici v;
    v.differenza = "4";
    v.nome = "\"rex, bis\"";
    v.pronostico = stati({3}, {4});
    v.perVoce[1] = {3, 0};
    v.perRiga = {3};
    const auto righe = righeVista(v);
    EXPECT_EQ(fileVista(5), "piramide\\5.rid");
    EXPECT_EQ(righe[3].size(), 11000u * 3);  // every pair, whatever the rows
    std::string err;
    const auto l = leggiVista(righe, 5, &err);
    EXPECT_EQ(err, "");
    EXPECT_EQ(l.nome, "\"rex, bis\"");
    EXPECT_EQ(l.differenza, "4");
    EXPECT_EQ(l.pronostico, v.pronostico);
    EXPECT_EQ(l.perVoce[1], (std::array<std::int32_t, 2>{3, 0}));
    EXPECT_EQ(l.perRiga, v.perRiga);
    auto rotto = righe;
    rotto[4] = " 9999 ";
    leggiVista(rotto, 5, &err);
    EXPECT_NE(err.find("piramide\\5.rid, riga 5"), std::string::npos) << err;
}
