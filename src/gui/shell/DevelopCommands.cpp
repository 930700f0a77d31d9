#include "gui/shell/DevelopCommands.h"

#include <QAction>

#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/develop/ImpostaSistemaDialog.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/system/SystemCommands.h"

namespace klb::gui {

bool apriOpzioniSviluppo(MainFrame& w) {
    ImpostaSistemaDialog d(w.sessione(), &w, &w);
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

void soloCalcolo(MainFrame& w) {
    Sessione& s = w.sessione();
    // The run only counts: the snapshot keeps no column and the commands
    // that need columns stay off (`BarraSviluppoInCorso`).
    s.esecuzioneSviluppo.BarraSviluppoInCorso = 1;
    abilitaCondizioniSulSistema(w, false);
    auto fine = [&w] {
        w.sessione().esecuzioneSviluppo.BarraSviluppoInCorso = 0;
        abilitaComandiColonne(w, false);
    };
    if (QAction* a = w.azione(cmd::ElaborazioneSviluppaColonne); a && a->isEnabled()) a->trigger();
    auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
    if (!d || !d->inCorso()) {
        s.esecuzioneSviluppo.BarraSviluppoInCorso = 0;
        return;
    }
    auto* once = new QObject(d);
    QObject::connect(d, &SviluppoColonneWindow::finito, once, [once, fine](bool) {
        fine();
        once->deleteLater();
    });
}

void installaOpzioniSviluppo(MainFrame& w) {
    w.collega(cmd::BarSoloCalcolo, [&w] { soloCalcolo(w); });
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
