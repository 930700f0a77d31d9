// The forecast window shows the system it is given: after "Nuovo", an import
// from text, "OK" in the development options and the end of an immediate
// run, every counter, the grid and the labels follow the current system.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/develop/ImpostaSistemaDialog.h"
#include "gui/guitestutil.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/shell/DevelopCommands.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ImportaDaTestoDialog.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

QString testo(PronosticoWindow* f, int i) { return f->contatore(i)->text().trimmed(); }
bool rielaborazioneMostrata(PronosticoWindow* f) {
    return !f->findChild<QLabel*>("LabRicalcolo")->isHidden();
}

// Runs `passo` on the development options window once it is up, then "OK".
void nelleOpzioni(std::function<void(ImpostaSistemaDialog&)> passo) {
    QTimer::singleShot(0, [passo = std::move(passo)] {
        auto* d = qobject_cast<ImpostaSistemaDialog*>(QApplication::activeModalWidget());
        if (!d) {
            nelleOpzioni(passo);
            return;
        }
        passo(*d);
        d->ok()->click();
    });
}

}  // namespace

class SystemRefreshTest : public QObject {
    Q_OBJECT
private slots:
    // An import turns the system into a re-elaboration: the grid takes no
    // input and the label says so; "Nuovo" gives back an empty, free forecast.
    void importThenNew() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        PronosticoWindow* f = PronosticoWindow::di(w);
        s.sistema.NomeSistema = "testo";
        {
            ImportaDaTestoDialog d(w);
            QTemporaryDir tmp;
            const auto file = std::filesystem::path(tmp.path().toStdString()) / "c.txt";
            std::ofstream(file, std::ios::binary) << "5 17 3 90 44 61\r\n1 7 8 9 1011\r\n"
                                                  << "2 3 4 5 6 7\r\n";
            QVERIFY2(d.importaFile(QString::fromStdString(file.string())),
                     qPrintable(d.ultimoErrore()));
        }
        QCOMPARE(s.sistema.NumColonne, 3);
        QVERIFY(rielaborazioneMostrata(f));
        QVERIFY(!f->griglia()->isEnabled());
        QCOMPARE(testo(f, 0), QString::number(s.sistema.numeriInGioco()));
        QVERIFY(f->griglia()->cellBackground(0, 0).isValid());  // 1 is in play

        s.sistema.SistemaModificato = 0;
        w.azione(cmd::SistemiNuovo)->trigger();
        QVERIFY(!rielaborazioneMostrata(f));
        QVERIFY(f->griglia()->isEnabled());
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QString("Pronostico:"));
        QCOMPARE(testo(f, 0), QString("0"));
        QCOMPARE(testo(f, 4), QString("0"));
        QCOMPARE(testo(f, 3), QString("0"));
        QCOMPARE(testo(f, 7), QString("6"));
        QVERIFY(!f->griglia()->cellBackground(0, 0).isValid());
    }

    // "OK" in "Imposta sistema" shows the guarantee, the contest number and
    // the SuperStar switch as confirmed.
    void optionsConfirmed() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(!f->superStar()->isHidden());
        nelleOpzioni([](ImpostaSistemaDialog& d) {
            d.sviluppo(3)->click();  // " Garanzia 3"
            d.concorso()->selectAll();
            QTest::keyClicks(d.concorso(), "123");
            d.schedina(1)->click();  // foreign slips: no SuperStar
        });
        apriOpzioniSviluppo(w);
        QCOMPARE(s.sistema.GaranziaSistema, 3);
        QCOMPARE(testo(f, 7), QString("3"));
        QCOMPARE(testo(f, 10), QString("6"));
        QCOMPARE(f->findChild<QLabel*>("LabNumConcorso")->text(), QString("123"));
        QVERIFY(f->superStar()->isHidden());
        s.sistema.SistemaModificato = 0;
    }

    // The end of an immediate run leaves its own figures on the counters.
    void immediateRunKeepsItsFigures() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 1;
        MainWindow w(s);
        w.show();
        PronosticoWindow* f = PronosticoWindow::di(w);
        for (int n = 1; n <= 8; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        s.condizioni.CondAttiva[111] = 1;  // sum 21..30 of 1..9: 15 of the 84 columns
        for (int v = 21; v <= 30; ++v) s.condizioni.StatoCondSomme[1][v] = 1;
        QSignalSpy fine(f, &PronosticoWindow::ricalcoloFinito);
        f->griglia()->setCurrentCell(0, 8);
        f->griglia()->setFocus();
        QTest::keyClick(f->griglia(), Qt::Key_Space);  // marks 9
        QVERIFY(w.interfacciaBloccata());              // menus locked, grid free
        QVERIFY(f->griglia()->isEnabled());
        QVERIFY(fine.wait(20000));
        QTRY_VERIFY(!w.interfacciaBloccata());
        const int tenute = s.sistema.NumColonne;
        QVERIFY(tenute > 0 && tenute < 84);
        QCOMPARE(testo(f, 4), QString::number(tenute));
        QCOMPARE(testo(f, 5), QString::number(84 - tenute));
        QVERIFY(f->barraProgresso()->isHidden());
        s.sistema.SistemaModificato = 0;
    }

    // "Col. Eliminate" keeps a development's count through a refresh that
    // changes no column (opening and closing "Stampa schedine"), and reads
    // 0 once the columns change.
    void eliminatedCountOutlivesARefresh() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PronosticoWindow* f = PronosticoWindow::di(w);
        for (int n = 1; n <= 9; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        s.condizioni.CondAttiva[111] = 1;  // sum 21..30 of 1..9: some of the 84 columns
        for (int v = 21; v <= 30; ++v) s.condizioni.StatoCondSomme[1][v] = 1;
        QVERIFY(test::sviluppaColonne(w));
        const int tenute = s.sistema.NumColonne;
        QVERIFY(tenute > 0 && tenute < 84);
        const QString eliminate = QString::number(84 - tenute);
        QCOMPARE(testo(f, 5), eliminate);
        bool aperta = false;
        test::allApertura<StampaSchedineWindow>([&](StampaSchedineWindow& d) {
            aperta = true;
            d.close();
        });
        w.azione(cmd::StampaSchedine)->trigger();
        QVERIFY(aperta);
        QCOMPARE(testo(f, 5), eliminate);
        w.notificaSistema();
        QCOMPARE(testo(f, 5), eliminate);
        s.sistema.NomeSistema = "prova";  // saved under another name: the same columns
        w.notificaSistema();
        QCOMPARE(testo(f, 5), eliminate);
        // A number marked drops the columns: nothing is eliminated any more.
        f->griglia()->setCurrentCell(1, 0);
        f->griglia()->setFocus();
        test::rispondiAvviso(1);
        QTest::keyClick(f->griglia(), Qt::Key_Space);  // marks 11
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(testo(f, 5), QString("0"));
        w.notificaSistema();
        QCOMPARE(testo(f, 5), QString("0"));
        s.sistema.SistemaModificato = 0;
    }
};

KLB_GUI_TEST_MAIN(SystemRefreshTest)
#include "system_refresh.moc"
