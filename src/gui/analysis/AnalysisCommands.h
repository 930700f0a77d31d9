#pragma once
// The "A&nalizza sistema" commands and their toolbar buttons: the scrutiny
// (also F7 in the forecast window), the number distribution, the win graph
// and the comparison with the archive.
namespace klb::gui {

class MainFrame;

void installaAnalisi(MainFrame& w);

// The openers, for the other windows that show these windows.
void apriSpoglio(MainFrame& w, bool daRicevitoria = false);
void apriGraficoVincite(MainFrame& w);
void apriConfrontoArchivio(MainFrame& w);
void apriDistribuzioneSegni(MainFrame& w);
// "Distribuzione vincite" (F4, toolbar): the modal win distribution window.
void apriDistribuzioneVincite(MainFrame& w);
// "Condizioni sul sistema" and "Statistiches": the child window of the counts.
void apriCondizioniSistema(MainFrame& w);

}  // namespace klb::gui
