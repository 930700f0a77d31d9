#pragma once
// "Stampa tabulato": the column pages of the current system in the listing
// preview ("Anteprima Tabulato:"), printed from there.
namespace klb::gui {

class MainWindow;

void installaStampaTabulato(MainWindow& w);
// Composes the column pages and opens the listing preview.
void stampaTabulatoColonne(MainWindow& w);

}  // namespace klb::gui
