#pragma once
// The widgets and layout of "Ridotti Immediati:": the forecast board, the
// list of catalogue systems, their win distribution, cost, shares and name,
// and the commands. Only the construction lives here; RidottiImmediatiWindow
// wires and drives them.
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace klb::gui {

class ForecastBoard;
class GridWidget;

struct RidottiImmediatiWindowForm {
    // "CommApri<n>".
    enum Comando { Adatta = 0, ImpostaStampa = 1, Chiudi = 2 };
    // "ComTabulato<n>": the views of the chosen system.
    enum Vista {
        Tabulato = 0,
        Distribuzione = 1,
        Grafico = 2,
        Confronto = 3,
        Numeri = 4,
        Spoglio = 5
    };

    QGroupBox* frame1 = nullptr;
    ForecastBoard* board = nullptr;
    QPushButton* cancella = nullptr;
    QLineEdit* numComp = nullptr;
    QPushButton* casuale = nullptr;
    GridWidget* list = nullptr;
    GridWidget* distribuzione = nullptr;
    QLabel* labCol = nullptr;
    QLabel* labPrezzo = nullptr;
    QScrollBar* quote = nullptr;
    QLabel* labQuote = nullptr;
    QScrollBar* nome = nullptr;
    QLabel* labNome = nullptr;
    QPushButton* apri[3] = {};
    QPushButton* viste[6] = {};

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
