#pragma once
// The widgets and layout of the back-test window: the headings, the grid of
// the conditions, the grid of the wins by score and the buttons. Behaviour
// stays in RendimentoWindow, which makes the progress panel (it needs the
// window's job runner) and hands it in unparented.
class QLabel;
class QPushButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct RendimentoWindowForm {
    QLabel* label9 = nullptr;                // the summary
    GridWidget* msflStatistiche1 = nullptr;  // the conditions
    GridWidget* msflStatistiche = nullptr;   // the wins by score 0..6
    QPushButton* com = nullptr;              // "Ricerca..."
    QPushButton* cancella = nullptr;         // " OK "

    void setupUi(QWidget* window, QWidget* progresso);
};

}  // namespace klb::gui
