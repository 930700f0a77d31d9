#pragma once
// A value condition window on the one frame: the list of sub-conditions with
// their "Attivazione" boxes, the value grid (one cell per value, coloured by
// its state and by the white range of the forecast) with its marking by
// click, key, drag and header, the "Presenze"/"Recupero" mode with the level
// list, and the bulk buttons "P", "D", "R", "T", "Cancella", "SB", "TC".
// Sums, positions, distances and baricentres are instances of this class,
// differing only in what they are given.
#include <QVector>

#include "gui/conditions/ConditionDialog.h"
#include "gui/conditions/ValueConditionDialogForm.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace klb::gui {

class ValueConditionDialog : public ConditionDialog {
    Q_OBJECT
public:
    ValueConditionDialog(MainFrame& w, DescrizioneCondizione d, GrigliaValori g,
                         ParametriStatistiche st, QWidget* parent = nullptr);

    GridWidget* grigliaValori() const { return ui_.msFlexGrid2; }
    GridWidget* listaSottoCondizioni() const { return ui_.msFlexGrid1; }
    QCheckBox* attivazione(int riga) const { return ui_.checkCol[riga]; }
    QComboBox* livelli() const { return ui_.combos; }
    // The cell of a value outside the grid (the even baricentre's "90").
    QLabel* cellaExtra() const { return ui_.label1; }
    void premiExtra(Qt::MouseButton b);
    // `comConRec``(i), by `ComandoValori`.
    QPushButton* comConRec(int i) const { return ui_.comConRec[static_cast<std::size_t>(i)]; }
    int modoMarcatura() const { return modo_; }
    const IntervalloBianco& bianco() const { return bianco_; }
    int rigaCorrente() const override { return riga_; }
    // The grid cell of a value of the current row, (-1, -1) without one.
    QPair<int, int> cellaDelValore(int v) const;

    // Gestures as the grid's events give them (tests call them too).
    void premiCella(int r, int c, Qt::MouseButton b);
    void tastoCella(QChar ch);
    void trascina(int r, int c, Qt::MouseButtons b);
    void scegliRiga(int riga);

protected:
    // For a window that adds its own parts: it completes the opening itself
    // (`completaApertura`) once they are built.
    struct SenzaApertura {};
    ValueConditionDialog(MainFrame& w, DescrizioneCondizione d, GrigliaValori g,
                         ParametriStatistiche st, SenzaApertura, QWidget* parent = nullptr);
    void mostraRiga(int riga) override;
    void modoRecupero() override;
    void dopoAzzera() override;
    void calcoloAvviato(bool on) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisciEditor();
    void preparaGriglia();
    void coloraGriglia(bool tutto);
    void coloraCella(int r, int c);
    void coloraExtra();
    void segnaCasella(int azione);
    void comando(int i);
    void aggiornaAmbito();
    void mostraLivello();

    GrigliaValori g_;
    ValueConditionDialogForm ui_;
    int riga_ = 0;
    int modo_ = kModoPresenze;
    IntervalloBianco bianco_;
    bool caricamento_ = false;
};

}  // namespace klb::gui
