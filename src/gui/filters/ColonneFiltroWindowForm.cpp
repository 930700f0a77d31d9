/*
 * Builds the lower editor of the filter columns window and keeps pointers to the widgets that must
 * be reached after construction. The sheet goes on top and takes the spare height; below it one
 * box holds the number board on the left and, on the right, the state grid between its two rows of
 * level lists.
 */
#include "gui/filters/ColonneFiltroWindowForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/filters/FilterToolDialogs.h"

namespace klb::gui {

void ColonneFiltroWindowForm::setupUi(QWidget* window, QVBoxLayout* area, const Pezzi& pezzi) {
    area->addWidget(pezzi.foglio(), 1);

    auto* framCol = new QGroupBox(window);
    framCol->setObjectName("FramCol");
    auto* basso = new QHBoxLayout(framCol);
    basso->addWidget(pezzi.quadrante(framCol));

    auto* destra = new QVBoxLayout;
    auto* riga0 = new QHBoxLayout;
    auto* riga1 = new QHBoxLayout;
    for (int m : {Punti, Consecutivi})
        for (int v = 0; v <= 6; ++v) {
            auto* c = listaLivelli(framCol, m, v);
            // The first index is the measure and the second the value: combo[1][3] is the
            // consecutives list for value 3, in the lower row.
            combo[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)] = c;
            (m == Punti ? riga0 : riga1)->addWidget(c);
        }
    // Must exist before the two spacings, which read the width of its column 0.
    stato = grigliaPresenze(framCol, 1050, 710, 380);
    // The level lists stand under the values, past the captions' column.
    riga0->insertSpacing(0, stato->columnWidth(0));
    riga1->insertSpacing(0, stato->columnWidth(0));
    destra->addLayout(riga0);
    destra->addWidget(stato);
    destra->addLayout(riga1);

    auto* sotto = new QHBoxLayout;
    sotto->addWidget(pezzi.gruppi(framCol), 1);
    sotto->addWidget(new QLabel("Numeri:", framCol));
    texstat = new QLabel("0", framCol);
    texstat->setObjectName("texstat");
    sotto->addWidget(texstat);
    auto* framc = new QGroupBox(framCol);
    framc->setObjectName("Framc");
    auto* fl = new QHBoxLayout(framc);
    attivazione = new QCheckBox("Attivazione", framc);
    attivazione->setObjectName("CheckCol");
    fl->addWidget(attivazione);
    sotto->addWidget(framc);
    destra->addLayout(sotto);
    basso->addLayout(destra);
    area->addWidget(framCol);
}

}  // namespace klb::gui
