#pragma once
// Wires the personal reduced-system editor ("Editor ridotti", the toolbar's
// "Ridotti personali") to the main window.
namespace klb::gui {

class MainFrame;

void installaRidottiPersonali(MainFrame& w);

}  // namespace klb::gui
