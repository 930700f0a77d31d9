#pragma once
// Qt's platform started under guard: one that cannot start ends the program
// with one Italian line, not with Qt's abort.

namespace klb::gui {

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

}  // namespace klb::gui
