#include "gui/print/PrintCommands.h"

#include <QAction>
#include <QShortcut>

#include "core/print/listing_columns.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/print/StampaTabulatoWindow.h"
#include "gui/print/SuperStarDialog.h"
#include "gui/print/TaraturaSchedineWindow.h"

namespace klb::gui {

void stampaTabulatoColonne(MainFrame& w) {
    Sessione& s = w.sessione();
    const SistemaCorrente& sys = s.sistema;
    std::int32_t n = print::colonneDaStampare(sys.TipoSviluppo, s.opzioniSviluppo.DifferenzaColonne,
                                              sys.ColonneTrovate, sys.ColonneFinali);
    if (n == 0) n = sys.ColonneFinali;
    if (n <= 0 || sys.NumColonne <= 0) {
        Avviso(&w, StileAvviso::Ok, "Stampa tabulato:", {}, "Il sistema non ha colonne",
               "da stampare.");
        return;
    }
    // The listing window as a column printer: one road for the column pages.
    apriStampaTabulato(&w, s, ModoTabulato::Colonne);
}

void installaComandiStampa(MainFrame& w) {
    auto tabulato = [&w] { apriStampaTabulato(&w, w.sessione()); };
    w.collega(cmd::StampaTabulato, tabulato);
    w.collega(cmd::BarStampaTabulato, tabulato);
    // The slip window may change SuperStar play: the forecast window follows.
    auto schedine = [&w] {
        apriStampaSchedine(&w, w.sessione());
        w.notificaSistema();
    };
    w.collega(cmd::StampaSchedine, schedine);
    // With no columns the command is off and its key would do nothing: the
    // key then says why. Under a run's lock it stays inert, as every command.
    w.stampaSchedineSpenta = [&w] {
        if (w.sessione().sistema.NumColonne == 0 && !w.bloccoComandi())
            avvisaSenzaColonne(&w, w.sessione());
    };
    if (QAction* a = w.azione(cmd::StampaSchedine)) {
        auto* tasto = new QShortcut(a->shortcut(), &w);
        auto segui = [a, tasto] { tasto->setEnabled(!a->isEnabled()); };
        QObject::connect(a, &QAction::changed, tasto, segui);
        segui();
        QObject::connect(tasto, &QShortcut::activated, &w, [&w] { w.stampaSchedineSpenta(); });
    }
    w.collega(cmd::StampaTaratura, [&w] { apriTaraturaStampante(&w, w.sessione()); });
    w.collega(cmd::BarStampaSchedine, schedine);
    w.apriSuperStar = [&w] { apriSuperStar(w.sessione(), &w); };
}

}  // namespace klb::gui
