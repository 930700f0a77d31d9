#pragma once
// The moves of a window's native window: a frame put at a place before and
// after the window manager frames it, and put again where a window manager
// lost or changed the place the program gave.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace klb::gui::placement {

// Puts frame `f` at `posto`, its inside at size `interno`; a window of its
// own not framed yet is put there again once framed.
void poniCornice(QWidget* f, QPoint posto, QSize interno);
// Frame `f` inside `area`, its inside at size `interno` (its own size where
// none is given), at its own place as near as it fits.
void spostaDentro(QWidget* f, const QRect& area, QSize interno);
void spostaDentro(QWidget* f, const QRect& area);
// Window `f`, not framed yet, fitted again once framed with the parts in
// `cedevoli` yielding their width (`entroLoSchermo`).
void riadattaIncorniciata(QWidget* f, const QList<QWidget*>& cedevoli);

}  // namespace klb::gui::placement
