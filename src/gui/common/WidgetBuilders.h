#pragma once

// The small widget makers several windows build their forms with, so that a button, a label
// or a font is made one way everywhere.

#include <QFont>
#include <QString>
#include <initializer_list>
#include <span>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace klb::gui {

// A push button named `nome` (the name tests and settings find it by), with an optional tip.
QPushButton* bottone(const QString& testo, const QString& nome, QWidget* parent,
                     const QString& tip = {});

// A row of buttons, each exactly as wide as its entry of `widths` and
// `height` pixels high; should a caption run wider than the room inside at
// the font in use, the font of all of them shrinks, alike, until every
// caption fits.
void fitCaptions(std::span<QPushButton* const> buttons, std::span<const int> widths, int height);

// A drop-down list whose every item can be read, however narrow the box:
// its list opens as wide as its longest item, and the box's tooltip is the
// whole text it shows. Items added later are measured too.
void vociIntere(QComboBox* elenco);

// A label, named when `nome` is given.
QLabel* etichetta(const QString& testo, QWidget* parent, const QString& nome = {});

// A font by family and size in points.
QFont carattere(const QString& nome, double punti, bool grassetto, bool corsivo = false);

// Widgets that take turns in one place, such as a run's panel in place of
// the controls it stands in for: `first` (already in its parent's layout)
// gives its place to a stack holding it and `others`, as large as the
// largest of them, so that showing one in place of another moves nothing
// around it. Show one with the stack's setCurrentWidget; `first` shows now.
QStackedWidget* takingTurns(QWidget* first, std::initializer_list<QWidget*> others);

}  // namespace klb::gui
