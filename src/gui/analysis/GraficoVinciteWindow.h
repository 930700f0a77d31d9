#pragma once
// "Grafico vincite:": the share of every draw of the numbers in play by the
// best score the system makes on it, as seven bars.

#include "core/analysis/win_graph.h"
#include "gui/analysis/ChartWindow.h"

class QCheckBox;
class QLabel;

namespace klb::gui {

class GraficoVinciteWindow : public ChartWindowOf<analysis::EsitoGrafico> {
    Q_OBJECT
public:
    explicit GraficoVinciteWindow(Sessione& s, QWidget* parent = nullptr);

    void avvia() override;  // `Esci` (1)

private:
    void mostra(const analysis::GraficoSalvato& g);
    void concluso(const analysis::EsitoGrafico& e) override;

    QCheckBox* check_ = nullptr;
    QLabel* titolo_ = nullptr;
};

}  // namespace klb::gui
