#pragma once
// The grid of limits of the delay and picchetto windows ("Ritardo Ambi",
// "Ritardi Vari", the ranges of "Somma + Somma Picchetto"): row titles,
// "Min."/"Max." columns, a fixed marker column, an optional level list per
// row, and one edit box floating over the current cell that commits on every
// change (the window decides what a typed text becomes, through `commit`).
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/condition_windows/delay_windows.h"

class QComboBox;
class QLineEdit;

namespace klb::gui {

class GridWidget;

// One edit box floating over the current cell of a grid: a key that types on
// the grid opens it (the key is not typed; Tab, Shift+Tab and the arrows
// move as in every grid), a click too while `suClick`. Every change of its
// text is checked against the field (digits, one comma where
// `virgola` allows it, a whole part up to `massimo`): a text the field takes
// is committed at once (`commit` stores the value and gives the cell's
// text); one it does not take is refused with a note under the box that says
// why, the box keeps the user's text and the cell keeps the value it had
// when the box opened. Enter or Space close it back to the grid when its
// text is taken; Escape, scrolling or leaving it discard a refused text.
class CellEditor : public QObject {
    Q_OBJECT
public:
    explicit CellEditor(GridWidget* g);
    QLineEdit* editore() const { return edit_; }
    // The note of a refused text (null until the first refusal).
    QLabel* avviso() const { return avviso_; }
    std::function<bool(int r, int c)> editabile;
    std::function<QString(int r, int c, const ValoreDigitato& v)> commit;
    std::function<bool(int r, int c)> virgola;
    std::int64_t massimo = 10000;
    bool suClick = true;
    void apri();
    // Types as the keyboard would (tests).
    void digita(const QString& testo);

signals:
    void valoreCambiato(int r, int c);
    void chiuso();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Checks and commits the box's text; false when the field refuses it.
    bool conferma();
    void rifiuta(const QString& perche);
    void chiudi(bool focusGriglia);
    GridWidget* grid_;
    QLineEdit* edit_;
    QPointer<QLabel> avviso_;
    QString originale_;  // the cell's text when the box opened
};

class LimitsGrid : public QWidget {
    Q_OBJECT
public:
    struct Schema {
        QStringList titoliRighe;         // column 0 of rows 1..
        QStringList intestazioni;        // row 0, columns 0..
        std::vector<QColor> sfondi;      // row 0 background per column (invalid: none)
        std::vector<int> larghezze;      // twips per column
        int altezzaRiga = 400;           // twips
        std::vector<int> valoreColonna;  // value index (1..) per column, 0 = not editable
        int colonnaFissa = -1;           // the marker column ("Rec.", "Recupero")
        QString testoFisso;
        QColor sfondoTitoli;   // column 0 and the marker column of rows 1..
        bool livelli = false;  // one level list per row
    };
    LimitsGrid(Schema s, QWidget* parent = nullptr);

    GridWidget* griglia() const { return grid_; }
    QLineEdit* editore() const;
    CellEditor* cellEditor() const { return editor_; }
    QComboBox* livello(int riga) const { return combo_[static_cast<std::size_t>(riga)]; }
    int righe() const { return static_cast<int>(s_.titoliRighe.size()); }

    // What a cell shows (riga from 0, valore as in the schema).
    std::function<QString(int riga, int valore)> testo;
    // A value the field took: stored by the window, which gives the cell's text.
    std::function<QString(int riga, int valore, const ValoreDigitato& v)> commit;
    // May a comma be typed on this row?
    std::function<bool(int riga)> virgola;
    // The largest whole part a cell takes.
    void impostaMassimo(std::int64_t massimo);
    // A click opens the editor only while this is true (a key always does).
    void impostaEditorSuClick(bool on);

    // Rewrites every value cell from `testo`.
    void aggiorna();
    void impostaLivello(int riga, int livello);
    // Opens the editor on the current cell (nothing on a fixed column).
    void apriEditor();
    // Types into the open editor as the keyboard would (tests).
    void digita(const QString& testo);
    void selezionaRiga(int riga);

signals:
    void valoreCambiato(int riga, int valore);
    void editorChiuso();
    void livelloScelto(int riga, int livello);

private:
    Schema s_;
    GridWidget* grid_ = nullptr;
    CellEditor* editor_ = nullptr;
    std::vector<QComboBox*> combo_;
    bool bloccaLivelli_ = false;
};

// The program's message box for a refused check of limits: caption and
// lines ("\n" ended); and the question for a recovery range without level,
// true when the user answers "Sì" (he sets the level: the window stays open).
void mostraErroreLimiti(QWidget* w, const std::string& titolo, const std::string& testo);
bool chiediLivelloRecupero(QWidget* w);

}  // namespace klb::gui
