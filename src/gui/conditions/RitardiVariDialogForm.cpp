/*
 * Takes the common delay-limits schema with six row titles, changes its row height and title
 * background before the grid is built from it, and puts the activation box underneath.
 */
#include "gui/conditions/RitardiVariDialogForm.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "gui/conditions/AmboDialogForm.h"
#include "gui/conditions/LimitsGrid.h"

namespace klb::gui {

void RitardiVariDialogForm::setupUi(QWidget* window, QVBoxLayout* editore) {
    LimitsGrid::Schema sc = schemaLimitiRitardo(
        {"Usciti", "Frequenza", "Ritardo", "Ritardo Max", "Ciclo", "%Uscita"}, 1100);
    sc.altezzaRiga = 470;
    sc.sfondoTitoli = QColor(192, 255, 192);
    limiti = new LimitsGrid(sc, window);
    editore->addWidget(limiti);
    checkCol = new QCheckBox("Attivazione", window);
    checkCol->setObjectName("CheckCol");
    editore->addWidget(checkCol);
}

}  // namespace klb::gui
