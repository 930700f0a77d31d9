#pragma once
// The print commands of the main window: "Stampa tabulato" (the listing window;
// the column pages alone for column printers) and "Stampa schedine" (F8).
namespace klb::gui {

class MainFrame;

void installaComandiStampa(MainFrame& w);
// Opens the listing window as a column printer: the column pages at once.
void stampaTabulatoColonne(MainFrame& w);

}  // namespace klb::gui
