// The levels window from the keyboard: on the grid of the groups Enter and
// Space cross a level in use, Delete empties a cell on screen only.
#include <QTableWidget>
#include <QTest>

#include "gui/common/GridWidget.h"
#include "gui/conditions/ImpostaLivelliDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

class LevelsKeysTest : public QObject {
    Q_OBJECT
private slots:
    void enterSpaceAndDeleteOnTheGroups() {
        test::GuiSession g;
        MainWindow w(*g.s);
        auto& t = g.s->condizioni;
        t.CondAttiva[1] = 1;
        t.StatoCondStruttura[1][2] = 2;
        t.LivelliCondStruttura[1][2] = 1;  // level A in use once
        ImpostaLivelliDialog d(w);
        QTableWidget* grp = d.mescolati();
        grp->setFocus();
        grp->setCurrentCell(3, 1);  // group 3, level A
        QTest::keyClick(grp, Qt::Key_Return);
        QCOMPARE(int(t.LivelliIncrocio[1][3]), 1);
        QCOMPARE(grp->item(3, 43)->text(), QString("1"));
        QTest::keyClick(grp, Qt::Key_Space);
        QCOMPARE(int(t.LivelliIncrocio[1][3]), 0);
        grp->setCurrentCell(3, 2);  // level B is not in use: nothing to cross
        QTest::keyClick(grp, Qt::Key_Space);
        QCOMPARE(int(t.LivelliIncrocio[2][3]), 0);

        t.LivelliMax2[3] = 0;
        grp->setCurrentCell(3, 42);
        QTest::keyClick(grp, Qt::Key_Delete);
        QCOMPARE(grp->item(3, 42)->text(), QString());
        QCOMPARE(t.LivelliMax2[3], 0);
        QTableWidget* liv = d.livelli();
        t.LivelliMax1[1] = 1;
        liv->item(1, 2)->setText("1");
        liv->setCurrentCell(1, 2);
        QTest::keyClick(liv, Qt::Key_Delete);  // on screen only
        QCOMPARE(liv->item(1, 2)->text(), QString());
        QCOMPARE(t.LivelliMax1[1], 1);
        d.reject();
    }

    // The headings of both grids (the row on top, the labels at the left)
    // stay in place while the levels and the groups scroll, and a cell
    // edited after a scroll opens below and beside them.
    void headingsStayInPlace() {
        test::GuiSession g;
        MainWindow w(*g.s);
        ImpostaLivelliDialog d(w);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (GridWidget* gr : {d.livelli(), d.mescolati()}) {
            const QStringList spostati = test::fissiSpostati(*gr);
            QVERIFY2(spostati.isEmpty(), qPrintable(gr->objectName() + spostati.join(", ")));
        }
        test::salvaSchermata(d, "levels_scrolled.png");
        GridWidget* grp = d.mescolati();
        grp->setCurrentCell(2, 1);
        grp->editItem(grp->item(2, 1));
        QVERIFY(grp->visualRect(grp->model()->index(2, 1)).top() >= grp->rowHeight(0));
        QVERIFY(grp->visualRect(grp->model()->index(2, 1)).left() >= grp->columnWidth(0));
        d.reject();
    }
};

KLB_GUI_TEST_MAIN(LevelsKeysTest)
#include "levels_keys.moc"
