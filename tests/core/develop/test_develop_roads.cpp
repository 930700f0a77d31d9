// The roads of a development: the catalogue system taken as it is when no
// condition is in play, the catalogue columns under the conditions, and the
// enumeration that starts from the survivors; the distribution counts made
// with the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/binomial.h"
#include "core/develop/active_conditions.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine_reference.h"
#include "core/develop/fake_catalogue.h"
#include "core/session/session.h"
#include "core/testutil.h"

namespace klb {
namespace {

using namespace riferimento;

DatiSviluppo numeri(std::initializer_list<int> inGioco, std::initializer_list<int> fisse = {}) {
    DatiSviluppo r;
    for (int n : inGioco) r.StatoNumeriPronostico[n] = 1;
    for (int n : fisse) r.StatoNumeriPronostico[n] = 2;
    r.thread = 1;
    return r;
}
DatiSviluppo numeriDa(int primo, int quanti) {
    DatiSviluppo r;
    for (int n = primo; n < primo + quanti; ++n) r.StatoNumeriPronostico[n] = 1;
    r.thread = 1;
    return r;
}
// A reduced development of "Garanzia g".
void riduzione(DatiSviluppo& r, int g) {
    r.GaranziaSistema = g;
    r.TipoSviluppo = 7 - g;
}

std::vector<Col> inCol(const std::vector<Colonna>& v) {
    std::vector<Col> out;
    for (const auto& c : v) out.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
    return out;
}

int somma(const Col& c) { return c[0] + c[1] + c[2] + c[3] + c[4] + c[5]; }

// Sum condition (code 111): only sums da..a accepted.
void somme(DatiSviluppo& r, int da, int a) {
    r.condizioni.CondAttiva[111] = 1;
    for (int v = da; v <= a; ++v) r.condizioni.StatoCondSomme[1][v] = 1;
}

// A system of twelve columns on twelve positions, as catalogue strings.
// Sums on 1..12: 21 30 39 39 48 57 29 35 35 33 45 39.
std::vector<std::string> dodici() {
    const std::vector<std::vector<int>> p = {
        {1, 2, 3, 4, 5, 6},    {1, 2, 3, 7, 8, 9},    {1, 2, 3, 10, 11, 12}, {4, 5, 6, 7, 8, 9},
        {4, 5, 6, 10, 11, 12}, {7, 8, 9, 10, 11, 12}, {1, 2, 4, 5, 7, 10},   {2, 3, 5, 6, 8, 11},
        {1, 3, 4, 6, 9, 12},   {1, 2, 5, 6, 9, 10},   {3, 4, 7, 8, 11, 12},  {2, 3, 6, 7, 10, 11}};
    std::vector<std::string> v;
    for (const auto& c : p) v.push_back(stringaColonna(c));
    return v;
}
const std::vector<std::string> kDodici = dodici();

TEST(Roads, NoConditionTakesTheCatalogueSystem) {
    FintoCatalogo cat;
    cat.sistemi["R6N30F0G56V01"] = {"1 2 3 4 5 6", "1 2 3 4 5 7", "252627282930"};
    auto r = numeriDa(31, 30);
    riduzione(r, 5);
    r.StatoSviluppo = 1;
    int rapporti = 0;
    EsitoSviluppo e = sviluppaSistema(r, cat.fn(), [&](const ProgressReport&) { ++rapporti; });
    ASSERT_FALSE(e.interrotto);
    EXPECT_EQ(cat.chiesti, std::vector<std::string>{"R6N30F0G56V01"});
    EXPECT_EQ(e.strada, StradaSviluppo::RidottoSenzaCondizioni);
    EXPECT_EQ(rapporti, 1);  // drawn once, no enumeration
    // Positions take the numbers in play in the order they first appear.
    EXPECT_EQ(colonneStore(e),
              (std::vector<Col>{
                  {31, 32, 33, 34, 35, 36}, {31, 32, 33, 34, 35, 37}, {38, 39, 40, 41, 42, 43}}));
    EXPECT_EQ(e.ColonneFinali, 3);
    EXPECT_EQ(e.ColonneTrovate, 593775);  // C(30, 6)
    EXPECT_EQ(e.ColonneEsaminate, 593775);
    ASSERT_TRUE(e.distribuzione);
    EXPECT_EQ(e.distribuzione->DistrSistemaCondizioni[0][31], 2);

    test::TempDataRoot root;
    Sessione s(root.root());
    s.MaxColonne = 1000;
    s.sistema.StatoNumeriPronostico = r.StatoNumeriPronostico;
    const TestiFinali t = applicaSviluppo(s, std::move(e));
    EXPECT_EQ(t.stato, "Colonne finali =  3");
    EXPECT_EQ(t.rappresentate, " 593775");
    EXPECT_EQ(t.condizionate, " 593775");  // as after an orthogonal run: the integral system
    EXPECT_EQ(s.sistema.NumColonne, 3);
    EXPECT_EQ(s.sistema.TipoSistema, "Sistema Cond. + Rid.");
    EXPECT_EQ(s.tabelleSviluppo.DistrSistemaCondizioni[0][43], 1);
}

TEST(Roads, KeyOfTheShortcut) {
    struct Caso {
        const char* nome;
        DatiSviluppo r;
        int g;
        std::string chiave;
        std::vector<Col> colonne;  // for the one-column key
    };
    std::vector<Caso> casi;
    casi.push_back({"nine numbers", numeriDa(1, 9), 5, "R6N09F0G56V01", {}});
    casi.push_back(
        {"six numbers", numeriDa(40, 6), 5, "R0N00F0G00V00", {{40, 41, 42, 43, 44, 45}}});
    // Fixed numbers as many as the guarantee: no catalogue system is asked;
    // the one-column system (the fixed numbers, then the lowest in play).
    casi.push_back({"fixed >= guarantee",
                    numeri({10, 20, 30, 40, 50, 60, 70}, {5, 6, 7}),
                    3,
                    "R0N00F0G00V00",
                    {{5, 6, 7, 10, 20, 30}}});
    for (Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FintoCatalogo cat;
        riduzione(c.r, c.g);
        const EsitoSviluppo e = sviluppaSistema(c.r, cat.fn());
        ASSERT_FALSE(cat.chiesti.empty());
        EXPECT_EQ(cat.chiesti[0], c.chiave);
        if (c.colonne.empty()) {
            // Not in the catalogue: every combination, reduced by closeness.
            EXPECT_EQ(e.strada, StradaSviluppo::Enumerazione);
            EXPECT_EQ(e.ColonneEsaminate, 84);
        } else {
            EXPECT_EQ(e.strada, StradaSviluppo::RidottoSenzaCondizioni);
            EXPECT_EQ(colonneStore(e), c.colonne);
        }
    }
}

TEST(Roads, ConditionsInPlayRefuseTheShortcut) {
    struct Caso {
        const char* nome;
        std::function<void(DatiSviluppo&)> imposta;
    };
    const std::vector<Caso> casi = {
        {"code 1", [](DatiSviluppo& r) { r.condizioni.CondAttiva[1] = 1; }},
        // Codes above 150 count too.
        {"code 160", [](DatiSviluppo& r) { r.condizioni.CondAttiva[160] = 1; }},
        {"code 200", [](DatiSviluppo& r) { r.condizioni.CondAttiva[200] = 1; }},
        {"filter columns", [](DatiSviluppo& r) { r.condizioni.CondAttiva[0] = 1; }},
        {"a quadro", [](DatiSviluppo& r) { r.filtri.quadri.QuadroAttivo[3] = 1; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FintoCatalogo cat;
        cat.sistemi["R6N09F0G56V01"] = {"1 2 3 4 5 6", "4 5 6 7 8 9"};
        auto r = numeriDa(1, 9);
        riduzione(r, 5);
        c.imposta(r);
        const EsitoSviluppo e = sviluppaSistema(r, cat.fn());
        EXPECT_NE(e.strada, StradaSviluppo::RidottoSenzaCondizioni);
        // The reduced road asks the same key once more.
        EXPECT_EQ(cat.chiesti, std::vector<std::string>{"R6N09F0G56V01"});
    }
    // A percentage reduction or a guarantee code takes no shortcut either.
    for (int k = 0; k < 2; ++k) {
        FintoCatalogo cat;
        cat.sistemi["R6N09F0G56V01"] = {"1 2 3 4 5 6"};
        auto r = numeriDa(1, 9);
        riduzione(r, 5);
        if (k == 0)
            r.PercentualeRiduzione = 50.0f;
        else
            r.CodiceGaranzia = 6;
        EXPECT_NE(sviluppaSistema(r, cat.fn()).strada, StradaSviluppo::RidottoSenzaCondizioni);
    }
}

TEST(Roads, EveryCatalogueColumnPassingIsKeptAsItIs) {
    FintoCatalogo cat;
    cat.sistemi["R6N12F0G46V01"] = kDodici;
    auto r = numeriDa(1, 12);
    riduzione(r, 4);
    somme(r, 21, 57);  // every column of 1..12
    r.StatoSviluppo = 1;
    const EsitoSviluppo e = sviluppaSistema(r, cat.fn());
    ASSERT_FALSE(e.interrotto);
    EXPECT_EQ(e.strada, StradaSviluppo::RidottoIntero);
    ASSERT_EQ(e.NumColonne, 12);
    EXPECT_EQ(colonneStore(e).front(), (Col{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(colonneStore(e).back(), (Col{2, 3, 6, 7, 10, 11}));
    EXPECT_EQ(e.ColonneFinali, 12);
    EXPECT_EQ(e.ColonneEsaminate, 924);
    ASSERT_TRUE(e.distribuzione);
    std::int32_t n = 0;
    for (auto v : e.distribuzione->DistrSistemaVarie[1]) n += v;
    EXPECT_EQ(n, 12);
}

// Every m-subset of c shares t numbers with some column of `kept`.
bool coperta(const Col& c, const std::vector<Col>& kept, int t, int m) {
    for (int mask = 0; mask < 64; ++mask) {
        if (__builtin_popcount(static_cast<unsigned>(mask)) != m) continue;
        bool sub = false;
        for (const Col& k : kept) {
            int sh = 0;
            for (int i = 0; i < 6; ++i)
                if (mask & (1 << i)) sh += std::find(k.begin(), k.end(), c[i]) != k.end();
            if (sh >= t) {
                sub = true;
                break;
            }
        }
        if (!sub) return false;
    }
    return true;
}

// Some catalogue columns fail a sum condition: the engine starts from the
// survivors, and the result equals a plain run over the candidates.
TEST(Roads, SurvivorsSeedTheEnumeration) {
    enum class Via { Percentuale, Codice, Vicinanza };
    struct Caso {
        const char* nome;
        Via via;
    };
    for (const Caso& c :
         {Caso{"percentage", Via::Percentuale}, Caso{"guarantee code 12", Via::Codice},
          Caso{"closeness, Garanzia 4", Via::Vicinanza}}) {
        SCOPED_TRACE(c.nome);
        FintoCatalogo cat;
        cat.tutti = kDodici;
        auto r = numeriDa(1, 12);
        riduzione(r, 4);
        somme(r, 30, 42);
        if (c.via == Via::Percentuale) r.PercentualeRiduzione = 50.0f;
        if (c.via == Via::Codice) {
            r.TipoSviluppo = 1;
            r.CodiceGaranzia = 12;  // 2 points with 3 numbers
        }
        r.thread = 3;

        std::vector<Col> superstiti, candidati;
        for (const std::string& s : kDodici) {
            std::vector<int> p;
            ASSERT_TRUE(posizioniColonna(s, p));
            std::sort(p.begin(), p.end());
            const Col k{p[0], p[1], p[2], p[3], p[4], p[5]};
            if (somma(k) >= 30 && somma(k) <= 42) superstiti.push_back(k);
        }
        ASSERT_GT(superstiti.size(), 0u);
        ASSERT_LT(superstiti.size(), kDodici.size());
        for (const Col& k : tutte(r))
            if (somma(k) >= 30 && somma(k) <= 42) candidati.push_back(k);

        std::vector<Col> attese = superstiti;
        if (c.via == Via::Percentuale) {
            // Every accepted column, a starting one only once.
            for (const Col& k : candidati)
                if (std::find(superstiti.begin(), superstiti.end(), k) == superstiti.end())
                    attese.push_back(k);
        } else if (c.via == Via::Codice) {
            for (const Col& k : candidati)
                if (!coperta(k, attese, 2, 3)) attese.push_back(k);
        } else {
            attese = riduzioneDa(superstiti, candidati, r.TipoSviluppo);
        }

        const EsitoSviluppo e = sviluppaSistema(r, cat.fn());
        ASSERT_FALSE(e.interrotto);
        EXPECT_EQ(e.strada, StradaSviluppo::RidottoPiuEnumerazione);
        EXPECT_EQ(e.ColonneIniziali, static_cast<int>(superstiti.size()));
        EXPECT_EQ(colonneStore(e), attese);
        EXPECT_EQ(e.colonneMostrate(), static_cast<int>(attese.size()));
        EXPECT_EQ(e.ColonneEsaminate, 924);
    }
}

// `EliminaColonneInPiu` on the survivors: with the guarantees 1 to 4 a
// column the others cover goes (of two equal ones the later), above 4
// nothing goes.
TEST(Roads, SurplusSurvivorsAreDroppedForTheFirstFourCodes) {
    const std::vector<std::string> sistema = {"1 2 3 4 5 6", "1 2 3 4 5 7", "1 2 3 4 5 6",
                                              "1 2 3 4 5 8"};
    TabellaCombinazioni comb{};
    combinazioniSei(comb);
    for (int codice : {1, 5}) {
        SCOPED_TRACE(codice);
        FintoCatalogo cat;
        cat.tutti = sistema;
        auto r = numeriDa(1, 8);
        r.TipoSviluppo = 2;
        r.GaranziaSistema = 5;
        r.CodiceGaranzia = codice;
        r.condizioni.CondAttiva[160] = 1;
        const std::vector<Col> catalogo =
            inCol(chiaveRidotto(r.StatoNumeriPronostico, 5, codice, comb, cat.fn()).colonne);
        const EsitoSviluppo e = sviluppaSistema(r, cat.fn());
        ASSERT_FALSE(e.interrotto);
        if (codice == 5) {
            // Kept whole, the repeated column too.
            EXPECT_EQ(e.strada, StradaSviluppo::RidottoIntero);
            EXPECT_EQ(colonneStore(e), catalogo);
            continue;
        }
        // Dropped from the last: each column whose five-number groups all lie
        // in another live column.
        std::vector<Col> vive = catalogo;
        for (int k = static_cast<int>(vive.size()) - 1; k >= 0; --k) {
            std::vector<Col> altre = vive;
            altre.erase(altre.begin() + k);
            if (coperta(vive[static_cast<size_t>(k)], altre, 5, 5)) vive.erase(vive.begin() + k);
        }
        ASSERT_LT(vive.size(), catalogo.size());
        EXPECT_EQ(std::count(vive.begin(), vive.end(), Col{1, 2, 3, 4, 5, 6}), 1);
        EXPECT_EQ(e.strada, StradaSviluppo::RidottoPiuEnumerazione);
        EXPECT_EQ(e.ColonneIniziali, static_cast<int>(vive.size()));
        // The end of the run thins again; no column is there twice.
        std::vector<Col> s = colonneStore(e);
        std::sort(s.begin(), s.end());
        EXPECT_EQ(std::adjacent_find(s.begin(), s.end()), s.end());
    }
}

TEST(Roads, CatalogueMessages) {
    // A refusal stops the run with the catalogue's words.
    {
        FintoCatalogo cat;
        cat.sistemi["R6N09F0G56V01"] = {"1 2 3 4 5 6"};
        cat.nonCompatibile = true;
        auto r = numeriDa(1, 9);
        riduzione(r, 5);
        EsitoSviluppo e = sviluppaSistema(r, cat.fn());
        EXPECT_TRUE(e.interrotto);
        EXPECT_EQ(e.errore, ErroreSviluppo::Catalogo);
        test::TempDataRoot root;
        Sessione s(root.root());
        const TestiFinali t = applicaSviluppo(s, std::move(e));
        EXPECT_EQ(t.avvisoTitolo, "Ridotto non compatibile:");
        EXPECT_EQ(t.avvisoRiga2, "Ridotto non compatibile al");
        EXPECT_EQ(t.avvisoRiga3, "pronostico inserito!");
        EXPECT_EQ(t.stato, "Colonne finali = 0");
    }
    // A table not at hand: its message, and the run goes on by enumeration.
    {
        FintoCatalogo cat;
        cat.nonDisponibile = "R6N09F0G56V01";
        auto r = numeriDa(1, 9);
        riduzione(r, 5);
        EsitoSviluppo e = sviluppaSistema(r, cat.fn());
        ASSERT_FALSE(e.interrotto);
        EXPECT_EQ(e.strada, StradaSviluppo::Enumerazione);
        EXPECT_EQ(e.ColonneEsaminate, 84);
        EXPECT_GT(e.NumColonne, 0);
        test::TempDataRoot root;
        Sessione s(root.root());
        const TestiFinali t = applicaSviluppo(s, std::move(e));
        EXPECT_EQ(t.notaTitolo, "Ridotto non disponibile:");
        EXPECT_EQ(t.notaRighe[0], "Tabella R6N09F0G56V01 non presente");
        EXPECT_TRUE(t.avvisoTitolo.empty());
    }
}

// A stop asked before the run: no lookup, no column, an empty working file.
TEST(Roads, StopBeforeTheRunLeavesNothing) {
    test::TempDir dir;
    FintoCatalogo cat;
    cat.sistemi["R6N09F0G56V01"] = {"1 2 3 4 5 6"};
    auto r = numeriDa(1, 9);
    riduzione(r, 5);
    r.fileLavoro = dir.path() / "klb.klb";
    test::writeFile(r.fileLavoro, " 1  2  3  4  5  6 \r\n");
    std::stop_source src;
    src.request_stop();
    const EsitoSviluppo e = sviluppaSistema(r, cat.fn(), {}, src.get_token());
    EXPECT_TRUE(e.interrotto);
    EXPECT_EQ(e.errore, ErroreSviluppo::Nessuno);
    EXPECT_TRUE(cat.chiesti.empty());
    EXPECT_EQ(e.NumColonne, 0);
    EXPECT_EQ(test::readFile(r.fileLavoro), "");
}

// The catalogue built into the program, through the data folder.
TEST(Roads, RealCatalogueSystemGivesItsGuarantee) {
    test::TempDataRoot root;
    auto r = numeri({3, 14, 15, 26, 35, 48, 59, 71, 88});
    riduzione(r, 4);
    const auto risposta = apriRidProgramma("R6N09F0G46", 0, root.root());
    ASSERT_TRUE(risposta.trovato());
    const EsitoSviluppo e = sviluppaSistema(r, catalogoDi(root.root()));
    ASSERT_FALSE(e.interrotto);
    EXPECT_EQ(e.strada, StradaSviluppo::RidottoSenzaCondizioni);
    EXPECT_EQ(e.NumColonne, risposta.conteggio);
    EXPECT_LT(e.NumColonne, 84);
    // Whatever six of the nine are drawn, some column holds four of them.
    const std::vector<Col> s = colonneStore(e);
    for (const Col& estratti : tutte(r)) {
        int migliore = 0;
        for (const Col& k : s) migliore = std::max(migliore, comuni(k, estratti));
        EXPECT_GE(migliore, 4);
    }
}

// The counts made with the run equal a plain count of every kept column,
// those that went to the working file included, on one thread or several.
TEST(Roads, DistributionCountsEveryKeptColumn) {
    struct Caso {
        int numeri;
        std::int32_t max;
        unsigned thread;
    };
    for (const Caso& c : {Caso{10, 50, 1}, Caso{28, 70000, 4}}) {
        SCOPED_TRACE(c.numeri);
        test::TempDir dir;
        auto r = numeriDa(1, c.numeri);
        r.StatoNumeriPronostico[3] = 2;
        r.StatoSviluppo = 1;
        r.MaxColonne = c.max;
        r.thread = c.thread;
        r.fileLavoro = dir.path() / "klb.klb";
        for (int n = 1; n <= 90; ++n) r.ritardi.RitardoNumeri[n] = n % 7;
        r.ritardi.RitardoAmbi.assign(9091, 0);
        r.ritardi.RitardoAmbi[304] = 12;
        r.condizioni.PatternPariDispari[1] = {0, 1, 0, 1, 0, 1, 0};
        FintoCatalogo cat;
        const EsitoSviluppo e = sviluppaSistema(r, cat.fn());
        ASSERT_FALSE(e.interrotto);
        ASSERT_GT(e.RigheFile, 0);
        ASSERT_TRUE(e.distribuzione);

        const ParametriConteggio p =
            parametriConteggio(r.condizioni, r.filtri.colonne, r.StatoNumeriPronostico,
                               r.ritardi.RitardoNumeri, r.ritardi.RitardoAmbi);
        auto attese = std::make_unique<TabelleSviluppo>();
        std::int64_t contate = 0;
        for (const Col& k : tutte(r)) {
            if (std::find(k.begin(), k.end(), 3) == k.end()) continue;
            const std::uint8_t b[6] = {std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                                       std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])};
            contaValoriSviluppo(*attese, b, p.posizione, p.NumPatternPariDispari,
                                p.NumSequeleDefinite, p.fonti);
            ++contate;
        }
        EXPECT_EQ(contate, e.NumColonne + e.RigheFile);
        EXPECT_EQ(attese->ambo(1, 12), e.distribuzione->ambo(1, 12));
        EXPECT_TRUE(*attese == *e.distribuzione);
    }
}

}  // namespace
}  // namespace klb
