#pragma once
// Wires the archive editor ("Aggiornamento archivio", the toolbar's
// "Archivio" button) and the full view of the archive to the main window.
namespace klb::gui {

class MainFrame;

void installaFinestreArchivio(MainFrame& w);

}  // namespace klb::gui
