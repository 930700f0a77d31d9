#pragma once
// The widgets and layout of "Generazione e inserimento Picchetto": the ten
// picchetto tabs, the 90-number grid, the generation choices and the
// buttons. Behaviour stays in PicchettoWindow.
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabBar;
class QWidget;

namespace klb::gui {

class GridWidget;

struct PicchettoWindowForm {
    QTabBar* tabStrip1 = nullptr;  // picchetti 1..10
    GridWidget* picchetto90 = nullptr;
    QGroupBox* frame1 = nullptr;  // "Generazione del picchetto:"
    // "Usciti", "Frequenza", "Ritardo", "Ritardo Massimo", "Ciclo".
    std::array<QRadioButton*, 5> optGenerazione{};
    // `Cancella`(0, 1, 2, 3, 6).
    QPushButton* annulla = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* inserisci = nullptr;
    QPushButton* azzera = nullptr;
    QPushButton* ricercaArchivio = nullptr;

    void setupUi(QWidget* window);
};

// The 90 numbers in six pairs of columns (number, value): rows 0..14, block b
// holds 15 b + 1 .. 15 b + 15.
void preparaGriglia90(GridWidget* g, int largNumero, int largValore, int altezza);

}  // namespace klb::gui
