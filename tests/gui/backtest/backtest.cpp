// The back-test window from its three entries, its grids after a run, a
// right click that opens the row's window and runs again, and a run that
// fails or is still going.
#include <QAction>
#include <QTest>
#include <QTimer>

#include "core/archive/archive_file.h"
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "gui/backtest/RendimentoWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Four draws: even counts 3, 6, 0, 2.
void archivio(Sessione& s) {
    QVERIFY(writeTextLines(s.dati.resolve(kFileSelezione),
                           {"01-02-03-04-05-0690-02-01-1990", "02-04-06-08-10-1290-04-01-1990",
                            "01-03-05-07-09-1190-06-01-1990", "10-20-31-41-55-8990-09-01-1990"}));
    s.archivio.NumColVincenti = 4;
}

// Code 1 accepts 2..4 even numbers: draws 2 and 3 fail it.
void pariDueQuattro(Sessione& s) {
    s.condizioni.CondAttiva[1] = 1;
    for (int v = 2; v <= 4; ++v) s.condizioni.StatoCondStruttura[1][v] = 1;
}

// Runs `prova` on the back-test window once it is up, then closes it.
void allApertura(std::function<void(RendimentoWindow&)> prova) {
    test::allApertura<RendimentoWindow>([prova](RendimentoWindow& d) {
        d.attendi();
        prova(d);
        d.close();
    });
}

}  // namespace

class BacktestTest : public QObject {
    Q_OBJECT
private slots:
    void theThreeEntriesShowTheRun() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        pariDueQuattro(s);
        MainWindow w(s);
        int aperture = 0;
        auto prova = [&aperture](RendimentoWindow& d) {
            ++aperture;
            GridWidget* c = d.condizioni();
            QCOMPARE(c->rowCount(), 2);
            QCOMPARE(c->text(1, 0), QString("Segni Pari"));
            QCOMPARE(c->text(1, 1), QString("2"));
            QCOMPARE(c->text(1, 2), QString("2"));
            QCOMPARE(c->text(1, 3), QString("1"));
            QVERIFY(d.riepilogo()->text().endsWith(": 2"));
            GridWidget* u = d.uscite();
            QCOMPARE(u->text(1, 0), QString("0 ="));
            // No number in play: every draw hits none.
            QCOMPARE(u->text(1, 1), QString(" 4"));
            QCOMPARE(u->text(1, 3), QString(" 0"));
            QCOMPARE(u->text(7, 1), QString(" 0"));
            QCOMPARE(u->text(7, 3), QString(" 4"));  // never hit: N
            test::salvaSchermata(d, "rendimento.png");
        };
        allApertura(prova);
        w.azione(cmd::CondizioniRendimentoCondizione)->trigger();
        allApertura(prova);
        w.azione(cmd::ElaboraCondizioniRendimentoCondizioni)->trigger();
        allApertura(prova);
        ConditionsPanel::istanza(w)->clicCella(0, 20, 1);
        QCOMPARE(aperture, 3);
    }

    void rightClickOpensTheRowsWindowAndRunsAgain() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        // The sum (21, 42, 36, 246) between 30 and 300: the first draw fails.
        s.condizioni.CondAttiva[111] = 1;
        for (int v = 30; v <= 300; ++v) s.condizioni.StatoCondSomme[1][v] = 1;
        MainWindow w(s);
        RendimentoWindow d(w);
        d.show();
        QVERIFY(d.esegui());
        d.attendi();
        GridWidget* c = d.condizioni();
        QCOMPARE(c->text(1, 0), QString("Somma Totale"));
        QCOMPARE(c->text(1, 1), QString("1"));
        test::Osservatore o(s);
        // The user widens the condition in its window.
        o.intanto = [&s] {
            for (int v = 0; v < 30; ++v) s.condizioni.StatoCondSomme[1][v] = 1;
        };
        const QRect r = c->visualRect(c->model()->index(1, 0));
        QTest::mouseClick(c->viewport(), Qt::RightButton, {}, r.center());
        d.attendi();
        QCOMPARE(o.nome, QString("CondizioneDue"));
        QCOMPARE(o.indice, 1);
        QCOMPARE(c->text(1, 1), QString("0"));
        QVERIFY(d.riepilogo()->text().endsWith(": 4"));
        QCOMPARE(c->currentRow(), 1);
        // A left click on a data row opens nothing.
        o.nome.clear();
        QTest::mouseClick(c->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(o.nome.isEmpty());
        QVERIFY(!d.inCorso());
    }

    void sortingByTheHeader() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        pariDueQuattro(s);
        s.condizioni.CondAttiva[111] = 1;  // the sum: always accepted
        for (int v = 0; v <= 500; ++v) s.condizioni.StatoCondSomme[1][v] = 1;
        MainWindow w(s);
        RendimentoWindow d(w);
        d.esegui();
        d.attendi();
        GridWidget* c = d.condizioni();
        auto clicTesta = [c](int col) {
            QTest::mouseClick(c->viewport(), Qt::LeftButton, {},
                              c->visualRect(c->model()->index(0, col)).center());
        };
        clicTesta(2);  // "Indovinata" descending
        QCOMPARE(c->text(1, 3), QString("111"));
        clicTesta(2);  // then ascending
        QCOMPARE(c->text(1, 3), QString("1"));
        clicTesta(2);
        clicTesta(0);  // back to the order of the codes
        QCOMPARE(c->text(1, 3), QString("1"));
        QCOMPARE(c->text(2, 3), QString("111"));
    }

    void aFailedRunClearsTheGridsAndSaysWhy() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        pariDueQuattro(s);
        MainWindow w(s);
        RendimentoWindow d(w);
        d.esegui();
        d.attendi();
        QCOMPARE(d.condizioni()->rowCount(), 2);
        QFile::remove(QString::fromStdString(s.dati.resolve(kFileSelezione).string()));
        d.esegui();
        d.attendi();
        QCOMPARE(d.condizioni()->rowCount(), 1);
        QVERIFY(d.riepilogo()->text().contains("archivio2.cna"));
        QCOMPARE(d.uscite()->text(1, 1), QString());
    }

    void closingIsRefusedWhileRunning() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        MainWindow w(s);
        RendimentoWindow d(w);
        d.show();
        QVERIFY(d.esegui());
        QVERIFY(!d.esegui());  // one run at a time
        // The run ends only when its end reaches the window.
        QVERIFY(d.inCorso());
        d.close();
        QVERIFY(d.isVisible());
        QVERIFY(!d.findChild<QPushButton*>("Com")->isEnabled());
        d.attendi();
        QVERIFY(!d.inCorso());
        d.close();
        QVERIFY(!d.isVisible());
    }
};

KLB_GUI_TEST_MAIN(BacktestTest)
#include "backtest.moc"
