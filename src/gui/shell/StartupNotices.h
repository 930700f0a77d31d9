#pragma once
// How a start that goes wrong is told: a box to answer, or for the
// self-check (which opens no window to answer) one line on standard error.
#include <QString>
#include <QStringList>
#include <filesystem>

#include "gui/common/AvvisoDialog.h"

class QWidget;

namespace klb {
class DataFolderLock;
class DataRoot;
struct Sessione;
}  // namespace klb

namespace klb::gui {

// A failure met while starting: a box to answer in `stile` (`righe` are its
// four lines, the first the bold one), or for the self-check the lines as
// one line on standard error.
void avvisoAvvio(bool soloControllo, QWidget* parent, StileAvviso stile, const QString& titolo,
                 const QStringList& righe);
// Why the data folder's lock was not taken (`blocco`, refused), told as
// avvisoAvvio does, with the warning sign (the box asks nothing); another
// copy in the way is told how to go on.
void avvisaBloccoNonPreso(bool soloControllo, const DataFolderLock& blocco);
// The files of the data folder the start could not read at all (a FIFO in
// the place of the archive, of the selection or of a setting: see
// `fileDatiNonLetti`), each named, told as avvisoAvvio does with the warning
// sign; the program goes on without them.
void avvisaFileNonLetti(bool soloControllo, QWidget* parent, const DataRoot& root,
                        const std::filesystem::path& defaults);
// What the start-up's scans of the working selection could not count, told
// as avvisoAvvio does with the warning sign. A line of the selection left
// out is then written out of the file (`risanaSelezione`) only once a box
// has told it: a self-check before the first start with windows tells it
// too, and leaves the box to that start.
void avvisaScansioneAvvio(bool soloControllo, QWidget* parent, Sessione& s);

}  // namespace klb::gui
