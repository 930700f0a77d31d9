// "Stampa tabulato:": the menu and the toolbar open it; a preview shows the
// listing with the chosen sections; copies print as one collated job; a
// stopped run prints nothing.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MainCommands.h"
#include "gui/guitestutil.h"
#include "gui/preview/PrinterPreviewWindow.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/print/StampaTabulatoWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Fills a session with made-up columns and runs the listing window on them, then looks at the
// composed document, the PDF or the session. A click on the preview or print button starts a run
// that goes on after the click returns, so a test waits for its end before it reads the document
// or the file. The preview that may follow a run is modal and is answered from a timer started
// earlier. A test that wants the document alone turns the preview off. The session is built anew
// for each test, and the number of columns decides how many pages there are and how long the run
// lasts.
void colonne(Sessione& s, int n) {
    // The sixth number is 6 + k % 80, from 6 to 85, so it stays above the other five and each
    // column is in rising order. Column 1 ends in 7 and column 80 in 6; from column 81 on they
    // repeat.
    for (int k = 1; k <= n; ++k)
        s.MatriceColonne_.scrivi(k, Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + k % 80)});
    // The three counts are kept equal to the number of columns written, as if the whole system
    // were developed and loaded.
    s.sistema.NumColonne = s.sistema.ColonneCaricate = s.sistema.ColonneTrovate = n;
    s.sistema.TipoSviluppo = 1;
    s.sistema.NomeSistema = "prova";
    // The listing goes to the PDF printer, so the tests need no real one.
    s.impostazioni.StampanteTabulato = kStampantePdf;
}

// Waits for the run and then for the window to take note of it: the second step turns the event
// loop until the preview button is enabled again. A failure here is recorded but leaves this
// helper alone, and the calling test goes on.
void attendiFine(StampaTabulatoWindow& w) {
    w.attendi();
    QTRY_VERIFY(!w.inCorso() && w.anteprima()->isEnabled());
}

}  // namespace

// The folder is shared by the tests, so each PDF has a name of its own; the stopped run relies on
// its file not being there.
class TestTabulato : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void menuAndToolbarOpenTheWindow() {
        test::GuiSession g;
        colonne(*g.s, 30);
        MainWindow w(*g.s);
        // The columns were written straight into the session, so the commands that need them are
        // enabled here by hand.
        abilitaComandiColonne(w, true);
        for (const char* key : {cmd::StampaTabulato, cmd::BarStampaTabulato}) {
            QString titolo;
            // Set before the trigger, which returns once the window is closed. titolo is new at
            // each turn, so the menu's title cannot stand in for the toolbar's.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<StampaTabulatoWindow*>(QApplication::activeModalWidget());
                if (!d) return;
                titolo = d->windowTitle();
                d->reject();
            });
            QAction* a = w.azione(key);
            QVERIFY(a->isEnabled());
            a->trigger();
            QCOMPARE(titolo, QString("Stampa tabulato:"));
        }
    }

    void selectAllAndPreviewShowPages() {
        test::GuiSession g;
        colonne(*g.s, 300);
        StampaTabulatoWindow w(*g.s);
        w.selezionaTutto()->setChecked(true);
        for (int i = 0; i < 6; ++i) QVERIFY(w.sezione(i)->isChecked());
        // The box's label turns into its opposite while it is ticked.
        QCOMPARE(w.selezionaTutto()->text(), QString("Deseleziona Tutto"));
        QString titolo, pagine;
        bool visto = false;
        // The preview opens at the end of the run, at a moment not known beforehand, so a
        // repeating timer looks for it; visto keeps a later tick from reading it twice.
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* p = qobject_cast<PrinterPreviewWindow*>(QApplication::activeModalWidget());
            if (!p || visto) return;
            visto = true;
            titolo = p->windowTitle();
            pagine = p->findChild<QLineEdit*>("Text1")->text();
            p->eseguiTasto("Chiudi");
        });
        t.start(20);
        w.anteprima()->click();
        attendiFine(w);
        // The run may be over before the preview has been answered, so the strings are read after
        // the flag is set.
        QTRY_VERIFY(visto);
        QCOMPARE(titolo, QString("Anteprima Tabulato:"));
        QVERIFY2(pagine.toInt() >= 2, qPrintable(pagine));  // the first page, then the column pages
        const auto& d = w.documento()->documento();
        bool nome = false;
        // The name may stand on any page, so the texts of the whole document are searched.
        for (const auto& p : d.primitive)
            nome |= d.testo(p).find("Nome sistema:---------- prova") != std::string::npos;
        QVERIFY(nome);
        // Clearing "Seleziona Tutto" clears every section.
        w.selezionaTutto()->setChecked(false);
        for (int i = 0; i < 6; ++i) QVERIFY(!w.sezione(i)->isChecked());
    }

    // The run panel shows while a run composes and hides at its end: the
    // window and its buttons stay where they were.
    void buttonsStayAfterARun() {
        test::GuiSession g;
        // The panel is checked right after the click, so there must be enough columns for the run
        // to be still under way.
        colonne(*g.s, 3000);
        StampaTabulatoWindow w(*g.s);
        w.sezione(4)->setChecked(true);
        // Without a preview the run ends with no modal window to answer.
        w.setMostraAnteprima(false);
        w.show();
        // The buttons have their final places once the window is laid out and on screen; positions
        // taken earlier could differ without any run.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto prima = test::postoBottoni(w);
        // The second run is compared with the positions taken before the first, so a small shift
        // at each run would show as well.
        for (int volta = 0; volta < 2; ++volta) {
            w.anteprima()->click();
            QVERIFY(w.annulla()->isVisible());
            QTest::qWait(20);  // the panel is laid out and painted
            test::salvaSchermata(w, "tabulato_in_corso.png");
            attendiFine(w);
            QVERIFY(!w.annulla()->isVisible());
            QCOMPARE(test::postoBottoni(w), prima);
        }
        test::salvaSchermata(w, "tabulato.png");
    }

    // A listing whose conditions fill pages, printed to PDF at each size:
    // every line stands inside the page's printable area, a line that does
    // not fit goes to the next page, and no line touches the one above it
    // (the columns' title after the last condition included).
    void linesStayInsideThePrintableArea() {
        test::GuiSession g;
        colonne(*g.s, 32);
        // Switches on 52 conditions, which with the 32 columns carry the listing past its first
        // page.
        for (int c = 108; c <= 159; ++c)
            g.s->condizioni.CondAttiva[static_cast<std::size_t>(c)] = 1;
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        // With full page off the rectangle below leaves out the margins. It is taken in points,
        // the unit in which the texts read from the PDF are measured.
        pdf.setFullPage(false);
        const QRectF area = pdf.pageLayout().paintRect(QPageLayout::Point);
        QVERIFY(area.top() > 0 && area.left() > 0);  // the page has margins
        // Each size gets a window and a file of its own, so nothing carries over from the one
        // before.
        for (int k = 0; k < 3; ++k) {
            StampaTabulatoWindow w(*g.s);
            w.sezione(1)->setChecked(true);
            w.sezione(4)->setChecked(true);
            w.carattere(k)->setChecked(true);
            const QString file = dir.filePath(QString("righe%1.pdf").arg(k));
            w.setFilePdf(file);
            // Created before the click and kept until the end of the turn, so that it is there for
            // the notices of the whole print.
            test::Conferme c;
            w.stampa()->click();
            attendiFine(w);
            test::tieniPdf(file);
            const QList<test::TestoPdf> testi = test::testiPdf(file);
            // These two checks keep the loops below from passing on an almost empty file, and show
            // that a page break took place.
            QVERIFY(test::paginePdf(file) >= 2);
            QVERIFY(testi.size() > 100);
            const QString dove = QString("size %1: ").arg(k);
            for (const test::TestoPdf& t : testi)
                QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.inchiostro()),
                         qPrintable(dove + QString("page %1, a line at %2,%3 past %4")
                                               .arg(t.pagina)
                                               .arg(t.inizio.x())
                                               .arg(t.inizio.y())
                                               .arg(area.bottom())));
            // The body's lines (the cost's large type aside).
            for (const test::TestoPdf& a : testi)
                for (const test::TestoPdf& b : testi)
                    if (&a < &b && a.pagina == b.pagina && a.em < 16 && b.em < 16)
                        QVERIFY2(!a.inchiostro().intersects(b.inchiostro()),
                                 qPrintable(dove + QString("page %1, lines at %2 and %3 touch")
                                                       .arg(a.pagina)
                                                       .arg(a.inizio.y())
                                                       .arg(b.inizio.y())));
        }
    }

    // Composes the listing once to learn its page count, then prints it with two copies: 3 pages
    // become 6 in a single file.
    void twoCopiesPrintEveryPageTwice() {
        test::GuiSession g;
        colonne(*g.s, 900);
        StampaTabulatoWindow w(*g.s);
        w.sezione(4)->setChecked(true);
        QString pdf = dir.filePath("tabulato.pdf");
        w.setFilePdf(pdf);
        w.setMostraAnteprima(false);
        w.anteprima()->click();
        attendiFine(w);
        // Read before printing, so the expected number does not come from the job being checked.
        const int pagine = w.documento()->pages();
        QCOMPARE(pagine, 3);
        w.copie()->setValue(2);
        test::Conferme c;
        w.stampa()->click();
        attendiFine(w);
        QCOMPARE(test::paginePdf(pdf), 2 * pagine);
        QVERIFY(c.titoli.first().startsWith("Stampante in corso... "));
        // The cost and the header boxes keep their red and blue on paper.
        QVERIFY(test::pdfAColori(pdf));
        // A shop may want more than 99 copies.
        w.copie()->setValue(250);
        // QSpinBox cuts a value down to its maximum, 99 by default, so reading 250 back shows that
        // the range was widened.
        QCOMPARE(w.copie()->value(), 250);
    }

    void aStoppedRunPrintsNothing() {
        test::GuiSession g;
        // So many columns keep the run going while the close and the stop below are sent to it.
        colonne(*g.s, 200000);
        StampaTabulatoWindow w(*g.s);
        w.sezione(4)->setChecked(true);
        QString pdf = dir.filePath("fermato.pdf");
        w.setFilePdf(pdf);
        test::Conferme c;
        w.copie()->setValue(1);
        w.stampa()->click();
        // The close is refused while the run composes.
        QCloseEvent e;
        // sendEvent returns after the window has handled the event. A close event starts out
        // accepted, so finding it not accepted means the window turned it down.
        QApplication::sendEvent(&w, &e);
        QVERIFY(!e.isAccepted());
        w.annulla()->click();
        attendiFine(w);
        // The notice of the stop may come after the run's end, so it is waited for; then neither a
        // file nor a document may be left.
        QTRY_VERIFY(c.titoli.contains("Stampa tabulato:"));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!w.documento());
    }

    // The slip window's "Tabulato": the column pages of the slips, previewed at
    // once; the window closes with its preview.
    void slipWindowPreviewsColumnPages() {
        test::GuiSession g;
        colonne(*g.s, 100);
        g.s->impostazioni.SchedinaEstera = 0;
        StampaSchedineWindow w(*g.s, "Cedolina");
        QVERIFY(!w.rifiutata());
        QString titolo;
        std::string prima;
        int pagine = 0;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* p = qobject_cast<PrinterPreviewWindow*>(QApplication::activeModalWidget());
            // The title doubles as the sign that the preview was already read, so later ticks do
            // nothing.
            if (!p || !titolo.isEmpty()) return;
            titolo = p->windowTitle();
            // The listing window is reached as the preview's parent, and its document is read now
            // because the window goes away with the preview.
            auto* lw = qobject_cast<StampaTabulatoWindow*>(p->parentWidget());
            if (lw && lw->documento()) {
                pagine = lw->documento()->pages();
                const auto& d = lw->documento()->documento();
                // Keeps the first text that is not empty, the heading with the number of columns.
                for (const auto& x : d.primitive)
                    if (prima.empty() && !d.testo(x).empty()) prima = d.testo(x);
            }
            p->eseguiTasto("Chiudi");
        });
        t.start(20);
        auto* b = w.findChild<QPushButton*>("Tabulato");
        QVERIFY(b && b->isEnabled());
        // The click returns after the preview is closed, so the results are checked without
        // waiting.
        b->click();
        QCOMPARE(titolo, QString("Anteprima Tabulato:"));
        QCOMPARE(pagine, 1);
        QVERIFY2(prima.find("Colonne N° = 100") != std::string::npos, prima.c_str());
        QVERIFY(!QApplication::activeModalWidget() ||
                !qobject_cast<StampaTabulatoWindow*>(QApplication::activeModalWidget()));
    }

    // Every section ticked with conditions in play: the pages hold them, and
    // printing leaves the system, its tables and the size setting as they were.
    void fullListingChangesNothing() {
        test::GuiSession g;
        colonne(*g.s, 60);
        g.s->sistema.GaranziaSistema = 0;
        g.s->condizioni.CondAttiva[111] = 1;
        // Marks the sums from 100 to 150 one by one; the listing writes such an unbroken run as a
        // single range, "  (100-150)".
        for (int v = 100; v <= 150; ++v)
            g.s->condizioni.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
        // Full copies taken before the window exists, compared with the session after the run.
        const SistemaCorrente sistema = g.s->sistema;
        const TabelleCondizioni tabelle = g.s->condizioni;
        StampaTabulatoWindow w(*g.s);
        w.carattere(2)->setChecked(true);
        w.selezionaTutto()->setChecked(true);
        w.setMostraAnteprima(false);
        w.anteprima()->click();
        attendiFine(w);
        QVERIFY(w.documento());
        const auto& d = w.documento()->documento();
        bool somme = false;
        for (const auto& p : d.primitive) somme |= d.testo(p) == "  (100-150)";
        QVERIFY(somme);
        QVERIFY(g.s->sistema == sistema);
        QVERIFY(g.s->condizioni == tabelle);
        w.close();
        // The size chosen by index is read back from the data folder once the window is closed,
        // and it is still 2.
        QCOMPARE(print::leggiCarattereTabulato(g.s->dati), 2);
    }
};

KLB_GUI_TEST_MAIN(TestTabulato)
#include "listing.moc"
