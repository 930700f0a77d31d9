// The win distribution window: reached by its menu item, F4 and the toolbar;
// opening computes, a stop keeps the finished stages, the complete table is
// kept until the columns change, the text export and the printed report.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>

#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/analysis/DistribuzioneVinciteWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/MainCommands.h"
#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
#include "gui/preview/AnteprimaWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// The four columns of the worked example on the numbers 1..10.
void sistema(Sessione& s) {
    const Colonna col[] = {
        {1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}, {1, 4, 7, 8, 9, 10}};
    // `scrivi` counts columns from 1, so `j` is raised before each write; after the fourth column
    // it is 4, the value that both counters in the session then take.
    int j = 0;
    for (const Colonna& c : col) s.MatriceColonne_.scrivi(++j, c);
    s.sistema.NumColonne = s.sistema.ColonneCaricate = j;
    s.sistema.NomeSistema = "prova";
    // The state array is indexed by the number itself, 1 to 10. The value 1 puts a number in play;
    // `fixedNumbersTickTheOption` later raises one of them to 2 to make it fixed.
    for (int i = 1; i <= 10; ++i) s.sistema.StatoNumeriPronostico[i] = 1;
    s.impostazioni.StampanteCorrente = kStampantePdf;
}

// Counts the rows whose first cell is exactly `parola`. Row 0 holds the titles and is skipped;
// each comparison adds 0 or 1.
int righeDi(const GridWidget* g, const QString& parola) {
    int n = 0;
    for (int r = 1; r < g->rowCount(); ++r) n += g->text(r, 0) == parola;
    return n;
}

}  // namespace

// Each test builds its own session and fills it again, so no kept table passes from one test to
// the next. Only the temporary folder is shared: it takes the text and PDF output and is removed
// with the test object.
class TestDistribuzioneVincite : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void menuF4AndToolbarOpenItAndItComputes() {
        test::GuiSession g;
        sistema(*g.s);
        MainWindow w(*g.s);
        w.show();
        // The columns were put straight into the session, not through the main window, so the
        // commands that need columns are enabled by hand.
        abilitaComandiColonne(w, true);
        QCOMPARE(w.azione(cmd::AnalizzaDistribuzioneVincite)->shortcut(), QKeySequence("F4"));
        for (const char* key : {cmd::AnalizzaDistribuzioneVincite, cmd::BarDistVincite}) {
            QString titolo;
            int righe = 0;
            // The handler must be set before the command is triggered, since it acts on the window
            // that the command opens. It copies what it needs and closes the window; the checks
            // come after `trigger()` returns.
            test::suModale<DistribuzioneVinciteWindow>([&](DistribuzioneVinciteWindow* d) {
                titolo = d->windowTitle();
                QApplication::processEvents();
                d->attendi();
                righe = d->griglia()->rowCount();
                d->close();
            });
            QVERIFY(w.azione(key)->isEnabled());
            w.azione(key)->trigger();
            QCOMPARE(titolo, QString("Distribuzione vincite:"));
            // On the second pass the session already holds the table of the first, so the count
            // has to be right for a restored table as well as for a computed one.
            QVERIFY(righe > 20);
        }
        QVERIFY(g.s->analisi.vincite.valida());
    }

    // Three windows work in turn on one session. The table is kept in the session, not in the
    // window, so it outlives the first window and the second can show it without a run.
    void openingComputesThenReopeningShowsTheKeptTable() {
        test::GuiSession g;
        sistema(*g.s);
        {
            DistribuzioneVinciteWindow d(*g.s);
            QCOMPARE(paginaHelp(&d), QString("distribuzionevincite.html"));
            QVERIFY(QFileInfo::exists(HelpWindow::cartellaHelp(g.s->dati) +
                                      "/distribuzionevincite.html"));
            QVERIFY(!d.capogiochi()->isVisible());
            QCOMPARE(d.griglia()->rowCount(), 1);  // the titles alone
            d.show();
            QApplication::processEvents();  // the opening run starts
            // A system this small may be finished before this line is reached, so a run under way
            // and a table already kept are both accepted.
            QVERIFY(d.inCorso() || g.s->analisi.vincite.valida());
            d.attendi();
            const GridWidget* gr = d.griglia();
            QCOMPARE(gr->text(0, 0), QString("Numeri Indovinati"));
            QCOMPARE(gr->text(1, 0), QString("Uno"));
            QCOMPARE(gr->text(7, 6), QString(" 0-2"));
            // Ten numbers make 45 pairs. The four columns hold 41 of them, as 10 never meets 2, 3,
            // 5 or 6, and 41 / 45 gives 91.111 per cent. The decimal sign follows the locale,
            // hence the replacement.
            QCOMPARE(gr->text(10, 5), QString("91.111").replace('.', QLocale().decimalPoint()));
            QCOMPARE(righeDi(gr, "Di Fare.."), 6);
            QCOMPARE(gr->text(gr->rowCount() - 1, 0), QString());  // trailing separator
            QCOMPARE(gr->cellBackground(5, 3), QColor(0, 255, 255));
            QVERIFY(d.comando(2)->isDefault());  // Enter saves the text
            QVERIFY(d.comando(1)->isEnabled());
            QVERIFY(!d.findChild<QGroupBox*>("Frame1")->isVisible());
            QVERIFY(g.s->analisi.vincite.valida());
            // The session's counter of running calculations must be back at zero once the run has
            // ended.
            QCOMPARE(g.s->CalcoloInCorso.load(), 0);
        }
        // The kept rows do not include the titles, which are one more row in the grid.
        const int righe = static_cast<int>(g.s->analisi.vincite.righe.size()) + 1;
        {
            DistribuzioneVinciteWindow d(*g.s);
            QVERIFY(d.ripristinata());
            d.show();
            QApplication::processEvents();
            QVERIFY(!d.inCorso());
            QCOMPARE(d.griglia()->rowCount(), righe);
            QCOMPARE(d.griglia()->text(1, 0), QString("Uno"));
        }
        // Columns discarded and put back: the kept table went with them.
        azzeraColonne(*g.s);
        sistema(*g.s);
        DistribuzioneVinciteWindow d(*g.s);
        QVERIFY(!d.ripristinata());
        QCOMPARE(d.griglia()->rowCount(), 1);
        d.show();
        QApplication::processEvents();
        d.attendi();
        QCOMPARE(d.griglia()->rowCount(), righe);
    }

    // On a developed system and 400 draws the table opens at its first row,
    // "Uno" whole below the heading of two lines, both after the run that
    // opening starts (its current cell the last row written) and with the
    // kept table; the heading stays on top, whole, and the column of stages
    // at the left, at the middle and at the end.
    void opensAtItsFirstRowAndHeadingsStayOnTop() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        // A failed check inside the helper returns from the helper only, so the failure has to be
        // looked for here before going on.
        if (QTest::currentTestFailed()) return;
        for (const bool calcola : {true, false}) {  // the run, then the kept table
            QStringList spostati;
            bool visto = false, ripristinata = false, scorre = false;
            // The starting values differ within each pair, -1 against -2, so a handler that never
            // ran cannot make the comparisons below succeed by chance.
            int corrente = -1, ultima = -2, cima = -1, titoli = -2;
            QPair<int, int> sottoTitoli;
            test::suModale<DistribuzioneVinciteWindow>([&](DistribuzioneVinciteWindow* d) {
                visto = true;
                // Read before events are processed, while the window is still as its constructor
                // left it.
                ripristinata = d->ripristinata();
                QApplication::processEvents();
                d->attendi();
                QApplication::processEvents();
                GridWidget* gr = d->griglia();
                scorre = gr->verticalScrollBar()->maximum() > 0;  // more rows than the view
                corrente = gr->currentRow();
                ultima = gr->rowCount() - 1;
                // Measured in the coordinates of the view: a top equal to the height of row 0
                // means that row 1 starts right under the heading, neither hidden by it nor
                // scrolled away.
                cima = gr->visualRect(gr->model()->index(1, 0)).top();
                titoli = gr->rowHeight(0);
                // A point two pixels inside the area below the heading must fall in row 1, column
                // 0. This checks by position what `cima` checks by geometry.
                sottoTitoli = gr->cellAt(QPoint(2, titoli + 2));
                test::salvaSchermata(*d, "distribuzione.png");
                spostati << test::fissiSpostati(*gr);
                d->close();
            });
            w.azione(cmd::AnalizzaDistribuzioneVincite)->trigger();
            QVERIFY(visto);
            QCOMPARE(ripristinata, !calcola);
            QVERIFY(scorre);
            QCOMPARE(corrente, calcola ? ultima : 1);
            QCOMPARE(cima, titoli);
            QCOMPARE(sottoTitoli, qMakePair(1, 0));
            QVERIFY2(spostati.isEmpty(), qPrintable(spostati.join(", ")));
        }
        g.s->sistema.SistemaModificato = 0;
    }

    void stopInStageThreeKeepsStagesOneAndTwo() {
        test::GuiSession g;
        sistema(*g.s);
        DistribuzioneVinciteWindow d(*g.s);
        // Set before `show()`, because showing the window is what starts the run.
        d.fermaAlloStadio = 3;
        d.show();
        QApplication::processEvents();
        d.attendi();
        const GridWidget* gr = d.griglia();
        // The ten rows are three "Uno", their "Di Fare..", a separator, four "Due" and their "Di
        // Fare..". Nothing of stage three is left in the grid.
        QCOMPARE(righeDi(gr, "Uno"), 3);
        QCOMPARE(righeDi(gr, "Due"), 4);
        QCOMPARE(righeDi(gr, "Tre"), 0);
        QCOMPARE(gr->text(gr->rowCount() - 1, 0), QString("Di Fare.."));
        QVERIFY(!g.s->analisi.vincite.valida());  // only a complete table is kept
        QVERIFY(d.isVisible());
        QVERIFY(d.comando(0)->isEnabled() && d.capogiochi()->isEnabled());
        QVERIFY(!d.findChild<QGroupBox*>("Frame1")->isVisible());
        // Qt keeps override cursors on a stack; a null pointer means that none was left behind by
        // the stopped run.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // The text of a stopped run holds its last row.
        const QString f = dir.filePath("fermo.txt");
        QVERIFY(d.salvaTesto(f));
        QFile file(f);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> linee = file.readAll().split('\n');
        // Four heading lines, one of titles, ten rows and the empty piece. Grid row r is therefore
        // `linee[4 + r]`: the separator in row 5 is `linee[9]` and the last row, 10, is
        // `linee[14]`.
        QCOMPARE(linee.size(), 4 + 1 + 10 + 1);  // the last CRLF leaves an empty piece
        QVERIFY(linee[0].startsWith("KLB-Marvesoft   Estralia   Versione: "));
        QVERIFY(linee[4].startsWith("Numeri Indovina"));
        QVERIFY(linee[9].startsWith(QByteArray(111, '-')));
        QVERIFY(linee[14].startsWith("Di Fare.."));
        // The split is on the line feed alone, so the carriage return of each CRLF stays at the
        // end of its piece.
        QVERIFY(linee[14].endsWith("\r"));
        // " Chiudi " now closes the window.
        d.comando(5)->click();
        QVERIFY(!d.isVisible());
    }

    void fixedNumbersTickTheOption() {
        test::GuiSession g;
        sistema(*g.s);
        // This comes after `sistema`, which sets all ten states to 1 and would undo it. The window
        // reads the fixed number when it is built, so both fields are set before that.
        g.s->sistema.StatoNumeriPronostico[4] = 2;
        g.s->sistema.NumeriFissi = 1;
        DistribuzioneVinciteWindow d(*g.s);
        QVERIFY(d.capogiochi()->isChecked());
        // The window is never shown here, so the run is started by hand.
        d.avvia();
        d.attendi();
        // One drawn number: the outcome {4} alone, held by three columns.
        QCOMPARE(d.griglia()->text(1, 6), QString(" 3"));
        QCOMPARE(d.griglia()->text(1, 7),
                 QString("100.000").replace('.', QLocale().decimalPoint()));
        // Kept with the option: a window without it computes again.
        QVERIFY(g.s->analisi.vincite.valida());
        d.capogiochi()->setChecked(false);
        // The lookup takes the fingerprint of the columns and number states together with the
        // option. Columns and states are the same as in the run; only the option differs, and that
        // is enough for nothing to be found.
        QVERIFY(!g.s->analisi.vincite.per(
            analysis::improntaVincite(g.s->MatriceColonne_, 1, 4,
                                      g.s->sistema.StatoNumeriPronostico, false),
            false));
    }

    void tooManyColumnsClosesTheWindow() {
        test::GuiSession g;
        sistema(*g.s);
        // Only the counter goes one past the limit; the matrix still holds four columns. The
        // refusal thus depends on the count alone.
        g.s->sistema.ColonneCaricate = g.s->MaxColonne + 1;
        DistribuzioneVinciteWindow d(*g.s);
        QString testo, titolo;
        // The answer is prepared before `show()`, because the message appears while the window is
        // opening and waits for a button.
        test::rispondiAvviso(2, &testo, &titolo);
        d.show();
        // The closing happens in the event loop after `show()` returns, so the check is repeated
        // until it holds or times out.
        QTRY_VERIFY(!d.isVisible());
        QVERIFY(titolo.startsWith("Colonne N°= "));
        QVERIFY(testo.contains("Troppe colonne,"));
        QVERIFY(!g.s->analisi.vincite.valida());
    }

    // A kept table of 124 rows prints on two pages.
    void reportAsPdfOnTwoPages() {
        test::GuiSession g;
        sistema(*g.s);
        analysis::RigaVincite r;
        r.celle = {"Sei", " 1", " 2-5", " 3", "", "", "", "01.000"};
        std::vector<analysis::RigaVincite> righe(123, r);
        righe.insert(righe.begin(),
                     analysis::RigaVincite{{"Uno", "", "", "", "", "", " 1", "100.000"}});
        // Replaced after the insertion at the front, so the total stays at 1 + 123 = 124 rows. A
        // separator has no cells, which makes the report deal with an empty row too.
        righe[50] = analysis::RigaVincite{{}, analysis::TipoRiga::Separatore};
        // The table is made by hand and stored under the fingerprint the window will work out for
        // itself. With other columns, states or option the window would not restore it, and there
        // would be nothing to print.
        QVERIFY(g.s->analisi.vincite.conserva(
            righe, false,
            analysis::improntaVincite(g.s->MatriceColonne_, 1, 4,
                                      g.s->sistema.StatoNumeriPronostico, false)));
        DistribuzioneVinciteWindow d(*g.s);
        QVERIFY(d.ripristinata());
        // Setting the environment variable keeps the PDF at a chosen path for viewing; otherwise
        // it goes with the temporary folder.
        const QString pdf = qEnvironmentVariable("KLB_PDF_VINCITE", dir.filePath("vincite.pdf"));
        int pagine = 0;
        test::suModale<AnteprimaWindow>([&](AnteprimaWindow* p) {
            pagine = p->findChild<QLineEdit*>("Text1")->text().toInt();
            // "Stampa" opens the page selection on top of the preview, so its handler is set
            // inside the first one, before the key is pressed.
            test::suModale<SelPagineDialog>([](SelPagineDialog* s) {
                s->conferma();
                s->close();
            });
            p->eseguiTasto("Stampa");
            p->close();
        });
        d.stampa(pdf);
        // The pages announced by the preview and those found in the written PDF are checked apart,
        // as either could be wrong alone.
        QCOMPARE(pagine, 2);
        QCOMPARE(test::paginePdf(pdf), 2);
        // After a report, nothing starts on its own.
        d.show();
        QApplication::processEvents();
        QVERIFY(!d.inCorso());
    }
};

// The class is declared in a source file, so the moc output has to be included below, after its
// definition.
KLB_GUI_TEST_MAIN(TestDistribuzioneVincite)
#include "win_distribution.moc"
