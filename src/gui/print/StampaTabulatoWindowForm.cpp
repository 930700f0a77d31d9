/*
 * Builds the listing window's controls from top to bottom and stores them in the form's pointers,
 * with no behaviour of its own. The window class connects them and looks up sections and sizes by
 * index, so the order of the arrays filled here is part of the contract. The copies row and the
 * sheet counter share one place, and the window switches between them when a run starts and ends.
 */
#include "gui/print/StampaTabulatoWindowForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <limits>

#include "gui/common/WidgetBuilders.h"

namespace klb::gui {

namespace {
// In the order of SezioneTabulato. The window reaches a box by that index and passes the ticks on
// in the same order, so a caption moved here alone would label the wrong section.
const char* const kSezioni[6] = {"Numeri in gioco",    "Condizioni",
                                 "Colonne filtro and", "Colonne filtro  AND OR",
                                 "Stampa Colonne",     "Link Condizioni, e Punti tra Condizioni"};
}  // namespace

// To be called once, before any pointer of the form is used. Widgets are made without a parent and
// get one when their layout or box takes them in, so `window` ends up owning them.
void StampaTabulatoWindowForm::setupUi(QWidget* window) {
    auto* lay = new QVBoxLayout(window);
    lay->addWidget(new QLabel("Imposta  prospetto:"));

    auto* boxSez = new QGroupBox;
    auto* laySez = new QVBoxLayout(boxSez);
    for (std::size_t i = 0; i < sezioni.size(); ++i) {
        sezioni[i] = new QCheckBox(kSezioni[i]);
        laySez->addWidget(sezioni[i]);
    }
    tutto = new QCheckBox("Seleziona Tutto");
    laySez->addWidget(tutto);
    lay->addWidget(boxSez);

    auto* boxCar = new QGroupBox("Carattere:");
    auto* layCar = new QHBoxLayout(boxCar);
    // Smallest first: the button's index is what the window turns into a size, 0 for 9, 1 for 12
    // and 2 for 14.
    const char* nomi[3] = {"Piccolo", "Normale", "Grande"};
    for (std::size_t k = 0; k < caratteri.size(); ++k) {
        caratteri[k] = new QRadioButton(nomi[k]);
        layCar->addWidget(caratteri[k]);
    }
    lay->addWidget(boxCar);

    auto* boxSt = new QGroupBox("Stampante");
    auto* laySt = new QHBoxLayout(boxSt);
    stampanti = new QComboBox;
    proprieta = new QPushButton("Propietà.");
    laySt->addWidget(stampanti, 1);
    laySt->addWidget(proprieta);
    lay->addWidget(boxSt);

    rigaCopie = new QWidget;
    auto* layCopie = new QHBoxLayout(rigaCopie);
    layCopie->setContentsMargins(0, 0, 0, 0);
    layCopie->addWidget(new QLabel("Numero copie"));
    copie = new QSpinBox;
    // From one copy up, with no limit but that of int, so the value read at print time is never
    // zero.
    copie->setRange(1, std::numeric_limits<int>::max());
    copie->setValue(1);
    layCopie->addWidget(copie);
    lay->addWidget(rigaCopie);

    // While a run goes on the sheet counter stands where the copies are.
    pannello = new QFrame;
    auto* layPan = new QHBoxLayout(pannello);
    layPan->setContentsMargins(0, 0, 0, 0);
    layPan->addWidget(new QLabel("Numero fogli:"));
    fogli = new QLabel;
    layPan->addWidget(fogli);
    layPan->addWidget(new QLabel("N° Foglio"));
    foglio = new QLabel;
    layPan->addWidget(foglio, 1);
    annulla = new QPushButton("Annulla:");
    layPan->addWidget(annulla);
    // Called with the row already in its layout, and `posto` is not added to one here. Both
    // widgets must be pages of this stack, because abilita() picks between them with
    // setCurrentWidget().
    posto = takingTurns(rigaCopie, {pannello});

    auto* layBot = new QHBoxLayout;
    anteprima = new QPushButton(" Anteprima di stampa ");
    stampa = new QPushButton("Stampa");
    chiudi = new QPushButton("Chiudi");
    layBot->addWidget(anteprima);
    layBot->addWidget(stampa);
    layBot->addWidget(chiudi);
    lay->addLayout(layBot);
}

}  // namespace klb::gui
