/*
 * Ties the statistics commands of the main window to what they open. Most go through
 * apriStatistica, which reuses a window of that class if one is already open; the statistical
 * forecast runs as a modal dialog instead, and "Cadenze" is reached through a callback stored in
 * the main window, not a command.
 */
#include "gui/stats/StatsCommands.h"

#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"
#include "gui/stats/AmbiTerniWindow.h"
#include "gui/stats/AnalisiCombinazioni2Window.h"
#include "gui/stats/AnalisiCombinazioniWindow.h"
#include "gui/stats/CadenzeWindow.h"
#include "gui/stats/CicliWindow.h"
#include "gui/stats/FrequenzaNumeriWindow.h"
#include "gui/stats/NumeriSpiaWindow.h"
#include "gui/stats/PronosticoStatisticoDialog.h"
#include "gui/stats/RitardatariWindow.h"
#include "gui/stats/RitardiWindow.h"
#include "gui/stats/StatsWindow.h"
#include "gui/stats/SuperStarJollyWindow.h"

namespace klb::gui {

void installaStatistiche(MainFrame& w) {
    // The handlers hold the main window by reference and run long after this function has
    // returned, so they must not outlive it.
    w.collega(cmd::StatisticheRitardi, [&w] { apriStatistica<RitardiWindow>(w); });
    w.collega(cmd::StatisticheAnalisiCombinazioni,
              [&w] { apriStatistica<AnalisiCombinazioniWindow>(w); });
    w.collega(cmd::StatisticheAnalisiCombinazioni2,
              [&w] { apriStatistica<AnalisiCombinazioni2Window>(w); });
    w.collega(cmd::StatisticheFrequenzaCicli, [&w] { apriStatistica<CicliWindow>(w); });
    w.collega(cmd::StatisticheFrequenza90, [&w] { apriStatistica<FrequenzaNumeriWindow>(w); });
    w.collega(cmd::StatisticheNumeriSpia, [&w] { apriStatistica<NumeriSpiaWindow>(w); });
    w.collega(cmd::StatisticheSuperStarJolly, [&w] { apriStatistica<SuperStarJollyWindow>(w); });
    w.collega(cmd::StatisticheTuttiGliAmbi, [&w] { apriStatistica<AmbiWindow>(w); });
    w.collega(cmd::StatisticheTuttiITerni, [&w] { apriStatistica<TerniWindow>(w); });
    w.collega(cmd::StatisticheGiochiamoSuiRitardi, [&w] { apriStatistica<RitardatariWindow>(w); });
    // The dialog lives on the stack: exec blocks until it is closed, and a new one is built at the
    // next command.
    w.collega(cmd::ElaborazionePronosticoStatistico, [&w] {
        PronosticoStatisticoDialog d(w, &w);
        d.exec();
    });
    w.apriCadenze = [&w] { CadenzeWindow::apri(w); };
}

}  // namespace klb::gui
