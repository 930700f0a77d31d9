#pragma once
// The main window's area fitting its child windows.
#include <QMdiSubWindow>

namespace klb::gui::placement {

// Child window `sub` at its own size as far as the main window's area holds
// it, inside the area, its content scrolling where it does not.
void adattaAllArea(QMdiSubWindow* sub);

}  // namespace klb::gui::placement
