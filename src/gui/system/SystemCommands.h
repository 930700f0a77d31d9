#pragma once
// The system-files commands of the main window: saving (also for the
// shutdown question), the transfer window, the import of columns from text
// and their export.
#include <QString>
#include <functional>
#include <string>

namespace klb::gui {

class MainWindow;

// Wires the commands and sets MainWindow::salvaSistema.
void installaFileSistema(MainWindow& w);

// `SalvaSistema` with its messages: false (after telling the user) when the
// system could not be saved.
bool salvaSistemaConAvviso(MainWindow& w);

// `ApriSistema` with its messages and the refresh of the main window
// (caption, final count, the commands that need columns). On failure the
// current system is unchanged and the message names the file.
bool apriSistemaConAvviso(MainWindow& w, const std::string& nome, bool versionePrecedente = false);

// After the system changed as a whole (opened, new, imported, options
// confirmed): the forecast window's refresh, caption, status bar, the
// conditions panel and the commands that need columns.
void aggiornaDopoCambioSistema(MainWindow& w);

// "Nuovo": asks to save a changed system, then an empty system under the
// first free default name.
void nuovoSistemaDaMenu(MainWindow& w);

// "Salva col nome": the name dialog (or `chiedi`, for tests), the refusal of
// "archivio", the replace question for an existing system, then the save.
// With the same name and no changes nothing is written. True when saved.
bool salvaColNomeDaMenu(MainWindow& w, const std::function<QString(const QString&)>& chiedi = {});

// "Salva colonne su file di testo": the save dialog, then the export.
void esportaColonneDaMenu(MainWindow& w);

}  // namespace klb::gui
