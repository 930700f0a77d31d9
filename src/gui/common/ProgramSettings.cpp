#include "gui/common/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <system_error>

#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "gui/common/ToolbarSupport.h"

namespace fs = std::filesystem;

namespace klb::gui {

namespace {
QString& settingsFile() {
    static QString file;
    return file;
}

fs::path percorso(const QString& file) { return fs::path(file.toStdString()); }

// The earlier settings file as the user knows it: "~/.config/..." when it is
// below the home folder.
std::string nomeVecchio(const QString& file) {
    const QString home = QDir::homePath() + '/';
    return (file.startsWith(home) ? "~/" + file.mid(home.size()) : file).toStdString();
}

// Copies `from` over `to` through the core's atomic save and reads the copy
// back: true only when `to` holds exactly what `from` holds. A failed copy
// leaves `to` as it was, or no `to` at all.
SettingsMove copiaVerificata(const QString& from, const QString& to, QString* error) {
    auto esito = [&](SettingsMove m, const std::string& testo) {
        if (error) *error = QString::fromStdString(testo);
        return m;
    };
    const fs::path in = percorso(from), out = percorso(to);
    std::error_code ec;
    // A folder reads as an empty file: ask first. A size that differs from
    // what was read means the read stopped early.
    const auto bytes = fs::is_regular_file(in, ec) ? readFileBytes(in) : std::nullopt;
    if (!bytes || bytes->size() != fs::file_size(in, ec) || ec)
        return esito(SettingsMove::OldUnreadable, readFailure(in, nomeVecchio(from)));
    std::string errore;
    if (!saveFileAtomically(out, *bytes, &errore)) return esito(SettingsMove::NotCopied, errore);
    if (readFileBytes(out) != bytes) {
        fs::remove(out, ec);
        return esito(SettingsMove::NotCopied,
                     saveFailure(out, "la copia non \xC3\xA8 uguale all'originale"));
    }
    return SettingsMove::Done;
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
    const QFileInfo nuovo(file);
    // An empty file there holds nothing: an earlier start's copy cut short.
    const bool daCopiare = !oldFile.isEmpty() && QFileInfo::exists(oldFile) &&
                           (!nuovo.exists() || (nuovo.isFile() && nuovo.size() == 0));
    if (daCopiare) {
        const SettingsMove m = copiaVerificata(oldFile, file, error);
        if (m != SettingsMove::Done) {
            // Until a start moves them, the settings stay where they were.
            settingsFile() = oldFile;
            return m;
        }
        // The folder goes too when nothing else is left in it.
        if (moveOld && QFile::remove(oldFile)) QDir().rmdir(QFileInfo(oldFile).path());
    }
    settingsFile() = file;
    return SettingsMove::Done;
}

}  // namespace klb::gui
