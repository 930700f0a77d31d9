#include "core/system/forecast.h"

#include "core/base/cost_text.h"
#include "core/session/session.h"
#include "core/system/system_files.h"

namespace klb {

std::string testoNumero(long long v) { return (v < 0 ? "" : " ") + std::to_string(v); }

bool applicaAzione(std::array<std::int32_t, 91>& stati, int codice, int n) {
    if (n < 1 || n > 90) return false;
    int fissi = 0;
    for (int i = 1; i <= 90; ++i) fissi += stati[i] == 2;
    const std::int32_t prima = stati[n];
    std::int32_t& st = stati[n];
    switch (codice) {
        case azione::kFissoOAzzera:
            st = (st > 0 || fissi >= kMaxFissiDaGriglia) ? 0 : 2;
            break;
        case azione::kInGioco:
            st = 1;
            break;
        case azione::kFisso:
            if (fissi < kMaxFissiDaGriglia) st = 2;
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

ContatoriPronostico contaNumeriPronostico(Sessione& s) {
    ContatoriPronostico c;
    for (int i = 1; i <= 90; ++i) {
        const std::int32_t st = s.sistema.StatoNumeriPronostico[i];
        c.numeriFissi += st == 2;
        c.numeriInGioco += st > 0;
    }
    s.pronostico.NumeriFissi = c.numeriFissi;
    s.sistema.NumeriFissi = c.numeriFissi;
    s.pronostico.InGioco = c.numeriInGioco;
    const std::int32_t integrali = s.TabellaCombinazioni_[c.numeriInGioco];
    c.capogiochi = std::to_string(c.numeriFissi);
    c.inGioco = testoNumero(c.numeriInGioco);
    c.integrali = testoNumero(integrali);
    c.costo = costoColonne(integrali, s.impostazioni.CostoColonna, s.sistema.GiocaSuperStar);
    return c;
}

void scartaColonneSviluppate(Sessione& s) { azzeraColonne(s); }

namespace {
bool haColonne(const Sessione& s) {
    return s.sistema.SistemaCaricato || s.sistema.NumColonne > 0 || s.sistema.ColonneFinali > 0 ||
           s.sistema.ColonneTrovate > 0;
}
}  // namespace

EsitoMarcatura cambiaStatoNumero(Sessione& s, int codice, int n) {
    EsitoMarcatura e;
    if (codice != azione::kSoloConteggio) {
        if (s.pronostico.StileMessaggio == kMarcatoreDoppioClic) {
            s.pronostico.StileMessaggio = 0;
            e.saltata = true;
            return e;
        }
        if (haColonne(s)) {
            scartaColonneSviluppate(s);
            e.colonneScartate = true;
        }
        s.sistema.SistemaModificato = 1;
        e.cambiato = applicaAzione(s.sistema.StatoNumeriPronostico, codice, n);
    }
    e.contatori = contaNumeriPronostico(s);
    return e;
}

EsitoMarcatura trascinaNumero(Sessione& s, int n, bool sinistro) {
    EsitoMarcatura e;
    if (n < 1 || n > 90) return e;
    std::int32_t& st = s.sistema.StatoNumeriPronostico[n];
    if (sinistro ? st == 1 : st == 0) return e;
    if (haColonne(s)) {
        scartaColonneSviluppate(s);
        e.colonneScartate = true;
    }
    st = sinistro ? 1 : 0;
    e.cambiato = true;
    s.sistema.SistemaModificato = 1;
    e.contatori = contaNumeriPronostico(s);
    return e;
}

EsitoMarcatura segnaTutti(Sessione& s, int stato) {
    EsitoMarcatura e;
    // Unlike the old behaviour these drop the columns and mark the system
    // changed: the columns no longer match the forecast otherwise.
    if (haColonne(s)) {
        scartaColonneSviluppate(s);
        e.colonneScartate = true;
    }
    for (int i = 1; i <= 90; ++i) {
        e.cambiato |= s.sistema.StatoNumeriPronostico[i] != stato;
        s.sistema.StatoNumeriPronostico[i] = stato;
    }
    s.sistema.SistemaModificato = 1;
    e.contatori = contaNumeriPronostico(s);
    return e;
}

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

int numeroSeguente(int n) { return n >= 90 || n < 1 ? 1 : n + 1; }

}  // namespace klb
