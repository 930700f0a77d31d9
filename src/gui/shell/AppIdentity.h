#pragma once
// The program's identity as the desktop shows it: the name in every window's
// title bar, the organisation, the version and the desktop entry. Set before
// the application object, by the program and by the tests alike, so that a
// window measured in a test has the title a user sees.

namespace klb::gui {

// The application's own name (under which its settings and folders are
// filed) is left to the caller: the program's is "klb-estralia", a test
// keeps its own.
void setAppIdentity();

}  // namespace klb::gui
