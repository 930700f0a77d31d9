#pragma once
// The archive statistics' commands: the windows of the "Statist&iche" menu,
// "Pronostico statistico" (menu and the forecast window's button) and the
// forecast window's "Cadenze".
namespace klb::gui {

class MainFrame;

void installaStatistiche(MainFrame& w);

}  // namespace klb::gui
