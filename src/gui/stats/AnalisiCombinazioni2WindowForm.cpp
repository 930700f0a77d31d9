/*
 * Builds the widget tree of the window in one pass and keeps pointers in the struct's fields for
 * the code that drives it. Nothing is connected to a signal here, so buttons and tabs stay without
 * effect until their owner connects them. Column widths go into the grids in twips and are read
 * back in pixels, so the caption buttons and the fixed sizes follow the real columns. Widgets hang
 * on the window or on one of its frames through Qt's parent links, and the struct itself deletes
 * nothing.
 */
#include "gui/stats/AnalisiCombinazioni2WindowForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/twips.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/LargeGrid.h"
#include "gui/common/WidgetBuilders.h"

namespace klb::gui {

// Needs a live window without a layout of its own, because the first line installs one on it. The
// fields are plain pointers that are null before this call; a second call would put new widgets in
// them while the first set stayed on the window.
void AnalisiCombinazioni2WindowForm::setupUi(QWidget* window) {
    auto* corpo = new QHBoxLayout(window);
    corpo->setContentsMargins(4, 4, 4, 4);
    corpo->setSpacing(4);
    // Left: tabs, sort buttons, the list.
    auto* sinistra = new QVBoxLayout;
    problema = new QLabel(window);
    problema->setObjectName("LabelSelezione");
    problema->setStyleSheet("color: rgb(255,0,0); font-weight: bold");
    problema->setWordWrap(true);
    // A hidden widget takes no room in a Qt layout, so the tabs move down only while the message
    // is shown. The same holds for the wait label under the list and for the stop button.
    problema->hide();
    sinistra->addWidget(problema);
    schede = new QTabBar(window);
    schede->setObjectName("TabStrip1");
    // The order of the captions fixes the tab index: 0 for "Ambata" up to 4 for "Cinquina".
    for (const char* t : {"Ambata", "Ambo", "Terno", "Quaterna", "Cinquina"}) schede->addTab(t);
    sinistra->addWidget(schede);
    auto* bottoni = new QHBoxLayout;
    bottoni->setSpacing(0);
    const char* testi[6] = {"Combizioni <>", "Uscite <>",   "Frequenza <>",
                            "Ritardo <>",    "Rit. Max <>", "Ciclo <>"};
    // In twips, 1440 to the inch, in the same order as the captions. They add up to 6500, a little
    // under the 6765 used below as the least width of the list.
    const int larghezze[6] = {1300, 950, 1300, 950, 1100, 900};
    risultati = new LargeGrid(window);
    risultati->setObjectName("MSFLStatistiche");
    // The row of buttons takes the place of the headings, so a visible header would show a second,
    // empty one.
    risultati->horizontalHeader()->hide();
    risultati->modello()->setTitoli({"", "", "", "", "", ""});
    // Each button over its column, as wide as it: the first column starts
    // inside the grid's frame.
    bottoni->addSpacing(risultati->frameWidth());
    std::array<int, 6> larghe{};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(testi[i], window);
        b->setObjectName(QString("AggElim%1").arg(i));
        // Inside a QDialog push buttons are auto-default, and Enter could then press one of them;
        // turning it off keeps Enter from starting a sort.
        b->setAutoDefault(false);
        risultati->setColumnWidthTwips(i, larghezze[i]);
        // Read back after setting, since the header works in whole pixels and may not give exactly
        // the width asked for. The buttons are then fitted to what the grid really has.
        larghe[static_cast<std::size_t>(i)] = risultati->columnWidth(i);
        aggElim[static_cast<std::size_t>(i)] = b;
        bottoni->addWidget(b);
    }
    // 345 twips high, as drawn; one font for the six captions.
    fitCaptions(aggElim, larghe, twipsToPixels(345, risultati->logicalDpiY()));
    bottoni->addStretch(1);
    // The wider of the two wins: the list never gets narrower than its nominal width, and grows
    // when the columns need more.
    risultati->setFixedWidth(std::max(twipsToPixels(6765), widthForColumns(*risultati)));
    sinistra->addLayout(bottoni);
    sinistra->addWidget(risultati, 1);
    attesa = new QLabel("Attendi:", window);
    attesa->setObjectName("ComAttesa");
    attesa->setAlignment(Qt::AlignCenter);
    attesa->hide();
    sinistra->addWidget(attesa);
    corpo->addLayout(sinistra, 1);

    // Right: the board, progress, commands and the save frame.
    auto* destra = new QVBoxLayout;
    frame1 = new QGroupBox("Inserisci Capogioco:", window);
    frame1->setObjectName("Frame1");
    auto* l1 = new QVBoxLayout(frame1);
    quadrante = new GridWidget(9, 10, frame1);
    quadrante->setObjectName("MSFQuadrante");
    // Cell (r, c) holds r * 10 + c + 1: (0, 0) is 1, (3, 6) is 37 and (8, 9) is 90. Code that
    // turns a clicked cell into a number has to use the same formula.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) quadrante->setText(r, c, QString::number(r * 10 + c + 1));
    for (int c = 0; c < 10; ++c) {
        quadrante->setColumnAlignment(c, Qt::AlignCenter);
        quadrante->setColumnWidthTwips(c, 376);
    }
    for (int r = 0; r < 9; ++r) quadrante->setRowHeightTwips(r, 285);
    // Must follow the column widths and row heights, because length() is the sum of the sections
    // as they are now. The 4 extra pixels leave room around the cells.
    quadrante->setFixedSize(quadrante->horizontalHeader()->length() + 4,
                            quadrante->verticalHeader()->length() + 4);
    l1->addWidget(quadrante);
    destra->addWidget(frame1);
    auto* sviluppo = new QHBoxLayout;
    barra = new QProgressBar(window);
    barra->setObjectName("PictCalcolo");
    // The upper end is 91, so a value of 90 still leaves the bar just short of full.
    barra->setRange(0, 91);
    barra->setTextVisible(false);
    sviluppo->addWidget(barra, 1);
    label1 = new QLabel("0000", window);
    label1->setObjectName("Label1");
    sviluppo->addWidget(label1);
    auto* help = bottoneHelp(window);
    sviluppo->addWidget(help);
    destra->addLayout(sviluppo);

    auto* basso = new QHBoxLayout;
    basso->setSpacing(4);
    frame2 = new QGroupBox("Salva in formato Testo:", window);
    frame2->setObjectName("Frame2");
    auto* l2 = new QVBoxLayout(frame2);
    l2->setContentsMargins(4, 4, 4, 4);  // narrow frames keep the window at its width
    const char* dim[4] = {"Tutti Gli Ambi", "Tutti i terni", "Tutti le quaterne",
                          "Tutti le cinquine"};
    // The array counts from 0 but the object names from 1: option1[0] is "Option1_1". The names of
    // option2 further down start at 0, like their array.
    for (int i = 0; i < 4; ++i) {
        option1[static_cast<std::size_t>(i)] = new QRadioButton(dim[i], frame2);
        option1[static_cast<std::size_t>(i)]->setObjectName(QString("Option1_%1").arg(i + 1));
        l2->addWidget(option1[static_cast<std::size_t>(i)]);
    }
    // Radio buttons with the same parent exclude one another, so checking one here means the four
    // always have a choice to read.
    option1[kTuttiGliAmbi]->setChecked(true);
    auto* frame3 = new QGroupBox(frame2);
    frame3->setObjectName("Frame3");
    auto* l3 = new QVBoxLayout(frame3);
    l3->setContentsMargins(2, 4, 2, 4);
    salvaTxt = new QPushButton("Avvia e Salva in TXT", frame3);
    salvaTxt->setObjectName("CommSalvaTXT");
    salvaTxt->setAutoDefault(false);
    l3->addWidget(salvaTxt);
    const char* op2[2] = {"Salva tutte le combinazioni", "Salva solo combinazioni uscite"};
    // A group of their own: Qt counts the option buttons of an inner frame
    // among the outer frame's, so that the focus on "Tutti Gli Ambi" took
    // these out of the Tab chain.
    auto* gruppo2 = new QButtonGroup(frame3);
    // The index is also the CombinazioniSalvate value, so the order of the captions must stay in
    // step with that enum.
    for (int i = 0; i < 2; ++i) {
        option2[static_cast<std::size_t>(i)] = new QRadioButton(op2[i], frame3);
        option2[static_cast<std::size_t>(i)]->setObjectName(QString("Option2_%1").arg(i));
        gruppo2->addButton(option2[static_cast<std::size_t>(i)]);
        l3->addWidget(option2[static_cast<std::size_t>(i)]);
    }
    option2[kTutteLeCombinazioni]->setChecked(true);
    l2->addWidget(frame3);
    auto* contatore = new QHBoxLayout;
    auto* label2 = new QLabel("90/", frame2);
    label2->setObjectName("Label2");
    label3 = new QLabel("00", frame2);
    label3->setObjectName("Label3");
    // The stretch comes first and pushes the two labels to the right, where they read as one text,
    // "90/00" at the start.
    contatore->addStretch(1);
    contatore->addWidget(label2);
    contatore->addWidget(label3);
    l2->addLayout(contatore);
    basso->addWidget(frame2);
    auto* comandi = new QVBoxLayout;
    com = new QToolButton(window);
    com->setObjectName("Com");
    com->setToolTip("  Impostazione di ricerca dell'archivio  ");
    com->setIcon(window->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    com->setText("Ricerca");
    com->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    comandi->addWidget(com);
    calcSviluppo = new QToolButton(window);
    calcSviluppo->setObjectName("CalcSviluppo");
    calcSviluppo->setToolTip(" Avvia Sviluppo ");
    calcSviluppo->setIcon(window->style()->standardIcon(QStyle::SP_BrowserStop));
    calcSviluppo->setText("Ferma");
    calcSviluppo->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Starts hidden, and nothing here shows it again; that is up to the code that runs the
    // calculation.
    calcSviluppo->hide();
    comandi->addWidget(calcSviluppo);
    chiudi = new QPushButton("Chiudi", window);
    chiudi->setObjectName("commComputer");
    chiudi->setAutoDefault(false);
    // Takes up the free height between the tool buttons and "Chiudi", which so stays at the bottom
    // of the column.
    comandi->addStretch(1);
    comandi->addWidget(chiudi);
    basso->addLayout(comandi);
    destra->addLayout(basso);
    destra->addStretch(1);
    corpo->addLayout(destra);
}

}  // namespace klb::gui
