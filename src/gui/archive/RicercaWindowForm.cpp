/*
 * Builds the whole widget tree of the window in one pass and leaves pointers to the widgets in the
 * struct's fields. It connects no signals and reads no archive data, so whoever calls setupUi
 * fills in the values and reacts to the controls. The range of draws and the filters share the top
 * row, with the personal archives and the closing buttons below. The fields are null until setupUi
 * has run.
 */
#include "gui/archive/RicercaWindowForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace klb::gui {

namespace {
// Counted from 0 while the check boxes count from 1: month 3 takes kMesi[2], "Marzo".
const char* const kMesi[12] = {"gennaio",   "Febbraio", "Marzo",    "Aprile",
                               "Maggio",    "Giugno",   "Luglio",   "Agosto",
                               "Settembre", "Ottobre",  "Novembre", "Dicembre"};
// Monday comes first, so day 1 is "Lunedi" and day 7 "Domenica", the numbering of
// QDate::dayOfWeek.
const char* const kGiorni[7] = {"Lunedi",  "Martedi", "Mercoledi", "Giovedi",
                                "Venerdi", "Sabato",  "Domenica"};
}  // namespace

// Most widgets are created without a parent and get one when their layout is attached; Qt then
// deletes them with `window`, so the fields own nothing. Call it once per window: Qt refuses a
// second layout on a widget that has one.
void RicercaWindowForm::setupUi(QWidget* window) {
    auto* root = new QVBoxLayout(window);
    auto* top = new QHBoxLayout;
    root->addLayout(top);

    auto* frame2 = new QGroupBox("Concorsi da Esaminare:");
    auto* f2 = new QVBoxLayout(frame2);
    // The two radio buttons end up with the same parent, so Qt makes them exclude each other
    // without a button group. Neither is checked here.
    optTutti = new QRadioButton("Tutti i concorsi in Archivio");
    optSelezione = new QRadioButton("Selezione dei concorsi");
    f2->addWidget(optTutti);
    f2->addWidget(optSelezione);
    frameRange = new QGroupBox("Confronta colonne vincenti N°:");
    auto* f3 = new QGridLayout(frameRange);
    const char* const capt[2] = {"Da:", "A:"};
    // Each end takes two grid rows, the controls and then the labels: rows 0 and 1 for Da, 2 and 3
    // for A.
    for (int i : {Da, A}) {
        testo[i] = new QLineEdit("0");
        testo[i]->setMaximumWidth(90);
        barra[i] = new QScrollBar(Qt::Horizontal);
        barra[i]->setMinimumWidth(180);
        dataLab[i] = new QLabel;
        concorsoLab[i] = new QLabel;
        f3->addWidget(new QLabel(capt[i]), i * 2, 0);
        f3->addWidget(testo[i], i * 2, 1);
        f3->addWidget(barra[i], i * 2, 2);
        // The caption spans columns 0 and 1, which puts the date label under the scroll bar.
        f3->addWidget(
            new QLabel(i == Da ? "Estrazione iniziale Anno:" : "Estrazione finale   Anno:"),
            i * 2 + 1, 0, 1, 2);
        f3->addWidget(dataLab[i], i * 2 + 1, 2);
        f3->addWidget(concorsoLab[i], i * 2 + 1, 3);
    }
    dataLab[Da]->setText("Anno 02-05-1874");
    f2->addWidget(frameRange);
    auto* nel = new QHBoxLayout;
    nel->addWidget(new QLabel("Estrazioni  Nell'intervallo:"));
    nellIntervallo = new QLabel;
    nel->addWidget(nellIntervallo);
    nel->addStretch();
    f2->addLayout(nel);
    conteggio = new QLabel("Concorsi in gioco ");
    f2->addWidget(conteggio);
    top->addWidget(frame2);

    auto* filtri = new QVBoxLayout;
    frameFiltri[Mesi] = new QGroupBox("Estrazioni del mese:");
    auto* gm = new QGridLayout(frameFiltri[Mesi]);
    for (int m = 1; m <= 12; ++m) {
        mesi[m] = new QCheckBox(kMesi[m - 1]);
        // Fills downwards, six to a column: month 8 goes to row 1, column 1, beside "Febbraio".
        gm->addWidget(mesi[m], (m - 1) % 6, (m - 1) / 6);
    }
    frameFiltri[ConcorsiMensili] = new QGroupBox("Concorso mensile:");
    auto* gc = new QGridLayout(frameFiltri[ConcorsiMensili]);
    for (int c = 1; c <= 14; ++c) {
        concorsi[c] = new QCheckBox(QString::number(c) + "° Concorso Mensile");
        // Seven to a column: contest 9 goes to row 1, column 1.
        gc->addWidget(concorsi[c], (c - 1) % 7, (c - 1) / 7);
    }
    frameFiltri[Giorni] = new QGroupBox("Giorni della settimana");
    auto* gg = new QVBoxLayout(frameFiltri[Giorni]);
    for (int d = 1; d <= 7; ++d) {
        giorni[d] = new QCheckBox(kGiorni[d - 1]);
        gg->addWidget(giorni[d]);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(frameFiltri[Mesi]);
    row->addWidget(frameFiltri[Giorni]);
    filtri->addLayout(row);
    filtri->addWidget(frameFiltri[ConcorsiMensili]);
    auto* sel = new QHBoxLayout;
    tutto[Seleziona] = new QPushButton("Seleziona Tutto");
    tutto[Deseleziona] = new QPushButton("Deseleziona Tutto");
    sel->addWidget(tutto[Seleziona]);
    sel->addWidget(tutto[Deseleziona]);
    filtri->addLayout(sel);
    top->addLayout(filtri);

    auto* frame4 = new QGroupBox("Archivi Personali::");
    auto* f4 = new QHBoxLayout(frame4);
    f4->addWidget(new QLabel("Seleziona Archivio:"));
    archivi = new QComboBox;
    archivi->setMinimumWidth(160);
    f4->addWidget(archivi);
    apri = new QPushButton("Aprimi questo Archivio");
    crea = new QPushButton("Crea Archivio Personale");
    f4->addWidget(apri);
    f4->addWidget(crea);
    root->addWidget(frame4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok = new QPushButton("OK");
    annulla = new QPushButton("Annulla");
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(annulla);
    root->addLayout(buttons);
}

}  // namespace klb::gui
