// The count-condition windows through the program: every opener reaches
// the right window on the right rows; counts are marked by keys, clicks,
// drags and level lists; "OK" keeps, "Annulla" restores, and an immediate
// development from a window keeps or drops its columns accordingly.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/archive/archive_file.h"
#include "core/base/textfile.h"
#include "core/conditions/values.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/conditions/CountConditionDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Returns the condition codes in row order, read from the window's own row descriptions. The
// openers test takes front() of the result, so a window passed there must have at least one row.
std::vector<int> codici(CountConditionDialog* d) {
    std::vector<int> v;
    for (const auto& r : d->descrizione().righe) v.push_back(r.codice);
    return v;
}
}  // namespace

// Each test builds its own session and main window. The handler that drives a condition window is
// armed with suFinestraCondizione before the command is triggered, because the results are read on
// the very next lines after the trigger. The handler therefore has to end the window itself with
// premiOK or premiAnnulla. QVERIFY and QCOMPARE return from the function they stand in, so inside
// a handler they end just the handler; what the window left in the tables is checked after the
// trigger, in the test body.
class CountConditionsTest : public QObject {
    Q_OBJECT
private slots:
    void everyOpenerReachesItsWindowOnItsRows() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        struct Caso {
            const char* key;
            const char* finestra;
            int primo;  // first row's code
            int riga;   // current row
        };
        // One window class serves several commands and differs by the codes it lists:
        // "ConBuconero" starts at code 1, 36 or 63 depending on the command. The object name alone
        // cannot tell these openers apart, so the first row's code is compared as well.
        const Caso casi[] = {
            {cmd::CondizioniResto, "CondResti", 100, 0},
            {cmd::CondizioniPari, "ConBuconero", 1, 0},
            {cmd::CondizioniVorticeInverso, "ConBuconero", 36, 0},
            {cmd::CondizioniConsecutiviTotMax, "ConBuconero", 63, 0},
            {cmd::CondizioniSimmetrie, "CondizSequenze", 9, 0},
            {cmd::CondizioniConsecutivitaPronostico, "CondizSequenze", 48, 0},
            {cmd::CondizioniSequenze, "CondizSequenze", 38, 0},
            {cmd::CondizioniGemelli, "CondizSola", 12, 0},
            {cmd::ElaborazioneCondizioniUno, "Sequele1", 1, 0},
            {cmd::BarSequele1, "Sequele1", 1, 0},
        };
        QString nome;
        int primo = -1, riga = -1;
        // Shared by the openers below. It copies what it needs into locals because the window is
        // cancelled at the end of the handler, and it cancels so that opening a window leaves no
        // edits behind for the next case.
        auto guarda = [&](CountConditionDialog* d) {
            QVERIFY(d);
            nome = d->objectName();
            primo = codici(d).front();
            riga = d->rigaCorrente();
            d->premiAnnulla();
        };
        for (const Caso& c : casi) {
            // Without this reset a command that opened nothing could pass on the name left by the
            // case before: two "ConBuconero" rows follow one another in the table.
            nome.clear();
            // Overwrites the index an earlier window may have left, so the row 0 expected below
            // does not come from the previous case.
            g.s->condizioni.IndiceCondizione = 99;
            test::suFinestraCondizione<CountConditionDialog>(guarda);
            w.azione(c.key)->trigger();
            QCOMPARE(nome, QString(c.finestra));
            QCOMPARE(primo, c.primo);
            QCOMPARE(riga, c.riga);
        }
        // A code opens its window on its own row (the check, the back-test).
        test::suFinestraCondizione<CountConditionDialog>(guarda);
        // The row follows from the code: this window starts at code 38 for the sequences, so code
        // 40 lands on row 40 - 38 = 2.
        QVERIFY(apriCondizionePerCodice(w, 40));
        QCOMPARE(nome, QString("CondizSequenze"));
        QCOMPARE(riga, 2);
        test::suFinestraCondizione<CountConditionDialog>(guarda);
        QVERIFY(apriCondizionePerCodice(w, 37));
        QCOMPARE(primo, 36);
        // F11 in the forecast window opens the structural window.
        nome.clear();
        test::suFinestraCondizione<CountConditionDialog>(guarda);
        // The key is sent as a bare release, with no press before it, so the shortcut has to act
        // on the release.
        QTest::keyRelease(PronosticoWindow::di(w), Qt::Key_F11);
        QCOMPARE(nome, QString("Sequele1"));
        // The panel's cells.
        struct Cella {
            int col, row;
            const char* finestra;
            int primo;
        };
        for (const Cella& c : {Cella{1, 3, "CondResti", 100}, Cella{1, 13, "ConBuconero", 36},
                               Cella{0, 12, "CondizSola", 12}, Cella{1, 6, "CondizSequenze", 38}}) {
            nome.clear();
            test::suFinestraCondizione<CountConditionDialog>(guarda);
            // The cells reach the same windows as the commands above; the first code again tells
            // apart the uses of a shared window, such as 36 for the cell in column 1, row 13.
            ConditionsPanel::istanza(w)->clicCella(c.col, c.row, 1);
            QCOMPARE(nome, QString(c.finestra));
            QCOMPARE(primo, c.primo);
        }
    }

    void parityPairKeysClicksDragsAndLevels() {
        test::GuiSession g;
        MainWindow w(*g.s);
        // This window edits the session's tables directly, so the handler can check t after each
        // action without pressing OK. Row 0 is code 36 and row 1 is code 37. The states are 0 for
        // off, 1 for accepted and 2 for recovery.
        TabelleCondizioni& t = g.s->condizioni;
        test::suFinestraCondizione<CountConditionDialog>([&](CountConditionDialog* d) {
            QVERIFY(d->attivazione(0)->isChecked());  // empty rows show in play
            QVERIFY(d->attivazione(1)->isChecked());
            // Here the grid column is the count plus one: column 3 on row 0 is
            // StatoCondStruttura[36][2].
            d->clic(0, 3, Qt::LeftButton);  // count 2 of "Vortice inverso"
            QCOMPARE(int(t.StatoCondStruttura[36][2]), 1);
            d->clic(0, 3, Qt::LeftButton);
            QCOMPARE(int(t.StatoCondStruttura[36][2]), 0);
            // Column 4 is count 3. The letter is lower case here and upper case further down, and
            // both must accept the count.
            d->grigliaValori()->setCurrentCell(0, 4);
            d->tasto('s');
            QCOMPARE(int(t.StatoCondStruttura[36][3]), 1);
            QCOMPARE(d->grigliaValori()->currentColumn(), 5);  // moved on
            // A level puts the count in recovery; "S" accepts it and drops it.
            d->scegliLivello(1, 4, 21);
            QCOMPARE(int(t.StatoCondStruttura[37][4]), 2);
            QCOMPARE(t.LivelliCondStruttura[37][4], 21);
            QCOMPARE(d->livello(1, 4)->currentText(), QString("AA"));
            d->grigliaValori()->setCurrentCell(1, 5);
            d->tasto('S');
            // Accepting a count also clears its level to 0, so table and level list must change
            // together. An accepted count with a level left over would disagree with the "----"
            // shown in the list.
            QCOMPARE(int(t.StatoCondStruttura[37][4]), 1);
            QCOMPARE(t.LivelliCondStruttura[37][4], 0);
            QCOMPARE(d->livello(1, 4)->currentText(), QString("----"));
            // "----" on an accepted count turns it off.
            d->scegliLivello(1, 4, 0);
            QCOMPARE(int(t.StatoCondStruttura[37][4]), 0);
            // A drag paints; the click that ends it, even after a move with
            // no button, changes nothing; the next one toggles.
            d->muovi(0, 6, Qt::LeftButton);
            QCOMPARE(int(t.StatoCondStruttura[36][5]), 1);
            // The move without a button leaves the marking mode at 10, so the click that follows
            // still counts as the end of the drag and count 5 stays accepted. Were the mode
            // dropped here, that click would toggle the count back to 0.
            d->muovi(0, 1, Qt::NoButton);
            QCOMPARE(d->modoMarcatura(), 10);
            d->clic(0, 6, Qt::LeftButton);
            QCOMPARE(int(t.StatoCondStruttura[36][5]), 1);
            d->clic(0, 6, Qt::LeftButton);
            QCOMPARE(int(t.StatoCondStruttura[36][5]), 0);
            d->muovi(1, 2, Qt::RightButton);  // already off: nothing
            QCOMPARE(int(t.StatoCondStruttura[37][1]), 0);
            // " Azzera condizione " on row 1 clears row 0 too.
            d->attivazione(0)->setChecked(false);
            QCOMPARE(int(t.CondAttiva[36]), 0);  // a box acts at once
            // Count 1 is marked on both rows, the second click being on row 1. Both marks must be
            // gone after the button, and row 0's box, unticked just above, must be ticked again.
            d->clic(0, 2, Qt::LeftButton);
            d->clic(1, 2, Qt::LeftButton);
            d->bottone(3)->click();
            QCOMPARE(int(t.StatoCondStruttura[36][1]), 0);
            QCOMPARE(int(t.StatoCondStruttura[37][1]), 0);
            QVERIFY(d->attivazione(0)->isChecked());
            // Leaves one mark on row 0 and none on row 1 before OK, which gives the two outcomes
            // checked after the trigger: code 36 in play, code 37 out of play although its box was
            // ticked when the window opened.
            d->clic(0, 4, Qt::LeftButton);
            d->premiOK();
        });
        w.azione(cmd::CondizioniVorticeInverso)->trigger();
        QCOMPARE(int(t.StatoCondStruttura[36][3]), 1);
        QCOMPARE(int(t.CondAttiva[36]), 1);
        QCOMPARE(int(t.CondAttiva[37]), 0);  // nothing marked: out of play
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
    }

    void structuralWindowWritesItsWorkingFlagsOnOk() {
        test::GuiSession g;
        MainWindow w(*g.s);
        TabelleCondizioni& t = g.s->condizioni;
        // Set before the window opens, so that OK has a recovery without level to ask about.
        t.StatoCondStruttura[12][3] = 2;  // "Gemelli" 3 in recovery without a level
        int domande = 0;
        // Unlike the parity window, this one edits a working copy, lavoro(). The session's tables
        // t keep their old values until OK, so checks inside the handler read the copy and the
        // final ones read t.
        test::suFinestraCondizione<CountConditionDialog>([&](CountConditionDialog* d) {
            GridWidget* gr = d->grigliaValori();
            QCOMPARE(gr->rowCount(), 28);
            QCOMPARE(gr->text(0, 8), QString("Attivo"));
            // Row 23 is code 45: "S" and "C" act on it, never on code 23.
            gr->setCurrentCell(22, 2);
            d->tasto('S');
            QCOMPARE(int(d->lavoro().StatoCondStruttura[45][1]), 1);
            QCOMPARE(gr->currentColumn(), 3);
            d->tasto('S');
            d->tasto('C');  // column 4: count 3 stays off
            QCOMPARE(int(d->lavoro().StatoCondStruttura[45][2]), 1);
            QCOMPARE(int(d->lavoro().StatoCondStruttura[45][3]), 0);
            QCOMPARE(int(d->lavoro().StatoCondStruttura[23][1]), 0);
            QCOMPARE(int(t.StatoCondStruttura[45][1]), 0);  // tables wait for OK
            // "R" toggles like a click; never a recovery.
            gr->setCurrentCell(0, 4);
            d->tasto('r');
            QCOMPARE(int(d->lavoro().StatoCondStruttura[1][3]), 1);
            // The activation column toggles the working flag only.
            d->clic(0, 8, Qt::LeftButton);
            QCOMPARE(gr->text(0, 8), QString("Disattiva"));
            QCOMPARE(int(t.CondAttiva[1]), 1);
            d->muovi(0, 8, Qt::LeftButton);  // a drag there changes nothing
            QCOMPARE(gr->text(0, 8), QString("Disattiva"));
            // The recovery without level: yes keeps the window open.
            test::rispondiAvviso(1);
            d->premiOK();
            // Counts the OK presses the handler got past. The value 2 checked after the trigger
            // shows that the handler ran to its end and did not stop at an earlier check.
            ++domande;
            QVERIFY(d->isVisible());
            test::rispondiAvviso(2);
            d->premiOK();
            ++domande;
        });
        w.azione(cmd::ElaborazioneCondizioniUno)->trigger();
        QCOMPARE(domande, 2);
        QCOMPARE(int(t.StatoCondStruttura[45][1]), 1);
        QCOMPARE(int(t.CondAttiva[45]), 1);
        QCOMPARE(int(t.StatoCondStruttura[1][3]), 1);
        // The mark and the activation are stored separately: code 1 keeps its count 3 while being
        // out of play, because the activation column was switched off by hand.
        QCOMPARE(int(t.CondAttiva[1]), 0);              // marked but switched off
        QCOMPARE(int(t.CondAttiva[2]), 0);              // empty: out of play
        QCOMPARE(int(t.StatoCondStruttura[12][3]), 2);  // kept, with its warning
    }

    void remaindersMarkAndKeepTheirRowLevel() {
        test::GuiSession g;
        MainWindow w(*g.s);
        TabelleCondizioni& t = g.s->condizioni;
        // The first index is the divisor and the second the remainder. In the statistics grid a
        // remainder sits one row lower than its value: [2][1] = 6 is read at row 2 and [3][2] = 8
        // at row 3.
        g.s->tabelleSviluppo.DistrSistemaResto[2][1] = 6;
        g.s->tabelleSviluppo.DistrSistemaResto[3][2] = 8;
        test::suFinestraCondizione<CountConditionDialog>([&](CountConditionDialog* d) {
            GridWidget* gr = d->grigliaValori();
            for (int r = 0; r < 8; ++r) QCOMPARE(gr->text(r, 12), QString("Attivo"));
            // Row r stands for divisor r + 2 and column c for remainder c - 1. Column 4 of "Diviso
            // 2" would be remainder 3, but a division by 2 leaves 0 or 1, so the click must not
            // set a state.
            d->clic(0, 4, Qt::LeftButton);  // value 3 of "Diviso 2": no remainder
            QCOMPARE(int(d->lavoro().StatoCondResti[0][3]), 0);
            gr->setCurrentCell(0, 2);
            d->tasto('S');  // the last remainder: the cursor stays
            QCOMPARE(gr->currentColumn(), 2);
            QCOMPARE(int(d->lavoro().StatoCondResti[0][1]), 1);
            // The right button takes an accepted cell to recovery and a recovery cell to off. From
            // off it gives a recovery, which the click on column 2 of row 1 further down relies
            // on.
            d->clic(0, 2, Qt::RightButton);  // accepted -> recovery
            QCOMPARE(int(d->lavoro().StatoCondResti[0][1]), 2);
            d->clic(0, 2, Qt::RightButton);  // -> off
            QCOMPARE(int(d->lavoro().StatoCondResti[0][1]), 0);
            gr->setCurrentCell(1, 1);
            d->tasto('R');
            QCOMPARE(int(d->lavoro().StatoCondResti[1][0]), 2);
            QCOMPARE(gr->currentColumn(), 2);
            // The level belongs to the whole row here, in LivelliCondValore[1], and not to one
            // cell. That is why accepting a cell of the row afterwards leaves the level at 3,
            // where the parity window would clear it.
            d->scegliLivello(1, 0, 3);
            QCOMPARE(int(d->lavoro().StatoCondResti[1][0]), 2);  // a level leaves the cells
            d->muovi(1, 1, Qt::LeftButton);  // a left drag accepts a recovery cell
            QCOMPARE(int(d->lavoro().StatoCondResti[1][0]), 1);
            QCOMPARE(d->lavoro().LivelliCondValore[1], 3);
            d->clic(1, 1, Qt::LeftButton);  // ends the drag: nothing
            QCOMPARE(int(d->lavoro().StatoCondResti[1][0]), 1);
            d->clic(1, 2, Qt::RightButton);
            // "Distr.Sistema" of the divisor, nothing beyond it.
            d->commutaStatistiche();
            GridWidget* st = d->grigliaStatistiche();
            QCOMPARE(st->rowCount(), 10);
            // Row 1 is left and entered again so that the row changes while the statistics are
            // already open; the figures must follow the current divisor.
            gr->setCurrentCell(2, 1);
            gr->setCurrentCell(1, 1);
            QCOMPARE(st->text(3, 0), QString("8"));
            // Divisor 3 has remainders 0 to 2, which fill rows 1 to 3, so row 4 must be empty. For
            // divisor 2 the first empty row is 3: the 8 shown before must not stay there.
            QVERIFY(st->text(4, 0).isEmpty());
            gr->setCurrentCell(0, 1);
            QCOMPARE(st->text(2, 0), QString("6"));
            QVERIFY(st->text(3, 0).isEmpty());
            QCOMPARE(d->frameStatistiche()->title(), QString("Diviso 2"));
            d->premiOK();
        });
        w.azione(cmd::CondizioniResto)->trigger();
        QCOMPARE(int(t.StatoCondResti[1][0]), 1);
        QCOMPARE(int(t.StatoCondResti[1][1]), 2);
        QCOMPARE(t.LivelliCondValore[1], 3);
        // The activation of row r is stored under code 100 + r. Row 1 has marks and is code 101;
        // row 0 was marked and cleared again, so OK puts code 100 out of play.
        QCOMPARE(int(t.CondAttiva[101]), 1);
        QCOMPARE(int(t.CondAttiva[100]), 0);  // nothing marked
    }

    void sequencesListLimitsAndBoxes() {
        test::GuiSession g;
        MainWindow w(*g.s);
        TabelleCondizioni& t = g.s->condizioni;
        t.StatoCondStruttura[39][1] = 2;  // second code: recovery without level
        t.CondAttiva[39] = 1;
        test::suFinestraCondizione<CountConditionDialog>([&](CountConditionDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Sequenze:"));
            // The grid shows the counts of one selected code, here 38 + 2 = 40. In this window the
            // column equals the count, with no offset: column 2 shows " 2" and column 3 is the
            // first one past the limit.
            d->selezionaCodice(2);  // "Sequenze tre": counts 0..2
            QCOMPARE(d->grigliaValori()->text(0, 3), QString("--"));
            QCOMPARE(d->grigliaValori()->text(0, 2), QString(" 2"));
            // Both the click and the drag aim past the last count of this code, and neither may
            // write a state into the table.
            d->clic(0, 4, Qt::LeftButton);
            d->muovi(0, 5, Qt::LeftButton);
            QCOMPARE(int(t.StatoCondStruttura[40][3]), 0);
            QCOMPARE(int(t.StatoCondStruttura[40][4]), 0);
            d->clic(0, 1, Qt::LeftButton);
            QCOMPARE(int(t.StatoCondStruttura[40][1]), 1);
            d->attivazione(3)->setChecked(false);  // "Sequenze quattro" off at once
            QCOMPARE(int(t.CondAttiva[41]), 0);
            d->selezionaCodice(0);
            // Back on the first code the grid must offer counts up to 6 again, so the dashes of
            // the shorter code may not remain.
            QCOMPARE(d->grigliaValori()->text(0, 6), QString(" 6"));
            // Code 39 holds a recovery without level. The current row is 0 at this point, so
            // finding row 1 after the refused OK shows that the window moved to the code in
            // question.
            test::rispondiAvviso(1);
            d->premiOK();
            QVERIFY(d->isVisible());
            QCOMPARE(d->rigaCorrente(), 1);  // shown on the code asked about
            d->premiAnnulla();
        });
        w.azione(cmd::CondizioniSequenze)->trigger();
        QCOMPARE(int(t.StatoCondStruttura[40][1]), 0);  // restored
        QCOMPARE(int(t.CondAttiva[41]), 0);
        QCOMPARE(int(t.CondAttiva[39]), 1);
        // The dashes row of a group of three selects its third code.
        test::suFinestraCondizione<CountConditionDialog>([&](CountConditionDialog* d) {
            // This group has three codes, so its fourth box is hidden. isVisibleTo asks about the
            // box relative to the dialog and does not depend on whether the dialog itself is on
            // screen.
            QVERIFY(!d->attivazione(3)->isVisibleTo(d));
            d->selezionaCodice(3);
            QCOMPARE(d->rigaCorrente(), 2);
            d->premiAnnulla();
        });
        w.azione(cmd::CondizioniSimmetrie)->trigger();
    }

    // With immediate calculation each edit develops the system; "OK" keeps
    // the columns, "Annulla" restores the tables and drops them.
    void twinsImmediateDevelopment() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 1;
        // Twelve numbers give 924 possible columns of six, few enough to count one by one below
        // and compare with the development.
        for (int k = 1; k <= 12; ++k)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(k)] = 1;
        MainWindow w(s);
        w.show();
        test::suFinestraCondizione<CountConditionDialog>([&](CountConditionDialog* d) {
            QVERIFY(d->framSviluppo()->isVisible());
            d->clic(0, 4, Qt::LeftButton);  // "Gemelli" 4
            QVERIFY(d->calcoloEseguito());
            // The run goes on while the event loop is served, so the test polls. It waits first
            // for columns to appear and then for the run to end; pressing OK earlier could keep a
            // partial number.
            QTRY_VERIFY_WITH_TIMEOUT(s.sistema.NumColonne > 0, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!d->calcoloInCorso(), 30000);
            d->premiOK();
        });
        w.azione(cmd::CondizioniGemelli)->trigger();
        // Counts the expected columns independently of the development. The loops build each
        // strictly ascending six out of 1 to 12 once, and the upper bounds 7 to 12 leave room for
        // the numbers still to come.
        std::int32_t attese = 0;
        ContestoValori ctx;
        for (int a = 1; a <= 7; ++a)
            for (int b = a + 1; b <= 8; ++b)
                for (int c = b + 1; c <= 9; ++c)
                    for (int d = c + 1; d <= 10; ++d)
                        for (int e = d + 1; e <= 11; ++e)
                            for (int f = e + 1; f <= 12; ++f) {
                                const Colonna col{std::uint8_t(a), std::uint8_t(b),
                                                  std::uint8_t(c), std::uint8_t(d),
                                                  std::uint8_t(e), std::uint8_t(f)};
                                attese += valoreCondizione(12, col, ctx) == 4;
                            }
        // Rules out a comparison of 0 with 0, which would pass even if nothing had been developed.
        QVERIFY(attese > 0);
        QCOMPARE(s.sistema.NumColonne, attese);
        QCOMPARE(int(s.condizioni.StatoCondStruttura[12][4]), 1);

        test::suFinestraCondizione<CountConditionDialog>([&](CountConditionDialog* d) {
            QVERIFY(d->framSviluppo()->isVisible());
            // Count 3 is accepted in addition to count 4, so the new run must find more columns
            // than before. NumColonne already holds the first result, so waiting for a value above
            // zero would not show that the new run had worked.
            d->clic(0, 3, Qt::LeftButton);
            QVERIFY(d->calcoloEseguito());
            QTRY_VERIFY_WITH_TIMEOUT(s.sistema.NumColonne > attese, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!d->calcoloInCorso(), 30000);
            d->premiAnnulla();
        });
        w.azione(cmd::CondizioniGemelli)->trigger();
        // Annulla drops the columns altogether: the number goes to 0 and not back to the first
        // result, while the mark on count 3 is undone.
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(int(s.condizioni.StatoCondStruttura[12][3]), 0);
    }

    // A developed system opens the statistics on the first row, with the
    // archive's figures and "Distr.Sistema".
    void structuralStatisticsOpenWithADevelopedSystem() {
        test::GuiSession g;
        Sessione& s = *g.s;
        QVERIFY(
            writeTextLines(s.dati.resolve(kFileSelezione),
                           {"02-04-06-08-10-120712-01-202001", "01-03-05-07-20-400713-02-202101"}));
        // The archive file is written directly, so the number of draws is set by hand to match its
        // two lines. The developed state and the system's distribution are set by hand as well; no
        // development runs in this test.
        s.archivio.NumColVincenti = 2;
        s.impostazioni.StatoSviluppo = 1;
        s.sistema.NumColonne = 5;
        s.tabelleSviluppo.DistrSistemaVarie[0][3] = 5;
        s.tabelleSviluppo.DistrSistemaVarie[13][3] = 4;
        MainWindow w(s);
        test::suFinestraCondizione<CountConditionDialog>([&](CountConditionDialog* d) {
            QVERIFY(d->frameStatistiche()->isVisible());
            QCOMPARE(d->frameStatistiche()->title(), QString("Pari"));
            GridWidget* st = d->grigliaStatistiche();
            // A value v is shown on row v + 1: the 5 stored for value 3 appears on row 4, and the
            // six even numbers of the first draw on row 7.
            QCOMPARE(st->text(4, 0), QString("5"));
            QCOMPARE(st->text(7, 2), QString("1"));     // six even numbers, once
            d->grigliaValori()->setCurrentCell(13, 1);  // "Ponte Passo n"
            QCOMPARE(d->frameStatistiche()->title(), QString("Ponte Passo n"));
            QCOMPARE(st->text(4, 2), QString("1"));  // 2 4 6 8 10 12: three bridges
            QCOMPARE(st->text(3, 2), QString("1"));  // 1 3 5 7 20 40: two
            QCOMPARE(st->text(4, 0), QString("4"));
            // The index counts from 1 while the grid rows count from 0, so row 13 is stored as 14.
            QCOMPARE(g.s->condizioni.IndiceCondizione, 14);
            // A heading click sorts the years down, the next one up; "Media"
            // stays last with its figures.
            GridWidget* anni = d->grigliaAnni();
            // One heading row, the years 2020 and 2021, and the closing "Media" row. Sorting must
            // move just the two year rows.
            QCOMPARE(anni->rowCount(), 4);
            // The signal is emitted directly, which stands for a press on the heading cell without
            // needing its position on screen.
            emit anni->cellPressed(0, 0, Qt::LeftButton);
            QCOMPARE(anni->text(1, 0), QString("2021"));
            QCOMPARE(anni->text(3, 0), QString("Media"));
            // One occurrence over two years gives 1 / 2, written "0,50" with a decimal comma.
            QCOMPARE(anni->text(3, 4), QString("0,50"));
            emit anni->cellPressed(0, 0, Qt::LeftButton);
            QCOMPARE(anni->text(1, 0), QString("2020"));
            QCOMPARE(anni->text(3, 0), QString("Media"));
            d->premiAnnulla();
        });
        w.azione(cmd::ElaborazioneCondizioniUno)->trigger();
    }

    void screenshot() {
        // Saved only on request: KLB_SCREENSHOTS=<folder>.
        if (qgetenv("KLB_SCREENSHOTS").isEmpty()) QSKIP("no screenshot requested");
        test::GuiSession g;
        g.s->impostazioni.CalcoloLibero = 1;
        QVERIFY(
            writeTextLines(g.s->dati.resolve(kFileSelezione),
                           {"01-02-03-04-05-060712-01-202001", "03-11-25-40-62-880713-02-202001"}));
        g.s->archivio.NumColVincenti = 2;
        // One accepted count and one recovery with level 3, so that the picture of the structural
        // window shows both kinds of mark.
        g.s->condizioni.StatoCondStruttura[1][3] = 1;
        g.s->condizioni.StatoCondStruttura[2][2] = 2;
        g.s->condizioni.LivelliCondStruttura[2][2] = 3;
        MainWindow w(*g.s);
        for (const char* k :
             {cmd::ElaborazioneCondizioniUno, cmd::CondizioniResto, cmd::CondizioniPari,
              cmd::CondizioniSequenze, cmd::CondizioniGemelli}) {
            test::suFinestraCondizione<CountConditionDialog>([&, k](CountConditionDialog* d) {
                d->commutaStatistiche();
                // Gives the event loop time to lay out and paint the statistics just switched on
                // before the window is captured.
                QTest::qWait(100);
                // The file name is the part of the command key after its first dot, so the
                // pictures are told apart by command and not by window.
                test::salvaSchermata(*d,
                                     (QString(k).section('.', 1) + ".png").toUtf8().constData());
                d->premiAnnulla();
            });
            w.azione(k)->trigger();
        }
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc has to be included after the
// class definition; without it the test's meta-object code would not be linked.
KLB_GUI_TEST_MAIN(CountConditionsTest)
#include "count_conditions.moc"
