#pragma once
// The widgets and layout of "Analisi sulle Combinazioni  2:": the tabs, the
// sort buttons and the list on the left; the board of the head numbers, the
// progress, the text save and the commands on the right.
// AnalisiCombinazioni2Window keeps the behaviour.
#include <array>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;
class QWidget;

namespace klb::gui {

class GridWidget;
class LargeGrid;

// "Salva in formato Testo:" (`option1`` 1..4 at 0..3): all the pairs, the
// triples, the quadruples, the quintuples.
enum DimensioneSalvata : int {
    kTuttiGliAmbi = 0,
    kTuttiITerni = 1,
    kTutteLeQuaterne = 2,
    kTutteLeCinquine = 3
};
// `option2`` 0..1.
enum CombinazioniSalvate : int { kTutteLeCombinazioni = 0, kSoloUscite = 1 };

struct AnalisiCombinazioni2WindowForm {
    QLabel* problema = nullptr;
    QTabBar* schede = nullptr;
    std::array<QPushButton*, 6> aggElim{};  // the sort buttons, by column
    LargeGrid* risultati = nullptr;
    QLabel* attesa = nullptr;
    QGroupBox* frame1 = nullptr;  // "Inserisci Capogioco:"
    GridWidget* quadrante = nullptr;
    QProgressBar* barra = nullptr;
    QLabel* label1 = nullptr;                // rows found
    QGroupBox* frame2 = nullptr;             // "Salva in formato Testo:"
    std::array<QRadioButton*, 4> option1{};  // by DimensioneSalvata
    QPushButton* salvaTxt = nullptr;
    std::array<QRadioButton*, 2> option2{};  // by CombinazioniSalvate
    QLabel* label3 = nullptr;                // head numbers done
    QToolButton* com = nullptr;              // "Ricerca"
    QToolButton* calcSviluppo = nullptr;     // "Ferma"
    QPushButton* chiudi = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
