/*
 * Creates the value grid, the extra cell, the row list with its boxes and the command buttons, and
 * sizes them from the condition and grid descriptions. Sizes are fixed once for all rows, because
 * the dialog later rewrites only texts and colours when the row changes. Indexes carry the
 * meaning: a box has the index of its row, a button that of its command, and a list entry that of
 * its level. Nothing is connected here.
 */
#include "gui/conditions/ValueConditionDialogForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/twips.h"
#include "core/condition_windows/condition_dialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
const QColor kIntestazione[2] = {kRosa, kPesca};
const QColor kLivelli = kRosa;
}  // namespace

// Automatic background filling goes on only with a real colour; an invalid one restores the
// standard button colour and turns the filling off.
void coloraBottone(QPushButton* b, const QColor& c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button,
               c.isValid() ? c : b->style()->standardPalette().color(QPalette::Button));
    b->setPalette(p);
    b->setAutoFillBackground(c.isValid());
}

void ValueConditionDialogForm::setupUi(QWidget* window, QVBoxLayout* editore,
                                       const DescrizioneCondizione& d, const GrigliaValori& g) {
    // One more row and column than the values need, for the headers at index 0.
    msFlexGrid2 = new GridWidget(g.righe + 1, g.colonne + 1, window);
    msFlexGrid2->setObjectName("MSFlexGrid2");
    {
        QFont f = msFlexGrid2->font();
        f.setPointSize(7);
        msFlexGrid2->setFont(f);
    }
    msFlexGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    msFlexGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msFlexGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A zero divisor means that no size is given, and the cell falls back to 360 by 240 twips, a
    // quarter by a sixth of an inch.
    const int cw = g.divLarghezza ? g.larghezza / g.divLarghezza : 360;
    const int ch = g.divAltezza ? g.altezza / g.divAltezza : 240;
    // Every value of every list entry whole in its cell at the font in use.
    int piuLargo = 0;
    // All rows are measured, not just the one shown first, since the columns are not resized when
    // another row is chosen.
    const QFontMetrics fm(msFlexGrid2->font());
    for (int riga = 0; riga < d.numeroRighe(); ++riga)
        for (int r = 1; r <= g.righe; ++r)
            for (int c = 1; c <= g.colonne; ++c)
                piuLargo = std::max(
                    piuLargo, fm.horizontalAdvance(QString::number(g.valoreCella(riga, r, c))));
    // The wider of the two wins: with a nominal 24 pixels and a widest number of 20, the column
    // gets 30.
    const int larga = std::max(twipsToPixels(cw), piuLargo + 10);
    for (int c = 0; c <= g.colonne; ++c) {
        msFlexGrid2->setColumnWidth(
            c, c == 0 ? std::max(larga, fm.horizontalAdvance("--->") + 10) : larga);
        msFlexGrid2->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r <= g.righe; ++r) msFlexGrid2->setRowHeightTwips(r, ch);
    {
        // The scroll bars are switched off, so the fixed size must hold every row and column plus
        // the frame on both sides; otherwise the last cells could not be reached.
        int w = 2 * msFlexGrid2->frameWidth(), h = 2 * msFlexGrid2->frameWidth();
        for (int c = 0; c <= g.colonne; ++c) w += msFlexGrid2->columnWidth(c);
        for (int r = 0; r <= g.righe; ++r) h += msFlexGrid2->rowHeight(r);
        msFlexGrid2->setFixedSize(w, h);
    }
    // Header cells alternate down column 0, then along row 0.
    int k = 0;
    // The counter is not reset between the two loops, so the alternation carries on. With 9 value
    // rows, column 0 uses 0 to 9 and the first header of row 0 gets 10, which is the first colour
    // again.
    for (int r = 0; r <= g.righe; ++r) {
        msFlexGrid2->setText(r, 0, r ? "--->" : "");
        msFlexGrid2->setCellBackground(r, 0, kIntestazione[k++ % 2]);
    }
    for (int c = 1; c <= g.colonne; ++c) {
        msFlexGrid2->setText(0, c, "v");
        msFlexGrid2->setCellBackground(0, c, kIntestazione[k++ % 2]);
    }
    editore->addWidget(msFlexGrid2, 0, Qt::AlignHCenter);
    label1 = new QLabel(window);
    label1->setObjectName("Label1");
    label1->setAlignment(Qt::AlignCenter);
    label1->setFrameShape(QFrame::Box);
    label1->setAutoFillBackground(true);
    label1->setFixedSize(twipsToPixels(cw) + 6, twipsToPixels(ch) + 6);
    // Shown by the dialog only for a row that has an extra value.
    label1->hide();
    editore->addWidget(label1, 0, Qt::AlignRight);

    auto* sotto = new QHBoxLayout;
    editore->addLayout(sotto);
    msFlexGrid1 = new GridWidget(d.numeroRighe(), 1, window);
    msFlexGrid1->setObjectName("MSFlexGrid1");
    msFlexGrid1->setColumnWidthTwips(0, 1730);
    msFlexGrid1->setColumnAlignment(0, Qt::AlignCenter);
    auto* boxes = new QVBoxLayout;
    // Sized beforehand because the loop assigns by index.
    checkCol.resize(d.numeroRighe());
    for (int r = 0; r < d.numeroRighe(); ++r) {
        msFlexGrid1->setText(r, 0,
                             QString::fromStdString(d.righe[static_cast<std::size_t>(r)].testo));
        msFlexGrid1->setRowHeightTwips(r, 300);
        auto* cb = new QCheckBox("Attivazione", window);
        cb->setObjectName(QString("CheckCol%1").arg(r));
        checkCol[r] = cb;
        boxes->addWidget(cb);
    }
    // The texts must already be in place, and the fixed size below reads the width that results.
    msFlexGrid1->widenColumnsToText();
    msFlexGrid1->setFixedSize(msFlexGrid1->columnWidth(0) + 6,
                              twipsToPixels(300) * d.numeroRighe() + 4);
    sotto->addWidget(msFlexGrid1, 0, Qt::AlignTop);
    sotto->addLayout(boxes);

    auto* bottoni = new QGridLayout;
    sotto->addLayout(bottoni);
    auto* presenze = new QPushButton("Presenze", window);
    presenze->setObjectName("ComConRec0");
    presenze->setAutoDefault(false);
    coloraBottone(presenze, kCelestino);
    comConRec[kComandoPresenze] = presenze;
    bottoni->addWidget(presenze, 0, 0, 1, 2);
    combos = new QComboBox(window);
    combos->setObjectName("Combos");
    // The order of the entries matters: the dialog stores the chosen index as the level.
    for (const char* v : vociLivello()) combos->addItem(v);
    {
        QPalette p = combos->palette();
        p.setColor(QPalette::Base, kLivelli);
        p.setColor(QPalette::Button, kLivelli);
        combos->setPalette(p);
    }
    // The window opens in presence mode, which has no use for levels.
    combos->hide();
    bottoni->addWidget(combos, 0, 2, 1, 2);
    struct B {
        int i;
        const char* testo;
        const char* tip;
        int r, c, span;
    };
    // Together with the button built above, these fill all eight slots. The dialog connects every
    // slot without a null test, so a command left out here would break it.
    for (const B& b :
         {B{kComandoPari, "P", " Pari ", 1, 0, 1}, B{kComandoDispari, "D", " Dispari ", 1, 1, 1},
          B{kComandoResti, "R", " Resti ", 1, 2, 1},
          B{kComandoSoloBianche, "SB", " Solo bianche ", 2, 0, 1},
          B{kComandoTutteCaselle, "TC", " Tutte le caselle ", 2, 1, 1},
          B{kComandoCancella, "Cancella", "", 2, 2, 1}, B{kComandoTutte, "T", "Tutte ", 2, 3, 1}}) {
        auto* p = new QPushButton(b.testo, window);
        p->setObjectName(QString("ComConRec%1").arg(b.i));
        p->setAutoDefault(false);
        p->setToolTip(b.tip);
        p->setMaximumWidth(b.i == kComandoCancella ? 60 : 32);
        comConRec[static_cast<std::size_t>(b.i)] = p;
        bottoni->addWidget(p, b.r, b.c, 1, b.span);
    }
    // Commands past the last one are hidden and not left out, which keeps their slots valid. With
    // a last command of 5, buttons 6 and 7 disappear; with 7, none does.
    for (int i = g.ultimoComando + 1; i < 8; ++i) comConRec[static_cast<std::size_t>(i)]->hide();
    sotto->addStretch(1);
}

}  // namespace klb::gui
