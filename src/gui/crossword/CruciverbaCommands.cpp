/*
 * Runs the crossword window modally, then on request the adoption question, and hooks both ways of
 * opening it to the main frame's command keys and callback.
 */
#include "gui/crossword/CruciverbaCommands.h"

#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"
#include "gui/crossword/CruciverbaWindow.h"
#include "gui/crossword/SviluppoCruciverbaDialog.h"

namespace klb::gui {

void apriCruciverba(MainFrame& w, bool conAdozione) {
    {
        // The inner block destroys the window before the adoption dialog is built.
        CruciverbaWindow d(w);
        d.exec();
    }
    if (!conAdozione) return;
    SviluppoCruciverbaDialog q(w, SviluppoCruciverbaDialog::Modo::Domanda);
    if (q.completo()) q.exec();
}

void installaCruciverba(MainFrame& w) {
    for (const char* key : {cmd::ElaborazioneCruciverba, cmd::BarCruciverba})
        w.collega(key, [&w] { apriCruciverba(w, true); });
    w.apriCruciverbaSolo = [&w] { apriCruciverba(w, false); };
}

}  // namespace klb::gui
