#include "gui/develop/DevelopCommands.h"

#include <QAction>

#include "core/session/session.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/develop/DevelopmentOptionsDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/SystemCommands.h"

namespace klb::gui {

bool apriOpzioniSviluppo(MainWindow& w) {
    DevelopmentOptionsDialog d(w.sessione(), &w, &w);
    d.exec();
    const bool cambiato = d.confermato() && d.esito().OpzioniModificate;
    // Guarantee, contest, SuperStar and re-elaboration as confirmed.
    if (d.confermato()) aggiornaDopoCambioSistema(w);
    const Sessione& s = w.sessione();
    if (cambiato && s.impostazioni.CalcoloLibero == 1 && s.impostazioni.TipoElaborazione == 1 &&
        s.CalcoloInCorso == 0)
        if (QAction* a = w.azione(cmd::ElaborazioneSviluppaColonne); a && a->isEnabled())
            a->trigger();
    return cambiato;
}

void installaOpzioniSviluppo(MainWindow& w) {
    w.collega(cmd::ElaborazioneImpostaSistema, [&w] { apriOpzioniSviluppo(w); });
    // A switch in the conditions panel re-runs the development when the
    // options ask for immediate calculation (the panel checks CalcoloLibero);
    // never while a run is going on.
    if (auto* p = ConditionsPanel::istanza(w))
        p->calcoloImmediato = [&w] {
            if (w.sessione().CalcoloInCorso != 0) return;
            if (QAction* a = w.azione(cmd::ElaborazioneSviluppaColonne); a && a->isEnabled())
                a->trigger();
        };
}

}  // namespace klb::gui
