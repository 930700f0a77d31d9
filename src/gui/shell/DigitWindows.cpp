// The digit, past-draw, tens-and-units, distance and difference windows:
// registered with the one opener and wired to their "&Condizioni" items.
#include "core/condition_windows/digit_windows.h"
#include "gui/common/CommandKeys.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/DigitConditionDialog.h"
#include "gui/conditions/UguVertDialog.h"
#include "gui/shell/ConditionWindows.h"

namespace klb::gui {

namespace {
// The description is built by crea each time the stored lambda runs and goes whole to
// DigitConditionDialog, so no dialog starts from one made for an earlier opening.
void registraConteggi(const char* nome, FinestraConteggi (*crea)()) {
    registraFinestraCondizione(
        nome, [crea](MainFrame& w) -> QDialog* { return new DigitConditionDialog(w, crea()); });
}
}  // namespace

// Called by installaFinestreCondizione, on the same main frame, after that function has wired its
// own items.
void installaFinestreCifre(MainFrame& w) {
    registraConteggi("CondizCifre", &finestraPresenzaCifre);
    registraConteggi("CondizCifree", &finestraNumeroCifre);
    registraConteggi("CondizCifrePerCasella", &finestraCifrePerCasella);
    registraConteggi("ConDecPiuUniDiff", &finestraDecUniDiff);
    // UguVertDialog takes the main frame alone, with no description to build, so it is registered
    // directly instead of through registraConteggi.
    registraFinestraCondizione("CondizUguVerticale",
                               [](MainFrame& w) -> QDialog* { return new UguVertDialog(w); });
    // These three are described by a FinestraValori, so they go through the shared helper and open
    // as a ValueConditionDialog.
    registraFinestraValori("CondDecUnita", &finestraDecUnita);
    registraFinestraValori("DiffTraSomme", &finestraDiffSomme);
    registraFinestraValori("Condizioni4", &finestraDistNumeri);
    // The name alone links item and window. One letter separates "CondizCifre", built from
    // finestraPresenzaCifre, from "CondizCifree", built from finestraNumeroCifre.
    collegaVoceCondizione(w, cmd::CondizioniPresenzeCifre, "CondizCifre");
    collegaVoceCondizione(w, cmd::CondizioniNumeroDiCifre, "CondizCifree");
    collegaVoceCondizione(w, cmd::CondizioniConfrontaColonneVincenti, "CondizUguVerticale");
    collegaVoceCondizione(w, cmd::CondizioniPosizioneUnitaDecine, "CondizCifrePerCasella");
    collegaVoceCondizione(w, cmd::CondizioniSommaDecinePiuUnitaDifferenti, "ConDecPiuUniDiff");
    collegaVoceCondizione(w, cmd::CondizioniSommaDecineUnita, "CondDecUnita");
    collegaVoceCondizione(w, cmd::CondizioniDifferenzaTraSomme, "DiffTraSomme");
    collegaVoceCondizione(w, cmd::CondizioniDistanzaTraNumeri, "Condizioni4");
}

}  // namespace klb::gui
