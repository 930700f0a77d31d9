/*
 * Lends the core's slip confirmation a message box to ask its questions with. The core decides
 * what to ask and when, and the answer it ends with is returned unchanged.
 */
#include "gui/common/SlipConfirmation.h"

#include <QLabel>

#include "gui/common/AvvisoDialog.h"

namespace klb::gui {

int confermaStampaSchedine(QWidget* owner, int tipo, StampantiConferma& p,
                           const std::function<std::string(const std::string&)>& seleziona,
                           int rispostaPrecedente) {
    // Each question gets a box of its own. Only Si counts as 1; any other way of closing it gives
    // 2.
    auto chiedi = [owner](const MessaggioConferma& m) {
        AvvisoDialog box(owner);
        if (m.caratterePiccolo) {
            // The long lines need the smaller font to fit the box.
            for (QLabel* l : box.findChildren<QLabel*>()) {
                QFont f = l->font();
                f.setPointSize(8);
                l->setFont(f);
            }
        }
        auto q = [](const std::string& t) { return QString::fromStdString(t); };
        return box.mostra(StileAvviso::SiAnnullaAttenzione, q(m.titolo), q(m.righe[0]),
                          q(m.righe[1]), q(m.righe[2]), q(m.righe[3])) == Bottone::Si
                   ? 1
                   : 2;
    };
    // The klb:: prefix picks the core's function, which shares this one's name.
    return klb::confermaStampaSchedine(tipo, p, chiedi, seleziona, rispostaPrecedente);
}

}  // namespace klb::gui
