#pragma once
// The "--self-check" start: once the main window is up, whether the program
// found the files it ships (every default in the data folder, the help's
// index page, a catalogue file with the count its list gives), one line each
// on `out`, whether Qt's Italian translations were installed
// (`traduzioniQt`, the file, empty when none) and the program's own
// translation (traduzioneProgramma). A package or an install is
// checked by starting it this way.
#include <QString>
#include <QTextStream>

namespace klb::gui {

class MainWindow;

bool controllaFileDistribuiti(MainWindow& w, const QString& traduzioniQt, QTextStream& out);

// A self-check needs no window on screen: for one (`selfCheck`, as the
// command line asked) where no platform is chosen (QT_QPA_PLATFORM, -platform), it runs on Qt's
// offscreen platform where there is no display to open (neither an X one,
// by "-display" or DISPLAY, nor WAYLAND_DISPLAY), and falls back to it where
// the display does not answer.
// Called before the application object is made; sets QT_QPA_PLATFORM and
// returns true when it chose offscreen for want of a display.
bool chooseOffscreenWithoutDisplay(bool selfCheck, int argc, char** argv);
// The self-check's line on the platform it runs on when that is offscreen
// for want of a display: none at all (`offscreenChosen`, what
// chooseOffscreenWithoutDisplay said), or one that does not answer or
// refuses the connection (with its reason); empty otherwise.
QString offscreenLine(bool offscreenChosen);

// The self-check prints only its own lines: Qt's debug messages, notices and
// warnings (a missing runtime folder, what the offscreen platform cannot do)
// are dropped, its critical and fatal messages still reach standard error.
// Called before the application object is made.
void keepQtQuiet();

}  // namespace klb::gui
