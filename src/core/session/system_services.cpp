/*
 * Each function takes the session apart and calls the function of the same name that works on
 * those parts, then passes its result back. The argument type separates the two: a `Sessione`
 * lands here, a `SistemaConFile` or the single parts land in the system area. Four of the calls
 * also empty `s.analisi.vincite`: new system, cleared columns, opened system and added columns,
 * the last two only on success. The forecast calls add `s.pronostico` and the combination table,
 * which `SistemaConFile` is not given.
 */
#include "core/session/system_services.h"

#include "core/session/session.h"

namespace klb {

// The parts are matched by position, so this list must follow the order in which `SistemaConFile`
// takes them.
SistemaConFile sistemaConFile(Sessione& s) {
    return {s.dati,       s.impostazioni, s.sistema, s.MatriceColonne_,
            s.MaxColonne, s.condizioni,   s.filtri};
}

// The same seven parts in the same order, taken from a const session for callers that may not
// change it.
SistemaInLettura sistemaInLettura(const Sessione& s) {
    return {s.dati,       s.impostazioni, s.sistema, s.MatriceColonne_,
            s.MaxColonne, s.condizioni,   s.filtri};
}

// The kept win distribution belongs to the columns it was made of: whatever
// replaces or changes them drops it.
void nuovoSistema(Sessione& s) {
    // Passing `s` itself here would call this same function again without end.
    nuovoSistema(sistemaConFile(s));
    s.analisi.vincite.svuota();
}
void azzeraColonne(Sessione& s) {
    azzeraColonne(sistemaConFile(s));
    s.analisi.vincite.svuota();
}

EsitoSistema apriSistema(Sessione& s, const std::string& nome, VersioneDefinizione versione,
                         const ProgressSink& progress, std::stop_token stop) {
    EsitoSistema e = apriSistema(sistemaConFile(s), nome, versione, progress, std::move(stop));
    // A failed opening keeps the distribution; success is the only case that empties it.
    if (e.ok) s.analisi.vincite.svuota();
    return e;
}
EsitoSistema salvaSistema(Sessione& s, const ProgressSink& progress, std::stop_token stop) {
    return salvaSistema(sistemaConFile(s), progress, std::move(stop));
}
EsitoSistema salvaSistemaConNome(Sessione& s, const std::string& nome, const ProgressSink& progress,
                                 std::stop_token stop) {
    return salvaSistemaConNome(sistemaConFile(s), nome, progress, std::move(stop));
}
EsitoSistema salvaColonne(Sessione& s, const ProgressSink& progress, std::stop_token stop) {
    return salvaColonne(sistemaConFile(s), progress, std::move(stop));
}
bool perOgniColonna(const Sessione& s, const std::function<bool(const Colonna&)>& f) {
    return perOgniColonna(s.dati, s.sistema, s.MatriceColonne_, f);
}
bool aggiungiColonne(Sessione& s, const std::vector<Colonna>& nuove) {
    const bool ok = aggiungiColonne(sistemaConFile(s), nuove);
    // As with opening, the distribution goes only when the columns were really added.
    if (ok) s.analisi.vincite.svuota();
    return ok;
}

ContatoriPronostico contaNumeriPronostico(Sessione& s) {
    return contaNumeriPronostico(s.sistema, s.pronostico, s.TabellaCombinazioni_, s.impostazioni);
}
EsitoMarcatura cambiaStatoNumero(Sessione& s, int codice, int n) {
    return cambiaStatoNumero(sistemaConFile(s), s.pronostico, s.TabellaCombinazioni_, codice, n);
}
EsitoMarcatura trascinaNumero(Sessione& s, int n, bool sinistro) {
    return trascinaNumero(sistemaConFile(s), s.pronostico, s.TabellaCombinazioni_, n, sinistro);
}
EsitoMarcatura segnaTutti(Sessione& s, int stato) {
    return segnaTutti(sistemaConFile(s), s.pronostico, s.TabellaCombinazioni_, stato);
}
EsitoMarcatura scriviPronostico(Sessione& s, const std::array<std::int32_t, 91>& stati) {
    // Tested before any part is handed over, so a refused call comes back with `rifiutata` set and
    // the forecast untouched.
    if (s.CalcoloInCorso.load() != 0) {
        EsitoMarcatura e;
        e.rifiutata = true;
        return e;
    }
    return scriviPronostico(sistemaConFile(s), s.pronostico, s.TabellaCombinazioni_, stati);
}
void scartaColonneSviluppate(Sessione& s) { scartaColonneSviluppate(sistemaConFile(s)); }

CostoSistema costoSistema(const Sessione& s) {
    return costoSistema(s.sistema, s.impostazioni, s.TabellaCombinazioni_);
}
ContatoriColonne aggiornaColonneFinali(Sessione& s) {
    return aggiornaColonneFinali(s.sistema, s.impostazioni);
}

EsitoTesto esportaColonneTesto(const Sessione& s, const std::filesystem::path& path) {
    return esportaColonneTesto(s.dati, s.sistema, s.MatriceColonne_, path);
}
EsitoTesto importaColonneTesto(Sessione& s, const std::filesystem::path& path, bool nuovo) {
    return importaColonneTesto(sistemaConFile(s), path, nuovo);
}

void applicaRidottoPersonale(Sessione& s, const RidottoPersonale& r) {
    applicaRidottoPersonale(sistemaConFile(s), s.pronostico, r);
    // The reduced system is handed on whatever its `esito`; any outcome other than `Inserito`
    // stops here and leaves the development options as they were.
    if (r.esito != EsitoInserimentoRidotto::Inserito) return;
    // The value and its switch are cleared together, so a difference of 3 that was active ends as
    // 0 and inactive.
    s.opzioniSviluppo.DifferenzaColonne = 0;
    s.opzioniSviluppo.DifferenzaColonneAttiva = 0;
}

}  // namespace klb
