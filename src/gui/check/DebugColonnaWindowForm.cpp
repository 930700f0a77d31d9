/*
 * Builds the widgets of the column debug window in one pass: the grid of the numbers 1 to 90, a
 * row of five buttons and the grid that pairs each property name with its value. The widgets end
 * up as children of the window, which deletes them with itself, so the struct holds plain pointers
 * and frees nothing. No signal is connected here, and the value cells stay blank.
 */
#include "gui/check/DebugColonnaWindowForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/check/column_debug.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

void DebugColonnaWindowForm::setupUi(QWidget* window) {
    auto* lay = new QVBoxLayout(window);
    msfSpoglio = new GridWidget(9, 10, window);
    msfSpoglio->setObjectName("MSFSpoglio");
    msfSpoglio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfSpoglio->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    msfSpoglio->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int c = 0; c < 10; ++c) msfSpoglio->setColumnAlignment(c, Qt::AlignCenter);
    // Ten numbers to a row, counted from zero: 90 gives row 89 / 10 = 8 and column 89 % 10 = 9,
    // the last cell.
    for (int n = 1; n <= 90; ++n)
        msfSpoglio->setText((n - 1) / 10, (n - 1) % 10, QString(" %1").arg(n));
    msfSpoglio->setCurrentCell(0, 0);
    msfSpoglio->setMinimumHeight(190);
    lay->addWidget(msfSpoglio);

    auto* bottoni = new QHBoxLayout;
    stampa = new QPushButton("Stampa", window);
    stampa->setObjectName("Stampa");
    stampa->setToolTip("  Stasmpa Condizioni  ");
    salvaTxt = new QPushButton("Salva in TXT", window);
    salvaTxt->setObjectName("SalvaTXT");
    condizioni = new QPushButton("Condizioni", window);
    condizioni->setObjectName("Condizioni");
    condizioni->setToolTip(" La colonna con le condizioni in gioco ");
    pulisci = new QPushButton("Pulisci", window);
    pulisci->setObjectName("Pulisci");
    chiudi = new QPushButton("Chiudi", window);
    chiudi->setObjectName("Chiudi");
    for (QPushButton* b : {stampa, salvaTxt, condizioni, pulisci, chiudi}) bottoni->addWidget(b);
    lay->addLayout(bottoni);

    // One row more than the properties: row 0 is the fixed one, so property r sits in row r.
    msfLink1 = new GridWidget(kRigheValoriDebug + 1, 2, window);
    msfLink1->setObjectName("MSFLink1");
    msfLink1->setFixedRows(1);
    msfLink1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfLink1->setColumnWidthTwips(0, 2860);
    msfLink1->setColumnWidthTwips(1, 600);
    msfLink1->setColumnAlignment(1, Qt::AlignCenter);
    lay->addWidget(msfLink1, 1);
    for (int r = 1; r <= kRigheValoriDebug; ++r)
        msfLink1->setText(r, 0,
                          QString::fromStdString(nomiRigheDebug()[static_cast<std::size_t>(r)]));
    // Comes after the names are written, since the widths depend on the text.
    msfLink1->widenColumnsToText();
}

}  // namespace klb::gui
