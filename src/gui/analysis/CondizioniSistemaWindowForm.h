#pragma once
// The widgets and layout of "Condizioni sul sistema": the column of view
// buttons, the title line, the four pages (the chart with its table, the
// small count grids, the remainder grids, the sums) and the sub-view buttons
// with the counting switch. The window keeps the behaviour; this only builds.
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace klb::gui {

class BarChart;
class GridWidget;

struct CondizioniSistemaWindowForm {
    std::array<QPushButton*, 12> statvideo{};  // by CondizioniSistemaWindow::Vista
    QToolButton* stampa = nullptr;
    QLabel* label5 = nullptr;  // the columns counted
    QLabel* label1 = nullptr;  // the view's title
    QStackedWidget* pagine = nullptr;
    QWidget* pagGrafico = nullptr;
    BarChart* grafico = nullptr;
    QLabel* label6 = nullptr;  // the count of value 0
    QLabel* label2 = nullptr;  // the bar under the pointer
    QWidget* pagConteggi = nullptr;
    QWidget* pagResti = nullptr;
    QWidget* pagSomme = nullptr;
    QScrollBar* scrol = nullptr;
    // "MSFlexN": 0 the chart's table, 1..22 and 34, 35 the counts, 23..32
    // the remainders, 33 the sums.
    std::array<GridWidget*, 36> griglie{};
    std::array<QPushButton*, 16> commvid{};  // the sub-views 1..15
    QCheckBox* check = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
