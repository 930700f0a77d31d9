#pragma once
// The archive statistics' commands: the windows of the "Statist&iche" menu,
// "Pronostico statistico" (menu and the forecast window's button) and the
// forecast window's "Cadenze".
namespace klb::gui {

class MainWindow;

void installaStatistiche(MainWindow& w);

}  // namespace klb::gui
