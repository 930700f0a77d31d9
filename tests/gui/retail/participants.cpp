// "Partecipanti:": the menu opens it; the cell editor, the questions about
// unsaved lists when the sheet changes or the window closes, failed saves,
// and the printed listing.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/base/atomic_file.h"
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/guitestutil.h"
#include "gui/retail/PartecipantiWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Answers the message boxes as they come, one answer each in order; their
// titles are collected. The timer ends with its answers.
void rispondiAvvisi(QList<int> risposte, QStringList* titoli) {
    auto* t = new QTimer;
    auto resto = std::make_shared<QList<int>>(std::move(risposte));
    QObject::connect(t, &QTimer::timeout, [t, resto, titoli] {
        auto* d = qobject_cast<AvvisoDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        const int b = resto->takeFirst();
        if (titoli) *titoli << d->windowTitle();
        if (resto->isEmpty()) {
            t->stop();
            t->deleteLater();
        }
        if (d->bottone(b)->isVisible())
            d->bottone(b)->click();
        else
            d->close();
    });
    t->start(5);
}

void scrivi(const DataRoot& r, const char* rel, const std::string& bytes) {
    saveFileAtomically(r.resolve(rel), bytes);
}

std::string leggi(const DataRoot& r, const char* rel) {
    return readFileBytes(r.resolve(rel)).value_or("<missing>");
}

// Types `testo` into the customer cell (riga, colonna) and confirms it.
void scriviCella(PartecipantiWindow& d, int riga, int colonna, const QString& testo) {
    d.clienti()->setCurrentCell(riga, colonna);
    QTest::keyClick(d.clienti(), Qt::Key_A);
    QVERIFY(d.editor()->isVisible());
    d.editor()->setText(testo);
    QTest::keyClick(d.editor(), Qt::Key_Return);
}

}  // namespace

class TestPartecipanti : public QObject {
    Q_OBJECT
private slots:
    // The menu item opens the window on the current system's sheet, which
    // an unsaved system gets as an empty file.
    void menuOpensTheWindowOnTheCurrentSystem() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.sistema.NomeSistema = "prova";
        MainWindow w(s);
        QString titolo, scheda;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<PartecipantiWindow*>(QApplication::activeModalWidget())) {
                titolo = d->windowTitle();
                scheda = d->titoloScheda()->text();
                QCOMPARE(d->schede()->currentText(), QString("prova.qdf"));
                test::salvaSchermata(*d, "partecipanti.png");
                d->reject();
            }
        });
        w.azione(cmd::RicevitoriaPartecipanti)->trigger();
        QCOMPARE(titolo, QString("Partecipanti:"));
        QCOMPARE(scheda, QString("Scheda Partecipanti del Sistema: = prova"));
        QCOMPARE(leggi(s.dati, "klb\\prova.par"), std::string());
    }

    // A typed letter opens the editor on the cell's text and is kept in it;
    // Esc leaves the cell and the flag; Enter marks even an unchanged text;
    // the Delete key empties a cell without marking.
    void typedKeyIsKeptInTheEditor() {
        test::GuiSession g;
        scrivi(g.s->dati, "vrel\\Clienti.txt", "1\r\nAnna\r\n055\r\n\r\n\r\n");
        PartecipantiWindow d(*g.s);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        GridWidget* c = d.clienti();
        QCOMPARE(c->text(1, 1), QString("Anna"));
        QCOMPARE(c->cellBackground(1, 1), QColor(0, 255, 255));
        c->setCurrentCell(1, 1);
        QTest::keyClick(c, Qt::Key_X);
        QVERIFY(d.editor()->isVisible());
        QCOMPARE(d.editor()->text(), QString("Annax"));
        test::salvaSchermata(d, "partecipanti_editor.png");
        QTest::keyClick(d.editor(), Qt::Key_Escape);
        QVERIFY(!d.editor()->isVisible());
        QVERIFY(d.isVisible());
        QCOMPARE(c->text(1, 1), QString("Anna"));
        QVERIFY(!d.elencoClienti().modificato());

        c->setCurrentCell(1, 2);
        QTest::keyClick(c, Qt::Key_Delete);
        QCOMPARE(c->text(1, 2), QString());
        QVERIFY(!d.elencoClienti().modificato());

        c->setCurrentCell(1, 1);
        QTest::keyClick(c, Qt::Key_5);
        QTest::keyClick(d.editor(), Qt::Key_Backspace);
        QTest::keyClick(d.editor(), Qt::Key_Return);
        QVERIFY(!d.editor()->isVisible());
        QVERIFY(d.elencoClienti().modificato());
        QCOMPARE(c->text(1, 1), QString("Anna"));

        // The notes column lies far right: after editing it the numbers show again.
        d.resize(700, d.height());  // too narrow for every column
        QTest::qWait(1);
        c->setCurrentCell(1, 4);
        QTest::keyClick(c, Qt::Key_N);
        QTest::keyClick(d.editor(), Qt::Key_Return);
        QCOMPARE(c->text(1, 4), QString("n"));
        QCOMPARE(c->columnViewportPosition(0), 0);

        // A pasted line break would split the record in the file.
        scriviCella(d, 1, 3, "via Po\n1");
        QCOMPARE(c->text(1, 3), QString("via Po 1"));
        rispondiAvvisi({2}, nullptr);  // "No": nothing saved
        d.reject();
        QVERIFY(!d.isVisible());
    }

    // An empty database: the first key typed is the name's first letter, and
    // the customers added are numbered from 1.
    void emptyDatabaseNumbersFromOne() {
        test::GuiSession g;
        PartecipantiWindow d(*g.s);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        GridWidget* c = d.clienti();
        d.inserisciRiga();
        QCOMPARE(c->rowCount(), 2);
        QCOMPARE(c->currentRow(), 1);
        QTest::keyClicks(d.editor(), "Rossi");
        QTest::keyClick(d.editor(), Qt::Key_Return);
        QCOMPARE(c->text(1, 0), QString("1"));
        QCOMPARE(c->text(1, 1), QString("Rossi"));
        d.inserisciRiga();
        QCOMPARE(c->text(2, 0), QString("2"));
        // Typed on the grid: the key that opens the editor is the first letter.
        QTest::keyClick(d.editor(), Qt::Key_Escape);
        c->setCurrentCell(2, 1);
        QTest::keyClick(c, 'B');
        QTest::keyClicks(d.editor(), "ianchi");
        QTest::keyClick(d.editor(), Qt::Key_Return);
        QCOMPARE(c->text(2, 1), QString("Bianchi"));
        rispondiAvvisi({2}, nullptr);  // "No": nothing saved
        d.reject();
    }

    // "Inserisci Riga" edits the new row's name; a press on a heading sorts;
    // a deletion asks with the row's number, renumbers and reopens the editor.
    void addSortAndDeleteCustomers() {
        test::GuiSession g;
        scrivi(g.s->dati, "vrel\\Clienti.txt",
               "5\r\nbruno\r\n\r\n\r\n\r\n9\r\nAnna\r\n\r\n\r\n\r\n");
        PartecipantiWindow d(*g.s);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        GridWidget* c = d.clienti();
        d.inserisciRiga();
        QCOMPARE(c->rowCount(), 4);
        QCOMPARE(c->text(3, 0), QString("3"));
        QCOMPARE(c->currentRow(), 3);
        QVERIFY(d.editor()->isVisible());
        QVERIFY(!d.elencoClienti().modificato());
        d.editor()->setText("Carlo");
        QTest::keyClick(d.editor(), Qt::Key_Return);

        const QRect titolo = c->visualItemRect(c->item(0, 1));
        QTest::mousePress(c->viewport(), Qt::LeftButton, {}, titolo.center());
        QTest::mouseRelease(c->viewport(), Qt::LeftButton, {}, titolo.center());
        QCOMPARE(c->text(1, 1), QString("Anna"));
        QCOMPARE(c->text(2, 1), QString("bruno"));
        QCOMPARE(c->text(3, 1), QString("Carlo"));
        QCOMPARE(c->text(1, 0), QString("9"));  // numbers as stored until a deletion

        c->setCurrentCell(3, 1);
        QString testo;
        test::rispondiAvviso(1, &testo);
        d.eliminaRigaClienti();
        QVERIFY2(testo.contains(QString::fromUtf8("Eliminare la Riga N\xC2\xB0 =  3")),
                 qPrintable(testo));
        QCOMPARE(c->rowCount(), 3);
        QCOMPARE(c->text(1, 0), QString("1"));
        QCOMPARE(c->text(2, 0), QString("2"));
        QVERIFY(d.editor()->isVisible());
        rispondiAvvisi({2}, nullptr);
        d.reject();
    }

    // Closing with both lists changed asks about the database first, then
    // the sheet; "Annulla" at the second keeps the window open with the
    // database already saved.
    void closingAsksDatabaseFirstAndAnnullaKeepsItOpen() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.sistema.NomeSistema = "mio";
        PartecipantiWindow d(s);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        scriviCella(d, 1, 1, "Anna");
        d.clienti()->setCurrentCell(1, 1);
        d.inserisciInScheda();
        QCOMPARE(d.scheda()->text(1, 1), QString("Anna"));
        QVERIFY(d.elencoScheda().modificato());

        QStringList titoli;
        rispondiAvvisi({1, 3}, &titoli);
        d.reject();
        QCOMPARE(titoli, QStringList({"Database Modificatato:", "Scheda Modificata:"}));
        QVERIFY(d.isVisible());
        QCOMPARE(leggi(s.dati, "vrel\\Clienti.txt"), std::string("1\r\nAnna\r\n\r\n\r\n\r\n"));
        QVERIFY(!d.elencoClienti().modificato());
        QCOMPARE(leggi(s.dati, "klb\\mio.par"), std::string());

        titoli.clear();
        rispondiAvvisi({1}, &titoli);
        d.reject();
        QCOMPARE(titoli, QStringList({"Scheda Modificata:"}));
        QVERIFY(!d.isVisible());
        QCOMPARE(leggi(s.dati, "klb\\mio.par"), std::string("Anna\r\n\r\n\r\n\r\n"));
    }

    // Choosing another sheet while the shown one is changed asks; "No"
    // drops the changes, so coming back shows the sheet as last saved.
    void otherSheetWhileChangedAsksAndNoDiscards() {
        test::GuiSession g;
        Sessione& s = *g.s;
        scrivi(s.dati, "vrel\\Clienti.txt", "1\r\nAnna\r\n\r\n\r\n\r\n2\r\nBruno\r\n\r\n\r\n\r\n");
        scrivi(s.dati, "klb\\a.qdf", "");
        scrivi(s.dati, "klb\\a.par", "Bruno\r\n\r\n\r\n\r\n");
        scrivi(s.dati, "andor\\a.sck", "");
        s.sistema.NomeSistema = "a";
        PartecipantiWindow d(s);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.schede()->count(), 2);
        QCOMPARE(d.scheda()->text(1, 1), QString("Bruno"));
        d.clienti()->setCurrentCell(1, 1);
        d.inserisciInScheda();
        QCOMPARE(d.scheda()->text(2, 1), QString("Anna"));
        test::salvaSchermata(d, "partecipanti_scheda.png");

        QStringList titoli;
        rispondiAvvisi({2}, &titoli);
        d.schede()->setCurrentIndex(1);
        emit d.schede()->activated(1);
        QCOMPARE(titoli, QStringList({"Scheda Modificata:"}));
        QCOMPARE(d.titoloScheda()->text(), QString("Scheda Partecipanti del Sistema: = a"));
        QVERIFY(d.percorsoScheda().endsWith("andor/a.par"));
        QCOMPARE(d.scheda()->rowCount(), 2);
        QCOMPARE(d.scheda()->text(1, 1), QString());
        QVERIFY(!d.elencoScheda().modificato());

        d.schede()->setCurrentIndex(0);
        emit d.schede()->activated(0);  // nothing changed: no question
        QCOMPARE(d.scheda()->rowCount(), 2);
        QCOMPARE(d.scheda()->text(1, 1), QString("Bruno"));
        QCOMPARE(leggi(s.dati, "klb\\a.par"), std::string("Bruno\r\n\r\n\r\n\r\n"));
        d.reject();
        QVERIFY(!d.isVisible());
    }

    // A save that fails names the file, keeps the old copy and the flag, and
    // the window stays open. A customer file that cannot be read is told and
    // never saved over.
    void failedSaveAndUnreadableFile() {
        test::GuiSession g;
        Sessione& s = *g.s;
        scrivi(s.dati, "vrel\\Clienti.txt", "1\r\nAnna\r\n\r\n\r\n\r\n");
        {
            PartecipantiWindow d(s);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            scriviCella(d, 1, 1, "Carla");
            setTestFault({TestFault::Tipo::DiscoPieno, "Clienti.txt"});
            QStringList titoli;
            rispondiAvvisi({1, 1}, &titoli);
            d.reject();
            setTestFault({});
            QCOMPARE(titoli.size(), 2);
            QCOMPARE(titoli[0], QString("Database Modificatato:"));
            QVERIFY(d.isVisible());
            QVERIFY(d.elencoClienti().modificato());
            QCOMPARE(leggi(s.dati, "vrel\\Clienti.txt"), std::string("1\r\nAnna\r\n\r\n\r\n\r\n"));
            QVERIFY(d.salvaClienti());
            QCOMPARE(leggi(s.dati, "vrel\\Clienti.txt"), std::string("1\r\nCarla\r\n\r\n\r\n\r\n"));
            d.reject();
        }
        std::filesystem::remove(s.dati.resolve("vrel\\Clienti.txt"));
        std::filesystem::create_directories(s.dati.resolve("vrel\\Clienti.txt"));
        QString testo;
        test::rispondiAvviso(1, &testo);
        PartecipantiWindow d(s);
        d.show();
        QTRY_VERIFY(testo.contains("Clienti.txt"));
        QVERIFY(!d.salvaDatabase()->isEnabled());
        QCOMPARE(d.clienti()->rowCount(), 2);
    }

    // A hundred customers print on two pages of the listings printer (PDF
    // when none is installed); "Annulla" at the question prints nothing.
    void hundredCustomersPrintTwoPages() {
        test::GuiSession g;
        Sessione& s = *g.s;
        std::string file;
        for (int i = 1; i <= 100; ++i)
            file += std::to_string(i) + "\r\nCliente numero " + std::to_string(i) + "\r\n0521 " +
                    std::to_string(1000 + i) + "\r\nvia Garibaldi " + std::to_string(i) +
                    "\r\nnota\r\n";
        scrivi(s.dati, "vrel\\Clienti.txt", file);
        s.impostazioni.StampanteTabulato.clear();
        PartecipantiWindow d(s);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("clienti.pdf");
        d.impostaFilePdf(pdf);

        QStringList titoli;
        rispondiAvvisi({2}, &titoli);
        d.stampaClienti();
        QCOMPARE(titoli, QStringList({"Stampante in corso... PDF"}));
        QVERIFY(!QFile::exists(pdf));

        rispondiAvvisi({1}, nullptr);
        d.stampaClienti();
        QCOMPARE(test::paginePdf(pdf), 2);
        if (const QByteArray copia = qgetenv("KLB_SCREENSHOTS"); !copia.isEmpty())
            QFile::copy(pdf, QDir(QString::fromLocal8Bit(copia)).filePath("clienti.pdf"));
    }
};

KLB_GUI_TEST_MAIN(TestPartecipanti)
#include "participants.moc"
