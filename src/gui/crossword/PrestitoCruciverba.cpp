/*
 * Swaps the crossword's columns and description into the current system on construction and undoes
 * it on destruction, so the object's scope is the length of the loan.
 */
#include "gui/crossword/PrestitoCruciverba.h"

#include <utility>

#include "core/crossword/line_systems.h"
#include "core/session/session.h"

namespace klb::gui {

// salvato_ copies the system before the body overwrites it.
PrestitoCruciverba::PrestitoCruciverba(Sessione& s) : s_(s), salvato_(s.sistema) {
    const StatoCruciverba& g = s.cruciverba;
    ColonneCruciverba& cc = s.colonneCruciverba;
    std::swap(s.MatriceColonne_, cc.store);
    SistemaCorrente& y = s.sistema;
    y.StatoNumeriPronostico.fill(0);
    for (int c = 0; c < g.GrigliaColonne; ++c)
        for (int r = 0; r < g.GrigliaRighe; ++r) {
            // A value above 100 stands for the number 100 lower: 107 marks 7, as 7 does. Repeated
            // numbers just set the same flag again.
            const int v = g.cellaValore(r, c);
            if (cellaNumero(v)) y.StatoNumeriPronostico[static_cast<std::size_t>(v > 100 ? v - 100 : v)] = 1;
        }
    y.NomeSistema = g.NomeSchemaCruciverba;
    y.TipoSistema = "Sistema Cruciverba";
    y.GaranziaSistema = 6;
    y.TipoSviluppo = 1;
    y.CodiceOrtogonale = 0;
    y.PercentualeRiduzione = 100.0f;
    y.NumColonne = y.ColonneCaricate = y.ColonneFinali = y.ColonneTrovate = cc.NumColonne;
    y.ColonneRappresentate = 0;
    y.StatoCaricamentoSistema = 0;
    y.QuoteSistema = g.QuoteSistema;
    s.cruciverba.GaranzieCruciverba[6] = 1;
}

PrestitoCruciverba::~PrestitoCruciverba() {
    std::swap(s_.MatriceColonne_, s_.colonneCruciverba.store);
    // Shares set in a lent window belong to the crossword.
    s_.cruciverba.QuoteSistema = s_.sistema.QuoteSistema;
    // Must follow the copy of QuoteSistema above, or the shares chosen during the loan would be
    // lost.
    s_.sistema = salvato_;
    s_.cruciverba.GaranzieCruciverba[6] = 0;
}

}  // namespace klb::gui
