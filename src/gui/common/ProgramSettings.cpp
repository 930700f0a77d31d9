#include "gui/common/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "gui/common/ToolbarSupport.h"

namespace klb::gui {

namespace {
QString& settingsFile() {
    static QString file;
    return file;
}

// Copies `from` over `to` through a temporary file, so that a failed copy
// leaves no half file behind.
bool copyWhole(const QString& from, const QString& to, QString* error) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = QString("Impossibile leggere %1: %2").arg(from, in.errorString());
        return false;
    }
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit()) {
        if (error) *error = QString("Impossibile scrivere %1: %2").arg(to, out.errorString());
        return false;
    }
    return true;
}
}  // namespace

ProgramSettings::ProgramSettings()
    : QSettings(settingsFile().isEmpty() ? QSettings().fileName() : settingsFile(),
                QSettings::IniFormat) {}

QString oldSettingsFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLatin1(kOrganizzazione), QString::fromLatin1(kApplicazione))
        .fileName();
}

bool useSettingsIn(const std::filesystem::path& dataRoot, const QString& oldFile, bool moveOld,
                   QString* error) {
    const QString file = QDir(QString::fromStdString(dataRoot.string()))
                             .filePath(QString::fromLatin1(kSettingsFileName));
    settingsFile() = file;
    if (oldFile.isEmpty() || QFileInfo::exists(file) || !QFileInfo::exists(oldFile)) return true;
    if (!copyWhole(oldFile, file, error)) return false;
    // The folder goes too when nothing else is left in it.
    if (moveOld && QFile::remove(oldFile)) QDir().rmdir(QFileInfo(oldFile).path());
    return true;
}

}  // namespace klb::gui
