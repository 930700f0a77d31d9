#pragma once
// The widgets and layout of "Stampa schedine:": the printer, the kind of
// print, the subscription, SuperStar, the slip numbers and range, the
// commands, then the progress strip and "Chiudi". StampaSchedineWindow fills them
// from the session and keeps the behaviour.
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QWidget;

namespace klb::gui {

// `opCedola`` 0..2, as `OpzioneCedola`.
enum OpzioneCedola : int { kSoloSchedine = 0, kConCedolina = 1, kCedolinaCarta = 2 };

struct StampaSchedineWindowForm {
    QWidget* opzioni = nullptr;  // everything locked while slips are composed
    QComboBox* stampanti = nullptr;
    QPushButton* proprieta = nullptr;
    std::array<QRadioButton*, 3> opCedola{};  // by OpzioneCedola
    QPushButton* cedolinaCarta = nullptr;
    QGroupBox* abbonamentoFrame = nullptr;
    QComboBox* abbonamento = nullptr;
    QGroupBox* superStarFrame = nullptr;
    QCheckBox* giocaSuperStar = nullptr;
    QPushButton* numeriSuperStar = nullptr;
    QCheckBox* numProgressivo = nullptr;
    QSpinBox* dal = nullptr;
    QSpinBox* al = nullptr;
    QPushButton* stampa = nullptr;
    QPushButton* anteprima = nullptr;
    QPushButton* taratura = nullptr;
    QPushButton* tabulato = nullptr;
    QWidget* comandi = nullptr;  // the four commands above, in turns with the progress
    QFrame* progresso = nullptr;
    QLabel* labStato = nullptr;
    QLabel* nomeSistema = nullptr;
    QLabel* labSchedina = nullptr;
    QPushButton* annulla = nullptr;
    QPushButton* chiudi = nullptr;
    // `comandi` or `progresso`, in one place: a run moves nothing.
    QStackedWidget* posto = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
