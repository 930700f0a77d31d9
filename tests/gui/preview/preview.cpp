// The print previews offscreen: both open on a sample document, zoom, page,
// delete a page and print to PDF.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/session/session.h"
#include "gui/analysis/PrintPicture.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MainCommands.h"
#include "gui/common/WindowPlacement.h"
#include "gui/guitestutil.h"
#include "gui/preview/Anteprima.h"
#include "gui/preview/PaintDisplayList.h"
#include "gui/preview/PrintOutput.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// The titles the message boxes answered cut (`titoloTagliato`).
QStringList titoliTagliati;

// Answers the next message box with `tasto`, remembering its text.
void rispondi(QMessageBox::StandardButton tasto, QString* testo = nullptr) {
    // The zero timer fires in the next event loop to run, which is the message box's own when the
    // caller blocks on it. So this is called before the action that opens the box, once for each
    // box. If no message box is active at that moment the answer is used up and nothing is
    // clicked.
    QTimer::singleShot(0, [tasto, testo] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The text is copied before the click, while the box is still open; testo has to outlive
        // the box.
        if (testo) *testo = box->text();
        if (const QString t = test::titoloTagliato(box); !t.isEmpty()) titoliTagliati << t;
        // button() gives null for a button the box does not have, so tasto must be one that the
        // box offers.
        box->button(tasto)->click();
    });
}

// Builds a finished document whose pages differ in their number alone, drawn on a scale of 210 by
// 297, an A4 sheet in millimetres. The result is null when startDoc refuses the printer.
std::shared_ptr<preview::cPrinterPreview> documentoPagine(int pagine) {
    auto d = std::make_shared<preview::cPrinterPreview>();
    d->setOrientation(1);
    if (!d->startDoc(infoStampantePerNome(kStampantePdf))) return nullptr;
    d->scaleMode(0, 0, 210, 297);
    d->setFontName("Courier New");
    d->setFontSize(12);
    d->setForeColor(0);
    d->setBackColor(0xFFFFFF);
    for (int p = 1; p <= pagine; ++p) {
        // The first page is there once the document starts, so n pages take n - 1 calls: three
        // pages, two calls.
        if (p > 1) d->newPage();
        d->drawText(1, 10, 210, 297, "Pagina " + std::to_string(p), 256);
        d->drawRect(false, 10, 20, 100, 60);
        d->drawCircle(true, 50, 100, 20, 0xFF, 0xFF00);
    }
    d->endDoc();
    d->showReport();
    return d;
}

// Records numbered pages as print commands. Preview mode is switched on before the first command,
// and endDoc is left to the caller, who must call it before showing or printing a page.
void documentoComandi(preview::EasyPrint& ep, int pagine) {
    ep.setAnteprima(true);
    ep.setFontName("Arial");
    ep.setFontSize(12);
    for (int p = 1; p <= pagine; ++p) {
        if (p > 1) ep.newPage();
        // The colour is set on page 2 and not repeated on page 3, so page 3 has no colour command
        // of its own. That makes it the page to replay alone when checking that earlier state is
        // carried over.
        if (p == 2) ep.setForeColor(0xFF);
        ep.printLeft(20, 20, "Pagina " + std::to_string(p), 0, 0);
        // Declared inside the loop, so each page starts from 5 whatever printShape does with the
        // variable.
        float r = 5;
        ep.printShape(20, 40, 100, 50, r);
        ep.printRuotato(150, 150, 90, "ruotato");
    }
}

// Renders page n to an image that can be compared pixel by pixel. 420 by 594 is two pixels for
// each unit of the 210 by 297 sheet.
QImage disegna(const preview::DocumentoVisuale& d, int n) {
    QImage img(420, 594, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without the fill two renderings of the same page
    // could differ where nothing is drawn.
    img.fill(Qt::white);
    QPainter p(&img);
    disegnaPagina(p, d, d.pagina(n), QRectF(0, 0, 420, 594));
    return img;
}

}  // namespace

// The PDFs of the tests go to one temporary folder, removed with the object. The list of cut
// titles is not emptied between tests, so a title cut in one test also fails a later test that
// checks the list.
class TestAnteprima : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // The windows fitted as the program fits them (its main window does it).
    void initTestCase() { installaFinestreEntroLoSchermo(this); }

    void paginePrintToAPdfOfThreePages() {
        auto d = documentoPagine(3);
        QVERIFY(d);
        QString pdf = dir.filePath("tre.pdf");
        QVERIFY(stampaPagineDocumento(nullptr, *d, kStampantePdf, pdf));
        QCOMPARE(test::paginePdf(pdf), 3);
    }

    // A job draws on the whole sheet and leaves the caller's printer in the
    // mode it had.
    void aJobLeavesThePrintersPageModeAsItWas() {
        // Both modes are tried, since a job that forced one fixed mode at its end would still pass
        // with that one.
        for (bool intera : {false, true}) {
            QPrinter printer(QPrinter::HighResolution);
            QVERIFY(apriStampante(printer, kStampantePdf, dir.filePath("modo.pdf")));
            printer.setFullPage(intera);
            // One page with no picture and no primitives is enough here, as the page mode is what
            // is checked.
            QVERIFY(stampaPagine(
                printer, 1, [](int) { return nullptr; },
                [](int) { return std::span<const preview::Primitiva>(); }, false));
            QCOMPARE(printer.fullPage(), intera);
        }
    }

    void aRecordedPageReplaysIdentically() {
        auto d = documentoPagine(3);
        QImage prima = disegna(d->documento(), 2);
        // Page 3 is drawn in between, so that anything it left behind would show in the second
        // drawing of page 2.
        disegna(d->documento(), 3);
        QCOMPARE(disegna(d->documento(), 2), prima);
        // Guards the comparison above: if the pages came out blank, they would be equal for the
        // wrong reason.
        QVERIFY(prima != disegna(d->documento(), 1));

        preview::EasyPrint ep(infoStampantePerNome(kStampantePdf));
        documentoComandi(ep, 3);
        ep.endDoc();
        // Each result carries a document of its own holding the page asked for, which is why page
        // 3 is drawn below as page 1.
        auto a = ep.visualizzaPaginaAnteprima(3, 100, 0, 0);
        // Another page is shown between the two requests for page 3, so a state kept from the last
        // page shown would make them differ.
        ep.visualizzaPaginaAnteprima(2, 100, 0, 0);
        auto b = ep.visualizzaPaginaAnteprima(3, 100, 0, 0);
        auto c = ep.stampaPaginaAnteprima(3, 0, 0);
        QCOMPARE(disegna(b.pagina, 1), disegna(a.pagina, 1));
        QCOMPARE(disegna(c.pagina, 1), disegna(a.pagina, 1));  // printed alone, the same
    }

    // Drives the page preview through its key names. The options hold pointers to stampante and
    // modo, which the window writes to, so both strings are declared before it and outlive it.
    void pagePreviewPagesZoomsAndPrints() {
        std::string stampante, modo = "Cedolina";
        OpzioniAnteprimaPagine opz;
        opz.stampante = &stampante;
        opz.modoStampa = &modo;
        opz.filePdf = dir.filePath("pagine.pdf");
        PrinterPreviewWindow w(documentoPagine(3), opz);
        QCOMPARE(w.objectName(), QString("frm_PrinterPreview"));
        auto* t1 = w.findChild<QLineEdit*>("Text1");
        auto* t2 = w.findChild<QLineEdit*>("Text2");
        QCOMPARE(t1->text(), QString("3"));
        QCOMPARE(t2->text(), QString("1"));
        QVERIFY(!stampante.empty());  // the first printer of the list
        QSize a100 = w.dimensionePagina();
        w.eseguiTasto("ZoomPiu");
        // One step is 20 points: 100 becomes 120.
        QCOMPARE(w.zoom(), 120);
        QVERIFY(w.dimensionePagina().width() > a100.width());
        // Ten steps down from 120 would end at -80; the zoom stops at 20.
        for (int i = 0; i < 10; ++i) w.eseguiTasto("ZoomMeno");
        QCOMPARE(w.zoom(), 20);
        // Already on the first page, so the page number stays at 1; the same is checked below at
        // the last page.
        w.eseguiTasto("PaginaMeno");
        QCOMPARE(t2->text(), QString("1"));
        w.eseguiTasto("PaginaPiu");
        QCOMPARE(t2->text(), QString("2"));
        w.eseguiTasto("UltimaPagina");
        w.eseguiTasto("PaginaPiu");
        QCOMPARE(t2->text(), QString("3"));
        // Chosen before printing, because the window started on the first printer of the list,
        // which need not be the PDF one.
        w.findChild<QComboBox*>("Combo1")->setCurrentText(kStampantePdf);
        w.eseguiTasto("StampaPagina");
        QCOMPARE(test::paginePdf(opz.filePdf), 1);
        w.eseguiTasto("StampaTutto");
        // The same file is written again, not added to: it holds 3 pages and not 1 + 3.
        QCOMPARE(test::paginePdf(opz.filePdf), 3);
        QCOMPARE(modo, std::string("Stampato"));

        // The listing variant takes neither a printer nor a mode to write back, and it has no
        // printer combo.
        OpzioniAnteprimaPagine tab;
        tab.tabulato = true;
        PrinterPreviewWindow listing(documentoPagine(1), tab);
        QCOMPARE(listing.windowTitle(), QString("Anteprima Tabulato:"));
        QVERIFY(!listing.findChild<QComboBox*>("Combo1"));
        listing.eseguiTasto("UltimaPagina");
        QCOMPARE(listing.findChild<QLineEdit*>("Text2")->text(), QString("1"));
    }

    // Takes one window through paging, zoom, deletion and printing, in an order that matters: the
    // deletion leaves two pages, and the counts checked after it rest on that.
    void commandPreviewPagesZoomsDeletesAndPrints() {
        std::string stampante = kStampantePdf;
        preview::EasyPrint ep(infoStampantePerNome(kStampantePdf));
        documentoComandi(ep, 3);
        // The recording is closed before the window is built on it; ep is declared earlier and
        // outlives the window.
        ep.endDoc();
        OpzioniAnteprima opz;
        opz.stampante = &stampante;
        opz.filePdf = dir.filePath("comandi.pdf");
        AnteprimaWindow w(ep, opz);
        w.resize(900, 700);
        w.showFirstPage();
        QCOMPARE(w.windowTitle(), QString("Anteprima di stampa"));
        QCOMPARE(w.nPagina(), 1);
        QCOMPARE(w.findChild<QLineEdit*>("Text1")->text(), QString("3"));
        QCOMPARE(w.zoom(), 100);
        QVERIFY(w.paginaMostrata().ok);
        w.eseguiTasto("Prima");
        QCOMPARE(w.nPagina(), 1);
        w.eseguiTasto("Avanti");
        QCOMPARE(w.nPagina(), 2);
        w.eseguiTasto("Ultima");
        QCOMPARE(w.nPagina(), 3);
        // On the last page "Avanti" stays where it is, as "Prima" does on the first.
        w.eseguiTasto("Avanti");
        QCOMPARE(w.nPagina(), 3);

        auto* zoom = w.findChild<QComboBox*>("CmbZoom");
        // The count fits steps of 5 from 10 to 250: 10 + 48 * 5 = 250, the last index being 48.
        QCOMPARE(zoom->count(), 49);
        zoom->setCurrentIndex(48);  // 250 %
        QCOMPARE(w.zoom(), 250);
        QVERIFY(w.geometria().maxScrollY > 0);
        w.eseguiTasto("Zoom");
        QCOMPARE(w.zoom(), 100);
        // The fitted zoom depends on the window's size, so the check is on its range and not on
        // one value.
        w.eseguiTasto("Adatta");
        QVERIFY(w.zoom() >= 10 && w.zoom() <= 250);

        QString messaggio;
        // The answer is queued first because vaiAPagina does not return until its message is
        // closed. Page 9 of 3 is refused and the current page stays 3.
        rispondi(QMessageBox::Ok, &messaggio);
        w.vaiAPagina("9");
        QCOMPARE(messaggio, QString("Numero di pagina non valido"));
        QCOMPARE(w.nPagina(), 3);

        // Delete the last page while on it: page 2 of 2 is shown.
        rispondi(QMessageBox::Yes, &messaggio);
        w.eseguiTasto("Elimina");
        QCOMPARE(messaggio, QString("Eliminare la pagina corrente n° 3 ?"));
        QCOMPARE(w.nPagina(), 2);
        QCOMPARE(w.findChild<QLineEdit*>("Text1")->text(), QString("2"));
        // Answering "No" leaves the two pages as they are.
        rispondi(QMessageBox::No);
        w.eseguiTasto("Elimina");
        QCOMPARE(ep.pagineTotAnteprima(), 2);

        w.eseguiTasto("PaginaCorrente");
        QCOMPARE(test::paginePdf(opz.filePdf), 1);

        // The dialog proposes the pages left after the deletion, up to 2, and confirming it as it
        // stands prints both.
        SelPagineDialog sel(ep, 0, 0, kStampantePdf, dir.filePath("selezione.pdf"));
        QCOMPARE(sel.findChild<QLineEdit*>("Text1_1")->text(), QString("2"));
        QVERIFY(sel.conferma());
        QCOMPARE(test::paginePdf(dir.filePath("selezione.pdf")), 2);
        // Pages count from 1, so 0 is refused with a message and conferma returns false.
        sel.findChild<QLineEdit*>("Text1_0")->setText("0");
        rispondi(QMessageBox::Ok, &messaggio);
        QVERIFY(!sel.conferma());
        QCOMPARE(messaggio, QString("Pagina DA non valida"));
        QVERIFY2(titoliTagliati.isEmpty(), qPrintable(titoliTagliati.join('\n')));
    }

    // Page number 0 stands for an empty preview: the page field is cleared and the zoom combo is
    // disabled.
    void deletingTheOnlyPageEmptiesThePreview() {
        preview::EasyPrint ep(infoStampantePerNome(kStampantePdf));
        ep.setAnteprima(true);  // nothing drawn: one blank page
        ep.endDoc();
        AnteprimaWindow w(ep, {});
        w.showFirstPage();
        QCOMPARE(w.nPagina(), 1);
        rispondi(QMessageBox::Yes);
        w.eseguiTasto("Elimina");
        QCOMPARE(w.nPagina(), 0);
        QVERIFY(w.findChild<QLineEdit*>("TxtPag")->text().isEmpty());
        QVERIFY(!w.findChild<QComboBox*>("CmbZoom")->isEnabled());
    }

    // A capture that fails leaves the page without its picture: the print
    // engine says so ("EasyPrint"), asks whether to show further errors, and
    // the page is previewed all the same.
    void aFailedCaptureShowsThePrintEngineError() {
        // A widget of 0 by 0 gives a null image, which is the failure the test needs.
        QWidget vuota;
        vuota.resize(0, 0);  // nothing to capture
        QVERIFY(catturaForm(&vuota).isNull());
        QStringList messaggi;
        bool anteprima = false;
        // The timer repeats, because three windows follow one another inside a single call: the
        // error, the question and the preview. Each tick deals with whichever modal window is
        // active then.
        QTimer t;
        connect(&t, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(m)) {
                messaggi << box->windowTitle() + ": " + box->text();
                if (const QString t = test::titoloTagliato(box); !t.isEmpty()) titoliTagliati << t;
                // The question has a "No" button and the plain error does not, so the button found
                // tells which box is open. Answering "No" keeps the messages at two.
                if (auto* no = box->button(QMessageBox::No))
                    no->click();
                else
                    box->button(QMessageBox::Ok)->click();
            } else if (auto* a = qobject_cast<AnteprimaWindow*>(m)) {
                anteprima = true;
                // Closing the preview lets stampaImmagineFinestra return.
                a->reject();
            }
        });
        t.start(10);
        PrintPicture s;
        s.finestra = &vuota;
        s.nomeSistema = "prova";
        stampaImmagineFinestra(s);
        QCOMPARE(messaggi.size(), 2);
        QVERIFY2(messaggi[0].startsWith(
                     "EasyPrint: Errore nella routine di stampa\nErrore numero: 91\n"),
                 qPrintable(messaggi[0]));
        QCOMPARE(messaggi[1], QString("EasyPrint: Visualizzare ulteriori errori ?"));
        QVERIFY(anteprima);
        QVERIFY2(titoliTagliati.isEmpty(), qPrintable(titoliTagliati.join('\n')));
    }

    // The PDF file of a print is chosen starting in the data folder, not in
    // the process's current folder; so is any dialog given no folder.
    void fileDialogsStartInTheDataFolder() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QTemporaryDir altrove;
        const QString prima = QDir::currentPath();
        // The current folder belongs to the whole process. It is moved to an unrelated folder so
        // that a dialog falling back on it would be found out, and it is put back before the
        // comparison, which may leave the test early.
        QDir::setCurrent(altrove.path());
        QStringList cartelle;
        // Prepares the answer to one dialog, so it is called again before each. Paths are made
        // canonical on both sides, since a temporary folder may be reached through a symbolic
        // link.
        auto leggiEChiudi = [&cartelle] {
            test::suModale<QFileDialog>([&cartelle](QFileDialog* d) {
                cartelle << QDir(d->directory()).canonicalPath();
                d->reject();
            });
        };
        QDialog figlia(&w);  // a window of the program that holds no session
        leggiEChiudi();
        QVERIFY(chiediFilePdf(&figlia, {}).isEmpty());
        leggiEChiudi();
        QVERIFY(scegliFile(&w, ModoFile::Salva, "Salva ", "x", {filtroTesto()}, {}).isEmpty());
        QDir::setCurrent(prima);
        const QString dati =
            QDir(QString::fromStdString(g.s->dati.root().string())).canonicalPath();
        QCOMPARE(cartelle, (QStringList{dati, dati}));
    }

    // The search is by prefix and starts after the current entry, which is the first once the
    // items are added. "10" therefore finds "10 %" although "100 %" begins with it too.
    void comboSearchAndCapture() {
        QComboBox c;
        c.addItems({"100 %", "10 %", "1000"});
        QVERIFY(cercaVoceCombo("10", &c));
        QCOMPARE(c.currentIndex(), 1);  // the search starts at the second entry
        // The trailing space matters: it rules out "1000", so the search goes past the end and
        // comes back to "100 %".
        QVERIFY(cercaVoceCombo("100 ", &c));
        QCOMPARE(c.currentIndex(), 0);  // and wraps to the first
        QVERIFY(!cercaVoceCombo("zz", &c));
        // A search that finds nothing clears the selection and does not keep the previous entry.
        QCOMPARE(c.currentIndex(), -1);

        QWidget w;
        w.resize(96, 48);
        QImage img = catturaForm(&w);
        QCOMPARE(img.size(), QSize(96, 48));
        // At 96 pixels to the inch, 96 pixels are one inch, 25.4 mm, and 48 are half of it, 12.7
        // mm.
        auto pic = contenitoreImmagine(img, 96);
        QCOMPARE(pic->larghezzaMm, 25.4);
        QCOMPARE(pic->altezzaMm, 12.7);
    }
};

KLB_GUI_TEST_MAIN(TestAnteprima)
#include "preview.moc"
