#pragma once
// Each area's GUI layer wires its commands into the main window here.
namespace klb::gui {
class MainWindow;
void installaComandi(MainWindow& w);
}  // namespace klb::gui
