#pragma once
// The commands of the development options: "Imposta sistema" opens the
// options window; after a confirmed change with immediate real calculation
// on, the system is developed at once through the develop command.
namespace klb::gui {
class MainWindow;
// "Imposta sistema": returns true when the user confirmed a change that
// affects the development (`NomeSalvataggio` = "Ok").
bool apriOpzioniSviluppo(MainWindow& w);
void installaOpzioniSviluppo(MainWindow& w);
}  // namespace klb::gui
