#pragma once
// The widgets and layout of "Sviluppo colonne": the bar, the count, the
// examined candidates and times, how the run ended and the stop button,
// each with room for its largest text. Behaviour stays in SviluppoColonneWindow.
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace klb::gui {

struct SviluppoColonneWindowForm {
    QProgressBar* barra = nullptr;
    QLabel* segno = nullptr;      // "Sistema" and the columns kept so far
    QLabel* esaminate = nullptr;  // candidates examined
    QLabel* trascorso = nullptr;
    QLabel* stimato = nullptr;
    QLabel* esitoSviluppo = nullptr;
    QPushButton* interrompi = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
