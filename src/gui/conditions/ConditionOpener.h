#pragma once
// The one opener of condition windows, by window name (the names of the
// "Condizioni:" panel's cells: "CondizioneDue", "Condizioni3" ...). The menu,
// the panel, and the windows that name a condition code all open them here:
// `IndiceCondizione` is stored, the window is made and shown modally.
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QDialog;

namespace klb::gui {

class MainFrame;

using CreaFinestraCondizione = std::function<QDialog*(MainFrame&)>;

// Registers a window once, at install time.
void registraFinestraCondizione(const std::string& nome, CreaFinestraCondizione crea);
bool finestraCondizioneRegistrata(const std::string& nome);
// Every registered name, in order.
std::vector<std::string> finestreCondizioneRegistrate();

// Stores `indice` in `IndiceCondizione` (a negative one leaves it as it is),
// clears `RichiestaChiusura`, shows the window modally and returns when it
// is closed. False when no window has that name.
bool apriFinestraCondizione(MainFrame& w, const std::string& nome, int indice);
// The window of a condition code, on that code's row.
bool apriCondizionePerCodice(MainFrame& w, int codice);

// Called with each condition window just made, before it is shown (tests
// drive the modal window from here).
extern std::function<void(QDialog*)> osservaFinestraCondizione;

}  // namespace klb::gui
