/*
 * Gathers in one plain struct the pointers to the window's controls, so that the code that drives
 * the window reaches each by name. The pointers are all null at first, so setupUi has to run
 * before one is used. The members are grouped by view, and related radio buttons, scroll bars and
 * labels sit in small arrays indexed by the enums at the top.
 */
#pragma once
// The widgets and layout of "Generazione Schedine e Sistemi da Banco:": its
// three views (setup, result, spoglio) and the progress frame. Only the
// construction lives here; SchedineDaBancoWindow wires and drives them.
class QCheckBox;
// Pointers need no more than a declared type; code that calls into one of these widgets must
// include its header itself.
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace klb::gui {

// Declared inside the namespace, since at global scope the same names would denote different
// classes.
class CorniceCasuale;
class CorniceStatistica;
class ForecastBoard;
class GridWidget;

// No destructor is declared, so destroying the form deletes no widget, and a copy of it points to
// the same widgets.
struct SchedineDaBancoWindowForm {
    // Indices of the control pairs and groups.
    enum MinMax { Min = 0, Max = 1 };
    // The enums are unscoped, so optCosto[Fisso] indexes without a cast. An enumerator spelt
    // MinMax here would hide the type above.
    enum Modo { Fisso = 0, MinMaxModo = 1 };  // optCosto, optNumeri
    // The values are array positions, not the numbers named: Tre is 2, the last place of a
    // three-element array, where an index of 3 would run past the end.
    enum Garanzia { Cinque = 0, Quattro = 1, Tre = 2 };
    enum Cedola { SoloSchedine = 0, ConCedolina = 1, CedolinaCarta = 2 };

    // QStackedWidget shows one page at a time; the widgets on its hidden pages still exist and
    // keep their state.
    QStackedWidget* viste = nullptr;

    // --- setup view ---
    QGroupBox* framPR = nullptr;
    ForecastBoard* board = nullptr;
    QPushButton* tutti = nullptr;
    QPushButton* nessuno = nullptr;
    CorniceCasuale* framStat = nullptr;
    CorniceStatistica* framStat2 = nullptr;
    QLineEdit* numComp = nullptr;
    QTabBar* tabs = nullptr;
    QGroupBox* frameNumSched = nullptr;
    QScrollBar* numSched = nullptr;
    QLabel* texNumSched = nullptr;
    QGroupBox* frameCosto = nullptr;
    // The empty braces set both elements to null; without them a default-initialised form would
    // hold indeterminate pointers.
    QRadioButton* optCosto[2] = {};
    QScrollBar* costoFisso = nullptr;
    QLabel* texCosto = nullptr;
    QScrollBar* costoMinMax[2] = {};
    QLabel* textboxx[2] = {};
    QGroupBox* frameNumeri = nullptr;
    QRadioButton* optNumeri[2] = {};
    QScrollBar* ridotto = nullptr;
    QLabel* textRidotto = nullptr;
    QScrollBar* ridMinMax[2] = {};
    QLabel* textboxRid[2] = {};
    QGroupBox* frameGaranzia = nullptr;
    QRadioButton* optRidotto[3] = {};
    QCheckBox* numProgressivo = nullptr;
    QPushButton* stampaGenera = nullptr;
    QPushButton* spoglioImpostazioni = nullptr;
    QPushButton* chiudi = nullptr;
    QPushButton* ritorna = nullptr;

    // --- result view ---
    GridWidget* gestione = nullptr;
    QGroupBox* frameCasuale = nullptr;
    GridWidget* casuale = nullptr;
    QPushButton* prono = nullptr;
    QGroupBox* frameStampante = nullptr;
    QHBoxLayout* layoutStampante = nullptr;  // the printer list, then its properties
    QComboBox* stampanti = nullptr;
    QRadioButton* opCedola[3] = {};
    QPushButton* impostaDisegno = nullptr;
    QScrollBar* quote = nullptr;
    QLabel* labQuote = nullptr;
    QSpinBox* dal = nullptr;
    QSpinBox* al = nullptr;
    QPushButton* anteprima = nullptr;
    QPushButton* stampaSistemi = nullptr;
    QPushButton* stampaSingola = nullptr;
    QPushButton* tabulato = nullptr;
    QPushButton* salvaComeSistema = nullptr;
    QPushButton* azzeraNomi = nullptr;
    QPushButton* spoglioRisultati = nullptr;
    QPushButton* tornaImpostazioni = nullptr;

    // --- spoglio view ---
    QGroupBox* framSpoglio = nullptr;
    GridWidget* concorso = nullptr;
    GridWidget* risultato = nullptr;
    GridWidget* spogRidotto = nullptr;
    GridWidget* spoglio = nullptr;
    QLabel* label3 = nullptr;
    QPushButton* spoglioVai = nullptr;
    QPushButton* interrompi = nullptr;
    QPushButton* cancella = nullptr;
    QPushButton* tornaSpoglio = nullptr;

    // --- progress of a run ---
    QGroupBox* progresso = nullptr;
    QLabel* labSchedine = nullptr;
    QPushButton* annullaStampa = nullptr;

    void setupUi(QWidget* window);

private:
    // One builder for each view, private so that code outside the struct has setupUi as its entry.
    void impostazioni(QWidget* v);
    void risultati(QWidget* v);
    void spoglioVista(QWidget* v);
};

}  // namespace klb::gui
