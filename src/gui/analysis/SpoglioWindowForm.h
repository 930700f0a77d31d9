#pragma once
// The widgets and layout of "Spoglio:": the number board, the archive
// arrows, the points scroll bar and the fixed-numbers switch, the ten
// commands and the chart and win grid. The window keeps the behaviour; this
// only builds.
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace klb::gui {

class BarChart;
class GridWidget;

struct SpoglioWindowForm {
    // The archive arrows ("CommArcN").
    enum Freccia { Indietro = 0, Avanti = 1, Primo = 2, Ultimo = 3 };

    GridWidget* board = nullptr;  // "MSFSpoglio"
    QGroupBox* archivio = nullptr;
    std::array<QToolButton*, 4> frecce{};  // by Freccia
    QLabel* labArch = nullptr;
    QScrollBar* punti = nullptr;
    QLabel* labPunti = nullptr;
    QCheckBox* fisse = nullptr;
    std::array<QToolButton*, 10> bottoni{};  // by SpoglioWindow::Bottone
    QStackedWidget* area = nullptr;
    BarChart* grafico = nullptr;
    GridWidget* vincite = nullptr;

    // The board's clicks go to `clic(riga, colonna, tasto)`, its keys to the
    // window's event filter.
    void setupUi(QWidget* window, std::function<void(int, int, int)> clic);
};

}  // namespace klb::gui
