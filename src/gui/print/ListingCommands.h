#pragma once
// The print commands of the main window: "Stampa tabulato" (the column pages
// of the current system in the listing preview) and "Stampa schedine" (F8).
namespace klb::gui {

class MainWindow;

void installaStampaTabulato(MainWindow& w);
// Composes the column pages and opens the listing preview.
void stampaTabulatoColonne(MainWindow& w);

}  // namespace klb::gui
