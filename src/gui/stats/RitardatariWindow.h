#pragma once
// "Giochiamo sui ritardi:": the n most delayed numbers of the archive (n 3
// to 30) at the contest shown in the browser, those of the contest before
// with the ones the contest drew in cyan, the tally of a range of contests
// by how many late numbers each drew (with its chart), and the copies of the
// current late numbers into the forecast or the last filter column, offered
// while the newest contest is shown.
#include <QWidget>
#include <array>

#include "core/stats/late_numbers.h"
#include "gui/stats/RitardatariWindowForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MainFrame;
class GridWidget;
class StatsChart;

class RitardatariWindow : public QWidget {
    Q_OBJECT
public:
    explicit RitardatariWindow(MainFrame& w);

    void posiziona();
    // `Combo1_Click`: n from the list's text, then both computations.
    void scegliQuanti(int n);
    int quanti() const { return n_; }
    int concorsoMostrato() const { return concorso_; }
    int numeroConcorsi() const { return static_cast<int>(archivio_.concorsi.size()); }
    // "Adatta al pronostico" and "Adatta a colonne filtro" (each asks first).
    void adattaAlPronostico();
    void adattaAColonneFiltro();
    // The current late numbers as the grid shows them.
    std::vector<int> numeriDaGiocare() const;

    GridWidget* daGiocare() const { return ui_.ruota; }
    GridWidget* precedenti() const { return ui_.ruota1; }
    GridWidget* concorso() const { return ui_.concorsi; }
    GridWidget* vincite() const { return ui_.vincite; }
    GridWidget* vinciteRange() const { return ui_.grid1; }
    QScrollBar* browser() const { return ui_.vscroll; }
    QScrollBar* range(int i) const { return ui_.scrol[static_cast<std::size_t>(i)]; }
    QLineEdit* testoRange(int i) const { return ui_.testo[static_cast<std::size_t>(i)]; }
    QPushButton* copia(int i) const { return ui_.copia[static_cast<std::size_t>(i)]; }
    QLabel* usciti() const { return ui_.label4; }
    QLabel* daEsaminare() const { return ui_.label33; }
    QLabel* esaminate() const { return ui_.label3; }
    QLabel* problema() const { return ui_.problema; }
    QComboBox* combo() const { return ui_.combo; }
    StatsChart* grafico() const { return ui_.grafico; }
    const AnalisiRitardi& analisi() const { return analisi_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preparaGriglie();
    void mostraConcorso();
    void calcolaRitardatari();
    void analisiRange();
    void rangeCambiato(int i);
    void testoCambiato(int i);
    void ordineRange(int i);

    MainFrame& w_;
    Sessione& s_;
    ArchivioRitardi archivio_;
    AnalisiRitardi analisi_;
    int n_ = kRitardatariIniziali;
    int concorso_ = 0;
    bool inCaricamento_ = false;
    bool digitato_ = false;

    RitardatariWindowForm ui_;
};

}  // namespace klb::gui
