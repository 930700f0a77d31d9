// The forecast window: marking by click, right click, drag and keys, the
// counters, the lock, the all/none commands, the statistics panels, and the
// permanence of the window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "core/archive/working_selection.h"
#include "core/testutil.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/MidiPanel.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Numbers 1 to 90 lie ten to a row, so 17 is row 1, column 6, and 90 is row 8, column 9. The point
// is in viewport coordinates, which is why the helpers below send their events to the viewport and
// not to the grid.
QPoint centro(GridWidget* g, int n) {
    return g->visualRect(g->model()->index((n - 1) / 10, (n - 1) % 10)).center();
}
void clic(GridWidget* g, int n, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(g->viewport(), b, {}, centro(g, n));
}
// One step of a drag, built by hand. A move event has no button of its own, hence NoButton, and
// the held button travels in the set of pressed ones. No press comes before it, so the marking
// must follow from the moves alone.
void trascina(GridWidget* g, int n, Qt::MouseButton b) {
    const QPoint p = centro(g, n);
    QMouseEvent ev(QEvent::MouseMove, p, g->viewport()->mapToGlobal(p), Qt::NoButton, b,
                   Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &ev);
}
// Keys act on the current cell, so the number is made current first. The key then moves the
// current cell on, which matters to a test that reads the position afterwards.
void tasto(GridWidget* g, int n, char ch) {
    g->setCurrentCell((n - 1) / 10, (n - 1) % 10);
    QTest::keyClick(g, ch);
}
}  // namespace

class PronosticoWindowTest : public QObject {
    Q_OBJECT

    struct Env {
        // The session is declared before the main window, so it is destroyed after it; the window
        // works on this session for as long as it lives.
        test::GuiSession g;
        std::unique_ptr<MainWindow> w;
        PronosticoWindow* f = nullptr;
        Env() {
            // 5000 units are half a whole unit of money: seven columns cost 3,50 in the click
            // test. It is set before the window is built, so the first display already uses this
            // price.
            g.s->impostazioni.CostoColonna = Currency::fromUnits(5000);
            w = std::make_unique<MainWindow>(*g.s);
            w->show();
            f = PronosticoWindow::di(*w);
        }
        // State of number n, indexed from 1: 0 is unmarked, 1 is in play, 2 is fixed.
        int st(int n) const { return g.s->sistema.StatoNumeriPronostico[n]; }
        // Text of a counter. Those used here are 0 for the marked numbers, 1 for the columns, 2
        // for the cost and 6 for the fixed numbers.
        QString c(int i) const { return f->contatore(i)->text(); }
        ~Env() {
            // The changed flag is cleared before closing, so that the window finds no unsaved
            // change when a test has marked numbers.
            g.s->sistema.SistemaModificato = 0;
            w->close();
        }
    };

private slots:
    void opensAsPermanentChild() {
        Env e;
        QVERIFY(e.f);
        QVERIFY(QTest::qWaitForWindowExposed(e.w.get()));
        auto* sub = qobject_cast<QMdiSubWindow*>(e.f->parentWidget());
        QVERIFY(sub);
        // The forecast cannot be closed by itself. It goes when the main window closes, as the
        // last line of this test shows.
        QVERIFY(!sub->close());
        QVERIFY(e.f->isVisible());
        // An empty forecast makes no column and costs nothing.
        QCOMPARE(e.c(0), QString(" 0"));
        QCOMPARE(e.c(1), QString(" 0"));
        QCOMPARE(e.c(2), QString("0"));
        QVERIFY(e.w->close());  // shutdown closes it
    }

    void clicksAndRightClicks() {
        Env e;
        GridWidget* g = e.f->griglia();
        // The steps below cover the transitions of a click. Left marks an unmarked number as in
        // play and clears one that is in play or fixed; right fixes an unmarked number and clears
        // one in play.
        clic(g, 7);
        QCOMPARE(e.st(7), 1);
        QCOMPARE(g->cellBackground(0, 6), QColor(255, 0, 0));
        clic(g, 7);
        QCOMPARE(e.st(7), 0);
        QVERIFY(!g->cellBackground(0, 6).isValid());
        clic(g, 8, Qt::RightButton);
        QCOMPARE(e.st(8), 2);
        QCOMPARE(g->cellBackground(0, 7), QColor(255, 255, 0));
        clic(g, 9);
        clic(g, 9, Qt::RightButton);  // in play -> unmarked, not fixed
        QCOMPARE(e.st(9), 0);
        clic(g, 8);  // left click on a fixed number unmarks it
        QCOMPARE(e.st(8), 0);
        for (int n : {1, 2, 3, 4, 5}) clic(g, n);
        QCOMPARE(e.c(0), QString(" 5"));  // five numbers: still no column
        QCOMPARE(e.c(1), QString(" 0"));
        QCOMPARE(e.c(2), QString("0"));
        // Numbers 7, 8 and 9 were all cleared above, so 1 to 7 are now marked. Seven numbers taken
        // six at a time make 7 columns, and 7 * 0,50 = 3,50.
        for (int n : {6, 7}) clic(g, n);
        QCOMPARE(e.c(0), QString(" 7"));
        QCOMPARE(e.c(1), QString(" 7"));
        QCOMPARE(e.c(2), QString("3,50"));
        QCOMPARE(e.g.s->sistema.SistemaModificato, 1);
    }

    // The number just clicked keeps the focus and shows its own colour, red
    // or yellow, with the focus as a frame around it.
    void clickedNumberShowsItsColourUnderTheFocus() {
        Env e;
        QVERIFY(QTest::qWaitForWindowActive(e.w.get()));
        GridWidget* g = e.f->griglia();
        // Reads a pixel that was really painted. cellBackground gives the stored colour and would
        // not notice a focus or selection colour drawn over it.
        auto fondo = [g](int n) {
            const QRect r = g->visualRect(g->model()->index((n - 1) / 10, (n - 1) % 10));
            // Beside the centred number, inside the focus frame.
            return g->viewport()->grab().toImage().pixelColor(r.left() + 5, r.center().y());
        };
        clic(g, 17);
        QTRY_VERIFY(g->hasFocus());
        // Turns the current cell back into its number: row 1, column 6 is 1 * 10 + 6 + 1 = 17.
        QCOMPARE(g->currentRow() * 10 + g->currentColumn() + 1, 17);
        QCOMPARE(fondo(17), QColor(255, 0, 0));
        clic(g, 18, Qt::RightButton);
        QCOMPARE(g->currentRow() * 10 + g->currentColumn() + 1, 18);
        QCOMPARE(fondo(18), QColor(255, 255, 0));
        // The number that has lost the focus must keep its red as well.
        QCOMPARE(fondo(17), QColor(255, 0, 0));
        test::salvaSchermata(*g, "pronostico_fuoco.png");
    }

    void fourFixedAtMost() {
        Env e;
        GridWidget* g = e.f->griglia();
        for (int n : {11, 12, 13, 14}) clic(g, n, Qt::RightButton);
        QCOMPARE(e.c(6), QString("4"));
        // A fifth fixed number is refused by key and by right click. It stays unmarked and is not
        // turned into a number in play.
        tasto(g, 15, 'f');
        QCOMPARE(e.st(15), 0);
        clic(g, 15, Qt::RightButton);
        QCOMPARE(e.st(15), 0);
        // Changing 11 from fixed to in play takes the counter of fixed numbers from 4 to 3.
        tasto(g, 11, 's');  // a fixed number becomes a number in play
        QCOMPARE(e.st(11), 1);
        QCOMPARE(e.c(6), QString("3"));
    }

    void keysMarkAndWalk() {
        Env e;
        GridWidget* g = e.f->griglia();
        // After the last number the walk starts again at the first, so the current cell goes from
        // 90 to row 0, column 0.
        tasto(g, 90, 's');
        QCOMPARE(e.st(90), 1);
        QCOMPARE(g->currentRow(), 0);
        QCOMPARE(g->currentColumn(), 0);
        tasto(g, 45, 'x');
        QCOMPARE(e.st(45), 0);
        QCOMPARE(g->currentRow() * 10 + g->currentColumn() + 1, 46);
        // A row of keys marks consecutive numbers.
        g->setCurrentCell(2, 0);
        // Three keys in a row fall on 21, 22 and 23, because each one moves on by a number: "s"
        // and "+" put in play, "f" fixes.
        QTest::keyClicks(g, "sf+");
        QCOMPARE(e.st(21), 1);
        QCOMPARE(e.st(22), 2);
        QCOMPARE(e.st(23), 1);
        tasto(g, 22, 'c');
        QCOMPARE(e.st(22), 0);
        g->setCurrentCell(2, 2);
        QTest::keyClick(g, Qt::Key_Backspace);
        QCOMPARE(e.st(23), 0);
    }

    void dragPaintsAndFinalClickOnlyRecounts() {
        Env e;
        GridWidget* g = e.f->griglia();
        // The state is written directly, so the window must be told to show it. Number 3 starts as
        // fixed in order to check that dragging over it sets it to in play like the others.
        e.g.s->sistema.StatoNumeriPronostico[3] = 2;
        e.f->aggiornaPronostico();
        for (int n : {1, 2, 3}) trascina(g, n, Qt::LeftButton);
        // The release ends the drag on number 3. Treated as an ordinary click it would clear that
        // number again; here all three must stay marked, and the counter shows 3.
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centro(g, 3));
        for (int n : {1, 2, 3}) QCOMPARE(e.st(n), 1);
        QCOMPARE(e.c(0), QString(" 3"));
        // A drag with the right button clears what it passes over and fixes nothing, although a
        // right click on an unmarked number would fix it.
        for (int n : {1, 2, 3}) trascina(g, n, Qt::RightButton);
        QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, centro(g, 3));
        for (int n : {1, 2, 3}) QCOMPARE(e.st(n), 0);
    }

    void lockBlocksGridAndAllButtons() {
        Env e;
        GridWidget* g = e.f->griglia();
        e.f->bottoneBlocco()->click();
        QCOMPARE(e.f->bottoneBlocco()->text(), QString("Sblocca"));
        // The lock covers the command buttons as well as the grid; button 13, which marks all
        // ninety numbers, would otherwise get round it.
        QVERIFY(!e.f->comando(13)->isEnabled());
        clic(g, 5);
        QCOMPARE(e.st(5), 0);
        e.f->bottoneBlocco()->click();
        QCOMPARE(e.f->bottoneBlocco()->text(), QString("Blocca"));
        clic(g, 5);
        QCOMPARE(e.st(5), 1);
    }

    void allAndNoneDropColumns() {
        Env e;
        // Pretends that 84 columns were computed. They belong to the old forecast, so marking
        // everything has to set the count back to 0 and flag the system as changed.
        e.g.s->sistema.NumColonne = 84;
        e.g.s->sistema.ColonneFinali = 84;
        e.f->comando(13)->click();
        QCOMPARE(e.c(0), QString(" 90"));
        QCOMPARE(e.g.s->sistema.NumColonne, 0);
        QCOMPARE(e.g.s->sistema.SistemaModificato, 1);
        QCOMPARE(e.f->griglia()->cellBackground(8, 9), QColor(255, 0, 0));
        e.f->comando(14)->click();
        QCOMPARE(e.c(0), QString(" 0"));
        QVERIFY(!e.f->griglia()->cellBackground(8, 9).isValid());
    }

    void functionKeysFollowTheWindowsTable() {
        Env e;
        int aperture = 0;
        // Replaces the opening of the system manager with a counter, so F3 can be tested without a
        // modal window.
        e.f->apriGestioneSistemi = [&aperture] {
            ++aperture;
            return true;
        };
        e.f->griglia()->setFocus();
        QTest::keyClick(e.f->griglia(), Qt::Key_F3);
        QCOMPARE(aperture, 1);
        // F5 with fewer than six numbers starts nothing.
        QTest::keyClick(e.f->griglia(), Qt::Key_F5);
        QVERIFY(!e.f->ricalcoloInCorso());
        // F3 asks to save a changed system first; "Annulla" keeps it closed.
        e.g.s->sistema.SistemaModificato = 1;
        // Prepared before the key, since the question is modal and blocks until it is answered.
        // Button 3 is "Annulla", and the counter must stay at 1 afterwards.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<AvvisoDialog*>(w); box && box->isVisible())
                    box->bottone(3)->click();
        });
        QTest::keyClick(e.f->griglia(), Qt::Key_F3);
        QCOMPARE(aperture, 1);
    }

    void superStarShowsItsButton() {
        Env e;
        e.f->superStar()->setChecked(true);
        // The value stored is 2 for checked and 1 for unchecked, never the 0 and 1 of a plain
        // flag.
        QCOMPARE(e.g.s->sistema.GiocaSuperStar, 2);
        e.f->superStar()->setChecked(false);
        QCOMPARE(e.g.s->sistema.GiocaSuperStar, 1);
    }

    void statisticsPanels() {
        Env e;
        // The archive must be in place before the statistics are asked for; the expected figures
        // below come from this fixture and change with it.
        test::writeFile(e.g.s->dati.resolve("vrel\\archivio2.cna"),
                        test::readFile(std::filesystem::path(KLB_FIXTURES_DIR) / "system" /
                                       "archive" / "archivio2.cna"));
        e.f->comando(6)->click();
        QVERIFY(e.f->pannelloStatistiche()->isVisible());
        GridWidget* s = e.f->grigliaStatistiche();
        QCOMPARE(s->text(1, 0), QString("0 ="));
        QCOMPARE(s->text(1, 1), QString(" 5"));
        QCOMPARE(s->text(1, 3), QString(" 0"));
        clic(e.f->griglia(), 1);  // the table follows every marking
        QCOMPARE(s->text(2, 1), QString(" 3"));
        // The two panels share the window: showing the frequencies hides the statistics, and the
        // same button pressed again closes the frequency panel.
        e.f->comando(10)->click();
        QVERIFY(!e.f->pannelloStatistiche()->isVisible());
        QVERIFY(e.f->pannelloFrequenza()->isVisible());
        GridWidget* fq = e.f->grigliaFrequenza();
        QCOMPARE(fq->text(1, 1), QString(" 3"));
        QCOMPARE(fq->text(90, 3), QString(" 5"));
        // The headings are row 0 of the grid itself and not a separate header widget, so sorting
        // is tested by clicking a cell in that row. The first click sorts descending, the second
        // ascending.
        const QPoint head = fq->visualRect(fq->model()->index(0, 1)).center();
        QTest::mouseClick(fq->viewport(), Qt::LeftButton, {}, head);
        QCOMPARE(fq->text(1, 0), QString("1"));  // descending: 1 came out most
        QTest::mouseClick(fq->viewport(), Qt::LeftButton, {}, head);
        QCOMPARE(fq->value(1, 1), 0.0);  // ascending
        e.f->comando(10)->click();
        QVERIFY(!e.f->pannelloFrequenza()->isVisible());
    }

    // "St.A" on a first start, with no archive: the one hint of the
    // statistics windows, naming the archive, not a file that cannot be read.
    void archiveFiguresOnAFirstStartGiveTheHint() {
        Env e;
        QString testo, titolo;
        test::rispondiAvviso(1, &testo, &titolo);
        e.f->comando(10)->click();
        QTRY_VERIFY(!testo.isEmpty());
        QCOMPARE(titolo, QString("Frequenza Numeri:"));
        // Where the notice has a colon and a blank, the text is given a line break and cut there.
        // Each part is then looked for by itself, so the check does not depend on how the box
        // joins them.
        const QString atteso =
            QString::fromStdString(avvisoNessunaEstrazione(e.g.s->dati)).replace(": ", ":\n");
        QVERIFY2(testo.contains(atteso.section('\n', 0, 0)), qPrintable(testo));
        QVERIFY2(testo.contains(atteso.section('\n', 1)), qPrintable(testo));
        QVERIFY(testo.contains("(vrel\\archivio.cna)"));
        // The figures are read from archivio2, but on a first start the user must be told about
        // the archive, so that other name may not appear.
        QVERIFY(!testo.contains("archivio2"));
    }

    void musicPanelListsMidiFiles() {
        test::GuiSession g;
        test::writeFile(g.s->dati.resolve("midi\\A.MID"), "x");
        test::writeFile(g.s->dati.resolve("midi\\b.mid"), "x");
        test::writeFile(g.s->dati.resolve("midi\\c.txt"), "x");
        MainWindow w(*g.s);
        w.show();
        PronosticoWindow* f = PronosticoWindow::di(w);
        MidiPanel* m = f->pannelloMidi();
        QCOMPARE(m->elenco()->rowCount(), 3);
        QCOMPARE(m->elenco()->text(0, 0), QString("a"));
        QCOMPARE(m->elenco()->text(1, 0), QString("b"));
        QVERIFY(w.azione(cmd::UtilitaMusicaMidi)->isEnabled());
        w.azione(cmd::UtilitaMusicaMidi)->trigger();
        QVERIFY(m->isVisible());
        // The menu item is off while the panel is visible and comes back when the panel is closed.
        QVERIFY(!w.azione(cmd::UtilitaMusicaMidi)->isEnabled());
        // "x" is no MIDI file: the box names it.
        QString testo;
        test::rispondiAvviso(2, &testo);
        // Row 0 is "a", made from A.MID: names are shown in small letters without extension, and
        // the notice uses the same small letters.
        m->suona(0);
        QVERIFY(testo.contains("\"a.mid\" non è un file MIDI valido"));
        m->volume()->setFocus();
        QTest::keyClick(m->volume(), Qt::Key_Right);
        QCOMPARE(m->testoVolume()->text(), QString("11"));
        m->chiudi()->click();
        QVERIFY(!m->isVisible());
        QVERIFY(w.azione(cmd::UtilitaMusicaMidi)->isEnabled());
        w.close();
    }

    void screenshot() {
        // Saved only on request: KLB_SCREENSHOT=<file.png>.
        const QByteArray out = qgetenv("KLB_SCREENSHOT");
        // QSKIP leaves the function and reports the test as skipped, so an ordinary run writes no
        // picture.
        if (out.isEmpty()) QSKIP("no screenshot requested");
        Env e;
        test::writeFile(e.g.s->dati.resolve("vrel\\archivio2.cna"),
                        test::readFile(std::filesystem::path(KLB_FIXTURES_DIR) / "system" /
                                       "archive" / "archivio2.cna"));
        GridWidget* g = e.f->griglia();
        for (int n : {3, 8, 15, 22, 40, 61, 90, 33, 47}) clic(g, n);
        for (int n : {5, 77}) clic(g, n, Qt::RightButton);
        e.f->comando(6)->click();
        e.w->resize(1200, 800);
        // Gives the resized window time to lay itself out and paint before it is grabbed.
        QTest::qWait(200);
        e.w->grab().save(QString::fromLocal8Bit(out));
    }
};

KLB_GUI_TEST_MAIN(PronosticoWindowTest)
#include "forecast_window.moc"
