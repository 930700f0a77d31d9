#include "gui/shell/ShellCommands.h"

#include "gui/shell/AboutDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainWindow.h"

namespace klb::gui {

void installaComandiShell(MainWindow& w) {
    // Closing the main window runs the shutdown (save question, settings).
    w.collega(cmd::SistemiEsci, [&w] { w.close(); });
    w.collega(cmd::BarChiudi, [&w] { w.close(); });
    w.collega(cmd::HelpInformazioni, [&w] { AboutDialog(&w).exec(); });
}

}  // namespace klb::gui
