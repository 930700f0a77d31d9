#pragma once
// The widgets and layout of "KLB-Cruciverba:": the toolbar, the grid with its
// size buttons and diagonal switches, the number palette, the filling with
// its selection grid and frequency sliders, the development settings, the
// quantity table and the guarantee settings with the class table. The window
// keeps the behaviour; this only builds.
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QToolBar;
class QWidget;

namespace klb::gui {

class GridWidget;

struct CruciverbaWindowForm {
    // The size buttons ("CommSposta_N").
    enum Sposta { ColonneMeno = 0, ColonnePiu = 1, RigheMeno = 2, RighePiu = 3 };
    // The filling buttons ("commComputer_N").
    enum Computer {
        InserisciSelezionati = 0,  // "<-- Inserisci"
        PronosticoCasuale = 1,
        OkSelezione = 3,
        RiempiVuote = 5,  // "RC"
        Tutti = 6,
        Azzera = 7,
        AnnullaSelezione = 8,
        SelezionaNumeri = 9,  // "SN"
        CancellaCelle = 10,   // "CC"
        OkSviluppo = 12,
    };
    // The directions of the guarantee rows (`comb`, `labSistemi`, `labSistCol`).
    enum Direzione {
        Orizzontali = 1,
        Verticali = 2,
        Diagonali = 3,
        DiagonaliSecondarie = 4,
        Tutte = 5
    };
    // The diagonal switches.
    enum Diagonale { Principali = 0, Secondarie = 1 };

    // The actions are named as the commands ("Nuovo", "Apri", ...); those
    // that need a complete grid carry the property "completo".
    QToolBar* toolbar = nullptr;
    std::array<QPushButton*, 4> sposta{};
    QLabel* labColonne = nullptr;
    QLabel* labRighe = nullptr;
    QLabel* labInGioco = nullptr;       // "N° in Gioco:"
    std::array<QCheckBox*, 2> check{};  // by Diagonale
    GridWidget* grid = nullptr;
    QLineEdit* texNum = nullptr;  // the in-cell box of a typed number
    QLabel* colonne = nullptr;    // "Colonne = "
    QLabel* euro = nullptr;       // "Euro:     =   "
    GridWidget* palette = nullptr;
    std::array<QPushButton*, 13> computer{};  // by Computer
    QPushButton* rossoNero = nullptr;
    std::array<QSlider*, 3> slider{};  // most, middle, least frequent
    std::array<QLabel*, 3> labelPro{};
    QGroupBox* frame1 = nullptr;  // the random selection
    GridWidget* casuale = nullptr;
    QGroupBox* frame5 = nullptr;  // "Imposta Sviluppo:"
    QCheckBox* elimina = nullptr;
    QScrollBar* hScrQuota = nullptr;
    QLabel* labQuota = nullptr;
    GridWidget* quantita = nullptr;
    std::array<QRadioButton*, 4> option{};  // by modo::kGlobale .. kAvanzata
    // By Direzione; 0 unused.
    std::array<QComboBox*, 6> comb{};
    std::array<QLabel*, 6> labSistemi{};
    std::array<QLabel*, 6> labSistCol{};
    QGroupBox* frame4 = nullptr;    // "Impostazione Globale:"
    QGroupBox* fram4Imp = nullptr;  // "Normale Impostazione:"
    GridWidget* classi = nullptr;
    QListWidget* list3 = nullptr;  // the kind chooser over the class table

    void setupUi(QWidget* window);
    // The buttons of two letters no wider than their letters, in place of
    // the style's width of a button: for a screen too narrow for the window.
    void restringiBottoni();
};

}  // namespace klb::gui
