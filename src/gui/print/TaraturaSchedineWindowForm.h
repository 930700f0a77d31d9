#pragma once
// The widgets and layout of "Taratura Schedine:": the value groups with
// their arrows and sliders, the area offsets, the alignment, the printer and
// the commands. TaraturaSchedineWindow keeps the behaviour; the slip picture
// needs the window's values and goes first into `principale`.
#include <array>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QWidget;

namespace klb::gui {

// `labFinestre`` 0..6.
enum ValoreSchedina : int {
    kLabDiscrepanza = 0,
    kLabPosizioneVerticale = 1,
    kLabPosizioneOrizzontale = 2,
    kLabDistanzaVerticale = 3,
    kLabDistanzaOrizzontale = 4,
    kLabMarcatoreAltezza = 5,
    kLabMarcatoreLarghezza = 6,
};
// `Slider1` 0..5.
enum CursoreSchedina : int {
    kPassoPosizione = 0,
    kPassoDistanza = 1,
    kCommentoOrizzontale = 2,
    kCommentoVerticale = 3,
    kConsumoInchiostro = 4,
    kDiscrepanzaStampante = 5,
};

struct TaraturaSchedineWindowForm {
    QHBoxLayout* principale = nullptr;     // the picture, then the controls
    std::array<QLabel*, 7> labFinestre{};  // by ValoreSchedina
    std::array<QSlider*, 6> slider{};      // by CursoreSchedina
    // `ComPosStampa`, `ComSpazAB` and `ComSpazABMarc` 1..4 at 0..3.
    std::array<QPushButton*, 4> posStampa{}, spazAB{}, spazABMarc{};
    // The area offsets 1..12: 1..6 down, 7..12 across.
    std::array<QScrollBar*, 13> scro{};
    std::array<QLabel*, 13> labP1{};
    std::array<QRadioButton*, 2> allineamento{};  // by `AllineamentoStampa`
    QComboBox* stampanti = nullptr;
    QPushButton* proprieta = nullptr;
    QPushButton* annulla = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* anteprima = nullptr;
    QPushButton* provaStampa = nullptr;
    QPushButton* originali = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
