/*
 * Keeps one program-wide map from window names to the functions that make the windows, and opens
 * windows through it. Registration has to come before an open, which looks the name up, writes the
 * request into the session, makes the dialog and blocks until it is closed. A condition code is
 * first turned into a name and a row and then follows the same path.
 */
#include "gui/conditions/ConditionOpener.h"

#include <QDialog>
#include <map>
#include <memory>

#include "core/condition_windows/condition_windows.h"
#include "core/session/session.h"
#include "gui/common/MainFrame.h"

namespace klb::gui {

std::function<void(QDialog*)> osservaFinestraCondizione;

namespace {
// A static inside the function is built at first use, so registering works even during the
// start-up of other static objects.
std::map<std::string, CreaFinestraCondizione>& registro() {
    static std::map<std::string, CreaFinestraCondizione> r;
    return r;
}
}  // namespace

void registraFinestraCondizione(const std::string& nome, CreaFinestraCondizione crea) {
    // A name registered twice keeps the later function.
    registro()[nome] = std::move(crea);
}

bool finestraCondizioneRegistrata(const std::string& nome) { return registro().count(nome) > 0; }

std::vector<std::string> finestreCondizioneRegistrate() {
    std::vector<std::string> nomi;
    for (const auto& [nome, crea] : registro()) nomi.push_back(nome);
    return nomi;
}

bool apriFinestraCondizione(MainFrame& w, const std::string& nome, int indice) {
    auto it = registro().find(nome);
    if (it == registro().end()) return false;
    Sessione& s = w.sessione();
    // The session is written before the dialog is made because a dialog's constructor may read the
    // index to choose what it shows.
    s.RichiestaChiusura = 0;
    if (indice >= 0) s.condizioni.IndiceCondizione = indice;
    // The dialog is owned here and deleted on return, so the observer must not keep its pointer.
    std::unique_ptr<QDialog> d(it->second(w));
    if (!d) return false;
    if (osservaFinestraCondizione) osservaFinestraCondizione(d.get());
    d->exec();
    return true;
}

bool apriCondizionePerCodice(MainFrame& w, int codice) {
    const auto f = finestraDelCodice(codice);
    return f && apriFinestraCondizione(w, f->finestra, f->indice);
}

}  // namespace klb::gui
