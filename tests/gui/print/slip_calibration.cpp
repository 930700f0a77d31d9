// The slip calibration windows and the receipt slip: reached from the menu
// and the slip window, their test prints and receipts as one-page PDFs, what
// "OK" and "Annulla" leave on disk and in the session, the calibration
// manager.
#include "core/print/slip_calibration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/base/atomic_file.h"
#include "core/base/print_layout.h"
#include "core/base/textfile.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MainCommands.h"
#include "gui/guitestutil.h"
#include "gui/print/CedolinaCartaWindow.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/print/TaraturaSchedineWindow.h"
#include "gui/print/TaraturaUniversaleWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

namespace fs = std::filesystem;

// Drives the calibration windows, the calibration manager and the receipt window on a new data
// folder, with both slip printers set to PDF. The folder is prepared before a window is built,
// because the windows read their values when they open. Notices and modal windows are answered by
// callbacks set before the call that opens them. Results are checked in three places: the PDF, the
// files in the data folder and the session's layout and settings. Where a choice has to last, a
// second window is opened on the same session to read it back.
void cartellaNuova(Sessione& s) {
    test::cartellaNuova(s);
    s.impostazioni.StampanteCorrente = kStampantePdf;
    s.impostazioni.StampanteCedolina = kStampantePdf;
}

// rel is a name inside the data folder, written with backslashes; resolve turns it into the path
// to test.
bool esiste(const Sessione& s, const std::string& rel) { return fs::exists(s.dati.resolve(rel)); }

// A copy of a PDF for a look at it (KLB_SCREENSHOTS).
void conserva(const QString& pdf, const char* nome) {
    // Nothing is copied unless the variable is set. QFile::copy does not overwrite, so a copy from
    // an earlier run stays until it is removed.
    const QByteArray d = qgetenv("KLB_SCREENSHOTS");
    if (!d.isEmpty()) QFile::copy(pdf, QDir(QString::fromLocal8Bit(d)).filePath(nome));
}

// A played system of ten numbers (two fixed) in shares, handed over.
void sistemaGiocato(Sessione& s, int quote) {
    // Numbers 1 and 2 get state 2 and the other eight state 1, which the receipt words as "10
    // Numeri Con 2 Fisse".
    for (int n = 1; n <= 10; ++n)
        s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = n <= 2 ? 2 : 1;
    s.sistema.NumColonne = 210;
    s.sistema.TipoSistema = "Sistema integrale";
    s.sistema.NomeSistema = "prova";
    s.sistema.QuoteSistema = quote;
    // At 1 a column the 210 columns cost 210,00, so three shares come to 70,00 each.
    s.impostazioni.CostoColonna = Currency::fromDoubleChecked(1).value();
    s.impostazioni.IntestazioneTipo = 1;
    s.impostazioni.IntestazioneNome = "Ricevitoria Centrale";
    // Comes last, when the session already holds the system, its shares and the heading.
    scriviCedolinaGiocata(s, "210,00", "01/02/2026", "10:00:00");
}

}  // namespace

class TestTaratura : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void theMenuOpensTheWindowOfTheSlipInUse() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        // The same command is triggered for both values of the setting; the window it opens must
        // follow the setting at that moment.
        for (int estera : {0, 1}) {
            g.s->impostazioni.SchedinaEstera = static_cast<std::int16_t>(estera);
            QString titolo, classe;
            // Takes the title and the class, then closes the window so that the trigger can
            // return. If no window opened, the strings stay empty and the checks below fail.
            QTimer::singleShot(0, [&] {
                QWidget* d = QApplication::activeModalWidget();
                if (!d) return;
                titolo = d->windowTitle();
                classe = d->metaObject()->className();
                qobject_cast<QDialog*>(d)->reject();
            });
            w.azione(cmd::StampaTaratura)->trigger();
            if (estera == 0) {
                QCOMPARE(titolo, QString("Taratura Schedine:"));
                QCOMPARE(classe, QString("klb::gui::TaraturaSchedineWindow"));
            } else {
                QVERIFY2(titolo.startsWith("Taratura Universale  -  Nome taratura = Prova"),
                         qPrintable(titolo));
                QCOMPARE(classe, QString("klb::gui::TaraturaUniversaleWindow"));
            }
        }
    }

    // The test print: one page, a mark on every box of the slip.
    void aTestPrintMarksEveryBox() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        TaraturaSchedineWindow w(*g.s);
        test::salvaSchermata(w, "taratura_schedine.png");
        const QString pdf = dir.filePath("prova.pdf");
        // The file is set before the test print, which would otherwise have no place to go without
        // asking.
        w.impostaFilePdf(pdf);
        QVERIFY(w.anteprima(true));
        conserva(pdf, "prova_schedine.pdf");
        QCOMPARE(test::paginePdf(pdf), 1);
        // Five plays of 90 boxes and their contest box, SuperStar, "Quante
        // Estraz.", and the caption's white box.
        QCOMPARE(test::rettangoliPdf(pdf).size(), 5 * 91 + 90 + 8 + 1);
    }

    // The arrows step by "Incrementa:", never below -1000; the keypad's plus
    // and minus repeat the focused arrow.
    void arrowsStepAndTheKeypadRepeats() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        TaraturaSchedineWindow w(*g.s);
        // Sets the step to 10, so one click on the right arrow takes the position from 884 to 894.
        w.findChild<QSlider*>("Slider1_0")->setValue(10);
        auto* destra = w.findChild<QPushButton*>("ComPosStampa_4");
        QVERIFY(destra);
        destra->click();
        QCOMPARE(w.valori().PosizioneStampaOrizzontale, 894);
        // Both keys repeat the arrow that has the focus, in its own direction: plus gives 904 and
        // minus gives 914, not 894 again.
        QTest::keyClick(destra, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(destra, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(w.valori().PosizioneStampaOrizzontale, 914);
        // The mark of the first box moves with the position, so it stands at the same 914.
        QCOMPARE(w.segni().sinistra[1][1], 914.0);
        // 500 steps of 10 would go 5000 down from 2937, well past the limit, and the value stops
        // at -1000.
        for (int i = 0; i < 500; ++i) w.posizione(1);
        QCOMPARE(w.valori().PosizioneStampaVerticale, -1000);
        // The distance between rows starts at 349, so 400 steps would pass zero even by ones; it
        // stops at 0.
        for (int i = 0; i < 400; ++i) w.spaziatura(1);
        QCOMPARE(w.valori().DistanzaNumeriVerticale, 0);
    }

    // "OK" writes the three files; "Annulla" none, and leaves the session's
    // alignment and box positions as they were, a preview's capture included.
    void okWritesTheFilesAnnullaLeavesEverything() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        // The files are removed first, so that finding one later means the window wrote it.
        for (const char* f : {"vrel\\variestampa.txt", "vrel\\generic.txt", "vrel\\stampaver.txt"})
            fs::remove(g.s->dati.resolve(f));
        // A copy of the layout from before any window, against which the cancelled calibration is
        // compared.
        const LayoutStampa prima = g.s->layoutStampa;
        {
            TaraturaSchedineWindow w(*g.s);
            w.posizione(4);  // one step right
            w.findChild<QRadioButton*>("OptionStASC_1")->click();
            // The alignment reaches the session as soon as it is clicked, before "OK", so
            // "Annulla" has to put it back.
            QCOMPARE(g.s->impostazioni.AllineamentoStampa, std::int16_t(1));
            w.impostaFilePdf(dir.filePath("annulla.pdf"));
            QVERIFY(w.anteprima(true));
            // The test print writes its box positions into the session's layout. This check makes
            // sure there is a change for "Annulla" to undo.
            QVERIFY(g.s->layoutStampa.CaselleStampaX != prima.CaselleStampaX);
            w.reject();
        }
        QCOMPARE(g.s->impostazioni.AllineamentoStampa, std::int16_t(0));
        QVERIFY(g.s->layoutStampa.CaselleStampaX == prima.CaselleStampaX);
        QVERIFY(!esiste(*g.s, "vrel\\generic.txt") && !esiste(*g.s, "vrel\\stampaver.txt") &&
                !esiste(*g.s, "vrel\\variestampa.txt"));

        TaraturaSchedineWindow w(*g.s);
        w.impostaScostamento(1, 25);  // "Giocata 2" down
        w.impostaDiscrepanza(4);
        QVERIFY(w.conferma());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The settings share one line: position, distances and the rest, with the discrepancy of 4
        // as the last number.
        auto generic = readTextLines(g.s->dati.resolve("vrel\\generic.txt"));
        QVERIFY(generic);
        QCOMPARE(QString::fromStdString(generic->at(0)),
                 QString(" 884  2937  349  394  150  1500  1  200  4 "));
        QCOMPARE(readTextLines(g.s->dati.resolve("vrel\\stampaver.txt"))->size(),
                 std::size_t(1286));
        // The offset of 25 given to the second play is the first line of this file, with a space
        // on either side.
        QCOMPARE(
            QString::fromStdString(readTextLines(g.s->dati.resolve("vrel\\stampaver.txt"))->at(0)),
            QString(" 25 "));
        QVERIFY(esiste(*g.s, "vrel\\variestampa.txt"));
        // The slips print where the calibration put the boxes.
        QCOMPARE(g.s->layoutStampa.CaselleStampaY[2][1], std::int16_t(2937 + 8 * 349 + 25 - 400));
    }

    // The slip window's "Taratura Stampante" saves, calibrates and reads back.
    void theSlipWindowReadsTheCalibrationBack() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        for (int k = 1; k <= 12; ++k) g.s->MatriceColonne_.scrivi(k, Colonna{1, 2, 3, 4, 5, 6});
        g.s->sistema.NumColonne = g.s->sistema.ColonneCaricate = 12;
        StampaSchedineWindow w(*g.s, "Cedolina");
        auto* b = w.findChild<QPushButton*>("PulsStampa_2");
        QVERIFY(b && b->isEnabled());
        // Here the calibration is confirmed and not cancelled, so that the click returns with the
        // new value on disk.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<TaraturaSchedineWindow*>(QApplication::activeModalWidget());
            if (!d) return;
            d->impostaDiscrepanza(-3);
            d->conferma();
        });
        b->click();
        // The -3 stands after the 200, where the discrepancy is kept.
        QVERIFY(test::contenuto(*g.s, "vrel\\generic.txt").find(" 200 -3 ") != std::string::npos);
        QCOMPARE(w.numeroSchedine(), 3);
    }

    // Every column of the design grid is whole and takes a click, the 22nd
    // too; panels that would fall off the page are named, and the warning
    // goes once they fit.
    void universalGridAndPageWarning() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        g.s->impostazioni.SchedinaEstera = 1;
        TaraturaUniversaleWindow w(*g.s);
        w.show();
        // The cell rectangles below count once the table is laid out, and the warning can be
        // visible just in a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableWidget* t = w.tabella();
        // Index 21 is the 22nd column; its width is compared with the first one's, so a narrowed
        // or cut column is caught.
        const QRect ultima = t->visualItemRect(t->item(0, 21));
        QCOMPARE(ultima.width(), t->visualItemRect(t->item(0, 0)).width());
        QVERIFY(t->viewport()->rect().contains(ultima));
        // A real click at the centre of the cell, which would miss if the column were not fully in
        // view.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, ultima.center());
        QCOMPARE(t->item(0, 21)->background().color(),
                 QColor(0xC0, 0xC0, 0xC0));  // the box left out
        // The numbering starts from the right, so with the last box left out the 1 moves to its
        // neighbour.
        QCOMPARE(t->item(0, 20)->text(), QString("1"));

        // The reset calibration: 300 between boxes, six panels across, the
        // third's last column and the three after it past the page.
        QCOMPARE(w.valori().SchedinaFattore1, 6);
        QVERIFY(!w.avvisoPagina()->isVisible());
        // The warning is hidden until this button is pressed, although the six panels were too
        // wide from the start.
        w.findChild<QPushButton*>("CommOkAnn_3")->click();
        QVERIFY(w.avvisoPagina()->isVisible());
        QVERIFY2(w.avvisoPagina()->text().startsWith("I pannelli 3-6 escono dalla pagina"),
                 qPrintable(w.avvisoPagina()->text()));
        // Two panels in one row fit the page, and the warning goes without another press.
        w.impostaPannelli(2, 1);
        QVERIFY(!w.avvisoPagina()->isVisible());
        w.reject();
    }

    void universalTestPrintAndSave() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        g.s->impostazioni.SchedinaEstera = 1;
        TaraturaUniversaleWindow w(*g.s);
        // No files: six panels across, one row, the grid numbered 1..90.
        QCOMPARE(w.valori().SchedinaFattore1, 6);
        QCOMPARE(w.tabella()->item(0, 21)->text(), QString("1"));
        // The numbering now starts from the left: the 1 passes from column 21 to column 0.
        w.impostaScrittura(0, 1);
        QCOMPARE(w.tabella()->item(0, 0)->text(), QString("1"));
        // Leaving out the first box moves the 1 to the next one, as a mouse click in the grid
        // does.
        w.cliccaCasella(0, 0);
        QCOMPARE(w.tabella()->item(0, 1)->text(), QString("1"));
        test::salvaSchermata(w, "taratura_universale.png");
        w.cambiaVista();
        test::salvaSchermata(w, "taratura_universale_vista.png");
        // Switched back, so the print that follows starts from the view the window opened with.
        w.cambiaVista();
        const QString pdf = dir.filePath("universale.pdf");
        w.impostaFilePdf(pdf);
        QVERIFY(w.anteprima(true));
        conserva(pdf, "prova_universale.pdf");
        QCOMPARE(test::paginePdf(pdf), 1);
        QCOMPARE(test::rettangoliPdf(pdf).size(), 6 * 90 + 1);  // and the caption's white box

        // Names: refused when empty or "Taratura".
        QString testo;
        // The notice is answered with its second button and its text is kept; the name is refused
        // and no file appears.
        test::rispondiAvviso(2, &testo);
        QVERIFY(!w.salvaConNome("Taratura"));
        QVERIFY(!esiste(*g.s, "vrel\\Taratura.txx"));
        // A calibration is a pair of files, and saving it clears the changed mark.
        QVERIFY(w.salvaConNome("Schedina6"));
        QVERIFY(esiste(*g.s, "vrel\\Schedina6.txx") && esiste(*g.s, "vrel\\Schedina6.txr"));
        QVERIFY(!w.modificata());
        // "OK" after a change asks; "Sì" saves and hands the panels over.
        w.impostaPannelli(3, 2);
        test::rispondiAvviso(1);
        w.ok();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(g.s->impostazioni.NomeTaratura, std::string("Schedina6"));
        QCOMPARE(g.s->layoutStampa.SchedinaFattore1, 3);
        QCOMPARE(g.s->layoutStampa.PannelliVoci, 22);
        LayoutStampa avvio;
        // Read back under a lower-case name although it was saved as "Schedina6", then compared
        // with what the session was given.
        leggiLayoutStampa(g.s->dati, "schedina6", avvio);
        QVERIFY(avvio.PannelliValori == g.s->layoutStampa.PannelliValori);
        QCOMPARE(avvio.SchedinaFattore2, 2);

        // "Annulla" after a change saves nothing, whatever was answered before.
        TaraturaUniversaleWindow a(*g.s);
        a.impostaPannelli(1, 1);
        a.reject();
        TaraturaUniversaleWindow b(*g.s);
        // A new window starts from the 3 panels saved earlier, not from the 1 that was cancelled.
        QCOMPARE(b.valori().SchedinaFattore1, 3);
        QCOMPARE(g.s->layoutStampa.SchedinaFattore1, 3);
    }

    void theManagerListsOpensAndDeletes() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        // Empty pairs of files are enough, since the manager lists them by name. They are made in
        // reverse order to show that the list is sorted.
        for (const char* n : {"Beta", "alfa"}) {
            QFile f(QString::fromStdString(
                g.s->dati.resolve(std::string("vrel\\") + n + ".txx").string()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QFile r(QString::fromStdString(
                g.s->dati.resolve(std::string("vrel\\") + n + ".txr").string()));
            QVERIFY(r.open(QIODevice::WriteOnly));
        }
        {
            ApriTaraturaDialog m(g.s->dati);
            QCOMPARE(m.griglia()->rowCount(), 2);
            // Row 1 is the second in alphabetical order, and the names are shown in lower case.
            QCOMPARE(m.griglia()->item(1, 1)->text(), QString("beta"));
            m.griglia()->setCurrentCell(1, 1);
            QTest::keyClick(m.griglia(), Qt::Key_Down);  // moving opens nothing
            QVERIFY(!m.scelta());
            // Puts the cursor back on the wanted row, so that Return does not depend on where the
            // Down key left it.
            m.griglia()->setCurrentCell(1, 1);
            QTest::keyClick(m.griglia(), Qt::Key_Return);
            QVERIFY(m.scelta());
            QCOMPARE(*m.scelta(), std::string("beta"));
        }
        ApriTaraturaDialog m(g.s->dati);
        m.griglia()->setCurrentCell(0, 1);
        test::rispondiAvviso(2);  // "No": nothing deleted
        QTest::keyClick(m.griglia(), Qt::Key_Delete);
        QVERIFY(esiste(*g.s, "vrel\\alfa.txx"));
        QString testo;
        // Button 1 confirms: both files of the pair are deleted and the other calibration moves up
        // to row 0.
        test::rispondiAvviso(1, &testo);
        m.elimina();
        QVERIFY2(testo.contains("alfa.txx"), qPrintable(testo));
        QVERIFY(!esiste(*g.s, "vrel\\alfa.txx") && !esiste(*g.s, "vrel\\alfa.txr"));
        QCOMPARE(m.griglia()->rowCount(), 1);
        QCOMPARE(m.griglia()->item(0, 1)->text(), QString("beta"));
        test::rispondiAvviso(1);
        m.elimina();
        QCOMPARE(m.griglia()->rowCount(), 1);  // the last row stays, emptied
        QVERIFY(m.griglia()->item(0, 1)->text().isEmpty());
        // With the row emptied there is no name to give back, so scelta stays without a value.
        m.apri();  // an empty row opens nothing
        QVERIFY(!m.scelta());
    }

    // Prints the receipt, closes the window and opens it again to see that the choices were kept,
    // then prints once more while opening.
    void theReceiptPrintsOnOnePage() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        sistemaGiocato(*g.s, 3);
        const QString pdf = dir.filePath("cedolina.pdf");
        OpzioniCedolina o;
        o.quote = 3;
        o.filePdf = pdf;
        {
            CedolinaCartaWindow w(*g.s, o);
            // The total of 210,00 divided by the three shares.
            QCOMPARE(QString::fromStdString(w.testi().quota), QString("€  70,00"));
            QCOMPARE(QString::fromStdString(w.testi().condiz[2]), QString("10 Numeri Con 2 Fisse"));
            QVERIFY(!w.cartella().empty() || w.foto().NomiFoto[0].empty());
            w.scegliCategoria("Natale");
            QCOMPARE(w.cartella(), std::string("Natale\\"));
            w.mostraFoto(1);
            w.scritta()->setText("Buon Natale, e buona fortuna!");
            // 0x800000 is 8388608, the number looked for below in the colour file. Element 5 is on
            // the fifth line, index 4.
            w.coloraElemento(5, 0x800000);  // "Costo:" dark blue
            w.pubblicita()[1]->setText("Tabacchi, giornali, lotto");
            w.impostaModo(1);
            test::salvaSchermata(w, "cedolina.png");
            QVERIFY(w.eseguiStampa(false));
            conserva(pdf, "cedolina.pdf");
            QCOMPARE(test::paginePdf(pdf), 1);
            // Closing this way writes the choices to disk; the checks after the block read those
            // files.
            w.chiudi();
        }
        // "Chiudi" kept the choices.
        QCOMPARE(test::contenuto(*g.s, "Immagini\\Cartella.txt"), std::string("Natale\\\r\n"));
        auto ced = readTextLines(g.s->dati.resolve("piramide\\cedolag.txt"));
        QVERIFY(ced && ced->size() == 16);
        QCOMPARE(QString::fromStdString(ced->at(4)), QString(" 8388608"));
        QCOMPARE(QString::fromStdString(ced->at(14)), QString("Tabacchi, giornali, lotto"));
        CedolinaCartaWindow w(*g.s, o);
        QCOMPARE(w.cartella(), std::string("Natale\\"));
        QCOMPARE(w.fotoCorrente(), 1);  // "Disegno sempre uguale."
        QCOMPARE(w.scritta()->text(), QString("Buon Natale, e buona fortuna!"));
        w.reject();

        // Print at once: the window prints while it opens.
        const QString subito = dir.filePath("subito.pdf");
        // With this option the constructor itself prints, so the result is checked with no further
        // call.
        o.stampaSubito = true;
        o.filePdf = subito;
        CedolinaCartaWindow s(*g.s, o);
        QVERIFY(s.stampata());
        QCOMPARE(test::paginePdf(subito), 1);
    }

    // A damaged colour file is named when the receipt opens, and the colours
    // it could not give keep the slip's own instead of black.
    void aDamagedColourFileIsNamed() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        sistemaGiocato(*g.s, 3);
        // The second of the three lines is not a number, while the lines around it are good.
        saveFileAtomically(g.s->dati.resolve("piramide\\cedolag.txt"), " 255\r\n###\r\n 255\r\n");
        OpzioniCedolina o;
        o.filePdf = dir.filePath("guasta.pdf");
        QString testo;
        // Prepared before the constructor, since the notice comes up while the window opens.
        test::rispondiAvviso(1, &testo);
        CedolinaCartaWindow w(*g.s, o);
        QVERIFY2(testo.contains("piramide\\cedolag.txt") && testo.contains("riga 2"),
                 qPrintable(testo));
        QCOMPARE(w.impostazioni().colori[1], print::cedolinaIniziale().colori[1]);
        QCOMPARE(w.impostazioni().colori[2], 255);
        w.reject();
    }

    void theSlipWindowOpensTheReceipt() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        sistemaGiocato(*g.s, 1);
        for (int k = 1; k <= 12; ++k) g.s->MatriceColonne_.scrivi(k, Colonna{1, 2, 3, 4, 5, 6});
        g.s->sistema.ColonneCaricate = 12;
        StampaSchedineWindow w(*g.s, "Cedolina");
        w.impostaCedola(2);
        auto* b = w.findChild<QPushButton*>("PulsanteGiu_0");
        // isHidden is asked and not isVisible, because the slip window itself is not shown here
        // and its children would count as not visible.
        QVERIFY(b && b->isEnabled() && !b->isHidden());
        QString titolo;
        // Set before the click, which returns once the receipt window is closed again.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<CedolinaCartaWindow*>(QApplication::activeModalWidget());
            if (!d) return;
            titolo = d->windowTitle();
            d->reject();
        });
        b->click();
        QCOMPARE(titolo, QString("Anteprima Cedolina:"));
        const QString pdf = dir.filePath("dalla_finestra.pdf");
        w.impostaFilePdf(pdf);
        // Here the receipt goes straight to the file set on the slip window, with no window to
        // answer.
        w.apriCedolinaCarta(true);
        QCOMPARE(test::paginePdf(pdf), 1);
    }
};

KLB_GUI_TEST_MAIN(TestTaratura)
#include "slip_calibration.moc"
