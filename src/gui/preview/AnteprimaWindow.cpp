/*
 * Replays the pages recorded by an EasyPrint engine on a zoomable sheet and prints chosen ones. A
 * page number, the zoom and the two offsets go to the engine, the replayed result is kept in
 * mostrata_, and the sheet paints from that copy alone. Geometry and scroll positions are held in
 * millimetres and turned into pixels just before widgets are placed. The constructor fills the
 * controls but shows no page, so showFirstPage must follow it. The selection dialog works on the
 * same engine and prints through the same function as the window.
 */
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

// Prints the listed pages in the order given, replaying each one from the recording with the
// offsets. True needs both a successful print run and no replay error; an empty list gives false
// without a message.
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
    // Holds the page being printed between the two callbacks: the first replays into it and
    // returns a pointer to it, the second reads its page. With pages 3 and 5, index 1 replays page
    // 5, which then sits here as page 1. It must outlive the print run.
    preview::EsitoReplay corrente;
    QString errore;
    bool ok = stampaPagine(
        printer, static_cast<int>(pagine.size()),
        [&](int i) -> const preview::DocumentoVisuale* {
            corrente = ep.stampaPaginaAnteprima(pagine[static_cast<std::size_t>(i)], offX, offY);
            // The text is kept for a message after the run, and the null result tells the printing
            // routine there is no document for this index.
            if (!corrente.ok) errore = QString::fromStdString(corrente.errore);
            return corrente.ok ? &corrente.pagina : nullptr;
        },
        [&](int) { return corrente.pagina.pagina(1); }, false);
    if (!errore.isEmpty()) QMessageBox::critical(owner, "EasyPrint.StampaPaginaAnteprima", errore);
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
        // A width of zero means no page has been replayed, and the scale below divides by the
        // sizes.
        if (w_->ui_.griglia && w_->ui_.griglia->isChecked() && doc.larghezza > 0) {
            // The 5 mm grid over the sheet.
            QPen penna(coloreQt(w_->ep_.colori.ColoreGrigliaAnteprima));
            penna.setStyle(Qt::DotLine);
            penna.setCosmetic(true);
            p.setPen(penna);
            double sx = width() / doc.larghezza, sy = height() / doc.altezza;
            // The grid starts at the unprintable margin rounded to a whole millimetre, whatever
            // its sign: a margin of 4.2 puts lines at 4, 9, 14 and so on.
            double mx = std::fabs(w_->ep_.areaNonStampabileX()),
                   my = std::fabs(w_->ep_.areaNonStampabileY());
            for (double y = std::round(my); y <= doc.altezza; y += 5)
                p.drawLine(QPointF(0, y * sy), QPointF(width(), y * sy));
            for (double x = std::round(mx); x <= doc.larghezza; x += 5)
                p.drawLine(QPointF(x * sx, 0), QPointF(x * sx, height()));
        }
        // Drawn after the grid so that the page content covers the lines. A failed replay leaves
        // the sheet without content.
        if (w_->mostrata_.ok) disegnaPagina(p, doc, doc.pagina(1), QRectF(rect()));
    }

private:
    AnteprimaWindow* w_;
};

AnteprimaWindow::AnteprimaWindow(EasyPrint& ep, OpzioniAnteprima opz, QWidget* parent)
    : QDialog(parent), ep_(ep), opz_(std::move(opz)) {
    // The sheet is created when the layout asks for it and gets its parent there; foglio_ is set
    // in the same step, because the event filter and the layout below need it.
    ui_.setupUi(this, [this](QWidget* area) { return foglio_ = new Foglio(this, area); });
    for (QAction* a : ui_.toolbar->actions()) {
        if (a->isSeparator() || a->objectName().isEmpty()) continue;
        // The action's object name is the key eseguiTasto compares, so renaming an action in the
        // layout disconnects it from its command.
        const QString k = a->objectName();
        connect(a, &QAction::triggered, this, [this, k] { eseguiTasto(k); });
    }
    connect(ui_.txtPag, &QLineEdit::returnPressed, this,
            [this] { vaiAPagina(ui_.txtPag->text()); });
    QPalette pal = ui_.container->palette();
    pal.setColor(QPalette::Window, coloreQt(ep_.colori.ColoreSfondoAreaAnteprima));
    ui_.container->setPalette(pal);
    foglio_->installEventFilter(this);
    // During a drag the event filter sets both bars and then moves the sheet once, so these
    // handlers stay quiet.
    connect(ui_.vScroll, &QScrollBar::valueChanged, this, [this] {
        if (!bTrascina_) applicaScroll();
    });
    connect(ui_.hScroll, &QScrollBar::valueChanged, this, [this] {
        if (!bTrascina_) applicaScroll();
    });
    connect(ui_.esc, &QPushButton::clicked, this, &QDialog::reject);

    QPalette pw = palette();
    pw.setColor(QPalette::Window, coloreQt(ep_.colori.ColoreSfondoFormAnteprima));
    setPalette(pw);

    // Init.
    nPagina_ = 0;
    // The flag marks changes of the zoom list made by code. cambiaStampante raises it too, since
    // it redraws on its own and the signal would make the page be replayed twice.
    bCaricaZoom_ = true;
    for (int i = 0; i < preview::kVociZoom; ++i)
        ui_.cmbZoom->addItem(QString::fromStdString(preview::testoZoom(i)),
                             preview::zoomDaIndice(i));
    cercaVoceCombo("100 %", ui_.cmbZoom);
    bCaricaZoom_ = false;
    connect(ui_.cmbZoom, &QComboBox::currentIndexChanged, this, [this] {
        if (!bCaricaZoom_) reazioneZoom();
    });
    bCaricaStampanti_ = true;
    aggiungiStampanti(ui_.cmbPrinter);
    // The caller's remembered printer wins over the engine's. If the name is not in the list, the
    // PDF entry is selected instead.
    QString corrente = QString::fromStdString(ep_.stampante().nome);
    if (opz_.stampante && !opz_.stampante->empty())
        corrente = QString::fromStdString(*opz_.stampante);
    int i = ui_.cmbPrinter->findText(corrente, Qt::MatchExactly);
    if (i < 0) i = ui_.cmbPrinter->findText(kStampantePdf, Qt::MatchExactly);
    ui_.cmbPrinter->setCurrentIndex(i);
    bCaricaStampanti_ = false;
    // This signal comes from a choice by the user, not from setCurrentIndex, so the preselection
    // above does not change the engine's printer.
    connect(ui_.cmbPrinter, &QComboBox::textActivated, this, [this](const QString& t) {
        if (!bCaricaStampanti_) cambiaStampante(t);
    });
    layoutFinestra();
    ui_.text1->setText(QString::number(ep_.pagineTotAnteprima()));
}

int AnteprimaWindow::zoom() const {
    // Falls back to 100 while nothing is selected in the list.
    return ui_.cmbZoom->currentIndex() < 0 ? 100 : ui_.cmbZoom->currentData().toInt();
}

// At 96 dots per inch this is 96 / 25.4, about 3.78 pixels.
double AnteprimaWindow::pxPerMm() const { return logicalDpiX() / 25.4; }

// Places toolbar, page area and scroll bars by hand, then sizes the sheet. The page area must have
// its new size before dimensionaPagina, which measures it.
void AnteprimaWindow::layoutFinestra() {
    int w = width(), h = height();
    int b = ui_.toolbar->sizeHint().height();
    ui_.toolbar->setGeometry(0, 0, w, b);
    int vw = ui_.vScroll->sizeHint().width(), hh = ui_.hScroll->sizeHint().height();
    // A window too small to leave any room keeps the area's previous size, so the geometry is not
    // computed from a zero or negative one.
    if (w - vw > 0 && h - b - hh > 0) ui_.container->setGeometry(0, b, w - vw, h - b - hh);
    ui_.vScroll->setGeometry(w - vw, b, vw, std::max(0, h - b - hh));
    ui_.hScroll->setGeometry(0, h - hh, std::max(0, w - vw), hh);
    dimensionaPagina();
    gestioneLimitiScroll();
}

// Computes geo_ from the zoom and the visible area, both sizes in millimetres: an area 800 pixels
// wide counts as about 212 mm at 96 dots per inch. It must run before gestioneLimitiScroll, which
// takes the scroll limits from geo_.
void AnteprimaWindow::dimensionaPagina() {
    double k = pxPerMm();
    geo_ = preview::geometriaPagina(ep_, zoom(), ui_.container->width() / k,
                                    ui_.container->height() / k);
    foglio_->resize(static_cast<int>(std::lround(geo_.larghezza * k)),
                    static_cast<int>(std::lround(geo_.altezza * k)));
    applicaScroll();
}

// Sets the bars' ranges in millimetres and returns to the top left corner.
void AnteprimaWindow::gestioneLimitiScroll() {
    ui_.vScroll->setRange(0, geo_.maxScrollY);
    ui_.vScroll->setValue(0);
    ui_.hScroll->setRange(0, geo_.maxScrollX);
    ui_.hScroll->setValue(0);
    ui_.vScroll->setPageStep(10);
    ui_.hScroll->setPageStep(10);
    // The bars send no signal when their value was already 0, so the sheet is placed explicitly.
    applicaScroll();
}

// Moves the sheet against the scroll values, starting from its base position. With a base of 5 mm
// and a scroll of 20 mm the left edge goes to -15 mm, about -57 pixels at 96 dots per inch.
void AnteprimaWindow::applicaScroll() {
    double k = pxPerMm();
    int left = static_cast<int>(std::lround((geo_.baseX - ui_.hScroll->value()) * k));
    int top = static_cast<int>(std::lround((geo_.baseY - ui_.vScroll->value()) * k));
    foglio_->move(left, top);
    // The two shadows are shifted by one and two millimetres, 4 and 8 pixels at 96 dots per inch.
    int mm = static_cast<int>(std::lround(k));
    ui_.ombra[0]->setGeometry(left + mm, top + mm, foglio_->width(), foglio_->height());
    ui_.ombra[1]->setGeometry(left + 2 * mm, top + 2 * mm, foglio_->width(), foglio_->height());
    // Stacking order from the bottom: the farther shadow, the nearer one, then the sheet.
    ui_.ombra[1]->lower();
    ui_.ombra[0]->stackUnder(foglio_);
}

void AnteprimaWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Besides fitting the widgets, this takes the scroll back to the top left, so a resize loses
    // the position.
    layoutFinestra();
}

// Matches the controls to the number of recorded pages. It is called after every display because a
// deletion can empty the document.
void AnteprimaWindow::abilita() {
    int tot = ep_.pagineTotAnteprima();
    bool pagine = tot > 0;
    foglio_->setVisible(pagine);
    for (auto* o : ui_.ombra) o->setVisible(pagine);
    ui_.vScroll->setEnabled(pagine);
    ui_.hScroll->setEnabled(pagine);
    ui_.cmbZoom->setEnabled(pagine);
    ui_.cmbPrinter->setEnabled(pagine);
    // Typing a page number makes sense with at least two pages.
    ui_.txtPag->setEnabled(tot >= 2);
}

void AnteprimaWindow::showFirstPage() {
    // Page numbers start at 1; 0 stands for an empty document.
    nPagina_ = ep_.pagineTotAnteprima() > 0 ? 1 : 0;
    visualizzaPagina();
}

// Replays the current page at the current zoom and offsets into mostrata_ and asks for a repaint.
// Whoever changes the page, zoom, offsets or printer must come through here, since painting never
// replays anything.
void AnteprimaWindow::visualizzaPagina() {
    if (nPagina_ < 1) {
        ui_.txtPag->clear();
        // Clearing the stored result keeps a deleted page from being painted again.
        mostrata_ = {};
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        mostrata_ = ep_.visualizzaPaginaAnteprima(nPagina_, zoom(), nOffX_, nOffY_);
        // The normal cursor returns before a possible error box, which waits for the user.
        QApplication::restoreOverrideCursor();
        if (!mostrata_.ok)
            QMessageBox::critical(this, "EasyPrint.VisualizzaPaginaAnteprima",
                                  QString::fromStdString(mostrata_.errore));
        ui_.txtPag->setText(QString::number(nPagina_));
    }
    abilita();
    foglio_->update();
}

void AnteprimaWindow::selezionaZoom(int indice) { ui_.cmbZoom->setCurrentIndex(indice); }

// Rebuilds the view for a new zoom: the sheet is resized first, the limits follow from its
// geometry, and the page is replayed last because the zoom is an input of the replay.
void AnteprimaWindow::reazioneZoom() {
    ui_.vScroll->setValue(0);
    ui_.hScroll->setValue(0);
    dimensionaPagina();
    gestioneLimitiScroll();
    visualizzaPagina();
}

void AnteprimaWindow::vaiAPagina(const QString& testo) {
    bool ok = false;
    int n = testo.toInt(&ok);
    // Text that is not a number, zero, negatives and numbers past the last page are refused, and
    // the page shown does not change.
    if (!ok || n <= 0 || n > ep_.pagineTotAnteprima()) {
        QMessageBox::warning(this, QApplication::applicationDisplayName(),
                             "Numero di pagina non valido");
        return;
    }
    nPagina_ = n;
    visualizzaPagina();
}

void AnteprimaWindow::stampaConSelezione() {
    QString stampante = ui_.cmbPrinter->currentText();
    SelPagineDialog d(ep_, nOffX_, nOffY_, stampante, opz_.filePdf, this);
    d.exec();
    // Once something has been printed the flag stays true, even if a later run fails or is
    // cancelled.
    stampato_ = stampato_ || d.stampato();
}

// Moves the document to another printer, then shows the current page again at 100 %. The page
// setup command also ends here with the same printer name, to apply a new orientation or paper.
void AnteprimaWindow::cambiaStampante(const QString& nome) {
    // The document's five settings go over to the new printer.
    preview::ParametriStampante memo = ep_.parametri;
    // Settings may come back without a value: copies and colour mode then become 1, while the
    // quality keeps the document's own figure.
    preview::ParametriDaApplicare da = preview::parametriDaApplicare(memo);
    preview::ParametriStampante applicati;
    applicati.orientamento = da.orientamento;
    applicati.copie = da.copie.value_or(1);
    applicati.qualita = da.qualita.value_or(memo.qualita);
    applicati.modoColore = da.modoColore.value_or(1);
    applicati.formatoCarta = da.formatoCarta;
    QPrinter prova(QPrinter::HighResolution);
    QString n = nome.isEmpty() ? QString(kStampantePdf) : nome;
    // The printer is opened with default settings first, so the warning about the paper appears
    // only when the printer opens but refuses the settings. It does not stop the change.
    if (apriStampante(prova, n, QString(), preview::ParametriStampante{}) &&
        !applicaParametri(prova, applicati))
        QMessageBox::warning(this, "Anteprima di stampa",
                             QString::fromStdString(preview::messaggioFormatoCarta(
                                 memo.formatoCarta, n.toStdString())));
    preview::InfoStampante info = infoStampantePerNome(n, applicati);
    // Only an installed printer or the PDF entry replaces the engine's printer and is written back
    // to the caller's setting. With another name the engine keeps the printer it had.
    if (stampantiDisponibili().contains(n) || n == QLatin1String(kStampantePdf)) {
        ep_.cambiaStampante(info);  // margins and scale follow the new printer
        if (opz_.stampante) *opz_.stampante = n.toStdString();
    }
    bCaricaZoom_ = true;
    cercaVoceCombo("100 %", ui_.cmbZoom);
    bCaricaZoom_ = false;
    dimensionaPagina();
    gestioneLimitiScroll();
    visualizzaPagina();
}

// Runs the toolbar command with this name; an unknown name does nothing.
void AnteprimaWindow::eseguiTasto(const QString& key) {
    int tot = ep_.pagineTotAnteprima();
    // Every move to another page starts from its top left corner. The callers check the limits
    // first, so at the first or last page the command has no effect.
    auto vai = [this](int n) {
        ui_.vScroll->setValue(0);
        ui_.hScroll->setValue(0);
        nPagina_ = n;
        visualizzaPagina();
    };
    if (key == "Stampa") {
        stampaConSelezione();
    } else if (key == "PaginaCorrente") {
        // With an empty document the page is 0 and nothing is sent to the printer.
        if (nPagina_ >= 1 && stampaPagineAnteprima(this, ep_, {nPagina_}, nOffX_, nOffY_,
                                                   ui_.cmbPrinter->currentText(), opz_.filePdf))
            stampato_ = true;
    } else if (key == "Prima") {
        if (nPagina_ > 1) vai(1);
    } else if (key == "Indietro") {
        if (nPagina_ > 1) vai(nPagina_ - 1);
    } else if (key == "Avanti") {
        if (tot > nPagina_) vai(nPagina_ + 1);
    } else if (key == "Ultima") {
        if (tot > nPagina_) vai(tot);
    } else if (key == "Adatta") {
        ui_.vScroll->setValue(0);
        ui_.hScroll->setValue(0);
        // The zoom is picked from the visible height and the printable height of the paper, both
        // in millimetres.
        int i = preview::indiceAdatta(ui_.container->height() / pxPerMm(),
                                      ep_.stampante().altezzaStampabileMm());
        // Selecting the entry already current sends no signal, so the view is rebuilt directly;
        // otherwise the change of the list does it. The 100 % command below follows the same
        // pattern.
        if (i == ui_.cmbZoom->currentIndex())
            reazioneZoom();
        else
            selezionaZoom(i);
    } else if (key == "Zoom") {
        if (ui_.cmbZoom->currentIndex() == preview::kIndiceZoom100)
            reazioneZoom();
        else
            selezionaZoom(preview::kIndiceZoom100);
    } else if (key == "Elimina") {
        if (nPagina_ < 1) return;
        auto r =
            QMessageBox::question(this, "Conferma eliminazione pagina",
                                  QString("Eliminare la pagina corrente n° %1 ?").arg(nPagina_),
                                  QMessageBox::Yes | QMessageBox::No);
        if (r == QMessageBox::Yes) {
            if (ep_.eliminaPagina(nPagina_)) {
                // The following pages move down by one. Deleting page 2 of 3 shows the former page
                // 3 as page 2; deleting page 3 of 3 goes back to page 2; deleting the only page
                // leaves 0, the empty state.
                if (ep_.pagineTotAnteprima() < nPagina_) nPagina_ = ep_.pagineTotAnteprima();
                visualizzaPagina();
            } else {
                QMessageBox::warning(this, windowTitle(), "Errore pagina non eliminata");
            }
        }
        ui_.text1->setText(QString::number(ep_.pagineTotAnteprima()));
        abilita();
    } else if (key == "Griglia") {
        // The button's state is read while painting, so showing the page again is enough.
        visualizzaPagina();
    } else if (key == "Margini") {
        ui_.vScroll->setValue(0);
        ui_.hScroll->setValue(0);
        // The offsets go to the replay for the screen and for printing alike, so this resets both.
        nOffX_ = nOffY_ = 0;
        visualizzaPagina();
    } else if (key == "ShowPrinter") {
        // The page setup of the current printer: orientation and paper are
        // what applies to the document.
        QPrinter printer(QPrinter::HighResolution);
        QString nome = ui_.cmbPrinter->currentText();
        // The dialog starts from the document's present settings. This printer object is local and
        // serves only to collect the choice.
        if (!apriStampante(printer, nome, QString(), ep_.parametri)) return;
        QPageSetupDialog d(&printer, this);
        if (d.exec() != QDialog::Accepted) return;
        ep_.parametri.orientamento =
            printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
        // Paper sizes become the numbers the engine's settings use; any size outside the four
        // listed becomes 9.
        switch (printer.pageLayout().pageSize().id()) {
            case QPageSize::Letter:
                ep_.parametri.formatoCarta = 1;
                break;
            case QPageSize::Legal:
                ep_.parametri.formatoCarta = 5;
                break;
            case QPageSize::A3:
                ep_.parametri.formatoCarta = 8;
                break;
            case QPageSize::A5:
                ep_.parametri.formatoCarta = 11;
                break;
            default:
                ep_.parametri.formatoCarta = 9;
                break;
        }
        // The settings are changed before this call because cambiaStampante reads them from the
        // engine and carries them to the printer.
        cambiaStampante(nome);
    } else if (key == "Chiudi") {
        reject();
    }
}

// Lets the user drag the sheet with the left button. The press records the cursor and both scroll
// values, and each move is measured from that start, so rounding errors do not add up.
bool AnteprimaWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == foglio_) {
        if (e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            inizioTrascina_ = QCursor::pos();
            inizioH_ = ui_.hScroll->value();
            inizioV_ = ui_.vScroll->value();
            foglio_->setCursor(Qt::ClosedHandCursor);
            bTrascina_ = true;
        } else if (e->type() == QEvent::MouseMove && bTrascina_) {
            // Screen coordinates are used because the sheet itself moves under the cursor, which
            // would shift positions relative to it. Dragging 38 pixels to the left at 3.78 pixels
            // per millimetre raises the horizontal scroll by 10.
            QPoint d = inizioTrascina_ - QCursor::pos();
            double k = pxPerMm();
            int nh = inizioH_ + static_cast<int>(std::lround(d.x() / k));
            int nv = inizioV_ + static_cast<int>(std::lround(d.y() / k));
            // A value outside the range is skipped, not cut to the limit, and each direction is
            // checked separately, so one can stop while the other goes on.
            if (nh >= 0 && nh <= ui_.hScroll->maximum()) ui_.hScroll->setValue(nh);
            if (nv >= 0 && nv <= ui_.vScroll->maximum()) ui_.vScroll->setValue(nv);
            applicaScroll();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            bTrascina_ = false;
            foglio_->setCursor(Qt::OpenHandCursor);
        }
    }
    // The events are passed on, so the sheet still receives them.
    return QDialog::eventFilter(o, e);
}

// --- page selection ---

SelPagineDialog::SelPagineDialog(EasyPrint& ep, int offX, int offY, const QString& stampante,
                                 const QString& filePdf, QWidget* parent)
    : QDialog(parent), ep_(ep), offX_(offX), offY_(offY), stampante_(stampante), filePdf_(filePdf) {
    ui_.setupUi(this);
    ui_.stampante->setCurrentIndex(ui_.stampante->findText(stampante, Qt::MatchExactly));
    connect(ui_.conferma, &QPushButton::clicked, this, [this] { conferma(); });
    connect(ui_.chiudi, &QPushButton::clicked, this, &QDialog::reject);

    connect(ui_.range, &QRadioButton::toggled, this, [this] { visualizzaFrameSelez(); });
    connect(ui_.lista, &QListWidget::itemSelectionChanged, this, [this] { aggiornaConteggio(); });
    // LoadLstPagine: the document as it is now.
    int tot = ep_.pagineTotAnteprima();
    // Row 0 of the list is page 1; the page choice relies on this order.
    for (int p = 1; p <= tot; ++p)
        ui_.lista->addItem(QString::fromStdString(preview::vocePagina(p)));
    // The range starts as the whole document.
    ui_.da->setText("1");
    ui_.a->setText(QString::number(tot));
    aggiornaConteggio();
    visualizzaFrameSelez();
}

void SelPagineDialog::visualizzaFrameSelez() {
    ui_.frameRange->setVisible(ui_.range->isChecked());
    ui_.frameLista->setVisible(!ui_.range->isChecked());
}

void SelPagineDialog::aggiornaConteggio() {
    ui_.numSel->setText(QString("Pagine selezionate %1").arg(ui_.lista->selectedItems().size()));
}

// Returns the pages chosen by range or by list. When the core's check objects, the list is empty
// and the message carries its text; an empty message means the choice is valid.
std::vector<int> SelPagineDialog::pagineScelte(QString* messaggio) const {
    std::string m;
    std::vector<int> pagine;
    if (ui_.range->isChecked()) {
        // Text that is not a number becomes 0 and is left to the range check.
        int da = ui_.da->text().toInt(), a = ui_.a->text().toInt();
        m = preview::verificaIntervallo(da, a, ep_.pagineTotAnteprima());
        if (m.empty()) pagine = preview::pagineIntervallo(da, a);
    } else {
        // One flag per row: with rows 0 and 2 of three selected the flags are true, false, true.
        std::vector<bool> sel(static_cast<std::size_t>(ui_.lista->count()));
        for (int i = 0; i < ui_.lista->count(); ++i)
            sel[static_cast<std::size_t>(i)] = ui_.lista->item(i)->isSelected();
        m = preview::verificaSelezione(sel);
        if (m.empty()) pagine = preview::pagineSelezionate(sel);
    }
    if (messaggio) *messaggio = QString::fromStdString(m);
    return pagine;
}

// Checks the choice and prints it. The dialog stays open afterwards, so several selections can be
// printed in turn.
bool SelPagineDialog::conferma() {
    // Printing can open message boxes, which process events, so a second confirmation may arrive
    // before the first has ended; the flag turns it away.
    if (bInStampa_) return false;
    QString m;
    std::vector<int> pagine = pagineScelte(&m);
    if (!m.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), m);
        return false;
    }
    bInStampa_ = true;
    ui_.frame1->setEnabled(false);
    bool ok = stampaPagineAnteprima(this, ep_, pagine, offX_, offY_, stampante_, filePdf_);
    ui_.frame1->setEnabled(true);
    bInStampa_ = false;
    // Records that at least one run succeeded; the preview window reads it after the dialog
    // closes.
    stampato_ = stampato_ || (ok && !pagine.empty());
    return ok;
}

}  // namespace klb::gui
