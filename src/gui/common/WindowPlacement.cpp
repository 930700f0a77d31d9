#include "gui/common/WindowPlacement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <vector>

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

// The MDI area's rectangle a child's frame `f` lies in (an empty one for a
// window of its own).
QRect areaMdi(const QWidget* f) {
    return qobject_cast<const QMdiSubWindow*>(f) && f->parentWidget() ? f->parentWidget()->rect()
                                                                      : QRect();
}

// Where frame `g` lies inside `area`: its own place where it fits, else as
// near as it fits (its top-left corner inside when it is the larger).
QPoint dentro(const QRect& g, const QRect& area) {
    return {std::max(area.left(), std::min(g.x(), area.right() + 1 - g.width())),
            std::max(area.top(), std::min(g.y(), area.bottom() + 1 - g.height()))};
}

// A child window's own place (the stored one, or the one its opener chose),
// kept on its frame while the main window's area is too small for it: the
// main window takes its final size only once shown and maximised (by the
// window manager, later still), and a place cut to the area before then
// would be the one stored at the end. `kPostoDato` is where the frame was
// last put for it: a frame found elsewhere was moved by the user or a
// command, and that place is its own from then on.
constexpr char kPostoVoluto[] = "klbPostoVoluto";
constexpr char kPostoDato[] = "klbPostoDato";

bool haPostoProprio(const QWidget* f) {
    return f->property(kPostoVoluto).isValid() && f->property(kPostoDato).toPoint() == f->pos();
}

// Where frame `f` is to be: its own place while nothing else moved it, else
// where it is.
QPoint postoVoluto(const QWidget* f) {
    return haPostoProprio(f) ? f->property(kPostoVoluto).toPoint() : f->frameGeometry().topLeft();
}

void spostaDentro(QWidget* f, const QRect& area) {
    const bool proprio = haPostoProprio(f);
    const QPoint p = dentro(QRect(postoVoluto(f), f->frameGeometry().size()), area);
    if (p != f->frameGeometry().topLeft()) f->move(p);
    f->setProperty(kPostoVoluto, proprio ? f->property(kPostoVoluto) : QVariant());
    f->setProperty(kPostoDato, proprio ? QVariant(f->pos()) : QVariant());
}

// A window manager frames a window of its own only once it shows: some take
// a place given before then for the window's inside, the frame landing above
// and left of it (and stored there as the window closes). Once framed (seen
// as it paints or is activated), a window whose inside still stands at the
// place has its frame put there.
class PostoDopoLaCornice : public QObject {
public:
    PostoDopoLaCornice(QWidget* f, QPoint posto) : QObject(f), posto_(posto) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint && e->type() != QEvent::WindowActivate) return false;
        QPointer<QWidget> f(static_cast<QWidget*>(o));
        const QPoint interno = f->geometry().topLeft(), cornice = f->frameGeometry().topLeft();
        const bool altrove = !f->isWindow() || interno != posto_;
        if (!altrove && cornice == interno) return false;  // not framed yet
        f->removeEventFilter(this);
        deleteLater();
        if (!altrove && cornice != posto_)
            QTimer::singleShot(0, f, [f, p = posto_] {
                if (f && f->isWindow() && f->geometry().topLeft() == p) f->move(p);
            });
        return false;
    }

private:
    QPoint posto_;
};

// Puts the child windows that keep a place of their own back at it, as near
// as the area allows, each time the area changes size.
constexpr char kPostiNellArea[] = "klbPostiNellArea";
class PostiNellArea : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize && o->isWidgetType()) {
            const QRect area = static_cast<QWidget*>(o)->rect();
            for (QObject* c : o->children())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(c);
                    sub && haPostoProprio(sub) && !sub->isMinimized() && !sub->isMaximized())
                    spostaDentro(sub, area);
        }
        return false;
    }
};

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
    collocaInArea(w, QPoint(twipsToPixels(left, dpi), twipsToPixels(top, dpi)));
}

void collocaInArea(QWidget* w, QPoint posto) {
    QWidget* f = frameOf(w);
    QWidget* area = qobject_cast<QMdiSubWindow*>(f) ? f->parentWidget() : nullptr;
    if (!area) {
        f->move(posto);
        if (f->isWindow() && !f->isVisible())
            f->installEventFilter(new PostoDopoLaCornice(f, posto));
        return;
    }
    if (!area->findChild<QObject*>(kPostiNellArea, Qt::FindDirectChildrenOnly)) {
        auto* posti = new PostiNellArea(area);
        posti->setObjectName(kPostiNellArea);
        area->installEventFilter(posti);
    }
    // Stored by another window of the pair, on a larger main window, or
    // before this one has its size: a child goes straight to its place
    // inside the area (a move past it would show the area's scroll bars and
    // narrow it for a moment), and on to its own place as the area grows.
    // Moved even where it stands, so that the area does not place it again
    // as it shows.
    const QPoint p = dentro(QRect(posto, f->frameGeometry().size()), area->rect());
    f->move(p);
    f->setProperty(kPostoVoluto, posto);
    f->setProperty(kPostoDato, f->pos());
}

QRect postoNellArea(const QWidget* w) {
    const QWidget* f = frameOf(w);
    return {postoVoluto(f), f->frameGeometry().size()};
}

void entroLArea(QWidget* w) {
    QWidget* f = frameOf(w);
    if (const QRect area = areaMdi(f); !area.isEmpty()) spostaDentro(f, area);
}

void dimensionaFinestra(QWidget* w, QSize dimensione) {
    QWidget* f = frameOf(w);
    f->setMinimumSize(dimensione);
    f->resize(dimensione);
    // Placed by the MDI area at its earlier size, it may now reach past it.
    entroLArea(w);
}

namespace {
// A yielding part's least width before a fit took some of it, and the one
// the fit left it.
constexpr char kLarghezzaPropria[] = "klbLarghezzaPropria";
constexpr char kLarghezzaCeduta[] = "klbLarghezzaCeduta";

// The part's own least width: the one before the last fit when that fit
// narrowed it, else the one its window has set since.
int larghezzaPropria(const QWidget* c) {
    const QVariant ceduta = c->property(kLarghezzaCeduta);
    if (ceduta.isValid() && ceduta.toInt() == c->minimumWidth())
        return c->property(kLarghezzaPropria).toInt();
    return c->minimumWidth();
}

// Holds back, while one window is laid out, the layout requests of the
// program's other windows, and posts them again once it is done.
class RichiesteAltrui : public QObject {
public:
    explicit RichiesteAltrui(const QWidget* f) : f_(f) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::LayoutRequest || !o->isWidgetType()) return false;
        const auto* w = static_cast<const QWidget*>(o);
        if (w == f_ || f_->isAncestorOf(w)) return false;
        altre_.emplace_back(const_cast<QWidget*>(w));
        return true;
    }
    void ripostaAltre() {
        for (const QPointer<QWidget>& w : altre_)
            if (w) QCoreApplication::postEvent(w, new QEvent(QEvent::LayoutRequest));
        altre_.clear();
    }

private:
    const QWidget* f_;
    std::vector<QPointer<QWidget>> altre_;
};

void assesta(QWidget* w) {
    // Panels just shown or filled ask for their room through posted layout
    // requests: the window grows once they are handled, in the order they
    // were asked (a part's size depends on its parent's being set first; no
    // other order fits every window). Only this window's own: the other
    // windows' requests wait for the event loop.
    QWidget* f = frameOf(w);
    RichiesteAltrui altrui(f);
    qApp->installEventFilter(&altrui);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    qApp->removeEventFilter(&altrui);
    altrui.ripostaAltre();
    if (QLayout* l = w->layout()) l->activate();
}
}  // namespace

void entroLoSchermo(QWidget* w, const QList<QWidget*>& cedevoli) {
    QWidget* f = frameOf(w);
    QRect area = areaMdi(f);
    if (area.isEmpty() && !qobject_cast<QMdiSubWindow*>(f) && f->screen())
        area = f->screen()->availableGeometry();
    if (area.isEmpty()) return;
    for (QWidget* c : cedevoli) {
        const int propria = larghezzaPropria(c);
        c->setProperty(kLarghezzaPropria, propria);
        c->setProperty(kLarghezzaCeduta, QVariant());
        c->setMinimumWidth(propria);
    }
    assesta(w);
    const QSize bordo = f->frameGeometry().size() - w->size();
    const QSize spazio = area.size() - bordo;
    for (QWidget* c : cedevoli) {
        const int eccesso = w->minimumSizeHint().width() - spazio.width();
        if (eccesso <= 0) break;
        c->setMinimumWidth(std::max(c->minimumSizeHint().width(), c->minimumWidth() - eccesso));
        c->setProperty(kLarghezzaCeduta, c->minimumWidth());
        assesta(w);
    }
    const QSize dentro = w->size().boundedTo(spazio).expandedTo(w->minimumSize());
    if (dentro != w->size()) w->resize(dentro);
    spostaDentro(f, area);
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
            } else if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->widget()) {
                // A child window inside the main window's area, once its
                // opener has sized it and put it where the last one closed.
                QPointer<QWidget> p(sub->widget());
                QTimer::singleShot(0, sub, [p] {
                    if (p && p->isVisible()) entroLArea(p);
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
    // A child the area still holds short of its own place keeps that place.
    const QPoint p = postoVoluto(f);
    const int left = pixelsToTwips(p.x(), dpi), top = pixelsToTwips(p.y(), dpi);
    if (!storedPositionUsable(left, top, pixelsToTwips(screen.width(), dpi),
                              pixelsToTwips(screen.height(), dpi)))
        return;
    s.ParametriQuadri[pair] = left < 0 ? 0 : left;
    s.ParametriQuadri[pair + 1] = top < 0 ? 0 : top;
}

}  // namespace klb::gui
