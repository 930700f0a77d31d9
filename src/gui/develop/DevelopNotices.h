#pragma once
// The two notices the condition windows share.
class QWidget;

namespace klb::gui {

// "Recupero Senza Livello:": true for "Sì" (keep the window open to set the
// level), false for "No" (go on closing).
bool AvvisoRecuperoSenzaLivello(QWidget* parent);
// "Il sistema può essere non Sviluppato:" (button "OK").
void AvvisoSistemaNonSviluppato(QWidget* parent);

}  // namespace klb::gui
