#pragma once
// The widgets and layout of the quadri window's editor: the quadri strip,
// the sheet, the number board, the hit counts, the number groups, the
// bounds, the logic and switch of the quadro, and the OR counts. Only the
// construction lives here; ColAndOrWindow wires and drives them.
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

class GridWidget;

struct ColAndOrWindowForm {
    // The bound lists: scored filter columns and points, each min and max.
    enum Limite { ColonneMin = 0, ColonneMax = 1, PuntiMin = 2, PuntiMax = 3 };
    enum Logica { And = 0, Or = 1 };
    enum Massimo { MassimoColonne = 0, MassimoPunti = 1 };  // the bounds' tops
    // The pieces the filter sheet's frame makes, each asked for where it goes.
    struct Pezzi {
        std::function<QWidget*()> foglio, quadrante, gruppi;
    };

    GridWidget* quadri = nullptr;
    GridWidget* presenze = nullptr;
    QLabel* texstati = nullptr;
    std::array<QComboBox*, 4> limiti{};
    std::array<QLabel*, 2> massimi{};
    std::array<QRadioButton*, 2> logica{};
    QCheckBox* attivazione = nullptr;
    GridWidget* quadriOr = nullptr;

    // `area`: the frame's editor area the window's parts go into.
    void setupUi(QWidget* window, QVBoxLayout* area, const Pezzi& pezzi);
};

}  // namespace klb::gui
