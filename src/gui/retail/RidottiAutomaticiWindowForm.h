#pragma once
// The widgets and layout of "Ridotti Automatici:": the forecast panel, the
// grid of catalogue entries, the reprint and print options and the command
// buttons. Only the construction lives here; RidottiAutomaticiWindow wires
// and drives them.
#include <array>
#include <functional>

#include "gui/common/GridWidget.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace klb::gui {

class CorniceCasuale;
class CorniceStatistica;
class ForecastBoard;

// The grid's keys: Enter, Space and "+" add a copy, Backspace and "-" take
// one away.
class GrigliaCopie : public GridWidget {
public:
    using GridWidget::GridWidget;
    std::function<void(int riga, int verso)> copia;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

struct RidottiAutomaticiWindowForm {
    // The command buttons ("Command1_<n>"), by their number.
    enum Comando {
        PronosticoStatistico = 0,
        ChiudiStatistica = 1,
        Genera = 2,
        StampaSchedine = 3,
        Taratura = 4,
        Chiudi = 5,
        ImpostaCedolina = 6,
        StampaDallaAlla = 7,
        Salva = 8,
        Spoglio = 9,
        Azzera = 10,
        StampaCedoline = 11,
        Annulla = 14,
    };
    enum Cedola { SoloSchedine = 0, StampaCedolina = 1, CedolinaCarta = 2 };
    enum Totale { Sistemi = 0, Schede = 1, Colonne = 2 };
    // The guarantee filters, in the order listed, and the value each sets.
    static constexpr std::array<int, 5> kFiltri = {0, 5, 4, 3, 2};

    QGroupBox* frame1 = nullptr;
    ForecastBoard* board = nullptr;
    QLabel* labPron = nullptr;
    QPushButton* tutti = nullptr;
    QPushButton* nessuno = nullptr;
    CorniceCasuale* casuale = nullptr;
    CorniceStatistica* stat = nullptr;
    GrigliaCopie* grid = nullptr;
    std::array<QLabel*, 3> totali{};
    QGroupBox* frame6 = nullptr;
    std::array<QRadioButton*, 5> optRid{};
    QGroupBox* frame3 = nullptr;
    QLineEdit* text1 = nullptr;
    QGroupBox* frame4 = nullptr;
    QLineEdit* text2 = nullptr;
    QGroupBox* fRist = nullptr;
    QComboBox* combNomi = nullptr;
    QScrollBar* dal = nullptr;
    QScrollBar* al = nullptr;
    QLabel* labDal = nullptr;
    QLabel* labAl = nullptr;
    QGroupBox* fStampa = nullptr;
    QGridLayout* layoutStampa = nullptr;  // row 5, column 1 waits for the printer's properties
    std::array<QRadioButton*, 3> opCedola{};
    QPushButton* superStar = nullptr;
    QCheckBox* giocaSuperStar = nullptr;
    QComboBox* abbonamento = nullptr;
    QComboBox* stampanti = nullptr;
    QCheckBox* opVert = nullptr;
    QGroupBox* progresso = nullptr;
    QLabel* labProgresso = nullptr;
    QPushButton* annullaStampa = nullptr;
    QPushButton* attesa = nullptr;
    std::array<QPushButton*, 15> cmd{};

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
