#pragma once
// Registers the condition windows with the opener and wires their
// "&Condizioni" menu items.
namespace klb {
struct FinestraValori;
}
namespace klb::gui {
class MainFrame;
void installaFinestreCondizione(MainFrame& w);
// For the areas' own installers: a value window on `ValueConditionDialog`,
// and a "&Condizioni" item that opens a registered window.
void registraFinestraValori(const char* nome, FinestraValori (*crea)());
void collegaVoceCondizione(MainFrame& w, const char* key, const char* finestra);
// The digit, past-draw, tens-and-units, distance and difference windows
// (DigitWindows.cpp).
void installaFinestreCifre(MainFrame& w);
}  // namespace klb::gui
