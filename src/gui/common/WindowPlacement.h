#pragma once
// Windows keep their last position in vrel\quadri.csv as a Left/Top pair in
// twips. A stored position is used only when it leaves the window on screen.
#include <QList>
#include <QWidget>

namespace klb {
struct Impostazioni;
}

namespace klb::gui {

// `pair` is the index of the Left element (odd, 1..119); Top is pair + 1.
void ripristinaPosizione(QWidget* w, const Impostazioni& s, int pair);
void salvaPosizione(const QWidget* w, Impostazioni& s, int pair);
// Puts an MDI child's frame at `posto` (pixels in the main window's area) as
// the place it keeps: inside the area as the area is now, and back at
// `posto` whenever the area grows or shrinks, until the user or a command
// moves it (the main window gets its final size only once shown, and the
// place stored at the end is the one it keeps). A window of its own moves
// there, its frame put there once the window manager has framed it.
void collocaInArea(QWidget* w, QPoint posto);
// The main window's area `area` (the MDI area's viewport) keeps its child
// windows inside it at every size it takes, each at its own size as far as
// the area holds it, its content scrolling where it does not, and at its own
// place as the area grows again (`collocaInArea`).
void seguiArea(QWidget* area);
// Window `w`'s frame centred over that of window `sopra` (`collocaInArea`):
// a window of its own that Qt does not place over the window it belongs to.
void centraSopra(QWidget* w, const QWidget* sopra);
// Window `w`, once on the screen, keeps its frame's centre where it is as
// the program changes its size (a part shown or hidden), inside the screen:
// a dialog that grows stays centred over the window it opened over. The
// sizes the user gives it are left alone. The place `salvaPosizione` stores
// for it is the one it opens at next: the size it showed at, around the
// centre it has as it closes.
void restaAlCentro(QWidget* w);
// Window `w` (the main one) keeps its frame inside the screen's available
// area whatever size or place the window system gives it (the user's drags,
// a window manager restoring it from maximised): cut to the screen and moved
// back onto it, unless maximised or full screen.
void tieniEntroLoSchermo(QWidget* w);
// An MDI child's frame at the place it keeps (`collocaInArea`), or where it
// is; a window of its own where it is.
QRect postoNellArea(const QWidget* w);
// An MDI child's frame moved inside the main window's area, keeping its
// place where it fits (its top-left corner inside when it is the larger);
// nothing for a window of its own.
void entroLArea(QWidget* w);
// Gives the window's frame its own size (the least it takes), whatever its
// contents ask at the moment, and keeps an MDI child inside its area.
void dimensionaFinestra(QWidget* w, QSize dimensione);
// The largest inside window `w` can have where it lies, its frame counted:
// the screen's available area for a window of its own (the frame it is
// going to get, where not framed yet), the main window's area for an MDI
// child.
QSize spazioInterno(const QWidget* w);
// Keeps a window that grew (a panel shown) inside the screen's available
// area (an MDI child inside its area), once its layout has settled: the
// parts in `cedevoli`, whose contents scroll, give up in their order the
// width the window has not got, each down to its own least (a later fit
// starts again from their full width); then the window is cut to the area
// and moved back onto it, its frame counted. One not yet framed by the
// window manager is fitted for the frame it is going to get, and again once
// framed.
void entroLoSchermo(QWidget* w, const QList<QWidget*>& cedevoli = {});
// The inside's width that shows window `w`'s title whole as window managers
// draw it: in bold, the program's name after it, with room for the title
// bar's icon and buttons (about five of its height).
int larghezzaPerTitolo(const QWidget* w);
// Dialog `w` widened to `larghezzaPerTitolo` as far as the screen has room
// (a dialog of a fixed size keeps it fixed at that width; a message box,
// which Qt sizes itself as it shows, asks that width of its layout).
void largoComeIlTitolo(QWidget* w);
// Every window of the program but the main one inside the screen
// (`entroLoSchermo`) as its native window shows, before the window manager
// takes it, and again once laid out: one that grew as it laid out its
// contents, or that was placed before it did, is moved back onto it; an MDI
// child is moved inside the area (`entroLArea`). A dialog is first made as
// wide as its title (`largoComeIlTitolo`) before Qt places it over the
// window it belongs to; the fit comes after that placement, never in place
// of it. On X, a window the X server first shows where its native window was
// made, not where Qt has it, with no word of it to Qt, is moved to Qt's place.
// Lives as long as `owner`.
void installaFinestreEntroLoSchermo(QObject* owner);

}  // namespace klb::gui
