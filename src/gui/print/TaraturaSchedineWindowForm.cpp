/*
 * Builds the controls of the slip calibration window and arranges them in group boxes, two per
 * row, with a row of commands underneath. setupUi() stores in the struct's fields the widgets the
 * window needs later, while captions and boxes are reached only through their Qt parents. The
 * arrays are filled by the index constants of the header, and the object names carry the same
 * index, so the two must change together. Nothing is connected here and no calibration value is
 * loaded: the controls hold only their starting values until the window fills them. The outer
 * layout is left open at its front for the slip picture.
 */
#include "gui/print/TaraturaSchedineWindowForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/print/CroceFrecce.h"

namespace klb::gui {

namespace {

// The range also decides the starting value: a new QSlider stands at 0, so a range of 1..10 moves
// it to 1, while -50..50 leaves it at 0. No slot is connected yet, so that move goes unnoticed.
QSlider* cursore(int minimo, int massimo, QWidget* parent, const QString& nome) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setRange(minimo, massimo);
    s->setObjectName(nome);
    return s;
}

}  // namespace

// Call it once, on a window that has no layout yet, because the last step installs one. Every
// widget gets a Qt parent, which deletes it; the pointers kept in the struct own nothing.
void TaraturaSchedineWindowForm::setupUi(QWidget* window) {
    // The value labels come first, with the window as parent, because their groups do not exist
    // yet; adding one to a group's layout later moves it into that group. A label left out of
    // every layout would float at the window's top left corner.
    for (std::size_t i = 0; i < labFinestre.size(); ++i) {
        labFinestre[i] = new QLabel(window);
        labFinestre[i]->setObjectName(QString("LabFinestre_%1").arg(i));
        labFinestre[i]->setMinimumWidth(44);
    }
    auto gruppo = [window](const QString& titolo) { return new QGroupBox(titolo, window); };
    // Position and distances: a label per direction, the arrows, the step.
    auto* fPos = gruppo("Posizione di Stampa:");
    auto* lPos = new QGridLayout(fPos);
    lPos->addWidget(new QLabel("Vertical.", fPos), 0, 0);
    lPos->addWidget(labFinestre[kLabPosizioneVerticale], 0, 1);
    lPos->addWidget(new QLabel("Orizzon.", fPos), 1, 0);
    lPos->addWidget(labFinestre[kLabPosizioneOrizzontale], 1, 1);
    // The arrows span both label rows in the third column, so the step slider below starts at row
    // 2.
    lPos->addWidget(croceFrecce(fPos, "ComPosStampa", posStampa), 0, 2, 2, 1);
    slider[kPassoPosizione] = cursore(1, 10, fPos, "Slider1_0");
    lPos->addWidget(new QLabel("Incrementa:", fPos), 2, 0);
    lPos->addWidget(slider[kPassoPosizione], 2, 1, 1, 2);

    auto* fDist = gruppo("Distanza tra numeri:");
    auto* lDist = new QGridLayout(fDist);
    lDist->addWidget(new QLabel("Vertical.", fDist), 0, 0);
    lDist->addWidget(labFinestre[kLabDistanzaVerticale], 0, 1);
    lDist->addWidget(new QLabel("Orizzon.", fDist), 1, 0);
    lDist->addWidget(labFinestre[kLabDistanzaOrizzontale], 1, 1);
    lDist->addWidget(croceFrecce(fDist, "ComSpazAB", spazAB), 0, 2, 2, 1);
    slider[kPassoDistanza] = cursore(1, 10, fDist, "Slider1_1");
    lDist->addWidget(new QLabel("Incrementa:", fDist), 2, 0);
    lDist->addWidget(slider[kPassoDistanza], 2, 1, 1, 2);

    auto* fMarc = gruppo("Marcatore:");
    auto* lMarc = new QGridLayout(fMarc);
    // These two labels have no caption beside them, unlike those of the position and distance
    // groups, so the text put in them has to say which measure it is.
    lMarc->addWidget(labFinestre[kLabMarcatoreAltezza], 0, 0);
    lMarc->addWidget(labFinestre[kLabMarcatoreLarghezza], 1, 0);
    lMarc->addWidget(croceFrecce(fMarc, "ComSpazABMarc", spazABMarc), 0, 1, 2, 1);

    auto* fComm = gruppo("Posizione Commento:");
    auto* lComm = new QGridLayout(fComm);
    // Both comment sliders start at 1, the bottom of their range; a stored value outside 1..6000
    // or 1..20000 would be brought to the nearer end by setValue().
    slider[kCommentoOrizzontale] = cursore(1, 6000, fComm, "Slider1_2");
    slider[kCommentoVerticale] = cursore(1, 20000, fComm, "Slider1_3");
    lComm->addWidget(new QLabel("Orizzontale", fComm), 0, 0);
    lComm->addWidget(slider[kCommentoOrizzontale], 0, 1);
    lComm->addWidget(new QLabel("Verticale", fComm), 1, 0);
    lComm->addWidget(slider[kCommentoVerticale], 1, 1);

    auto* fInk = gruppo("Consumo Inchiostro:");
    auto* lInk = new QVBoxLayout(fInk);
    // Three stops, read against the caption below: 1 is "Alta", 2 "Media", 3 "Bassa", so a higher
    // value means less ink. The blanks in the caption only space the words along the slider.
    slider[kConsumoInchiostro] = cursore(1, 3, fInk, "Slider1_4");
    lInk->addWidget(slider[kConsumoInchiostro]);
    lInk->addWidget(new QLabel("Alta               Media            Bassa", fInk));

    auto* fDisc = gruppo("Discrepanza della stampante:");
    auto* lDisc = new QGridLayout(fDisc);
    slider[kDiscrepanzaStampante] = cursore(-50, 50, fDisc, "Slider1_5");
    lDisc->addWidget(slider[kDiscrepanzaStampante], 0, 0);
    lDisc->addWidget(labFinestre[kLabDiscrepanza], 0, 1);
    lDisc->addWidget(
        new QLabel("Per controllare la discrepanza, premere il tasto Anteprima:", fDisc), 1, 0, 1,
        2);

    // The area offsets.
    static const char* const kAree[] = {"Giocata 2", "Giocata 3", "Giocata 4",
                                        "Giocata 5", "SuperStar", "Quante Estraz."};
    auto* fVert = gruppo("Distanza Verticale:");
    auto* fOriz = gruppo("Distanza Orizzontale:");
    auto* lVert = new QGridLayout(fVert);
    auto* lOriz = new QGridLayout(fOriz);
    // One loop fills both groups: 1..6 go to the vertical one, 7..12 to the horizontal one, and r
    // is the row in either. For i = 8, r = 7 % 6 = 1, so it is "Giocata 3" across. Slot 0 of
    // `scro` and `labP1` stays null, so code that walks these arrays must start at 1.
    for (int i = 1; i <= 12; ++i) {
        QGroupBox* f = i <= 6 ? fVert : fOriz;
        QGridLayout* l = i <= 6 ? lVert : lOriz;
        const int r = (i - 1) % 6;
        auto* cap = new QLabel(kAree[r], f);
        // Row 4 serves i = 5 and i = 11; the tooltip names the other areas that move with
        // "SuperStar".
        if (r == 4) cap->setToolTip("  Importo, Quale Estrazione, Oro, Doppio Oro, Extra, Gong  ");
        auto* sb = new QScrollBar(Qt::Horizontal, f);
        sb->setObjectName(QString("Scro11_%1").arg(i));
        // The bar starts at 0, in agreement with the "0" written in its label below.
        sb->setRange(-1000, 1000);
        sb->setMinimumWidth(140);
        auto* lab = new QLabel("0", f);
        lab->setObjectName(QString("LabP1_%1").arg(i));
        lab->setMinimumWidth(40);
        l->addWidget(cap, r, 0);
        l->addWidget(sb, r, 1);
        l->addWidget(lab, r, 2);
        scro[static_cast<std::size_t>(i)] = sb;
        labP1[static_cast<std::size_t>(i)] = lab;
    }

    auto* fAll = gruppo("");
    auto* lAll = new QHBoxLayout(fAll);
    // Sharing the parent `fAll` makes the two buttons exclude each other. The centred one is
    // created and placed first, yet keeps index 1, since the index is the alignment value. Neither
    // is checked here.
    allineamento[1] = new QRadioButton("Stampa  Centrale", fAll);
    allineamento[0] = new QRadioButton("Stampa a Sinistra", fAll);
    for (std::size_t i = 0; i < 2; ++i)
        allineamento[i]->setObjectName(QString("OptionStASC_%1").arg(i));
    lAll->addWidget(allineamento[1]);
    lAll->addWidget(allineamento[0]);

    auto* fStamp = gruppo("Stampante Schedine:");
    auto* lStamp = new QHBoxLayout(fStamp);
    stampanti = new QComboBox(fStamp);
    stampanti->setObjectName("Combo1");
    proprieta = new QPushButton("Propietà.", fStamp);
    proprieta->setObjectName("ComPropieta");
    lStamp->addWidget(stampanti, 1);
    lStamp->addWidget(proprieta);

    // Commands.
    annulla = new QPushButton("Annulla", window);
    annulla->setObjectName("CommChiudi_0");
    ok = new QPushButton("OK", window);
    ok->setObjectName("CommChiudi_1");
    anteprima = new QPushButton("Anteprima", window);
    anteprima->setObjectName("CommChiudi_2");
    anteprima->setToolTip(" Anteprima di stampa ");
    provaStampa = new QPushButton("Prova Stampa", window);
    provaStampa->setObjectName("CommChiudi_3");
    provaStampa->setToolTip("  Prova Stampa  ");
    originali = new QPushButton("Impostazioni Originali", window);
    originali->setObjectName("CommChiudi_4");
    originali->setToolTip("  Impostazioni Originali  ");

    auto* destra = new QGridLayout;
    destra->addWidget(fPos, 0, 0);
    destra->addWidget(fDist, 0, 1);
    destra->addWidget(fMarc, 1, 0);
    destra->addWidget(fComm, 1, 1);
    destra->addWidget(fInk, 2, 0);
    destra->addWidget(fDisc, 2, 1);
    destra->addWidget(fVert, 3, 0);
    destra->addWidget(fOriz, 3, 1);
    destra->addWidget(fAll, 4, 0);
    destra->addWidget(fStamp, 4, 1);
    auto* bottoni = new QHBoxLayout;
    for (QPushButton* b : {anteprima, provaStampa, originali}) bottoni->addWidget(b);
    bottoni->addStretch();
    bottoni->addWidget(ok);
    bottoni->addWidget(annulla);
    destra->addLayout(bottoni, 5, 0, 1, 2);
    // The stretch of 1 gives spare width to the controls; a picture inserted before them with no
    // stretch keeps its own width.
    principale = new QHBoxLayout(window);
    principale->addLayout(destra, 1);
}

}  // namespace klb::gui
