// Every window of the walk, widget by widget, written to the file that
// KLB_WIDGET_DUMP names (skipped without it): for each widget shown in the
// window, its path of names, its class, its rectangle in the window and the
// part of it the window shows (its parents' edges cut it), and for a scroll
// area the range and value of both bars. Two dumps (two builds, two font
// sizes, two screens) compare line by line with diff.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace elenco_widget {
QString rettangolo(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A widget's name in its path: its object name, else its class and its place
// among its parent's children of that class.
QString passo(const QWidget* c) {
    if (!c->objectName().isEmpty()) return c->objectName();
    const QString classe = QString::fromLatin1(c->metaObject()->className());
    int i = 0;
    if (const QObject* p = c->parent())
        for (const QObject* o : p->children()) {
            if (o == c) break;
            if (o->isWidgetType() && o->metaObject() == c->metaObject() &&
                o->objectName().isEmpty())
                ++i;
        }
    return classe + "#" + QString::number(i);
}

QString percorso(const QWidget* c, const QWidget* f) {
    QStringList out;
    for (const QWidget* p = c; p && p != f; p = p->parentWidget()) out.prepend(passo(p));
    return out.join('/');
}

QString barra(const QScrollBar* b) {
    return QString("%1..%2=%3%4")
        .arg(b->minimum())
        .arg(b->maximum())
        .arg(b->value())
        .arg(b->isVisible() ? "" : " nascosta");
}

// Widget `c` of window `f`: its rectangle in the window and the part of it
// its parents leave in view.
QString riga(const QWidget* c, const QWidget* f) {
    const QRect r(c->mapTo(f, QPoint()), c->size());
    QRect vista = r;
    for (const QWidget* p = c->parentWidget(); p && p != f; p = p->parentWidget())
        vista &= QRect(p->mapTo(f, QPoint()), p->size());
    vista &= f->rect();
    QString v = percorso(c, f) + " " + QString::fromLatin1(c->metaObject()->className()) + " " +
                rettangolo(r);
    if (vista.isEmpty())
        v += " fuori";
    else if (vista != r)
        v += " vista " + rettangolo(vista);
    if (!c->isEnabled()) v += " disabilitato";
    if (const auto* a = qobject_cast<const QAbstractScrollArea*>(c))
        v += " orizz " + barra(a->horizontalScrollBar()) + " vert " + barra(a->verticalScrollBar());
    return v + "\n";
}

QString finestra(QWidget* f) {
    QString v = "== " + test::nomeFinestra(f) + "\n";
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
        v += "area " + rettangolo(sub->geometry()) + " dentro " + rettangolo(f->geometry()) + "\n";
    else
        v += "schermo " + rettangolo(f->frameGeometry()) + " dentro " + rettangolo(f->geometry()) +
             "\n";
    v += QString("minimo %1x%2\n")
             .arg(f->minimumSizeHint().width())
             .arg(f->minimumSizeHint().height());
    if (QWidget* c = QApplication::focusWidget(); c && f->isAncestorOf(c))
        v += "fuoco " + percorso(c, f) + "\n";
    for (QWidget* c : f->findChildren<QWidget*>())
        if (!c->isWindow() && c->isVisibleTo(f)) v += riga(c, f);
    return v + "\n";
}
}  // namespace elenco_widget

class WidgetDumpTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowWidgetByWidget() {
        const QString file = qEnvironmentVariable("KLB_WIDGET_DUMP");
        if (file.isEmpty()) QSKIP("KLB_WIDGET_DUMP names no file");
        QFile out(file);
        QVERIFY2(out.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file));
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        w.showMaximized();
        QTest::qWait(20);
        const QRect schermo = w.screen()->availableGeometry();
        out.write(QString("schermo %1, area %2x%3\n\n")
                      .arg(elenco_widget::rettangolo(schermo))
                      .arg(w.mdi()->viewport()->width())
                      .arg(w.mdi()->viewport()->height())
                      .toUtf8());
        test::ogniFinestra(w, [&](QWidget* f) {
            // As it stands once placed, laid out and done with the work it
            // starts as it opens.
            QCoreApplication::processEvents();
            QVERIFY2(test::corsaFinita(w),
                     qPrintable(test::nomeFinestra(f) + ": a run still going after 60 s"));
            [[maybe_unused]] const bool attiva = QTest::qWaitForWindowActive(f->window());
            QCoreApplication::processEvents();
            out.write(elenco_widget::finestra(f).toUtf8());
        });
        g.s->sistema.SistemaModificato = 0;
    }
};

KLB_GUI_TEST_MAIN(WidgetDumpTest)
#include "widget_dump.moc"
