/*
 * Builds the controls of the slip printing window and leaves pointers to them for the window
 * class, which connects them and fills in the values that depend on the session. From top to
 * bottom the layout holds the options, a place shared by the commands and the progress row, and
 * the close button. Each control has a Qt parent below `window`, so Qt deletes it along with the
 * window.
 */
#include "gui/print/StampaSchedineWindowForm.h"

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

#include "gui/common/WidgetBuilders.h"

namespace klb::gui {

// Has to run once, before any of the pointers is used, on a window that has no layout yet: Qt does
// not install a second one.
void StampaSchedineWindowForm::setupUi(QWidget* window) {
    // One container for all the options, so that disabling it during a run locks them together.
    opzioni = new QWidget(window);
    auto* col = new QVBoxLayout(opzioni);
    col->setContentsMargins(0, 0, 0, 0);

    auto* fStampante = new QGroupBox("Stampante", opzioni);
    auto* ls = new QHBoxLayout(fStampante);
    stampanti = new QComboBox(fStampante);
    stampanti->setObjectName("Combo1");
    proprieta = new QPushButton("Propietà.", fStampante);
    proprieta->setObjectName("ComPropieta");
    ls->addWidget(stampanti, 1);
    ls->addWidget(proprieta);
    col->addWidget(fStampante);

    auto* fTipo = new QGroupBox("Stampa:", opzioni);
    auto* lt = new QHBoxLayout(fTipo);
    const char* tipi[3] = {"Solo Schedine", "Con Cedolina", "Cedolina carta"};
    // The index is also the option number the window stores, so the order of the captions matters.
    // Buttons with the same parent exclude each other without a button group.
    for (std::size_t i = 0; i < 3; ++i) {
        opCedola[i] = new QRadioButton(tipi[i], fTipo);
        opCedola[i]->setObjectName(QString("OpCedola_%1").arg(i));
        lt->addWidget(opCedola[i]);
    }
    // The receipt on paper prints from its own window.
    cedolinaCarta = new QPushButton("Anteprima e Stampa Cedolina", fTipo);
    cedolinaCarta->setObjectName("PulsanteGiu_0");
    // Hidden explicitly, so showing the window does not reveal it; it appears when the third
    // option is checked.
    cedolinaCarta->hide();
    lt->addWidget(cedolinaCarta);
    col->addWidget(fTipo);

    abbonamentoFrame = new QGroupBox("Abbonamento:", opzioni);
    auto* la = new QHBoxLayout(abbonamentoFrame);
    la->addWidget(new QLabel("Per numero di concorsi:", abbonamentoFrame));
    abbonamento = new QComboBox(abbonamentoFrame);
    abbonamento->setObjectName("Combos");
    // The leading blank is part of each text: the window puts it in front of a number when it
    // looks up an entry and trims it when it reads one. The list is not continuous, so an index
    // cannot stand for the number of draws.
    for (const char* t : {" 1", " 2", " 3", " 4", " 5", " 6", " 9", " 12", " 15"})
        abbonamento->addItem(t);
    la->addWidget(abbonamento);
    col->addWidget(abbonamentoFrame);

    // SuperStar play and the numbers the slips carry.
    superStarFrame = new QGroupBox("SuperStar", opzioni);
    superStarFrame->setObjectName("Frame2");
    auto* lsu = new QHBoxLayout(superStarFrame);
    giocaSuperStar = new QCheckBox("Gioca SuperStar", superStarFrame);
    giocaSuperStar->setObjectName("CheckItaEst");
    numeriSuperStar = new QPushButton("SuperStar", superStarFrame);
    numeriSuperStar->setObjectName("ComSuperStar");
    lsu->addWidget(giocaSuperStar);
    lsu->addWidget(numeriSuperStar);
    lsu->addStretch();
    col->addWidget(superStarFrame);

    numProgressivo = new QCheckBox("Stampa N° Schedina:", opzioni);
    numProgressivo->setObjectName("NumProgressivo");
    col->addWidget(numProgressivo);

    auto* fRange = new QGroupBox(opzioni);
    auto* lr = new QHBoxLayout(fRange);
    // No range is set here; both boxes keep Qt's default of 0 to 99 until the window has counted
    // the slips.
    dal = new QSpinBox(fRange);
    dal->setObjectName("Textboxx_5");
    al = new QSpinBox(fRange);
    al->setObjectName("Textboxx_6");
    lr->addWidget(new QLabel("Stampa dal  N°", fRange));
    lr->addWidget(dal);
    lr->addWidget(new QLabel("al N°", fRange));
    lr->addWidget(al);
    col->addWidget(fRange);

    // The commands give their place to the progress while a run composes.
    comandi = new QWidget(window);
    auto* bottoni = new QHBoxLayout(comandi);
    bottoni->setContentsMargins(0, 0, 0, 0);
    stampa = new QPushButton(" Stampa schedine ", comandi);
    stampa->setObjectName("PulsStampa_0");
    anteprima = new QPushButton(" Anteprima di stampa ", comandi);
    anteprima->setObjectName("PulsStampa_1");
    taratura = new QPushButton("Taratura Stampante", comandi);
    taratura->setObjectName("PulsStampa_2");
    tabulato = new QPushButton("Tabulato", comandi);
    tabulato->setObjectName("Tabulato");
    bottoni->addWidget(stampa);
    bottoni->addWidget(anteprima);
    bottoni->addWidget(taratura);
    bottoni->addWidget(tabulato);

    // No taller than the commands' row, whose place it takes: the window
    // keeps the height it has with the commands alone.
    progresso = new QFrame(window);
    progresso->setObjectName("Frames_4");
    auto* lp = new QHBoxLayout(progresso);
    lp->setContentsMargins(0, 0, 0, 0);
    // Left empty here, like the slip number beside it; both are filled in when a run starts, and
    // the caption of the cancel button is then replaced to suit printing or previewing.
    labStato = new QLabel(progresso);
    labSchedina = new QLabel(progresso);
    annulla = new QPushButton("Annulla Stampa ", progresso);
    annulla->setObjectName("PulsanteGiu_3");
    lp->addWidget(labStato);
    nomeSistema = new QLabel(progresso);
    lp->addWidget(nomeSistema);
    lp->addWidget(new QLabel("N° Schedine", progresso));
    lp->addWidget(labSchedina);
    lp->addWidget(annulla);

    chiudi = new QPushButton("Chiudi", window);
    chiudi->setObjectName("PulsanteGiu_1");
    auto* l = new QVBoxLayout(window);
    l->addWidget(opzioni);
    l->addWidget(comandi);
    l->addWidget(chiudi, 0, Qt::AlignRight);
    // The commands are already in the window's layout at this point, while the progress row is not
    // added to it. The window switches between the two through `posto`.
    posto = takingTurns(comandi, {progresso});
}

}  // namespace klb::gui
