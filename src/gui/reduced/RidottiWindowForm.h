#pragma once
// The widgets and layout of "Ridotti personali:": the command buttons, the
// list of columns, the 1-90 board, the guarantee choices and the counts.
// Behaviour stays in RidottiWindow.
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct RidottiWindowForm {
    // `tastiColViveo``(0..9).
    enum Tasto {
        Apri,
        Nuovo,
        Salva,
        SalvaConNome,
        Elimina,
        Modifica,
        Inserisci,
        Chiudi,
        Conferma,
        Annulla
    };
    std::array<QPushButton*, 10> tastiColViveo{};
    GridWidget* msFlexGrid1 = nullptr;      // the columns
    GridWidget* msfcv = nullptr;            // the 1-90 board
    QGroupBox* framCV0 = nullptr;           // "Inserimento e modifica colonna"
    QGroupBox* framCV5 = nullptr;           // "Inserisci garanzia di vincita"
    std::array<QRadioButton*, 4> optGar{};  // guarantee g at g - 2
    QLineEdit* numeriInGioco = nullptr;
    QLineEdit* numeriCapogiochi = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
