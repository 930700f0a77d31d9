#pragma once
// "Confronto Sistema Archivio": every column against every draw of the
// working selection: totals by class, the winning draws, a table by year
// and the statistics of each class.
#include <array>
#include <memory>

#include "core/analysis/archive_compare.h"
#include "gui/analysis/ChartWindow.h"

class QLabel;
class QToolButton;

namespace klb::gui {

class GridWidget;

class ConfrontoArchivioWindow : public ChartWindowOf<analysis::EsitoConfronto> {
    Q_OBJECT
public:
    explicit ConfrontoArchivioWindow(Sessione& s, QWidget* parent = nullptr);

    void avvia() override;  // `esci` (1)
    void impostaRicerca();  // `esci` (2): the search settings, then a comparison
    QLabel* totale(int classe) const { return totali_[static_cast<std::size_t>(classe)]; }
    GridWidget* statistiche() const { return stat_; }
    GridWidget* vincenti() const { return vincenti_; }
    GridWidget* anni() const { return anni_; }
    QLabel* nota() const { return nota_; }

private:
    void mostra(const analysis::EsitoConfronto& e, bool finale);
    void concluso(const analysis::EsitoConfronto& e) override;

    std::array<QLabel*, 8> totali_{};
    GridWidget* stat_ = nullptr;
    GridWidget* vincenti_ = nullptr;
    GridWidget* anni_ = nullptr;
    QLabel* nota_ = nullptr;
    QToolButton* ricerca_ = nullptr;
    std::size_t righeVincenti_ = 0, righeAnni_ = 0;
};

}  // namespace klb::gui
