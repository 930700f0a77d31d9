// The system manager, the choosers, the name dialog, the shares dialog and
// the column-file cancel window.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <thread>

#include "core/testutil.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/guitestutil.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/ColumnCancelWindow.h"
#include "gui/system/GestioneSistemiDialog.h"
#include "gui/system/NameDialog.h"
#include "gui/system/QuoteDialog.h"

using namespace klb;
using namespace klb::gui;
namespace fs = std::filesystem;

namespace {
// Writes a small .qdf of three lines: twenty header values, ninety number states, the description.
// The ninth header value is the column count and the others are 0, so cols = 84 gives eight times
// " 0 ", then " 84 ", then eleven times " 0 ".
void qdf(Sessione& s, const std::string& file, long long cols, const std::string& desc) {
    std::string l1;
    for (int k = 1; k <= 20; ++k) l1 += " " + std::to_string(k == 9 ? cols : 0) + " ";
    std::string stati;  // the forecast: nothing in play
    for (int n = 1; n <= 90; ++n) stati += " 0 ";
    test::writeFile(s.dati.resolve("klb\\" + file), l1 + "\r\n" + stati + "\r\n" + desc + "\r\n");
}

// A stand-in open that only counts the opens (on the loading thread).
ApriSistemaFn contaAperture(std::atomic<int>& aperture) {
    // The returned function keeps a reference to the counter, so the counter must be declared
    // before the dialog that holds the function. It is atomic because the loading thread adds to
    // it while the test thread reads it.
    return [&aperture](Sessione&, const RichiestaApertura&, const ProgressSink&, std::stop_token) {
        ++aperture;
        return EsitoApertura();
    };
}

// Presses button `b` of the next message box that appears.
void rispondi(int b) {
    // Call this before the action that opens the box. The timer fires at the next turn of an event
    // loop, which is the loop of the modal box itself. It fires once: if no box is visible then,
    // it does nothing and a later box stays unanswered.
    QTimer::singleShot(0, [b] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<AvvisoDialog*>(w); box && box->isVisible()) {
                box->bottone(b)->click();
                return;
            }
    });
}
}  // namespace

class ForecastDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void managerListsOpensAndDeletes() {
        test::GuiSession g;
        qdf(*g.s, "Alfa.qdf", 84, "Sistema Integrale");
        // With no description and no column this row must show "Sistema Sconosciuto", and its
        // "Rielabora" must be off, unlike the row of 84 columns.
        qdf(*g.s, "beta.qdf", 0, "");
        test::writeFile(g.s->dati.resolve("klb\\alfa.cna"), "");
        test::writeFile(g.s->dati.resolve("klb\\beta.cna"), "");
        std::vector<std::string> aperti;
        ApriSistemaFn fn = [&aperti](Sessione&, const RichiestaApertura& r, const ProgressSink&,
                                     std::stop_token) {
            // This runs on the loading thread and the vector has no lock. The test reads it after
            // attendiApertura() and the end of the loading state, when nothing writes to it any
            // more.
            aperti.push_back(r.nome);
            return EsitoApertura();
        };
        g.s->impostazioni.ParametriQuadri[21] = 7;  // out of range: becomes 1
        GestioneSistemiDialog d(*g.s, nullptr, fn);
        QCOMPARE(g.s->impostazioni.ParametriQuadri[21], 1);
        GridWidget* grid = d.griglia();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->text(0, 0), QString("Sistema Integrale"));
        QCOMPARE(grid->text(0, 1), QString("alfa"));
        QCOMPARE(grid->text(0, 2), QString("84"));
        QCOMPARE(grid->text(1, 0), QString("Sistema Sconosciuto"));
        QCOMPARE(d.testoNome()->text(), QString("alfa"));
        QCOMPARE(grid->cellBackground(0, 1), QColor(0, 255, 255));
        QVERIFY(d.rielabora()->isEnabled());
        grid->setCurrentCell(1, 0);  // a description cell: the name is column 1
        // The name box follows the row, whichever of its cells is current. Had it taken the text
        // of the clicked cell, it would show the description.
        QCOMPARE(d.testoNome()->text(), QString("beta"));
        QVERIFY(!d.rielabora()->isEnabled());
        d.chiudiAllApertura()->setChecked(false);
        d.apri();
        d.attendiApertura();
        QTRY_VERIFY(!d.inCaricamento());
        QCOMPARE(aperti, std::vector<std::string>{"beta"});
        // Setting 21 follows the check box: unchecked before the open, it is stored as 0, so the
        // window stays open after a system is opened.
        QCOMPARE(g.s->impostazioni.ParametriQuadri[21], 0);

        // Delete with "Annulla": nothing touched; with "Sì": both files go.
        rispondi(2);
        d.elimina();
        QVERIFY(fs::exists(g.s->dati.resolve("klb\\beta.qdf")));
        rispondi(1);
        d.elimina();
        QVERIFY(!fs::exists(g.s->dati.resolve("klb\\beta.qdf")));
        QVERIFY(!fs::exists(g.s->dati.resolve("klb\\beta.cna")));
        QCOMPARE(grid->rowCount(), 1);
        rispondi(1);
        d.elimina();
        QCOMPARE(grid->rowCount(), 1);  // the last row stays, emptied
        QCOMPARE(grid->text(0, 1), QString());
        // No answer is prepared for this call, so a question appearing here would keep the test
        // inside its modal box.
        d.elimina();  // no name: nothing happens, no question
    }

    // "Elimina" pressed, then "Annulla" on the question: the list has the
    // keyboard focus again, and the arrows move through it.
    void managerDeleteAnnullaGivesTheListTheFocus() {
        test::GuiSession g;
        qdf(*g.s, "alfa.qdf", 84, "Sistema Integrale");
        qdf(*g.s, "beta.qdf", 84, "Sistema Integrale");
        ApriSistemaFn fn = [](Sessione&, const RichiestaApertura&, const ProgressSink&,
                              std::stop_token) { return EsitoApertura(); };
        GestioneSistemiDialog d(*g.s, nullptr, fn);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        GridWidget* grid = d.griglia();
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        // Prepared before the mouse click, which returns when the question has been answered.
        rispondi(2);
        QTest::mouseClick(d.bottoneElimina(), Qt::LeftButton);
        QVERIFY(fs::exists(g.s->dati.resolve("klb\\alfa.qdf")));
        // The focus may come back through queued events after the box has closed, so it is waited
        // for and not read once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        // Sending Down proves more than the focus pointer does: the current row moves from alfa to
        // beta and the name box follows it.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(d.testoNome()->text(), QString("beta"));
    }

    // The manager destroyed while it opens a system: the open is stopped and
    // has ended before anything of the dialog goes (it writes the dialog's
    // members), not afterwards when its runner goes with the child objects.
    void managerDestroyedWhileOpeningEndsTheOpenFirst() {
        test::GuiSession g;
        qdf(*g.s, "uno.qdf", 3, "A");
        std::atomic<bool> finita = false;
        ApriSistemaFn fn = [&finita](Sessione&, const RichiestaApertura&, const ProgressSink&,
                                     std::stop_token st) {
            // Ends soon after the stop is requested. Without a request it gives up after 1000
            // sleeps of 10 ms, about ten seconds, so a lost stop cannot keep the test waiting for
            // ever.
            for (int i = 0; i < 1000 && !st.stop_requested(); ++i) QThread::msleep(10);
            finita = true;
            return EsitoApertura(std::string(200, 'x'));
        };
        // Created with new so that the test decides the moment of destruction, while the open is
        // still running.
        auto* d = new GestioneSistemiDialog(*g.s, nullptr, fn);
        d->chiudiAllApertura()->setChecked(false);
        bool finitaPrima = false;
        // The destroyed signal comes from the base class destructor, when the dialog's own members
        // are already gone and its child objects are not yet deleted. If finita is true at that
        // moment, the open ended before both.
        QObject::connect(d, &QObject::destroyed, [&] { finitaPrima = finita; });
        d->apri();
        QVERIFY(d->inCaricamento());
        delete d;
        QVERIFY(finitaPrima);
    }

    // An open shows "Annulla" and the bar in place of "Apri" and the check
    // box, and puts them back: nothing of the window moves after it.
    void managerButtonsStayAfterAnOpen() {
        test::GuiSession g;
        qdf(*g.s, "uno.qdf", 3, "A");
        ApriSistemaFn fn = [](Sessione&, const RichiestaApertura&, const ProgressSink&,
                              std::stop_token) {
            // The pause keeps the loading state up long enough for the test to check the buttons,
            // wait 20 ms for the layout and take the picture.
            QThread::msleep(100);
            return EsitoApertura();
        };
        GestioneSistemiDialog d(*g.s, nullptr, fn);
        d.chiudiAllApertura()->setChecked(false);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The button positions before any open are the reference for both rounds; comparing each
        // round with the first state also catches a small shift that adds up from open to open.
        const auto prima = test::postoBottoni(d);
        for (int volta = 0; volta < 2; ++volta) {
            d.apri();
            QVERIFY(d.annullaCaricamento()->isVisible() && !d.bottoneApri()->isVisible());
            QTest::qWait(20);  // the loading look is laid out and painted
            test::salvaSchermata(d, "gestione_in_caricamento.png");
            d.attendiApertura();
            QTRY_VERIFY(!d.annullaCaricamento()->isVisible() && d.bottoneApri()->isVisible());
            QCOMPARE(test::postoBottoni(d), prima);
        }
        test::salvaSchermata(d, "gestione.png");
        d.close();
    }

    // An open never waits for Qt's shared pool: on one core that pool has one
    // thread, and the painting of the window may need it meanwhile.
    void managerOpensWhileQtsPoolIsFull() {
        test::GuiSession g;
        qdf(*g.s, "uno.qdf", 3, "A");
        QThreadPool* pool = QThreadPool::globalInstance();
        // The shared pool belongs to the whole process, so its limit is kept here and put back at
        // the end for the tests that follow.
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QSemaphore rilascia, occupato;
        pool->start([&] {
            occupato.release();
            rilascia.acquire();
        });
        // Waits until the blocking task really occupies the one thread. A task merely queued would
        // leave the pool free for a moment and the test would prove nothing.
        occupato.acquire();
        std::atomic<int> aperture = 0;
        const ApriSistemaFn fn = contaAperture(aperture);
        GestioneSistemiDialog d(*g.s, nullptr, fn);
        d.chiudiAllApertura()->setChecked(false);
        d.apri();
        // The outcome is stored and checked at the very end. A failing QVERIFY here would return
        // at once, leaving the pool at one thread and its task waiting on semaphores that are
        // going out of scope.
        const bool aperto =
            QTest::qWaitFor([&] { return aperture == 1 && !d.inCaricamento(); }, 5000);
        rilascia.release();
        // The task refers to both semaphores on this stack, so it has to finish before the
        // function returns.
        pool->waitForDone();
        pool->setMaxThreadCount(threads);
        QVERIFY(aperto);
    }

    void managerKeysOpenAndDelete() {
        test::GuiSession g;
        qdf(*g.s, "uno.qdf", 3, "A");
        std::atomic<int> aperture = 0;
        const ApriSistemaFn fn = contaAperture(aperture);
        GestioneSistemiDialog d(*g.s, nullptr, fn);
        d.chiudiAllApertura()->setChecked(false);
        // F1 is a key the list gives no open to: the counter must stay at 0 before "A" raises it
        // to 1.
        QTest::keyClick(d.griglia(), Qt::Key_F1);
        QCOMPARE(aperture, 0);
        QTest::keyClick(d.griglia(), Qt::Key_A);
        d.attendiApertura();
        QTRY_VERIFY(!d.inCaricamento());
        QCOMPARE(aperture, 1);
        rispondi(2);
        QTest::keyClick(d.griglia(), Qt::Key_Delete);
        QVERIFY(fs::exists(g.s->dati.resolve("klb\\uno.qdf")));
    }

    // "Apri" with the window kept open (by mouse, by a key in the list):
    // the keyboard goes back to the list, so two presses of Enter open the
    // system again and never reach "Elimina"; while it loads, Enter stops
    // nothing either.
    void managerEnterAfterAnOpenNeverDeletes() {
        // Waits for the loading thread, then for the window to have dealt with the end of the
        // open. The next key must not be sent earlier, as the focus returns to the list during
        // that handling.
        auto fineApertura = [](GestioneSistemiDialog& d) {
            d.attendiApertura();
            QTRY_VERIFY(d.annullaCaricamento()->isHidden());  // the open's end is handled
        };
        test::GuiSession g;
        qdf(*g.s, "uno.qdf", 3, "A");
        qdf(*g.s, "due.qdf", 3, "B");
        std::atomic<int> aperture = 0;
        std::atomic<bool> attendi = false;
        ApriSistemaFn fn = [&](Sessione&, const RichiestaApertura&, const ProgressSink&,
                               std::stop_token stop) {
            // Counts first, then holds the open for as long as attendi is true. With attendi false
            // it returns at once, so the same function serves the quick opens and the one that
            // must still be loading.
            ++aperture;
            while (attendi && !stop.stop_requested()) std::this_thread::yield();
            return EsitoApertura();
        };
        GestioneSistemiDialog d(*g.s, nullptr, fn);
        d.chiudiAllApertura()->setChecked(false);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // A question that comes up is noted and answered "Annulla".
        QStringList domande;
        // A repeating timer, because nobody knows at which key press a wrong question might
        // appear. It answers "Annulla", so the test goes on, and the noted title makes the last
        // comparison of domande fail.
        QTimer risposte;
        QObject::connect(&risposte, &QTimer::timeout, [&domande] {
            if (auto* box = qobject_cast<AvvisoDialog*>(QApplication::activeModalWidget())) {
                domande << box->windowTitle();
                box->bottone(2)->click();
            }
        });
        risposte.start(10);
        // Sends Enter to the widget that has the focus, as a real keyboard does. Sent to the list
        // directly, the key would hide the very case under test, a focus left on "Elimina".
        auto invio = [&d] {
            QWidget* f = QApplication::focusWidget();
            QVERIFY(f && f->window() == &d);
            QTest::keyClick(f, Qt::Key_Return);
        };
        for (bool mouse : {true, false}) {
            if (mouse)
                QTest::mouseClick(d.bottoneApri(), Qt::LeftButton);
            else
                QTest::keyClick(d.griglia(), Qt::Key_Return);
            fineApertura(d);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.griglia()));
            // The counter is read after the first open of this round, so the two Enter presses
            // that follow must add exactly two: neither was lost and neither went to another
            // button.
            const int prima = aperture;
            for (int volte = 0; volte < 2; ++volte) {
                invio();
                fineApertura(d);
            }
            QCOMPARE(aperture, prima + 2);
        }
        // Enter while a system loads leaves the load alone.
        attendi = true;
        QTest::keyClick(d.griglia(), Qt::Key_Return);
        QVERIFY(d.inCaricamento());
        invio();
        // Gives the event loop 50 ms, so that a cancel wrongly started by Enter would have time to
        // end the load before the next check.
        QTest::qWait(50);
        QVERIFY(d.inCaricamento());
        attendi = false;
        fineApertura(d);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.griglia()));
        QCOMPARE(domande, QStringList());
        QVERIFY(fs::exists(g.s->dati.resolve("klb\\uno.qdf")));
        QVERIFY(fs::exists(g.s->dati.resolve("klb\\due.qdf")));
    }

    void nameDialogFiltersAndCancels() {
        test::GuiSession g;
        {
            NameDialog d(g.s->impostazioni, "Klb0");
            QCOMPARE(d.testo()->text(), QString("Klb0"));  // the proposal is not filtered
            d.testo()->clear();
            // Typing is filtered key by key: the capital A becomes small, and "!", "." and the
            // backslash are dropped, which leaves "abc 1". The inner space is kept.
            QTest::keyClicks(d.testo(), "Ab!c 1.\\");
            QCOMPARE(d.testo()->text(), QString("abc 1"));
            // Two blanks are added at the end to show that accepting trims them; the resulting
            // name is again "abc 1".
            d.testo()->setText(d.testo()->text() + "  ");
            d.accept();
            QCOMPARE(d.nome(), QString("abc 1"));
        }
        {
            NameDialog d(g.s->impostazioni, "proposta");
            d.show();
            d.close();  // the close box is "Annulla"
            QCOMPARE(d.nome(), QString());
        }
        {
            NameDialog d(g.s->impostazioni, "x");
            // A name of blanks alone is trimmed to nothing even when accepted. The caller sees an
            // empty name, the same as after "Annulla".
            d.testo()->setText("   ");
            d.accept();
            QCOMPARE(d.nome(), QString());
        }
        NameDialog d(g.s->impostazioni, "");
        QCOMPARE(d.testo()->maxLength(), 70);
    }

    void sharesStoredOnOkOnly() {
        test::GuiSession g;
        g.s->impostazioni.CostoColonna = Currency::fromWhole(1);
        g.s->sistema.ColonneFinali = 100;
        // Zero shares is no usable divisor. Opening the dialog raises it to 1 in the system
        // itself, before anything is confirmed.
        g.s->sistema.QuoteSistema = 0;
        {
            QuoteDialog d(*g.s);
            QCOMPARE(g.s->sistema.QuoteSistema, 1);
            QCOMPARE(d.quote()->text(), QString(" 1"));
            // 100 columns at a price of 1 each cost 100,00. Three shares then give 33,33 each, and
            // four, set with the slider, give 25 shown without decimals.
            QCOMPARE(d.costo()->text(), QString("100,00"));
            d.quote()->setText("3");
            QCOMPARE(d.quota()->text(), QString("33,33"));
            d.barra()->setValue(4);
            QCOMPARE(d.quota()->text(), QString("25"));
            d.reject();
            QCOMPARE(g.s->sistema.QuoteSistema, 1);  // "Annulla" stores nothing
        }
        {
            QuoteDialog d(*g.s);
            d.quote()->setText("0");
            QCOMPARE(d.quota()->text(), QString("100"));  // keeps the last share
            // Answers the notice that ok() brings up for 0 shares. The system keeps its 1, and the
            // dialog is still usable for the 7 that follows.
            rispondi(2);
            d.ok();
            QCOMPARE(g.s->sistema.QuoteSistema, 1);  // 0 refused
            d.quote()->setText("7");
            d.ok();
            QCOMPARE(g.s->sistema.QuoteSistema, 7);
            // Storing the shares also marks the system as changed.
            QCOMPARE(g.s->sistema.SistemaModificato, 1);
        }
    }

    void choosers() {
        test::GuiSession g;
        test::writeFile(g.s->dati.resolve("ridotti\\mio.rid"), "12\r\n7\r\n0\r\n4\r\n*\r\n");
        qdf(*g.s, "sis.qdf", 50, "B");
        test::writeFile(g.s->dati.resolve("klb\\sis.cna"), "");
        {
            ScegliRidottoDialog d(*g.s);
            // This list holds the reduced files and the saved systems together: "mio.rid" in row 0
            // and "sis" in row 1. Deleting is refused for the system and allowed for the reduced
            // file, while opening works for both and returns the name with its extension.
            QCOMPARE(d.righe(), 2);
            d.griglia()->setCurrentCell(1, 1);
            rispondi(2);  // "Questo è un Sistema!"
            d.elimina();
            QVERIFY(fs::exists(g.s->dati.resolve("klb\\sis.qdf")));
            d.apri();
            QCOMPARE(d.nomeOrigine, std::string("sis.cna"));
        }
        {
            ScegliRidottoDialog d(*g.s);
            d.apri();
            QCOMPARE(d.nomeOrigine, std::string("mio.rid"));
            rispondi(1);
            d.elimina();
            QVERIFY(!fs::exists(g.s->dati.resolve("ridotti\\mio.rid")));
        }
        {
            ScegliColonnareDialog d(*g.s, "");
            QCOMPARE(d.griglia()->text(0, 1), QString("sis"));
            d.reject();
            // After a cancel nomeOrigine stays empty, which is how a caller tells that nothing was
            // chosen.
            QCOMPARE(d.nomeOrigine, std::string());
        }
        {
            test::writeFile(g.s->dati.resolve("picchetto\\picchetto.txt"), "");
            test::writeFile(g.s->dati.resolve("picchetto\\mia scelta.txt"), "");
            // With this argument the dialog lists the picchetto folder. Two text files are there
            // but one row is expected, since picchetto.txt itself is left out. The name comes back
            // without its extension, unlike in the reduced list.
            ScegliColonnareDialog d(*g.s, "PicchettoPiu");
            QCOMPARE(d.windowTitle(), QString("Apri Colonne Picchetto Salvate"));
            QCOMPARE(d.righe(), 1);
            d.apri();
            QCOMPARE(d.nomeOrigine, std::string("mia scelta"));
        }
    }

    // Both lists show the kind text after the header and the forecast,
    // however their values are spread over lines; a long one does not widen
    // them past the screen.
    void listsShowTheKindAfterAHeaderOverSeveralLines() {
        test::GuiSession g;
        // Writes the twenty header values with perRiga on a line: 1 gives twenty lines, 10 gives
        // two, 20 gives one. Each value is its own position except the ninth, which is 0. A reader
        // that took the count from a wrong place would therefore show something other than 0.
        auto scrivi = [&](const std::string& nome, int perRiga, const std::string& tipo) {
            std::string t;
            for (int k = 1; k <= 20; ++k) {
                t += " " + std::to_string(k == 9 ? 0 : k) + " ";
                if (k % perRiga == 0) t += "\r\n";
            }
            for (int n = 1; n <= 90; ++n) t += " 0 ";
            test::writeFile(g.s->dati.resolve("klb\\" + nome + ".qdf"), t + "\r\n" + tipo + "\r\n");
            test::writeFile(g.s->dati.resolve("klb\\" + nome + ".cna"), "");
        };
        const std::string lungo(400, 'x');
        // The prefixes a_, b_ and c_ fix the sort order, so controlla can address each system by
        // its row.
        scrivi("a_uno", 1, "Sistema Integrale");
        scrivi("b_dieci", 10, "Sistema Unito");
        scrivi("c_lungo", 20, lungo);
        // One check for both windows, which it can drive through their common type ChooserDialog.
        auto controlla = [&](ChooserDialog& d) {
            GridWidget* grid = d.griglia();
            QCOMPARE(grid->rowCount(), 3);
            QCOMPARE(grid->text(0, 0), QString("Sistema Integrale"));
            QCOMPARE(grid->text(0, 2), QString("0"));
            QCOMPARE(grid->text(1, 0), QString("Sistema Unito"));
            QCOMPARE(grid->text(1, 2), QString("0"));
            QCOMPARE(grid->text(2, 0), QString::fromStdString(lungo));
            d.show();
            QVERIFY2(d.width() < 1000, QByteArray::number(d.width()));
            // A maximum of 0 means there is nothing to scroll sideways, so the 400-character text
            // was cut to fit its column and did not widen the table behind the window's edge.
            QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
            // Cut short in the list, in full in its tooltip.
            QCOMPARE(grid->item(2, 0)->toolTip(), QString::fromStdString(lungo));
            QVERIFY(grid->item(0, 0)->toolTip().isEmpty());
        };
        {
            std::atomic<int> aperture{0};
            GestioneSistemiDialog d(*g.s, nullptr, contaAperture(aperture));
            controlla(d);
        }
        {
            ScegliColonnareDialog d(*g.s, "");
            controlla(d);
        }
    }

    void cancelWindowRefusesCloseWhileOpen() {
        test::GuiSession g;
        std::stop_source stop;
        ColumnCancelWindow w(g.s->impostazioni, stop);
        w.show();
        // While the file counts as open the window refuses to close, so it stays there with its
        // "Annulla".
        QVERIFY(!w.close());
        // Pressed twice to show that a repeated request does no harm; a stop once requested stays
        // requested. The window works on the caller's stop state, since the test sees the request
        // through its own stop_source.
        w.annulla()->click();
        w.annulla()->click();
        QVERIFY(stop.stop_requested());
        // Whoever runs the column job has to report the file as closed before the window accepts a
        // close.
        w.setFileAperto(false);
        QVERIFY(w.close());
    }
};

KLB_GUI_TEST_MAIN(ForecastDialogsTest)
#include "forecast_dialogs.moc"
