/*
 * Exercises the condition windows end to end: marks, confirmation and cancelling, recovery levels,
 * immediate development, patterns, statistics and text export. A test prepares the session,
 * registers an action with suFinestraCondizione and then opens the window by menu, code or panel
 * cell, a call that returns once the action has closed the window. Within the action, checks see
 * the live window and the session together; after it, they see what "OK" or "Annulla" left behind.
 * Runs advance through the event loop, so tests wait for them with QTRY macros instead of reading
 * the result at once.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/archive/archive_file.h"
#include "core/base/textfile.h"
#include "core/conditions/values_sums.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/conditions/PatternConditionDialog.h"
#include "gui/conditions/ValueConditionDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// A session with immediate development on and numbers 1..n in play.
void immediato(Sessione& s, int n) {
    // Called before the MainWindow is built, so the window starts from these settings. The numbers
    // are indexed from 1 and entry 0 is left alone.
    s.impostazioni.CalcoloLibero = 1;
    s.impostazioni.TipoElaborazione = 1;
    for (int k = 1; k <= n; ++k) s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(k)] = 1;
}
}  // namespace

class ConditionDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void menuOpensOnItsIndexAndOkKeepsMarks() {
        test::GuiSession g;
        MainWindow w(*g.s);
        // A stale index that differs from the one the menu item stores, so that the row check
        // cannot pass by chance.
        g.s->condizioni.IndiceCondizione = 3;
        int riga = -1;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            QVERIFY(v);
            riga = v->rigaCorrente();
            // Every empty sub-condition shows ticked while the window is open.
            QVERIFY(v->attivazione(0)->isChecked());
            // The cell is looked up from the sum, which keeps the test free of the grid's layout.
            const auto cella = v->cellaDelValore(100);
            v->premiCella(cella.first, cella.second, Qt::LeftButton);
            v->premiOK();
        });
        w.azione(cmd::CondizioniSomma)->trigger();
        QCOMPARE(riga, 0);  // the menu stores 1
        QCOMPARE(int(g.s->condizioni.StatoCondSomme[1][100]), 1);
        QCOMPARE(int(g.s->condizioni.CondAttiva[111]), 1);
        // An empty sub-condition shows its tick only while the window is open; "OK" keeps the
        // activation just for row 0, which received a value.
        QCOMPARE(int(g.s->condizioni.CondAttiva[112]), 0);  // still empty: off again
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
    }

    void annullaRestoresEverything() {
        test::GuiSession g;
        MainWindow w(*g.s);
        g.s->condizioni.StatoCondSomme[2][40] = 2;
        g.s->condizioni.LivelliCondValore[12] = 3;
        // Taken before the window opens; both seeded values belong to row 1, the row the action
        // selects and clears, so "Annulla" has real data to bring back.
        const TabelleCondizioni prima = g.s->condizioni;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            v->scegliRiga(1);
            v->comConRec(5)->click();  // "T"
            v->bottone(3)->click();    // " Azzera condizione "
            v->comConRec(5)->click();
            v->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "CondizioneDue", 1));
        QCOMPARE(g.s->condizioni.StatoCondSomme, prima.StatoCondSomme);
        QCOMPARE(g.s->condizioni.LivelliCondValore, prima.LivelliCondValore);
        QCOMPARE(g.s->condizioni.CondAttiva, prima.CondAttiva);
    }

    void recoveryWithoutLevelAsksAndYesKeepsTheWindowOpen() {
        test::GuiSession g;
        MainWindow w(*g.s);
        int risposte = 0;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            v->comConRec(0)->click();  // "Recupero"
            QCOMPARE(v->modoMarcatura(), kModoRecupero);
            v->comConRec(0)->click();
            const auto c = v->cellaDelValore(200);
            // The mode is switched on again before the press, so that sum 200 becomes a recovery
            // value (2) and not an accepted one (1).
            v->comConRec(0)->click();
            v->premiCella(c.first, c.second, Qt::LeftButton);
            // Armed before premiOK, which blocks on the message box until a button is clicked.
            test::rispondiAvviso(1);
            v->premiOK();
            ++risposte;
            QVERIFY(v->isVisible());  // yes: the user adds the level
            QVERIFY(v->livelli()->isVisible());
            test::rispondiAvviso(2);
            v->premiOK();  // no: closes, the value stays in recovery without level
            ++risposte;
        });
        apriFinestraCondizione(w, "CondizioneDue", 1);
        QCOMPARE(risposte, 2);
        QCOMPARE(int(g.s->condizioni.StatoCondSomme[1][200]), 2);
        // Entry 11 belongs to row 0 as entry 12 belongs to row 1; 0 means that no level was given.
        QCOMPARE(g.s->condizioni.LivelliCondValore[11], 0);
    }

    // Each menu item opens its window on the row its number names; a code
    // opens its window on that code's row.
    void everyWindowOpensOnItsIndex() {
        test::GuiSession g;
        MainWindow w(*g.s);
        struct Caso {
            const char* key;
            int codice;
            const char* finestra;
            // Compared only after opening by code; the menu opening is checked against a plain 0.
            // For the sums, entry 111 is row 0, so code 113 gives row 2.
            int riga;  // from the menu, then from the code
        };
        const Caso casi[] = {
            {cmd::CondizioniSomma, 113, "CondizioneDue", 2},
            {cmd::CondizioniCasella, 124, "Condizioni3", 5},
            {cmd::CondizioniDistanza, 117, "CondizioniTre", 2},
            {cmd::CondizioniBaricentro, 126, "CondBaricentro", 1},
            {cmd::CondizioniPariDispari, 55, "CondizTre", 0},
            {cmd::CondizioniSequelePariDispari, 30, "SequeleDue", 0},
        };
        for (const Caso& c : casi) {
            QString nome;
            int riga = -1;
            // Serves both openings of a case: it records name and row, then cancels so that the
            // blocking call can return.
            auto guarda = [&](QDialog* d) {
                nome = d->objectName();
                auto* cd = static_cast<ConditionDialog*>(d);
                riga = cd->rigaCorrente();
                cd->premiAnnulla();
            };
            // A marker that no item here stores, so the check for 1 further down proves that the
            // menu wrote the index.
            g.s->condizioni.IndiceCondizione = 99;
            test::suFinestraCondizione(guarda);
            w.azione(c.key)->trigger();
            QCOMPARE(nome, QString(c.finestra));
            QCOMPARE(riga, 0);
            // These two windows are left out because their items need not store 1; the one for
            // sequences stores 23.
            if (nome != "CondizTre" && nome != "SequeleDue")
                QCOMPARE(g.s->condizioni.IndiceCondizione, 1);
            test::suFinestraCondizione(guarda);
            QVERIFY(apriCondizionePerCodice(w, c.codice));
            QCOMPARE(nome, QString(c.finestra));
            QCOMPARE(riga, c.riga);
        }
        // No action is registered here, so the call has to refuse the code without opening a
        // window that nobody would close.
        QVERIFY(!apriCondizionePerCodice(w, 200));
    }

    // With immediate calculation each edit develops the system on the
    // window's own bar; an edit during a run restarts it on the new
    // conditions, and "OK" during a run only stops it.
    void editsDuringAnImmediateRunRestartIt() {
        test::GuiSession g;
        Sessione& s = *g.s;
        immediato(s, 36);
        MainWindow w(s);
        w.show();
        QVERIFY(PronosticoWindow::di(w));
        bool chiusa = false;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            QVERIFY(v->framSviluppo()->isVisible());
            // Nothing has been developed yet, so the count starts at 0.
            QCOMPARE(v->labSegno()->text(), QString("Sistema 0"));
            // Rows of 100..120 accepted, then the run starts on the next move.
            for (int x = 100; x <= 120; ++x) {
                const auto c = v->cellaDelValore(x);
                v->premiCella(c.first, c.second, Qt::LeftButton);
            }
            // A mouse move with no button held is what starts the run. The 21 marks before it
            // therefore make one request, not 21, and the second batch of edits brings
            // calcoliRichiesti to 2.
            v->trascina(0, 0, Qt::NoButton);
            QVERIFY(v->calcoloInCorso());
            // The session holds 6 here for as long as this window's run lasts and goes back to 0
            // when it ends, as checked below.
            QCOMPARE(s.esecuzioneSviluppo.FinestraDiAvvio, std::uint8_t(6));
            // A second edit while it runs: only sums 100..110 stay.
            for (int x = 111; x <= 120; ++x) {
                const auto c = v->cellaDelValore(x);
                // The right button clears a mark: taking 111..120 away from 100..120 leaves
                // 100..110.
                v->premiCella(c.first, c.second, Qt::RightButton);
            }
            v->trascina(0, 0, Qt::NoButton);
            QCOMPARE(v->calcoliRichiesti(), 2);
            // The restarted run may already be over on a fast machine. "OK" would then close the
            // window instead of stopping a run, and the rest of the action would work on a closed
            // window.
            if (v->calcoloInCorso()) {
                v->premiOK();  // stops the run, the window stays
                QVERIFY(v->isVisible());
                // Stopping is a request that the run honours later, so the test keeps processing
                // events until it has ended.
                QTRY_VERIFY_WITH_TIMEOUT(!v->calcoloInCorso(), 30000);
                // Develop once more to the end.
                const auto c = v->cellaDelValore(111);
                // The stopped run left its columns incomplete. Setting and clearing 111 changes
                // nothing in the conditions but counts as an edit, so the next move develops the
                // system again.
                v->premiCella(c.first, c.second, Qt::LeftButton);
                v->premiCella(c.first, c.second, Qt::RightButton);
                v->trascina(0, 0, Qt::NoButton);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!v->calcoloInCorso(), 30000);
            QCOMPARE(v->pictCalcolo()->value(), v->pictCalcolo()->maximum());
            QCOMPARE(s.esecuzioneSviluppo.FinestraDiAvvio, std::uint8_t(0));
            QVERIFY(v->calcoloEseguito());
            // With no run in progress, "OK" closes the window this time.
            v->premiOK();
            chiusa = !v->isVisible();
        });
        w.azione(cmd::CondizioniSomma)->trigger();
        QVERIFY(chiusa);
        // The columns are those of the last edit: sums 100..110 of 1..36.
        std::int32_t attese = 0;
        // An independent count to compare with the developed columns. Each bound leaves room for
        // the larger numbers still to come: `a` stops at 31 so that 32..36 can follow. The loops
        // visit all C(36,6) = 1,947,792 combinations, and each sum in range adds 1.
        for (int a = 1; a <= 31; ++a)
            for (int b = a + 1; b <= 32; ++b)
                for (int c = b + 1; c <= 33; ++c)
                    for (int d = c + 1; d <= 34; ++d)
                        for (int e = d + 1; e <= 35; ++e)
                            for (int f = e + 1; f <= 36; ++f) {
                                const int somma = a + b + c + d + e + f;
                                attese += somma >= 100 && somma <= 110;
                            }
        QCOMPARE(s.sistema.NumColonne, attese);
        QCOMPARE(int(s.condizioni.StatoCondSomme[1][111]), 0);
    }

    // "Annulla" after an immediate development drops the developed columns.
    void annullaAfterARunDropsTheColumns() {
        test::GuiSession g;
        Sessione& s = *g.s;
        immediato(s, 10);
        MainWindow w(s);
        w.show();
        test::suFinestraCondizione([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            v->comConRec(5)->click();  // "T": every shown sum, then the run
            QTRY_VERIFY_WITH_TIMEOUT(!v->calcoloInCorso(), 30000);
            // Sums of six numbers out of 1..10 run from 21 to 45. With every one of them accepted
            // the condition excludes nothing, so all 210 combinations remain.
            QCOMPARE(s.sistema.NumColonne, 210);  // C(10,6)
            v->premiAnnulla();
        });
        w.azione(cmd::CondizioniSomma)->trigger();
        QCOMPARE(s.sistema.NumColonne, 0);
        // Sum 30 lies within 21..45, so "T" had marked it; 0 shows that cancelling undid the marks
        // as well as the columns.
        QCOMPARE(int(s.condizioni.StatoCondSomme[1][30]), 0);
    }

    // The pattern window edits a working copy: the tables change on "OK".
    void patternWindowWritesOnOk() {
        test::GuiSession g;
        MainWindow w(*g.s);
        test::suFinestraCondizione([&](QDialog* d) {
            auto* p = qobject_cast<PatternConditionDialog*>(d);
            QVERIFY(p);
            p->clicSchema(1, 1, Qt::LeftButton);  // either -> "D"
            QCOMPARE(p->grigliaSchemi()->text(1, 1), QString("D"));
            p->clicSchema(1, 1, Qt::LeftButton);  // "D" -> "P"
            QCOMPARE(p->grigliaSchemi()->text(1, 1), QString("P"));
            // Row 1 is used throughout: a plain click accepts value 2, while choosing level 4 for
            // value 3 puts that value in recovery. They end up as 1 and 2 in
            // StatoCondStruttura[52].
            p->clicValore(1, 2);
            p->scegliLivello(1, 3, 4);
            QCOMPARE(int(g.s->condizioni.StatoCondStruttura[52][2]), 0);  // not yet
            // The label spells out the row's six positions: the first is "P" after two clicks, and
            // the five still open to either show "-".
            QCOMPARE(p->labSeg()->text(), QString("P -  -  -  -  -"));
            p->premiOK();
        });
        w.azione(cmd::CondizioniPariDispari)->trigger();
        const TabelleCondizioni& t = g.s->condizioni;
        // Window row 1 is pattern 2 in the table, where "P" is stored as 1.
        QCOMPARE(int(t.PatternPariDispari[2][1]), 1);
        QCOMPARE(int(t.StatoCondStruttura[52][2]), 1);
        QCOMPARE(int(t.StatoCondStruttura[52][3]), 2);
        QCOMPARE(t.LivelliCondStruttura[52][3], 4);
        QCOMPARE(int(t.CondAttiva[52]), 1);
        // Entry 51 got no values, so confirming the window must not switch it on.
        QCOMPARE(int(t.CondAttiva[51]), 0);

        // A sequence entered and cancelled leaves the table as it was.
        TabelleCondizioni prima = g.s->condizioni;
        // Cancelling does not take back the index, so the expected copy receives it before the
        // tables are compared as a whole.
        prima.IndiceCondizione = 23;  // what the menu item stores
        test::suFinestraCondizione([&](QDialog* d) {
            auto* p = qobject_cast<PatternConditionDialog*>(d);
            p->tastoSchema(0, 1, 'P');
            p->tastoSchema(0, 2, 'D');
            QCOMPARE(p->grigliaSchemi()->text(0, 2), QString("D"));
            p->clicValore(0, 3);
            p->premiAnnulla();
        });
        w.azione(cmd::CondizioniSequelePariDispari)->trigger();
        QCOMPARE(g.s->condizioni, prima);
    }

    // The statistics panel shows the selection's figures for the current
    // row; an unreadable selection says so; the text export writes them.
    void statisticsPanelAndTextExport() {
        test::GuiSession g;
        Sessione& s = *g.s;
        // Two draws whose distances are easy to follow. The extreme ones are 6 - 1 = 5 and 88 - 3
        // = 85; divided by the five gaps between six numbers they give means of 1 and 17.
        QVERIFY(
            writeTextLines(s.dati.resolve(kFileSelezione),
                           {"01-02-03-04-05-060712-01-202001", "03-11-25-40-62-880713-02-202001"}));
        // Matches the two lines written above.
        s.archivio.NumColVincenti = 2;
        MainWindow w(s);
        const QString file = QString::fromStdString((s.dati.root() / "stat.txt").string());
        test::suFinestraCondizione([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            v->commutaStatistiche();
            QVERIFY(v->frameStatistiche()->isVisible());
            GridWidget* g3 = v->grigliaStatistiche();
            QCOMPARE(g3->rowCount(), 91);
            // The grid row equals the value it shows, so row 85 holds the figures for distance 85.
            QCOMPARE(g3->text(85, 1), QString("85"));  // extreme distance of the second draw
            QCOMPARE(g3->text(85, 2), QString(" 1"));
            QCOMPARE(g3->text(5, 4), QString(" 1"));  // 5 came out one draw before the last
            QVERIFY(g3->text(85, 0).isEmpty());       // "Distr.Sistema" waits for a refresh
            v->scegliRiga(3);                         // "Distanza Media": 1 and 17
            QCOMPARE(g3->text(17, 2), QString(" 1"));
            QCOMPARE(g3->text(85, 0), QString("0"));  // the distances' counts have no blank
            // The export ends in a message box, so its answer is armed first.
            test::rispondiAvviso(1);
            QVERIFY(v->esportaTesto(file));
            std::filesystem::remove(s.dati.resolve(kFileSelezione));
            // The file is gone, and changing row makes the window read it again. The error must
            // then show and the old figures must disappear, instead of staying as if they were
            // current.
            v->scegliRiga(0);
            QVERIFY(v->erroreStatistiche()->isVisible());
            QVERIFY(g3->text(85, 2).isEmpty());
            v->premiAnnulla();
        });
        w.azione(cmd::CondizioniDistanza)->trigger();
        const auto righe = readTextLines(file.toStdString());
        // The 94 lines fit three lines ahead of the grid's 91 rows, with the column headings at
        // index 3.
        QVERIFY(righe && righe->size() == 94);
        QVERIFY((*righe)[3].starts_with("Distr.Sistema   Val."));
    }

    void screenshot() {
        // Saved only on request: KLB_SCREENSHOT=<prefix>.
        const QByteArray out = qgetenv("KLB_SCREENSHOT");
        // QSKIP leaves the function, so without the variable no session or window is created.
        if (out.isEmpty()) QSKIP("no screenshot requested");
        test::GuiSession g;
        immediato(*g.s, 12);
        QVERIFY(
            writeTextLines(g.s->dati.resolve(kFileSelezione),
                           {"01-02-03-04-05-060712-01-202001", "03-11-25-40-62-880713-02-202001"}));
        g.s->archivio.NumColVincenti = 2;
        MainWindow w(*g.s);
        for (const char* k :
             {cmd::CondizioniSomma, cmd::CondizioniBaricentro, cmd::CondizioniPariDispari}) {
            test::suFinestraCondizione([&, k](QDialog* d) {
                auto* c = static_cast<ConditionDialog*>(d);
                c->commutaStatistiche();
                // Lets the event loop lay out and paint the statistics frame just opened; grabbing
                // at once could catch it half drawn.
                QTest::qWait(100);
                // The name is the prefix followed by the part of the command key after its first
                // dot, so the three pictures do not overwrite each other.
                d->grab().save(QString::fromLocal8Bit(out) + QString(k).section('.', 1) + ".png");
                c->premiAnnulla();
            });
            w.azione(k)->trigger();
        }
    }

    void panelCellOpensTheSameWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QString nome;
        test::suFinestraCondizione([&](QDialog* d) {
            nome = d->objectName();
            static_cast<ConditionDialog*>(d)->premiAnnulla();
        });
        // Row 8, column 1 is the cell of the sums, the same condition that the menu item opens.
        ConditionsPanel::istanza(w)->clicCella(1, 8, 1);
        QCOMPARE(nome, QString("CondizioneDue"));
    }
};

KLB_GUI_TEST_MAIN(ConditionDialogsTest)
#include "condition_dialogs.moc"
