// "Stampa schedine": F8 and the toolbar open the window; a run prints its
// slips to PDF, a preview opens on page 1.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/session/session.h"
#include "gui/guitestutil.h"
#include "gui/preview/PrinterPreviewWindow.h"
#include "gui/print/SlipPrintWindow.h"
#include "gui/shell/AvvisoDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MainCommands.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {


// Leaves the session with n columns to print, stored from index 1. The last number is 6 + k % 80,
// so it stays within 6 to 85 and never repeats 1 to 5: k = 12 gives 18, k = 80 gives 6. Columns
// start repeating at k = 81.
void colonne(Sessione& s, int n) {
    for (int k = 1; k <= n; ++k)
        s.MatriceColonne_.scrivi(k, Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + k % 80)});
    s.sistema.NumColonne = s.sistema.ColonneCaricate = s.sistema.ColonneTrovate = n;
    s.sistema.NomeSistema = "prova";
    s.impostazioni.StampanteCorrente = kStampantePdf;
}

// Answers every program message box with its first button while `attivo`.
struct Conferme {
    QTimer timer;
    QStringList titoli;
    // A modal box blocks its caller in a nested event loop, so the answer has to come from a timer
    // that keeps ticking inside that loop. The callback holds `this`, and the connection ends with
    // the timer member.
    Conferme() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The cast leaves other modal windows, such as a preview, untouched.
            if (auto* a = qobject_cast<AvvisoDialog*>(QApplication::activeModalWidget())) {
                titoli << a->windowTitle();
                a->bottone(1)->click();
            }
        });
        timer.start(20);
    }
};

}  // namespace

// The tests share only the temporary folder, and each one writes a PDF name of its own there;
// every test builds a fresh session.
class TestSchedine : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void f8AndTheToolbarOpenTheWindow() {
        test::GuiSession g;
        colonne(*g.s, 12);
        MainWindow w(*g.s);
        abilitaComandiColonne(w, true);
        for (const char* key : {cmd::StampaSchedine, cmd::BarStampaSchedine}) {
            QString titolo;
            int schedine = 0;
            // Queued before the trigger because the window is modal: trigger() returns only once
            // this callback, run by the window's own event loop, has read the values and rejected
            // it.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<SlipPrintWindow*>(QApplication::activeModalWidget());
                if (!d) return;
                titolo = d->windowTitle();
                schedine = d->numeroSchedine();
                d->reject();
            });
            QAction* a = w.azione(key);
            QVERIFY(a->isEnabled());
            a->trigger();
            QCOMPARE(titolo, QString("Stampa schedine:"));
            // 12 columns at four to a slip.
            QCOMPARE(schedine, 3);
        }
        QVERIFY(QFile::exists(QString::fromStdString(g.s->dati.resolve("giocate\\cedolina.txt").string())));
        QCOMPARE(w.azione(cmd::StampaSchedine)->shortcut(), QKeySequence("F8"));
    }

    void aRunPrintsItsSlipsToPdf() {
        test::GuiSession g;
        colonne(*g.s, 12);
        SlipPrintWindow w(*g.s, "Cedolina");
        QVERIFY(!w.rifiutata());
        QString pdf = dir.filePath("schedine.pdf");
        w.impostaFilePdf(pdf);
        w.impostaIntervallo(1, 3);
        Conferme c;
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 3);
        QVERIFY(!c.titoli.isEmpty());  // the paper was asked for
        QCOMPARE(w.modoStampa(), std::string("Stampato"));
        // Both ends of the range count, so 2 to 2 is a single slip. Printing to the same path
        // again must replace the three-page file, not add to it.
        w.impostaIntervallo(2, 2);
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 1);
    }

    void theReceiptPageOpensARunFromSlipOne() {
        test::GuiSession g;
        colonne(*g.s, 12);
        g.s->sistema.StatoNumeriPronostico[7] = 1;
        SlipPrintWindow w(*g.s, "Cedolina");
        QString pdf = dir.filePath("cedolina.pdf");
        w.impostaFilePdf(pdf);
        auto* conCedolina = w.findChild<QAbstractButton*>("OpCedola_1");
        QVERIFY(conCedolina->isEnabled());
        conCedolina->click();
        w.impostaIntervallo(1, 2);
        Conferme c;
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 3);  // the receipt and two slips
        w.impostaIntervallo(2, 3);
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 2);  // no receipt past the first slip
        // "Cedolina carta" prints its receipt elsewhere: the slips go alone.
        w.impostaCedola(2);
        // The window is never shown, so isVisible() would be false here; isVisibleTo() tells
        // whether the button would appear along with its parent.
        QVERIFY(w.findChild<QPushButton*>("PulsanteGiu_0")->isVisibleTo(&w));
        w.impostaIntervallo(1, 1);
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 1);
        // The paper receipt does not outlast its run: the choice is back on option 0 afterwards.
        QVERIFY(w.findChild<QAbstractButton*>("OpCedola_0")->isChecked());
    }

    void crosswordReceiptOnCustomSlips() {
        test::GuiSession g;
        colonne(*g.s, 12);
        g.s->impostazioni.SchedinaEstera = 1;  // no calibration: one column a slip
        g.s->cruciverba.GaranzieCruciverba[6] = 1;
        g.s->cruciverba.GrigliaCruciverba[0][0] = 5;
        SlipPrintWindow w(*g.s, "Cedolina");
        QCOMPARE(w.colonnePerSchedina(), 1);
        // With one column a slip, the 12 columns need 12 slips instead of 3.
        QCOMPARE(w.numeroSchedine(), 12);
        QString pdf = dir.filePath("cruciverba.pdf");
        w.impostaFilePdf(pdf);
        w.impostaCedola(1);
        w.impostaIntervallo(1, 3);
        Conferme c;
        QVERIFY(w.stampa());
        // One receipt page plus slips 1 to 3.
        QCOMPARE(test::paginePdf(pdf), 4);
    }

    void pyramidSlipsHaveNoReceiptOnPaper() {
        test::GuiSession g;
        colonne(*g.s, 3);
        SlipPrintWindow w(*g.s, "Piramide");
        QVERIFY(w.findChild<QAbstractButton*>("OpCedola_0")->isChecked());
        QVERIFY(!w.findChild<QAbstractButton*>("OpCedola_2")->isEnabled());
    }

    void previewOpensOnPageOne() {
        test::GuiSession g;
        colonne(*g.s, 12);
        SlipPrintWindow w(*g.s, "Cedolina");
        QString pagina, pagine;
        QTimer attesa;  // the run yields between slips: wait for the preview itself
        connect(&attesa, &QTimer::timeout, [&] {
            auto* p = qobject_cast<PrinterPreviewWindow*>(QApplication::activeModalWidget());
            if (!p) return;
            pagina = p->findChild<QLineEdit*>("Text2")->text();
            pagine = p->findChild<QLineEdit*>("Text1")->text();
            // Closing the preview ends its event loop and lets anteprima() return.
            p->reject();
        });
        attesa.start(20);
        w.anteprima();
        QCOMPARE(pagina, QString("1"));
        // No range was set, so the preview covers all three slips.
        QCOMPARE(pagine, QString("3"));
        QCOMPARE(w.modoStampa(), std::string("Cedolina"));  // a preview prints nothing
    }

    void noColumnsNoWindow() {
        test::GuiSession g;
        // Created before the window, so that a message raised as early as the constructor still
        // gets its answer.
        Conferme c;
        SlipPrintWindow w(*g.s, "Cedolina");
        // Keeps the event loop running while it waits, which the answering timer needs in order to
        // fire.
        QTRY_VERIFY(!c.titoli.isEmpty());
        QVERIFY(w.rifiutata());
        QCOMPARE(c.titoli.first(), QString("Colonne inesistenti:"));
    }
};

// Supplies the QApplication that the widgets need. The class is declared in a .cpp file, so its
// moc output has to be included after it.
QTEST_MAIN(TestSchedine)
#include "slips.moc"
