// On a desktop's screens (1600 x 1200 and 1600 x 1000, see
// tests/CMakeLists.txt), with the walk's 400 draws and developed system: a
// window that shows its statistics stays inside the screen, its buttons and
// its statistics' columns in view; every window opens inside the screen and
// every child window inside the main window's area, also where the last one
// was closed; the archive editor opens with the date of its rows in view.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "core/archive/archive_file.h"
#include "core/archive/backup.h"
#include "core/base/textfile.h"
#include "core/base/twips.h"
#include "gui/archive/AggiornamentoArchivioWindow.h"
#include "gui/archive/ArchiveStatsPanel.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/ScrollToFit.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/CountConditionDialog.h"
#include "gui/conditions/DelayConditionDialogs.h"
#include "gui/conditions/LimitsGrid.h"
#include "gui/crossword/CruciverbaWindow.h"
#include "gui/filters/ColonneFiltroWindow.h"
#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/MidiPanel.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// The cells of grid `g` whose text does not fit their column.
QStringList celleStrette(GridWidget* g) {
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString t = g->text(r, c).trimmed();
            if (!t.isEmpty() && g->fontMetrics().horizontalAdvance(t) + 6 > g->columnWidth(c))
                out << t;
        }
    return out;
}

// What of condition window `f` cannot be seen as it stands: a button past
// the screen or the window's edge (those of a part that scrolls are reached
// by scrolling it), a statistics column past the grid's view (unless the
// window takes the screen's whole width and the grid scrolls), a cut cell of
// the statistics or of the per-year table.
QStringList nonInVista(ConditionDialog* f) {
    QCoreApplication::processEvents();
    QStringList out;
    const QRect schermo = f->screen()->availableGeometry();
    if (!schermo.contains(f->frameGeometry()))
        out << QString("window %1,%2 %3x%4")
                   .arg(f->frameGeometry().x())
                   .arg(f->frameGeometry().y())
                   .arg(f->frameGeometry().width())
                   .arg(f->frameGeometry().height());
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(f) || qobject_cast<QAbstractScrollArea*>(b->parentWidget())) continue;
        bool scorre = false;
        for (QWidget* p = b->parentWidget(); p && p != f; p = p->parentWidget())
            scorre = scorre || qobject_cast<QScrollArea*>(p);
        const QRect r(b->mapTo(f, QPoint()), b->size());
        if (!scorre && (!f->rect().contains(r) ||
                        !schermo.contains(QRect(f->mapToGlobal(r.topLeft()), r.size()))))
            out << "button " + b->objectName() + " " + b->text() + " " + b->toolTip();
    }
    const bool pieno = f->frameGeometry().width() == schermo.width();
    for (GridWidget* g : {f->grigliaStatistiche(), f->grigliaAnni()}) {
        if (!g->isVisibleTo(f) || (pieno && g->horizontalScrollBar()->isVisible())) continue;
        if (g->horizontalHeader()->length() > g->viewport()->width())
            out << QString("%1: columns %2 px in a view of %3")
                       .arg(g->objectName())
                       .arg(g->horizontalHeader()->length())
                       .arg(g->viewport()->width());
    }
    for (GridWidget* g : {f->grigliaStatistiche(), f->grigliaAnni()})
        if (g->isVisibleTo(f)) out << celleStrette(g);
    return out;
}

// Where the MDI child `w` reaches past the main window's area ("" inside).
QString fuoriDallArea(QWidget* w) {
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (!sub || sub->parentWidget()->rect().contains(sub->geometry())) return {};
    const QRect g = sub->geometry(), a = sub->parentWidget()->rect();
    return test::nomeFinestra(w) + QString(" %1,%2 %3x%4 in %5x%6")
                                       .arg(g.x())
                                       .arg(g.y())
                                       .arg(g.width())
                                       .arg(g.height())
                                       .arg(a.width())
                                       .arg(a.height());
}

// Every window of the walk inside the screen, every child window inside the
// main window's area: what lies past them.
QStringList finestreFuori(MainWindow& w) {
    QStringList fuori;
    int viste = 0;
    test::ogniFinestra(w, [&](QWidget* f) {
        ++viste;
        QCoreApplication::processEvents();  // placed once laid out
        if (!test::entroLoSchermo(*f->window()))
            fuori << test::nomeFinestra(f) + QString(" %1,%2 %3x%4")
                                                 .arg(f->window()->x())
                                                 .arg(f->window()->y())
                                                 .arg(f->window()->frameGeometry().width())
                                                 .arg(f->window()->frameGeometry().height());
        if (const QString a = fuoriDallArea(f); !a.isEmpty()) fuori << a;
    });
    if (viste != test::kWindowsWalked) fuori << QString("%1 windows walked").arg(viste);
    return fuori;
}

// Under a window manager a window has a frame only once the window manager
// has framed it, on a busy machine late.
bool incorniciata(const QWidget& f) {
    const QRect c = test::corniceDi(f), g = f.geometry();
    return c != g && c.contains(g);
}

QString rettangolo(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Shows `f`, put at `posto` by the program, and waits (at most 20 s) for its
// frame there; false, with the frame it has, when it never gets it.
bool mostraConCorniceIn(QWidget& f, QPoint posto, QString& dove) {
    collocaInArea(&f, posto);
    f.show();
    const bool ok = QTest::qWaitFor(
        [&] { return incorniciata(f) && test::corniceDi(f).topLeft() == posto; }, 20000);
    dove = rettangolo(test::corniceDi(f));
    return ok;
}

// Where the X server has the inside of window `f` now (xwininfo), if it
// answers.
std::optional<QPoint> postoSulServer(const QWidget& f) {
    QProcess p;
    p.start("xwininfo", {"-id", QString::number(f.winId())});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QRegularExpressionMatch x =
        QRegularExpression(R"(Absolute upper-left X:\s+(-?\d+))").match(out);
    const QRegularExpressionMatch y =
        QRegularExpression(R"(Absolute upper-left Y:\s+(-?\d+))").match(out);
    if (!x.hasMatch() || !y.hasMatch()) return {};
    return QPoint(x.captured(1).toInt(), y.captured(1).toInt());
}

// Whether the X server has the inside of window `f` where Qt has it (the
// server counts device pixels: a pixel apart where Qt scales them).
bool sulServerDoveQt(const QWidget& f) {
    const std::optional<QPoint> s = postoSulServer(f);
    if (!s) return false;
    const qreal r = f.devicePixelRatioF();
    const QPoint q = f.geometry().topLeft();
    if (r == 1) return *s == q;
    // Qt scales a place from its screen's top left corner, which it keeps.
    const QPoint o = f.screen() ? f.screen()->geometry().topLeft() : QPoint();
    return std::abs(s->x() - (o.x() + qRound((q.x() - o.x()) * r))) <= 1 &&
           std::abs(s->y() - (o.y() + qRound((q.y() - o.y()) * r))) <= 1;
}

// Rectangle `r` Qt has for window `f`, and screen `s`, where the X server has
// them: in device pixels, scaled from the screen's top left corner, which Qt
// keeps where the X server has it.
QRect sulServer(const QWidget& f, const QRect& r) {
    const qreal k = f.devicePixelRatioF();
    const QPoint o = f.screen() ? f.screen()->geometry().topLeft() : QPoint();
    const auto p = [&](QPoint q) {
        return o + QPoint(qRound((q.x() - o.x()) * k), qRound((q.y() - o.y()) * k));
    };
    return {p(r.topLeft()), p(r.bottomRight() + QPoint(1, 1)) - QPoint(1, 1)};
}
QRect sulServer(const QScreen& s) {
    const QRect g = s.availableGeometry();
    return {g.topLeft(), g.size() * s.devicePixelRatio()};
}

// Each window of its own the program opens (the main one aside): where it
// first showed framed, before the program could fit it again, whether a
// window of its own had been seen framed before it opened (the program then
// knows the frame it is going to get), and whether it first showed where its
// native window was made (openbox may keep a window there, taking no notice
// of the place the program or Qt gave it before it showed; the program puts
// it back once framed). Only a place the X server confirms counts: the one
// Qt reports may not be where the window is.
class PrimeCornici : public QObject {
public:
    struct Apertura {
        QPointer<QWidget> finestra;
        QString nome;
        bool guidata = false;
        std::optional<QRect> prima;
        bool doveFatta = false;
    };
    PrimeCornici() { qApp->installEventFilter(this); }
    ~PrimeCornici() override { qApp->removeEventFilter(this); }
    PrimeCornici(const PrimeCornici&) = delete;
    PrimeCornici& operator=(const PrimeCornici&) = delete;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* f = static_cast<QWidget*>(o);
        const Qt::WindowType tipo = f->windowType();
        if (!f->isWindow() || (tipo != Qt::Window && tipo != Qt::Dialog) ||
            qobject_cast<MainWindow*>(f))
            return false;
        if (e->type() == QEvent::WinIdChange) {
            fatte_[f] = f->geometry().topLeft();
        } else if (e->type() == QEvent::Show) {
            aperture.push_back({f, test::nomeFinestra(f), vista_, {}});
        } else if (e->spontaneous() && f->windowHandle() && f->windowHandle()->isExposed()) {
            // As the window system shows it, on the screen: a window's own
            // moves as the program fits it are not seen yet, nor the places
            // Qt reads as the window manager takes the window.
            for (auto a = aperture.rbegin(); a != aperture.rend(); ++a)
                if (a->finestra == f) {
                    if (!a->prima && incorniciata(*f) && sulServerDoveQt(*f)) {
                        a->prima = test::corniceDi(*f);
                        a->doveFatta = fatte_.value(f) == f->geometry().topLeft();
                        vista_ = true;
                    }
                    break;
                }
        }
        return false;
    }
    std::vector<Apertura> aperture;

private:
    bool vista_ = false;
    QHash<const QWidget*, QPoint> fatte_;  // where each native window was made
};

// The sizes window `f` asks of the window system while this lives (those
// of its resizes as it shows, not the ones the window system reports), or
// with `dalSistema` the ones the window system gives it.
class TaglieChieste : public QObject {
public:
    explicit TaglieChieste(QWidget& f, bool dalSistema = false) : f_(f), dalSistema_(dalSistema) {
        f_.installEventFilter(this);
    }
    ~TaglieChieste() override { f_.removeEventFilter(this); }
    TaglieChieste(const TaglieChieste&) = delete;
    TaglieChieste& operator=(const TaglieChieste&) = delete;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize && e->spontaneous() == dalSistema_ && f_.isVisible())
            taglie_.push_back(static_cast<QResizeEvent*>(e)->size());
        return false;
    }
    // Those wider than `larghezza`.
    QStringList oltre(int larghezza) const {
        QStringList out;
        for (const QSize& t : taglie_)
            if (t.width() > larghezza) out << QString("%1x%2").arg(t.width()).arg(t.height());
        return out;
    }

private:
    QWidget& f_;
    bool dalSistema_;
    std::vector<QSize> taglie_;
};

// Another X client acting on window `f` as a user does through the window
// manager (xdotool: `windowmove`, `windowactivate`).
bool xdotool(const QWidget& f, const QString& comando, const QStringList& altri = {}) {
    QProcess p;
    p.start("xdotool", QStringList{comando, QString::number(f.winId())} + altri);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Once the events queued so far are handled (a fit the program queued as the
// window was framed, moved or activated included).
void dopoLeCodeAttuali() {
    bool fatto = false;
    QTimer::singleShot(0, [&] { fatto = true; });
    QTRY_VERIFY(fatto);
}

// Main window `w` shown as the program's start shows it: maximised, over
// the screen's available area where no window manager maximises it.
bool apertaComeAllAvvio(MainWindow& w) {
    w.setGeometry(w.screen()->availableGeometry());
    w.showMaximized();
    return QTest::qWaitForWindowExposed(&w);
}

// The condition window `nome` opened by its opener over a main window shown
// as at the start, with the walk's archive: `guarda` sees it once it is
// active and the events queued as it showed are handled. False when the
// window never showed.
bool guardaFinestraCondizione(const QString& nome,
                              const std::function<void(ConditionDialog*)>& guarda) {
    test::GuiSession g(test::writeWalkArchive);
    MainWindow w(*g.s);
    if (!apertaComeAllAvvio(w)) return false;
    bool visto = false;
    test::suFinestraCondizione<ConditionDialog>([&](ConditionDialog* f) {
        visto = true;
        QVERIFY(QTest::qWaitForWindowActive(f));
        dopoLeCodeAttuali();
        guarda(f);
    });
    const bool aperta = apriFinestraCondizione(w, nome.toStdString(), -1);
    g.s->sistema.SistemaModificato = 0;
    return aperta && visto;
}

// Four buttons "0" to "3", 150 px high each, one under the other in `d`:
// more than a 300 px window holds.
std::vector<QPushButton*> quattroBottoni(QDialog& d) {
    auto* l = new QVBoxLayout(&d);
    std::vector<QPushButton*> b;
    for (int i = 0; i < 4; ++i) {
        b.push_back(new QPushButton(QString::number(i), &d));
        b.back()->setMinimumHeight(150);
        l->addWidget(b.back());
    }
    return b;
}

// The main window (shown) at size `voluta`, or as much of it as the
// screen holds, at the screen's top left corner.
void dimensionaPrincipale(MainWindow& w, QSize voluta) {
    const QRect schermo = w.screen()->availableGeometry();
    const QSize bordo = w.frameGeometry().size() - w.size();
    w.resize(voluta.boundedTo(schermo.size() - bordo));
    w.move(schermo.topLeft());
    QTest::qWait(20);
}

// A control in a report of the keyboard's walk: its class and its name.
QString nomeControllo(const QWidget* c) {
    return c ? c->metaObject()->className() + QString("/") + c->objectName() : QString("-");
}

// The stop of the Tab chain control `c` is: itself, or for a button of an
// exclusive group (option buttons) the group, which Tab takes once (the
// arrows walk its buttons).
const QObject* fermataDi(const QWidget* c) {
    if (auto* b = qobject_cast<const QAbstractButton*>(c); b && b->isCheckable()) {
        if (b->group() && b->group()->exclusive()) return b->group();
        if (b->autoExclusive()) return b->parent();
    }
    return c;
}

// Whether Tab stops at control `c` of window `f` as it stands.
bool fermaIlTab(const QWidget* f, const QWidget* c) {
    return f->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(f) &&
           c->isEnabled() && !c->focusProxy();
}

// The stops Tab takes in window `f` as it stands, in the focus chain's
// order from `primo` on.
QList<const QObject*> catenaTab(QWidget* f, QWidget* primo) {
    QList<const QObject*> out{fermataDi(primo)};
    for (QWidget* c = primo->nextInFocusChain(); c && c != primo; c = c->nextInFocusChain())
        if (fermaIlTab(f, c) && !out.contains(fermataDi(c))) out << fermataDi(c);
    return out;
}

// A stop in a report: a control's class and name, or a group's first button.
QString nomeFermata(const QObject* o) {
    if (auto* c = qobject_cast<const QWidget*>(o)) return nomeControllo(c);
    for (const QObject* x : o->children())
        if (auto* b = qobject_cast<const QAbstractButton*>(x); b && fermataDi(b) == o)
            return "group of " + nomeControllo(b);
    if (auto* g = qobject_cast<const QButtonGroup*>(o); g && !g->buttons().isEmpty())
        return "group of " + nomeControllo(g->buttons().first());
    return "group";
}

// What goes wrong as the keyboard walks window `f` from its first focus:
// Tab, then Shift+Tab, each pressed until the focus is back where it
// started, at most three times a stop (a control, or a cell of a grid that
// Tab walks, at most 100 of one grid). Each way must take the tab chain's
// controls in its order (Shift+Tab in the reverse one), every one of them,
// and show each in the scroll area of the window's content.
QStringList giriDiTastiera(QWidget* f) {
    const QString finestra = test::nomeFinestra(f);
    QWidget* cornice = f->window();
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    // A window the walk shows as a part of the main window (the program
    // opens it as a child window): Tab goes on through the main window.
    if (!f->isWindow() && !sub) return {};
    if (sub) sub->mdiArea()->setActiveSubWindow(sub);
    cornice->activateWindow();
    if (!QTest::qWaitForWindowActive(cornice)) return {finestra + ": never active"};
    dopoLeCodeAttuali();
    QWidget* primo = QApplication::focusWidget();
    if (primo == f) {
        // The window itself has the focus: Tab takes it to its first control.
        QTest::keyClick(primo, Qt::Key_Tab);
        primo = QApplication::focusWidget();
    } else if (!primo || !f->isAncestorOf(primo)) {
        // No control of it has the focus: its first one, as Tab into it.
        for (QWidget* c = f->nextInFocusChain(); c && c != f; c = c->nextInFocusChain())
            if (fermaIlTab(f, c)) {
                c->setFocus(Qt::TabFocusReason);
                break;
            }
        primo = QApplication::focusWidget();
    }
    if (!primo || !f->isAncestorOf(primo)) return {};  // no control takes the focus
    const QList<const QObject*> catena = catenaTab(f, primo);
    int fermate = 0;
    for (const QObject* c : catena) {
        ++fermate;
        if (auto* v = qobject_cast<const QAbstractItemView*>(c); v && v->model())
            fermate += std::min(v->model()->rowCount() * v->model()->columnCount(), 100);
    }
    QStringList guasti;
    // A box a press brings up is closed, and told.
    QTimer scatola;
    QObject::connect(&scatola, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == cornice) return;
        guasti << finestra + ": a key brings up " + test::nomeFinestra(m);
        m->close();
    });
    scatola.start(50);
    const auto giro = [&](bool avanti) {
        QList<const QObject*> visti;
        int nellaGriglia = 0;
        QWidget* c = primo;
        for (int premuti = 0;; ++premuti) {
            if (visti.isEmpty() || visti.last() != fermataDi(c)) {
                visti << fermataDi(c);
                nellaGriglia = 0;
            } else if (++nellaGriglia > 100) {
                guasti << finestra + QString(": %1 stays in %2 after 100 presses")
                                         .arg(avanti ? "Tab" : "Shift+Tab", nomeControllo(c));
                return;
            }
            if (premuti > 0 && c == primo && (visti.size() > 1 || catena.size() == 1)) break;
            if (premuti > 3 * fermate) {
                guasti << finestra + QString(": %1 not back to %2 after %3 presses: %4")
                                         .arg(avanti ? "Tab" : "Shift+Tab", nomeControllo(primo))
                                         .arg(premuti)
                                         .arg(nomeControllo(c));
                return;
            }
            // The first focus as the window opened may lie below its top,
            // which the window opens at; every control the keyboard moves to
            // is brought into view.
            if (auto* a = f->findChild<QScrollArea*>("klbContenutoScorrevole");
                a && premuti > 0 && a->widget()->isAncestorOf(c)) {
                // A grid's cell the keyboard is on, else the control.
                QRect r(c->mapTo(a->viewport(), QPoint()), c->size());
                if (auto* v = qobject_cast<QAbstractItemView*>(c); v && v->currentIndex().isValid())
                    r = v->visualRect(v->currentIndex())
                            .translated(v->viewport()->mapTo(a->viewport(), QPoint()));
                if (!a->viewport()->rect().intersects(r))
                    guasti << finestra + ": " + nomeControllo(c) + " at " + rettangolo(r) +
                                  " in a view of " + rettangolo(a->viewport()->rect());
            }
            if (avanti) {
                QTest::keyClick(c, Qt::Key_Tab);
            } else {
                // As a user presses it: Shift goes down first, on its own,
                // and a grid that acts on a key must not act on it.
                QTest::keyPress(c, Qt::Key_Shift);
                QWidget* ora = QApplication::focusWidget();
                if (ora != c) {
                    guasti << finestra + ": Shift alone moves the focus from " + nomeControllo(c) +
                                  " to " + nomeControllo(ora);
                    return;
                }
                QTest::keyClick(c, Qt::Key_Backtab, Qt::ShiftModifier);
                if (QWidget* dopo = QApplication::focusWidget())
                    QTest::keyRelease(dopo, Qt::Key_Shift, Qt::ShiftModifier);
            }
            c = QApplication::focusWidget();
            if (!c || !f->isAncestorOf(c)) {
                guasti << finestra + QString(": %1 leaves the window from %2 to %3")
                                         .arg(avanti ? "Tab" : "Shift+Tab",
                                              nomeFermata(visti.last()), nomeControllo(c));
                return;
            }
        }
        QList<const QObject*> attesi = catena;
        if (!avanti) std::reverse(attesi.begin() + 1, attesi.end());
        if (catena.size() > 1) attesi << catena.first();
        if (visti != attesi) {
            QStringList a, v;
            for (const QObject* x : attesi) a << nomeFermata(x);
            for (const QObject* x : visti) v << nomeFermata(x);
            guasti << finestra +
                          QString(": %1 takes\n  %2\nnot\n  %3")
                              .arg(avanti ? "Tab" : "Shift+Tab", v.join(" > "), a.join(" > "));
        }
    };
    giro(true);
    giro(false);
    return guasti;
}
}  // namespace

class ScreenSizesTest : public QObject {
    Q_OBJECT
private slots:
    // "Colonne filtro AND": "Analisi statistica" and the analysis per year
    // open their panels beside the sheet; the window stays on the screen and
    // the statistics' columns are reached by their scroll bar.
    void statisticsKeepTheWindowOnTheScreen() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        bool visto = false;
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            visto = true;
            QVERIFY(test::entroLoSchermo(*f));
            f->bottone(ConditionDialog::Analisi)->click();
            QVERIFY(!f->frameStatistiche()->isHidden());
            f->comando(9)->click();  // " Analisi statistica per Anno  "
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY2(test::entroLoSchermo(*f), qPrintable(QString("%1 px").arg(f->width())));
            QTest::qWait(20);  // fitted once more, any scroll bar shown
            GridWidget* st = f->grigliaStatistiche();
            QVERIFY(st->horizontalHeader()->length() <= st->viewport()->width() ||
                    st->horizontalScrollBar()->isVisible());
            const QStringList strette = celleStrette(f->grigliaAnni());
            QVERIFY2(strette.isEmpty(), qPrintable(strette.join('|')));
            test::salvaSchermata(*f, "colonne_filtro_statistiche.png");
        });
        w.azione(cmd::CondizioniColonneFiltroAnd)->trigger();
        QVERIFY(visto);
        g.s->sistema.SistemaModificato = 0;
    }

    // The windows that grow with their statistics fit the screen once
    // grown: every button in view, the statistics' columns whole and in
    // view ("Media" too), the part that scrolls giving up the width; hidden
    // again, the window takes back its width and its height.
    void conditionWindowsFitWithTheirStatistics_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("Posizione Unità Decine") << "CondizCifrePerCasella";
        QTest::newRow("Colonne filtro AND") << "ColonneFiltro";
        QTest::newRow("Quadri AND OR") << "ColAndOr";
    }
    void conditionWindowsFitWithTheirStatistics() {
        QFETCH(QString, nome);
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        bool visto = false;
        test::suFinestraCondizione<ConditionDialog>([&](ConditionDialog* f) {
            visto = true;
            QTest::qWait(20);  // fitted as it opens
            const QSize prima = f->size();
            QVERIFY2(nonInVista(f).isEmpty(), qPrintable(nonInVista(f).join('|')));
            f->bottone(ConditionDialog::Analisi)->click();
            QVERIFY(!f->frameStatistiche()->isHidden());
            QTest::qWait(20);  // the statistics laid out, any scroll bar shown
            const QStringList fuori = nonInVista(f);
            QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join('|')));
            test::salvaSchermata(*f, qPrintable(nome + "_statistiche.png"));
            f->bottone(ConditionDialog::Analisi)->click();
            QTest::qWait(20);
            QCOMPARE(f->size(), prima);
            QVERIFY(test::entroLoSchermo(*f));
        });
        QVERIFY(apriFinestraCondizione(w, nome.toStdString(), -1));
        QVERIFY(visto);
        g.s->sistema.SistemaModificato = 0;
    }

    // The parts that yield give up the width the window has not got in
    // their order, each down to its least; a later fit gives each back its
    // own width first, the one its window set since included.
    void yieldingPartsGiveUpWidthInOrder() {
        QDialog d;
        auto* l = new QHBoxLayout(&d);
        auto* fisso = new QWidget(&d);
        // 700 px on a screen 1600 wide: wider than the screen with both.
        fisso->setMinimumSize(QGuiApplication::primaryScreen()->availableGeometry().width() - 900,
                              100);
        auto* primo = new QScrollArea(&d);
        auto* secondo = new QScrollArea(&d);
        primo->setMinimumWidth(600);
        secondo->setMinimumWidth(500);
        for (QWidget* x : {fisso, static_cast<QWidget*>(primo), static_cast<QWidget*>(secondo)})
            l->addWidget(x);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const int schermo = d.screen()->availableGeometry().width();
        const int bordi = d.frameGeometry().width() - d.width();
        QVERIFY(d.minimumSizeHint().width() + bordi > schermo);
        entroLoSchermo(&d, {primo, secondo});
        QVERIFY(test::entroLoSchermo(d));
        QCOMPARE(secondo->minimumWidth(), 500);
        QVERIFY(primo->minimumWidth() < 600);
        const int ceduta = primo->minimumWidth();

        // While they take back their width and give it up again, the window
        // asks the window system for no size but the one it keeps.
        TaglieChieste chieste(d);
        secondo->setMinimumWidth(560);  // its window wants it wider now
        entroLoSchermo(&d, {primo, secondo});
        QVERIFY(test::entroLoSchermo(d));
        QCOMPARE(secondo->minimumWidth(), 560);
        QCOMPARE(primo->minimumWidth(), ceduta - 60);
        QVERIFY2(chieste.oltre(schermo - bordi).isEmpty(),
                 qPrintable(chieste.oltre(schermo - bordi).join(' ')));

        fisso->hide();  // room enough again
        entroLoSchermo(&d, {primo, secondo});
        QCOMPARE(primo->minimumWidth(), 600);
        QCOMPARE(secondo->minimumWidth(), 560);
    }

    // Every window of the walk lies inside the screen as it shows, also one
    // that grows as it lays out its contents or was centred before it did;
    // every child window inside the main window's area. Run again by
    // gui_screen_sizes_dpi120 with the desktop's fonts at 125 % (QT_FONT_DPI=120:
    // Qt draws every window 1.25 times as large, so a screen of 1366 x 768
    // holds what one of 1093 x 614 would).
    void everyWindowOpensOnTheScreen() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        dimensionaPrincipale(w, QSize(1500, 900));
        const QStringList fuori = finestreFuori(w);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join('\n')));
        g.s->sistema.SistemaModificato = 0;
    }

    // The same with every stored position near the screen's far corner
    // (1400, 800): each window is moved back, a child window inside the area.
    void everyStoredPositionFarOff() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        dimensionaPrincipale(w, w.size());
        for (int pair = 1; pair + 1 < 120; pair += 2) {
            g.s->impostazioni.ParametriQuadri[pair] = pixelsToTwips(1400, w.logicalDpiX());
            g.s->impostazioni.ParametriQuadri[pair + 1] = pixelsToTwips(800, w.logicalDpiY());
        }
        const QStringList fuori = finestreFuori(w);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join('\n')));
        g.s->sistema.SistemaModificato = 0;
    }

    // "Frequenza dei 90 Numeri" closed at x 651: each statistics window opens
    // there where it fits, else as near as it fits inside the area.
    void statisticsWindowsOpenWhereTheLastClosed() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        w.showMaximized();
        QTest::qWait(20);
        const QRect area = w.mdi()->viewport()->rect();
        auto apri = [&](const char* comando) -> QMdiSubWindow* {
            w.azione(comando)->trigger();
            QTest::qWait(20);
            return w.mdi()->activeSubWindow();
        };
        QMdiSubWindow* frequenza = apri(cmd::StatisticheFrequenza90);
        QVERIFY(frequenza);
        const QPoint chiusa(651, area.height() / 3);
        frequenza->move(chiusa);
        frequenza->close();
        QTest::qWait(20);
        const int left = g.s->impostazioni.ParametriQuadri[81];
        const int top = g.s->impostazioni.ParametriQuadri[82];
        QCOMPARE(left, pixelsToTwips(651, w.logicalDpiX()));
        QStringList fuori;
        for (const char* comando :
             {cmd::StatisticheFrequenzaCicli, cmd::StatisticheAnalisiCombinazioni,
              cmd::StatisticheAnalisiCombinazioni2, cmd::StatisticheGiochiamoSuiRitardi,
              cmd::StatisticheRitardi, cmd::StatisticheSuperStarJolly, cmd::StatisticheTuttiGliAmbi,
              cmd::StatisticheTuttiITerni, cmd::StatisticheFrequenza90}) {
            g.s->impostazioni.ParametriQuadri[81] = left;
            g.s->impostazioni.ParametriQuadri[82] = top;
            QMdiSubWindow* sub = apri(comando);
            QVERIFY2(sub, comando);
            const QPoint atteso(std::max(0, std::min(chiusa.x(), area.width() - sub->width())),
                                std::max(0, std::min(chiusa.y(), area.height() - sub->height())));
            if (!area.contains(sub->geometry()) || sub->pos() != atteso)
                fuori << QString("%1 at %2,%3 %4x%5 (%6,%7 in %8x%9)")
                             .arg(comando)
                             .arg(sub->x())
                             .arg(sub->y())
                             .arg(sub->width())
                             .arg(sub->height())
                             .arg(atteso.x())
                             .arg(atteso.y())
                             .arg(area.width())
                             .arg(area.height());
            sub->close();
            QTest::qWait(20);
        }
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join('\n')));
    }

    // The box of "St.A" inside the screen, frame included, over the main
    // window as it opens, and as wide as its longest line, not as its lines
    // end to end: each of its notices is two long lines, what is wrong and
    // what to do (no draws on a first start) or where (a damaged selection).
    void archiveHintFitsTheScreen_data() {
        QTest::addColumn<QByteArray>("selezione");  // none: a first start
        QTest::newRow("first start") << QByteArray();
        QTest::newRow("damaged selection") << QByteArray(
            "01-14-27-40-53-660101-01-200901      1.234.567          50.000\r\n"
            "xx\r\n");
    }
    void archiveHintFitsTheScreen() {
        QFETCH(QByteArray, selezione);
        test::GuiSession g([&](const DataRoot& r) {
            if (!selezione.isEmpty())
                test::writeFile(r.resolve(kFileSelezione), selezione.toStdString());
        });
        // The start-up's own box of the damage is the start's (startup_notices),
        // not the main window's: the window alone tells it at "St.A".
        MainWindow w(*g.s);
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        bool visto = false;
        QString fuori;
        int larghezza = 0, lunga = 0;
        test::allApertura<AvvisoDialog>([&](AvvisoDialog& box) {
            visto = true;
            QTest::qWait(20);  // placed once shown
            if (!test::entroLoSchermo(box))
                fuori = QString("%1,%2 %3x%4")
                            .arg(box.frameGeometry().x())
                            .arg(box.frameGeometry().y())
                            .arg(box.frameGeometry().width())
                            .arg(box.frameGeometry().height());
            larghezza = box.width();
            for (QLabel* l : box.findChildren<QLabel*>()) {
                const QFontMetrics fm(l->font());
                for (const QString& r : l->text().split('\n'))
                    lunga = std::max(lunga, fm.horizontalAdvance(r));
            }
            test::salvaSchermata(box, "avviso_st_a.png");
            box.close();
        });
        f->comando(10)->click();  // "St.A"
        QTRY_VERIFY(visto);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
        QVERIFY2(larghezza >= lunga && larghezza <= std::max(336, lunga + 60),
                 qPrintable(QString("%1 px for a line of %2").arg(larghezza).arg(lunga)));
        w.close();
    }

    // A box is whole at every font size: as tall as its lines take at the
    // width it gets, its OK on it, no scroll bar, inside the screen; a line
    // longer than the screen wraps there. The restore's box naming two
    // damaged lines is one of two long lines. Only a text taller than the
    // screen scrolls, whole inside its scroll area.
    void boxesWholeAtTheirWidth_data() {
        QTest::addColumn<QString>("riga");  // a line of a box of its own, else the restore's
        QTest::addColumn<bool>("scorre");
        const QString parole = QString("una parola dopo l'altra, e poi un'altra ancora ");
        QTest::newRow("restore of a copy with two damaged lines") << QString() << false;
        QTest::newRow("a line longer than the screen") << parole.repeated(40) << false;
        QTest::newRow("a text taller than the screen") << parole.repeated(1500) << true;
    }
    void boxesWholeAtTheirWidth() {
        QFETCH(QString, riga);
        QFETCH(bool, scorre);
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTemporaryDir disco;
        QString file;
        if (riga.isEmpty()) {
            std::string copia;
            for (int i = 1; i <= 8; ++i)
                copia += (i == 5 || i == 7 ? std::string("42-10-20-07-51-8411")
                                           : "0" + std::to_string(i) + "-12-23-34-45-5670") +
                         "0" + std::to_string(i) + "-01-1990\r\n";
            file = disco.filePath("archivio.cna");
            QVERIFY(saveFileAtomically(file.toStdString(), copia));
        }
        QStringList difetti;
        QString titolo;
        bool visto = false;
        auto guarda = [&](AvvisoDialog& box) {
            QTest::qWait(20);  // placed once shown
            QCoreApplication::processEvents();
            const QString dove = box.windowTitle() + " " +
                                 QString("%1,%2 %3x%4")
                                     .arg(box.frameGeometry().x())
                                     .arg(box.frameGeometry().y())
                                     .arg(box.width())
                                     .arg(box.height());
            if (!test::entroLoSchermo(box)) difetti << dove + ": past the screen";
            bool barra = false;
            for (QScrollBar* b : box.findChildren<QScrollBar*>())
                barra = barra || b->isVisibleTo(&box);
            if (barra != scorre) difetti << dove + (scorre ? ": no scroll bar" : ": a scroll bar");
            // What shows it, the box or, scrolling, its content.
            QWidget* c = contenutoDi(&box);
            QPushButton* ok = box.bottone(2);
            if (!QRect(QPoint(), c->size()).contains(QRect(ok->mapTo(c, QPoint()), ok->size())))
                difetti << dove + ": OK not on the box";
            for (QLabel* l : box.findChildren<QLabel*>()) {
                if (!l->isVisibleTo(&box) || l->text().trimmed().isEmpty()) continue;
                const QRect r(l->mapTo(c, QPoint()), l->size());
                if (l->height() < l->heightForWidth(l->width()) ||
                    (!l->wordWrap() && l->width() < l->sizeHint().width()) ||
                    !QRect(QPoint(), c->size()).contains(r))
                    difetti << dove + QString(": a line cut, %1x%2 for %3")
                                          .arg(l->width())
                                          .arg(l->height())
                                          .arg(l->text().left(40));
            }
        };
        if (riga.isEmpty()) {
            test::suModale<QFileDialog>([&file](QFileDialog* d) { test::accettaFile(d, file); });
            // "Ripristico:" first, then the box of the damaged lines; the
            // editor that opens after it is closed.
            auto* t = new QTimer(&w);
            QStringList visti;
            connect(t, &QTimer::timeout, [&] {
                auto* box = qobject_cast<AvvisoDialog*>(QApplication::activeModalWidget());
                if (!box || visti.contains(box->windowTitle())) return;
                visti << box->windowTitle();
                guarda(*box);
                if (box->windowTitle() == "Righe da correggere:") visto = true;
                box->bottone(2)->click();
            });
            t->start(10);
            auto editor = test::suModale<AggiornamentoArchivioWindow>(
                [](AggiornamentoArchivioWindow*) {}, test::DopoAzione::chiudi);
            w.azione(cmd::ArchivioRipristina)->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(*editor, 10000);
            t->stop();
            QCOMPARE(visti, (QStringList{"Ripristico:", "Righe da correggere:"}));
        } else {
            test::allApertura<AvvisoDialog>([&](AvvisoDialog& box) {
                guarda(box);
                visto = true;
                box.close();
            });
            Avviso(&w, StileAvviso::Ok, "Avviso:", {}, riga, "fine");
        }
        QVERIFY(visto);
        QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join('\n')));
        g.s->sistema.SistemaModificato = 0;
    }

    // The file dialog of "Ripristina Archivio" opens over the main window's
    // centre and keeps it once its folder is read and it widens for what
    // that shows: in vrel\copie, where the program keeps the archives it
    // replaced, or in vrel while there is none, a folder it does not make.
    void restoreDialogCentredInItsFolder_data() {
        QTest::addColumn<bool>("copie");
        QTest::newRow("a copy kept") << true;
        QTest::newRow("no copy yet") << false;
    }
    void restoreDialogCentredInItsFolder() {
        QFETCH(bool, copie);
        test::GuiSession g(test::writeWalkArchive);
        const std::filesystem::path cartella = cartellaCopie(g.s->dati);
        if (copie)
            QVERIFY(saveFileAtomically(cartella / "archivio-20261230-101010.cna",
                                       test::readFile(g.s->dati.resolve(kFileArchivio))));
        MainWindow w(*g.s);
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(50);
        QString dove, fuori;
        bool visto = false;
        test::suModale<QFileDialog>([&](QFileDialog* d) {
            visto = true;
            dove = QDir(d->directory()).canonicalPath();
            // Active, its folder read, and the dialog widened for it.
            auto* m = qobject_cast<QFileSystemModel*>(d->proxyModel()->sourceModel());
            QVERIFY(m);
            const QModelIndex qui = m->index(d->directory().absolutePath());
            QVERIFY(
                QTest::qWaitFor([&] { return d->isActiveWindow() && m->rowCount(qui) > 0; }, 5000));
            dopoLeCodeAttuali();
            QTest::qWait(20);
            const QPoint via = test::corniceDi(*d).center() - test::corniceDi(w).center();
            // Under a window manager Qt centres it for a frame of its own guess.
            if (std::abs(via.x()) > 12 || std::abs(via.y()) > 45 || !test::entroLoSchermo(*d))
                fuori = QString("%1 off the main window's centre by %2,%3")
                            .arg(rettangolo(test::corniceDi(*d)))
                            .arg(via.x())
                            .arg(via.y());
            d->reject();
        });
        w.azione(cmd::ArchivioRipristina)->trigger();
        QTRY_VERIFY(visto);
        const std::filesystem::path attesa =
            copie ? cartella : g.s->dati.resolve(kFileArchivio).parent_path();
        QCOMPARE(dove, QDir(QString::fromStdString(attesa.string())).canonicalPath());
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
        QCOMPARE(std::filesystem::exists(cartella), copie);
    }

    // "Cruciverba" (F12), opened again and again: inside the screen each
    // time; where the screen has room for it, laid out at its full width,
    // its buttons of two letters at the style's width of a button; on a
    // narrower screen those buttons narrow, no further than their letters.
    void crosswordWindowAsWideAsTheScreenAllows() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        const int schermo = w.screen()->availableGeometry().width();
        for (int volta = 0; volta < 3; ++volta) {
            CruciverbaWindow d(w);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            // Framed (under a window manager, later still: Qt may not learn
            // the frame on a busy machine), then fitted again.
            // Under a window manager (on X) a frame that never comes fails.
            if (QGuiApplication::platformName() == "xcb")
                QVERIFY2(QTest::qWaitFor([&] { return incorniciata(d); }, 5000),
                         qPrintable(QString("never framed at opening %1").arg(volta + 1)));
            QTest::qWait(50);
            const QRect c = test::corniceDi(d);
            QVERIFY2(test::entroLoSchermo(d), qPrintable(QString("%1,%2 %3x%4 at opening %5")
                                                             .arg(c.x())
                                                             .arg(c.y())
                                                             .arg(c.width())
                                                             .arg(c.height())
                                                             .arg(volta + 1)));
            for (int k : {CruciverbaWindowForm::RiempiVuote, CruciverbaWindowForm::CancellaCelle,
                          CruciverbaWindowForm::SelezionaNumeri}) {
                QPushButton* b = d.bottoneComputer(k);
                const int stile = b->sizeHint().width();
                if (schermo >= 1600)
                    QCOMPARE(b->width(), stile);
                else
                    QVERIFY2(b->width() < stile &&
                                 b->width() >= b->fontMetrics().horizontalAdvance(b->text()),
                             qPrintable(QString("%1: %2 px").arg(b->text()).arg(b->width())));
            }
            if (schermo >= 1600) QCOMPARE(d.size(), QSize(1488, 720));
            d.close();
            QTest::qWait(20);
        }
    }

    // Under a window manager (gui_frame_openbox runs it under openbox; no
    // test elsewhere): a window opened before any is framed (the crossword,
    // over a main window not shown yet) lies inside the screen once framed;
    // the file dialog of "Backup Archivio" opens centred over the main
    // window, inside the screen, at each opening; every window of the walk
    // is framed, inside the screen, every child window inside the main
    // window's area, once settled where the X server has it; and each window
    // opened once one was seen framed has its frame inside the screen as
    // soon as it is framed (but for one openbox first shows where its native
    // window was made: put back once framed, it is judged once settled).
    void windowsFramedInsideTheScreen() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("a window manager on X only");
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        PrimeCornici prime;
        QStringList fuori;
        auto guarda = [&](QWidget& f, const QString& quando) {
            if (!QTest::qWaitFor([&] { return incorniciata(f); }, 5000)) {
                fuori << test::nomeFinestra(&f) + " never framed " + quando;
                return;
            }
            // Fitted again once framed, at the latest as it is activated; then
            // where the X server has it, the place Qt reports, inside the
            // screen.
            static_cast<void>(QTest::qWaitFor([&] { return f.isActiveWindow(); }, 5000));
            dopoLeCodeAttuali();
            if (!QTest::qWaitFor([&] { return sulServerDoveQt(f) && test::entroLoSchermo(f); },
                                 20000))
                fuori << test::nomeFinestra(&f) + " " + rettangolo(test::corniceDi(f)) + " " +
                             quando;
        };
        {
            CruciverbaWindow d(w);
            d.show();
            guarda(d, "with no window framed before");
        }
        test::developWalkSystem(w);
        w.showMaximized();
        QVERIFY(QTest::qWaitFor([&] { return w.isMaximized(); }, 5000));
        QTest::qWait(100);
        for (int volta = 1; volta <= 2; ++volta) {
            const QString quando = QString("at opening %1").arg(volta);
            bool visto = false;
            test::suModale<QFileDialog>([&](QFileDialog* d) {
                visto = true;
                guarda(*d, quando);
                const QPoint via = test::corniceDi(*d).center() - test::corniceDi(w).center();
                // Qt centres it for a frame of its own guess.
                if (std::abs(via.x()) > 12 || std::abs(via.y()) > 45)
                    fuori << QString("file dialog %1 off the main window's centre by %2,%3 %4")
                                 .arg(rettangolo(test::corniceDi(*d)))
                                 .arg(via.x())
                                 .arg(via.y())
                                 .arg(quando);
                d->reject();
            });
            w.azione(cmd::ArchivioBackup)->trigger();
            QTRY_VERIFY(visto);
        }
        test::ogniFinestra(w, [&](QWidget* f) {
            if (f->window() != &w) guarda(*f->window(), "in the walk");
            if (const QString a = fuoriDallArea(f); !a.isEmpty()) fuori << a;
        });
        const QRect schermo = w.screen()->availableGeometry();
        for (const PrimeCornici::Apertura& a : prime.aperture)
            if (a.guidata && a.prima && !a.doveFatta && !schermo.contains(*a.prima))
                fuori << a.nome + " framed at " + rettangolo(*a.prima);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join('\n')));
        g.s->sistema.SistemaModificato = 0;
    }

    // Under a window manager, the main window maximised: a condition window
    // opened as the first window of a session has its frame inside the
    // screen once framed (the main window's frame, maximised, has no side
    // borders: the condition window gets them). gui_frame_openbox runs each
    // row in a process of its own, where no window was framed before.
    void firstWindowOfASessionFramedInsideTheScreen_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("archivio");  // the walk's, else an empty data folder
        for (const bool a : {true, false}) {
            QTest::addRow("Distanza Tra Numeri, %s", a ? "archive" : "empty")
                << QString(cmd::CondizioniDistanzaTraNumeri) << a;
            QTest::addRow("Posizione Unita e Decina, %s", a ? "archive" : "empty")
                << QString(cmd::CondizioniPosizioneUnitaDecine) << a;
        }
    }
    void firstWindowOfASessionFramedInsideTheScreen() {
        QFETCH(QString, comando);
        QFETCH(bool, archivio);
        if (QGuiApplication::platformName() != "xcb") QSKIP("a window manager on X only");
        test::GuiSession g(archivio ? std::function<void(const DataRoot&)>(test::writeWalkArchive)
                                    : std::function<void(const DataRoot&)>());
        MainWindow w(*g.s);
        w.showMaximized();
        QVERIFY(QTest::qWaitFor([&] { return w.isMaximized() && incorniciata(w); }, 20000));
        dopoLeCodeAttuali();
        QString dove = "never shown";
        bool visto = false;
        test::suModale<QDialog>(
            [&](QDialog* d) {
                visto = true;
                if (!QTest::qWaitFor([&] { return incorniciata(*d) && d->isActiveWindow(); },
                                     20000)) {
                    dove = "never framed";
                    return;
                }
                dopoLeCodeAttuali();
                if (QTest::qWaitFor([&] { return sulServerDoveQt(*d) && test::entroLoSchermo(*d); },
                                    20000))
                    dove.clear();
                else
                    dove =
                        rettangolo(test::corniceDi(*d)) + " in " +
                        rettangolo(d->screen()->availableGeometry()) + ", inside at " +
                        rettangolo(d->geometry()) + " where the X server has it at " +
                        rettangolo(QRect(postoSulServer(*d).value_or(QPoint(-1, -1)), d->size()));
            },
            test::DopoAzione::chiudi);
        w.azione(comando.toLatin1().constData())->trigger();
        QTRY_VERIFY(visto);
        QVERIFY2(dove.isEmpty(), qPrintable(dove));
    }

    // Under a window manager: the main window, given a size larger than the
    // screen by the window system (another client's resize, as openbox
    // restoring it from maximised at the size a drag of its corner left it),
    // is cut back to the screen, its frame inside it.
    void mainWindowFramedInsideTheScreen() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("a window manager on X only");
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return incorniciata(w) && w.isActiveWindow(); }, 20000));
        dopoLeCodeAttuali();
        const QRect schermo = w.screen()->availableGeometry();
        const TaglieChieste date(w, true);
        // Asked again till given: now and then no size comes back for a
        // request made as the window settles, and the cut is what is tried.
        bool data = false;
        for (int volta = 0; volta < 5 && !data; ++volta) {
            QVERIFY(xdotool(
                w, "windowsize",
                {QString::number(schermo.width() + 150), QString::number(schermo.height() + 80)}));
            data = QTest::qWaitFor([&] { return !date.oltre(schermo.width()).isEmpty(); }, 4000);
        }
        QVERIFY2(data, "never given the size");
        QVERIFY2(
            QTest::qWaitFor([&] { return test::entroLoSchermo(w) && sulServerDoveQt(w); }, 20000),
            qPrintable(rettangolo(test::corniceDi(w)) + " in " + rettangolo(schermo)));
        QVERIFY(w.width() >= schermo.width() - 20);
        w.close();
    }

    // Under any window manager, one that loses the move a window asks for
    // before it is mapped and says nothing included (gui_frame_openbox runs
    // it under one that loses every such move): a window its native window
    // made elsewhere, then placed by the program, or a condition window of
    // the main window, is on the X server where Qt has it once it shows, the
    // plain window where it was put.
    void aMoveLostAsTheWindowShowsIsMadeAgain_data() {
        QTest::addColumn<QString>("comando");  // none: a plain window
        QTest::addColumn<bool>("secondo");     // on the second of two screens
        QTest::addRow("plain window") << QString() << false;
        QTest::addRow("Distanza Tra Numeri") << QString(cmd::CondizioniDistanzaTraNumeri) << false;
        QTest::addRow("plain window, second screen") << QString() << true;
    }
    void aMoveLostAsTheWindowShowsIsMadeAgain() {
        QFETCH(QString, comando);
        QFETCH(bool, secondo);
        if (QGuiApplication::platformName() != "xcb") QSKIP("on X only");
        if (secondo && QGuiApplication::screens().size() < 2)
            QSKIP("a display of two screens only");
        const QPoint o =
            secondo ? QGuiApplication::screens().at(1)->geometry().topLeft() : QPoint();
        const auto doveSulServer = [](const QWidget& f) {
            return rettangolo(QRect(postoSulServer(f).value_or(QPoint(-1, -1)), f.size())) +
                   " on the X server, " + rettangolo(f.geometry()) + " for Qt";
        };
        if (comando.isEmpty()) {
            QObject proprietario;
            installaFinestreEntroLoSchermo(&proprietario);  // as the main window does
            QWidget f;
            f.setWindowTitle("Spostata");
            f.resize(300, 200);
            f.move(o + QPoint(40, 30));
            f.winId();
            collocaInArea(&f, o + QPoint(420, 260));
            const QPoint posto = f.geometry().topLeft();
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY2(
                QTest::qWaitFor(
                    [&] { return sulServerDoveQt(f) && f.geometry().topLeft() == posto; }, 10000),
                qPrintable(doveSulServer(f)));
            return;
        }
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        dopoLeCodeAttuali();
        QString dove = "never shown";
        test::suModale<QDialog>(
            [&](QDialog* d) {
                dove = "never exposed";
                if (!QTest::qWaitForWindowExposed(d)) return;
                dopoLeCodeAttuali();
                if (QTest::qWaitFor([&] { return sulServerDoveQt(*d); }, 10000))
                    dove.clear();
                else
                    dove = doveSulServer(*d);
            },
            test::DopoAzione::chiudi);
        w.azione(comando.toLatin1().constData())->trigger();
        QTRY_VERIFY(dove != "never shown");
        QVERIFY2(dove.isEmpty(), qPrintable(dove));
    }

    // Under a window manager on two monitors side by side (gui_frame_openbox
    // runs it on such a display): the main window moved by the user across
    // both stays across both; moved past the outer edge of the second, it
    // is put back inside the screens.
    void mainWindowAcrossTwoMonitors_data() {
        QTest::addColumn<bool>("attraverso");  // across the two, else past the right edge
        QTest::addRow("across both") << true;
        QTest::addRow("past the right edge") << false;
    }
    void mainWindowAcrossTwoMonitors() {
        QFETCH(bool, attraverso);
        if (QGuiApplication::platformName() != "xcb") QSKIP("a window manager on X only");
        const QList<QScreen*> schermi = QGuiApplication::screens();
        if (schermi.size() != 2) QSKIP("a display of two monitors only");
        test::GuiSession g;
        MainWindow w(*g.s);
        w.resize(800, 400);  // within a monitor's height with Qt's pixels scaled (1.25)
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return incorniciata(w) && w.isActiveWindow(); }, 20000));
        dopoLeCodeAttuali();
        // As the user sees them, in the X server's device pixels.
        const QRect primo = sulServer(*schermi.at(0)), secondo = sulServer(*schermi.at(1));
        const QRect tutti = primo.united(secondo);
        const int x = attraverso ? primo.right() + 1 - 500 : tutti.right() - 300;
        const QPoint prima = test::corniceDi(w).topLeft();
        QVERIFY(xdotool(w, "windowmove", {QString::number(x), "100"}));
        QVERIFY2(QTest::qWaitFor([&] { return test::corniceDi(w).topLeft() != prima; }, 20000),
                 "never seen moved");
        dopoLeCodeAttuali();  // the program's answer to the move, if any
        QVERIFY(QTest::qWaitFor([&] { return sulServerDoveQt(w); }, 20000));
        const QRect cornice = sulServer(w, test::corniceDi(w));
        const QString dove =
            rettangolo(cornice) + " on " + rettangolo(primo) + " and " + rettangolo(secondo);
        if (attraverso)
            QVERIFY2(cornice.intersects(primo) && cornice.intersects(secondo), qPrintable(dove));
        else
            QVERIFY2(tutti.contains(cornice) && cornice.left() < x, qPrintable(dove));
        w.close();
    }

    // Under a window manager on two monitors side by side (gui_frame_openbox
    // runs it there, with Qt's pixels scaled too): with the main window on
    // the second monitor, the box "Nuovo" asks opens over it, on that
    // monitor.
    void aBoxOpensOnTheMonitorOfItsWindow() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("a window manager on X only");
        const QList<QScreen*> schermi = QGuiApplication::screens();
        if (schermi.size() != 2) QSKIP("a display of two monitors only");
        test::GuiSession g;
        MainWindow w(*g.s);
        const QRect secondo = schermi.at(1)->availableGeometry();
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return incorniciata(w) && w.isActiveWindow(); }, 20000));
        dopoLeCodeAttuali();
        // Moved there by the user (the X server counts device pixels: the
        // second monitor starts where Qt has it start).
        const QPoint prima = test::corniceDi(w).topLeft();
        QVERIFY(xdotool(w, "windowmove", {QString::number(secondo.x() + 60), "60"}));
        QVERIFY(QTest::qWaitFor([&] { return test::corniceDi(w).topLeft() != prima; }, 20000));
        dopoLeCodeAttuali();
        QVERIFY(QTest::qWaitFor([&] { return sulServerDoveQt(w); }, 20000));
        QVERIFY2(secondo.contains(test::corniceDi(w).center()),
                 qPrintable(rettangolo(test::corniceDi(w)) + " not on " + rettangolo(secondo)));
        g.s->sistema.SistemaModificato = 1;  // "Nuovo" asks whether to save it
        QString dove = "never shown";
        test::suModale<QDialog>(
            [&](QDialog* d) {
                dove = "never framed";
                if (!QTest::qWaitFor([&] { return incorniciata(*d); }, 20000)) return;
                dopoLeCodeAttuali();
                if (!QTest::qWaitFor([&] { return sulServerDoveQt(*d); }, 20000)) {
                    dove = "never where Qt has it on the X server";
                    return;
                }
                const QRect c = test::corniceDi(*d);
                dove = secondo.contains(c) ? QString()
                                           : rettangolo(c) + " not on " + rettangolo(secondo);
            },
            test::DopoAzione::chiudi);
        w.azione(cmd::BarNuovo)->trigger();
        QTRY_VERIFY(dove != "never shown");
        QVERIFY2(dove.isEmpty(), qPrintable(dove));
        g.s->sistema.SistemaModificato = 0;
        w.close();
    }

    // Under a window manager, before the program has seen any window framed
    // (gui_frame_openbox runs it first, in a process of its own): a window
    // put at the screen's top edge once its native window is made has its
    // frame there once framed, its title bar inside the screen.
    void aWindowPlacedBeforeAnyIsFramedGetsItsFrameThere() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("a window manager on X only");
        QWidget f;
        f.setWindowTitle("In alto");
        f.resize(300, 200);
        f.winId();
        const QPoint posto(200, 0);
        QString dove;
        QVERIFY2(mostraConCorniceIn(f, posto, dove), qPrintable(dove));
        QVERIFY(test::entroLoSchermo(f));
    }

    // Under a window manager: a window placed by the program, then moved by
    // the user before it is activated (by another client, as a window
    // manager's move or a pager does), stays where it was moved once
    // activated, inside the screen or partly past its right edge.
    void aWindowMovedBeforeItIsActivatedStaysThere_data() {
        QTest::addColumn<int>("daDestra");  // the frame's left from the screen's right
        QTest::addColumn<int>("y");
        QTest::newRow("inside the screen") << 766 << 400;
        QTest::newRow("partly past the right edge") << 150 << 300;
    }
    void aWindowMovedBeforeItIsActivatedStaysThere() {
        QFETCH(int, daDestra);
        QFETCH(int, y);
        if (QGuiApplication::platformName() != "xcb") QSKIP("a window manager on X only");
        QObject proprietario;
        installaFinestreEntroLoSchermo(&proprietario);
        QWidget f;
        f.setWindowTitle("Spostata");
        f.resize(300, 200);
        f.setAttribute(Qt::WA_ShowWithoutActivating);
        const QPoint posto(200, 150);
        QString dove;
        QVERIFY2(mostraConCorniceIn(f, posto, dove), qPrintable(dove));
        dopoLeCodeAttuali();  // the refit once framed done
        QVERIFY(!f.isActiveWindow());
        const QRect schermo = f.screen()->geometry();
        QVERIFY(xdotool(f, "windowmove",
                        {QString::number(schermo.right() + 1 - daDestra), QString::number(y)}));
        QVERIFY2(QTest::qWaitFor([&] { return test::corniceDi(f).topLeft() != posto; }, 20000),
                 "never seen moved");
        dopoLeCodeAttuali();
        const QRect spostata = test::corniceDi(f);
        QVERIFY2(spostata.topLeft() != posto, qPrintable(rettangolo(spostata)));
        QVERIFY(xdotool(f, "windowactivate"));
        QVERIFY(QTest::qWaitFor([&] { return f.isActiveWindow(); }, 20000));
        dopoLeCodeAttuali();
        QCOMPARE(rettangolo(test::corniceDi(f)), rettangolo(spostata));
    }

    // Child windows opened on a larger area than the one they end on (the
    // main window made smaller by the user, at once or dragged in steps):
    // at each size each one lies inside the area, its content filling its
    // frame (a scroll area's view, or the window laid out whole), and the
    // area shows no scroll bar; back at full size each has the size it
    // opened with. With the walk's draws, and with none (where the red
    // notice of an empty archive makes both windows grow as they open: their
    // "OK" and "Chiudi" inside the area). Run again by gui_screen_sizes_dpi120.
    void childWindowsFitTheAreaTheyEndOn_data() {
        QTest::addColumn<bool>("archivio");
        QTest::addColumn<bool>("trascinata");  // 30 steps of 10 x 6 px, else four sizes
        QTest::newRow("archive, four sizes") << true << false;
        QTest::newRow("archive, dragged") << true << true;
        QTest::newRow("empty, four sizes") << false << false;
    }
    void childWindowsFitTheAreaTheyEndOn() {
        QFETCH(bool, archivio);
        QFETCH(bool, trascinata);
        test::GuiSession g(archivio ? std::function<void(const DataRoot&)>(test::writeWalkArchive)
                                    : std::function<void(const DataRoot&)>());
        MainWindow w(*g.s);
        if (archivio) {
            test::developWalkSystem(w);
        } else {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        const QSize pieno = w.screen()->availableGeometry().size();
        dimensionaPrincipale(w, pieno);
        for (const char* c :
             {cmd::StatisticheGiochiamoSuiRitardi, cmd::StatisticheAnalisiCombinazioni})
            w.azione(c)->trigger();
        dopoLeCodeAttuali();
        dopoLeCodeAttuali();
        QHash<QMdiSubWindow*, QSize> aperte;
        for (QMdiSubWindow* sub : w.mdi()->subWindowList()) aperte[sub] = sub->size();
        QVERIFY(aperte.size() >= 4);  // the panel and the forecast window besides

        QList<QSize> taglie;
        if (trascinata) {
            for (int i = 1; i <= 30; ++i) taglie << pieno - QSize(10 * i, 6 * i);
            for (int i = 29; i >= 0; --i) taglie << pieno - QSize(10 * i, 6 * i);
        } else {
            taglie << QSize(1200, 700) << QSize(1000, 650) << QSize(800, 600) << QSize(1000, 650)
                   << QSize(1200, 700) << pieno;
        }
        const QWidget* area = w.mdi()->viewport();
        QStringList fuori;
        for (const QSize& t : taglie) {
            dimensionaPrincipale(w, t);
            dopoLeCodeAttuali();
            dopoLeCodeAttuali();
            const QString dove = QString("at %1x%2: ").arg(w.width()).arg(w.height());
            for (QMdiSubWindow* sub : w.mdi()->subWindowList()) {
                QWidget* f = sub->widget();
                const QString nome = dove + test::nomeFinestra(f) + " ";
                if (!area->rect().contains(sub->geometry()))
                    fuori << nome + rettangolo(sub->geometry()) + " in " + rettangolo(area->rect());
                // What shows of the content: the scroll area's view, else the
                // window laid out, never below its least.
                const auto* scorre = f->findChild<QScrollArea*>("klbContenutoScorrevole",
                                                                Qt::FindDirectChildrenOnly);
                const QSize vista = scorre ? scorre->viewport()->size() : f->size();
                if (vista.width() < sub->width() - 40 || vista.height() < sub->height() - 70 ||
                    (!scorre && (f->width() < f->minimumSizeHint().width() ||
                                 f->height() < f->minimumSizeHint().height())))
                    fuori << nome + QString("content %1x%2 in a frame of %3x%4")
                                        .arg(vista.width())
                                        .arg(vista.height())
                                        .arg(sub->width())
                                        .arg(sub->height());
            }
            if (w.mdi()->verticalScrollBar()->isVisible() ||
                w.mdi()->horizontalScrollBar()->isVisible())
                fuori << dove + "the area scrolls";
        }
        for (QMdiSubWindow* sub : w.mdi()->subWindowList())
            if (sub->size() != aperte.value(sub))
                fuori << test::nomeFinestra(sub->widget()) +
                             QString(" back at %1x%2, opened at %3x%4")
                                 .arg(sub->width())
                                 .arg(sub->height())
                                 .arg(aperte.value(sub).width())
                                 .arg(aperte.value(sub).height());
        // Where its content fits the area whole (at 96 dpi), in view.
        const auto intero = [](QWidget* f) {
            const auto* a =
                f->findChild<QScrollArea*>("klbContenutoScorrevole", Qt::FindDirectChildrenOnly);
            return !a || QRect(QPoint(), a->viewport()->size())
                             .contains(QRect(QPoint(), a->widget()->minimumSizeHint()));
        };
        if (!archivio)
            for (QMdiSubWindow* sub : w.mdi()->subWindowList())
                for (QPushButton* b : sub->widget()->findChildren<QPushButton*>())
                    if (intero(sub->widget()))
                        if ((b->text().trimmed() == "OK" || b->text() == "Chiudi") &&
                            b->isVisible() &&
                            !area->rect().contains(QRect(b->mapTo(area, QPoint()), b->size())))
                            fuori << test::nomeFinestra(sub->widget()) + ": " + b->text() + " at " +
                                         rettangolo(QRect(b->mapTo(area, QPoint()), b->size()));
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join('\n')));
        g.s->sistema.SistemaModificato = 0;
    }

    // A child window that grows once open past the main window's area (a
    // notice shown, a panel filled) is fitted to the area as one the area
    // shrank under: inside it, its content in a scroll area filling its
    // frame.
    void aChildThatGrowsOnceOpenIsFitted() {
        test::GuiSession g;
        MainWindow w(*g.s);
        dimensionaPrincipale(w, QSize(1000, 650));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* f = new QWidget;
        f->setAttribute(Qt::WA_DeleteOnClose);
        auto* l = new QVBoxLayout(f);
        auto* cresce = new QWidget(f);
        cresce->setMinimumSize(300, 900);
        cresce->hide();
        l->addWidget(new QPushButton("OK", f));
        l->addWidget(cresce);
        w.apriFinestra(f);
        dopoLeCodeAttuali();
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(sub);
        QVERIFY(contenutoDi(f) == f);
        cresce->show();
        QTRY_VERIFY(contenutoDi(f) != f);
        const QWidget* area = w.mdi()->viewport();
        QVERIFY2(area->rect().contains(sub->geometry()),
                 qPrintable(rettangolo(sub->geometry()) + " in " + rettangolo(area->rect())));
        const auto* scorre =
            f->findChild<QScrollArea*>("klbContenutoScorrevole", Qt::FindDirectChildrenOnly);
        QVERIFY(scorre);
        QVERIFY(contenutoDi(f)->height() >= 900);
        QVERIFY(scorre->viewport()->height() >= sub->height() - 70);
        QVERIFY(!w.mdi()->verticalScrollBar()->isVisible());
    }

    // The windows that grow once open ("Analisi sulle Combinazioni:" and
    // "Giochiamo sui ritardi:", whose red notice of an empty archive shows
    // after they opened) fitted inside the main window's area at a start on
    // an empty data folder, and at a start after one that closed the
    // program (its shutdown stored the places of the windows it closed).
    void growingWindowsFittedAtEveryStart_data() {
        QTest::addColumn<bool>("chiusoPrima");
        QTest::newRow("first start") << false;
        QTest::newRow("after a closed start") << true;
    }
    void growingWindowsFittedAtEveryStart() {
        QFETCH(bool, chiusoPrima);
        test::GuiSession g;
        test::cartellaNuova(*g.s);
        if (chiusoPrima) {
            {
                MainWindow prima(*g.s);
                QVERIFY(apertaComeAllAvvio(prima));
                dopoLeCodeAttuali();
                for (const char* c :
                     {cmd::StatisticheAnalisiCombinazioni, cmd::StatisticheGiochiamoSuiRitardi}) {
                    prima.azione(c)->trigger();
                    dopoLeCodeAttuali();
                    dopoLeCodeAttuali();
                }
                QVERIFY(prima.close());
            }
            g.s = std::make_unique<Sessione>(DataRoot(g.dir.path().toStdString()));
            avvioSessione(*g.s, 60000000.0, {});
        }
        MainWindow w(*g.s);
        QVERIFY(apertaComeAllAvvio(w));
        dopoLeCodeAttuali();
        const QWidget* area = w.mdi()->viewport();
        QStringList fuori;
        for (const char* c :
             {cmd::StatisticheAnalisiCombinazioni, cmd::StatisticheGiochiamoSuiRitardi}) {
            w.azione(c)->trigger();
            dopoLeCodeAttuali();
            dopoLeCodeAttuali();
            QMdiSubWindow* sub = w.mdi()->activeSubWindow();
            QVERIFY2(sub, c);
            if (!area->rect().contains(sub->geometry()))
                fuori << QString(c) + " " + rettangolo(sub->geometry()) + " in " +
                             rettangolo(area->rect());
        }
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join('\n')));
        g.s->sistema.SistemaModificato = 0;
    }

    // After an accepted "Chiudi" the frame is hidden and the session closed:
    // a command that still reaches it opens nothing (it would open unfitted
    // windows into an area no one sees).
    void aClosedFrameOpensNoWindow() {
        test::GuiSession g;
        test::cartellaNuova(*g.s);
        MainWindow w(*g.s);
        QVERIFY(apertaComeAllAvvio(w));
        dopoLeCodeAttuali();
        w.azione(cmd::BarChiudi)->trigger();
        QVERIFY(!w.isVisible());
        const auto aperte = w.mdi()->subWindowList().size();
        for (const char* c :
             {cmd::StatisticheAnalisiCombinazioni, cmd::StatisticheGiochiamoSuiRitardi}) {
            w.azione(c)->trigger();
            dopoLeCodeAttuali();
        }
        QCOMPARE(w.mdi()->subWindowList().size(), aperte);
    }

    // A child window whose content scrolls one way in the main window's
    // area is as wide (or as high) as its content's least and the scroll
    // bar beside it, where the area has the room: it never scrolls the
    // other way too. "Analisi sulle Combinazioni 2:", and the forecast
    // window with "Musica Midi" open, on a laptop's screen at 96 dpi and at
    // 125 % fonts (gui_screen_sizes_dpi120, and under a window manager
    // gui_frame_openbox).
    void aWindowScrollsOneWayWhereOneIsEnough() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QVERIFY(apertaComeAllAvvio(w));
        dopoLeCodeAttuali();
        w.azione(cmd::StatisticheAnalisiCombinazioni2)->trigger();
        auto* f = PronosticoWindow::di(w);
        QVERIFY(f);
        f->mostraMidi(true);
        dopoLeCodeAttuali();
        dopoLeCodeAttuali();
        const QWidget* area = w.mdi()->viewport();
        QStringList dueVie;
        for (QMdiSubWindow* sub : w.mdi()->subWindowList()) {
            const auto* a = sub->widget()->findChild<QScrollArea*>("klbContenutoScorrevole",
                                                                   Qt::FindDirectChildrenOnly);
            if (!a || !a->horizontalScrollBar()->isVisible() ||
                !a->verticalScrollBar()->isVisible())
                continue;
            const QSize minimo =
                a->widget()->minimumSizeHint().expandedTo(a->widget()->minimumSize());
            const QSize cornice = sub->size() - a->viewport()->size();
            const int barra = a->verticalScrollBar()->sizeHint().width();
            if (minimo.width() + barra + cornice.width() <= area->width() ||
                minimo.height() + barra + cornice.height() <= area->height())
                dueVie << test::nomeFinestra(sub->widget()) + QString(" %1 in %2, content %3x%4")
                                                                  .arg(rettangolo(sub->geometry()))
                                                                  .arg(rettangolo(area->rect()))
                                                                  .arg(minimo.width())
                                                                  .arg(minimo.height());
        }
        QVERIFY2(dueVie.isEmpty(), qPrintable(dueVie.join('\n')));
        g.s->sistema.SistemaModificato = 0;
    }

    // Every window of the walk left by the keyboard, on every screen of the
    // tests and at 125 % fonts (gui_screen_sizes_dpi120), where windows
    // scroll: Tab from the first focus takes every control of the tab chain
    // in its order, each scrolled into view, and comes back to the first;
    // Shift+Tab takes the same round backwards. A grid is one stop, or its
    // cells one after the other where Tab walks them, never more than 100;
    // nobody takes more than three presses a stop.
    void everyWindowLeftByTheKeyboard() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        w.showMaximized();
        QTest::qWait(20);
        QStringList guasti;
        int viste = 0;
        test::ogniFinestra(w, [&](QWidget* f) {
            QVERIFY2(test::corsaFinita(w),
                     qPrintable(test::nomeFinestra(f) + ": a run still going after 60 s"));
            ++viste;
            guasti << giriDiTastiera(f);
        });
        QCOMPARE(viste, test::kWindowsWalked);
        for (const QString& x : guasti) qWarning().noquote() << x;
        QVERIFY2(guasti.isEmpty(), qPrintable(QString("%1 walks go wrong").arg(guasti.size())));
        g.s->sistema.SistemaModificato = 0;
    }

    // The keys that type still edit a grid's cell, pressed as a user presses
    // them, where Tab and Shift+Tab on the same cell edit nothing and leave
    // the grid: the box of the grid of limits ("Ritardo Somma Ambo", digits
    // and Backspace), a count's cell ("Vortice inverso") and a filter
    // column's points ("Colonne filtro AND:"), marked and cleared.
    void typedKeysStillEditAGridCell() {
        test::GuiSession g;
        g.s->condizioni.LimitiAmbo[1][2] = 40;  // "Ritardo Ambo 1-2", range 1 Max
        MainWindow w(*g.s);
        TabelleCondizioni& t = g.s->condizioni;
        // Tab and Shift+Tab on the current cell of `q`: each takes the focus
        // out of the grid and leaves `stato` as it was.
        const auto tabNonScrive = [](GridWidget* q, const std::function<QString()>& stato) {
            for (const bool avanti : {true, false}) {
                const QString prima = stato();
                q->setFocus();
                QTRY_VERIFY(q->hasFocus());
                if (avanti)
                    QTest::keyClick(q, Qt::Key_Tab);
                else
                    QTest::keyClick(q, Qt::Key_Backtab, Qt::ShiftModifier);
                QVERIFY(!q->isAncestorOf(QApplication::focusWidget()));
                QVERIFY(QApplication::focusWidget() != q);
                QCOMPARE(stato(), prima);
            }
            q->setFocus();
        };
        int viste = 0;
        test::suFinestraCondizione<AmboDialog>([&](AmboDialog* a) {
            QVERIFY(QTest::qWaitForWindowActive(a));
            GridWidget* q = a->limiti()->griglia();
            QLineEdit* box = a->limiti()->editore();
            q->setCurrentCell(2, 2);
            tabNonScrive(
                q, [&] { return QString("%1 %2").arg(t.LimitiAmbo[1][2]).arg(box->isVisible()); });
            if (QTest::currentTestFailed()) return;
            QTest::keyClick(q, Qt::Key_7);  // opens the box, not typed
            QVERIFY(box->isVisible() && box->hasFocus());
            QCOMPARE(box->text(), QString("40"));
            QTest::keyClicks(box, "35");
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(t.LimitiAmbo[1][2], 3);
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY(!box->isVisible());
            QCOMPARE(q->text(2, 2), QString("3"));
            ++viste;
            a->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "CondizAmbo", -1));
        test::suFinestraCondizione<CountConditionDialog>([&](CountConditionDialog* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            GridWidget* q = d->grigliaValori();
            q->setCurrentCell(0, 4);  // count 3 of "Vortice inverso"
            tabNonScrive(q, [&] { return QString::number(t.StatoCondStruttura[36][3]); });
            if (QTest::currentTestFailed()) return;
            QTest::keyClick(q, Qt::Key_S);
            QCOMPARE(int(t.StatoCondStruttura[36][3]), 1);
            q->setCurrentCell(0, 4);
            QTest::keyClick(q, Qt::Key_Backspace);
            QCOMPARE(int(t.StatoCondStruttura[36][3]), 0);
            ++viste;
            d->premiAnnulla();
        });
        w.azione(cmd::CondizioniVorticeInverso)->trigger();
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            QVERIFY(QTest::qWaitForWindowActive(f));
            GridWidget* q = f->statoValori();
            q->setCurrentCell(0, 1);  // points 0
            const auto punti = [&] { return QString::fromStdString(f->foglio()[1].campo[2]); };
            const QString prima = punti();
            tabNonScrive(q, punti);
            if (QTest::currentTestFailed()) return;
            QTest::keyClick(q, Qt::Key_S);
            QVERIFY(punti() != prima);
            q->setCurrentCell(0, 1);
            QTest::keyClick(q, Qt::Key_Backspace);
            QCOMPARE(punti(), prima);
            ++viste;
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
        QCOMPARE(viste, 3);
    }

    // A window laid in a scroll area keeps its keyboard: Tab takes its parts
    // in the window's own order (not the one they were made in), never
    // stopping at the area, and the part that had the focus keeps it; laid
    // so before it shows or while it is on the screen, active.
    void aScrollAreaKeepsTheFocusAndTheTabOrder_data() {
        QTest::addColumn<bool>("mostrata");
        QTest::newRow("before it shows") << false;
        QTest::newRow("on the screen") << true;
    }
    void aScrollAreaKeepsTheFocusAndTheTabOrder() {
        QFETCH(bool, mostrata);
        QDialog d;
        const std::vector<QPushButton*> b = quattroBottoni(d);
        QWidget::setTabOrder(b[2], b[0]);
        QWidget::setTabOrder(b[0], b[3]);
        QWidget::setTabOrder(b[3], b[1]);
        b[3]->setFocus();
        auto mostra = [&] {
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
        };
        if (mostrata) mostra();
        QVERIFY(scorreSeNonCiSta(&d, QSize(300, 300)));
        QVERIFY(contenutoDi(&d) != &d);
        if (!mostrata) mostra();
        if (QTest::currentTestFailed()) return;
        QStringList giro;  // the focus, then at each Tab
        for (int i = 0; i < 5; ++i) {
            QWidget* f = QApplication::focusWidget();
            giro << (f ? f->objectName() + (qobject_cast<QPushButton*>(f)
                                                ? qobject_cast<QPushButton*>(f)->text()
                                                : QString(f->metaObject()->className()))
                       : QString("-"));
            if (!f) break;
            QTest::keyClick(f, Qt::Key_Tab);
        }
        QCOMPARE(giro.join(' '), QString("3 1 2 0 3"));
    }

    // A window laid in a scroll area opens at its top, whichever control has
    // the focus as it opens (here the last, at the bottom), and comes back
    // active as it was left; the area follows the focus once it moves inside
    // the window (a shortcut, a click, Tab).
    void aScrollAreaOpensAtItsTopAndFollowsTheFocus() {
        QDialog d;
        const std::vector<QPushButton*> b = quattroBottoni(d);
        b[3]->setFocus();
        QVERIFY(scorreSeNonCiSta(&d, QSize(300, 300)));
        auto* a = d.findChild<QScrollArea*>("klbContenutoScorrevole");
        QVERIFY(a);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), b[3]);
        QCOMPARE(a->verticalScrollBar()->value(), 0);
        const auto inVista = [&](QWidget* c) {
            return a->viewport()->rect().intersects(
                QRect(c->mapTo(a->viewport(), QPoint()), c->size()));
        };
        b[0]->setFocus(Qt::ShortcutFocusReason);
        b[2]->setFocus(Qt::MouseFocusReason);
        QVERIFY(inVista(b[2]));
        const int lasciata = a->verticalScrollBar()->value();
        QVERIFY(lasciata > 0);
        // Another window active, then this one again: as it was left.
        QWidget altra;
        altra.show();
        altra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&altra));
        a->verticalScrollBar()->setValue(0);
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), b[2]);
        QCOMPARE(a->verticalScrollBar()->value(), 0);
        QTest::keyClick(b[2], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b[3]);
        QVERIFY(inVista(b[3]));
    }

    // "Posizione Unita e Decina:" whole on a laptop's screen at 96 dpi
    // (gui_screen_sizes_1366x768): its two columns of blocks side by side
    // without scrolling, every activation box in view.
    void digitBlocksWholeSideBySide() {
        QStringList tagliati;
        QVERIFY(guardaFinestraCondizione("CondizCifrePerCasella", [&](ConditionDialog* f) {
            auto* blocchi = f->findChild<QScrollArea*>("ScorrimentoBlocchi");
            QVERIFY(blocchi);
            if (blocchi->horizontalScrollBar()->maximum() > 0)
                tagliati << QString("blocks scroll by %1")
                                .arg(blocchi->horizontalScrollBar()->maximum());
            for (QCheckBox* c : f->findChildren<QCheckBox*>()) {
                const QRect r(c->mapTo(blocchi->viewport(), QPoint()), c->size());
                if (c->isVisibleTo(f) && !blocchi->viewport()->rect().contains(r))
                    tagliati << c->objectName() + " " + rettangolo(r);
            }
        }));
        QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join('\n')));
    }

    // The condition windows whose first focus is the help button at their
    // bottom open with their grids in view: laid in a scroll area on a
    // laptop's screen at 125 % fonts (gui_screen_sizes_dpi120), at its top.
    // "Quadri And Or" scrolls there under a window manager, whose frame
    // takes its room, and fits without one.
    void conditionWindowOpensAtItsTop_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("scorre");
        QTest::newRow("Distanza Tra Numeri") << "Condizioni4" << true;
        QTest::newRow("Quadri And Or") << "ColAndOr" << false;
        QTest::newRow("Ritardo Somma Ambo") << "CondizAmbo" << true;
        QTest::newRow("Condizioni uno") << "Sequele1" << true;
    }
    void conditionWindowOpensAtItsTop() {
        QFETCH(QString, nome);
        QFETCH(bool, scorre);
        QString dove;
        QVERIFY(guardaFinestraCondizione(nome, [&](ConditionDialog* f) {
            if (auto* a = f->findChild<QScrollArea*>("klbContenutoScorrevole"))
                dove = QString("%1 %2")
                           .arg(a->horizontalScrollBar()->value())
                           .arg(a->verticalScrollBar()->value());
        }));
        // At 125 % fonts each of them scrolls.
        if (scorre && !qFuzzyCompare(qApp->devicePixelRatio(), 1.0)) QVERIFY(!dove.isEmpty());
        if (!dove.isEmpty()) QCOMPARE(dove, QString("0 0"));
    }

    // Under a window manager, once the program has seen a window framed (the
    // main window): a window moved by the user (another client) at once as
    // it shows, before the window manager has framed it or the program has
    // fitted it again, stays where it was moved: a window of its own the
    // program placed, and a dialog Qt centres over its window. (Before any
    // window is framed the program moves a window once framed, and a move
    // the user makes meanwhile may reach the window manager first.)
    void aWindowMovedAsItShowsStaysThere_data() {
        QTest::addColumn<bool>("dialogo");
        QTest::addColumn<int>("quando");  // 0 at once, 1 once exposed, 2 once framed
        for (const bool d : {false, true})
            for (const int q : {0, 1, 2})
                QTest::addRow("%s, %s", d ? "dialog" : "window",
                              q == 0   ? "at once"
                              : q == 1 ? "once exposed"
                                       : "once framed")
                    << d << q;
    }
    void aWindowMovedAsItShowsStaysThere() {
        QFETCH(bool, dialogo);
        QFETCH(int, quando);
        if (QGuiApplication::platformName() != "xcb") QSKIP("a window manager on X only");
        QObject proprietario;
        installaFinestreEntroLoSchermo(&proprietario);
        QWidget sotto;
        sotto.setWindowTitle("Sotto");
        sotto.setGeometry(100, 100, 900, 500);
        sotto.show();
        QVERIFY(
            QTest::qWaitFor([&] { return incorniciata(sotto) && sotto.isActiveWindow(); }, 20000));
        dopoLeCodeAttuali();
        QDialog d(dialogo ? &sotto : nullptr);
        QWidget& f = d;
        f.setWindowTitle("Spostata subito");
        f.resize(300, 200);
        if (!dialogo) collocaInArea(&f, QPoint(200, 150));
        const QPoint meta(700, 420);
        f.show();
        if (quando >= 1)
            QVERIFY(QTest::qWaitFor([&] { return f.windowHandle()->isExposed(); }, 20000));
        if (quando >= 2) QVERIFY(QTest::qWaitFor([&] { return incorniciata(f); }, 20000));
        QVERIFY(xdotool(f, "windowmove", {QString::number(meta.x()), QString::number(meta.y())}));
        // The window manager puts the frame or the inside there.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return incorniciata(f) && (test::corniceDi(f).topLeft() == meta ||
                                                    f.geometry().topLeft() == meta);
                     },
                     20000),
                 qPrintable(rettangolo(test::corniceDi(f))));
        const QRect spostata = test::corniceDi(f);
        if (!f.isActiveWindow()) QVERIFY(xdotool(f, "windowactivate"));
        QVERIFY(QTest::qWaitFor([&] { return f.isActiveWindow(); }, 20000));
        dopoLeCodeAttuali();
        QVERIFY(QTest::qWaitFor([&] { return sulServerDoveQt(f); }, 20000));
        QCOMPARE(rettangolo(test::corniceDi(f)), rettangolo(spostata));
    }

    // The archive editor opens at the latest draw with its "Data" in view.
    void archiveEditorOpensWithTheDateInView() {
        test::GuiSession g(test::writeWalkArchive);
        AggiornamentoArchivioWindow a(*g.s);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QVERIFY(test::entroLoSchermo(a));
        GridWidget* griglia = a.grigliaArchivio();
        QCOMPARE(griglia->text(0, 0), QString("Data"));
        QCOMPARE(griglia->horizontalHeader()->sectionViewportPosition(0), 0);
        QCOMPARE(griglia->currentRow(), griglia->rowCount() - 1);
        const QRect ultima =
            griglia->visualRect(griglia->model()->index(griglia->rowCount() - 1, 0));
        QVERIFY(griglia->viewport()->rect().contains(ultima));
        test::salvaSchermata(a, "archivio_editor.png");
    }

    // The forecast window dragged by the user towards the area's far corner,
    // pushed in as the main window is made smaller, goes back where the
    // user left it once the area holds it there again, and that place is
    // the one stored.
    void aChildMovedByTheUserGoesBackThere() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QVERIFY(apertaComeAllAvvio(w));
        const QSize pieno = w.screen()->availableGeometry().size();
        dimensionaPrincipale(w, pieno);
        dopoLeCodeAttuali();
        auto* f = PronosticoWindow::di(w);
        QVERIFY(f);
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(sub);
        const QWidget* area = w.mdi()->viewport();
        // As a drag leaves it: moved, not placed by the program. Near the
        // far corner, by more than a window manager's frame: the main
        // window opens maximised, which under a window manager has no
        // frame, and is given one once it is sized again.
        const QPoint lasciata(area->width() - sub->width() - 40,
                              area->height() - sub->height() - 40);
        QVERIFY(lasciata.x() > 0 && lasciata.y() > 0);
        sub->move(lasciata);
        dopoLeCodeAttuali();
        // The window system sizes the main window when it gets to it: each
        // size waited for, within a bound.
        dimensionaPrincipale(w, pieno - QSize(200, 150));
        QTRY_VERIFY_WITH_TIMEOUT(!area->rect().contains(QRect(lasciata, sub->size())), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(
            area->rect().contains(sub->geometry()),
            qPrintable(rettangolo(sub->geometry()) + " in " + rettangolo(area->rect())), 10000);
        QVERIFY(sub->pos() != lasciata);
        dimensionaPrincipale(w, pieno);
        QTRY_VERIFY2_WITH_TIMEOUT(area->rect().contains(QRect(lasciata, sub->size())),
                                  qPrintable(rettangolo(area->rect())), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(sub->pos(), lasciata, 10000);
        QCOMPARE(postoNellArea(f).topLeft(), lasciata);
    }

    // The archive editor (F9) with the walk's 400 draws, laid out at the
    // width its window gets (on a laptop's screen at 125 % fonts,
    // gui_screen_sizes_dpi120, the statistics panel gives up some): no
    // scroll bar across the window, the statistics panel whole inside it.
    void archiveEditorAtTheWidthOfItsWindow() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        QVERIFY(apertaComeAllAvvio(w));
        dopoLeCodeAttuali();
        AggiornamentoArchivioWindow a(*g.s, &w);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        dopoLeCodeAttuali();
        QVERIFY(test::entroLoSchermo(a));
        if (auto* area = a.findChild<QScrollArea*>("klbContenutoScorrevole"))
            QVERIFY2(!area->horizontalScrollBar()->isVisible(),
                     qPrintable(QString("content %1 px wide in %2")
                                    .arg(area->widget()->width())
                                    .arg(area->viewport()->width())));
        auto* pannello = a.findChild<ArchiveStatsPanel*>();
        QVERIFY(pannello && pannello->isVisible());
        const QRect r(pannello->mapTo(&a, QPoint()), pannello->size());
        QVERIFY2(a.rect().contains(r), qPrintable(rettangolo(r) + " in " + rettangolo(a.rect())));
        // Its least is the width its layout needs, not a scroll area's.
        QVERIFY2(a.minimumWidth() >= a.layout()->minimumSize().width(),
                 qPrintable(QString::number(a.minimumWidth())));
        g.s->sistema.SistemaModificato = 0;
    }

    // "Musica Midi" shown in the forecast window leaves the window inside
    // the main window's area, "Close Midi" above the status bar, and the
    // area without scroll bars (which would push the other windows aside).
    void musicPanelKeepsTheForecastInsideTheArea() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(20);
        auto* f = PronosticoWindow::di(w);
        QVERIFY(f);
        f->mostraMidi(true);
        QCoreApplication::processEvents();
        dopoLeCodeAttuali();  // fitted to the area once laid out
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(sub);
        const QRect area = sub->parentWidget()->rect();
        QVERIFY2(area.contains(sub->geometry()),
                 qPrintable(rettangolo(sub->geometry()) + " in " + rettangolo(area)));
        auto* midi = f->findChild<MidiPanel*>();
        QVERIFY(midi && midi->isVisible());
        const QRect chiudi(midi->chiudi()->mapTo(sub->parentWidget(), QPoint()),
                           midi->chiudi()->size());
        QVERIFY2(area.contains(chiudi), qPrintable(rettangolo(chiudi)));
        QVERIFY(!w.mdi()->verticalScrollBar()->isVisible());
        QVERIFY(!w.mdi()->horizontalScrollBar()->isVisible());
    }
};

KLB_GUI_TEST_MAIN(ScreenSizesTest)
#include "screen_sizes.moc"
