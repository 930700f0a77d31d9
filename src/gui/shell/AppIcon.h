#pragma once
#include <QIcon>
#include <QImage>
#include <vector>

class QPainter;

namespace klb::gui {
// The program's icon, drawn rather than shipped: a lottery ball. The window
// icon and the icon files installed for the desktop are the same drawing.
QImage disegnaIconaProgramma(int size);
// The same drawing on any painter, in a square of `size` units from the
// origin: the scalable icon file is drawn through it.
void disegnaIconaProgramma(QPainter& p, qreal size);
// The sizes the desktop looks for (hicolor), each drawn at its own size.
const std::vector<int>& misureIconaProgramma();
QIcon iconaProgramma();
}  // namespace klb::gui
