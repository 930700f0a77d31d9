/*
 * Checks that the installed program finds its data files, help, catalogue and translations,
 * printing one or more lines per check and returning a single verdict. The rest serves running
 * that check where there may be no display: the Qt platform is chosen through the environment,
 * Qt's minor messages are silenced, and a line explains why the offscreen platform is in use. The
 * platform must be chosen before the application object exists, since Qt reads the variable at
 * that point.
 */
#include "gui/shell/SelfCheck.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QString>
#include <QTextBrowser>
#include <filesystem>
#include <string>

#include "core/base/datapaths.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/session/session.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/ProgramLocale.h"
#include "gui/common/ShippedData.h"
#include "gui/shell/DisplayProbe.h"
#include "gui/shell/MainWindow.h"

namespace fs = std::filesystem;

namespace klb::gui {

namespace {

QString testo(const fs::path& p) { return QString::fromStdString(p.string()); }

// Every shipped default has its copy in the data folder.
bool predefiniti(const fs::path& distribuiti, const DataRoot& dati, QTextStream& out) {
    const auto tutti = shippedDefaults(distribuiti);
    const auto mancanti = missingFromData(dati, tutti);
    for (const fs::path& rel : mancanti)
        out << "manca nella cartella dei dati: " << testo(rel) << "\n";
    const auto copiati = static_cast<int>(tutti.size() - mancanti.size());
    out << "predefiniti: " << copiati << " file in " << testo(dati.root()) << "\n";
    // An empty list of defaults has nothing missing, so the count is tested too: 0 shipped and 0
    // missing fails, as does 10 shipped with 2 missing, reported as 8.
    return copiati > 0 && mancanti.empty();
}

bool help(MainWindow& w, QTextStream& out) {
    HelpWindow* h = apriHelp(w);
    // apriHelp has already shown this page but drops the outcome, so it is asked for again to
    // learn whether the file exists.
    const bool ok = h && h->mostraPagina("index.html");
    out << "help: " << (h ? h->cartella() : QString()) << "/index.html"
        << (ok ? "" : " non trovata") << "\n";
    if (h) h->close();
    return ok;
}

// The first system of the catalogue's list, through the program's lookup.
bool catalogo(const fs::path& distribuiti, const DataRoot& dati, QTextStream& out) {
    const fs::path lista = distribuiti / "catalogo" / "ridotti" / "manifest.txt";
    const auto prima = klb::catalogue::primaVoceManifest(lista);
    if (!prima.letto) {
        out << "catalogo: " << testo(lista) << " non trovato\n";
        return false;
    }
    if (!prima.voce) {
        out << "catalogo: " << testo(lista) << " non elenca alcun sistema\n";
        return false;
    }
    const std::string& chiave = prima.voce->chiave;
    const std::string& colonne = prima.voce->colonne;
    const RisultatoRidotto r = cercaRidottoCatalogo(chiave, dati);
    // The manifest holds the expected count as text, so the comparison is between strings: 132
    // matches "132" but not "0132".
    const bool ok = r.trovato() && std::to_string(r.conteggio) == colonne;
    out << "catalogo: " << QString::fromStdString(chiave) << " " << r.conteggio << " colonne"
        << (ok ? "" : QString(" (attese %1) ").arg(QString::fromStdString(colonne)))
        << QString::fromStdString(r.messaggio) << "\n";
    return ok;
}

}  // namespace

bool controllaFileDistribuiti(MainWindow& w, const QString& traduzioniQt, QTextStream& out) {
    const fs::path distribuiti = shippedDataFolder();
    const DataRoot& dati = w.sessione().dati;
    out << "file distribuiti: " << testo(distribuiti) << "\n";
    // Each result is stored before they are combined at the end. Calling the checks inside one &&
    // chain would skip the later ones after a failure, and their lines would be lost from the
    // report.
    const bool a = predefiniti(distribuiti, dati, out);
    const bool b = help(w, out);
    const bool c = catalogo(distribuiti, dati, out);
    if (traduzioniQt.isEmpty())
        out << "traduzioni di Qt: qt_it.qm non trovato in "
            << QLibraryInfo::path(QLibraryInfo::TranslationsPath) << "\n";
    else
        out << "traduzioni di Qt: " << traduzioniQt << "\n";
    const QString propria = traduzioneProgramma();
    if (propria.isEmpty())
        out << "traduzione del programma: klb-estralia_it.qm non trovato in "
            << testo(distribuiti / kCartellaTraduzioni) << "\n";
    else
        out << "traduzione del programma: " << propria << "\n";
    out.flush();
    return a && b && c && !traduzioniQt.isEmpty() && !propria.isEmpty();
}

// True means only that offscreen was forced for want of a display. A platform given on the command
// line or in the environment is left as it is, and the result is then false.
bool chooseOffscreenWithoutDisplay(bool selfCheck, int argc, char** argv) {
    if (!selfCheck || readQtCommandLine(argc, argv).platform ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return false;
    const bool x11 = !xDisplayToOpen(argc, argv).empty();
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // With WAYLAND_DISPLAY set the list starts at wayland, even if an X display is named too; with
    // X alone it is "xcb;offscreen".
    if (x11 || wayland) {
        // Qt tries the platforms in turn: a display that does not answer
        // leaves the next, and at last offscreen.
        qputenv("QT_QPA_PLATFORM", wayland ? "wayland;xcb;offscreen" : "xcb;offscreen");
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

namespace {
QtMessageHandler gGestoreQt = nullptr;

void messaggioQt(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    // Debug, info and warning messages are dropped; only critical and fatal ones reach the handler
    // that was in place before.
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) gGestoreQt(tipo, contesto, testo);
}
}  // namespace

// Call it once: a second call would get messaggioQt back as the previous handler, and a critical
// message would then call itself without end.
void keepQtQuiet() { gGestoreQt = qInstallMessageHandler(messaggioQt); }

QString offscreenLine(bool offscreenChosen) {
    if (offscreenChosen) return "schermo: nessun display, uso la piattaforma offscreen";
    // An empty line means there is nothing to explain, as when a real display is in use.
    if (QGuiApplication::platformName() != "offscreen") return {};
    const DisplayReply& escluso = displayLeftOut();
    if (escluso.answer == DisplayAnswer::Refuses) {
        const QString cookie = QString::fromStdString(cookieFileProblem());
        return "schermo: il display rifiuta la connessione" +
               (escluso.reason.empty() ? QString()
                                       : " (\"" + QString::fromStdString(escluso.reason) + "\")") +
               ", uso la piattaforma offscreen" + (cookie.isEmpty() ? QString() : ". " + cookie);
    }
    // The leading semicolon matters: it matches a list with offscreen as the last resort, such as
    // "xcb;offscreen", but not a plain "offscreen" asked for by the user, which needs no
    // explanation.
    if (escluso.answer == DisplayAnswer::Silent ||
        qEnvironmentVariable("QT_QPA_PLATFORM").endsWith(";offscreen"))
        return "schermo: il display non risponde, uso la piattaforma offscreen";
    return {};
}

}  // namespace klb::gui
