#pragma once
// Where the toolbar's layout goes: the user's settings of the program, in
// place of the registry value "Barklb\Marveklb\BarraStrumenti".
#include <QString>

class QMainWindow;

namespace klb::gui {

inline constexpr char kOrganizzazione[] = "KLB-Estralia";
inline constexpr char kApplicazione[] = "klb-estralia";
inline constexpr char kChiaveBarra[] = "Barklb/Marveklb/BarraStrumenti";

// Writes the main window's toolbar layout. It is never read back: each start
// shows the buttons in their standard order.
void salvaLayoutBarra(const QMainWindow& w);

}  // namespace klb::gui
