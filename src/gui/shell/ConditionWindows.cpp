/*
 * Ties menu items to condition dialogs through names: a factory is registered under a string, and
 * a menu command later asks the opener for that string. The installer registers its own windows,
 * wires their items, then hands over to the installers of the other areas.
 */
#include "gui/shell/ConditionWindows.h"

#include "core/condition_windows/value_windows.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/CountWindows.h"
#include "gui/conditions/DelayConditionDialogs.h"
#include "gui/conditions/GroupConditionDialog.h"
#include "gui/conditions/PatternConditionDialog.h"
#include "gui/conditions/PicchettoDialogs.h"
#include "gui/conditions/ValueConditionDialog.h"
#include "gui/filters/ColAndOrWindow.h"

namespace klb::gui {

namespace {
// crea runs inside the stored lambda, so each call builds a fresh description, whose parts can be
// moved into the dialog.
void registraValori(const char* nome, FinestraValori (*crea)()) {
    registraFinestraCondizione(nome, [crea](MainFrame& w) -> QDialog* {
        FinestraValori f = crea();
        return new ValueConditionDialog(w, std::move(f.d), std::move(f.g), std::move(f.st));
    });
}

// A menu item opens its window on the number the item stores.
void voce(MainFrame& w, const char* key, const char* finestra) {
    // The closure keeps the pointers, not the text, so key and finestra must outlive the wiring,
    // as string literals do.
    w.collega(key, [&w, key, finestra] {
        apriVoceCondizioni(w, key, [&w, finestra] {
            // IndiceCondizione is read when this callback runs, not when the item is wired, so the
            // window opens on the current number.
            apriFinestraCondizione(w, finestra, w.sessione().condizioni.IndiceCondizione);
        });
    });
}
}  // namespace

// Gives other installers, such as the one in DigitWindows.cpp, access to the file-local helper.
void registraFinestraValori(const char* nome, FinestraValori (*crea)()) {
    registraValori(nome, crea);
}
void collegaVoceCondizione(MainFrame& w, const char* key, const char* finestra) {
    voce(w, key, finestra);
}

void installaFinestreCondizione(MainFrame& w) {
    registraValori("CondizioneDue", &finestraSomme);
    registraValori("Condizioni3", &finestraCaselle);
    registraValori("CondizioniTre", &finestraDistanze);
    registraValori("CondBaricentro", &finestraBaricentri);
    registraFinestraCondizione("CondizTre", [](MainFrame& w) -> QDialog* {
        return new PatternConditionDialog(w, TipoSchema::Pattern);
    });
    registraFinestraCondizione("SequeleDue", [](MainFrame& w) -> QDialog* {
        return new PatternConditionDialog(w, TipoSchema::Sequela);
    });
    // Each string must match a registered name exactly, and similar names are easily swapped:
    // "Condizioni3" is the window of finestraCaselle, "CondizioniTre" that of finestraDistanze.
    voce(w, cmd::CondizioniSomma, "CondizioneDue");
    voce(w, cmd::CondizioniPariDispari, "CondizTre");
    voce(w, cmd::CondizioniSequelePariDispari, "SequeleDue");
    voce(w, cmd::CondizioniCasella, "Condizioni3");
    voce(w, cmd::CondizioniDistanza, "CondizioniTre");
    voce(w, cmd::CondizioniBaricentro, "CondBaricentro");
    installaFinestreCifre(w);
    installaFinestreLink(w);
    installaFinestreConteggio(w);
    installaFinestraQuadri(w);
    installaFinestreRitardi(w);
    installaFinestrePicchetto(w);
}

}  // namespace klb::gui
