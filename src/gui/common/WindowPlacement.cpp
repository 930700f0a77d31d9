#include "gui/common/WindowPlacement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/base/settings.h"
#include "core/base/twips.h"
#include "gui/common/AreaFit.h"
#include "gui/common/NativeWindowMoves.h"
#include "gui/common/PlaceRecord.h"
#include "gui/common/ScrollToFit.h"

namespace klb::gui {

using namespace placement;

namespace {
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
        poniCornice(f, posto, f->size());
        return;
    }
    seguiArea(area);
    // Stored by another window of the pair, on a larger main window, or
    // before this one has its size: a child goes straight to its place
    // inside the area (a move past it would show the area's scroll bars and
    // narrow it for a moment), and on to its own place as the area grows.
    // Moved even where it stands, so that the area does not place it again
    // as it shows.
    const QPoint p = dentro(QRect(posto, f->frameGeometry().size()), area->rect());
    f->move(p);
    postoDi(f).voluto = posto;
    postoDi(f).dato = f->pos();
}

void centraSopra(QWidget* w, const QWidget* sopra) {
    const QRect s = rettangoloCornice(frameOf(sopra));
    const QRect c = rettangoloCornice(frameOf(w));
    collocaInArea(w,
                  s.topLeft() + QPoint((s.width() - c.width()) / 2, (s.height() - c.height()) / 2));
}

namespace {
// Moves window `f`, once on the screen, by half of each change of size the
// program makes, and keeps it inside the screen: the window manager's
// resizes (the user's among them) come spontaneous and are left alone.
class RestaAlCentro : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* f = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Hide) postoDi(f).aperta.reset();
        if (e->type() != QEvent::Resize || e->spontaneous() || !f->isVisible() ||
            !f->windowHandle() || !f->windowHandle()->isVisible() || aPienoSchermo(f))
            return false;
        const QSize prima = static_cast<QResizeEvent*>(e)->oldSize();
        if (!prima.isValid()) return false;
        const QSize dopo = static_cast<QResizeEvent*>(e)->size();
        if (!postoDi(f).aperta) postoDi(f).aperta = prima;
        // Half the change on each side: growing and shrinking back returns
        // it where it was.
        const QPoint p =
            rettangoloCornice(f).topLeft() +
            QPoint((prima.width() - dopo.width()) / 2, (prima.height() - dopo.height()) / 2);
        collocaInArea(f, p);
        QTimer::singleShot(0, f, [f = QPointer<QWidget>(f)] {
            if (f && f->isVisible()) entroLoSchermo(f);
        });
        return false;
    }
};
}  // namespace

void restaAlCentro(QWidget* w) {
    if (w->isWindow()) w->installEventFilter(new RestaAlCentro(w));
}

QRect postoNellArea(const QWidget* w) {
    const QWidget* f = frameOf(w);
    return {postoVoluto(f), rettangoloCornice(f).size()};
}

void entroLArea(QWidget* w) {
    QWidget* f = frameOf(w);
    if (const QRect area = areaMdi(f); !area.isEmpty()) {
        seguiArea(f->parentWidget());
        spostaDentro(f, area);
    }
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

QSize spazioInterno(const QWidget* w) {
    const QWidget* f = frameOf(w);
    return areaDi(f).size() - (rettangoloCornice(f).size() - w->size());
}

void entroLoSchermo(QWidget* w, const QList<QWidget*>& cedevoli) {
    QWidget* f = frameOf(w);
    const QRect area = areaDi(f);
    if (area.isEmpty()) return;
    // While its parts take back their width and give it up again, a window
    // on the screen keeps its size: a size it took for a moment reaches the
    // window system, and the window manager may keep it.
    QLayout* l = w->layout();
    const bool trattiene = l && !cedevoli.isEmpty() && w->isVisible() &&
                           l->sizeConstraint() == QLayout::SetDefaultConstraint;
    if (trattiene) l->setSizeConstraint(QLayout::SetNoConstraint);
    for (QWidget* c : cedevoli) {
        const int propria = larghezzaPropria(c);
        c->setProperty(kLarghezzaPropria, propria);
        c->setProperty(kLarghezzaCeduta, QVariant());
        c->setMinimumWidth(propria);
    }
    assesta(w);
    const QSize spazio = spazioInterno(w);
    for (QWidget* c : cedevoli) {
        const int eccesso = minimoIntero(w, spazio).width() - spazio.width();
        if (eccesso <= 0) break;
        c->setMinimumWidth(std::max(c->minimumSizeHint().width(), c->minimumWidth() - eccesso));
        c->setProperty(kLarghezzaCeduta, c->minimumWidth());
        assesta(w);
    }
    if (trattiene) {
        l->setSizeConstraint(QLayout::SetDefaultConstraint);
        assesta(w);
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f)) {
        seguiArea(sub->parentWidget());
        adattaAllArea(sub);
        return;
    }
    // Still larger than the room it has: its content scrolls.
    if (scorreSeNonCiSta(w, spazio)) assesta(w);
    const QSize dentro = w->size().boundedTo(spazio).expandedTo(w->minimumSize());
    spostaDentro(f, area, dentro);
    if (f->isWindow() && !incorniciata(f)) riadattaIncorniciata(f, cedevoli);
}

int larghezzaPerTitolo(const QWidget* w) {
    QString titolo = w->windowTitle();
    if (titolo.isEmpty()) return 0;
    if (!QApplication::applicationDisplayName().isEmpty())
        titolo += QString::fromUtf8(" \u2014 ") + QApplication::applicationDisplayName();
    QFont grassetto = w->font();
    grassetto.setBold(true);
    const QFontMetrics fm(grassetto);
    return fm.horizontalAdvance(titolo) + 5 * (fm.height() + 8);
}

void largoComeIlTitolo(QWidget* w) {
    int voluta = std::min(larghezzaPerTitolo(w), spazioInterno(w).width());
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        // Qt gives a message box the size its layout asks as it shows and at
        // each layout request, whatever it was given: its row of buttons,
        // which spans the box, asks the width. Qt never makes one wider than
        // its screen less 480 px (1000 px at most) past a screen of 1024.
        auto* bottoni = box->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!bottoni || !box->layout()) return;
        if (const QScreen* sc = box->screen(); sc && sc->availableSize().width() > 1024)
            voluta = std::min(voluta, std::min(sc->availableSize().width() - 480, 1000));
        const QMargins m = box->layout()->contentsMargins();
        const int riga = voluta - m.left() - m.right();
        bottoni->setMinimumWidth(riga > bottoni->minimumSizeHint().width() ? riga : 0);
        return;
    }
    if (w->width() >= voluta) return;
    if (w->minimumWidth() == w->maximumWidth()) {
        w->setFixedWidth(voluta);
    } else {
        w->setMaximumWidth(std::max(w->maximumWidth(), voluta));
        w->resize(voluta, w->height());
    }
}

void salvaPosizione(const QWidget* w, Impostazioni& s, int pair) {
    if (pair < 1 || pair + 1 > 120) return;
    const QWidget* f = frameOf(w);
    const double dpi = dpiOf(w);
    QSize screen = w->screen() ? w->screen()->availableSize() : QSize(1280, 800);
    // A child the area still holds short of its own place keeps that place;
    // a window that keeps its centre opens again at the size it showed at,
    // around the centre it has now.
    QPoint p = postoVoluto(f);
    if (const std::optional<QSize> a = postoDi(f).aperta)
        p += QPoint((f->width() - a->width()) / 2, (f->height() - a->height()) / 2);
    const int left = pixelsToTwips(p.x(), dpi), top = pixelsToTwips(p.y(), dpi);
    if (!storedPositionUsable(left, top, pixelsToTwips(screen.width(), dpi),
                              pixelsToTwips(screen.height(), dpi)))
        return;
    s.ParametriQuadri[pair] = left < 0 ? 0 : left;
    s.ParametriQuadri[pair + 1] = top < 0 ? 0 : top;
}

}  // namespace klb::gui
