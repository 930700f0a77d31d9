#pragma once
// The commands of the development options: "Imposta sistema" opens the
// options window; after a confirmed change with immediate real calculation
// on, the system is developed at once through the develop command.
namespace klb::gui {
class MainFrame;
// "Imposta sistema": returns true when the user confirmed a change that
// affects the development (`NomeSalvataggio` = "Ok").
bool apriOpzioniSviluppo(MainFrame& w);
// The toolbar's "Solo Calcolo": the development command run to count only
// (`BarraSviluppoInCorso` for the run), leaving no column and the commands
// that need columns off.
void soloCalcolo(MainFrame& w);
// Wires "Imposta sistema" and the toolbar's "Solo Calcolo".
void installaOpzioniSviluppo(MainFrame& w);
}  // namespace klb::gui
