#include "gui/retail/RetailCommands.h"

#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"
#include "gui/retail/MontepremiWindow.h"
#include "gui/retail/PartecipantiWindow.h"
#include "gui/retail/PiramideWindow.h"
#include "gui/retail/RidottiAutomaticiWindow.h"
#include "gui/retail/RidottiImmediatiWindow.h"
#include "gui/retail/SchedineDaBancoWindow.h"

namespace klb::gui {

// Each shop window adds its own block here: one installer for the menu.
void installaRicevitoria(MainFrame& w) {
    // Immediate reduced systems (also the forecast window's button) and the
    // counter systems.
    w.collega(cmd::RicevitoriaRidottiImmediati, [&w] { apriRidottiImmediati(w); });
    w.collega(cmd::RicevitoriaSchedineDaBanco, [&w] { apriSchedineDaBanco(w); });
    // "Ridotti Automatici": many small catalogue systems from one forecast.
    w.collega(cmd::RicevitoriaRidottiAutomatici, [&w] { apriRidottiAutomatici(w); });
    // "Partecipanti": the customers and the participant sheets.
    w.collega(cmd::RicevitoriaPartecipanti, [&w] { apriPartecipanti(w.sessione(), &w); });
    // The pyramid slips (also the toolbar's button) and the prize poster of
    // the print menu.
    w.collega(cmd::RicevitoriaRidottiPiramide, [&w] { apriRidottiPiramide(w); });
    w.collega(cmd::BarCedolinaConDis, [&w] { apriRidottiPiramide(w); });
    w.collega(cmd::StampaProspettoMontepremio,
              [&w] { apriProspettoMontepremio(w.sessione(), &w); });
}

}  // namespace klb::gui
