#pragma once
// The widgets and layout of the archive profile window: the "File" menu, the
// profile grid, the property switches with their choice list, the notes and
// the buttons. Behaviour stays in ProfiloWindow, which makes the progress
// panel (it needs the window's job runner) and hands it in unparented.
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

class GridWidget;

struct ProfiloWindowForm {
    QMenu* filess = nullptr;  // "File"
    QAction* nuovo = nullptr;
    QAction* apri = nullptr;
    QAction* salva = nullptr;
    QAction* salvaColNome = nullptr;
    QAction* esci = nullptr;
    GridWidget* msFrequenza = nullptr;
    QLabel* label1 = nullptr;
    GridWidget* msfSeleziona = nullptr;
    QListWidget* list3 = nullptr;  // "Attiva", "Disattiva"
    QLabel* label2 = nullptr;      // the note on the last 7000 columns
    QLabel* stato = nullptr;
    QPushButton* com = nullptr;           // "Ricerca..."
    QPushButton* calcSviluppo = nullptr;  // " Avvia Sviluppo "
    QPushButton* cancella = nullptr;      // "OK"

    void setupUi(QWidget* window, QWidget* progresso);
};

}  // namespace klb::gui
