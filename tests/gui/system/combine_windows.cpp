// "Confronta Colonne:" and "Unisci sistemi:": the menu opens them, a run
// ends in a saved system that F3 opens, "Annulla" and the replace question
// leave the files as they were, a running window refuses to close, and the
// current system is never touched.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/base/textfile.h"
#include "core/combine/combine.h"
#include "core/system/definition_file.h"
#include "core/system/sistemi_salvati.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/JobRunner.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ConfrontaColonneDialog.h"
#include "gui/system/SystemCommands.h"
#include "gui/system/UnisciColonneDialog.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Waits for the window's job and the signals it queued.
template <class D>
void attendi(D& d) {
    // Two steps are needed. The runner is waited for first, which blocks this thread, so signals
    // queued by the worker are still undelivered when it returns.
    d.runner()->attendi();
    // QTRY_VERIFY spins the event loop until the window has handled the end of the job. On a
    // timeout the macro returns from this helper alone, so the calling test records the failure
    // but runs on to its next line.
    QTRY_VERIFY(!d.inCorso());
}

// Gives the whole content of a file under the data root, so that a saved system can be compared
// before and after a run.
std::string leggi(const DataRoot& r, const std::string& f) { return test::readFile(r.resolve(f)); }

}  // namespace

// Qt Test runs the private slots one after another in the order declared. Each builds its own
// GuiSession and relies on starting without saved systems: the lists below are expected to hold
// exactly what the test itself has saved.
class CombineWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsOpenTheirWindows() {
        test::GuiSession g;
        MainWindow w(*g.s);
        for (const char* key : {cmd::UtilitaConfrontaColonne, cmd::UtilitaUnisciSistemi}) {
            QAction* a = w.azione(key);
            QVERIFY(a && a->isEnabled());
            QString titolo;
            bool chiuso = false;
            // The handler is set up before the trigger, because the trigger returns when the modal
            // dialog has ended. Without a handler waiting, nothing would reject the dialog and the
            // test would stay inside it.
            test::suDialogo<QDialog>([&](QDialog* d) {
                titolo = d->windowTitle();
                d->reject();
                chiuso = true;
            });
            a->trigger();
            QVERIFY(chiuso);
            // Wrapping one side in std::string makes this a comparison of characters. Two const
            // char* would be compared as addresses.
            QCOMPARE(titolo,
                     QString(key == std::string(cmd::UtilitaConfrontaColonne) ? "Confronta Colonne:"
                                                                              : "Unisci sistemi:"));
        }
    }

    void orEndToEndThenF3OpensTheResult() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        test::salvato(s.dati, "prova", test::casuali(1234, 90, 1));
        test::salvato(s.dati, "altro", test::casuali(10, 90, 2));
        // Name and column count are noted before the dialog is built, so the later comparison
        // covers its construction as well as both runs.
        const std::string nomePrima = s.sistema.NomeSistema;
        const auto caricatePrima = s.sistema.ColonneCaricate;

        ConfrontaColonneDialog d(s);
        // The two systems saved above are the whole list. An entry's text carries name and count
        // together, and findText matches it whole by default, so the spacing "prova   N° Colonne=
        // 1234" is part of what is checked here.
        QCOMPARE(d.sistema(0)->count(), 2);
        QVERIFY(d.sistema(0)->findText("prova   N° Colonne= 1234") >= 0);
        // On opening: "Confronta Colonne", both lists on the last system.
        QVERIFY(!d.puntiFrame()->isHidden());
        QCOMPARE(d.sistema(1)->currentText(), QString("prova   N° Colonne= 1234"));
        QCOMPARE(d.puntiA(3)->text(), QString("1234"));
        QCOMPARE(d.rangeA()->text(), QString("1234"));
        // The enum value serves as the combo box index, so the entries must stay in the order of
        // OperatoreCombina. An entry inserted in one and not in the other would select a different
        // operator without any error.
        d.operatore()->setCurrentIndex(static_cast<int>(OperatoreCombina::Sostituzione));
        QVERIFY(d.sistema(1)->isHidden());
        QVERIFY(!d.sostituzioneFrame()->isHidden());
        d.mostraSegni()->click();
        attendi(d);
        // Every column holds six different numbers, so the counts of the numbers 1 to 90 must add
        // up to 1234 * 6 = 7404. Row r belongs to number r, and a cell that is not a number would
        // add 0 and make the sum fall short.
        long long somma = 0;
        for (int r = 1; r <= 90; ++r) somma += d.segni()->item(r, 1)->text().toLongLong();
        QCOMPARE(somma, 1234LL * 6);

        d.operatore()->setCurrentIndex(static_cast<int>(OperatoreCombina::Or));
        d.sistema(1)->setCurrentIndex(d.sistema(1)->findText("altro   N° Colonne= 10"));
        d.destinazione()->setText("terzo");
        d.avvia()->click();
        // The run may already be over at this point, so a filled result box is accepted in place
        // of a running job.
        QVERIFY(d.inCorso() || !d.risultato(3)->text().isEmpty());
        attendi(d);
        // 1234 + 10 = 1244 holds because the two systems share no column; a shared one would count
        // once in the union. The leading space belongs to the displayed text.
        QCOMPARE(d.risultato(3)->text(), QString(" 1244"));
        QCOMPARE(d.risultato(5)->text(), QString(" 0"));
        // After a run the start button stays off until nuovoCalcolo is pressed, which makes the
        // window ready for another one.
        QVERIFY(!d.avvia()->isEnabled());
        QVERIFY(!d.nuovoCalcolo()->isHidden());
        QCOMPARE(s.sistema.NomeSistema, nomePrima);
        QCOMPARE(s.sistema.ColonneCaricate, caricatePrima);
        QVERIFY(d.sistema(0)->findText("terzo   N° Colonne= 1244") >= 0);
        test::salvaSchermata(d, "confronta_colonne.png");
        d.nuovoCalcolo()->click();
        QVERIFY(d.avvia()->isEnabled());

        // The result goes through the ordinary way of opening a system. This is the first step
        // that may change the session's current system, so it has to follow the comparisons with
        // nomePrima and caricatePrima.
        QVERIFY(apriSistemaConAvviso(w, "terzo"));
        QCOMPARE(s.sistema.ColonneCaricate, 1244);
        QCOMPARE(QString::fromStdString(s.sistema.TipoSistema), QString("Sistema Colonnare"));
    }

    void boxesCorrectThemselves() {
        test::GuiSession g;
        Sessione& s = *g.s;
        test::salvato(s.dati, "prova", test::casuali(500, 90, 5));
        ConfrontaColonneDialog d(s);
        // Sends the focus-out event straight to the box, so its correction runs although the
        // dialog is not shown and nothing has the focus. sendEvent delivers at once, so the
        // corrected text can be read on the next line.
        auto lascia = [](QLineEdit* e) {
            QFocusEvent ev(QEvent::FocusOut);
            QApplication::sendEvent(e, &ev);
        };
        // "Confronta Colonne" on a system of 500 columns.
        d.rangeA()->clear();
        // The upper limit acts while typing: no focus-out is sent here, yet 9999 ends as 500, the
        // column count of the chosen system.
        QTest::keyClicks(d.rangeA(), "9999");
        QCOMPARE(d.rangeA()->text(), QString("500"));
        d.rangeA()->setText("200");
        d.rangeDa()->setText("300");
        // Leaving the lower bound at 300 with the upper one at 200 raises the upper to 300, so the
        // range never stays reversed.
        lascia(d.rangeDa());
        QCOMPARE(d.rangeA()->text(), QString("300"));
        d.puntiDa(2)->clear();
        lascia(d.puntiDa(2));
        QCOMPARE(d.puntiDa(2)->text(), QString(" 0"));
        // Pairs of typed and corrected text. Digits above 3 are dropped, the rest are sorted and
        // kept once: "310" becomes "013", "2201" becomes "012". An empty box means the full set
        // "0123", whereas "9", which has no digit left, ends empty and is not filled in.
        const std::pair<QString, QString> cons[] = {
            {"9", ""}, {"", "0123"}, {"310", "013"}, {"2201", "012"}};
        for (const auto& [prima, dopo] : cons) {
            d.consecutivita(3)->setText(prima);
            lascia(d.consecutivita(3));
            QCOMPARE(d.consecutivita(3)->text(), dopo);
        }
        // Accepted values run from 1 to 90; anything else empties the box. "05" passes with its
        // leading zero kept.
        const std::pair<QString, QString> segni[] = {
            {"91", ""}, {"0", ""}, {"00", ""}, {"90", "90"}, {"05", "05"}};
        for (const auto& [prima, dopo] : segni) {
            d.daSostituire(1)->setText(prima);
            lascia(d.daSostituire(1));
            QCOMPARE(d.daSostituire(1)->text(), dopo);
        }
        d.show();
        // From here on real keyboard focus matters, and QApplication::focusWidget() reports a
        // widget only while a window of the application is active.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.puntiA(5)->setFocus();
        // The boxes 0 to 5 form a ring: Down from the last goes to the first, and Up from the
        // first goes back to the last.
        QTest::keyClick(d.puntiA(5), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), d.puntiA(0));
        QTest::keyClick(d.puntiA(0), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), d.puntiA(5));
    }

    void replaceQuestionAndAnnulla() {
        test::GuiSession g;
        Sessione& s = *g.s;
        // The steps after "Sì" need the run to be still going when the close and "Annulla" arrive.
        // Two systems of 300000 columns give it that much work; small ones could finish first.
        test::salvato(s.dati, "uno", test::casuali(300000, 90, 3));
        test::salvato(s.dati, "due", test::casuali(300000, 90, 4));
        test::salvato(s.dati, "terzo", {test::C(1, 2, 3, 4, 5, 6)});
        const std::string cna = leggi(s.dati, "klb/terzo.cna"),
                          qdf = leggi(s.dati, "klb/terzo.qdf");
        ConfrontaColonneDialog d(s);
        d.show();
        d.operatore()->setCurrentIndex(static_cast<int>(OperatoreCombina::Xor));
        d.sistema(0)->setCurrentIndex(d.sistema(0)->findText("uno   N° Colonne= 300000"));
        d.sistema(1)->setCurrentIndex(d.sistema(1)->findText("due   N° Colonne= 300000"));
        d.destinazione()->setText("terzo");
        // "No" and a closed box run nothing.
        QString testo;
        // The answer must be set up before the click, because the question is modal and the click
        // returns after it has been answered. Here 2 stands for "No", 3 for closing the box and 1
        // for "Sì".
        test::rispondiAvviso(2, &testo);
        d.avvia()->click();
        QVERIFY(testo.contains("Sostituire il file?"));
        QVERIFY(!d.inCorso());
        test::rispondiAvviso(3);
        d.avvia()->click();
        QVERIFY(!d.inCorso());
        QCOMPARE(leggi(s.dati, "klb/terzo.cna"), cna);
        // "Sì", then "Annulla" at once: the old system stays, the window is ready.
        test::rispondiAvviso(1);
        d.avvia()->click();
        QVERIFY(d.inCorso());
        d.close();  // refused while the run goes on
        QVERIFY(d.isVisible());
        QVERIFY(d.inCorso());
        d.annulla()->click();
        attendi(d);
        QVERIFY(d.avvia()->isEnabled());
        QVERIFY(d.annulla()->isHidden());
        QCOMPARE(leggi(s.dati, "klb/terzo.cna"), cna);
        QCOMPARE(leggi(s.dati, "klb/terzo.qdf"), qdf);
    }

    void mergeOncePerOpening() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        test::salvato(s.dati, "uno", {test::C(1, 2, 3, 4, 5, 6), test::C(7, 8, 9, 10, 11, 12)});
        test::salvato(s.dati, "due", {test::C(6, 5, 4, 3, 2, 1), test::C(13, 14, 15, 16, 17, 18)});
        UnisciColonneDialog d(w);
        QStringList scelte = {"uno.cna", "due.cna"};
        // Stands in for the file chooser. Each click on a system button takes the next name, and
        // takeFirst needs a list that is not empty, so a further click in this test needs a
        // further entry here.
        d.scegli = [&]() -> std::optional<std::string> { return scelte.takeFirst().toStdString(); };
        QStringList nomi = {"UNO", "unito"};
        // "UNO" differs from the saved "uno" in letter case alone and still counts as taken, so
        // the window asks again and receives "unito".
        d.chiediNome = [&]() -> std::optional<QString> { return nomi.takeFirst(); };
        // Nothing picked: the notice.
        QString testo;
        test::rispondiAvviso(2, &testo);
        d.salvaColNome()->click();
        QVERIFY(testo.contains("Apri prima i sistemi da voler unire"));
        d.sistema(0)->click();
        d.sistema(1)->click();
        QVERIFY(!d.elimina()->isEnabled());
        QVERIFY(d.etichetta(0)->text().contains("colonne =  2"));
        // A name equal to a system asks again.
        test::rispondiAvviso(2);
        d.salvaColNome()->click();
        attendi(d);
        // Four columns go in and three come out: 6 5 4 3 2 1 is the same column as 1 2 3 4 5 6.
        // The first one met stays in its place, so the file order is both of "uno", then the
        // second of "due". The labels below show 3 kept and 1 dropped.
        QCOMPARE(leggi(s.dati, "klb/unito.cna"),
                 test::righe({test::C(1, 2, 3, 4, 5, 6), test::C(7, 8, 9, 10, 11, 12),
                              test::C(13, 14, 15, 16, 17, 18)}));
        QCOMPARE(d.etichetta(3)->text(), QString(" 3"));
        QCOMPARE(d.etichetta(5)->text(), QString(" 1"));
        // One opening makes one merge. Saving and choosing are off afterwards and closing is what
        // remains, so another merge needs a new dialog.
        QVERIFY(!d.salvaColNome()->isEnabled());
        QVERIFY(!d.sistema(0)->isEnabled());
        QVERIFY(d.chiudi()->isEnabled());
        test::salvaSchermata(d, "unisci_sistemi.png");
    }

    // A system F3 refuses is refused at the choice, as F3 refuses it, naming
    // the file and the line: a head every reader refuses, an empty
    // definition, a head counting more columns than its file holds; never
    // "colonne = 0" or a count the file does not hold.
    void aHeadEveryReaderRefusesIsRefusedAtTheChoice() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        const std::vector<Colonna> dieci = test::casuali(10, 90, 3);
        test::salvato(s.dati, "buono", dieci);
        struct Caso {
            const char* caso;
            std::string qdf, errore;
        };
        std::vector<Caso> casi;
        // The shared list of misplaced heads, made for a file of 10 columns, brings the expected
        // error with each case; the file name is put in front because the notice must show it.
        for (const test::TestaFuoriPosto& t : test::testeFuoriPosto(10))
            casi.push_back({t.caso, t.qdf, "klb\\v21.qdf: " + std::string(t.errore)});
        casi.push_back({"an empty definition", "", "klb\\v21.qdf: il file è vuoto"});
        // 2147483647 is the largest 32-bit signed value. The head is well formed, so the mismatch
        // shows when the count is held against the column file, and the error therefore names the
        // .cna and not the .qdf.
        casi.push_back({"a head counting more columns than its file holds",
                        test::definizione(2147483647),
                        "klb\\v21.cna: ha 10 colonne, ne servono 2147483647"});
        for (const Caso& t : casi) {
            const QByteArray caso(t.caso);
            // Both files are written afresh on every turn. The column file is the same ten good
            // columns throughout, so the definition is what differs between the cases.
            test::writeFile(s.dati.resolve("klb\\v21.qdf"), t.qdf);
            test::writeFile(s.dati.resolve("klb\\v21.cna"), test::righe(dieci));
            UnisciColonneDialog d(w);
            QStringList scelte = {"v21.cna", "buono.cna"};
            d.scegli = [&]() -> std::optional<std::string> {
                return scelte.takeFirst().toStdString();
            };
            QString testo;
            test::rispondiAvviso(2, &testo);
            // The first click takes "v21.cna", which is refused. Button 0 must then still be free
            // with an empty label, as the second click on it takes "buono.cna".
            d.sistema(0)->click();
            QVERIFY2(testo.contains(QString::fromStdString(t.errore)),
                     caso + ": " + testo.toUtf8());
            QVERIFY2(testo.contains("v21.qdf ) Non esiste o è stato manomesso!"), caso);
            QVERIFY2(d.etichetta(0)->text().isEmpty(), caso);
            QVERIFY2(d.sistema(0)->isEnabled(), caso);
            // The next choice is taken, with its count.
            d.sistema(0)->click();
            QVERIFY2(d.etichetta(0)->text().contains("buono.cna"), caso);
            QVERIFY2(d.etichetta(0)->text().contains("colonne =  10"), caso);
        }
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the .moc file has to be included after
// it for its meta-object code to be compiled.
KLB_GUI_TEST_MAIN(CombineWindowsTest)
#include "combine_windows.moc"
