#pragma once
// The windows of rows of counts on the one frame ("Presenza Cifra:",
// "Numero di Cifre", "Confronta colonne vincenti", "Posizione Unita e
// Decina:", "Decine + Unita Differenti"): each row a grid of its values
// (cyan accepted, red recovery, black off) with a level list under each
// value and its "Attivazione" box; clicks, keys and drags mark, a level
// makes a recovery and "----" turns the value off. The row under the
// pointer is the row of the statistics.
#include <QVector>

#include "core/condition_windows/digit_windows.h"
#include "gui/conditions/ConditionDialog.h"
#include "gui/conditions/DigitConditionDialogForm.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace klb::gui {

class DigitConditionDialog : public ConditionDialog {
    Q_OBJECT
public:
    DigitConditionDialog(MainFrame& w, FinestraConteggi f, QWidget* parent = nullptr);

    // The value grid of a row: column 0 its name, column v + 1 value v.
    GridWidget* griglia(int riga) const { return ui_.msfColFilRis[riga]; }
    // The level list under value v of a row.
    QComboBox* livello(int riga, int v) const;
    QCheckBox* attivazione(int riga) const { return ui_.checkCol[riga]; }
    QPushButton* cancellaRiga(int riga) const;
    int rigaCorrente() const override { return riga_; }

    // Gestures as the grids give them (tests call them too).
    void clicValore(int riga, int v);
    void tastoValore(int riga, int v, QChar ch);
    void trascina(int riga, int v, Qt::MouseButtons b);
    void scegliLivello(int riga, int v, int livello);
    void scegliRiga(int riga);
    void cancella(int riga);

protected:
    // For windows that add controls of their own before the opening ends.
    DigitConditionDialog(MainFrame& w, FinestraConteggi f, bool completa, QWidget* parent);
    void mostraRiga(int riga) override;
    // The blocks scroll sideways before the statistics do.
    QList<QWidget*> partiCedevoli() const override;
    void modoRecupero() override;
    void dopoAzzera() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisciEditor();
    void coloraValore(int riga, int v);
    void mostraLivelli(int riga);
    // A value leaves recovery: its level goes and its list shows "----".
    void togliLivello(int riga, int v);
    void imposta(int riga, int v, std::uint8_t stato);
    void dopoModifica();

    FinestraConteggi f_;
    DigitConditionDialogForm ui_;
    int riga_ = 0;
    bool trascinato_ = false;  // a drag marked: the click ending it does nothing more
    bool blocca_ = false;      // the window itself sets the level lists
};

}  // namespace klb::gui
