#include <gtest/gtest.h>

#include <stdexcept>

#include "core/develop/develop_now.h"
#include "core/session/session.h"
#include "core/testutil.h"

using namespace klb;

namespace {

struct Banco {
    test::TempDataRoot tmp;
    std::unique_ptr<Sessione> s = std::make_unique<Sessione>(tmp.root());
    std::vector<std::string> chiamati;
    MotoriSviluppo motori;
    Banco() {
        auto reg = [this](const char* nome, EsitoMotore e = EsitoMotore::Completato) {
            return [this, nome, e](Sessione& ss, const ProgressSink&, std::stop_token) {
                EXPECT_EQ(ss.CalcoloInCorso.load(), 1);
                chiamati.push_back(nome);
                return e;
            };
        };
        motori.ricalcolo = reg("ricalcolo");
        motori.principale = reg("principale");
        motori.riduzione = reg("riduzione");
        motori.ortogonale = reg("ortogonale");
        motori.mescola = reg("mescola");
    }
    RichiestaSviluppaOra richiesta() {
        RichiestaSviluppaOra r;
        r.numeriInGioco = 10;
        return r;
    }
    EsitoSviluppaOra vai(const RichiestaSviluppaOra& r, std::stop_token st = {}) {
        return sviluppaOra(*s, r, motori, {}, st);
    }
};

}  // namespace

TEST(SviluppaOra, FewerThanSixNumbersDoesNothing) {
    Banco b;
    auto r = b.richiesta();
    r.numeriInGioco = 5;
    r.AvvisoFineCalcolo = true;
    b.s->condizioni.FlagStatoSistema = 1;
    auto e = b.vai(r);
    EXPECT_FALSE(e.avviato);
    EXPECT_FALSE(e.suonaFine);
    EXPECT_TRUE(b.chiamati.empty());
    EXPECT_EQ(b.s->condizioni.FlagStatoSistema, 1);
}

TEST(SviluppaOra, PicksTheEngine) {
    struct C {
        const char* name;
        int codice;
        std::uint8_t caricamento;
        float perc;
        int tipo;
        bool inGioco, mescola;
        std::vector<std::string> attesi;
    };
    const std::vector<C> cases = {
        {"integral", 0, 0, 100, 1, false, false, {"principale"}},
        {"re-elaboration", 0, 1, 100, 1, false, false, {"ricalcolo"}},
        {"reduction after development", 0, 0, 99.5f, 2, false, false, {"principale", "riduzione"}},
        {"reduction after recalculation", 0, 1, 99.5f, 2, false, false, {"ricalcolo", "riduzione"}},
        {"no reduction when integral", 0, 0, 50, 1, false, false, {"principale"}},
        {"orthogonal alone", 5, 0, 50, 2, false, true, {"ortogonale", "mescola"}},
        {"orthogonal with conditions", 5, 0, 50, 2, true, false, {"principale"}},
        {"shuffle", 0, 0, 100, 1, false, true, {"principale", "mescola"}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        Banco b;
        auto r = b.richiesta();
        r.CodiceOrtogonale = c.codice;
        r.StatoCaricamentoSistema = c.caricamento;
        r.PercentualeRiduzione = c.perc;
        r.TipoSviluppo = c.tipo;
        r.condizioniInGioco = c.inGioco;
        r.MescolaColonne = c.mescola;
        auto e = b.vai(r);
        EXPECT_TRUE(e.avviato);
        EXPECT_EQ(b.chiamati, c.attesi);
        EXPECT_FALSE(e.interrotto);
        EXPECT_TRUE(e.abilitaComandiColonne);
        EXPECT_EQ(b.s->CalcoloInCorso.load(), 0);
    }
}

TEST(SviluppaOra, InterruptionAndFailuresAlwaysEndIdle) {
    {
        Banco b;
        b.motori.principale = [](Sessione&, const ProgressSink&, std::stop_token) {
            return EsitoMotore::Interrotto;
        };
        auto r = b.richiesta();
        r.TipoSviluppo = 2;
        r.PercentualeRiduzione = 50;
        r.AvvisoFineCalcolo = true;
        auto e = b.vai(r);
        EXPECT_TRUE(e.interrotto);
        EXPECT_TRUE(b.chiamati.empty());  // no reduction after an interruption
        EXPECT_FALSE(e.abilitaComandiColonne);
        EXPECT_TRUE(e.suonaFine);
        EXPECT_EQ(b.s->esecuzioneSviluppo.InterrompiSviluppo, 1);
    }
    {
        Banco b;
        b.motori.principale = [](Sessione&, const ProgressSink&, std::stop_token) -> EsitoMotore {
            throw std::runtime_error("guasto");
        };
        b.s->esecuzioneSviluppo.FinestraDiAvvio = 6;
        auto e = b.vai(b.richiesta());
        EXPECT_TRUE(e.interrotto);
        ASSERT_EQ(e.errori.size(), 1u);
        EXPECT_EQ(b.s->CalcoloInCorso.load(), 0);
        EXPECT_EQ(b.s->esecuzioneSviluppo.FinestraDiAvvio, 0);
    }
    {
        Banco b;  // an engine not built yet counts as a failed run
        b.motori.ortogonale = nullptr;
        auto r = b.richiesta();
        r.CodiceOrtogonale = 1;
        EXPECT_TRUE(b.vai(r).interrotto);
    }
    {
        Banco b;  // toolbar command still running: columns commands stay off
        auto r = b.richiesta();
        r.BarraSviluppoInCorso = true;
        EXPECT_FALSE(b.vai(r).abilitaComandiColonne);
    }
}

TEST(SviluppaOra, ConditionsAboveCode150CountAsInPlay) {
    Banco b;
    b.s->sistema.CodiceOrtogonale = 5;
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
    EXPECT_EQ(t.trascorsi(t0 - std::chrono::seconds(5)), 0);
    EXPECT_EQ(TempoSviluppo::stimati(10, 0.25), 40);
    EXPECT_EQ(TempoSviluppo::stimati(10, 0.0), -1);
}
