/*
 * Creates the editor's widgets and arranges them in three parts: commands at the left, the column
 * list with its counts in the middle, the board and the guarantee at the right. The order of the
 * arrays matters, because RidottiWindow reaches buttons through the Tasto enum and guarantees
 * through g - 2. The board and the two entry buttons start disabled, which is the idle state that
 * RidottiWindow expects.
 */
#include "gui/reduced/RidottiWindowForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/twips.h"
#include "core/reduced/personal.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

void RidottiWindowForm::setupUi(QWidget* window) {
    // Texts and hints follow the order of the Tasto enum. Conferma, at 8, has no text while idle;
    // iniziaColonna gives it one.
    const char* testi[10] = {
        "Apri",      "Nuovo",  "Salva", "Salva col nome",     "Elimina", "Modifica",
        "Inserisci", "Chiudi", "",      "Annulla inserimento"};
    const char* suggerimenti[10] = {" Apri  ",
                                    " Nuovo  ",
                                    " Salva ",
                                    " Salva col nome ",
                                    " Elimina colonnina evidenziata ",
                                    " Modifica colonnina ",
                                    " Inserisci colonnina  ",
                                    "",
                                    " Inserisci modifica colonnina ",
                                    "Annulla l'inserimento o la modifica della colonnina "};
    auto* sinistra = new QVBoxLayout;
    for (int i = 0; i < 10; ++i) {
        // A reference to the array slot, so the assignment below stores the button in the form
        // itself.
        QPushButton*& b = tastiColViveo[static_cast<std::size_t>(i)];
        b = new QPushButton(testi[i], window);
        b->setObjectName(QString("TastiColViveo%1").arg(i));
        b->setToolTip(suggerimenti[i]);
        // The first eight, up to Chiudi, go into the left column; Conferma and Annulla are placed
        // under the board further down.
        if (i <= Chiudi) sinistra->addWidget(b);
    }
    sinistra->addStretch(1);
    tastiColViveo[Conferma]->setEnabled(false);
    tastiColViveo[Annulla]->setEnabled(false);

    // Starts with a heading row and one body row, the same shape that mostra gives to an empty
    // list.
    msFlexGrid1 = new GridWidget(2, 2, window);
    msFlexGrid1->setObjectName("MSFlexGrid1");
    msFlexGrid1->setFixedRows(1);
    msFlexGrid1->setFixedCols(1);
    msFlexGrid1->setColumnWidthTwips(1, 2300);
    msFlexGrid1->setMinimumWidth(msFlexGrid1->columnWidth(0) + msFlexGrid1->columnWidth(1) + 30);

    msfcv = new GridWidget(9, 10, window);
    msfcv->setObjectName("MSFCV");
    // Ten numbers a row: row 0 holds 1 to 10, row 8 holds 81 to 90. RidottiWindow converts cells
    // to numbers by this same layout.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c)
            msfcv->setText(r, c, QString::fromStdString(testoNumeroRidotto(10 * r + c + 1)));
    for (int c = 0; c < 10; ++c) {
        msfcv->setColumnAlignment(c, Qt::AlignCenter);
        msfcv->setColumnWidthTwips(c, 3165 / 10);
    }
    // The row is as high as the larger of 301 twips (2715 / 9, whole division) in pixels and the
    // font's height plus 4, so a large font is not cut.
    for (int r = 0; r < 9; ++r)
        msfcv->setRowHeight(r,
                            std::max(twipsToPixels(2715 / 9), msfcv->fontMetrics().height() + 4));
    // The ninety numbers whole and all in sight: no scrolling.
    msfcv->widenColumnsToText();
    msfcv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msfcv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Taken after widths and heights are final. The headers' lengths are the sums of columns and
    // rows, and the frame is added once for each side.
    msfcv->setFixedSize(msfcv->horizontalHeader()->length() + 2 * msfcv->frameWidth(),
                        msfcv->verticalHeader()->length() + 2 * msfcv->frameWidth());
    framCV0 = new QGroupBox("Inserimento e modifica colonna", window);
    framCV0->setObjectName("FramCV0");
    auto* fb = new QVBoxLayout(framCV0);
    fb->addWidget(msfcv);
    framCV0->setEnabled(false);

    framCV5 = new QGroupBox("Inserisci garanzia di vincita", window);
    framCV5->setObjectName("FramCV5");
    auto* fg = new QVBoxLayout(framCV5);
    for (int g = 5; g >= 2; --g) {
        auto* b = new QRadioButton(QString("Garanzia   %1").arg(g), framCV5);
        // The object name ends in the array index, not in the guarantee: guarantee 5 is OptGar3
        // and guarantee 2 is OptGar0.
        b->setObjectName(QString("OptGar%1").arg(g - 2));
        b->setAutoFillBackground(true);
        QPalette p = b->palette();
        p.setColor(QPalette::Window, g % 2 ? QColor(255, 192, 192) : QColor(255, 224, 192));
        b->setPalette(p);
        optGar[static_cast<std::size_t>(g - 2)] = b;
        fg->addWidget(b);
    }
    // Must agree with the initial garanzia_ of RidottiWindow, which is also 5.
    optGar[5 - 2]->setChecked(true);

    // Builds a titled frame with a read-only count inside. box is a reference to the form's
    // pointer, so the caller passes the member to fill and gets back the frame for the layout.
    auto conteggio = [window](const char* titolo, QLineEdit*& box, QColor colore) {
        auto* f = new QGroupBox(titolo, window);
        box = new QLineEdit("0", f);
        box->setReadOnly(true);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, colore);
        box->setPalette(p);
        auto* l = new QVBoxLayout(f);
        l->addWidget(box);
        return f;
    };
    auto* conti = new QHBoxLayout;
    conti->addWidget(conteggio("Numeri in gioco", numeriInGioco, QColor(255, 224, 192)));
    conti->addWidget(conteggio("Numeri capogiochi", numeriCapogiochi, QColor(255, 192, 192)));

    auto* centro = new QVBoxLayout;
    centro->addWidget(msFlexGrid1, 1);
    centro->addLayout(conti);
    auto* destra = new QVBoxLayout;
    destra->addWidget(framCV0);
    auto* conferme = new QHBoxLayout;
    conferme->addWidget(tastiColViveo[Conferma]);
    conferme->addWidget(tastiColViveo[Annulla]);
    destra->addLayout(conferme);
    destra->addWidget(framCV5);
    destra->addStretch(1);
    auto* lay = new QHBoxLayout(window);
    lay->addLayout(sinistra);
    lay->addLayout(centro, 1);
    lay->addLayout(destra);
}

}  // namespace klb::gui
