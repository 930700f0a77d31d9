// KLB-Estralia: start-up. The wait box shows while the session is prepared
// (column store, settings, archive tables); then the main window takes over.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/base/datapaths.h"
#include "core/reduced/catalogue/tables.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/ProgramLocale.h"
#include "gui/common/ProgramSettings.h"
#include "gui/common/ShippedData.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/AppIcon.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/SelfCheck.h"

namespace {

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
        parser.addOption(aiuto);
        parser.addOption(versione);
        parser.addOption(controllo);
    }
    // Reads the command line; --help and --version print and end the program.
    void elabora(const QCoreApplication& app) {
        parser.process(app);
        if (parser.isSet(aiuto)) parser.showHelp(0);
        if (parser.isSet(versione)) parser.showVersion();
    }
};

// --help and --version answer on a terminal without a display.
bool soloTesto(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help" || a == "-v" || a == "--version") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("klb-estralia");
    QCoreApplication::setOrganizationName("KLB-Estralia");
    QCoreApplication::setApplicationVersion(
        QString("%1.%2.%3").arg(KLB_VERSION_MAJOR).arg(KLB_VERSION_MINOR).arg(KLB_VERSION_PATCH));
    if (soloTesto(argc, argv)) {
        QCoreApplication testo(argc, argv);
        klb::gui::installQtTranslations();  // Qt's own texts of --help, in Italian too
        Opzioni o;
        o.elabora(testo);  // prints and ends the program
        return 0;
    }

    const bool senzaSchermo = klb::gui::chooseOffscreenWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    klb::gui::impostaLocaleProgramma();
    const QString traduzioniQt = klb::gui::installQtTranslations();
    QApplication::setApplicationDisplayName("KLB-Estralia");
    // The desktop entry's name: the desktop finds the program's icon by it.
    QGuiApplication::setDesktopFileName("klb-estralia");
    QApplication::setWindowIcon(klb::gui::iconaProgramma());
    Opzioni opzioni;
    opzioni.elabora(app);
    const bool soloControllo = opzioni.parser.isSet(opzioni.controllo);

    if (soloControllo && senzaSchermo) {
        QTextStream(stdout) << "schermo: nessun display, uso la piattaforma offscreen\n";
    }

    klb::DataRoot root(klb::DataRoot::defaultLocation());
    const std::filesystem::path defaults = klb::gui::shippedDataFolder();
    klb::catalogue::impostaCatalogoDistribuito(defaults / "catalogo");
    std::string error;
    std::vector<klb::PredefinitoNonCopiato> nonCopiati;
    if (!root.ensureLayout(defaults, &error, &nonCopiati)) {
        klb::gui::Avviso(nullptr, klb::gui::StileAvviso::Ok, "Errore:", {},
                         QString::fromStdString(error));
        return 1;
    }
    // The settings live in the data folder; an earlier version's file in the
    // desktop's configuration folder moves there, unless another data folder
    // is in use (that one only gets a copy).
    QString erroreImpostazioni;
    if (!klb::gui::useSettingsIn(root.root(), klb::gui::oldSettingsFile(),
                                 qEnvironmentVariableIsEmpty("KLB_ESTRALIA_DATA"),
                                 &erroreImpostazioni))
        klb::gui::Avviso(nullptr, klb::gui::StileAvviso::Ok, "Impostazioni:", {},
                         erroreImpostazioni, "Il programma parte con le impostazioni predefinite.");

    klb::gui::AboutDialog wait(nullptr, true);
    wait.show();
    QCoreApplication::processEvents();

    klb::Sessione sessione(root);
    if (klb::avvioSessione(sessione) == klb::EsitoAvvio::PocaMemoria) {
        wait.setAttesa(false);
        wait.close();
        klb::gui::Avviso(nullptr, klb::gui::StileAvviso::Ok, "Poca memoria:", {},
                         "Memoria insufficiente per aprire", "l'applicazione.");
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
    if (!soloControllo) klb::gui::avvisaPredefinitiNonCopiati(&w, nonCopiati);
    if (!sessione.salvataggiAnnullati.empty()) {
        // A save that a crash cut short was undone at start-up.
        QString files;
        for (const std::string& f : sessione.salvataggiAnnullati)
            files += (files.isEmpty() ? "" : ", ") + QString::fromStdString(f);
        klb::gui::Avviso(&w, klb::gui::StileAvviso::Ok,
                         "Salvataggio interrotto:", "Un salvataggio non era stato completato.",
                         "Questi file sono tornati come erano prima:", files);
    }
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
