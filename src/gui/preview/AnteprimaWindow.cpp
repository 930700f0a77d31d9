#include "gui/preview/AnteprimaWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "gui/common/FileDialogs.h"
#include "gui/preview/PaintDisplayList.h"
#include "gui/preview/PrintOutput.h"
#include "gui/preview/WindowCapture.h"

namespace klb::gui {

using preview::EasyPrint;

bool stampaPagineAnteprima(QWidget* owner, EasyPrint& ep, const std::vector<int>& pagine, int offX,
                           int offY, const QString& stampante, const QString& filePdf) {
    if (pagine.empty()) return false;
    QString nome, pdf;
    if (!destinazioneStampa(owner, stampante, filePdf, nome, pdf)) return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!apriStampante(printer, nome, pdf, ep.parametri)) {
        erroreStampante(owner);
        return false;
    }
    preview::EsitoReplay corrente;
    QString errore;
    bool ok = stampaPagine(
        printer, static_cast<int>(pagine.size()),
        [&](int i) -> const preview::DocumentoVisuale* {
            corrente = ep.StampaPaginaAnteprima(pagine[static_cast<std::size_t>(i)], offX, offY);
            if (!corrente.ok) errore = QString::fromStdString(corrente.errore);
            return corrente.ok ? &corrente.pagina : nullptr;
        },
        [&](int) { return corrente.pagina.pagina(1); }, false);
    if (!errore.isEmpty())
        QMessageBox::critical(owner, "EasyPrint.StampaPaginaAnteprima", errore);
    if (!ok) erroreStampante(owner);
    return ok && errore.isEmpty();
}

// `PicPrinter`: the sheet at the zoom, the grid behind the page.
class AnteprimaWindow::Foglio : public QWidget {
public:
    explicit Foglio(AnteprimaWindow* w, QWidget* parent) : QWidget(parent), w_(w) {
        setObjectName("PicPrinter");
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const auto& doc = w_->mostrata_.pagina;
        if (w_->griglia_ && w_->griglia_->isChecked() && doc.larghezza > 0) {
            // The 5 mm grid over the sheet.
            QPen penna(coloreQt(w_->ep_.colori.ColoreGrigliaAnteprima));
            penna.setStyle(Qt::DotLine);
            penna.setCosmetic(true);
            p.setPen(penna);
            double sx = width() / doc.larghezza, sy = height() / doc.altezza;
            double mx = std::fabs(w_->ep_.AreaNonStampabileX()), my = std::fabs(w_->ep_.AreaNonStampabileY());
            for (double y = std::round(my); y <= doc.altezza; y += 5)
                p.drawLine(QPointF(0, y * sy), QPointF(width(), y * sy));
            for (double x = std::round(mx); x <= doc.larghezza; x += 5)
                p.drawLine(QPointF(x * sx, 0), QPointF(x * sx, height()));
        }
        if (w_->mostrata_.ok) disegnaPagina(p, doc, doc.pagina(1), QRectF(rect()));
    }

private:
    AnteprimaWindow* w_;
};

AnteprimaWindow::AnteprimaWindow(EasyPrint& ep, OpzioniAnteprima opz, QWidget* parent)
    : QDialog(parent), ep_(ep), opz_(std::move(opz)) {
    setObjectName("F_Anteprima");
    setWindowTitle("Anteprima di stampa");
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar1");
    auto tasto = [this](const char* key, const QString& testo, const QString& suggerimento) {
        QAction* a = toolbar_->addAction(testo);
        a->setObjectName(key);
        a->setToolTip(suggerimento);
        QString k = key;
        connect(a, &QAction::triggered, this, [this, k] { eseguiTasto(k); });
        return a;
    };
    tasto("Stampa", "Stampa", "  Stampa  ");
    tasto("PaginaCorrente", "Pagina", "  Stampa pagina Corrente  ");
    toolbar_->addSeparator();
    tasto("Prima", "|<", "  Prima Pagina  ");
    tasto("Indietro", "<", "Indietro");
    txtPag_ = new QLineEdit("0", this);
    txtPag_->setObjectName("TxtPag");
    txtPag_->setMaximumWidth(60);
    txtPag_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), txtPag_));
    connect(txtPag_, &QLineEdit::returnPressed, this, [this] { vaiAPagina(txtPag_->text()); });
    toolbar_->addWidget(txtPag_);
    text1_ = new QLineEdit("0", this);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setMaximumWidth(60);
    toolbar_->addWidget(text1_);
    tasto("Avanti", ">", "Avanti");
    tasto("Ultima", ">|", "Ultima pagina");
    toolbar_->addSeparator();
    tasto("Adatta", "Adatta", "Adatta dimensione");
    tasto("Zoom", "100%", "Zoom al 100 %");
    cmbZoom_ = new QComboBox(this);
    cmbZoom_->setObjectName("CmbZoom");
    toolbar_->addWidget(cmbZoom_);
    tasto("Elimina", "Elimina", "Elimina pagina");
    griglia_ = tasto("Griglia", "Griglia", "Griglia");
    griglia_->setCheckable(true);
    tasto("Margini", "Margini", "Reimposta margini");
    cmbPrinter_ = new QComboBox(this);
    cmbPrinter_->setObjectName("CmbPrinter");
    toolbar_->addWidget(cmbPrinter_);
    tasto("ShowPrinter", "Stampante...", "Apri finestra selezione stampante");
    toolbar_->addSeparator();
    tasto("Chiudi", "Chiudi", "  Chiudi Finestra  ");

    container_ = new QWidget(this);
    container_->setObjectName("PicContainer");
    container_->setAutoFillBackground(true);
    QPalette pal = container_->palette();
    pal.setColor(QPalette::Window, coloreQt(ep_.colori.ColoreSfondoAreaAnteprima));
    container_->setPalette(pal);
    for (auto& o : ombra_) {
        o = new QFrame(container_);
        o->setAutoFillBackground(true);
        QPalette po = o->palette();
        po.setColor(QPalette::Window, QColor(64, 64, 64));
        o->setPalette(po);
    }
    foglio_ = new Foglio(this, container_);
    foglio_->installEventFilter(this);
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName("VScroll1");
    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    hScroll_->setObjectName("HScroll1");
    connect(vScroll_, &QScrollBar::valueChanged, this, [this] { if (!bTrascina_) applicaScroll(); });
    connect(hScroll_, &QScrollBar::valueChanged, this, [this] { if (!bTrascina_) applicaScroll(); });
    auto* esc = new QPushButton(this);
    esc->setObjectName("Command1");
    esc->hide();
    connect(esc, &QPushButton::clicked, this, &QDialog::reject);

    QPalette pw = palette();
    pw.setColor(QPalette::Window, coloreQt(ep_.colori.ColoreSfondoFormAnteprima));
    setPalette(pw);
    resize(1000, 760);

    // Init.
    nPagina_ = 0;
    bCaricaZoom_ = true;
    for (int i = 0; i < preview::kVociZoom; ++i)
        cmbZoom_->addItem(QString::fromStdString(preview::testoZoom(i)), preview::zoomDaIndice(i));
    cercaVoceCombo("100 %", cmbZoom_);
    bCaricaZoom_ = false;
    connect(cmbZoom_, &QComboBox::currentIndexChanged, this, [this] { if (!bCaricaZoom_) reazioneZoom(); });
    bCaricaStampanti_ = true;
    cmbPrinter_->addItems(stampantiDisponibili());
    QString corrente = QString::fromStdString(ep_.stampante().nome);
    if (opz_.stampante && !opz_.stampante->empty()) corrente = QString::fromStdString(*opz_.stampante);
    int i = cmbPrinter_->findText(corrente, Qt::MatchExactly);
    if (i < 0) i = cmbPrinter_->findText(kStampantePdf, Qt::MatchExactly);
    cmbPrinter_->setCurrentIndex(i);
    bCaricaStampanti_ = false;
    connect(cmbPrinter_, &QComboBox::textActivated, this, [this](const QString& t) {
        if (!bCaricaStampanti_) cambiaStampante(t);
    });
    layoutFinestra();
    text1_->setText(QString::number(ep_.PagineTotAnteprima()));
}

int AnteprimaWindow::zoom() const {
    return cmbZoom_->currentIndex() < 0 ? 100 : cmbZoom_->currentData().toInt();
}

double AnteprimaWindow::pxPerMm() const { return logicalDpiX() / 25.4; }

void AnteprimaWindow::layoutFinestra() {
    int w = width(), h = height();
    int b = toolbar_->sizeHint().height();
    toolbar_->setGeometry(0, 0, w, b);
    int vw = vScroll_->sizeHint().width(), hh = hScroll_->sizeHint().height();
    if (w - vw > 0 && h - b - hh > 0) container_->setGeometry(0, b, w - vw, h - b - hh);
    vScroll_->setGeometry(w - vw, b, vw, std::max(0, h - b - hh));
    hScroll_->setGeometry(0, h - hh, std::max(0, w - vw), hh);
    dimensionaPagina();
    GestioneLimitiScroll();
}

void AnteprimaWindow::dimensionaPagina() {
    double k = pxPerMm();
    geo_ = preview::geometriaPagina(ep_, zoom(), container_->width() / k, container_->height() / k);
    foglio_->resize(static_cast<int>(std::lround(geo_.larghezza * k)),
                    static_cast<int>(std::lround(geo_.altezza * k)));
    applicaScroll();
}

void AnteprimaWindow::GestioneLimitiScroll() {
    vScroll_->setRange(0, geo_.maxScrollY);
    vScroll_->setValue(0);
    hScroll_->setRange(0, geo_.maxScrollX);
    hScroll_->setValue(0);
    vScroll_->setPageStep(10);
    hScroll_->setPageStep(10);
    applicaScroll();
}

void AnteprimaWindow::applicaScroll() {
    double k = pxPerMm();
    int left = static_cast<int>(std::lround((geo_.baseX - hScroll_->value()) * k));
    int top = static_cast<int>(std::lround((geo_.baseY - vScroll_->value()) * k));
    foglio_->move(left, top);
    int mm = static_cast<int>(std::lround(k));
    ombra_[0]->setGeometry(left + mm, top + mm, foglio_->width(), foglio_->height());
    ombra_[1]->setGeometry(left + 2 * mm, top + 2 * mm, foglio_->width(), foglio_->height());
    ombra_[1]->lower();
    ombra_[0]->stackUnder(foglio_);
}

void AnteprimaWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    layoutFinestra();
}

void AnteprimaWindow::abilita() {
    int tot = ep_.PagineTotAnteprima();
    bool pagine = tot > 0;
    foglio_->setVisible(pagine);
    for (auto* o : ombra_) o->setVisible(pagine);
    vScroll_->setEnabled(pagine);
    hScroll_->setEnabled(pagine);
    cmbZoom_->setEnabled(pagine);
    cmbPrinter_->setEnabled(pagine);
    txtPag_->setEnabled(tot >= 2);
}

void AnteprimaWindow::ShowFirstPage() {
    nPagina_ = ep_.PagineTotAnteprima() > 0 ? 1 : 0;
    VisualizzaPagina();
}

void AnteprimaWindow::VisualizzaPagina() {
    if (nPagina_ < 1) {
        txtPag_->clear();
        mostrata_ = {};
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        mostrata_ = ep_.VisualizzaPaginaAnteprima(nPagina_, zoom(), nOffX_, nOffY_);
        QApplication::restoreOverrideCursor();
        if (!mostrata_.ok)
            QMessageBox::critical(this, "EasyPrint.VisualizzaPaginaAnteprima",
                                  QString::fromStdString(mostrata_.errore));
        txtPag_->setText(QString::number(nPagina_));
    }
    abilita();
    foglio_->update();
}

void AnteprimaWindow::selezionaZoom(int indice) { cmbZoom_->setCurrentIndex(indice); }

void AnteprimaWindow::reazioneZoom() {
    vScroll_->setValue(0);
    hScroll_->setValue(0);
    dimensionaPagina();
    GestioneLimitiScroll();
    VisualizzaPagina();
}

void AnteprimaWindow::vaiAPagina(const QString& testo) {
    bool ok = false;
    int n = testo.toInt(&ok);
    if (!ok || n <= 0 || n > ep_.PagineTotAnteprima()) {
        QMessageBox::warning(this, QApplication::applicationDisplayName(), "Numero di pagina non valido");
        return;
    }
    nPagina_ = n;
    VisualizzaPagina();
}

void AnteprimaWindow::StampaConSelezione() {
    QString stampante = cmbPrinter_->currentText();
    SelPagineDialog d(ep_, nOffX_, nOffY_, stampante, opz_.filePdf, this);
    d.exec();
    stampato_ = stampato_ || d.stampato();
}

void AnteprimaWindow::cambiaStampante(const QString& nome) {
    // The document's five settings go over to the new printer.
    preview::ParametriStampante memo = ep_.parametri;
    preview::ParametriDaApplicare da = preview::parametriDaApplicare(memo);
    preview::ParametriStampante applicati;
    applicati.orientamento = da.orientamento;
    applicati.copie = da.copie.value_or(1);
    applicati.qualita = da.qualita.value_or(memo.qualita);
    applicati.modoColore = da.modoColore.value_or(1);
    applicati.formatoCarta = da.formatoCarta;
    QPrinter prova(QPrinter::HighResolution);
    QString n = nome.isEmpty() ? QString(kStampantePdf) : nome;
    if (apriStampante(prova, n, QString(), preview::ParametriStampante{}) &&
        !applicaParametri(prova, applicati))
        QMessageBox::warning(this, "Anteprima di stampa",
                             QString::fromStdString(preview::messaggioFormatoCarta(
                                 memo.formatoCarta, n.toStdString())));
    preview::InfoStampante info = infoStampantePerNome(n, applicati);
    if (stampantiDisponibili().contains(n) || n == QLatin1String(kStampantePdf)) {
        ep_.cambiaStampante(info);  // margins and scale follow the new printer
        if (opz_.stampante) *opz_.stampante = n.toStdString();
    }
    bCaricaZoom_ = true;
    cercaVoceCombo("100 %", cmbZoom_);
    bCaricaZoom_ = false;
    dimensionaPagina();
    GestioneLimitiScroll();
    VisualizzaPagina();
}

void AnteprimaWindow::eseguiTasto(const QString& key) {
    int tot = ep_.PagineTotAnteprima();
    auto vai = [this](int n) {
        vScroll_->setValue(0);
        hScroll_->setValue(0);
        nPagina_ = n;
        VisualizzaPagina();
    };
    if (key == "Stampa") {
        StampaConSelezione();
    } else if (key == "PaginaCorrente") {
        if (nPagina_ >= 1 &&
            stampaPagineAnteprima(this, ep_, {nPagina_}, nOffX_, nOffY_, cmbPrinter_->currentText(),
                                  opz_.filePdf))
            stampato_ = true;
    } else if (key == "Prima") {
        if (nPagina_ > 1) vai(1);
    } else if (key == "Indietro") {
        if (nPagina_ > 1) vai(nPagina_ - 1);
    } else if (key == "Avanti") {
        if (text1_->text().toInt() > nPagina_) vai(nPagina_ + 1);
    } else if (key == "Ultima") {
        if (text1_->text().toInt() > nPagina_) vai(tot);
    } else if (key == "Adatta") {
        vScroll_->setValue(0);
        hScroll_->setValue(0);
        int i = preview::indiceAdatta(container_->height() / pxPerMm(),
                                      ep_.stampante().altezzaStampabileMm());
        if (i == cmbZoom_->currentIndex()) reazioneZoom();
        else selezionaZoom(i);
    } else if (key == "Zoom") {
        if (cmbZoom_->currentIndex() == preview::kIndiceZoom100) reazioneZoom();
        else selezionaZoom(preview::kIndiceZoom100);
    } else if (key == "Elimina") {
        if (nPagina_ < 1) return;
        auto r = QMessageBox::question(
            this, "Conferma eliminazione pagina",
            QString("Eliminare la pagina corrente n° %1 ?").arg(nPagina_),
            QMessageBox::Yes | QMessageBox::No);
        if (r == QMessageBox::Yes) {
            if (ep_.EliminaPagina(nPagina_)) {
                if (ep_.PagineTotAnteprima() < nPagina_) nPagina_ = ep_.PagineTotAnteprima();
                VisualizzaPagina();
            } else {
                QMessageBox::warning(this, windowTitle(), "Errore pagina non eliminata");
            }
        }
        text1_->setText(QString::number(ep_.PagineTotAnteprima()));
        abilita();
    } else if (key == "Griglia") {
        VisualizzaPagina();
    } else if (key == "Margini") {
        vScroll_->setValue(0);
        hScroll_->setValue(0);
        nOffX_ = nOffY_ = 0;
        VisualizzaPagina();
    } else if (key == "ShowPrinter") {
        // The page setup of the current printer: orientation and paper are
        // what applies to the document.
        QPrinter printer(QPrinter::HighResolution);
        QString nome = cmbPrinter_->currentText();
        if (!apriStampante(printer, nome, QString(), ep_.parametri)) return;
        QPageSetupDialog d(&printer, this);
        if (d.exec() != QDialog::Accepted) return;
        ep_.parametri.orientamento =
            printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
        switch (printer.pageLayout().pageSize().id()) {
        case QPageSize::Letter: ep_.parametri.formatoCarta = 1; break;
        case QPageSize::Legal: ep_.parametri.formatoCarta = 5; break;
        case QPageSize::A3: ep_.parametri.formatoCarta = 8; break;
        case QPageSize::A5: ep_.parametri.formatoCarta = 11; break;
        default: ep_.parametri.formatoCarta = 9; break;
        }
        cambiaStampante(nome);
    } else if (key == "Chiudi") {
        reject();
    }
}

bool AnteprimaWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == foglio_) {
        if (e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            inizioTrascina_ = QCursor::pos();
            inizioH_ = hScroll_->value();
            inizioV_ = vScroll_->value();
            foglio_->setCursor(Qt::ClosedHandCursor);
            bTrascina_ = true;
        } else if (e->type() == QEvent::MouseMove && bTrascina_) {
            QPoint d = inizioTrascina_ - QCursor::pos();
            double k = pxPerMm();
            int nh = inizioH_ + static_cast<int>(std::lround(d.x() / k));
            int nv = inizioV_ + static_cast<int>(std::lround(d.y() / k));
            if (nh >= 0 && nh <= hScroll_->maximum()) hScroll_->setValue(nh);
            if (nv >= 0 && nv <= vScroll_->maximum()) vScroll_->setValue(nv);
            applicaScroll();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            bTrascina_ = false;
            foglio_->setCursor(Qt::OpenHandCursor);
        }
    }
    return QDialog::eventFilter(o, e);
}

// --- page selection ---

namespace {

// Digits and Backspace only; Enter moves on like Tab.
class CasellaPagina : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            focusNextChild();
            return;
        }
        QString t = e->text();
        bool cifra = t.size() == 1 && t[0].isDigit();
        bool navigazione = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Tab ||
                           e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
        if (cifra || navigazione) QLineEdit::keyPressEvent(e);
    }
};

}  // namespace

SelPagineDialog::SelPagineDialog(EasyPrint& ep, int offX, int offY, const QString& stampante,
                                 const QString& filePdf, QWidget* parent)
    : QDialog(parent), ep_(ep), offX_(offX), offY_(offY), stampante_(stampante), filePdf_(filePdf) {
    setObjectName("F_SelPagine");
    setWindowTitle("Seleziona pagine da stampare:");
    auto* box = new QGroupBox("Selezione pagine", this);
    frame1_ = box;
    range_ = new QRadioButton("Usa un range", box);
    range_->setObjectName("Option1_0");
    numeri_ = new QRadioButton("Seleziona numeri", box);
    numeri_->setObjectName("Option1_1");
    range_->setChecked(true);
    frameRange_ = new QWidget(box);
    auto* fr = new QHBoxLayout(frameRange_);
    fr->addWidget(new QLabel("Da pagina :", frameRange_));
    da_ = new CasellaPagina(frameRange_);
    da_->setObjectName("Text1_0");
    fr->addWidget(da_);
    fr->addWidget(new QLabel("A pagina :", frameRange_));
    a_ = new CasellaPagina(frameRange_);
    a_->setObjectName("Text1_1");
    fr->addWidget(a_);
    frameLista_ = new QWidget(box);
    auto* fl = new QVBoxLayout(frameLista_);
    fl->addWidget(new QLabel("Numeri pagina", frameLista_));
    lista_ = new QListWidget(frameLista_);
    lista_->setObjectName("List1");
    lista_->setSelectionMode(QAbstractItemView::MultiSelection);
    fl->addWidget(lista_);
    numSel_ = new QLabel(frameLista_);
    numSel_->setObjectName("LabNumSel");
    fl->addWidget(numSel_);
    auto* bl = new QVBoxLayout(box);
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(range_);
    opzioni->addWidget(numeri_);
    bl->addLayout(opzioni);
    bl->addWidget(frameRange_);
    bl->addWidget(frameLista_);

    auto* combo = new QComboBox(this);
    combo->setObjectName("Combo1");
    combo->addItems(stampantiDisponibili());
    combo->setCurrentIndex(combo->findText(stampante, Qt::MatchExactly));
    combo->setEnabled(false);
    auto* conf = new QPushButton("CONFERMA", this);
    conf->setObjectName("Command1_0");
    auto* chiudi = new QPushButton("CHIUDI", this);
    chiudi->setObjectName("Command1_1");
    connect(conf, &QPushButton::clicked, this, [this] { conferma(); });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel("Stampante  :", this));
    riga->addWidget(combo, 1);
    auto* bottoni = new QHBoxLayout;
    bottoni->addWidget(conf);
    bottoni->addWidget(chiudi);
    auto* l = new QVBoxLayout(this);
    l->addWidget(box);
    l->addLayout(riga);
    l->addLayout(bottoni);

    connect(range_, &QRadioButton::toggled, this, [this] { visualizzaFrameSelez(); });
    connect(lista_, &QListWidget::itemSelectionChanged, this, [this] { aggiornaConteggio(); });
    // LoadLstPagine: the document as it is now.
    int tot = ep_.PagineTotAnteprima();
    for (int p = 1; p <= tot; ++p) lista_->addItem(QString::fromStdString(preview::vocePagina(p)));
    da_->setText("1");
    a_->setText(QString::number(tot));
    aggiornaConteggio();
    visualizzaFrameSelez();
}

void SelPagineDialog::visualizzaFrameSelez() {
    frameRange_->setVisible(range_->isChecked());
    frameLista_->setVisible(!range_->isChecked());
}

void SelPagineDialog::aggiornaConteggio() {
    numSel_->setText(QString("Pagine selezionate %1").arg(lista_->selectedItems().size()));
}

std::vector<int> SelPagineDialog::pagineScelte(QString* messaggio) const {
    std::string m;
    std::vector<int> pagine;
    if (range_->isChecked()) {
        int da = da_->text().toInt(), a = a_->text().toInt();
        m = preview::verificaIntervallo(da, a, ep_.PagineTotAnteprima());
        if (m.empty()) pagine = preview::pagineIntervallo(da, a);
    } else {
        std::vector<bool> sel(static_cast<std::size_t>(lista_->count()));
        for (int i = 0; i < lista_->count(); ++i) sel[static_cast<std::size_t>(i)] = lista_->item(i)->isSelected();
        m = preview::verificaSelezione(sel);
        if (m.empty()) pagine = preview::pagineSelezionate(sel);
    }
    if (messaggio) *messaggio = QString::fromStdString(m);
    return pagine;
}

bool SelPagineDialog::conferma() {
    if (bInStampa_) return false;
    QString m;
    std::vector<int> pagine = pagineScelte(&m);
    if (!m.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), m);
        return false;
    }
    bInStampa_ = true;
    frame1_->setEnabled(false);
    bool ok = stampaPagineAnteprima(this, ep_, pagine, offX_, offY_, stampante_, filePdf_);
    frame1_->setEnabled(true);
    bInStampa_ = false;
    stampato_ = stampato_ || (ok && !pagine.empty());
    return ok;
}

}  // namespace klb::gui
