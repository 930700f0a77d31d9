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

}  // namespace klb::gui
