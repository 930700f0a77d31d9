#pragma once
namespace klb::gui {
class MainWindow;
// "Aggiornamento tramite Internet" (menu and toolbar), "Controlla
// aggiornamento Programma" and "Home Page" of the Help menu.
void installaComandiRete(MainWindow& w);
}  // namespace klb::gui
