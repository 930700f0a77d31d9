#pragma once
// The widgets and layout of "Imposta livelli:": the grid of the 40 levels'
// Min/Max, the grid of the level groups, the note and the buttons, the
// columns wide enough for their texts at the font in use. Behaviour stays in
// ImpostaLivelliDialog.
#include <QString>

class QPushButton;
class QWidget;

namespace klb::gui {

class GridWidget;

// The letter of level k (1..40); `spaced` puts a blank between two letters.
QString letteraLivello(int k, bool spaced);

struct ImpostaLivelliDialogForm {
    // Row 0 the headings and column 0 the labels, in place as the rest scrolls.
    GridWidget* livelli = nullptr;    // level, Min, Max, "Liv. inser."
    GridWidget* mescolati = nullptr;  // group, the 40 levels, Min, Max, "Somma Liv."
    QPushButton* comButtOK = nullptr;
    QPushButton* comButtAnnulla = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
