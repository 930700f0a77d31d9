/*
 * Builds the widgets of the system conditions window and stores them in arrays whose indexes the
 * window relies on. The view buttons stand at their Vista value, the sub-view buttons at 1 to 15,
 * and the grids at the numbers used by the window's tables. A stacked widget holds four pages, for
 * the chart, the counts, the remainders and the sums, and the window switches between them by
 * pointer. Signals and counts are left to the window, which calls setupUi once before connecting
 * anything.
 */
#include "gui/analysis/CondizioniSistemaWindowForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/CondizioniSistemaWindow.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {

// Titles the small grids get when the window loads.
const char* const kTitoli[36] = {"",
                                 "Pari",
                                 "Pari Consecut.",
                                 "Dispari",
                                 "Dispari Consec.",
                                 "Consecutivi 4",
                                 "Consecutivi 3",
                                 "Consecutivi 2",
                                 "Consecutivi 2  P.n",
                                 "Simm. totale",
                                 "Simm. diretta",
                                 "Simm. inversa",
                                 "Gemelli",
                                 "Ponte",
                                 "Ponte. Pn",
                                 "Interruzioni",
                                 "Interruz. pari",
                                 "Interr. dispari",
                                 "Interr. consecut.",
                                 "Distanze pari",
                                 "Distanze dispari",
                                 "Gruppi Pari",
                                 "Gruppi dispari",
                                 "Diviso 2",
                                 "Diviso 3",
                                 "Diviso 4",
                                 "Diviso 5",
                                 "Diviso 6",
                                 "Diviso 7",
                                 "Diviso 8",
                                 "Diviso 9",
                                 "Diviso 10",
                                 "Diviso 11",
                                 "",
                                 "Decine Differenti",
                                 "Unità Differenti"};

// Makes a one-column grid with a fixed heading row and righe - 1 rows for values.
GridWidget* piccola(QWidget* parent, int righe) {
    auto* g = new GridWidget(righe, 1, parent);
    g->setFixedRows(1);
    grigliaSemplice(g);
    g->setColumnWidthTwips(0, 1210);
    for (int r = 0; r < righe; ++r) g->setRowHeightTwips(r, 230);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The size is read back from the grid, so it has to follow the width and height settings
    // above. It covers all the rows, which is why the scroll bars can be off.
    g->setFixedSize(g->columnWidth(0) + 4, g->rowHeight(0) * righe + 4);
    return g;
}

}  // namespace

void CondizioniSistemaWindowForm::setupUi(QWidget* window) {
    using W = CondizioniSistemaWindow;
    window->setObjectName("video");
    auto* tutto = new QHBoxLayout(window);

    // The column of view buttons.
    auto* sinistra = new QVBoxLayout;
    tutto->addLayout(sinistra);
    // Indexed by Vista value, so a new view needs its caption at the same position as its
    // enumerator.
    const char* viste[] = {"Picchetto",
                           "Sequele",
                           "Resti",
                           "Somma",
                           "Baricentro",
                           "Distanze",
                           "Casella",
                           "Pari dispari",
                           "Sequele pari disp.",
                           "Vortice + sequenze",
                           "Esci",
                           "Distanza Numeri"};
    // The order here is only that of the screen: Esci is 10 and DistanzaNumeri 11, yet Esci goes
    // last. The index stored below remains the Vista value, which the window passes to vista on a
    // click.
    for (int i :
         {W::Picchetto, W::Sequele, W::Resti, W::Somma, W::Baricentro, W::Distanze, W::Casella,
          W::PariDispari, W::SequelePariDispari, W::VorticeSequenze, W::DistanzaNumeri, W::Esci}) {
        auto* b = new QPushButton(viste[i], window);
        b->setObjectName(QString("Statvideo%1").arg(i));
        b->setAutoDefault(false);
        if (i == W::Esci) b->setIcon(window->style()->standardIcon(QStyle::SP_DialogCloseButton));
        statvideo[static_cast<std::size_t>(i)] = b;
        sinistra->addWidget(b);
    }
    stampa = bottoneImmagine(window, "ComStampa", "  Anteprima di Stampa  ",
                             QStyle::SP_FileDialogContentsView);
    sinistra->addWidget(stampa);
    sinistra->addStretch();

    auto* destra = new QVBoxLayout;
    // The stretch of 1 gives the extra width to this side, leaving the button column narrow.
    tutto->addLayout(destra, 1);
    auto* testa = new QHBoxLayout;
    label5 = new QLabel(window);
    label5->setObjectName("Label5");
    label1 = new QLabel(window);
    label1->setObjectName("Label1");
    QFont f = label1->font();
    f.setBold(true);
    label1->setFont(f);
    testa->addWidget(label5);
    testa->addWidget(label1, 1);
    destra->addLayout(testa);

    pagine = new QStackedWidget(window);
    destra->addWidget(pagine, 1);
    // Chart page: 91 bars, the count of value 0, the hover text, the table.
    pagGrafico = new QWidget(pagine);
    auto* pg = new QVBoxLayout(pagGrafico);
    grafico = new BarChart(91, pagGrafico);
    grafico->setObjectName("Grafico");
    // Fifteen colours repeat along the values, so bar 16 takes the colour at index 1, the same as
    // bar 1.
    for (int v = 0; v <= 90; ++v) {
        static const QColor cicli[] = {
            {128, 128, 128}, {0, 0, 255},   {0, 255, 0},     {0, 255, 255}, {255, 0, 0},
            {255, 0, 255},   {255, 255, 0}, {128, 128, 128}, {0, 0, 255},   {0, 255, 0},
            {0, 255, 255},   {255, 0, 0},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
        grafico->setColore(v, cicli[v % 15]);
    }
    QStringList sotto;
    // Only multiples of 5 get a label. The others need an empty string to keep the list in step
    // with the 91 bars.
    for (int v = 0; v <= 90; ++v) sotto << (v % 5 == 0 ? QString::number(v) : QString());
    grafico->setEtichetteSotto(sotto);
    pg->addWidget(grafico, 1);
    auto* note = new QHBoxLayout;
    label6 = new QLabel(pagGrafico);
    label6->setObjectName("Label6");
    label2 = new QLabel(pagGrafico);
    label2->setObjectName("Label2");
    label2->setFont(f);
    note->addWidget(label6);
    note->addWidget(label2, 1);
    pg->addLayout(note);
    // Ten rows by nine columns give one cell to each value from 1 to 90; grafico relies on this
    // shape when it places them.
    griglie[0] = new GridWidget(10, 9, pagGrafico);
    grigliaSemplice(griglie[0]);
    for (int c = 0; c < 9; ++c) griglie[0]->setColumnWidthTwips(c, 1050);
    for (int r = 0; r < 10; ++r) griglie[0]->setRowHeightTwips(r, 220);
    griglie[0]->setMinimumHeight(griglie[0]->rowHeight(0) * 10 + 4);
    pg->addWidget(griglie[0]);
    pagine->addWidget(pagGrafico);

    // Small grids of the count views.
    pagConteggi = new QWidget(pagine);
    auto* gc = new QGridLayout(pagConteggi);
    for (int i = 1; i <= 22; ++i) {
        griglie[static_cast<std::size_t>(i)] = piccola(pagConteggi, 8);
        gc->addWidget(griglie[static_cast<std::size_t>(i)], (i - 1) / 8, (i - 1) % 8);
    }
    for (int i : {34, 35}) {
        griglie[static_cast<std::size_t>(i)] = piccola(pagConteggi, 8);
        gc->addWidget(griglie[static_cast<std::size_t>(i)], 2, i - 28);
    }
    pagine->addWidget(pagConteggi);
    pagResti = new QWidget(pagine);
    auto* gr = new QGridLayout(pagResti);
    // Five grids to a line, grid i being captioned with divisor i - 21. Divisor 11, grid 32, has
    // remainders 0 to 10 and so needs 12 rows with the heading. Aligning to the top keeps grids of
    // different height level at their headings.
    for (int i = 23; i <= 32; ++i) {
        griglie[static_cast<std::size_t>(i)] = piccola(pagResti, i <= 27 ? 11 : 12);
        gr->addWidget(griglie[static_cast<std::size_t>(i)], (i - 23) / 5, (i - 23) % 5,
                      Qt::AlignTop);
    }
    pagine->addWidget(pagResti);
    // The sums page.
    pagSomme = new QWidget(pagine);
    auto* ps = new QVBoxLayout(pagSomme);
    // The 26 by 7 shape must match the loops of CondizioniSistemaWindow::vistaSomme, which write
    // by row and column.
    griglie[33] = new GridWidget(26, 7, pagSomme);
    grigliaSemplice(griglie[33]);
    for (int c = 0; c < 7; ++c) griglie[33]->setColumnWidthTwips(c, 1320);
    for (int r = 0; r < 26; ++r) griglie[33]->setRowHeightTwips(r, 210);
    ps->addWidget(griglie[33], 1);
    scrol = new QScrollBar(Qt::Horizontal, pagSomme);
    scrol->setObjectName("Scrol");
    scrol->setRange(0, 350);
    scrol->setSingleStep(1);
    scrol->setPageStep(1);
    ps->addWidget(scrol);
    pagine->addWidget(pagSomme);
    // Runs after all the pages are built, since it names each grid by its index and writes the
    // captions that kStrutturali leaves alone for grids 16 and 22, as well as the "Diviso" ones.
    // Grid 33 gets no caption because row 0 there holds values.
    for (std::size_t i = 0; i < griglie.size(); ++i) {
        if (!griglie[i]) continue;
        griglie[i]->setObjectName(QString("MSFlex%1").arg(i));
        if (i >= 1 && i <= 32 && kTitoli[i][0]) griglie[i]->setText(0, 0, kTitoli[i]);
        if (i >= 34) griglie[i]->setText(0, 0, kTitoli[i]);
    }

    // Sub-view buttons, the counting switch.
    auto* basso = new QGridLayout;
    for (int i = 1; i <= 15; ++i) {
        auto* b = new QPushButton(window);
        b->setObjectName(QString("Commvid%1").arg(i));
        b->setAutoDefault(false);
        // Stays hidden and without text until bottoniSotto gives it a caption.
        b->setVisible(false);
        commvid[static_cast<std::size_t>(i)] = b;
        basso->addWidget(b, (i - 1) / 5, (i - 1) % 5);
    }
    check = new QCheckBox("Visualizza le condizioni del sistema elaborato:", window);
    check->setObjectName("Check1");
    check->setChecked(true);
    basso->addWidget(check, 3, 0, 1, 5);
    destra->addLayout(basso);
    window->resize(900, 560);
}

}  // namespace klb::gui
