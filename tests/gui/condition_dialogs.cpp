/*
 * Drives the condition windows through a menu action, the opener and a panel cell, then checks
 * what they left in the session's tables. Opening a window returns only once it has closed, so a
 * test first registers its clicks with suFinestra and then makes the opening call. The clicks run
 * inside the window's event loop and must end by closing it. Message boxes block in the same way,
 * so rispondiAvviso is armed before the press that raises one. Locals captured by reference carry
 * the results out to the assertions that follow.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/conditions/ValueConditionDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/AvvisoDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Runs `azione` on the condition window the opener is about to show, once
// it is on screen; the window must be closed by `azione`.
template <class F>
void suFinestra(F azione) {
    osservaFinestraCondizione = [azione](QDialog* d) {
        osservaFinestraCondizione = nullptr;
        // The zero timer puts the action off until the window's event loop runs; called directly,
        // it would act before the window is shown. With `d` as context, the timer is dropped if
        // the window is destroyed first.
        QTimer::singleShot(0, d, [d, azione] { azione(d); });
    };
}
// Answers the next message box with button `b` (1 yes, 2 no).
void rispondiAvviso(int b) {
    // Returns at once; the search runs later, from the event loop that the message box spins while
    // it waits. So it must be called before the step that opens the box, not after it.
    QTimer::singleShot(0, [b] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<AvvisoDialog*>(t); a && a->isVisible()) {
                a->bottone(b)->click();
                return;
            }
        // With no box visible yet, another pass is queued, and this repeats until one turns up.
        rispondiAvviso(b);
    });
}
}  // namespace

// In each test the session is declared before the MainWindow built on it, so it is destroyed after
// the window that uses it.
class ConditionDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void menuOpensOnItsIndexAndOkKeepsMarks() {
        test::GuiSession g;
        MainWindow w(*g.s);
        // Any value but 1 would do: index 3 would open on row 2, so finding row 0 shows that the
        // menu item overwrote it.
        g.s->condizioni.IndiceCondizione = 3;
        int riga = -1;
        suFinestra([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            QVERIFY(v);
            riga = v->rigaCorrente();
            // Every empty sub-condition shows ticked while the window is open.
            QVERIFY(v->attivazione(0)->isChecked());
            const auto cella = v->cellaDelValore(100);
            v->premiCella(cella.first, cella.second, Qt::LeftButton);
            v->premiOK();
        });
        w.azione(cmd::CondizioniSomma)->trigger();
        QCOMPARE(riga, 0);  // the menu stores 1
        // Rows count from 0 and tables from 1: row 0 is StatoCondSomme[1] with activation entry
        // 111, row 1 has entry 112.
        QCOMPARE(int(g.s->condizioni.StatoCondSomme[1][100]), 1);
        QCOMPARE(int(g.s->condizioni.CondAttiva[111]), 1);
        QCOMPARE(int(g.s->condizioni.CondAttiva[112]), 0);  // still empty: off again
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
    }

    void annullaRestoresEverything() {
        test::GuiSession g;
        MainWindow w(*g.s);
        g.s->condizioni.StatoCondSomme[2][40] = 2;
        g.s->condizioni.LivelliCondValore[12] = 3;
        // A copy by value, because a reference would follow the window's edits and compare equal
        // to itself.
        const TabelleCondizioni prima = g.s->condizioni;
        suFinestra([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            v->scegliRiga(1);
            v->comConRec(5)->click();  // "T"
            v->bottone(3)->click();    // " Azzera condizione "
            v->comConRec(5)->click();
            v->premiAnnulla();
        });
        // The result tells that a window was opened, not that it was confirmed: it is true
        // although the action cancels.
        QVERIFY(apriFinestraCondizione(w, "CondizioneDue", 1));
        QCOMPARE(g.s->condizioni.StatoCondSomme, prima.StatoCondSomme);
        QCOMPARE(g.s->condizioni.LivelliCondValore, prima.LivelliCondValore);
        QCOMPARE(g.s->condizioni.CondAttiva, prima.CondAttiva);
    }

    void recoveryWithoutLevelAsksAndYesKeepsTheWindowOpen() {
        test::GuiSession g;
        MainWindow w(*g.s);
        int risposte = 0;
        suFinestra([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            v->comConRec(0)->click();  // "Recupero"
            QCOMPARE(v->modoMarcatura(), kModoRecupero);
            v->comConRec(0)->click();
            const auto c = v->cellaDelValore(200);
            v->comConRec(0)->click();
            // With the window in recovery mode, the left click stores 2 for sum 200, where a plain
            // one stores 1.
            v->premiCella(c.first, c.second, Qt::LeftButton);
            rispondiAvviso(1);
            v->premiOK();
            ++risposte;
            QVERIFY(v->isVisible());  // yes: the user adds the level
            QVERIFY(v->livelli()->isVisible());
            rispondiAvviso(2);
            v->premiOK();  // no: closes, the value stays in recovery without level
            ++risposte;
        });
        apriFinestraCondizione(w, "CondizioneDue", 1);
        // Two answers prove that the action ran to its end, since a failed check inside it returns
        // early and leaves the count lower.
        QCOMPARE(risposte, 2);
        QCOMPARE(int(g.s->condizioni.StatoCondSomme[1][200]), 2);
        QCOMPARE(g.s->condizioni.LivelliCondValore[11], 0);
    }

    void panelCellOpensTheSameWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QString nome;
        suFinestra([&](QDialog* d) {
            nome = d->objectName();
            static_cast<ConditionDialog*>(d)->premiAnnulla();
        });
        ConditionsPanel::istanza(w)->clicCella(1, 8, 1);
        QCOMPARE(nome, QString("CondizioneDue"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output is included here; without it the test
// slots would have no meta-object code.
QTEST_MAIN(ConditionDialogsTest)
#include "condition_dialogs.moc"
