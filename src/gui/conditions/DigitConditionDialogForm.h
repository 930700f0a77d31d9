#pragma once
// The widgets and layout of a digit window inside the condition frame: per
// row its value grid, its "Attivazione" box, its "<--Canc." button where
// rows clear one by one, and the level list under each value, in the blocks
// the window groups its rows into. Behaviour stays in DigitConditionDialog.
#include <QColor>
#include <QVector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace klb {
struct FinestraConteggi;
}

namespace klb::gui {

class GridWidget;

struct DigitConditionDialogForm {
    // By row of the description.
    QVector<GridWidget*> msfColFilRis;  // column 0 the name, column v + 1 value v
    QVector<QCheckBox*> checkCol;
    QVector<QPushButton*> msflCancella;    // empty unless rows clear one by one
    QVector<QVector<QComboBox*>> combRec;  // the level lists, value minValore first
    QScrollArea* scorrimento = nullptr;    // the blocks, scrolling sideways

    // `editore` is the frame's editor area.
    void setupUi(QWidget* window, QVBoxLayout* editore, const FinestraConteggi& f);
};

// The background of a row's name: rows alternate two colours.
QColor coloreStriscia(int riga);

}  // namespace klb::gui
