#pragma once
// Registers the count-condition windows with the opener and wires their
// "&Condizioni" items, "Condizioni uno" and its toolbar button.
namespace klb::gui {
class MainFrame;
void installaFinestreConteggio(MainFrame& w);
}  // namespace klb::gui
