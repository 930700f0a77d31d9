#include "gui/filters/FilterCommands.h"

#include "core/session/session.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/filters/ColonneFiltroWindow.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainCommands.h"
#include "gui/shell/MainWindow.h"

namespace klb::gui {

void installaColonneFiltro(MainWindow& w) {
    registraFinestraCondizione("ColonneFiltro",
                               [](MainWindow& m) -> QDialog* { return new ColonneFiltroWindow(m); });
    w.collega(cmd::CondizioniColonneFiltroAnd, [&w] {
        apriVoceCondizioni(w, cmd::CondizioniColonneFiltroAnd,
                           [&w] { apriFinestraCondizione(w, "ColonneFiltro", -1); });
    });
}

}  // namespace klb::gui
