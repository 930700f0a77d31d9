#include "gui/common/WindowPlacement.h"

#include <QApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "core/base/settings.h"
#include "core/base/twips.h"
#include "gui/common/MainFrame.h"

namespace klb::gui {

namespace {
// MDI children move their frame inside the MDI area; top-level windows move
// on the screen.
QWidget* frameOf(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}
const QWidget* frameOf(const QWidget* w) { return frameOf(const_cast<QWidget*>(w)); }

double dpiOf(const QWidget* w) {
    const QScreen* sc = w->screen();
    return sc ? sc->logicalDotsPerInchX() : 96.0;
}
}  // namespace

void ripristinaPosizione(QWidget* w, const Impostazioni& s, int pair) {
    if (pair < 1 || pair + 1 > 120) return;
    const int left = s.ParametriQuadri[pair], top = s.ParametriQuadri[pair + 1];
    if (left == 0 && top == 0) return;  // never stored: keep the default placement
    const double dpi = dpiOf(w);
    QSize screen = w->screen() ? w->screen()->availableSize() : QSize(1280, 800);
    if (!storedPositionUsable(left, top, pixelsToTwips(screen.width(), dpi),
                              pixelsToTwips(screen.height(), dpi)))
        return;
    frameOf(w)->move(twipsToPixels(left, dpi), twipsToPixels(top, dpi));
}

void dimensionaFinestra(QWidget* w, QSize dimensione) {
    QWidget* f = frameOf(w);
    f->setMinimumSize(dimensione);
    f->resize(dimensione);
    // Placed by the MDI area at its earlier size, it may now reach past it.
    if (f != w && f->parentWidget()) {
        const QRect area = f->parentWidget()->rect();
        const int x = std::max(0, std::min(f->x(), area.width() - f->width()));
        const int y = std::max(0, std::min(f->y(), area.height() - f->height()));
        f->move(x, y);
    }
}

void entroLoSchermo(QWidget* w, QWidget* cedevole) {
    QWidget* f = frameOf(w);
    QRect area;
    if (f != w && f->parentWidget())
        area = f->parentWidget()->rect();
    else if (const QScreen* sc = f->screen())
        area = sc->availableGeometry();
    if (area.isEmpty()) return;
    if (QLayout* l = w->layout()) l->activate();
    const QSize bordo = f->frameGeometry().size() - w->size();
    const QSize spazio = area.size() - bordo;
    if (cedevole) {
        const int eccesso = w->minimumSizeHint().width() - spazio.width();
        if (eccesso > 0) {
            cedevole->setMinimumWidth(
                std::max(cedevole->minimumSizeHint().width(), cedevole->minimumWidth() - eccesso));
            if (QLayout* l = w->layout()) l->activate();
        }
    }
    const QSize dentro = w->size().boundedTo(spazio).expandedTo(w->minimumSize());
    if (dentro != w->size()) w->resize(dentro);
    const QRect g = f->frameGeometry();
    const int x = std::max(area.left(), std::min(g.x(), area.right() + 1 - g.width()));
    const int y = std::max(area.top(), std::min(g.y(), area.bottom() + 1 - g.height()));
    if (x != g.x() || y != g.y()) f->move(x, y);
}

namespace {
class FinestreEntroLoSchermo : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType tipo = w->windowType();
            // The main window keeps the size it is given (its own setting).
            if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog) &&
                !qobject_cast<MainFrame*>(w)) {
                // After the show: its layout may still make it grow.
                QPointer<QWidget> p(w);
                QTimer::singleShot(0, w, [p] {
                    if (p && p->isVisible()) entroLoSchermo(p);
                });
            }
        }
        return false;
    }
};
}  // namespace

void installaFinestreEntroLoSchermo(QObject* owner) {
    qApp->installEventFilter(new FinestreEntroLoSchermo(owner));
}

void salvaPosizione(const QWidget* w, Impostazioni& s, int pair) {
    if (pair < 1 || pair + 1 > 120) return;
    const QWidget* f = frameOf(w);
    const double dpi = dpiOf(w);
    QSize screen = w->screen() ? w->screen()->availableSize() : QSize(1280, 800);
    const int left = pixelsToTwips(f->x(), dpi), top = pixelsToTwips(f->y(), dpi);
    if (!storedPositionUsable(left, top, pixelsToTwips(screen.width(), dpi),
                              pixelsToTwips(screen.height(), dpi)))
        return;
    s.ParametriQuadri[pair] = left < 0 ? 0 : left;
    s.ParametriQuadri[pair + 1] = top < 0 ? 0 : top;
}

}  // namespace klb::gui
