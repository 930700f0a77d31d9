/*
 * Builds the whole widget tree of the calibration window in one pass and stores the pointers that
 * other code needs in the form's members. Two sibling boxes share one vertical layout above a row
 * of commands; the calibration box starts hidden, so the design box gets the room. No signal is
 * connected and no calibration value is loaded here, so labels start blank and radio buttons
 * unchecked. Arrays are indexed by the number or enum they stand for, which leaves slot 0 null in
 * those counted from 1.
 */
#include "gui/print/TaraturaUniversaleWindowForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/print/CroceFrecce.h"

namespace klb::gui {

// Call it once, on a window without a layout, before using any member. Qt's parent links own
// everything created, so the form never deletes a pointer and its members are valid only while the
// window lives.
void TaraturaUniversaleWindowForm::setupUi(QWidget* window) {
    // Design view.
    design = new QWidget(window);
    auto* ld = new QHBoxLayout(design);
    auto* fForma = new QGroupBox("Forma del Pannello:", design);
    auto* lf = new QVBoxLayout(fForma);
    // Starts without items: item(r, c) returns null until a cell is filled. Rows and columns run
    // from 0 to 21.
    tabella = new QTableWidget(22, 22, fForma);
    tabella->setObjectName("MSFlStampa");
    tabella->horizontalHeader()->hide();
    tabella->verticalHeader()->hide();
    // The style's least section width (26 here) would push the 22nd column
    // out to a 4 pixel sliver: every column keeps the same 25.
    tabella->horizontalHeader()->setMinimumSectionSize(1);
    tabella->verticalHeader()->setMinimumSectionSize(1);
    tabella->horizontalHeader()->setDefaultSectionSize(25);
    tabella->verticalHeader()->setDefaultSectionSize(18);
    tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabella->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Must follow the section sizes, because the headers' lengths are their sums: 22 * 25 = 550
    // wide and 22 * 18 = 396 high, plus the frame on both sides. With the scroll bars off, a
    // smaller size would leave cells out of reach.
    tabella->setFixedSize(tabella->horizontalHeader()->length() + 2 * tabella->frameWidth(),
                          tabella->verticalHeader()->length() + 2 * tabella->frameWidth());
    lf->addWidget(tabella);
    avvisoPagina = new QLabel(fForma);
    avvisoPagina->setObjectName("AvvisoPagina");
    avvisoPagina->setWordWrap(true);
    avvisoPagina->setStyleSheet("color: red; font-weight: bold;");
    lf->addWidget(avvisoPagina);
    ld->addWidget(fForma, 1);
    auto* opzioni = new QVBoxLayout;
    auto* fPan = new QGroupBox("Pannelli in Orizzontali", design);
    auto* lp = new QHBoxLayout(fPan);
    // Index equals the number of panels, so optPannelli[0] stays null and a loop over the array
    // must begin at 1. The shared parent fPan makes these nine buttons exclude one another without
    // touching the other groups.
    for (std::size_t i = 1; i <= 9; ++i) {
        optPannelli[i] = new QRadioButton(QString::number(i), fPan);
        optPannelli[i]->setObjectName(QString("OptPannelli_%1").arg(i));
        lp->addWidget(optPannelli[i]);
    }
    auto* fRig = new QGroupBox("Panneli in Verticali", design);
    auto* lr = new QHBoxLayout(fRig);
    // Same scheme as above: optRighe[0] is null.
    for (std::size_t i = 1; i <= 6; ++i) {
        optRighe[i] = new QRadioButton(QString("%1:").arg(i), fRig);
        optRighe[i]->setObjectName(QString("OptRighe_%1").arg(i));
        lr->addWidget(optRighe[i]);
    }
    auto* fOri = new QGroupBox("Scritta in:", design);
    auto* lo = new QHBoxLayout(fOri);
    optVerOri[0] = new QRadioButton("Orizontale", fOri);
    optVerOri[1] = new QRadioButton("Verticale:", fOri);
    auto* fDir = new QGroupBox("Scritta numeri:", design);
    auto* ldir = new QHBoxLayout(fDir);
    // Index 1 is left to right and index 0 is right to left, the reverse of the order on screen.
    optScrittaN[1] = new QRadioButton("Sinistra a Destra", fDir);
    optScrittaN[0] = new QRadioButton("Destra a Sinistra", fDir);
    for (std::size_t i = 0; i < 2; ++i) {
        optVerOri[i]->setObjectName(QString("OptVerOri_%1").arg(i));
        optScrittaN[i]->setObjectName(QString("OptScrittaN_%1").arg(i));
        lo->addWidget(optVerOri[i]);
        // Adds index 1 first, then 0, so that "Sinistra a Destra" stands on the left while the
        // indexes keep their meaning.
        ldir->addWidget(optScrittaN[1 - i]);
    }
    combNumeri = new QComboBox(design);
    combNumeri->setObjectName("CombNumeri");
    // The item's index is one less than its number: index 0 shows 1 and index 89 shows 90.
    for (int i = 1; i <= 90; ++i) combNumeri->addItem(QString::number(i));
    resetForma = new QPushButton("Reset", design);
    resetForma->setObjectName("CommOkAnn_4");
    opzioni->addWidget(fPan);
    opzioni->addWidget(fRig);
    opzioni->addWidget(fOri);
    opzioni->addWidget(fDir);
    auto* ln = new QHBoxLayout;
    ln->addWidget(new QLabel("Numeri nella Scheda", design));
    ln->addWidget(combNumeri);
    opzioni->addLayout(ln);
    opzioni->addWidget(resetForma);
    opzioni->addStretch();
    ld->addLayout(opzioni);

    // Calibration view.
    taratura = new QGroupBox("Imposta Stampa:", window);
    vistaPuntini = new QHBoxLayout(taratura);
    auto* comandi = new QGridLayout;
    // The labels are made before the groups because the table below picks them by value, not in
    // sequence. Adding one to a group's layout moves it under that group box. Slot 0 stays null.
    for (std::size_t i = 1; i <= 8; ++i) {
        labFinestre[i] = new QLabel(taratura);
        labFinestre[i]->setObjectName(QString("LabFinestre_%1").arg(i));
        labFinestre[i]->setMinimumWidth(44);
    }
    struct Gruppo {
        const char* titolo;
        const char* a;
        const char* b;
        ValoreTaratura la, lb;
    };
    // Row order must match GruppoFrecce, since k also selects the entry of `frecce`. In each row
    // `la` is the upper label and `lb` the lower: for k = 0 the upper one is labFinestre[2] and
    // the lower labFinestre[1]. Each of the eight values appears once; repeating one would move
    // its label out of the earlier group.
    const Gruppo gruppi[] = {
        {"Posizione stampa:", "Vertical.", "Orizon.", kTaraturaB, kTaraturaA},
        {"Distanza tra numeri:", "Vertical.", "Orizon", kPassoRighe, kPassoCaselle},
        {"Marcatore:", "Altezza", "Larghezza", kAltezzaSegno, kLarghezzaSegno},
        {"Distanza tra Pannelli:", "Vertical.", "Orizon", kTaraturaValore2, kTaraturaValore1}};
    for (int k = 0; k < 4; ++k) {
        auto* f = new QGroupBox(gruppi[k].titolo, taratura);
        auto* g = new QGridLayout(f);
        g->addWidget(new QLabel(gruppi[k].a, f), 0, 0);
        g->addWidget(labFinestre[static_cast<std::size_t>(gruppi[k].la)], 0, 1);
        g->addWidget(new QLabel(gruppi[k].b, f), 1, 0);
        g->addWidget(labFinestre[static_cast<std::size_t>(gruppi[k].lb)], 1, 1);
        g->addWidget(
            croceFrecce(f, QString("Freccia_%1").arg(k), frecce[static_cast<std::size_t>(k)]), 0, 2,
            2, 1);
        // Fills a 2 by 2 block: k = 2 goes to row 1, column 0. The boxes added later start at row
        // 2.
        comandi->addWidget(f, k / 2, k % 2);
    }
    auto* fComm = new QGroupBox("Posiz. commento:", taratura);
    auto* lc = new QGridLayout(fComm);
    slider[kDidascaliaX] = new QSlider(Qt::Horizontal, fComm);
    slider[kDidascaliaX]->setRange(1, 13000);
    slider[kDidascaliaY] = new QSlider(Qt::Horizontal, fComm);
    slider[kDidascaliaY]->setRange(1, 15000);
    lc->addWidget(new QLabel("Orizontale", fComm), 0, 0);
    lc->addWidget(slider[kDidascaliaX], 0, 1);
    lc->addWidget(new QLabel("Verticale", fComm), 1, 0);
    lc->addWidget(slider[kDidascaliaY], 1, 1);
    auto* fInk = new QGroupBox("Consume ink:", taratura);
    auto* li = new QVBoxLayout(fInk);
    slider[kTonoSegni] = new QSlider(Qt::Horizontal, fInk);
    // Three stops, read against the label below from left to right: 1 is "Alta", 2 "Media", 3
    // "Bassa".
    slider[kTonoSegni]->setRange(1, 3);
    li->addWidget(slider[kTonoSegni]);
    li->addWidget(new QLabel("Alta                Media            Bassa", fInk));
    // Object names are offset by two from the array index: slider[kDidascaliaX] is Slider1_2 and
    // slider[kTonoSegni] is Slider1_4.
    for (std::size_t i = 0; i < slider.size(); ++i)
        slider[i]->setObjectName(QString("Slider1_%1").arg(i + 2));
    resetTaratura = new QPushButton("Reset", taratura);
    resetTaratura->setObjectName("CommOkAnn_3");
    comandi->addWidget(fComm, 2, 0);
    comandi->addWidget(fInk, 2, 1);
    comandi->addWidget(resetTaratura, 3, 0);
    comandi->addWidget(new QLabel("Visualizza solo 600 puntini", taratura), 3, 1);
    vistaPuntini->addLayout(comandi);
    // An explicit hide keeps the box hidden when the window is shown; it must be shown by name to
    // appear.
    taratura->hide();

    // Commands always shown.
    auto* bottoni = new QHBoxLayout;
    // Each call appends to the row, so the order of the calls below is the order on screen, and
    // the stretch between them pushes OK and Annulla to the right.
    auto bottone = [&](const QString& t, const QString& nome) {
        auto* b = new QPushButton(t, window);
        b->setObjectName(nome);
        bottoni->addWidget(b);
        return b;
    };
    apriTaratura = bottone("  Apri Taratura  ", "TastiColViveo_0");
    salvaTaratura = bottone(" Salva Taratura  ", "TastiColViveo_1");
    salvaConNome = bottone("  Salva taratura col nome  ", "TastiColViveo_2");
    vista = bottone("Imposta Taratura", "CommOkAnn_2");
    anteprima = bottone("  Anteprima  ", "CommOkAnn_5");
    provaStampa = bottone("  Prova Stampa  ", "CommOkAnn_6");
    bottoni->addStretch();
    ok = bottone("OK", "CommOkAnn_1");
    annulla = bottone("Annulla", "CommOkAnn_0");
    // Hidden widgets take no space in a layout, so whichever view is visible fills the area above
    // the commands.
    auto* l = new QVBoxLayout(window);
    l->addWidget(design, 1);
    l->addWidget(taratura, 1);
    l->addLayout(bottoni);
}

}  // namespace klb::gui
