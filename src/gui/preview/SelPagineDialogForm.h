#pragma once
// The widgets and layout of "Seleziona pagine da stampare:": the choice
// between a range and a list of pages, the printer shown and the two
// commands. The dialog keeps the behaviour; this only builds.

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace klb::gui {

struct SelPagineDialogForm {
    QWidget* frame1 = nullptr;       // "Selezione pagine"
    QRadioButton* range = nullptr;   // "Usa un range"
    QRadioButton* numeri = nullptr;  // "Seleziona numeri"
    QWidget* frameRange = nullptr;
    QLineEdit* da = nullptr;  // digits only; Enter moves on
    QLineEdit* a = nullptr;
    QWidget* frameLista = nullptr;
    QListWidget* lista = nullptr;
    QLabel* numSel = nullptr;
    QComboBox* stampante = nullptr;
    QPushButton* conferma = nullptr;
    QPushButton* chiudi = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
