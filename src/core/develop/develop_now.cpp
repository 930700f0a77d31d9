/*
 * Carries out a development from the request to the texts shown at its end. preparaSviluppaOra
 * collects the choices, a snapshot and the engines; eseguiSviluppaOra picks the engines the
 * request calls for and passes one EsitoSviluppo through them; concludiSviluppaOra applies that
 * result to the session. Later steps work on what earlier ones left in the result, so an
 * interruption or failure before the shuffle empties it. The remaining functions format elapsed
 * and estimated time and describe the system reached.
 */
#include "core/develop/develop_now.h"

#include <cmath>
#include <exception>

#include "core/archive/archive_state.h"
#include "core/base/currency.h"
#include "core/base/file_messages.h"
#include "core/base/settings.h"
#include "core/base/utility_services.h"
#include "core/conditions/tables.h"
#include "core/develop/active_conditions.h"
#include "core/develop/catalogue_key.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine.h"
#include "core/develop/orthogonal.h"
#include "core/develop/recalc.h"
#include "core/develop/reduction.h"
#include "core/filters/filter_tables.h"
#include "core/system/column_counters.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb {

// Copies the settings that decide the steps, so that eseguiSviluppaOra reads them from the request
// and not from a session that may have changed meanwhile.
RichiestaSviluppaOra richiestaDa(const SistemaInLettura& s, const EsecuzioneSviluppo& es) {
    RichiestaSviluppaOra r;
    r.numeriInGioco = s.sistema.numeriInGioco();
    r.CodiceOrtogonale = s.sistema.CodiceOrtogonale;
    r.StatoCaricamentoSistema = s.sistema.StatoCaricamentoSistema;
    r.PercentualeRiduzione = s.sistema.PercentualeRiduzione;
    r.TipoSviluppo = s.sistema.TipoSviluppo;
    r.MescolaColonne = s.impostazioni.MescolaColonne == 1;
    r.AvvisoFineCalcolo = s.impostazioni.AvvisoFineCalcolo == 1;
    r.BarraSviluppoInCorso = es.BarraSviluppoInCorso != 0;
    r.condizioniInGioco = condizioniOQuadriInGioco(s.condizioni, s.filtri.quadri);
    return r;
}

namespace {

// The names prefix the entries of `errori`. The final return serves a value outside the
// enumeration.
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

EsitoMotore esitoDi(const EsitoSviluppo& e) {
    // An error outranks the interruption flag: a run with both set counts as failed.
    if (e.errore != ErroreSviluppo::Nessuno) return EsitoMotore::Fallito;
    return e.interrotto ? EsitoMotore::Interrotto : EsitoMotore::Completato;
}

// Nothing of an interrupted or failed run is kept.
void scarta(EsitoSviluppo& e, const DatiSviluppo* d) {
    // Sets the flag that concludiSviluppaOra reads and clears columns, distribution and counts.
    // `errore`, `numeroErrore` and `dettaglio` are kept, so the cause of a failure can still be
    // reported.
    e.interrotto = true;
    e.store.rilascia();
    e.distribuzione.reset();
    e.NumColonne = e.RigheFile = e.ColonneTrovate = e.ColonneFinali = 0;
    e.ColonneRappresentate = 0;
    // A count-only run leaves the work file alone; otherwise it is emptied so that no partial
    // columns remain in it.
    if (d && !d->SoloConteggio && !d->fileLavoro.empty()) svuotaFileLavoro(d->fileLavoro);
}

}  // namespace

MotoriSviluppo motoriProgramma(const DataRoot& dati) {
    MotoriSviluppo m;
    // The main engine takes every road of a development under conditions;
    // with nothing in play an orthogonal code adopts or builds its system.
    m.principale = [cerca = catalogoDi(dati)](const DatiSviluppo& d, EsitoSviluppo& e,
                                              const ProgressSink& sink, std::stop_token stop) {
        // Replaces the whole result, as the orthogonal and recalculation engines do, so these can
        // only come first in a run. Reduction and shuffle change the result in place and need one
        // already there.
        e = sviluppaSistema(d, cerca, sink, std::move(stop));
        return esitoDi(e);
    };
    m.ortogonale = [cerca = catalogoDi(dati)](const DatiSviluppo& d, EsitoSviluppo& e,
                                              const ProgressSink& sink, std::stop_token stop) {
        e = sviluppaOrtogonale(d, cerca, sink, std::move(stop));
        return esitoDi(e);
    };
    m.ricalcolo = [](const DatiSviluppo& d, EsitoSviluppo& e, const ProgressSink& sink,
                     std::stop_token stop) {
        e = ricalcolaColonne(d, sink, std::move(stop));
        return esitoDi(e);
    };
    m.riduzione = [](const DatiSviluppo& d, EsitoSviluppo& e, const ProgressSink& sink,
                     std::stop_token stop) {
        riduzionePercentuale(d, e, sink, std::move(stop));
        return esitoDi(e);
    };
    m.mescola = [](const DatiSviluppo&, EsitoSviluppo& e, const ProgressSink&, std::stop_token) {
        // Works on the stored columns alone; the snapshot, the progress sink and the stop token
        // are not used.
        rimescolaColonne(e.store, e.NumColonne);
        return EsitoMotore::Completato;
    };
    return m;
}

SviluppoPreparato preparaSviluppaOra(const SistemaConFile& s, const OpzioniSviluppo& o,
                                     const StatoArchivio& archivio, const EsecuzioneSviluppo& es,
                                     const MotoriSviluppo& propri) {
    SviluppoPreparato p;
    p.richiesta = richiestaDa(s, es);
    auto d = std::make_shared<DatiSviluppo>(datiSviluppo(s, o, archivio));
    // Written while the snapshot is still private to this function. The same flag of the request
    // later keeps the column commands disabled.
    d->SoloConteggio = p.richiesta.BarraSviluppoInCorso;
    p.dati = std::move(d);
    p.motori = motoriProgramma(s.dati);
    // Only the engines actually supplied replace the program's, so a caller can override a single
    // step and keep the rest.
    for (auto [dst, src] : {std::pair{&p.motori.ricalcolo, &propri.ricalcolo},
                            std::pair{&p.motori.principale, &propri.principale},
                            std::pair{&p.motori.riduzione, &propri.riduzione},
                            std::pair{&p.motori.ortogonale, &propri.ortogonale},
                            std::pair{&p.motori.mescola, &propri.mescola}})
        if (*src) *dst = *src;
    // Uses the same limit of six as eseguiSviluppaOra, so a request that will not start leaves the
    // flag unchanged.
    if (p.richiesta.numeriInGioco >= 6) s.condizioni.FlagStatoSistema = 0;
    return p;
}

EsitoSviluppaOra eseguiSviluppaOra(const SviluppoPreparato& p, EsitoSviluppo& e,
                                   const ProgressSink& sink, std::stop_token stop) {
    const RichiestaSviluppaOra& r = p.richiesta;
    const MotoriSviluppo& m = p.motori;
    EsitoSviluppaOra esito;
    // Returns with `avviato` false, no steps listed and `e` untouched.
    if (r.numeriInGioco < 6 || !p.dati) return esito;
    esito.avviato = true;
    bool interrotto = false;
    // Each step on its own: a failing engine never stops the steps after it
    // from being decided, and an unexpected failure is a failed run.
    auto esegui = [&](PassoSviluppo passo, const Motore& motore) {
        // Recorded before the engine is tested, so `passi` lists the steps decided on, including
        // one that has no engine.
        esito.passi.push_back(passo);
        if (!motore) {
            esito.errori.push_back(std::string(nomePasso(passo)) + ": non disponibile");
            // A missing shuffle is only noted in `errori`, because the columns are complete
            // without it. For the other steps the lack of an engine fails the run.
            if (passo != PassoSviluppo::Mescola) {
                interrotto = true;
                e.errore = ErroreSviluppo::Imprevisto;
                e.numeroErrore = 5;
                e.dettaglio = "Elaborazione non disponibile";
            }
            return;
        }
        // Starts as Fallito, so an engine that throws is handled below like one that reports
        // failure.
        EsitoMotore em = EsitoMotore::Fallito;
        try {
            em = motore(*p.dati, e, sink, stop);
        } catch (const std::exception& ex) {
            esito.errori.push_back(std::string(nomePasso(passo)) + ": " + exceptionReason(ex));
            e.errore = ErroreSviluppo::Imprevisto;
            e.numeroErrore = 7;
            e.dettaglio = exceptionReason(ex);
        } catch (...) {
            esito.errori.push_back(nomePasso(passo));
            e.errore = ErroreSviluppo::Imprevisto;
            e.numeroErrore = 7;
        }
        // The shuffle is exempt: whatever it reports, the developed columns are not discarded.
        if (em != EsitoMotore::Completato && passo != PassoSviluppo::Mescola) interrotto = true;
    };
    if (r.CodiceOrtogonale < 1) {
        // A loaded or imported system is recalculated from its own columns,
        // never developed again from the forecast.
        if (r.StatoCaricamentoSistema != 0)
            esegui(PassoSviluppo::Ricalcolo, m.ricalcolo);
        else
            esegui(PassoSviluppo::Principale, m.principale);
        // The reduction needs a completed main result to work on, hence the two checks for
        // interruption. At 100 percent there is nothing to take away, and development type 1 or
        // lower skips it: type 2 at 50 percent is reduced, type 1 at 50 percent is not.
        if (r.PercentualeRiduzione < 100.0f && r.TipoSviluppo > 1 && !interrotto &&
            !stop.stop_requested())
            esegui(PassoSviluppo::Riduzione, m.riduzione);
    } else {
        // With an orthogonal code the conditions choose between the two engines, and no percentage
        // reduction follows on this branch.
        if (r.condizioniInGioco)
            esegui(PassoSviluppo::Principale, m.principale);
        else
            esegui(PassoSviluppo::Ortogonale, m.ortogonale);
    }
    // Catches a stop that arrived after an engine had already reported completion. It comes before
    // the shuffle, and the token is not read here again, so a stop during the shuffle does not
    // discard the result.
    if (stop.stop_requested()) interrotto = true;
    if (r.MescolaColonne && !interrotto) esegui(PassoSviluppo::Mescola, m.mescola);
    // Must come after the last step, since it empties the result the steps share.
    if (interrotto) scarta(e, p.dati.get());
    esito.interrotto = interrotto;
    esito.abilitaComandiColonne = !r.BarraSviluppoInCorso && !interrotto;
    esito.suonaFine = r.AvvisoFineCalcolo;
    return esito;
}

TestiFinali concludiSviluppaOra(const SistemaConFile& s, OpzioniSviluppo& o,
                                TabelleSviluppo& tabelle, EsecuzioneSviluppo& es,
                                EsitoSviluppo&& e) {
    // Read before `e` is moved into applicaSviluppo, after which its contents can no longer be
    // relied on. The flag below is also raised when applying the result reports an interruption.
    const bool interrotto = e.interrotto;
    TestiFinali t = applicaSviluppo(s, o, tabelle, std::move(e));
    es.InterrompiSviluppo = interrotto || t.interrotto ? 1 : 0;
    es.FinestraDiAvvio = 0;
    return t;
}

std::int64_t TempoSviluppo::trascorsi(Clock::time_point adesso) const {
    const double sec = std::chrono::duration<double>(adesso - inizio_).count();
    // A reading at or before the start gives 0, never a negative time.
    return sec <= 0 ? 0 : roundHalfEven(sec);
}

std::int64_t TempoSviluppo::stimati(std::int64_t trascorsi, double frazione) {
    // Written as a negated comparison so that NaN is caught along with zero and negative
    // fractions; -1 means no estimate yet.
    if (!(frazione > 0.0)) return -1;
    if (frazione > 1.0) frazione = 1.0;
    // Estimates the total time, not the time left: 30 seconds at 0.25 give 120. Capping the
    // fraction at 1 keeps the estimate from falling below the elapsed time.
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

TestiSistemaSviluppato testiSistemaSviluppato(const SistemaCorrente& sys) {
    TestiSistemaSviluppato t;
    // Either counter is enough, so a system with loaded columns but none developed also gets its
    // texts. With neither, both texts stay empty.
    t.sviluppato = sys.NumColonne > 0 || sys.ColonneCaricate > 0;
    if (!t.sviluppato) return t;
    t.segno = "Sistema" + testoConteggio(sys.colonneFinaliMostrate());
    t.esito = testoColonneFinali(sys);
    return t;
}

ImprontaSviluppo improntaSviluppo(const SistemaCorrente& sys) {
    // The values are matched by position, so their order must follow that of ImprontaSviluppo.
    return {sys.NomeSistema,     sys.TipoSistema,   sys.StatoNumeriPronostico, sys.NumColonne,
            sys.ColonneCaricate, sys.ColonneFinali, sys.ColonneTrovate};
}

}  // namespace klb
