#include "gui/common/PlaceRecord.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace klb::gui::placement {

// MDI children move their frame inside the MDI area; top-level windows move
// on the screen.
QWidget* frameOf(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}
const QWidget* frameOf(const QWidget* w) { return frameOf(const_cast<QWidget*>(w)); }

QRect areaMdi(const QWidget* f) {
    return qobject_cast<const QMdiSubWindow*>(f) && f->parentWidget() ? f->parentWidget()->rect()
                                                                      : QRect();
}

QRect areaDi(const QWidget* f) {
    const QRect area = areaMdi(f);
    if (area.isEmpty() && !qobject_cast<const QMdiSubWindow*>(f))
        if (const QScreen* s = schermoDi(f)) return s->availableGeometry();
    return area;
}

const QScreen* schermoDi(const QWidget* f) {
    // A window about to show may still name the first screen as its own,
    // where Qt placed it over its window on another.
    if (QScreen* s = QGuiApplication::screenAt(f->geometry().center())) return s;
    if (const QWidget* p = f->parentWidget(); p && p->window()->isVisible())
        return p->window()->screen();
    return f->screen();
}

QPoint dentro(const QRect& g, const QRect& area) {
    return {std::max(area.left(), std::min(g.x(), area.right() + 1 - g.width())),
            std::max(area.top(), std::min(g.y(), area.bottom() + 1 - g.height()))};
}

RecordDelPosto* recordDi(const QWidget* f) {
    return f->findChild<RecordDelPosto*>(RecordDelPosto::kNome, Qt::FindDirectChildrenOnly);
}
Posto& postoDi(QWidget* f) {
    RecordDelPosto* r = recordDi(f);
    if (!r) r = new RecordDelPosto(f);
    return r->posto;
}
const Posto& postoDi(const QWidget* f) {
    static const Posto kNessuno;
    const RecordDelPosto* r = recordDi(f);
    return r ? r->posto : kNessuno;
}

// A window of its own is framed by the window manager only once it shows:
// until then Qt knows no frame around it, and a place given for its frame
// lands where the window manager takes it (some put the inside there, the
// frame above and left of the screen). So a window not framed yet is given
// its inside's place and size for the frame it is going to get, taken as
// that of the last window of the program seen framed at a size of its own
// (else of one framed now: the main window); once framed, it is put where
// its frame was meant to be and fitted again (`DopoLaCornice`).
// The frame is read from the native window: Qt's widget may go on reading
// the frame it knew at its last move (none) long after the window manager
// framed the window. (A frame read while the window manager is still making
// it may be smaller than the inside: not the one it gets.)
QMargins marginiDi(const QWidget* f) {
    if (f->isWindow() && f->windowHandle() && f->windowHandle()->handle())
        return f->windowHandle()->frameMargins();
    const QRect g = f->geometry(), c = f->frameGeometry();
    return {g.left() - c.left(), g.top() - c.top(), c.right() - g.right(), c.bottom() - g.bottom()};
}

bool incorniciata(const QWidget* f) {
    const QMargins m = marginiDi(f);
    return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

bool aPienoSchermo(const QWidget* f) {
    return f->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

QMargins corniceVista;

// A window manager's side and bottom borders, as wide as they are drawn at
// most: a maximised window has none, and the frame a window gets beside it
// is not known till one is seen framed at a size of its own.
constexpr int kBordoAtteso = 8;

QMargins cornice(const QWidget* f) {
    if (!f->isWindow() || incorniciata(f) || aPienoSchermo(f) ||
        f->windowFlags().testFlag(Qt::FramelessWindowHint))
        return marginiDi(f);
    if (!corniceVista.isNull()) return corniceVista;
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t != f && t->isVisible() && incorniciata(t)) {
            const QMargins m = marginiDi(t);
            if (!aPienoSchermo(t)) return m;
            return {std::max(m.left(), kBordoAtteso), m.top(), std::max(m.right(), kBordoAtteso),
                    std::max(m.bottom(), kBordoAtteso)};
        }
    return {};
}

// Whether places `a` and `b` of window `f`, one of them as the window system
// gave it back, are the same: where Qt scales pixels a place comes back
// rounded, a pixel apart.
bool stessoPosto(const QWidget* f, QPoint a, QPoint b) {
    const int scarto = f->devicePixelRatioF() == 1 ? 0 : 1;
    return std::abs(a.x() - b.x()) <= scarto && std::abs(a.y() - b.y()) <= scarto;
}

QRect rettangoloCornice(const QWidget* f) { return f->geometry().marginsAdded(cornice(f)); }

bool haPostoProprio(const QWidget* f) {
    const Posto& p = postoDi(f);
    return p.voluto && p.dato == f->pos();
}

QPoint postoVoluto(const QWidget* f) {
    return haPostoProprio(f) ? *postoDi(f).voluto : rettangoloCornice(f).topLeft();
}

}  // namespace klb::gui::placement
