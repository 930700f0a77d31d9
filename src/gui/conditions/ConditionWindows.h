#pragma once
// Registers the condition windows with the opener and wires their
// "&Condizioni" menu items.
namespace klb::gui {
class MainWindow;
void installaFinestreCondizione(MainWindow& w);
// For the areas' own installers: a "&Condizioni" item that opens a
// registered window.
void collegaVoceCondizione(MainWindow& w, const char* key, const char* finestra);
// The digit, past-draw, tens-and-units, distance and difference windows
// (DigitWindows.cpp).
void installaFinestreCifre(MainWindow& w);
}  // namespace klb::gui
