/*
 * Drives the filter-column window the way a user does and then checks what it leaves in the
 * session. The window is modal, so a test first registers a callback, then opens the window by
 * menu, panel cell or condition code; the callback edits the sheet and closes it with OK or
 * "Annulla", and control returns to the test. Dialogs and warnings raised on top are answered by
 * callbacks registered in the same way, before the step that raises them. The results are read
 * from filtri.colonne, the play flag CondAttiva[0] and the developed columns in sistema. The list
 * manager and the equal-points dialog are also built directly, without the window.
 */
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/filters/ColonneFiltroWindow.h"
#include "gui/filters/FilterToolDialogs.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Accepts 2 or 3 points and leaves the other settings at their defaults; an imported row shows
// this as "23" in its third field.
ImpostazioniPresenze puntiDueTre() {
    ImpostazioniPresenze imp;
    imp.punti[2] = imp.punti[3] = 1;
    return imp;
}
}  // namespace

class FilterColumnsTest : public QObject {
    Q_OBJECT
private slots:
    void menuOpensTheWindowAndOkBuildsTheTables() {
        test::GuiSession g;
        MainWindow w(*g.s);
        // Set inside the callback and checked after the trigger: if the window never opened, the
        // checks in the callback would not run, and without this flag the test would still pass.
        bool visto = false;
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            QVERIFY(f);
            visto = true;
            // No filter column yet: shown in play.
            QVERIFY(f->attivazione()->isChecked());
            for (int n : {1, 2, 3}) f->commutaNumero(n);
            // The first argument picks the kind of count, 0 for points, and the second the value:
            // this accepts 2 points, read back below as ColFiltroPunti[1][2].
            f->commutaStato(0, 2);
            QCOMPARE(f->numeroNumeri()->text(), QString("3"));
            // Row 1 is the only one filled, so the group must land in row 2 and not in the
            // selected row 7; otherwise rows 2 to 6 would be a gap.
            f->selezionaRiga(7);  // written into the first free row
            f->aggiungiGruppo("Gemelli 3");
            QCOMPARE(f->rigaFoglio(), 2);
            f->scegliLivello(1, 1, 2);  // consecutives 1 in recovery at B
            QCOMPARE(f->foglio()[2].campo[1], std::string(" 33  "));
            f->bottone(1)->click();  // OK
        });
        w.azione(cmd::CondizioniColonneFiltroAnd)->trigger();
        QVERIFY(visto);
        const ColonneFiltro& t = g.s->filtri.colonne;
        // One more than the last row filled: rows 1 and 2 give 3. The tables are indexed by sheet
        // row, starting from 1.
        QCOMPARE(t.NumColFiltro, 3);
        QCOMPARE(int(t.ColFiltroNumeri[1][2]), 1);
        QCOMPARE(int(t.ColFiltroPunti[1][2]), 1);
        // A value in recovery is stored as 2, where a plainly accepted one is 1; its level, here 2
        // for B, goes into ColFiltroRecupero.
        QCOMPARE(int(t.ColFiltroConsecutivi[2][1]), 2);
        QCOMPARE(int(t.ColFiltroRecupero[2][1][1]), 2);
        QCOMPARE(int(g.s->condizioni.CondAttiva[0]), 1);
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
    }

    // With immediate calculation on, each edit develops the system with the
    // window's filter columns; "Annulla" then drops what was developed.
    void immediateDevelopmentFollowsTheEdits() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 1;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= 9; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        PronosticoWindow* fw = PronosticoWindow::di(w);
        QVERIFY(fw);
        // Keeps the event loop running until the calculation ends. Reading NumColonne straight
        // after an edit could still find the count from before it.
        auto attendi = [&](ColonneFiltroWindow* f) {
            QTRY_VERIFY_WITH_TIMEOUT(!f->calcoloInCorso(), 20000);
        };
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            QVERIFY(!f->framSviluppo()->isHidden());
            f->commutaNumero(1);
            f->commutaNumero(2);
            // With 0 the only points accepted, six numbers are chosen from the seven left: C(7, 6)
            // = 7 columns.
            f->commutaStato(0, 0);  // no 1 and no 2: the columns of 3..9
            attendi(f);
            QVERIFY(f->calcoliRichiesti() >= 1);
            QCOMPARE(s.sistema.NumColonne, 7);
            f->premiOK();
        });
        // Returns once the callback has closed the window, so the next line checks that OK kept
        // the columns already developed.
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
        QCOMPARE(s.sistema.NumColonne, 7);
        // A bound typed in the equal-points dialog develops again; its
        // "Annulla" drops the columns developed under the withdrawn bound.
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            bool visto = false;
            test::suDialogo<UgualiDialog>([&](UgualiDialog* u) {
                visto = true;
                u->casella(1, 0)->setFocus();
                QTest::keyClick(u->casella(1, 0),
                                Qt::Key_5);  // "05": at most 5 columns with 0 points
                // Both halves are needed: before the key has started a run nothing is in progress,
                // and the second half alone would hold at once.
                QTRY_VERIFY_WITH_TIMEOUT(f->calcoliRichiesti() >= 1 && !f->calcoloInCorso(), 20000);
                QVERIFY(!u->framSviluppo()->isHidden());
                // The bound limits how many filter columns may score 0 points. There is one filter
                // column, so at most 5 is met by each developed column and the count stays 7.
                QCOMPARE(s.sistema.NumColonne, 7);
                u->reject();
            });
            // The click returns after the dialog has been rejected, so the checks that follow see
            // the state after its "Annulla", with this window still open.
            f->comando(16)->click();
            QVERIFY(visto);
            QCOMPARE(s.sistema.NumColonne, 0);
            QCOMPARE(s.filtri.colonne.UgualiPuntiMax[0], kNessunLimite);
            f->premiOK();
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            f->commutaStato(0, 1);  // one of 1 and 2 allowed too
            attendi(f);
            // Neither 1 nor 2 gives C(7, 6) = 7 columns; exactly one of them gives 2 * C(7, 5) =
            // 42, so 49 in all.
            QCOMPARE(s.sistema.NumColonne,
                     7 + 2 * 21);  // the OK above kept no columns, this run made them
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
        QCOMPARE(s.sistema.NumColonne, 0);
        // The state for 1 point was switched on in the cancelled window only, so the stored table
        // must still have it off.
        QCOMPARE(int(s.filtri.colonne.ColFiltroPunti[1][1]), 0);
        s.sistema.SistemaModificato = 0;
    }

    // Under "Previsioni calcolo" nothing is developed: the distribution
    // counts the forecast's samples up to its estimate, under its captions.
    void forecastShowsItsDistribution() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 2;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= 9; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            QVERIFY(!f->framSviluppo()->isHidden());
            f->commutaNumero(1);
            f->commutaNumero(2);
            for (int v : {0, 1, 2}) f->commutaStato(0, v);  // every column passes: C(9, 6)
            QTRY_VERIFY_WITH_TIMEOUT(f->calcoliRichiesti() >= 1 && !f->calcoloInCorso(), 20000);
            QCOMPARE(s.risultatoPrevisione.TestoProgresso, 84);
            QCOMPARE(s.sistema.NumColonne, 0);
            f->comando(4)->click();
            GridWidget* d = f->grigliaStatistiche();
            // Row v + 1 of the grid holds the columns with v points. With 1 and 2 as the filter
            // numbers, out of nine in play, these are 7 with none, 42 with one and 35 with both:
            // 84 together.
            int somma = 0;
            for (int v = 0; v <= 6; ++v) somma += d->text(v + 1, 0).trimmed().toInt();
            QCOMPARE(somma, 84);
            QVERIFY(d->text(2, 0).trimmed().toInt() > 0);  // 1 point: half the columns
            // The filter column has two numbers, so 3 points cannot occur.
            QCOMPARE(d->text(4, 0).trimmed().toInt(), 0);  // 3 points: none
            QCOMPARE(f->frameStatistiche()->title(), QString("Previsioni sul sistema in corso:"));
            QCOMPARE(f->labSegno()->text(), QString("Previsioni 84"));
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
        // Opened again, the window shows the last forecast's count.
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            QCOMPARE(f->labSegno()->text(), QString("Previsioni 84"));
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
        s.sistema.SistemaModificato = 0;
    }

    // Clicking the heading reverses the order of the years, while the average row has to stay at
    // the bottom in both directions.
    void statisticsPerYearSortWithMediaLast() {
        test::GuiSession g;
        MainWindow w(*g.s);
        {
            // Binary mode writes the line ends exactly as given on every platform, and the
            // enclosing block closes the stream so that the draws are on disk before the window
            // reads them. Two draws fall in 2019 and one in 2020.
            std::ofstream a(g.s->dati.resolve("vrel\\archivio2.cna"), std::ios::binary);
            a << "01-02-03-04-05-060501-01-2019\r\n10-20-30-40-50-600502-01-2019\r\n"
                 "01-20-30-40-50-600503-01-2020\r\n";
        }
        g.s->archivio.NumColVincenti = 3;
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            for (int n : {1, 2}) f->commutaNumero(n);
            f->comando(9)->click();
            GridWidget* a = f->grigliaAnni();
            QCOMPARE(a->rowCount(), 4);  // heading, 2019, 2020, Media
            QCOMPARE(a->text(1, 0), QString("2019"));
            // Column v + 1 counts the draws with v points. In 2019 the draw 01 to 06 holds both 1
            // and 2, while the other holds neither, so 2 points occur once.
            QCOMPARE(a->text(1, 3), QString("1"));  // 2 points in 2019 once
            QCOMPARE(a->text(3, 0), QString("Media"));
            // The descending order is the telling case: compared as text, "Media" comes after the
            // digits, so a plain sort would move it to the first row here, yet leave it last in
            // ascending order.
            emit a->cellPressed(0, 0, Qt::LeftButton);  // years descending
            QCOMPARE(a->text(1, 0), QString("2020"));
            QCOMPARE(a->text(3, 0), QString("Media"));
            emit a->cellPressed(0, 0, Qt::LeftButton);
            QCOMPARE(a->text(1, 0), QString("2019"));
            QCOMPARE(a->text(3, 0), QString("Media"));
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
    }

    // Empty draws in the selection: counted in "Usciti" (no point scored)
    // and in no year, and "Media" is "Usciti" over the years.
    void yearRowsAddUpToUscitiWithEmptyDraws() {
        test::GuiSession g;
        test::selezioneDaFixture(*g.s, "vuote.cna");  // 14 draws over 3 years, 2 empty
        MainWindow w(*g.s);
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            for (int n : {8, 9, 74}) f->commutaNumero(n);
            f->comando(9)->click();
            GridWidget* st = f->grigliaStatistiche();
            QCOMPARE(test::anniDiscordanti(st, f->grigliaAnni(), 7, 2), QString());
            int usciti = 0;
            // The sum has to start from 0 points, because that is the row where the empty draws
            // are counted.
            for (int v = 0; v <= 6; ++v) usciti += st->text(v + 1, 2).trimmed().toInt();
            QCOMPARE(usciti, 16);
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
    }

    void keysMarkNumbersAndCounts() {
        test::GuiSession g;
        MainWindow w(*g.s);
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            GridWidget* q = f->quadrante();
            // Ten numbers to a row: row 8, column 9 is 8 * 10 + 9 + 1 = 90. It is the last cell,
            // so the move after the key has to wrap round to 1.
            q->setCurrentCell(8, 9);  // 90
            QTest::keyClick(q, Qt::Key_S);
            QCOMPARE(int(f->colonnaCorrente().numeri[90]), 1);
            QCOMPARE(q->currentRow(), 0);  // on to 1
            QCOMPARE(q->currentColumn(), 0);
            // Each key acts on the cell the previous one moved to: plus marks 1 and goes on to 2,
            // where minus finds nothing to clear.
            QTest::keyClick(q, Qt::Key_Plus);
            QTest::keyClick(q, Qt::Key_Minus);  // 2 was off: stays off
            QCOMPARE(int(f->colonnaCorrente().numeri[1]), 1);
            QCOMPARE(int(f->colonnaCorrente().numeri[2]), 0);
            GridWidget* st = f->statoValori();
            // Points v sit in column v + 1, so column 1 is 0 points. Four keys, each moving one
            // cell on, end in column 5, and the accepted values 0 and 2 are written to the sheet
            // as "02".
            st->setCurrentCell(0, 1);
            QTest::keyClick(st, Qt::Key_S);  // points 0 accepted
            QTest::keyClick(st, Qt::Key_C);  // points 1 stays off
            QTest::keyClick(st, Qt::Key_R);  // points 2 toggled on
            QTest::keyClick(st, Qt::Key_X);  // other keys only move on
            QCOMPARE(st->currentColumn(), 5);
            QCOMPARE(f->foglio()[1].campo[2], std::string("02"));
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
    }

    // OK on an untouched sheet still builds the tables: no row is filled, so NumColFiltro becomes
    // 1. The window opens with the condition shown in play, so it is OK that has to clear the
    // flag.
    void okWithoutStatesTakesTheConditionOutOfPlay() {
        test::GuiSession g;
        MainWindow w(*g.s);
        test::suFinestraCondizione<ColonneFiltroWindow>(
            [&](ColonneFiltroWindow* f) { f->premiOK(); });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
        QCOMPARE(int(g.s->condizioni.CondAttiva[0]), 0);
        QCOMPARE(g.s->filtri.colonne.NumColFiltro, 1);
    }

    // One pass through the sheet's tools in which each step works on the rows left by the one
    // before, so their order matters. The final "Annulla" must undo everything in the session but
    // leaves the saved matrix on disk.
    void importSaveLoadDeleteReplaceAndAnnulla() {
        test::GuiSession g;
        MainWindow w(*g.s);
        {
            std::ofstream a(g.s->dati.resolve("vrel\\archivio2.cna"), std::ios::binary);
            a << "03-15-27-44-58-890501-01-2020\r\n01-02-03-04-05-060702-01-2020\r\n"
                 "10-20-30-40-50-600803-01-2020\r\n";
        }
        // Copies, not references: the comparisons at the end need the values from before the
        // window opened.
        const ColonneFiltro prima = g.s->filtri.colonne;
        const auto primaAttiva = g.s->condizioni.CondAttiva[0];
        const QString testo =
            QString::fromStdString((g.s->dati.resolve("klb") / "righe.txt").string());
        {
            std::ofstream t(testo.toStdString(), std::ios::binary);
            // Holds the awkward cases for the import: 5 appears twice and 91 is above 90, so the
            // first line gives 5, 12 and 7. The blank line takes no row, so 88 and 89 go directly
            // into the next one.
            t << "5 12 5 91 7\r\n\r\n88 89\r\n";
        }
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            QVERIFY(f->importaVincenti(0, 3, puntiDueTre()));
            QCOMPARE(f->ultimaRiga(), 3);
            // In the number field a space comes first, then two spaces follow a two-digit number
            // and four a one-digit number. The other rows checked here have the same layout.
            QCOMPARE(f->foglio()[1].campo[1], std::string(" 3    15  27  44  58  89  "));
            QVERIFY(f->salvaMatrice("prova"));
            // Emptying the sheet first proves that the rows checked next, numbers and accepted
            // points alike, come from the file.
            f->eliminaIntervallo(1, 3);
            QVERIFY(f->foglio()[1].vuota());
            QVERIFY(f->caricaMatrice("prova.cac"));
            QCOMPARE(f->ultimaRiga(), 3);
            QCOMPARE(f->foglio()[2].campo[2], std::string("23"));
            // Replace 3 by 4 in rows 1..2: row 2 (1 2 3 4 5 6) already holds 4.
            test::rispondiAvviso(2);
            // The refusal concerns row 2 alone: row 1 keeps its change from 3 to 4, while row 2
            // still has its 3, since a replacement would have put 4 there twice.
            f->sostituisci(0, 2, "3", "4");
            QCOMPARE(f->foglio()[1].campo[1], std::string(" 4    15  27  44  58  89  "));
            QVERIFY(f->foglio()[2].campo[1].find('3') != std::string::npos);
            // The range tool through its dialog: delete row 2.
            test::suDialogo<IntervalloDialog>([](IntervalloDialog* d) {
                d->campoDa()->setValue(2);
                d->campoA()->setValue(2);
                d->accept();
            });
            f->comando(13)->click();
            // Deleting closes the gap: the draw 10 to 60 moves from row 3 up to row 2, and row 3
            // becomes free.
            QCOMPARE(f->foglio()[2].campo[1], std::string(" 10  20  30  40  50  60  "));
            QVERIFY(f->foglio()[3].vuota());
            const ImpostazioniPresenze imp = puntiDueTre();
            // The import adds to the sheet and does not replace it: rows 1 and 2 are in use, so
            // the two lines of text go to rows 3 and 4.
            QVERIFY(f->importaTesto(testo, &imp));
            QCOMPARE(f->foglio()[3].campo[1], std::string(" 5    12  7    "));
            QCOMPARE(f->foglio()[4].campo[1], std::string(" 88  89  "));
            QCOMPARE(f->foglio()[4].campo[2], std::string("23"));
            QCOMPARE(f->ultimaRiga(), 4);
            // Switches the play flag to its opposite, so that "Annulla" has a changed flag to
            // discard as well as changed rows.
            f->attivazione()->setChecked(!f->attivazione()->isChecked());
            f->bottone(0)->click();  // Annulla
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
        QVERIFY(std::filesystem::exists(g.s->dati.resolve("andor\\prova.cac")));
        QCOMPARE(g.s->filtri.colonne, prima);
        QCOMPARE(g.s->condizioni.CondAttiva[0], primaAttiva);
    }

    void aToolDoesNotOpenAfterAGap() {
        test::GuiSession g;
        MainWindow w(*g.s);
        bool apertoStrumento = false;
        QString titolo;
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            // Fills rows 1 and 3 directly in the sheet and leaves row 2 empty, which is the gap
            // both the tool and OK must refuse.
            f->foglio()[1].campo[1] = " 1    ";
            f->foglio()[1].campo[2] = "1";
            f->foglio()[3].campo[1] = " 2    ";
            f->foglio()[3].campo[2] = "1";
            // Should stay unused. If the tool opened all the same, this would record it and close
            // it, so that the test fails on the flag instead of waiting on a modal dialog.
            test::suDialogo<IntervalloDialog>(
                [&](IntervalloDialog* d) {
                    apertoStrumento = true;
                    d->reject();
                },
                20);
            test::rispondiAvviso(2, nullptr, &titolo);
            f->comando(14)->click();
            // OK refuses the gap too and the window stays open.
            test::rispondiAvviso(2);
            f->premiOK();
            QVERIFY(f->isVisible());
            f->premiAnnulla();
        });
        apriFinestraCondizione(w, "ColonneFiltro", -1);
        QVERIFY(!apertoStrumento);
        QCOMPARE(titolo, QString("Colonna filtro mancante:"));
        // Still 0, because the refused OK built no tables; an accepted OK would have left at least
        // 1.
        QCOMPARE(g.s->filtri.colonne.NumColFiltro, 0);
    }

    void panelCellAndConditionCodeOpenTheWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        int aperte = 0;
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            aperte += f != nullptr;
            f->premiAnnulla();
        });
        // Returns when its window has been closed, so the second callback is registered only after
        // the first opening is over.
        ConditionsPanel::istanza(w)->clicCella(0, 2, 1);
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            aperte += f != nullptr;
            f->premiAnnulla();
        });
        // Code 0 is the filter-column condition, the same index as its flag in CondAttiva.
        QVERIFY(apriCondizionePerCodice(w, 0));
        QCOMPARE(aperte, 2);
    }

    void managerOfSystemsDeletesNothing() {
        test::GuiSession g;
        {
            std::ofstream c(g.s->dati.resolve("klb\\uno.cna"), std::ios::binary);
            c << "1  2  3  4  5  6  \r\n";
        }
        GestioneColFiltroDialog d(g.s->dati, g.s->impostazioni,
                                  GestioneColFiltroDialog::Elenco::Sistemi);
        QVERIFY(!d.bottoneElimina()->isEnabled());
        // Called directly, past the disabled button: the method itself must refuse to delete a
        // system.
        d.elimina();
        QVERIFY(std::filesystem::exists(g.s->dati.resolve("klb\\uno.cna")));
        QCOMPARE(d.lista()->text(0, 1), QString("uno"));
        d.apri();
        // The list shows the name without its extension, while scelto() returns the full file
        // name.
        QCOMPARE(d.scelto(), QString("uno.cna"));
    }

    // "Apri" is the default button, as in the other list dialogs: Enter in
    // the list opens the highlighted matrix.
    void managerOfMatricesDefaultsToApri() {
        test::GuiSession g;
        // An empty file is enough, since the test uses the name and never loads the matrix.
        test::writeFile(g.s->dati.resolve("andor\\uno.cac"), "");
        GestioneColFiltroDialog d(g.s->dati, g.s->impostazioni,
                                  GestioneColFiltroDialog::Elenco::Matrici);
        d.show();
        // Qt gives keyboard focus only within an active window, so setFocus on the list has to
        // wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* apri = d.findChild<QPushButton*>("CommApri");
        QVERIFY(apri && apri->isDefault());
        d.lista()->setFocus();
        QTest::keyClick(d.lista(), Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.scelto(), QString("uno.cac"));
    }

    // The dialog writes a typed bound into the table at once, before OK, so "Annulla" has to put
    // back the values found on opening. In casella the first index is 0 for minimums and 1 for
    // maximums, the second the points.
    void equalPointsAnnullaRestoresTheBounds() {
        test::GuiSession g;
        ColonneFiltro& t = g.s->filtri.colonne;
        t.UgualiPuntiMax[3] = 4;
        UgualiDialog d(t, g.s->impostazioni, {});
        QCOMPARE(d.casella(1, 0)->text(), QString("0"));  // no limit shows 0
        QCOMPARE(d.casella(1, 3)->text(), QString("4"));
        d.casella(0, 2)->setText("2");
        // The key is added after the "2" already set, making 25, and the table must show it
        // straight away.
        QTest::keyClick(d.casella(0, 2), Qt::Key_5);  // "25"
        QCOMPARE(t.UgualiPuntiMin[2], 25);
        test::rispondiAvviso(2);
        // The refused OK raises a warning, answered by the callback above, and leaves the dialog
        // unvalidated with 25 still in the table; the reject that follows takes it out.
        d.premiOK();  // 25 is above the insertable count 0
        QVERIFY(!d.convalidati());
        d.reject();
        QCOMPARE(t.UgualiPuntiMin[2], 0);
        // The box shows 0 for no limit, but the restored bound must be kNessunLimite again: a real
        // maximum of 0 would allow no filter column with 0 points.
        QCOMPARE(t.UgualiPuntiMax[0], kNessunLimite);
        QCOMPARE(t.UgualiPuntiMax[3], 4);
    }
};

KLB_GUI_TEST_MAIN(FilterColumnsTest)
#include "filter_columns.moc"
