/*
 * Shows how often each number came up in cycles of a chosen length, as a table with a chart below
 * it. A change of length or a click on "Caldi" or "Freddi" leads to calcola(), which reads the
 * selection afresh, fits the length to the draws available, fills the grid and then draws the
 * chart from the grid's own cells.
 */
#include "gui/stats/CicliWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/stats/StatsChart.h"

namespace klb::gui {

CicliWindow::CicliWindow(MainFrame& w)
    : StatsWindow(w, "StatAnalisi3", "Frequenza Numeri in Cicli:") {
    impostaDimensione(8800, 7890);
    auto* riga = new QHBoxLayout;
    auto* f1 = new QGroupBox("Imposta Ciclo:", this);
    f1->setObjectName("Frame1");
    auto* l1 = new QHBoxLayout(f1);
    combo_ = new QComboBox(f1);
    combo_->setObjectName("Combo1");
    for (int i = 1; i <= 100; ++i) combo_->addItem(QString::number(i));
    // Index 14 is the item "15", as the items start at 1.
    combo_->setCurrentIndex(14);
    l1->addWidget(combo_);
    riga->addWidget(f1);
    auto* f3 = new QGroupBox(this);
    f3->setObjectName("Frame3");
    auto* l3 = new QHBoxLayout(f3);
    const char* nomi[2] = {"Caldi", "Freddi"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(nomi[i], f3);
        b->setObjectName(QString("CommCalFre%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { impostaModo(i); });
        modo_[static_cast<std::size_t>(i)] = b;
        l3->addWidget(b);
    }
    riga->addWidget(f3);
    riga->addStretch(1);
    sopra()->addLayout(riga);
    grafico_ = new StatsChart(s_, 90, this);
    corpo()->insertWidget(1, grafico_, 1);
    // activated comes from the user's choice only, so the index set by calcola() does not start
    // another run.
    connect(combo_, &QComboBox::activated, this, [this] { calcola(); });
    // Has to be last: it runs calcola(), which uses the list, the buttons and the chart.
    impostaModo(0);
}

// i is 0 for "Caldi" and 1 for "Freddi". The chosen button is coloured and the other loses its
// colour before the figures are computed again.
void CicliWindow::impostaModo(int i) {
    freddi_ = i == 1;
    for (int k = 0; k < 2; ++k)
        modo_[static_cast<std::size_t>(k)]->setStyleSheet(k == i ? "background: rgb(0,255,255)"
                                                                 : "");
    calcola();
}

void CicliWindow::calcola() {
    const SelezioneLetta sel = selezione();
    const auto N = static_cast<std::int32_t>(sel.estrazioni.size());
    lunghezza_ = lunghezzaCiclo(N, combo_->currentIndex() + 1);
    // When the length granted is shorter than the one asked for, the list is moved to match: 15
    // asked and 10 granted selects index 9, the item "10". Later runs start from that shorter
    // length.
    if (lunghezza_ < combo_->currentIndex() + 1) {
        const QSignalBlocker b(combo_);
        combo_->setCurrentIndex(lunghezza_ - 1);  // -1 leaves no choice shown
    }
    TabellaStatistica t;
    // Without a selection the table is its heading row alone, so the loop below adds no values and
    // the chart gets none.
    if (sel.mancante)
        t.testi = {{"Val", "Cicli Consecutivi", "Cicli Consecutivi Max", "Cicli Usciti",
                    "Cicli non Usciti"}};
    else
        t.testi = tabellaCicli(sel.estrazioni, lunghezza_, freddi_);
    mostraTabella(t);
    GridWidget* g = griglia();
    const int larghezze[5] = {600, 1100, 1500, 1000, 1400};
    dimensionaColonne(larghezze, 250, 500);
    std::vector<long long> valori;
    QStringList etichette;
    // Starts at 1 to skip the heading. Column 3 holds the cycles in which the number came up, and
    // only every tenth row gets a label.
    for (int r = 1; r < g->rowCount(); ++r) {
        valori.push_back(static_cast<long long>(g->value(r, 3)));
        etichette << (r % 10 == 0 ? QString::number(r) : QString());
    }
    grafico_->mostra(QString("Cicli usciti (%1), ciclo di %2 estrazioni")
                         .arg(freddi_ ? "Freddi" : "Caldi")
                         .arg(lunghezza_),
                     valori, etichette);
}

}  // namespace klb::gui
