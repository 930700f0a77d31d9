#pragma once
// The program's own settings (the toolbar layout, the volume, the chosen
// sound font): an INI file in the data folder, beside every other file the
// program keeps, rather than in the desktop's configuration folder.
#include <QSettings>
#include <QString>
#include <filesystem>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb::gui {

// The settings file's name in the data folder.
inline constexpr char kSettingsFileName[] = "klb-estralia.conf";

// Opens the program's settings. Before useSettingsIn (tests) they are the
// desktop's settings of the running application, as Qt keeps them.
class ProgramSettings : public QSettings {
public:
    ProgramSettings();
};

// Called once at start-up, once the data folder exists: from then on the
// settings are `dataRoot`/klb-estralia.conf (messages name it so). When that file is missing (or
// empty) and `oldFile` (an earlier version's settings, see oldSettingsFile)
// exists, the settings move there: copied through an atomic save, read back
// and compared, and only then the old file removed when `moveOld` (the data
// folder is the default one, so no other folder can still want it). When
// the move fails, `error` says why, naming the file, the old file stays as
// it was and remains the settings in use (one that could not be read is not
// used: the defaults are, and nothing is saved), and the next start tries
// again.
// How the move went is the core's `FileMove`; a folder in the new file's
// place (or anything but a plain file) fails it as NotCopied, and the old
// file stays in use. The data folder's file that is there but does not open
// (no permission) is OldUnreadable as an earlier file that cannot be read:
// named, and the defaults are used, nothing saved.
FileMove useSettingsIn(const DataRoot& dataRoot, const QString& oldFile, bool moveOld,
                       QString* error = nullptr);

// Where the desktop kept the settings before they moved to the data folder
// (~/.config/KLB-Estralia/klb-estralia.conf), named without opening it.
QString oldSettingsFile();

}  // namespace klb::gui
