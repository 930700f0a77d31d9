#pragma once
// "Analisi sulle Combinazioni:": the user picks numbers on the board of the
// 90; every change measures the combination against the selection: its hits,
// a summary of ten figures, the hits per year (with a chart) and, for every
// number, how many hit draws carried it.
#include <QWidget>
#include <array>

#include "core/stats/archive_figures.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MainFrame;
class GridWidget;
class StatsChart;

class AnalisiCombinazioniWindow : public QWidget {
    Q_OBJECT
public:
    explicit AnalisiCombinazioniWindow(MainFrame& w);

    void posiziona();
    // `SegnaNumeroCombinazione`: mode 0 toggles, 1 removes, 2 adds (keys also
    // move the current cell on).
    void segna(int n, int modo);
    // `analizzaCombinazione``.
    void analizza();
    // `AggElim_Click`.
    void ordina(int i);

    GridWidget* quadrante() const { return quadrante_; }
    GridWidget* uscite() const { return uscite_; }
    GridWidget* anni() const { return anni_; }
    GridWidget* insieme() const { return insieme_; }
    GridWidget* dettagli() const { return dettagli_; }
    QPushButton* ordinamento(int i) const { return aggElim_[static_cast<std::size_t>(i)]; }
    StatsChart* grafico() const { return grafico_; }
    QLabel* problema() const { return problema_; }
    bool scelto(int n) const { return scelti_[static_cast<std::size_t>(n)]; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void coloraCella(int n);
    MainFrame& w_;
    Sessione& s_;
    std::array<bool, 91> scelti_{};
    std::array<int, 4> verso_{};
    GridWidget* quadrante_ = nullptr;
    GridWidget* uscite_ = nullptr;
    GridWidget* anni_ = nullptr;
    GridWidget* insieme_ = nullptr;
    GridWidget* dettagli_ = nullptr;
    std::array<QPushButton*, 4> aggElim_{};
    StatsChart* grafico_ = nullptr;
    QLabel* problema_ = nullptr;
};

}  // namespace klb::gui
