/*
 * Builds the panel's label and its 21 by 2 grid, fills the grid from the core's cell table and
 * then sizes the window to the result. The texts must be in place before the columns are measured,
 * and the columns before the window width is worked out.
 */
#include "gui/conditions/ConditionsPanelForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/condition_windows/in_play.h"

namespace klb::gui {

void ConditionsPanelForm::setupUi(QWidget* window) {
    auto* lay = new QVBoxLayout(window);
    lay->setContentsMargins(2, 2, 2, 2);
    modificate = new QLabel("Condizioni Modificate:", window);
    modificate->setToolTip(" Condizioni modificate dall'ultimo sviluppo effettuato: ");
    modificate->setStyleSheet("color: #b00000; font-weight: bold;");
    modificate->hide();
    lay->addWidget(modificate);
    griglia = new QTableWidget(21, 2, window);
    griglia->horizontalHeader()->hide();
    griglia->verticalHeader()->hide();
    griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, the table would report entered cells just while a button is held, and the
    // current cell could not follow the pointer.
    griglia->setMouseTracking(true);
    // Rows share the height equally, so all 21 fit and the scroll bars can stay off.
    griglia->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    griglia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Positions absent from the table get no item, so code that colours cells has to test for
    // null.
    for (const CellaPannello& c : cellePannello()) {
        auto* item = new QTableWidgetItem(QString::fromUtf8(c.testo));
        item->setTextAlignment(Qt::AlignCenter);
        griglia->setItem(c.riga, c.colonna, item);
    }
    lay->addWidget(griglia);
    // Columns wide enough for the longest family name in the current font.
    griglia->resizeColumnsToContents();
    for (int c = 0; c < 2; ++c) griglia->setColumnWidth(c, griglia->columnWidth(c) + 12);
    // Text columns of 100 and 120 become 112 and 132 and give a width of 254.
    window->resize(griglia->columnWidth(0) + griglia->columnWidth(1) + 10, 502);
}

}  // namespace klb::gui
