/*
 * Builds the widgets of the options dialog and hands their pointers to the caller through the
 * struct's fields. setupUi works from top to bottom: each box gets its own layout, is filled and
 * is then added to the root layout. Fixed limits, list entries and button ids are set here, but no
 * control receives a current value and no signal is connected, so the dialog must do both after
 * the call. Widgets belong to the window through Qt parenthood; the pointers in the struct own
 * nothing.
 */
#include "gui/develop/ImpostaSistemaDialogForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/develop/options.h"
#include "core/develop/orthogonal_codes.h"

namespace klb::gui {

void ImpostaSistemaDialogForm::setupUi(QWidget* window) {
    auto* root = new QVBoxLayout(window);

    auto* fSvil = new QGroupBox("Sviluppo:", window);
    auto* gs = new QGridLayout(fSvil);
    const char* kinds[5] = {"  Integrale", " Garanzia 5", " Garanzia 4", " Garanzia 3",
                            " Garanzia 2"};
    // The group id, the array index and the grid column are the same number, the kind 0..4: "
    // Garanzia 4" is id 2, sviluppo[2], column 2. Reordering the captions would change which kind
    // a click selects.
    gruppoSviluppo = new QButtonGroup(window);
    for (int i = 0; i < 5; ++i) {
        QRadioButton*& b = sviluppo[static_cast<std::size_t>(i)];
        b = new QRadioButton(kinds[i], fSvil);
        gruppoSviluppo->addButton(b, i);
        gs->addWidget(b, 0, i);
    }
    // The spans fill the five columns the radio buttons set up: the label takes 0 and 1, the
    // slider 2 and 3, the text field 4.
    gs->addWidget(new QLabel("Copertura del sistema %", fSvil), 1, 0, 1, 2);
    slider = new QSlider(Qt::Horizontal, fSvil);
    slider->setRange(kSliderMin, kSliderMax);
    gs->addWidget(slider, 1, 2, 1, 2);
    testoPercentuale = new QLineEdit(fSvil);
    testoPercentuale->setMaxLength(4);
    gs->addWidget(testoPercentuale, 1, 4);
    differenza = new QCheckBox("Differenza  tra Colonne:", fSvil);
    valoreDifferenza = new QSpinBox(fSvil);
    valoreDifferenza->setRange(2, 6);
    gs->addWidget(differenza, 2, 0, 1, 2);
    gs->addWidget(valoreDifferenza, 2, 2);
    ortogonale = new QCheckBox("Sviluppo Ortogonale", fSvil);
    vociOrtogonali = new QComboBox(fSvil);
    vociOrtogonali->setPlaceholderText("            Estratti");
    // Codes start at 1 and combo rows at 0, so code c sits at row c - 1: code 1 at row 0, code 14
    // at row 13. The text is passed with its length and need not end in a null.
    for (int c = 1; c <= 14; ++c)
        vociOrtogonali->addItem(QString::fromUtf8(
            kCodiciOrtogonali[static_cast<std::size_t>(c)].voce.data(),
            static_cast<qsizetype>(kCodiciOrtogonali[static_cast<std::size_t>(c)].voce.size())));
    gs->addWidget(ortogonale, 3, 0, 1, 2);
    gs->addWidget(vociOrtogonali, 3, 2, 1, 3);
    root->addWidget(fSvil);

    auto* fRic = new QGroupBox("Ricalcolo automatico:", window);
    auto* gr = new QVBoxLayout(fRic);
    calcoloImmediato = new QCheckBox("Calcolo Immediato:", fRic);
    calcoloReale = new QRadioButton("Calcolo Reale", fRic);
    previsioniCalcolo =
        new QRadioButton("Previsioni calcolo  (Solo per Sistemi Condizionati)", fRic);
    // Ids here start at 1, so a checkedId() of 1 or 2 is the elaboration itself, and -1 means that
    // neither button is checked.
    gruppoElaborazione = new QButtonGroup(window);
    gruppoElaborazione->addButton(calcoloReale, 1);
    gruppoElaborazione->addButton(previsioniCalcolo, 2);
    gr->addWidget(calcoloImmediato);
    gr->addWidget(calcoloReale);
    gr->addWidget(previsioniCalcolo);
    root->addWidget(fRic);

    auto* fVarie = new QGroupBox(window);
    auto* gv = new QGridLayout(fVarie);
    visualizza = new QCheckBox("Visualizza finestra: condizioni sul sistema.", fVarie);
    salvaColonne = new QCheckBox("Salva le Colonne insieme al sistema:", fVarie);
    avviso = new QCheckBox("Avvisa alla fine del calcolo", fVarie);
    suonoB1 = new QRadioButton("B 1", fVarie);
    suonoB2 = new QRadioButton("B 2", fVarie);
    // A group of their own makes the two sounds exclude each other and gives them ids 0 and 1.
    gruppoSuono = new QButtonGroup(window);
    gruppoSuono->addButton(suonoB1, 0);
    gruppoSuono->addButton(suonoB2, 1);
    mescola = new QCheckBox("Mescola le Colonne dello Sviluppo:", fVarie);
    gv->addWidget(visualizza, 0, 0, 1, 3);
    gv->addWidget(salvaColonne, 1, 0, 1, 3);
    gv->addWidget(avviso, 2, 0);
    gv->addWidget(suonoB1, 2, 1);
    gv->addWidget(suonoB2, 2, 2);
    gv->addWidget(mescola, 3, 0, 1, 3);
    root->addWidget(fVarie);

    auto* row = new QHBoxLayout;
    auto* fCosto = new QGroupBox("Costo della colonna:", window);
    auto* hc = new QHBoxLayout(fCosto);
    // Created without a caption; whoever fills the form has to write the cost on it.
    costo = new QPushButton(fCosto);
    hc->addWidget(costo);
    hc->addWidget(new QLabel("Euro", fCosto));
    hc->addWidget(new QLabel(" +  -", fCosto));
    row->addWidget(fCosto);
    auto* fSch = new QGroupBox(window);
    auto* hs = new QVBoxLayout(fSch);
    schedineItaliane = new QRadioButton("Stampa Schedine Italiane", fSch);
    schedineEstere = new QRadioButton("Stampa Schedine Estere", fSch);
    gruppoSchedina = new QButtonGroup(window);
    gruppoSchedina->addButton(schedineItaliane, 0);
    gruppoSchedina->addButton(schedineEstere, 1);
    hs->addWidget(schedineItaliane);
    hs->addWidget(schedineEstere);
    row->addWidget(fSch);
    root->addLayout(row);

    auto* rc = new QHBoxLayout;
    rc->addWidget(new QLabel("Concorso N.", window));
    concorso = new QLineEdit(window);
    concorso->setMaxLength(3);
    rc->addWidget(concorso);
    rc->addStretch();
    annulla = new QPushButton("Annulla", window);
    ok = new QPushButton("OK", window);
    // Enter triggers this button. Neither button closes the window by itself, as no click is
    // connected here.
    ok->setDefault(true);
    rc->addWidget(annulla);
    rc->addWidget(ok);
    root->addLayout(rc);
}

}  // namespace klb::gui
