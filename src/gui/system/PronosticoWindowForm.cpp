/*
 * Builds every widget of the forecast window and lays it out, with no signal connected here: the
 * pointers left in the form are what the window's behaviour works on. `setupUi` first makes the
 * number grid and all the buttons, then places the buttons in the frames, so a button has to exist
 * before any later block refers to it. Buttons and counters are found by enum index, never by
 * position in a table. Qt's parent links own the widgets, and adding one to the layout of a group
 * box or frame moves it under that parent. Several buttons and panels start hidden and take no
 * room until something shows them.
 */
#include "gui/system/PronosticoWindowForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {

// Draws a small 3 x 3 board, red cells for "all in play" and pale ones for "all cleared". The step
// is 6 and each rectangle 5 wide, but a one-pixel outline adds a pixel: the last cell starts at 12
// and ends at 17, the last pixel of an 18-pixel icon.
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

// The number in focus keeps its own colour (red in play, yellow fixed): the
// focus is a frame around it, never a fill over it.
class CorniceFuoco : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class paints the cell as if it had no focus, then the frame goes on top. Drawing
    // the frame first would let the cell's background cover it.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyleOptionViewItem v(o);
        const bool fuoco = v.state & QStyle::State_HasFocus;
        // Cleared on the copy only, since the option passed in is const; `fuoco` has already kept
        // the answer for the frame.
        v.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(p, v, i);
        if (!fuoco) return;
        // The view hands the same painter on to the next cells, so pen and brush must be put back.
        p->save();
        QPen pen(QColor(0x00, 0x00, 0xa0), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        // A 2-pixel pen straddles its line. Moving the rectangle in by 1 on each side keeps the
        // whole stroke inside the cell, so repainting this cell alone also erases it.
        p->drawRect(QRectF(v.rect).adjusted(1, 1, -1, -1));
        p->restore();
    }
};

// Makes the value box of one counter, empty until the window writes to it. The text colour is
// forced to black because the background is a fixed light tint, which a dark desktop theme would
// otherwise pair with light text.
QLabel* valore(QWidget* parent, const QColor& back, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Without this a label leaves its background unpainted and the `Window` colour set below would
    // not show.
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

}  // namespace

// To be called once, on a window that has no layout yet: the last step installs one. Every pointer
// in the form is null before this call, and the code here uses them without checking.
void PronosticoWindowForm::setupUi(QWidget* window) {
    // --- the grid of the 90 numbers ---
    frame1 = new QGroupBox("Pronostico:", window);
    frame1->setObjectName("Frame1");
    griglia = new GridWidget(9, 10, frame1);
    griglia->setObjectName("MSFlexGrid3");
    griglia->setCurrentFollowsMouse(true);
    griglia->setShowGrid(true);
    griglia->setFocusPolicy(Qt::StrongFocus);
    // No scroll bars are needed because the grid is later fixed at the exact size of its cells;
    // without that size the outer numbers would be out of reach by mouse wheel or bar.
    griglia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia->setSelectionMode(QAbstractItemView::NoSelection);
    griglia->setStyleSheet(
        "QTableWidget { background: palette(button); gridline-color: #808080; }");
    griglia->setItemDelegate(new CorniceFuoco(griglia));
    QFont gf = griglia->font();
    gf.setPointSize(gf.pointSize() + 1);
    gf.setBold(true);
    griglia->setFont(gf);
    for (int c = 0; c < 10; ++c) {
        griglia->setColumnWidthTwips(c, 480);
        griglia->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) griglia->setRowHeightTwips(r, 420);
    // Ten numbers to a row, counted from 1: row 0, column 0 holds 1, row 4, column 6 holds 47, and
    // row 8, column 9 holds 90. Going back, number n sits at row (n - 1) / 10, column (n - 1) %
    // 10.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) griglia->setText(r, c, QString::number(10 * r + c + 1));
    // The widths and heights were given in twips and are read back here in pixels, so this must
    // follow the sizing above. The frame counts twice, once for each side.
    int gw = 2 * griglia->frameWidth(), gh = 2 * griglia->frameWidth();
    for (int c = 0; c < 10; ++c) gw += griglia->columnWidth(c);
    for (int r = 0; r < 9; ++r) gh += griglia->rowHeight(r);
    griglia->setFixedSize(gw, gh);

    // Fills all 17 slots, including the buttons that stay hidden, so `comando` gives a real button
    // for every index.
    for (int i = 0; i < kNumComandi; ++i) {
        auto* b = new QPushButton(window);
        b->setObjectName(QString("CalcSviluppo%1").arg(i));
        // Reached by Tab only: a click on a command does not take the keyboard focus away from the
        // grid.
        b->setFocusPolicy(Qt::TabFocus);
        comandi[static_cast<std::size_t>(i)] = b;
    }
    struct Btn {
        ComandoPronostico i;
        const char* caption;
        const char* tip;
    };
    // Each row names its button, so rows can be reordered freely. An index left out would give a
    // button with no caption and no tip.
    const Btn btns[] = {
        {kSviluppa, "Sviluppa", " Sviluppa Le Colonne  "},
        {kRidottoPersonale, "Ridotto personale", " Inserisci ridotto personale "},
        {kInterrompi, "Interrompi", " Interrompi Elaborazione "},
        {kApri, "Apri", " Apri "},
        {kImpostaSistema, "Imposta sistema", " Imposta sistema "},
        {kRidottiImmediati, "Ridotti Immediati", "  Ridotti Immediati  "},
        {kStatistichePronostico, "St.S", " Statistiche sul pronostico "},
        {kCruciverba, "Cruciverba", "Cruciverba"},
        {kPronosticoStatistico, "Pronostico statistico", " Pronostico statistico + casuale "},
        {kSequele, "Sequele", " Sequele sul sistema "},
        {kStatisticheArchivio, "St.A", " Statistiche sull'archivio  "},
        {kMusicaMidi, "Musica Midi", " Statistiche sull'archivio  "},
        {kCadenze, "Cadenze", " Statistiche sull'archivio  "},
        {kTuttiInGioco, "", " Tutti i numeri in gioco "},
        {kCancellaTutti, "", " Cancella tutti i numeri "},
        {kNonSiSente, "", "  Non si Sente ? "},
        {kRicerca, "Ricerca", "  Impostazione di ricerca dell'archivio  "},
    };
    for (const Btn& b : btns) {
        comando(b.i)->setText(b.caption);
        comando(b.i)->setToolTip(b.tip);
    }
    // These two have empty captions, so the icon is all that tells them apart.
    comando(kTuttiInGioco)->setIcon(iconaTutti(true));
    comando(kCancellaTutti)->setIcon(iconaTutti(false));
    for (ComandoPronostico i : {kTuttiInGioco, kCancellaTutti}) comando(i)->setFixedSize(26, 26);
    // A widget hidden explicitly stays hidden when its parent is shown. These four appear only if
    // something calls `show` on them.
    comando(kNonSiSente)->hide();  // the music panel has its own
    comando(kInterrompi)->hide();
    comando(kSequele)->hide();
    comando(kRicerca)->hide();
    {
        QPalette pal = comando(kInterrompi)->palette();
        pal.setColor(QPalette::Button, QColor(255, 160, 160));
        comando(kInterrompi)->setPalette(pal);
    }

    auto* gridRow = new QHBoxLayout;
    auto* allButtons = new QVBoxLayout;
    // The stretch comes first and pushes both square buttons down to the foot of the grid.
    allButtons->addStretch(1);
    allButtons->addWidget(comando(kCancellaTutti));
    allButtons->addWidget(comando(kTuttiInGioco));
    gridRow->addLayout(allButtons);
    gridRow->addWidget(griglia);
    auto* f1lay = new QVBoxLayout(frame1);
    f1lay->addLayout(gridRow);

    // --- the counters ---
    auto* frame2 = new QFrame(window);
    frame2->setObjectName("Frame2_0");
    frame2->setFrameShape(QFrame::StyledPanel);
    auto* cg = new QGridLayout(frame2);
    cg->setVerticalSpacing(3);
    struct Cnt {
        ContatorePronostico labba;
        const char* caption;
        QColor back;
        const char* tip;
    };
    // The order here is the order on screen, not that of the enum; `labba` links each line to its
    // index. "Gar." must come directly before "Su.", which joins the line it opened. The eleven
    // entries fill ten lines: seven on rows 0 to 6, the shared one on row 7, the last two on rows
    // 8 and 9.
    const Cnt cnts[] = {
        {kInGioco, "In gioco", kPesca, nullptr},
        {kCapogiochi, "Capogiochi:", kPesca, nullptr},
        {kIntegrali, "Col.  integrali", kCeleste, nullptr},
        {kCondizionate, "Col. condizionate", kPesca, nullptr},
        {kRidotte, "Col. ridotte", kVerdino, nullptr},
        {kEliminate, "Col. Eliminate", kCeleste, nullptr},
        {kCosto, "Lire, Euro", kPesca, nullptr},
        {kGaranzia, "Gar.", kVerdino, nullptr},
        {kSu, "Su.", kVerdino, nullptr},
        {kFattoreRiduzione, "Fatt. Riduz.", kCeleste,
         "  Numero di colonne scartate per ogni una Accettata  "},
        {kRappresentate, "Col. Rappr.", kCeleste,
         "  Numero di colonne rappresentate sul sistema ridotto  "},
    };
    int row = 0;
    for (const Cnt& c : cnts) {
        auto* cap = new QLabel(c.caption, frame2);
        if (c.tip) cap->setToolTip(c.tip);
        // The temporary byte array behind `constData` lives until the call returns, which is
        // enough because the object name keeps its own copy.
        QLabel* v =
            valore(frame2, c.back,
                   QString("Labba%1").arg(static_cast<int>(c.labba)).toLatin1().constData());
        labba[static_cast<std::size_t>(c.labba)] = v;
        if (c.labba == kGaranzia || c.labba == kSu) {
            // "Gar." and "Su." share a line: t points if m.
            if (c.labba == kGaranzia) {
                // `row` is not advanced here, so that the next entry, "Su.", finds this nested
                // layout at the same row.
                auto* pair = new QHBoxLayout;
                pair->addWidget(v);
                cg->addWidget(cap, row, 0);
                cg->addLayout(pair, row, 1);
                continue;
            }
            // Relies on the "Gar." entry just before: with any other order the cell is empty or
            // holds a plain label, and there is no layout to add to.
            auto* pair = qobject_cast<QHBoxLayout*>(cg->itemAtPosition(row, 1)->layout());
            v->setMinimumWidth(40);
            // Both boxes drop from the usual minimum of 90 to 40, so that two values and a caption
            // fit in the column without widening it.
            contatore(kGaranzia)->setMinimumWidth(40);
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
    auto* frame3 = new QFrame(window);
    frame3->setObjectName("Frame2_2");
    frame3->setFrameShape(QFrame::StyledPanel);
    auto* bg = new QGridLayout(frame3);
    // The buttons were created as children of the window; adding them here makes them children of
    // `frame3`.
    bg->addWidget(comando(kSviluppa), 0, 0);
    bg->addWidget(comando(kImpostaSistema), 0, 1);
    bg->addWidget(comando(kPronosticoStatistico), 1, 0);
    // Shares a cell with the statistical forecast button, as "Sequele" does with "Apri" below.
    // This works because one of each pair is hidden at the start: with both visible they would lie
    // on top of each other, so showing one means hiding the other.
    bg->addWidget(comando(kInterrompi), 1, 0);
    bg->addWidget(comando(kApri), 1, 1);
    bg->addWidget(comando(kSequele), 1, 1);
    bg->addWidget(comando(kRidottoPersonale), 2, 0);
    bg->addWidget(comando(kRidottiImmediati), 2, 1);
    bg->addWidget(comando(kCruciverba), 3, 1);
    {
        QFont f = comando(kSviluppa)->font();
        f.setBold(true);
        comando(kSviluppa)->setFont(f);
        comando(kSviluppa)->setDefault(true);
    }

    // --- lock, SuperStar, contest, progress ---
    blocca = new QPushButton("Blocca", window);
    blocca->setObjectName("ComRossoNero");
    blocca->setToolTip("  Blocca Pronostico  ");
    blocca->setAutoFillBackground(true);
    checkSuperStar = new QCheckBox("Gioca SuperStar", window);
    checkSuperStar->setObjectName("CheckItaEst");
    commSuperStar = new QPushButton("SuperStar", window);
    commSuperStar->setObjectName("CommSuperStar");
    commSuperStar->hide();
    labRicalcolo = new QLabel("Rielaborazione Sistema:", window);
    labRicalcolo->setObjectName("LabRicalcolo");
    labRicalcolo->setStyleSheet("color: #c00000; font-weight: bold;");
    labRicalcolo->hide();
    labConcorso = new QLabel(window);
    labConcorso->setObjectName("LabNumConcorso");
    pictCalcolo = new QProgressBar(window);
    pictCalcolo->setObjectName("PictCalcolo");
    // Progress is counted in thousandths: a run a quarter done is 250, not 25.
    pictCalcolo->setRange(0, 1000);
    pictCalcolo->setValue(0);
    pictCalcolo->setTextVisible(false);
    pictCalcolo->setFixedHeight(14);
    pictCalcolo->setStyleSheet(
        "QProgressBar { background: #008080; border: 1px solid #606060; }"
        "QProgressBar::chunk { background: #40ff40; }");
    pictCalcolo->hide();
    tempoStimato = new QLabel("0.0.0.0", window);
    tempoStimato->setObjectName("TempoCalcolo2");
    tempoTrascorso = new QLabel("0.0.0.0", window);
    tempoTrascorso->setObjectName("TempoCalcolo3");

    auto* right = new QVBoxLayout;
    right->addWidget(frame2);
    right->addWidget(frame3);
    auto* lockRow = new QHBoxLayout;
    lockRow->addWidget(blocca);
    lockRow->addWidget(checkSuperStar);
    lockRow->addWidget(commSuperStar);
    lockRow->addStretch(1);
    right->addLayout(lockRow);
    right->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(frame1);
    auto* small = new QHBoxLayout;
    small->addWidget(comando(kCadenze));
    small->addWidget(comando(kStatistichePronostico));
    small->addWidget(comando(kStatisticheArchivio));
    small->addWidget(comando(kMusicaMidi));
    small->addStretch(1);
    for (ComandoPronostico i :
         {kStatistichePronostico, kStatisticheArchivio, kCadenze, kMusicaMidi})
        comando(i)->setMaximumHeight(24);
    left->addLayout(small);
    auto* conc = new QHBoxLayout;
    conc->addWidget(new QLabel("Concorso N.", window));
    conc->addWidget(labConcorso);
    conc->addStretch(1);
    // Placed after the stretch, so it sits at the right edge, and while hidden it leaves the
    // contest number where it is.
    conc->addWidget(labRicalcolo);
    left->addLayout(conc);
    auto* times = new QHBoxLayout;
    times->addWidget(new QLabel("Tempo Stimato:", window));
    times->addWidget(tempoStimato);
    times->addSpacing(12);
    times->addWidget(new QLabel("Tempo Trascorso:", window));
    times->addWidget(tempoTrascorso);
    times->addStretch(1);
    left->addLayout(times);
    left->addWidget(pictCalcolo);
    left->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);

    // --- statistics panels ---
    fram = new QGroupBox("Statistiche sul Pronostico:", window);
    fram->setObjectName("Fram");
    // One heading row and seven value rows: value k goes to row k + 1, so "3 =" is on row 4.
    statistiche = new GridWidget(8, 6, fram);
    statistiche->setObjectName("MSFLStatistiche");
    statistiche->setFixedRows(1);
    statistiche->setFixedCols(1);
    {
        const char* heads[] = {"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
        const int widths[] = {540, 700, 850, 650, 650, 490};
        for (int c = 0; c < 6; ++c) {
            statistiche->setColumnWidthTwips(c, widths[c] + 80);
            if (c < 5) statistiche->setColumnAlignment(c, Qt::AlignCenter);
            statistiche->setText(0, c, heads[c]);
        }
        for (int k = 0; k <= 6; ++k) {
            statistiche->setText(k + 1, 0, QString("%1 =").arg(k));
            statistiche->setRowHeightTwips(k + 1, 270);
        }
        statistiche->setRowHeightTwips(0, 270);
        // Has to come before the sums below, which read the column widths as they finally stand.
        statistiche->widenColumnsToText();
        int w = 2 * statistiche->frameWidth(), h = 2 * statistiche->frameWidth();
        for (int c = 0; c < 6; ++c) w += statistiche->columnWidth(c);
        for (int r = 0; r < 8; ++r) h += statistiche->rowHeight(r);
        // Fixed at the full size of its eight rows, so this table shows everything without
        // scrolling.
        statistiche->setFixedSize(w, h);
    }
    (new QVBoxLayout(fram))->addWidget(statistiche);
    fram->hide();

    framFrequenza = new QGroupBox("Frequenza Numeri:", window);
    framFrequenza->setObjectName("FramFrequenza");
    // A heading row and 90 rows under it.
    frequenza = new GridWidget(91, 6, framFrequenza);
    frequenza->setObjectName("MSFrequenza");
    frequenza->setFixedRows(1);
    {
        const char* heads[] = {"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
        const int widths[] = {350, 600, 850, 650, 650, 520};
        for (int c = 0; c < 6; ++c) {
            frequenza->setColumnWidthTwips(c, widths[c] + 80);
            frequenza->setColumnAlignment(c, Qt::AlignCenter);
            frequenza->setText(0, c, heads[c]);
        }
        for (int r = 0; r <= 90; ++r) frequenza->setRowHeightTwips(r, 240);
        frequenza->widenColumnsToText();
        // Only the width is fixed, with 20 pixels to spare. The height has just a minimum, so the
        // 91 rows scroll and the table grows with the window.
        int w = 2 * frequenza->frameWidth() + 20;
        for (int c = 0; c < 6; ++c) w += frequenza->columnWidth(c);
        frequenza->setFixedWidth(w);
        frequenza->setMinimumHeight(200);
    }
    auto* ffl = new QHBoxLayout(framFrequenza);
    ffl->addWidget(frequenza);
    // Hidden separately from the panel it sits in: showing `framFrequenza` does not bring this
    // button up.
    ffl->addWidget(comando(kRicerca), 0, Qt::AlignBottom);
    framFrequenza->hide();

    // Kept in the form, not in a local, because the window still adds a panel to it after this
    // function.
    pannelli = new QHBoxLayout;
    pannelli->addWidget(fram);
    pannelli->addWidget(framFrequenza, 1);

    auto* lay = new QVBoxLayout(window);
    lay->addLayout(top);
    // The stretch gives spare height to the panels' row rather than to the grid and counters
    // above.
    lay->addLayout(pannelli, 1);
}

}  // namespace klb::gui
