/*
 * Builds the window in a fixed order: the menus and toolbar register their actions first, because
 * the installers then connect handlers to those actions.
 */
#include "gui/shell/MainWindow.h"

#include "core/base/column_store.h"
#include "core/session/session.h"
#include "gui/shell/Installers.h"

namespace klb::gui {

MainWindow::MainWindow(Sessione& sessione, QWidget* parent) : MainFrame(sessione, parent) {
    costruisciMenu();
    costruisciBarra();
    installaComandi(*this);
    mostraStato(2, QString::fromStdString(testoCapacita(sessione.MaxColonne)));
    aggiornaCapitolo();
    applicaSfondo();
    resize(1200, 800);
}

}  // namespace klb::gui
