#pragma once
// The "A&nalizza sistema" commands and their toolbar buttons: the scrutiny
// (also F7 in the forecast window), the number distribution, the win graph
// and the comparison with the archive.
namespace klb::gui {

class MainWindow;

void installaAnalisi(MainWindow& w);

// The openers, for the other windows that show these windows.
void apriSpoglio(MainWindow& w, bool daRicevitoria = false);
void apriGraficoVincite(MainWindow& w);
void apriConfrontoArchivio(MainWindow& w);
void apriDistribuzioneSegni(MainWindow& w);
// "Distribuzione vincite" (F4, toolbar): the modal win distribution window.
void apriDistribuzioneVincite(MainWindow& w);
// "Condizioni sul sistema" and "Statistiches": the child window of the counts.
void apriCondizioniSistema(MainWindow& w);

}  // namespace klb::gui
