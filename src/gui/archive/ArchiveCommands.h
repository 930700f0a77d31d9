#pragma once
// The draw archive's commands in the main window: search settings, backup and
// restore of the archive, and the report of what a scan could not count.
#include <QString>

#include "gui/common/AvvisoDialog.h"

class QWidget;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MainFrame;

void installaComandiArchivio(MainFrame& w);

// Backup into `cartella` and restore from `file`, with the program's messages
// (shown over `parent`). Used by the menu after its file dialogs. The
// restore is true when it left lines for the archive editor to mend.
void eseguiBackup(QWidget* parent, Sessione& s, const QString& cartella);
bool eseguiRipristino(QWidget* parent, Sessione& s, const QString& file);
// The restore with its boxes shown by `avviso`, each of whose three lines
// follows the blank first line of the box (tests replace it). Memory that
// runs out anywhere in it, the boxes included, is told in one box, which
// names what the archive holds and where the one before is kept.
bool eseguiRipristino(const MostraAvviso& avviso, Sessione& s, const QString& file);

}  // namespace klb::gui
