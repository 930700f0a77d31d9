/*
 * Shows the pages of a finished document in a dialog and routes the toolbar actions to eseguiTasto
 * by their object names. Paging goes through mostraPagina, which moves the document's own current
 * page; the picture box reads that page again at each paint, so the window keeps no page number of
 * its own. Zooming only resizes the box, since the page is stretched over it. Printing passes page
 * numbers and the chosen printer to stampaPagineDocumento and uses its result.
 */
#include "gui/preview/PrinterPreviewWindow.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "gui/common/FileDialogs.h"
#include "gui/preview/PaintDisplayList.h"
#include "gui/preview/PrintOutput.h"

namespace klb::gui {

// The picture box `PCT`: the current page stretched over the whole box.
class PrinterPreviewWindow::Pagina : public QWidget {
public:
    explicit Pagina(PrinterPreviewWindow* w) : QWidget(nullptr), w_(w) {
        setObjectName("PCT");
        // Qt does not clear the background of an opaque widget, so paintEvent has to fill the
        // whole box before drawing the page.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const auto& doc = w_->doc_->documento();
        disegnaPagina(p, doc, doc.pagina(w_->doc_->page()), QRectF(rect()));
    }

private:
    PrinterPreviewWindow* w_;
};

PrinterPreviewWindow::PrinterPreviewWindow(std::shared_ptr<preview::cPrinterPreview> doc,
                                           OpzioniAnteprimaPagine opz, QWidget* parent)
    : QDialog(parent), doc_(std::move(doc)), opz_(std::move(opz)) {
    ui_.setupUi(this, opz_.tabulato);
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (QAction* a : ui_.bar->actions()) {
        const QString key = a->objectName();
        connect(a, &QAction::triggered, this, [this, key] { eseguiTasto(key); });
    }
    // The lookup depends on the form giving the action this exact object name; with another name
    // findChild returns null and this line would dereference it.
    ui_.bar->findChild<QAction*>("StampaPagina")->setEnabled(opz_.stampaPaginaAbilitata);
    connect(ui_.chiudi, &QPushButton::clicked, this, &QDialog::reject);
    pct_ = new Pagina(this);
    ui_.area->setWidget(pct_);

    // Load.
    zoom_ = 100;
    // The listing twin has no printer list, so combo1 is null there.
    if (ui_.combo1) caricaStampanti();
    applicaZoom();
    mostraPagina(1);
    ui_.text1->setText(QString::number(doc_->pages()));
}

PrinterPreviewWindow::~PrinterPreviewWindow() = default;

void PrinterPreviewWindow::caricaStampanti() {
    if (opz_.stampante)
        elencaStampanti(ui_.combo1, *opz_.stampante);
    else
        aggiungiStampanti(ui_.combo1);
    // textActivated comes only from a choice made by the user, so selecting an entry in code
    // leaves the caller's setting alone. The string belongs to the caller and must outlive the
    // window.
    connect(ui_.combo1, &QComboBox::textActivated, this, [this](const QString& t) {
        if (opz_.stampante) *opz_.stampante = t.toStdString();
    });
}

QSize PrinterPreviewWindow::dimensionePagina() const { return pct_->size(); }

void PrinterPreviewWindow::applicaZoom() {
    const auto& info = doc_->stampante();
    // Millimetres become twips at 1440 to the inch: a sheet 210 mm wide gives 210 / 25.4 * 1440,
    // rounded to 11906. The zoom is applied in twips and pixels come last, with one dpi for both
    // sides so that the page keeps its proportions.
    int lTw = static_cast<int>(std::lround(info.larghezzaCartaMm() / 25.4 * kTwipsPerInch));
    int aTw = static_cast<int>(std::lround(info.altezzaCartaMm() / 25.4 * kTwipsPerInch));
    double dpi = logicalDpiX();
    pct_->setFixedSize(twipsToPixels(preview::latoTwipsZoom(lTw, zoom_), dpi),
                       twipsToPixels(preview::latoTwipsZoom(aTw, zoom_), dpi));
    pct_->update();
}

void PrinterPreviewWindow::mostraPagina(int n) {
    // When the document refuses the page, the number box is not touched and nothing is repainted.
    if (doc_->showPage(n)) {
        ui_.text2->setText(QString::number(doc_->page()));
        pct_->update();
    }
}

QString PrinterPreviewWindow::stampanteScelta() const {
    // A list that selects none holds no saved printer: the saved one is
    // named, so that the check before printing says it is not installed.
    if (ui_.combo1 && ui_.combo1->currentIndex() >= 0) return ui_.combo1->currentText();
    return opz_.stampante ? QString::fromStdString(*opz_.stampante) : QString();
}

bool PrinterPreviewWindow::stampa(const std::vector<int>& pagine) {
    // The listing flag doubles as areaStampabile, so the listing prints inside the margins and the
    // other documents over the whole sheet.
    return stampaPagineDocumento(this, *doc_, pagine, stampanteScelta(), opz_.filePdf,
                                 ModoStampa{opz_.modoColore, 1, opz_.tabulato});
}

void PrinterPreviewWindow::eseguiTasto(const QString& key) {
    if (key == "StampaTutto") {
        std::vector<int> tutte;
        for (int i = 1; i <= doc_->pages(); ++i) tutte.push_back(i);
        // "Stampato" only once the pages went to the printer: a refused
        // print leaves the slips waiting.
        if (stampa(tutte) && opz_.modoStampa && *opz_.modoStampa == "Cedolina")
            *opz_.modoStampa = "Stampato";
    } else if (key == "StampaPagina") {
        // The toolbar stays hidden while the job runs and returns whatever its outcome.
        ui_.bar->hide();
        stampa({doc_->page()});
        ui_.bar->show();
    } else if (key == "PrimaPagina") {
        mostraPagina(1);
    } else if (key == "PaginaMeno") {
        // The first and last pages are end stops; paging does not wrap.
        if (doc_->page() != 1) mostraPagina(doc_->page() - 1);
    } else if (key == "PaginaPiu") {
        if (doc_->page() != doc_->pages()) mostraPagina(doc_->page() + 1);
    } else if (key == "UltimaPagina") {
        mostraPagina(doc_->pages());
    } else if (key == "ZoomMeno") {
        zoom_ = preview::zoomMeno(zoom_);
        applicaZoom();
    } else if (key == "ZoomPiu") {
        zoom_ = preview::zoomPiu(zoom_);
        applicaZoom();
    } else if (key == "Chiudi") {
        reject();
    }
}

}  // namespace klb::gui
