/*
 * Lays out the development dialog as two stacked groups, the question and the progress, and
 * connects nothing. The dialog decides which group is seen and fills the labels while the job
 * runs.
 */
#include "gui/crossword/SviluppoCruciverbaDialogForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace klb::gui {

// Leaves the dialog in its asking state: frame1 visible, frame2 hidden. The caller hides frame1
// when there is no question and shows frame2 when the run starts.
void SviluppoCruciverbaDialogForm::setupUi(QWidget* window) {
    window->setObjectName("Cruciverba3");
    window->setWindowTitle("Sviluppo Cruciverba:");
    auto* lay = new QVBoxLayout(window);
    frame1 = new QGroupBox(window);
    auto* f1 = new QVBoxLayout(frame1);
    auto* domanda = new QLabel(
        "Vuoi adattare il cruciverba al pronostico assieme allo sviluppo per fare il Ricalcolo o modificarlo o fare "
        "statistiche   ecc..ecc..",
        frame1);
    domanda->setWordWrap(true);
    f1->addWidget(domanda);
    auto* risposte = new QHBoxLayout;
    si = new QPushButton("SI", frame1);
    si->setObjectName("CommSI");
    no = new QPushButton("NO", frame1);
    no->setObjectName("CommNO");
    risposte->addWidget(si);
    risposte->addWidget(no);
    f1->addLayout(risposte);
    lay->addWidget(frame1);

    frame2 = new QGroupBox("Sviluppo:", window);
    auto* f2 = new QGridLayout(frame2);
    f2->addWidget(new QLabel("Sviluppo del Cruciverba:", frame2), 0, 0, 1, 2);
    f2->addWidget(new QLabel("Sistemi:", frame2), 1, 0);
    sistemi = new QLabel("0", frame2);
    sistemi->setObjectName("sistemi");
    f2->addWidget(sistemi, 1, 1);
    // Left without text, as the caller must supply the total; it reads as "Sistemi: 12 di 40".
    totale = new QLabel(frame2);
    f2->addWidget(new QLabel("di", frame2), 1, 2);
    f2->addWidget(totale, 1, 3);
    f2->addWidget(new QLabel("Colonne:", frame2), 2, 0);
    colonne = new QLabel("0", frame2);
    colonne->setObjectName("colonne");
    f2->addWidget(colonne, 2, 1);
    // Sits inside frame2, so it appears only with it, yet it can be hidden on its own when equal
    // columns are not dropped.
    frame3 = new QGroupBox("Colonne Uguali:", frame2);
    auto* f3 = new QHBoxLayout(frame3);
    f3->addWidget(new QLabel("Eliminate:", frame3));
    uguali = new QLabel("0", frame3);
    f3->addWidget(uguali);
    f2->addWidget(frame3, 3, 0, 1, 4);
    barra = new QProgressBar(frame2);
    // Thousandths of the run: the caller must scale its fraction by 1000.
    barra->setRange(0, 1000);
    f2->addWidget(barra, 4, 0, 1, 4);
    annulla = new QPushButton("Annulla Sviluppo:", frame2);
    annulla->setObjectName("CommAnnulla");
    chiudi = new QPushButton("Chiudi", frame2);
    chiudi->setObjectName("CommChiudi");
    // Shown only at the end of a run that stays open, so it can't be pressed while columns are
    // being built.
    chiudi->hide();
    f2->addWidget(annulla, 5, 0, 1, 2);
    f2->addWidget(chiudi, 5, 2, 1, 2);
    frame2->hide();
    lay->addWidget(frame2);
}

}  // namespace klb::gui
