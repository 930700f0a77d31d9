#pragma once
// The "--self-check" start: once the main window is up, whether the program
// found the files it ships (every default in the data folder, the help's
// index page, a catalogue file with the count its list gives), one line each
// on `out`, whether Qt's Italian translations were installed
// (`traduzioniQt`, the file, empty when none) and the program's own
// translation (traduzioneProgramma). A package or an install is
// checked by starting it this way.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <string>

#include "gui/common/AvvisoDialog.h"

class QWidget;

namespace klb {
class DataFolderLock;
}

namespace klb::gui {

class MainWindow;

bool controllaFileDistribuiti(MainWindow& w, const QString& traduzioniQt, QTextStream& out);

// A self-check needs no window on screen: when the command line asks for one
// and no platform is chosen (QT_QPA_PLATFORM, -platform), it runs on Qt's
// offscreen platform where there is no display to open (neither DISPLAY nor
// WAYLAND_DISPLAY), and falls back to it where the display does not answer.
// Called before the application object is made; sets QT_QPA_PLATFORM and
// returns true when it chose offscreen for want of a display.
bool chooseOffscreenWithoutDisplay(int argc, char** argv);
// Whether the self-check ended on the offscreen platform because the display
// did not answer (`offscreenChosen`: what chooseOffscreenWithoutDisplay said).
bool fellBackToOffscreen(bool offscreenChosen);

// How an X display answered the first request of a connection.
enum class DisplayAnswer {
    Answers,      // it replied (a refusal too), closed the connection, or is not ours to try
    Silent,       // it took the connection, or left it pending, and said nothing in time
    Unreachable,  // nothing listens there: Qt fails at once by itself
};
// Connects to the X display `display` (as DISPLAY names it: ":0", "unix:0",
// "host:0.0", "tcp/host:0") and sends the protocol's setup request, waiting
// at most `timeoutMs` in all for the connection and the reply.
DisplayAnswer probeX11Display(const std::string& display, int timeoutMs);

// Called before the application object is made. Qt's X platform waits
// without end for a display that takes the connection and never answers (a
// stopped server, something else on its socket): where X is among the
// platforms Qt will try, the display of DISPLAY is asked first, for a few
// seconds (`timeoutMs`). When it does not answer, X is left out of the platforms chosen
// by QT_QPA_PLATFORM or by default (a self-check goes on offscreen); when no
// other platform is left, or the command line chose them, it prints one line
// on standard error and returns false: the program ends with 1.
bool skipSilentDisplay(int argc, char** argv, int timeoutMs = 5000);

// Held while the application object is made: a platform that cannot start
// ends the program with one line on standard error and exit status 1, in
// place of Qt's abort: a display that cannot be reached (or none at all) is
// said so, any other failure (a platform plugin missing) in Qt's own words.
// Qt's lines meanwhile are held back, and passed on when the platform starts
// (a line logged by another thread meanwhile too).
class AvvioPiattaforma {
public:
    AvvioPiattaforma();
    ~AvvioPiattaforma();
    AvvioPiattaforma(const AvvioPiattaforma&) = delete;
    AvvioPiattaforma& operator=(const AvvioPiattaforma&) = delete;
};

// A failure met while starting: a box to answer in `stile` (`righe` are its
// four lines, the first the bold one), or for the self-check (which opens no
// window to answer) the lines as one line on standard error.
void avvisoAvvio(bool soloControllo, QWidget* parent, StileAvviso stile, const QString& titolo,
                 const QStringList& righe);
// Why the data folder's lock was not taken (`blocco`, refused), told as
// avvisoAvvio does, with the warning sign (the box asks nothing); another
// copy in the way is told how to go on.
void avvisaBloccoNonPreso(bool soloControllo, const DataFolderLock& blocco);

// The self-check prints only its own lines: Qt's debug messages, notices and
// warnings (a missing runtime folder, what the offscreen platform cannot do)
// are dropped, its critical and fatal messages still reach standard error.
// Called before the application object is made.
void keepQtQuiet();

}  // namespace klb::gui
