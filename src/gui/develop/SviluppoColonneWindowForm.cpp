#include "gui/develop/SviluppoColonneWindowForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace klb::gui {

void SviluppoColonneWindowForm::setupUi(QWidget* window) {
    auto* lay = new QVBoxLayout(window);
    barra = new QProgressBar(window);
    barra->setRange(0, 1000);
    barra->setTextVisible(false);
    lay->addWidget(barra);
    segno = new QLabel("Sistema 0", window);
    lay->addWidget(segno);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Colonne esaminate:", window), 0, 0);
    esaminate = new QLabel(" 0", window);
    grid->addWidget(esaminate, 0, 1);
    grid->addWidget(new QLabel("Tempo trascorso:", window), 1, 0);
    trascorso = new QLabel("0.0.0.0", window);
    grid->addWidget(trascorso, 1, 1);
    grid->addWidget(new QLabel("Tempo stimato:", window), 2, 0);
    stimato = new QLabel("0.0.0.0", window);
    grid->addWidget(stimato, 2, 1);
    lay->addLayout(grid);
    esitoSviluppo = new QLabel(window);
    esitoSviluppo->setObjectName("EsitoSviluppo");
    lay->addWidget(esitoSviluppo);
    interrompi = new QPushButton("Interrompi Elaborazione", window);
    interrompi->setEnabled(false);
    lay->addWidget(interrompi);
    // Room for the largest counts (nine digits on 90 numbers) and for the
    // title beside the frame's buttons, so nothing is cut as a run grows.
    const QFontMetrics fm(window->font());
    segno->setMinimumWidth(fm.horizontalAdvance("Sistema  622614630") + 8);
    esaminate->setMinimumWidth(fm.horizontalAdvance(" 622614630") + 8);
    for (QLabel* l : {trascorso, stimato})
        l->setMinimumWidth(fm.horizontalAdvance("99.23.59.59") + 8);
    // Its room is kept from the start, so the window need not grow at the end.
    esitoSviluppo->setMinimumHeight(fm.height() + 4);
    esitoSviluppo->setMinimumWidth(
        fm.horizontalAdvance("Elaborazione completata: Colonne finali =  622614630") + 8);
    const QMargins m = lay->contentsMargins();
    window->setMinimumWidth(
        std::max({window->sizeHint().width(), esitoSviluppo->minimumWidth() + m.left() + m.right(),
                  fm.horizontalAdvance(window->windowTitle()) + 140}));
}

}  // namespace klb::gui
