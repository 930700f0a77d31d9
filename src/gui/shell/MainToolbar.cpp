#include <QToolBar>

#include "gui/shell/MainWindow.h"

namespace klb::gui {

void MainWindow::costruisciBarra() {
    QToolBar* bar = addToolBar("Bar");
    bar->setObjectName("Bar");
    bar->setMovable(true);
}

}  // namespace klb::gui
