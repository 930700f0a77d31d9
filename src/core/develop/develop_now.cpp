#include "core/develop/develop_now.h"

#include <cmath>
#include <exception>

#include "core/base/currency.h"
#include "core/session/session.h"

namespace klb {

RichiestaSviluppaOra richiestaDa(const Sessione& s) {
    RichiestaSviluppaOra r;
    r.numeriInGioco = s.sistema.numeriInGioco();
    r.CodiceOrtogonale = s.sistema.CodiceOrtogonale;
    r.StatoCaricamentoSistema = s.sistema.StatoCaricamentoSistema;
    r.PercentualeRiduzione = s.sistema.PercentualeRiduzione;
    r.TipoSviluppo = s.sistema.TipoSviluppo;
    r.MescolaColonne = s.impostazioni.MescolaColonne == 1;
    r.AvvisoFineCalcolo = s.impostazioni.AvvisoFineCalcolo == 1;
    r.BarraSviluppoInCorso = s.esecuzioneSviluppo.BarraSviluppoInCorso != 0;
    r.condizioniInGioco = condizioniOQuadriInGioco(s);
    return r;
}

namespace {

// The session is busy for exactly as long as the object lives.
struct CalcoloGuard {
    Sessione& s;
    explicit CalcoloGuard(Sessione& x) : s(x) { s.CalcoloInCorso = 1; }
    ~CalcoloGuard() { s.CalcoloInCorso = 0; }
};

const char* nomePasso(PassoSviluppo p) {
    switch (p) {
        case PassoSviluppo::Ricalcolo:
            return "SvilRicalcolaSistema";
        case PassoSviluppo::Principale:
            return "SviluppoS";
        case PassoSviluppo::Riduzione:
            return "SwiluppoRid";
        case PassoSviluppo::Ortogonale:
            return "SviluppoOrtogonale";
        case PassoSviluppo::Mescola:
            return "RimescolaColonne";
    }
    return "";
}

}  // namespace

EsitoSviluppaOra sviluppaOra(Sessione& s, const RichiestaSviluppaOra& r, const MotoriSviluppo& m,
                             const ProgressSink& sink, std::stop_token stop) {
    EsitoSviluppaOra e;
    if (r.numeriInGioco < 6) return e;
    e.avviato = true;
    s.condizioni.FlagStatoSistema = 0;
    bool interrotto = false;
    {
        CalcoloGuard busy(s);
        // Each step on its own: a failing engine never keeps the session busy
        // or stops the steps that restore it.
        auto esegui = [&](PassoSviluppo p, const Motore& motore) {
            e.passi.push_back(p);
            if (!motore) {
                e.errori.push_back(std::string(nomePasso(p)) + ": non disponibile");
                if (p != PassoSviluppo::Mescola) interrotto = true;
                return;
            }
            EsitoMotore esito = EsitoMotore::Fallito;
            try {
                esito = motore(s, sink, stop);
            } catch (const std::exception& ex) {
                e.errori.push_back(std::string(nomePasso(p)) + ": " + ex.what());
            } catch (...) {
                e.errori.push_back(nomePasso(p));
            }
            if (esito != EsitoMotore::Completato && p != PassoSviluppo::Mescola) interrotto = true;
        };
        if (r.CodiceOrtogonale < 1) {
            if (r.StatoCaricamentoSistema != 0)
                esegui(PassoSviluppo::Ricalcolo, m.ricalcolo);
            else
                esegui(PassoSviluppo::Principale, m.principale);
            if (r.PercentualeRiduzione < 100.0f && r.TipoSviluppo > 1 && !interrotto &&
                !stop.stop_requested())
                esegui(PassoSviluppo::Riduzione, m.riduzione);
        } else {
            if (r.condizioniInGioco)
                esegui(PassoSviluppo::Principale, m.principale);
            else
                esegui(PassoSviluppo::Ortogonale, m.ortogonale);
        }
        if (r.MescolaColonne && !interrotto) esegui(PassoSviluppo::Mescola, m.mescola);
        if (stop.stop_requested()) interrotto = true;
    }
    s.esecuzioneSviluppo.InterrompiSviluppo = interrotto ? 1 : 0;
    s.esecuzioneSviluppo.FinestraDiAvvio = 0;
    e.interrotto = interrotto;
    e.abilitaComandiColonne = !r.BarraSviluppoInCorso && !interrotto;
    e.suonaFine = r.AvvisoFineCalcolo;
    return e;
}

EsitoSviluppaOra SviluppaOra(Sessione& s, const ProgressSink& sink, std::stop_token stop) {
    return sviluppaOra(s, richiestaDa(s), s.motoriSviluppo, sink, std::move(stop));
}

EsitoMotore PrevisioneColonne(Sessione& s, const ProgressSink& sink, std::stop_token stop) {
    EsitoMotore esito = EsitoMotore::Fallito;
    if (s.motoriSviluppo.previsione) {
        try {
            esito = s.motoriSviluppo.previsione(s, sink, std::move(stop));
        } catch (...) {
            esito = EsitoMotore::Fallito;
        }
    }
    s.esecuzioneSviluppo.FinestraDiAvvio = 0;
    return esito;
}

std::int64_t TempoSviluppo::trascorsi(Clock::time_point adesso) const {
    const double sec = std::chrono::duration<double>(adesso - inizio_).count();
    return sec <= 0 ? 0 : roundHalfEven(sec);
}

std::int64_t TempoSviluppo::stimati(std::int64_t trascorsi, double frazione) {
    if (!(frazione > 0.0)) return -1;
    if (frazione > 1.0) frazione = 1.0;
    return roundHalfEven(static_cast<double>(trascorsi) / frazione);
}

std::string testoDurata(std::int64_t s) {
    if (s < 0) s = 0;
    return std::to_string(s / 86400) + "." + std::to_string((s / 3600) % 24) + "." +
           std::to_string((s / 60) % 60) + "." + std::to_string(s % 60);
}

TestiTempo testiTempo(const TempoSviluppo& t, double frazione,
                      TempoSviluppo::Clock::time_point adesso) {
    const std::int64_t e = t.trascorsi(adesso);
    const std::int64_t stima = TempoSviluppo::stimati(e, frazione);
    return {testoDurata(stima < 0 ? 0 : stima), testoDurata(e)};
}

}  // namespace klb
