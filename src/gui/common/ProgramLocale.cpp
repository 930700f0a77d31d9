#include "gui/common/ProgramLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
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

QString installQtTranslations() {
    // qt_it names the catalogues of the modules (qtbase_it, qtmultimedia_it).
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), "qt", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return {};
    }
    return t->filePath();
}

char separatoreDecimale() {
    const QString p = QLocale().decimalPoint();
    return p.isEmpty() ? '.' : p.at(0).toLatin1();
}

}  // namespace klb::gui
