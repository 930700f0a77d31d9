#include "gui/common/ProgramSettings.h"

#include <QDir>
#include <string>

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

FileMove useSettingsIn(const DataRoot& dataRoot, const QString& oldFile, bool moveOld,
                       QString* error) {
    const QString file = QDir(QString::fromStdString(dataRoot.root().string()))
                             .filePath(QString::fromLatin1(kSettingsFileName));
    std::string why;
    const FileMove m =
        moveFileVerified(pathOf(oldFile), shownName(oldFile), pathOf(file), moveOld, &why);
    if (m != FileMove::Done && error) *error = QString::fromStdString(why);
    // Until a start moves them, the settings stay where they were.
    settingsFile() = m == FileMove::Done ? file : oldFile;
    return m;
}

}  // namespace klb::gui
