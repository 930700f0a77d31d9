/*
 * Fills the base window's table with the delays by place of the current selection, and does so
 * again whenever the Jolly box is switched, each time moving to the last row.
 */
#include "gui/stats/RitardiWindow.h"

#include <QCheckBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"

namespace klb::gui {

RitardiWindow::RitardiWindow(MainFrame& w) : StatsWindow(w, "StatisticheS", "Ritardi:") {
    impostaDimensione(7725, 6030);
    jolly_ = new QCheckBox("Aggiungi Jolly", this);
    jolly_->setObjectName("Check1");
    destra()->insertWidget(1, jolly_);
    connect(jolly_, &QCheckBox::toggled, this, [this] { calcola(); });
    comando(1)->setEnabled(false);  // no forecast export from this table
    // Must follow the creation of jolly_, which calcola reads. Called from this constructor, it
    // runs this class's calcola.
    calcola();
}

void RitardiWindow::calcola() {
    const SelezioneLetta sel = selezione();
    TabellaStatistica t;
    t.testi = tabellaRitardiPosizione(sel.estrazioni, jolly_->isChecked());
    mostraTabella(t);
    GridWidget* g = griglia();
    const int larghezze[9] = {400, 170, 540, 540, 540, 540, 540, 540, 540};
    dimensionaColonne(larghezze);
    for (int r = 1; r < g->rowCount(); ++r) g->setCellBackground(r, 1, QColor(192, 255, 192));
    if (g->rowCount() > 1) {
        g->setCurrentCell(g->rowCount() - 1, 0);
        g->scrollToBottom();
    }
}

}  // namespace klb::gui
