// KLB-Estralia: start-up. The wait box shows while the session is prepared
// (column store, settings, archive tables); then the main window takes over.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <filesystem>

#include "core/base/datapaths.h"
#include "core/reduced/catalogue/tables.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/ProgramLocale.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/AppIcon.h"
#include "gui/shell/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    klb::gui::impostaLocaleProgramma();
    QApplication::setApplicationName("klb-estralia");
    QApplication::setOrganizationName("KLB-Estralia");
    QApplication::setApplicationDisplayName("KLB-Estralia");
    QApplication::setWindowIcon(klb::gui::iconaProgramma());

    klb::DataRoot root(klb::DataRoot::defaultLocation());
    const std::filesystem::path defaults =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "data";
    klb::catalogo::ImpostaCatalogoDistribuito(defaults / "catalogo");
    std::string error;
    if (!root.ensureLayout(defaults, &error)) {
        klb::gui::Avviso(nullptr, 113, "Errore:", {}, QString::fromStdString(error));
        return 1;
    }

    klb::gui::AboutDialog wait(nullptr, true);
    wait.show();
    QCoreApplication::processEvents();

    klb::Sessione sessione(root);
    if (klb::avvioSessione(sessione) == klb::EsitoAvvio::PocaMemoria) {
        wait.setAttesa(false);
        wait.close();
        klb::gui::Avviso(nullptr, 113, "Poca memoria:", {}, "Memoria insufficiente per aprire",
                         "l'applicazione.");
        return 1;
    }

    klb::gui::MainWindow w(sessione);
    // Without a window manager "maximised" means nothing: fill the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    wait.setAttesa(false);
    wait.close();
    if (!sessione.salvataggiAnnullati.empty()) {
        // A save that a crash cut short was undone at start-up.
        QString files;
        for (const std::string& f : sessione.salvataggiAnnullati)
            files += (files.isEmpty() ? "" : ", ") + QString::fromStdString(f);
        klb::gui::Avviso(&w, 113, "Salvataggio interrotto:",
                         "Un salvataggio non era stato completato.",
                         "Questi file sono tornati come erano prima:", files);
    }
    return app.exec();
}
