// "SuperStar": the forecast window's and the slip window's buttons open
// `ImSuperStar`; keys and clicks choose numbers, "OK" keeps them in the
// session and vrel\superstar.txt, " Annulla " drops them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "core/base/print_layout.h"
#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/guitestutil.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/print/SuperStarDialog.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

// Drives the modal SuperStar window from its two entry points, the forecast window's button and
// the slip window's. Each test queues its actions with `quandoAperta`, then clicks the button; the
// click returns once those actions have closed the window. The first test accepts and finds the
// choice both in the session and on disk, the second rejects and finds neither changed.
class TestSuperStar : public QObject {
    Q_OBJECT

    // Drives the modal window once it shows: `azione` gets it.
    template <class F>
    static void quandoAperta(F azione) {
        // The timer must be queued before the click that opens the window: it then fires inside
        // the modal event loop, while the caller is still blocked in the click. `azione` has to
        // end in accept() or reject(), or the click does not return. If another window or none is
        // active it is not run, so callers check a value it sets.
        QTimer::singleShot(0, [azione] {
            if (auto* d = qobject_cast<SuperStarDialog*>(QApplication::activeModalWidget()))
                azione(*d);
        });
    }

private slots:
    void forecastButtonOpensTheWindowAndOkKeepsTheChoice() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.sistema.GiocaSuperStar = 2;
        MainWindow w(s);
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        f->aggiornaPronostico();
        auto* b = f->findChild<QPushButton*>("CommSuperStar");
        // isHidden() rather than isVisible(): the main window is not shown here, so a child would
        // not count as visible even when enabled for display.
        QVERIFY(b && !b->isHidden());
        int conteggio = -1;
        quandoAperta([&](SuperStarDialog& d) {
            GridWidget* grid = d.griglia();
            grid->setCurrentCell(0, 0);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Space);  // 1, then on to 2
            QTest::keyClick(grid, Qt::Key_X);      // 2 untouched, on to 3
            QTest::keyClick(grid, Qt::Key_Plus);   // 3
            // Ten numbers to a row, counted from 1: row 0, column 9 is 10, and the step after it
            // wraps to row 1, column 0.
            grid->setCurrentCell(0, 9);
            QTest::keyClick(grid, Qt::Key_S);  // 10, then row 2
            QCOMPARE(grid->currentRow(), 1);
            QCOMPARE(grid->currentColumn(), 0);
            conteggio = d.numeriScelti()->text().toInt();
            QCOMPARE(d.perSchedina()->count(), 3);
            d.perSchedina()->setEditText("2");
            test::salvaSchermata(d, "superstar.png");
            d.accept();
        });
        b->click();
        // 1, 3 and 10; the initial -1 would remain had the window not opened.
        QCOMPARE(conteggio, 3);
        QCOMPARE(s.layoutStampa.NumeriSuperStar[1], 1);
        QCOMPARE(s.layoutStampa.NumeriSuperStar[2], 0);
        QCOMPARE(s.layoutStampa.NumeriSuperStar[10], 1);
        QCOMPARE(s.layoutStampa.SuperStarPerSchedina, 2);
        // A fresh layout filled from the file alone, so the match shows that OK wrote it to disk.
        LayoutStampa letto;
        leggiSuperStar(s.dati, letto);
        QCOMPARE(letto.NumeriSuperStar, s.layoutStampa.NumeriSuperStar);
        QCOMPARE(letto.SuperStarPerSchedina, 2);
    }

    void slipWindowButtonAndCancelDropsTheEdits() {
        test::GuiSession g;
        Sessione& s = *g.s;
        // The sixth number runs from 7 to 11, so the five columns differ. Without columns the slip
        // window would refuse to open.
        for (int k = 1; k <= 5; ++k)
            s.MatriceColonne_.scrivi(k, Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + k)});
        s.sistema.NumColonne = s.sistema.ColonneCaricate = s.sistema.ColonneTrovate = 5;
        StampaSchedineWindow w(s, "Cedolina");
        QVERIFY(!w.rifiutata());
        auto* gioca = w.findChild<QCheckBox*>("CheckItaEst");
        auto* numeri = w.findChild<QPushButton*>("ComSuperStar");
        QVERIFY(gioca && numeri);
        QVERIFY(numeri->isHidden());
        // Ticking the box updates the session at once and reveals the button, with no need to
        // close the window.
        gioca->setChecked(true);
        QCOMPARE(s.sistema.GiocaSuperStar, 2);
        QVERIFY(!numeri->isHidden());
        bool aperta = false;
        quandoAperta([&](SuperStarDialog& d) {
            aperta = true;
            // Row 2, column 4 is 2 * 10 + 4 + 1 = 25. The click goes to the viewport, whose
            // coordinates visualItemRect() uses.
            QTest::mouseClick(d.griglia()->viewport(), Qt::LeftButton, {},
                              d.griglia()->visualItemRect(d.griglia()->item(2, 4)).center());
            QCOMPARE(d.editor().conteggio(), 1);  // 25 chosen by a click
            d.reject();
        });
        numeri->click();
        QVERIFY(aperta);
        // The count of 1 seen before reject() shows there was an edit to drop.
        QCOMPARE(s.layoutStampa.NumeriSuperStar[25], 0);
        QCOMPARE(s.layoutStampa.SuperStarPerSchedina, 0);
        QVERIFY(
            !QFile::exists(QString::fromStdString(s.dati.resolve("vrel\\superstar.txt").string())));
    }
};

KLB_GUI_TEST_MAIN(TestSuperStar)
#include "superstar.moc"
