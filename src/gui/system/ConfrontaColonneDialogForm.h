#pragma once
// The widgets and layout of "Confronta Colonne:": the operator, the two
// systems, the range and the destination on the left, the result and the
// commands in the centre, the points to make and the replacement of signs on
// the right. ConfrontaColonneDialog keeps the behaviour.
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;

namespace klb::gui {

// The result labels of "Nuovo Sistema Elaborato:".
enum RisultatoConfronto : int {
    kLabFile = 2,             // the new system's file
    kLabColonne = 3,          // its columns
    kLabTitoloEliminate = 4,  // "Colonne Eliminate ="
    kLabEliminate = 5,        // the columns dropped
};

struct ConfrontaColonneDialogForm {
    QComboBox* operatore = nullptr;
    std::array<QComboBox*, 2> sistemi{};
    QLabel* labSecondo = nullptr;
    QGroupBox* frame22 = nullptr;
    QLineEdit* rangeDa = nullptr;
    QLineEdit* rangeA = nullptr;
    QLineEdit* destinazione = nullptr;
    QProgressBar* barra = nullptr;
    std::array<QLabel*, 6> lab{};
    QPushButton* avvia = nullptr;
    QPushButton* annulla = nullptr;
    QPushButton* nuovo = nullptr;
    QPushButton* chiudi = nullptr;
    QGroupBox* frame6 = nullptr;
    std::array<QLineEdit*, 6> puntiDa{}, puntiA{}, cons{};
    QGroupBox* frame7 = nullptr;
    std::array<QLineEdit*, 5> tex1{}, tex2{};
    QLineEdit* sostDa = nullptr;
    QLineEdit* sostA = nullptr;
    QPushButton* mostra = nullptr;
    QTableWidget* segni = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
