#include "gui/common/NativeWindowMoves.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include "gui/common/MainFrame.h"
#include "gui/common/PlaceRecord.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {
namespace placement {

namespace {
// The X server counts device pixels; Qt scales a place from the top left
// corner of the window's screen, which it keeps as it is (on a second
// monitor a place is not simply its device pixels divided).
QPoint inPixelDelServer(QPoint angolo, QPoint p, qreal r) {
    return angolo + QPoint(qRound((p.x() - angolo.x()) * r), qRound((p.y() - angolo.y()) * r));
}
QPoint angoloDelloSchermo(const QWidget* w) {
    return w->screen() ? w->screen()->geometry().topLeft() : QPoint();
}
QPoint inPixelDelServer(const QWidget* w, QPoint p, qreal r) {
    return inPixelDelServer(angoloDelloSchermo(w), p, r);
}
QPoint daiPixelDelServer(const QWidget* w, QPoint d, qreal r) {
    const QPoint o = angoloDelloSchermo(w);
    return o + QPoint(qRound((d.x() - o.x()) / r), qRound((d.y() - o.y()) / r));
}
// Rectangle `g` that Qt counts on a screen whose corner is `angolo`, in
// device pixels: its edges scaled, so that rectangles sharing an edge for
// Qt share it there too.
QRect inPixelDelServer(QPoint angolo, const QRect& g, qreal r) {
    return {inPixelDelServer(angolo, g.topLeft(), r),
            inPixelDelServer(angolo, g.bottomRight() + QPoint(1, 1), r) - QPoint(1, 1)};
}

// The scale of window `w`'s pixels on the X server.
qreal scalaDi(const QWidget* w) {
    return w->windowHandle() ? w->windowHandle()->devicePixelRatio() : w->devicePixelRatioF();
}
// Whether window `w`, its inside at `qui`, is where its native window was
// made. Judged in device pixels: Qt counts a place from its window's
// screen's corner, and the window may have changed screens since (a dialog
// made on the first monitor and shown over its window on the second).
bool doveFatta(const QWidget* w, QPoint qui) {
    const std::optional<QPoint> nativo = postoDi(w).nativo;
    if (!nativo) return false;
    const qreal r = scalaDi(w);
    const QPoint d = inPixelDelServer(w, qui, r) - *nativo;
    const int scarto = r == 1 ? 0 : static_cast<int>(std::ceil(r));
    return std::abs(d.x()) <= scarto && std::abs(d.y()) <= scarto;
}

// Waits for window `f` to be framed (or closed): then puts its frame where
// it was last meant to be and fits it again with the parts that yielded
// last, as the frame it got may not be the one expected. Done once framed
// as it is activated: the frame and the place Qt reads as the window
// manager frames the window may not yet be the ones it gets. Till then it is
// fitted again each time the window system shows it framed otherwise, or
// past its area, however late (a busy machine may have Qt learn the frame
// seconds after the window shows, and activate it later still, or never).
// Only the program's own placement is mended so: a window the window system
// shows elsewhere than the program put it was moved there by the user or
// the window manager, and stays there, past its area too.
constexpr char kDopoLaCornice[] = "klbDopoLaCornice";
class DopoLaCornice : public QObject {
public:
    static DopoLaCornice* di(QWidget* f) {
        auto* d = f->findChild<DopoLaCornice*>(kDopoLaCornice, Qt::FindDirectChildrenOnly);
        if (!d) {
            d = new DopoLaCornice(f);
            f->installEventFilter(d);
        }
        return d;
    }
    void posto(QPoint cornice) {
        auto* f = static_cast<QWidget*>(parent());
        postoDi(f).meta = cornice;
        datoQui(f);
    }
    void cedevoli(const QList<QWidget*>& c) {
        if (c.isEmpty()) return;
        cedevoli_.clear();
        for (QWidget* w : c) cedevoli_.emplace_back(w);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* f = static_cast<QWidget*>(o);
        switch (e->type()) {
            case QEvent::WindowActivate:
                if (!f->isVisible() || !incorniciata(f)) return false;
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
                // As the window system shows it (not the program's own moves
                // as it fits the window), once on the screen: the places Qt
                // reads while the window manager takes the window are not
                // where it shows.
                if (e->spontaneous() && inVista(f) && incorniciata(f) && !inAttesa_ &&
                    rifatte_ < kRifatteAlPiu && dalProgramma(f)) {
                    const bool nuova = marginiDi(f) != vista_;
                    if (nuova || !areaDi(f).contains(rettangoloCornice(f))) {
                        vista_ = marginiDi(f);
                        inAttesa_ = true;
                        ++rifatte_;
                        QTimer::singleShot(0, this, [this, f] {
                            inAttesa_ = false;
                            if (inVista(f)) rifai(f, cedevoli_);
                        });
                    }
                }
                return false;
            case QEvent::Hide:
                break;
            default:
                return false;
        }
        f->removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
        if (e->type() == QEvent::Hide) {
            finito(f);
            return false;
        }
        // Refitted once the events queued so far are handled: the user may
        // have moved it meanwhile.
        QTimer::singleShot(0, f, [f = QPointer<QWidget>(f), c = cedevoli_] {
            if (f && f->isVisible()) rifai(f, c);
            if (f && !f->findChild<DopoLaCornice*>(kDopoLaCornice, Qt::FindDirectChildrenOnly))
                finito(f);
        });
        return false;
    }

private:
    explicit DopoLaCornice(QWidget* f) : QObject(f) {
        setObjectName(kDopoLaCornice);
        Posto& p = postoDi(f);
        p.meta.reset();
        p.dati.clear();
        datoQui(f);
    }
    // The program (or Qt for it, before) has just put the inside of `f` where
    // it is.
    static void datoQui(QWidget* f) {
        const QPoint p = f->geometry().topLeft();
        std::vector<QPoint>& dati = postoDi(f).dati;
        std::erase(dati, p);
        dati.push_back(p);
    }
    // Framed and activated, or hidden: what the program gave is forgotten.
    static void finito(QWidget* f) {
        Posto& p = postoDi(f);
        p.meta.reset();
        p.dati.clear();
    }
    // Where the frame is to be put once framed: where it was meant to be,
    // else around the inside's last place the program gave.
    static std::optional<QPoint> meta(const QWidget* f) {
        const Posto& p = postoDi(f);
        if (p.meta || p.dati.empty()) return p.meta;
        const QMargins m = marginiDi(f);
        return p.dati.back() - QPoint(m.left(), m.top());
    }
    // Whether `f` is where the program put it: its frame at the place meant,
    // or its inside at a place the program gave it or where its native
    // window was made, or its frame there (a window manager that takes the
    // place given for the frame's).
    static bool dalProgramma(const QWidget* f) {
        const Posto& p = postoDi(f);
        const auto qui = [f](QPoint a, QPoint b) { return stessoPosto(f, a, b); };
        const QRect c = rettangoloCornice(f);
        if (p.meta && qui(c.topLeft(), *p.meta)) return true;
        const QPoint dentro = f->geometry().topLeft();
        if (doveFatta(f, dentro)) return true;
        return std::any_of(p.dati.begin(), p.dati.end(),
                           [&](QPoint d) { return qui(d, dentro) || qui(d, c.topLeft()); });
    }
    static bool inVista(const QWidget* f) {
        return f->isVisible() && f->windowHandle() && f->windowHandle()->isExposed();
    }
    // Framed and still where the program put it (the user may have moved it
    // since the refit was asked): its frame where it was meant to be, and
    // fitted again.
    static void rifai(QWidget* f, const std::vector<QPointer<QWidget>>& c) {
        if (!dalProgramma(f)) return;
        if (incorniciata(f)) {
            if (!aPienoSchermo(f)) corniceVista = marginiDi(f);
            if (const std::optional<QPoint> p = meta(f); p && rettangoloCornice(f).topLeft() != *p)
                poniCornice(f, *p, f->size());
        }
        QList<QWidget*> parti;
        for (const QPointer<QWidget>& w : c)
            if (w) parti << w;
        entroLoSchermo(f, parti);
    }
    // A window manager that keeps moving a window off its area is not
    // fought without end.
    static constexpr int kRifatteAlPiu = 8;
    std::vector<QPointer<QWidget>> cedevoli_;
    QMargins vista_;
    bool inAttesa_ = false;
    int rifatte_ = 0;
};
}  // namespace

void poniCornice(QWidget* f, QPoint posto, QSize interno) {
    if (!f->isWindow()) {
        if (interno != f->size()) f->resize(interno);
        if (f->pos() != posto) f->move(posto);
        return;
    }
    if (const QMargins m = cornice(f); !m.isNull()) {
        // A size given only with the place leaves the window the one Qt
        // gives it as it shows.
        const bool dimensionata = f->testAttribute(Qt::WA_Resized) || interno != f->size();
        const QRect g(posto + QPoint(m.left(), m.top()), interno);
        if (g != f->geometry()) f->setGeometry(g);
        f->setAttribute(Qt::WA_Resized, dimensionata);
    } else {
        // No frame known: Qt puts the frame there where it learns it in time.
        if (interno != f->size()) f->resize(interno);
        f->move(posto);
    }
    if (!incorniciata(f))
        DopoLaCornice::di(f)->posto(posto);
    else if (auto* d = f->findChild<DopoLaCornice*>(kDopoLaCornice, Qt::FindDirectChildrenOnly))
        d->posto(posto);  // still to be activated: a later fit puts it here
}

// Frame `f` inside `area`, its inside at size `interno`.
void spostaDentro(QWidget* f, const QRect& area, QSize interno) {
    const bool proprio = haPostoProprio(f);
    const QRect c = rettangoloCornice(f);
    const QPoint p = dentro(QRect(postoVoluto(f), c.size() + interno - f->size()), area);
    if (p != c.topLeft() || interno != f->size()) poniCornice(f, p, interno);
    Posto& posto = postoDi(f);
    // A child window the area pushes in from where the user (or a command)
    // left it keeps that place as its own: it goes back there once the
    // area holds it again, and that place is the one stored.
    if (!proprio && qobject_cast<QMdiSubWindow*>(f) && p != c.topLeft())
        posto.voluto = c.topLeft();
    else if (!proprio)
        posto.voluto.reset();
    posto.dato = f->pos();
}
void spostaDentro(QWidget* f, const QRect& area) { spostaDentro(f, area, f->size()); }

void riadattaIncorniciata(QWidget* f, const QList<QWidget*>& cedevoli) {
    DopoLaCornice::di(f)->cedevoli(cedevoli);
}

}  // namespace placement

using namespace placement;

namespace {
// Whether frame `r` of window `f` lies inside the screens taken together,
// as the user sees them: a frame may lie across two monitors side by side,
// as its user put it. Judged in device pixels: where Qt scales its pixels
// it keeps each screen's corner where the X server has it and makes its
// size smaller, so that for Qt a gap lies between two monitors that touch.
bool dentroGliSchermi(const QWidget* f, const QRect& r) {
    QRegion schermi;
    for (const QScreen* s : QGuiApplication::screens())
        schermi += inPixelDelServer(s->geometry().topLeft(), s->availableGeometry(),
                                    s->devicePixelRatio());
    const qreal scala = f->screen() ? f->screen()->devicePixelRatio() : 1;
    return (QRegion(inPixelDelServer(angoloDelloSchermo(f), r, scala)) - schermi).isEmpty();
}

// Puts window `f`'s frame back inside the screen, cut to it, each time the
// window system gives it a size or a place past it, once the window system
// is done (a window manager that restores a maximised window at the size a
// drag of its corner left it).
class TieniEntroLoSchermo : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() == QEvent::Resize || e->type() == QEvent::Move) && e->spontaneous() &&
            !inAttesa_) {
            inAttesa_ = true;
            QTimer::singleShot(0, this, [this, f = static_cast<QWidget*>(o)] {
                inAttesa_ = false;
                if (!f->isVisible() || aPienoSchermo(f) || !incorniciata(f) || !f->screen()) return;
                if (dentroGliSchermi(f, rettangoloCornice(f))) return;
                const QRect schermo = f->screen()->availableGeometry();
                spostaDentro(f, schermo,
                             f->size().boundedTo(spazioInterno(f)).expandedTo(f->minimumSize()));
            });
        }
        return false;
    }

private:
    bool inAttesa_ = false;
};
}  // namespace

void tieniEntroLoSchermo(QWidget* w) {
    if (w->isWindow()) w->installEventFilter(new TieniEntroLoSchermo(w));
}

namespace {

// Where the X server has the inside of window `w` (the place Qt reports may
// not be where it is), when the program runs on X and it answers.
std::optional<QPoint> postoSulServer(const QWidget* w) {
#if QT_CONFIG(xcb)
    const QWindow* h = w->windowHandle();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || !h || !h->handle() || !x11 ||
        !x11->connection())
        return {};
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(h->winId());
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!g) return {};
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, id, g->root, 0, 0), nullptr);
    std::free(g);
    if (!t) return {};
    const QPoint p = daiPixelDelServer(w, QPoint(t->dst_x, t->dst_y), h->devicePixelRatio());
    std::free(t);
    return p;
#else
    Q_UNUSED(w);
    return {};
#endif
}

// Moves the native window of `w` to the place Qt has for it: Qt, sure it is
// there already, would send no move.
void mandaAlServer(QWidget* w) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !w->windowHandle()) return;
    const QPoint p =
        inPixelDelServer(w, w->geometry().topLeft(), w->windowHandle()->devicePixelRatio());
    const quint32 xy[] = {static_cast<quint32>(p.x()), static_cast<quint32>(p.y())};
    xcb_configure_window(x11->connection(), static_cast<xcb_window_t>(w->windowHandle()->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
    xcb_flush(x11->connection());
#else
    Q_UNUSED(w);
#endif
}

class FinestreEntroLoSchermo : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WinIdChange && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow())
                postoDi(w).nativo = inPixelDelServer(w, w->geometry().topLeft(), scalaDi(w));
            return false;
        }
        if (e->type() == QEvent::Move && e->spontaneous() && o->isWidgetType()) {
            // Shown where its native window was made, not where it was put
            // before it showed (a window manager that took no notice of the
            // move, Qt told of it late): put back there, once.
            auto* w = static_cast<QWidget*>(o);
            RecordDelPosto* r = w->isWindow() ? recordDi(w) : nullptr;
            if (!r) return false;
            Posto& posto = r->posto;
            const std::optional<QPoint> mostrato = posto.mostrato;
            if (!mostrato) return false;
            posto.mostrato.reset();
            const QPoint qui = w->geometry().topLeft();
            if (!doveFatta(w, qui) || stessoPosto(w, qui, *mostrato)) return false;
            // At once: a fit queued as it showed would judge it where it
            // was made (on another monitor, maybe), and the user has not
            // moved it yet.
            w->setGeometry(QRect(*mostrato, w->size()));
            return false;
        }
        if (e->type() == QEvent::Expose) {
            // First on the screen, with Qt told of no place by the window
            // system: the X server may still have it where its native window
            // was made (a window manager that lost the move made before it
            // showed, and never said so). No user moves a window before it
            // is on the screen; one seen elsewhere stays there.
            QWidget* w = finestraDi(qobject_cast<QWindow*>(o));
            RecordDelPosto* r = w ? recordDi(w) : nullptr;
            if (!r) return false;
            Posto& posto = r->posto;
            if (!posto.mostrato || !w->windowHandle()->isExposed() || posto.guardatoSulServer)
                return false;
            posto.guardatoSulServer = true;
            const std::optional<QPoint> qui = postoSulServer(w);
            if (qui && !stessoPosto(w, *qui, w->geometry().topLeft()) && doveFatta(w, *qui))
                mandaAlServer(w);
            return false;
        }
        if (e->type() != QEvent::Show) return false;
        if (o->isWidgetType()) {
            // Its size is settled and Qt has not yet placed it over its
            // window: it is placed at the width its title takes.
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->windowType() == Qt::Dialog) largoComeIlTitolo(w);
            if (!qobject_cast<QMdiSubWindow*>(o)) return false;
        }
        if (auto* sub = qobject_cast<QMdiSubWindow*>(o); sub && sub->widget()) {
            // A child window inside the main window's area, once its
            // opener has sized it and put it where the last one closed.
            QPointer<QWidget> p(sub->widget());
            QTimer::singleShot(0, sub, [p] {
                if (p && p->isVisible()) entroLArea(p);
            });
        } else if (QWidget* w = finestraDi(qobject_cast<QWindow*>(o))) {
            // Once its own show is done, as its native window shows: before
            // the window manager takes it, as a place or a size given while
            // it frames the window may be lost. After the show again: its
            // layout may still make it grow.
            entroLoSchermo(w);
            Posto& posto = postoDi(w);
            posto.mostrato = w->geometry().topLeft();
            posto.guardatoSulServer = false;
            QPointer<QWidget> p(w);
            QTimer::singleShot(0, w, [p] {
                if (!p || !p->isVisible()) return;
                entroLoSchermo(p);
                if (Posto& posto = postoDi(p.data()); posto.mostrato)
                    posto.mostrato = p->geometry().topLeft();
            });
        }
        return false;
    }

private:
    // The window of the program, other than the main one (it keeps the
    // size it is given, its own setting), that native window `h` shows.
    static QWidget* finestraDi(const QWindow* h) {
        // Menus and tool tips show often and are no such window.
        if (!h || (h->type() != Qt::Window && h->type() != Qt::Dialog)) return nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == h) {
                const Qt::WindowType tipo = w->windowType();
                return (tipo == Qt::Window || tipo == Qt::Dialog) && !qobject_cast<MainFrame*>(w)
                           ? w
                           : nullptr;
            }
        return nullptr;
    }
};
}  // namespace

void installaFinestreEntroLoSchermo(QObject* owner) {
    qApp->installEventFilter(new FinestreEntroLoSchermo(owner));
}

}  // namespace klb::gui
