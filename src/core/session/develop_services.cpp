/*
 * Runs the development and the column-count forecast on a whole session by handing the develop
 * area's functions the parts they use. Both go through three steps: prepare gathers the input from
 * the session, run works on the prepared data and a separate result, and conclude writes that
 * result back. The run step is not handed the session, which lets a window do it on another
 * thread. The kept win distribution is emptied both when a development is prepared and when its
 * result is applied.
 */
#include "core/session/develop_services.h"

#include "core/develop/distribution.h"
#include "core/develop/engine.h"
#include "core/session/session.h"
#include "core/session/system_services.h"

namespace klb {

RichiestaSviluppaOra richiestaDa(const Sessione& s) {
    // A reading view of the system is enough here; the steps that prepare or apply a development
    // take `sistemaConFile` instead.
    return richiestaDa(sistemaInLettura(s), s.esecuzioneSviluppo);
}

SviluppoPreparato preparaSviluppaOra(Sessione& s) {
    s.analisi.vincite.svuota();  // every development starts without it
    return preparaSviluppaOra(sistemaConFile(s), s.opzioniSviluppo, s.archivio,
                              s.esecuzioneSviluppo, s.motoriSviluppo);
}

TestiFinali concludiSviluppaOra(Sessione& s, EsitoSviluppo&& e) {
    s.analisi.vincite.svuota();  // the kept win distribution was of the old columns
    return concludiSviluppaOra(sistemaConFile(s), s.opzioniSviluppo, s.tabelleSviluppo,
                               s.esecuzioneSviluppo, std::move(e));
}

EsitoSviluppaOra sviluppaOra(Sessione& s, const ProgressSink& sink, std::stop_token stop) {
    const SviluppoPreparato p = preparaSviluppaOra(s);
    EsitoSviluppo e;
    EsitoSviluppaOra esito;
    {
        s.CalcoloInCorso = 1;
        esito = eseguiSviluppaOra(p, e, sink, std::move(stop));
        s.CalcoloInCorso = 0;
    }
    // A run that did not start has no result to apply, so the conclusion is skipped. The win
    // distribution is gone even then, as the preparation has already emptied it.
    if (esito.avviato) concludiSviluppaOra(s, std::move(e));
    return esito;
}

EsitoMotore previsioneColonne(Sessione& s, const ProgressSink& sink, std::stop_token stop,
                              std::string* testoStato) {
    const PrevisionePreparata p = preparaPrevisione(s);
    EsitoPrevisione e = eseguiPrevisione(p, sink, std::move(stop));
    // Read before `e` is moved into the conclusion below. A state that is neither completed nor
    // interrupted counts as failed.
    const EsitoMotore esito =
        e.stato == EsitoPrevisione::Stato::Completata   ? EsitoMotore::Completato
        : e.stato == EsitoPrevisione::Stato::Interrotta ? EsitoMotore::Interrotto
                                                        : EsitoMotore::Fallito;
    // Interrupted and failed forecasts are concluded too, also when the caller wants no status
    // text.
    std::string t = concludiPrevisione(s, std::move(e));
    if (testoStato) *testoStato = std::move(t);
    return esito;
}

DatiSviluppo datiSviluppo(const Sessione& s) {
    return datiSviluppo(sistemaInLettura(s), s.opzioniSviluppo, s.archivio);
}

TestiFinali applicaSviluppo(Sessione& s, EsitoSviluppo&& e) {
    s.analisi.vincite.svuota();  // the kept win distribution was of the old columns
    return applicaSviluppo(sistemaConFile(s), s.opzioniSviluppo, s.tabelleSviluppo, std::move(e));
}

PrevisionePreparata preparaPrevisione(const Sessione& s) {
    return preparaPrevisione(sistemaInLettura(s), s.opzioniSviluppo, s.archivio,
                             s.motoriSviluppo.previsione);
}

std::string concludiPrevisione(Sessione& s, EsitoPrevisione&& e) {
    return concludiPrevisione(s.risultatoPrevisione, s.tabelleSviluppo,
                              s.esecuzioneSviluppo.FinestraDiAvvio, std::move(e));
}

ValoriSviluppo leggiValoriSviluppo(const Sessione& s) {
    return leggiValoriSviluppo(s.sistema, s.opzioniSviluppo, s.impostazioni);
}

void scriviValoriSviluppo(Sessione& s, const ValoriSviluppo& v) {
    scriviValoriSviluppo(s.sistema, s.opzioniSviluppo, s.impostazioni, v);
}

EsitoConferma confermaOpzioniSviluppo(Sessione& s, const ModelloOpzioni& m) {
    // Starts from the current values, so that whatever the model leaves alone is written back
    // unchanged.
    ValoriSviluppo v = leggiValoriSviluppo(s);
    EsitoConferma e = m.conferma(v);
    scriviValoriSviluppo(s, v);
    if (e.OpzioniModificate) s.sistema.SistemaModificato = 1;
    // The two flags are tested separately, so an option can change while the columns stay.
    if (e.ScartaColonne) azzeraColonne(s);
    return e;
}

void contaSistemaSviluppato(Sessione& s) {
    // The store and `NumColonne` must describe the same system, since the count tells how far the
    // store is read.
    contaColonneSviluppate(s.condizioni, s.filtri.colonne, s.sistema.StatoNumeriPronostico,
                           s.archivio, s.MatriceColonne_, s.sistema.NumColonne, s.tabelleSviluppo);
}

}  // namespace klb
