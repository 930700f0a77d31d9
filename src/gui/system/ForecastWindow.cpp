/*
 * Shows the 90 forecast numbers as a grid to mark by mouse or keyboard, and keeps counters,
 * statistics and commands in step with the session it shares with the main window. A gesture
 * changes the session, repaints the cell, recounts, and then asks for a background recalculation.
 * That job works on what the engine took from the session, and its progress and end return to the
 * UI thread as queued calls. A few flags tie separate events together: one drag spans many hover
 * events, and one request may wait until the drag ends. Two independent locks, the user's and the
 * one for a loaded system, decide whether the grid can be marked.
 */
#include "gui/system/ForecastWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/cost_text.h"
#include "core/base/twips.h"
#include "core/develop/engine.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/stats/forecast_stats.h"
#include "core/system/column_counters.h"
#include "core/system/forecast.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/system/MidiPanel.h"

namespace klb::gui {

namespace {

const QColor kBloccato = kGialloChiaro;

// Draws nine small squares in an 18 pixel icon, red when pieni is true and light grey otherwise. A
// rectangle of width 5 covers 6 pixels with its outline, so the third one starts at 12 and ends at
// 17, the last pixel.
QPixmap iconaTutti(bool pieni) {
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setPen(QColor(90, 90, 90));
            p.setBrush(pieni ? kRosso : QColor(240, 240, 240));
            p.drawRect(c * 6, r * 6, 5, 5);
        }
    return pm;
}

QLabel* valore(QWidget* parent, const QColor& back, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Without this the label would not paint the palette's Window colour set below.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(90);
    l->setMinimumHeight(22);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Ciclo colour classes of the statistics tables.
void coloraCiclo(GridWidget* g, int row, int col) {
    // The class is worked out from the text in the cell, so the text must be set before this is
    // called. Class 2 gives red, class 1 orange, both bold; other classes go back to the default
    // colour and normal weight.
    const int cls = classeCiclo(g->text(row, col).toStdString());
    g->setCellForeground(row, col,
                         cls == 2   ? QColor(255, 0, 0)
                         : cls == 1 ? QColor(255, 128, 0)
                                    : QColor());
    g->setCellBold(row, col, cls > 0);
}

}  // namespace

ForecastWindow::ForecastWindow(MainFrame& main)
    : QWidget(nullptr), main_(main), s_(main.sessione()) {
    // di() finds the window by this name, so the two strings must stay equal.
    setObjectName("Pronostico");
    // Closing hides the window but does not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    costruisci();
    ricalcolo_ = std::make_unique<RicalcoloImmediato>([this](bool interrotto) {
        // Worker thread: hand the end over to the UI thread. A request made
        // after this loop ended starts another loop, whose results are still
        // to come: this end is then not the end of the calculation.
        const int avviati = ricalcolo_->avviati();
        QMetaObject::invokeMethod(
            this,
            [this, interrotto, avviati] {
                // The count taken on the worker is compared with the one on the UI thread. If loop
                // 3 ends and a new request starts loop 4 before this call is delivered, 3 differs
                // from 4, so this end is dropped and loop 4 reports its own.
                if (ricalcolo_->inCorso() || ricalcolo_->avviati() != avviati) return;
                s_.CalcoloInCorso = 0;
                // Unlocks only what avviaRicalcoloImmediato locked; a lock taken by somebody else
                // stays.
                if (bloccoImmediato_) {
                    bloccoImmediato_ = false;
                    main_.bloccaInterfaccia(false);
                }
                // The counters keep what the last run ended with.
                progress_->hide();
                emit ricalcoloFinito(interrotto);
            },
            Qt::QueuedConnection);
    });
    // Fixed once at creation: the sampling forecast serves only new integral
    // systems without the column-difference option.
    if (s_.impostazioni.CalcoloLibero == 1 && s_.impostazioni.TipoElaborazione != 1)
        previsioneEsclusa_ = s_.sistema.StatoCaricamentoSistema > 0 || s_.sistema.TipoSviluppo != 1;
    // Needs the widgets made by costruisci, and fills them from the session for the first time.
    aggiornaPronostico();
    // Function keys act on this window's own table even where the menus
    // carry other shortcuts for them; shutdown is seen before the children
    // are asked to close.
    qApp->installEventFilter(this);
    connect(&main_, &MainFrame::bloccoInterfaccia, this, &ForecastWindow::bloccoSviluppo);
    connect(&main_, &MainFrame::capitoloCambiato, this, [this](const QString& nome) {
        setWindowTitle(q(capitoloPronostico(nome.toStdString())));
    });
    setWindowTitle(q(capitoloPronostico(s_.sistema.NomeSistema)));
}

// The callback given to the job uses this object, so the loop is told to stop and then waited for
// before any member is destroyed.
ForecastWindow::~ForecastWindow() {
    qApp->removeEventFilter(this);
    if (ricalcolo_) {
        ricalcolo_->interrompi();
        ricalcolo_->attendi();
    }
}

// The window is created without a parent, so this returns null until it has been placed somewhere
// below the main frame.
ForecastWindow* ForecastWindow::di(const MainFrame& main) {
    return main.findChild<ForecastWindow*>("Pronostico");
}

// Creates the widgets first and places them afterwards, because the buttons share one numbered
// array but are spread over several panels. Nothing is read from the forecast here;
// aggiornaPronostico does that.
void ForecastWindow::costruisci() {
    // --- the grid of the 90 numbers ---
    frame1_ = new QGroupBox("Pronostico:", this);
    frame1_->setObjectName("Frame1");
    grid_ = new GridWidget(9, 10, frame1_);
    grid_->setObjectName("MSFlexGrid3");
    grid_->setCurrentFollowsMouse(true);
    grid_->setShowGrid(true);
    grid_->setFocusPolicy(Qt::StrongFocus);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setStyleSheet(
        "QTableWidget { background: palette(button); gridline-color: #808080; }"
        "QTableWidget::item:focus { border: 2px solid #0000a0; }");
    QFont gf = grid_->font();
    gf.setPointSize(gf.pointSize() + 1);
    gf.setBold(true);
    grid_->setFont(gf);
    for (int c = 0; c < 10; ++c) {
        grid_->setColumnWidthTwips(c, 480);
        grid_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) grid_->setRowHeightTwips(r, 420);
    // Cell (r, c) stands for the number 10 * r + c + 1: the first cell is 1, row 4 column 6 is 47,
    // and the last cell, row 8 column 9, is 90. The gestures and the key handling use the same
    // formula.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) grid_->setText(r, c, QString::number(10 * r + c + 1));
    // With the scroll bars off, a cell outside the widget could not be reached, so the size is
    // fixed to the sum of all rows and columns plus the frame on both sides.
    int gw = 2 * grid_->frameWidth(), gh = 2 * grid_->frameWidth();
    for (int c = 0; c < 10; ++c) gw += grid_->columnWidth(c);
    for (int r = 0; r < 9; ++r) gh += grid_->rowHeight(r);
    grid_->setFixedSize(gw, gh);
    // The filter on the application sees the grid's events before this one. A key handled there
    // returns true and stops, so it is not marked twice.
    grid_->installEventFilter(this);

    // The index is also the command number understood by eseguiComando, so both must change
    // together.
    for (int i = 0; i < 17; ++i) {
        cmd_[static_cast<std::size_t>(i)] = new QPushButton(this);
        cmd_[static_cast<std::size_t>(i)]->setObjectName(QString("CalcSviluppo%1").arg(i));
        // The buttons take focus by Tab but not by click, so the grid keeps the keyboard after a
        // button is pressed with the mouse.
        cmd_[static_cast<std::size_t>(i)]->setFocusPolicy(Qt::TabFocus);
        connect(cmd_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { eseguiComando(i); });
    }
    struct Btn {
        int i;
        const char* caption;
        const char* tip;
    };
    const Btn btns[] = {
        {0, "Sviluppa", " Sviluppa Le Colonne  "},
        {1, "Ridotto personale", " Inserisci ridotto personale "},
        {2, "Interrompi", " Interrompi Elaborazione "},
        {3, "Apri", " Apri "},
        {4, "Imposta sistema", " Imposta sistema "},
        {5, "Ridotti Immediati", "  Ridotti Immediati  "},
        {6, "St.S", " Statistiche sul pronostico "},
        {7, "Cruciverba", "Cruciverba"},
        {8, "Pronostico statistico", " Pronostico statistico + casuale "},
        {9, "Sequele", " Sequele sul sistema "},
        {10, "St.A", " Statistiche sull'archivio  "},
        {11, "Musica Midi", " Statistiche sull'archivio  "},
        {12, "Cadenze", " Statistiche sull'archivio  "},
        {13, "", " Tutti i numeri in gioco "},
        {14, "", " Cancella tutti i numeri "},
        {15, "", "  Non si Sente ? "},
        {16, "Ricerca", "  Impostazione di ricerca dell'archivio  "},
    };
    for (const Btn& b : btns) {
        cmd_[static_cast<std::size_t>(b.i)]->setText(b.caption);
        cmd_[static_cast<std::size_t>(b.i)]->setToolTip(b.tip);
    }
    cmd_[13]->setIcon(iconaTutti(true));
    cmd_[14]->setIcon(iconaTutti(false));
    for (int i : {13, 14}) cmd_[static_cast<std::size_t>(i)]->setFixedSize(26, 26);
    cmd_[15]->hide();  // the music panel has its own
    cmd_[2]->hide();
    cmd_[9]->hide();
    cmd_[16]->hide();
    {
        QPalette pal = cmd_[2]->palette();
        pal.setColor(QPalette::Button, QColor(255, 160, 160));
        cmd_[2]->setPalette(pal);
    }

    auto* gridRow = new QHBoxLayout;
    auto* allButtons = new QVBoxLayout;
    allButtons->addStretch(1);
    allButtons->addWidget(cmd_[14]);
    allButtons->addWidget(cmd_[13]);
    gridRow->addLayout(allButtons);
    gridRow->addWidget(grid_);
    auto* f1lay = new QVBoxLayout(frame1_);
    f1lay->addLayout(gridRow);

    // --- the counters ---
    auto* frame2 = new QFrame(this);
    frame2->setObjectName("Frame2_0");
    frame2->setFrameShape(QFrame::StyledPanel);
    auto* cg = new QGridLayout(frame2);
    cg->setVerticalSpacing(3);
    struct Cnt {
        int labba;
        const char* caption;
        QColor back;
        const char* tip;
    };
    // The order here is the order on screen; labba is the index under which the label is kept in
    // labba_, and the rest of the class uses that index.
    const Cnt cnts[] = {
        {0, "In gioco", kPesca, nullptr},
        {6, "Capogiochi:", kPesca, nullptr},
        {1, "Col.  integrali", kCeleste, nullptr},
        {4, "Col. condizionate", kPesca, nullptr},
        {3, "Col. ridotte", kVerdino, nullptr},
        {5, "Col. Eliminate", kCeleste, nullptr},
        {2, "Lire, Euro", kPesca, nullptr},
        {7, "Gar.", kVerdino, nullptr},
        {10, "Su.", kVerdino, nullptr},
        {8, "Fatt. Riduz.", kCeleste, "  Numero di colonne scartate per ogni una Accettata  "},
        {9, "Col. Rappr.", kCeleste, "  Numero di colonne rappresentate sul sistema ridotto  "},
    };
    int row = 0;
    for (const Cnt& c : cnts) {
        auto* cap = new QLabel(c.caption, frame2);
        if (c.tip) cap->setToolTip(c.tip);
        QLabel* v = valore(frame2, c.back, QString("Labba%1").arg(c.labba).toLatin1().constData());
        labba_[static_cast<std::size_t>(c.labba)] = v;
        if (c.labba == 7 || c.labba == 10) {
            // "Gar." and "Su." share a line: t points if m.
            if (c.labba == 7) {
                // The row is left unchanged here, because the next entry must find this same line.
                auto* pair = new QHBoxLayout;
                pair->addWidget(v);
                cg->addWidget(cap, row, 0);
                cg->addLayout(pair, row, 1);
                continue;
            }
            // Fetches the layout that entry 7 put in this row. Entry 10 must therefore follow 7
            // directly in the table: with no layout at this place, the lookup would return null
            // and be dereferenced.
            auto* pair = qobject_cast<QHBoxLayout*>(cg->itemAtPosition(row, 1)->layout());
            v->setMinimumWidth(40);
            labba_[7]->setMinimumWidth(40);
            pair->addWidget(cap);
            pair->addWidget(v);
            ++row;
            continue;
        }
        cg->addWidget(cap, row, 0);
        cg->addWidget(v, row, 1);
        ++row;
    }

    // --- the main commands ---
    auto* frame3 = new QFrame(this);
    frame3->setObjectName("Frame2_2");
    frame3->setFrameShape(QFrame::StyledPanel);
    auto* bg = new QGridLayout(frame3);
    bg->addWidget(cmd_[0], 0, 0);
    bg->addWidget(cmd_[4], 0, 1);
    bg->addWidget(cmd_[8], 1, 0);
    // Two buttons share this cell. bloccoSviluppo hides 8 when it shows 2 and the reverse, so they
    // do not overlap on screen.
    bg->addWidget(cmd_[2], 1, 0);
    bg->addWidget(cmd_[3], 1, 1);
    bg->addWidget(cmd_[9], 1, 1);
    bg->addWidget(cmd_[1], 2, 0);
    bg->addWidget(cmd_[5], 2, 1);
    bg->addWidget(cmd_[7], 3, 1);
    {
        QFont f = cmd_[0]->font();
        f.setBold(true);
        cmd_[0]->setFont(f);
        cmd_[0]->setDefault(true);
    }

    // --- lock, SuperStar, contest, progress ---
    blocca_ = new QPushButton("Blocca", this);
    blocca_->setObjectName("ComRossoNero");
    blocca_->setToolTip("  Blocca Pronostico  ");
    blocca_->setAutoFillBackground(true);
    // Toggles from the state in the session, not from the button's text.
    connect(blocca_, &QPushButton::clicked, this, [this] { impostaBlocco(!bloccato()); });
    checkSuperStar_ = new QCheckBox("Gioca SuperStar", this);
    checkSuperStar_->setObjectName("CheckItaEst");
    commSuperStar_ = new QPushButton("SuperStar", this);
    commSuperStar_->setObjectName("CommSuperStar");
    commSuperStar_->hide();
    connect(commSuperStar_, &QPushButton::clicked, this, [this] {
        if (apriSuperStar) apriSuperStar();
    });
    connect(checkSuperStar_, &QCheckBox::toggled, this, [this](bool on) {
        // The session holds 2 for on and 1 for off, not a boolean.
        s_.sistema.GiocaSuperStar = on ? 2 : 1;
        commSuperStar_->setVisible(on);
    });
    labRicalcolo_ = new QLabel("Rielaborazione Sistema:", this);
    labRicalcolo_->setObjectName("LabRicalcolo");
    labRicalcolo_->setStyleSheet("color: #c00000; font-weight: bold;");
    labRicalcolo_->hide();
    labConcorso_ = new QLabel(this);
    labConcorso_->setObjectName("LabNumConcorso");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("PictCalcolo");
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(14);
    progress_->setStyleSheet(
        "QProgressBar { background: #008080; border: 1px solid #606060; }"
        "QProgressBar::chunk { background: #40ff40; }");
    progress_->hide();
    tempo_[0] = new QLabel("0.0.0.0", this);
    tempo_[0]->setObjectName("TempoCalcolo2");
    tempo_[1] = new QLabel("0.0.0.0", this);
    tempo_[1]->setObjectName("TempoCalcolo3");

    auto* right = new QVBoxLayout;
    right->addWidget(frame2);
    right->addWidget(frame3);
    auto* lockRow = new QHBoxLayout;
    lockRow->addWidget(blocca_);
    lockRow->addWidget(checkSuperStar_);
    lockRow->addWidget(commSuperStar_);
    lockRow->addStretch(1);
    right->addLayout(lockRow);
    right->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(frame1_);
    auto* small = new QHBoxLayout;
    small->addWidget(cmd_[12]);
    small->addWidget(cmd_[6]);
    small->addWidget(cmd_[10]);
    small->addWidget(cmd_[11]);
    small->addStretch(1);
    for (int i : {6, 10, 12, 11}) cmd_[static_cast<std::size_t>(i)]->setMaximumHeight(24);
    left->addLayout(small);
    auto* conc = new QHBoxLayout;
    conc->addWidget(new QLabel("Concorso N.", this));
    conc->addWidget(labConcorso_);
    conc->addStretch(1);
    conc->addWidget(labRicalcolo_);
    left->addLayout(conc);
    auto* times = new QHBoxLayout;
    times->addWidget(new QLabel("Tempo Stimato:", this));
    times->addWidget(tempo_[0]);
    times->addSpacing(12);
    times->addWidget(new QLabel("Tempo Trascorso:", this));
    times->addWidget(tempo_[1]);
    times->addStretch(1);
    left->addLayout(times);
    left->addWidget(progress_);
    left->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);

    // --- statistics panels ---
    fram_ = new QGroupBox("Statistiche sul Pronostico:", this);
    fram_->setObjectName("Fram");
    stats_ = new GridWidget(8, 6, fram_);
    stats_->setObjectName("MSFLStatistiche");
    stats_->setFixedRows(1);
    stats_->setFixedCols(1);
    {
        const char* heads[] = {"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
        const int widths[] = {540, 700, 850, 650, 650, 490};
        for (int c = 0; c < 6; ++c) {
            stats_->setColumnWidthTwips(c, widths[c] + 80);
            if (c < 5) stats_->setColumnAlignment(c, Qt::AlignCenter);
            stats_->setText(0, c, heads[c]);
        }
        // Row 0 holds the headings, so the value k sits in row k + 1.
        for (int k = 0; k <= 6; ++k) {
            stats_->setText(k + 1, 0, QString("%1 =").arg(k));
            stats_->setRowHeightTwips(k + 1, 270);
        }
        stats_->setRowHeightTwips(0, 270);
        stats_->widenColumnsToText();
        // Measured after widenColumnsToText, which can change the column widths; an earlier sum
        // could cut off the last column.
        int w = 2 * stats_->frameWidth(), h = 2 * stats_->frameWidth();
        for (int c = 0; c < 6; ++c) w += stats_->columnWidth(c);
        for (int r = 0; r < 8; ++r) h += stats_->rowHeight(r);
        stats_->setFixedSize(w, h);
    }
    (new QVBoxLayout(fram_))->addWidget(stats_);
    fram_->hide();

    framFreq_ = new QGroupBox("Frequenza Numeri:", this);
    framFreq_->setObjectName("FramFrequenza");
    freq_ = new GridWidget(91, 6, framFreq_);
    freq_->setObjectName("MSFrequenza");
    freq_->setFixedRows(1);
    {
        const char* heads[] = {"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
        const int widths[] = {350, 600, 850, 650, 650, 520};
        int w = 2 * freq_->frameWidth() + 20;
        for (int c = 0; c < 6; ++c) {
            freq_->setColumnWidthTwips(c, widths[c] + 80);
            freq_->setColumnAlignment(c, Qt::AlignCenter);
            freq_->setText(0, c, heads[c]);
            w += freq_->columnWidth(c);
        }
        // There are 91 rows, so that below the headings the row index equals the number it
        // describes until the table is sorted.
        for (int r = 0; r <= 90; ++r) freq_->setRowHeightTwips(r, 240);
        freq_->widenColumnsToText();
        w = 2 * freq_->frameWidth() + 20;
        for (int c = 0; c < 6; ++c) w += freq_->columnWidth(c);
        freq_->setFixedWidth(w);
        freq_->setMinimumHeight(200);
    }
    // Only a release on the heading row sorts; the other rows do not react.
    connect(freq_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordinaFrequenza(c);
    });
    auto* ffl = new QHBoxLayout(framFreq_);
    ffl->addWidget(freq_);
    // Adding the button to this layout makes it a child of the panel, so it can be seen only while
    // the panel is shown.
    ffl->addWidget(cmd_[16], 0, Qt::AlignBottom);
    framFreq_->hide();

    midi_ = new MidiPanel(s_, this);
    midi_->hide();
    // Undoes what mostraMidi(true) did: the menu command becomes available again and the window
    // shrinks to what is left.
    connect(midi_, &MidiPanel::chiusa, this, [this] {
        if (QAction* a = main_.azione(cmd::UtilitaMusicaMidi)) a->setEnabled(true);
        adattaAltezza();
    });
    connect(midi_->nonSiSente(), &QPushButton::clicked, this, [this] { eseguiComando(15); });

    auto* panels = new QHBoxLayout;
    panels->addWidget(fram_);
    panels->addWidget(framFreq_, 1);
    panels->addWidget(midi_, 1);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(panels, 1);

    // Grid gestures.
    connect(grid_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (!frame1_->isEnabled() || !grid_->isEnabled()) return;
        // Ends a drag. The numbers were already changed in the hover handler, so the one under the
        // pointer must not be toggled again. Both flags are tested because each hover clears
        // trascinamento_, while azioneNumero_ survives a hover over a number that did not change.
        if (trascinamento_ || azioneNumero_ == azione::kSoloConteggio) {
            trascinamento_ = false;
            marca(azione::kFineTrascinamento);
        } else {
            // marca works on the current cell, so this has to come first.
            grid_->setCurrentCell(r, c);
            marca(b == Qt::RightButton || b == Qt::MiddleButton ? azione::kFissoOAzzera
                                                                : azione::kAlterna);
        }
        azioneNumero_ = 0;
        ricalcoloRichiesto_ = true;
        avviaRicalcolo();
    });
    // Marks while dragging: left and right button each pass their own direction to trascinaNumero.
    // A number that does not change causes no repaint and no recount.
    connect(grid_, &GridWidget::cellHovered, this, [this](int r, int c, Qt::MouseButtons b) {
        if (!grid_->isEnabled()) return;
        trascinamento_ = false;
        const int n = 10 * r + c + 1;
        // The held buttons are compared as a whole, so no button, the middle one, or left and
        // right together all count as no drag.
        if (b != Qt::LeftButton && b != Qt::RightButton) {
            // Picks up a request left pending by a drag whose release did not reach the grid, for
            // example because it ended outside.
            if (ricalcoloRichiesto_) avviaRicalcolo();
            azioneNumero_ = 0;
            return;
        }
        EsitoMarcatura e = trascinaNumero(s_, n, b == Qt::LeftButton);
        if (!e.cambiato) return;
        azioneNumero_ = azione::kSoloConteggio;
        trascinamento_ = true;
        // The request is only noted here. It starts on release, so dragging over ten numbers costs
        // one run instead of ten.
        ricalcoloRichiesto_ = true;
        coloraCella(n);
        dopoMarcatura(e.colonneScartate);
    });
    // Each time this window becomes active with the statistics open, they are worked out again
    // from the archive, which may have changed meanwhile.
    connect(qobject_cast<QMdiArea*>(main_.mdi()), &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* w) {
                if (w && w->widget() == this && fram_->isVisible()) calcolaStatistichePronostico();
            });

    // Taken while the three lower panels are hidden, so their height does not count towards the
    // minimum.
    setMinimumSize(sizeHint());
}

// Reads the contest number again at each showing, since it can change while the window is hidden.
void ForecastWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    labConcorso_->setText(QString::number(s_.impostazioni.NumeroConcorso));
}

// Turns a number back into its cell. Subtracting 1 first keeps the tens at the end of their row:
// 10 gives row 0 column 9, and 47 gives row 4 column 6. State 2 is yellow, 1 is red with white
// text, and other states get the default colours. The caller must pass 1 to 90, as nothing is
// checked here.
void ForecastWindow::coloraCella(int n) {
    const int r = (n - 1) / 10, c = (n - 1) % 10;
    const int st = s_.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)];
    grid_->setCellBackground(r, c, st == 2 ? kGiallo : st == 1 ? kRosso : QColor());
    grid_->setCellForeground(r, c, st == 1 ? QColor(Qt::white) : QColor());
}

// Brings the whole window in line with the session, for use when the system has changed as a whole
// rather than by one mark.
void ForecastWindow::aggiornaPronostico() {
    grid_->setFilling(true);
    for (int n = 1; n <= 90; ++n) coloraCella(n);
    grid_->setFilling(false);
    grid_->setCurrentCell(0, 0);
    // Runs before the labels below because it also writes the cost in label 2, which the loaded
    // columns may then replace.
    contaNumeriPronostico();
    const SistemaCorrente& sys = s_.sistema;
    // The columns of the last load or development (`AggiornaColonneFinali`).
    const ContatoriColonne c = aggiornaColonneFinali(s_);
    labba_[10]->setText(q(c.su));
    labba_[7]->setText(q(c.garanzia));
    labba_[4]->setText(q(testoNumero(sys.ColonneTrovate)));
    labba_[3]->setText(q(testoNumero(sys.ColonneFinali)));
    labba_[5]->setText(q(c.eliminate));
    labba_[9]->setText(sys.ColonneFinali > 0 ? q(testoNumero(sys.ColonneRappresentate)) : "0");
    labba_[8]->setText(q(c.fattore));
    main_.mostraStato(4, q(c.stato));
    // Only loaded columns have a cost of their own; without them the label keeps the one
    // contaNumeriPronostico has just written.
    if (sys.ColonneCaricate > 0) labba_[2]->setText(q(c.costo));
    {
        QPalette pal = labba_[3]->palette();
        pal.setColor(QPalette::Window, c.ridottoColorato ? kCianoChiaro : kRosa);
        labba_[3]->setPalette(pal);
    }
    {
        // Without the blocker, setChecked would run the toggled handler, which writes to the
        // session that is only being read here. The handler's other effect, showing the button, is
        // therefore repeated by hand.
        const QSignalBlocker b(checkSuperStar_);
        checkSuperStar_->setChecked(sys.GiocaSuperStar == 2);
        commSuperStar_->setVisible(sys.GiocaSuperStar == 2);
    }
    // Anything but 2 is stored as 1, so a value of 0 from the session becomes a plain "off".
    if (sys.GiocaSuperStar != 2) s_.sistema.GiocaSuperStar = 1;
    // Foreign slips have no SuperStar game.
    checkSuperStar_->setVisible(s_.impostazioni.SchedinaEstera == 0);
    labConcorso_->setText(QString::number(s_.impostazioni.NumeroConcorso));
    mostraRielaborazione();
    if (fram_->isVisible()) calcolaStatistichePronostico();
}

// Does nothing unless the report asks to be drawn. The fraction becomes thousandths with the rest
// cut off: 0.25 sets the bar to 250, and 0.9999 to 999.
void ForecastWindow::mostraAvanzamentoSviluppo(const TestiAvanzamento& t, const QString& trascorso,
                                               const QString& stimato) {
    if (!t.disegna) return;
    progress_->show();
    progress_->setValue(static_cast<int>(t.frazione * 1000.0));
    labba_[4]->setText(q(t.condizionate));
    labba_[3]->setText(q(t.ridotte));
    labba_[5]->setText(q(t.eliminate));
    tempo_[0]->setText(stimato);
    tempo_[1]->setText(trascorso);
}

void ForecastWindow::mostraColonneFinali(const TestiFinali& t, const QString& trascorso) {
    // The run is over: its bar goes, the counters keep its result.
    progress_->hide();
    progress_->setValue(0);
    labba_[4]->setText(q(t.condizionate));
    labba_[3]->setText(q(t.ridotte));
    labba_[5]->setText(q(t.eliminate));
    labba_[2]->setText(q(t.costo));
    // An empty text means there is nothing new to show, so the label keeps what it had; the same
    // holds for the factor below.
    if (!t.rappresentate.empty()) labba_[9]->setText(q(t.rappresentate));
    if (!t.fattore.empty()) labba_[8]->setText(q(t.fattore));
    tempo_[1]->setText(trascorso);
}

void ForecastWindow::contaNumeriPronostico() {
    // The klb:: prefix is needed: the member has the same name and would hide the free function.
    const ContatoriPronostico c = klb::contaNumeriPronostico(s_);
    labba_[0]->setText(q(c.inGioco));
    labba_[6]->setText(q(c.capogiochi));
    labba_[1]->setText(q(c.integrali));
    labba_[2]->setText(q(c.costo));
}

// Applies one action code to the current cell, for clicks, keys and the end of a drag alike. It
// does not start a recalculation; its callers do that.
void ForecastWindow::marca(int codice) {
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    // Without a current cell n is 0, which is passed on to cambiaStatoNumero but not painted.
    const int n = (r >= 0 && c >= 0) ? 10 * r + c + 1 : 0;
    const EsitoMarcatura e = cambiaStatoNumero(s_, codice, n);
    // A skipped action changed nothing, so labels, statistics and focus stay as they are.
    if (e.saltata) return;
    cmd_[0]->setDefault(true);
    if (n >= 1 && n <= 90) coloraCella(n);
    dopoMarcatura(e.colonneScartate);
    // Gives the keyboard back to the grid, so the next key marks again.
    grid_->setFocus();
}

// The common end of every marking. When the change made the session drop its columns, the three
// column labels must go to 0 as well, or they would describe a system that is gone. The signal
// comes last, so that listeners find the counters up to date.
void ForecastWindow::dopoMarcatura(bool colonneScartate) {
    if (colonneScartate) {
        for (int i : {3, 4, 5}) labba_[static_cast<std::size_t>(i)]->setText("0");
        main_.mostraStato(4, "Colonne finali = 0");
    }
    contaNumeriPronostico();
    if (fram_->isVisible()) calcolaStatistichePronostico();
    emit pronosticoCambiato();
}

// The gate for recalculations: it acts once per request and then clears it. When the forecast is
// excluded it returns before clearing, so the request stays pending. The exclusion does not apply
// to processing type 1.
void ForecastWindow::avviaRicalcolo() {
    if (previsioneEsclusa_ && s_.impostazioni.TipoElaborazione != 1) return;
    if (!ricalcoloRichiesto_) return;
    ricalcoloRichiesto_ = false;
    if (s_.impostazioni.CalcoloLibero != 1) {
        ricalcolo_->interrompi();  // with the option off a change only stops a run
        return;
    }
    avviaRicalcoloImmediato();
}

// Builds a job from the present session and hands it to the background loop. Returns false, with
// nothing changed here, when there is no engine or the engine gives no job; true means the job was
// handed over.
bool ForecastWindow::avviaRicalcoloImmediato() {
    if (!motore_) return false;
    // A running job is cancelled and restarted on this fresh snapshot.
    RicalcoloImmediato::Lavoro job = motore_(s_);
    if (!job) return false;
    s_.CalcoloInCorso = 1;
    orologio_.avvia();
    labba_[5]->setText("0");
    // A real development locks the menus and commands until the loop ends;
    // the grid stays free, so that a marking restarts the run.
    if (s_.impostazioni.TipoElaborazione == 1 && !main_.interfacciaBloccata()) {
        // Must be set before the interface is locked: bloccoSviluppo reads it to tell this run
        // from others and leaves the grid enabled. On a restart the interface is already locked,
        // so this block is skipped and the flag stays set.
        bloccoImmediato_ = true;
        main_.bloccaInterfaccia(true);
    }
    // The job is moved away and must not be used after this line. CalcoloInCorso is already 1, so
    // an end that arrives quickly can set it back to 0.
    ricalcolo_->richiedi(std::move(job));
    return true;
}

// Returns a function that can be called from the worker. It copies the report into a queued call,
// so the texts, the clock and the labels are handled on the UI thread. The guarded pointer is
// tested when the call is delivered, as the window may have gone by then.
ProgressSink ForecastWindow::sinkProgresso() {
    QPointer<ForecastWindow> self(this);
    return [self](const ProgressReport& r) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, r] {
                if (!self) return;
                const TestiAvanzamento t = testiAvanzamento(r);
                const TestiTempo tt = testiTempo(self->orologio_, t.frazione);
                self->mostraAvanzamentoSviluppo(t, q(tt.trascorso), q(tt.stimato));
                if (self->osservaAvanzamento) self->osservaAvanzamento(r);
            },
            Qt::QueuedConnection);
    };
}

QString ForecastWindow::tempoTrascorso() const { return q(testoDurata(orologio_.trascorsi())); }

bool ForecastWindow::bloccato() const { return s_.pronostico.Bloccato; }

// Stores the user's lock and shows it. The grid is blocked through its frame, so the grid's own
// enabled state, which belongs to mostraRielaborazione, is not touched.
void ForecastWindow::impostaBlocco(bool on) {
    s_.pronostico.Bloccato = on;
    blocca_->setText(on ? "Sblocca" : "Blocca");
    QPalette pal = blocca_->palette();
    pal.setColor(QPalette::Button, on ? kBloccato : palette().color(QPalette::Button));
    blocca_->setPalette(pal);
    frame1_->setEnabled(!on);
    // The two buttons for all numbers need both conditions, no lock and no loaded system.
    // mostraRielaborazione applies the same rule, so the order of the two calls does not matter.
    const bool tutti = !on && s_.sistema.StatoCaricamentoSistema == 0;
    cmd_[13]->setEnabled(tutti);
    cmd_[14]->setEnabled(tutti);
}

// Follows the main frame's lock. While on, the commands that could start or change a run are
// disabled and the stop button takes the place of command 8.
void ForecastWindow::bloccoSviluppo(bool on) {
    if (on) {
        labba_[5]->setText("0");
        // An immediate run leaves the grid free, since a new mark is what restarts it.
        if (!bloccoImmediato_) frame1_->setEnabled(false);
        for (int i : {0, 1, 3, 4, 5, 7}) cmd_[static_cast<std::size_t>(i)]->setEnabled(false);
        cmd_[8]->hide();
        cmd_[12]->hide();
        cmd_[2]->show();
        return;
    }
    for (int i : {0, 3, 4, 1, 5, 7}) cmd_[static_cast<std::size_t>(i)]->setEnabled(true);
    cmd_[8]->show();
    cmd_[12]->show();
    cmd_[2]->hide();
    // The end of a run must not undo the other locks, so the frame opens only if the user has not
    // locked it and no system is loaded.
    if (!bloccato() && s_.sistema.StatoCaricamentoSistema == 0) frame1_->setEnabled(true);
}

void ForecastWindow::impostaRielaborazione(bool on) {
    s_.sistema.StatoCaricamentoSistema = on ? 1 : 0;
    mostraRielaborazione();
}

void ForecastWindow::mostraRielaborazione() {
    // Any status other than 0 counts as a loaded system, not only the 1 that impostaRielaborazione
    // writes.
    const bool on = s_.sistema.StatoCaricamentoSistema != 0;
    frame1_->setTitle(on ? "Nella Rielaborazione non e possibile modificare il pronostico:"
                         : "Pronostico:");
    // Disables the grid and not the frame. The release handler tests both, so either lock alone is
    // enough to stop marking.
    grid_->setEnabled(!on);
    labRicalcolo_->setVisible(on);
    cmd_[13]->setEnabled(!on && !bloccato());
    cmd_[14]->setEnabled(!on && !bloccato());
}

void ForecastWindow::apriCruciverbaSolo() {
    // Inert while the menu command is (a run holds the interface).
    if (QAction* a = main_.azione(QString::fromLatin1(cmd::ElaborazioneCruciverba));
        a && a->isEnabled() && main_.apriCruciverbaSolo)
        main_.apriCruciverbaSolo();
}

// A key without an action gives null and is ignored.
void ForecastWindow::attiva(const char* key) {
    if (QAction* a = main_.azione(QString::fromLatin1(key))) a->trigger();  // inert while disabled
}

// Runs a command by its button number, for clicks and for function keys. It does not look at the
// button's enabled state, so callers other than the button must check it themselves.
void ForecastWindow::eseguiComando(int i) {
    switch (i) {
        case 0: {  // develop
            // Below 6 numbers in play the command ends without a message.
            if (s_.sistema.numeriInGioco() < 6) return;
            // Processing type 1 with free calculation on uses the same background path as a mark.
            // The request flag has to be set first, as avviaRicalcolo does nothing without it.
            if (previsioneEsclusa_ ||
                (s_.impostazioni.TipoElaborazione == 1 && s_.impostazioni.CalcoloLibero == 1)) {
                ricalcoloRichiesto_ = true;
                avviaRicalcolo();
                return;
            }
            attiva(cmd::ElaborazioneSviluppaColonne);
            return;
        }
        case 1:
            if (inserisciRidottoPersonale) inserisciRidottoPersonale();
            return;
        case 2:
            // Both are told to stop, because a run may belong to this window's loop or to the main
            // frame.
            ricalcolo_->interrompi();
            main_.richiediInterruzione();
            return;
        case 3: {
            // A true answer ends the command before anything is opened.
            if (main_.salvareIlFile()) return;
            if (apriGestioneSistemi) apriGestioneSistemi();
            const auto g = s_.sistema.GaranziaSistema;
            // Read after the dialog, which may have loaded another system. Above 20 the label
            // shows 0, from 1 to 20 the value itself, otherwise 6: so 25 gives 0, 4 gives 4, and 0
            // gives 6.
            labba_[7]->setText(g > 20 ? "0" : g > 0 ? q(testoNumero(g)) : "6");
            main_.mostraStato(1, "Previsione Colonne = 0");
            return;
        }
        case 4:
            attiva(cmd::ElaborazioneImpostaSistema);
            return;
        case 5:
            attiva(cmd::RicevitoriaRidottiImmediati);
            return;
        case 6:
            cmd_[16]->hide();
            if (fram_->isVisible()) {
                fram_->hide();
            } else {
                // Filled before it is shown, and the frequency panel is hidden, so at most one of
                // these two panels is open. Case 10 does the same from the other side.
                calcolaStatistichePronostico();
                framFreq_->hide();
                fram_->show();
            }
            adattaAltezza();
            return;
        case 7:  // the crossword window alone
            apriCruciverbaSolo();
            return;
        case 8:
            attiva(cmd::ElaborazionePronosticoStatistico);
            if (fram_->isVisible()) calcolaStatistichePronostico();
            return;
        case 9:
            attiva(cmd::ElaborazioneCondizioniSulSistema);
            return;
        case 10:
            if (framFreq_->isVisible()) {
                cmd_[16]->hide();
                framFreq_->hide();
            } else {
                cmd_[16]->show();
                fram_->hide();
                framFreq_->show();
                mostraFrequenzaNumeri();
            }
            adattaAltezza();
            return;
        case 11:
            mostraMidi(true);
            return;
        case 12:
            if (apriCadenze) apriCadenze();
            return;
        case 13:
        case 14: {
            // Checked here as well as on the buttons, because this method can be called without a
            // click.
            if (bloccato() || s_.sistema.StatoCaricamentoSistema != 0) return;
            // Button 13 gives the state 1 and 14 the state 0. This can touch every number, so all
            // 90 cells are repainted instead of one.
            const EsitoMarcatura e = segnaTutti(s_, i == 13 ? 1 : 0);
            for (int n = 1; n <= 90; ++n) coloraCella(n);
            dopoMarcatura(e.colonneScartate);
            ricalcoloRichiesto_ = true;
            avviaRicalcolo();
            return;
        }
        case 15:
            attiva(cmd::HelpHelp);
            return;
        case 16:
            attiva(cmd::ArchivioImpostazioniRicerca);
            mostraFrequenzaNumeri();
            return;
        default:
            return;
    }
}

void ForecastWindow::mostraMidi(bool on) {
    // A minimized window is restored first, or the panel would open out of sight.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->isMinimized())
        sub->showNormal();
    midi_->setVisible(on);
    // The menu command is off while the panel is open, and comes back through the panel's chiusa
    // signal or when the window closes.
    if (QAction* a = main_.azione(cmd::UtilitaMusicaMidi)) a->setEnabled(!on);
    adattaAltezza();
}

void ForecastWindow::adattaAltezza() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->adjustSize();
        // With all panels closed the frame is also resized to the larger of its minimum and
        // preferred size, so it gives back the room the panels took. Outside an MDI area only the
        // window itself is adjusted.
        if (!fram_->isVisible() && !framFreq_->isVisible() && !midi_->isVisible())
            sub->resize(sub->minimumSizeHint().expandedTo(sub->sizeHint()));
    } else {
        adjustSize();
    }
}

// Rewrites columns 1 to 5 for the values 0 to 6. Column 0 was filled once in costruisci and is not
// touched.
void ForecastWindow::calcolaStatistichePronostico() {
    // A missing or damaged archive leaves the rows as they were; no message.
    auto draws = leggiArchivioLavoro(s_.dati);
    if (!draws) return;
    const auto t = statistichePronostico(*draws, s_.sistema.StatoNumeriPronostico);
    for (int k = 0; k <= 6; ++k) {
        const StatisticaUscite& v = t[static_cast<std::size_t>(k)];
        stats_->setText(k + 1, 1, q(testoNumero(v.Usciti)));
        stats_->setText(k + 1, 2, q(testoDueDecimali(v.Frequenza)));
        stats_->setText(k + 1, 3, q(testoNumero(v.Ritardo)));
        stats_->setText(k + 1, 4, q(testoNumero(v.RitMax)));
        stats_->setText(k + 1, 5, q(testoCiclo(v.Ciclo, kLarghezzaCicloPronostico)));
        // Reads the text set on the line before, so the two must stay in this order.
        coloraCiclo(stats_, k + 1, 5);
    }
}

// Fills one row for each number from 1 to 90. Unlike the forecast statistics, an archive that
// cannot be read is reported to the user, and the old rows remain.
void ForecastWindow::mostraFrequenzaNumeri() {
    std::string errore;
    auto draws = leggiArchivioLavoro(s_.dati, &errore);
    if (!draws) {
        Avviso(this, StileAvviso::Ok, "Frequenza Numeri:", {}, q(errore));
        return;
    }
    freq_->setFilling(true);
    const auto t = frequenzaNumeri(*draws);
    for (int n = 1; n <= 90; ++n) {
        const StatisticaUscite& v = t[static_cast<std::size_t>(n)];
        freq_->setText(n, 0, QString::number(n));
        freq_->setText(n, 1, q(testoNumero(v.Usciti)));
        freq_->setText(n, 2, q(testoDueDecimali(v.Frequenza)));
        freq_->setText(n, 3, q(testoNumero(v.Ritardo)));
        freq_->setText(n, 4, q(testoNumero(v.RitMax)));
        freq_->setText(n, 5, q(testoCiclo(v.Ciclo, kLarghezzaCicloPronostico)));
        coloraCiclo(freq_, n, 5);
    }
    // The rows are in number order again, so the remembered sort directions no longer apply.
    ordineFrequenza_.fill(false);
    freq_->setFilling(false);
}

// Each column remembers its own direction. The first click on a heading passes true to the sort,
// the second false, and refilling the table starts again from true.
void ForecastWindow::ordinaFrequenza(int col) {
    if (col < 0 || col >= 6) return;
    // A reference, so the change at the end is kept for the next click.
    bool& asc = ordineFrequenza_[static_cast<std::size_t>(col)];
    freq_->sortNumeric(col, !asc);
    asc = !asc;
}

// Carries out F2 to F12. Commands run through eseguiComando check their button first; those run
// through attiva rely on the menu action, which does nothing while disabled.
void ForecastWindow::tastoFunzione(int key) {
    switch (key) {
        case Qt::Key_F2:
            // Closing waits for the event loop, because this runs inside an event filter that is
            // still handling the key.
            QTimer::singleShot(0, &main_, [m = &main_] { m->close(); });
            break;
        case Qt::Key_F3:
            if (cmd_[3]->isEnabled()) eseguiComando(3);
            break;
        case Qt::Key_F4:
            if (cmd_[5]->isEnabled()) eseguiComando(5);
            break;
        case Qt::Key_F5:
            if (cmd_[0]->isEnabled()) eseguiComando(0);
            break;
        case Qt::Key_F6:
            // The columns window; unlike the menu, no column forecast after it.
            if (apriColonneSulVideo) {
                if (QAction* a = main_.azione(cmd::AnalizzaColonneSulVideo); a && a->isEnabled())
                    apriColonneSulVideo();
            } else {
                attiva(cmd::AnalizzaColonneSulVideo);
            }
            break;
        case Qt::Key_F7:
            attiva(cmd::AnalizzaSpoglio);
            break;
        case Qt::Key_F8:
            attiva(cmd::StampaSchedine);
            break;
        case Qt::Key_F9:
            attiva(cmd::ArchivioAggiornamento);
            break;
        case Qt::Key_F10:
            attiva(cmd::CondizioniLivello);
            break;
        case Qt::Key_F11:
            attiva(cmd::ElaborazioneCondizioniUno);
            break;
        case Qt::Key_F12:
            apriCruciverbaSolo();
            break;
        default:
            break;
    }
}

// Installed on the application, so it sees the events of all its objects, and each branch must
// first check whose event it is.
bool ForecastWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == &main_ && e->type() == QEvent::Close) {
        // Shutdown: the main window closes its children next; allow it for
        // this round only (a cancelled shutdown keeps the window permanent).
        chiusuraConsentita_ = true;
        QTimer::singleShot(0, this, [this] { chiusuraConsentita_ = false; });
        return false;
    }
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        // Keys count only when they go to this window or to a widget inside it; elsewhere the menu
        // shortcuts keep working.
        const bool mine = w && (w == this || isAncestorOf(w));
        if (mine && k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F12 &&
            k->modifiers() == Qt::NoModifier) {
            e->accept();  // the window's own table wins over the menu shortcuts
            // The command runs on release and not on press. Automatic repeats are left out, so
            // holding F5 down starts one run.
            if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat()) tastoFunzione(k->key());
            // The release is consumed. The override event is only marked as accepted, which makes
            // Qt send the key as a normal press instead of firing a shortcut.
            return e->type() == QEvent::KeyRelease;
        }
    }
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35) return false;
        const QString t = k->text();
        if (t.isEmpty() && k->key() != Qt::Key_Backspace) return false;  // arrows move as usual
        // With the grid disabled the key is swallowed, so it neither marks nor moves.
        if (!grid_->isEnabled()) return true;
        // Backspace is turned into its control character by hand, as its text may be empty. For
        // other keys the first full code point is used.
        const char32_t ch = k->key() == Qt::Key_Backspace ? U'\b' : t.toUcs4().value(0);
        const int code = azioneDaTasto(ch);
        // A negative code means the key has no action, yet the cursor still moves on below.
        if (code >= 0) marca(code);
        int r = grid_->currentRow(), c = grid_->currentColumn();
        // Without a current cell 0 is passed. The result is turned back into a cell as in
        // coloraCella: 48 becomes row 4, column 7.
        const int n = numeroSeguente(r >= 0 && c >= 0 ? 10 * r + c + 1 : 0);
        grid_->setCurrentCell((n - 1) / 10, (n - 1) % 10);
        ricalcoloRichiesto_ = true;
        avviaRicalcolo();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Closing is refused unless the event filter has just seen the main window close. The position is
// saved while the frame still exists, then the music and any run are stopped. The run is only
// asked to stop here; the destructor waits for it.
void ForecastWindow::closeEvent(QCloseEvent* e) {
    if (!chiusuraConsentita_) {
        e->ignore();  // the forecast window lives as long as the program
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        salvaPosizione(sub, s_.impostazioni, 5);
    if (QAction* a = main_.azione(cmd::UtilitaMusicaMidi)) a->setEnabled(true);
    midi_->ferma();
    ricalcolo_->interrompi();
    e->accept();
}

}  // namespace klb::gui
