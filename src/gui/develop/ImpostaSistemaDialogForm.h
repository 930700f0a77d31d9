#pragma once
// The widgets and layout of "Imposta sistema:": the kind of development and
// its coverage, the difference and orthogonal choices, the automatic
// recalculation, the other switches, the column cost, the slips and the
// contest number. Behaviour (the options model) stays in
// ImpostaSistemaDialog.
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace klb::gui {

struct ImpostaSistemaDialogForm {
    // "  Integrale", " Garanzia 5" .. " Garanzia 2", by the model's kind 0..4.
    std::array<QRadioButton*, 5> sviluppo{};
    QButtonGroup* gruppoSviluppo = nullptr;
    QSlider* slider = nullptr;
    QLineEdit* testoPercentuale = nullptr;
    QCheckBox* differenza = nullptr;  // "Differenza  tra Colonne:"
    QSpinBox* valoreDifferenza = nullptr;
    QCheckBox* ortogonale = nullptr;  // "Sviluppo Ortogonale"
    QComboBox* vociOrtogonali = nullptr;
    QCheckBox* calcoloImmediato = nullptr;
    QRadioButton* calcoloReale = nullptr;        // elaboration 1
    QRadioButton* previsioniCalcolo = nullptr;   // elaboration 2
    QButtonGroup* gruppoElaborazione = nullptr;  // ids 1 and 2
    QCheckBox* visualizza = nullptr;
    QCheckBox* salvaColonne = nullptr;
    QCheckBox* avviso = nullptr;
    QRadioButton* suonoB1 = nullptr;  // sound 0
    QRadioButton* suonoB2 = nullptr;  // sound 1
    QButtonGroup* gruppoSuono = nullptr;
    QCheckBox* mescola = nullptr;
    QPushButton* costo = nullptr;
    QRadioButton* schedineItaliane = nullptr;  // slip 0
    QRadioButton* schedineEstere = nullptr;    // slip 1
    QButtonGroup* gruppoSchedina = nullptr;
    QLineEdit* concorso = nullptr;
    QPushButton* annulla = nullptr;
    QPushButton* ok = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
