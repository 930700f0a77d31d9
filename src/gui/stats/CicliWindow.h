#pragma once
// "Frequenza Numeri in Cicli:": every number over cycles of a chosen length
// counted back from the newest draw, seen as hot ("Caldi") or cold
// ("Freddi"), with a chart of its out cycles.
#include "gui/stats/StatsWindow.h"

class QComboBox;
class QPushButton;

namespace klb::gui {

class StatsChart;

class CicliWindow : public StatsWindow {
    Q_OBJECT
public:
    explicit CicliWindow(MainFrame& w);
    void calcola() override;
    QComboBox* ciclo() const { return combo_; }
    QPushButton* modo(int i) const { return modo_[static_cast<std::size_t>(i)]; }
    void impostaModo(int i);
    StatsChart* grafico() const { return grafico_; }
    int lunghezza() const { return lunghezza_; }

protected:
    LayoutTabella layoutEsportazione() const override { return layoutCicli(lunghezza_, freddi_); }

private:
    QComboBox* combo_ = nullptr;
    std::array<QPushButton*, 2> modo_{};
    StatsChart* grafico_ = nullptr;
    bool freddi_ = false;
    int lunghezza_ = 15;
};

}  // namespace klb::gui
