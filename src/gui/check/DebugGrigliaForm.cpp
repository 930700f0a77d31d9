/*
 * Lays out the debug grid of a drawn column above its three buttons and hands the pointers to the
 * owner, which connects the signals and fills the rows.
 */
#include "gui/check/DebugGrigliaForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
const QColor kSfondo = kVerdino;
}  // namespace

void DebugGrigliaForm::setupUi(QWidget* window) {
    auto* lay = new QVBoxLayout(window);
    // No margins, so the grid sits flush inside whatever window embeds it.
    lay->setContentsMargins(0, 0, 0, 0);
    // Sixteen rows are only a starting size; `DebugGriglia::aggiorna` resets the count to the list
    // plus one.
    msflCondizion = new GridWidget(16, 3, window);
    msflCondizion->setObjectName("MSFlCondizion");
    msflCondizion->setStyleSheet(
        QString("QTableWidget { background-color: %1; }").arg(kSfondo.name()));
    msflCondizion->setColumnWidthTwips(0, 2500);
    msflCondizion->setColumnWidthTwips(1, 680);
    msflCondizion->setColumnWidthTwips(2, 300);
    msflCondizion->setCurrentFollowsMouse(true);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    msflCondizion->setMouseTracking(true);
    msflCondizion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lay->addWidget(msflCondizion, 1);
    auto* bottoni = new QHBoxLayout;
    soloErrori = new QPushButton("<>", window);
    soloErrori->setObjectName("SoloErrori");
    soloErrori->setToolTip(" Solo le condizioni non superate / tutte ");
    stampaDebug = new QPushButton("Stampa Debug", window);
    stampaDebug->setObjectName("StampaDebug");
    stampaDebugErrori = new QPushButton("Stampa Debug Errori", window);
    stampaDebugErrori->setObjectName("StampaDebugErrori");
    bottoni->addWidget(soloErrori);
    bottoni->addWidget(stampaDebug);
    bottoni->addWidget(stampaDebugErrori);
    lay->addLayout(bottoni);
}

}  // namespace klb::gui
