#include "gui/conditions/ConditionWindows.h"

#include "core/condition_windows/value_windows.h"
#include "core/session/session.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/CountWindows.h"
#include "gui/conditions/LinkWindows.h"
#include "gui/conditions/DelayConditionDialogs.h"
#include "gui/conditions/PicchettoDialogs.h"
#include "gui/conditions/PatternConditionDialog.h"
#include "gui/conditions/ValueConditionDialog.h"
#include "gui/filters/ColAndOrWindow.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainCommands.h"
#include "gui/shell/MainWindow.h"

namespace klb::gui {

namespace {
void registraValori(const char* nome, FinestraValori (*crea)()) {
    registraFinestraCondizione(nome, [crea](MainWindow& w) -> QDialog* {
        FinestraValori f = crea();
        return new ValueConditionDialog(w, std::move(f.d), std::move(f.g), std::move(f.st));
    });
}

// A menu item opens its window on the number the item stores.
void voce(MainWindow& w, const char* key, const char* finestra) {
    w.collega(key, [&w, key, finestra] {
        apriVoceCondizioni(w, key, [&w, finestra] {
            apriFinestraCondizione(w, finestra, w.sessione().condizioni.IndiceCondizione);
        });
    });
}
}  // namespace

void registraFinestraValori(const char* nome, FinestraValori (*crea)()) { registraValori(nome, crea); }
void collegaVoceCondizione(MainWindow& w, const char* key, const char* finestra) { voce(w, key, finestra); }

void installaFinestreCondizione(MainWindow& w) {
    registraValori("CondizioneDue", &finestraSomme);
    registraValori("Condizioni3", &finestraCaselle);
    registraValori("CondizioniTre", &finestraDistanze);
    registraValori("CondBaricentro", &finestraBaricentri);
    registraFinestraCondizione("CondizTre", [](MainWindow& w) -> QDialog* {
        return new PatternConditionDialog(w, TipoSchema::Pattern);
    });
    registraFinestraCondizione("SequeleDue", [](MainWindow& w) -> QDialog* {
        return new PatternConditionDialog(w, TipoSchema::Sequela);
    });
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
