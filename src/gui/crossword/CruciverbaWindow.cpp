#include "gui/crossword/CruciverbaWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/base/cost_text.h"
#include "core/crossword/column_table.h"
#include "core/crossword/editing.h"
#include "core/crossword/filling.h"
#include "core/crossword/scheme.h"
#include "core/print/crossword_report.h"
#include "core/print/summary.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisCommands.h"
#include "gui/analysis/DistribuzioneVinciteWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/crossword/ApriSchemaDialog.h"
#include "gui/crossword/CedolinaCruciverbaWindow.h"
#include "gui/crossword/CruciverbaSpoglioWindow.h"
#include "gui/crossword/PrestitoCruciverba.h"
#include "gui/crossword/SviluppoCruciverbaDialog.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/PrintCommands.h"
#include "gui/print/SlipPrintWindow.h"
#include "gui/system/NameDialog.h"
#include "gui/system/SharesDialog.h"

namespace klb::gui {

namespace {

// "Non visualizzare questo messaggio" of the filling (0) and of the
// whole-grid confirmations (1), for the program's run.
std::array<bool, 2> avvisiDisattivati{};

struct VoceBarra {
    const char* key;
    const char* tooltip;
    QStyle::StandardPixmap icona;
    bool completo;  // needs a complete grid
};
constexpr VoceBarra kBarra[] = {
    {"Nuovo", "  Nuovo ", QStyle::SP_FileIcon, false},
    {"Apri", "  Apri Crucivrba  ", QStyle::SP_DialogOpenButton, false},
    {"Salva", "  Salva Cruciverba  ", QStyle::SP_DialogSaveButton, true},
    {"SalvaColNome", "  Salva Col Nome  ", QStyle::SP_DriveFDIcon, true},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"DistribuzioneSegni", "  Distribuzione Segni  ", QStyle::SP_FileDialogListView, true},
    {"ConfrontoSistema", "  Confronto Sistema  ", QStyle::SP_FileDialogDetailedView, true},
    {"GraficoVincite", "  Grafico  Vincite  ", QStyle::SP_DesktopIcon, true},
    {"DistribuzioneVincite", "  Distribuzione Vincite  ", QStyle::SP_ComputerIcon, true},
    {"CruciverbaSpoglio", "  Spoglio Cruciverba  ", QStyle::SP_FileDialogContentsView, true},
    {"Spoglio", "  Spoglio  ", QStyle::SP_FileDialogInfoView, true},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"StampaSchedine", "  Stampa Schedine  ", QStyle::SP_DialogApplyButton, true},
    {"StampaTabulato", "  Stampa Tabulato  ", QStyle::SP_FileDialogStart, true},
    {"AnteprimaProspetto", "  Anteprima  Prospetto  ", QStyle::SP_FileDialogToParent, true},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"SviluppaCruciverba", "  Sviluppa Cruciverba  ", QStyle::SP_MediaPlay, true},
    {"ImpostaSviluppo", "  Imposta Sviluppo  ", QStyle::SP_FileDialogNewFolder, false},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"Quote", " Dividi in Quote ", QStyle::SP_DialogYesButton, true},
    {"Informazioni", "  Cedolina Cruciverba  ", QStyle::SP_MessageBoxInformation, true},
    {"Chiudi", "  Chiudi  ", QStyle::SP_DialogCloseButton, false},
};

int numeroCella(int v) { return v > 100 ? v - 100 : v; }

// ParametriQuadri pair shared by the crossword windows.
constexpr int kPosizioneCruciverba = 103;

}  // namespace

CruciverbaWindow::CruciverbaWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), s_(w.sessione()), w_(w) {
    setObjectName("Cruciverba");
    setWindowTitle("KLB-Cruciverba:");
    StatoCruciverba& g = s_.cruciverba;
    pronosticoSalvato_ = s_.sistema.StatoNumeriPronostico;
    quoteSalvate_ = s_.sistema.QuoteSistema;
    rnd_ = std::make_unique<PortableRandom>(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    if (g.GrigliaRighe < kMinLato || g.GrigliaColonne < kMinLato || g.GrigliaRighe > kMaxLato ||
        g.GrigliaColonne > kMaxLato)
        ridimensiona(g, std::max<int>(g.GrigliaRighe, kMinLato), std::max<int>(g.GrigliaColonne, kMinLato));
    if (g.ModoCruciverba == 0) g.ModoCruciverba = modo::kGlobale;
    costruisci();
    leggiSelezioneCasuale(s_.dati, g, s_.sistema.QuoteSistema);
    if (g.NomeSchemaCruciverba.empty()) {
        g.NomeSchemaCruciverba = nuovoNomeSchema(s_.dati);
        azzeraSchema(g);
    }
    if (s_.sistema.QuoteSistema == 0) s_.sistema.QuoteSistema = 1;
    mostraSchema();
    caption();
    grid_->setCurrentCell(0, 0);
    ripristinaPosizione(this, s_.impostazioni, kPosizioneCruciverba);
}

CruciverbaWindow::~CruciverbaWindow() = default;

QPushButton* CruciverbaWindow::bottoneComputer(int k) const {
    return k >= 0 && k < static_cast<int>(computer_.size()) ? computer_[static_cast<std::size_t>(k)] : nullptr;
}

void CruciverbaWindow::costruisci() {
    auto* lay = new QVBoxLayout(this);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar2");
    for (const VoceBarra& v : kBarra) {
        if (!v.key) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* a = toolbar_->addAction(style()->standardIcon(v.icona), QString(v.tooltip).trimmed());
        a->setObjectName(v.key);
        a->setToolTip(v.tooltip);
        a->setProperty("completo", v.completo);
        const QString key = v.key;
        connect(a, &QAction::triggered, this, [this, key] { comando(key); });
    }
    lay->addWidget(toolbar_);

    auto* corpo = new QHBoxLayout;
    lay->addLayout(corpo);

    // --- left: size, switches, grid ---
    auto* sinistra = new QVBoxLayout;
    corpo->addLayout(sinistra, 3);
    auto* misure = new QHBoxLayout;
    const char* testi[4] = {"<", ">", "<", ">"};
    std::array<QPushButton*, 4> bottoniSposta{};
    for (int k = 0; k < 4; ++k) {
        bottoniSposta[static_cast<std::size_t>(k)] = new QPushButton(testi[k], this);
        bottoniSposta[static_cast<std::size_t>(k)]->setObjectName(QString("CommSposta_%1").arg(k));
        bottoniSposta[static_cast<std::size_t>(k)]->setFixedWidth(28);
        connect(bottoniSposta[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] { sposta(k); });
    }
    for (int k = 0; k < 3; ++k) label_[static_cast<std::size_t>(k)] = new QLabel(this);
    misure->addWidget(new QLabel("Colonne:", this));
    misure->addWidget(bottoniSposta[0]);
    misure->addWidget(label_[0]);
    misure->addWidget(bottoniSposta[1]);
    misure->addSpacing(12);
    misure->addWidget(new QLabel("Righe:", this));
    misure->addWidget(bottoniSposta[2]);
    misure->addWidget(label_[1]);
    misure->addWidget(bottoniSposta[3]);
    misure->addSpacing(12);
    check_[0] = new QCheckBox("Diagonali  Principali", this);
    check_[1] = new QCheckBox("Diag.  Secondarie", this);
    for (int k = 0; k < 2; ++k) {
        check_[static_cast<std::size_t>(k)]->setObjectName(QString("Check1_%1").arg(k));
        misure->addWidget(check_[static_cast<std::size_t>(k)]);
        connect(check_[static_cast<std::size_t>(k)], &QCheckBox::clicked, this, [this, k](bool on) { diagonale(k, on); });
    }
    misure->addStretch();
    sinistra->addLayout(misure);
    grid_ = new GridWidget(6, 6, this);
    grid_->setObjectName("MsCruc");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setMinimumSize(420, 420);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int, int, int pr, int pc) {
        if (aggiornando_) return;
        if (pr >= 0 && pc >= 0 && !texNum_->text().isEmpty()) {
            // The typed number goes to the cell being left.
            const int n = texNum_->text().toInt();
            const QSignalBlocker b(grid_);
            grid_->setCurrentCell(pr, pc);
            texNum_->clear();
            texNum_->hide();
            if (n >= 1 && n <= 90 && numeriUsati(s_.cruciverba, pr, pc)[static_cast<std::size_t>(n)] == 0)
                inserisciNumero(s_.cruciverba, pr, pc, n, false);
            return aggiorna();
        }
        texNum_->hide();
        coloraGriglia();
        coloraTavolozza();
    });
    connect(grid_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (b == Qt::RightButton || b == Qt::MiddleButton) {
            grid_->setCurrentCell(r, c);
            annerisci(r, c);
        }
    });
    texNum_ = new QLineEdit(grid_->viewport());
    texNum_->setObjectName("TexNum");
    texNum_->hide();
    texNum_->installEventFilter(this);
    sinistra->addWidget(grid_, 1);
    label1_[0] = new QLabel("Colonne = ", this);
    label1_[0]->setObjectName("Label1_0");
    label1_[1] = new QLabel("Euro:     =   ", this);
    label1_[1]->setObjectName("Label1_1");
    label1_[0]->setMinimumWidth(150);
    label1_[1]->setMinimumWidth(170);
    label_[2]->setMinimumWidth(30);
    auto* totali = new QHBoxLayout;
    totali->addWidget(label1_[0]);
    totali->addWidget(label1_[1]);
    totali->addWidget(new QLabel("N° in Gioco:", this));
    totali->addWidget(label_[2]);
    totali->addStretch();
    sinistra->addLayout(totali);

    // --- middle: palette, filling, quantities ---
    auto* centro = new QVBoxLayout;
    corpo->addLayout(centro, 2);
    palette_ = new GridWidget(9, 10, this);
    palette_->setObjectName("MSFQua");
    palette_->horizontalHeader()->hide();
    palette_->verticalHeader()->hide();
    palette_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int k = 0; k < 90; ++k) palette_->setText(k / 10, k % 10, QString::number(k + 1));
    for (int c = 0; c < 10; ++c) palette_->setColumnWidth(c, 30);
    palette_->setFixedHeight(9 * 24 + 4);
    for (int r = 0; r < 9; ++r) palette_->setRowHeight(r, 24);
    palette_->installEventFilter(this);
    connect(palette_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        inserisci(r * 10 + c + 1, b == Qt::RightButton || b == Qt::MiddleButton);
    });
    centro->addWidget(palette_);

    auto* statistico = new QGroupBox("Riempimento:", this);
    auto* fs = new QGridLayout(statistico);
    auto bottone = [&](int k, const QString& t, const QString& tip) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QString("commComputer_%1").arg(k));
        if (!tip.isEmpty()) b->setToolTip(tip);
        computer_[static_cast<std::size_t>(k)] = b;
        connect(b, &QPushButton::clicked, this, [this, k] { computer(k); });
        return b;
    };
    fs->addWidget(bottone(1, "Pronostico casuale", {}), 0, 0, 1, 2);
    fs->addWidget(bottone(5, "RC", " Riempi celle vuote "), 0, 2);
    fs->addWidget(bottone(10, "CC", " Cancella Celle "), 0, 3);
    fs->addWidget(bottone(9, "SN", " Seleziona numeri + Fisse "), 0, 4);
    rossoNero_ = new QPushButton("bl", this);
    rossoNero_->setObjectName("ComRossoNero");
    rossoNero_->setStyleSheet("background-color: rgb(0, 255, 0)");
    connect(rossoNero_, &QPushButton::clicked, this, [this] {
        bloccato_ = !bloccato_;
        rossoNero_->setStyleSheet(bloccato_ ? "background-color: rgb(255, 0, 0)" : "background-color: rgb(0, 255, 0)");
        for (int k : {0, 1, 5, 9, 10}) computer_[static_cast<std::size_t>(k)]->setEnabled(!bloccato_);
        for (int k = 0; k < 3; ++k) {
            slider_[static_cast<std::size_t>(k)]->setEnabled(!bloccato_);
            labelPro_[static_cast<std::size_t>(k)]->setEnabled(!bloccato_);
        }
        if (!bloccato_) controllaCursori();
    });
    fs->addWidget(rossoNero_, 0, 5);
    const char* tipCursori[3] = {"  Numeri Più Frequenti  ", "  Numeri Media Frequenza  ", "  Numeri Meno Frequenti  "};
    for (int k = 0; k < 3; ++k) {
        auto* sl = new QSlider(Qt::Horizontal, this);
        sl->setObjectName(QString("Slider1_%1").arg(k + 1));
        sl->setRange(0, 90);
        sl->setPageStep(5);
        sl->setSingleStep(1);
        sl->setToolTip(QString::fromUtf8(tipCursori[k]));
        auto* lb = new QLabel("0", this);
        lb->setObjectName(QString("LabelPro_%1").arg(k + 1));
        lb->setToolTip(QString::fromUtf8(tipCursori[k]));
        lb->setAutoFillBackground(true);
        lb->setMinimumWidth(24);
        slider_[static_cast<std::size_t>(k)] = sl;
        labelPro_[static_cast<std::size_t>(k)] = lb;
        connect(sl, &QSlider::valueChanged, this, [this, k](int v) {
            labelPro_[static_cast<std::size_t>(k)]->setText(QString::number(v));
            s_.cruciverba.Slider[static_cast<std::size_t>(k)] = v;
            controllaCursori();
        });
        fs->addWidget(sl, k + 1, 0, 1, 4);
        fs->addWidget(lb, k + 1, 4);
    }
    fs->addWidget(bottone(0, "<-- Inserisci", "  Inserisci Numeri Selezionati  "), 1, 5, 3, 1);
    centro->addWidget(statistico);

    frame1_ = new QGroupBox("Selezione dei numeri casuali + Fisse:", this);
    frame1_->setObjectName("Frame1");
    frame1_->setStyleSheet("QGroupBox#Frame1 { background-color: rgb(192, 255, 192); }");
    auto* f1 = new QVBoxLayout(frame1_);
    casuale_ = new GridWidget(9, 10, frame1_);
    casuale_->setObjectName("MsCasuale");
    casuale_->horizontalHeader()->hide();
    casuale_->verticalHeader()->hide();
    casuale_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int k = 0; k < 90; ++k) casuale_->setText(k / 10, k % 10, QString::number(k + 1));
    for (int c = 0; c < 10; ++c) casuale_->setColumnWidth(c, 30);
    for (int r = 0; r < 9; ++r) casuale_->setRowHeight(r, 22);
    casuale_->setFixedHeight(9 * 22 + 4);
    casuale_->installEventFilter(this);
    connect(casuale_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        modificaCellaCasuale(s_.cruciverba.SelezioneCasuale, r, c, b == Qt::RightButton || b == Qt::MiddleButton ? 2 : 0);
        coloraCasuale();
        controllaCursori();
    });
    f1->addWidget(casuale_);
    auto* f1b = new QHBoxLayout;
    f1b->addWidget(bottone(6, "Tutti", {}));
    f1b->addWidget(bottone(7, "Azzera", {}));
    f1b->addWidget(bottone(8, "Annulla", {}));
    f1b->addWidget(bottone(3, "OK", {}));
    f1->addLayout(f1b);
    frame1_->hide();
    centro->addWidget(frame1_);

    frame5_ = new QGroupBox("Imposta Sviluppo:", this);
    frame5_->setObjectName("Frame5");
    auto* f5 = new QGridLayout(frame5_);
    elimina_ = new QCheckBox("Elimina le colonne uguali !", frame5_);
    elimina_->setObjectName("CheckElimina");
    connect(elimina_, &QCheckBox::clicked, this, [this](bool on) {
        s_.cruciverba.ColonneUgualiEliminate = 0;
        s_.cruciverba.EliminaColonneUguali = on ? 1 : 0;
        s_.cruciverba.CruciverbaDaSviluppare = 1;
    });
    f5->addWidget(elimina_, 0, 0, 1, 3);
    f5->addWidget(new QLabel("Quote:", frame5_), 1, 0);
    hScrQuota_ = new QScrollBar(Qt::Horizontal, frame5_);
    hScrQuota_->setObjectName("HScrQuota");
    hScrQuota_->setRange(1, 1000);
    labQuota_ = new QLabel("1", frame5_);
    connect(hScrQuota_, &QScrollBar::valueChanged, this, [this](int v) {
        labQuota_->setText(QString::number(v));
        s_.sistema.QuoteSistema = v;
        s_.cruciverba.QuoteSistema = v;
        s_.cruciverba.HScrQuota = v;
    });
    f5->addWidget(hScrQuota_, 1, 1);
    f5->addWidget(labQuota_, 1, 2);
    f5->addWidget(bottone(12, "OK", {}), 2, 2);
    frame5_->hide();
    centro->addWidget(frame5_);

    quantita_ = new GridWidget(91, 2, this);
    quantita_->setObjectName("MSFlQuantita");
    quantita_->setFixedRows(1);
    quantita_->horizontalHeader()->hide();
    quantita_->verticalHeader()->hide();
    quantita_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quantita_->setText(0, 0, "Pres.");
    quantita_->setText(0, 1, "Quant.");
    for (int i = 1; i <= 90; ++i) quantita_->setText(i, 0, QString::number(i) + " =");
    connect(quantita_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        // The cells of the chosen number, orange (green when fixed).
        coloraGriglia();
        if (r < 1 || r > 90) return;
        const StatoCruciverba& g = s_.cruciverba;
        for (int c = 0; c < g.GrigliaColonne; ++c)
            for (int rr = 0; rr < g.GrigliaRighe; ++rr) {
                const int v = g.cellaValore(rr, c);
                if (cellaNumero(v) && numeroCella(v) == r) grid_->setCellBackground(rr, c, v > 100 ? kVerde : kArancio);
            }
    });
    centro->addWidget(quantita_, 1);

    // --- right: guarantee settings ---
    auto* destra = new QVBoxLayout;
    corpo->addLayout(destra, 2);
    auto* impost = new QGroupBox("Impostazione:", this);
    auto* fi = new QHBoxLayout(impost);
    const char* modi[4] = {"", "Globale", "Normale", "Avanzata"};
    for (int m = 1; m <= 3; ++m) {
        option_[static_cast<std::size_t>(m)] = new QRadioButton(modi[m], impost);
        option_[static_cast<std::size_t>(m)]->setObjectName(QString("Option1_%1").arg(m));
        fi->addWidget(option_[static_cast<std::size_t>(m)]);
        connect(option_[static_cast<std::size_t>(m)], &QRadioButton::clicked, this, [this, m] { modo(m); });
    }
    impost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    destra->addWidget(impost);
    auto riga = [&](QGridLayout* l, int k, const QString& testo, int r) {
        l->addWidget(new QLabel(testo, this), r, 0);
        auto* cb = new QComboBox(this);
        cb->setObjectName(QString("CombImp_%1").arg(k));
        for (int t = 0; t <= 6; ++t) cb->addItem(q(voceCombo(t)));
        comb_[static_cast<std::size_t>(k)] = cb;
        connect(cb, qOverload<int>(&QComboBox::activated), this, [this, k](int t) { tipo(k, t); });
        l->addWidget(cb, r, 1);
        labSistemi_[static_cast<std::size_t>(k)] = new QLabel(this);
        labSistemi_[static_cast<std::size_t>(k)]->setMinimumWidth(130);
        labSistCol_[static_cast<std::size_t>(k)] = new QLabel("0", this);
        labSistCol_[static_cast<std::size_t>(k)]->setMinimumWidth(60);
        labSistCol_[static_cast<std::size_t>(k)]->setObjectName(QString("LabSistCol_%1").arg(k));
        l->addWidget(labSistemi_[static_cast<std::size_t>(k)], r, 2);
        l->addWidget(labSistCol_[static_cast<std::size_t>(k)], r, 3);
    };
    frame4_ = new QGroupBox("Impostazione Globale:", this);
    auto* f4 = new QGridLayout(frame4_);
    riga(f4, 5, "Tutti:", 0);
    frame4_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    destra->addWidget(frame4_);
    fram4Imp_ = new QGroupBox("Normale Impostazione:", this);
    auto* f4i = new QGridLayout(fram4Imp_);
    riga(f4i, 1, "Orizzontali:", 0);
    riga(f4i, 2, "Verticali:", 1);
    riga(f4i, 3, "Diagonali:", 2);
    riga(f4i, 4, "Diag. sec.:", 3);
    fram4Imp_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    destra->addWidget(fram4Imp_);
    classi_ = new GridWidget(81, 4, this);
    classi_->setObjectName("FlxGd");
    classi_->setFixedRows(1);
    classi_->horizontalHeader()->hide();
    classi_->verticalHeader()->hide();
    classi_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const char* titoli[4] = {"Lung.Fissa", "Quantita", "Garanzia", "Combinazioni"};
    for (int c = 0; c < 4; ++c) classi_->setText(0, c, titoli[c]);
    for (int r = 1; r <= 80; ++r) {
        const int n = 6 + (r - 1) / 4, f = (r - 1) % 4;
        classi_->setText(r, 0, QString::number(n) + "    " + QString::number(f));
    }
    classi_->setColumnWidthTwips(0, 850);
    classi_->setColumnWidthTwips(1, 700);
    classi_->setColumnWidthTwips(2, 1250);
    classi_->setColumnWidthTwips(3, 1100);
    list3_ = new QListWidget(classi_->viewport());
    list3_->setObjectName("List3");
    for (int t = 0; t <= 6; ++t) list3_->addItem(q(voceClasse(t)));
    list3_->hide();
    connect(list3_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        tipoClasse(classi_->currentRow(), tipoDaVoceClasse(it->text().toStdString()));
        list3_->hide();
        classi_->setFocus();
    });
    connect(classi_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        list3_->hide();
        if (c != 2 || r < 1) return;
        const QRect rc = classi_->visualRect(classi_->model()->index(r, c));
        list3_->setGeometry(rc.left(), rc.top(), rc.width() + 25, 120);
        list3_->setCurrentRow(tipoDaVoceClasse(classi_->text(r, c).toStdString()));
        list3_->show();
        list3_->setFocus();
    });
    destra->addWidget(classi_, 10);
    auto* totaleSistemi = new QHBoxLayout;
    labSistemi_[0] = new QLabel(this);  // unused slot
    labSistemi_[0]->hide();
    totaleSistemi->addStretch();
    destra->addLayout(totaleSistemi);
    destra->addStretch(1);
    resize(1200, 720);
}

void CruciverbaWindow::caption() {
    setWindowTitle("Nome Sistema   = " + q(s_.cruciverba.NomeSchemaCruciverba) + ".sck");
}

// The scheme into every control.
void CruciverbaWindow::mostraSchema() {
    StatoCruciverba& g = s_.cruciverba;
    aggiornando_ = true;
    for (int k = 1; k <= 5; ++k) {
        const int t = g.GaranzieCruciverba[static_cast<std::size_t>(k)];
        if (t <= 6) comb_[static_cast<std::size_t>(k)]->setCurrentIndex(t);
    }
    for (int m = 1; m <= 3; ++m) option_[static_cast<std::size_t>(m)]->setChecked(g.ModoCruciverba == m);
    check_[0]->setChecked(g.DiagPrincipali == 1);
    check_[1]->setChecked(g.DiagSecondarie == 1);
    elimina_->setChecked(g.EliminaColonneUguali == 1);
    hScrQuota_->setValue(std::clamp<int>(g.HScrQuota, 1, 1000));
    for (int k = 0; k < 3; ++k) slider_[static_cast<std::size_t>(k)]->setValue(g.Slider[static_cast<std::size_t>(k)]);
    aggiornando_ = false;
    impostaCaratteri();
    coloraCasuale();
    aggiorna();
}

void CruciverbaWindow::impostaCaratteri() {
    const StatoCruciverba& g = s_.cruciverba;
    const int lato = std::max(g.GrigliaRighe, g.GrigliaColonne);
    const int punti = lato <= 10 ? 24 : lato <= 12 ? 18 : lato <= 15 ? 14 : lato <= 18 ? 12 : 8;
    QFont f = grid_->font();
    f.setPointSize(std::max(6, punti * 2 / 3));
    f.setBold(lato <= 18);
    grid_->setFont(f);
    aggiornando_ = true;
    grid_->setDimensions(g.GrigliaRighe, g.GrigliaColonne);
    aggiornando_ = false;
    const int h = std::max(16, 420 / g.GrigliaRighe), wd = std::max(16, 420 / g.GrigliaColonne);
    for (int r = 0; r < g.GrigliaRighe; ++r) grid_->setRowHeight(r, h);
    for (int c = 0; c < g.GrigliaColonne; ++c) {
        grid_->setColumnWidth(c, wd);
        grid_->setColumnAlignment(c, Qt::AlignCenter);
    }
    label_[0]->setText(" " + QString::number(g.GrigliaColonne));
    label_[1]->setText(" " + QString::number(g.GrigliaRighe));
}

void CruciverbaWindow::coloraGriglia() {
    const StatoCruciverba& g = s_.cruciverba;
    grid_->setFilling(true);
    for (int c = 0; c < g.GrigliaColonne; ++c)
        for (int r = 0; r < g.GrigliaRighe; ++r) {
            const int v = g.cellaValore(r, c);
            grid_->setText(r, c, cellaNumero(v) ? QString::number(numeroCella(v)) : QString());
            grid_->setCellBackground(r, c, v >= 200 ? kNeroCasella : v > 100 ? kGiallo : QColor());
        }
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    if (r >= 0 && c >= 0 && r < g.GrigliaRighe && c < g.GrigliaColonne && g.cellaValore(r, c) < 200)
        grid_->setCellBackground(r, c, g.cellaValore(r, c) > 100 ? kVerde : kCiano);
    grid_->setFilling(false);
}

void CruciverbaWindow::coloraTavolozza() {
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    const NumeriUsati u = numeriUsati(s_.cruciverba, r, c);
    for (int n = 1; n <= 90; ++n) {
        const int x = u[static_cast<std::size_t>(n)];
        palette_->setCellBackground((n - 1) / 10, (n - 1) % 10, x == 1 ? kRosso : x == 2 ? kGiallo : QColor());
    }
}

void CruciverbaWindow::coloraCasuale() {
    const auto& sel = s_.cruciverba.SelezioneCasuale;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) {
            const int v = sel[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            casuale_->setCellBackground(r, c, v == 1 ? kRosso : v == 2 ? kGiallo : QColor());
        }
}

void CruciverbaWindow::controllaCursori() {
    const StatoCruciverba& g = s_.cruciverba;
    const bool ok = sceltaAmmessa(g.SelezioneCasuale, slider_[0]->value(), slider_[1]->value(), slider_[2]->value());
    for (QLabel* l : labelPro_) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ok ? Qt::white : QColor(255, 0, 0));
        l->setPalette(p);
    }
    computer_[0]->setEnabled(ok && !bloccato_);
}

void CruciverbaWindow::aggiorna() {
    StatoCruciverba& g = s_.cruciverba;
    coloraGriglia();
    conteggio_ = contaSistemi(g);
    const auto testi = testiSistemi(g, conteggio_);
    for (int k = 1; k <= 5; ++k) labSistemi_[static_cast<std::size_t>(k)]->setText(q(testi[static_cast<std::size_t>(k - 1)]));
    const TotaliCruciverba t = totaliColonne(g, conteggio_);
    for (int d = 1; d <= 4; ++d) labSistCol_[static_cast<std::size_t>(d)]->setText(QString::number(t.perDirezione[static_cast<std::size_t>(d)]));
    labSistCol_[5]->setText(QString::number(t.globale));
    for (int r = 1; r <= 80; ++r) {
        const int n = 6 + (r - 1) / 4, f = (r - 1) % 4;
        classi_->setText(r, 1, " " + QString::number(conteggio_.classi[static_cast<std::size_t>(n)][static_cast<std::size_t>(f)]));
        classi_->setText(r, 2, q(voceClasse(g.TipoSistemaCruciverba[static_cast<std::size_t>(r)])));
        const std::int64_t v = t.classi[static_cast<std::size_t>(r)];
        classi_->setText(r, 3, v >= 0 ? " " + QString::number(v) : QString());
    }
    totale_ = t.totale;
    label1_[0]->setText(q(testoColonne(totale_)));
    label1_[1]->setText(q(testoEuro(totale_, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar)));
    frame4_->setVisible(g.ModoCruciverba == modo::kGlobale);
    fram4Imp_->setVisible(g.ModoCruciverba == modo::kNormale);
    classi_->setVisible(g.ModoCruciverba == modo::kAvanzata);
    comb_[3]->setEnabled(g.DiagPrincipali == 1);
    comb_[4]->setEnabled(g.DiagSecondarie == 1);
    coloraTavolozza();
    const QuantitaNumeri qn = quantitaNumeri(g);
    for (int n = 1; n <= 90; ++n) quantita_->setText(n, 1, QString::number(qn.quantita[static_cast<std::size_t>(n)]));
    label_[2]->setText(QString::number(qn.presenti));
    const bool completa = conteggio_.completa;
    for (QAction* a : toolbar_->actions())
        if (a->property("completo").toBool()) a->setEnabled(completa);
}

QAction* CruciverbaWindow::azione(const QString& key) const {
    for (QAction* a : toolbar_->actions())
        if (a->objectName() == key) return a;
    return nullptr;
}

// --- editing ---------------------------------------------------------------

void CruciverbaWindow::inserisci(int n, bool fisso, bool daTastiera) {
    StatoCruciverba& g = s_.cruciverba;
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    if (r < 0 || c < 0) return;
    const EsitoInserimento e = inserisciNumero(g, r, c, n, fisso);
    if (!e.avanza) return;
    if (daTastiera) {
        const int p = n % 90;  // after 90 comes 1
        palette_->setCurrentCell(p / 10, p % 10);
    }
    const auto [nr, nc] = cellaSuccessiva(g, r, c);
    aggiornando_ = true;
    grid_->setCurrentCell(nr, nc);
    aggiornando_ = false;
    aggiorna();
}

void CruciverbaWindow::consegna() {
    const int n = texNum_->text().toInt();
    // The grid takes the focus before the box is hidden: hiding the focused
    // box hands the focus on as a Tab would, which the grid takes as a move
    // to the next cell, and the number would land there.
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    texNum_->clear();
    grid_->setFocus();
    texNum_->hide();
    if (n < 1 || n > 90 || r < 0 || c < 0) return;
    if (numeriUsati(s_.cruciverba, r, c)[static_cast<std::size_t>(n)] != 0) return;
    palette_->setCurrentCell((n - 1) / 10, (n - 1) % 10);
    inserisci(n, false);
}

void CruciverbaWindow::annerisci(int r, int c) {
    if (anneriscCella(s_.cruciverba, r, c)) aggiorna();
}

void CruciverbaWindow::svuota(int r, int c) {
    StatoCruciverba& g = s_.cruciverba;
    if (g.cellaValore(r, c) >= 200 && grigliaConNumeri(g) &&
        !confermaAzzera("Avvertenza:.. Avendo inserito già un pronostico.", "Verrà azzerato tutto il cruciverba."))
        return;
    svuotaCella(g, r, c);
    aggiorna();
}

bool CruciverbaWindow::confermaAzzera(const QString& riga2, const QString& riga3) {
    StatoCruciverba& g = s_.cruciverba;
    if (!grigliaConNumeri(g)) return true;
    if (!avvisiDisattivati[1]) {
        const RispostaAvviso a = Avviso(this, StileAvviso::SiAnnullaNonVisualizzare, "Diagonali:", {}, riga2, riga3, "Confermare.");
        if (a.nonVisualizzare) avvisiDisattivati[1] = true;
        if (a != Bottone::Si) return false;
    }
    svuotaNumeri(g);
    return true;
}

void CruciverbaWindow::sposta(int k) {
    StatoCruciverba& g = s_.cruciverba;
    if ((g.DiagPrincipali == 1 || g.DiagSecondarie == 1) &&
        !confermaAzzera("Attenzione:.. Avendo inserito le diagonali.", "Verrà azzerato tutto il cruciverba.")) {
        g.CruciverbaDaSviluppare = 1;
        return;
    }
    int R = g.GrigliaRighe, C = g.GrigliaColonne;
    if (k == 0 && C > kMinLato) --C;
    if (k == 1 && C < kMaxLato) ++C;
    if (k == 2 && R > kMinLato) --R;
    if (k == 3 && R < kMaxLato) ++R;
    ridimensiona(g, R, C);
    impostaCaratteri();
    aggiorna();
}

void CruciverbaWindow::diagonale(int k, bool on) {
    StatoCruciverba& g = s_.cruciverba;
    if (!confermaAzzera("Attenzione:.. Aggiungendo o togliendo questa", "funzione verrà azzerato tutto il cruciverba.")) {
        const QSignalBlocker b(check_[static_cast<std::size_t>(k)]);
        check_[static_cast<std::size_t>(k)]->setChecked(!on);
        return;
    }
    check_[static_cast<std::size_t>(k)]->setChecked(on);
    (k == 0 ? g.DiagPrincipali : g.DiagSecondarie) = on ? 1 : 0;
    g.CruciverbaDaSviluppare = 1;
    aggiorna();
}

void CruciverbaWindow::modo(int m) {
    StatoCruciverba& g = s_.cruciverba;
    g.ModoCruciverba = static_cast<std::int16_t>(m);
    g.CruciverbaDaSviluppare = 1;
    option_[static_cast<std::size_t>(m)]->setChecked(true);
    aggiorna();
}

void CruciverbaWindow::tipo(int k, int t) {
    StatoCruciverba& g = s_.cruciverba;
    if (t < 0 || t > 6 || k < 1 || k > 5) return;
    g.GaranzieCruciverba[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(t);
    g.CruciverbaDaSviluppare = 1;
    comb_[static_cast<std::size_t>(k)]->setCurrentIndex(t);
    aggiorna();
}

void CruciverbaWindow::tipoClasse(int r, int t) {
    StatoCruciverba& g = s_.cruciverba;
    if (g.ModoCruciverba != modo::kAvanzata || r < 1 || r > 80 || t < 0 || t > 6) return;
    g.TipoSistemaCruciverba[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(t);
    g.CruciverbaDaSviluppare = 1;
    aggiorna();
}

// --- computer filling and the selection ------------------------------------

void CruciverbaWindow::computer(int k) {
    StatoCruciverba& g = s_.cruciverba;
    auto riempi = [&](ModoRiempimento m) {
        domandaCasuale();
        const EsitoRiempimento e = riempiGriglia(g, m, frequenze_, *rnd_);
        aggiorna();
        if (e.completo) return;
        if (!avvisiDisattivati[0]) {
            const RispostaAvviso a = Avviso(this, StileAvviso::OkNonVisualizzare, "Selezione insufficiente:", {}, "La quantità di numeri selezionati è ",
                                 "insufficiente ");
            if (a.nonVisualizzare) avvisiDisattivati[0] = true;
        }
        if (m == ModoRiempimento::Frequenza) {
            for (QLabel* l : labelPro_) {
                QPalette p = l->palette();
                p.setColor(QPalette::Window, QColor(255, 0, 0));
                l->setPalette(p);
            }
            slider_[0]->setFocus();
        } else {
            frame1_->show();
            casuale_->setFocus();
        }
    };
    switch (k) {
    case 0: {
        frame1_->hide();
        std::vector<Colonna> estr;
        for (const Estrazione& e : s_.archivio.selezione) estr.push_back(e.numeri);
        if (!s_.archivio.erroreScansione.empty())
            Avviso(this, StileAvviso::Ok, "Archivio:", {}, q(s_.archivio.erroreScansione));
        frequenze_ = sceltaPerFrequenza(estr, s_.archivio.NumColVincenti, g.SelezioneCasuale, slider_[0]->value(),
                                        slider_[1]->value(), slider_[2]->value());
        riempi(ModoRiempimento::Frequenza);
        break;
    }
    case 1: riempi(ModoRiempimento::Pronostico); break;
    case 5: riempi(ModoRiempimento::Vuote); break;
    case 10:
        svuotaNumeri(g);
        aggiorna();
        break;
    case 3:
    case 8: frame1_->hide(); break;
    case 6:
        for (auto& r : g.SelezioneCasuale) r.fill(1);
        coloraCasuale();
        controllaCursori();
        break;
    case 7:
        for (auto& r : g.SelezioneCasuale) r.fill(0);
        coloraCasuale();
        controllaCursori();
        break;
    case 9:
        frame1_->setVisible(!frame1_->isVisible());
        if (frame1_->isVisible()) casuale_->setFocus();
        break;
    case 12:
        frame5_->hide();
        grid_->setFocus();
        break;
    default: break;
    }
}

// --- keys ------------------------------------------------------------------

bool CruciverbaWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = k->key();
    if (o == texNum_) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            consegna();
            return true;
        }
        if (key == Qt::Key_Escape) {
            texNum_->clear();
            grid_->setFocus();  // before hiding, as in consegna()
            texNum_->hide();
            return true;
        }
        return false;
    }
    if (o == grid_) {
        const int r = grid_->currentRow(), c = grid_->currentColumn();
        if (r < 0 || c < 0) return false;
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Period || key == Qt::Key_C) {
            svuota(r, c);
            return true;
        }
        if (key == Qt::Key_N) {
            annerisci(r, c);
            return true;
        }
        if (key >= Qt::Key_0 && key <= Qt::Key_9 && s_.cruciverba.cellaValore(r, c) < 200) {
            const QRect rc = grid_->visualRect(grid_->model()->index(r, c));
            texNum_->setGeometry(rc);
            texNum_->setText(k->text());
            texNum_->show();
            texNum_->setFocus();
            return true;
        }
        return false;
    }
    if (o == palette_) {
        const int n = palette_->currentRow() * 10 + palette_->currentColumn() + 1;
        if (key == Qt::Key_Space || key == Qt::Key_Plus || key == Qt::Key_S) {
            inserisci(n, false, true);
            return true;
        }
        if (key == Qt::Key_F) {
            inserisci(n, true, true);
            return true;
        }
        return false;
    }
    if (o == casuale_) {
        const int r = casuale_->currentRow(), c = casuale_->currentColumn();
        int azione = -1;
        if (key == Qt::Key_Backspace || key == Qt::Key_Minus || key == Qt::Key_C) azione = 3;
        else if (key == Qt::Key_Space || key == Qt::Key_Plus || key == Qt::Key_S) azione = 1;
        else if (key == Qt::Key_F) azione = 4;
        if (azione < 0) return false;
        modificaCellaCasuale(s_.cruciverba.SelezioneCasuale, r, c, azione);
        coloraCasuale();
        controllaCursori();
        const int p = (r * 10 + c + 1) % 90;
        casuale_->setCurrentCell(p / 10, p % 10);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// --- toolbar ---------------------------------------------------------------

void CruciverbaWindow::comando(const QString& key) {
    StatoCruciverba& g = s_.cruciverba;
    frame1_->hide();
    if (QAction* a = azione(key); a && !a->isEnabled()) return;
    if (key == "Chiudi") {
        done(QDialog::Accepted);
    } else if (key == "Nuovo") {
        g.NomeSchemaCruciverba = nuovoNomeSchema(s_.dati);
        azzeraSchema(g);
        caption();
        mostraSchema();
    } else if (key == "Apri") {
        ApriSchemaDialog d(s_, this);
        d.exec();
        g.CruciverbaDaSviluppare = 1;
        if (d.scelto.empty()) return;
        const std::string e = leggiSchema(s_.dati, d.scelto, g);
        if (!e.empty()) {
            Avviso(this, StileAvviso::Ok, "Schema Cruciverba:", {}, q(e), "Lo schema corrente resta invariato.");
            return;
        }
        if (g.ModoCruciverba == 0) g.ModoCruciverba = modo::kGlobale;
        ridimensiona(g, std::max<int>(g.GrigliaRighe, kMinLato), std::max<int>(g.GrigliaColonne, kMinLato));
        caption();
        mostraSchema();
        grid_->setCurrentCell(0, 0);
        grid_->setFocus();
        // The editor never lets a number stand twice in a line, but a file
        // may: the scheme opens so that it can be mended, and the user is told.
        if (const auto x = numeroRipetuto(g)) {
            auto cella = [](int r, int c) {
                return "(" + QString::number(r + 1) + ", " + QString::number(c + 1) + ")";
            };
            Avviso(this, StileAvviso::Ok, "Schema Cruciverba:", {},
                   "Lo schema " + q(d.scelto) + ".sck ripete il numero " +
                       QString::number(x->numero) + ":",
                   "celle " + cella(x->riga, x->colonna) + " e " +
                       cella(x->rigaAltra, x->colonnaAltra) +
                       " (riga, colonna) della stessa linea.",
                   "Correggerlo prima dello sviluppo.");
        }
    } else if (key == "Salva" || key == "SalvaColNome") {
        std::string nome = g.NomeSchemaCruciverba;
        if (key == "SalvaColNome") {
            const auto scelto = NameDialog::chiedi(s_.impostazioni, q(nome), this);
            if (!scelto) return;
            nome = scelto->toStdString();
            if (schemaEsiste(s_.dati, nome) &&
                Avviso(this, StileAvviso::SiNo, "Nome sistema = " + q(nome), {}, "File gia esistente     =  " + q(nome),
                       "Sostituire il file?") != Bottone::Si)
                return;
        }
        const std::string e = scriviSchema(s_.dati, g, nome);
        if (!e.empty()) {
            Avviso(this, StileAvviso::Ok, "Salvataggio non riuscito:", {}, q(e), "Lo schema resta nella finestra.");
            return;
        }
        caption();
    } else if (key == "ImpostaSviluppo") {
        frame5_->setVisible(!frame5_->isVisible());
        if (frame5_->isVisible()) elimina_->setFocus();
    } else if (key == "SviluppaCruciverba") {
        sviluppa();
    } else if (key == "Quote") {
        if (totale_ <= 0) return;
        analisi(key);
    } else {
        analisi(key);
    }
}

void CruciverbaWindow::sviluppa() {
    if (totale_ > s_.MaxColonne) {
        Avviso(this, StileAvviso::Ok, "Memoria Insufficiente:", {}, "Troppe Colonne " + QString::number(totale_),
               "Con questa memoria si possono", "memorizzare Max = " + QString::number(s_.MaxColonne) + "   Colonne");
        return;
    }
    if (!SviluppoCruciverbaDialog::sviluppa(w_, SviluppoCruciverbaDialog::Modo::Richiesta, this)) return;
    const std::int32_t n = s_.colonneCruciverba.NumColonne;
    labSistCol_[5]->setText(" " + QString::number(n));
    label1_[0]->setText(q(testoColonne(n)));
    label1_[1]->setText(q(testoEuro(n, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar)));
}

// The analysis and print windows on the developed crossword.
void CruciverbaWindow::analisi(const QString& key) {
    if (totale_ > s_.MaxColonne) {
        Avviso(this, StileAvviso::Ok, "Memoria Insufficiente:", {}, "Troppe Colonne " + QString::number(totale_),
               "Con questa memoria si possono", "memorizzare Max = " + QString::number(s_.MaxColonne) + "   Colonne");
        return;
    }
    if (!SviluppoCruciverbaDialog::sviluppa(w_, SviluppoCruciverbaDialog::Modo::PrimaDiUsare, this)) return;
    const ColonneCruciverba& cc = s_.colonneCruciverba;
    label1_[0]->setText(q(testoColonne(cc.NumColonne)));
    label1_[1]->setText(q(testoEuro(cc.NumColonne, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar)));
    if (key == "DistribuzioneVincite") {
        FonteVincite f;
        f.store = &cc.store;
        f.NumColonne = f.ColonneCaricate = cc.NumColonne;
        const StatoCruciverba& g = s_.cruciverba;
        for (int c = 0; c < g.GrigliaColonne; ++c)
            for (int r = 0; r < g.GrigliaRighe; ++r)
                if (cellaNumero(g.cellaValore(r, c))) f.pronostico[static_cast<std::size_t>(numeroCella(g.cellaValore(r, c)))] = 1;
        f.nome = g.NomeSchemaCruciverba;
        f.sistemaCorrente = false;
        DistribuzioneVinciteWindow d(s_, f, this);
        d.exec();
        return;
    }
    if (key == "CruciverbaSpoglio") {
        CruciverbaSpoglioWindow d(s_, this);
        d.exec();
        return;
    }
    if (key == "Informazioni") {
        CedolinaCruciverbaWindow d(s_, this);
        d.exec();
        return;
    }
    if (key == "AnteprimaProspetto") {
        prospetto();
        return;
    }
    PrestitoCruciverba prestito(s_);
    if (key == "Spoglio") apriSpoglio(w_, true);  // no all-systems, no debug, no "<>"
    else if (key == "ConfrontoSistema") apriConfrontoArchivio(w_);
    else if (key == "DistribuzioneSegni") apriDistribuzioneSegni(w_);
    else if (key == "GraficoVincite") apriGraficoVincite(w_);
    else if (key == "StampaTabulato") stampaTabulatoColonne(w_);
    else if (key == "StampaSchedine") {
        RicevutaCruciverba ricevuta(s_.cruciverba);
        apriStampaSchedine(this, s_);
    }
    else if (key == "Quote") {
        s_.sistema.ColonneFinali = cc.NumColonne;
        SharesDialog d(s_, this);
        d.exec();
        hScrQuota_->setValue(std::clamp<int>(s_.sistema.QuoteSistema, 1, 1000));
    }
}

void CruciverbaWindow::prospetto(const QString& filePdf) {
    const StatoCruciverba& g = s_.cruciverba;
    const ColonneCruciverba& cc = s_.colonneCruciverba;
    print::DatiProspettoCruciverba d;
    d.g = &g;
    d.imp = &s_.impostazioni;
    d.conteggio = contaSistemi(g);
    d.colonne = cc.valide ? cc.NumColonne : totale_;
    d.sviluppato = cc.valide;
    d.uguali = cc.ContaUguali;
    d.quote = g.QuoteSistema;
    d.giocaSuperStar = s_.sistema.GiocaSuperStar;
    d.colori = LeggiColoriProspetto(s_.dati);
    d.versione = std::to_string(KLB_VERSION_MAJOR) + "." + std::to_string(KLB_VERSION_MINOR) + "." +
                 std::to_string(KLB_VERSION_PATCH);
    // On the listing printer.
    auto doc = std::make_shared<preview::cPrinterPreview>();
    if (!print::StampaProspetto(*doc, infoStampantePerNome(QString::fromStdString(s_.impostazioni.StampanteTabulato)), d)) {
        erroreStampante(this);
        return;
    }
    OpzioniAnteprimaPagine opz;
    opz.tabulato = true;
    opz.stampante = &s_.impostazioni.StampanteTabulato;
    opz.filePdf = filePdf;
    mostraAnteprimaPagine(this, doc, opz);
}

// "Numeri casuali:": asked once per opening, before the first filling.
void CruciverbaWindow::domandaCasuale() {
    if (domandaFatta_) return;
    domandaFatta_ = true;
    const RispostaAvviso a = Avviso(this, StileAvviso::SiNoPredefinitoNo, "Numeri casuali:", {}, "Usare la stessa sequenza di numeri casuali,",
                         "per i numeri inseriti dal computer sul cruciverba ?");
    if (a == Bottone::Si) rnd_->reset(PortableRandom::kDefaultSeed);
}

void CruciverbaWindow::done(int r) {
    salvaPosizione(this, s_.impostazioni, kPosizioneCruciverba);
    // The forecast and the share count go back as they were.
    s_.sistema.StatoNumeriPronostico = pronosticoSalvato_;
    s_.cruciverba.GaranzieCruciverba[6] = 0;
    scriviSelezioneCasuale(s_.dati, s_.cruciverba, s_.sistema.QuoteSistema);
    s_.sistema.QuoteSistema = quoteSalvate_;
    QDialog::done(r);
}

}  // namespace klb::gui
