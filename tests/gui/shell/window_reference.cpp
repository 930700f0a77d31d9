// Every window of the walk as it opens on the screen the test runs on (see
// tests/CMakeLists.txt: 1600 x 1000 and 1366 x 768): its place, its size,
// the order Tab takes through it and the control that has the focus as it
// opens, against the reference kept for that screen in
// tests/gui/reference/finestre_<width>x<height>.txt. A change to a window
// shows in the change that made it: KLB_UPDATE_REFERENCE=1 writes the
// reference anew, to be looked at and committed with that change. With the
// desktop's fonts at 125 % (gui_window_reference_dpi120), where windows are
// cut to the screen and scroll, the keyboard's way through each window is
// the one the reference holds.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "gui/common/ScrollToFit.h"
#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
QString rettangolo(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control in the tab order: its name, else its class and caption.
QString nomeControllo(const QWidget* c) {
    if (!c->objectName().isEmpty()) return c->objectName();
    QString n = QString::fromLatin1(c->metaObject()->className());
    if (auto* b = qobject_cast<const QAbstractButton*>(c); b && !b->text().isEmpty())
        n += " \"" + b->text() + "\"";
    return n;
}

// The controls of `f` that Tab stops at, in the order it takes them; the
// disabled ones too, where Tab stops once they are enabled (which a window
// may do at any moment of its work).
QStringList ordineTab(QWidget* f) {
    QStringList out;
    for (QWidget* c = f->nextInFocusChain(); c && c != f; c = c->nextInFocusChain())
        if (f->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(f))
            out << nomeControllo(c);
    return out;
}

// The control of `f` that has the focus as it opens ("-" none, the window's
// name for the window itself): for a window not active yet, the one it
// gets once active. "Colonne sul video" enables its commands once the run
// it starts as it opens ends, and the focus goes to the first one enabled
// as the window system activates it, at a moment of its own.
QString primoFuoco(QWidget* f) {
    if (f->objectName() == "ColonneSulVideo") return "(as its opening run leaves it)";
    if (!QTest::qWaitForWindowActive(f->window())) return "(never active)";
    QWidget* c = QApplication::focusWidget();
    if (c != f && !f->isAncestorOf(c)) return "-";
    return c == f ? "(" + f->objectName() + ")" : nomeControllo(c);
}

// One window as the reference holds it: its name on the first line; then
// where its frame lies, in the main window's area for a child window, on
// the screen for one of its own; then its tab order and first focus.
QString voce(QWidget* f) {
    QString v = test::nomeFinestra(f) + "\n";
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
        v += "  area " + rettangolo(sub->geometry()) + "\n";
    else
        v += "  schermo " + rettangolo(f->window()->frameGeometry()) + "\n";
    v += "  tab " + ordineTab(f).join(" > ") + "\n";
    v += "  fuoco " + primoFuoco(f) + "\n";
    return v;
}

// Reference `testo` with only the keyboard's way through each window: its
// name, tab order and first focus (neither place nor size).
QString soloTastiera(const QString& testo) {
    QStringList out;
    for (const QString& blocco : testo.split("\n\n", Qt::SkipEmptyParts)) {
        QStringList righe = blocco.split('\n', Qt::SkipEmptyParts);
        if (righe.size() < 2 || righe[0].startsWith(' ')) continue;
        righe.erase(std::remove_if(righe.begin() + 1, righe.end(),
                                   [](const QString& r) {
                                       return !r.startsWith("  tab ") && !r.startsWith("  fuoco ");
                                   }),
                    righe.end());
        if (righe.size() > 1) out << righe.join('\n');
    }
    return out.join("\n\n") + "\n";
}

// The reference for the screen `w` shows on, named by its size in the
// screen's own pixels (at 125 % fonts Qt draws on a screen of 1366 x 768 as
// on one of 1093 x 614).
QString fileRiferimento(const QWidget& w) {
    const QSize s = w.screen()->geometry().size() * w.screen()->devicePixelRatio();
    return QDir(KLB_GUI_REFERENCE_DIR)
        .filePath(QString("finestre_%1x%2.txt").arg(s.width()).arg(s.height()));
}

// The entries of a reference by window name, in their order.
QList<QPair<QString, QString>> voci(const QString& testo) {
    QList<QPair<QString, QString>> out;
    for (const QString& blocco : testo.split("\n\n", Qt::SkipEmptyParts))
        out.append({blocco.section('\n', 0, 0), blocco.trimmed()});
    return out;
}

// What differs between reference `attesa` and the walk's `vista`: each
// window whose entry changed, went or came, both entries shown.
QStringList differenze(const QString& attesa, const QString& vista) {
    const auto a = voci(attesa), v = voci(vista);
    QStringList out;
    QMap<QString, QString> prima, dopo;
    for (const auto& [n, t] : a) prima[n] = t;
    for (const auto& [n, t] : v) dopo[n] = t;
    for (const auto& [n, t] : a)
        if (!dopo.contains(n))
            out << "gone: " + t;
        else if (dopo[n] != t)
            out << "was: " + t + "\nnow: " + dopo[n];
    for (const auto& [n, t] : v)
        if (!prima.contains(n)) out << "new: " + t;
    if (out.isEmpty() && attesa != vista) out << "same windows in another order";
    return out;
}

// Every window of the walk over `w` (its data in place), as the reference
// holds them; `scorrono` counts those that show their content in a scroll
// area.
QString ogniVoce(test::GuiSession& g, MainWindow& w, int& scorrono) {
    test::developWalkSystem(w);
    w.showMaximized();
    QTest::qWait(20);
    const QSize schermo = w.screen()->availableGeometry().size();
    QString vista = QString("schermo %1x%2, area %3x%4\n\n")
                        .arg(schermo.width())
                        .arg(schermo.height())
                        .arg(w.mdi()->viewport()->width())
                        .arg(w.mdi()->viewport()->height());
    int viste = 0;
    scorrono = 0;
    test::ogniFinestra(w, [&](QWidget* f) {
        ++viste;
        // As it stands once placed, laid out and done with the work it
        // starts as it opens.
        QCoreApplication::processEvents();
        QVERIFY(QTest::qWaitFor([&] { return g.s->CalcoloInCorso == 0; }, 10000));
        QCoreApplication::processEvents();
        vista += voce(f) + "\n";
        if (contenutoDi(f) != f) ++scorrono;
        QWidget* cornice = qobject_cast<QMdiSubWindow*>(f->parentWidget()) ? f->parentWidget() : f;
        test::salvaSchermata(*cornice, qPrintable(f->objectName() + ".png"));
    });
    [&] { QCOMPARE(viste, test::kWindowsWalked); }();
    g.s->sistema.SistemaModificato = 0;
    return vista;
}

// The entries of `attesa` and `vista` that differ, told as warnings: a
// failure message naming the reference, "" when none differs.
QString confronta(const QString& attesa, const QString& vista, const QString& file) {
    const QStringList diff = differenze(attesa, vista);
    for (const QString& d : diff) qWarning().noquote() << d;
    if (diff.isEmpty()) return {};
    return QString("%1 windows differ from %2 (KLB_UPDATE_REFERENCE=1 writes it anew)")
        .arg(diff.size())
        .arg(file);
}

QString leggi(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(in.readAll());
}
}  // namespace

class WindowReferenceTest : public QObject {
    Q_OBJECT
private slots:
    // The main window as the program shows it (maximized), the walk's data
    // in place: every window's entry as the reference holds it. With the
    // desktop's fonts at 125 % (gui_window_reference_dpi120) the windows that
    // no longer fit the screen or the main window's area show their content
    // in a scroll area, and lie elsewhere: each window's tab order and first
    // focus are still the ones the reference holds for the same screen at
    // the desktop's own font size (the area neither a Tab stop nor the
    // focus).
    void everyWindowAsTheReferenceHoldsIt() {
        const bool fontPiuGrandi = !qFuzzyCompare(qApp->devicePixelRatio(), 1.0);
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        int scorrono = 0;
        const QString vista = ogniVoce(g, w, scorrono);
        if (QTest::currentTestFailed()) return;
        const QString file = fileRiferimento(w);
        if (!fontPiuGrandi && qEnvironmentVariableIntValue("KLB_UPDATE_REFERENCE") == 1) {
            QFile out(file);
            QVERIFY2(out.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file));
            out.write(vista.toUtf8());
            return;
        }
        const QString attesa = leggi(file);
        QVERIFY2(!attesa.isEmpty(),
                 qPrintable(file + ": no reference (KLB_UPDATE_REFERENCE=1 writes it)"));
        const QString diff = fontPiuGrandi
                                 ? confronta(soloTastiera(attesa), soloTastiera(vista), file)
                                 : confronta(attesa, vista, file);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Else nothing here tries a window that scrolls.
        if (fontPiuGrandi) QVERIFY2(scorrono > 0, "no window scrolls at these fonts");
    }
};

KLB_GUI_TEST_MAIN(WindowReferenceTest)
#include "window_reference.moc"
