#pragma once
// The widgets and layout of "Debug della colonna Vincente.!": the 1-90 grid,
// the buttons and the grid of the 90 properties. Behaviour stays in
// DebugColonnaWindow.
class QPushButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct DebugColonnaWindowForm {
    GridWidget* msfSpoglio = nullptr;  // numbers 1..90
    QPushButton* stampa = nullptr;
    QPushButton* salvaTxt = nullptr;
    QPushButton* condizioni = nullptr;
    QPushButton* pulisci = nullptr;
    QPushButton* chiudi = nullptr;
    GridWidget* msfLink1 = nullptr;  // the properties and their values

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
