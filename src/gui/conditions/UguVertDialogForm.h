#pragma once
// The widgets and layout that "Uguali in verticale" adds to the digit
// window: the count of recent draws, the range of the comparison draws with
// "Vai", the comparison grid and its count. Behaviour stays in UguVertDialog.
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

class GridWidget;

struct UguVertDialogForm {
    QScrollBar* hScroll1 = nullptr;  // N, 1..10
    QLabel* label2 = nullptr;        // N as a number
    QLabel* erroreNumeri = nullptr;
    QSpinBox* da = nullptr;  // "Da:"
    QSpinBox* a = nullptr;   // "A:"
    QPushButton* commVai = nullptr;
    QGroupBox* frame6 = nullptr;
    GridWidget* msflCVincenti = nullptr;
    QScrollBar* scrol1_2 = nullptr;  // C, 2..11

    // `ultime` N, `massimo` the draws in the selection, `da` / `a` the
    // range and `confronto` C as they open; `editore` is the frame's editor area.
    void setupUi(QWidget* window, QVBoxLayout* editore, int ultime, int massimo, int da, int a,
                 int confronto);
};

}  // namespace klb::gui
