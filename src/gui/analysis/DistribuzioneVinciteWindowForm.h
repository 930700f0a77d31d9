#pragma once
// The widgets and layout of "Distribuzione vincite:": the help button, the
// progress display, the command buttons, the win grid and the capogiochi
// switch. The window keeps the behaviour; this only builds.
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct DistribuzioneVinciteWindowForm {
    // The command buttons ("ComandiFN").
    enum Comando { EsportaExcel = 0, Avvia = 1, SalvaTxt = 2, Stampa = 3, Chiudi = 5 };

    QPushButton* help = nullptr;
    QGroupBox* frame1 = nullptr;  // the progress, shown while a run lasts
    QProgressBar* barra = nullptr;
    QLabel* stadio = nullptr;
    QLabel* tempo = nullptr;
    std::array<QPushButton*, 6> comandi{};  // by Comando
    GridWidget* griglia = nullptr;
    QCheckBox* check = nullptr;  // "Confronta il sistema con i capogiochi"

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
