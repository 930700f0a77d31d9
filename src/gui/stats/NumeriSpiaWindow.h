#pragma once
// " I primi 10 numeri Spia:": for every number as the spy, the ten numbers
// that came out most (or least) often in the ticked draws after it, three
// grid rows a spy (counts, spy and ranked numbers, a separator). Opened once
// from the menu; no exports. The ranking runs off the UI thread with the
// "Attendi:" sign in place of the grid.
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/stats/spy_numbers.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;
class JobRunner;
class MainFrame;

// The pair of vrel\quadri.csv the window keeps its place in.
inline constexpr int kPosizioneSpia = 27;

class NumeriSpiaWindow : public QWidget {
    Q_OBJECT
public:
    explicit NumeriSpiaWindow(MainFrame& w);
    ~NumeriSpiaWindow() override;

    // `CaricaEstrazioniSpia`: reads the selection (the newest draws).
    void carica();
    // `calcolaSpia``: ranks from the draws already read, off the UI thread;
    // a change while it runs ranks again once it ends.
    void calcola();
    bool inCorso() const;
    void attendi();  // tests: waits for the ranking and shows it
    // Its size (13125 by 7350 twips, the least it takes), then its place.
    void posiziona();
    // "  Impostazione di ricerca dell'archivio  ", then read and rank again.
    void impostaRicerca();

    GridWidget* griglia() const { return grid_; }
    QCheckBox* seguente(int k) const { return check_[static_cast<std::size_t>(k - 1)]; }
    QRadioButton* piu() const { return piu_; }
    QRadioButton* meno() const { return meno_; }
    QLabel* concorsi() const { return label1_; }
    QLabel* dal() const { return label2_; }
    QLabel* al() const { return label3_; }
    QLabel* problema() const { return problema_; }
    QWidget* attesa() const { return attesa_; }  // "Attendi:"

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void mostra(const RisultatoSpia& r, bool piu);
    void fine(bool interrotto);

    MainFrame& w_;
    Sessione& s_;
    std::vector<Estrazione> estrazioni_;
    JobRunner* job_ = nullptr;
    // The running ranking's result and its choice of most or least frequent.
    std::shared_ptr<RisultatoSpia> risultato_;
    bool piuInCorso_ = true;
    bool ancora_ = false;  // a tick or choice changed during the run
    QWidget* attesa_ = nullptr;
    GridWidget* grid_ = nullptr;
    std::array<QCheckBox*, 6> check_{};
    QRadioButton* piu_ = nullptr;
    QRadioButton* meno_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* problema_ = nullptr;
};

}  // namespace klb::gui
