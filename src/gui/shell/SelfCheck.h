#pragma once
// The "--self-check" start: once the main window is up, whether the program
// found the files it ships (every default in the data folder, the help's
// index page, a catalogue file with the count its list gives), one line each
// on `out`. A package or an install is checked by starting it this way.
#include <QTextStream>

namespace klb::gui {

class MainWindow;

bool controllaFileDistribuiti(MainWindow& w, QTextStream& out);

}  // namespace klb::gui
