#pragma once
#include <QIcon>

namespace klb::gui {
// The program's icon, drawn rather than shipped: a lottery ball.
QIcon iconaProgramma();
}  // namespace klb::gui
