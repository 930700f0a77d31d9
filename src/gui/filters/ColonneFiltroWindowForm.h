#pragma once
// The widgets and layout of the filter columns window's editor: the sheet,
// the number board, the level lists around the hit-count states, the number
// groups and the switch. Only the construction lives here;
// ColonneFiltroWindow wires and drives them.
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

class GridWidget;

struct ColonneFiltroWindowForm {
    // The two measures: points and consecutives (the level lists' rows).
    enum Misura { Punti = 0, Consecutivi = 1 };
    // The pieces the filter sheet's frame makes, each asked for where it goes
    // (the board and the groups into the given parent).
    struct Pezzi {
        std::function<QWidget*()> foglio;
        std::function<QWidget*(QWidget*)> quadrante, gruppi;
    };

    std::array<std::array<QComboBox*, 7>, 2> combo{};
    GridWidget* stato = nullptr;
    QLabel* texstat = nullptr;
    QCheckBox* attivazione = nullptr;

    // `area`: the frame's editor area the window's parts go into.
    void setupUi(QWidget* window, QVBoxLayout* area, const Pezzi& pezzi);
};

}  // namespace klb::gui
