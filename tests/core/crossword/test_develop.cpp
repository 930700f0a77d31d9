// Development of a crossword into its own store, the developed-crossword
// index, and the adoption as the current system.
#include <gtest/gtest.h>

#include <set>

#include "core/base/textfile.h"
#include "core/base/worker_pool.h"
#include "core/crossword/adoption.h"
#include "core/crossword/crossword_testutil.h"
#include "core/crossword/develop.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "core/crossword/scheme.h"
#include "core/develop/fake_catalogue.h"
#include "core/session/crossword_loan.h"
#include "core/session/session.h"
#include "core/testutil.h"

namespace klb {
namespace {

RichiestaCruciverba richiesta(const StatoCruciverba& g, CercaCatalogo cerca = {}) {
    RichiestaCruciverba r;
    r.schema = g;
    r.MaxColonne = 1000000;
    r.totalePrevisto = totaliColonne(g, contaSistemi(g)).totale;
    r.cerca = std::move(cerca);
    r.thread = 2;
    return r;
}

std::vector<Colonna> colonne(const RisultatoCruciverba& r) {
    std::vector<Colonna> v;
    for (std::int32_t j = 1; j <= r.NumColonne; ++j) v.push_back(r.store.leggi(j));
    return v;
}

TEST(CrosswordDevelop, IntegralLineWithAFixedNumber) {
    // Row 0: 10 11 12F 13 14 15 16; every other cell black.
    StatoCruciverba g = test::griglia(6, 7, [](int r, int c) {
        return r ? 200 : c == 2 ? 112 : 10 + c;
    });
    const RisultatoCruciverba r = sviluppaCruciverba(richiesta(g));
    ASSERT_TRUE(r.completo()) << r.titolo;
    const std::vector<Colonna> atteso = {{10, 11, 12, 13, 14, 15}, {10, 11, 12, 13, 14, 16},
                                         {10, 11, 12, 13, 15, 16}, {10, 11, 12, 14, 15, 16},
                                         {10, 12, 13, 14, 15, 16}, {11, 12, 13, 14, 15, 16}};
    EXPECT_EQ(colonne(r), atteso);
    EXPECT_EQ(r.ContaSistemi, 1);
}

TEST(CrosswordDevelop, CatalogueKeysAndMissingSystems) {
    EXPECT_EQ(chiaveLinea(1, 12, 0), "R6N12F0G56");
    EXPECT_EQ(chiaveLinea(5, 9, 1), "O6N09F1G44");
    EXPECT_EQ(chiaveLinea(3, 7, 3), std::string(kChiaveNessunSistema));  // fixed reach the points
    EXPECT_EQ(chiaveLinea(1, 6, 0), std::string(kChiaveNessunSistema));  // six numbers: one column
    EXPECT_EQ(chiaveLinea(6, 4, 2), std::string(kChiaveNessunSistema));

    // 6 x 9: horizontal lines of nine, vertical of six; "Normale" with
    // horizontal 4 if 4 and vertical 5 if 6.
    StatoCruciverba g = test::grigliaDistinta(6, 9);
    g.ModoCruciverba = 2;
    g.GaranzieCruciverba[1] = 5;
    g.GaranzieCruciverba[2] = 1;
    FintoCatalogo cat;
    cat.sistemi["O6N09F0G44V01"] = {"1 2 3 4 5 6", "4 5 6 7 8 9"};
    RisultatoCruciverba r = sviluppaCruciverba(richiesta(g, cat.fn()));
    ASSERT_TRUE(r.completo()) << r.titolo;
    EXPECT_EQ(r.NumColonne, 9 * 1 + 6 * 2);
    EXPECT_EQ(std::count(cat.chiesti.begin(), cat.chiesti.end(), "O6N09F0G44V01"), 6);
    EXPECT_EQ(std::count(cat.chiesti.begin(), cat.chiesti.end(), "R0N00F0G00V00"), 9);

    // A key the catalogue lacks stops the run with its message; a table not
    // at hand with the catalogue's own message.
    g.GaranzieCruciverba[1] = 1;
    RisultatoCruciverba m = sviluppaCruciverba(richiesta(g, cat.fn()));
    EXPECT_EQ(m.esito, EsitoCruciverba::Mancante);
    EXPECT_EQ(m.titolo, "Ridotti Mancanti:");
    EXPECT_EQ(m.righe[0], "Mancano dei Ridotti:R6N09F0G56V01");
    EXPECT_EQ(m.NumColonne, 0);
    cat.nonDisponibile = "R6N09F0G56V01";
    m = sviluppaCruciverba(richiesta(g, cat.fn()));
    EXPECT_EQ(m.esito, EsitoCruciverba::Mancante);
    EXPECT_EQ(m.titolo, "Ridotto non disponibile:");
}

TEST(CrosswordDevelop, CapacityStopAndIncompleteGrid) {
    StatoCruciverba g = test::grigliaDistinta(6, 6);
    RichiestaCruciverba q = richiesta(g);
    q.MaxColonne = 11;
    RisultatoCruciverba r = sviluppaCruciverba(q);
    EXPECT_EQ(r.esito, EsitoCruciverba::Capacita);
    EXPECT_EQ(r.righe[1], "Troppe Colonne 12");
    q.MaxColonne = 12;
    EXPECT_TRUE(sviluppaCruciverba(q).completo());
    // More columns than expected (a catalogue system larger than the table)
    // and than the store holds: refused, nothing kept.
    q.totalePrevisto = 1;
    q.MaxColonne = 5;
    r = sviluppaCruciverba(q);
    EXPECT_EQ(r.esito, EsitoCruciverba::Fallito);
    EXPECT_EQ(r.NumColonne, 0);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(sviluppaCruciverba(richiesta(g), {}, stop.get_token()).esito,
              EsitoCruciverba::Interrotto);
    g.imposta(0, 0, 0);
    EXPECT_FALSE(sviluppaCruciverba(richiesta(g)).completo());
}

// The search of the equal columns as a plain scan: each column against the
// kept columns of earlier line systems.
TEST(CrosswordDevelop, EqualColumnsDroppedAsThePlainSearchDrops) {
    // 10 x 10, eight numbers repeated along every line, both diagonal families.
    StatoCruciverba g = test::griglia(10, 10, [](int r, int c) { return (r + c) % 8 + 1; });
    g.DiagPrincipali = g.DiagSecondarie = 1;
    RisultatoCruciverba tutte = sviluppaCruciverba(richiesta(g));
    ASSERT_TRUE(tutte.completo());
    g.EliminaColonneUguali = 1;
    RisultatoCruciverba uniche = sviluppaCruciverba(richiesta(g));
    ASSERT_TRUE(uniche.completo());

    // Line boundaries from the index file: each record gives the next column's number.
    std::vector<std::int32_t> fine;  // first column after each grid line
    for (const std::string& l : splitLines(tutte.s2k)) {
        RecordReader rr({l});
        auto a = rr.nextInt(), b = rr.nextInt();
        if (a && b && *a < 1000 && l.find("Numeri") == std::string::npos)
            fine.push_back(static_cast<std::int32_t>(*b));
    }
    // Grid lines hold one line system each here (no black cells).
    std::vector<Colonna> attese;
    std::vector<Colonna> tenute;
    std::int32_t inizio = 1;
    std::int32_t uguali = 0;
    for (std::int32_t f : fine) {
        const std::size_t limite = tenute.size();
        for (std::int32_t j = inizio; j < f; ++j) {
            const Colonna c = tutte.store.leggi(j);
            if (std::find(tenute.begin(), tenute.begin() + static_cast<std::ptrdiff_t>(limite),
                          c) != tenute.begin() + static_cast<std::ptrdiff_t>(limite))
                ++uguali;
            else
                tenute.push_back(c);
        }
        inizio = f;
    }
    EXPECT_GT(uguali, 0);
    EXPECT_EQ(uniche.ContaUguali, uguali);
    EXPECT_EQ(colonne(uniche), tenute);
}

TEST(CrosswordDevelop, IndexFileBytes) {
    // 6 x 7, a black cell in row 0 between two... no: row 0 of 7 numbers,
    // column 6 black below it; secondary diagonals off.
    StatoCruciverba g = test::griglia(
        6, 7, [](int r, int c) { return c == 6 && r > 0 ? 200 : (7 * r + 3 * c) % 90 + 1; });
    const RisultatoCruciverba r = sviluppaCruciverba(richiesta(g));
    ASSERT_TRUE(r.completo());
    const std::string et = etichettaSistema(0);
    ASSERT_EQ(et.size(), 45u);
    std::string atteso = "1000" + std::string(10, ' ') + "0\r\n";
    for (int c = 0; c < 6; ++c)
        atteso += " " + std::to_string(c + 1) + std::string(12, ' ') + " " + std::to_string(c + 2) +
                  " \r\n" + et + "Numeri 6  +  0 Fisse     \r\n";
    atteso += "2000" + std::string(10, ' ') + "0\r\n";
    atteso += " 1" + std::string(12, ' ') + " 14 \r\n" + et + "Numeri 7  +  0 Fisse     \r\n";
    for (int rr = 1; rr < 6; ++rr)
        atteso += " " + std::to_string(rr + 1) + std::string(12, ' ') + " " +
                  std::to_string(14 + rr) + " \r\n" + et + "Numeri 6  +  0 Fisse     \r\n";
    for (const char* s : {"3000", "4000", "5000"})
        atteso += std::string(s) + std::string(10, ' ') + "0\r\n";
    EXPECT_EQ(r.s2k, atteso);
    test::TempDataRoot root;
    ASSERT_EQ(scriviIndiceCruciverba(root.root(), r.s2k), "");
    EXPECT_EQ(test::readFile(root.root().resolve("andor\\nomecruc.s2k")), atteso);
}

TEST(CrosswordAdoption, SavedAndRecalculatedByTheDevelopCommand) {
    test::TempDataRoot root;
    Sessione s(root.root());
    s.MaxColonne = 100000;
    ASSERT_TRUE(s.MatriceColonne_.alloca(s.MaxColonne));
    s.impostazioni.SalvaColonneConSistema = 1;
    s.sistema.StatoNumeriPronostico[90] = 1;
    StatoCruciverba g = test::grigliaDistinta(6, 7);
    g.imposta(0, 0, 101);  // a fixed 1: in play after the adoption
    g.NomeSchemaCruciverba = "cruci";
    const RisultatoCruciverba r = sviluppaCruciverba(richiesta(g));
    ASSERT_TRUE(r.completo());

    // A run that did not complete changes nothing.
    RisultatoCruciverba fermo;
    fermo.esito = EsitoCruciverba::Interrotto;
    const SistemaCorrente prima = s.sistema;
    EXPECT_FALSE(adottaCruciverba(sistemaConFile(s), g, fermo).adottato);
    EXPECT_EQ(s.sistema, prima);

    const EsitoAdozione e = adottaCruciverba(sistemaConFile(s), g, r);
    ASSERT_TRUE(e.adottato) << e.titolo << e.righe[1];
    EXPECT_TRUE(e.salvato);
    EXPECT_EQ(s.sistema.NomeSistema, "cruci");
    EXPECT_EQ(s.sistema.TipoSistema, "Sistema Cruciverba");
    EXPECT_EQ(s.sistema.GaranziaSistema, 6);
    EXPECT_EQ(s.sistema.TipoSviluppo, 1);
    EXPECT_EQ(s.sistema.StatoCaricamentoSistema, 1);
    EXPECT_EQ(s.sistema.NumColonne, r.NumColonne);
    EXPECT_EQ(s.sistema.StatoNumeriPronostico[1], 1);
    EXPECT_EQ(s.sistema.StatoNumeriPronostico[90], 0);
    EXPECT_EQ(s.MatriceColonne_.leggi(r.NumColonne), r.store.leggi(r.NumColonne));
    EXPECT_TRUE(std::filesystem::exists(root.root().resolve("klb\\cruci.cna")));

    // F5: the saved columns are recalculated, not developed again from the forecast.
    const std::int32_t n = s.sistema.NumColonne;
    const EsitoSviluppaOra f5 = sviluppaOra(s);
    ASSERT_FALSE(f5.interrotto);
    EXPECT_EQ(s.sistema.NumColonne, n);
    EXPECT_EQ(s.MatriceColonne_.leggi(1), r.store.leggi(1));

    // Without columns kept with the system: the notice, the columns in memory.
    Sessione t(root.root());
    t.MaxColonne = 100000;
    ASSERT_TRUE(t.MatriceColonne_.alloca(t.MaxColonne));
    const EsitoAdozione e2 = adottaCruciverba(sistemaConFile(t), g, r);
    ASSERT_TRUE(e2.adottato);
    EXPECT_FALSE(e2.salvato);
    EXPECT_EQ(e2.titolo, "Ricalcolo non possibile:");
    EXPECT_EQ(t.sistema.NumColonne, r.NumColonne);
    EXPECT_EQ(t.sistema.StatoCaricamentoSistema, 0);
}

}  // namespace
}  // namespace klb

namespace klb {
namespace {

// Several threads give the one thread's columns and index, in the same
// order: lines with fixed numbers, both diagonal families; and with the
// equal columns dropped.
TEST(CrosswordDevelop, EveryCoreGivesTheOneThreadColumns) {
    StatoCruciverba g = test::griglia(9, 9, [](int r, int c) {
        const int n = (7 * r + 4 * c) % 90 + 1;
        return (r + c) % 7 == 0 ? 100 + n : n;
    });
    g.DiagPrincipali = g.DiagSecondarie = 1;
    for (int elimina : {0, 1}) {
        g.EliminaColonneUguali = static_cast<std::uint8_t>(elimina);
        RichiestaCruciverba uno = richiesta(g), tutti = richiesta(g);
        uno.thread = 1;
        tutti.thread = 4;
        const RisultatoCruciverba a = sviluppaCruciverba(uno), b = sviluppaCruciverba(tutti);
        ASSERT_TRUE(a.completo());
        ASSERT_TRUE(b.completo());
        EXPECT_GT(a.NumColonne, 1000);
        EXPECT_EQ(colonne(a), colonne(b)) << elimina;
        EXPECT_EQ(a.s2k, b.s2k);
        EXPECT_EQ(a.ContaUguali, b.ContaUguali);
    }
    // "Every core" on this small grid: no line is handed to the pool.
    g.EliminaColonneUguali = 0;
    RichiestaCruciverba uno = richiesta(g), tutti = richiesta(g);
    uno.thread = 1;
    tutti.thread = 0;
    const std::uint64_t prima = WorkerPool::shared().handedOver();
    const RisultatoCruciverba b = sviluppaCruciverba(tutti);
    EXPECT_EQ(WorkerPool::shared().handedOver(), prima);
    EXPECT_EQ(colonne(sviluppaCruciverba(uno)), colonne(b));
}

}  // namespace
// The crossword lent to the windows of the current system: inside, the
// system is the crossword's (its columns, its numbers in play without the
// fixed mark); after, the system and its columns are back as they were, and
// only the shares set meanwhile stay, with the crossword.
TEST(CrosswordLoan, LendsTheColumnsAndPutsTheSystemBack) {
    test::TempDataRoot root;
    Sessione s(root.root());
    ASSERT_TRUE(s.MatriceColonne_.alloca(4));
    s.MatriceColonne_.scrivi(1, {1, 2, 3, 4, 5, 6});
    s.sistema.NomeSistema = "mio";
    s.sistema.NumColonne = 1;
    s.sistema.QuoteSistema = 3;
    const SistemaCorrente prima = s.sistema;
    s.cruciverba = test::grigliaDistinta(6, 6);
    s.cruciverba.imposta(0, 0, 101);  // a fixed 1
    s.cruciverba.NomeSchemaCruciverba = "cruci";
    s.cruciverba.QuoteSistema = 5;
    ColonneCruciverba& cc = s.colonneCruciverba;
    ASSERT_TRUE(cc.store.alloca(4));
    cc.store.scrivi(1, {7, 8, 9, 10, 11, 12});
    cc.NumColonne = 1;
    {
        PrestitoCruciverba prestito(s);
        EXPECT_EQ(s.sistema.NomeSistema, "cruci");
        EXPECT_EQ(s.sistema.NumColonne, 1);
        EXPECT_EQ(s.sistema.QuoteSistema, 5);
        EXPECT_EQ(s.sistema.StatoNumeriPronostico[1], 1);  // in play, not fixed
        EXPECT_EQ(s.MatriceColonne_.leggi(1), (Colonna{7, 8, 9, 10, 11, 12}));
        s.sistema.QuoteSistema = 9;  // "Dividi in Quote" in a lent window
    }
    EXPECT_EQ(s.sistema, prima);
    EXPECT_EQ(s.MatriceColonne_.leggi(1), (Colonna{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(cc.store.leggi(1), (Colonna{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(s.cruciverba.QuoteSistema, 9);
}

// The crossword window's session: opened on a scheme never set up, it gets
// a usable grid, a mode and a name; closed, the system's forecast and shares
// are back and the shares used stay in the selection file for next time.
TEST(CrosswordLoan, OpeningAndClosingTheWindow) {
    test::TempDataRoot root;
    Sessione s(root.root());
    s.sistema.StatoNumeriPronostico[7] = 2;
    s.sistema.QuoteSistema = 0;
    s.cruciverba.GrigliaRighe = 0;
    const SistemaPrimaDelCruciverba prima = apriCruciverba(s);
    EXPECT_EQ(s.cruciverba.GrigliaRighe, kMinLato);
    EXPECT_EQ(s.cruciverba.ModoCruciverba, modo::kGlobale);
    EXPECT_FALSE(s.cruciverba.NomeSchemaCruciverba.empty());
    EXPECT_EQ(s.sistema.QuoteSistema, 1);
    s.sistema.StatoNumeriPronostico[7] = 0;  // the window shows the grid's numbers
    s.sistema.QuoteSistema = 4;
    s.cruciverba.GaranzieCruciverba[6] = 1;
    chiudiCruciverba(s, prima);
    EXPECT_EQ(s.sistema.StatoNumeriPronostico[7], 2);
    EXPECT_EQ(s.sistema.QuoteSistema, 0);
    EXPECT_EQ(s.cruciverba.GaranzieCruciverba[6], 0);
    StatoCruciverba letto;
    std::int32_t quote = 0;
    leggiSelezioneCasuale(s.dati, letto, quote);
    EXPECT_EQ(quote, 4);
}

}  // namespace klb
