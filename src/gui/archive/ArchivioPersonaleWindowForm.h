#pragma once
// The widgets and layout of "Seleziona Archivio personale": the grid of
// draws, the archive list, the condition board and the buttons. Only the
// construction lives here; ArchivioPersonaleWindow wires and drives them.
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct ArchivioPersonaleWindowForm {
    GridWidget* griglia = nullptr;
    QComboBox* archivi = nullptr;
    QLabel* problema = nullptr;        // the damaged lines of the archive shown
    GridWidget* condizioni = nullptr;  // rows: even signs, odd signs, breaks
    QPushButton* azzera = nullptr;
    QPushButton* salva = nullptr;
    QPushButton* elimina = nullptr;
    QPushButton* chiudi = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
