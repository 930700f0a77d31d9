#pragma once
#include <QIcon>
#include <QImage>
#include <vector>

namespace klb::gui {
// The program's icon, drawn rather than shipped: a lottery ball. The window
// icon and the icon files installed for the desktop are the same drawing.
QImage disegnaIconaProgramma(int size);
// The sizes the desktop looks for (hicolor), each drawn at its own size.
const std::vector<int>& misureIconaProgramma();
QIcon iconaProgramma();
}  // namespace klb::gui
