// The catalogue systems shipped in files: a development with nothing in play
// takes the shipped system (the user's ridotti folder is empty) and shows its
// count on the status bar, the forecast window and the development window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "gui/common/CommandKeys.h"
#include "gui/develop/ImpostaSistemaDialog.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

// The expected count is read from the catalogue by apriRidProgramma and not written in the table,
// so the rows compare a development with the lookup under the same key.
class ShippedCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void developmentTakesTheShippedSystem_data() {
        QTest::addColumn<QString>("voce");  // an orthogonal guarantee, or empty for a reduced one
        QTest::addColumn<int>("garanzia");  // the reduced guarantee
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QString>("chiave");
        QTest::newRow("3 if 3 on 40") << "3 Punti con 3 estratti" << 0 << 40 << "O6N40F0G33";
        QTest::newRow("4 if 4 on 30") << "4 Punti con 4 estratti" << 0 << 30 << "O6N30F0G44";
        QTest::newRow("reduced 4 if 6 on 50") << "" << 4 << 50 << "R6N50F0G46";
        QTest::newRow("reduced 4 if 6 on 80") << "" << 4 << 80 << "R6N80F0G46";
    }
    void developmentTakesTheShippedSystem() {
        QFETCH(QString, voce);
        QFETCH(int, garanzia);
        QFETCH(int, numeri);
        QFETCH(QString, chiave);
        test::GuiSession g;
        Sessione& s = *g.s;
        // Set before the lookup, which needs the directory to find the key. The setting belongs to
        // no session, so it outlives this row until cleanup() clears it.
        catalogue::impostaCatalogoDistribuito(KLB_SHIPPED_CATALOGUE_DIR);
        const RisultatoRidotto r = apriRidProgramma(chiave.toStdString(), 0, s.dati);
        QVERIFY2(r.trovato(), r.messaggio.c_str());
        QVERIFY(r.conteggio > 1);

        MainWindow w(s);
        w.show();
        // The numbers in play must end by 90. For 40 the start is min(31, 51) = 31, giving 31..70;
        // for 80 it is min(31, 11) = 11, giving 11..90.
        const int primo = std::min(31, 91 - numeri);
        for (int n = primo; n < primo + numeri; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        if (voce.isEmpty()) {
            s.sistema.TipoSviluppo = 3;  // " Garanzia 4"
            s.sistema.GaranziaSistema = garanzia;
        } else {
            // Queued before the trigger, because the dialog keeps control until it is closed; the
            // timer fires in the dialog's own event loop. setCurrentIndex does not emit activated,
            // which Qt sends only for a user's choice, so the signal is emitted by hand.
            QTimer::singleShot(0, [&] {
                auto* d = w.findChild<ImpostaSistemaDialog*>();
                QVERIFY(d);
                d->ortogonale()->click();
                const int i = d->voci()->findText(voce);
                QVERIFY(i >= 0);
                d->voci()->setCurrentIndex(i);
                emit d->voci()->activated(i);
                d->ok()->click();
            });
            w.azione(cmd::ElaborazioneImpostaSistema)->trigger();
        }
        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        // The spy must be in place before the event loop runs again: a finito emitted earlier
        // would be missed and the wait would time out.
        QSignalSpy spy(d, &SviluppoColonneWindow::finito);
        QVERIFY(spy.wait(60000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);

        const QString conta = QString::number(r.conteggio);
        QCOMPARE(test::pannelloStato(w, 4), "Colonne finali =  " + conta);
        QCOMPARE(s.sistema.NumColonne, r.conteggio);
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        QCOMPARE(f->contatore(3)->text(), " " + conta);
        // Nothing of the shipped catalogue landed in the user's folder.
        QVERIFY(!std::filesystem::exists(
            s.dati.resolve("ridotti\\" + chiave.toStdString() + "V01.cna")));
        s.sistema.SistemaModificato = 0;
    }
    // Qt Test calls this after each data row, also when a failed check has left the row early, so
    // the directory cannot carry over to the next one.
    void cleanup() { catalogue::impostaCatalogoDistribuito({}); }
};

KLB_GUI_TEST_MAIN(ShippedCatalogueTest)
#include "shipped_catalogue.moc"
