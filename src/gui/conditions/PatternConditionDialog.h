#pragma once
// The even/odd pattern and sequence windows on the one frame: the grid of
// the eleven definitions, the value grid (values 0..6 and "Attiva"), a level
// list per value and "<--Canc." per row. They edit a working copy, written
// to the tables before each immediate run and on "OK".
#include <QVector>

#include "core/condition_windows/pattern_windows.h"
#include "gui/conditions/ConditionDialog.h"
#include "gui/conditions/PatternConditionDialogForm.h"

class QComboBox;
class QLabel;

namespace klb::gui {

class PatternConditionDialog : public ConditionDialog {
    Q_OBJECT
public:
    PatternConditionDialog(MainFrame& w, TipoSchema tipo, QWidget* parent = nullptr);

    GridWidget* grigliaSchemi() const { return ui_.msfColFil; }
    GridWidget* grigliaValori() const { return ui_.msfColFilRis; }
    GridWidget* grigliaCancella() const { return ui_.msflCancella; }
    QComboBox* livello(int riga, int v) const { return ui_.combRec[riga * 7 + v]; }
    QLabel* labSeg() const { return ui_.labSeg; }
    int rigaCorrente() const override { return riga_; }
    // The working copy being edited.
    const TabelleCondizioni& lavoro() { return tabelle(); }

    // Gestures (tests call them too): a click on a definition cell (left
    // cycles, right clears), a key there, a click on a value cell or on
    // "Attiva", a level chosen, "<--Canc.".
    void clicSchema(int riga, int c, Qt::MouseButton b);
    void tastoSchema(int riga, int c, QChar ch);
    void clicValore(int riga, int c);
    void scegliLivello(int riga, int v, int livello);
    void cancellaRiga(int riga);

protected:
    void mostraRiga(int riga) override;
    void primaDelCalcolo() override;
    void primaDiConfermare() override;
    void preparaStatistiche() override;
    void calcolaStatisticheArchivio() override;
    void mostraDistribuzioneSistema() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ridisegna();
    void cambiaParita(int riga, int c);
    void dopoModifica(int riga);

    TipoSchema tipo_;
    PatternConditionDialogForm ui_;
    int riga_ = 0;
    int modo_ = 0;  // `ModoSegno`
    bool blocca_ = false;
};

}  // namespace klb::gui
