#pragma once
// The five count-condition windows on the one frame: "Sequele1" (28
// structural conditions), "CondResti" (remainders of the sum by 2 to 9),
// "ConBuconero" (a parity-family pair), "CondizSequenze" (a group of
// sequence codes, one shown at a time) and "CondizSola" (twins). A value
// grid of counts (remainders), a level list per count (per remainder row),
// and the in-play flag as a grid column ("Sequele1", "CondResti": a working
// flag written before each run and on "OK") or as "Attivazione" boxes (the
// tables follow at once).
#include <QVector>

#include "core/condition_windows/count_windows.h"
#include "gui/conditions/ConditionDialog.h"
#include "gui/conditions/CountConditionDialogForm.h"

class QCheckBox;
class QComboBox;

namespace klb::gui {

class CountConditionDialog : public ConditionDialog {
    Q_OBJECT
public:
    CountConditionDialog(MainFrame& w, FinestraConteggio tipo, QWidget* parent = nullptr);

    FinestraConteggio tipo() const { return tipo_; }
    GridWidget* grigliaValori() const { return ui_.valori; }
    // The list of the group's codes ("CondizSequenze" only, else null).
    GridWidget* elencoCodici() const { return ui_.msfLexGrid6; }
    // The level list of a value of a row: the row's one list for the
    // remainders, the current code's lists in "CondizSequenze".
    QComboBox* livello(int riga, int v) const;
    // "Attivazione" of a row (null where the grid has an activation column).
    QCheckBox* attivazione(int riga) const;
    // The grid cell of a value of a row.
    QPair<int, int> cella(int riga, int v) const;
    int rigaCorrente() const override { return riga_; }
    int modoMarcatura() const { return modo_; }
    // What the window edits: the working copy of the windows with an
    // activation column, the session's tables otherwise.
    const TabelleCondizioni& lavoro() { return tabelle(); }
    // The in-play flag as the window holds it now.
    bool inGioco(int riga);

    // Gestures on the value grid (the mouse and keys end here; tests call
    // them too): a click ending on a cell, a move with buttons held, a key
    // at the current cell ('\b' Backspace), a level chosen, a list row.
    void clic(int r, int c, Qt::MouseButton b);
    void muovi(int r, int c, Qt::MouseButtons b);
    void tasto(QChar ch);
    void scegliLivello(int riga, int v, int livello);
    void selezionaCodice(int riga);

protected:
    void mostraRiga(int riga) override;
    void modoRecupero() override;
    void dopoAzzera() override;
    void calcoloAvviato(bool inCorso) override;
    void preparaStatistiche() override;
    void calcolaStatisticheArchivio() override;
    void mostraDistribuzioneSistema() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisciGriglia();
    void ridisegna();
    void cambiaStato(int r, int c);
    void cambiaRigaGriglia(int r);
    int rigaDi(int r) const;
    int grigliaDi(int riga) const;
    int valoreDi(int c) const;
    int ultimoValore(int riga) const;
    bool marcabile(int riga, int v) const;
    int codice(int riga) const;
    std::uint8_t& flag(int riga);

    FinestraConteggio tipo_;
    CountConditionDialogForm ui_;
    QVector<bool> toccata_;  // activation toggled since opening ("Attiva" / "Attivo")
    int riga_ = 0;
    int modo_ = 0;         // `modoMarcatura``
    int tipoMarc_ = 1;     // `TipoMarcatura` of the remainders
    bool blocca_ = false;  // `CaricamentoLivelli`
    int colonnaAttivazione_ = -1;
    int scarto_ = 0;  // value v sits in grid column v + scarto_
};

}  // namespace klb::gui
