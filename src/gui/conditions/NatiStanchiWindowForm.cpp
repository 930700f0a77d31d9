/*
 * Builds the widgets from one table of ten columns, so the grid's headings, widths and alignments
 * and the widths of the sort buttons above it come from the same entries. setupUi makes them
 * children of the window, stacks them from the sort buttons down to the command row and fills the
 * public pointers, which are null until then. It connects no signals, so the caller has to do that
 * after setupUi.
 */
#include "gui/conditions/NatiStanchiWindowForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"

namespace klb::gui {

const std::array<ColonnaNatiStanchi, 10>& colonneNatiStanchi() {
    // Built on the first call and kept for the whole run, so callers may hold the reference.
    static const std::array<ColonnaNatiStanchi, 10> c = {{
        {"", 300, Qt::AlignCenter},
        {"Condizione", 1750, Qt::AlignLeft | Qt::AlignVCenter},
        {"Valore Condizione", 950, Qt::AlignCenter},
        {"Num. Colonne Sistema", 1150, Qt::AlignCenter},
        {"Usciti Archivio", 800, Qt::AlignCenter},
        {"Frequenza Archivio", 900, Qt::AlignCenter},
        {"Ritardo Archivio", 800, Qt::AlignCenter},
        {"Rit.Max Archivio", 800, Qt::AlignCenter},
        {"Ciclo Archivio", 800, Qt::AlignCenter},
        {"", 1000, Qt::AlignHCenter | Qt::AlignTop},
    }};
    return c;
}

void NatiStanchiWindowForm::setupUi(QWidget* window, QWidget* progresso) {
    const auto& colonne = colonneNatiStanchi();
    auto* lay = new QVBoxLayout(window);

    auto* testa = new QHBoxLayout;
    testa->setSpacing(0);
    // Button i sits over column i. There are nine buttons for ten columns, so the last column has
    // none.
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        ordine[i] = new QPushButton(i == 0 ? "R" : "<>", window);
        // Widths are in twips, 15 to a pixel at 96 dpi: 300 gives 20 pixels and 1750 gives 116,
        // the fraction being dropped.
        ordine[i]->setFixedWidth(colonne[i].larghezza / 15);
        testa->addWidget(ordine[i]);
    }
    testa->addStretch(1);
    lay->addLayout(testa);

    msflStatistiche = new GridWidget(35, 10, window);
    msflStatistiche->setObjectName("MSFLStatistiche");
    msflStatistiche->setFixedRows(1);
    msflStatistiche->setFixedCols(0);
    msflStatistiche->setRowHeightTwips(0, 450);
    for (int c = 0; c < 10; ++c) {
        const ColonnaNatiStanchi& k = colonne[static_cast<std::size_t>(c)];
        msflStatistiche->setColumnWidthTwips(c, k.larghezza);
        msflStatistiche->setColumnAlignment(c, k.allineamento);
        msflStatistiche->setText(0, c, k.titolo);
    }
    msflStatistiche->setWordWrap(true);
    msflStatistiche->setCurrentFollowsMouse(true);
    lay->addWidget(msflStatistiche, 1);

    avvisoArchivio = new QLabel(window);
    avvisoArchivio->setObjectName("AvvisoArchivio");
    avvisoArchivio->setWordWrap(true);
    avvisoArchivio->hide();
    lay->addWidget(avvisoArchivio);

    progresso->setParent(window);
    progresso->setObjectName("FramSviluppo");
    labSegno = new QLabel(window);
    labSegno->setObjectName("LabSegno");
    auto* sviluppo = new QHBoxLayout;
    sviluppo->addWidget(labSegno);
    sviluppo->addWidget(progresso, 1);
    lay->addLayout(sviluppo);
    auto* piede = new QHBoxLayout;
    ricerca = new QPushButton("  Impostazione di ricerca dell'archivio  ", window);
    avviaCalcolo = new QPushButton("Avvia Calcolo", window);
    chiudi = new QPushButton("Chiudi", window);
    annullaSviluppo = new QPushButton("Annulla Sviluppo", window);
    annullaSviluppo->hide();
    attesa = new QLabel("Attendi:", window);
    attesa->hide();
    piede->addWidget(attesa);
    piede->addWidget(annullaSviluppo);
    // The stretch keeps the development controls on the left and the three commands on the right;
    // the hidden ones take no room until shown.
    piede->addStretch(1);
    for (QWidget* x : {static_cast<QWidget*>(ricerca), static_cast<QWidget*>(avviaCalcolo),
                       static_cast<QWidget*>(chiudi)})
        piede->addWidget(x);
    lay->addLayout(piede);
}

}  // namespace klb::gui
