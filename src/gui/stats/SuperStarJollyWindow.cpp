/*
 * Shows the figures of one special number, SuperStar or Jolly, as a table with an optional chart
 * beside it. Changing the kind recomputes `figure_`, refills the table and refreshes the chart;
 * changing the chart choice redraws from the stored `figure_` without a new computation.
 */
#include "gui/stats/SuperStarJollyWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/stats/StatsChart.h"

namespace klb::gui {

SuperStarJollyWindow::SuperStarJollyWindow(MainFrame& w)
    : StatsWindow(w, "StatAnalisi5", "Analisi SuperStar e Numero Jolly") {
    impostaDimensione(7875, 7605);
    combos_ = new QComboBox(this);
    combos_->setObjectName("Combos");
    combos_->addItems({"SuperStar", "Jolly"});
    QFont f = combos_->font();
    f.setBold(true);
    combos_->setFont(f);
    // Index 1 puts the box just below the help button, ahead of the stretch that pushes the
    // commands down.
    destra()->insertWidget(1, combos_);

    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel("Grafico:", this));
    grafico_scelta_ = new QComboBox(this);
    grafico_scelta_->setObjectName("SceltaGrafico");
    grafico_scelta_->addItems({"Nessuno", "Usciti", "Ritardo"});
    riga->addWidget(grafico_scelta_);
    riga->addStretch(1);
    sopra()->addLayout(riga);
    grafico_ = new StatsChart(s_, 90, this);
    grafico_->hide();
    // Index 1 places the chart between the table and the command column.
    corpo()->insertWidget(1, grafico_, 1);

    // Connected after both boxes are filled: adding the first item changes the current index, and
    // would start calcola before the chart exists.
    connect(combos_, &QComboBox::currentIndexChanged, this, [this] { calcola(); });
    connect(grafico_scelta_, &QComboBox::currentIndexChanged, this, [this] { aggiornaGrafico(); });
    calcola();
}

NumeroSpeciale SuperStarJollyWindow::analizzato() const {
    // Any index other than 1 counts as SuperStar.
    return combos_ && combos_->currentIndex() == 1 ? NumeroSpeciale::Jolly
                                                   : NumeroSpeciale::SuperStar;
}

void SuperStarJollyWindow::calcola() {
    const SelezioneLetta sel = selezione();
    // A missing selection shows the all-zero table.
    figure_ = figureSpeciale(sel.estrazioni, analizzato());
    mostraTabella(tabellaSpeciale(figure_));
    const int larghezze[6] = {750, 920, 950, 950, 950, 750};
    dimensionaColonne(larghezze, 280);
    aggiornaGrafico();
}

void SuperStarJollyWindow::aggiornaGrafico() {
    const int i = grafico_scelta_->currentIndex();
    grafico_->setVisible(i > 0);
    // Comes after the visibility change, so the frame's minimum size already reflects it. During
    // the constructor there is no frame and the call does nothing; apriStatistica repeats it once
    // the window is open.
    dimensiona();  // room for the chart, or none
    if (i <= 0) return;
    const QString nome = analizzato() == NumeroSpeciale::SuperStar ? "SuperStar" : "Jolly";
    grafico_->mostraFigure90(QString("Analisi %1: %2").arg(nome, i == 1 ? "Usciti" : "Ritardo"),
                             figure_.figure, i == 2);
}

}  // namespace klb::gui
