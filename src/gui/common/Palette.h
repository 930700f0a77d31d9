#pragma once

// The program's named colours: one name for one colour, so that the windows that paint the
// same cell state paint it alike. Windows give these colours their own role names locally
// (the current cell, a chosen number) where the role says more than the colour.

#include <QColor>

namespace klb::gui {

inline constexpr QColor kNero(0, 0, 0);
inline constexpr QColor kNeroCasella(2, 2, 2);  // the black square of a crossword grid
inline constexpr QColor kBianco(255, 255, 255);
inline constexpr QColor kRosso(255, 0, 0);
inline constexpr QColor kArancio(255, 128, 0);
inline constexpr QColor kGiallo(255, 255, 0);
inline constexpr QColor kGialloChiaro(255, 255, 128);
inline constexpr QColor kGialloPallido(255, 255, 192);
inline constexpr QColor kCiano(0, 255, 255);
// The condition windows' name for the same light cyan.
inline constexpr QColor kCelestino = kCiano;
inline constexpr QColor kCianoChiaro(128, 255, 255);
inline constexpr QColor kCianoTenue(170, 255, 255);
inline constexpr QColor kCeleste(192, 255, 255);
inline constexpr QColor kBlu(0, 0, 192);
inline constexpr QColor kVerde(0, 128, 0);
inline constexpr QColor kVerdeScuro(0, 64, 0);
inline constexpr QColor kVerdino(192, 255, 192);
inline constexpr QColor kRosa(255, 192, 192);
inline constexpr QColor kPesca(255, 224, 192);
inline constexpr QColor kGrigioScuro(128, 128, 128);
inline constexpr QColor kGrigio(159, 159, 159);
inline constexpr QColor kGrigioSpento(160, 160, 160);
inline constexpr QColor kGrigioChiaro(224, 224, 224);

}  // namespace klb::gui
