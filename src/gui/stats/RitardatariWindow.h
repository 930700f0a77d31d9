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
class PannelloGrafico;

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

    GridWidget* daGiocare() const { return ruota_; }
    GridWidget* precedenti() const { return ruota1_; }
    GridWidget* concorso() const { return concorsi_; }
    GridWidget* vincite() const { return vincite_; }
    GridWidget* vinciteRange() const { return grid1_; }
    QScrollBar* browser() const { return vscroll_; }
    QScrollBar* range(int i) const { return scrol_[static_cast<std::size_t>(i)]; }
    QLineEdit* testoRange(int i) const { return testo_[static_cast<std::size_t>(i)]; }
    QPushButton* copia(int i) const { return copia_[static_cast<std::size_t>(i)]; }
    QLabel* usciti() const { return label4_; }
    QLabel* daEsaminare() const { return label33_; }
    QLabel* esaminate() const { return label3_; }
    QLabel* problema() const { return problema_; }
    QComboBox* combo() const { return combo_; }
    PannelloGrafico* grafico() const { return grafico_; }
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

    GridWidget* ruota_ = nullptr;
    GridWidget* ruota1_ = nullptr;
    GridWidget* grid6_ = nullptr;
    GridWidget* grid5_ = nullptr;
    GridWidget* grid4_ = nullptr;
    GridWidget* vincite_ = nullptr;
    GridWidget* concorsi_ = nullptr;
    GridWidget* grid1_ = nullptr;
    QComboBox* combo_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label33_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* problema_ = nullptr;
    QScrollBar* vscroll_ = nullptr;
    std::array<QScrollBar*, 2> scrol_{};
    std::array<QLineEdit*, 2> testo_{};
    std::array<QPushButton*, 2> copia_{};
    PannelloGrafico* grafico_ = nullptr;
};

}  // namespace klb::gui
