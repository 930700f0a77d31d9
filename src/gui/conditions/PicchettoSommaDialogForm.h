#pragma once
// The widgets and layout of "Somma + Somma Picchetto" inside the condition
// frame: the number grid, the sum or picchetto choice, the five OR ranges,
// the picchetto values, the list of filter columns and the commands.
// Behaviour stays in PicchettoSommaDialog.
#include <array>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

class GridWidget;
class LimitsGrid;

struct PicchettoSommaDialogForm {
    GridWidget* msfQuadrante = nullptr;  // numbers 1..90
    QLabel* texstat = nullptr;
    QGroupBox* frame3 = nullptr;
    QRadioButton* optPicchetto = nullptr;     // "Picchetto"
    QRadioButton* optSomma = nullptr;         // "Somma"
    QGroupBox* frame2 = nullptr;              // "Picchetto N°:"
    std::array<QRadioButton*, 11> option2{};  // picchetti 1..10
    LimitsGrid* punti = nullptr;              // the five OR ranges
    QLabel* frame1 = nullptr;                 // " Somma Ammessa: ..."
    GridWidget* picchetto90 = nullptr;
    GridWidget* msfGrande = nullptr;  // the filter columns
    QCheckBox* checkCol = nullptr;    // "Attivazione"
    // `Cancella`(0, 2, 6, 7).
    QPushButton* elimina = nullptr;
    QPushButton* modificaPicchetti = nullptr;
    QPushButton* importa = nullptr;
    QPushButton* salva = nullptr;
    QLabel* avvisoCalcolo = nullptr;

    // `editore` and `comandi` are the frame's editor and command areas.
    void setupUi(QWidget* window, QVBoxLayout* editore, QHBoxLayout* comandi);
};

}  // namespace klb::gui
