#pragma once
// The widgets and layout of "Ritardi Vari" inside the condition frame: the
// limits of the six figures and "Attivazione". Behaviour stays in
// RitardiVariDialog.
class QCheckBox;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

class LimitsGrid;

struct RitardiVariDialogForm {
    LimitsGrid* limiti = nullptr;
    QCheckBox* checkCol = nullptr;

    // `editore` is the frame's editor area.
    void setupUi(QWidget* window, QVBoxLayout* editore);
};

}  // namespace klb::gui
