/*
 * Builds the widgets of the win distribution dialog and stacks them: a strip with help, progress
 * and command buttons, the win grid below it, and the capogiochi switch at the bottom. Every
 * widget ends up a child of the window or of a frame in it, so Qt deletes them with the window and
 * the form's pointers own nothing. No signal is connected here, and the progress frame and the
 * switch start hidden until the window shows them.
 */
#include "gui/analysis/DistribuzioneVinciteWindowForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/analysis/win_distribution.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {

// Pixels at 15 twips each: 10140 / 15 = 676 and 5895 / 15 = 393.
constexpr int kLarghezza = 676;      // 10140 twips
constexpr int kAltezzaMinima = 393;  // 5895 twips

}  // namespace

// Call it once, on a window that has no layout yet, since it installs its own. The width is fixed;
// extra height goes to the grid, which is added with stretch 1.
void DistribuzioneVinciteWindowForm::setupUi(QWidget* window) {
    window->setObjectName("Comfronto2");
    window->setWindowTitle("Distribuzione vincite:");
    window->setFixedWidth(kLarghezza);
    window->setMinimumHeight(kAltezzaMinima);
    window->resize(kLarghezza, 520);
    auto* main = new QVBoxLayout(window);

    auto* frame2 = new QGroupBox("Distribuzione vincite", window);
    frame2->setObjectName("Frame2");
    auto* f2 = new QVBoxLayout(frame2);
    auto* striscia = new QHBoxLayout;
    f2->addLayout(striscia);

    help = new QPushButton(frame2);
    help->setObjectName("ImageHelp");
    help->setIcon(window->style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip(" Help ");
    help->setFlat(true);
    // In a dialog, Return can press an auto-default button; this keeps it from doing so here and
    // on the commands below.
    help->setAutoDefault(false);
    striscia->addWidget(help);
    striscia->addStretch(1);

    // The progress display, left of the buttons; shown while a run lasts.
    frame1 = new QGroupBox(frame2);
    frame1->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1);
    f1->setContentsMargins(4, 2, 4, 2);
    barra = new QProgressBar(frame1);
    barra->setObjectName("PictCalcolo");
    barra->setRange(0, 1000);
    barra->setTextVisible(false);
    barra->setFixedSize(147, 14);  // the 2205-twip track
    barra->setStyleSheet("QProgressBar { background: rgb(0,128,128); }");
    f1->addWidget(barra);
    auto* sotto = new QHBoxLayout;
    stadio = new QLabel(frame1);
    stadio->setObjectName("Label1");
    tempo = new QLabel(frame1);
    tempo->setObjectName("Tempo");
    sotto->addWidget(stadio);
    sotto->addStretch(1);
    sotto->addWidget(tempo);
    f1->addLayout(sotto);
    frame1->setVisible(false);
    striscia->addWidget(frame1);

    struct Bottone {
        int indice;
        const char* suggerimento;
        QStyle::StandardPixmap icona;
    };
    // The rows give the order on screen, left to right, while indice gives the slot in comandi and
    // the number in the object name. Avvia stands fourth in the strip but lands in comandi[1] as
    // ComandiF1. No row has index 4, so comandi[4] stays null and must not be dereferenced.
    const Bottone bottoni[] = {
        {EsportaExcel, "Exporta in Excel", QStyle::SP_DialogSaveButton},
        {SalvaTxt, " Salva in TXT ", QStyle::SP_FileIcon},
        {Stampa, "Anteprima di Stampa", QStyle::SP_FileDialogContentsView},
        {Avvia, "  Avvia Calcolo  ", QStyle::SP_MediaPlay},
        {Chiudi, " Chiudi ", QStyle::SP_DialogCloseButton},
    };
    for (const Bottone& b : bottoni) {
        auto* p = new QPushButton(frame2);
        p->setObjectName(QString("ComandiF%1").arg(b.indice));
        p->setToolTip(b.suggerimento);
        p->setIcon(window->style()->standardIcon(b.icona));
        p->setIconSize({28, 28});
        p->setFixedSize(41, 41);  // 615 twips
        p->setAutoDefault(false);
        comandi[static_cast<std::size_t>(b.indice)] = p;
        striscia->addWidget(p);
    }

    griglia = new GridWidget(1, 8, frame2);
    griglia->setObjectName("MSFlexGrid2");
    grigliaSemplice(griglia);
    griglia->setFixedRows(1);
    griglia->setFixedCols(1);
    // One width in twips for each of the eight columns; they add up to 8740, about 582 pixels,
    // which leaves room in the 676 pixel window.
    static const int larghezze[] = {950, 870, 1070, 1070, 1200, 1300, 1300, 980};
    const auto& titoli = analysis::titoliVincite();
    for (int c = 0; c < 8; ++c) {
        griglia->setColumnWidthTwips(c, larghezze[c]);
        griglia->setColumnAlignment(c,
                                    (c == 7 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        griglia->setText(0, c, QString::fromStdString(titoli[static_cast<std::size_t>(c)]));
    }
    griglia->setRowHeightTwips(0, 400);
    griglia->setWordWrap(true);
    // Fits the row to the titles, so it comes after their text, the column widths and word wrap
    // are set.
    griglia->fitWrappedRow(0, 2);  // "Numeri Indovinati" on two lines
    f2->addWidget(griglia, 1);
    main->addWidget(frame2, 1);

    auto* frame3 = new QWidget(window);
    frame3->setObjectName("Frame3");
    auto* f3 = new QHBoxLayout(frame3);
    f3->setContentsMargins(0, 0, 0, 0);
    check = new QCheckBox("Confronta il sistema con i capogiochi", frame3);
    check->setObjectName("Check1");
    check->setStyleSheet("QCheckBox { background: rgb(255,192,192); }");
    check->setVisible(false);
    f3->addWidget(check);
    f3->addStretch(1);
    main->addWidget(frame3);
}

}  // namespace klb::gui
