#pragma once
// "Frequenza dei 90 Numeri:": the figures of every number over the
// selection (Usciti, Frequenza, Ritardo, Rit.Max, Ciclo), and a chart of
// Usciti or Ritardo coloured by the Ciclo band.
#include "gui/stats/StatsWindow.h"

class QComboBox;

namespace klb::gui {

class StatsChart;

class FrequenzaNumeriWindow : public StatsWindow {
    Q_OBJECT
public:
    explicit FrequenzaNumeriWindow(MainFrame& w);
    void calcola() override;
    QComboBox* sceltaGrafico() const { return scelta_; }
    StatsChart* grafico() const { return grafico_; }

protected:
    LayoutTabella layoutEsportazione() const override { return layoutFrequenza90(); }

private:
    void aggiornaGrafico();
    QComboBox* scelta_ = nullptr;
    StatsChart* grafico_ = nullptr;
    std::vector<StatisticaUscite> figure_;
};

}  // namespace klb::gui
