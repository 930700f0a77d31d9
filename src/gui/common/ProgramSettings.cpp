#include "gui/common/ProgramSettings.h"

#include <QDir>
#include <QStandardPaths>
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
    // Named as Qt names an application's own file in the user's scope, but
    // without a QSettings: that one reads the file (and the organisation's
    // beside it) as it is made, and a FIFO there would hold the start
    // before the move could refuse it.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
    return dir + '/' + QString::fromLatin1(kOrganizzazione) + '/' +
           QString::fromLatin1(kApplicazione) + QStringLiteral(".conf");
}

FileMove useSettingsIn(const DataRoot& dataRoot, const QString& oldFile, bool moveOld,
                       QString* error) {
    const QString file = QDir(QString::fromStdString(dataRoot.root().string()))
                             .filePath(QString::fromLatin1(kSettingsFileName));
    std::string why;
    FileMove m = moveFileVerified(pathOf(oldFile), shownName(oldFile), pathOf(file), moveOld, &why);
    // The data folder's file, there and in use, that does not open (no
    // permission) can be neither read nor saved: said, and not used.
    std::error_code ec;
    if (m == FileMove::Done && fs::exists(pathOf(file), ec))
        if (std::string no = openRefusal(pathOf(file)); !no.empty()) {
            why = std::move(no);
            m = FileMove::OldUnreadable;
        }
    if (m != FileMove::Done && error) *error = QString::fromStdString(why);
    // Until a start moves them, the settings stay where they were. An
    // earlier file that could not be read is neither read nor written again
    // (a FIFO or a device there would hold or flood every reader): the
    // settings are then a folder's, which Qt can neither read nor write, so
    // that the start runs on the defaults and saves none of them.
    settingsFile() = m == FileMove::Done ? file
                     : m == FileMove::OldUnreadable
                         ? QString::fromStdString(dataRoot.root().string())
                         : oldFile;
    return m;
}

}  // namespace klb::gui
