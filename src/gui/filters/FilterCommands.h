#pragma once
// The filter-column window on the "&Condizioni" menu, the "Condizioni:"
// panel and every opener of condition windows.
namespace klb::gui {
class MainFrame;
void installaColonneFiltro(MainFrame& w);
}  // namespace klb::gui
