#include "gui/common/WindowPlacement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include "core/base/settings.h"
#include "core/base/twips.h"
#include "gui/common/MainFrame.h"
#include "gui/common/ScrollToFit.h"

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

// Where frame `f` is to lie: inside the main window's area for an MDI child,
// inside the screen's available area for a window of its own.
QRect areaDi(const QWidget* f) {
    const QRect area = areaMdi(f);
    if (area.isEmpty() && !qobject_cast<const QMdiSubWindow*>(f) && f->screen())
        return f->screen()->availableGeometry();
    return area;
}

// Where frame `g` lies inside `area`: its own place where it fits, else as
// near as it fits (its top-left corner inside when it is the larger).
QPoint dentro(const QRect& g, const QRect& area) {
    return {std::max(area.left(), std::min(g.x(), area.right() + 1 - g.width())),
            std::max(area.top(), std::min(g.y(), area.bottom() + 1 - g.height()))};
}

// What the program knows of the place of a window's frame (an MDI child's
// subwindow, or a window of its own), one record for each: the fit, the
// refit once framed and the place stored at the end all read it.
struct Posto {
    // A child window's own place (the stored one, or the one its opener
    // chose), kept while the main window's area is too small for it: the
    // main window takes its final size only once shown and maximised (by
    // the window manager, later still), and a place cut to the area before
    // then would be the one stored at the end. `dato` is where the frame was
    // last put for it: a frame found elsewhere was moved by the user or a
    // command, and that place is its own from then on.
    std::optional<QPoint> voluto;
    QPoint dato;
    // Likewise a child window's own size, and the size the area's fit last
    // gave it (`adattaAllArea`).
    std::optional<QSize> propria;
    QSize data;
    // Where the window's native window was made: a window manager may show
    // the window there, taking no notice of a move the program (or Qt,
    // centring a dialog) made before the window showed.
    std::optional<QPoint> nativo;
    // Where the program (or Qt) had the inside as the window showed, till
    // the window system shows it somewhere.
    std::optional<QPoint> mostrato;
    // Whether the X server was asked where the window just shown lies.
    bool guardatoSulServer = false;
    // Till the window is framed and activated (`DopoLaCornice`): where its
    // frame is meant to be, and every place the program (or Qt for it)
    // gave its inside, the last one last. A window found at none of them
    // was moved by the user or the window manager.
    std::optional<QPoint> meta;
    std::vector<QPoint> dati;
    // A window that keeps its centre as the program resizes it
    // (`restaAlCentro`): its size as it showed, before the program first
    // resized it. It opens at that size again.
    std::optional<QSize> aperta;
};

class RecordDelPosto : public QObject {
public:
    explicit RecordDelPosto(QObject* f) : QObject(f) { setObjectName(kNome); }
    static constexpr char kNome[] = "klbPosto";
    Posto posto;
};

RecordDelPosto* recordDi(const QWidget* f) {
    return f->findChild<RecordDelPosto*>(RecordDelPosto::kNome, Qt::FindDirectChildrenOnly);
}
// Made where a place is first written; a reader of a window the program
// never placed (a menu, a tooltip) finds the empty record and makes none.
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

// The frame's margins around window `f`: its own once framed, else the
// ones it is going to get (none for an MDI child, whose frame is `f`).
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

// Frame `f`'s rectangle: where it is, or will be once framed.
QRect rettangoloCornice(const QWidget* f) { return f->geometry().marginsAdded(cornice(f)); }

bool haPostoProprio(const QWidget* f) {
    const Posto& p = postoDi(f);
    return p.voluto && p.dato == f->pos();
}

// Where frame `f` is to be: its own place while nothing else moved it, else
// where it is.
QPoint postoVoluto(const QWidget* f) {
    return haPostoProprio(f) ? *postoDi(f).voluto : rettangoloCornice(f).topLeft();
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
void poniCornice(QWidget* f, QPoint posto, QSize interno);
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
        if (p.nativo && qui(*p.nativo, dentro)) return true;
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

// Puts frame `f` at `posto`, its inside at size `interno`.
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
    if (!proprio) posto.voluto.reset();
    posto.dato = f->pos();
}
void spostaDentro(QWidget* f, const QRect& area) { spostaDentro(f, area, f->size()); }

// Child window `sub` at its own size as far as the main window's area holds
// it, inside the area: cut to the area, its content scrolling where its
// parts do not give way (the scroll area filling its frame), and back at its
// own size as the area grows. Its own size is the one it has when the fit
// did not give it (the one it opened at, the user's, the one its window
// grew to).
void adattaAllArea(QMdiSubWindow* sub) {
    QWidget* w = sub->widget();
    const QWidget* a = sub->parentWidget();
    if (!w || !a || sub->isHidden() || sub->isMinimized() || sub->isMaximized()) return;
    const QRect area = a->rect();
    if (area.isEmpty()) return;
    Posto& p = postoDi(sub);
    const QSize cornice = sub->size() - w->size();
    if (!p.propria || sub->size() != p.data) p.propria = sub->size();
    // A content that grew past its frame (a notice shown, a panel filled)
    // asks for its room.
    if (contenutoDi(w) == w) p.propria = p.propria->expandedTo(w->minimumSizeHint() + cornice);
    const QSize voluta = p.propria->boundedTo(area.size());
    scorreSeNonCiSta(w, voluta - cornice);
    sub->setMinimumSize(sub->minimumSize().boundedTo(voluta));
    p.data = voluta;
    if (sub->size() != voluta) sub->resize(voluta);
    p.data = sub->size();
    spostaDentro(sub, area);
}

// The main window's area keeps its child windows inside it: as it changes
// size (it shrinks as the main window takes its final size, a bar shows, the
// user makes the main window smaller) the windows that keep a place of their
// own go back to it, as near as the area allows, and the others the area no
// longer holds move inside it; once the area's size is settled, each child
// is fitted to it (`adattaAllArea`), and so is one whose content grew.
constexpr char kPostiNellArea[] = "klbPostiNellArea";
class PostiNellArea : public QObject {
public:
    explicit PostiNellArea(QWidget* area) : QObject(area) {
        setObjectName(kPostiNellArea);
        area->installEventFilter(this);
        for (QObject* c : area->children())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(c)) sub->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* area = static_cast<QWidget*>(parent());
        if (o == area && e->type() == QEvent::ChildAdded) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child()))
                sub->installEventFilter(this);
        } else if (o == area && e->type() == QEvent::Resize) {
            const QRect r = area->rect();
            for (QObject* c : area->children())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(c);
                    sub && !sub->isMinimized() && !sub->isMaximized() &&
                    (haPostoProprio(sub) || (!sub->isHidden() && !r.contains(sub->geometry()))))
                    spostaDentro(sub, r);
            piuTardi();
        } else if (auto* sub = qobject_cast<QMdiSubWindow*>(o)) {
            // Its window, once shown, is watched as it lays itself out.
            if (e->type() == QEvent::Show && sub->widget()) sub->widget()->installEventFilter(this);
        } else if (e->type() == QEvent::LayoutRequest) {
            // Its window laid out anew (a part shown): its least may have grown.
            piuTardi();
        }
        return false;
    }

private:
    void piuTardi() {
        if (inAttesa_) return;
        inAttesa_ = true;
        QTimer::singleShot(0, this, [this] {
            inAttesa_ = false;
            for (QObject* c : parent()->children())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(c)) adattaAllArea(sub);
        });
    }
    bool inAttesa_ = false;
};
}  // namespace

void seguiArea(QWidget* area) {
    if (!area->findChild<QObject*>(kPostiNellArea, Qt::FindDirectChildrenOnly))
        new PostiNellArea(area);
}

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

namespace {
// Whether frame `r` lies inside the screens taken together: a frame may
// lie across two monitors side by side, as its user put it.
bool dentroGliSchermi(const QRect& r) {
    QRegion schermi;
    for (const QScreen* s : QGuiApplication::screens()) schermi += s->availableGeometry();
    return (QRegion(r) - schermi).isEmpty();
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
                if (dentroGliSchermi(rettangoloCornice(f))) return;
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
    if (f->isWindow() && !incorniciata(f)) DopoLaCornice::di(f)->cedevoli(cedevoli);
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

namespace {
// The X server counts device pixels; Qt scales a place from the top left
// corner of the window's screen, which it keeps as it is (on a second
// monitor a place is not simply its device pixels divided).
QPoint angoloDelloSchermo(const QWidget* w) {
    return w->screen() ? w->screen()->geometry().topLeft() : QPoint();
}
QPoint inPixelDelServer(const QWidget* w, QPoint p, qreal r) {
    const QPoint o = angoloDelloSchermo(w);
    return o + QPoint(qRound((p.x() - o.x()) * r), qRound((p.y() - o.y()) * r));
}
QPoint daiPixelDelServer(const QWidget* w, QPoint d, qreal r) {
    const QPoint o = angoloDelloSchermo(w);
    return o + QPoint(qRound((d.x() - o.x()) / r), qRound((d.y() - o.y()) / r));
}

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
            if (w->isWindow()) postoDi(w).nativo = w->geometry().topLeft();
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
            if (!posto.nativo || !stessoPosto(w, qui, *posto.nativo) ||
                stessoPosto(w, qui, *mostrato))
                return false;
            // Unless the user has moved it meanwhile.
            QTimer::singleShot(0, w, [p = QPointer<QWidget>(w), qui, dove = *mostrato] {
                if (p && p->isVisible() && p->geometry().topLeft() == qui)
                    p->setGeometry(QRect(dove, p->size()));
            });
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
            if (qui && posto.nativo && !stessoPosto(w, *qui, w->geometry().topLeft()) &&
                stessoPosto(w, *qui, *posto.nativo))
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
