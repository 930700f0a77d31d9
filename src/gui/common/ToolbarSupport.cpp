/*
 * Stores the state of a main window's toolbars and docks under one settings key.
 */
#include "gui/common/ToolbarSupport.h"

#include <QMainWindow>

#include "gui/common/ProgramSettings.h"

namespace klb::gui {

void salvaLayoutBarra(const QMainWindow& w) {
    ProgramSettings().setValue(QString::fromLatin1(kChiaveBarra), w.saveState());
}

}  // namespace klb::gui
