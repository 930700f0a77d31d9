#include "gui/develop/DevelopNotices.h"

#include <QString>

#include "gui/common/AvvisoDialog.h"

namespace klb::gui {

int AvvisoRecuperoSenzaLivello(QWidget* parent) {
    return Avviso(parent, 102,
                  "Recupero Senza Livello:", "Si e inserito un recupero (Casella Rossa), ma si e",
                  "dimenticato di inserire un livello, se non si inserisce un",
                  "livello la condizione verra processata come se fosse stata",
                  "inserita normalmente (di Colore blu). Inserire il Livello?");
}

void AvvisoSistemaNonSviluppato(QWidget* parent) {
    Avviso(parent, 113, QString::fromUtf8("Il sistema può essere non Sviluppato:"),
           "Per poter avere queste statistiche, Bisogna selezionare",
           "la caselle (Visualizza finestra condizioni sul sistema.)",
           "o Spuntare la casella (Calcolo immediato) Che si trovano nella",
           "finestra (Imposta sistema) e mandare poi il programma allo sviluppo.");
}

}  // namespace klb::gui
