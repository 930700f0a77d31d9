#pragma once
// Registers the count-condition windows with the opener and wires their
// "&Condizioni" items, "Condizioni uno" and its toolbar button.
namespace klb::gui {
class MainWindow;
void installaFinestreConteggio(MainWindow& w);
}  // namespace klb::gui
