#pragma once
// The two notices the condition windows share.
class QWidget;

namespace klb::gui {

// "Recupero Senza Livello:": true for "Sì" (keep the window open to set the
// level), false for "No" (go on closing).
bool avvisoRecuperoSenzaLivello(QWidget* parent);
// "Il sistema può essere non Sviluppato:" (button "OK").
void avvisoSistemaNonSviluppato(QWidget* parent);

}  // namespace klb::gui
