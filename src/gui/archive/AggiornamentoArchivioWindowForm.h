#pragma once
// The widgets and layout of "Aggiornamento archivio:": the grid of draws,
// the damage notice, the entry boxes of a new draw, the histogram of the
// chosen column, the buttons and the statistics panel. Only the construction
// lives here; AggiornamentoArchivioWindow wires and drives them.
#include <array>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace klb::gui {

class ArchiveStatsPanel;
class GridWidget;
class HistogramWidget;

struct AggiornamentoArchivioWindowForm {
    // The entry boxes, in the order of the draw's line.
    enum Casella {
        Giorno = 0,
        Mese = 1,
        Anno = 2,
        PrimoNumero = 3,  // the six numbers: 3..8
        Jolly = 9,
        SuperStar = 10,
        Montepremi = 11,
        Jackpot = 12,
    };
    enum Bottone { Elimina = 0, Aggiungi = 1, Annulla = 2, Ok = 3 };

    GridWidget* grid = nullptr;
    ArchiveStatsPanel* stats = nullptr;
    HistogramWidget* histo = nullptr;
    QLabel* avviso = nullptr;  // the archive's damage, shown only when there is some
    // In the statistics panel's place, when the chosen column has none: why.
    QLabel* senzaStatistiche = nullptr;
    QStackedWidget* latoStatistiche = nullptr;  // the panel, or that note
    std::array<QLineEdit*, 13> caselle{};
    std::array<QPushButton*, 4> bottoni{};
    QHBoxLayout* layout = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
