/*
 * Lays out, side by side, three grids of eleven rows and a block of 77 level lists, with the same
 * row height throughout so that one definition reads straight across. setupUi fills the pointers
 * and combRec and puts the sign label among the frame's commands. The grids are sized from their
 * final column widths, so a width has to be set before the sizing loop.
 */
#include "gui/conditions/PatternConditionDialogForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/condition_windows/condition_dialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
// Row r takes colour r % 2, in the grids and in the level lists alike, which ties the parts of a
// row together.
const QColor kStriscia[2] = {kPesca, kRosa};
}  // namespace

void PatternConditionDialogForm::setupUi(QWidget* window, QVBoxLayout* editore,
                                         QHBoxLayout* comandi) {
    auto* riga = new QHBoxLayout;
    editore->addLayout(riga);
    // The three grids differ only in columns and name. They have no scroll bars, so their size
    // must hold the whole content.
    auto griglia = [window](int cols, const char* nome) {
        auto* g = new GridWidget(11, cols, window);
        g->setObjectName(nome);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int r = 0; r < 11; ++r) g->setRowHeightTwips(r, 360);
        for (int c = 0; c < cols; ++c) {
            g->setColumnWidthTwips(c, 450);
            g->setColumnAlignment(c, Qt::AlignCenter);
        }
        return g;
    };
    msfColFil = griglia(7, "MSFColFil");
    {
        QFont f = msfColFil->font();
        f.setBold(true);
        msfColFil->setFont(f);
    }
    // Column 0 is just the coloured strip; the definitions start at column 1.
    msfColFil->setColumnWidthTwips(0, 150);
    msfColFilRis = griglia(8, "MSFColFilRis");
    msfColFilRis->setColumnWidthTwips(7, 700);
    msflCancella = griglia(1, "MSFlCancella");
    msflCancella->setColumnWidthTwips(0, 700);
    // The label is in place before the column is widened, so the width can take it into account;
    // the loop below repeats it in the other rows.
    msflCancella->setText(0, 0, "<--Canc.");
    msflCancella->widenColumnsToText();
    for (int r = 0; r < 11; ++r) {
        msfColFil->setCellBackground(r, 0, kStriscia[r % 2]);
        msflCancella->setText(r, 0, "<--Canc.");
        msflCancella->setCellBackground(r, 0, kStriscia[r % 2]);
        for (int v = 0; v <= 6; ++v) msfColFilRis->setText(r, v, QString::number(v));
    }
    for (GridWidget* g : {msfColFil, msfColFilRis, msflCancella}) {
        // The 4 extra pixels leave room around the cells for the frame.
        int w = 4, h = 4;
        for (int c = 0; c < g->columnCount(); ++c) w += g->columnWidth(c);
        for (int r = 0; r < 11; ++r) h += g->rowHeight(r);
        g->setFixedSize(w, h);
    }
    auto* colSchemi = new QVBoxLayout;
    colSchemi->addWidget(new QLabel("   1      2      3      4      5      6", window));
    colSchemi->addWidget(msfColFil);
    riga->addLayout(colSchemi);
    auto* colValori = new QVBoxLayout;
    colValori->addWidget(new QLabel(" ", window));
    colValori->addWidget(msfColFilRis);
    riga->addLayout(colValori);
    auto* colLivelli = new QGridLayout;
    colLivelli->setVerticalSpacing(0);
    // The heading takes row 0 across the seven lists, so definition r has its lists in layout row
    // r + 1.
    colLivelli->addWidget(new QLabel("Livello -->", window), 0, 0, 1, 7);
    for (int r = 0; r < 11; ++r)
        for (int v = 0; v <= 6; ++v) {
            auto* c = new QComboBox(window);
            c->setObjectName(QString("CombRec%1_%2").arg(r + 1).arg(v));
            // The position of an entry is the level itself, since the dialog uses the index as the
            // level.
            for (const char* t : vociLivello()) c->addItem(t);
            QPalette p = c->palette();
            p.setColor(QPalette::Button, kStriscia[r % 2]);
            p.setColor(QPalette::Base, kStriscia[r % 2]);
            c->setPalette(p);
            c->setFixedSize(46, msfColFil->rowHeight(r));
            // Rows outside and values inside give the index r * 7 + v that the dialog relies on:
            // row 2, value 3 is entry 17. The object name counts rows from 1, so that list is
            // CombRec3_3.
            combRec.push_back(c);
            colLivelli->addWidget(c, r + 1, v);
        }
    riga->addLayout(colLivelli);
    auto* colCanc = new QVBoxLayout;
    colCanc->addWidget(new QLabel(" ", window));
    colCanc->addWidget(msflCancella);
    riga->addLayout(colCanc);
    labSeg = new QLabel(window);
    labSeg->setObjectName("LabSeg");
    {
        QFont f = labSeg->font();
        f.setBold(true);
        labSeg->setFont(f);
    }
    comandi->addWidget(labSeg);
}

}  // namespace klb::gui
