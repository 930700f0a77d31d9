// "Previsioni calcolo" with "Calcolo Immediato:": marking a number samples
// the system off the UI thread and the estimate comes back to the status bar
// and the forecast window's count.
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

class ColumnForecastTest : public QObject {
    Q_OBJECT

    static QString pannello(MainWindow& w, int i) { return test::pannelloStato(w, i); }

private slots:
    void markingANumberShowsTheEstimate() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 2;
        MainWindow w(s);
        w.show();
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        for (int n = 1; n <= 8; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        QSignalSpy fine(f, &PronosticoWindow::ricalcoloFinito);
        f->griglia()->setCurrentCell(0, 8);
        f->griglia()->setFocus();
        QTest::keyClick(f->griglia(), Qt::Key_Space);  // marks 9: nine in play
        QCOMPARE(s.sistema.StatoNumeriPronostico[9], 1);
        QVERIFY(fine.wait(20000));
        // No condition: every sample passes, the estimate is C(9, 6).
        QTRY_COMPARE(pannello(w, 1), QString("Previsione Colonne =  84"));
        QCOMPARE(f->contatore(4)->text(), QString(" 84"));
        QCOMPARE(s.risultatoPrevisione.CampioniAccettati, 10000);
        QCOMPARE(s.sistema.NumColonne, 0);  // nothing was developed

        // Down to seven numbers: not available, never the old estimate.
        s.sistema.StatoNumeriPronostico[7] = s.sistema.StatoNumeriPronostico[8] = 0;
        f->griglia()->setCurrentCell(0, 8);
        QTest::keyClick(f->griglia(), Qt::Key_Space);  // 9 fixed or off: at most seven
        QVERIFY(fine.wait(20000));
        QTRY_COMPARE(pannello(w, 1), QString("Previsione Colonne = non disponibile"));
        QCOMPARE(f->contatore(4)->text(), QString("n.d."));
        s.sistema.SistemaModificato = 0;
    }
};

KLB_GUI_TEST_MAIN(ColumnForecastTest)
#include "column_forecast.moc"
