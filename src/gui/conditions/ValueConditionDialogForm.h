#pragma once
// The widgets and layout of a value window inside the condition frame: the
// grid of values with its headers (and the extra cell of a value outside
// it), the list of rows with their "Attivazione" boxes, the level list and
// the `comConRec`` buttons. Behaviour stays in ValueConditionDialog.
#include <QVector>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace klb {
struct DescrizioneCondizione;
struct GrigliaValori;
}  // namespace klb

namespace klb::gui {

class GridWidget;

struct ValueConditionDialogForm {
    GridWidget* msFlexGrid2 = nullptr;  // the values
    QLabel* label1 = nullptr;           // the extra cell, hidden unless used
    GridWidget* msFlexGrid1 = nullptr;  // the rows
    QVector<QCheckBox*> checkCol;       // "Attivazione" of each row
    QComboBox* combos = nullptr;        // the levels
    // `comConRec``(i), by `ComandoValori`; those past the grid's last command hidden.
    std::array<QPushButton*, 8> comConRec{};

    // `editore` is the frame's editor area.
    void setupUi(QWidget* window, QVBoxLayout* editore, const DescrizioneCondizione& d,
                 const GrigliaValori& g);
};

// A button's background (an invalid colour: the style's own).
void coloraBottone(QPushButton* b, const QColor& c);

}  // namespace klb::gui
