/*
 * Binds the menu command and the toolbar button to one handler, which opens the editor on first
 * use and brings the open one to the front afterwards.
 */
#include "gui/reduced/ReducedCommands.h"

#include <QMdiSubWindow>

#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"
#include "gui/reduced/RidottiWindow.h"

namespace klb::gui {

void installaRidottiPersonali(MainFrame& w) {
    auto apri = [&w] {
        // One editor: a second command brings it back.
        RidottiWindow* r = w.findChild<RidottiWindow*>();
        const bool nuova = !r;
        if (nuova) {
            r = new RidottiWindow(w.sessione());
            // Closing destroys the editor, so a later findChild returns null and a fresh one is
            // built.
            r->setAttribute(Qt::WA_DeleteOnClose);
        }
        w.apriFinestra(r);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(r->parentWidget())) {
            // Size and stored place apply to a new window only; one already open stays where the
            // user left it.
            if (nuova) {
                sub->adjustSize();
                ripristinaPosizione(sub, w.sessione().impostazioni, 71);
            }
            sub->showNormal();
            sub->setFocus();
        }
    };
    w.collega(cmd::UtilitaEditorRidotti, apri);
    w.collega(cmd::BarRidotti, apri);
}

}  // namespace klb::gui
