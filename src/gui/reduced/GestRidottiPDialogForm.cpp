/*
 * Builds the list for opening a saved system: a read-only name box over a five-column grid in one
 * group box, with Apri at the left and Annulla at the right below it. The headings and the sizes
 * are set here, while the body rows get a height but no text.
 */
#include "gui/reduced/GestRidottiPDialogForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/common/GridWidget.h"

namespace klb::gui {

void GestRidottiPDialogForm::setupUi(QWidget* window, int righe) {
    auto* frame2 = new QGroupBox("Apertura: ridotti personali", window);
    text1 = new QLineEdit(frame2);
    text1->setObjectName("Text1");
    text1->setReadOnly(true);
    // One body row is kept even for an empty list: 0 systems give 2 rows (heading and a blank
    // one), 12 give 13.
    msfGestioneS = new GridWidget(std::max(1, righe) + 1, 5, frame2);
    msfGestioneS->setObjectName("MSFGestioneS");
    msfGestioneS->setFixedRows(1);
    const int larghezze[5] = {950, 950, 850, 950, 1570};
    const char* titoli[4] = {"Numeri in gioco", "Garanzia di vincita", "Fisse", "Colonne"};
    larghezza = 30;
    for (int c = 0; c < 5; ++c) {
        msfGestioneS->setColumnWidthTwips(c, larghezze[c]);
        msfGestioneS->setColumnAlignment(c, Qt::AlignCenter);
        if (c < 4) msfGestioneS->setText(0, c, titoli[c]);
    }
    msfGestioneS->widenColumnsToText();
    // Summed after the widening, so the widths are the final ones. The 30 already in larghezza
    // stays as spare pixels in the minimum width.
    for (int c = 0; c < 5; ++c) larghezza += msfGestioneS->columnWidth(c);
    msfGestioneS->setMinimumWidth(larghezza);
    msfGestioneS->setRowHeightTwips(0, 400);
    for (int r = 1; r <= righe; ++r) msfGestioneS->setRowHeightTwips(r, 350);

    commApri = new QPushButton("Apri", window);
    commApri->setObjectName("CommApri");
    comChiudi = new QPushButton("Annulla", window);
    comChiudi->setObjectName("ComChiudi");

    auto* f2 = new QVBoxLayout(frame2);
    f2->addWidget(text1);
    f2->addWidget(msfGestioneS, 1);
    auto* bottoni = new QHBoxLayout;
    bottoni->addWidget(commApri);
    bottoni->addStretch(1);
    bottoni->addWidget(comChiudi);
    auto* lay = new QVBoxLayout(window);
    lay->addWidget(frame2, 1);
    lay->addLayout(bottoni);
}

}  // namespace klb::gui
