/*
 * Ties four commands of the main frame to the download window, the version check and the site's
 * home page. The handlers hold a reference to the frame, which must outlive them.
 */
#include "gui/archive/NetworkCommands.h"

#include "core/archive/working_selection.h"
#include "core/base/version_check.h"
#include "core/session/session.h"
#include "gui/archive/ControllaAggiornamentoDialog.h"
#include "gui/archive/DownloadDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/DesktopPrograms.h"
#include "gui/common/MainFrame.h"

namespace klb::gui {

void installaComandiRete(MainFrame& w) {
    auto download = [&w] {
        DownloadDialog d(w, &w);
        // The constructor has already told the user why.
        if (!d.pronto()) return;
        d.exec();
    };
    w.collega(cmd::ArchivioAggiornamentoInternet, download);
    w.collega(cmd::BarCollegamen, download);
    w.collega(cmd::HelpControllaAggiornamento, [&w] {
        ControllaAggiornamentoDialog d(w, &w);
        // Queued, so the check starts inside exec()'s event loop, with the dialog already open.
        QMetaObject::invokeMethod(&d, &ControllaAggiornamentoDialog::controlla,
                                  Qt::QueuedConnection);
        d.exec();
    });
    w.collega(cmd::HelpHomePage, [&w] {
        const QString sito = indirizzoSito(w, &w);
        if (!sito.isEmpty()) apriNelBrowser(&w, sito);
    });
}

}  // namespace klb::gui
