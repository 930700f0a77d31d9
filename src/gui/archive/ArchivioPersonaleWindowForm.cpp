/*
 * Builds the personal archive window's controls in two columns: the grid of draws on the left,
 * which takes the spare width, and the archive list, notices, condition board and buttons on the
 * right. The layouts hand every widget over to the window, which deletes them, so the form's
 * pointers hold only while the window lives. No signal is connected here.
 */
#include "gui/archive/ArchivioPersonaleWindowForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"

namespace klb::gui {

// Needs a window that has no layout yet, and must run before any pointer of the form is used,
// since they are null until then.
void ArchivioPersonaleWindowForm::setupUi(QWidget* window) {
    auto* root = new QVBoxLayout(window);
    auto* body = new QHBoxLayout;
    root->addLayout(body);
    griglia = new GridWidget(1, 7);
    griglia->setFixedRows(1);
    griglia->setFixedCols(1);
    const int widths[7] = {700, 1450, 2400, 500, 600, 600, 600};
    for (int c = 0; c < 7; ++c) {
        griglia->setColumnWidthTwips(c, widths[c]);
        if (c > 0) griglia->setColumnAlignment(c, Qt::AlignCenter);
    }
    griglia->setMinimumWidth(480);
    griglia->setMinimumHeight(320);
    body->addWidget(griglia, 1);

    auto* side = new QVBoxLayout;
    auto* frame1 = new QGroupBox("Apri Archivio:");
    auto* f1 = new QVBoxLayout(frame1);
    archivi = new QComboBox;
    f1->addWidget(archivi);
    side->addWidget(frame1);
    problema = new QLabel;
    problema->setObjectName("LabelArchivio");
    problema->setStyleSheet("color: rgb(255,0,0); font-weight: bold");
    problema->setWordWrap(true);
    // A hidden widget takes no room in the column, so the notes below move down only once this
    // label is shown.
    problema->hide();
    side->addWidget(problema);
    auto* nota = new QLabel("le colonne con pronostico mancante non verranno selezionate:");
    nota->setWordWrap(true);
    side->addWidget(nota);
    auto* cond = new QGridLayout;
    const char* const etichette[3] = {"Segni Pari", "Segni Dispari", "Interruzioni"};
    condizioni = new GridWidget(3, 7);
    for (int c = 0; c < 7; ++c) {
        condizioni->setColumnWidthTwips(c, 450);
        condizioni->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 3; ++r) {
        condizioni->setRowHeightTwips(r, 400);
        // Each cell shows its own column index, so the column is the count: row 1, column 4 reads
        // 4 and stands for four odd signs.
        for (int c = 0; c < 7; ++c) condizioni->setText(r, c, QString::number(c));
        cond->addWidget(new QLabel(etichette[r]), r, 0);
    }
    condizioni->horizontalHeader()->hide();
    condizioni->verticalHeader()->hide();
    // Measured from the pixel height row 0 really got, so it must follow setRowHeightTwips: three
    // equal rows plus 4 pixels.
    condizioni->setFixedHeight(condizioni->rowHeight(0) * 3 + 4);
    cond->addWidget(condizioni, 0, 1, 3, 1);
    side->addLayout(cond);
    auto* spiega = new QLabel(
        "In questa finestra ti puoi creare selezionando Dall'archivio delle colonne vincenti. o da "
        "un archivio precedentemente creato, un nuovo archivio personale da usare come statistiche "
        "nel programma.");
    spiega->setWordWrap(true);
    side->addWidget(spiega);
    side->addStretch();
    azzera = new QPushButton(window->style()->standardIcon(QStyle::SP_DialogResetButton), {});
    azzera->setToolTip(" Azzera Tutto ");
    salva = new QPushButton("Salva questo Mio Archivio");
    elimina = new QPushButton("Elimina Questo Archivio");
    chiudi = new QPushButton("Chiudi");
    for (auto* b : {azzera, salva, elimina, chiudi}) side->addWidget(b);
    // The right column had no parent until here; joining it to the body makes the window the
    // parent of its widgets.
    body->addLayout(side);
}

}  // namespace klb::gui
