#pragma once
// The widgets and layout of "Impostazione di Ricerca": the range of draws,
// the month, monthly-contest and weekday filters, the personal archives and
// the buttons. Only the construction lives here; RicercaWindow wires and
// drives them.
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace klb::gui {

struct RicercaWindowForm {
    enum Estremo { Da = 0, A = 1 };  // testo, barra, dataLab, concorsoLab
    enum Filtro { Mesi = 0, ConcorsiMensili = 1, Giorni = 2 };  // frameFiltri
    enum Tutto { Seleziona = 0, Deseleziona = 1 };              // tutto

    std::array<QCheckBox*, 13> mesi{};      // 1..12
    std::array<QCheckBox*, 15> concorsi{};  // 1..14
    std::array<QCheckBox*, 8> giorni{};     // 1..7
    QRadioButton* optTutti = nullptr;
    QRadioButton* optSelezione = nullptr;
    std::array<QLineEdit*, 2> testo{};
    std::array<QScrollBar*, 2> barra{};
    std::array<QLabel*, 2> dataLab{};
    std::array<QLabel*, 2> concorsoLab{};
    QLabel* nellIntervallo = nullptr;
    QLabel* conteggio = nullptr;
    QGroupBox* frameRange = nullptr;
    std::array<QGroupBox*, 3> frameFiltri{};
    std::array<QPushButton*, 2> tutto{};
    QComboBox* archivi = nullptr;
    QPushButton* apri = nullptr;
    QPushButton* crea = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* annulla = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
