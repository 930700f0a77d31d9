#include "gui/common/ToolbarSupport.h"

#include <QMainWindow>
#include <QSettings>

namespace klb::gui {

void salvaLayoutBarra(const QMainWindow& w) {
    QSettings s(QString::fromLatin1(kOrganizzazione), QString::fromLatin1(kApplicazione));
    s.setValue(QString::fromLatin1(kChiaveBarra), w.saveState());
}

}  // namespace klb::gui
