/*
 * Builds the widgets of the crossword check: board, commands and class totals on the left, grid
 * and win indicators on the right, line table and description below. setupUi() gives each widget a
 * Qt parent, so it is deleted with the window, and keeps the pointers the window works through.
 * Apart from handing over the board's click callback it connects nothing itself.
 */
#include "gui/crossword/CruciverbaSpoglioWindowForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/GridWidget.h"
#include "gui/crossword/CruciverbaSpoglioWindow.h"

namespace klb::gui {

namespace {

// In class order, with 5+ ahead of 6: row k of the totals and indicator k both stand for class k,
// and mostraTotali() relies on it.
const char* const kClassi[] = {"0 =", "1 =", "2 =", "3 =", "4 =", "5 =", "5+=", "6 ="};
const char* const kIndicatori[] = {"0", "1", "2", "3", "4", "5", "5+", "6"};

}  // namespace

// Classes 0 to 2 have no column here. The last two, line and section, have blank headings.
const char* const CruciverbaSpoglioWindowForm::kIntestazione[7] = {
    "Punti 3", "Punti 4", "Punti 5", "Punti 5+", "Punti 6", "", ""};

void CruciverbaSpoglioWindowForm::setupUi(QWidget* window,
                                          std::function<void(int, int, int)> clic) {
    using W = CruciverbaSpoglioWindow;
    window->setObjectName("CruciverbaSpoglio");
    window->setWindowTitle("Spoglio Cruciverba:");
    auto* main = new QVBoxLayout(window);
    auto* alto = new QHBoxLayout;
    main->addLayout(alto);

    auto* sinistra = new QVBoxLayout;
    alto->addLayout(sinistra);
    board = creaTabelloneSpoglio(window, std::move(clic));
    sinistra->addWidget(board);

    auto* comandi = new QHBoxLayout;
    sinistra->addLayout(comandi);
    auto* frame = new QWidget(window);
    frame->setObjectName("FramSpoglio");
    auto* fl = new QGridLayout(frame);
    fl->setContentsMargins(0, 0, 0, 0);
    // Index, tip, icon and grid place of the buttons with a picture; the random draw's button
    // shows text and is built apart.
    struct Def {
        int indice;
        const char* suggerimento;
        QStyle::StandardPixmap icona;
        int riga, col;
    } defs[] = {
        {W::Cancella, " Cancella colonna ", QStyle::SP_DialogResetButton, 1, 0},
        {W::Inizia, " Inizia spoglio ", QStyle::SP_MediaPlay, 1, 1},
        {W::Interrompi, " Interrompi lo spoglio ", QStyle::SP_MediaStop, 1, 2},
        {W::Esci, "", QStyle::SP_DialogCloseButton, 3, 2},
    };
    for (const Def& d : defs) {
        QToolButton* b = bottoneImmagine(frame, "", d.suggerimento, d.icona);
        b->setObjectName(QString("SpoglioVai%1").arg(d.indice));
        // Filed under the button's own number, by which the window connects it and looks it up.
        bottoni[static_cast<std::size_t>(d.indice)] = b;
        fl->addWidget(b, d.riga, d.col);
    }
    auto* prova = new QToolButton(frame);
    prova->setObjectName("SpoglioVai8");
    prova->setText("< P >");
    prova->setToolTip(" Inserisci Sei Numeri A Pronostico ");
    bottoni[W::Prova] = prova;
    fl->addWidget(prova, 0, 0);
    hScroll2 = new QScrollBar(Qt::Horizontal, frame);
    hScroll2->setObjectName("HScroll2");
    // The same limits the window puts on the stored points; the bar stands at 1 until the window
    // sets them.
    hScroll2->setRange(1, 6);
    hScroll2->setMinimumWidth(80);
    label3 = new QLabel(frame);
    label3->setObjectName("Label3");
    fl->addWidget(hScroll2, 0, 1);
    fl->addWidget(label3, 0, 2);
    hScroll1 = new QScrollBar(Qt::Horizontal, frame);
    hScroll1->setObjectName("HScroll1");
    // The window divides by 10000, so the right end means 0.9999.
    hScroll1->setRange(0, 9999);
    hScroll1->setMinimumWidth(120);
    // Matches the bar's starting value, which raises no signal of its own.
    labe = new QLabel("0", frame);
    labe->setObjectName("Labe");
    fl->addWidget(new QLabel("Rallenta Spoglio:", frame), 2, 0);
    fl->addWidget(hScroll1, 2, 1);
    fl->addWidget(labe, 2, 2);
    comandi->addWidget(frame);

    punti = new GridWidget(8, 2, window);
    punti->setObjectName("MSPunti");
    grigliaSemplice(punti);
    for (int r = 0; r < 8; ++r) {
        punti->setRowHeight(r, 24);
        punti->setText(r, 0, kClassi[r]);
        const QColor fondo = r % 2 ? QColor(255, 192, 192) : QColor(255, 224, 192);
        punti->setCellBackground(r, 0, fondo);
        punti->setCellBackground(r, 1, fondo);
    }
    punti->setColumnWidth(0, 36);
    punti->setColumnWidth(1, 80);
    // Fixed to its contents with 4 pixels to spare each way: 120 wide and 196 high.
    punti->setFixedSize(36 + 80 + 4, 8 * 24 + 4);
    comandi->addWidget(punti);

    auto* destra = new QVBoxLayout;
    alto->addLayout(destra, 1);
    // A single cell to begin with; mostraCruciverba() gives it the scheme's size.
    cruc = new GridWidget(1, 1, window);
    cruc->setObjectName("MsCruc");
    grigliaSemplice(cruc);
    cruc->setMinimumSize(420, 400);
    destra->addWidget(cruc, 1);
    auto* indicatori = new QHBoxLayout;
    for (int k = 0; k < 8; ++k) {
        auto* l = new QLabel(kIndicatori[k], window);
        l->setObjectName(QString("Image1_%1").arg(k));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(36);
        // From k = 5 on, that is 5, 5+ and 6, the indicators are gold.
        l->setStyleSheet(k >= 5 ? "background:#ffd700;font-weight:bold;border:1px solid #806000"
                                : "background:#c0e0ff;border:1px solid #406080");
        l->setVisible(false);
        image1[static_cast<std::size_t>(k)] = l;
        indicatori->addWidget(l);
    }
    indicatori->addStretch();
    destra->addLayout(indicatori);

    auto* basso = new QHBoxLayout;
    main->addLayout(basso, 1);
    punT = new GridWidget(1, 7, window);
    punT->setObjectName("MSFPunT");
    grigliaSemplice(punT);
    // The headings stay in place while the lines scroll.
    punT->setFixedRows(1);
    for (int c = 0; c < 7; ++c) {
        punT->setText(0, c, kIntestazione[c]);
        punT->setColumnAlignment(c, Qt::AlignCenter);
        // A twip is 1/1440 inch: at 96 dots per inch 630 is 42 pixels and 660 is 44, so the seven
        // columns take 296 of the 322 pixels set below.
        punT->setColumnWidthTwips(c, c == 3 ? 660 : 630);
    }
    punT->setMinimumWidth(7 * 46);
    basso->addWidget(punT);
    auto* descr = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        label2[static_cast<std::size_t>(i)] = new QLabel(window);
        label2[static_cast<std::size_t>(i)]->setObjectName(QString("Label2_%1").arg(i));
        descr->addWidget(label2[static_cast<std::size_t>(i)]);
    }
    descr->addStretch();
    basso->addLayout(descr, 1);

    bottoni[W::Interrompi]->setEnabled(true);
    window->resize(900, 680);
}

}  // namespace klb::gui
