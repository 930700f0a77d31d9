#pragma once
// Windows keep their last position in vrel\quadri.csv as a Left/Top pair in
// twips. A stored position is used only when it leaves the window on screen.
#include <QWidget>

namespace klb {
struct Impostazioni;
}

namespace klb::gui {

// `pair` is the index of the Left element (odd, 1..119); Top is pair + 1.
void ripristinaPosizione(QWidget* w, const Impostazioni& s, int pair);
void salvaPosizione(const QWidget* w, Impostazioni& s, int pair);
// Gives the window's frame its own size (the least it takes), whatever its
// contents ask at the moment, and keeps an MDI child inside its area.
void dimensionaFinestra(QWidget* w, QSize dimensione);
// Keeps a window that grew (a panel shown) inside the screen's available
// area (an MDI child inside its area): `cedevole`, a part whose content
// scrolls, first gives up the width the window has not got, down to its own
// least; then the window is cut to the area and moved back onto it.
void entroLoSchermo(QWidget* w, QWidget* cedevole = nullptr);
// Every window of the program but the main one, once shown and laid out,
// inside the screen (`entroLoSchermo`): one that grew as it laid out its
// contents, or that was placed before it did, is moved back onto it. Lives
// as long as `owner`.
void installaFinestreEntroLoSchermo(QObject* owner);

}  // namespace klb::gui
