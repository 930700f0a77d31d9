/*
 * Registers a factory under the name "ColonneFiltro" and connects the menu command to opening a
 * window by that name. The two strings must stay equal, because the command does not refer to the
 * class itself.
 */
#include "gui/filters/FilterCommands.h"

#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/filters/ColonneFiltroWindow.h"

namespace klb::gui {

void installaColonneFiltro(MainFrame& w) {
    registraFinestraCondizione("ColonneFiltro",
                               [](MainFrame& m) -> QDialog* { return new ColonneFiltroWindow(m); });
    w.collega(cmd::CondizioniColonneFiltroAnd, [&w] {
        apriVoceCondizioni(w, cmd::CondizioniColonneFiltroAnd,
                           [&w] { apriFinestraCondizione(w, "ColonneFiltro", -1); });
    });
}

}  // namespace klb::gui
