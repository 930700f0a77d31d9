#pragma once
// The widgets and layout of "Spoglio Cruciverba:": the number board, the
// commands with the points and slow-down scroll bars, the class totals, the
// crossword grid with its win indicators, and the table of the grid lines
// with their description. The window keeps the behaviour; this only builds.
#include <array>
#include <functional>

class QLabel;
class QScrollBar;
class QToolButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct CruciverbaSpoglioWindowForm {
    GridWidget* board = nullptr;            // "MSFSpoglio"
    std::array<QToolButton*, 9> bottoni{};  // by CruciverbaSpoglioWindow::Bottone
    QScrollBar* hScroll2 = nullptr;         // the points
    QLabel* label3 = nullptr;
    QScrollBar* hScroll1 = nullptr;  // "Rallenta Spoglio:"
    QLabel* labe = nullptr;
    GridWidget* punti = nullptr;  // the class totals
    GridWidget* cruc = nullptr;
    std::array<QLabel*, 8> image1{};  // the win indicators by class
    GridWidget* punT = nullptr;       // the grid lines
    std::array<QLabel*, 3> label2{};  // the chosen line's description

    // The header row of the grid lines.
    static const char* const kIntestazione[7];

    // The board's clicks go to `clic(riga, colonna, tasto)`, its keys to the
    // window's event filter.
    void setupUi(QWidget* window, std::function<void(int, int, int)> clic);
};

}  // namespace klb::gui
