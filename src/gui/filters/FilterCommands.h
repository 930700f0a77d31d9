#pragma once
// The filter-column window on the "&Condizioni" menu, the "Condizioni:"
// panel and every opener of condition windows.
namespace klb::gui {
class MainWindow;
void installaColonneFiltro(MainWindow& w);
}  // namespace klb::gui
