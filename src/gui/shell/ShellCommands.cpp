#include "gui/shell/ShellCommands.h"

#include <QTimer>

#include "core/base/print_layout.h"
#include "core/base/settings.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/DesktopPrograms.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"
#include "gui/shell/AboutDialog.h"

namespace klb::gui {

ShellCommands::ShellCommands(MainFrame& w) : QObject(&w), w_(w) { setObjectName("ShellCommands"); }

void ShellCommands::calcolatrice() { avviaCalcolatrice(&w_); }

void ShellCommands::inserisciSfondo() {
    Sessione& s = w_.sessione();
    const QString path =
        scegliSfondo(&w_, s.dati, Apri, "Apri", {}, {filtroImmagini()}, cartellaProgramma(s.dati));
    if (!path.isEmpty()) s.impostazioni.Foto = path.toStdString();
    w_.applicaSfondo();  // redrawn whether or not a picture was chosen
}

void ShellCommands::togliSfondo() {
    Sessione& s = w_.sessione();
    if (!salvaFoto(s.dati, ""))
        Avviso(&w_, StileAvviso::Ok, "Sfondo:", {}, "Impossibile scrivere il file vrel\\foto.txt.");
    s.impostazioni.Foto.clear();
    w_.applicaSfondo();
}

void installaComandiShell(MainFrame& w) {
    Sessione& s = w.sessione();
    // The layouts slip printing needs before any print window has opened.
    // A damaged file is named once the main window is up, as the
    // calibration windows name theirs.
    const std::vector<std::string> avvisi =
        leggiLayoutStampa(s.dati, s.impostazioni.NomeTaratura, s.layoutStampa);
    if (!avvisi.empty())
        QTimer::singleShot(0, &w, [&w, avvisi] {
            for (const std::string& a : avvisi)
                Avviso(&w, StileAvviso::Ok, "Stampa schedine:", {}, QString::fromStdString(a));
        });

    auto* c = new ShellCommands(w);
    // Closing the main window runs the shutdown (save question, settings).
    w.collega(cmd::SistemiEsci, [&w] { w.close(); });
    w.collega(cmd::BarChiudi, [&w] { w.close(); });
    w.collega(cmd::HelpInformazioni, [&w] { AboutDialog(&w).exec(); });
    w.collega(cmd::HelpHelp, [&w] { apriHelpFinestra(w); });
    installaTastoHelp(w);
    installaFinestreEntroLoSchermo(&w);
    w.collega(cmd::UtilitaCalcolatrice, [c] { c->calcolatrice(); });
    w.collega(cmd::UtilitaInserisciSfondo, [c] { c->inserisciSfondo(); });
    w.collega(cmd::UtilitaTogliSfondo, [c] { c->togliSfondo(); });
    // The print setup's choices are not read back: each print window names
    // its own printer.
    w.collega(cmd::StampaImpostaStampa, [&w] {
        dialogoStampante(&w, QString::fromStdString(w.sessione().impostazioni.StampanteCorrente));
    });
}

}  // namespace klb::gui
