#pragma once
// Wires the shop's windows (the "&Ricevitoria" menu and its toolbar buttons)
// to the main window.
namespace klb::gui {

class MainFrame;

void installaRicevitoria(MainFrame& w);

}  // namespace klb::gui
