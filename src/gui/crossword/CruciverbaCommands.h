#pragma once
// The crossword: "&Elaborazione" > "Cruciverba" (F12) and the toolbar's
// "  Cruciverba  " open the crossword window and, when it closes, the
// question of its adoption; the forecast window's "Cruciverba" and F12 open
// the window alone.
namespace klb::gui {

class MainFrame;

void installaCruciverba(MainFrame& w);
// `conAdozione`: after the window, the development window asks whether to
// adopt the crossword as the current system.
void apriCruciverba(MainFrame& w, bool conAdozione);

}  // namespace klb::gui
