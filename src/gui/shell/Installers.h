#pragma once
// Each area's GUI layer wires its commands into the main window here.
namespace klb::gui {
class MainFrame;
void installaComandi(MainFrame& w);
}  // namespace klb::gui
