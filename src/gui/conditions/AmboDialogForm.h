#pragma once
// The widgets and layout of "Ritardo Ambi" inside the condition frame: the
// limits of the total and of the fifteen pairs, "Attivazione", the pair whose
// statistics show, and the most recent draw in the statistics frame.
// Behaviour stays in AmboDialog.
#include <QStringList>
#include <array>

#include "gui/conditions/AmbataDialogForm.h"
#include "gui/conditions/LimitsGrid.h"

class QCheckBox;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

// The delay windows' limits: six Min/Max pairs, then the recovery range.
LimitsGrid::Schema schemaLimitiRitardo(QStringList titoli, int larghezzaTitoli);
// "1-2", "1-3" .. "5-6": the fifteen pairs of positions.
QStringList titoliAmbi();
// The captions of "Ritardo Ambo:": the total, then each pair.
QStringList etichetteAmbo();

struct AmboDialogForm {
    LimitsGrid* limiti = nullptr;
    QCheckBox* checkCol = nullptr;
    std::array<QRadioButton*, 16> option1{};  // pairs 1..15 ("Statistiche sull'ambo..")
    UltimaEstrazione ultima;

    // `editore` is the frame's editor area, `frameStatistiche` its statistics frame.
    void setupUi(QWidget* window, QVBoxLayout* editore, QGroupBox* frameStatistiche);
};

}  // namespace klb::gui
