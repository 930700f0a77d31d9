#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "gui/common/CommandKeys.h"
#include "gui/common/MainCommands.h"
#include "gui/shell/MainWindow.h"

namespace klb::gui {

// The menu bar, built from the one command table: every item is registered
// under its key and stays disabled until an area wires it.
void MainWindow::costruisciMenu() {
    for (const MenuPrincipale& m : kMenuBar) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.nome));
        for (const VoceMenu& v : kVociMenu) {
            if (std::string_view(v.menu) != m.nome) continue;
            if (!v.key) {
                menu->addSeparator();
                continue;
            }
            auto* a = new ComandoAction(QString::fromUtf8(v.caption), v.avvio, this);
            if (*v.tasto) {
                a->setShortcut(QKeySequence(QString::fromLatin1(v.tasto)));
                // The forecast window and the other children share the keys.
                a->setShortcutContext(Qt::WindowShortcut);
            }
            a->setProperty("indice", v.indice);
            menu->addAction(a);
            registra(QString::fromLatin1(v.key), a);
            a->arma();
        }
    }
}

}  // namespace klb::gui
