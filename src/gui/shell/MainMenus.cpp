#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "gui/shell/AboutDialog.h"
#include "gui/shell/MainWindow.h"

namespace klb::gui {

void MainWindow::costruisciMenu() {
    QMenu* file = menuBar()->addMenu("&File");
    QAction* esci = registra("Esci", file->addAction("&Esci"));
    QMenu* help = menuBar()->addMenu("&?");
    QAction* info = registra("Informazioni", help->addAction("&Informazioni su KLB-Estralia"));
    Q_UNUSED(esci);
    Q_UNUSED(info);
    collega("Esci", [this] { close(); });
    collega("Informazioni", [this] { AboutDialog(this).exec(); });
}

}  // namespace klb::gui
