#pragma once
// A window whose least size is larger than the room it has (a laptop's
// screen at larger fonts) shows its content in a scroll area.
#include <QSize>
#include <QWidget>

namespace klb::gui {

// Window `w`'s content laid in a scroll area, once, when its least size is
// larger than `spazio` (the inside it can have), wrapped text counted at the
// height it takes at the width the window gets there: the window is then given
// the content's size, as far as `spazio` allows, with room for the scroll
// bars the cut takes; its focus and its Tab order stay as they were, the
// area neither a Tab stop nor the focus. The content fills the area's view
// where it has room, and takes its least where it has not, at every size
// the window gets later. True when it was laid so now. A
// child window's frame that was given a least larger than the area (its
// drawn size) is first cut to the area as far as its parts allow.
bool scorreSeNonCiSta(QWidget* w, QSize spazio);
// The content window `w` lays out: the one inside its scroll area once laid
// there, else `w` itself.
QWidget* contenutoDi(QWidget* w);
// The least inside window `w` takes whole, no scroll bar showing: its
// content's least, the scroll bars counted where `spazio` cuts it.
QSize minimoIntero(QWidget* w, QSize spazio);

}  // namespace klb::gui
