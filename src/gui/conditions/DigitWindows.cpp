// The digit, past-draw, tens-and-units, distance and difference windows:
// registered with the one opener and wired to their "&Condizioni" items.
#include <QPushButton>

#include "core/conditions/digit_windows.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionWindows.h"
#include "gui/conditions/CountConditionDialog.h"
#include "gui/conditions/UguVertDialog.h"
#include "gui/conditions/ValueConditionDialog.h"
#include "gui/shell/CommandKeys.h"

namespace klb::gui {

namespace {
// `crea` runs inside the lambda, so each opening builds its window from a new description and not
// from one made at registration. The lambda holds just the function pointer, by value, so it stays
// usable after this call returns.
void registraConteggi(const char* nome, FinestraConteggi (*crea)()) {
    registraFinestraCondizione(nome, [crea](MainWindow& w) -> QDialog* { return new CountConditionDialog(w, crea()); });
}
// A value window with only the marking buttons `ComConRec` 0..`ultimo`
// ("SB" and "TC", 6 and 7, only where the range may narrow).
void registraValori(const char* nome, FinestraValori (*crea)(), int ultimo) {
    registraFinestraCondizione(nome, [crea, ultimo](MainWindow& w) -> QDialog* {
        // `f` belongs to this one opening, so its parts can be moved into the dialog; nothing may
        // read them from `f` afterwards.
        FinestraValori f = crea();
        auto* d = new ValueConditionDialog(w, std::move(f.d), std::move(f.g), std::move(f.st));
        // Hides the buttons after `ultimo`: 5 hides 6 and 7, 0 hides 1 to 7, and 7 hides none,
        // because the loop would start at 8.
        for (int i = ultimo + 1; i <= 7; ++i) d->comConRec(i)->hide();
        return d;
    });
}
}  // namespace

// The name string is the only tie between a window registered in the first half and its menu item
// in the second, so a name must be changed in both places, odd spellings such as "CondizCifree"
// included.
void installaFinestreCifre(MainWindow& w) {
    registraConteggi("CondizCifre", &finestraPresenzaCifre);
    registraConteggi("CondizCifree", &finestraNumeroCifre);
    registraConteggi("CondizCifrePerCasella", &finestraCifrePerCasella);
    registraConteggi("ConDecPiuUniDiff", &finestraDecUniDiff);
    registraFinestraCondizione("CondizUguVerticale", [](MainWindow& w) -> QDialog* { return new UguVertDialog(w); });
    registraValori("CondDecUnita", &finestraDecUnita, 5);
    registraValori("DiffTraSomme", &finestraDiffSomme, 0);
    registraValori("Condizioni4", &finestraDistNumeri, 7);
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
