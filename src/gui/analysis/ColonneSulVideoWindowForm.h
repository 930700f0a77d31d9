#pragma once
// The widgets and layout of "Colonne sul video:": the commands beside the
// list, the 90-number grid of column entry and of the in-window check, the
// capogiochi and highlight range, the four analysis views and the progress
// line. The window keeps the behaviour; this only builds.
#include <array>

class QAbstractItemModel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace klb::gui {

class BarChart;
class GridWidget;

struct ColonneSulVideoWindowForm {
    // By ColonneSulVideoWindow::Comando.
    std::array<QToolButton*, 12> tasti{};
    QTableView* elenco = nullptr;  // the list of columns
    // The panel's buttons.
    QPushButton* inser = nullptr;      // a random test draw
    QPushButton* inserisci = nullptr;  // confirms a column entry
    QPushButton* annulla = nullptr;    // cancels a column entry
    QPushButton* stop = nullptr;
    QPushButton* can = nullptr;        // clears the test draw
    QPushButton* evidenzia = nullptr;  // selects the highlight range
    QGroupBox* framCV = nullptr;
    GridWidget* numeri = nullptr;  // the 90 numbers
    QGroupBox* frame3 = nullptr;   // the capogiochi
    QCheckBox* check1 = nullptr;
    QLineEdit* dalla = nullptr;
    QLineEdit* alla = nullptr;
    QLabel* titolo = nullptr;  // the caption of the analysis shown
    QStackedWidget* analisi = nullptr;
    BarChart* barre = nullptr;  // the win graph
    BarChart* segni = nullptr;
    BarChart* spoglioBarre = nullptr;
    QGroupBox* frame2 = nullptr;
    GridWidget* vincite = nullptr;  // the win distribution
    QLabel* avanzamento = nullptr;
    QProgressBar* barra = nullptr;
    QLabel* trascorso = nullptr;

    // `elenco` shows `modello`.
    void setupUi(QWidget* window, QAbstractItemModel* modello);
};

}  // namespace klb::gui
