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

class QCheckBox;
class QComboBox;
class QLabel;

namespace klb::gui {

class ValueConditionDialog : public ConditionDialog {
    Q_OBJECT
public:
    ValueConditionDialog(MainFrame& w, DescrizioneCondizione d, GrigliaValori g,
                         ParametriStatistiche st, QWidget* parent = nullptr);

    GridWidget* grigliaValori() const { return valori_; }
    GridWidget* listaSottoCondizioni() const { return lista_; }
    QCheckBox* attivazione(int riga) const { return check_[riga]; }
    QComboBox* livelli() const { return combo_; }
    // The cell of a value outside the grid (the even baricentre's "90").
    QLabel* cellaExtra() const { return extra_; }
    void premiExtra(Qt::MouseButton b);
    // `ComConRec`(i): 0 "Presenze"/"Recupero", 1 "P", 2 "D", 3 "Cancella",
    // 4 "R", 5 "T", 6 "SB", 7 "TC".
    QPushButton* comConRec(int i) const { return comConRec_[static_cast<std::size_t>(i)]; }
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
    GridWidget* lista_ = nullptr;
    GridWidget* valori_ = nullptr;
    QVector<QCheckBox*> check_;
    QComboBox* combo_ = nullptr;
    QLabel* extra_ = nullptr;
    std::array<QPushButton*, 8> comConRec_{};
    int riga_ = 0;
    int modo_ = kModoPresenze;
    IntervalloBianco bianco_;
    bool caricamento_ = false;
};

}  // namespace klb::gui
