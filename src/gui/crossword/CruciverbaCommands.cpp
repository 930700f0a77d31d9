#include "gui/crossword/CruciverbaCommands.h"

#include "gui/crossword/CruciverbaWindow.h"
#include "gui/crossword/SviluppoCruciverbaDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainWindow.h"

namespace klb::gui {

void apriCruciverba(MainWindow& w, bool conAdozione) {
    {
        CruciverbaWindow d(w);
        d.exec();
    }
    if (!conAdozione) return;
    SviluppoCruciverbaDialog q(w, SviluppoCruciverbaDialog::Modo::Domanda);
    if (q.completo()) q.exec();
}

void installaCruciverba(MainWindow& w) {
    for (const char* key : {cmd::ElaborazioneCruciverba, cmd::BarCruciverba})
        w.collega(key, [&w] { apriCruciverba(w, true); });
}

}  // namespace klb::gui
