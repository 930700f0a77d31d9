#include "gui/retail/PiramideWindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/base/cost_text.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/develop/reduced_fit.h"
#include "core/session/retail_services.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisCommands.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/PrintCommands.h"
#include "gui/print/SlipPrintWindow.h"
#include "gui/retail/PiramideApriDialog.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 103;  // ParametriQuadri 103/104, shared with the open dialog
// The slip runs 5.4 mm below its first design, so that the lower decorative
// line clears the system's name line and the SuperStar note.
constexpr double kLarghezzaSuperficie = 205.3, kAltezzaSuperficie = 143.2, kAltezzaBarra = 10.6;
constexpr double kSinistraPannelli = 133.0;

// A Windows colour value (red in the low byte) as a Qt colour.
QColor colore(std::uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

void coloreTesto(QWidget* w, std::uint32_t v) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colore(v));
    p.setColor(QPalette::Text, colore(v));
    w->setPalette(p);
}

struct TastoBarra {
    const char* chiave;
    const char* tip;
    QStyle::StandardPixmap icona;
};
// Empty keys are separators.
constexpr TastoBarra kBarra[] = {
    {"Nuovo", "  Nuovo ", QStyle::SP_FileIcon},
    {"Apri", "  Apri Disegno  ", QStyle::SP_DialogOpenButton},
    {"Salva", "  Salva Disegno  ", QStyle::SP_DialogSaveButton},
    {"SalvaColNome", "  Salva Col Nome  ", QStyle::SP_DriveFDIcon},
    {"", "", QStyle::SP_CustomBase},
    {"DistribuzioneSegni", "  Distribuzione Segni  ", QStyle::SP_FileDialogContentsView},
    {"ConfrontoSistema", "  Confronto Sistema  ", QStyle::SP_FileDialogDetailedView},
    {"GraficoVincite", "  Grafico  Vincite  ", QStyle::SP_FileDialogInfoView},
    {"DistribuzioneVincite", "  Distribuzione Vincite  ", QStyle::SP_FileDialogListView},
    {"Spoglio", "  Spoglio  ", QStyle::SP_DialogApplyButton},
    {"", "", QStyle::SP_CustomBase},
    {"StampaSchedine", "  Stampa Schedine  ", QStyle::SP_ComputerIcon},
    {"StampaTabulato", "  Stampa Tabulato  ", QStyle::SP_FileDialogDetailedView},
    {"StampaCedolina", "  Anteprima Cedolina  ", QStyle::SP_FileDialogStart},
    {"", "", QStyle::SP_CustomBase},
    {"SelezionaNumeri", "  Selezione del Sistema  ", QStyle::SP_ArrowRight},
    {"", "", QStyle::SP_CustomBase},
    {"CambiaColori", "  Modifica Colori  ", QStyle::SP_DesktopIcon},
    {"Chiudi", "  Chiudi  ", QStyle::SP_DialogCloseButton},
};
const QStringList kCollegamenti = {"DistribuzioneSegni", "ConfrontoSistema", "GraficoVincite", "DistribuzioneVincite",
                                   "Spoglio", "StampaSchedine", "StampaTabulato", "StampaCedolina"};

const char* const kElementi[retail::kElementiColore] = {
    "Numeri", "Scritta in Alto:", "Spazio Pubbliciario:", "Convalida:", "Dati Sistema:", "Costo:",
    "Quota numeri", "Quota Linea:", "Quota Scritta:", "Quota Totale:", "Estralia:"};

}  // namespace

// A slip cell: its number, a click toggles it in or out of the shape.
class CellaPiramide : public QLabel {
public:
    CellaPiramide(int k, QWidget* parent, std::function<void(int)> premuta)
        : QLabel(parent), k_(k), premuta_(std::move(premuta)) {
        setAlignment(Qt::AlignCenter);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) premuta_(k_);
    }

private:
    int k_;
    std::function<void(int)> premuta_;
};

// The 90-number picker: a left click puts a number in play or frees it, a
// right or middle click makes it fixed; a key marks and moves on.
class GrigliaNumeriPiramide : public QTableWidget {
public:
    GrigliaNumeriPiramide(QWidget* parent, std::function<void(int, int)> segna)
        : QTableWidget(9, 10, parent), segna_(std::move(segna)) {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::NoSelection);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 10; ++c) {
                auto* it = new QTableWidgetItem(QString::number(10 * r + c + 1));
                it->setTextAlignment(Qt::AlignCenter);
                setItem(r, c, it);
            }
        setCurrentCell(0, 0);
    }
    void colora(const retail::StatiNumeri& stati) {
        for (int n = 1; n <= 90; ++n) {
            QTableWidgetItem* it = item((n - 1) / 10, (n - 1) % 10);
            const int v = stati[static_cast<std::size_t>(n)];
            it->setBackground(v == 1 ? QBrush(Qt::red) : v == 2 ? QBrush(Qt::yellow) : QBrush());
        }
    }
    int numeroCorrente() const { return currentRow() * 10 + currentColumn() + 1; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QModelIndex i = indexAt(e->position().toPoint());
        if (!i.isValid()) return;
        setCurrentCell(i.row(), i.column());
        const bool destro = e->button() == Qt::RightButton || e->button() == Qt::MiddleButton;
        segna_(i.row() * 10 + i.column() + 1, destro ? 2 : 0);
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void keyPressEvent(QKeyEvent* e) override {
        const QString t = e->text();
        int car = t.isEmpty() ? 0 : t.at(0).unicode();
        if (e->key() == Qt::Key_Backspace) car = 8;
        if (car == 0 && e->key() != Qt::Key_Backspace) {
            // Arrows and other keys only move the cursor as the grid does.
            QTableWidget::keyPressEvent(e);
            return;
        }
        const int n = numeroCorrente();
        const int modo = retail::modoDaTasto(car);
        if (modo >= 0) segna_(n, modo + 100);  // +100: a key, not a click
        const int s = retail::numeroSeguente(n);
        setCurrentCell((s - 1) / 10, (s - 1) % 10);
    }

private:
    std::function<void(int, int)> segna_;
};

PiramideWindow::PiramideWindow(MainFrame& w) : QDialog(&w), w_(w), s_(w.sessione()) {
    setObjectName("CedolinaConDisegno");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    nomi_ = std::make_unique<retail::NomiRidottiPiramide>(s_.dati);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    superficie_ = new QWidget(this);
    superficie_->setObjectName("superficie");
    superficie_->setAutoFillBackground(true);
    QPalette bianco = superficie_->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    superficie_->setPalette(bianco);
    superficie_->setFixedSize(px(kLarghezzaSuperficie), px(kAltezzaSuperficie - kAltezzaBarra));
    lay->addWidget(superficie_);
    costruisciSuperficie();
    costruisciPannelli();
    costruisciBarra();
    lay->addWidget(barra_);
    setFixedSize(px(kLarghezzaSuperficie), px(kAltezzaSuperficie));
    ripristinaPosizione(this, s_.impostazioni, kPosizione);

    nome_ = retail::nuovoNomePiramide(s_.dati);
    retail::azzeraPiramide(schema_, stato_);
    voci_ = {retail::kSelezionaRidotto};
    combRid_->addItem(retail::kSelezionaRidotto);
    scegliRidotto(0);
    aggiornaTitolo();
    caricaCategorie();
    impostaCornice(0);
    condiz_[4]->setVisible(s_.sistema.GiocaSuperStar == 2);
    aggiornaCelle();
    aggiornaColori();
    aggiornaCollegamenti();
    modificato_ = false;
}

PiramideWindow::~PiramideWindow() = default;

int PiramideWindow::px(double mm) const {
    return static_cast<int>(std::lround(mm * logicalDpiX() / 25.4));
}

void PiramideWindow::piazza(QWidget* w, double x, double y, double larghezza, double altezza) const {
    w->setGeometry(px(x), px(y), std::max(1, px(larghezza)), std::max(1, px(altezza)));
}

void PiramideWindow::costruisciSuperficie() {
    QWidget* sup = superficie_;
    auto etichetta = [&](const QString& t, const QFont& f, double x, double y, double w, double h,
                         Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = new QLabel(t, sup);
        l->setFont(f);
        l->setAlignment(a);
        piazza(l, x, y, w, h);
        return l;
    };
    for (int k = 1; k <= retail::kCellePiramide; ++k) {
        auto* c = new CellaPiramide(k, sup, [this](int n) { premiCella(n); });
        c->setObjectName(QString("LabNumeri%1").arg(k));
        QFont f = carattere("Arial", 24, true);
        f.setPixelSize(px(7.0));
        c->setFont(f);
        celle_[static_cast<std::size_t>(k)] = c;
    }
    for (int i = 1; i <= 9; ++i) {
        auto* b = new QPushButton("<>", sup);
        b->setObjectName(QString("ComSinDest%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        piazza(b, 0, retail::altoProgettato(i - 1) + 1.5, 4.5, 6.0);
        connect(b, &QPushButton::clicked, this, [this, i] { spostaRiga(i); });
        righe_[static_cast<std::size_t>(i)] = b;
    }
    scritta_ = new QLineEdit(sup);
    scritta_->setObjectName("TexScritta");
    scritta_->setFont(carattere("Arial", 18, true));
    scritta_->setAlignment(Qt::AlignCenter);
    scritta_->setMaxLength(40);
    piazza(scritta_, 12.7, 10.6, 99.7, 9.0);
    connect(scritta_, &QLineEdit::textEdited, this, [this] { segnaCambiato(); });
    const QString vrel = QString::fromStdString(s_.dati.resolve("vrel").string());
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(sup);
        l->setScaledContents(true);
        l->setPixmap(QPixmap(QString::fromStdString(
            s_.dati.resolve(i == 0 ? "vrel\\Na_line20.gif" : "vrel\\Na_line2.gif").string())));
        linee_[static_cast<std::size_t>(i)] = l;
    }
    (void)vrel;
    piazza(linee_[0], 12.7, 125.4, 145.0, 6.4);
    piazza(linee_[1], 40.2, 2.1, 41.0, 5.6);
    totale_ = etichetta("Costo Totale", carattere("Arial", 12, true), 122.0, 0.0, 25.9, 5.0, Qt::AlignCenter);
    totale_->setObjectName("LabQSana");
    costo_ = etichetta("", carattere("Times New Roman", 48, true), 133.3, 16.9, 41.3, 19.3, Qt::AlignCenter);
    costo_->setObjectName("LabCosto");
    labelQ_ = etichetta("Quota:", carattere("Arial", 18, true), 122.8, 6.4, 20.1, 7.7);
    quota1_ = etichetta("1", carattere("Times New Roman", 27.75, true), 155.0, 0.0, 5.0, 11.1);
    linea_ = new QFrame(sup);
    linea_->setFrameShape(QFrame::NoFrame);
    linea_->setAutoFillBackground(true);
    piazza(linea_, 143.9, 10.3, 27.6, 0.6);
    // As wide as the fraction bar: "1000" fits whole under it.
    quota2_ = etichetta("1", carattere("Times New Roman", 27.75, true), 143.9, 9.9, 27.6, 11.1, Qt::AlignCenter);
    quota2_->setObjectName("LabQuota2");
    foto_ = new QLabel(sup);
    foto_->setObjectName("ImagCheVoglio");
    foto_->setScaledContents(true);
    piazza(foto_, 141.8, 38.1, 30.2, 48.2);
    estralia_ = etichetta("Estralia", carattere("Arial", 20.25, true), 80.4, 97.9, 49.7, 8.5);
    for (int i = 0; i < 2; ++i) {
        auto* f = new QFrame(sup);
        f->setFrameShape(QFrame::Box);
        f->setLineWidth(1);
        riquadri_[static_cast<std::size_t>(i)] = f;
    }
    piazza(riquadri_[0], 135.5, 99.5, 63.9, 25.7);
    piazza(riquadri_[1], 5.1, 102.1, 68.4, 14.7);
    convalida_ = etichetta("Convalida:", QFont(), 136.2, 99.8, 20.0, 3.8);
    const double alti[3] = {102.5, 107.1, 112.0}, altezze[3] = {4.2, 4.8, 4.8};
    for (int i = 0; i < 3; ++i) {
        auto* t = new QLineEdit(sup);
        t->setObjectName(QString("TextPublicita%1").arg(i));
        t->setFont(carattere("Arial", 9.75, false));
        t->setAlignment(Qt::AlignCenter);
        t->setFrame(false);
        piazza(t, 5.3, alti[i], 68.0, altezze[i]);
        connect(t, &QLineEdit::textEdited, this, [this] { segnaCambiato(); });
        pubbl_[static_cast<std::size_t>(i)] = t;
    }
    condiz_[0] = etichetta("", carattere("Arial", 12, true), 76.2, 107.2, 58.0, 5.0);
    const double cx[3] = {75.0, 76.2, 76.2}, cy[3] = {111.5, 115.7, 119.9};
    for (int i = 1; i <= 3; ++i)
        condiz_[static_cast<std::size_t>(i)] = etichetta("", carattere("Arial", 12, true), cx[i - 1], cy[i - 1], 58.0, 5.0);
    condiz_[4] = etichetta("SuperStar In Gioco", carattere("Arial", 12, true), 27.5, 118.5, 45.0, 5.0);
    coloreTesto(condiz_[4], 0x0000FF);
    condiz_[4]->hide();

    // Editing controls (hidden while the slip prints).
    vscQuote_ = new QScrollBar(Qt::Vertical, sup);
    vscQuote_->setObjectName("VScQuote");
    vscQuote_->setRange(1, 1000);
    vscQuote_->setInvertedControls(true);
    vscQuote_->setInvertedAppearance(true);
    piazza(vscQuote_, 173.0, 1.0, 4.0, 19.0);
    connect(vscQuote_, &QScrollBar::valueChanged, this, [this](int v) { impostaQuote(v); });
    labNT_ = etichetta("N\u00B0 0", carattere("Arial", 9, true), 177.0, 91.0, 27.0, 5.0);
    labNT_->setObjectName("LabNT");
    list3_ = new QListWidget(sup);
    list3_->setObjectName("List3");
    piazza(list3_, 177.0, 21.0, 27.0, 27.0);
    combFoto_ = new QComboBox(sup);
    combFoto_->setObjectName("CombFoto");
    piazza(combFoto_, 177.0, 49.0, 27.0, 6.5);
    frame3_ = new QGroupBox("Cornice:", sup);
    auto* h3 = new QHBoxLayout(frame3_);
    h3->setContentsMargins(2, 0, 2, 0);
    auto* gruppo = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        cornici_[static_cast<std::size_t>(i)] = new QRadioButton(i == 0 ? "Si" : "No", frame3_);
        h3->addWidget(cornici_[static_cast<std::size_t>(i)]);
        gruppo->addButton(cornici_[static_cast<std::size_t>(i)], i);
    }
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int i) { impostaCornice(i); });
    piazza(frame3_, 177.0, 56.0, 27.0, 11.5);
    frameS_ = new QGroupBox("Stampante", sup);
    auto* hs = new QVBoxLayout(frameS_);
    hs->setSpacing(1);
    hs->setContentsMargins(2, 0, 2, 0);
    stampanti_ = new QComboBox(frameS_);
    QStringList nomi = QStringList() << QString::fromLatin1(kStampantePdf);
    for (const QString& n : stampantiDisponibili())
        if (!nomi.contains(n)) nomi << n;
    stampanti_->addItems(nomi);
    const int i = stampanti_->findText(q(s_.impostazioni.StampanteTabulato));
    stampanti_->setCurrentIndex(std::max(0, i));
    connect(stampanti_, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { s_.impostazioni.StampanteTabulato = u(t); });
    hs->addWidget(stampanti_);
    hs->addWidget(pulsanteProprietaStampante(frameS_, stampanti_, s_.impostazioni.StampanteTabulato));
    piazza(frameS_, 177.0, 68.0, 27.0, 14.0);
    chiudi_ = new QPushButton("Chiudi", sup);
    chiudi_->setObjectName("CommChiudi");
    piazza(chiudi_, 177.0, 83.0, 27.0, 7.0);
    connect(chiudi_, &QPushButton::clicked, this, [this] { chiudi(); });
}

void PiramideWindow::costruisciPannelli() {
    // "Nuovi Colori:": the palette and the element it paints.
    frame1_ = new QGroupBox("Nuovi Colori:", superficie_);
    frame1_->setObjectName("Frame1");
    frame1_->setAutoFillBackground(true);
    auto* g1 = new QGridLayout(frame1_);
    tavolozza_ = new QTableWidget(8, 5, frame1_);
    tavolozza_->horizontalHeader()->hide();
    tavolozza_->verticalHeader()->hide();
    tavolozza_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tavolozza_->setSelectionMode(QAbstractItemView::SingleSelection);
    tavolozza_->horizontalHeader()->setDefaultSectionSize(px(5.3));
    tavolozza_->verticalHeader()->setDefaultSectionSize(px(6.0));
    tavolozza_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tavolozza_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem;
            it->setBackground(colore(retail::coloreTavolozza(r, c)));
            tavolozza_->setItem(r, c, it);
        }
    tavolozza_->setFixedSize(px(5.3) * 5 + 4, px(6.0) * 8 + 4);
    connect(tavolozza_, &QTableWidget::cellClicked, this, [this](int r, int c) { scegliColore(r, c); });
    connect(tavolozza_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (r >= 0 && c >= 0) scegliColore(r, c);
    });
    g1->addWidget(tavolozza_, 0, 0, retail::kElementiColore, 1);
    auto* gruppo = new QButtonGroup(this);
    for (int i = 0; i < retail::kElementiColore; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kElementi[i]), frame1_);
        elementi_[static_cast<std::size_t>(i)] = b;
        gruppo->addButton(b, i);
        g1->addWidget(b, i, 1);
    }
    elementi_[0]->setChecked(true);
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int i) { scegliElemento(i); });
    auto* c1 = new QPushButton("Chiudi", frame1_);
    connect(c1, &QPushButton::clicked, this, [this] {
        frame1_->hide();
        frame2_->hide();
    });
    g1->addWidget(c1, retail::kElementiColore, 1);
    piazza(frame1_, kSinistraPannelli, 0, kLarghezzaSuperficie - kSinistraPannelli, 100.0);
    frame1_->hide();

    // "Selezione del sistema:": numbers, system, "Inserisci".
    frame2_ = new QGroupBox("Selezione del sistema:", superficie_);
    frame2_->setObjectName("Frame2");
    frame2_->setAutoFillBackground(true);
    auto* v2 = new QVBoxLayout(frame2_);
    picker_ = new GrigliaNumeriPiramide(frame2_, [this](int n, int modo) {
        if (modo >= 100) {
            segnaNumero(n, modo - 100);
            return;
        }
        segnaNumero(n, modo);
    });
    picker_->setObjectName("MsCasuale");
    v2->addWidget(picker_, 1);
    auto* azzera = new QPushButton("Azzera", frame2_);
    azzera->setObjectName("CommAzzera");
    connect(azzera, &QPushButton::clicked, this, [this] { azzeraNumeri(); });
    v2->addWidget(azzera);
    combRid_ = new QComboBox(frame2_);
    combRid_->setObjectName("CombRid");
    connect(combRid_, &QComboBox::activated, this, [this](int i) { scegliRidotto(i); });
    v2->addWidget(combRid_);
    inserisci_ = new QPushButton("Inserisci", frame2_);
    inserisci_->setObjectName("commInserisci");
    connect(inserisci_, &QPushButton::clicked, this, [this] { premiInserisci(); });
    v2->addWidget(inserisci_);
    auto* c2 = new QPushButton("Chiudi", frame2_);
    connect(c2, &QPushButton::clicked, this, [this] {
        frame1_->hide();
        frame2_->hide();
    });
    v2->addWidget(c2);
    piazza(frame2_, kSinistraPannelli, 0, kLarghezzaSuperficie - kSinistraPannelli, 100.0);
    frame2_->hide();
}

void PiramideWindow::costruisciBarra() {
    barra_ = new QToolBar(this);
    barra_->setObjectName("Toolbar2");
    barra_->setFixedHeight(px(kAltezzaBarra));
    barra_->setIconSize(QSize(px(6), px(6)));
    for (const TastoBarra& t : kBarra) {
        if (!*t.chiave) {
            barra_->addSeparator();
            continue;
        }
        QAction* a = barra_->addAction(style()->standardIcon(t.icona), QString::fromLatin1(t.chiave));
        a->setObjectName(QString::fromLatin1(t.chiave));
        a->setToolTip(QString::fromLatin1(t.tip));
        const QString chiave = QString::fromLatin1(t.chiave);
        connect(a, &QAction::triggered, this, [this, chiave] { eseguiTasto(chiave); });
    }
}

QAction* PiramideWindow::azione(const QString& key) const { return barra_->findChild<QAction*>(key); }
QLabel* PiramideWindow::cella(int k) const { return celle_[static_cast<std::size_t>(k)]; }

void PiramideWindow::aggiornaTitolo() {
    setWindowTitle(QString::fromLatin1(retail::kTitoloPiramide) + q(nome_) + ".psc");
}

void PiramideWindow::aggiornaCelle() {
    int n = 0;
    for (int k = 1; k <= retail::kCellePiramide; ++k) {
        CellaPiramide* c = celle_[static_cast<std::size_t>(k)];
        const std::size_t i = static_cast<std::size_t>(k);
        piazza(c, schema_.sinistra[i], retail::altoProgettato((k - 1) / 9), retail::kLarghezzaCella,
               retail::kAltezzaCella);
        c->setText(q(schema_.testi[i]));
        coloreTesto(c, schema_.coloreCella(k));
        const bool inForma = schema_.CelleForma[i] >= 1;
        n += inForma;
        c->setFrameShape(inForma && cornice_ == 0 ? QFrame::Box : QFrame::NoFrame);
    }
    labNT_->setText(QString::fromUtf8("N\u00B0 ") + QString::number(n));
}

void PiramideWindow::aggiornaColori() {
    const retail::ColoriPiramide& k = schema_.colori;
    coloreTesto(scritta_, k.scritta);
    for (QLineEdit* p : pubbl_) coloreTesto(p, k.pubblicita);
    coloreTesto(convalida_, k.convalida);
    for (int i = 0; i < 4; ++i) coloreTesto(condiz_[static_cast<std::size_t>(i)], k.datiSistema[static_cast<std::size_t>(i)]);
    coloreTesto(costo_, k.costo);
    coloreTesto(quota1_, k.quota1);
    coloreTesto(quota2_, k.quota2);
    QPalette p = linea_->palette();
    p.setColor(QPalette::Window, colore(k.linea));
    linea_->setPalette(p);
    coloreTesto(labelQ_, k.scrittaQuota);
    coloreTesto(totale_, k.totale);
    coloreTesto(estralia_, k.estralia);
}

void PiramideWindow::aggiornaCollegamenti() {
    for (const QString& k : kCollegamenti)
        if (QAction* a = azione(k); a && k != "StampaCedolina") a->setEnabled(stato_.collegamenti);
    inserisci_->setEnabled(stato_.inserisci);
    inserisci_->setStyleSheet(stato_.inserisci ? "background-color: rgb(0, 255, 0);" : QString());
}

void PiramideWindow::aggiornaPicker() { picker_->colora(schema_.StatoGriglia); }

void PiramideWindow::leggiTesti() {
    schema_.scritta = u(scritta_->text());
    for (std::size_t i = 0; i < 3; ++i) schema_.pubblicita[i] = u(pubbl_[i]->text());
    schema_.quote = u(quota2_->text().trimmed());
}

void PiramideWindow::scriviTesti() {
    scritta_->setText(q(schema_.scritta));
    for (std::size_t i = 0; i < 3; ++i) pubbl_[i]->setText(q(schema_.pubblicita[i]));
}

void PiramideWindow::premiCella(int k) {
    retail::clickCella(schema_, stato_, k);
    segnaCambiato();
    aggiornaCelle();
    aggiornaCollegamenti();
}

void PiramideWindow::segnaNumero(int numero, int modo) {
    if (retail::segnaNumero(schema_, stato_, numero, modo) == retail::EsitoSegno::FormaVuota) {
        Avviso(this, StileAvviso::Ok, "Crea la Forma da voler giocare:", {}, "Premi sui zeri per dare la forma al",
               "ridotto che vuoi creare.");
        return;
    }
    segnaCambiato();
    aggiornaPicker();
    elenca();
    aggiornaCelle();
}

void PiramideWindow::azzeraNumeri() {
    picker_->hide();
    retail::azzeraNumeri(schema_, stato_);
    segnaCambiato();
    aggiornaPicker();
    picker_->show();
    elenca();
    aggiornaCelle();
}

void PiramideWindow::elenca() {
    voci_ = retail::elencaRidottiPiramide(schema_, stato_, *nomi_);
    inAggiornamento_ = true;
    combRid_->clear();
    for (const std::string& v : voci_) combRid_->addItem(q(v));
    inAggiornamento_ = false;
    scegliRidotto(0);
}

void PiramideWindow::scegliRidotto(int indice) {
    const retail::SceltaRidotto r = retail::scegliRidotto(schema_, stato_, voci_, indice, nome_);
    if (combRid_->currentIndex() != schema_.indiceRidotto) combRid_->setCurrentIndex(schema_.indiceRidotto);
    codice_ = r.codice;
    mostraScelta(r);
    if (!inAggiornamento_ && indice != 0) segnaCambiato();
    aggiornaCollegamenti();
}

void PiramideWindow::mostraScelta(const retail::SceltaRidotto& r) {
    condiz_[0]->setText(q(r.descrizione));
    condiz_[1]->setText(q(r.numeri));
    condiz_[2]->setText(q(r.colonneTesto));
    condiz_[3]->setText(q(r.nome));
    aggiornaCosto();
}

void PiramideWindow::aggiornaCosto() {
    const Currency totale = importoColonne(stato_.ColonneRidotto, s_.impostazioni.CostoColonna,
                                           s_.sistema.GiocaSuperStar, s_.layoutStampa.SuperStarPerSchedina);
    const std::string tot =
        "\u20AC " + costoColonne(stato_.ColonneRidotto, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar,
                                 s_.layoutStampa.SuperStarPerSchedina);
    totale_->setText(q(tot));
    costo_->setText(q(retail::costoQuota(totale, u(quota2_->text()), tot)));
}

void PiramideWindow::impostaQuote(int v) {
    v = std::clamp(v, 1, 1000);
    if (vscQuote_->value() != v) vscQuote_->setValue(v);
    const QString t = QString::number(v);
    if (quota2_->text() != t) {
        quota2_->setText(t);
        // Should a screen font run wider than the bar, the figure shrinks
        // rather than lose a digit.
        QFont f = quota1_->font();
        const int spazio = quota2_->contentsRect().width();
        const int serve = QFontMetrics(f).horizontalAdvance(t);
        if (serve > spazio && serve > 0) f.setPointSizeF(f.pointSizeF() * spazio / serve);
        quota2_->setFont(f);
        schema_.quote = u(t);
        segnaCambiato();
    }
    aggiornaCosto();
}

void PiramideWindow::premiInserisci() {
    if (!stato_.inserisci) return;
    const bool focusLista = retail::premiInserisci(schema_, stato_);
    segnaCambiato();
    aggiornaCelle();
    aggiornaCollegamenti();
    if (focusLista) combRid_->setFocus();
}

void PiramideWindow::spostaRiga(int riga) {
    retail::spostaRiga(schema_, riga);
    segnaCambiato();
    aggiornaCelle();
}

void PiramideWindow::scegliElemento(int e) {
    elemento_ = std::clamp(e, 0, retail::kElementiColore - 1);
    elementi_[static_cast<std::size_t>(elemento_)]->setChecked(true);
}

void PiramideWindow::scegliColore(int riga, int colonna) {
    retail::applicaColore(schema_, static_cast<retail::ElementoColore>(elemento_),
                          retail::coloreTavolozza(riga, colonna));
    segnaCambiato();
    aggiornaColori();
    aggiornaCelle();
}

void PiramideWindow::impostaCornice(int i) {
    cornice_ = i == 1 ? 1 : 0;
    cornici_[static_cast<std::size_t>(cornice_)]->setChecked(true);
    aggiornaCelle();
}

void PiramideWindow::eseguiTasto(const QString& k) {
    if (k == "Nuovo") {
        nuovo();
    } else if (k == "Apri") {
        apri();
    } else if (k == "Salva") {
        salvaSchema(nome_);
    } else if (k == "SalvaColNome") {
        const auto n = NameDialog::chiedi(s_.impostazioni, q(nome_), this);
        if (!n) return;
        const std::string nome = u(*n);
        std::error_code ec;
        if (std::filesystem::exists(retail::trovaSchema(s_.dati, nome), ec) && nome != nome_ &&
            Avviso(this, StileAvviso::SiNo, "Nome sistema = " + *n, {}, "File gia esistente     =  " + *n, "Sostituire il file?") != Bottone::Si)
            return;
        salvaSchema(nome);
    } else if (k == "CambiaColori") {
        frame2_->hide();
        frame1_->setVisible(!frame1_->isVisible());
        frame1_->raise();
    } else if (k == "SelezionaNumeri") {
        frame1_->hide();
        frame2_->setVisible(!frame2_->isVisible());
        frame2_->raise();
    } else if (k == "StampaCedolina") {
        anteprimaCedolina();
    } else if (k == "Chiudi") {
        close();
    } else if (kCollegamenti.contains(k)) {
        collegamento(k);
    }
}

bool PiramideWindow::salvaSchema(const std::string& nome) {
    if (!retail::nomeSchemaValido(nome)) {
        Avviso(this, StileAvviso::Ok, "Salva col nome:", {}, "Il nome " + q(nome) + " non e valido.");
        return false;
    }
    leggiTesti();
    std::string errore;
    std::filesystem::path file = retail::trovaSchema(s_.dati, nome);
    if (!retail::salvaPsc(file, schema_, &errore)) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, "Impossibile salvare lo schema " + q(nome) + ".", q(errore));
        return false;
    }
    nome_ = nome;
    aggiornaTitolo();
    condiz_[3]->setText(q("Nome          = " + nome_));
    modificato_ = false;
    return true;
}

bool PiramideWindow::salvaCambiamenti() {
    leggiTesti();
    if (!modificato_) return true;
    const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Schema modificato:", {}, "Lo schema " + q(nome_) + " e stato modificato.",
                         "Salvare le modifiche?");
    if (r == Bottone::Si) return salvaSchema(nome_);
    return r == Bottone::No;
}

void PiramideWindow::nuovo() {
    if (!salvaCambiamenti()) return;
    nome_ = retail::nuovoNomePiramide(s_.dati);
    retail::azzeraPiramide(schema_, stato_);
    stato_.PronosticoModificato = true;
    voci_ = {retail::kSelezionaRidotto};
    inAggiornamento_ = true;
    combRid_->clear();
    combRid_->addItem(retail::kSelezionaRidotto);
    inAggiornamento_ = false;
    scegliRidotto(0);
    aggiornaTitolo();
    aggiornaPicker();
    aggiornaCelle();
    modificato_ = false;
}

void PiramideWindow::apri() {
    if (!salvaCambiamenti()) return;
    PiramideApriDialog d(s_, this);
    d.exec();
    const std::string scelto = d.scelto();
    if (scelto.empty()) return;
    const retail::LetturaPsc l = retail::leggiFilePsc(retail::trovaSchema(s_.dati, scelto));
    if (!l.schema) {
        Avviso(this, StileAvviso::Ok, "Apri Disegno:", "Lo schema " + q(scelto) + " non si puo aprire:", q(l.errore));
        return;
    }
    schema_ = *l.schema;
    nome_ = scelto;
    stato_ = retail::StatoPiramide();
    aggiornaTitolo();
    scriviTesti();
    aggiornaColori();
    aggiornaPicker();
    const int indice = schema_.indiceRidotto;
    const int quote = retail::quoteValide(schema_.quote);
    inAggiornamento_ = true;
    elenca();
    scegliRidotto(indice < static_cast<int>(voci_.size()) ? indice : 0);
    inAggiornamento_ = false;
    // The saved numbers are already in the cells: the links work at once.
    stato_.PronosticoModificato = false;
    stato_.SistemaCalcolato = false;
    schema_.quote = std::to_string(quote);
    quota2_->clear();
    impostaQuote(quote);
    aggiornaCelle();
    aggiornaCollegamenti();
    modificato_ = false;
}

QImage PiramideWindow::immagineCedolina() {
    // Editing controls out of the picture; everything comes back however
    // the capture ends.
    std::vector<std::pair<QWidget*, bool>> nascosti;
    auto nascondi = [&nascosti](QWidget* w) {
        nascosti.emplace_back(w, w->isVisible());
        w->hide();
    };
    for (int i = 1; i <= 9; ++i) nascondi(righe_[static_cast<std::size_t>(i)]);
    for (int k = 1; k <= retail::kCellePiramide; ++k)
        if (schema_.CelleForma[static_cast<std::size_t>(k)] == 0) nascondi(celle_[static_cast<std::size_t>(k)]);
    for (QWidget* w : std::initializer_list<QWidget*>{frameS_, frame1_, frame2_, list3_, combFoto_, vscQuote_, labNT_,
                                                     chiudi_, frame3_})
        nascondi(w);
    scritta_->setFrame(false);
    struct Ripristino {
        std::vector<std::pair<QWidget*, bool>>& v;
        QLineEdit* s;
        std::array<QWidget*, 2> pannelli;
        ~Ripristino() {
            for (auto& [w, vis] : v)
                if (vis && w != pannelli[0] && w != pannelli[1]) w->show();
            s->setFrame(true);
        }
    } ripristino{nascosti, scritta_, {frame1_, frame2_}};
    QImage img(superficie_->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    QPainter p(&img);
    superficie_->render(&p);
    p.end();
    // The full slip height: the toolbar's strip prints white.
    QImage piena(px(kLarghezzaSuperficie), px(kAltezzaSuperficie), QImage::Format_RGB32);
    piena.fill(Qt::white);
    piena.setDotsPerMeterX(img.dotsPerMeterX());
    piena.setDotsPerMeterY(img.dotsPerMeterY());
    QPainter p2(&piena);
    p2.drawImage(0, 0, img);
    return piena;
}

void PiramideWindow::anteprimaCedolina() {
    leggiTesti();
    const QImage img = immagineCedolina();
    const QString nome = q(s_.impostazioni.StampanteTabulato);
    preview::ParametriStampante par;
    par.modoColore = 1;
    par.formatoCarta = 9;
    par.orientamento = 1;
    par.qualita = -4;
    preview::EasyPrint ep(infoStampantePerNome(nome, par));
    ep.parametri = par;
    segnalaErroriStampa(this, ep);
    ep.setAnteprima(true);
    ep.PrintPicture(3, 10, contenitoreImmagine(img, logicalDpiX()), 0, 0);
    concludiAnteprima(this, ep, {.stampante = &s_.impostazioni.StampanteTabulato, .filePdf = filePdf_});
}

bool PiramideWindow::calcolaSistema() {
    retail::ColonnePiramide r;
    const std::string codice = codice_;
    const retail::StatiNumeri stati = schema_.StatoGriglia;
    const DataRoot& dati = s_.dati;
    JobRunner runner(s_, this);
    QEventLoop attesa;
    connect(&runner, &JobRunner::finito, &attesa, &QEventLoop::quit);
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (runner.avvia([&r, codice, stati, &dati](const ProgressSink&, std::stop_token) {
            r = retail::calcolaColonnePiramide(codice, stati, dati);
        }))
        attesa.exec();
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (!r.ok) {
        std::array<QString, 4> l;
        for (std::size_t i = 0; i < 4 && i < r.righe.size(); ++i) l[i] = q(r.righe[i]);
        Avviso(this, r.manomesso ? StileAvviso::OkManomesso : StileAvviso::Ok, q(r.titolo), l[0], l[1], l[2], l[3]);
        return false;
    }
    colonne_ = std::move(r.colonne);
    return true;
}

void PiramideWindow::collegamento(const QString& k) {
    if (stato_.PronosticoModificato) {
        frame1_->hide();
        frame2_->show();
        frame2_->raise();
        QMessageBox::information(this, "Pronostico Modificato:",
                                 "Per procedere al calcolo premere il pulsante\n ''Inserisci'' nella finestra "
                                 "''Seleziona il Sistema''.");
        stato_.collegamenti = false;
        aggiornaCollegamenti();
        return;
    }
    if (!stato_.SistemaCalcolato) {
        if (!calcolaSistema()) {
            // No system to lend: nothing opens until the system changes.
            stato_.SistemaCalcolato = false;
            stato_.collegamenti = false;
            aggiornaCollegamenti();
            return;
        }
        stato_.SistemaCalcolato = true;
    }
    leggiTesti();
    const int t = static_cast<int>(retail::valoreTesto(retail::caratteri(codice_, 9, 9)));
    PrestitoSistema prestito(s_, colonne_, schema_.StatoGriglia, nome_, retail::quoteValide(schema_.quote),
                             tipoSviluppoDaGaranzia(t), u(condiz_[0]->text()));
    if (apriCollegamento) {
        apriCollegamento(k);
        return;
    }
    if (k == "StampaSchedine") {
        SlipPrintWindow sw(s_, "Piramide", this);
        if (!filePdf_.isEmpty()) sw.impostaFilePdf(filePdf_);
        if (!sw.rifiutata()) sw.exec();
    } else if (k == "StampaTabulato") {
        stampaTabulatoColonne(w_);
    } else if (k == "ConfrontoSistema") {
        apriConfrontoArchivio(w_);
    } else if (k == "DistribuzioneSegni") {
        apriDistribuzioneSegni(w_);
    } else if (k == "GraficoVincite") {
        apriGraficoVincite(w_);
    } else if (k == "DistribuzioneVincite") {
        apriDistribuzioneVincite(w_);
    } else if (k == "Spoglio") {
        apriSpoglio(w_, true);
    }
}

// Pictures.
void PiramideWindow::caricaCategorie() {
    for (const std::string& c : print::categorieFoto()) list3_->addItem(q(c));
    cartella_ = print::leggiCartellaFoto(s_.dati);
    if (!cartella_.empty())
        for (int i = 0; i < list3_->count(); ++i)
            if (u(list3_->item(i)->text()) + "\\" == cartella_) list3_->setCurrentRow(i);
    print::ImpostazioniFoto f;
    if (print::leggiCartac(s_.dati, cartella_, f)) {
        fotoScelta_ = f.FotoScelta;
        fileFoto_ = f.NomiFoto;
    }
    elencaFoto();
    connect(list3_, &QListWidget::currentRowChanged, this, [this] { cambiaCategoria(); });
    connect(combFoto_, &QComboBox::activated, this, [this](int i) { mostraFoto(i); });
}

void PiramideWindow::elencaFoto() {
    combFoto_->clear();
    const std::vector<std::string> foto = print::elencaFoto(s_.dati, cartella_);
    for (std::size_t i = 0; i < foto.size(); ++i) {
        combFoto_->addItem(QString::number(i));
        fileFoto_[i] = foto[i];
    }
    if (foto.empty()) combFoto_->addItem("0");
    combFoto_->setCurrentIndex(0);
    if (!foto.empty()) mostraFoto(0);
}

void PiramideWindow::mostraFoto(int i) {
    if (i < 0 || i > print::kMassimoFoto) return;
    const std::string nome = trim(fileFoto_[static_cast<std::size_t>(i)]);
    if (nome.empty()) return;
    const QImage img(QString::fromStdString(s_.dati.resolve("immagini\\" + cartella_ + nome).string()));
    if (img.isNull()) return;  // the previous picture stays
    const double mmPerPx = 25.4 / logicalDpiX();
    const auto d = print::dimensionaFotoPiramide(img.width() * mmPerPx, img.height() * mmPerPx);
    foto_->setPixmap(QPixmap::fromImage(img));
    piazza(foto_, print::kAsseFotoPiramide - d[0] / 2, 38.1, d[0], d[1]);
    foto_->show();
}

void PiramideWindow::cambiaCategoria() {
    const int r = list3_->currentRow();
    if (r < 0) return;
    salvaSceltaFoto();
    fileFoto_ = {};
    cartella_ = u(list3_->item(r)->text()) + "\\";
    print::ImpostazioniFoto f;
    if (print::leggiCartac(s_.dati, cartella_, f)) {
        fotoScelta_ = f.FotoScelta;
        fileFoto_ = f.NomiFoto;
    }
    elencaFoto();
}

void PiramideWindow::salvaSceltaFoto() {
    if (cartella_.empty()) return;
    print::scriviCartpir(s_.dati, cartella_, fotoScelta_, fileFoto_);
    print::scriviCartellaFoto(s_.dati, cartella_);
}

void PiramideWindow::chiudi() {
    salvaSceltaFoto();
    close();
}

void PiramideWindow::reject() { close(); }

void PiramideWindow::closeEvent(QCloseEvent* e) {
    if (!chiuso_ && !salvaCambiamenti()) {
        e->ignore();
        return;
    }
    chiuso_ = true;
    salvaPosizione(this, s_.impostazioni, kPosizione);
    e->accept();
    QDialog::reject();
}

void apriRidottiPiramide(MainFrame& w) {
    PiramideWindow d(w);
    d.exec();
    w.aggiornaCapitolo();
}

}  // namespace klb::gui
