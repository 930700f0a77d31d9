/*
 * Creates the quadri editor from top to bottom: the strip of quadri, a middle row with the sheet
 * on the left and the board, hit counts, groups and settings on the right, then the OR counts. The
 * sheet, board and groups come from the caller's functions, the rest is made here. The window must
 * call setupUi before using any pointer of the form. Sizes are given in twips, 1440 to the inch,
 * and converted at 96 pixels to the inch.
 */
#include "gui/filters/ColAndOrWindowForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/filters/filter_tables.h"
#include "core/session/services.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {
std::size_t ix(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// The group boxes are children of window and their contents are children of the boxes, so Qt
// deletes them with the window; the form's pointers own nothing. All three functions in pezzi must
// be set, since calling an empty std::function throws.
void ColAndOrWindowForm::setupUi(QWidget* window, QVBoxLayout* area, const Pezzi& pezzi) {
    // The quadri "A".."T".
    auto* framQ = new QGroupBox(" quadro attivo:", window);
    framQ->setObjectName("Fram3");
    auto* ql = new QHBoxLayout(framQ);
    quadri = new GridWidget(1, 20, framQ);
    quadri->setObjectName("MSFlQuadri");
    for (int k = 1; k <= kMaxQuadri; ++k) {
        quadri->setText(0, k - 1, QString::fromStdString(lettereQuadri()[ix(k)]));
        quadri->setColumnWidthTwips(k - 1, 400);
        quadri->setColumnAlignment(k - 1, Qt::AlignCenter);
    }
    quadri->setRowHeightTwips(0, 370);
    quadri->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadri->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Integer arithmetic: 370 * 96 / 1440 gives 24 pixels, plus 6 spare makes 30. Multiplying
    // first matters, because 96 / 1440 alone would be 0.
    quadri->setFixedHeight(370 * 96 / 1440 + 6);
    ql->addWidget(quadri);
    area->addWidget(framQ);

    auto* centro = new QHBoxLayout;
    QWidget* grande = pezzi.foglio();
    // Raises the sheet's minimum width to 393 pixels but keeps a larger one it already has.
    grande->setMinimumWidth(std::max(grande->minimumWidth(), 5900 * 96 / 1440));
    centro->addWidget(grande, 1);

    auto* destra = new QVBoxLayout;
    destra->addWidget(pezzi.quadrante());

    auto* framP = new QGroupBox("Presenze:", window);
    auto* pl = new QHBoxLayout(framP);
    presenze = new GridWidget(1, 7, framP);
    presenze->setObjectName("MSFColFilRis");
    for (int h = 0; h <= 6; ++h) {
        presenze->setText(0, h, " " + QString::number(h));
        presenze->setColumnWidthTwips(h, 480);
        presenze->setColumnAlignment(h, Qt::AlignCenter);
    }
    presenze->setRowHeightTwips(0, 360);
    presenze->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    presenze->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header's length is the sum of the column widths, so it must be read after the loop has
    // set them.
    presenze->setFixedSize(presenze->horizontalHeader()->length() + 4, 360 * 96 / 1440 + 6);
    pl->addWidget(presenze);
    texstati = new QLabel(" 0", framP);
    texstati->setObjectName("texstati");
    pl->addWidget(new QLabel("Numeri:", framP));
    pl->addWidget(texstati);
    destra->addWidget(framP);

    destra->addWidget(pezzi.gruppi());

    // Bounds, logic and switch of the quadro shown.
    auto* impostazioni = new QHBoxLayout;
    for (int f = 0; f < 2; ++f) {
        auto* fr = new QGroupBox(f == 0 ? "Colonne Indovinate:" : "Punti Tra:", window);
        auto* g = new QGridLayout(fr);
        for (int j = 0; j < 2; ++j) {
            // Matches the Limite enum: frame 1 with j = 0 gives 2, PuntiMin. Changing the order of
            // either loop would connect lists to the wrong bounds.
            const int i = 2 * f + j;
            auto* c = new QComboBox(fr);
            c->setObjectName(QString("Combo1%1").arg(i));
            limiti[ix(i)] = c;
            g->addWidget(new QLabel(j == 0 ? "Min:" : "Max:", fr), 0, j);
            g->addWidget(c, 1, j);
        }
        massimi[ix(f)] = new QLabel(fr);
        // Room for "Min= 0  Max= 6000".
        massimi[ix(f)]->setMinimumWidth(
            massimi[ix(f)]->fontMetrics().horizontalAdvance("Min= 0  Max= 6000 "));
        g->addWidget(massimi[ix(f)], 2, 0, 1, 2);
        impostazioni->addWidget(fr);
    }
    auto* framL = new QGroupBox("Logica del quadro:", window);
    auto* ll = new QVBoxLayout(framL);
    // Both buttons share framL as parent, which makes Qt treat them as mutually exclusive without
    // a button group.
    for (int i : {And, Or}) {
        logica[ix(i)] = new QRadioButton(i == And ? "AND" : "OR", framL);
        logica[ix(i)]->setObjectName(QString("Option1%1").arg(i));
        ll->addWidget(logica[ix(i)]);
    }
    impostazioni->addWidget(framL);
    attivazione = new QCheckBox("Attivazione", window);
    attivazione->setObjectName("CheckCol");
    impostazioni->addWidget(attivazione);
    destra->addLayout(impostazioni);
    destra->addStretch(1);
    centro->addLayout(destra);
    // Stretch 1 gives spare height to this row, while the strips above and below keep their fixed
    // grids.
    area->addLayout(centro, 1);

    auto* framOr = new QGroupBox("Quadri in OR da indovinare:", window);
    auto* ol = new QHBoxLayout(framOr);
    // One column more than there are quadri, because the counts start at 0.
    quadriOr = new GridWidget(1, 21, framOr);
    quadriOr->setObjectName("MSFQuadro");
    for (int c = 0; c <= 20; ++c) {
        quadriOr->setText(0, c, QString::number(c));
        quadriOr->setColumnWidthTwips(c, 380);
        quadriOr->setColumnAlignment(c, Qt::AlignCenter);
    }
    quadriOr->setRowHeightTwips(0, 380);
    quadriOr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadriOr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadriOr->setFixedHeight(380 * 96 / 1440 + 6);
    ol->addWidget(quadriOr);
    area->addWidget(framOr);
}

}  // namespace klb::gui
