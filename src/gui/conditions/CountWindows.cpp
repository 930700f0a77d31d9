/*
 * Makes the count windows reachable: it registers one factory per kind of window under the
 * window's name, then ties menu and toolbar commands to those names. A command never builds a
 * dialog itself; it asks the opener for a name, and the opener calls the factory.
 */
#include "gui/conditions/CountWindows.h"

#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/CountConditionDialog.h"

namespace klb::gui {

namespace {
// Several keys share one kind of window, so the kind alone does not tell which condition is meant;
// the stored index does.
struct Voce {
    const char* key;
    FinestraConteggio finestra;
};
// Each item opens its window on the number it stores in `IndiceCondizione`.
constexpr Voce kVoci[] = {
    {cmd::CondizioniResto, FinestraConteggio::Resti},
    {cmd::CondizioniPari, FinestraConteggio::Parita},
    {cmd::CondizioniDispari, FinestraConteggio::Parita},
    {cmd::CondizioniPonte, FinestraConteggio::Parita},
    {cmd::CondizioniDistanzePariDispari, FinestraConteggio::Parita},
    {cmd::CondizioniGruppiPariDispari, FinestraConteggio::Parita},
    {cmd::CondizioniVorticeDiretto, FinestraConteggio::Parita},
    {cmd::CondizioniVorticeInverso, FinestraConteggio::Parita},
    {cmd::CondizioniConsecutiviTotMax, FinestraConteggio::Parita},
    {cmd::CondizioniConsecutivi, FinestraConteggio::Sequenze},
    {cmd::CondizioniConsecutivitaPronostico, FinestraConteggio::Sequenze},
    {cmd::CondizioniInterruzioni, FinestraConteggio::Sequenze},
    {cmd::CondizioniSimmetrie, FinestraConteggio::Sequenze},
    {cmd::CondizioniSequenze, FinestraConteggio::Sequenze},
    {cmd::CondizioniGemelli, FinestraConteggio::Gemelli},
};
}  // namespace

void installaFinestreConteggio(MainFrame& w) {
    for (FinestraConteggio f :
         {FinestraConteggio::Sequele1, FinestraConteggio::Resti, FinestraConteggio::Parita,
          FinestraConteggio::Sequenze, FinestraConteggio::Gemelli})
        registraFinestraCondizione(nomeFinestraConteggio(f), [f](MainFrame& m) -> QDialog* {
            return new CountConditionDialog(m, f);
        });
    // key and nome are held by value because the handler runs long after the loop. The index is
    // read in the inner callback, when the window is about to open, so it is the current one and
    // not the one at wiring time.
    for (const Voce& v : kVoci)
        w.collega(v.key, [&w, key = v.key, nome = nomeFinestraConteggio(v.finestra)] {
            apriVoceCondizioni(w, key, [&w, nome] {
                apriFinestraCondizione(w, nome, w.sessione().condizioni.IndiceCondizione);
            });
        });
    // "Condizioni uno", its toolbar button and F11 in the forecast window:
    // the structural window reads no index; afterwards the pointer goes to
    // the develop button.
    auto condizioniUno = [&w] {
        // The pointer moves only if the opener reports success; otherwise it stays where it is.
        if (apriFinestraCondizione(w, "Sequele1", 1)) w.puntaSviluppa();
    };
    w.collega(cmd::ElaborazioneCondizioniUno, condizioniUno);
    w.collega(cmd::BarSequele1, condizioniUno);
}

}  // namespace klb::gui
