// The column debug window from its three entries, its file, export and
// print; the debug grid of a column with its failures-only view, the windows
// its rows open and its print.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/base/textfile.h"
#include "core/check/debug_rows.h"
#include "core/session/session.h"
#include "gui/check/DebugColonnaWindow.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

int finestreDebug(MainWindow& w) {
    int n = 0;
    for (QMdiSubWindow* sub : w.mdi()->subWindowList())
        n += qobject_cast<DebugColonnaWindow*>(sub->widget()) != nullptr;
    return n;
}

DebugColonnaWindow* finestra(MainWindow& w) {
    for (QMdiSubWindow* sub : w.mdi()->subWindowList())
        if (auto* d = qobject_cast<DebugColonnaWindow*>(sub->widget())) return d;
    return nullptr;
}

void clicDestro(GridWidget* g, int riga) {
    const QRect r = g->visualRect(g->model()->index(riga, 0));
    QTest::mouseMove(g->viewport(), r.center());
    g->setCurrentCell(riga, 0);
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, r.center());
}

}  // namespace

class ColumnCheckTest : public QObject {
    Q_OBJECT
private slots:
    void debugWindowFromItsThreeEntries() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.azione(cmd::StatisticheDebugColonnaVincente)->trigger();
        QCOMPARE(finestreDebug(w), 1);
        DebugColonnaWindow* d = finestra(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Debug della colonna Vincente.!"));
        // No file: nothing marked, the outputs disabled, the names shown.
        QVERIFY(numeriSegnati(d->colonna()).empty());
        QVERIFY(!d->findChild<QPushButton*>("SalvaTXT")->isEnabled());
        QCOMPARE(d->valori()->text(48, 0), QString("Somma Totale"));
        QVERIFY(d->valori()->text(48, 1).isEmpty());
        // The condition menu and the panel's cell open the same window.
        w.azione(cmd::CondizioniDebug)->trigger();
        QCOMPARE(finestreDebug(w), 1);
        ConditionsPanel::istanza(w)->clicCella(0, 19, 1);
        QCOMPARE(finestreDebug(w), 1);
    }

    void markingSavingAndReopening() {
        test::GuiSession g;
        MainWindow w(*g.s);
        auto* d = DebugColonnaWindow::apri(w, true);
        // Space on cell (0, 4) marks 5 and moves on; a click marks the others.
        d->numeri()->setCurrentCell(0, 4);
        QTest::keyClick(d->numeri(), Qt::Key_Space);
        QCOMPARE(d->numeri()->currentColumn(), 5);
        for (int n : {12, 13, 14, 47, 90}) d->segnaNumero(n, 0);
        d->segnaNumero(60, 0);  // a seventh is refused
        QCOMPARE(numeriSegnati(d->colonna()), (std::vector<int>{5, 12, 13, 14, 47, 90}));
        QCOMPARE(d->valori()->text(48, 1), QString("181"));
        QVERIFY(d->findChild<QPushButton*>("Stampa")->isEnabled());
        // "C" on 90 clears it: the values go.
        d->numeri()->setCurrentCell(8, 9);
        QTest::keyClick(d->numeri(), Qt::Key_C);
        QCOMPARE(d->numeri()->currentRow(), 0);  // wrapped round
        QVERIFY(d->valori()->text(48, 1).isEmpty());
        d->segnaNumero(90, 1);

        // The export: 90 lines of 43 characters.
        const QString txt = g.dir.filePath("debug.txt");
        QVERIFY(d->salvaTesto(txt));
        const auto linee = readTextLines(txt.toStdString());
        QVERIFY(linee);
        QCOMPARE(linee->size(), std::size_t(90));
        for (const auto& l : *linee) QCOMPARE(utf8ToCp1252(l).size(), std::size_t(43));

        // Printed to PDF after "Sì": one page.
        const QString pdf = g.dir.filePath("debug.pdf");
        test::rispondiAvviso(1);
        d->stampa(pdf);
        QCOMPARE(test::paginePdf(pdf), 1);

        // Closing writes colonnadebug.txt; the next opening reads it back.
        d->findChild<QPushButton*>("Chiudi")->click();
        QCoreApplication::processEvents();
        QCOMPARE(finestreDebug(w), 0);
        const auto file = g.s->dati.resolve("vrel\\colonnadebug.txt");
        QCOMPARE(numeriSegnati(leggiColonnaDebug(file)), (std::vector<int>{5, 12, 13, 14, 47, 90}));
        d = DebugColonnaWindow::apri(w, true);
        QCOMPARE(numeriSegnati(d->colonna()), (std::vector<int>{5, 12, 13, 14, 47, 90}));
        QCOMPARE(d->valori()->text(90, 1), QString("0"));
    }

    void gridListsFailuresAndOpensTheRowsWindows() {
        test::GuiSession g;
        Sessione& s = *g.s;
        for (int n = 1; n <= 90; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        s.condizioni.CondAttiva[113] = 1;  // odd sum: 65 is off
        s.condizioni.StatoCondSomme[3][0] = 1;
        s.condizioni.CondAttiva[111] = 1;  // sum 181 accepted
        s.condizioni.StatoCondSomme[1].fill(1);
        s.condizioni.CondAttiva[55] = 1;  // a parity pattern
        s.condizioni.StatoCondStruttura[55].fill(1);
        s.condizioni.CondAttiva[0] = 1;  // filter columns, none: "OK"
        MainWindow w(s);
        std::array<std::int32_t, 91> estratti{};
        for (int n : {5, 12, 13, 14, 47, 90}) estratti[n] = 1;
        DebugColonnaDialog dlg(w, estratti);
        DebugGriglia* gr = dlg.griglia();
        GridWidget* grid = gr->griglia();
        dlg.show();
        QCOMPARE(grid->text(0, 0), QString("Pronostico"));
        QCOMPARE(grid->text(0, 1), QString(" 6"));
        QCOMPARE(grid->text(1, 0), QString("Pari dispari  = 5"));
        QCOMPARE(grid->text(3, 0), QString("Somma dispari"));
        QCOMPARE(grid->text(3, 2), QString("1"));
        QCOMPARE(grid->cellBackground(3, 1), QColor(255, 0, 0));
        QCOMPARE(grid->text(4, 0), QString("Colonne filtro"));
        QCOMPARE(grid->rowCount(), 6);  // one empty row after the last
        QCOMPARE(gr->codiceRiga(5), 0);

        // "<>": the failed rows only, then everything again.
        gr->findChild<QPushButton*>("SoloErrori")->click();
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->text(1, 0), QString("Somma dispari"));
        QVERIFY(grid->text(1, 2).isEmpty());
        gr->findChild<QPushButton*>("SoloErrori")->click();
        QCOMPARE(grid->rowCount(), 6);

        // A right click opens the row's window on its index (a table of rows;
        // the windows may change the conditions, so rows are found by name).
        const struct {
            const char* nome;
            const char* finestra;
            int indice;
        } casi[] = {{"Somma dispari", "CondizioneDue", 3},
                    {"Colonne filtro", "ColonneFiltro", 1},
                    {"Pari dispari  = 5", "CondizTre", 51}};
        for (const auto& k : casi) {
            int riga = -1;
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->text(r, 0) == k.nome) riga = r;
            QVERIFY2(riga > 0, k.nome);
            test::Osservatore o(s);
            clicDestro(grid, riga);
            QCOMPARE(o.nome, QString(k.finestra));
            QCOMPARE(o.indice, k.indice);
            QCOMPARE(grid->currentRow(), riga);  // the row stays current after the re-run
        }
        // The header opens nothing; arrow keys only move; Enter opens.
        {
            test::Osservatore o(s);
            clicDestro(grid, 0);
            QVERIFY(o.nome.isEmpty());
            int riga = -1;
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->text(r, 0) == "Somma dispari") riga = r;
            grid->setCurrentCell(riga - 1, 0);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Down);
            QVERIFY(o.nome.isEmpty());
            QCOMPARE(grid->currentRow(), riga);
            QTest::keyClick(grid, Qt::Key_Return);
            QCOMPARE(o.nome, QString("CondizioneDue"));
        }

        // "Stampa Debug Errori" to PDF prints whatever cell is current.
        grid->setCurrentCell(1, 0);
        const QString pdf = g.dir.filePath("errori.pdf");
        test::rispondiAvviso(1);
        gr->stampa(true, pdf);
        QCOMPARE(test::paginePdf(pdf), 1);
        QCOMPARE(lineeStampaDebug(gr->righe(), true).size(), std::size_t(1));
        // Answering "No" prints nothing.
        const QString niente = g.dir.filePath("niente.pdf");
        test::rispondiAvviso(2);
        gr->stampa(false, niente);
        QVERIFY(!QFile::exists(niente));
    }

    void debugWindowShowsTheCheckOfItsColumn() {
        test::GuiSession g;
        MainWindow w(*g.s);
        auto* d = DebugColonnaWindow::apri(w, true);
        for (int n : {1, 2, 3, 4, 5, 6}) d->segnaNumero(n, 1);
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<DebugColonnaDialog*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            visto = true;
            QCOMPARE(dlg->griglia()->griglia()->text(0, 0), QString("Pronostico"));
            dlg->reject();
        });
        d->findChild<QPushButton*>("Condizioni")->click();
        QVERIFY(visto);
    }
};

KLB_GUI_TEST_MAIN(ColumnCheckTest)
#include "column_check.moc"
