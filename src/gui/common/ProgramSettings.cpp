#include "gui/common/ProgramSettings.h"

#include <QDir>
#include <string>
#include <system_error>

#include "core/base/file_messages.h"
#include "gui/common/ToolbarSupport.h"

namespace fs = std::filesystem;

namespace klb::gui {

namespace {
QString& settingsFile() {
    static QString file;
    return file;
}

fs::path pathOf(const QString& file) { return fs::path(file.toStdString()); }

// The earlier settings file as the user knows it: "~/.config/..." when it is
// below the home folder.
std::string shownName(const QString& file) {
    const QString home = QDir::homePath() + '/';
    return (file.startsWith(home) ? "~/" + file.mid(home.size()) : file).toStdString();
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

SettingsMove useSettingsIn(const fs::path& dataRoot, const QString& oldFile, bool moveOld,
                           QString* error) {
    registerDataFolder(dataRoot);  // the new file is named from the data folder
    const QString file = QDir(QString::fromStdString(dataRoot.string()))
                             .filePath(QString::fromLatin1(kSettingsFileName));
    std::string why;
    const SettingsMove m = oldFile.isEmpty() ? SettingsMove::Done
                                             : moveFileVerified(pathOf(oldFile), shownName(oldFile),
                                                                pathOf(file), moveOld, &why);
    if (m != SettingsMove::Done && error) *error = QString::fromStdString(why);
    // Until a start moves them, the settings stay where they were.
    settingsFile() = m == SettingsMove::Done ? file : oldFile;
    return m;
}

}  // namespace klb::gui
