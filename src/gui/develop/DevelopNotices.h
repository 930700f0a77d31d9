#pragma once
// The two notices the condition windows share.
class QWidget;

namespace klb::gui {

// "Recupero Senza Livello:": 1 "Sì" (keep the window open to set the level),
// 2 "No" (go on closing).
int AvvisoRecuperoSenzaLivello(QWidget* parent);
// "Il sistema può essere non Sviluppato:" (button "OK").
void AvvisoSistemaNonSviluppato(QWidget* parent);

}  // namespace klb::gui
