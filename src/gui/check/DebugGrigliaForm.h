#pragma once
// The widgets and layout of the debug grid of a drawn column: the grid of
// the conditions and the "<>", "Stampa Debug" and "Stampa Debug Errori"
// buttons. Behaviour stays in DebugGriglia.
class QPushButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct DebugGrigliaForm {
    GridWidget* msflCondizion = nullptr;
    QPushButton* soloErrori = nullptr;  // "<>"
    QPushButton* stampaDebug = nullptr;
    QPushButton* stampaDebugErrori = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
