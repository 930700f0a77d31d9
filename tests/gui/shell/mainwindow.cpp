/*
 * Puts the real main window, the message box and the about box on a live Qt event loop and checks
 * what a user would see. The main window works on the session object built just before it, so the
 * tests steer it by setting session fields and read back flags, visibility and files. A call that
 * shows a modal box returns only when the box is answered, so the key press or click is queued on
 * a zero timer before that call.
 */
#include "gui/shell/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "core/print/listing_summary.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
#include "gui/shell/AboutDialog.h"

using namespace klb;
using namespace klb::gui;

// Qt Test runs a slot once for each row of the slot with the same name plus _data. Column names
// and types there must match the QFETCH lines, and a mismatch shows only at run time.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithCaptionAndStatus() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Programma del Estralia   ...Nome sistema = klb0.cna"));
        QVERIFY(w.mdi() != nullptr);
    }

    void closeRefusedWhileComputing() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        g.s->CalcoloInCorso = 1;
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        g.s->CalcoloInCorso = 0;
        QVERIFY(w.close());
        QVERIFY(std::filesystem::exists(g.s->dati.root() / "vrel" / "varie.csv"));
    }

    void saveQuestionCancelKeepsOpen() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        g.s->sistema.SistemaModificato = 1;
        // Queued before close(), because the question box is answered from inside that call. One
        // queued answer serves one box, so the second close needs its own.
        answerNextBox(3);  // Annulla
        QVERIFY(!w.close());
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
        answerNextBox(2);  // No: closes without saving
        QVERIFY(w.close());
        // Answering No clears the flag as well, so 0 here does not mean that the system was saved.
        QCOMPARE(g.s->sistema.SistemaModificato, 0);
    }

    // Every style against the box it has always shown: the buttons on
    // screen, the middle caption, the default button, what Esc answers, the
    // check box and the icon.
    void avvisoStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("buttons");  // visible buttons from the left, '-' hidden
        QTest::addColumn<QString>("caption2");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("esc");  // the Bottone Esc answers
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("icon");
        using S = StileAvviso;
        using B = Bottone;
        auto row = [](const char* name, S s, const char* buttons, const char* caption2, int focus,
                      B esc, bool check, const char* icon) {
            QTest::newRow(name) << static_cast<int>(s) << buttons << caption2 << focus
                                << static_cast<int>(esc) << check << icon;
        };
        row("SiNo", S::SiNo, "12-", "No", 1, B::No, false, "domanda");
        row("SiAnnullaNonVisualizzare", S::SiAnnullaNonVisualizzare, "12-", "Annulla", 1,
            B::Annulla, true, "domanda");
        row("SiNoPericolo", S::SiNoPericolo, "12-", "No", 1, B::No, false, "pericolo");
        row("SiAnnullaPericolo", S::SiAnnullaPericolo, "12-", "Annulla", 1, B::Annulla, false,
            "pericolo");
        row("SiAnnullaAttenzione", S::SiAnnullaAttenzione, "12-", "Annulla", 1, B::Annulla, false,
            "attenzione");
        row("SiNoPredefinitoNo", S::SiNoPredefinitoNo, "12-", "No", 2, B::No, false, "domanda");
        // A box with a single answer uses the middle button, hence "-2-" with focus 2, and Esc
        // gives Ok because there is no other answer to give.
        row("OkNonVisualizzare", S::OkNonVisualizzare, "-2-", "OK", 2, B::Ok, true, "domanda");
        row("Ok", S::Ok, "-2-", "OK", 2, B::Ok, false, "domanda");
        row("OkAttenzione", S::OkAttenzione, "-2-", "OK", 2, B::Ok, false, "attenzione");
        row("OkManomesso", S::OkManomesso, "-2-", "OK", 2, B::Ok, false, "pericolo");
        row("SiNoAnnulla", S::SiNoAnnulla, "123", "No", 1, B::Annulla, false, "domanda");
    }

    void avvisoStyles() {
        QFETCH(int, style);
        QFETCH(QString, buttons);
        QFETCH(QString, caption2);
        QFETCH(int, focus);
        QFETCH(int, esc);
        QFETCH(bool, check);
        QFETCH(QString, icon);
        AvvisoDialog box;
        RispostaAvviso r;
        // The checks run in a lambda of their own so that a failed one still
        // lets Esc close the box.
        auto inspect = [&] {
            // Rebuilt by position: 1 and 2 shown with 3 hidden gives "12-". isVisible() is true
            // only while the box itself is on screen, which is why this runs while mostra() is
            // still waiting.
            QString seen;
            for (int i = 1; i <= 3; ++i)
                seen += box.bottone(i)->isVisible() ? QChar('0' + i) : QChar('-');
            QCOMPARE(seen, buttons);
            QCOMPARE(box.bottone(1)->text(), QString::fromUtf8("Sì"));
            QCOMPARE(box.bottone(2)->text(), caption2);
            QCOMPARE(box.bottone(3)->text(), QString("Annulla"));
            for (int i = 1; i <= 3; ++i) QCOMPARE(box.bottone(i)->isDefault(), i == focus);
            QCOMPARE(box.casella()->isVisible(), check);
            QVERIFY(box.icona()->isVisible());
            // One pixel that only the expected picture paints in its colour.
            const QImage img = box.icona()->pixmap().toImage();
            // The row's icon name picks one of these three checks. A name that matches none would
            // test no pixel, so a new picture needs a line of its own.
            if (icon == "domanda") QCOMPARE(img.pixelColor(4, 16), QColor(255, 220, 0));
            if (icon == "attenzione") QCOMPARE(img.pixelColor(8, 28), QColor(220, 0, 0));
            if (icon == "pericolo") QCOMPARE(img.pixelColor(16, 17), QColor(Qt::white));
        };
        // Fires once mostra() has started its event loop. Without the Esc at the end mostra()
        // would not return and the test would hang.
        QTimer::singleShot(0, &box, [&] {
            inspect();
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        r = box.mostra(static_cast<StileAvviso>(style), "Titolo:", "uno", "", "tre", "");
        QCOMPARE(static_cast<int>(r.bottone), esc);
        // Nothing ticked the check box, so this must be false also in the two styles that show it.
        QVERIFY(!r.nonVisualizzare);
        const bool manomesso = static_cast<StileAvviso>(style) == StileAvviso::OkManomesso;
        QCOMPARE(box.windowTitle(), manomesso ? QString("Ridotto manomesso:") : QString("Titolo:"));
    }

    // The answer names the caption pressed; the tick counts only where the
    // box offers the check box.
    void avvisoAnswers_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("press");  // button on screen, 0 = Esc
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ticked");
        using S = StileAvviso;
        using B = Bottone;
        auto row = [](const char* name, S s, int press, bool tick, B answer, bool ticked) {
            QTest::newRow(name) << static_cast<int>(s) << press << tick << static_cast<int>(answer)
                                << ticked;
        };
        row("SiNo si", S::SiNo, 1, false, B::Si, false);
        row("SiNo no", S::SiNo, 2, false, B::No, false);
        row("SiAnnullaNonVisualizzare tick si", S::SiAnnullaNonVisualizzare, 1, true, B::Si, true);
        // The tick is kept even when the box is left with Esc: the answer is Annulla and
        // nonVisualizzare is still true.
        row("SiAnnullaNonVisualizzare tick esc", S::SiAnnullaNonVisualizzare, 0, true, B::Annulla,
            true);
        row("SiAnnullaPericolo annulla", S::SiAnnullaPericolo, 2, false, B::Annulla, false);
        row("SiAnnullaAttenzione si", S::SiAnnullaAttenzione, 1, false, B::Si, false);
        row("OkNonVisualizzare tick ok", S::OkNonVisualizzare, 2, true, B::Ok, true);
        // setChecked() works on a hidden check box too, so the tick is really set here, yet the
        // answer must report false.
        row("Ok with a hidden tick", S::Ok, 2, true, B::Ok, false);
        row("SiNoAnnulla no", S::SiNoAnnulla, 2, false, B::No, false);
        row("SiNoAnnulla annulla", S::SiNoAnnulla, 3, false, B::Annulla, false);
        row("unknown style: no button", static_cast<S>(99), 0, false, B::Nessuno, false);
    }

    void avvisoAnswers() {
        QFETCH(int, style);
        QFETCH(int, press);
        QFETCH(bool, tick);
        QFETCH(int, answer);
        QFETCH(bool, ticked);
        AvvisoDialog box;
        QTimer::singleShot(0, &box, [&] {
            if (tick) box.casella()->setChecked(true);
            if (press == 0)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.bottone(press)->click();
        });
        const RispostaAvviso r =
            box.mostra(static_cast<StileAvviso>(style), "Titolo:", "uno", "", "tre", "");
        QCOMPARE(static_cast<int>(r.bottone), answer);
        QCOMPARE(r.nonVisualizzare, ticked);
        QCOMPARE(static_cast<int>(box.risposta().bottone), answer);
    }

    void avvisoEnterPressesFocusButton() {
        AvvisoDialog box;
        QTimer::singleShot(0, &box, [&] { QTest::keyClick(&box, Qt::Key_Return); });
        QVERIFY(box.mostra(StileAvviso::SiNoPredefinitoNo, "Numeri casuali:", "", "", "?", "") ==
                Bottone::No);  // focus on "No"
        QTimer::singleShot(0, &box, [&] { QTest::keyClick(&box, Qt::Key_Return); });
        QVERIFY(box.mostra(StileAvviso::SiNo, "t", "", "", "?", "") == Bottone::Si);
    }

    // The box as wide as its longest line, each line of a text measured on
    // its own (the printer notice is one text of many lines); a line longer
    // than any screen the tests run on wraps, whole and inside the screen.
    void avvisoWidthFollowsTheLongestLine_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("aCapo");
        QTest::addColumn<QString>("titolo");
        // 24 characters taken 24 times: a single line of 576 characters with blanks to wrap at.
        const QString parole = QString("una parola dopo l'altra ").repeated(24);
        QTest::newRow("two lines") << "La selezione dell'archivio (vrel\\archivio2.cna):\n"
                                      "alla riga 2 non c'è un'estrazione valida."
                                   << false << "Titolo:";
        QStringList righe;
        for (const std::string& r : print::avvisoErroreTabulato(482, "").righe)
            righe << QString::fromStdString(r);
        QTest::newRow("printer notice") << righe.join('\n') << false << "Titolo:";
        QTest::newRow("short") << "Il sistema non ha colonne" << false << "Titolo:";
        QTest::newRow("longer than the screen") << parole + "\nfine" << true << "Titolo:";
        // A title longer than the text is shown whole, the title bar's
        // buttons beside it.
        QTest::newRow("long title")
            << "Procedere?" << false << QString("Stampante in corso... ").repeated(3) + "PDF";
    }
    void avvisoWidthFollowsTheLongestLine() {
        QFETCH(QString, testo);
        QFETCH(bool, aCapo);
        QFETCH(QString, titolo);
        AvvisoDialog box;
        // prepara() followed by show() puts the box up without waiting for an answer, so its sizes
        // can be measured straight from the test. The text goes in the second of four slots and
        // the rest stay empty.
        box.prepara(StileAvviso::Ok, titolo, {QString(), testo, QString(), QString()});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QLabel* riga = nullptr;
        // Finds the label by its exact text, so the box must hand the text to one label unchanged,
        // line breaks included; otherwise riga stays null.
        for (QLabel* l : box.findChildren<QLabel*>())
            if (l->text() == testo) riga = l;
        QVERIFY(riga);
        const QFontMetrics fm(riga->font());
        // Measured in the label's own font, line by line: for lines of 300 and 180 pixels the
        // result is 300, not 480.
        int lunga = 0;
        for (const QString& r : testo.split('\n')) lunga = std::max(lunga, fm.horizontalAdvance(r));
        QVERIFY2(test::entroLoSchermo(box),
                 qPrintable(QString::number(box.frameGeometry().width())));
        QCOMPARE(riga->wordWrap(), aCapo);
        const int perTitolo = box.fontMetrics().horizontalAdvance(titolo) + 80;
        QVERIFY2(box.width() >= perTitolo, qPrintable(QString::number(box.width())));
        if (!aCapo) {
            QVERIFY(riga->width() >= lunga);
            // As wide as its longest line, not its lines end to end (a
            // short title).
            if (titolo == "Titolo:")
                QVERIFY2(box.width() <= std::max(336, lunga + 60),
                         qPrintable(QString::number(box.width())));
        }
        // Whole: as tall as its lines take at its width.
        QVERIFY(riga->height() >= riga->heightForWidth(riga->width()));
        box.close();
    }

    // A child window that closes itself takes its frame along; one that
    // refuses keeps both; the frame's own close asks the window once.
    void aChildWindowClosesWithItsFrame() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        // Counts how often it is asked to close and refuses on demand. An event that is not
        // ignored counts as accepted, so the override needs no branch for that.
        struct Finestra : QWidget {
            bool rifiuta = false;
            int chiusure = 0;
            void closeEvent(QCloseEvent* e) override {
                ++chiusure;
                if (rifiuta) e->ignore();
            }
        };
        auto* f = new Finestra;
        f->setAttribute(Qt::WA_DeleteOnClose);
        w.apriFinestra(f);
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(sub && sub->isVisible());
        f->rifiuta = true;
        QVERIFY(!f->close());
        QVERIFY(!sub->close());
        QVERIFY(sub->isVisible() && f->isVisible());
        // One request from each of the two closes: f->close() makes 1, sub->close() makes 2. A
        // higher number would mean that the window was asked twice for one close.
        QCOMPARE(f->chiusure, 2);
        f->rifiuta = false;
        // Turns null by itself when the frame is deleted, whereas sub would dangle.
        QPointer<QMdiSubWindow> cornice(sub);
        QVERIFY(f->close());
        QCOMPARE(f->chiusure, 3);
        // The frame is hidden at once but still exists, as its deletion waits for the event loop,
        // so sub can still be used here.
        QVERIFY(!sub->isVisible());
        QTest::qWait(1);  // the deferred deletion
        QVERIFY(cornice.isNull());
        QVERIFY(w.mdi()->subWindowList().isEmpty() || !w.mdi()->subWindowList().contains(sub));

        auto* h = new Finestra;
        w.apriFinestra(h);  // kept when closed: hidden with its frame
        auto* sub2 = qobject_cast<QMdiSubWindow*>(h->parentWidget());
        // The other direction: closing the frame asks the window once and, without
        // WA_DeleteOnClose, both stay alive for reopening.
        QVERIFY(sub2->close());
        QCOMPARE(h->chiusure, 1);
        QVERIFY(!sub2->isVisible());
        w.apriFinestra(h);
        QVERIFY(sub2->isVisible());
        QVERIFY(h->close());
        QVERIFY(!sub2->isVisible());
    }

    // Every child window of the main window with a close button of its own
    // ("Chiudi", "OK": the statistics windows among them) closes its frame
    // with it, with a developed system and an archive in place.
    void everyOwnCloseButtonClosesTheFrame() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        // A failed check inside the helper returns from the helper alone, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed()) return;
        QStringList chiuse, rimaste;
        test::ogniFinestra(w, [&](QWidget* f) {
            auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
            if (!sub) return;
            for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
                const QString t = b->text().remove('&').trimmed();
                if (!b->isVisibleTo(f) || !b->isEnabled() || (t != "Chiudi" && t != "OK")) continue;
                // Presses the first matching button and leaves, since the window may be on its way
                // out. Reading sub and f right after the click relies on the deletion being
                // deferred to the event loop.
                b->click();
                (sub->isVisible() ? rimaste : chiuse) << test::nomeFinestra(f);
                return;
            }
        });
        QVERIFY2(rimaste.isEmpty(), qPrintable(rimaste.join(", ")));
        // An empty rimaste would also result if no window had been visited or none had a button,
        // so these eight must be among the closed ones. The slash and the blank around the name
        // keep it from matching inside a longer name.
        for (const char* nome : {"StatAnalisi4", "StatisticheS", "StatAnalisi3", "StatAnalisi5",
                                 "StatAmbi", "StataaTerni", "NumeriSpia", "StatRitardatari"})
            QVERIFY2(!chiuse.filter(QString("/%1 ").arg(nome)).isEmpty(), nome);
        g.s->sistema.SistemaModificato = 0;
    }

    void aboutBoxWaitMode() {
        AboutDialog about(nullptr, true);
        about.show();
        QVERIFY(!about.close());
        about.setAttesa(false);
        QVERIFY(about.close());
    }

private:
    // Presses a button of the first visible message box in a coming turn of the event loop. It
    // looks once: if no box is up by then, nothing is pressed, so call it right before the action
    // that opens the box.
    static void answerNextBox(int button) {
        QTimer::singleShot(0, [button] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<AvvisoDialog*>(w); box && box->isVisible()) {
                    box->bottone(button)->click();
                    return;
                }
            }
        });
    }
};

KLB_GUI_TEST_MAIN(MainWindowTest)
#include "mainwindow.moc"
