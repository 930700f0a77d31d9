/*
 * Replaces the current system with the columns of a finished crossword run, then saves it if the
 * settings ask for that. The refusals come first and the new matrix is filled on the side, so
 * nothing reached through s changes before svuotaFileLavoro is called. Although s is const, the
 * matrix and the system state it gives access to are modified.
 */
#include "core/crossword/adoption.h"

#include "core/base/settings.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb {

EsitoAdozione adottaCruciverba(const SistemaConFile& s, const StatoCruciverba& g,
                               const RisultatoCruciverba& r) {
    EsitoAdozione e;
    if (!r.completo()) {
        e.titolo = "Cruciverba non adottato:";
        e.righe = {"", "Lo sviluppo del cruciverba non è stato completato:",
                   "il sistema corrente resta invariato.", ""};
        return e;
    }
    if (r.NumColonne > s.MaxColonne) {
        e.titolo = "Memoria Insufficiente:";
        e.righe = {"", "Troppe Colonne " + std::to_string(r.NumColonne),
                   "Con questa memoria si possono",
                   "memorizzare Max = " + std::to_string(s.MaxColonne) + "   Colonne"};
        return e;
    }
    MatriceColonne nuovo;
    // Allocated for the full MaxColonne, not just NumColonne, and while the old matrix still
    // exists, so a failure here leaves the old one in place.
    if (!nuovo.alloca(s.MaxColonne)) {
        e.titolo = "Memoria Insufficiente:";
        e.righe = {"", "Memoria insufficiente per le colonne del cruciverba", "", ""};
        return e;
    }
    std::array<std::int32_t, 91> stati{};
    for (std::int32_t j = 1; j <= r.NumColonne; ++j) {
        const std::uint8_t* c = r.store.colonna(j);
        std::uint8_t* d = nuovo.colonna(j);
        for (int k = 0; k < 6; ++k) {
            d[k] = c[k];
            // The range test keeps entry 0 clear and stops a byte above 90 from indexing past the
            // 91 entries; the byte itself is copied either way.
            if (c[k] >= 1 && c[k] <= 90) stati[c[k]] = 1;
        }
    }
    svuotaFileLavoro(s.dati);
    s.MatriceColonne_ = std::move(nuovo);
    SistemaCorrente& sys = s.sistema;
    sys.StatoNumeriPronostico = stati;
    sys.CodiceOrtogonale = 0;
    sys.GaranziaSistema = 6;
    sys.TipoSviluppo = 1;
    sys.PercentualeRiduzione = 100.0f;
    sys.NumColonne = sys.ColonneCaricate = sys.ColonneFinali = sys.ColonneTrovate = r.NumColonne;
    sys.ColonneRappresentate = 0;
    sys.ColonneDaElaborare = r.NumColonne;
    sys.TipoSistema = "Sistema Cruciverba";
    sys.ColonneNuove = true;
    sys.ColonneSviluppate = true;
    sys.SistemaCaricato = true;
    sys.NomeSistema = g.NomeSchemaCruciverba;
    sys.SistemaModificato = 1;
    e.adottato = true;
    if (s.impostazioni.SalvaColonneConSistema != 0) {
        sys.StatoCaricamentoSistema = 1;
        const EsitoSistema es = salvaSistema(s);
        if (!es.ok) {
            // A failed save does not undo the adoption: adottato stays true and salvato false. The
            // error text fills the second line only if the notice left it empty.
            e.titolo = es.titolo.empty() ? "Salvataggio non riuscito:" : es.titolo;
            e.righe = es.avviso;
            if (e.righe[1].empty()) e.righe[1] = es.errore;
            return e;
        }
        e.salvato = true;
        return e;
    }
    sys.StatoCaricamentoSistema = 0;
    // This title comes with adottato true, so a caller must tell success by the flag and not by an
    // empty titolo.
    e.titolo = "Ricalcolo non possibile:";
    e.righe = {"Per poter procedere al Ricalcolo, si devono salvare le colonne",
               "che genera il Cruciverba. Per salvare le colonne:",
               "Selezionare la casella: ''Salva le colonne insieme al sistema'':",
               "Che si trova nella finestra: ''Imposta Sistema''"};
    return e;
}

}  // namespace klb
