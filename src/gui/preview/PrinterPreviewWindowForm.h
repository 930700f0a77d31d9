#pragma once
// The widgets and layout of the page preview ("Anteprima di Stampa:" and its
// listing twin "Anteprima Tabulato:"): the toolbar of keys, the page count
// and number, the printer list (not on the listing twin), "Chiudi" and the
// area that holds the page. The window keeps the behaviour; this only builds.

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolBar;
class QWidget;

namespace klb::gui {

struct PrinterPreviewWindowForm {
    // The keys are actions named as the commands ("StampaTutto", ...).
    QToolBar* bar = nullptr;
    QLineEdit* text1 = nullptr;   // the page count
    QLineEdit* text2 = nullptr;   // the page shown
    QComboBox* combo1 = nullptr;  // the printers; none on the listing twin
    QPushButton* chiudi = nullptr;
    QScrollArea* area = nullptr;  // holds the page

    void setupUi(QWidget* window, bool tabulato);
};

}  // namespace klb::gui
