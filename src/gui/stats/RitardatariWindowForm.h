#pragma once
// The widgets and layout of "Giochiamo sui ritardi:": the band of the
// numbers to play, the band of the contest before, the count and hits on the
// left, the contest browser and its chart in the centre, the range of
// contests on the right, then Help and OK. RitardatariWindow keeps the
// behaviour.
#include <QFont>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;
class StatsChart;

// The bold "MS Sans Serif" of the window's grids and counters.
QFont fontRitardi(double punti);

// The copy commands (`Command2` 0..1).
enum CopiaRitardi : int { kAlPronostico = 0, kAColonneFiltro = 1 };
// The two ends of the range (`TextColUsc`, `Scrol1` 0..1).
enum EstremoRange : int { kDa = 0, kA = 1 };

struct RitardatariWindowForm {
    QLabel* problema = nullptr;    // why the archive was not read whole
    GridWidget* ruota = nullptr;   // the numbers to play
    GridWidget* ruota1 = nullptr;  // those of the contest before
    GridWidget* grid6 = nullptr;
    GridWidget* grid5 = nullptr;
    GridWidget* grid4 = nullptr;
    GridWidget* vincite = nullptr;        // hits of the contest shown
    GridWidget* concorsi = nullptr;       // the contest shown
    GridWidget* grid1 = nullptr;          // hits over the range
    QComboBox* combo = nullptr;           // how many late numbers
    QLabel* label4 = nullptr;             // late numbers drawn
    QLabel* label1 = nullptr;             // date of the contest shown
    QLabel* label2 = nullptr;             // number of the contest shown
    QLabel* label33 = nullptr;            // contests to examine
    QLabel* label3 = nullptr;             // contests examined
    QScrollBar* vscroll = nullptr;        // the contest browser
    std::array<QScrollBar*, 2> scrol{};   // by EstremoRange
    std::array<QLineEdit*, 2> testo{};    // by EstremoRange
    std::array<QPushButton*, 2> copia{};  // by CopiaRitardi
    StatsChart* grafico = nullptr;
    QPushButton* ok = nullptr;

    // The chart needs the session for its printing.
    void setupUi(QWidget* window, Sessione& s);
};

}  // namespace klb::gui
