#include "gui/print/StampaTabulatoWindowForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

namespace klb::gui {

namespace {
const char* const kSezioni[6] = {"Numeri in gioco",    "Condizioni",
                                 "Colonne filtro and", "Colonne filtro  AND OR",
                                 "Stampa Colonne",     "Link Condizioni, e Punti tra Condizioni"};
}  // namespace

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

    auto* layCopie = new QHBoxLayout;
    layCopie->addWidget(new QLabel("Numero copie"));
    copie = new QSpinBox;
    copie->setRange(1, std::numeric_limits<int>::max());
    copie->setValue(1);
    layCopie->addWidget(copie);
    lay->addLayout(layCopie);

    pannello = new QFrame;
    auto* layPan = new QGridLayout(pannello);
    layPan->addWidget(new QLabel("Numero fogli:"), 0, 0);
    fogli = new QLabel;
    layPan->addWidget(fogli, 0, 1);
    layPan->addWidget(new QLabel("N° Foglio"), 1, 0);
    foglio = new QLabel;
    layPan->addWidget(foglio, 1, 1);
    annulla = new QPushButton("Annulla:");
    layPan->addWidget(annulla, 0, 2, 2, 1);
    pannello->hide();
    lay->addWidget(pannello);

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
