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
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const auto& doc = w_->doc_->documento();
        disegnaPagina(p, doc, doc.pagina(w_->doc_->Page()), QRectF(rect()));
    }

private:
    PrinterPreviewWindow* w_;
};

PrinterPreviewWindow::PrinterPreviewWindow(std::shared_ptr<preview::cPrinterPreview> doc,
                                           OpzioniAnteprimaPagine opz, QWidget* parent)
    : QDialog(parent), doc_(std::move(doc)), opz_(std::move(opz)) {
    setObjectName(opz_.tabulato ? "Frm_P2" : "frm_PrinterPreview");
    setWindowTitle(opz_.tabulato ? "Anteprima Tabulato:" : "Anteprima di Stampa:    KLB-Marvesoft");
    setAttribute(Qt::WA_DeleteOnClose, false);

    bar_ = new QToolBar(this);
    bar_->setObjectName("Bar");
    struct Tasto {
        const char* key;
        const char* testo;
        const char* suggerimento;
    };
    const Tasto tasti[] = {{"StampaTutto", "  Stampa Tutto  ", nullptr},
                           {"StampaPagina", "  Stampa Pagina  ", nullptr},
                           {"PrimaPagina", "  Prima Pagina  ", nullptr},
                           {"PaginaMeno", "<", "Pagina precedente"},
                           {"PaginaPiu", ">", "Pagina successiva"},
                           {"UltimaPagina", "  Ultima Pagina  ", nullptr},
                           {"ZoomMeno", "-", "Riduci"},
                           {"ZoomPiu", "+", "Ingrandisci"},
                           {"Chiudi", "  Chiudi Finestra  ", nullptr}};
    for (const Tasto& t : tasti) {
        QAction* a = bar_->addAction(QString::fromUtf8(t.testo));
        a->setObjectName(t.key);
        if (t.suggerimento) a->setToolTip(t.suggerimento);
        QString key = t.key;
        connect(a, &QAction::triggered, this, [this, key] { eseguiTasto(key); });
    }
    bar_->findChild<QAction*>("StampaPagina")->setEnabled(opz_.stampaPaginaAbilitata);

    auto* stato = new QHBoxLayout;
    stato->addWidget(new QLabel("Pagine:", this));
    text1_ = new QLineEdit("0", this);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setMaximumWidth(70);
    stato->addWidget(text1_);
    stato->addWidget(new QLabel("Pagina:", this));
    text2_ = new QLineEdit("0", this);
    text2_->setObjectName("Text2");
    text2_->setReadOnly(true);
    text2_->setMaximumWidth(70);
    stato->addWidget(text2_);
    if (!opz_.tabulato) {
        auto* t3 = new QLabel("Seleziona Stampante", this);
        t3->setObjectName("Text3");
        stato->addWidget(t3);
        combo1_ = new QComboBox(this);
        combo1_->setObjectName("Combo1");
        stato->addWidget(combo1_, 1);
    } else {
        stato->addStretch(1);
    }
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Command1");
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    stato->addWidget(chiudi);

    area_ = new QScrollArea(this);
    area_->setBackgroundRole(QPalette::Dark);
    area_->setAlignment(Qt::AlignCenter);
    pct_ = new Pagina(this);
    area_->setWidget(pct_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(bar_);
    l->addLayout(stato);
    l->addWidget(area_, 1);
    resize(900, 700);

    // Load.
    zoom_ = 100;
    if (combo1_) caricaStampanti();
    applicaZoom();
    mostraPagina(1);
    text1_->setText(QString::number(doc_->Pages()));
}

PrinterPreviewWindow::~PrinterPreviewWindow() = default;

void PrinterPreviewWindow::caricaStampanti() {
    const QStringList nomi = stampantiDisponibili();
    combo1_->addItems(nomi);
    if (opz_.stampante && opz_.stampante->empty() && !nomi.isEmpty())
        *opz_.stampante = nomi.first().toStdString();
    if (opz_.stampante) {
        int i = combo1_->findText(QString::fromStdString(*opz_.stampante), Qt::MatchExactly);
        combo1_->setCurrentIndex(i);
    }
    connect(combo1_, &QComboBox::textActivated, this, [this](const QString& t) {
        if (opz_.stampante) *opz_.stampante = t.toStdString();
    });
}

QSize PrinterPreviewWindow::dimensionePagina() const { return pct_->size(); }

void PrinterPreviewWindow::applicaZoom() {
    const auto& info = doc_->stampante();
    int lTw = static_cast<int>(std::lround(info.larghezzaCartaMm() / 25.4 * kTwipsPerInch));
    int aTw = static_cast<int>(std::lround(info.altezzaCartaMm() / 25.4 * kTwipsPerInch));
    double dpi = logicalDpiX();
    pct_->setFixedSize(twipsToPixels(preview::latoTwipsZoom(lTw, zoom_), dpi),
                       twipsToPixels(preview::latoTwipsZoom(aTw, zoom_), dpi));
    pct_->update();
}

void PrinterPreviewWindow::mostraPagina(int n) {
    if (doc_->showPage(n)) {
        text2_->setText(QString::number(doc_->Page()));
        pct_->update();
    }
}

QString PrinterPreviewWindow::stampanteScelta() const {
    if (combo1_) return combo1_->currentText();
    return opz_.stampante ? QString::fromStdString(*opz_.stampante) : QString();
}

bool PrinterPreviewWindow::stampa(const std::vector<int>& pagine) {
    return stampaPagineDocumento(this, *doc_, pagine, stampanteScelta(), opz_.filePdf,
                                 ModoStampa{opz_.modoColore, 1});
}

void PrinterPreviewWindow::eseguiTasto(const QString& key) {
    if (key == "StampaTutto") {
        if (opz_.modoStampa && *opz_.modoStampa == "Cedolina") *opz_.modoStampa = "Stampato";
        std::vector<int> tutte;
        for (int i = 1; i <= doc_->Pages(); ++i) tutte.push_back(i);
        stampa(tutte);
    } else if (key == "StampaPagina") {
        bar_->hide();
        stampa({doc_->Page()});
        bar_->show();
    } else if (key == "PrimaPagina") {
        mostraPagina(1);
    } else if (key == "PaginaMeno") {
        if (doc_->Page() != 1) mostraPagina(doc_->Page() - 1);
    } else if (key == "PaginaPiu") {
        if (doc_->Page() != doc_->Pages()) mostraPagina(doc_->Page() + 1);
    } else if (key == "UltimaPagina") {
        mostraPagina(doc_->Pages());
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
