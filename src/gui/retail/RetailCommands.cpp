#include "gui/retail/RetailCommands.h"

#include "gui/shell/MainWindow.h"

namespace klb::gui {

// Each shop window adds its own block here: one installer for the menu.
void installaRicevitoria(MainWindow& w) {
    (void)w;
}

}  // namespace klb::gui
