#pragma once
// Wires the archive editor ("Aggiornamento archivio", the toolbar's
// "Archivio" button) and the full view of the archive to the main window.
namespace klb::gui {

class MainWindow;

void installaFinestreArchivio(MainWindow& w);

}  // namespace klb::gui
