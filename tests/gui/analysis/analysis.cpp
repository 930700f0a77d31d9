// The analysis windows through the program: every menu item, toolbar button
// and F7 opens its window; the scrutiny runs on open and lists the slips;
// the board, the archive and the saved column; the graph and the number
// distribution print a one-page picture; the comparison lists its draws.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <clocale>
#include <cstdio>
#include <functional>

#include "core/analysis/scrutiny.h"
#include "core/archive/archive_file.h"
#include "core/session/session.h"
#include "core/testutil.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/CondizioniSistemaWindow.h"
#include "gui/analysis/ConfrontoArchivioWindow.h"
#include "gui/analysis/DistribuzioneSegniWindow.h"
#include "gui/analysis/GraficoVinciteWindow.h"
#include "gui/analysis/PrintPicture.h"
#include "gui/analysis/SpoglioWindow.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/ProgramLocale.h"
#include "gui/guitestutil.h"
#include "gui/preview/AnteprimaWindow.h"
#include "gui/preview/PrintOutput.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Columns 1..n of a system on the numbers 1..7 (the first: 1..6).
void sistema(Sessione& s, int n) {
    // Column 1 ends in 6 and every later one in 7, so for n above 2 the rest are duplicates.
    // Against a draw of 1..6 the first column scores six and each of the others five, which is
    // what the expected counts below rest on.
    for (int k = 1; k <= n; ++k)
        s.MatriceColonne_.scrivi(k,
                                 Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(k == 1 ? 6 : 7)});
    // The counters are set together because the columns go straight into the store, with no load
    // or development run to count them. Some tests change one of them afterwards to make it
    // disagree with the store.
    s.sistema.NumColonne = s.sistema.ColonneCaricate = s.sistema.ColonneTrovate = n;
    s.sistema.NomeSistema = "prova";
    // All seven numbers are marked as forecast even when n is 1 and no column holds the 7. The
    // probability test needs this: six numbers out of seven make 7 possible draws.
    for (int i = 1; i <= 7; ++i) s.sistema.StatoNumeriPronostico[i] = 1;
    // Printing goes to a PDF, so a test can set filePdf on a window and count the pages of the
    // result.
    s.impostazioni.StampanteCorrente = kStampantePdf;
}

// Closes the next command preview after printing its page to `pdf`.
void stampaAnteprima() {
    // This only prepares the handler and returns. It has to be called before stampa(), which opens
    // the preview as a modal window and comes back once the handler has closed it.
    test::suModale<AnteprimaWindow>([](AnteprimaWindow* p) {
        p->eseguiTasto("PaginaCorrente");
        p->close();
    });
}

}  // namespace

// Each test builds its own GuiSession, so columns, conditions and archive never carry over from
// one test to the next. Only the temporary folder for the PDFs is shared, and each test that
// prints uses its own file name there.
class TestAnalisi : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // The program's locale, set as at start-up (the tests run under the C
    // locale): the printed picture's date is Italian, numbers shown take the
    // decimal comma, and the C library keeps the files' decimal point.
    void printedDateAndNumbersAreItalian() {
        // Starting from a known C locale means the Italian results below can come only from
        // impostaLocaleProgramma(), not from the machine's settings.
        std::setlocale(LC_ALL, "C.UTF-8");
        impostaLocaleProgramma();
        // QDate counts weekdays from 1 for Monday to 7 for Sunday and months from 1, hence the "-
        // 1" when these tables are indexed.
        static const char* const giorni[] = {"luned\u00ec",  "marted\u00ec", "mercoled\u00ec",
                                             "gioved\u00ec", "venerd\u00ec", "sabato",
                                             "domenica"};
        static const char* const mesi[] = {"gennaio",   "febbraio", "marzo",    "aprile",
                                           "maggio",    "giugno",   "luglio",   "agosto",
                                           "settembre", "ottobre",  "novembre", "dicembre"};
        const QDate d = QDate::currentDate();
        // The day has no leading zero and two spaces stand before the year: 5 January 2026, a
        // Monday, gives "lunedì 5 gennaio  2026".
        QCOMPARE(dataStampa(), QString::fromUtf8(giorni[d.dayOfWeek() - 1]) + " " +
                                   QString::number(d.day()) + " " + mesi[d.month() - 1] + "  " +
                                   QString::number(d.year()));
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), QString("1.234,5"));
        char buf[16];
        // snprintf follows the C library's numeric locale, not QLocale. A comma here would mean
        // that the Italian setting had reached the number format used for files.
        std::snprintf(buf, sizeof buf, "%.1f", 12.5);
        QCOMPARE(QString(buf), QString("12.5"));
    }

    void everyItemButtonAndF7OpensItsWindow() {
        test::GuiSession g;
        sistema(*g.s, 1);
        MainWindow w(*g.s);
        w.show();
        // The columns were put into the session by hand, so the commands that need columns are
        // switched on by hand too; the isEnabled() check in the loop depends on it.
        abilitaComandiColonne(w, true);
        struct Caso {
            const char* key;
            QString titolo;
        } casi[] = {
            {cmd::AnalizzaSpoglio, "Spoglio:"},
            {cmd::BarSpoglio, "Spoglio:"},
            {cmd::AnalizzaGraficoVincite, "Grafico vincite:"},
            {cmd::BarProbabilita, "Grafico vincite:"},
            {cmd::AnalizzaConfrontoSistemaArchivio, "Confronto Sistema Archivio"},
            {cmd::BarConfrontoStema, "Confronto Sistema Archivio"},
            {cmd::AnalizzaDistribuzioneSegni, "Distribuzione segni:"},
            {cmd::BarTorta, "Distribuzione segni:"},
        };
        for (const Caso& c : casi) {
            QString titolo;
            // The handler must be in place before the action is triggered, because trigger()
            // returns only when the modal window has closed. If no window opens, titolo stays
            // empty and the comparison fails for that entry.
            test::suModale<QDialog>(
                [&](QDialog* d) {
                    titolo = d->windowTitle();
                    // Pending events are handled first, so that a run started by showing the
                    // window is under way before attendi() waits for it.
                    QApplication::processEvents();
                    // A cast to the wrong window type gives null and is skipped, so one handler
                    // serves all four windows. Waiting here lets the run end before the window is
                    // closed.
                    if (auto* s = qobject_cast<SpoglioWindow*>(d)) s->attendi();
                    if (auto* s = qobject_cast<GraficoVinciteWindow*>(d)) s->attendi();
                    if (auto* s = qobject_cast<ConfrontoArchivioWindow*>(d)) s->attendi();
                    if (auto* s = qobject_cast<DistribuzioneSegniWindow*>(d)) s->attendi();
                },
                test::DopoAzione::chiudi, 300);
            QAction* a = w.azione(c.key);
            QVERIFY2(a->isEnabled(), c.key);
            a->trigger();
            QCOMPARE(titolo, c.titolo);
        }
        QCOMPARE(w.azione(cmd::AnalizzaSpoglio)->shortcut(), QKeySequence("F7"));
        // F7 in the forecast window opens the scrutiny too.
        QString titolo;
        test::suModale<SpoglioWindow>(
            [&](SpoglioWindow* d) {
                d->attendi();
                titolo = d->windowTitle();
            },
            test::DopoAzione::chiudi, 300);
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        // The key goes to the grid, not to the window around it, so this also covers F7 while the
        // focus is inside the forecast table.
        QTest::keyClick(f->griglia(), Qt::Key_F7);
        QCOMPARE(titolo, QString("Spoglio:"));
    }

    void scrutinyRunsOnOpenAndListsSlips() {
        test::GuiSession g;
        // A slip takes five columns, so twelve columns make slips 1..5, 6..10 and 11..12.
        sistema(*g.s, 12);
        g.s->MatriceColonne_.scrivi(12, Colonna{1, 2, 40, 41, 42, 43});  // 2 points, slip 3
        // This is a reference to the session's own drawn column, so what the window's buttons and
        // board change later is visible through it at once.
        auto& c = g.s->analisi.spoglio;
        // Entries 1..90 belong to the numbers: 1 marks a drawn number and 2 the Jolly. Entry 0
        // belongs to no number.
        for (int n : {1, 2, 3, 4, 5, 6}) c.ConteggiPunti[n] = 1;
        c.ConteggiPunti[7] = 2;
        c.ConteggiPunti[0] = 7;
        SpoglioWindow d(*g.s);
        d.show();
        QApplication::processEvents();
        d.attendi();
        // Row 0 is the header, each slip with a win has a row, and the totals close the table: 1 +
        // 3 + 1 = 5 rows. Column 1 counts the 2s, column 5 the 5+, column 6 the 6s, and column 7
        // gives the slip number.
        GridWidget* v = d.vincite();
        // Slip 1: a 6 and four 5+; slip 2: five 5+; slip 3: one 5+ and a 2.
        QCOMPARE(v->rowCount(), 5);
        QCOMPARE(v->text(0, 5), QString("Punti5+"));
        QCOMPARE(v->text(1, 0), QString("prova"));
        QCOMPARE(v->text(1, 6), QString(" 1"));
        QCOMPARE(v->text(1, 5), QString(" 4"));
        // A slip leaves a class without wins blank, while the totals row writes " 0" for it.
        QCOMPARE(v->text(1, 1), QString());
        QCOMPARE(v->text(3, 1), QString(" 1"));
        QCOMPARE(v->text(3, 7), QString(" 3"));
        QCOMPARE(v->text(4, 0), QString("Vincite"));
        // The total adds the three slips: 4 + 5 + 1 = 10.
        QCOMPARE(v->text(4, 5), QString(" 10"));
        QCOMPARE(v->text(4, 3), QString(" 0"));
        // Bar 7 is the class of six points. It holds one column and is still almost full height,
        // although ten columns made 5+, so the height is not simply the count set against the
        // largest class.
        QCOMPARE(d.grafico()->testoSopra(7), QString("1"));
        QVERIFY(d.grafico()->quota(7) > 0.99);
        // Sorting by "Punti5+" keeps the totals row at the bottom.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          v->visualItemRect(v->item(0, 5)).center());
        // Slip 2 has five 5+ against four on slip 1, so one click on the header brings it to the
        // top.
        QCOMPARE(v->text(1, 7), QString(" 2"));
        QCOMPARE(v->text(4, 0), QString("Vincite"));
        // " Debug " waits for the single-column check.
        QVERIFY(!d.bottone(SpoglioWindow::Debug)->isEnabled());
        QVERIFY(d.colonnaPerDebug().has_value());
        // A test draw from the forecast, then clear.
        d.premi(SpoglioWindow::Prova);
        // The forecast has seven numbers, so the test draw must be six different ones among 1..7;
        // the loop rejects a mark on any number above 7.
        QCOMPARE(c.numeriEstratti(), 6);
        for (int n = 1; n <= 90; ++n)
            if (c.ConteggiPunti[n]) QVERIFY(n <= 7);
        d.premi(SpoglioWindow::Cancella);
        QCOMPARE(c.numeriEstratti(), 0);
        // The board: a right click sets the Jolly (yellow), a left click a number (red).
        d.clicca(0, 2, 2);
        // The cell at row r and column c stands for the number r * 10 + c + 1: (0, 2) is 3, (1, 0)
        // is 11 and (1, 1) is 12.
        QCOMPARE(c.jolly(), 3);
        QCOMPARE(d.tabellone()->cellBackground(0, 2), QColor(255, 255, 0));
        d.clicca(1, 0, 1);
        QCOMPARE(c.ConteggiPunti[11], 1);
        QCOMPARE(d.tabellone()->cellBackground(1, 0), QColor(255, 0, 0));
        // Cell (8, 9) is 90, outside the forecast, and stays black; cell (0, 6) is 7, a forecast
        // number not drawn, and is grey.
        QCOMPARE(d.tabellone()->cellBackground(8, 9), QColor(0, 0, 0));
        QCOMPARE(d.tabellone()->cellBackground(0, 6), QColor(159, 159, 159));
        // Keys on the board: space marks the current number, Backspace takes it off.
        d.tabellone()->setCurrentCell(1, 1);
        QTest::keyClick(d.tabellone(), Qt::Key_Space);
        QCOMPARE(c.ConteggiPunti[12], 1);
        // The current cell is set again so that the Backspace check does not depend on where the
        // space key leaves it.
        d.tabellone()->setCurrentCell(1, 1);
        QTest::keyClick(d.tabellone(), Qt::Key_Backspace);
        QCOMPARE(c.ConteggiPunti[12], 0);
        d.close();
        // The drawn column is kept in its file.
        analysis::ColonnaSpoglio letta;
        // The file is read into a fresh object after the window has closed, so these values cannot
        // come from the session's memory.
        analysis::leggiColonnaVincente(g.s->dati, letta);
        QCOMPARE(letta.jolly(), 3);
        QCOMPARE(letta.ConteggiPunti[11], 1);
        QCOMPARE(int(g.s->analisi.PuntiSpoglio), 0);
    }

    // " Debug " shows the window's own list of the drawn column's check and
    // "<>" switches it between every condition and the failed ones.
    void debugListInTheWindow() {
        test::GuiSession g;
        sistema(*g.s, 1);
        TabelleCondizioni& t = g.s->condizioni;
        t.CondAttiva[1] = 1;  // even numbers: any count
        t.StatoCondStruttura[1].fill(1);
        // The odd numbers of 1..6 add up to 1 + 3 + 5 = 9, and 9 is not accepted, so this
        // condition fails while the even-number one passes.
        t.CondAttiva[113] = 1;  // odd sum: only 0 accepted, 1..6 fails it
        t.StatoCondSomme[3][0] = 1;
        for (int n : {1, 2, 3, 4, 5, 6}) g.s->analisi.spoglio.ConteggiPunti[n] = 1;
        MainWindow w(*g.s);
        w.show();
        // A failing check inside the handler leaves only the handler, and a window that never
        // opens runs no check at all. The flag makes that second case fail the test.
        bool visto = false;
        test::suModale<SpoglioWindow>(
            [&](SpoglioWindow* d) {
                d->attendi();
                visto = true;
                QVERIFY(d->bottone(SpoglioWindow::Debug)->isEnabled());
                QVERIFY(!d->bottone(SpoglioWindow::SoloFallite)->isEnabled());
                // The height is taken before the list appears, to prove that the window grows to
                // make room for it.
                const int altezza = d->height();
                d->premi(SpoglioWindow::Debug);
                QCOMPARE(QApplication::activeModalWidget(), d);  // no other window
                DebugGriglia* l = d->listaDebug();
                QVERIFY(l && l->isVisible());
                test::salvaSchermata(*d, "spoglio_debug.png");
                QVERIFY(d->height() > altezza);
                QVERIFY(d->bottone(SpoglioWindow::SoloFallite)->isEnabled());
                // The header and the two active conditions make three rows. With only the failed
                // ones shown, the header and condition 113 remain, so row 1 then carries that
                // code.
                QCOMPARE(l->righe().size(), std::size_t(3));
                QCOMPARE(l->griglia()->text(2, 0), QString("Somma dispari"));
                QCOMPARE(l->griglia()->text(2, 2), QString("1"));
                d->premi(SpoglioWindow::SoloFallite);
                QCOMPARE(l->righe().size(), std::size_t(2));
                QCOMPARE(l->codiceRiga(1), 113);
                d->premi(SpoglioWindow::Inizia);  // a new run keeps the view
                d->attendi();
                QCOMPARE(l->righe().size(), std::size_t(2));
                d->premi(SpoglioWindow::SoloFallite);
                QCOMPARE(l->righe().size(), std::size_t(3));
                // A second press hides the list again, and the button that filters it goes back to
                // disabled with it.
                d->premi(SpoglioWindow::Debug);
                QVERIFY(!l->isVisible());
                QVERIFY(!d->bottone(SpoglioWindow::SoloFallite)->isEnabled());
            },
            test::DopoAzione::chiudi, 300);
        w.azione(cmd::AnalizzaSpoglio)->trigger();
        QVERIFY(visto);
    }

    void archiveDrawsAndAllSystems() {
        test::GuiSession g;
        sistema(*g.s, 3);
        // In a record the Jolly follows the sixth number and runs straight into the date. The
        // first one reads as 1, 2, 3, 4, 5, 7 with Jolly 6 on 03-01-2026.
        test::writeFile(g.s->dati.resolve("vrel\\archivio.cna"),
                        "01-02-03-04-05-070603-01-2026\r\n10-20-30-40-50-600105-01-2026\r\n");
        // The ninth field of the first line is the number of columns: 1 here, matched by one line
        // in alfa.cna, and 0 for the system saved without columns.
        test::writeFile(g.s->dati.resolve("klb\\alfa.qdf"),
                        "1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0\r\n" + test::previsioneNulla());
        test::writeFile(g.s->dati.resolve("klb\\alfa.cna"), " 1  2  3  4  5  6\r\n");
        // Saved without its columns.
        test::writeFile(g.s->dati.resolve("klb\\senza.qdf"),
                        "1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0\r\n" + test::previsioneNulla());
        SpoglioWindow d(*g.s);
        // A new window stands on the latest record, so the date shown is that of the second draw.
        QCOMPARE(d.recordArchivio(), 2);
        QCOMPARE(d.dataArchivio()->text(), QString("Del 05-01-2026"));
        d.archivio(2);  // "<<": the first draw, scrutinised at once
        d.attendi();
        QCOMPARE(d.cornice()->title(), QString("Archivio 1"));
        QCOMPARE(g.s->analisi.spoglio.jolly(), 6);
        // Three columns fit on one slip, so the totals follow at row 2. Columns 2 and 3 are 1, 2,
        // 3, 4, 5, 7 and score six; column 1 has five numbers and the Jolly.
        QCOMPARE(d.vincite()->text(2, 0), QString("Vincite"));
        QCOMPARE(d.vincite()->text(2, 5), QString(" 1"));  // 5+: the column holding the Jolly 6
        QCOMPARE(d.vincite()->text(2, 6), QString(" 2"));
        d.archivio(0);  // "<---" on record 1 keeps it
        d.attendi();
        QCOMPARE(d.recordCorrente(), 1);
        d.premi(SpoglioWindow::Tutti);
        d.attendi();
        // In this view column 7 holds the number of columns, or a note when there are none,
        // instead of the slip number. There is no totals row: the header and three systems make
        // four rows.
        GridWidget* v = d.vincite();
        // Every saved system, one row each with no gap, the current one last.
        QCOMPARE(v->rowCount(), 4);
        QCOMPARE(v->text(0, 7), QString("Colonne"));
        QCOMPARE(v->text(1, 0), QString("alfa.cna"));
        QCOMPARE(v->text(1, 5), QString(" 1"));
        QCOMPARE(v->text(2, 0), QString("senza.qdf"));
        QCOMPARE(v->text(2, 7), QString("colonne non salvate"));
        QCOMPARE(v->text(3, 0), QString("prova.cna"));  // never saved: after the others
        QCOMPARE(v->text(3, 7), QString(" 3"));
        // Headers and notes fit their columns.
        for (int r = 0; r < v->rowCount(); ++r)
            for (int c = 0; c < v->columnCount(); ++c)
                QVERIFY2(v->fontMetrics().horizontalAdvance(v->text(r, c)) < v->columnWidth(c),
                         qPrintable(v->text(r, c)));
        d.resize(900, 600);
        test::salvaSchermata(d, "spoglio_tutti.png");
    }

    void graphAndDistributionPrintOnePage() {
        test::GuiSession g;
        sistema(*g.s, 1);
        {
            GraficoVinciteWindow d(*g.s);
            // The window is never shown in this block, so the run is started by hand.
            d.avvia();
            d.attendi();
            QString sei = d.grafico()->testoSopra(6);
            // One draw in seven gives a six: 100 / 7 = 14.2857, padded to three digits before the
            // decimal mark. The comma is replaced because the mark depends on the locale in force.
            QCOMPARE(sei.replace(',', '.'), QString("014.2857"));
            // Six numbers drawn out of seven always share at least five with the column, so no
            // draw can score zero and bar 0 is not shown.
            QVERIFY(!d.grafico()->visibile(0));
            // The result is stored in the session, and that copy is what the window opened in the
            // next block draws without a run.
            QVERIFY(g.s->analisi.grafico.valido);
            QCOMPARE(g.s->analisi.grafico.nomeSistema, std::string("prova"));
            d.filePdf = dir.filePath("grafico.pdf");
            stampaAnteprima();
            d.stampa();
            QCOMPARE(test::paginePdf(d.filePdf), 1);
        }
        {
            GraficoVinciteWindow riaperta(*g.s);  // the kept chart, no run
            QVERIFY(riaperta.findChild<QLabel*>("Titolo")->text().contains("prova"));
            QVERIFY(riaperta.grafico()->visibile(6));
        }
        DistribuzioneSegniWindow t(*g.s);
        t.avvia();
        t.attendi();
        const GridWidget* tabella = t.findChild<GridWidget*>("MSFLStatistiche");
        // With a single column 1..6, number 1 appears once and number 7 not at all; the table
        // still lists 7 with a zero.
        QCOMPARE(tabella->text(1, 1), QString(" 1"));
        QCOMPARE(tabella->text(7, 1), QString(" 0"));
        QCOMPARE(tabella->text(1, 0), QString(" 1 ="));
        // "Distribuzione" puts the table over the bars, and takes it off again.
        QWidget* cornice = tabella->parentWidget();
        t.tabella();
        // The window itself is not shown, so isVisible() would be false for all its children.
        // isHidden() tells whether this frame was hidden explicitly.
        QVERIFY(!cornice->isHidden());
        // Qt paints sibling widgets in the order of their parent's child list, so a later position
        // means that the table lies over the bars.
        QVERIFY(t.children().indexOf(cornice) > t.children().indexOf(t.grafico()));
        t.tabella();
        QVERIFY(cornice->isHidden());
        QVERIFY(t.grafico()->quota(0) > 0.99);
        QVERIFY(!t.grafico()->visibile(7));
        t.filePdf = dir.filePath("segni.pdf");
        stampaAnteprima();
        t.stampa();
        QCOMPARE(test::paginePdf(t.filePdf), 1);
    }

    void comparisonListsWinningDraws() {
        test::GuiSession g;
        sistema(*g.s, 2);
        // The first draw is 1..6 with Jolly 7, so column 1 scores six and column 2, which has 7
        // instead of 6, scores 5+. The second draw gives no win.
        test::writeFile(g.s->dati.resolve("vrel\\archivio2.cna"),
                        "01-02-03-04-05-060704-01-2024\r\n10-20-30-40-50-600106-01-2024\r\n");
        g.s->archivio.selezione =
            leggiEstrazioni(g.s->dati.resolve("vrel\\archivio2.cna"), "a").estrazioni;
        // The selection is filled by hand, so its count has to be set to match the two draws.
        g.s->archivio.NumColVincenti = 2;
        ConfrontoArchivioWindow d(*g.s);
        d.avvia();
        d.attendi();
        // Totals are indexed like the scrutiny bars: 7 is six points and 6 is 5+.
        QCOMPARE(d.totale(7)->text(), QString("1"));
        QCOMPARE(d.totale(6)->text(), QString("1"));
        // Each list has a header row, so two rows mean one winning draw here and one year, 2024,
        // below.
        QCOMPARE(d.vincenti()->rowCount(), 2);
        QVERIFY(d.vincenti()->text(1, 0).contains("01-02-03-04-05-06  07 [ 04-01-2024 ]"));
        QCOMPARE(d.anni()->rowCount(), 2);
        QCOMPARE(d.statistiche()->text(8, 1), QString(" 1"));
        QCOMPARE(d.statistiche()->text(8, 3), QString(" 1"));
        QCOMPARE(d.statistiche()->text(0, 5), QString("Ciclo"));
        // The nine rows of the statistics in view at the window's size,
        // "J =" and "6 =" among them, with no scroll bar.
        d.show();
        // Row and viewport heights are final only once the window has been laid out on screen, so
        // the measurements wait for it.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        GridWidget* st = d.statistiche();
        QVERIFY2(st->verticalHeader()->length() <= st->viewport()->height(),
                 qPrintable(QString("%1 > %2")
                                .arg(st->verticalHeader()->length())
                                .arg(st->viewport()->height())));
        QVERIFY(!st->verticalScrollBar()->isVisible());
        // Columns said to be beyond the store with no working file: reported,
        // no stale statistics left.
        g.s->sistema.ColonneCaricate = 5;
        QString testo;
        test::rispondiAvviso(2, &testo);
        d.avvia();
        d.attendi();
        QVERIFY(testo.contains("non è sviluppato"));
        // The run before this one had left " 1" in this cell, so an empty text proves that the
        // table was cleared.
        QCOMPARE(d.statistiche()->text(8, 1), QString());
        QVERIFY(d.nota()->text().contains("incompleto"));
    }

    void conditionWindowShowsTheCountsAndSwitchesCounting() {
        test::GuiSession g;
        sistema(*g.s, 2);
        // The store holds two columns and the counter says 12. The window is expected to show 12,
        // taken from the counter rather than from the stored columns.
        g.s->sistema.ColonneTrovate = 12;
        // State 3 means that counting is on. It is set before the main window is built, and both
        // entries must then be enabled.
        g.s->impostazioni.StatoSviluppo = 3;
        // The distributions are written directly into the session's tables, so the texts checked
        // below come from these three values and no development is needed.
        auto& t = g.s->tabelleSviluppo;
        t.DistrSistemaVarie[11][2] = 7;        // twins
        t.DistrSistemaCondizioni[19][45] = 4;  // first to sixth number
        t.DistrSistemaSomme[0][120] = 35;
        MainWindow w(*g.s);
        for (const char* key : {cmd::ElaborazioneCondizioniSulSistema, cmd::BarStatistiches}) {
            QVERIFY2(w.azione(key)->isEnabled(), key);
            w.azione(key)->trigger();
            QVERIFY(CondizioniSistemaWindow::di(w));
        }
        CondizioniSistemaWindow* v = CondizioniSistemaWindow::di(w);
        QCOMPARE(v->windowTitle(), QString("Condizioni sul sistema = prova.cna"));
        QCOMPARE(v->colonne()->text(), QString("Col.Elaborate = 12"));
        QCOMPARE(v->titolo()->text(), QString("  Condizioni uno:"));
        QCOMPARE(v->griglia(12)->text(0, 0), QString("Gemelli"));
        // The table's index 11 appears in grid 12. Below the title in row 0 the classes start from
        // zero, so the class of 2 is in row 3.
        QCOMPARE(v->griglia(12)->text(3, 0), QString("2 = 7"));
        v->vista(11);  // "Distanza Numeri", then "Dist. 1 6"
        v->sottoVista(5);
        // View 11 covers several distances, and the sub-view picks one counting from 0; sub-view 5
        // leads to code 19, the row filled above.
        QCOMPARE(v->codiceVista(), 19);
        QCOMPARE(v->titolo()->text(), QString("   Distanza tra il N°1 e il N°6 "));
        QVERIFY(v->grafico()->quota(45) > 0.99);
        QCOMPARE(v->griglia(0)->text(4, 4), QString("45 = 4"));
        v->grafico()->sopraBarra(45);  // the pointer over bar 45
        QCOMPARE(v->puntatore()->text(), QString("N° = 45 Quantita = 4"));
        v->vista(3);
        QCOMPARE(v->griglia(33)->text(20, 4), QString(" 120 = 35"));
        v->scorri()->setValue(350);
        // The slider shifts the first sum shown: at 350 the grid begins with 351. A sum with no
        // columns shows a dash.
        QCOMPARE(v->griglia(33)->text(0, 0), QString(" 351 =  -"));
        // The counting switch: 3 -> 2 and both entries off; back to 3.
        v->conteggio()->setChecked(false);
        // The box writes the setting and updates the main window's two entries at once, while this
        // window stays open.
        QCOMPARE(g.s->impostazioni.StatoSviluppo, 2);
        QVERIFY(!w.azione(cmd::ElaborazioneCondizioniSulSistema)->isEnabled());
        QVERIFY(!w.azione(cmd::BarStatistiches)->isEnabled());
        v->conteggio()->setChecked(true);
        QCOMPARE(g.s->impostazioni.StatoSviluppo, 3);
        QVERIFY(w.azione(cmd::BarStatistiches)->isEnabled());
        v->filePdf = dir.filePath("condizioni.pdf");
        stampaAnteprima();
        v->stampa();
        QCOMPARE(test::paginePdf(v->filePdf), 1);
        // "Esci" closes the window and its frame.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window sits inside a frame of the main window's work area, which is its parent. The
        // main window was shown first because isVisible() is false for anything inside a hidden
        // parent.
        auto* cornice = qobject_cast<QMdiSubWindow*>(v->parentWidget());
        QVERIFY(cornice && cornice->isVisible());
        v->vista(CondizioniSistemaWindow::Esci);
        QVERIFY(!cornice->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file, so the code that moc generates for it is
// included after it.
KLB_GUI_TEST_MAIN(TestAnalisi)
#include "analysis.moc"
