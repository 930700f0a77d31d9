// The personal reduced-system editor and browser, driven offscreen.
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/base/atomic_file.h"
#include "core/reduced/personal.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/WindowPlacement.h"
#include "gui/guitestutil.h"
#include "gui/reduced/GestRidottiPDialog.h"
#include "gui/reduced/RidottiWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;
namespace fs = std::filesystem;

namespace {

// Drives the reduced-system windows with real clicks and key presses, then checks what the widgets
// show and the exact bytes left in the ridotti folder. Each test builds its own GuiSession and
// opens its windows on it, so names and files start afresh. Modal boxes block the call that raises
// them, so a test arms the answer first and only then clicks, closes or loads. A number n sits in
// the grid at row (n - 1) / 10 and column (n - 1) % 10: 10 is the last cell of the first row.
void clicca(GridWidget* g, int n, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(g->viewport(), b, {},
                      g->visualRect(g->model()->index((n - 1) / 10, (n - 1) % 10)).center());
}

// Answers the next system message box (Yes/No) with `b`.
void rispondiDomanda(QMessageBox::StandardButton b, QString* testo) {
    // The handler runs later, once the box is up, so it copies `b` and the pointer; the caller's
    // string must still exist then.
    test::suModale<QMessageBox>([b, testo](QMessageBox* m) {
        *testo = m->windowTitle() + "|" + m->text() + "|" + test::titoloTagliato(m);
        m->button(b)->click();
    });
}

}  // namespace

class ReducedTest : public QObject {
    Q_OBJECT
private slots:
    // Both commands must lead to the same editor: the second finds the open window instead of
    // adding a child to the main window.
    void menuAndToolbarOpenOneEditor() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        w.azione(cmd::UtilitaEditorRidotti)->trigger();
        auto* e = w.findChild<RidottiWindow*>();
        QVERIFY(e);
        QCOMPARE(e->windowTitle(), QString("Ridotti personali   ...Nome sistema = rklb0"));
        w.azione(cmd::BarRidotti)->trigger();
        QCOMPARE(w.findChildren<RidottiWindow*>().size(), 1);
        w.close();
    }

    void columnsByClicksAndKeysSavedAndReopened() {
        test::GuiSession g;
        RidottiWindow e(*g.s);
        e.show();
        e.tasto(RidottiWindow::Inserisci)->click();
        for (int n : {1, 2, 3, 4, 5, 6}) clicca(e.tavola(), n);
        clicca(e.tavola(), 7);  // a seventh is refused
        // With six already chosen, neither the seventh left click nor this right click may change
        // the count.
        clicca(e.tavola(), 8, Qt::RightButton);
        QCOMPARE(e.scelti(), 6);
        e.tasto(RidottiWindow::Conferma)->click();
        QCOMPARE(e.elenco()->text(0, 1), QString("Numero colonne = 1"));
        QCOMPARE(e.elenco()->text(1, 1), QString("   1     2     3     4     5     6    "));

        // The second column by keys: Space chooses and moves on.
        e.tasto(RidottiWindow::Inserisci)->click();
        // Confirming cleared the grid, so the new column starts with nothing chosen.
        QCOMPARE(e.scelti(), 0);
        e.tavola()->setCurrentCell(0, 0);
        QTest::keyClick(e.tavola(), Qt::Key_Space);
        QTest::keyClick(e.tavola(), Qt::Key_Plus);
        e.tavola()->setCurrentCell(0, 6);
        for (const char* k : {"s", "S", "+"}) QTest::keyClicks(e.tavola(), k);
        // Space took 1 and stepped on to 2, which plus took; from cell (0, 6) the three keys took
        // 7, 8 and 9. That makes five, one short of a column.
        QCOMPARE(e.scelti(), 5);
        QString testo;
        test::rispondiAvviso(2, &testo);
        e.tasto(RidottiWindow::Conferma)->click();
        QVERIFY(testo.contains("Ai evidenziato =  5"));
        QVERIFY(e.tasto(RidottiWindow::Conferma)->isEnabled());  // still editing
        // The refused confirmation left both the choices and the current cell alone. The last key
        // had stepped from 9 to 10, so Space completes the six without moving the cursor.
        QTest::keyClick(e.tavola(), Qt::Key_Space);              // the 10
        QTest::keyClick(e.tavola(), Qt::Key_Return);
        QCOMPARE(e.colonne().size(), std::size_t(2));
        // The columns 1-6 and 1, 2, 7, 8, 9, 10 use ten different numbers; only 1 and 2 stand in
        // both, hence the 2 below.
        QCOMPARE(e.numeriInGioco()->text(), QString("10"));
        QCOMPARE(e.numeriCapogiochi()->text(), QString("2"));

        e.garanzia(3)->click();
        e.tasto(RidottiWindow::Salva)->click();
        QVERIFY(!e.modificato());
        // The header holds 2 columns, 10 numbers, 2 shared by both columns and guarantee 3, closed
        // by an asterisk. Each number takes three characters, a blank and two left-aligned places,
        // so a row ending in 6 has a trailing blank and one ending in 10 has none.
        QCOMPARE(
            test::readFile(g.s->dati.resolve("ridotti\\rklb0.rid")),
            std::string(
                " 2 \r\n 10 \r\n 2 \r\n 3 \r\n*\r\n 1  2  3  4  5  6 \r\n 1  2  7  8  9  10\r\n"));

        RidottiWindow f(*g.s);
        // rklb0.rid now exists, so a new editor proposes the next free name.
        QCOMPARE(f.nome(), std::string("rklb1"));
        QVERIFY(f.carica("rklb0.rid"));
        QCOMPARE(f.colonne(), e.colonne());
        QVERIFY(f.garanzia(3)->isChecked());
        QVERIFY(!f.modificato());

        // Deleting the first of two renumbers the list.
        f.elenco()->setCurrentCell(1, 1);
        f.tasto(RidottiWindow::Elimina)->click();
        QCOMPARE(f.elenco()->text(0, 1), QString("Numero colonne = 1"));
        // Row 0 is the heading, so row 1 was the first column; the one left, formerly second, now
        // carries number 1.
        QCOMPARE(f.elenco()->text(1, 0), QString(" 1"));
        QVERIFY(f.modificato());
        test::rispondiAvviso(2);  // do not save
        f.close();
    }

    // A save whose file is in place though the folder's flush then failed is
    // a save: the editor is no longer modified and the box, titled so, says
    // what the disk did; a full disk keeps the work modified and says it
    // was not saved.
    void aFileInPlaceAfterTheDisksErrorIsSaved() {
        test::GuiSession g;
        // A failed QVERIFY returns from the test at once; the destructor still clears the fault,
        // which would otherwise reach the tests that follow.
        struct Pulizia {
            ~Pulizia() { setTestFault({}); }
        } pulizia;
        RidottiWindow e(*g.s);
        e.show();
        e.tasto(RidottiWindow::Inserisci)->click();
        for (int n : {1, 2, 3, 4, 5, 6}) clicca(e.tavola(), n);
        e.tasto(RidottiWindow::Conferma)->click();
        QVERIFY(e.modificato());

        setTestFault({TestFault::Tipo::DiscoPieno, "rklb0.rid"});
        {
            // Each save gets its own collector in its own block, so the title list compared below
            // holds the boxes of that save alone.
            test::Conferme boxes;
            QVERIFY(!e.salva());
            QCOMPARE(boxes.titoli, QStringList{" Errore Scrittura:"});
            QVERIFY2(boxes.testi.contains(QString::fromUtf8("il disco è pieno")),
                     qPrintable(boxes.testi));
            QVERIFY2(boxes.testi.contains(QString::fromUtf8("Il sistema non è stato salvato.")),
                     qPrintable(boxes.testi));
        }
        // The column survives the failed save, so the second attempt below needs no new input.
        QVERIFY(e.modificato());
        QVERIFY(!fs::exists(g.s->dati.resolve("ridotti\\rklb0.rid")));

        setTestFault({TestFault::Tipo::CartellaNonSalvata, "rklb0.rid"});
        {
            test::Conferme boxes;
            QVERIFY(e.salva());
            QCOMPARE(boxes.titoli, QStringList{"Sistema salvato:"});
            QVERIFY2(boxes.testi.contains(QString::fromUtf8(
                         "Il file ridotti\\rklb0.rid è stato scritto, ma il disco")),
                     qPrintable(boxes.testi));
            QVERIFY2(!boxes.testi.contains("non è stato salvato"), qPrintable(boxes.testi));
        }
        QVERIFY(!e.modificato());
        QVERIFY(fs::exists(g.s->dati.resolve("ridotti\\rklb0.rid")));
    }

    void closingAsksAndADamagedFileIsNamed() {
        test::GuiSession g;
        RidottiWindow e(*g.s);
        e.show();
        // Choosing a guarantee is enough to mark the system modified, even without columns.
        e.garanzia(4)->click();
        QString testo;
        test::rispondiAvviso(3, &testo);  // Annulla
        QVERIFY(!e.close());
        QVERIFY(testo.contains("Salvare le modifiche"));
        QVERIFY(e.isVisible());
        test::rispondiAvviso(1);  // Sì: saves an empty system, then closes
        QVERIFY(e.close());
        // No columns gives three zeros, but the chosen guarantee 4 is still written.
        QCOMPARE(test::readFile(g.s->dati.resolve("ridotti\\rklb0.rid")),
                 std::string(" 0 \r\n 0 \r\n 0 \r\n 4 \r\n*\r\n"));

        test::writeFile(g.s->dati.resolve("ridotti\\Rotto.rid"),
                        " 1 \r\n 6 \r\n 6 \r\n 5 \r\n*\r\n 1 2 3 4 5 95\r\n");
        RidottiWindow f(*g.s);
        // Emptied so that the text of the earlier question cannot satisfy the check below.
        testo.clear();
        test::rispondiAvviso(2, &testo);
        QVERIFY(!f.carica("rotto.rid"));
        // The file was written as Rotto.rid; the message names it as the caller spelled it.
        QVERIFY(testo.contains("ridotti\\rotto.rid"));
        QVERIFY(f.colonne().empty());
    }

    void firstSaveAfterAnImportAsksBeforeOverwriting() {
        test::GuiSession g;
        test::writeFile(g.s->dati.resolve("klb\\sis.qdf"),
                        " 0  0  0  0  0  0  0  0  1  0  0  0  0  0  0  0  0  0  0  0 \r\n" +
                            test::previsioneNulla());
        test::writeFile(g.s->dati.resolve("klb\\sis.cna"), " 1 11 21 31 41 51\r\n");
        test::writeFile(g.s->dati.resolve("ridotti\\sis.rid"), "vecchio");
        RidottiWindow e(*g.s);
        installaFinestreEntroLoSchermo(&e);  // as the program's main window does
        QVERIFY(e.carica("sis.cna"));
        // An import counts as unsaved work, since its columns are not yet in a .rid file.
        QVERIFY(e.modificato());
        QString testo;
        rispondiDomanda(QMessageBox::No, &testo);
        e.tasto(RidottiWindow::Salva)->click();
        QVERIFY(testo.contains("File gia esistente  = sis"));
        QVERIFY2(testo.endsWith('|'), qPrintable(testo));  // as wide as its title
        QCOMPARE(test::readFile(g.s->dati.resolve("ridotti\\sis.rid")), std::string("vecchio"));
        QVERIFY(e.modificato());
        // An answer serves one box only, so the second save needs its own.
        rispondiDomanda(QMessageBox::Yes, &testo);
        e.tasto(RidottiWindow::Salva)->click();
        QVERIFY(!e.modificato());
        // The imported row had single blanks; the saved one has the three-character layout, with
        // two blanks after the 1.
        QVERIFY(test::readFile(g.s->dati.resolve("ridotti\\sis.rid")).find(" 1  11 21 31 41 51") !=
                std::string::npos);
    }

    void browserListsFilesAndHandsBackTheChosenOne() {
        test::GuiSession g;
        test::writeFile(g.s->dati.resolve("ridotti\\SISTEMA.RID"),
                        " 1 \r\n 6 \r\n 6 \r\n 2 \r\n*\r\n 1  2  3  4  5  6 \r\n");
        test::writeFile(
            g.s->dati.resolve("ridotti\\altro.rid"),
            " 2 \r\n 10 \r\n 2 \r\n 3 \r\n*\r\n 1  2  3  4  5  6 \r\n 1  2  7  8  9  10\r\n");
        test::writeFile(g.s->dati.resolve("ridotti\\testa.rid"), " 1 \r\n 6 \r\n 6 \r\n 2 \r\n");
        test::writeFile(g.s->dati.resolve("ridotti\\note.txt"), "x");
        GestRidottiPDialog d(*g.s);
        // One heading and two systems: testa.rid, which stops before the asterisk and the columns,
        // and note.txt are left out.
        QCOMPARE(d.griglia()->rowCount(), 3);
        QCOMPARE(d.griglia()->text(0, 1), QString("Garanzia di vincita"));
        QCOMPARE(d.griglia()->text(1, 4), QString("altro.rid"));
        QCOMPARE(d.griglia()->text(1, 0), QString(" 10"));
        QCOMPARE(d.griglia()->text(1, 1), QString(" 3"));
        QCOMPARE(d.griglia()->text(1, 2), QString(" 2"));
        QCOMPARE(d.griglia()->text(1, 3), QString(" 2"));
        QCOMPARE(d.griglia()->text(2, 4), QString("sistema.rid"));
        d.griglia()->setCurrentCell(2, 1);
        QCOMPARE(d.testo()->text(), QString("sistema.rid"));
        d.bottoneApri()->click();
        // The list and the text field show the name in lower case, but the caller gets the
        // spelling on disk, which matters where file names are case-sensitive.
        QCOMPARE(d.nomeOrigine, std::string("SISTEMA.RID"));

        GestRidottiPDialog a(*g.s);
        a.bottoneAnnulla()->click();
        QCOMPARE(a.nomeOrigine, std::string());
    }
};

KLB_GUI_TEST_MAIN(ReducedTest)
#include "reduced.moc"
