#pragma once
// The widgets and layout of "Stampa tabulato:": the sections to list, the
// type size, the printer, the copies, the sheet counter and the commands.
// StampaTabulatoWindow fills them from the session and keeps the behaviour.
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QWidget;

namespace klb::gui {

// The sections of the listing, in their order.
enum SezioneTabulato : int {
    kSezioneNumeri = 0,
    kSezioneCondizioni = 1,
    kSezioneFiltroAnd = 2,
    kSezioneFiltroAndOr = 3,
    kSezioneColonne = 4,
    kSezioneLink = 5,
};

struct StampaTabulatoWindowForm {
    std::array<QCheckBox*, 6> sezioni{};  // by SezioneTabulato
    QCheckBox* tutto = nullptr;
    std::array<QRadioButton*, 3> caratteri{};  // "Piccolo", "Normale", "Grande"
    QComboBox* stampanti = nullptr;
    QPushButton* proprieta = nullptr;
    QSpinBox* copie = nullptr;
    QWidget* rigaCopie = nullptr;  // "Numero copie" and its box
    QFrame* pannello = nullptr;    // the sheet counter while a run goes on, in their place
    QStackedWidget* posto = nullptr;
    QLabel* fogli = nullptr;
    QLabel* foglio = nullptr;
    QPushButton* annulla = nullptr;
    QPushButton* anteprima = nullptr;
    QPushButton* stampa = nullptr;
    QPushButton* chiudi = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
