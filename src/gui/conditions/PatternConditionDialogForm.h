#pragma once
// The widgets and layout of the pattern and sequence windows inside the
// condition frame: the grid of the eleven definitions, the value grid, the
// level lists and the "<--Canc." column, and the sign label among the
// frame's commands. Behaviour stays in PatternConditionDialog.
#include <QVector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

class GridWidget;

struct PatternConditionDialogForm {
    GridWidget* msfColFil = nullptr;     // the definitions, columns 1..6
    GridWidget* msfColFilRis = nullptr;  // values 0..6 and "Attiva"
    GridWidget* msflCancella = nullptr;  // "<--Canc." per row
    QVector<QComboBox*> combRec;         // row r, value v at r * 7 + v
    QLabel* labSeg = nullptr;

    // `editore` and `comandi` are the frame's editor and command areas.
    void setupUi(QWidget* window, QVBoxLayout* editore, QHBoxLayout* comandi);
};

}  // namespace klb::gui
