/*
 * Turns the results of writes of the working selection into message boxes, shown one after another
 * through a callback. The overload taking a parent widget only wraps Avviso in such a callback, so
 * both follow the same path.
 */
#include "gui/archive/SelectionNotices.h"

#include <algorithm>

#include "core/archive/working_selection.h"
#include "core/session/session.h"
#include "gui/common/TextConversion.h"

namespace klb::gui {

void avvisaSelezioneScritta(const std::vector<ScritturaSelezione>& scritte, const Sessione& s,
                            const MostraAvviso& avviso) {
    // An empty text shows no box, so one write can raise from none to three, in this order.
    for (const ScritturaSelezione& w : scritte) {
        if (!w.erroreDisco.empty())
            avviso(StileAvviso::OkAttenzione, "Errore:", {}, q(w.erroreDisco), {});
        if (!w.lasciateFuori.empty())
            avviso(StileAvviso::OkAttenzione, "Errore:", {}, q(w.lasciateFuori), {});
        if (!w.personaleLasciato.empty())
            avviso(StileAvviso::Ok, "Archivio Cambiato:", {}, q(w.personaleLasciato), {});
    }
    // The scans tell what they could not count once, after the last write.
    if (std::none_of(scritte.begin(), scritte.end(),
                     [](const ScritturaSelezione& w) { return w.scansionata; }))
        return;
    // Asked of the session, not of the single writes: two writes that both scanned still give at
    // most one box.
    if (const std::string detto = avvisoScansione(s.dati, s.archivio); !detto.empty())
        avviso(StileAvviso::OkAttenzione, "Errore:", {}, q(detto), {});
}

void avvisaSelezioneScritta(const std::vector<ScritturaSelezione>& scritte, const Sessione& s,
                            QWidget* parent) {
    avvisaSelezioneScritta(
        scritte, s,
        [parent](StileAvviso stile, const QString& t, const QString& r1, const QString& r2,
                 const QString& r3) { return Avviso(parent, stile, t, r1, r2, r3); });
}

}  // namespace klb::gui
