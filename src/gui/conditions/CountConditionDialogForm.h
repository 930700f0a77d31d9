#pragma once
// The widgets and layout of the count windows inside the condition frame
// (runs, remainders, even/odd, sequences, twins): the value grid, shaped by
// the window's kind, the level lists beside or under it, the "Attivazione"
// boxes and the sequences' list of codes. Behaviour stays in
// CountConditionDialog.
#include <QColor>
#include <QVector>

#include "core/condition_windows/count_windows.h"

class QCheckBox;
class QComboBox;
class QVBoxLayout;
class QWidget;

namespace klb {
struct DescrizioneCondizione;
}

namespace klb::gui {

class GridWidget;

// The grid's shape for a kind of window.
struct FormaConteggio {
    FinestraConteggio tipo{};
    int righe = 1;                // grid rows
    int scarto = 0;               // value v sits in grid column v + scarto (1: a name column first)
    int colonnaAttivazione = -1;  // the grid column of the in-play switch, -1 none
};
FormaConteggio formaConteggio(FinestraConteggio tipo);

struct CountConditionDialogForm {
    GridWidget* valori = nullptr;       // the value grid
    GridWidget* msfLexGrid6 = nullptr;  // the sequences' codes, else null
    QVector<QComboBox*> combRec;   // the level lists, as `CountConditionDialog::livello` maps them
    QVector<QCheckBox*> checkCol;  // "Attivazione", where the grid has no activation column
    // The list a level box edits: row (-1: the current one) and value.
    struct Posto {
        int riga, valore;
    };
    QVector<Posto> postoLista;

    // `nomi` holds the name of each grid row, `attivi` the in-play state of
    // each grid row with an activation column; `editore` is the frame's
    // editor area.
    void setupUi(QWidget* window, QVBoxLayout* editore, const FormaConteggio& forma,
                 const DescrizioneCondizione& d, const QVector<QString>& nomi,
                 const QVector<bool>& attivi);
};

// The two colours rows alternate.
QColor coloreRigaConteggio(int r);

}  // namespace klb::gui
