#include "gui/common/ProgramLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

#include "gui/common/ShippedData.h"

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

namespace {

// Installs the Italian catalogue `nome` of `cartella`; the file, or empty.
QString installaCatalogo(const QString& nome, const QString& cartella) {
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), nome, "_", cartella) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return {};
    }
    return t->filePath();
}

QString& traduzioneInstallata() {
    static QString file;
    return file;
}

}  // namespace

QString installQtTranslations() {
    // qt_it names the catalogues of the modules (qtbase_it, qtmultimedia_it).
    const QString qt = installaCatalogo("qt", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installaTraduzioneProgramma(shippedDataFolder() / kCartellaTraduzioni);
    return qt;
}

QString installaTraduzioneProgramma(const std::filesystem::path& cartella) {
    // Installed last, so asked first: it holds only what Qt's catalogue lacks.
    traduzioneInstallata() =
        installaCatalogo("klb-estralia", QString::fromStdString(cartella.string()));
    return traduzioneInstallata();
}

QString traduzioneProgramma() { return traduzioneInstallata(); }

char separatoreDecimale() {
    const QString p = QLocale().decimalPoint();
    return p.isEmpty() ? '.' : p.at(0).toLatin1();
}

}  // namespace klb::gui
