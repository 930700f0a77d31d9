/*
 * Checks that the conditions panel and the levels dialog stay in step with the session's tables
 * and with the main window around them. The tests change the tables directly or through the panel,
 * then read back cell colours, menu marks, activation entries and the modified flag. Popup menus
 * block their caller, so the choice is scheduled before the click that opens one. The last test
 * resizes the main window and follows the height of the panel's frame, which is adjusted from the
 * event loop and so has to be waited for.
 */
#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "gui/common/CommandKeys.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/conditions/ImpostaLivelliDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

class ConditionsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void reflectsTablesAndMenuMarks() {
        test::GuiSession g;
        MainWindow w(*g.s);
        auto* panel = ConditionsPanel::istanza(w);
        QVERIFY(panel);
        QCOMPARE(panel->griglia()->item(20, 1)->text(), QString("Livelli"));
        g.s->condizioni.CondAttiva[111] = 1;
        // The table was written directly, so the panel and the menu marks follow only after this
        // notification.
        w.notificaCondizioni();
        QCOMPARE(panel->griglia()->item(8, 1)->background().color(), QColor(159, 159, 159));
        QVERIFY(w.azione(cmd::CondizioniSomma)->isChecked());
        QVERIFY(!w.azione(cmd::CondizioniPari)->isChecked());
    }

    void rightClickSwitchesAndMarksChanged() {
        test::GuiSession g;
        MainWindow w(*g.s);
        auto* panel = ConditionsPanel::istanza(w);
        g.s->condizioni.StatoCondStruttura[12][2] = 1;  // Gemelli has a value
        int recalcs = 0;
        // The counter takes the place of the development, so the test can tell how often a switch
        // asks for one without running it.
        panel->calcoloImmediato = [&] { ++recalcs; };
        g.s->impostazioni.CalcoloLibero = 1;
        // The first argument 0 switches the condition on or off; column 2 of row 12 is Gemelli.
        panel->clicCella(0, 12, 2);
        QCOMPARE(int(g.s->condizioni.CondAttiva[12]), 1);
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
        QCOMPARE(recalcs, 1);
        QVERIFY(w.azione(cmd::CondizioniGemelli)->isChecked());

        // A popup family: choose "Distanza minima ..." from the menu.
        g.s->condizioni.StatoCondDistanze[1][5] = 1;
        // Scheduled ahead of clicCella, which does not return while the popup is open. Only the
        // second distance has a value, so entry 1 is enabled and entry 0 is not.
        QTimer::singleShot(50, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible()) {
                    QAction* a = m->actions().at(1);
                    QVERIFY(a->isEnabled());
                    QVERIFY(!m->actions().at(0)->isEnabled());
                    m->setActiveAction(a);
                    // Return triggers the active entry and closes the menu, which lets clicCella
                    // go on and switch entry 116.
                    QTest::keyClick(m, Qt::Key_Return);
                }
        });
        panel->clicCella(0, 10, 2);
        QCOMPARE(int(g.s->condizioni.CondAttiva[116]), 1);
        QCOMPARE(recalcs, 2);
    }

    void panelRefusesCloseUntilShutdown() {
        test::GuiSession g;
        MainWindow w(*g.s);
        auto* panel = ConditionsPanel::istanza(w);
        // close() returns false when the widget refuses. The same panel must not hold back the
        // main window, whose own close has to succeed.
        QVERIFY(!panel->close());
        QVERIFY(w.close());
    }

    void levelsStoreOnOkOnly() {
        test::GuiSession g;
        MainWindow w(*g.s);
        // A reference to the live tables, so the checks below see what the dialog writes while it
        // is still open.
        auto& t = g.s->condizioni;
        t.CondAttiva[1] = 1;
        t.StatoCondStruttura[1][2] = 2;
        t.LivelliCondStruttura[1][2] = 1;
        t.CondAttiva[2] = 1;
        t.StatoCondStruttura[2][3] = 2;
        t.LivelliCondStruttura[2][3] = 1;  // level A used twice
        {
            // The dialog lives in its own scope and is gone before the tables are checked. Column
            // 3 counts the uses of a level: two for level 1, and "---" for level 2, which has
            // none.
            ImpostaLivelliDialog d(w);
            QCOMPARE(d.livelli()->item(1, 3)->text(), QString("2"));
            QCOMPARE(d.livelli()->item(2, 3)->text(), QString("---"));
            d.livelli()->item(1, 2)->setText("9");  // Max above usage: capped
            // The capped value reaches the table at once, before any "OK": 9 becomes 2, the number
            // of uses. reject() therefore has to put the former 0 back.
            QCOMPARE(t.LivelliMax1[1], 2);
            d.livelli()->item(1, 1)->setText("1");
            QCOMPARE(t.LivelliMin1[1], 1);
            d.reject();
        }
        QCOMPARE(t.LivelliMax1[1], 0);
        QCOMPARE(t.LivelliMin1[1], 0);
        QCOMPARE(g.s->sistema.SistemaModificato, 0);
        {
            ImpostaLivelliDialog d(w);
            d.livelli()->item(1, 2)->setText("2");
            d.incrocia(1, 1);
            QCOMPARE(d.mescolati()->item(1, 43)->text(), QString("2"));
            d.accept();
        }
        QCOMPARE(t.LivelliMax1[1], 2);
        QCOMPARE(int(t.LivelliIncrocio[1][1]), 1);
        // The flag was still 0 after the rejected dialog, so it is the accepted one that set it.
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
    }

    // Its rows stretch: on an area lower than the panel its frame gives up
    // the height the area lacks and takes it back as the area grows; a
    // height the user gives it is kept.
    void panelGivesUpTheHeightTheAreaLacks() {
        test::GuiSession g;
        MainWindow w(*g.s);
        auto* sub = qobject_cast<QMdiSubWindow*>(ConditionsPanel::istanza(w)->parentWidget());
        QVERIFY(sub);
        QWidget* area = sub->parentWidget();
        w.resize(1200, 1000);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        // `oltre` is the height the main window needs beyond the area. If the window were 1000
        // high and the area 900, it would be 100, and an area of 500 would take a window of 600.
        const int propria = sub->height(), oltre = w.height() - area->height();
        // The area must start out taller than the panel, or `propria` would record a height that
        // had already been cut.
        QVERIFY(area->height() > propria);
        auto altaLArea = [&](int h) {
            w.resize(w.width(), oltre + h);
            QTRY_COMPARE(area->height(), h);
        };
        // Fitted once the area's size is settled.
        altaLArea(propria - 60);
        QTRY_COMPARE(sub->height(), propria - 60);
        QVERIFY(area->rect().contains(sub->geometry()));
        altaLArea(propria + 100);
        // The area is now 100 higher than needed, yet the frame takes back just its own height and
        // does not fill the space.
        QTRY_COMPARE(sub->height(), propria);
        // Stands for the user's own resize; from here on this lower height is the one to keep.
        sub->resize(sub->width(), propria - 40);
        altaLArea(propria + 200);
        bool fatto = false;  // once the fit queued as the area grew is done
        QTimer::singleShot(0, [&] { fatto = true; });
        QTRY_VERIFY(fatto);
        // The height already has this value before the fit runs, so QTRY_COMPARE would pass at
        // once and prove nothing. Hence the wait for a timer queued behind the fit, then a plain
        // comparison.
        QCOMPARE(sub->height(), propria - 40);
    }
};

KLB_GUI_TEST_MAIN(ConditionsPanelTest)
#include "conditions_panel.moc"
