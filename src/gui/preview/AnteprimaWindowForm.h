#pragma once
// The widgets of "Anteprima di stampa": the toolbar with its keys, page
// boxes and the zoom and printer lists, the area that holds the sheet and
// its shadows, and the two scroll bars. The window places them on resize
// and keeps the behaviour; this only builds.
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolBar;
class QWidget;

namespace klb::gui {

struct AnteprimaWindowForm {
    // The keys are actions named as the commands ("Stampa", "Prima", ...).
    QToolBar* toolbar = nullptr;
    QLineEdit* txtPag = nullptr;  // the page shown, typed
    QLineEdit* text1 = nullptr;   // the page count
    QComboBox* cmbZoom = nullptr;
    QComboBox* cmbPrinter = nullptr;
    QAction* griglia = nullptr;  // the checkable "Griglia"
    QWidget* container = nullptr;
    std::array<QFrame*, 2> ombra{};
    QWidget* foglio = nullptr;  // the sheet, made by the window
    QScrollBar* vScroll = nullptr;
    QScrollBar* hScroll = nullptr;
    QPushButton* esc = nullptr;  // hidden: Esc closes

    // `creaFoglio(parent)` makes the sheet in the area, in its place among
    // the widgets.
    void setupUi(QWidget* window, const std::function<QWidget*(QWidget*)>& creaFoglio);
};

}  // namespace klb::gui
