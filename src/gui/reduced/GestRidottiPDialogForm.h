#pragma once
// The widgets and layout of "Ridotti personali" (the opening list): the
// chosen name, the grid of the saved reduced systems and the buttons.
// Behaviour and the rows stay in GestRidottiPDialog.
class QLineEdit;
class QPushButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct GestRidottiPDialogForm {
    QLineEdit* text1 = nullptr;          // the highlighted name
    GridWidget* msfGestioneS = nullptr;  // headings, then one row per system
    QPushButton* commApri = nullptr;
    QPushButton* comChiudi = nullptr;  // "Annulla"
    int larghezza = 0;                 // pixels the grid's columns take

    // `righe` the systems listed.
    void setupUi(QWidget* window, int righe);
};

}  // namespace klb::gui
