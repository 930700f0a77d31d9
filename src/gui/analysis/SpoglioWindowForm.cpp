/*
 * Builds the widgets of the slip-checking dialog in one pass: the number board at upper left, the
 * archive arrows, points bar and ten command buttons stacked beside it, and the chart and win grid
 * sharing one area below. Each control the window needs later is kept in a public pointer, while
 * Qt parents own the widgets. Only the board's click callback is handed over here, so the window
 * connects the other controls itself after setupUi.
 */
#include "gui/analysis/SpoglioWindowForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/SpoglioWindow.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

void SpoglioWindowForm::setupUi(QWidget* window, std::function<void(int, int, int)> clic) {
    using W = SpoglioWindow;
    window->setObjectName("spoglio");
    window->setWindowTitle("Spoglio:");
    auto* main = new QVBoxLayout(window);
    auto* top = new QHBoxLayout;
    main->addLayout(top);

    board = creaTabelloneSpoglio(window, std::move(clic));
    top->addWidget(board);

    auto* destra = new QVBoxLayout;
    top->addLayout(destra);
    archivio = new QGroupBox("Archivio, Ultime 5000 Colonne:", window);
    auto* arch = new QHBoxLayout(archivio);
    // In the order of Freccia, since the loop index is also the place in frecce: "<<" at 2 has to
    // stay Primo.
    const char* testiFrecce[] = {"<---", "-->", "<<", ">>"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(archivio);
        b->setText(testiFrecce[i]);
        b->setObjectName(QString("CommArc%1").arg(i));
        frecce[static_cast<std::size_t>(i)] = b;
        arch->addWidget(b);
    }
    labArch = new QLabel("Del", archivio);
    labArch->setObjectName("LabArch");
    arch->addWidget(labArch);
    destra->addWidget(archivio);

    auto* riga = new QHBoxLayout;
    punti = new QScrollBar(Qt::Horizontal, window);
    punti->setObjectName("HScroll2");
    punti->setRange(1, 6);
    punti->setMinimumWidth(90);
    labPunti = new QLabel(" 6", window);
    labPunti->setObjectName("Label3");
    fisse = new QCheckBox("<--  Con fisse", window);
    fisse->setObjectName("Check1");
    // Hidden explicitly, so showing the window does not bring it up with the other children.
    fisse->setVisible(false);
    riga->addWidget(new QLabel("Numeri:", window));
    riga->addWidget(punti);
    riga->addWidget(labPunti);
    riga->addWidget(fisse);
    riga->addStretch();
    destra->addLayout(riga);

    auto* griglia = new QGridLayout;
    // One entry per SpoglioWindow::Bottone value, in the same order: the index picks the text, the
    // object name and the place in bottoni. SP_CustomBase marks a button that has text and no
    // icon.
    struct Def {
        const char* testo;
        const char* suggerimento;
        QStyle::StandardPixmap icona;
    } defs[] = {
        {"Cancella", " Cancella colonna ", QStyle::SP_DialogResetButton},
        {"Inizia", " Inizia spoglio ", QStyle::SP_MediaPlay},
        {"Stop", " Interrompi lo spoglio ", QStyle::SP_MediaStop},
        {"Esci", "", QStyle::SP_DialogCloseButton},
        {"Tutti", " Spoglia tutti i sistemi ", QStyle::SP_DirOpenIcon},
        {"Grafico", " Grafico ", QStyle::SP_FileDialogDetailedView},
        {"Vincite", " Vincite ", QStyle::SP_FileDialogListView},
        {"Debug", " Debug ", QStyle::SP_MessageBoxInformation},
        {"<P>", " Inserisci Sei Numeri A Pronostico ", QStyle::SP_CustomBase},
        {"<>", "", QStyle::SP_CustomBase},
    };
    // Five buttons to a row: Debug, number 7, lands on row 1, column 2.
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(window);
        b->setObjectName(QString("SpoglioVai%1").arg(i));
        b->setText(defs[i].testo);
        b->setToolTip(defs[i].suggerimento);
        if (defs[i].icona != QStyle::SP_CustomBase) {
            b->setIcon(window->style()->standardIcon(defs[i].icona));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        b->setMinimumWidth(64);
        bottoni[static_cast<std::size_t>(i)] = b;
        griglia->addWidget(b, i / 5, i % 5);
    }
    destra->addLayout(griglia);
    destra->addStretch();
    // These three start off because nothing is running, no debug list is attached and no check has
    // been made yet.
    bottoni[W::Interrompi]->setEnabled(false);
    bottoni[W::Debug]->setEnabled(false);
    bottoni[W::SoloFallite]->setEnabled(false);

    area = new QStackedWidget(window);
    // The chart's bar count and its eight labels must agree. Being the first page added to the
    // stack, it is the one shown at the start.
    grafico = new BarChart(8, area);
    grafico->setObjectName("Grafico");
    grafico->setEtichetteSotto({"0", "1", "2", "3", "4", "5 ", "5+", "6"});
    vincite = new GridWidget(1, 8, area);
    vincite->setObjectName("MSFVincite");
    grigliaSemplice(vincite);
    area->addWidget(grafico);
    area->addWidget(vincite);
    area->setMinimumHeight(260);
    // The stretch gives the extra height of a taller window to the chart and win grid.
    main->addWidget(area, 1);

    window->resize(660, 600);
}

}  // namespace klb::gui
