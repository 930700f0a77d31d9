// A development as the user meets it: the interface is locked while it
// runs ("Nuovo" cannot be chosen, by menu, toolbar or key), and at its end the
// forecast window shows the new counts and no progress bar. The toolbar's
// "Solo Calcolo" counts without keeping columns; "Archivio" opens the
// archive editor.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "core/base/binomial.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

class RunLockTest : public QObject {
    Q_OBJECT

    static void inGioco(Sessione& s, int da, int a) {
        for (int n = da; n <= a; ++n)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    }

private slots:
    void fortyNumberRunLocksTheInterfaceUntilItEnds() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        inGioco(s, 1, 40);
        f->aggiornaPronostico();
        auto* bar = w.findChild<QToolBar*>("Bar");
        QWidget* panel = w.findChild<QWidget*>("CondizioniInGioco");
        QVERIFY(bar && panel);

        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d && d->inCorso());
        QSignalSpy fine(d, &SviluppoColonneWindow::finito);

        // Locked: every menu, the toolbar, the panel and the forecast's own
        // commands; the forecast's stop button is offered instead.
        for (QAction* m : w.menuBar()->actions()) QVERIFY2(!m->isEnabled(), qPrintable(m->text()));
        QVERIFY(!bar->isEnabled());
        QVERIFY(!panel->isEnabled());
        QVERIFY(!f->findChild<QWidget*>("Frame1")->isEnabled());
        for (int i : {0, 1, 3, 4, 5, 7}) QVERIFY(!f->comando(i)->isEnabled());
        QVERIFY(!f->comando(2)->isHidden());
        QVERIFY(f->comando(8)->isHidden());

        // "Nuovo" cannot be chosen: not by the action, not by the toolbar,
        // not through the keys the forecast window forwards.
        s.sistema.SistemaModificato = 0;
        w.azione(cmd::SistemiNuovo)->trigger();
        w.azione(cmd::BarNuovo)->trigger();
        QTest::keyClick(static_cast<QWidget*>(f->griglia()),
                        Qt::Key_F3);  // "Apri" is refused as well
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(s.sistema.numeriInGioco(), 40);

        QVERIFY(fine.wait(60000));
        QCOMPARE(fine.takeFirst().at(0).toBool(), true);
        const auto tutte = binomiale(40, 6);
        QCOMPARE(tutte, 3838380);
        QCOMPARE(s.sistema.ColonneCaricate, tutte);
        // Unlocked, each command as it should be after a complete run.
        for (QAction* m : w.menuBar()->actions()) QVERIFY(m->isEnabled());
        QVERIFY(bar->isEnabled());
        QVERIFY(panel->isEnabled());
        QVERIFY(f->findChild<QWidget*>("Frame1")->isEnabled());
        QVERIFY(w.azione(cmd::SistemiNuovo)->isEnabled());
        QCOMPARE(w.azione(cmd::SistemiSalvaColonneTesto)->isEnabled(),
                 comandoCollegato(w, cmd::SistemiSalvaColonneTesto));
        QVERIFY(f->comando(0)->isEnabled());
        QVERIFY(f->comando(2)->isHidden());
        QVERIFY(!f->comando(8)->isHidden());
        // The forecast window shows the new counts and no progress bar.
        QCOMPARE(f->contatore(4)->text(), " 3838380");
        QCOMPARE(f->contatore(5)->text(), " 0");
        QVERIFY(f->barraProgresso()->isHidden());

        // Now "Nuovo" is a new, empty system, on screen too.
        s.sistema.SistemaModificato = 0;
        w.azione(cmd::SistemiNuovo)->trigger();
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(s.sistema.numeriInGioco(), 0);
        QCOMPARE(f->contatore(0)->text().trimmed(), QString("0"));
        QCOMPARE(f->contatore(4)->text().trimmed(), QString("0"));
    }

    // The forecast's " Interrompi Elaborazione " stops a run started from the
    // menu; the interface comes back and nothing is kept.
    void forecastStopButtonEndsAMenuRun() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        PronosticoWindow* f = PronosticoWindow::di(w);
        inGioco(s, 1, 70);
        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d && d->inCorso());
        QSignalSpy fine(d, &SviluppoColonneWindow::finito);
        f->comando(2)->click();
        QVERIFY(fine.wait(20000));
        QCOMPARE(fine.takeFirst().at(0).toBool(), false);
        QCOMPARE(s.sistema.NumColonne, 0);
        QVERIFY(!w.interfacciaBloccata());
        QVERIFY(w.azione(cmd::SistemiNuovo)->isEnabled());
        QVERIFY(f->comando(2)->isHidden());
        s.sistema.SistemaModificato = 0;
    }

    // "Solo Calcolo" counts: the forecast shows the count, the system keeps
    // no column from it and the commands that need columns stay off.
    void countOnlyFromTheToolbar() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        PronosticoWindow* f = PronosticoWindow::di(w);
        inGioco(s, 1, 12);
        QAction* solo = w.azione(cmd::BarSoloCalcolo);
        QVERIFY(solo && solo->isEnabled());
        solo->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d && d->inCorso());
        QCOMPARE(s.esecuzioneSviluppo.BarraSviluppoInCorso, 1);
        QVERIFY(w.interfacciaBloccata());
        QSignalSpy fine(d, &SviluppoColonneWindow::finito);
        QVERIFY(fine.wait(20000));
        QCOMPARE(f->contatore(4)->text(), " 924");
        QCOMPARE(s.sistema.ColonneCaricate, 0);
        QCOMPARE(s.esecuzioneSviluppo.BarraSviluppoInCorso, 0);
        QVERIFY(!w.azione(cmd::SistemiSalvaColonneTesto)->isEnabled());
        QVERIFY(!w.azione(cmd::BarStatistiches)->isEnabled());
        // Fewer than six numbers: no run, and the flag is down again.
        for (int n = 6; n <= 12; ++n)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 0;
        QTimer::singleShot(0, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        solo->trigger();
        QVERIFY(!d->inCorso());
        QCOMPARE(s.esecuzioneSviluppo.BarraSviluppoInCorso, 0);
        s.sistema.SistemaModificato = 0;
    }

    void archiveButtonOpensTheEditor() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QString aperta;
        QTimer::singleShot(0, [&aperta] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                aperta = m->metaObject()->className();
                m->close();
            }
        });
        QAction* a = w.azione(cmd::BarArchivio);
        QVERIFY(a && a->isEnabled());
        a->trigger();
        QCOMPARE(aperta, QString("klb::gui::AggiornamentoArchivioWindow"));
    }
};

KLB_GUI_TEST_MAIN(RunLockTest)
#include "run_lock.moc"
