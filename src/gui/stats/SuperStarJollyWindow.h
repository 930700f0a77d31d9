#pragma once
// "Analisi SuperStar e Numero Jolly": the figures of every value as the
// SuperStar or as the Jolly of the selection's draws (chosen in "Combos"),
// with a chart of Usciti or Ritardo coloured by the Ciclo band.
#include "core/stats/superstar_jolly.h"
#include "gui/stats/StatsWindow.h"

class QComboBox;

namespace klb::gui {

class StatsChart;

class SuperStarJollyWindow : public StatsWindow {
    Q_OBJECT
public:
    explicit SuperStarJollyWindow(MainFrame& w);
    void calcola() override;
    QComboBox* scelta() const { return combos_; }
    QComboBox* sceltaGrafico() const { return grafico_scelta_; }
    StatsChart* grafico() const { return grafico_; }
    NumeroSpeciale analizzato() const;
    std::int32_t N() const { return figure_.N; }

protected:
    LayoutTabella layoutEsportazione() const override { return layoutSpeciale(analizzato()); }

private:
    void aggiornaGrafico();
    QComboBox* combos_ = nullptr;
    QComboBox* grafico_scelta_ = nullptr;
    StatsChart* grafico_ = nullptr;
    FigureSpeciale figure_;
};

}  // namespace klb::gui
