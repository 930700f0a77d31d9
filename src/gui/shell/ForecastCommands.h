#pragma once
// Opens the forecast window at start-up and wires the commands of this area:
// "Pronostico", "Apri" (menu, toolbar, F3), "Apri sistemi versione
// precedente", "Dividi in quote" (menu and toolbar) and "Musica midi".
namespace klb::gui {
class MainFrame;
class PronosticoWindow;
void installaFinestraPronostico(MainFrame& w);
// The system manager, modal; `precedente` reads the previous version's files.
// True when it opened a system.
bool apriGestioneSistemi(MainFrame& w, PronosticoWindow* f, bool precedente);
// "Inserisci ridotto personale": chooser, mapping, messages.
void inserisciRidottoPersonale(MainFrame& w, PronosticoWindow& f);
}  // namespace klb::gui
