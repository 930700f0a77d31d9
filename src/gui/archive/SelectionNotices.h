#pragma once
// The one notice of a write of the working selection, for every road that
// writes it (the search settings' buttons and closing, the editor's save and
// the download through them, the restore, the start): each road hands over
// what its writes returned.
#include <vector>

#include "core/archive/archive_state.h"
#include "gui/common/AvvisoDialog.h"

class QWidget;

namespace klb {
struct Sessione;
}  // namespace klb

namespace klb::gui {

// What `scritte` left out (each line named in the file it came from) and the
// personal archive chosen as the selection that one of them took the place
// of (in a box of its own, with no warning sign), then,
// when the scans ran after them, what those could not count (each line with
// the line of the user's file it came from, looked up now), each in a box
// with the warning sign. Nothing for writes that wrote nothing.
void avvisaSelezioneScritta(const std::vector<ScritturaSelezione>& scritte, const Sessione& s,
                            const MostraAvviso& avviso);
// The same in boxes over `parent`.
void avvisaSelezioneScritta(const std::vector<ScritturaSelezione>& scritte, const Sessione& s,
                            QWidget* parent);

}  // namespace klb::gui
