/*
 * Turns marking gestures on the 90-number forecast into new states (0 free, 1 in play, 2 fixed)
 * and recounts the totals shown beside the grid. The entry points that mark numbers share one
 * path: drop the developed columns if there are some, write the states, flag the system as
 * changed, then recount through riconta. The recount comes last because it reads the states just
 * written. Results go back in an EsitoMarcatura, while the counts also stay in the session's
 * StatoPronostico.
 */
#include "core/system/forecast.h"

#include "core/base/cost_text.h"
#include "core/base/settings.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb {

std::string testoNumero(long long v) { return (v < 0 ? "" : " ") + std::to_string(v); }

std::string testoGaranziaAperta(std::int32_t garanzia) {
    // Zero and negative values both end in the last branch: 21 gives "0", 20 gives " 20", 0 gives
    // "6".
    return garanzia > 20 ? "0" : garanzia > 0 ? testoNumero(garanzia) : "6";
}

bool applicaAzione(std::array<std::int32_t, 91>& stati, int codice, int n, int limiteFisse) {
    if (n < 1 || n > 90) return false;
    int fissi = 0;
    // Counted before the change, so n itself is included when it is already fixed.
    for (int i = 1; i <= 90; ++i) fissi += stati[i] == 2;
    const std::int32_t prima = stati[n];
    std::int32_t& st = stati[n];
    switch (codice) {
        case azione::kFissoOAzzera:
            // With four fixed and a limit of 4, a free number stays 0, and a number in play goes
            // to 0, not to 2.
            st = (st > 0 || fissi >= limiteFisse) ? 0 : 2;
            break;
        case azione::kInGioco:
            st = 1;
            break;
        case azione::kFisso:
            // At the limit the number keeps its state: 1 stays 1, and an already fixed 2 stays 2.
            if (fissi < limiteFisse) st = 2;
            break;
        case azione::kNonGiocato:
            st = 0;
            break;
        case azione::kAlterna:
            st = st > 0 ? 0 : 1;
            break;
        default:
            break;
    }
    return st != prima;
}

ContatoriPronostico contaNumeriPronostico(SistemaCorrente& sys, StatoPronostico& p,
                                          const TabellaCombinazioni& combinazioni,
                                          const Impostazioni& imp) {
    ContatoriPronostico c;
    for (int i = 1; i <= 90; ++i) {
        const std::int32_t st = sys.StatoNumeriPronostico[i];
        // A fixed number counts in both totals: two fixed plus six in play give 2 and 8, and the
        // integral columns are then read from entry 8 of the table.
        c.numeriFissi += st == 2;
        c.numeriInGioco += st > 0;
    }
    p.NumeriFissi = c.numeriFissi;
    sys.NumeriFissi = c.numeriFissi;
    p.InGioco = c.numeriInGioco;
    const std::int32_t integrali = combinazioni[static_cast<std::size_t>(c.numeriInGioco)];
    c.capogiochi = std::to_string(c.numeriFissi);
    c.inGioco = testoNumero(c.numeriInGioco);
    c.integrali = testoNumero(integrali);
    c.costo = costoColonne(integrali, imp.CostoColonna, sys.GiocaSuperStar);
    return c;
}

void scartaColonneSviluppate(const SistemaConFile& s) { azzeraColonne(s); }

namespace {
// One sign is enough, so a loaded system counts as having columns even with its counters at 0.
bool haColonne(const SistemaCorrente& sys) {
    return sys.SistemaCaricato || sys.NumColonne > 0 || sys.ColonneFinali > 0 ||
           sys.ColonneTrovate > 0;
}
ContatoriPronostico riconta(const SistemaConFile& s, StatoPronostico& p,
                            const TabellaCombinazioni& combinazioni) {
    return contaNumeriPronostico(s.sistema, p, combinazioni, s.impostazioni);
}
}  // namespace

EsitoMarcatura cambiaStatoNumero(const SistemaConFile& s, StatoPronostico& p,
                                 const TabellaCombinazioni& combinazioni, int codice, int n) {
    EsitoMarcatura e;
    if (codice != azione::kSoloConteggio) {
        // The marker works once: it is cleared here, so the next marking goes through. A plain
        // recount skips this test and leaves the marker in place. The swallowed marking returns
        // with its counters still at their defaults.
        if (p.StileMessaggio == kMarcatoreDoppioClic) {
            p.StileMessaggio = 0;
            e.saltata = true;
            return e;
        }
        if (haColonne(s.sistema)) {
            scartaColonneSviluppate(s);
            e.colonneScartate = true;
        }
        s.sistema.SistemaModificato = 1;
        e.cambiato = applicaAzione(s.sistema.StatoNumeriPronostico, codice, n);
    }
    e.contatori = riconta(s, p, combinazioni);
    return e;
}

EsitoMarcatura trascinaNumero(const SistemaConFile& s, StatoPronostico& p,
                              const TabellaCombinazioni& combinazioni, int n, bool sinistro) {
    EsitoMarcatura e;
    if (n < 1 || n > 90) return e;
    std::int32_t& st = s.sistema.StatoNumeriPronostico[n];
    // Leaving before the drop keeps the columns when the number already has the target state. No
    // recount has run by then, so read contatori only when cambiato is set.
    if (sinistro ? st == 1 : st == 0) return e;
    if (haColonne(s.sistema)) {
        scartaColonneSviluppate(s);
        e.colonneScartate = true;
    }
    st = sinistro ? 1 : 0;
    e.cambiato = true;
    s.sistema.SistemaModificato = 1;
    e.contatori = riconta(s, p, combinazioni);
    return e;
}

EsitoMarcatura segnaTutti(const SistemaConFile& s, StatoPronostico& p,
                          const TabellaCombinazioni& combinazioni, int stato) {
    EsitoMarcatura e;
    // Unlike the old behaviour these drop the columns and mark the system
    // changed: the columns no longer match the forecast otherwise.
    if (haColonne(s.sistema)) {
        scartaColonneSviluppate(s);
        e.colonneScartate = true;
    }
    for (int i = 1; i <= 90; ++i) {
        // Compared before the overwrite; the |= keeps an earlier difference when later numbers
        // already match.
        e.cambiato |= s.sistema.StatoNumeriPronostico[i] != stato;
        s.sistema.StatoNumeriPronostico[i] = stato;
    }
    s.sistema.SistemaModificato = 1;
    e.contatori = riconta(s, p, combinazioni);
    return e;
}

EsitoMarcatura scriviPronostico(const SistemaConFile& s, StatoPronostico& p,
                                const TabellaCombinazioni& combinazioni,
                                const std::array<std::int32_t, 91>& stati) {
    EsitoMarcatura e;
    // The whole forecast is compared first, so writing an identical one keeps the columns and
    // flags and only recounts.
    for (int i = 1; i <= 90; ++i) e.cambiato |= s.sistema.StatoNumeriPronostico[i] != stati[i];
    if (e.cambiato) {
        if (haColonne(s.sistema)) {
            scartaColonneSviluppate(s);
            e.colonneScartate = true;
        }
        for (int i = 1; i <= 90; ++i) s.sistema.StatoNumeriPronostico[i] = stati[i];
        s.sistema.SistemaModificato = 1;
        s.sistema.StatoCaricamentoSistema = 0;
    }
    e.contatori = riconta(s, p, combinazioni);
    return e;
}

// Test for -1 before calling cambiaStatoNumero, which drops columns for any code but
// kSoloConteggio.
int azioneDaTasto(char32_t key) {
    switch (key) {
        case U' ':
        case U'+':
        case U'S':
        case U's':
            return azione::kInGioco;
        case U'F':
        case U'f':
            return azione::kFisso;
        case U'\b':
        case U'-':
        case U'C':
        case U'c':
            return azione::kNonGiocato;
        default:
            return -1;
    }
}

// Wraps at the end: 45 gives 46, 90 gives 1, and a number outside the grid also restarts at 1.
int numeroSeguente(int n) { return n >= 90 || n < 1 ? 1 : n + 1; }

}  // namespace klb
