#pragma once
// The widgets and layout of the condition-dialog frame: the editor area the
// instances fill, the "Annulla" / "OK" / statistics / clear buttons, the
// immediate calculation's progress frame and the statistics panel with its
// "Per Statistiche:" commands. Behaviour stays in ConditionDialog.
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

class GridWidget;

struct ConditionDialogForm {
    QVBoxLayout* editore = nullptr;  // the instance's editors
    QHBoxLayout* comandi = nullptr;  // its extra controls beside the buttons
    QPushButton* help = nullptr;
    // `Cancella`(0..3).
    QPushButton* annulla = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* analisi = nullptr;  // " Analisi statistica "
    QPushButton* azzera = nullptr;   // " Azzera condizione "
    QGroupBox* framSviluppo = nullptr;
    QProgressBar* pictCalcolo = nullptr;
    QLabel* labSegno = nullptr;
    // "Per Statistiche:" (`ComandiF` 4, 0, 2, 3).
    QGroupBox* frame4 = nullptr;
    QPushButton* ricercaArchivio = nullptr;
    QPushButton* esportaXlsx = nullptr;
    QPushButton* salvaTesto = nullptr;
    QPushButton* anteprima = nullptr;
    // "Statistiche sulle colonne in archivio:" and the per-year table.
    QGroupBox* frame1 = nullptr;
    QLabel* erroreStatistiche = nullptr;
    GridWidget* statistiche = nullptr;
    QGroupBox* frame3 = nullptr;
    GridWidget* anni = nullptr;

    void setupUi(QWidget* window);
};

// The bar's track in twips, as the engines measure it.
inline constexpr int kBarraPiena = 2400;

}  // namespace klb::gui
