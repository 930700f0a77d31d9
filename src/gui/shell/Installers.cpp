#include "gui/shell/Installers.h"

#include "gui/analysis/AnalysisCommands.h"
#include "gui/archive/ArchiveCommands.h"
#include "gui/archive/ArchiveEditorCommands.h"
#include "gui/archive/NetworkCommands.h"
#include "gui/backtest/RendimentoWindow.h"
#include "gui/check/CheckCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/conditions/NatiStanchiWindow.h"
#include "gui/crossword/CruciverbaCommands.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/filters/FilterCommands.h"
#include "gui/print/PrintCommands.h"
#include "gui/reduced/ReducedCommands.h"
#include "gui/retail/RetailCommands.h"
#include "gui/shell/ConditionWindows.h"
#include "gui/shell/DevelopCommands.h"
#include "gui/shell/ForecastCommands.h"
#include "gui/shell/ShellCommands.h"
#include "gui/stats/StatsCommands.h"
#include "gui/system/SystemCommands.h"

// One slot per area; an area's installer enables and connects its menu and
// toolbar actions (MainFrame::collega) and opens its permanent windows.
namespace klb::gui {

void installaComandi(MainFrame& w) {
    (void)w;
    // --- conditions in play ---
    installaCondizioniInGioco(w);
    // --- network: draws download and version check ---
    installaComandiRete(w);

    // --- menus and shell utilities ---
    installaComandiShell(w);

    // --- system files ---
    installaFileSistema(w);

    // --- forecast window ---
    installaFinestraPronostico(w);

    // --- draw archive ---
    installaComandiArchivio(w);
    installaFinestreArchivio(w);

    // --- engine helpers and options ---
    installaOpzioniSviluppo(w);

    // --- development engine ---
    installaComandiSviluppo(w);

    // --- condition windows ---
    installaFinestreCondizione(w);
    installaNatiStanchi(w);

    // --- filter columns ---
    installaColonneFiltro(w);

    // --- print: listing of the columns, slips ---
    installaComandiStampa(w);
    // --- personal reduced systems ---
    installaRidottiPersonali(w);

    // --- single-column check and the column debug window ---
    installaVerificaColonna(w);
    // --- scrutiny and system analysis ---
    installaAnalisi(w);
    // --- back-test of the conditions over the archive ---
    installaRendimento(w);
    // --- shop: the "&Ricevitoria" menu's windows ---
    installaRicevitoria(w);

    // --- crossword grid ---
    installaCruciverba(w);
    // --- archive statistics: the "Statist&iche" windows, the statistical forecast ---
    installaStatistiche(w);

    // --- (end of installers) ---
}

}  // namespace klb::gui
