/*
 * Builds and lays out the dialog's widgets and leaves them in the form's pointers for other code
 * to read and drive. No signal is connected here, and the two system lists and the sign table stay
 * empty. Each widget gets a Qt parent on creation or through its layout, so the window owns them
 * all and the form's pointers are plain references. The pointers are null until setupUi has run,
 * which must happen once per window.
 */
#include "gui/system/ConfrontaColonneDialogForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/combine/combine.h"

namespace klb::gui {

namespace {

// Builds an edit box that filters what is typed. The validator is a child of the box and goes away
// with it. It matches the whole text against the pattern, and the patterns used here all end in a
// star, so an empty box is valid too: readers must cope with empty text.
QLineEdit* casella(const QString& testo, int max, const QString& ammessi, QWidget* parent) {
    auto* e = new QLineEdit(testo, parent);
    e->setMaxLength(max);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(ammessi), e));
    return e;
}

}  // namespace

void ConfrontaColonneDialogForm::setupUi(QWidget* window) {
    auto* sinistra = new QVBoxLayout;
    auto* fOp = new QGroupBox("Operatore:", window);
    operatore = new QComboBox(fOp);
    operatore->setObjectName("ComboS1_3");
    // Items are added in enum order from 0, so the current index of the box is the
    // OperatoreCombina value itself. Sorting or inserting items would break that link.
    for (int i = 0; i < kOperatoriCombina; ++i)
        operatore->addItem(nomeOperatore(static_cast<OperatoreCombina>(i)));
    (new QVBoxLayout(fOp))->addWidget(operatore);
    sinistra->addWidget(fOp);

    auto* f3 = new QGroupBox("File da Confrontare:", window);
    auto* g3 = new QGridLayout(f3);
    g3->addWidget(new QLabel(" Sistema N° 1 -->", f3), 0, 0);
    labSecondo = new QLabel("Sistema N° 2 -->", f3);
    g3->addWidget(labSecondo, 1, 0);
    for (int i = 0; i < 2; ++i) {
        sistemi[i] = new QComboBox(f3);
        sistemi[i]->setMinimumContentsLength(24);
        g3->addWidget(sistemi[i], i, 1);
    }
    sinistra->addWidget(f3);

    frame22 = new QGroupBox(window);
    auto* g22 = new QGridLayout(frame22);
    rangeDa = casella("0", 5, "[0-9]*", frame22);
    rangeA = casella("0", 5, "[0-9]*", frame22);
    // Replaces the limit of 5 passed to casella: the upper bound takes nine digits (up to
    // 999999999), the lower one five (up to 99999).
    rangeA->setMaxLength(9);
    g22->addWidget(new QLabel("Da:", frame22), 0, 0);
    g22->addWidget(rangeDa, 0, 1);
    g22->addWidget(new QLabel("A:", frame22), 1, 0);
    g22->addWidget(rangeA, 1, 1);
    sinistra->addWidget(frame22);

    auto* fDest = new QGroupBox("File Destinazione:", window);
    auto* vDest = new QVBoxLayout(fDest);
    // Letters, digits, - _ % ' only: typed and pasted text alike.
    destinazione = casella("terzo", 8, "[A-Za-z0-9_%'\\-]*", fDest);
    destinazione->setObjectName("Text2");
    barra = new QProgressBar(fDest);
    // Progress is counted in thousandths: half way is 500.
    barra->setRange(0, 1000);
    barra->setTextVisible(false);
    barra->setStyleSheet("QProgressBar { background: rgb(0,128,128); }");
    barra->hide();
    vDest->addWidget(destinazione);
    vDest->addWidget(barra);
    sinistra->addWidget(fDest);
    sinistra->addStretch();

    auto* centro = new QVBoxLayout;
    auto* f1 = new QGroupBox("Nuovo Sistema Elaborato:", window);
    auto* g1 = new QGridLayout(f1);
    // The enum values are used directly as indexes, so places 0 and 1 of the array stay null.
    for (RisultatoConfronto i : {kLabFile, kLabColonne, kLabTitoloEliminate, kLabEliminate})
        lab[i] = new QLabel(f1);
    lab[kLabTitoloEliminate]->setText("Colonne Eliminate =");
    g1->addWidget(lab[kLabFile], 0, 0);
    g1->addWidget(lab[kLabColonne], 0, 1);
    g1->addWidget(lab[kLabTitoloEliminate], 1, 0);
    g1->addWidget(lab[kLabEliminate], 1, 1);
    centro->addWidget(f1);
    auto* bottoni = new QGridLayout;
    avvia = new QPushButton("Avvia", window);
    avvia->setToolTip(" Avvia Sviluppo ");
    annulla = new QPushButton("Annulla", window);
    // Hidden buttons keep their cell in the grid, so showing one later needs no change to the
    // layout.
    annulla->hide();
    nuovo = new QPushButton("Nuovo Calcolo", window);
    nuovo->hide();
    chiudi = new QPushButton("Chiudi", window);
    bottoni->addWidget(avvia, 0, 0);
    bottoni->addWidget(annulla, 0, 1);
    bottoni->addWidget(nuovo, 1, 0);
    bottoni->addWidget(chiudi, 1, 1);
    centro->addLayout(bottoni);
    centro->addStretch();

    // "Punti da Realizzare:"
    frame6 = new QGroupBox("Punti da Realizzare:", window);
    auto* g6 = new QGridLayout(frame6);
    g6->addWidget(new QLabel("Da:", frame6), 0, 1);
    g6->addWidget(new QLabel("A:", frame6), 0, 2);
    g6->addWidget(new QLabel("Consecutivita Differenziata:", frame6), 0, 3);
    // Row i starts with the digits 0 to i, so row 2 shows "012".
    const char* iniziali[6] = {"0", "01", "012", "0123", "01234", "012345"};
    for (int i = 0; i < 6; ++i) {
        g6->addWidget(new QLabel(QString::number(i) + " :", frame6), i + 1, 0);
        // Leaving a box writes its number with a leading blank.
        puntiDa[i] = casella("", 9, " ?[0-9]*", frame6);
        // The pattern allows one blank, at the front only: " 12" passes, "1 2" does not.
        puntiA[i] = casella("", 9, " ?[0-9]*", frame6);
        cons[i] = casella(iniziali[i], 7, "[0-9]*", frame6);
        g6->addWidget(puntiDa[i], i + 1, 1);
        g6->addWidget(puntiA[i], i + 1, 2);
        g6->addWidget(cons[i], i + 1, 3);
    }

    // "Sostituzione Segni:"
    frame7 = new QGroupBox("Sostituzione Segni:", window);
    auto* g7 = new QGridLayout(frame7);
    g7->addWidget(new QLabel("il numero: con il numero:", frame7), 0, 0, 1, 2);
    for (int i = 0; i < 5; ++i) {
        tex1[i] = casella("", 2, "[0-9:]*", frame7);
        tex2[i] = casella("", 2, "[0-9:]*", frame7);
        g7->addWidget(tex1[i], i + 1, 0);
        g7->addWidget(tex2[i], i + 1, 1);
    }
    mostra = new QPushButton("Mostra Segni:", frame7);
    // Rows run from 0 to 90. No items are created here, so item() returns null for a cell until
    // something fills it.
    segni = new QTableWidget(91, 2, frame7);
    segni->horizontalHeader()->hide();
    segni->verticalHeader()->hide();
    segni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    segni->setColumnWidth(0, 35);
    segni->setColumnWidth(1, 90);
    for (int r = 0; r <= 90; ++r) segni->setRowHeight(r, 20);
    g7->addWidget(mostra, 0, 2);
    // The table spans grid rows 1 to 6 beside the five pairs in rows 1 to 5, which leaves row 7
    // free for the box below.
    g7->addWidget(segni, 1, 2, 6, 1);
    auto* f23 = new QGroupBox("Sostituisci dalla alla...", frame7);
    auto* g23 = new QGridLayout(f23);
    sostDa = casella("0", 7, "[0-9]*", f23);
    sostA = casella("0", 7, "[0-9]*", f23);
    g23->addWidget(new QLabel("Da:", f23), 0, 0);
    g23->addWidget(sostDa, 0, 1);
    g23->addWidget(new QLabel("A:", f23), 1, 0);
    g23->addWidget(sostA, 1, 1);
    g7->addWidget(f23, 7, 0, 1, 3);

    auto* destra = new QVBoxLayout;
    destra->addWidget(frame6);
    destra->addWidget(frame7);
    destra->addStretch();

    // Installs itself as the window's layout, and the three columns become its children. A window
    // accepts one layout, so it must have none before this call.
    auto* tutto = new QHBoxLayout(window);
    tutto->addLayout(sinistra);
    tutto->addLayout(centro);
    tutto->addLayout(destra);
}

}  // namespace klb::gui
