#include "gui/check/CheckCommands.h"

#include "gui/check/DebugColonnaWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"

namespace klb::gui {

void installaVerificaColonna(MainFrame& w) {
    // Only the Statistics entry gives an open window the focus.
    w.collega(cmd::StatisticheDebugColonnaVincente, [&w] { DebugColonnaWindow::apri(w, true); });
    w.collega(cmd::CondizioniDebug, [&w] { DebugColonnaWindow::apri(w, false); });
}

}  // namespace klb::gui
