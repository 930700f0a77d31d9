/*
 * Drives the develop-options dialog and the background job runner through their real widgets,
 * using clicks and key presses. The dialog tests set up a session, act on the window, then compare
 * the session after OK or Annulla, so they pin down when edits reach it. The last test runs a job
 * on another thread and follows its progress, its refusal of a second job and its stop through the
 * panel and the finished signal.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/JobRunner.h"
#include "gui/common/ProgressPanel.h"
#include "gui/develop/ImpostaSistemaDialog.h"
#include "gui/guitestutil.h"

using namespace klb;
using namespace klb::gui;

class DevelopOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void storesOnOk() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.sistema.TipoSviluppo = 1;
        s.impostazioni.CostoColonna = Currency::fromDoubleChecked(1.0).value();
        ImpostaSistemaDialog d(s, nullptr);
        d.show();
        QVERIFY(!d.percentuale()->isEnabled());
        // The button index counts from 0 and the stored type from 1: button 3 gives TipoSviluppo 4
        // with guarantee 3.
        d.sviluppo(3)->click();  // " Garanzia 3"
        QVERIFY(d.percentuale()->isEnabled());
        // Selecting first makes the typed 50 replace the old text. The slider works in tenths of a
        // percent, so 50 reads as 500.
        d.percentuale()->selectAll();
        QTest::keyClicks(d.percentuale(), "50");
        QCOMPARE(d.slider()->value(), 500);
        // A left click raises the cost by 0.10, from 1,00 to 1,10.
        QTest::mouseClick(d.costo(), Qt::LeftButton);
        QCOMPARE(d.costo()->text(), QString("1,10"));
        d.mescola()->click();
        d.ok()->click();
        QVERIFY(d.confermato());
        QCOMPARE(s.sistema.TipoSviluppo, 4);
        QCOMPARE(s.sistema.GaranziaSistema, 3);
        QCOMPARE(s.sistema.PercentualeRiduzione, 50.0f);
        QCOMPARE(s.sistema.SistemaModificato, 1);
        QCOMPARE(s.impostazioni.CostoColonna, Currency::fromDoubleChecked(1.1).value());
        QCOMPARE(int(s.impostazioni.MescolaColonne), 1);
        QCOMPARE(QString::fromStdString(d.esito().Labba7), QString("3"));
    }

    void annullaChangesNothing() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.sistema.TipoSviluppo = 2;
        s.sistema.GaranziaSistema = 5;
        s.sistema.PercentualeRiduzione = 0.5f;  // normalised only in the window's copy
        s.impostazioni.TipoElaborazione = 0;
        // Full copies taken before the dialog exists, so a write made while it opens would also
        // show up in the comparisons below.
        const SistemaCorrente prima = s.sistema;
        const Impostazioni impPrima = s.impostazioni;
        ImpostaSistemaDialog d(s, nullptr);
        d.show();
        // The answer has to be armed before the click, because the notice holds up the click until
        // it is answered.
        test::rispondiAvviso(1);
        d.visualizza()->click();  // its notice is answered
        d.ortogonale()->click();
        QVERIFY(d.voci()->isEnabled());
        QVERIFY(!d.visualizza()->isEnabled());
        d.calcoloImmediato()->click();
        QTest::mouseClick(d.costo(), Qt::RightButton);
        d.annulla()->click();
        QVERIFY(!d.confermato());
        QVERIFY(s.sistema == prima);
        QCOMPARE(s.impostazioni.TipoElaborazione, impPrima.TipoElaborazione);
        QCOMPARE(s.impostazioni.CostoColonna, impPrima.CostoColonna);
        QCOMPARE(s.impostazioni.CalcoloLibero, impPrima.CalcoloLibero);
        QCOMPARE(s.impostazioni.StatoSviluppo, impPrima.StatoSviluppo);
    }

    void orthogonalEntryOnOk() {
        test::GuiSession g;
        Sessione& s = *g.s;
        ImpostaSistemaDialog d(s, nullptr);
        d.show();
        d.ortogonale()->click();
        d.voci()->setCurrentIndex(5);
        // setCurrentIndex does not emit activated, which Qt keeps for user choices, so the test
        // emits it. Index 5 is stored as code 6.
        emit d.voci()->activated(5);
        d.ok()->click();
        QCOMPARE(s.sistema.CodiceOrtogonale, 6);
        QCOMPARE(s.sistema.GaranziaSistema, 3);
        QCOMPARE(s.sistema.TipoSviluppo, 2);
        QCOMPARE(QString::fromStdString(d.esito().Labba10), QString("5"));
    }

    void contestNumberKeys() {
        test::GuiSession g;
        ImpostaSistemaDialog d(*g.s, nullptr);
        d.show();
        d.concorso()->selectAll();
        // The letter is dropped and the remaining 600 ends up as 500.
        QTest::keyClicks(d.concorso(), "6a00");
        QCOMPARE(d.concorso()->text(), QString("500"));
    }

    void jobRunnerReportsAndStops() {
        test::GuiSession g;
        JobRunner r(*g.s);
        ProgressPanel panel(r);
        QSignalSpy fine(&r, &JobRunner::finito);
        QVERIFY(r.avvia([](const ProgressSink& sink, std::stop_token st) {
            // The sleeps alone add up to at least 5 seconds, which leaves time to press stop;
            // polling the token on each pass ends the job soon after.
            for (int i = 0; i < 100000 && !st.stop_requested(); ++i) {
                ProgressReport rep;
                rep.done = i;
                rep.total = 100000;
                if (i % 1000 == 0) report(sink, rep);
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        }));
        QCOMPARE(g.s->CalcoloInCorso.load(), 1);
        // A second start is refused while the first job still runs.
        QVERIFY(!r.avvia([](const ProgressSink&, std::stop_token) {}));
        QTRY_VERIFY(panel.barra()->value() > 0);
        panel.interrompi()->click();
        QVERIFY(fine.wait(5000));
        // The signal carries true even though the job was stopped early: it returned normally.
        QCOMPARE(fine.at(0).at(0).toBool(), true);
        QCOMPARE(g.s->CalcoloInCorso.load(), 0);
        QVERIFY(!panel.interrompi()->isEnabled());
    }
};

KLB_GUI_TEST_MAIN(DevelopOptionsTest)
#include "develop_options.moc"
