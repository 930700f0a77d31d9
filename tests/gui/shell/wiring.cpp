#include <QAction>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/SystemCommands.h"

using namespace klb;
using namespace klb::gui;

class WiringTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A system change as a whole tells the conditions panel to refresh.
    void systemChangeRefreshesConditions() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QSignalSpy spy(&w, &MainWindow::condizioniCambiate);
        aggiornaDopoCambioSistema(w);
        QCOMPARE(spy.count(), 1);
        w.azione(cmd::SistemiNuovo)->trigger();
        QCOMPARE(spy.count(), 2);
    }

    // The panel's immediate recalculation runs "Sviluppa Colonne", but not
    // while a computation is going on.
    void immediateCalculationTriggersDevelopment() {
        test::GuiSession g;
        MainWindow w(*g.s);
        ConditionsPanel* p = ConditionsPanel::istanza(w);
        QVERIFY(p);
        QVERIFY(p->calcoloImmediato);
        QAction* a = w.azione(cmd::ElaborazioneSviluppaColonne);
        QVERIFY(a && a->isEnabled());
        // Only whether the action fires matters here, not the run itself.
        QObject::disconnect(a, &QAction::triggered, &w, nullptr);
        QSignalSpy spy(a, &QAction::triggered);
        g.s->CalcoloInCorso = 1;
        p->calcoloImmediato();
        QCOMPARE(spy.count(), 0);
        g.s->CalcoloInCorso = 0;
        p->calcoloImmediato();
        QCOMPARE(spy.count(), 1);
    }
};

KLB_GUI_TEST_MAIN(WiringTest)
#include "wiring.moc"
