#pragma once
// The widgets and layout of "Partecipanti:": the customer table with its
// commands, the sheet with its commands and list, and the cell editor. Only
// the construction lives here; PartecipantiWindow wires and drives them.
#include <QColor>

#include "gui/common/Palette.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct PartecipantiWindowForm {
    // The current cell of both tables, the cell editor included.
    static constexpr QColor kCorrente = kCiano;
    static constexpr int kAltezzaRiga = 300;

    GridWidget* gridClienti = nullptr;
    QPushButton* inserisci = nullptr;
    QPushButton* eliminaClienti = nullptr;
    QPushButton* salvaDb = nullptr;
    QPushButton* stampaClienti = nullptr;
    QPushButton* help = nullptr;
    QPushButton* inserisciScheda = nullptr;
    QPushButton* chiudi = nullptr;
    QLabel* titolo = nullptr;
    GridWidget* gridScheda = nullptr;
    QPushButton* eliminaScheda = nullptr;
    QPushButton* salvaScheda = nullptr;
    QPushButton* stampaScheda = nullptr;
    QComboBox* dataSchede = nullptr;
    QLabel* legenda = nullptr;
    QLineEdit* editor = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
