#pragma once
// The widgets and layout of the universal calibration window: the design
// view (the panel grid and its options) and the calibration view (the
// arrows, the comment and ink sliders), then the commands always shown.
// TaraturaUniversaleWindow keeps the behaviour; the dot picture needs the
// window's values and goes first into `vistaPuntini`.
#include <array>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class QWidget;

namespace klb::gui {

// `labFinestre`` 1..8, the calibration's values in their file order.
enum ValoreTaratura : int {
    kTaraturaA = 1,  // print position, across
    kTaraturaB = 2,  // print position, down
    kPassoCaselle = 3,
    kPassoRighe = 4,
    kAltezzaSegno = 5,
    kLarghezzaSegno = 6,
    kTaraturaValore1 = 7,  // distance between panels, across
    kTaraturaValore2 = 8,  // distance between panels, down
};

// The four groups of arrows, in the order of `frecce`.
enum GruppoFrecce : int {
    kGruppoPosizione = 0,        // "Posizione stampa:"
    kGruppoDistanzaNumeri = 1,   // "Distanza tra numeri:"
    kGruppoMarcatore = 2,        // "Marcatore:"
    kGruppoDistanzaPannelli = 3  // "Distanza tra Pannelli:"
};

// The sliders (`Slider1` 2..4).
enum CursoreTaratura : int { kDidascaliaX = 0, kDidascaliaY = 1, kTonoSegni = 2 };

struct TaraturaUniversaleWindowForm {
    // Design view.
    QWidget* design = nullptr;
    QTableWidget* tabella = nullptr;  // the 22 by 22 panel
    QLabel* avvisoPagina = nullptr;
    std::array<QRadioButton*, 10> optPannelli{};  // 1..9 panels across
    std::array<QRadioButton*, 7> optRighe{};      // 1..6 panels down
    std::array<QRadioButton*, 2> optVerOri{};     // by orientation
    std::array<QRadioButton*, 2> optScrittaN{};   // by direction
    QComboBox* combNumeri = nullptr;
    QPushButton* resetForma = nullptr;
    // Calibration view.
    QGroupBox* taratura = nullptr;
    QHBoxLayout* vistaPuntini = nullptr;
    std::array<QLabel*, 9> labFinestre{};  // by ValoreTaratura
    // The arrows of the four groups (position, distance between numbers,
    // mark, distance between panels): up, down, left, right.
    std::array<std::array<QPushButton*, 4>, 4> frecce{};
    std::array<QSlider*, 3> slider{};  // by CursoreTaratura
    QPushButton* resetTaratura = nullptr;
    // Commands.
    QPushButton* apriTaratura = nullptr;
    QPushButton* salvaTaratura = nullptr;
    QPushButton* salvaConNome = nullptr;
    QPushButton* vista = nullptr;
    QPushButton* anteprima = nullptr;
    QPushButton* provaStampa = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* annulla = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
