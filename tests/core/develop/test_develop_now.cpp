/*
 * Tests the develop-now command at two depths. The first tests give the runner engines that only
 * record their names, and pin which ones run, in what order, and what is left after a stop, an
 * exception or an absent engine. The later ones take real sessions on temporary data folders
 * through the whole path: a request is prepared from the session, the engines fill a result, and
 * the conclusion writes it back to the session with the texts to show. Column files are damaged,
 * removed or restored between those steps, so the order of opening, changing and developing
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/base/textfile.h"
#include "core/base/utility_services.h"
#include "core/colonne_sessione.h"
#include "core/develop/develop_now.h"
#include "core/develop/engine.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/system/column_text.h"
#include "core/system/system_files.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// Holds a prepared run whose five engines append their names to `chiamati` and report success. The
// engines capture `this`, so a copied or moved object would still write to the first one's list;
// each test builds its own in place.
struct Banco {
    std::vector<std::string> chiamati;
    SviluppoPreparato p;
    Banco() {
        p.dati = std::make_shared<DatiSviluppo>();
        p.richiesta.numeriInGioco = 10;
        auto reg = [this](const char* nome) {
            return [this, nome](const DatiSviluppo&, EsitoSviluppo& e, const ProgressSink&,
                                std::stop_token) {
                chiamati.push_back(nome);
                // Leaves a trace in the result as well, so that a run which completes has found
                // something.
                e.ColonneTrovate += 1;
                return EsitoMotore::Completato;
            };
        };
        p.motori.ricalcolo = reg("ricalcolo");
        p.motori.principale = reg("principale");
        p.motori.riduzione = reg("riduzione");
        p.motori.ortogonale = reg("ortogonale");
        p.motori.mescola = reg("mescola");
    }
    // The engines write into this result, while `vai` returns the separate outcome of the run; the
    // tests read both.
    EsitoSviluppo e;
    EsitoSviluppaOra vai(std::stop_token st = {}) { return eseguiSviluppaOra(p, e, {}, st); }
};

}  // namespace

TEST(sviluppaOra, FewerThanSixNumbersDoesNothing) {
    Banco b;
    // One below the six numbers a column needs. The end-of-run sound is asked for as well, to show
    // that a run which never started does not play it.
    b.p.richiesta.numeriInGioco = 5;
    b.p.richiesta.AvvisoFineCalcolo = true;
    auto e = b.vai();
    EXPECT_FALSE(e.avviato);
    EXPECT_FALSE(e.suonaFine);
    EXPECT_TRUE(b.chiamati.empty());

    test::TempDataRoot tmp;  // the whole road leaves the session as it was
    Sessione s(tmp.root());
    for (int n = 1; n <= 5; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
    s.condizioni.FlagStatoSistema = 1;
    // Nonzero marks that a run writing back to the session would disturb.
    s.sistema.ColonneCaricate = 3;
    EXPECT_FALSE(sviluppaOra(s).avviato);
    EXPECT_EQ(s.condizioni.FlagStatoSistema, 1);
    EXPECT_EQ(s.sistema.ColonneCaricate, 3);
}

// Each row sets the request and lists the engines expected in order. The loaded flag swaps the
// main engine for the recalculation, a percentage below 100 adds the reduction unless the type is
// 1, and the shuffle comes last.
TEST(sviluppaOra, PicksTheEngine) {
    struct C {
        const char* name;
        int codice;
        std::uint8_t caricamento;
        float perc;
        int tipo;
        bool inGioco, mescola;
        std::vector<std::string> attesi;
    };
    // Both orthogonal rows ask for 50 per cent with type 2, yet neither ends in a reduction. The
    // orthogonal engine replaces the main one only while no condition is in play.
    const std::vector<C> cases = {
        {"integral", 0, 0, 100, 1, false, false, {"principale"}},
        {"re-elaboration", 0, 1, 100, 1, false, false, {"ricalcolo"}},
        {"re-elaboration with conditions", 0, 1, 100, 3, true, false, {"ricalcolo"}},
        {"reduction after development", 0, 0, 99.5f, 2, false, false, {"principale", "riduzione"}},
        {"reduction after recalculation", 0, 1, 99.5f, 2, false, false, {"ricalcolo", "riduzione"}},
        {"no reduction when integral", 0, 0, 50, 1, false, false, {"principale"}},
        {"orthogonal alone", 5, 0, 50, 2, false, true, {"ortogonale", "mescola"}},
        {"orthogonal with conditions", 5, 0, 50, 2, true, false, {"principale"}},
        {"shuffle", 0, 0, 100, 1, false, true, {"principale", "mescola"}},
        {"shuffle after recalculation", 0, 1, 100, 1, false, true, {"ricalcolo", "mescola"}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        // A new one for each row, because the list of names grows with every run.
        Banco b;
        auto& r = b.p.richiesta;
        r.CodiceOrtogonale = c.codice;
        r.StatoCaricamentoSistema = c.caricamento;
        r.PercentualeRiduzione = c.perc;
        r.TipoSviluppo = c.tipo;
        r.condizioniInGioco = c.inGioco;
        r.MescolaColonne = c.mescola;
        auto e = b.vai();
        EXPECT_TRUE(e.avviato);
        EXPECT_EQ(b.chiamati, c.attesi);
        EXPECT_FALSE(e.interrotto);
        EXPECT_TRUE(e.abilitaComandiColonne);
    }
}

TEST(sviluppaOra, InterruptionAndFailuresKeepNothing) {
    {
        Banco b;  // no reduction after an interruption, and nothing kept
        b.p.motori.principale = [](const DatiSviluppo&, EsitoSviluppo& e, const ProgressSink&,
                                   std::stop_token) {
            // Counts that the runner must clear: the checks below expect both back at 0 once the
            // engine reports an interruption.
            e.NumColonne = e.ColonneTrovate = 7;
            return EsitoMotore::Interrotto;
        };
        b.p.richiesta.TipoSviluppo = 2;
        b.p.richiesta.PercentualeRiduzione = 50;
        b.p.richiesta.AvvisoFineCalcolo = true;
        auto e = b.vai();
        EXPECT_TRUE(e.interrotto);
        // The replaced engine does not record itself, so an empty list means that the reduction
        // never ran.
        EXPECT_TRUE(b.chiamati.empty());
        EXPECT_FALSE(e.abilitaComandiColonne);
        // The sound belongs to the end of a started run, interrupted or not.
        EXPECT_TRUE(e.suonaFine);
        EXPECT_TRUE(b.e.interrotto);
        EXPECT_EQ(b.e.NumColonne, 0);
        EXPECT_EQ(b.e.ColonneTrovate, 0);
    }
    {
        Banco b;  // an exception is a failed run with its words
        // The return type is spelled out because a body that only throws would be deduced as
        // returning void.
        b.p.motori.principale = [](const DatiSviluppo&, EsitoSviluppo&, const ProgressSink&,
                                   std::stop_token) -> EsitoMotore {
            throw std::runtime_error("guasto");
        };
        auto e = b.vai();
        EXPECT_TRUE(e.interrotto);
        ASSERT_EQ(e.errori.size(), 1u);
        EXPECT_EQ(b.e.errore, ErroreSviluppo::Imprevisto);
        EXPECT_EQ(b.e.dettaglio, "guasto");
    }
    {
        Banco b;  // an engine not built counts as a failed run, never as success
        b.p.motori.ricalcolo = nullptr;
        b.p.richiesta.StatoCaricamentoSistema = 1;
        auto e = b.vai();
        EXPECT_TRUE(e.interrotto);
        EXPECT_TRUE(b.e.interrotto);
        // Unlike a plain stop, this leaves an error code, so the failure can be told from a run
        // the user ended.
        EXPECT_NE(b.e.errore, ErroreSviluppo::Nessuno);
        EXPECT_TRUE(b.chiamati.empty());
    }
    {
        Banco b;  // a stop before the end: no shuffle, interrupted
        std::stop_source stop;
        // The stop is already requested when the run begins, yet the main engine is still called:
        // it ignores the token and completes, and the runner notices the stop before going on to
        // the shuffle.
        stop.request_stop();
        b.p.richiesta.MescolaColonne = true;
        EXPECT_TRUE(b.vai(stop.get_token()).interrotto);
        EXPECT_EQ(b.chiamati, std::vector<std::string>{"principale"});
    }
    {
        Banco b;  // toolbar command still running: columns commands stay off
        b.p.richiesta.BarraSviluppoInCorso = true;
        EXPECT_FALSE(b.vai().abilitaComandiColonne);
    }
}

TEST(sviluppaOra, ConditionsAboveCode150CountAsInPlay) {
    // The folder is declared before the session, so the session is destroyed first, while its
    // files still exist.
    struct {
        test::TempDataRoot tmp;
        std::unique_ptr<Sessione> s = std::make_unique<Sessione>(tmp.root());
    } b;
    b.s->sistema.CodiceOrtogonale = 5;
    // Each source is tried alone: condition 155 first, then quadro 20 with the condition cleared,
    // then neither, which must give false.
    b.s->condizioni.CondAttiva[155] = 1;
    EXPECT_TRUE(richiestaDa(*b.s).condizioniInGioco);
    b.s->condizioni.CondAttiva[155] = 0;
    b.s->filtri.quadri.QuadroAttivo[20] = 1;
    EXPECT_TRUE(richiestaDa(*b.s).condizioniInGioco);
    b.s->filtri.quadri.QuadroAttivo[20] = 0;
    EXPECT_FALSE(richiestaDa(*b.s).condizioniInGioco);
}

TEST(TempoSviluppo, MonotonicTimesAndText) {
    EXPECT_EQ(testoDurata(75), "0.0.1.15");
    EXPECT_EQ(testoDurata(3725), "0.1.2.5");
    EXPECT_EQ(testoDurata(60), "0.0.1.0");
    EXPECT_EQ(testoDurata(3600), "0.1.0.0");
    EXPECT_EQ(testoDurata(86400 + 3600 + 61), "1.1.1.1");
    TempoSviluppo t;
    const auto t0 = TempoSviluppo::Clock::now();
    t.avvia(t0);
    EXPECT_EQ(t.trascorsi(t0 + std::chrono::milliseconds(2500)), 2);  // half to even
    EXPECT_EQ(t.trascorsi(t0 + std::chrono::milliseconds(3500)), 4);
    // A clock reading before the start gives 0, not a negative time.
    EXPECT_EQ(t.trascorsi(t0 - std::chrono::seconds(5)), 0);
    // Elapsed time over the fraction done: 10 / 0.25 = 40. With nothing done there is no estimate,
    // and -1 says so.
    EXPECT_EQ(TempoSviluppo::stimati(10, 0.25), 40);
    EXPECT_EQ(TempoSviluppo::stimati(10, 0.0), -1);
}

// `sviluppaOra` with the texts its end shows.
static TestiFinali sviluppaConTesti(Sessione& s) {
    // The three steps are kept apart here because the texts come from the last one. The middle
    // step gets only the prepared data and the result, not the session.
    const SviluppoPreparato p = preparaSviluppaOra(s);
    EsitoSviluppo e;
    // A run that did not start has nothing to conclude, so the session is left alone and the texts
    // stay empty.
    if (!eseguiSviluppaOra(p, e, {}, {}).avviato) return {};
    return concludiSviluppaOra(s, std::move(e));
}

static std::vector<Colonna> colonneDi(const Sessione& s) { return test::colonne(s); }

// Three columns imported from text, saved under another name with the
// columns option off, developed with F5: still the three columns, also after
// the program starts again. A column file lost or damaged afterwards costs
// none of them: F5 judges the columns held and names the file.
TEST(sviluppaOra, ImportedColumnsSurviveSaveAsAndRecalculation) {
    test::TempDataRoot tmp;
    Sessione s(tmp.root());
    ASSERT_EQ(avvioSessione(s, 60000000.0, {}), EsitoAvvio::Pronto);
    // With the option off, the column file must still be written, by the import and by the save
    // under a new name, since these columns cannot be rebuilt from the numbers in play.
    s.impostazioni.SalvaColonneConSistema = 0;
    const auto testo = tmp.path() / "tre.txt";
    test::writeFile(testo, "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n1 3 5 7 9 11\r\n");
    ASSERT_TRUE(importaColonneTesto(s, testo, true).ok);
    EXPECT_TRUE(std::filesystem::exists(s.dati.resolve("klb\\" + s.sistema.NomeSistema + ".cna")));
    const std::vector<Colonna> tre = colonneDi(s);
    ASSERT_EQ(tre.size(), 3u);

    ASSERT_TRUE(salvaSistemaConNome(s, "prova").ok);
    ASSERT_TRUE(std::filesystem::exists(s.dati.resolve("klb\\prova.cna")));
    TestiFinali t = sviluppaConTesti(s);
    EXPECT_FALSE(t.interrotto);
    EXPECT_EQ(t.avvisoTitolo, "");
    EXPECT_EQ(s.sistema.NumColonne, 3);
    // Compared as a list, so the order of the import must survive too.
    EXPECT_EQ(colonneDi(s), tre);

    // The next start: "Rielabora" of prova, F5.
    Sessione dopo(tmp.root());
    ASSERT_EQ(avvioSessione(dopo, 60000000.0, {}), EsitoAvvio::Pronto);
    // Selects the recalculation; without it F5 would enumerate the numbers in play instead of
    // judging the three columns.
    dopo.sistema.StatoCaricamentoSistema = 1;
    ASSERT_TRUE(apriSistema(dopo, "prova").ok);
    sviluppaConTesti(dopo);
    EXPECT_EQ(colonneDi(dopo), tre);

    // A null `cna` leaves the file removed. A null `riga2` marks the case without a warning, where
    // the good text is written back with one more line end.
    struct Caso {
        const char* nome;
        const char* cna;  // nullptr: no file
        const char* riga2;
    };
    const auto cna = s.dati.resolve("klb\\prova.cna");
    const auto qdf = s.dati.resolve("klb\\prova.qdf");
    const std::string buono = test::readFile(cna), buonoQdf = test::readFile(qdf);
    for (const Caso& c :
         {Caso{"missing", nullptr, "Il file delle colonne non esiste o non si può leggere."},
          Caso{"damaged", " 1  2  3  4  5  6\r\n 1  2  3  4  5 91\r\n",
               "riga 2 non valida: il numero 91 è fuori da 1-90"},
          // A blank line after the lines its header counts is passed over.
          Caso{"a blank line after them", nullptr, nullptr}}) {
        SCOPED_TRACE(c.nome);
        // Both files are put back before each opening, because the turn before may have removed
        // the column file or saved the system with two columns and a condition.
        test::writeFile(cna, buono);
        test::writeFile(qdf, buonoQdf);
        Sessione r(tmp.root());
        ASSERT_EQ(avvioSessione(r, 60000000.0, {}), EsitoAvvio::Pronto);
        r.sistema.StatoCaricamentoSistema = 1;
        ASSERT_TRUE(apriSistema(r, "prova").ok);
        // Removed only after the opening, so the session already holds the three columns when the
        // file is lost or damaged.
        std::filesystem::remove(cna);
        if (c.cna) test::writeFile(cna, c.cna);
        if (!c.riga2) {
            test::writeFile(cna, buono + "\r\n");
            t = sviluppaConTesti(r);
            EXPECT_FALSE(t.interrotto);
            EXPECT_EQ(t.avvisoTitolo, "");
            EXPECT_EQ(colonneDi(r), tre);
            continue;
        }
        t = sviluppaConTesti(r);
        // A bad file is a warning, not an interruption. In the damaged case the first row is
        // valid, but it must not replace the columns held.
        EXPECT_FALSE(t.interrotto);
        EXPECT_EQ(t.avvisoRiga1, "Il sistema ( prova.cna ) Non esiste o è stato manomesso!");
        EXPECT_EQ(t.avvisoRiga2, c.riga2);
        EXPECT_EQ(colonneDi(r), tre);
        // Judged, not just kept: a condition of three even numbers drops one.
        r.condizioni.CondAttiva[1] = 1;
        // 1-6 and 7-12 have three even numbers each and 1 3 5 7 9 11 has none, so two columns
        // stay.
        r.condizioni.StatoCondStruttura[1][3] = 1;
        sviluppaConTesti(r);
        EXPECT_EQ(r.sistema.NumColonne, 2);
        // A save writes the column file again.
        ASSERT_TRUE(salvaSistema(r).ok);
        // Two lines, one for each column left, also where the file had been removed.
        EXPECT_EQ(readTextLines(cna)->size(), 2u);
    }
}

// The program's own engines through the whole road: a re-elaborated system
// is recalculated from its column file, and the shuffle reorders the result.
TEST(sviluppaOra, ProgramEnginesRecalculateFromTheFileAndShuffle) {
    test::TempDataRoot tmp;
    Sessione s(tmp.root());
    for (int n = 1; n <= 12; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
    s.sistema.NomeSistema = "prova";
    s.sistema.StatoCaricamentoSistema = 1;
    test::writeFile(s.dati.resolve("klb\\prova.cna"),
                    " 1  2  3  4  5  6\r\n 7  8  9  10 11 12\r\n 1  3  5  7  9  11\r\n");
    std::string qdf = " 0  0  0  0  0  0  0  3  3  0  0  0  0  0  0  0  0  0  0  0 \r\n";
    // Twelve ones and then zeros up to 90, the same numbers the session has in play.
    for (int n = 1; n <= 90; ++n) qdf += n <= 12 ? " 1 " : " 0 ";  // the forecast
    test::writeFile(s.dati.resolve("klb\\prova.qdf"), qdf + "\r\n");
    EsitoSviluppaOra e = sviluppaOra(s);
    EXPECT_EQ(e.passi, std::vector<PassoSviluppo>{PassoSviluppo::Ricalcolo});
    ASSERT_FALSE(e.interrotto);
    ASSERT_EQ(s.sistema.NumColonne, 3);  // never the 924 columns of twelve numbers
    // Positions count from 1, and the third column is the third line of the file, so the
    // recalculation kept the file's order.
    EXPECT_EQ(s.MatriceColonne_.leggi(3), (Colonna{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(s.sistema.TipoSistema, "Sistema Rielaborato");
    EXPECT_EQ(s.esecuzioneSviluppo.InterrompiSviluppo, 0);

    // A missing file: the columns held are judged again, and the file named.
    s.sistema.NomeSistema = "manca";
    const TestiFinali t = sviluppaConTesti(s);
    EXPECT_EQ(s.sistema.NumColonne, 3);
    EXPECT_EQ(s.esecuzioneSviluppo.InterrompiSviluppo, 0);
    EXPECT_EQ(t.avvisoRiga1, "Il sistema ( manca.cna ) Non esiste o è stato manomesso!");

    // A development of 1..8 shuffled with the program's generator.
    s.sistema.StatoCaricamentoSistema = 0;
    // Leaves eight numbers in play, which give C(8, 6) = 28 columns.
    for (int n = 9; n <= 12; ++n) s.sistema.StatoNumeriPronostico[n] = 0;
    s.impostazioni.MescolaColonne = 1;
    e = sviluppaOra(s);
    EXPECT_EQ(e.passi,
              (std::vector<PassoSviluppo>{PassoSviluppo::Principale, PassoSviluppo::Mescola}));
    ASSERT_EQ(s.sistema.NumColonne, 28);
    // Rebuilds the expected result by hand: the 28 columns in ascending order, then the same
    // shuffle. The match needs the development to produce that order and the shuffle to repeat
    // itself for the same count.
    MatriceColonne attesa;
    attesa.alloca(28);
    std::int32_t j = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            for (int c = b + 1; c <= 8; ++c)
                for (int d = c + 1; d <= 8; ++d)
                    for (int f = d + 1; f <= 8; ++f)
                        for (int g = f + 1; g <= 8; ++g)
                            attesa.scrivi(++j, {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c),
                                                std::uint8_t(d), std::uint8_t(f), std::uint8_t(g)});
    rimescolaColonne(attesa, 28);
    for (std::int32_t k = 1; k <= 28; ++k) EXPECT_EQ(s.MatriceColonne_.leggi(k), attesa.leggi(k));
    // Guards against a shuffle that changes nothing, which the comparison above could not tell.
    EXPECT_NE(s.MatriceColonne_.leggi(1), (Colonna{1, 2, 3, 4, 5, 6}));
}

// "Copertura del sistema %" below 100 with a guarantee: the development is
// reduced after it, and the system shows the kept and represented columns.
TEST(sviluppaOra, PercentageReductionFollowsACompleteDevelopment) {
    test::TempDataRoot tmp;
    Sessione s(tmp.root());
    // Twenty-eight numbers with " Garanzia 4": a table kept in a file, and
    // none in this data folder, so the development runs whole first.
    for (int n = 1; n <= 28; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
    s.sistema.TipoSviluppo = 3;  // " Garanzia 4"
    s.sistema.GaranziaSistema = 4;
    s.sistema.PercentualeRiduzione = 50;
    const EsitoSviluppaOra e = sviluppaOra(s);
    // The first error text is shown on failure; the check for an empty list comes first, as there
    // may be none.
    ASSERT_FALSE(e.interrotto) << (e.errori.empty() ? "" : e.errori[0]);
    EXPECT_EQ(e.passi,
              (std::vector<PassoSviluppo>{PassoSviluppo::Principale, PassoSviluppo::Riduzione}));
    // C(28, 6), the count before the reduction.
    EXPECT_EQ(s.sistema.ColonneTrovate, 376740);
    EXPECT_GE(s.sistema.ColonneRappresentate, 188370);  // half of 376740
    EXPECT_GT(s.sistema.ColonneFinali, 0);
    // Fewer columns kept than the half they must represent shows that the coverage comes from the
    // reduction and not from keeping half of the system.
    EXPECT_LT(s.sistema.ColonneFinali, 188370);
    // After a reduction the session counts only the kept columns as present and loaded, while the
    // columns found stay at the full number.
    EXPECT_EQ(s.sistema.NumColonne, s.sistema.ColonneFinali);
    EXPECT_EQ(s.sistema.ColonneCaricate, s.sistema.ColonneFinali);
    // Every kept column is one of the twenty numbers' and no two are alike.
    std::vector<Colonna> tenute;
    for (std::int32_t j = 1; j <= s.sistema.NumColonne; ++j)
        tenute.push_back(s.MatriceColonne_.leggi(j));
    // Equal columns must lie side by side for the search for neighbours to find them.
    std::sort(tenute.begin(), tenute.end());
    EXPECT_EQ(std::adjacent_find(tenute.begin(), tenute.end()), tenute.end());
    EXPECT_LE(tenute.back()[5], 28);
}
