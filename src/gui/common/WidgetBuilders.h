#pragma once

// The small widget makers several windows build their forms with, so that a button, a label
// or a font is made one way everywhere.

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace klb::gui {

// A push button named `nome` (the name tests and settings find it by), with an optional tip.
QPushButton* bottone(const QString& testo, const QString& nome, QWidget* parent,
                     const QString& tip = {});

// A label, named when `nome` is given.
QLabel* etichetta(const QString& testo, QWidget* parent, const QString& nome = {});

// A font by family and size in points.
QFont carattere(const QString& nome, double punti, bool grassetto, bool corsivo = false);

}  // namespace klb::gui
