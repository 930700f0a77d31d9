/*
 * Stores the crossword window's choices in the scheme's state. Changes to diagonals, mode, kinds
 * or the equal-columns option set CruciverbaDaSviluppare to 1, so columns developed earlier no
 * longer count as current. The two setters that take a kind check their ranges before writing, so
 * a false return leaves both the tables and that flag untouched.
 */
#include "core/crossword/scheme_settings.h"

#include "core/crossword/guarantees.h"
#include "core/system/system_state.h"

namespace klb {

void impostaDiagonali(StatoCruciverba& g, bool principali, bool on) {
    (principali ? g.DiagPrincipali : g.DiagSecondarie) = on ? 1 : 0;
    g.CruciverbaDaSviluppare = 1;
}

void impostaModo(StatoCruciverba& g, int m) {
    g.ModoCruciverba = static_cast<std::int16_t>(m);
    g.CruciverbaDaSviluppare = 1;
}

bool impostaGaranzia(StatoCruciverba& g, int direzione, int tipo) {
    if (tipo < 0 || tipo > 6 || direzione < 1 || direzione > 5) return false;
    g.GaranzieCruciverba[static_cast<std::size_t>(direzione)] = static_cast<std::uint8_t>(tipo);
    g.CruciverbaDaSviluppare = 1;
    return true;
}

bool impostaTipoClasse(StatoCruciverba& g, int riga, int tipo) {
    if (g.ModoCruciverba != modo::kAvanzata || riga < 1 || riga > 80 || tipo < 0 || tipo > 6)
        return false;
    g.TipoSistemaCruciverba[static_cast<std::size_t>(riga)] = static_cast<std::uint8_t>(tipo);
    g.CruciverbaDaSviluppare = 1;
    return true;
}

void impostaEliminaUguali(StatoCruciverba& g, bool on) {
    g.ColonneUgualiEliminate = 0;
    g.EliminaColonneUguali = on ? 1 : 0;
    g.CruciverbaDaSviluppare = 1;
}

// The shares live in three fields across two objects, written together so that they agree;
// CruciverbaDaSviluppare is left as it is.
void impostaQuote(StatoCruciverba& g, SistemaCorrente& s, int quote) {
    s.QuoteSistema = quote;
    g.QuoteSistema = quote;
    g.HScrQuota = quote;
}

}  // namespace klb
