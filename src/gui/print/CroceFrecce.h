#pragma once
// The cross of arrow buttons the calibration windows move and space their
// marks with.
#include <array>

class QPushButton;
class QString;
class QWidget;

namespace klb::gui {

// Arrows up, down, left and right (named <nome>_1 .. <nome>_4, into
// `frecce` in that order) around an idle centre.
QWidget* croceFrecce(QWidget* parent, const QString& nome, std::array<QPushButton*, 4>& frecce);

}  // namespace klb::gui
