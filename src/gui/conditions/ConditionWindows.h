#pragma once
// Registers the condition windows with the opener and wires their
// "&Condizioni" menu items.
namespace klb::gui {
class MainWindow;
void installaFinestreCondizione(MainWindow& w);
}  // namespace klb::gui
