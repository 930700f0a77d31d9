#include "gui/common/ProgramLocale.h"

#include <QLocale>
#include <clocale>

namespace klb::gui {

void impostaLocaleProgramma() {
    // The application object takes the environment's locale into the C
    // library; numbers written to and read from the data files ("12.5")
    // must not follow it.
    std::setlocale(LC_NUMERIC, "C");
    // Every default-constructed QLocale (day and month names, decimal
    // comma) is then the program's own.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

char separatoreDecimale() {
    const QString p = QLocale().decimalPoint();
    return p.isEmpty() ? '.' : p.at(0).toLatin1();
}

}  // namespace klb::gui
