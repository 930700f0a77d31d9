#include "gui/archive/ArchiveEditorCommands.h"

#include "core/session/session.h"
#include "gui/archive/AggiornamentoArchivioWindow.h"
#include "gui/archive/ArchiveCommands.h"
#include "gui/archive/ArchiveFullView.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"

namespace klb::gui {

void installaFinestreArchivio(MainFrame& w) {
    Sessione& s = w.sessione();
    auto editorArchivio = [&w, &s] {
        {
            AggiornamentoArchivioWindow editor(s, &w);
            // After a save the search settings open on the new archive; closing
            // them without "OK" makes the selection the whole archive, and
            // they tell what it left out.
            editor.dopoSalvataggio = [&s, &editor] {
                RicercaWindow r(s, true, &editor);
                r.exec();
            };
            editor.exec();
        }
    };
    // The menu item (F9) and the toolbar's "Archivio" open the same editor.
    w.collega(cmd::ArchivioAggiornamento, editorArchivio);
    w.collega(cmd::BarArchivio, editorArchivio);
    w.collega(cmd::ArchivioVisualizzaTutto, [&w, &s] {
        ArchiveFullView view(s, &w);
        view.exec();
    });
}

}  // namespace klb::gui
