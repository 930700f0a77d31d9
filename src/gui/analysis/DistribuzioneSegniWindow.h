#pragma once
// "Distribuzione segni:": how many columns of the system hold each of the 90
// numbers, as 90 bars and as a table.
#include <optional>

#include "core/analysis/number_count.h"
#include "gui/analysis/ChartWindow.h"

class QGroupBox;
class QPushButton;

namespace klb::gui {

class GridWidget;

// What a count of the numbers gives back: the counts, or why there are none.
struct EsitoSegni {
    std::optional<analysis::ConteggioNumeri> conti;
    bool fileMancante = false;
};

class DistribuzioneSegniWindow : public ChartWindowOf<EsitoSegni> {
    Q_OBJECT
public:
    explicit DistribuzioneSegniWindow(Sessione& s, QWidget* parent = nullptr);

    void avvia() override;  // `Esci` (1)
    void tabella();         // `Esci` (2): shows or hides the table

private:
    void mostra(const analysis::DistribuzioneSalvata& d);
    void concluso(const EsitoSegni& e) override;

    GridWidget* griglia_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QPushButton* tab_ = nullptr;
};

}  // namespace klb::gui
