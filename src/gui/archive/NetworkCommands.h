#pragma once
namespace klb::gui {
class MainFrame;
// "Aggiornamento tramite Internet" (menu and toolbar), "Controlla
// aggiornamento Programma" and "Home Page" of the Help menu.
void installaComandiRete(MainFrame& w);
}  // namespace klb::gui
