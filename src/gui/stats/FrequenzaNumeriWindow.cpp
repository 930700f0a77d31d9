/*
 * Fills the table and the optional chart from one reading of the selection, so both show the same
 * draws. calcola stores the figures in figure_ and ends in aggiornaGrafico, which a change of the
 * combo also calls on its own. Switching charts therefore redraws from the stored figures without
 * reading the archive again.
 */
#include "gui/stats/FrequenzaNumeriWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/stats/StatsChart.h"

namespace klb::gui {

FrequenzaNumeriWindow::FrequenzaNumeriWindow(MainFrame& w)
    : StatsWindow(w, "StatAnalisi4", "Frequenza dei 90 Numeri:") {
    impostaDimensione(7605, 7440);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel("Grafico:", this));
    scelta_ = new QComboBox(this);
    scelta_->setObjectName("SceltaGrafico");
    scelta_->addItems({"Nessuno", "Usciti", "Ritardo"});
    riga->addWidget(scelta_);
    riga->addStretch(1);
    sopra()->addLayout(riga);
    grafico_ = new StatsChart(s_, 90, this);
    grafico_->hide();
    corpo()->insertWidget(1, grafico_, 1);
    // Connected after addItems, which moves the index from -1 to 0 and would otherwise call
    // aggiornaGrafico while grafico_ is still null.
    connect(scelta_, &QComboBox::currentIndexChanged, this, [this] { aggiornaGrafico(); });
    calcola();
}

void FrequenzaNumeriWindow::calcola() {
    const SelezioneLetta sel = selezione();
    TabellaStatistica t;
    if (sel.mancante) {
        // Without a selection the table keeps its headings but has no rows, and the chart gets no
        // figures.
        t.testi = {{"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"}};
        figure_.clear();
    } else {
        t = tabellaFrequenza90(sel.estrazioni);
        figure_ = frequenza90(sel.estrazioni);
    }
    mostraTabella(t);
    ordine_[0] = 1;  // the order shown is already by number
    const int larghezze[6] = {750, 850, 950, 950, 950, 720};
    dimensionaColonne(larghezze, 280);
    aggiornaGrafico();
}

void FrequenzaNumeriWindow::aggiornaGrafico() {
    const int i = scelta_->currentIndex();
    grafico_->setVisible(i > 0);
    dimensiona();  // room for the chart, or none
    // Index 0 is "Nessuno" and -1 an empty choice; 1 charts Usciti and 2 Ritardo.
    if (i <= 0) return;
    grafico_->mostraFigure90(
        i == 1 ? "Frequenza dei 90 Numeri: Usciti" : "Frequenza dei 90 Numeri: Ritardo", figure_,
        i == 2);
}

}  // namespace klb::gui
