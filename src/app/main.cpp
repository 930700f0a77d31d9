// KLB-Estralia: start-up. The wait box shows while the session is prepared
// (column store, settings, archive tables); then the main window takes over.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/base/data_lock.h"
#include "core/base/datapaths.h"
#include "core/reduced/catalogue/tables.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/ProgramLocale.h"
#include "gui/common/ProgramSettings.h"
#include "gui/common/ShippedData.h"
#include "gui/common/ToolbarSupport.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/AppIcon.h"
#include "gui/shell/AppIdentity.h"
#include "gui/shell/AvvioPiattaforma.h"
#include "gui/shell/DisplayProbe.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/SelfCheck.h"
#include "gui/shell/StartupNotices.h"

namespace {

using klb::gui::avvisoAvvio;
using klb::gui::StileAvviso;

struct Opzioni {
    QCommandLineParser parser;
    QCommandLineOption controllo{"self-check",
                                 "Avvia il programma, controlla che trovi i file che distribuisce "
                                 "(predefiniti, pagine dell'help, file del catalogo) e le "
                                 "traduzioni di Qt, e lo chiude; senza display usa la "
                                 "piattaforma offscreen."};
    // Qt's own help and version options keep English descriptions its
    // translations lack: these answer the same way, in Italian.
    QCommandLineOption aiuto{QStringList{"h", "help"}, "Mostra queste opzioni ed esce."};
    QCommandLineOption versione{QStringList{"v", "version"}, "Mostra la versione ed esce."};
    Opzioni() {
        parser.setApplicationDescription("KLB-Estralia: sistemi per l'Estralia.");
        // Qt's options are single-dash words ("-platform offscreen").
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(aiuto);
        parser.addOption(versione);
        parser.addOption(controllo);
        // The options every Qt program takes, read by the application object
        // later: accepted here, not listed.
        for (const char* nome :
             {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
              "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
              "style", "stylesheet", "name", "title", "visual", "dialogs", "fontengine"}) {
            QCommandLineOption o(QString::fromLatin1(nome), {}, "valore");
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
        for (const char* nome : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
            QCommandLineOption o(QString::fromLatin1(nome));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
    }
};

// Reads the command line before anything needs a display: --help and
// --version print and end the program, an unknown option prints the options
// and ends it with 2. Returns whether --self-check was asked.
bool leggiRigaDiComando(int argc, char** argv) {
    // The object may take arguments out of its copy of argv.
    std::vector<char*> copia(argv, argv + argc + 1);
    QCoreApplication testo(argc, copia.data());
    klb::gui::installQtTranslations();  // Qt's own texts of --help, in Italian too
    Opzioni o;
    if (!o.parser.parse(QCoreApplication::arguments())) {
        QTextStream(stderr) << "klb-estralia: " << o.parser.errorText() << "\n\n"
                            << o.parser.helpText();
        std::exit(2);
    }
    if (o.parser.isSet(o.aiuto)) o.parser.showHelp(0);
    if (o.parser.isSet(o.versione)) o.parser.showVersion();
    return o.parser.isSet(o.controllo);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QString::fromLatin1(klb::gui::kApplicazione));
    klb::gui::setAppIdentity();
    // What Qt reads of the command line before it opens a display, in the
    // form it takes: all that follows reads this and the probe asks the
    // display Qt will open.
    klb::gui::QtArguments argomenti(argc, argv);
    const bool soloControllo = leggiRigaDiComando(argomenti.argc(), argomenti.argv());
    if (soloControllo) klb::gui::keepQtQuiet();

    const bool senzaSchermo =
        klb::gui::chooseOffscreenWithoutDisplay(soloControllo, argomenti.argc(), argomenti.argv());
    // A few seconds for the display to answer, its name's lookup included.
    if (!klb::gui::skipSilentDisplay(argomenti.argc(), argomenti.argv(), 5000)) return 1;
    std::optional<klb::gui::AvvioPiattaforma> avvioPiattaforma(std::in_place);
    QApplication app(argomenti.argc(), argomenti.argv());
    avvioPiattaforma.reset();
    klb::gui::displayConnectionMade();
    klb::gui::impostaLocaleProgramma();
    const QString traduzioniQt = klb::gui::installQtTranslations();
    QApplication::setWindowIcon(klb::gui::iconaProgramma());

    if (const QString schermo = klb::gui::offscreenLine(senzaSchermo);
        soloControllo && !schermo.isEmpty())
        QTextStream(stdout) << schermo << "\n";

    klb::DataRoot root(klb::DataRoot::defaultLocation());
    const std::filesystem::path defaults = klb::gui::shippedDataFolder();
    klb::catalogue::impostaCatalogoDistribuito(defaults / "catalogo");
    std::string error;
    if (!root.ensureRoot(&error)) {
        avvisoAvvio(soloControllo, nullptr, StileAvviso::Ok,
                    "Errore:", {{}, QString::fromStdString(error)});
        return 1;
    }
    // One copy of the program per data folder, held until the program ends,
    // and taken before anything is written there: the start-up's clean-up
    // would undo the saves another copy has under way, in the data folder
    // and in each folder of the program's it shares with another one.
    klb::DataFolderLock blocco(root, defaults);
    if (!blocco.preso()) {
        klb::gui::avvisaBloccoNonPreso(soloControllo, blocco);
        return 1;
    }
    std::vector<klb::PredefinitoNonCopiato> nonCopiati;
    std::string avvisoDisco;
    if (!root.ensureLayout(defaults, &error, &nonCopiati, &avvisoDisco)) {
        avvisoAvvio(soloControllo, nullptr, StileAvviso::Ok,
                    "Errore:", {{}, QString::fromStdString(error)});
        return 1;
    }
    // The folders a first start has just made are guarded as well.
    blocco.bloccaCartelleNuove(root, defaults);
    if (!blocco.preso()) {
        klb::gui::avvisaBloccoNonPreso(soloControllo, blocco);
        return 1;
    }
    // The settings live in the data folder; an earlier version's file in the
    // desktop's configuration folder moves there, unless another data folder
    // is in use (that one only gets a copy). A failed move is tried again at
    // the next start; an earlier file that cannot be copied in stops the
    // self-check.
    QString erroreImpostazioni;
    const klb::FileMove spostamento = klb::gui::useSettingsIn(
        root, klb::gui::oldSettingsFile(), qEnvironmentVariableIsEmpty("KLB_ESTRALIA_DATA"),
        &erroreImpostazioni);
    if (spostamento == klb::FileMove::OldUnreadable) {
        avvisoAvvio(soloControllo, nullptr, StileAvviso::Ok, "Impostazioni:",
                    {{},
                     erroreImpostazioni,
                     "Il programma parte con le impostazioni predefinite",
                     "e riprova a leggerle al prossimo avvio."});
    } else if (spostamento == klb::FileMove::NotCopied) {
        avvisoAvvio(soloControllo, nullptr, StileAvviso::Ok, "Impostazioni:",
                    {{},
                     erroreImpostazioni + ".",
                     "Il programma usa le impostazioni dove sono",
                     "e riprova a copiarle al prossimo avvio."});
        if (soloControllo) return 1;
    }

    klb::gui::AboutDialog wait(nullptr, true);
    wait.show();
    QCoreApplication::processEvents();

    klb::Sessione sessione(root);
    if (klb::avvioSessione(sessione, -1, defaults) == klb::EsitoAvvio::PocaMemoria) {
        wait.setAttesa(false);
        wait.close();
        avvisoAvvio(soloControllo, nullptr, StileAvviso::Ok,
                    "Poca memoria:", {{}, "Memoria insufficiente per aprire", "l'applicazione."});
        return 1;
    }

    klb::gui::MainWindow w(sessione);
    // Without a window manager "maximised" means nothing: fill the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    wait.setAttesa(false);
    wait.close();
    // The self-check reports missing defaults itself, without a box to answer.
    if (!soloControllo) klb::gui::avvisaPredefinitiNonCopiati(&w, nonCopiati, avvisoDisco);
    if (!sessione.salvataggiAnnullati.empty()) {
        // A save that a crash cut short was undone at start-up.
        QString files;
        for (const std::string& f : sessione.salvataggiAnnullati)
            files += (files.isEmpty() ? "" : ", ") + QString::fromStdString(f);
        avvisoAvvio(soloControllo, &w, StileAvviso::Ok, "Salvataggio interrotto:",
                    {"Un salvataggio non era stato completato.",
                     "Questi file sono tornati come erano prima:", files});
    }
    // Data files that could not be read at all (a FIFO in the place of the
    // archive or of a setting): named, as nothing else tells them.
    klb::gui::avvisaFileNonLetti(soloControllo, &w, root, defaults);
    // The working selection's lines the scans could not count: one box, at
    // the first start with windows.
    klb::gui::avvisaScansioneAvvio(soloControllo, &w, sessione);
    // A refused setting, told once the main window is up (the self-check
    // asks nothing of the user).
    if (!sessione.erroreImpostazioni.empty() && !soloControllo)
        klb::gui::Avviso(&w, klb::gui::StileAvviso::Ok,
                         "Impostazioni:", "Un valore delle impostazioni non è stato accettato:",
                         QString::fromStdString(sessione.erroreImpostazioni));
    if (soloControllo) {
        // Checked once the event loop runs, then closed the user's way (the
        // shutdown writes the settings).
        QTimer::singleShot(0, &w, [&w, &traduzioniQt] {
            QTextStream out(stdout);
            const bool ok = klb::gui::controllaFileDistribuiti(w, traduzioniQt, out);
            if (!w.close()) {
                out << "chiusura rifiutata\n";
                out.flush();
                QCoreApplication::exit(1);
                return;
            }
            QCoreApplication::exit(ok ? 0 : 1);
        });
    }
    return app.exec();
}
