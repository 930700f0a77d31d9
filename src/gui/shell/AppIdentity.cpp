#include "gui/shell/AppIdentity.h"

#include <QGuiApplication>
#include <QString>

#include "gui/common/ToolbarSupport.h"

namespace klb::gui {

void setAppIdentity() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizzazione));
    QCoreApplication::setApplicationVersion(
        QString("%1.%2.%3").arg(KLB_VERSION_MAJOR).arg(KLB_VERSION_MINOR).arg(KLB_VERSION_PATCH));
    QGuiApplication::setApplicationDisplayName("KLB-Estralia");
    // The desktop entry's name: the desktop finds the program's icon by it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicazione));
}

}  // namespace klb::gui
