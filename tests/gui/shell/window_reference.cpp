// Every window of the walk as it opens on the screen the test runs on (see
// tests/CMakeLists.txt: 1600 x 1000 and 1366 x 768): its place, its size and
// the order Tab takes through it, against the reference kept for that screen
// in tests/gui/reference/finestre_<width>x<height>.txt. A change to a window
// shows in the change that made it: KLB_UPDATE_REFERENCE=1 writes the
// reference anew, to be looked at and committed with that change.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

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

// One window as the reference holds it: its name on the first line; then
// where its frame lies, in the main window's area for a child window, on
// the screen for one of its own; then its tab order.
QString voce(QWidget* f) {
    QString v = test::nomeFinestra(f) + "\n";
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
        v += "  area " + rettangolo(sub->geometry()) + "\n";
    else
        v += "  schermo " + rettangolo(f->window()->frameGeometry()) + "\n";
    v += "  tab " + ordineTab(f).join(" > ") + "\n";
    return v;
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
}  // namespace

class WindowReferenceTest : public QObject {
    Q_OBJECT
private slots:
    // The main window as the program shows it (maximized), the walk's data
    // in place: every window's entry as the reference holds it.
    void everyWindowAsTheReferenceHoldsIt() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        w.showMaximized();
        QTest::qWait(20);
        const QSize schermo = w.screen()->availableGeometry().size();
        const QString nome = QString("finestre_%1x%2.txt")
                                 .arg(w.screen()->geometry().width())
                                 .arg(w.screen()->geometry().height());
        QString vista = QString("schermo %1x%2, area %3x%4\n\n")
                            .arg(schermo.width())
                            .arg(schermo.height())
                            .arg(w.mdi()->viewport()->width())
                            .arg(w.mdi()->viewport()->height());
        int viste = 0;
        test::ogniFinestra(w, [&](QWidget* f) {
            ++viste;
            // As it stands once placed, laid out and done with the work it
            // starts as it opens.
            QCoreApplication::processEvents();
            QVERIFY(QTest::qWaitFor([&] { return g.s->CalcoloInCorso == 0; }, 10000));
            QCoreApplication::processEvents();
            vista += voce(f) + "\n";
            QWidget* cornice =
                qobject_cast<QMdiSubWindow*>(f->parentWidget()) ? f->parentWidget() : f;
            test::salvaSchermata(*cornice, qPrintable(f->objectName() + ".png"));
        });
        QCOMPARE(viste, test::kWindowsWalked);
        g.s->sistema.SistemaModificato = 0;

        const QString file = QDir(KLB_GUI_REFERENCE_DIR).filePath(nome);
        if (qEnvironmentVariableIntValue("KLB_UPDATE_REFERENCE") == 1) {
            QFile out(file);
            QVERIFY2(out.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file));
            out.write(vista.toUtf8());
            return;
        }
        QFile in(file);
        QVERIFY2(in.open(QIODevice::ReadOnly),
                 qPrintable(file + ": no reference (KLB_UPDATE_REFERENCE=1 writes it)"));
        const QStringList diff = differenze(QString::fromUtf8(in.readAll()), vista);
        for (const QString& d : diff) qWarning().noquote() << d;
        QVERIFY2(diff.isEmpty(),
                 qPrintable(QString("%1 windows differ from %2 (KLB_UPDATE_REFERENCE=1 "
                                    "writes it anew)")
                                .arg(diff.size())
                                .arg(file)));
    }
};

KLB_GUI_TEST_MAIN(WindowReferenceTest)
#include "window_reference.moc"
