#pragma once
// The system-files commands of the main window: saving (also for the
// shutdown question), the transfer window, the import of columns from text
// and their export.
#include <QString>
#include <functional>
#include <stop_token>
#include <string>

#include "core/base/progress.h"
#include "core/system/system_files.h"

namespace klb::gui {

class MainFrame;

// Wires the commands and sets MainFrame::salvaSistema.
void installaFileSistema(MainFrame& w);

// A save of the current system (`salva` gets the progress and the stop
// request). From `kColonneFinestraAnnulla` columns on it runs off the UI
// thread behind the column-file cancel window, whose "Annulla" stops it;
// the interface is locked meanwhile. A smaller one runs at once.
inline constexpr int kColonneFinestraAnnulla = 1000;
EsitoSistema salvaConAnnulla(
    MainFrame& w, const std::string& nome,
    const std::function<EsitoSistema(const ProgressSink&, std::stop_token)>& salva);

// `salvaSistema`` with its messages: false (after telling the user) when the
// system could not be saved.
bool salvaSistemaConAvviso(MainFrame& w);

// `apriSistema`` with its messages and the refresh of the main window
// (caption, final count, the commands that need columns). On failure the
// current system is unchanged and the message names the file.
bool apriSistemaConAvviso(MainFrame& w, const std::string& nome, bool versionePrecedente = false);

// After the system changed as a whole (opened, new, imported, options
// confirmed): the forecast window's refresh, caption, status bar, the
// conditions panel and the commands that need columns.
void aggiornaDopoCambioSistema(MainFrame& w);

// "Nuovo": asks to save a changed system, then an empty system under the
// first free default name.
void nuovoSistemaDaMenu(MainFrame& w);

// "Salva col nome": the name dialog (or `chiedi`, for tests), the refusal of
// "archivio", the replace question for an existing system, then the save.
// With the same name and no changes nothing is written. True when saved.
bool salvaColNomeDaMenu(MainFrame& w, const std::function<QString(const QString&)>& chiedi = {});

// "Salva colonne su file di testo": the save dialog, then the export.
void esportaColonneDaMenu(MainFrame& w);

}  // namespace klb::gui
