// "Sviluppo Ortogonale" on twenty numbers with "2 Punti con 4 estratti" and
// "2 Punti con 5 estratti", chosen in "Imposta sistema" and developed with
// F5: the system is the catalogue's table and its count shows.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "gui/develop/DevelopmentOptionsDialog.h"
#include "gui/develop/DevelopmentWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

// Takes a whole user path through the main window, once for each data row: twenty numbers are
// marked in the session, a guarantee is picked in the options dialog, and the development is run.
// The dialog is answered by a callback queued beforehand, and its choice has to be in place before
// the development starts. The end of the run arrives as a signal, after which the column count is
// read both from the status panel and from the session.
class OrthogonalTwoIfFourFiveTest : public QObject {
    Q_OBJECT

private slots:
    void twentyNumbersTakeTheCatalogueTable_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<int>("colonne");
        // The text must match a combo entry exactly, since it is looked up with findText; the
        // number is the count expected for twenty numbers.
        QTest::newRow("2 if 4") << "2 Punti con 4 estratti" << 5;
        QTest::newRow("2 if 5") << "2 Punti con 5 estratti" << 4;
    }

    void twentyNumbersTakeTheCatalogueTable() {
        QFETCH(QString, voce);
        QFETCH(int, colonne);
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= 20; ++n) s.sistema.StatoNumeriPronostico[n] = 1;

        bool scelto = false;
        // Queued before the trigger, because the callback has to run while the trigger is still
        // busy with the dialog. A QVERIFY that fails in here leaves just the lambda, so scelto
        // stays false and the check after the trigger stops the test.
        QTimer::singleShot(0, [&] {
            auto* d = w.findChild<DevelopmentOptionsDialog*>();
            QVERIFY(d);
            d->ortogonale()->click();
            const int i = d->voci()->findText(voce);
            QVERIFY(i >= 0);
            d->voci()->setCurrentIndex(i);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the signal is sent by hand.
            emit d->voci()->activated(i);
            d->ok()->click();
            scelto = true;
        });
        w.azione(cmd::ElaborazioneImpostaSistema)->trigger();
        QVERIFY(scelto);

        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<DevelopmentWindow*>("DevelopmentWindow");
        QVERIFY(d);
        // The spy sees just what is emitted after this line; the wait gives the run up to 20
        // seconds.
        QSignalSpy spy(d, &DevelopmentWindow::finito);
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QCOMPARE(test::pannelloStato(w, 4), "Colonne finali =  " + QString::number(colonne));
        QCOMPARE(s.sistema.NumColonne, colonne);
        s.sistema.SistemaModificato = 0;
    }
};

QTEST_MAIN(OrthogonalTwoIfFourFiveTest)
#include "orthogonal_two_if_four_five.moc"
