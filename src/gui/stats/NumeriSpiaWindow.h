#pragma once
// " I primi 10 numeri Spia:": for every number as the spy, the ten numbers
// that came out most (or least) often in the ticked draws after it, three
// grid rows a spy (counts, spy and ranked numbers, a separator). Opened once
// from the menu; no exports.
#include <QWidget>
#include <array>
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
class MainFrame;

// The pair of vrel\quadri.csv the window keeps its place in.
inline constexpr int kPosizioneSpia = 27;

class NumeriSpiaWindow : public QWidget {
    Q_OBJECT
public:
    explicit NumeriSpiaWindow(MainFrame& w);

    // `CaricaEstrazioniSpia`: reads the selection (the newest draws).
    void carica();
    // `CalcolaSpia`: ranks from the draws already read.
    void calcola();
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

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    MainFrame& w_;
    Sessione& s_;
    std::vector<Estrazione> estrazioni_;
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
