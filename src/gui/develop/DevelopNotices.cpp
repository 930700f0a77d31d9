/*
 * Shows two fixed notices through Avviso: the first turns the pressed button into a yes or no
 * answer, the second only informs.
 */
#include "gui/develop/DevelopNotices.h"

#include <QString>

#include "gui/common/AvvisoDialog.h"

namespace klb::gui {

bool avvisoRecuperoSenzaLivello(QWidget* parent) {
    // Only Bottone::Si gives true; whatever else Avviso returns counts as a no.
    return Avviso(parent, StileAvviso::SiNo,
                  "Recupero Senza Livello:", "Si è inserito un recupero (Casella Rossa), ma si è",
                  "dimenticato di inserire un livello, se non si inserisce un",
                  "livello la condizione verra processata come se fosse stata",
                  "inserita normalmente (di Colore blu). Inserire il Livello?") == Bottone::Si;
}

void avvisoSistemaNonSviluppato(QWidget* parent) {
    // The returned button is ignored, since OK is the only one offered and nothing depends on it.
    Avviso(parent, StileAvviso::Ok, QString::fromUtf8("Il sistema può essere non Sviluppato:"),
           "Per poter avere queste statistiche, Bisogna selezionare",
           "la caselle (Visualizza finestra condizioni sul sistema.)",
           "o Spuntare la casella (Calcolo immediato) Che si trovano nella",
           "finestra (Imposta sistema) e mandare poi il programma allo sviluppo.");
}

}  // namespace klb::gui
