#pragma once
// The widgets and layout of "Cedolina Cruciverba:": the printed slip (the
// grid, the numbers in play, the picture, the figures and the personal text)
// and, beside it, the picture categories and list, the colour frame and the
// commands. The window keeps the behaviour; this only builds.
#include <array>

class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace klb::gui {

class GridWidget;

struct CedolinaCruciverbaWindowForm {
    // The slip's labels ("Label1_N"): the figures the window writes and the
    // captions beside them.
    enum Etichetta {
        QuotaNumeri = 0,  // the "1" over the fraction line
        SuperStar = 2,
        Uguali = 5,
        Cruciverba = 6,
        Titolo = 7,
        Intestazione = 8,
        Sistemi = 10,
        Sviluppo = 11,
        DiagPrincipali = 14,
        DiagSecondarie = 15,
        Colonne = 16,
        Costo = 19,
        DidascaliaQuote = 20,
        Quote = 21,
        Importo = 22,
        // The systems of direction k (1..4) are at Direzioni + 2 (k - 1).
        Direzioni = 25,
    };
    // The commands ("ComChiudi_N").
    enum Comando { Ok = 0, Annulla = 1, Chiudi = 2, CambiaColori = 3 };

    QWidget* picture1 = nullptr;       // the slip as printed
    std::array<QLabel*, 33> label1{};  // by Etichetta
    GridWidget* msCruc = nullptr;
    GridWidget* msCasuale = nullptr;
    QGroupBox* frame1 = nullptr;  // the numbers in play
    QGroupBox* framImmagine = nullptr;
    QLabel* immagine = nullptr;
    QLineEdit* texScritta = nullptr;
    QWidget* linea = nullptr;      // `Line1`, the fraction line
    QListWidget* list3 = nullptr;  // the categories
    QComboBox* combFoto = nullptr;
    QGroupBox* frame7 = nullptr;  // "Nuovi Colori:"
    std::array<QRadioButton*, 11> optColora{};
    GridWidget* palette = nullptr;
    std::array<QPushButton*, 4> comChiudi{};  // by Comando
    QToolButton* comStampa = nullptr;

    // The colour palette's cells, {red, green, blue}.
    static const int kTavolozza[8][5][3];

    // The colour of a label's or a box's text.
    static void coloraTesto(QWidget* w, const QColor& c);

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
