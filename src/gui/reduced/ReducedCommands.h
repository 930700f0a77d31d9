#pragma once
// Wires the personal reduced-system editor ("Editor ridotti", the toolbar's
// "Ridotti personali") to the main window.
namespace klb::gui {

class MainWindow;

void installaRidottiPersonali(MainWindow& w);

}  // namespace klb::gui
