#pragma once
// The commands of the menus and toolbar that the shell itself carries out:
// exit, about box, help, calculator, background picture, printer setup.
namespace klb::gui {
class MainWindow;
void installaComandiShell(MainWindow& w);
}  // namespace klb::gui
